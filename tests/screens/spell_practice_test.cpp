// The spell practice screen, driven by touches where its buttons stand.
#include <algorithm>
#include <climits>
#include <random>

#include "catalogue/spell_comment_label.h"
#include "catalogue/spell_comment_table.h"
#include "catalogue/spell_practice_list.h"
#include "engine/backend/offscreen.h"
#include "play/game_layer.h"
#include "practice_test_util.h"
#include "screens/chara_layer.h"
#include "screens/spell_practice.h"
#include "screens/title_layer.h"

using namespace practicetest;
using screentest::childrenTagged;
using screentest::ScreenTest;
using Call = eng::RecordingAudioEngine::Call;

namespace {

// Finds the list's rows through their tags and opens the two locked stages through records, so the
// tests depend on neither the order of the screen's children nor any flag for unlocking.
class SpellPracticeTest : public ScreenTest {
public:
    // The item of spell row 1..5.
    eng::Node* row(SpellPractice* s, int n)
    {
        // Null if the list is missing or drawn twice. Rows count from 1 here but from 0 in the
        // menu. The pointer does not own the item, so ask for it again after anything that may
        // redraw the list.
        auto menus = childrenTagged(s, kSpellListTag);
        if (menus.size() != 1) return nullptr;
        return menus[0]->getChildrenSnapshot().at(n - 1).get();
    }
    std::string rowText(SpellPractice* s, int n)
    {
        // The cast gives null for a null row as well. The special text keeps a missing item apart
        // from a row without a card, whose text is empty.
        auto* item = dynamic_cast<eng::MenuItemLabel*>(row(s, n));
        return item ? labelText(item->getLabel()) : "<no item>";
    }
    // Having met the first card, boss 11 and phase 12, opens the stage, for this level and this
    // character code. Tests with another level or character must pass their own.
    void unlockExtra(int level = 11, int chara = 11) { set(metKey(level, 21, chara, 11, 12), 1); }
    void unlockPhantasm(int level = 11, int chara = 11) { set(metKey(level, 22, chara, 11, 12), 1); }
};

}  // namespace

TEST_F(SpellPracticeTest, RowsAndTheirPhasesForEveryKindOfFight)
{
    unlockExtra();
    unlockPhantasm();
    // The phase behind each of the five rows, with 0 for a row that has no card. The stored phase
    // matters on stages 21 and 22, where it decides between pages 11 and 12 of the same boss.
    struct Case { int stage, storedBoss, storedPhase; int phases[5]; };
    const Case cases[] = {
        {11, 11, 11, {12, 14, 0, 0, 0}},   {20, 12, 11, {12, 14, 0, 0, 0}},   {14, 13, 11, {12, 14, 15, 0, 0}},
        {19, 14, 11, {12, 14, 15, 0, 0}},  {15, 15, 11, {12, 14, 16, 17, 0}}, {17, 17, 11, {12, 14, 16, 17, 0}},
        {13, 18, 11, {12, 14, 16, 17, 0}}, {12, 18, 11, {12, 14, 16, 17, 18}},
        {21, 11, 12, {12, 14, 16, 18, 20}}, {21, 11, 26, {22, 24, 26, 27, 28}},  // pages 11 and 12
        {22, 11, 14, {12, 14, 16, 18, 20}}, {22, 11, 22, {22, 24, 26, 27, 28}},
        {22, 12, 11, {11, 0, 0, 0, 0}},  // page 13, the phantasm's second boss
    };
    for (const Case& c : cases) {
        set("SelectStage", c.stage);
        set("SelectBoss", c.storedBoss);
        set("SelectPhase", c.storedPhase);
        set("SelectSpellNum", 11);
        SpellPractice* s = open<SpellPractice>();
        for (int n = 1; n <= 5; ++n) {
            // The table counts rows from 0 and the screen from 11, so row n is entry n - 1 here
            // and 10 + n there.
            const int phase = c.phases[n - 1];
            EXPECT_EQ(s->bossPhaseNumCalc(10 + n), phase) << c.stage << "/" << c.storedBoss << " row " << n;
            // Only the first cards of the extra and phantasm fights were met (they open the stages).
            const bool met = c.stage >= 21 && s->keyBoss() == 11 && phase == 12;
            const std::string text = rowText(s, n);
            // A row has text exactly when it has a card: empty for phase 0, and the unknown text
            // for a card not yet met.
            EXPECT_EQ(text.empty(), phase == 0) << c.stage << " row " << n;
            EXPECT_EQ(text == kSpellUnknownText, phase != 0 && !met) << c.stage << " row " << n;
            set("SelectPhase", -1);
            // The phase was set to -1 just before, so the value read next tells whether the tap
            // chose the row. A card that was not met can still be chosen.
            tapOn(row(s, n));
            // A row without a card has no size: the tap lands on nothing.
            EXPECT_EQ(get("SelectPhase"), phase ? phase : -1) << c.stage << "/" << c.storedBoss << " row " << n;
            // Checked for rows with a card alone, since a tap on an empty row leaves the earlier
            // choice in place.
            if (phase) {
                EXPECT_EQ(s->selectSpellNum, 10 + n);
            }
        }
    }
}

TEST_F(SpellPracticeTest, OpensOnTheStoredSelectionBroughtIntoRange)
{
    // The shown values are the screen's own fields, the saved ones what it writes back on opening.
    // They differ for the boss on the extra and phantasm stages: page 12 is saved as boss 11 with
    // a phase from 22 up, and page 13 of the phantasm as boss 12.
    struct Case {
        const char* what;
        int stage, boss, spell, phase;  // stored; -1 leaves the key unwritten
        bool extra, phantasm;
        int shownStage, shownBoss, shownRow, savedBoss, savedPhase, maxStage;
    };
    // The boss is settled from the stored stage before a stage that is not open falls back to 11.
    // Stage 22 with boss 12 therefore ends as stage 11 with boss 13, while stage 11 with boss 12
    // keeps 12. A row from 11 to 15 is kept even if the boss has no card there, and its saved
    // phase is then 0.
    const Case cases[] = {
        {"fresh store", -1, -1, -1, -1, false, false, 11, 11, 11, 11, 12, 20},
        {"phantasm page 13 from its boss", 22, 12, 11, 11, true, true, 22, 13, 11, 12, 11, 22},
        {"extra page 12 from its phase", 21, 11, 11, 22, true, false, 21, 12, 11, 11, 22, 21},
        {"phase before a page-12 card", 21, 11, 11, 21, true, false, 21, 12, 11, 11, 22, 21},
        {"phase 11 is page 11", 21, 12, 12, 11, true, false, 21, 11, 12, 11, 14, 21},
        {"phantasm page 12 from its last card", 22, 11, 15, 28, true, true, 22, 12, 15, 11, 28, 22},
        {"phantasm no longer open", 22, 12, 11, 11, true, false, 11, 13, 11, 13, 12, 21},
        {"phantasm open without the extra", 22, 11, 13, 16, false, true, 22, 11, 13, 11, 16, 22},
        {"stage below the range", 5, 30, 12, 0, false, false, 11, 17, 12, 17, 14, 20},
        {"stage above the range", 30, 25, 11, 0, false, false, 11, 13, 11, 13, 12, 20},
        {"stage 12's fifth card", 12, 18, 15, 0, false, false, 12, 18, 15, 18, 18, 20},
        {"a row the boss lacks", 11, 12, 15, 0, false, false, 11, 12, 15, 12, 0, 20},
        {"a row past the list", 11, 12, 19, 0, false, false, 11, 12, 11, 12, 12, 20},
        {"the lowest integer as the row", 11, 12, INT_MIN, 0, false, false, 11, 12, 11, 12, 12, 20},
        {"the highest integer as the row", 11, 12, INT_MAX, 0, false, false, 11, 12, 11, 12, 12, 20},
    };
    for (const Case& c : cases) {
        // A new store for each case; otherwise records that open a stage, or keys meant to be
        // absent, would carry over from the case before.
        eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
        if (c.stage >= 0) set("SelectStage", c.stage);
        if (c.boss >= 0) set("SelectBoss", c.boss);
        if (c.spell >= 0) set("SelectSpellNum", c.spell);
        if (c.phase >= 0) set("SelectPhase", c.phase);
        if (c.extra) unlockExtra();
        if (c.phantasm) unlockPhantasm();
        SpellPractice* s = open<SpellPractice>();
        EXPECT_EQ(s->selectStageNum, c.shownStage) << c.what;
        EXPECT_EQ(s->selectBossNum, c.shownBoss) << c.what;
        EXPECT_EQ(s->selectSpellNum, c.shownRow) << c.what;
        // The last stage is 20 with nothing open, 21 with the extra and 22 with the phantasm, even
        // when the extra itself is not open.
        EXPECT_EQ(s->maxStageNum, c.maxStage) << c.what;
        EXPECT_EQ(get("SelectStage"), c.shownStage) << c.what;
        EXPECT_EQ(get("SelectBoss"), c.savedBoss) << c.what;
        EXPECT_EQ(get("SelectSpellNum"), c.shownRow) << c.what;
        EXPECT_EQ(get("SelectPhase"), c.savedPhase) << c.what;
        EXPECT_EQ(taggedText(s, 1), stageMark(c.shownStage)) << c.what;
    }
}

TEST_F(SpellPracticeTest, ArrowsWrapThroughWhatIsOpen)
{
    // Phantasm open, extra not: the range is 11..22 and includes 21.
    unlockPhantasm();
    set("SelectStage", 11);
    // From 11 the taps go back to 22 and 21, then forward through 22 to 11. Four changes of stage
    // make four select sounds.
    SpellPractice* s = open<SpellPractice>();
    audio->clearEvents();
    tapAt(stageMinus());
    EXPECT_EQ(s->selectStageNum, 22);
    EXPECT_EQ(taggedText(s, 1), "Zorhen");
    tapAt(stageMinus());
    EXPECT_EQ(s->selectStageNum, 21);
    EXPECT_EQ(taggedText(s, 1), "Kvell");
    tapAt(stagePlus());
    tapAt(stagePlus());
    EXPECT_EQ(s->selectStageNum, 11);
    EXPECT_EQ(count(Call::Play, kSeSelect), 4u);

    struct Case { int stage; bool plus; std::vector<int> bosses; };
    // Each list is the run of bosses after the taps, starting from 11. It shows where the ring
    // closes: stage 12 steps back to 18 and stage 11 to 17, while stage 21 has two pages and stage
    // 22 three.
    const Case cases[] = {
        {12, false, {18, 17, 16}}, {13, true, {12, 13}},   {11, false, {17}},
        {16, true, {12}},          {21, true, {12, 11, 12}}, {22, true, {12, 13, 11}},
    };
    for (const Case& c : cases) {
        set("SelectStage", c.stage);
        set("SelectBoss", 11);
        set("SelectPhase", 12);
        s = open<SpellPractice>();
        // Moves off the first row, so that the check for row 11 below proves that the arrow put it
        // back.
        tapOn(row(s, 2));
        for (int boss : c.bosses) {
            tapAt(c.plus ? bossPlus() : bossMinus());
            EXPECT_EQ(s->selectBossNum, boss) << c.stage;
            EXPECT_EQ(s->selectSpellNum, 11) << c.stage;
            EXPECT_EQ(s->selectStageNum, c.stage);
        }
    }
    // With nothing open the stage arrows stay within the ten main stages.
    eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
    // The new store holds no records, so the ring closes between 11 and 20.
    s = open<SpellPractice>();
    tapAt(stageMinus());
    EXPECT_EQ(s->selectStageNum, 20);
    tapAt(stagePlus());
    EXPECT_EQ(s->selectStageNum, 11);
}

TEST_F(SpellPracticeTest, OnlyAMetCardStartsAndThePlaySceneFightsIt)
{
    set("SpellPracticeFlg", 1);
    set("SelectLevel", 13);
    set("SelectChara", 20);
    set("SelectStage", 14);
    set("SelectBoss", 16);
    set(metKey(13, 14, 20, 16, 16), 1);  // row 13's card
    set(makeRecordKey("SpellHighScore", {13, 14, 20, 16, 16}), 4200);
    set(makeRecordKey("SpellGetCount", {13, 14, 20, 16, 16}), 3);
    set(makeRecordKey("SpellRetryCount", {13, 14, 20, 16, 16}), 7);
    // Boss 16 of stage 14 has the phases 12, 14, 16 and 17. The records written above are for
    // phase 16, so they belong to the third row.
    SpellPractice* s = open<SpellPractice>();
    EXPECT_EQ(rowText(s, 1), kSpellUnknownText);
    EXPECT_NE(rowText(s, 3), kSpellUnknownText);
    EXPECT_FALSE(rowText(s, 3).empty());
    EXPECT_EQ(taggedText(s, 8), "0");

    audio->clearEvents();
    // The start must refuse without a trace: same screen, no sound.
    tapAt(startButton());  // row 11 was never met
    EXPECT_EQ(screen<SpellPractice>(), s);
    EXPECT_EQ(count(Call::Play), 0u);
    // Choosing is allowed without having met the card; starting is not. The count of 0 shows that
    // the figures now belong to this row and not to the third.
    tapOn(row(s, 4));  // met by nobody: selectable, but no start
    EXPECT_EQ(taggedText(s, 12), "0");
    tapAt(startButton());
    EXPECT_EQ(screen<SpellPractice>(), s);

    tapOn(row(s, 3));
    EXPECT_EQ(taggedText(s, 8), "4200");
    EXPECT_EQ(taggedText(s, 10), "3");
    EXPECT_EQ(taggedText(s, 12), "7");
    audio->clearEvents();
    // The same button that did nothing twice now starts play, because the chosen row's card has
    // been met.
    tapAt(startButton());
    EXPECT_EQ(count(Call::Play, kSeDecide), 1u);
    GameLayer* game = screen<GameLayer>();
    ASSERT_NE(game, nullptr);
    // The scene's layer and the one behind the static accessor must be the same object.
    EXPECT_EQ(GameLayer::getGameLayer(), game);
    EXPECT_EQ(game->getSelectStageNum(), 14);
    EXPECT_EQ(game->getSelectBossNum(), 16);
    EXPECT_EQ(game->getSelectPhaseNum(), 16);
    EXPECT_TRUE(game->getSpellPracticeFlg());
}

// The hidden button sets a flag that makes the next chosen row store its phase less one: the third
// row gives 15 - 1 = 14 and the first 12 - 1 = 11. The flag lasts over several rows until an arrow
// clears it.
TEST_F(SpellPracticeTest, HiddenButtonStartsTheNextChosenRowAtThePhaseBefore)
{
    set("SelectStage", 11);
    set("SelectBoss", 13);  // phases 12, 14, 15
    set(makeRecordKey("SpellRetryCount", {11, 11, 11, 13, 14}), 5);
    SpellPractice* s = open<SpellPractice>();
    audio->clearEvents();
    eng::Node* hidden = hiddenButton(s);
    ASSERT_NE(hidden, nullptr);
    // Pressing it neither sounds nor changes the stored phase, so the card already chosen stays
    // the one that would start.
    tapOn(hidden);
    EXPECT_EQ(get("SelectPhase"), 12);  // takes effect only at the next row
    EXPECT_EQ(count(Call::Play), 0u);
    tapOn(row(s, 3));
    EXPECT_EQ(get("SelectPhase"), 14);      // the card of row 12, kept as written
    EXPECT_EQ(taggedText(s, 12), "5");     // the records of that phase
    EXPECT_EQ(rowText(s, 3), kSpellUnknownText);  // the list itself is unchanged
    EXPECT_NE(rowText(s, 2), kSpellUnknownText);
    tapOn(row(s, 1));
    EXPECT_EQ(get("SelectPhase"), 11);
    tapAt(bossPlus());  // an arrow clears the flag
    EXPECT_FALSE(s->normalFlg);
    // With the flag cleared the second row stores its own phase, 14, and not 13.
    tapOn(row(s, 2));
    EXPECT_EQ(get("SelectPhase"), 14);
    tapOn(row(s, 1));
    // The first row was chosen just before with phase 12. Setting the flag again leaves that in
    // place, since no row is chosen after it.
    tapOn(hiddenButton(s));
    EXPECT_EQ(get("SelectPhase"), 12);
}

TEST_F(SpellPracticeTest, MarkerSitsBesideTheChosenRowByLanguage)
{
    // How far the marker stands above the row's anchor, in points, which depends on the language.
    // Setting 0 follows the device and here gives the same 6 as English.
    struct Case { int setting; float above; };
    for (Case c : {Case{1, 7}, Case{3, 7}, Case{2, 6}, Case{0, 6}, Case{4, 4}, Case{5, 4}}) {
        set("SystemLangVal", c.setting);
        set("SelectSpellNum", 11);
        SpellPractice* s = open<SpellPractice>();
        // The marker starts at the first row and has to move. The count of one below proves that
        // the old marker was removed.
        tapOn(row(s, 2));
        auto markers = childrenTagged(s, 13);
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_EQ(markers[0]->getPosition(), screenPoint(0.5f, 0.59f) + eng::Vec2(0, c.above)) << c.setting;
        EXPECT_TRUE(screentest::showsImage(markers[0], "img_spell_name.png"));
    }
    // A stored row past the list is the first row: the marker beside it, and
    // the row's card (never met, so the start does nothing).
    set("SystemLangVal", 2);
    set("SelectSpellNum", 19);
    SpellPractice* s = open<SpellPractice>();
    // The first row stands at 0.64 h and the second at 0.59 h, so this position can only be the
    // first row's.
    EXPECT_EQ(childrenTagged(s, 13).at(0)->getPosition(), screenPoint(0.5f, 0.64f) + eng::Vec2(0, 6));
    EXPECT_EQ(get("SelectPhase"), 12);
    tapAt(startButton());
    EXPECT_EQ(screen<SpellPractice>(), s);
}

TEST_F(SpellPracticeTest, RussianHeaderCaptionsAndStart)
{
    set("SystemLangVal", 4);
    SpellPractice* s = open<SpellPractice>();
    EXPECT_TRUE(screentest::hasImage(s, "bar_stage_select_rs.png"));
    EXPECT_EQ(taggedText(s, 7), "Высокий Балл:");
    EXPECT_EQ(taggedText(s, 9), "Кол-во Прохождений:");
    EXPECT_EQ(taggedText(s, 11), "Кол-во Игр:");
    EXPECT_NE(screentest::findLabel(s, "＜Старт＞"), nullptr);
    EXPECT_EQ(labelFontSize(dynamic_cast<eng::MenuItemLabel*>(row(s, 1))->getLabel()), 12.0f);
    set("SystemLangVal", 2);
    // The screen is opened again after the setting changes, so that the header, the captions and
    // the start button are all drawn in the new language.
    s = open<SpellPractice>();
    EXPECT_TRUE(screentest::hasImage(s, "bar_stage_select.png"));
    EXPECT_EQ(taggedText(s, 9), "SpellCard Get Count:");
    EXPECT_NE(screentest::findLabel(s, "＜Start＞"), nullptr);
}

TEST_F(SpellPracticeTest, EachLeaveActsOnceAndNothingRewritesTheSelectionAfterStart)
{
    set(metKey(11, 11, 11, 11, 12), 1);
    set("CheatFlg", 1);
    SpellPractice* s = open<SpellPractice>();
    // Opening the screen clears a special mode left on by the stage select.
    EXPECT_EQ(get("CheatFlg"), 0);
    audio->clearEvents();
    // The start begins a fade, and the other calls arrive before any frame has run. Each of them
    // would otherwise change the stored selection that play is about to read, or send the player
    // elsewhere.
    s->gameStartCallback(nullptr);
    s->stageSelectPlus(nullptr);
    s->bossSelectPlus(nullptr);
    s->spellSelectCallback2(nullptr);
    s->setNormalFlg(nullptr);
    s->backTitleCallback(nullptr);
    s->backCharaSelect(nullptr);
    // The one sound is the start's; a second would mean that a later call had been taken.
    EXPECT_EQ(count(Call::Play), 1u);
    EXPECT_EQ(get("SelectStage"), 11);
    EXPECT_EQ(get("SelectBoss"), 11);
    EXPECT_EQ(get("SelectSpellNum"), 11);
    EXPECT_EQ(get("SelectPhase"), 12);
    finishFade();
    EXPECT_NE(screen<GameLayer>(), nullptr);

    for (eng::Vec2 back : {backToTitle(), backToChara()}) {
        s = open<SpellPractice>();
        audio->clearEvents();
        // Three taps on three successive frames: back twice, then the start. The fade from the
        // first is still running, so the other two must do nothing, and four steps carry the
        // runner past them all.
        runner->tap(runner->frame() + 1, back);
        runner->tap(runner->frame() + 2, back);
        runner->tap(runner->frame() + 3, startButton());
        runner->step(4);
        finishFade();
        EXPECT_EQ(count(Call::Play, kSeCancel), 1u);
        EXPECT_EQ(count(Call::Play, kSeDecide), 0u);
        // One loop serves both ways back; the point that was tapped decides which screen has to
        // follow.
        const bool toTitle = back == backToTitle();
        EXPECT_EQ(screen<TitleLayer>() != nullptr, toTitle);
        EXPECT_EQ(screen<CharaLayer>() != nullptr, !toTitle);
    }
}

TEST_F(SpellPracticeTest, RandomTapsLeaveEveryRedrawnChildOnce)
{
    unlockExtra();
    unlockPhantasm();
    SpellPractice* s = open<SpellPractice>();
    // The fixed seed makes the same taps on each run, so a failure can be repeated from the number
    // in its message.
    std::mt19937 rng(28);
    const eng::Vec2 arrows[4] = {stageMinus(), stagePlus(), bossMinus(), bossPlus()};
    for (int i = 0; i < 80; ++i) {
        // Nine choices: 0 to 3 are the arrows and 4 to 8 the rows 1 to 5, found as pick - 3. Rows
        // without a card have no width and are passed over, as there is nothing to tap.
        const int pick = static_cast<int>(rng() % 9);
        if (pick < 4) {
            tapAt(arrows[pick]);
        } else if (eng::Node* r = row(s, pick - 3); r && r->getContentSize().width > 0) {
            tapOn(r);
        }
        for (int tag = 1; tag <= 15; ++tag) {
            const size_t n = childrenTagged(s, tag).size();
            // Tags 1 to 3 and 7 to 15 must each be there once after any tap, and 4 to 6 not at
            // all. A redraw that forgets to remove or to add a child breaks one of the two.
            const bool always = tag <= 3 || tag >= 7;
            EXPECT_EQ(n, always ? 1u : 0u) << "tag " << tag << " after tap " << i;
        }
        EXPECT_EQ(get("SelectStage"), s->selectStageNum);
        // The store keeps the boss of the fight, not the page shown, so the comparison goes
        // through the screen's own conversion.
        EXPECT_EQ(get("SelectBoss"), s->keyBoss());
        EXPECT_EQ(get("SelectPhase"), s->bossPhaseNumCalc(s->selectSpellNum));
    }
    EXPECT_EQ(screen<SpellPractice>(), s);
}

TEST_F(SpellPracticeTest, MenuMusicAndTheModeFlagsOnEntry)
{
    set("BGMGame", 1);
    set("BGMTitle", 0);
    set("BGMMenuId", 77);
    open<SpellPractice>();
    // With no menu music marked as playing, the screen starts it, ends the kept stage music with a
    // single stop, and replaces the old id.
    EXPECT_EQ(count(Call::Play, "bgm_menu.m4a"), 1u);
    EXPECT_EQ(count(Call::Stop), 1u);
    EXPECT_EQ(get("BGMTitle"), 1);
    EXPECT_EQ(get("BGMGame"), 0);
    EXPECT_NE(get("BGMMenuId"), 77);
    audio->clearEvents();
    // The first opening left the store saying that the menu music plays. The second must trust
    // that and neither stop nor restart it.
    open<SpellPractice>();  // the menu music already plays: it goes on
    EXPECT_EQ(count(Call::Play, "bgm_menu.m4a"), 0u);
    EXPECT_EQ(count(Call::Stop), 0u);
}

TEST_F(SpellPracticeTest, FromTheTitleToACardAndBackWithItsRecords)
{
    set(metKey(11, 11, 12, 11, 14), 1);  // Tolvie B met the second card of the first boss at Easy
    open<TitleLayer>();
    tapAt(0.5f, 0.62f);                                  // Spell Practice
    tapAt(screenPoint(0.1f, 0.78f) + eng::Vec2(30, 0));  // Easy
    tapAt(0.68f, 0.36f);                                 // character 1, shot type B
    SpellPractice* s = screen<SpellPractice>();
    ASSERT_NE(s, nullptr);
    // Phase 14 is the second row of the first boss. The record written at the start belongs to
    // code 12, the one just chosen, and without it the start would refuse.
    tapOn(row(s, 2));
    tapAt(startButton());
    GameLayer* game = screen<GameLayer>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getSelectPhaseNum(), 14);
    runner->step(600);  // the card begins and counts a try
    game->gameClear();
    // Returning takes the play scene some frames, so the test waits for the screen to appear but
    // gives up after 300.
    runner->stepUntil([&] { return screen<SpellPractice>() != nullptr; }, 300);
    finishFade();
    s = screen<SpellPractice>();
    ASSERT_NE(s, nullptr);
    // The new screen comes back to row 12 from the stored selection, since the old screen object
    // is no longer in use.
    EXPECT_EQ(s->selectSpellNum, 12);
    EXPECT_EQ(taggedText(s, 12), std::to_string(get(metKey(11, 11, 12, 11, 14))));
    // The record began at 1 and the fight adds a try, so at least 2 is expected. The text check
    // above shows that the returning screen reads the fresh number.
    EXPECT_GE(get(metKey(11, 11, 12, 11, 14)), 2);
}

namespace {

// What the running screen draws, through a renderer that has uploaded no
// picture yet, as the bytes of its pixels.
std::vector<uint8_t> drawnPixels()
{
    std::unique_ptr<eng::OffscreenRenderer> out = eng::OffscreenRenderer::create();
    // An empty result stands for having no renderer. The caller has to check for it, as two empty
    // results would compare equal.
    if (!out) return {};
    out->renderRunningScene();
    SDL_Surface* surface = out->surface();
    std::vector<uint8_t> pixels;
    // SDL may require a surface to be locked before its pixels are read, and the pointer is used
    // only until the unlock below.
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are pitch bytes apart, which can be more than the width times 4. Copying just the
        // pixels of each row keeps padding bytes, whose contents mean nothing, out of the
        // comparison.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
        pixels.insert(pixels.end(), row, row + size_t(surface->w) * 4);
    }
    SDL_UnlockSurface(surface);
    return pixels;
}

}  // namespace

// A player who bombs, cut-in and all, then opens the spell practice sees the
// chosen card's marker (the cut-in plate's picture) drawn as before.
TEST_F(SpellPracticeTest, AChosenCardDrawsAlikeAfterABombCutIn)
{
    set("SelectStage", 12);
    set("SelectBoss", 18);
    set("SelectChara", 28);
    auto chooseTheLastCard = [&] {
        // A new runner with the same seed for each picture; without it the particles would differ
        // and the two pictures could not be compared.
        runner = std::make_unique<eng::HeadlessRunner>(1);  // the menu's particles drift alike
        SpellPractice* s = open<SpellPractice>();
        ASSERT_NE(s, nullptr);
        tapOn(row(s, 5));  // its marker stands between two pixel rows
        runner->step(60);
    };
    // The picture before has to be taken ahead of the cut-in, or there would be nothing unaffected
    // to compare with.
    chooseTheLastCard();
    const std::vector<uint8_t> before = drawnPixels();
    ASSERT_FALSE(before.empty());

    // Play is opened just to show the cut-in, and 30 frames let it be under way before the menu is
    // opened again.
    GameLayer* game = open<GameLayer>();
    ASSERT_NE(game, nullptr);
    game->showBombCutIn();
    runner->step(30);

    chooseTheLastCard();
    EXPECT_TRUE(drawnPixels() == before) << "the spell practice draws other pixels after a bomb's cut-in";
}

// --- the comment under the list ---------------------------------------------------

namespace {

// Records a card as both met and captured. The boss must be the one the store uses and not the
// page shown: page 12 of the extra stage is kept under boss 11.
void capture(SpellPracticeTest& t, int level, int stage, int chara, int keyBoss, int phase)
{
    t.set(metKey(level, stage, chara, keyBoss, phase), 1);
    t.set(makeRecordKey("SpellGetCount", {level, stage, chara, keyBoss, phase}), 1);
}

// Looks a comment up by the page shown, unlike the records above. A null text becomes a visible
// word, since making a string from null is undefined.
std::string commentOf(int lang, int stage, int page, int phase, int level = 11, int chara = 11)
{
    const char* text = velmora::spellComment(lang, stage, page, phase, level, chara);
    return text ? text : "<none>";
}

}  // namespace

TEST_F(SpellPracticeTest, CommentShowsOnlyForACardThisCharacterCapturedAtThisLevel)
{
    set("SelectStage", 14);
    set("SelectBoss", 15);  // phases 12, 14, 16, 17
    // These two captures are decoys for the second row's phase 14: one has another character code,
    // the other another level. That row must still show the placeholder.
    capture(*this, 11, 14, 12, 15, 14);  // another character
    capture(*this, 12, 14, 11, 15, 14);  // another level
    capture(*this, 11, 14, 11, 15, 16);
    SpellPractice* s = open<SpellPractice>();
    EXPECT_EQ(taggedText(s, kCommentHeadingTag), "Supplement:");
    EXPECT_EQ(taggedText(s, kCommentTag), kCommentPlaceholder);  // row 1, never captured
    tapOn(row(s, 2));
    EXPECT_EQ(taggedText(s, kCommentTag), kCommentPlaceholder);
    tapOn(row(s, 3));
    EXPECT_EQ(taggedText(s, kCommentTag), commentOf(kTextLangEnglish, 14, 15, 16));
    EXPECT_EQ(taggedText(s, kCommentHeadingTag), "Supplement:");
    auto comments = childrenTagged(s, kCommentTag);
    ASSERT_EQ(comments.size(), 1u);
    // At (0.12 w, 0.19 h), or lower when its lines would reach up to the heading.
    const eng::Node* heading = childrenTagged(s, kCommentHeadingTag).at(0);
    // The comment is anchored at the middle of its height, so half the height above its position
    // is its top edge.
    const float top = comments[0]->getPosition().y + comments[0]->getContentSize().height / 2;
    const float headingBottom = heading->getPosition().y - heading->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(comments[0]->getPosition().x, screenPoint(0.12f, 0).x);
    // The second value is where the centre would be if the top touched the limit 3 points under
    // the heading. With the limit at 100 and a height of 40 that is 80; the comment must stand
    // there or at 0.19 h, whichever is lower.
    EXPECT_FLOAT_EQ(comments[0]->getPosition().y,
                    std::min(screenPoint(0, 0.19f).y, comments[0]->getPosition().y - (top - (headingBottom - 3))));
    EXPECT_LE(top, headingBottom - 3);
    EXPECT_EQ(comments[0]->getAnchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(labelFontSize(comments[0]), 12.0f);
    EXPECT_EQ(heading->getPosition(), screenPoint(0.1f, 0.25f));
    // The arrows redraw the block for the next boss, its first row uncaptured.
    tapAt(bossPlus());
    EXPECT_EQ(taggedText(s, kCommentTag), kCommentPlaceholder);
    EXPECT_EQ(childrenTagged(s, kCommentHeadingTag).size(), 1u);
}

TEST_F(SpellPracticeTest, CommentAndHeadingFollowTheLanguageSetting)
{
    struct Case {
        int setting;
        eng::Language device;
        int textLang;
        const char* heading;
    };
    // A setting from 1 to 5 wins over the device, as English on a Russian device shows. With 0 or
    // a number outside the list the device decides, and a device language without texts gives
    // English.
    const Case cases[] = {
        {1, eng::kLanguageEnglish, kTextLangJapanese, "補足:"},
        {2, eng::kLanguageRussian, kTextLangEnglish, "Supplement:"},
        {3, eng::kLanguageEnglish, kTextLangChinese, "补充:"},
        {4, eng::kLanguageEnglish, kTextLangRussian, "Дополнительно:"},
        {5, eng::kLanguageEnglish, kTextLangSpanish, "Suplemento:"},
        {0, eng::kLanguageRussian, kTextLangRussian, "Дополнительно:"},
        {9, eng::kLanguageSpanish, kTextLangSpanish, "Suplemento:"},
        {0, eng::kLanguageOther, kTextLangEnglish, "Supplement:"},
    };
    // The fourth row of this fight is phase 17, so row 14 is stored below. Level, character,
    // stage, boss and phase must all match this record or each language would show the
    // placeholder.
    capture(*this, 13, 18, 20, 17, 17);
    set("SelectLevel", 13), set("SelectChara", 20), set("SelectStage", 18), set("SelectBoss", 17);
    set("SelectSpellNum", 14);
    for (const Case& c : cases) {
        set("SystemLangVal", c.setting);
        eng::setDeviceLanguageOverride(c.device);
        SpellPractice* s = open<SpellPractice>();
        EXPECT_EQ(taggedText(s, kCommentHeadingTag), c.heading) << c.setting;
        EXPECT_EQ(taggedText(s, kCommentTag), commentOf(c.textLang, 18, 17, 17, 13, 20)) << c.setting;
    }
}

TEST_F(SpellPracticeTest, CommentsOfTheFightsThatDependOnTheCharacter)
{
    // Character 23 meets the second body as its first card, character 11 as its second.
    for (int chara : {23, 11}) {
        // The capture is recorded under the phase in which this character meets the card, 12 or
        // 14, and the row stored below follows from it.
        const int phase = chara == 23 ? 12 : 14;
        capture(*this, 11, 11, chara, 14, phase);
        set("SelectChara", chara), set("SelectStage", 11), set("SelectBoss", 14);
        set("SelectSpellNum", chara == 23 ? 11 : 12);
        SpellPractice* s = open<SpellPractice>();
        // Both characters must get the comment filed under phase 14 for character 11. For
        // character 23 this means the text goes with the card's body and not with the phase
        // number.
        EXPECT_EQ(taggedText(s, kCommentTag), commentOf(kTextLangEnglish, 11, 14, 14, 11, 11)) << chara;
    }
    // Stage 3's fourth boss: one comment per character group.
    for (int chara : {13, 15}) {
        capture(*this, 11, 13, chara, 14, 15);
        set("SelectChara", chara), set("SelectStage", 13), set("SelectBoss", 14), set("SelectSpellNum", 13);
        SpellPractice* s = open<SpellPractice>();
        EXPECT_EQ(taggedText(s, kCommentTag), commentOf(kTextLangEnglish, 13, 14, 15, 11, chara)) << chara;
    }
    // Makes the loop above meaningful: if both groups had the same text, or none, it would pass
    // without telling them apart.
    EXPECT_NE(commentOf(kTextLangEnglish, 13, 14, 15, 11, 13), commentOf(kTextLangEnglish, 13, 14, 15, 11, 15));
}

TEST_F(SpellPracticeTest, CommentCaptureOfTheExtraAndPhantasmPagesIsKeptUnderTheRealBoss)
{
    unlockExtra();
    unlockPhantasm();
    struct Case {
        int stage, page, phase, keyBoss, row;
    };
    // The page follows from the stored boss and phase together: boss 11 with phase 26 or 22 is
    // page 12, with phase 20 page 11, and boss 12 on stage 22 is page 13.
    for (Case c : {Case{21, 12, 26, 11, 13}, Case{22, 12, 22, 11, 11}, Case{22, 11, 20, 11, 15}, Case{22, 13, 11, 12, 11}}) {
        capture(*this, 11, c.stage, 11, c.keyBoss, c.phase);
        set("SelectStage", c.stage), set("SelectBoss", c.keyBoss), set("SelectPhase", c.phase);
        set("SelectSpellNum", c.row);
        SpellPractice* s = open<SpellPractice>();
        // Fatal, because on a wrong page the comment compared below would belong to a different
        // card.
        ASSERT_EQ(s->selectBossNum, c.page) << c.stage << " " << c.phase;
        EXPECT_EQ(taggedText(s, kCommentTag), commentOf(kTextLangEnglish, c.stage, c.page, c.phase)) << c.phase;
    }
}

TEST_F(SpellPracticeTest, HiddenNormalFlagShowsThePlaceholderButThePhantasmLastCardKeepsItsComment)
{
    capture(*this, 11, 12, 11, 13, 14);
    set("SelectStage", 12), set("SelectBoss", 13);
    SpellPractice* s = open<SpellPractice>();
    tapOn(row(s, 2));
    EXPECT_EQ(taggedText(s, kCommentTag), commentOf(kTextLangEnglish, 12, 13, 14));
    tapOn(hiddenButton(s));
    tapOn(row(s, 2));  // now the phase before the card, which has neither comment nor capture
    // The second row's card is phase 14, so with the flag set 14 - 1 = 13 is stored.
    EXPECT_EQ(get("SelectPhase"), 13);
    EXPECT_EQ(taggedText(s, kCommentTag), kCommentPlaceholder);

    unlockExtra();
    unlockPhantasm();
    capture(*this, 11, 22, 11, 12, 11);
    set("SelectStage", 22), set("SelectBoss", 12), set("SelectPhase", 11), set("SelectSpellNum", 11);
    s = open<SpellPractice>();
    tapOn(hiddenButton(s));
    tapOn(row(s, 1));
    // This row's phase is already 11, and the flag does not lower it to 10. The card and its
    // capture therefore still match, and the comment stays.
    EXPECT_EQ(get("SelectPhase"), 11);
    EXPECT_EQ(taggedText(s, kCommentTag), commentOf(kTextLangEnglish, 22, 13, 11));
}
