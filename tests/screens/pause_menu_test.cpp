// The pause menu over a running game: layouts, settings, confirmations,
// leaving, the boss-rush records and the resume record.
#include <algorithm>

#include "engine/ui/slider.h"
#include "player/my_ship.h"
#include "result_test_util.h"
#include "screens/boss_rush.h"
#include "screens/boss_rush_resume_record.h"
#include "screens/pause_menu.h"
#include "screens/stage_select.h"

using resulttest::ResultTest;
using screentest::childrenTagged;
using Layout = PauseMenu::Layout;

// Checks the layout twice for each row: the choice made by layoutFor, then the menu actually built
// over a game. In the first row spell practice wins over bomb style 2, which would otherwise give
// BombStyle2.
TEST_F(ResultTest, PauseLayoutByModeAndBombStyle)
{
    struct Case {
        bool spell;
        int style;
        Layout layout;
        // Heights of the three buttons as fractions, compared with entries 8, 9 and 10 of rowPosY.
        float buttons[3];
        std::vector<int> valueTags;  // the settings block's value labels
    };
    const Case cases[] = {
        {true, 2, Layout::SpellPractice, {0.35f, 0.26f, 0.17f}, {12}},
        {false, 1, Layout::BombStyle1, {0.34f, 0.24f, 0.14f}, {4}},
        {false, 2, Layout::BombStyle2, {0.29f, 0.21f, 0.13f}, {10, 11}},
        {false, 3, Layout::BombStyle3, {0.49f, 0.40f, 0.31f}, {}},
        {false, 0, Layout::BombStyle3, {0.49f, 0.40f, 0.31f}, {}},  // unknown styles take style 3's
        {false, 7, Layout::BombStyle3, {0.49f, 0.40f, 0.31f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(PauseMenu::layoutFor(c.spell, c.style), c.layout);
        set("SpellPracticeFlg", c.spell);
        set("BombStyleVal", c.style);
        startGame();
        PauseMenu* menu = pushOverGame<PauseMenu>();
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(menu->rowPosY[8 + i], c.buttons[i]);
        // These four labels depend on the layout, so their absence is checked as well as their
        // presence. The slide value's labels, 1 to 3, are not among them.
        for (int tag : {4, 10, 11, 12}) {
            const bool wanted = std::find(c.valueTags.begin(), c.valueTags.end(), tag) != c.valueTags.end();
            EXPECT_EQ(menu->getChildByTag(tag) != nullptr, wanted) << tag;
        }
        EXPECT_EQ(textOf(menu, 101), "Do All Over Again");
        EXPECT_EQ(textOf(menu, 201), "Back To Menu");
        // The next row needs a new game under other settings, so the director is reset here and
        // this menu is not used again.
        eng::Director::shared().reset();
    }
}

// The handlers are called directly with a null item, so none of them may rely on its sender. Each
// step must show in the label and the store, and where the game or the ship keeps the value, there
// too.
TEST_F(ResultTest, PauseArrowsStepWrapClampAndTellTheGame)
{
    set("BombStyleVal", 2);
    set("SlideVal", 29);
    GameLayer* game = startGame();
    PauseMenu* menu = pushOverGame<PauseMenu>();
    ASSERT_NE(menu, nullptr);
    // The slide value is stored in tenths and drawn as three labels, which are joined here: 29
    // reads "2.9".
    EXPECT_EQ(textOf(menu, 1) + textOf(menu, 2) + textOf(menu, 3), "2.9");
    menu->slideValuePlus(nullptr);
    menu->slideValuePlus(nullptr);  // held at 30
    EXPECT_EQ(textOf(menu, 1) + textOf(menu, 2) + textOf(menu, 3), "3.0");
    EXPECT_EQ(game->getSlideValue(), 30);
    EXPECT_EQ(get("SlideVal"), 30);
    // Changes the game's value while the store still holds 30. The step then gives 1; had it
    // started from the store, it would have given 29.
    game->setSlideValue(1);
    menu->slideValueMinus(nullptr);  // held at 1, read from the game
    EXPECT_EQ(get("SlideVal"), 1);
    EXPECT_EQ(textOf(menu, 1) + textOf(menu, 2) + textOf(menu, 3), "0.1");

    // Bomb position and opacity wrap 1..3 and move the button at once.
    menu->bombPosValuePlus(nullptr);  // 2 -> 3
    EXPECT_EQ(textOf(menu, 10), "Upper Right");
    EXPECT_EQ(game->getBombBtnPosValue(), 3);
    menu->bombPosValuePlus(nullptr);  // 3 -> 1
    EXPECT_EQ(get("BombButtonPosVal"), 1);
    EXPECT_EQ(textOf(menu, 10), "Bottom Left");
    menu->bombOpaValueMinus(nullptr);  // 1 -> 3
    EXPECT_EQ(game->getBombBtnOpaValue(), 3);
    EXPECT_EQ(textOf(menu, 11), "Transparence");
    set("BombButtonOpaVal", 9);  // outside the table: empty text, next value by the rule
    // Only the ends wrap: 9 is stepped down to 8, not pulled back into 1..3. The label has no text
    // for 8 and stays empty, but is still there.
    menu->bombOpaValueMinus(nullptr);
    EXPECT_EQ(get("BombButtonOpaVal"), 8);
    EXPECT_EQ(textOf(menu, 11), "");

    // Double tap wraps 1..60; each tap plays the select sound.
    const size_t selects = count(eng::RecordingAudioEngine::Call::Play, kSeSelect);
    set("DoubleTapVal", 60);
    menu->tapValuePlus(nullptr);
    EXPECT_EQ(get("DoubleTapVal"), 1);
    EXPECT_EQ(game->getDoubleTapValue(), 1);
    menu->tapValueMinus(nullptr);
    EXPECT_EQ(get("DoubleTapVal"), 60);
    EXPECT_EQ(count(eng::RecordingAudioEngine::Call::Play, kSeSelect), selects + 2);

    // The shot toggles 0 <-> 1 and reaches the ship.
    set("MyShotValidVal", 0);
    menu->myShotValuePlus(nullptr);
    EXPECT_EQ(get("MyShotValidVal"), 1);
    // The ship is read through the game's pointer, so the test stops here if there is none.
    ASSERT_NE(game->myShip, nullptr);
    EXPECT_EQ(game->myShip->getMyShotValidFlg(), 1);
    menu->myShotValueMinus(nullptr);
    EXPECT_EQ(get("MyShotValidVal"), 0);
    EXPECT_EQ(game->myShip->getMyShotValidFlg(), 0);
}

TEST_F(ResultTest, PauseStepsRedrawOnlyTheirOwnValue)
{
    // Each arrow replaces its own value's label; every other value stays on
    // the menu, once, in each layout.
    using Step = void (PauseMenu::*)(eng::MenuItem*);
    struct Row {
        // The label that tells whether a layout has this row. The slide value draws labels 1, 2
        // and 3, and 1 stands for all of them.
        int tag;
        Step minus, plus;
    };
    const Row rows[] = {
        {1, &PauseMenu::slideValueMinus, &PauseMenu::slideValuePlus},
        {4, &PauseMenu::tapValueMinus, &PauseMenu::tapValuePlus},
        {10, &PauseMenu::bombPosValueMinus, &PauseMenu::bombPosValuePlus},
        {11, &PauseMenu::bombOpaValueMinus, &PauseMenu::bombOpaValuePlus},
        {12, &PauseMenu::myShotValueMinus, &PauseMenu::myShotValuePlus},
    };
    const int valueTags[] = {1, 2, 3, 4, 10, 11, 12};
    struct Case {
        bool spell;
        int style;
    } cases[] = {{true, 2}, {false, 1}, {false, 2}, {false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        set("SpellPracticeFlg", c.spell);
        set("BombStyleVal", c.style);
        startGame();
        PauseMenu* menu = pushOverGame<PauseMenu>();
        ASSERT_NE(menu, nullptr);
        // Taken before any step, so the loops below compare against what the layout first drew.
        // Rows whose label is not in it are skipped.
        std::vector<int> shown;
        for (int tag : valueTags) {
            if (!childrenTagged(menu, tag).empty()) shown.push_back(tag);
        }
        for (const Row& row : rows) {
            if (std::find(shown.begin(), shown.end(), row.tag) == shown.end()) continue;
            for (Step step : {row.minus, row.plus}) {
                (menu->*step)(nullptr);
                // Zero labels would mean that the step removed another row's value, two that it
                // drew a new one without taking the old one away.
                for (int tag : shown) EXPECT_EQ(childrenTagged(menu, tag).size(), 1u) << "after a step of " << row.tag << ", tag " << tag;
            }
        }
        // Keeps the loops from passing on an empty list. Bomb style 3 has the fewest labels, just
        // the three of the slide value.
        EXPECT_GE(shown.size(), 3u);
        eng::Director::shared().reset();
    }
}

TEST_F(ResultTest, PauseSlidersWriteFloatsAndReLevelTheMusic)
{
    set("BGMMenuId", 0);
    startGame();
    // The music starts after the game, and its id is stored before the menu opens. The slider has
    // to act on the sound with this id.
    const int musicId = audio->play("bgm_stage.m4a", true, 0.5f);
    set("BGMMenuId", musicId);
    PauseMenu* menu = pushOverGame<PauseMenu>();
    ASSERT_NE(menu, nullptr);
    // A slider made by the test, not the menu's own: the handlers take the percentage from the
    // slider passed to them.
    auto slider = eng::Slider::create("sliderTrack.png", "sliderProgress.png", "sliderThumb.png");
    ASSERT_NE(slider, nullptr);
    slider->setPercent(37);
    menu->sliderConfBGM(slider.get(), eng::SliderEventType::ValueChanged);
    // The engine gets the fraction 0.37, while the store keeps the percentage 37 as a float.
    EXPECT_FLOAT_EQ(audio->volumeOf(musicId), 0.37f);
    EXPECT_FLOAT_EQ(store().getFloatForKey("BGMVolume"), 37.0f);
    slider->setPercent(80);
    menu->sliderConfSE(slider.get(), eng::SliderEventType::ValueChanged);
    EXPECT_FLOAT_EQ(menu->seVolume, 0.8f);
    EXPECT_EQ(get("SEVolume"), 80);
    EXPECT_FLOAT_EQ(audio->volumeOf(musicId), 0.37f);  // the effects slider leaves the music alone
}

TEST_F(ResultTest, PauseConfirmationsOpenRestoreAndNo)
{
    startGame();
    PauseMenu* menu = pushOverGame<PauseMenu>();
    ASSERT_NE(menu, nullptr);
    // The question takes the button's place: 101 goes, and 102, 103 and 104 come as the text, No
    // and Yes. The second row does the same with 201 to 204.
    press(menu, 101);  // "Do All Over Again" asks
    EXPECT_EQ(menu->getChildByTag(101), nullptr);
    EXPECT_EQ(textOf(menu, 102), "Are you sure？");
    EXPECT_EQ(textOf(menu, 103), "[No]");
    EXPECT_EQ(textOf(menu, 104), "[Yes]");
    // Only one question is open at a time, so asking in this row must first restore the other.
    press(menu, 201);  // "Back To Menu" asks and the restart row shows its button again
    EXPECT_EQ(textOf(menu, 101), "Do All Over Again");
    EXPECT_EQ(menu->getChildByTag(102), nullptr);
    EXPECT_EQ(textOf(menu, 202), "Are you sure？");
    press(menu, 203);  // [No]
    EXPECT_EQ(textOf(menu, 201), "Back To Menu");
    // Nothing of either question may stay behind, and No must leave sceneChangeFlg at 0, or the
    // menu would count as leaving.
    for (int tag : {102, 103, 104, 202, 203, 204}) EXPECT_EQ(menu->getChildByTag(tag), nullptr) << tag;
    EXPECT_EQ(menu->sceneChangeFlg, 0);
}

// Restarts from the pause menu ten times in a row. The three selections 12, 13 and 14 form the end
// of the record keys, as in "PlayTime121314".
TEST_F(ResultTest, PauseRestartTenTimesKeepsOnePlaySceneAndAddsTotalsOnce)
{
    set("SelectLevel", 12), set("SelectStage", 13), set("SelectChara", 14);
    startGame();
    const size_t stopsBefore = count(eng::RecordingAudioEngine::Call::StopAll);
    for (int i = 0; i < 10; ++i) {
        PauseMenu* menu = pushOverGame<PauseMenu>();
        ASSERT_NE(menu, nullptr);
        // Set anew in every round, so ten rounds of 100 and 2 must add up to 1000 and 20. A round
        // counted twice would go beyond that.
        GameData::getInstance()->setGameTimeCount(100);
        GameData::getInstance()->setHitCount(2);
        // Kept only to be compared with the new game's address; it is not dereferenced once the
        // restart has begun.
        GameLayer* old = GameLayer::getGameLayer();
        menu->confirmGameStart(nullptr);
        menu->confirmGameStartYes(nullptr);
        menu->confirmGameStartYes(nullptr);  // the guard holds
        menu->slideValuePlus(nullptr);       // nothing once leaving: the game pointer is the new game's
        // The new game is already the current one before the fade has finished. A menu still on
        // screen would therefore reach the wrong game, which is why its arrows must do nothing by
        // now.
        EXPECT_NE(GameLayer::getGameLayer(), old);
        finishFade();
        runner->step(2);
        // The menu was pushed over the game, so a restart has to take both away. A larger stack
        // would mean that an old scene was kept below the new one.
        EXPECT_EQ(eng::Director::shared().getSceneStackSize(), 1u);
        EXPECT_EQ(screen<GameLayer>(), GameLayer::getGameLayer());
    }
    EXPECT_EQ(get("TotalPlayTime"), 1000);
    EXPECT_EQ(get("PlayTime121314"), 1000);
    EXPECT_EQ(get("HitCount121314"), 20);
    // The default of -1 tells a stored 0 from a missing key: the bomb count was written, while the
    // slide value in the next line was not.
    EXPECT_EQ(get("BombUseCount121314", -1), 0);
    EXPECT_EQ(get("SlideVal", -1), -1);
    EXPECT_EQ(count(eng::RecordingAudioEngine::Call::StopAll), stopsBefore + 10);
}

TEST_F(ResultTest, PauseBackToMenuInTheMainGameWritesNoRecords)
{
    set("CheatFlg", 1);
    GameData::getInstance()->setGameTimeCount(50);
    startGame();
    PauseMenu* menu = pushOverGame<PauseMenu>();
    menu->confirmBackToMenu(nullptr);
    menu->confirmBackToMenuYes(nullptr);
    finishFade();
    runner->step(2);
    EXPECT_NE(screen<StageSelect>(), nullptr);
    EXPECT_EQ(get("CheatFlg"), 0);
    // Unlike a restart, going back to the menu adds no play time, so the key is still missing and
    // the default comes back.
    EXPECT_EQ(get("TotalPlayTime", -1), -1);
    EXPECT_EQ(GameLayer::getGameLayer(), nullptr);
}

TEST_F(ResultTest, PauseBackToMenuEntersBossRushRankingsForTheRunningCharacter)
{
    set("BossRushFlg", 1), set("BossRushMode", 11), set("SelectLevel", 11), set("SelectChara", 11);
    GameLayer* game = startGame();
    ASSERT_NE(game, nullptr);
    // Differs from the stored selection, 11. The records must go by the running game's character:
    // the keys ending in 1120 are written and 1111 stays missing.
    game->setSelectCharaNum(20);  // a resumed run's character
    GameData::getInstance()->setScore(80000000);
    GameData::getInstance()->initSpellGetCount(30);  // equal to second place: goes below it
    PauseMenu* menu = pushOverGame<PauseMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->getChildByTag(301), nullptr);  // the save button replaces the sliders
    menu->confirmBackToMenu(nullptr);
    menu->confirmBackToMenuYes(nullptr);
    // Expected ranks after the entry. The score of 80000000 goes in below 100000000 and moves
    // 75000000 and 50000000 down one place. The count of 30 ties with the old second place and
    // goes in third, as the characters below show.
    const int scores[4] = {100000000, 80000000, 75000000, 50000000};
    const int scoreCharas[4] = {11, 20, 11, 11};
    const int counts[4] = {40, 30, 30, 20};
    const int countCharas[4] = {11, 11, 20, 11};
    // Read before the fade is finished, so the records must be written by Yes itself. Ranks are
    // numbered from 11: first place has 11 at the end of its key, fourth place 14.
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(get(makeRecordKey("BossRushAllTotalHighScore", {11, 11 + r})), scores[r]);
        EXPECT_EQ(get(makeRecordKey("BossRushAllTotalHighScoreChara", {11, 11 + r})), scoreCharas[r]);
        EXPECT_EQ(get(makeRecordKey("BossRushAllTotalHighGetCount", {11, 11 + r})), counts[r]);
        EXPECT_EQ(get(makeRecordKey("BossRushAllTotalHighGetCountChara", {11, 11 + r})), countCharas[r]);
    }
    EXPECT_EQ(get("BossRushAllEachHighScore1120"), 80000000);
    EXPECT_EQ(get("BossRushAllEachHighGetCount1120"), 30);
    EXPECT_EQ(get("BossRushAllEachHighScore1111", -1), -1);
    EXPECT_EQ(get("BossRushAllRetryDataSetFlg11", -1), -1);  // leaving neither writes nor clears the record
    finishFade();
    runner->step(2);
    EXPECT_NE(screen<BossRush>(), nullptr);
}

TEST_F(ResultTest, PauseBestsKeepTheLargerValueAndOtherModesSaveNothing)
{
    set("BossRushFlg", 1), set("BossRushMode", 12), set("SelectLevel", 13);
    GameLayer* game = startGame();
    GameData::getInstance()->setScore(0);
    // In mode 12 the count comes from this value, not from the spell count that the mode 11 test
    // sets.
    GameData::getInstance()->setBossRushInfScoreCount(7);
    PauseMenu* menu = pushOverGame<PauseMenu>();
    menu->saveBossRushHighScore(0);  // 0 is no better than nothing
    EXPECT_EQ(get(makeRecordKey("BossRushInfEachHighScore", {13, game->getSelectCharaNum()}), -1), -1);
    menu->saveBossRushGetCount();
    EXPECT_EQ(get(makeRecordKey("BossRushInfEachHighGetCount", {13, game->getSelectCharaNum()})), 7);
    menu->saveBossRushInfTotalHighGetCount();  // 7 enters between 10 and 5
    // Level 13 with ranks 13 and 14, the third and fourth places: 10 keeps third and 7 takes
    // fourth.
    EXPECT_EQ(get("BossRushInfTotalHighGetCount1313"), 10);
    EXPECT_EQ(get("BossRushInfTotalHighGetCount1314"), 7);
    // A mode that is neither 11 nor 12 has no records, so even a score of 999 leaves the key
    // missing.
    menu->bossRushMode = 5;
    menu->saveBossRushHighScore(999);
    EXPECT_EQ(get(makeRecordKey("BossRushInfEachHighScore", {13, game->getSelectCharaNum()}), -1), -1);
}

TEST_F(ResultTest, PauseSavesTheResumeRecordAsTheCurrentBossBegan)
{
    set("BossRushFlg", 1), set("BossRushMode", 11), set("SelectLevel", 13), set("SelectChara", 11);
    GameLayer* game = startGame();
    ASSERT_NE(game, nullptr);
    game->setSelectCharaNum(24);
    GameData* data = GameData::getInstance();
    // The boss began with these...
    game->setMyShipHitCnt(3), game->setMyBombUsedCnt(4);
    data->initSpellGetCount(5);
    // Fixes the hits, bombs used, spells and score as they are now: 3, 4, 5 and the current score.
    // The later changes to them must not reach the saved record.
    game->keepBossStartValues(data->getSpellGetCount());
    // Set after the values above were kept and still expected in the record, so these are taken
    // from GameData when the button is pressed.
    data->setBossRushTableNum(9), data->setGrazeCount(600), data->setRemainLifeCount(2), data->setRemainBombCount(1);
    // ...and the fight against it went on before the pause.
    game->setMyShipHitCnt(4), game->setMyBombUsedCnt(6);
    data->setSpellGetCount();
    data->setScore(game->getBossStartValues().score + 123456);
    PauseMenu* menu = pushOverGame<PauseMenu>();
    ASSERT_NE(menu, nullptr);
    press(menu, 301);
    const char* expectedKeys[12] = {"BossRushAllRetryDataScore", "BossRushAllRetryDataChara",
                                    "BossRushAllRetryDataClearBoss", "BossRushAllRetryDataChallengeBossSt",
                                    "BossRushAllRetryDataChallengeBossBs", "BossRushAllRetryDataSpell",
                                    "BossRushAllRetryDataGraze", "BossRushAllRetryDataHit",
                                    "BossRushAllRetryDataBomb", "BossRushAllRetryDataRemainLife",
                                    "BossRushAllRetryDataRemainBomb", "BossRushAllRetryDataSetFlg"};
    // In the order of the keys above. The cleared boss is 8, one less than the table number 9,
    // since the boss being fought does not count; the character is the game's 24, not the selected
    // 11.
    const int expected[12] = {game->getBossStartValues().score, 24, 8, game->getSelectStageNum(),
                              game->getSelectBossNum(), 5, 600, 3, 4, 2, 1, 1};
    for (int i = 0; i < 12; ++i) {
        // The key names are spelled out because saved records are found by them: a renamed or
        // reordered key fails here. The level, 13, is added at the end.
        EXPECT_STREQ(kBossRushResumeKeys[i], expectedKeys[i]);
        EXPECT_EQ(get(std::string(expectedKeys[i]) + "13", -1), expected[i]) << expectedKeys[i];
    }
    EXPECT_EQ(get("BossRushAllRetryDataSetFlg11", -1), -1);  // other difficulties untouched
    EXPECT_EQ(menu->sceneChangeFlg, 0);                      // the menu stays open
    EXPECT_EQ(screen<PauseMenu>(), menu);

    // Once leaving, the save button does nothing.
    set("BossRushAllRetryDataSetFlg13", 0);
    // Marks the menu as leaving. The save that follows must return without writing, so the flag
    // set to 0 above stays 0.
    menu->confirmGameStartYes(nullptr);
    menu->saveBossRushRetryData(nullptr);
    EXPECT_EQ(get("BossRushAllRetryDataSetFlg13"), 0);
}

TEST_F(ResultTest, ResumeRecordRejectsABossIndexOutsideTheTable)
{
    // Both sides of each limit: 0 and 73 are kept, while -1, 74 and 500 are read as 0, which
    // starts the run at the first table entry.
    for (int saved : {-1, 0, 73, 74, 500}) {
        set("BossRushAllRetryDataClearBoss12", saved);
        EXPECT_EQ(readBossRushResumeRecord(12).clearBoss, saved >= 0 && saved < 74 ? saved : 0) << saved;
    }
}
