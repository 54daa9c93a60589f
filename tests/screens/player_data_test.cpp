// The player-data screen driven by taps at its arrows: the selector wraps,
// the record pages with their defaults and with what a real headless play
// stored, the time formats, the languages, and the way back.
#include <climits>
#include <string>
#include <vector>

#include "catalogue/text_lang.h"
#include "screen_test_util.h"
#include "screens/player_data.h"
#include "screens/title_layer.h"

using screentest::childrenTagged;
using screentest::ScreenTest;
using Call = eng::RecordingAudioEngine::Call;

namespace {

// The arrows of selector row r (1 level, 2 stage, 3 character, 4 page).
constexpr float kRowY[5] = {0.83f, 0.74f, 0.665f, 0.59f, 0.515f};
// Selector rows count from 1. The tap goes four units above the point that the fractions give, and
// plusArrow does the same on the right side.
eng::Vec2 minusArrow(int r) { return screenPoint(0.1f, kRowY[r]) + eng::Vec2(0, 4); }
eng::Vec2 plusArrow(int r) { return screenPoint(0.9f, kRowY[r]) + eng::Vec2(0, 4); }

class PlayerDataTest : public ScreenTest {
protected:
    // A text comes back only when exactly one node carries the tag. If a redraw left the old label
    // beside the new one, the result would be "<2 labels>", and a missing label gives "<0
    // labels>", so a failed comparison also says what went wrong.
    std::string text(int tag)
    {
        auto nodes = childrenTagged(screen<PlayerData>(), tag);
        return nodes.size() == 1 ? labelText(nodes.front()) : "<" + std::to_string(nodes.size()) + " labels>";
    }
    // The six values of the page shown.
    std::vector<std::string> values()
    {
        // The score page numbers its labels one higher than the other two pages, so its values are
        // tags 12 to 17 instead of 11 to 16. The page is read from the open screen on each call,
        // so the same helper works after the page selector is tapped.
        const int first = screen<PlayerData>()->selectMenuNum == kDataPageScore ? 12 : 11;
        std::vector<std::string> out;
        for (int tag = first; tag < first + 6; ++tag) out.push_back(text(tag));
        return out;
    }
    // Every tag 1..20 present at most once, and exactly the page's.
    void expectOneOfEachTag()
    {
        PlayerData* pd = screen<PlayerData>();
        const bool score = pd->selectMenuNum == kDataPageScore;
        for (int tag = 1; tag <= 20; ++tag) {
            // Tags 1 to 4 are the selector texts and stay on every page. Tag 5 must be gone on the
            // score page, tag 17 on the other two, and 18 to 20 on all three, so a label left over
            // from the previous page is caught as well as a doubled one.
            const bool wanted = tag <= 4 || (score ? tag >= 6 && tag <= 17 : tag >= 5 && tag <= 16);
            EXPECT_EQ(childrenTagged(pd, tag).size(), wanted ? 1u : 0u) << "tag " << tag;
        }
    }
};

TEST_F(PlayerDataTest, AFreshOpeningShowsTheFirstCombinationWithItsDefaults)
{
    PlayerData* pd = open<PlayerData>();
    ASSERT_NE(pd, nullptr);
    EXPECT_EQ(text(1), "Easy");
    EXPECT_EQ(text(2), "Vrask");
    EXPECT_EQ(text(3), "Fenwarde Tolvie:A");
    EXPECT_EQ(text(4), "Record");
    // With nothing stored, the lowest-value records start at their worst (59:59 and 99), while the
    // highest-value ones start at 0.
    EXPECT_EQ(values(), (std::vector<std::string>{"--", "59:59", "99", "99", "0", "0"}));
    expectOneOfEachTag();
    // The total play time is searched for among all labels. This has to happen before the page is
    // changed: the Total page shows the same "0000:00:00" as its first value, which would satisfy
    // the search by itself.
    std::vector<const eng::Node*> labels;
    screentest::collectLabels(pd, labels);
    bool total = false;
    for (const eng::Node* l : labels) total = total || labelText(l) == "0000:00:00";
    EXPECT_TRUE(total);

    tapAt(plusArrow(4));
    EXPECT_EQ(text(4), "Total");
    EXPECT_EQ(values(), (std::vector<std::string>{"0000:00:00", "0", "0", "0", "0", "0"}));
    tapAt(plusArrow(4));
    EXPECT_EQ(text(4), "Score");
    EXPECT_EQ(values(),
              (std::vector<std::string>{"20000000", "15000000", "10000000", "5000000", "1000000", "500000"}));
    expectOneOfEachTag();
}

TEST_F(PlayerDataTest, EveryArrowWrapsAndRedrawsOnce)
{
    struct Case {
        int row;
        bool plus;
        int taps;
        std::string shown;
    };
    // The tap counts follow from the lengths of the lists: 4 levels, 12 stages, 26 characters (11
    // to 36) and 3 pages. A full round returns to the first entry and one tap less gives the last,
    // so 12 plus taps on the stage show Vrask and 11 show Zorhen. On the character row, 18 plus
    // taps from 11 reach 29, Ostrid:A.
    const Case cases[] = {
        {1, false, 1, "Lunatic"}, {1, true, 4, "Easy"},     {1, true, 3, "Lunatic"},
        {2, false, 1, "Zorhen"},  {2, true, 11, "Zorhen"},  {2, true, 12, "Vrask"},
        {2, true, 10, "Kvell"},   {3, false, 1, "Drossa:B"}, {3, true, 26, "Fenwarde Tolvie:A"},
        {3, true, 18, "Ostrid:A"}, {4, false, 1, "Score"},  {4, true, 3, "Record"},
    };
    for (const Case& c : cases) {
        // Each case counts its taps from the first combination, so the screen is opened anew
        // instead of going on from the last selection.
        open<PlayerData>();
        // Cleared after opening, so that the count below holds only the sounds of the taps, one
        // for each.
        audio->clearEvents();
        for (int i = 0; i < c.taps; ++i) tapAt(c.plus ? plusArrow(c.row) : minusArrow(c.row));
        EXPECT_EQ(text(c.row), c.shown) << "row " << c.row << (c.plus ? " plus " : " minus ") << c.taps;
        EXPECT_EQ(count(Call::Play, "se_select.m4a"), static_cast<size_t>(c.taps));
        expectOneOfEachTag();
    }
    // One minus step back from character 11 and one plus from 36.
    open<PlayerData>();
    tapAt(minusArrow(3));
    tapAt(plusArrow(3));
    EXPECT_EQ(text(3), "Fenwarde Tolvie:A");
}

// From a value inside its range, minus steps back to the one before.
TEST_F(PlayerDataTest, MinusFromAMiddleValueStepsBack)
{
    struct Case {
        int row;
        const char* second;  // what one plus from the first shows
    };
    // Two steps forward and one back must land on the second entry: the level goes Easy, Normal,
    // Hard, Normal. No wrap is involved, unlike in the cases above.
    for (Case c : {Case{1, "Normal"}, Case{2, "Pirsk"}, Case{3, "Fenwarde Tolvie:B"}, Case{4, "Total"}}) {
        open<PlayerData>();
        tapAt(plusArrow(c.row));
        tapAt(plusArrow(c.row));
        tapAt(minusArrow(c.row));
        EXPECT_EQ(text(c.row), c.second) << "row " << c.row;
        expectOneOfEachTag();
    }
}

TEST_F(PlayerDataTest, TimeRankAndNameTexts)
{
    struct Time {
        int frames;
        const char* play;
        const char* clear;
    };
    // Sixty frames make a second and the remainder is dropped, so 59 frames still show zero. The
    // clear time leaves out the hours: 216000 frames are one hour and read "00:00". INT_MAX frames
    // are 35791394 whole seconds, which is 9942 hours, 3 minutes and 14 seconds.
    for (Time t : {Time{0, "0000:00:00", "00:00"}, Time{59, "0000:00:00", "00:00"}, Time{60, "0000:00:01", "00:01"},
                   Time{3600, "0000:01:00", "01:00"}, Time{215999, "0000:59:59", "59:59"},
                   Time{216000, "0001:00:00", "00:00"}, Time{216060, "0001:00:01", "00:01"},
                   Time{INT_MAX, "9942:03:14", "03:14"}}) {
        EXPECT_EQ(PlayerData::playTimeText(t.frames), t.play) << t.frames;
        EXPECT_EQ(PlayerData::clearTimeText(t.frames), t.clear) << t.frames;
    }
    // A damaged negative total never shows a minus sign.
    EXPECT_EQ(PlayerData::playTimeText(-5), "0000:00:00");
    // Ranks 1 and 2 have no text although they lie between 0 and 3, and neither have the numbers
    // just outside the range, -1 and 16.
    for (int r : {1, 2, -1, 16}) EXPECT_EQ(PlayerData::clearRankText(r), "") << r;
    EXPECT_EQ(PlayerData::clearRankText(0), "--");
    EXPECT_EQ(PlayerData::clearRankText(3), "C-");
    EXPECT_EQ(PlayerData::clearRankText(15), "SSSS");

    struct Name {
        int chara, lang;
        const char* text;
    };
    // Odd numbers give the A type and even ones the B type. The language decides how much of the
    // name is shown, in which order and with which separator: 29 is "Ostrid" in English but
    // "Ostrid Vantrel" in Spanish. The numbers 10 and 37, one step outside 11 to 36, give an empty
    // text.
    for (Name n : {Name{11, kTextLangEnglish, "Fenwarde Tolvie:A"}, Name{12, kTextLangSpanish, "Tolvie Fenwarde:B"},
                   Name{11, kTextLangRussian, "Fenwarde :A"}, Name{29, kTextLangEnglish, "Ostrid:A"},
                   Name{29, kTextLangSpanish, "Ostrid Vantrel:A"}, Name{30, kTextLangJapanese, "Vantrel Ostrid:B"},
                   Name{30, kTextLangChinese, "Vantrel　Ostrid:B"}, Name{36, kTextLangEnglish, "Drossa:B"},
                   Name{19, kTextLangChinese, "Quilla·Tammaly·Sollery:A"}, Name{10, kTextLangEnglish, ""},
                   Name{37, kTextLangEnglish, ""}}) {
        EXPECT_EQ(PlayerData::charaLabelText(n.chara, n.lang), n.text) << n.chara;
    }
}

TEST_F(PlayerDataTest, StoredRecordsAndTheTotalPlayTime)
{
    set("TotalPlayTime", 216000);
    set("HighClearRank131521", 12);
    set("LowPlayTime131521", 7260);
    set("PlayCount131521", 4);
    set("GameHighScore13152111", 123456789);
    PlayerData* pd = open<PlayerData>();
    std::vector<const eng::Node*> labels;
    screentest::collectLabels(pd, labels);
    bool total = false;
    for (const eng::Node* l : labels) total = total || labelText(l) == "0001:00:00";
    EXPECT_TRUE(total);
    tapAt(plusArrow(1));
    tapAt(plusArrow(1));  // Hard
    // The taps have to reach the combination in the keys above: 131521 is level 13, stage 15 and
    // character 21, which are 2, 4 and 10 steps from 11.
    for (int i = 0; i < 4; ++i) tapAt(plusArrow(2));  // stage 15
    for (int i = 0; i < 10; ++i) tapAt(plusArrow(3));  // character 21
    // Rank 12 reads "S", and 7260 frames are 121 seconds, so "02:01". The other four records were
    // not stored and keep their defaults.
    EXPECT_EQ(values(), (std::vector<std::string>{"S", "02:01", "99", "99", "0", "0"}));
    tapAt(plusArrow(4));
    EXPECT_EQ(values()[1], "4");
    tapAt(plusArrow(4));
    EXPECT_EQ(values()[0], "123456789");
}

// The record keys of the first combination (Easy, stage 11, character 11).
void storeEveryRecord(ScreenTest& t, int v)
{
    // The first six prefixes feed the Record page and the last six the Total page, both in the
    // order of the values shown. The layout states at the end of the file use this function too,
    // passing their Env as the ScreenTest.
    for (const char* prefix : {"HighClearRank", "LowPlayTime", "LowBombUseCount", "LowHitCount", "HighSpellGetRate",
                               "HighGrazeCount", "PlayTime", "PlayCount", "ClearCountNoCont", "ClearCountCont",
                               "BombUseCount", "HitCount"})
        t.set(std::string(prefix) + "111111", v);
    for (int place = 11; place <= 16; ++place) t.set("GameHighScore111111" + std::to_string(place), v);
    t.set("TotalPlayTime", v);
}

// A damaged store shows its records in the ranges the game keeps them in.
TEST_F(PlayerDataTest, ExtremeStoredRecordsShowInTheirRanges)
{
    struct Case {
        int stored;
        std::vector<std::string> record, total, score;
        const char* totalTime;
    };
    // Negative numbers are raised to 0. At the top the limits differ: counts stop at 999999999 and
    // the spell rate at 100, but scores show INT_MAX in full. Total times are limited as frames,
    // so 999999999 / 60 gives 16666666 seconds, or 4629:37:46. The clear time is not limited this
    // way, as its "03:14" is what INT_MAX itself gives. Neither extreme is a rank with a text.
    const Case cases[] = {
        {INT_MIN, {"", "00:00", "0", "0", "0", "0"}, {"0000:00:00", "0", "0", "0", "0", "0"},
         {"0", "0", "0", "0", "0", "0"}, "0000:00:00"},
        {INT_MAX, {"", "03:14", "999999999", "999999999", "100", "999999999"},
         {"4629:37:46", "999999999", "999999999", "999999999", "999999999", "999999999"},
         std::vector<std::string>(6, "2147483647"), "4629:37:46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        storeEveryRecord(*this, c.stored);
        PlayerData* pd = open<PlayerData>();
        EXPECT_NE(screentest::findLabel(pd, c.totalTime), nullptr);
        EXPECT_EQ(values(), c.record);
        tapAt(plusArrow(4));
        EXPECT_EQ(values(), c.total);
        tapAt(plusArrow(4));
        EXPECT_EQ(values(), c.score);
        eng::Director::shared().reset();
    }
}

TEST_F(PlayerDataTest, RussianHasItsOwnBarCaptionAndLevelNames)
{
    struct Case {
        int setting;
        const char* level;
        float captionSize;
    };
    // Setting 4 is the Russian one. Setting 5 shares its smaller captions but keeps the English
    // level name and the common bar, so the caption size and the wording are checked apart.
    for (Case c : {Case{4, "Легко", 15}, Case{5, "Easy", 15}, Case{1, "Easy", 18}, Case{2, "Easy", 18}}) {
        set("SystemLangVal", c.setting);
        PlayerData* pd = open<PlayerData>();
        EXPECT_EQ(text(1), c.level) << c.setting;
        EXPECT_EQ(screentest::hasImage(pd, "bar_player_data_rs.png"), c.setting == 4);
        std::vector<const eng::Node*> labels;
        screentest::collectLabels(pd, labels);
        for (const eng::Node* l : labels) {
            // The captions are picked out by having tag -1 and standing on their left edge, which
            // keeps the tagged selector and value labels out of the size check.
            if (l->getTag() == -1 && l->getAnchorPoint().x == 0) {
                EXPECT_EQ(labelFontSize(l), c.captionSize);
            }
        }
    }
}

TEST_F(PlayerDataTest, BackLeavesOnceAndLeavesTheMusicAlone)
{
    set("BGMTitle", 1);
    const int music = audio->play("bgm_menu.m4a", true, 0.5f);
    open<PlayerData>();
    audio->clearEvents();
    // The second tap comes two frames after the first, while the screen is still on its way out.
    // It must be ignored, which the single cancel sound below confirms.
    runner->tap(runner->frame() + 1, screenPoint(0.9f, 0.93f) + eng::Vec2(0, 4));
    runner->tap(runner->frame() + 3, screenPoint(0.9f, 0.93f) + eng::Vec2(0, 4));
    runner->step(5);
    finishFade();
    EXPECT_NE(screen<TitleLayer>(), nullptr);
    EXPECT_EQ(count(Call::Play, "se_cansel.m4a"), 1u);
    EXPECT_EQ(count(Call::StopAll), 0u);
    EXPECT_TRUE(audio->isPlaying(music));
}

}  // namespace

#include "../patterns/playthrough.h"
#include "test_build.h"

namespace {

// Stage 1 at Easy played to its clear headless, then the records it left on
// the three pages of its combination.
TEST_F(PlayerDataTest, ShowsWhatARealPlayStored)
{
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    playthrough::Options o;
    o.stage = 11;
    // Together with character 11, which is not set here, this is the combination 111111 of the
    // keys read below and also the one the screen opens with, so no selector needs a tap.
    o.level = 11;
    const playthrough::Result r = playthrough::play(o);
    ASSERT_TRUE(r.cleared);
    eng::Director::shared().reset();
    PlayerData* pd = open<PlayerData>();
    ASSERT_NE(pd, nullptr);
    // The default of -1 makes a record that was never written fail the next check, instead of
    // being compared as a plausible number.
    const int frames = get("LowPlayTime111111", -1);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(values()[1], PlayerData::clearTimeText(frames));
    EXPECT_EQ(values()[2], std::to_string(get("LowBombUseCount111111", -1)));
    tapAt(plusArrow(4));
    EXPECT_EQ(values()[0], PlayerData::playTimeText(get("PlayTime111111", -1)));
    EXPECT_EQ(values()[1], "1");  // one play
    EXPECT_EQ(values()[2], "1");  // one clear without continuing
}

}  // namespace

#include "layout_check.h"

namespace {

// The player-data screen with stored records (the widest values), every
// selector walked a tap deep in every language.
const layoutcheck::Join kJoinPlayerData{
    {"player data", [](layoutcheck::Env& env) {
         // The total is shown limited, as 4629:37:46, and 215999 frames give 59:59, the last clear
         // time before the minutes start over.
         env.set("TotalPlayTime", 2147483647);
         env.set("GameHighScore11111111", 999999999);
         env.set("LowPlayTime111111", 215999);
         layoutcheck::runScene(env, PlayerData::scene());
     }, 2, layoutcheck::headerBarClear},
    // Every record of the first combination at the largest and the lowest
    // number a store can hold.
    {"player data at the largest values", [](layoutcheck::Env& env) {
         storeEveryRecord(env, INT_MAX);
         layoutcheck::runScene(env, PlayerData::scene());
     }, 1, layoutcheck::headerBarClear},
    {"player data at the lowest values", [](layoutcheck::Env& env) {
         // Here the rank is blank, the times are zero and the counts read 0, so the layout is also
         // checked with its shortest texts.
         storeEveryRecord(env, INT_MIN);
         layoutcheck::runScene(env, PlayerData::scene());
     }, 1, layoutcheck::headerBarClear}};

}  // namespace
