// The difficulty, character and stage selects, and the road through them.
#include <climits>
#include <functional>
#include <vector>

#include "catalogue/text_lang.h"
#include "play/game_layer.h"
#include "screen_test_util.h"
#include "screens/boss_practice.h"
#include "screens/boss_rush.h"
#include "screens/chara_layer.h"
#include "screens/level_layer.h"
#include "screens/spell_practice.h"
#include "screens/stage_select.h"
#include "screens/title_layer.h"

using screentest::childrenTagged;
using screentest::ScreenTest;
using Call = eng::RecordingAudioEngine::Call;

namespace {

// Writes a count of 1 under the prefix for each stage and character code at one level: 12 stages
// by 26 codes, so 312 records. A test that needs a gap overwrites single keys afterwards.
void clearEveryPair(eng::KeyValueStore& store, int level, const char* prefix)
{
    for (int stage = 11; stage <= 22; ++stage) {
        for (int chara = 11; chara <= 36; ++chara) store.setIntegerForKey(makeRecordKey(prefix, {level, stage, chara}), 1);
    }
}

// The label under a tag, or null.
const eng::Node* taggedLabel(eng::Node* layer, int tag)
{
    auto nodes = childrenTagged(layer, tag);
    // Two nodes under one tag give null just as none does, so a label left behind by an earlier
    // draw is not quietly read in place of the new one.
    return nodes.size() == 1 ? nodes.front() : nullptr;
}

}  // namespace

TEST_F(ScreenTest, RecordKeysAndProgressTests)
{
    // A key is the prefix followed by the numbers in the given order, with no separator between
    // them. Each number here has two digits, which is what keeps the parts apart: level 12, stage
    // 21 and character 36 end the key in 122136.
    EXPECT_EQ(makeRecordKey("ClearCountNoCont", {12, 21, 36}), "ClearCountNoCont122136");
    EXPECT_EQ(makeRecordKey("GameHighScore", {11, 11, 11, 16}), "GameHighScore11111116");
    EXPECT_FALSE(isStageCleared(12, 15, 11));
    set("ClearCountCont121511", 1);
    // A clear made with continues is enough for this test of progress, but it belongs to one
    // character code: 11 has it and 12 does not.
    EXPECT_TRUE(isStageCleared(12, 15, 11));
    EXPECT_FALSE(isStageCleared(12, 15, 12));
    set("SpellRetryCount1111111112", 1);
    // The arguments follow the order in the key: level, stage, character, boss, phase. A retry
    // count marks the card as met, and being captured needs the separate get count.
    EXPECT_TRUE(isSpellMet(11, 11, 11, 11, 12));
    EXPECT_FALSE(isSpellCaptured(11, 11, 11, 11, 12));
    set("SpellGetCount1111111112", 2);
    EXPECT_TRUE(isSpellCaptured(11, 11, 11, 11, 12));
}

// The mark asks for more than progress does. One pair cleared with continues alone is enough to
// withhold it from a whole level.
TEST_F(ScreenTest, LevelSelectMarksLevelsAllCharactersClearedWithoutContinuing)
{
    clearEveryPair(store(), 11, "ClearCountNoCont");  // Easy: every pair
    clearEveryPair(store(), 12, "ClearCountNoCont");  // Normal: one pair missing...
    set(makeRecordKey("ClearCountNoCont", {12, 22, 36}), 0);
    set(makeRecordKey("ClearCountCont", {12, 22, 36}), 3);  // ...cleared only with continues
    clearEveryPair(store(), 13, "ClearCountCont");        // Hard: only with continues
    LevelLayer* level = open<LevelLayer>();
    // 12 stages by 26 character codes make 312. Normal comes to 311 because the pair set back to 0
    // has a clear with continues, which this count leaves out.
    EXPECT_EQ(LevelLayer::countNoContinueClears(11), 312);
    EXPECT_EQ(LevelLayer::countNoContinueClears(12), 311);
    auto marks = childrenTagged(level, 4);
    // Three levels hold full or nearly full records, yet one mark is expected, standing at Easy's
    // height. Normal fails by one pair and Hard by having no clears without continues.
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->getPosition(), screenPoint(0.85f, 0.82f));
    EXPECT_TRUE(screentest::showsImage(marks[0], "img_clear_mark.png"));
}

TEST_F(ScreenTest, LevelSelectStoresTheTappedLevelAndArrowsGoBack)
{
    // The y of each button and the code it stores; the buttons run downwards from 11 at 0.78 h in
    // steps of 0.18 h.
    struct Case { float y; int level; };
    for (Case c : {Case{0.78f, 11}, Case{0.60f, 12}, Case{0.42f, 13}, Case{0.24f, 14}}) {
        set("SelectLevel", 0);
        open<LevelLayer>();
        tapAt(screenPoint(0.1f, c.y) + eng::Vec2(30, 0));  // buttons hang right of their anchor
        EXPECT_EQ(get("SelectLevel"), c.level);
        EXPECT_NE(screen<CharaLayer>(), nullptr);
    }
    // Both arrows lead to the title. The stored level is zeroed before each round, so the check
    // for 0 below shows that going back writes no level.
    for (eng::Vec2 arrow : {screenPoint(0.9f, 0.93f) + eng::Vec2(0, 4), screenPoint(0.1f, 0.85f) + eng::Vec2(0, 4)}) {
        set("SelectLevel", 0);
        open<LevelLayer>();
        // Opening a screen may log sounds of its own, so the log is emptied here and the count
        // below covers the tap alone.
        audio->clearEvents();
        tapAt(arrow);
        EXPECT_NE(screen<TitleLayer>(), nullptr);
        EXPECT_EQ(get("SelectLevel"), 0);
        EXPECT_EQ(count(Call::Play, "se_cansel.m4a"), 1u);
    }
}

// Every button and subtitle ends inside the titles' right margin (0.9 w) in
// every language, the long Spanish Hard subtitle too, set smaller (to
// about 80 %: the panel has no room for a second line).
TEST_F(ScreenTest, LevelSelectTextsKeepTheRightMargin)
{
    for (int setting : {1, 2, 3, 4, 5}) {
        set("SystemLangVal", setting);
        LevelLayer* level = open<LevelLayer>();
        std::vector<const eng::Node*> labels;
        screentest::collectLabels(level, labels);
        for (const eng::Node* l : labels) {
            // The label's right edge: the anchor is the share of the width that lies left of the
            // position, so the rest lies right of it. An anchor of 0 adds the full width, 0.5 adds
            // half and 1 adds nothing.
            const float right = l->getPosition().x + l->getContentSize().width * (1 - l->getAnchorPoint().x);
            // Half a point of slack absorbs rounding in the measured text width.
            EXPECT_LE(right, screenPoint(0.9f, 0).x + 0.5f) << setting << " " << labelText(l);
            // The floor under shrinking: a 14 pt subtitle at 80 % is 11.2 pt, just above it.
            // Without this check a text could meet the margin by becoming unreadably small.
            EXPECT_GE(labelFontSize(l), 11) << setting << " " << labelText(l);
        }
    }
}

TEST_F(ScreenTest, LevelSelectInRussianAndItsMusicStopsEverything)
{
    set("SystemLangVal", 4);
    // A one-shot effect is started before the screen opens, so that there is something other than
    // music for the opening to silence.
    const int effect = audio->play("se_p_dead.m4a", false, 1);
    LevelLayer* level = open<LevelLayer>();
    EXPECT_FALSE(audio->isPlaying(effect));
    EXPECT_EQ(count(Call::StopAll), 1u);
    EXPECT_TRUE(screentest::hasImage(level, "bar_level_select_rs.png"));
    std::vector<const eng::Node*> labels;
    screentest::collectLabels(level, labels);
    int buttons = 0, subtitles = 0;
    // Buttons and subtitles are told apart by their font size alone, 18 against 14, and each match
    // adds 1. Changing either size in this language means changing the counts' conditions too.
    for (const eng::Node* l : labels) {
        buttons += labelFontSize(l) == 18.0f;
        subtitles += labelFontSize(l) == 14.0f;
        // Searching backwards from position 0 can match at the start only, so this is a test for a
        // prefix.
        if (labelText(l).rfind("Лунатик", 0) == 0) {
            EXPECT_EQ(labelText(l), "Лунатик -Уровень Галактик");
        }
    }
    EXPECT_EQ(buttons, 4);
    EXPECT_EQ(subtitles, 4);
}

// Two codes belong to each character, starting at 11, so the character is (code - 11) / 2 + 1 in
// whole numbers: 12 gives 1, 27 gives 9 and 36 gives 13. Codes outside 11..36 must fall back to
// character 1, the extreme integers included, where subtracting before a range check could
// overflow.
TEST_F(ScreenTest, CharaSelectOpensOnTheStoredCharacter)
{
    struct Case { int stored, chara; bool panel; };
    // An id of no character draws no panel; the arrows step on from the first.
    for (Case c : {Case{12, 1, true}, Case{27, 9, true}, Case{36, 13, true}, Case{0, 1, false}, Case{37, 1, false},
                   Case{INT_MIN, 1, false}, Case{INT_MAX, 1, false}}) {
        set("SelectChara", c.stored);
        CharaLayer* chara = open<CharaLayer>();
        EXPECT_EQ(chara->charaNum, c.chara) << c.stored;
        // Tag 1 stands for the character panel and tag 15 for the bomb panel; both must be there
        // together or be missing together.
        EXPECT_EQ(childrenTagged(chara, 1).size(), c.panel ? 1u : 0u) << c.stored;
        EXPECT_EQ(childrenTagged(chara, 15).size(), c.panel ? 1u : 0u) << c.stored;
    }
    // From the first character the arrow shows the second.
    CharaLayer* chara = screen<CharaLayer>();
    // The screen still open is the last case's, with no panel drawn. The arrow must nevertheless
    // count on from character 1.
    tapAt(screenPoint(0.9f, 0.78f) + eng::Vec2(0, 4));
    EXPECT_EQ(chara->charaNum, 2);
}

TEST_F(ScreenTest, CharaArrowsWrapAndLeaveOnePanelSet)
{
    set("SelectChara", 35);
    // Code 35 is the A type of character 13, since (35 - 11) / 2 + 1 = 13, so one step forward
    // wraps to 1 and one step back returns to 13.
    CharaLayer* chara = open<CharaLayer>();
    audio->clearEvents();
    tapAt(screenPoint(0.9f, 0.78f) + eng::Vec2(0, 4));
    EXPECT_EQ(chara->charaNum, 1);
    tapAt(screenPoint(0.1f, 0.78f) + eng::Vec2(0, 4));
    EXPECT_EQ(chara->charaNum, 13);
    // Drawing the same character again must replace the earlier nodes, not add to them. Called
    // directly, these two also make no sound, which is why the count below stays at the two arrow
    // taps.
    chara->showSelectChara(13);
    chara->showSelectCharaBomb(13);
    EXPECT_EQ(count(Call::Play, "se_select.m4a"), 2u);
    int panelNodes = 0;
    // The tag range includes both ends. With 9 unused, 15 tags leave 14 nodes, and any panel drawn
    // twice would raise that number.
    chara->forEachChildWithTagIn(1, 15, [&](eng::Node*) { ++panelNodes; });
    EXPECT_EQ(panelNodes, 14);  // tags 1..8, 10 and 11..15
    EXPECT_EQ(childrenTagged(chara, 9).size(), 0u);
}

TEST_F(ScreenTest, CharaPanelTextsAndTheirFontSizes)
{
    // The language setting, the character number and the tag under which the text must stand.
    // Settings 1 to 5 are Japanese, English, Chinese, Russian and Spanish, and 0 follows the
    // device.
    struct Case { int setting; int n; int tag; const char* text; float size; };
    const Case cases[] = {
        {2, 1, 3, "Fenwarde Tolvie", 20},
        {5, 1, 3, "Tolvie Fenwarde", 20},
        {2, 5, 3, "Quilla Tammaly Sollery", 19},
        {1, 5, 3, "Quilla・Tammaly・Sollery", 16},  // set smaller to stand between the arrows
        {4, 5, 3, "Quilla Tammaly", 19},
        // The longer Russian lines at their own smaller sizes.
        {4, 5, 10, "Бонус:\nДополнительный урон при попадании(держа бомбы)", 10},
        {4, 3, 10, "Бонус:\nВысокий балл предметов во время бомбы", 12},
        {4, 4, 10, "Бонус:\nБомба с высоким уроном на верхнем экране", 12},
        {4, 13, 10, "Бонус:\nПолучите бомбу,когда враг будет побежден", 12},
        {2, 3, 10, "Special:\nHigh score item during the bomb", 14},
        {1, 2, 5, "マジックレーザー装備", 14},
        {1, 2, 7, "前方冷却装備", 14},
        {2, 2, 5, "Magic Laser", 10},
        {4, 7, 5, "Выстрел В направлении Спереди‐назад", 9},
        {4, 10, 7, "Деформация Правого и левого выстрела", 8},
        {3, 13, 7, "散乱蝶弹装置", 10},
        // Bomb panel: 14 pt everywhere, a full-width colon in every language.
        {2, 1, 11, "[Bomb]", 14},
        {5, 1, 15, "Estabilidad：A", 14},
        {2, 9, 12, "Power：B", 14},
        {2, 13, 12, "Power：C", 14},
        {2, 4, 14, "Duration：C", 14},
        {3, 2, 11, "[Bomb]", 14},
        {3, 2, 12, "伤害：A", 14},
        {4, 1, 13, "Радиус：B", 14},
        {4, 1, 14, "Дальность：B", 14},
        {0, 12, 15, "Stability：B", 14},
    };
    // One screen serves all the cases: the language changes while it is open, so the two draw
    // calls have to read the setting each time they run and clear away the previous character's
    // texts.
    CharaLayer* chara = open<CharaLayer>();
    for (const Case& c : cases) {
        set("SystemLangVal", c.setting);
        chara->showSelectChara(c.n);
        chara->showSelectCharaBomb(c.n);
        const eng::Node* label = taggedLabel(chara, c.tag);
        // Fatal, because the next lines read through the pointer. It also fails if a redraw left
        // two labels under the tag.
        ASSERT_NE(label, nullptr) << c.text;
        EXPECT_EQ(labelText(label), c.text);
        EXPECT_EQ(labelFontSize(label), c.size) << c.text;
    }
}

TEST_F(ScreenTest, CharaTextButtonsSizesAndADeviceWithoutTextsReadsEnglish)
{
    // A device language for which there are no texts. With setting 0 the screen must then read as
    // English.
    eng::setDeviceLanguageOverride(eng::kLanguageOther);
    CharaLayer* chara = open<CharaLayer>();
    // The two shot types are sized separately, as the length of each text demands; xA is where the
    // A button stands, which for character 2 is 0.67 w instead of 0.68 w.
    struct Case { int setting; int n; float sizeA, sizeB; float xA; };
    for (Case c : {Case{0, 1, 13, 14, 0.68f}, Case{0, 7, 14, 13, 0.68f}, Case{0, 2, 14, 14, 0.67f},
                   Case{4, 3, 14, 12, 0.68f}, Case{4, 10, 10, 14, 0.68f}}) {
        set("SystemLangVal", c.setting);
        chara->showSelectChara(c.n);
        eng::Node* menu = childrenTagged(chara, 4).at(0);
        // The order of the menu's items matters here: the A button comes first and the B button
        // second.
        auto items = menu->getChildrenSnapshot();
        ASSERT_EQ(items.size(), 2u);
        auto* a = dynamic_cast<eng::MenuItemLabel*>(items[0].get());
        auto* b = dynamic_cast<eng::MenuItemLabel*>(items[1].get());
        EXPECT_EQ(labelFontSize(a->getLabel()), c.sizeA) << c.n;
        EXPECT_EQ(labelFontSize(b->getLabel()), c.sizeB) << c.n;
        EXPECT_EQ(a->getPosition(), screenPoint(c.xA, 0.66f)) << c.n;
        EXPECT_EQ(labelText(a->getLabel()).rfind("[A:", 0), 0u);
        EXPECT_EQ(labelText(b->getLabel()).back(), ']');
    }
    set("SystemLangVal", 0);
    chara->showSelectChara(1);
    EXPECT_EQ(labelText(taggedLabel(chara, 3)), "Fenwarde Tolvie");
    // The stacking order of this node depends on the character: 2 for the first and 1 for the
    // ninth. A redraw has to set it anew.
    EXPECT_EQ(childrenTagged(chara, 1).at(0)->getLocalZOrder(), 2);
    chara->showSelectChara(9);
    EXPECT_EQ(childrenTagged(chara, 1).at(0)->getLocalZOrder(), 1);
}

// When several mode flags are set, spell practice wins over boss practice and boss practice over
// boss rush, as the second and third cases show. A spell flag of 2 does not count as set, so that
// case goes on to the stage select.
TEST_F(ScreenTest, CharaShotTypeRoutesByTheModeFlags)
{
    struct Case { int spell, boss, rush; const char* next; };
    const Case cases[] = {
        {0, 0, 0, "stage"}, {1, 1, 0, "spell"}, {0, 1, 1, "boss"}, {0, 0, 1, "rush"}, {2, 0, 0, "stage"},
    };
    for (const Case& c : cases) {
        set("SpellPracticeFlg", c.spell);
        set("BossPracticeFlg", c.boss);
        set("BossRushFlg", c.rush);
        set("SelectChara", 23);  // opens on character 7
        open<CharaLayer>();
        // Code 23 opens character 7, whose B type is 10 + 2 * 7 = 24. The stored code changing
        // from 23 to 24 proves that the tap was taken.
        tapAt(0.68f, 0.36f);  // the B text button
        EXPECT_EQ(get("SelectChara"), 24);
        // Asks for each possible screen in turn and turns the answer into a word, so that a wrong
        // route shows up by name in the failure.
        const std::string next = screen<StageSelect>()     ? "stage"
                                 : screen<SpellPractice>() ? "spell"
                                 : screen<BossPractice>()  ? "boss"
                                 : screen<BossRush>()      ? "rush"
                                                           : "none";
        EXPECT_EQ(next, c.next) << c.spell << c.boss << c.rush;
    }
}

TEST_F(ScreenTest, CharaPictureButtonStoresTheSameCodeAndOnlyTheLeavingTapIsStored)
{
    set("SelectChara", 16);  // opens on character 3 (its B type)
    CharaLayer* chara = open<CharaLayer>();
    audio->clearEvents();
    tapAt(0.7f, 0.49f);  // character 3's A picture
    EXPECT_EQ(get("SelectChara"), 15);
    set("SelectChara", 16);
    chara = open<CharaLayer>();
    audio->clearEvents();
    // The three calls come one after another with no frame between them, so the fade started by
    // the first is still running. The first must win: its code 15 stays, and neither the second
    // choice nor the way back adds a sound.
    chara->charaselect05(nullptr);
    chara->charaselect06(nullptr);  // while the first is fading out
    chara->backToTitle(nullptr);
    EXPECT_EQ(get("SelectChara"), 15);
    EXPECT_EQ(count(Call::Play), 1u);
    finishFade();
    EXPECT_NE(screen<StageSelect>(), nullptr);
}

TEST_F(ScreenTest, EachCharacterCallbackStoresItsOwnCode)
{
    // Callback k stores the code 10 + k: 11 and 12 for the first character's
    // two shot types, up to 35 and 36 for the thirteenth's.
    using Pick = void (CharaLayer::*)(eng::MenuItem*);
    // The table is in callback order and the loop reads entry k - 1 for callback k. A callback put
    // in the wrong place would fail with its number in the message.
    const std::vector<Pick> picks = {
        &CharaLayer::charaselect01, &CharaLayer::charaselect02, &CharaLayer::charaselect03, &CharaLayer::charaselect04,
        &CharaLayer::charaselect05, &CharaLayer::charaselect06, &CharaLayer::charaselect07, &CharaLayer::charaselect08,
        &CharaLayer::charaselect09, &CharaLayer::charaselect10, &CharaLayer::charaselect11, &CharaLayer::charaselect12,
        &CharaLayer::charaselect13, &CharaLayer::charaselect14, &CharaLayer::charaselect15, &CharaLayer::charaselect16,
        &CharaLayer::charaselect17, &CharaLayer::charaselect18, &CharaLayer::charaselect19, &CharaLayer::charaselect20,
        &CharaLayer::charaselect21, &CharaLayer::charaselect22, &CharaLayer::charaselect23, &CharaLayer::charaselect24,
        &CharaLayer::charaselect25, &CharaLayer::charaselect26,
    };
    for (int k = 1; k <= 26; ++k) {
        set("SelectChara", 0);
        CharaLayer* chara = open<CharaLayer>();
        ASSERT_NE(chara, nullptr);
        (chara->*picks.at(k - 1))(nullptr);
        EXPECT_EQ(get("SelectChara"), 10 + k) << "callback " << k;
        // The callback has just begun to leave this screen, so the director is reset to keep that
        // change out of the next round.
        eng::Director::shared().reset();
    }
}

TEST_F(ScreenTest, StageSelectWrapsBothWays)
{
    set("SelectStage", 22);
    StageSelect* stages = open<StageSelect>();
    // The stages form a ring from 11 to 22 that takes in the extra and phantasm stages, whether or
    // not they are unlocked: forward from 22 is 11, and back from 11 is 22.
    tapAt(screenPoint(0.9f, 0.5f) + eng::Vec2(0, 4));
    EXPECT_EQ(stages->stageNum, 11);
    EXPECT_EQ(labelText(taggedLabel(stages, 2)), "Vesperlight");
    tapAt(screenPoint(0.1f, 0.5f) + eng::Vec2(0, 4));
    EXPECT_EQ(stages->stageNum, 22);
    set("SelectStage", 5);  // out of range: no panel, stage 11
    stages = open<StageSelect>();
    EXPECT_EQ(stages->stageNum, 11);
    EXPECT_EQ(childrenTagged(stages, 1).size(), 0u);
}

// Unlocking is judged within one level, but across all characters and with or without continues.
// The extra stage needs the ten main stages, and the phantasm stage needs the extra cleared.
TEST_F(ScreenTest, StageSelectUnlockRules)
{
    // All ten main stages at Normal, each by another character, some with continues.
    for (int stage = 11; stage <= 20; ++stage) {
        // Odd stages get a clear with continues and even ones a clear without. The character code
        // grows by 2 per stage, from 11 at stage 11 to 29 at stage 20, so no character has more
        // than one clear.
        const char* prefix = stage % 2 ? "ClearCountCont" : "ClearCountNoCont";
        set(makeRecordKey(prefix, {12, stage, 11 + 2 * (stage - 11)}), 1);
    }
    set(makeRecordKey("ClearCountCont", {13, 21, 30}), 1);  // extra cleared with continues at Hard
    // Nine of the ten main stages at level 14; stage 20 is left out, so the extra stage has to
    // stay locked there.
    for (int stage = 11; stage <= 19; ++stage) set(makeRecordKey("ClearCountNoCont", {14, stage, 11}), 1);
    // Level 13 shows that the rules are separate: its extra stage is locked for want of main stage
    // clears, while its phantasm is open because a clear of the extra is on record.
    struct Case { int level, stage; bool unlocked; };
    for (Case c : {Case{12, 21, true}, Case{13, 21, false}, Case{14, 21, false}, Case{12, 22, false},
                   Case{13, 22, true}, Case{11, 22, false}}) {
        set("SelectLevel", c.level);
        set("SelectStage", c.stage);
        StageSelect* stages = open<StageSelect>();
        EXPECT_EQ(stages->stageSelectableFlg, c.unlocked) << c.level << " " << c.stage;
        EXPECT_EQ(childrenTagged(stages, 5).size(), c.unlocked ? 0u : 1u);
        const std::string title = labelText(taggedLabel(stages, 2));
        EXPECT_EQ(title, c.unlocked ? (c.stage == 21 ? "Extra" : "Phantasm") : "【Release Condition】");
        if (!c.unlocked) {
            audio->clearEvents();
            tapAt(0.5f, 0.5f);  // a locked stage stores nothing and starts nothing
            EXPECT_EQ(get("SelectStage"), c.stage);
            EXPECT_EQ(count(Call::Play), 0u);
            EXPECT_EQ(screen<StageSelect>(), stages);
            // A main stage after it starts all the same.
            stages->selectMinus(nullptr);
            // Called directly, this callback has to go by its own stage and not by the one shown.
            // Stepping back from 22 shows 21, which is itself locked at level 11, and stage 15
            // must start even so.
            stages->selectStage05(nullptr);
            EXPECT_EQ(get("SelectStage"), 15);
            EXPECT_EQ(stages->sceneChangeFlg, 1);
        }
    }
}

TEST_F(ScreenTest, StageSelectClearMarkIsTheChosenShotTypes)
{
    set("SelectLevel", 11);
    set("SelectStage", 15);
    set(makeRecordKey("ClearCountCont", {11, 15, 11}), 1);
    // Codes 11 and 12 are the two shot types of one character. The record belongs to 11, so 12
    // must show no mark although the character is the same.
    for (int chara : {11, 12}) {
        set("SelectChara", chara);
        StageSelect* stages = open<StageSelect>();
        int marks = 0;
        for (eng::Node* n : childrenTagged(stages, 4)) marks += screentest::showsImage(n, "img_clear_mark.png");
        EXPECT_EQ(marks, chara == 11 ? 1 : 0);
    }
}

TEST_F(ScreenTest, StageSelectSpecialModeTapSequences)
{
    // 't' a hidden tap, 'c' a stage change; the value the game would start with.
    struct Case { const char* script; int cheat; };
    // Nine taps write nothing and the tenth writes 1. A stage change writes 0 but does not restart
    // the count: once ten has been reached, a single tap after a change writes 1 again. The
    // starting value of -1 shows whether anything was written.
    for (Case c : {Case{"ttttttttt", -1}, Case{"tttttttttc", 0}, Case{"tttttttttt", 1}, Case{"ttttttttttc", 0},
                   Case{"ttttttttttct", 1}, Case{"", -1}}) {
        set("CheatFlg", -1);
        StageSelect* stages = open<StageSelect>();
        for (const char* p = c.script; *p; ++p) {
            if (*p == 't') stages->setSpecialFlg(nullptr);
            else stages->selectPlus(nullptr);
        }
        EXPECT_EQ(get("CheatFlg"), c.cheat) << c.script;
    }
    // A new visit counts anew: nine taps, then one on the next visit.
    set("CheatFlg", -1);
    StageSelect* stages = open<StageSelect>();
    for (int i = 0; i < 9; ++i) stages->setSpecialFlg(nullptr);
    // Nine taps and one make ten, but on two separate screens. The key stays at -1, so the count
    // has to live in the screen and not in the store.
    stages = open<StageSelect>();
    stages->setSpecialFlg(nullptr);
    EXPECT_EQ(get("CheatFlg"), -1);
}

// Walks through the real screens by touch alone, so each step depends on the one before having
// stored its choice and opened the next screen.
TEST_F(ScreenTest, RoadFromTitleToPlayByTouches)
{
    TitleLayer* title = open<TitleLayer>();
    ASSERT_NE(title, nullptr);
    tapAt(0.5f, 0.70f);  // Start
    ASSERT_NE(screen<LevelLayer>(), nullptr);
    tapAt(screenPoint(0.1f, 0.42f) + eng::Vec2(30, 0));  // Hard
    ASSERT_NE(screen<CharaLayer>(), nullptr);
    tapAt(screenPoint(0.9f, 0.78f) + eng::Vec2(0, 4));  // to character 2
    tapAt(0.68f, 0.66f);                                 // its shot type A
    ASSERT_NE(screen<StageSelect>(), nullptr);
    tapAt(screenPoint(0.9f, 0.5f) + eng::Vec2(0, 4));  // stage 12
    // The screens on the way have stopped sounds as well, so the count is taken just before the
    // last tap; starting play must add exactly one.
    const size_t stopsBefore = count(Call::StopAll);
    tapAt(0.5f, 0.5f);
    EXPECT_EQ(get("SelectLevel"), 13);
    // Character 2's A type: 9 + 2 * 2 = 13. It equals the level's code by chance.
    EXPECT_EQ(get("SelectChara"), 13);
    EXPECT_EQ(get("SelectStage"), 12);
    EXPECT_EQ(get("BGMTitle"), 1);
    EXPECT_EQ(count(Call::StopAll), stopsBefore + 1);
    EXPECT_NE(screen<GameLayer>(), nullptr);
}

// The title's button sets the mode flag, and the character select reads it later to choose the
// next screen. The level select in between must leave it alone.
TEST_F(ScreenTest, RoadToSpellPracticeByTouches)
{
    open<TitleLayer>();
    tapAt(0.5f, 0.62f);  // Spell Practice
    tapAt(screenPoint(0.1f, 0.78f) + eng::Vec2(30, 0));  // Easy
    tapAt(0.68f, 0.36f);  // character 1, shot type B
    EXPECT_EQ(get("SpellPracticeFlg"), 1);
    EXPECT_EQ(get("SelectLevel"), 11);
    EXPECT_EQ(get("SelectChara"), 12);
    EXPECT_NE(screen<SpellPractice>(), nullptr);
}

TEST_F(ScreenTest, EveryScreenOnTheWayIntoPlayStopsTheKeptStageMusic)
{
    // A spell practice keeps its stage music playing across restarts; every
    // screen a new game is set up from drops that, so the next game starts
    // its own music.
    struct Case {
        const char* name;
        // Each screen is a different type given to a template, so a small function per row is what
        // lets one loop open them all.
        std::function<void()> open;
    } cases[] = {
        {"title", [this] { open<TitleLayer>(); }},
        {"difficulty", [this] { open<LevelLayer>(); }},
        {"character", [this] { open<CharaLayer>(); }},
        {"stage select", [this] { open<StageSelect>(); }},
        {"spell practice", [this] { open<SpellPractice>(); }},
        {"boss practice", [this] { open<BossPractice>(); }},
        {"boss rush", [this] { open<BossRush>(); }},
    };
    for (const Case& c : cases) {
        set("BGMGame", 1);
        c.open();
        // The default of -1 makes a removed key fail too: the screen has to write 0, not just drop
        // the entry.
        EXPECT_EQ(get("BGMGame", -1), 0) << c.name;
    }
}

