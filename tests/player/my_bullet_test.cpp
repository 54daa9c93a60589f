// Player shot kinds as data, the movement modes, the break and the off-screen margin.
#include "enemies/enemy.h"
#include "engine/resources/file_utils.h"
#include "engine/ui/motion_streak.h"
#include "player/laser.h"
#include "player_test_util.h"

namespace {

using playertest::PlayerGame;

// Drives single player shots and the lock-on laser through a running scene and checks their data,
// movement and removal. Most tests add a shot with a chosen kind and movement mode, step the game
// and then read the shot or count the steps until it has left. The scene owns the shots, and the
// helper hands back a plain pointer, so a test that looks at a shot after its removal must take a
// counted reference first. Many shots get a speed of 0 or close to it, which keeps the field's
// edge from ending them before the rule under test does.
class MyBulletTest : public PlayerGame {
protected:
    // Gives null for a kind that makes no shot. The pointer stays good only while the shot is in
    // the scene, because the local reference ends with this call.
    MyBullet* add(kMyBullet kind, float angle, float speed, int mode, int variant = 0, eng::Vec2 at = {160, 240}) {
        auto b = MyBullet::spriteWithFile(kind, angle, speed, 0, 0, mode, variant, 0, 0);
        if (!b) return nullptr;
        b->setPosition(at);
        game->addChild(b, 11, playertest::kTagMyBullet);
        return b.get();
    }
    // Steps until the shot leaves the scene; the number of steps it took.
    int stepsUntilGone(MyBullet* b, int max = 400) {
        // Without this reference the shot could be freed on the very step that removes it, and the
        // parent check below would read freed memory.
        eng::RefPtr<MyBullet> hold(b);
        for (int i = 1; i <= max; ++i) {
            step();
            if (!b->getParent()) return i;
        }
        // Still in the scene after max steps. No expected count is negative, so a shot that stays
        // too long fails the comparison instead of hanging the test.
        return -1;
    }
};

TEST_F(MyBulletTest, KindsAsData) {
    start(11);
    struct Case {
        kMyBullet kind;
        int damage;
        float hitDis;
        bool penetrate;
    };
    for (const Case c : {Case{kMyBulletTolvieAMain, 100, 1, false}, Case{kMyBulletGrendaASub3, 13, 1, true},
                         Case{kMyBulletBastreASub5, 110, 16, true}, Case{kMyBulletNerthBSub, 30, 1, true},
                         Case{kMyBulletOstridAMain, 6, 1, true}, Case{kMyBulletMurrowAMain4, 84, 1, true},
                         Case{kMyBulletPellaneBSub, 170, 1, false}, Case{kMyBulletDrossaBMain, 250, 1, false},
                         Case{kMyBulletGrazeSpark, 0, 1, false}}) {
        SCOPED_TRACE(c.kind);
        // Built but not added to the scene, so the values are those the kind table and the factory
        // give before any step.
        auto b = MyBullet::spriteWithFile(c.kind, 90, 10, 0, 0, 0, 0, 0, 0);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->getBulletDamage(), c.damage);
        EXPECT_FLOAT_EQ(b->getHitDis(), c.hitDis);
        EXPECT_EQ(b->getPenetrate(), c.penetrate);
        EXPECT_EQ(b->getBulletType(), c.kind);
        EXPECT_TRUE(b->getHitHantei());
        // Angle 90, straight up, gives 450 - 90 = 360, which is not folded to 0.
        EXPECT_FLOAT_EQ(b->getRotation(), 360.0f);
    }
    // The number in the frame name is not the one in the kind's name: Main6 uses picture 16.
    EXPECT_STREQ(myBulletKindInfo(kMyBulletOvlinAMain6).frame, "myshot_ovlinA_16.png");
    EXPECT_EQ(myBulletKindInfo(kMyBulletDelpheBSub).breakColour, 8);
    // Bomb kinds and unknown values make no shot.
    for (int k : {62, 72, 82, 84, -1})
        EXPECT_FALSE(MyBullet::spriteWithFile(static_cast<kMyBullet>(k), 90, 1, 0, 0, 0, 0, 0, 0)) << k;
}

TEST_F(MyBulletTest, BreakTakesEightFramesOfThreeAndHitsNothing) {
    start(11);
    MyBullet* b = add(kMyBulletTolvieAMain, 90, 0, 0);
    step(2);
    b->setFinished(true);
    step();
    EXPECT_FALSE(b->getHitHantei());
    EXPECT_EQ(b->getVanishStep(), 1);
    EXPECT_EQ(b->getBlendFunc(), eng::BlendFunc::additive());
    EXPECT_EQ(b->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_EQ(b->getOpacity(), 200);
    // The step above was already the first of the break, so the shot is gone 23 steps after being
    // marked finished.
    EXPECT_EQ(stepsUntilGone(b), 22);
}

TEST_F(MyBulletTest, LifetimesOfTheTimedModes) {
    start(11);
    struct Case {
        int mode;
        int steps;
    };
    // The kind is the same in each case, so the differing lifetimes come from the mode alone. The
    // counts include the step that removes the shot.
    for (const Case c : {Case{MyBullet::kMoveSpark, 11}, Case{MyBullet::kMoveSlash, 17},
                         Case{MyBullet::kMoveSweep, 5}, Case{MyBullet::kMoveGrowAndFade, 81}}) {
        SCOPED_TRACE(c.mode);
        MyBullet* b = add(kMyBulletGrendaBSub, 90, 0, c.mode);
        EXPECT_EQ(stepsUntilGone(b), c.steps);
    }
}

TEST_F(MyBulletTest, HomingWithoutTargetBreaksAtAge301) {
    start(11);
    // At 0.1 a frame the shot climbs only about 30 in 301 steps, from 240 to 270, and stays well
    // inside the field.
    MyBullet* b = add(kMyBulletTolvieASub, 90, 0.1f, MyBullet::kMoveHoming);
    step(301);
    EXPECT_FALSE(b->getFinished());
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 90.0f);
    // The first 301 steps run ages 0 to 300; this one runs age 301. The shot can still be read
    // afterwards because its break keeps it in the scene for a while.
    step();
    EXPECT_TRUE(b->getFinished());
}

TEST_F(MyBulletTest, DelayedAimWaitsFiftyFramesThenFliesOn) {
    start(17);
    // The angle is 85 and not 90, so a shot that fell back to flying straight up would be noticed.
    MyBullet* b = add(kMyBulletDelpheASub, 85, 18, MyBullet::kMoveDelayedAim);
    step(50);
    EXPECT_EQ(b->getPosition(), eng::Vec2(160, 240));
    step();
    EXPECT_FLOAT_EQ(b->getSpeed(), 18.0f);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 85.0f) << "no enemy: keeps its direction";
}

TEST_F(MyBulletTest, WobbleTurnsBothWays) {
    start(34);
    MyBullet* right = add(kMyBulletPellaneBSub, 90, 1, MyBullet::kMoveWobble, 1);
    MyBullet* left = add(kMyBulletPellaneBSub, 90, 1, MyBullet::kMoveWobble, 2);
    step(11);
    EXPECT_GT(right->getMoveAngle(), 90.0f);
    EXPECT_LT(left->getMoveAngle(), 90.0f);
    // The two variants must mirror each other: if one stood at 95, the other would have to stand
    // at 85. The size of the swing itself is left open.
    EXPECT_NEAR(right->getMoveAngle() - 90.0f, 90.0f - left->getMoveAngle(), 1e-3f);
}

TEST_F(MyBulletTest, ShotsHeldToTheShipVanishWhenItIsHit) {
    start(13);
    ship->setPosition(100, 100);
    MyBullet* locked = add(kMyBulletGrendaASub1, 90, 8, MyBullet::kMoveLockedToShip, 2);
    MyBullet* follow = add(kMyBulletMurrowAMain1, 90, 8, MyBullet::kMoveFollowShipX);
    step(3);
    // Both shots were added at (160, 240), yet stand relative to the ship: the mode works out the
    // place anew from the ship and the shot's age. After three steps the age used is 2, hence 8 *
    // 2 = 16; variant 2 adds 7 to the left and 20 up.
    EXPECT_EQ(locked->getPosition(), eng::Vec2(93, 100 + 8 * 2 + 20));
    EXPECT_EQ(follow->getPosition(), eng::Vec2(100, 100 + 8 * 2));
    eng::RefPtr<MyBullet> a(locked), b(follow);
    ship->damage(1);
    // One step is enough: these shots leave at once, without the break a finished shot plays.
    step();
    EXPECT_EQ(locked->getParent(), nullptr);
    EXPECT_EQ(follow->getParent(), nullptr);
}

TEST_F(MyBulletTest, OffScreenMarginIsFiveShotSizes) {
    start(11);
    MyBullet* probe = add(kMyBulletTolvieAMain, 0, 0, 0);
    const eng::Size c = probe->getContentSize();
    // With a shot 10 wide the edge would be 320 + 50 = 370: a shot at 370 stays and one at 370.5
    // goes. The bottom has no such margin, so half a unit below 0 already removes a shot.
    const float edge = 320 + 5 * c.width;
    MyBullet* inside = add(kMyBulletTolvieAMain, 0, 0, 0, 0, {edge, 240});
    MyBullet* outside = add(kMyBulletTolvieAMain, 0, 0, 0, 0, {edge + 0.5f, 240});
    MyBullet* below = add(kMyBulletTolvieAMain, 270, 0, 0, 0, {160, -0.5f});
    eng::RefPtr<MyBullet> h1(inside), h2(outside), h3(below);
    step();
    EXPECT_NE(inside->getParent(), nullptr);
    EXPECT_EQ(outside->getParent(), nullptr);
    EXPECT_EQ(below->getParent(), nullptr);
}

TEST_F(MyBulletTest, LockOnMarkerWithoutLayersCostsNothing) {
    start(11);
    const size_t children = game->getChildrenCount();
    // The target may be null. With neither laser layer in the scene, the marker has nowhere to put
    // a mark or a streak, and the child count shows that nothing was added elsewhere.
    auto laser = Laser::spriteWithFile(kMyLaserLockOn, 300, nullptr);
    ASSERT_TRUE(laser);
    laser->initStreak({10, 10});
    EXPECT_FALSE(laser->hasStreak());
    EXPECT_EQ(laser->getStreakTag(), 300);
    EXPECT_EQ(laser->getBlendFunc(), eng::BlendFunc::additive());
    EXPECT_EQ(game->getChildrenCount(), children);
}

TEST_F(MyBulletTest, LockOnMarkerMarksItsEnemyAndDragsAStreak) {
    start(11);
    eng::FileUtils::shared().setSearchPaths({std::string(VELMORA_BINARY_DIR) + "/assets"});
    auto streakLayer = eng::Layer::create(), lockLayer = eng::Layer::create();
    // Both layers have to be in the scene before the laser is made, since the mark is looked for
    // right after the factory call.
    game->addChild(streakLayer, 59, Laser::kTagLaserStreakLayer);
    game->addChild(lockLayer, 10, Laser::kTagLaserLockLayer);
    auto enemy = eng::makeRef<Enemy>();
    enemy->setPosition(120, 300);
    auto laser = Laser::spriteWithFile(kMyLaserLockOn, 300, enemy);
    ASSERT_TRUE(laser);
    // The tag given to the laser, 300, also names its mark in the lock layer and its streak in the
    // streak layer.
    eng::Node* mark = lockLayer->getChildByTag(300);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(enemy->getLaserLockMark(), mark);
    EXPECT_EQ(mark->getPosition(), eng::Vec2(120, 300));
    game->addChild(laser);
    laser->initStreak({10, 10});
    ASSERT_TRUE(laser->hasStreak());
    auto* streak = dynamic_cast<eng::MotionStreak*>(streakLayer->getChildByTag(300));
    ASSERT_NE(streak, nullptr);
    laser->setPosition(50, 60);
    // The streak is moved by the laser's own step, so the laser has to be in the scene by now.
    step();
    EXPECT_EQ(streak->getPosition(), eng::Vec2(50, 60));
}

}  // namespace
