// Bosses and their drops in a real, headless play scene: how a phase starts
// (spell and survival cards), damage passed on by familiars, phase change and
// the kill, the drops chosen by pattern id, and the spawn controller's list.
#include "enemy_scene_fixture.h"
#include "player/my_ship.h"

namespace {

TEST_F(EnemySceneTest, PhaseStartByCard) {
    struct Case {
        int kind, phase;
        bool spell, survival, bombs, cut, touchable;
    };
    const Case cases[] = {
        {kEnemyBossS01B1, 11, false, false, true, false, true},
        {kEnemyBossS01B1, 12, true, false, true, false, true},
        {16, 17, true, true, false, false, true},   // survival: no shots, no bombs
        {15, 17, true, false, false, false, true},  // bombs do not hurt this one
        {18, 14, true, false, true, true, true},    // a tenth of the damage
        {81, 12, true, false, true, true, true},
    };
    for (const Case& k : cases) {
        Enemy* boss = addBoss(k.kind);
        ASSERT_NE(boss, nullptr) << k.kind;
        boss->bossPhase = k.phase;
        game->setGameMode(0);
        game->setMyshipShotFlg(true);
        runner->step(1);
        const std::string what = std::to_string(k.kind) + "/" + std::to_string(k.phase);
        EXPECT_EQ(game->getSpellModeFlg(), k.spell) << what;
        EXPECT_EQ(game->getGameMode(), k.survival ? 1 : 0) << what;
        EXPECT_EQ(game->getMyshipShotFlg(), !k.survival) << what;
        EXPECT_EQ(boss->getHitByBombIs(), k.bombs) << what;
        EXPECT_EQ(boss->damageCutFlg, k.cut) << what;
        EXPECT_EQ(boss->getHitIs(), k.touchable) << what;
        boss->FinishSelf();
        runner->step(61);
    }
}

TEST_F(EnemySceneTest, NormalPhaseAfterASurvivalCardGivesTheShotsBack) {
    Enemy* boss = addBoss(16);
    ASSERT_NE(boss, nullptr);
    boss->bossPhase = 17;
    runner->step(1);
    ASSERT_EQ(game->getGameMode(), 1);
    boss->bossPhase = 11;
    boss->phaseFrame = 0;
    runner->step(1);
    EXPECT_FALSE(game->getSpellModeFlg());
    EXPECT_EQ(game->getGameMode(), 0);
    EXPECT_TRUE(game->getMyshipShotFlg());
}

TEST_F(EnemySceneTest, FamiliarsPassTheirDamageOnByShotClass) {
    struct Case {
        int patternId;
        int shot;
        int passed;
    };
    const Case cases[] = {
        {1, 0, 200},  {1, 52, 200},   // full
        {1, 25, 0},                   // slash
        {1, 17, 80},  {1, 58, 80},    // reduced, x 0.4
        {1, 4, 50},   {1, 83, 50},    // other, x 0.25
        {1957, 0, 0}, {110040501, 0, 0},  // familiars that keep it to themselves
    };
    game->setMyshipShotFlg(false);
    Enemy* boss = addBoss(kEnemyBossS01B1, 100000);
    ASSERT_NE(boss, nullptr);
    runner->step(130);  // past the phase-start clear
    for (const Case& k : cases) {
        Enemy* familiar = addEnemy(kEnemy01, k.patternId, 30, 400, 100000);
        ASSERT_NE(familiar, nullptr);
        familiar->setHitByShotIs(false);  // passed on even when it ignores shots itself
        const int before = boss->getVitality();
        EXPECT_FALSE(familiar->damage(200, static_cast<kMyBullet>(k.shot)));
        runner->step(60);
        EXPECT_EQ(before - boss->getVitality(), k.passed) << k.patternId << " shot " << k.shot;
        familiar->FinishSelf();
    }
}

TEST_F(EnemySceneTest, PhasesChangeUntilTheLastKillsTheBoss) {
    Enemy* boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    runner->step(130);
    EXPECT_TRUE(boss->damage(0, static_cast<kMyBullet>(0)) == false);
    for (int phase = 12; phase <= 14; ++phase) {
        boss->itemCommandList.clear();
        EXPECT_FALSE(boss->damage(boss->getVitality() + 1, static_cast<kMyBullet>(0))) << phase;
        EXPECT_EQ(boss->bossPhase, phase);
        EXPECT_EQ(boss->phaseFrame, 0);
        EXPECT_EQ(boss->patternFrame, 0);
        EXPECT_GT(boss->getVitality(), 0);
        EXPECT_GE(boss->itemCommandList.size(), 200u);  // the phase-end shower at least
        runner->step(130);
        EXPECT_EQ(boss->patternFrame, 10);
    }
    EXPECT_TRUE(boss->damage(boss->getVitality() + 1, static_cast<kMyBullet>(0)));
    EXPECT_TRUE(boss->getFinishSetFlg());
    EXPECT_FALSE(boss->isVisible());
    // Blows while the countdown runs change nothing.
    EXPECT_FALSE(boss->damage(1000000, static_cast<kMyBullet>(83)));
}

// A boss its body keeps out of reach of shots still loses the phase when the
// clock runs out: no phase can hold the stage forever.
TEST_F(EnemySceneTest, AShieldedBossStillFallsToTheClock) {
    Enemy* boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    runner->step(130);
    boss->hitIs = false;
    boss->hitByShotIs = false;
    game->limitTime = 1;
    runner->step(3);
    EXPECT_GE(boss->bossPhase, 12) << "the time-out kill did not take the phase";
}

TEST_F(EnemySceneTest, DamageCutAndBombScaling) {
    Enemy* boss = addBoss(kEnemyBossS01B1, 2000000);
    ASSERT_NE(boss, nullptr);
    runner->step(130);
    boss->damageCutFlg = true;
    const int start = boss->getVitality();
    boss->damage(1000000, static_cast<kMyBullet>(83));
    EXPECT_EQ(start - boss->getVitality(), 100000);
}

TEST_F(EnemySceneTest, DropsByPatternId) {
    struct Case {
        int patternId, scriptParam4, look;
        size_t count;
        int kind;
    };
    constexpr int kFairy = kEnemyBulletFairy1, kAlt = 235;
    const Case cases[] = {
        {12104001, 1, kFairy, 1, 1},  {12104001, 2, kFairy, 5, 2},  // bomb only with param 1
        {12108001, 1, kFairy, 1, 1},  {12108001, 2, kFairy, 1, 0},  {12108001, 0, kFairy, 5, 2},
        {12250001, 2, kFairy, 1, 0},  {12250001, 1, kFairy, 5, 2},
        {12150000, 0, kAlt, 8, 2},    // the alternate fairy scatters eight
        {1210118, 0, kFairy, 0, 0},   {1210116, 0, kFairy, 0, 0},
        {1957, 0, kFairy, 60, 2},     // anything else: the ring of sixty
    };
    for (const Case& k : cases) {
        Enemy* e = addEnemy(kEnemy01, k.patternId, 160, 300, 1000, k.look, k.scriptParam4);
        ASSERT_NE(e, nullptr);
        e->emitItemLumsk();
        ASSERT_EQ(e->itemCommandList.size(), k.count) << k.patternId << "/" << k.scriptParam4;
        for (const Enemy::CreateItemCommand& c : e->itemCommandList) EXPECT_EQ(c.itemType, k.kind) << k.patternId;
        e->FinishSelf();
    }
}

TEST_F(EnemySceneTest, CaptureBonusByCaptureCount) {
    Enemy* boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    const int lifeAt[] = {2, 5, 8};
    for (int count = 1; count <= 9; ++count) {
        boss->itemCommandList.clear();
        game->setItemBonusCount(count);
        boss->emitItemBounus();
        ASSERT_EQ(boss->itemCommandList.size(), 1u);
        const bool life = std::find(std::begin(lifeAt), std::end(lifeAt), count) != std::end(lifeAt);
        EXPECT_EQ(boss->itemCommandList.front().itemType, life ? 0 : 1) << count;
    }
}

TEST_F(EnemySceneTest, SpawnListCountsDownAndKeepsQueueOrder) {
    EnemyControllerState01 state{kGameStage01};
    std::list<Enemy*>& list = game->getEnemyList();
    auto record = [](int delay, int kind, int patternId, bool back = false) {
        return CreateEnemyCommand{delay, kind, patternId, 160, 300, 270, 1000, 0, back, 0, 0, 0, 0, 0,
                                  kEnemyBulletFairy1};
    };
    state.createEnemyCommandList = {record(0, kEnemy01, 1), record(60, kEnemy01, 2), record(60, kEnemy01, 3),
                                    record(60, kEnemy01, 4, true)};
    state.createEnemyByCommand(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.back()->patternId, 1);
    EXPECT_EQ(countTagged(GameLayer::kTagEnemy01), 1);
    for (int frame = 1; frame <= 59; ++frame) state.createEnemyByCommand(list);
    EXPECT_EQ(list.size(), 1u);
    state.createEnemyByCommand(list);
    ASSERT_EQ(list.size(), 4u);
    std::vector<int> order;
    for (Enemy* e : list) order.push_back(e->patternId);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(countTagged(GameLayer::kTagEnemy01), 3);
    EXPECT_EQ(countTagged(GameLayer::kTagEnemyOther), 1);  // the back-layer one
    EXPECT_TRUE(state.createEnemyCommandList.empty());
}

TEST_F(EnemySceneTest, SwitchToTheIdleStateDropsPendingSpawns) {
    EnemyController controller;
    std::list<Enemy*> list;
    EXPECT_EQ(controller.getState().getGameStage(), kGameStage01);
    controller.getState().createEnemyCommandList.push_back(
        CreateEnemyCommand{0, kEnemy01, 1, 160, 300, 270, 1000, 0, false, 0, 0, 0, 0, 0, kEnemyBulletFairy1});
    controller.setBossDestroyed(true);
    controller.createEnemies(list);
    EXPECT_EQ(controller.getState().getGameStage(), kGameStage02);
    EXPECT_FALSE(controller.getBossDestroyed());
    for (int i = 0; i < 10; ++i) controller.createEnemies(list);
    EXPECT_TRUE(list.empty());
}

}  // namespace
