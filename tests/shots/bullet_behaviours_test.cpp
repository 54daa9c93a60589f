// Bullet behaviours, one small fixture each: a bullet, a ship, an effect and
// the frames that matter.
#include <cmath>

#include "bullet_behaviours_fixture.h"

namespace {

class BulletBehaviourTest : public shottest::BulletBehaviourFixture {};

TEST_F(BulletBehaviourTest, ReflectionsAtACornerComeTogether) {
    BulletArgs a = rule(7, 2);
    a.x = 330;
    a.y = 490;
    a.moveAngle = 45;
    eng::RefPtr<EnemyBullet> b = add(a);
    step();
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 225);
    EXPECT_EQ(b->getFuncParam(1), 0);
    // Behaviour 78 bounces off the bottom only.
    BulletArgs low = rule(78, 1);
    low.y = 39;
    low.moveAngle = 300;
    eng::RefPtr<EnemyBullet> c = add(low);
    step();
    EXPECT_FLOAT_EQ(c->getMoveAngle(), 60);
}

TEST_F(BulletBehaviourTest, LimitedHomingKeepsTheLongWayRound) {
    BulletArgs a = rule(2, 100);
    a.moveAngle2 = 350;  // previous heading
    a.angleSpeed = 5;
    field().myShipPos = {160 + 100 * std::cos(10 * 3.14159265f / 180), 300 + 100 * std::sin(10 * 3.14159265f / 180)};
    eng::RefPtr<EnemyBullet> b = add(a);
    step();
    EXPECT_NEAR(b->getMoveAngle(), 345, 1e-3);
}

TEST_F(BulletBehaviourTest, FixedRateHomingWaversAboutTheShip) {
    BulletArgs a = rule(13, 1000);
    a.moveAngle = 270;
    field().myShipPos = {160, 100};
    eng::RefPtr<EnemyBullet> b = add(a);
    float seen[4];
    for (float& s : seen) {
        step();
        s = b->getMoveAngle();
    }
    EXPECT_FLOAT_EQ(seen[0], 268);
    EXPECT_FLOAT_EQ(seen[1], 270);
    EXPECT_FLOAT_EQ(seen[2], 268);
    EXPECT_FLOAT_EQ(seen[3], 270);
}

TEST_F(BulletBehaviourTest, AlwaysTurningHomingStartsWithATurnAway) {
    BulletArgs a = rule(17, 0);
    a.moveAngle2 = 5;
    field().myShipPos = {160, 100};
    eng::RefPtr<EnemyBullet> b = add(a);
    step(2);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 265);
}

TEST_F(BulletBehaviourTest, WarpBoxReentryLandsOnTheBottomRow) {
    BulletArgs a = rule(20);
    a.x = 250;
    a.y = 250;
    a.moveAngle = 0;
    a.speed = 40;
    eng::RefPtr<EnemyBullet> b = add(a);
    step();
    EXPECT_EQ(b->getFuncParam(1), 1);
    EXPECT_NEAR(b->getPositionX(), 280, 1e-3);  // moved from the right edge
    step(3);  // from 240 (not yet inside) to 200 (inside), then the warp
    EXPECT_EQ(b->getFuncParam(1), 5);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 0 + 180 + 720);
    EXPECT_NEAR(b->getPositionY(), 100, 1e-3);
}

TEST_F(BulletBehaviourTest, BloomingBallIsARoseForItsSpan) {
    BulletArgs a = rule(30, 0, 60, 20);
    a.kind = kEnemyBulletSmallBallRed;
    eng::RefPtr<EnemyBullet> b = add(a);
    for (int r = 0; r < 21; ++r) {
        step();
        EXPECT_FLOAT_EQ(b->getHitDis(), r < 19 ? 20 : 4) << "r " << r;
    }
    EXPECT_TRUE(shows(b.get(), "stama_02.png"));
}

TEST_F(BulletBehaviourTest, LookChangesAtTheirMoment) {
    struct Case {
        int look;
        int kind;
        const char* frame;
        float hitDis;
        bool additive;
    } cases[] = {
        {9, kEnemyBulletRiceBlue, "zeni_01.png", 4, false},  // a kind change keeps the number
        {27, 213, nullptr, 3, false},
        {4, kEnemyBulletRiceBlue, "sun_02.png", 43, true},
        {7, 207, "en_02_01.png", 4, true},
        {2, kEnemyBulletRiceBlue, "chou_05.png", 3, false},
    };
    for (const Case& c : cases) {
        eng::RefPtr<EnemyBullet> b = add(rule(31, c.look, 2));
        step(2);
        EXPECT_EQ(b->getBulletType(), kEnemyBulletRiceBlue) << c.look;
        step();
        EXPECT_EQ(b->getBulletType(), c.kind) << c.look;
        EnemyBulletKind k;
        ASSERT_TRUE(enemyBulletKind(c.kind, k));
        EXPECT_TRUE(shows(b.get(), c.frame ? c.frame : k.frame)) << c.look;
        EXPECT_FLOAT_EQ(b->getHitDis(), c.hitDis) << c.look;
        EXPECT_EQ(b->getBlendFunc() == eng::BlendFunc::additive(), c.additive) << c.look;
    }
}

TEST_F(BulletBehaviourTest, ZigzagAndSwings) {
    BulletArgs z = rule(32, 3, 0, 90);
    z.moveAngle2 = 30;
    eng::RefPtr<EnemyBullet> zig = add(z);
    step();
    EXPECT_FLOAT_EQ(zig->getMoveAngle(), 60);
    step(3);
    EXPECT_FLOAT_EQ(zig->getMoveAngle(), 120);

    BulletArgs s = rule(57);
    s.moveAngle = 90;
    s.moveAngle2 = 90;
    s.angleSpeed2 = 4;
    s.angleRange2 = 10;
    eng::RefPtr<EnemyBullet> steer = add(s);
    field().gameEffect = 23;
    step(5);
    EXPECT_FLOAT_EQ(steer->getMoveAngle(), 100);
    field().gameEffect = 0;
    step(10);
    EXPECT_FLOAT_EQ(steer->getMoveAngle(), 80);
}

TEST_F(BulletBehaviourTest, BlinkingBulletHitsOnlyWhileBright) {
    eng::RefPtr<EnemyBullet> b = add(rule(36, 2, 90));
    step(2);
    EXPECT_EQ(b->getOpacity(), 255);
    step();  // sin(90) -> 256, limited
    EXPECT_EQ(b->getOpacity(), 255);
    EXPECT_TRUE(b->getHitHantei());
    step(2);  // sin(270) -> 0
    EXPECT_EQ(b->getOpacity(), 0);
    EXPECT_FALSE(b->getHitHantei());
}

TEST_F(BulletBehaviourTest, AbsorbedByTheBossAndEndedOnArrival) {
    field().addEnemy(0, {165, 300});
    eng::RefPtr<EnemyBullet> absorbed = add(rule(55, 10, 40));
    step();
    EXPECT_TRUE(absorbed->getFinished());
    EXPECT_EQ(field().lastChargeType, 22);
    EXPECT_EQ(field().lastChargeB, 40);

    BulletArgs a = rule(80, 1);
    a.speed2 = 100;
    a.moveAngle = 90;
    a.speed = 30;
    eng::RefPtr<EnemyBullet> travel = add(a);
    step(4);
    EXPECT_FALSE(travel->getFinished());  // 90 above its start
    step();
    EXPECT_TRUE(travel->getFinished());
}

TEST_F(BulletBehaviourTest, FigureAndRayArePlacedByTheirFormulas) {
    eng::RefPtr<EnemyBullet> fig = add(rule(83, 20, 0, 0));
    step();
    EXPECT_NEAR(fig->getPositionX(), 180, 1e-3);
    EXPECT_NEAR(fig->getPositionY(), 260, 1e-3);

    BulletArgs r = rule(81);
    r.speed2 = 100;
    r.accel2 = 200;
    r.speedLimit2 = 3;
    r.moveAngle2 = 90;
    r.angleSpeed2 = 0;  // a straight ray
    eng::RefPtr<EnemyBullet> ray = add(r);
    step(3);  // n = 2
    EXPECT_EQ(ray->getFuncParam(3), 3);
    EXPECT_NEAR(ray->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(ray->getPositionY(), 206, 1e-3);
}

TEST_F(BulletBehaviourTest, AppearsAwayFromAPointAndFadesIn) {
    BulletArgs a = rule(84, 400);
    a.speed2 = 160;
    a.accel2 = 300;
    a.moveAngle = 90;
    a.speed = 8;
    eng::RefPtr<EnemyBullet> b = add(a);
    step(2);  // 0, 8 units away
    EXPECT_EQ(b->getOpacity(), 0);
    step();  // 16
    EXPECT_EQ(b->getOpacity(), 0);
    EXPECT_EQ(b->getFuncParam(3), 0);
    step();  // 24: shown from here, rising by 16
    EXPECT_EQ(b->getFuncParam(3), 1);
    EXPECT_EQ(b->getOpacity(), 0);
    step(2);
    EXPECT_EQ(b->getOpacity(), 32);
}

TEST_F(BulletBehaviourTest, StopAndTurnRunsOnItsOwnFirstSpeed) {
    BulletArgs a = rule(29, 2, 3);
    a.moveAngle = 90;
    a.angleRange2 = 5;  // the first speed
    a.moveAngle2 = 0;
    a.speed2 = 2;
    eng::RefPtr<EnemyBullet> b = add(a);
    step(2);
    EXPECT_NEAR(b->getPositionY(), 310, 1e-3);
    step(3);  // stopped, turned on t = 3
    EXPECT_NEAR(b->getPositionY(), 310, 1e-3);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 0);
    step();  // t = 5: off again at the second speed
    EXPECT_NEAR(b->getPositionX(), 162, 1e-3);
}

}  // namespace
