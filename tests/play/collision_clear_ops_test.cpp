// The clear and count operations on a running play scene.
#include <iterator>
#include <vector>

#include "collision_test_util.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_delay.h"
#include "shots/enemy_laser.h"

namespace collisiontest {
namespace {

// The two clears run in turn on the same bullets, so the bomb-proof one has to survive the first
// for the second to show anything. Of the four nodes added, only two are unfinished at the end,
// yet the sum is 3: being finished does not by itself take a bullet out of the count.
TEST_F(CollisionTest, BulletClearsAndTheBombProof) {
    EnemyBullet* plain = bullet({100, 300}, 2);
    EnemyBullet* proof = bullet({110, 300}, 2, GameLayer::kTagEnemyBulletRice, true);
    EnemyBullet* other = bullet({120, 300}, 2, GameLayer::kTagEnemyBulletOther);
    g->addChild(eng::Sprite::create(), 44, GameLayer::kTagEnemyBulletRice);  // not a bullet: left alone
    g->bulletAllClearOnlyFalse();
    EXPECT_TRUE(plain->getFinished());
    // A cleared bullet also loses its hit flag, so it can no longer hurt the ship from this moment
    // on.
    EXPECT_FALSE(plain->getHitHantei());
    EXPECT_FALSE(proof->getFinished());
    g->bulletAllClear();
    EXPECT_TRUE(proof->getFinished());
    EXPECT_FALSE(other->getFinished());  // outside every clear
    EXPECT_EQ(g->bulletSumCount(), 3);
}

// The clear that takes bullets off the field at once, 100 points each, and
// the one that finds nothing. Nothing in the game calls either.
TEST_F(CollisionTest, BulletsTakenAtOnceForPointsAndTheGradientClearThatTakesNone) {
    // Each row puts one bullet under a tag and says whether the clear must take it. All are made
    // bomb-proof below, so the rows marked true also show that this clear takes no notice of
    // bomb-proofing.
    const struct {
        int tag;
        bool taken;
    } rows[] = {
        {GameLayer::kTagEnemyBulletWedge, true},  {GameLayer::kTagEnemyBulletSun, true},
        {202, false},  // between the families: no bullet's tag
        {GameLayer::kTagEnemyBulletFlame, true},  {GameLayer::kTagEnemyBulletHuman, true},
        {GameLayer::kTagEnemyBulletDark, false},  {GameLayer::kTagEnemyBulletGiant, false},
        {GameLayer::kTagEnemyBulletOther, true},  {GameLayer::kTagEnemyLaserPlain, false},
    };
    std::vector<eng::RefPtr<EnemyBullet>> bullets;  // held, to be read once taken
    for (const auto& r : rows) bullets.emplace_back(bullet({100, 300}, 2, r.tag, true));
    g->addChild(eng::Sprite::create(), 44, GameLayer::kTagEnemyBulletSun);  // not a bullet: left alone
    const size_t children = g->getChildrenCount();

    // Runs first, while all nine bullets are still on the field, so that finding nothing cannot be
    // put down to an empty layer.
    g->bulletAllGradientClear(0.5f);
    EXPECT_EQ(g->getChildrenCount(), children);
    EXPECT_EQ(g->score, 0);
    for (const auto& b : bullets) EXPECT_FALSE(b->getFinished());

    g->bulletAllClearAndItem();
    int taken = 0;
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].tag);
        EXPECT_EQ(bullets[i]->getParent() == nullptr, rows[i].taken);
        EXPECT_FALSE(bullets[i]->getFinished()) << "taken off, not faded";
        taken += rows[i].taken;
    }
    // Five rows are marked true, so the score must be 500 and the layer five children smaller.
    EXPECT_EQ(g->score, 100 * taken);
    EXPECT_EQ(g->getChildrenCount(), children - static_cast<size_t>(taken));
    // The bullet with this tag is gone by now, so the node found here can only be the plain
    // sprite.
    EXPECT_NE(g->getChildByTag(GameLayer::kTagEnemyBulletSun), nullptr);
}

TEST_F(CollisionTest, EnemyClearsBySlotAndTag) {
    ScoredEnemy* familiar = enemy(GameLayer::kTagEnemy01, {100, 300}, 10);
    familiar->patternId = 4;
    ScoredEnemy* boss = enemy(GameLayer::kTagBossMin + 1, {160, 400}, 10);
    boss->patternId = 7;
    ScoredEnemy* plainBoss = enemy(GameLayer::kTagBossPlain, {160, 400}, 10);
    ScoredEnemy* back = enemy(GameLayer::kTagEnemyOther, {160, 400}, 10);
    // The search goes by patternId, and passes over the boss although its 7 is just as much in
    // play.
    EXPECT_TRUE(g->EnemySerchNum(4));
    EXPECT_FALSE(g->EnemySerchNum(7));  // bosses are no familiars
    EXPECT_EQ(g->EnemySumCount(), 1);
    EXPECT_EQ(g->BossSumCount(), 1);
    // Sets the finish flag and leaves the enemy in the scene, which is why the search for 4 still
    // succeeds afterwards.
    g->EnemyAllClear();
    EXPECT_TRUE(familiar->getFinishSetFlg());
    EXPECT_FALSE(boss->getFinishSetFlg());
    EXPECT_TRUE(g->EnemySerchNum(4));  // still present during its countdown
    g->BossAllClear();
    EXPECT_TRUE(boss->getFinishSetFlg());
    // The boss clear keeps to the same bosses as BossSumCount, which gave 1 with both boss tags
    // present.
    EXPECT_FALSE(plainBoss->getFinishSetFlg());
    EXPECT_FALSE(back->getFinishSetFlg());
}

TEST_F(CollisionTest, LaserAndBeamClearsWithTheirMarkers) {
    auto laser = EnemyLaser::spriteWithFile(static_cast<kEnemyLaser>(2), 0, 160, 300, 270, 0, 1, 0, 1, 1, 0, 1, 1,
                                            0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, -1, 0, 0, 0, 0);
    auto beam = EnemyBeam::spriteWithFile(static_cast<kEnemyBeam>(2), 0, 160, 300, 0, 0, 0, 0, 0, 0, 270, 0, 0, 10,
                                          10, 60, 1, 100, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, 0, -1, 0, 0, 0, 0);
    // The makers can return null without their pictures, so this check must come before either
    // pointer is used.
    if (!laser || !beam) GTEST_SKIP() << "laser or beam pictures not in the pack";
    g->addChild(laser, 20, GameLayer::kTagEnemyLaser);
    g->addChild(beam, 17, GameLayer::kTagEnemyBeam);
    g->addChild(eng::Sprite::create(), 17, GameLayer::kTagEnemyBeamDelay);  // a marker stand-in of no class
    EXPECT_EQ(g->laserSumCount(), 1);
    // The delay marker counts as a beam here, and by its tag alone.
    EXPECT_EQ(g->beamSumCount(), 2);
    // In phase 24 of the phantasm stage's first boss the beams outlast clears.
    g->setSelectStageNum(kStagePh);
    g->setSelectBossNum(11);
    g->setSelectPhaseNum(24);
    g->beamAllClear();
    EXPECT_FALSE(beam->getFinished());
    // Still in phase 24: the exception holds for beams only.
    g->laserAllClear();
    EXPECT_TRUE(laser->getFinished());
    EXPECT_FALSE(laser->getHitHantei());
    // Only the phase changes, with stage and boss left as they were, so the phase alone decides.
    g->setSelectPhaseNum(23);
    g->beamAllClear();
    EXPECT_TRUE(beam->getFinished());
    EXPECT_FALSE(beam->getHitHantei());
}

// Both items lie more than 300 units from the ship, far beyond the reach of 5 + 50, and no
// collision pass runs, so the flags can only come from the call.
TEST_F(CollisionTest, ItemCloseCallsEveryItemIn) {
    GameItem* a = item(GameLayer::kTagItemPoint, {40, 400}, 5);
    GameItem* b = item(GameLayer::kTagItemShower, {300, 450}, 5);
    g->bulletAllItemClose();
    EXPECT_TRUE(a->getCloseFlg());
    EXPECT_TRUE(b->getCloseFlg());
}

}  // namespace
}  // namespace collisiontest
