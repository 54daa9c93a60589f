// Enemies in a real, headless play scene: the factory, the boss driver's
// timeline, damage and phase change, and the decorations across a restart.
#include "enemy_scene_fixture.h"

namespace {

TEST_F(EnemySceneTest, FactoryByKindAndLook) {
    EXPECT_EQ(Enemy::spriteWithFile(90, 0, 160, 300, 270, 10, 0, false, 0, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(Enemy::spriteWithFile(0, 0, 160, 300, 270, 10, 0, false, 0, 0, 0, 0, 0, 140), nullptr);
    eng::RefPtr<Enemy> boss = Enemy::spriteWithFile(10, 0, 160, 300, 270, 10, 0, false, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(boss, nullptr);
    EXPECT_NE(boss->getShadow(), nullptr);
    EXPECT_NE(boss->getEnemyMarker(), nullptr);
    EXPECT_EQ(boss->getHitDis(), 30);
    EXPECT_TRUE(boss->getHitIs() && boss->getHitByShotIs() && boss->getHitByBombIs());
    EXPECT_EQ(boss->dispVitality, 100);
    EXPECT_EQ(boss->phaseStartDelay, 0);
    EXPECT_FLOAT_EQ(boss->seVolume, 0.5f);
}

TEST_F(EnemySceneTest, DriverTimelineMovesHomeAndStartsThePattern) {
    Enemy* boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    runner->step(60);
    // The timeline reads the clock after the driver advanced it, so the home
    // move's first frame is skipped: the boss ends just short of home.
    EXPECT_NEAR(boss->getPositionX(), 160, 0.5);
    EXPECT_NEAR(boss->getPositionY(), 340, 0.5);
    runner->step(60);
    EXPECT_EQ(boss->phaseFrame, 120);
    EXPECT_EQ(boss->patternFrame, 0);
    runner->step(1);
    EXPECT_EQ(boss->patternFrame, 1);
}

TEST_F(EnemySceneTest, VolleyRecordConventions) {
    Enemy* boss = addBoss(kEnemyBossDefault);
    ASSERT_NE(boss, nullptr);
    runner->step(130);  // past the phase-start sweep
    Enemy::CreateBulletCommand never{};
    never.volleyCount = -1;
    Enemy::CreateBulletCommand empty{};
    empty.volleyCount = 0;
    empty.volleyWait = 2;
    Enemy::CreateBulletCommand thrice{};
    thrice.volleyCount = 3;
    thrice.volleyInterval = 10;
    thrice.wayCount = 0;
    boss->bulletCommandList = {never, empty, thrice};
    runner->step(3);
    EXPECT_EQ(boss->bulletCommandList.size(), 2u);  // the empty one went when its wait ran out
    runner->step(19);
    EXPECT_EQ(boss->bulletCommandList.size(), 2u);
    runner->step(1);  // third volley 22 steps after the first
    EXPECT_EQ(boss->bulletCommandList.size(), 1u);
    EXPECT_EQ(boss->bulletCommandList.front().volleyCount, -1);
}

TEST_F(EnemySceneTest, ExactlyZeroVitalityKeepsThePhase) {
    Enemy* boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    runner->step(2);
    EXPECT_FALSE(boss->damage(1000, static_cast<kMyBullet>(0)));
    EXPECT_EQ(boss->bossPhase, 11);
    EXPECT_EQ(boss->getVitality(), 0);
}

TEST_F(EnemySceneTest, DecorationsOutliveARestartedPlayScene) {
    eng::RefPtr<Enemy> boss = addBoss(kEnemyBossS01B1);
    ASSERT_NE(boss, nullptr);
    runner->step(2);
    eng::RefPtr<eng::Scene> first = scene;
    startGame();   // a second play scene takes over
    first = nullptr;  // and the first is torn down while we still hold its boss
    boss = nullptr;   // the boss goes last: its decorations have no parent left
    runner->step(2);
    SUCCEED();
}

}  // namespace
