// Set-up of the play scene for every mode, from what the store holds.
#include "app/game_data.h"
#include "play_test_util.h"

namespace playtest {
namespace {

// Fills the store with settings, selections or a saved run, builds a play scene with startGame()
// and checks the lives, bombs, selection, child nodes and totals it starts with. The scene reads
// the store while it is built, so keys must be set before startGame(). Tests that need several
// starts call TearDown() and SetUp() in between, which drops the keys of the previous start. Two
// things outlive a single scene and are checked for it: the totals in GameData and the pointer
// behind GameLayer::getGameLayer().
class PlaySetUp : public PlayTest {};

// One start: the keys to store and what the scene must then hold. A stage of 0 means the selection
// is not checked, as for infinity mode.
struct ModeCase {
    const char* name;
    std::map<std::string, int> keys;
    int lives, bombs;
    bool onWay;
    bool bombButton;
    int stage, boss, phase;
};

TEST_F(PlaySetUp, EachModeStartsWithItsLivesBombsSelectionAndButtons) {
    // Characters 21 and 22 bring a fourth bomb in boss practice and infinity mode, while all mode
    // gives 99 even with 21 selected. In the last case the selections are out of range and the
    // scene falls back to 11 for stage, boss and phase.
    const ModeCase cases[] = {
        {"main game", {}, 3, 3, false, true, 11, 11, 11},
        {"extra stage road", {{"SelectStage", 21}}, 3, 3, true, true, 21, 11, 11},
        {"spell practice of the extra stage", {{"SpellPracticeFlg", 1}, {"SelectStage", 21}, {"SelectBoss", 11},
          {"SelectPhase", 27}}, 3, 3, false, false, 21, 11, 27},
        {"boss practice", {{"BossPracticeFlg", 1}, {"BossPracticeSelectStage", 21}, {"BossPracticeSelectBoss", 11},
          {"SelectChara", 21}}, 3, 4, false, true, 21, 11, 11},
        {"boss practice, no bomb input", {{"BossPracticeFlg", 1}, {"BombStyleVal", 3}}, 3, 3, false, false, 11, 11, 11},
        {"double tap builds no button", {{"BombStyleVal", 1}}, 3, 3, false, false, 11, 11, 11},
        {"all mode", {{"BossRushFlg", 1}, {"BossRushMode", 11}, {"SelectChara", 21}}, 100, 99, false, true, 11, 11, 13},
        {"infinity mode", {{"BossRushFlg", 1}, {"BossRushMode", 12}, {"SelectChara", 22}}, 3, 4, false, true, 0, 0, 0},
        {"damaged store", {{"SelectChara", 99}, {"SelectStage", 5}, {"SelectLevel", 40}, {"BossRushMode", 3}}, 3, 3,
         false, true, 11, 11, 11},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh store a flag such as BossRushFlg would leak into the next case and
        // change its mode.
        TearDown();
        SetUp();
        for (const auto& [key, value] : c.keys) set(key, value);
        ProbeLayer* g = startGame();
        ASSERT_EQ(GameLayer::getGameLayer(), g);
        EXPECT_EQ(g->lifeCount, c.lives);
        EXPECT_EQ(g->bombCount, c.bombs);
        EXPECT_EQ(g->getOnWayFlg(), c.onWay);
        // The button depends on mode and bomb style: spell practice has none, and neither do
        // styles 1 and 3.
        EXPECT_EQ(g->getChildByTag(GameLayer::kTagBombButton) != nullptr, c.bombButton);
        EXPECT_NE(g->getChildByTag(GameLayer::kTagPauseButton), nullptr);
        if (c.stage) {
            EXPECT_EQ(g->getSelectStageNum(), c.stage);
            EXPECT_EQ(g->getSelectBossNum(), c.boss);
            EXPECT_EQ(g->getSelectPhaseNum(), c.phase);
        }
        // Every mode makes the ship, its hit markers and the layers.
        ASSERT_NE(g->myShip, nullptr);
        EXPECT_EQ(g->getChildByTag(GameLayer::kTagMyShip), g->myShip);
        EXPECT_EQ(g->myShip->getPosition(), eng::Vec2(160, 100));
        EXPECT_EQ(g->myShip->getLocalZOrder(), GameLayer::kZOrderMyShip);
        EXPECT_NE(g->getChildByTag(GameLayer::kTagHitMarker), nullptr);
        EXPECT_NE(g->getChildByTag(GameLayer::kTagParticleLayer), nullptr);
        EXPECT_NE(g->getChildByTag(GameLayer::kTagLabelLayer), nullptr);
        EXPECT_NE(g->getChildByTag(GameLayer::kTagEnemyShadowLayer), nullptr);
        EXPECT_NE(g->getChildByTag(GameLayer::kTagMyShipShadowLayer), nullptr);
        EXPECT_TRUE(g->getMyshipShotFlg());
        EXPECT_EQ(g->getGameMode(), 0);
    }
}

TEST_F(PlaySetUp, SettingsAndCharacterRadiiAreReadOnce) {
    set("SlideVal", 14);
    set("BombStyleVal", 1);
    set("DoubleTapVal", 7);
    set("BombButtonPosVal", 4);  // not read with the double tap
    set("SelectChara", 28);      // Himbel B
    set("CheatFlg", 2);
    // Everything below is fixed by this call; the keys above would have no effect if they were set
    // later.
    ProbeLayer* g = startGame();
    EXPECT_EQ(g->slideValue, 14);
    EXPECT_EQ(g->doubleTapValue, 7);
    // Stays 0 although the store holds 4.
    EXPECT_EQ(g->bombBtnPosValue, 0);
    EXPECT_EQ(g->grazeRadius, 22);
    EXPECT_EQ(g->itemCloseRadius, 50);
    EXPECT_FLOAT_EQ(g->hitRadius, 2.0f);
    // A CheatFlg of 2 does not switch this on; the second half of the test shows that 1 does.
    EXPECT_FALSE(g->cheatNoHitFlg);
    EXPECT_EQ(g->getLimitTimeMax(), 3000);
    EXPECT_EQ(g->hitAcceptTimeMax, 38);  // 3 lives, 3 bombs

    TearDown();
    SetUp();
    set("SelectChara", 36);  // Drossa B flies the last ship and sheet
    set("CheatFlg", 1);
    g = startGame();
    ASSERT_NE(g->myShip, nullptr);
    EXPECT_EQ(g->myShip->getSpriteFrame(), PlayAssets::findFrame("player_13.png"));
    EXPECT_TRUE(g->cheatNoHitFlg);
    // The double tap is not chosen this time, so position and opacity get real values, 2 and 1,
    // though the test sets neither.
    EXPECT_EQ(g->bombBtnPosValue, 2);
    EXPECT_EQ(g->bombBtnOpaValue, 1);
}

TEST_F(PlaySetUp, SpellPracticeWaitsForItsBackgroundAndCountsNothing) {
    set("SpellPracticeFlg", 1);
    set("BombCutInValidVal", 1);
    ProbeLayer* g = startGame();
    EXPECT_EQ(g->spellBgDelay, 60);
    // Spell practice overrides the setting: the store says 1, the scene still has the cut-in off.
    EXPECT_EQ(g->getMyBombCutInFlg(), 0);
}

TEST_F(PlaySetUp, SetUpForgetsTheLastGamesTotals) {
    // GameData is a singleton that survives the scene, so without the reset a new game would add
    // to the 5000 frames, 4 hits and 6 bombs put in here.
    GameData* data = GameData::getInstance();
    data->setGameTimeCount(5000);
    data->setHitCount(4);
    data->setBombCount(6);
    data->initSpellTotalCount(9);
    startGame();
    EXPECT_EQ(data->getGameTimeCount(), 0);
    EXPECT_EQ(data->getHitCount(), 0);
    EXPECT_EQ(data->getBombCount(), 0);
    EXPECT_EQ(data->getSpellTotalCount(), 0);
}

// The enemy sheets share frame names: a stage of the first three shows the
// frames of its own sheet, whether or not a boss rush (all four sheets, the
// last one loaded last) came before it.
TEST_F(PlaySetUp, AStageShowsItsOwnSheetsFramesAfterABossRush) {
    auto sheetOf = [](const char* frame) {
        eng::RefPtr<eng::SpriteFrame> f = PlayAssets::findFrame(frame);
        return f && f->getTexture() ? f->getTexture()->getName() : std::string("<none>");
    };
    set("BossRushFlg", 1);
    set("BossRushMode", 12);
    // This scene is built only for the sheets it loads; nothing in it is checked.
    startGame();
    TearDown();
    SetUp();
    set("SelectStage", 12);
    startGame();
    for (const char* frame : {"doll_01.png", "damage_enemy_01.png"})
        EXPECT_EQ(sheetOf(frame), "boss_all_01.png") << frame;  // the picture of enemylist01.plist
}

TEST_F(PlaySetUp, AllModeResumesOnlyWhenBothFlagsSaySo) {
    // A complete saved run for level 14. The level ends each record key, so SelectLevel must match
    // it. The restart flag has no level and is left to the caller, since it is what the starts
    // below vary.
    auto saveRun = [&] {
        set("BossRushFlg", 1);
        set("BossRushMode", 11);
        set("SelectLevel", 14);
        set("BossRushAllRetryDataSetFlg14", 1);
        set("BossRushAllRetryDataScore14", 123456);
        set("BossRushAllRetryDataChara14", 25);
        set("BossRushAllRetryDataClearBoss14", 40);
        set("BossRushAllRetryDataSpell14", 17);
        set("BossRushAllRetryDataGraze14", 321);
        set("BossRushAllRetryDataHit14", 5);
        set("BossRushAllRetryDataBomb14", 8);
        set("BossRushAllRetryDataRemainLife14", 95);
        set("BossRushAllRetryDataRemainBomb14", 80);
    };
    saveRun();
    set("BossRushAllRetryDataRestartFlg", 1);
    ProbeLayer* g = startGame();
    // The saved score comes back with 110 on top.
    EXPECT_EQ(g->score, 123456 + 110);
    EXPECT_EQ(g->getSelectCharaNum(), 25);
    EXPECT_EQ(g->bossRushTableNum, 41);  // the entry after the saved one
    // Stage, boss and phase are not in the saved record; they follow from table entry 41.
    EXPECT_EQ(g->getSelectStageNum(), 11);
    EXPECT_EQ(g->getSelectBossNum(), 15);
    EXPECT_EQ(g->getSelectPhaseNum(), 15);
    EXPECT_EQ(g->grazeCount, 321);
    EXPECT_EQ(g->getMyShipHitCnt(), 5);
    EXPECT_EQ(g->getMyBombUsedCnt(), 8);
    EXPECT_EQ(g->lifeCount, 95);
    EXPECT_EQ(g->bombCount, 80);
    EXPECT_EQ(GameData::getInstance()->getSpellGetCount(), 17);
    EXPECT_EQ(GameData::getInstance()->getSpellTotalCount(), 74);
    // The table position is kept in GameData as well as in the scene, and the two have to agree.
    EXPECT_EQ(GameData::getInstance()->getBossRushTableNum(), 41);

    TearDown();
    SetUp();
    saveRun();
    set("BossRushAllRetryDataRestartFlg", 0);
    g = startGame();
    // The record is present but not asked for, so none of it is used: full lives and bombs, the
    // first entry and character 11 instead of the saved 25.
    EXPECT_EQ(g->lifeCount, 100);
    EXPECT_EQ(g->bombCount, 99);
    EXPECT_EQ(g->bossRushTableNum, 1);
    EXPECT_EQ(g->getSelectCharaNum(), 11);

    // A saved count outside the table starts the run from its first entry; the
    // rest of the record still loads.
    for (int bad : {74, 500, -3}) {
        // Names the bad count in any failure, as the three starts share the same checks.
        SCOPED_TRACE(bad);
        TearDown();
        SetUp();
        saveRun();
        set("BossRushAllRetryDataClearBoss14", bad);
        set("BossRushAllRetryDataRestartFlg", 1);
        g = startGame();
        EXPECT_EQ(g->bossRushTableNum, 1);
        // 95 comes from the record; a fresh run would have 100.
        EXPECT_EQ(g->lifeCount, 95);
    }
}

TEST_F(PlaySetUp, EachAllModeBossKeepsTheValuesItStartedWith) {
    set("BossRushFlg", 1);
    set("BossRushMode", 11);
    ProbeLayer* g = startGame();
    ASSERT_TRUE(g->getBossStartValues().kept);
    g->score += 5000;  // points of the boss being fought
    g->setMyShipHitCnt(2);
    // Read before the call, so the kept score must include the 5000 points and nothing that the
    // switch itself might add.
    const int scoreAtNextBoss = g->score;
    // Moving to the next boss takes the start values again; otherwise they would still describe
    // the fight that has just ended.
    g->setBossRushBossNormalStatus();  // on to the next boss of the table
    EXPECT_EQ(g->getBossStartValues().score, scoreAtNextBoss);
    EXPECT_EQ(g->getBossStartValues().hits, 2);
}

TEST_F(PlaySetUp, TheLastPlaySceneBuiltIsTheRunningGame) {
    // Declared before the scene that gets its address, because the scene reports its own
    // destruction through it.
    bool olderGone = false;
    ProbeLayer* older = startGame();
    older->destroyed = &olderGone;
    ProbeLayer* newer = startGame();  // a restart from the pause menu replaces the scene
    ASSERT_NE(older, newer);
    // The replaced scene is destroyed during these steps, when the newer one is already
    // registered. Its destruction must not clear the pointer that now belongs to the newer scene.
    step(3);
    EXPECT_TRUE(olderGone);
    EXPECT_EQ(GameLayer::getGameLayer(), newer);
    // The fixture's reference and the director's both have to go before the scene is destroyed and
    // the pointer becomes null.
    holder = nullptr;
    eng::Director::shared().reset();
    EXPECT_EQ(GameLayer::getGameLayer(), nullptr);
}

}  // namespace
}  // namespace playtest
