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

TEST_F(BulletBehaviourTest, WarpBoxSendsEachExitToItsEdgeAndReentryToTheBottomRow) {
    // Leaving the box (80..240 x 180..340) through each side throws the bullet
    // to that side's edge, turned back; coming in again puts it on the bottom
    // row (at the left edge after a side exit) with a turn that depends on
    // the side, and it never warps again.
    struct Case {
        float x, y, angle;
        int side;
        float edgeX, edgeY;  // where it stands after the first frame
        float turn;
        bool toLeftEdge;
    } cases[] = {
        {250, 250, 0, 1, 280, 250, 720, true},
        {70, 250, 180, 2, 40, 250, 540, true},
        {160, 350, 90, 3, 160, 380, 360, false},
        {160, 170, 270, 4, 160, 140, 180, false},
        // Half a unit past each edge is out of the box already.
        {240.5f, 250, 0, 1, 280, 250, 720, true},
        {79.5f, 250, 180, 2, 40, 250, 540, true},
        {160, 340.5f, 90, 3, 160, 380, 360, false},
        {160, 179.5f, 270, 4, 160, 140, 180, false},
    };
    for (const Case& c : cases) {
        BulletArgs a = rule(20);
        a.x = c.x;
        a.y = c.y;
        a.moveAngle = c.angle;
        a.speed = 40;
        eng::RefPtr<EnemyBullet> b = add(a);
        step();
        EXPECT_EQ(b->getFuncParam(1), c.side) << c.side;
        expectAt(b.get(), c.edgeX, c.edgeY, "at the edge");
        step(3);  // out of the edge, onto the box's border (not yet inside), then in
        EXPECT_EQ(b->getFuncParam(1), 5) << c.side;
        const float angle = c.angle + 180 + c.turn;
        EXPECT_FLOAT_EQ(b->getMoveAngle(), angle) << c.side;
        const float r = angle * 3.14159265f / 180;
        expectAt(b.get(), (c.toLeftEdge ? 0 : c.x) + 40 * std::cos(r), 100 + 40 * std::sin(r), "after the warp");
        step(4);
        EXPECT_EQ(b->getFuncParam(1), 5) << c.side;
        EXPECT_FLOAT_EQ(b->getMoveAngle(), angle) << c.side;
        b->removeFromParent(true);
    }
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
    // Every row of behaviour 31's looks, on a blue rice bullet at its moment
    // (frame 2). A row naming a kind takes that kind's frame and hit radius
    // but keeps the number it was made with (27 and 28 write theirs too); a
    // row naming a frame changes only the frame, the radius and the number it
    // names. Rows 0 and 32 change nothing.
    constexpr int kRice = kEnemyBulletRiceBlue;
    struct Case {
        int look;
        int lookKind;        // the kind whose frame and radius it takes, or 0
        const char* frame;   // else the frame it shows
        float hitDis;
        int typeAfter;
        bool additive;
        float scale;
        bool spinsBack;
    } cases[] = {
        {0, kRice, nullptr, 0, kRice, false, 1, false},
        {1, 0, "kusabi_02.png", 2.4f, kRice, false, 1, false},
        {2, 0, "chou_05.png", 3, kRice, false, 1, false},
        {3, 0, "chou_06.png", 3, kRice, false, 1, false},
        {4, 0, "sun_02.png", 43, kRice, true, 0.5f, false},
        {5, 0, "dkome_02.png", 2.4f, kRice, false, 1, false},
        {6, 0, "dkome_07.png", 2.4f, kRice, false, 1, false},
        {7, 0, "en_02_01.png", 4, 207, true, 1, false},
        {8, 0, "en_07_01.png", 4, 210, true, 1, false},
        {9, 135, nullptr, 0, kRice, false, 1, false},
        {10, 0, "en_01_01.png", 4, 206, true, 1, false},
        {11, 10, nullptr, 0, kRice, false, 1, false},
        {12, 186, nullptr, 0, kRice, false, 1, false},
        {13, 91, nullptr, 0, kRice, false, 1, false},
        {14, 184, nullptr, 0, kRice, false, 1, false},
        {15, 187, nullptr, 0, kRice, false, 1, false},
        {16, 189, nullptr, 0, kRice, false, 1, false},
        {17, 184, nullptr, 0, kRice, false, 1, true},
        {18, 189, nullptr, 0, kRice, false, 1, true},
        {19, 189, nullptr, 0, kRice, false, 1, false},
        {20, 175, nullptr, 0, kRice, false, 1, false},
        {21, 150, nullptr, 0, kRice, false, 1, false},
        {22, 169, nullptr, 0, kRice, false, 1, false},
        {23, 217, nullptr, 0, 217, false, 1, false},  // the bird and the figure take their number
        {24, 218, nullptr, 0, 218, false, 1, false},
        {25, 199, nullptr, 0, kRice, true, 1, false},
        {26, 0, "en_08_01.png", 4, 211, true, 1, false},
        {27, 213, nullptr, 0, 213, false, 1, false},
        {28, 215, nullptr, 0, 215, false, 1, false},
        {29, 64, nullptr, 0, kRice, false, 1, false},
        {30, 69, nullptr, 0, kRice, false, 1, false},
        {31, 70, nullptr, 0, kRice, false, 1, false},
        {32, kRice, nullptr, 0, kRice, false, 1, false},
    };
    for (const Case& c : cases) {
        BulletArgs a = rule(31, c.look, 2);
        eng::RefPtr<EnemyBullet> b = add(a);
        const int flagBefore = b->getRotateFlg();
        step(2);
        EXPECT_EQ(b->getBulletType(), kRice) << c.look;
        EXPECT_TRUE(showsKind(b.get(), kRice)) << c.look;
        step();
        EXPECT_EQ(b->getBulletType(), c.typeAfter) << c.look;
        if (c.frame) {
            EXPECT_TRUE(shows(b.get(), c.frame)) << c.look;
            EXPECT_FLOAT_EQ(b->getHitDis(), c.hitDis) << c.look;
        } else {
            EnemyBulletKind k;
            ASSERT_TRUE(enemyBulletKind(c.lookKind, k)) << c.look;
            EXPECT_TRUE(shows(b.get(), k.frame)) << c.look;
            EXPECT_FLOAT_EQ(b->getHitDis(), k.hitDis) << c.look;
        }
        EXPECT_EQ(b->getBlendFunc() == eng::BlendFunc::additive(), c.additive) << c.look;
        EXPECT_FLOAT_EQ(b->getScaleX(), c.scale) << c.look;
        EXPECT_FLOAT_EQ(b->getScaleY(), c.scale) << c.look;
        if (c.spinsBack) {
            EXPECT_EQ(b->getRotateFlg(), 2) << c.look;
            // taken from the heading, then already spun back by that frame's 2 degrees
            EXPECT_FLOAT_EQ(b->getRotateAngle(), b->getMoveAngle() - 2) << c.look;
        } else if (c.lookKind == 0 || c.lookKind == kRice) {
            EXPECT_EQ(b->getRotateFlg(), flagBefore) << c.look;
        }
        b->removeFromParent(true);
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
