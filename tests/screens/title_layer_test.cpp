/*
 * Checks what the title screen does when it opens and when its entries are tapped, plus the font
 * face the screens choose for Han characters. Each test writes stored settings with set, opens a
 * real screen through the ScreenTest fixture, then reads the results back from the settings, the
 * recorded audio events or the node tree. Settings must be written before open, because the screen
 * reads them as it opens. Several tests open the title repeatedly, so settings and recorded events
 * carry over between passes unless a test resets them.
 */
#include "engine/ui/font_library.h"
#include "engine/ui/label.h"
#include "screen_test_util.h"
#include "screens/config_layer.h"
#include "screens/how_to_layer.h"
#include "screens/level_layer.h"
#include "screens/music_room.h"
#include "screens/player_data.h"
#include "screens/title_layer.h"

using screentest::ScreenTest;
using Call = eng::RecordingAudioEngine::Call;

namespace {
constexpr const char* kFlags[] = {"SpellPracticeFlg", "BossPracticeFlg", "BossRushFlg"};
}

// Chinese screens draw their Han characters in the Simplified Chinese face,
// Japanese ones in the Japanese face, by the language shown (the setting,
// or the device's when it follows the device).
TEST_F(ScreenTest, ScreensDrawHanCharactersInTheirLanguagesFace)
{
    // Setting 0 follows the device; the cases with 1 and 3 pair the setting with a device of
    // another language, so a pass shows that the setting wins.
    struct Case {
        eng::Language device;
        int setting;
        const char* family;
    };
    for (Case c : {Case{eng::kLanguageEnglish, 3, "Noto Sans CJK SC"}, Case{eng::kLanguageChinese, 1, "Noto Sans CJK JP"},
                   Case{eng::kLanguageChinese, 0, "Noto Sans CJK SC"}, Case{eng::kLanguageJapanese, 0, "Noto Sans CJK JP"}}) {
        eng::setDeviceLanguageOverride(c.device);
        set("SystemLangVal", c.setting);
        open<HowToLayer>();
        eng::FontLibrary& fonts = eng::FontLibrary::shared();
        auto label = eng::Label::createWithSystemFont("骨", kSystemFont, 14);
        ASSERT_TRUE(label);
        // Opening the label's own font file gives the face actually chosen, whose family name
        // tells the Chinese and Japanese forms apart.
        TTF_Font* face = fonts.open(label->getFontFile(), 14);
        ASSERT_TRUE(face);
        EXPECT_STREQ(TTF_FontFaceFamilyName(face), c.family) << c.setting;
    }
    // The font library is shared and would keep the last case's form, so it is put back to
    // Japanese.
    eng::FontLibrary::shared().setHanForm(eng::HanForm::Japanese);
}

TEST_F(ScreenTest, TitleClearsModeFlagsOnlyWhenExactlyOneAndAlwaysZeroesBgmGame)
{
    struct Case { int stored, after; };
    // A stored 1 is cleared, while 2 and -1 survive, so neither a plain non-zero test nor an
    // unconditional reset would pass.
    for (Case c : {Case{1, 0}, Case{2, 2}, Case{0, 0}, Case{-1, -1}}) {
        for (const char* flag : kFlags) set(flag, c.stored);
        set("BGMGame", 1);
        open<TitleLayer>();
        for (const char* flag : kFlags) EXPECT_EQ(get(flag), c.after) << flag << " stored " << c.stored;
        EXPECT_EQ(get("BGMGame", -1), 0);
    }
    // Four cases open the title four times, giving one call each and no other ad calls.
    EXPECT_EQ(ads->calls(), (std::vector<std::string>(4, "cache home")));
}

TEST_F(ScreenTest, TitlePreloadsTheSoundEffectsOncePerLaunch)
{
    open<TitleLayer>();
    auto preloads = audio->eventsOf(Call::Preload);
    // Asserted rather than expected, since the lines below index into the list.
    ASSERT_EQ(preloads.size(), 41u);
    EXPECT_EQ(preloads.front().file, "se_p_spell_get.m4a");
    EXPECT_EQ(preloads[23].file, "se_p_shot_bastreA.m4a");
    EXPECT_EQ(preloads.back().file, "se_p_extend.m4a");
    EXPECT_EQ(get("PreLoadSeAll"), 1);
    open<TitleLayer>();
    // PreLoadSeAll is still 1 from the first opening, so the count stays at 41; once it is zeroed,
    // another 41 make 82.
    EXPECT_EQ(count(Call::Preload), 41u);
    set("PreLoadSeAll", 0);  // the next launch
    open<TitleLayer>();
    EXPECT_EQ(count(Call::Preload), 82u);
}

TEST_F(ScreenTest, TitleStartsMenuMusicStoppingOnlyTheStoredId)
{
    // Both sounds are playing, but only the music's id goes into BGMMenuId, so the effect must
    // survive the title's opening.
    const int effect = audio->play("se_p_dead.m4a", false, 1);
    const int oldMusic = audio->play("bgm_stage.m4a", true, 1);
    set("BGMMenuId", oldMusic);
    set("BGMVolume", 30);
    open<TitleLayer>();
    EXPECT_FALSE(audio->isPlaying(oldMusic));
    EXPECT_TRUE(audio->isPlaying(effect));
    EXPECT_EQ(count(Call::StopAll), 0u);
    const auto plays = audio->eventsOf(Call::Play);
    ASSERT_EQ(plays.back().file, "bgm_menu.m4a");
    EXPECT_TRUE(plays.back().loop);
    // The stored volume is a percentage: 30 becomes 0.3.
    EXPECT_FLOAT_EQ(plays.back().volume, 0.3f);
    EXPECT_EQ(get("BGMMenuId"), plays.back().id);
    EXPECT_EQ(get("BGMTitle"), 1);

    // Dropping the earlier events lets the zero counts below speak for the second opening alone.
    audio->clearEvents();
    open<TitleLayer>();  // music already on: untouched
    EXPECT_EQ(count(Call::Play), 0u);
    EXPECT_EQ(count(Call::Stop), 0u);
}

TEST_F(ScreenTest, TitleLogoFollowsTheTextLanguageAndEntriesStay22)
{
    struct Case { int setting; const char* first; const char* second; const char* start; };
    // Settings 1 and 2 share both images, 3 changes only the first, 5 only the second, and 4
    // changes both.
    for (Case c : {Case{1, "title_logo.png", "title_logo_en_2.png", "スタート"},
                   Case{2, "title_logo.png", "title_logo_en_2.png", "Start"},
                   Case{3, "title_logo_ch.png", "title_logo_en_2.png", "开始"},
                   Case{4, "title_logo_rs.png", "title_logo_rs_2.png", "Старт"},
                   Case{5, "title_logo.png", "title_logo_sp_2.png", "Inicio"}}) {
        set("SystemLangVal", c.setting);
        TitleLayer* title = open<TitleLayer>();
        EXPECT_TRUE(screentest::hasImage(title, c.first)) << c.setting;
        EXPECT_TRUE(screentest::hasImage(title, c.second)) << c.setting;
        std::vector<const eng::Node*> labels;
        screentest::collectLabels(title, labels);
        ASSERT_EQ(labels.size(), 8u);
        EXPECT_EQ(labelText(labels[0]), c.start);
        for (const eng::Node* l : labels) EXPECT_EQ(labelFontSize(l), 22.0f);
    }
}

TEST_F(ScreenTest, TitleEntriesLeadToTheirScreensWritingTheirModeFlag)
{
    // The height is a fraction of the screen, and flag is null for an entry that sets no mode. The
    // check receives the test itself because a plain function pointer cannot capture it.
    struct Case { float y; const char* flag; bool (*arrived)(ScreenTest*); };
    auto level = [](ScreenTest* t) { return t->screen<LevelLayer>() != nullptr; };
    const Case cases[] = {
        {0.70f, nullptr, level},
        {0.62f, "SpellPracticeFlg", level},
        {0.54f, "BossPracticeFlg", level},
        {0.46f, "BossRushFlg", level},
        {0.38f, nullptr, [](ScreenTest* t) { return t->screen<HowToLayer>() != nullptr; }},
        {0.30f, nullptr, [](ScreenTest* t) { return t->screen<PlayerData>() != nullptr; }},
        {0.22f, nullptr, [](ScreenTest* t) { return t->screen<MusicRoom>() != nullptr; }},
        {0.14f, nullptr, [](ScreenTest* t) { return t->screen<ConfigLayer>() != nullptr; }},
    };
    for (const Case& c : cases) {
        // An earlier pass may have left its flag at 1, which would spoil the comparison below.
        for (const char* flag : kFlags) set(flag, 0);
        open<TitleLayer>();
        audio->clearEvents();
        tapAt(0.5f, c.y);
        EXPECT_TRUE(c.arrived(this)) << c.y;
        EXPECT_EQ(count(Call::Play, "se_decide.m4a"), 1u) << c.y;
        // The null check comes first so that no string is built from a null pointer. The result
        // counts as 1 for the entry's own flag and 0 for the others.
        for (const char* flag : kFlags) EXPECT_EQ(get(flag), c.flag && std::string(c.flag) == flag) << flag;
        // Every stand-in leads back to the title.
        if (!screen<LevelLayer>()) {
            tapAt(screenPoint(0.9f, 0.93f) + eng::Vec2(0, 4));
            EXPECT_NE(screen<TitleLayer>(), nullptr) << c.y;
        }
    }
}

TEST_F(ScreenTest, TitleLeavesOnceEvenWhenAnotherEntryFollows)
{
    TitleLayer* title = open<TitleLayer>();
    audio->clearEvents();
    title->startCallback(nullptr);
    // The fade begun by the first callback has not finished, so these two must be ignored: no
    // second sound, and no BossRushFlg written.
    title->bossRushCallback(nullptr);
    title->optionCallback(nullptr);
    EXPECT_EQ(count(Call::Play, "se_decide.m4a"), 1u);
    EXPECT_EQ(get("BossRushFlg"), 0);
    finishFade();
    EXPECT_NE(screen<LevelLayer>(), nullptr);
}
