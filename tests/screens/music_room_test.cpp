// The music room driven by taps: which titles open, how the title and track
// arrows wrap, what Listen plays and what leaving does to the music, the ad
// step, and the track table (files, second lines, widths with the real fonts).
#include <set>
#include <string>
#include <vector>

#include "catalogue/text_lang.h"
#include "engine/platform/audio_engine.h"
#include "engine/ui/label.h"
#include "screen_test_util.h"
#include "screens/music_room.h"
#include "screens/music_room_tracks.h"
#include "screens/title_layer.h"

using screentest::childrenTagged;
using screentest::ScreenTest;
using Call = eng::RecordingAudioEngine::Call;

namespace {

// Added to the four arrow points only: the taps land 4 units above the screen fraction. Listen is
// tapped at its plain point and Back 8 units to the left of its own.
const eng::Vec2 kUp{0, 4};
eng::Vec2 titleMinus() { return screenPoint(0.2f, 0.7f) + kUp; }
eng::Vec2 titlePlus() { return screenPoint(0.8f, 0.7f) + kUp; }
eng::Vec2 trackMinus() { return screenPoint(0.2f, 0.5f) + kUp; }
eng::Vec2 trackPlus() { return screenPoint(0.8f, 0.5f) + kUp; }
eng::Vec2 listen() { return screenPoint(0.5f, 0.15f); }
eng::Vec2 back() { return screenPoint(0.9f, 0.93f) - eng::Vec2(8, 0); }

class MusicRoomTest : public ScreenTest {
protected:
    // Reads the one label with this tag on the current music room. With none or several it returns
    // the count instead, such as "<2 labels>", so a failed comparison shows at once that a label
    // was lost or drawn twice.
    std::string text(int tag)
    {
        auto nodes = childrenTagged(screen<MusicRoom>(), tag);
        return nodes.size() == 1 ? labelText(nodes.front()) : "<" + std::to_string(nodes.size()) + " labels>";
    }
    // Stores a 1 under the record key of one card. Only the second number, the stage, varies: the
    // tests below use 21 to open title 11 and 22 to open title 12.
    void metFirstCard(int stage) { set(makeRecordKey("SpellRetryCount", {13, stage, 24, 11, 12}), 1); }
};

// Reads the highest open title in two ways: from maxTitleIndex, and by stepping left from title 0,
// which must wrap to that same title. Stage 22 alone gives 12, so it opens title 11 along with its
// own.
TEST_F(MusicRoomTest, TheLateTitlesOpenByTheirFirstCardsPhantasmFirst)
{
    struct Case {
        int exMet, phMet, maxTitle;
        const char* leftOfZero;
    };
    for (Case c : {Case{0, 0, 10, "Ezzen"}, Case{1, 0, 11, "Kvell"}, Case{0, 1, 12, "Zorhen"}, Case{1, 1, 12, "Zorhen"}}) {
        // A fresh store for each row. Without it the stage 21 record of the second row would still
        // be there in the third, which has to show that stage 22 is enough by itself.
        eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
        if (c.exMet) metFirstCard(21);
        if (c.phMet) metFirstCard(22);
        MusicRoom* room = open<MusicRoom>();
        EXPECT_EQ(room->maxTitleIndex, c.maxTitle);
        EXPECT_EQ(text(1), "Title");
        tapAt(titleMinus());
        EXPECT_EQ(text(1), c.leftOfZero);
        tapAt(titlePlus());
        EXPECT_EQ(text(1), "Title");
    }
}

TEST_F(MusicRoomTest, ArrowsWrapAndEachTitleChangeStartsAtTrackOne)
{
    // Opens all thirteen titles, 0 to 12, so the title arrows wrap at 12 in this test.
    metFirstCard(22);
    MusicRoom* room = open<MusicRoom>();
    tapAt(trackPlus());
    EXPECT_EQ(room->trackIndex, 1);  // the menu theme has one track
    // Title 0 to title 3, which opens at track 1 and has nine tracks: minus therefore wraps to 9,
    // and plus goes from 9 back to 1.
    for (int i = 0; i < 3; ++i) tapAt(titlePlus());
    EXPECT_EQ(text(1), "Dauvo");
    tapAt(trackMinus());
    EXPECT_EQ(text(4), "9");
    tapAt(trackPlus());
    EXPECT_EQ(text(4), "1");
    // Moves to track 2, then one title on and back again. The track is 1 afterwards, so a title
    // does not remember where it was left.
    tapAt(trackPlus());
    tapAt(titlePlus());
    tapAt(titleMinus());
    EXPECT_EQ(room->trackIndex, 1);
    // Nine more steps lead from title 3 to title 12. It has two tracks, so two taps of the track
    // arrow go 1, 2, 1.
    for (int i = 0; i < 9; ++i) tapAt(titlePlus());
    EXPECT_EQ(text(1), "Zorhen");
    tapAt(trackPlus());
    tapAt(trackPlus());
    EXPECT_EQ(text(4), "1");
    tapAt(titlePlus());
    EXPECT_EQ(text(1), "Title");
    // After all these redraws each tag still has one label, so old labels are removed before new
    // ones are added. Tag 2 has none on this screen.
    for (int tag = 1; tag <= 7; ++tag) EXPECT_EQ(childrenTagged(room, tag).size(), tag == 2 ? 0u : 1u) << tag;
}

TEST_F(MusicRoomTest, ListenPlaysTheTrackLoopedAndLeavingRestartsTheMenuTheme)
{
    set("BGMTitle", 1);
    // Stands in for the title screen's music. Its id is stored with "BGMTitle" at 1, which is how
    // the room knows that the menu music is already running.
    const int menu = audio->play("bgm_menu.m4a", true, 0.5f);
    set("BGMMenuId", menu);
    set("BGMVolume", 80);
    MusicRoom* room = open<MusicRoom>();
    EXPECT_TRUE(audio->isPlaying(menu));  // entering from the title keeps its music
    for (int i = 0; i < 3; ++i) tapAt(titlePlus());
    for (int i = 0; i < 4; ++i) tapAt(trackPlus());  // title 3, track 5
    // Drops the events so far, so the counts below cover the Listen tap alone.
    audio->clearEvents();
    tapAt(listen());
    ASSERT_EQ(count(Call::StopAll), 1u);
    auto plays = audio->eventsOf(Call::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].file, "bgm_stage_03_42.m4a");
    EXPECT_TRUE(plays[0].loop);
    // The stored volume is a percentage and the engine takes a fraction: 80 becomes 0.8.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    // The listened track takes over the menu music's id, so "BGMMenuId" keeps naming the sound
    // that is really playing.
    EXPECT_EQ(get("BGMMenuId"), plays[0].id);
    EXPECT_EQ(room->trackPlayed, 1);
    // Browsing keeps it playing.
    tapAt(titlePlus());
    EXPECT_TRUE(audio->isPlaying(plays[0].id));
    audio->clearEvents();
    tapAt(back());
    EXPECT_NE(screen<TitleLayer>(), nullptr);
    plays = audio->eventsOf(Call::Play);
    // Two sounds in this order: the cancel effect, then the menu theme again. The theme is started
    // anew only because a track was played; the next test leaves without listening and sees the
    // effect alone.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].file, "se_cansel.m4a");
    EXPECT_EQ(plays[1].file, "bgm_menu.m4a");
    EXPECT_EQ(get("BGMMenuId"), plays[1].id);
    EXPECT_TRUE(audio->isPlaying(plays[1].id));
}

TEST_F(MusicRoomTest, LeavingWithoutListeningKeepsTheMusicAndASecondTapDoesNothing)
{
    open<MusicRoom>();  // "BGMTitle" 0: the room starts the menu music itself
    EXPECT_EQ(get("BGMTitle"), 1);
    const int menu = get("BGMMenuId");
    EXPECT_TRUE(audio->isPlaying(menu));
    audio->clearEvents();
    // Both taps are queued two frames apart before any frame runs, so the second arrives when the
    // first has already begun to leave the room.
    runner->tap(runner->frame() + 1, back());
    runner->tap(runner->frame() + 3, back());
    runner->step(5);
    finishFade();
    EXPECT_EQ(count(Call::Play), 1u);
    EXPECT_EQ(count(Call::Play, "se_cansel.m4a"), 1u);
    EXPECT_TRUE(audio->isPlaying(menu));
}

TEST_F(MusicRoomTest, TheHomeInterstitialShowsOnlyWhenTheVisitBeganWithoutOne)
{
    ads->setAvailable("home", true);
    open<MusicRoom>();
    tapAt(listen());
    tapAt(listen());
    // Each of the two Listen taps shows the ad, because the room goes by the flag as it was on
    // opening, although the store already holds 1. The next room reads that 1 and shows none, so
    // the count stays at 2.
    EXPECT_EQ(ads->showings("home"), 2);  // the visit's cached flag stays 0
    EXPECT_EQ(get("AdMobHomeFlg"), 1);
    open<MusicRoom>();
    tapAt(listen());
    EXPECT_EQ(ads->showings("home"), 2);
    // Stored as a real (a hand-edited store) it still reads as shown.
    store().setFloatForKey("AdMobHomeFlg", 1.7f);
    open<MusicRoom>();
    tapAt(listen());
    EXPECT_EQ(ads->showings("home"), 2);
}

TEST_F(MusicRoomTest, EveryTrackHasItsFileAndTheSecondLinesFallWhereTheyShould)
{
    int total = 0;
    for (int title = 0; title < musicroom::kTitleCount; ++title) {
        for (int track = 1; track <= musicroom::trackCount(title); ++track) {
            ++total;
            const std::string file = musicroom::trackFile(title, track);
            // The sound file must be found among the built assets; an empty result means it was
            // not, and the message names the file.
            EXPECT_FALSE(eng::resolveSoundFile(VELMORA_BINARY_DIR "/assets", file).empty()) << file;
        }
        // One past the last track gives an empty name, not the first file of the next title.
        EXPECT_EQ(musicroom::trackFile(title, musicroom::trackCount(title) + 1), "");
    }
    // The total over all titles. The distinct names counted per language below must come to the
    // same number, so adding a track changes both.
    EXPECT_EQ(total, 78);
    EXPECT_EQ(musicroom::trackFile(5, 5), "bgm_stage_05_71.m4a");
    EXPECT_EQ(musicroom::trackFile(11, 2), "bgm_stage_20_21.m4a");

    // Which tracks carry a second name line, per language.
    struct Split {
        int lang;
        // The outer index is the title, the inner numbers are tracks counted from 1. In English,
        // title 3 lists 1, 4, 6, 7, 8 and 9, so its tracks 2, 3 and 5 must have one line only.
        std::vector<std::vector<int>> tracks;  // per title 0..12
    };
    const Split splits[] = {
        {kTextLangChinese, {{}, {}, {6}, {}, {}, {}, {}, {}, {}, {}, {7}, {}, {}}},
        {kTextLangRussian,
         {{1}, {4}, {3, 4, 5, 6, 7}, {1, 6, 9}, {1, 3, 7}, {1, 3, 6, 7}, {1, 2, 3, 7}, {7}, {5, 7}, {5, 7}, {7}, {}, {1}}},
        {kTextLangJapanese, {{}, {}, {2, 6}, {}, {7}, {}, {}, {}, {5, 7}, {}, {7}, {}, {}}},
        {kTextLangSpanish,
         {{1}, {4}, {2, 3, 4, 5, 6, 7}, {1, 9}, {1, 3, 7}, {3, 6, 7}, {1, 2, 3}, {7}, {7}, {}, {2, 7}, {}, {1}}},
        {kTextLangEnglish,
         {{1}, {4}, {2, 3, 5, 6, 7}, {1, 4, 6, 7, 8, 9}, {1, 3, 4, 7}, {1, 3, 4, 6, 7}, {2, 3, 7}, {7}, {5, 7}, {5, 7}, {7},
          {}, {1}}},
    };
    for (const Split& s : splits) {
        std::set<std::string> names;
        for (int title = 0; title < musicroom::kTitleCount; ++title) {
            for (int track = 1; track <= musicroom::trackCount(title); ++track) {
                const musicroom::TrackText t = musicroom::trackText(title, track, s.lang);
                const auto& wanted = s.tracks[static_cast<size_t>(title)];
                const bool split = std::find(wanted.begin(), wanted.end(), track) != wanted.end();
                EXPECT_NE(std::string(t.line1), "") << s.lang << " " << title << "/" << track;
                // Checked both ways: a listed track needs a second line, and an unlisted one must
                // not have any.
                EXPECT_EQ(std::string(t.line2) != "", split) << s.lang << " " << title << "/" << track;
                // Both lines are joined, so two tracks that share a first line still count as
                // different when their second lines differ.
                names.insert(std::string(t.line1) + "|" + t.line2);
            }
        }
        EXPECT_EQ(names.size(), 78u) << "every name differs, language " << s.lang;
    }
    // Credits: one per title for the menu theme and the main stages, one per
    // track for the extra and phantasm titles, the same in every language but
    // for the English names of the first two arrangers.
    struct Credit {
        int title, firstTrack, lastTrack;
        const char* text;
        const char* english;
    };
    // The row for title 3 runs to track 10, one past its last. For such a title the credit depends
    // on the title alone, so it is still given there, while the name line checked further down is
    // empty.
    const Credit credits[] = {
        {0, 1, 1, "Arrange by 霧野ささめ様", "Arrange by Sasame Kirino"},
        {1, 1, 7, "Arrange by 灯森ユウリ様", "Arrange by Yuuri Hinomori"},
        {3, 1, 10, "Arrange by 灯森ユウリ様", "Arrange by Yuuri Hinomori"},
        {10, 1, 7, "Arrange by 灯森ユウリ様", "Arrange by Yuuri Hinomori"},
        {11, 1, 1, "Arrange by 白綿ツムギ様(@tmg_w)", "Arrange by 白綿ツムギ様(@tmg_w)"},
        {11, 2, 2, "Arrange by KAZEKIRI様", "Arrange by KAZEKIRI様"},
        {12, 1, 1, "Arrange by 鳴神ほとり様", "Arrange by 鳴神ほとり様"},
        {12, 2, 2, "Arrange by 夜凪レン様", "Arrange by 夜凪レン様"},
    };
    for (const Credit& c : credits) {
        for (int track = c.firstTrack; track <= c.lastTrack; ++track) {
            for (int lang : {kTextLangJapanese, kTextLangChinese, kTextLangRussian, kTextLangSpanish}) {
                EXPECT_STREQ(musicroom::trackText(c.title, track, lang).credit, c.text) << lang << " " << c.title << "/" << track;
            }
            EXPECT_STREQ(musicroom::trackText(c.title, track, kTextLangEnglish).credit, c.english) << c.title << "/" << track;
            // An unknown language number, here 99, gets the English credit.
            EXPECT_STREQ(musicroom::trackText(c.title, track, 99).credit, c.english) << c.title << "/" << track;
        }
    }
    EXPECT_EQ(std::string(musicroom::trackText(3, 9, kTextLangEnglish).credit),
              musicroom::trackText(7, 2, kTextLangEnglish).credit);
    EXPECT_EQ(std::string(musicroom::trackText(3, 10, kTextLangJapanese).credit),
              musicroom::trackText(1, 1, kTextLangJapanese).credit);
    EXPECT_EQ(std::string(musicroom::trackText(3, 10, kTextLangJapanese).line1), "");
    EXPECT_NE(std::string(musicroom::trackText(11, 1, kTextLangEnglish).credit),
              musicroom::trackText(11, 2, kTextLangEnglish).credit);
    for (int lang : {kTextLangJapanese, kTextLangChinese, kTextLangRussian, kTextLangSpanish}) {
        EXPECT_EQ(std::string(musicroom::trackText(12, 2, lang).credit),
                  musicroom::trackText(12, 2, kTextLangEnglish).credit);
    }
    // Title 12 has a credit for each track, so a third track has none. A title past the last one,
    // 13, also gives an empty credit.
    EXPECT_EQ(std::string(musicroom::trackText(12, 3, kTextLangEnglish).credit), "");
    EXPECT_EQ(std::string(musicroom::trackText(13, 1, kTextLangEnglish).credit), "");
}

TEST_F(MusicRoomTest, EveryLineFitsTheScreenInEveryLanguage)
{
    for (int setting = 1; setting <= 5; ++setting) {
        set("SystemLangVal", setting);
        // With every title open, one title tap per round reaches all thirteen. The inner loop taps
        // once per track, which wraps back to track 1 before the title changes.
        metFirstCard(22);
        MusicRoom* room = open<MusicRoom>();
        for (int title = 0; title < musicroom::kTitleCount; ++title) {
            for (int track = 1; track <= musicroom::trackCount(title); ++track) {
                for (int tag = 5; tag <= 7; ++tag) {
                    auto nodes = childrenTagged(room, tag);
                    ASSERT_EQ(nodes.size(), 1u);
                    const eng::Node* n = nodes.front();
                    const float w = n->getContentSize().width;
                    // The position is that of the anchor, so the left edge lies the anchor's share
                    // of the width before it: at x 160 with anchor 0.5 and width 200 the label
                    // spans 60 to 260, inside the 0 to 320 allowed.
                    const float left = n->getPositionX() - n->getAnchorPoint().x * w;
                    EXPECT_GE(left, 0) << setting << " " << title << "/" << track << " " << labelText(n);
                    EXPECT_LE(left + w, 320) << setting << " " << title << "/" << track << " " << labelText(n);
                }
                tapAt(trackPlus());
            }
            tapAt(titlePlus());
        }
    }
}

TEST_F(MusicRoomTest, RussianHeaderAndTheOneSmallerName)
{
    set("SystemLangVal", 4);
    metFirstCard(22);
    MusicRoom* room = open<MusicRoom>();
    EXPECT_TRUE(screentest::hasImage(room, "bar_music_room_rs.png"));
    tapAt(titleMinus());  // title 12
    // Both name lines of title 12's first track are set at 14, while the first line of its second
    // track is back at 16. The smaller size belongs to that one name, not to the title or the
    // language.
    EXPECT_EQ(labelFontSize(childrenTagged(room, 5).front()), 14.0f);
    EXPECT_EQ(labelFontSize(childrenTagged(room, 6).front()), 14.0f);
    tapAt(trackPlus());
    EXPECT_EQ(labelFontSize(childrenTagged(room, 5).front()), 16.0f);
}

}  // namespace

#include "layout_check.h"

namespace {

// The music room with every title open, walked two taps deep.
const layoutcheck::Join kJoinMusicRoom{
    {"music room", [](layoutcheck::Env& env) {
         // The stage number 22 opens every title. It has to be stored before the scene is made, as
         // the room finds its last title when it opens.
         env.set(makeRecordKey("SpellRetryCount", {11, 22, 11, 11, 12}), 1);
         layoutcheck::runScene(env, MusicRoom::scene());
     }, 2, layoutcheck::headerBarClear}};

}  // namespace
