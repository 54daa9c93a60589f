// Bullet behaviours that place themselves on paths, bounce, wrap or change
// their look at an edge, near the ship or near an enemy.
#include <cmath>

#include "bullet_behaviours_fixture.h"

namespace {

// The class adds nothing to the shared fixture and only names the suite. GoogleTest builds a new
// fixture object for each test, but cases looped inside one test share a field, so the loops
// remove each bullet before adding the next.
class BulletPathsTest : public shottest::BulletBehaviourFixture {};

// The point 330, 490 is past both the right side and the top. The side turns 45 into 180 - 45 =
// 135 and the top turns that into -135, which is 225, all within one frame.
TEST_F(BulletPathsTest, CornerBounceTakesBothReflectionsAndTheLook) {
    BulletArgs a = rule(1, 2, 1);
    a.x = 330;
    a.y = 490;
    a.moveAngle = 45;
    EnemyBullet* corner = add(a);
    a = rule(1, 1);
    a.y = 39;
    a.moveAngle = 270;
    EnemyBullet* bottom = add(a);
    // Behaviour 70 starts with a count of 2 and must be at 0 after this single frame, so each of
    // the two reflections uses up one.
    a = rule(70, 2, 3);
    a.x = 330;
    a.y = 490;
    a.moveAngle = 45;
    EnemyBullet* scattered = add(a);
    step();
    EXPECT_FLOAT_EQ(corner->getMoveAngle(), 225);
    EXPECT_TRUE(showsKind(corner, kEnemyBulletRingYellow));
    EXPECT_FLOAT_EQ(bottom->getMoveAngle(), 270);  // no bounce at the bottom
    EXPECT_FLOAT_EQ(scattered->getMoveAngle(), 225);
    EXPECT_EQ(scattered->getFuncParam(1), 0);
    EXPECT_TRUE(showsKind(scattered, kEnemyBulletWedgePink));
}

TEST_F(BulletPathsTest, WrapsAndTheirLastBounce) {
    // The wrap limits depend on the sprite's size, so a throwaway bullet is measured first and the
    // table is built from it rather than from fixed numbers.
    EnemyBullet* probe = add(rule(0));
    const eng::Size c = probe->getContentSize();
    probe->removeFromParent(true);
    struct Case {
        int funcNo, p1;
        float x, y, wantX, wantY;
    } cases[] = {
        {6, 1, 321 + c.width, 300, -c.width, 300},
        {6, 0, 321 + c.width, 300, 321 + c.width, 300},
        {8, 1, 160, 481 + c.height, 160, 40 - c.height},
        {62, 1, -1 - c.width, 300, 320 + c.width, 300},
    };
    // A bullet goes round once it is more than its own size past the edge, and comes in equally
    // far outside the opposite one: 321 + width becomes -width. With a count of 0, as in the
    // second row, it stays put. Behaviour 8 does this upward and comes back below 40, not below 0.
    for (const Case& k : cases) {
        BulletArgs a = rule(k.funcNo, k.p1);
        a.x = k.x;
        a.y = k.y;
        EnemyBullet* b = add(a);
        step();
        expectAt(b, k.wantX, k.wantY, "wrap");
        b->removeFromParent(true);
    }
    // With no wraps left, behaviour 62 changes its look and turns back instead. The new direction
    // is only held to a range, 80 degrees either side of 180, which from the right edge leads into
    // the field. The new speed is the 3 given in accel2, and the count goes to -1, so it differs
    // from a bullet still waiting at 0.
    BulletArgs a = rule(62, 0);
    a.x = 321 + c.width;
    a.accel2 = 3;
    EnemyBullet* b = add(a);
    step();
    EXPECT_TRUE(showsKind(b, kEnemyBulletRiceWhite));
    EXPECT_GE(b->getMoveAngle(), 100);
    EXPECT_LE(b->getMoveAngle(), 260);
    EXPECT_FLOAT_EQ(b->getSpeed(), 3);
    EXPECT_EQ(b->getFuncParam(1), -1);
}

TEST_F(BulletPathsTest, ReAimAtTheEdges) {
    // Enemy 4, named by the last rule parameter, stands in the bullets' own column. Aiming at it
    // from y 490 therefore gives 270 and from y 39 gives 90, while an untouched bullet keeps 0.
    field().addEnemy(4, {160, 400});
    struct Case {
        int funcNo;
        float y, want;
    } cases[] = {
        {11, 490, 270}, {12, 490, 270}, {11, 39, 0}, {12, 39, 90},  // only 12 re-aims below the field
    };
    for (const Case& k : cases) {
        BulletArgs a = rule(k.funcNo, 1, 2, 4);
        a.y = k.y;
        EnemyBullet* b = add(a);
        step();
        EXPECT_NEAR(b->getMoveAngle(), k.want, 1e-3) << k.funcNo << " at " << k.y;
        b->removeFromParent(true);
    }
}

TEST_F(BulletPathsTest, SwingInDepthHitsOnlyInFront) {
    // Here the second set describes a path, not speeds: moveAngle2 and angleSpeed2 are the centre
    // 160, 400, speedLimit2 is the width 40 of the swing, speed2 the drift in y per frame and
    // accel2 the degrees per frame.
    BulletArgs a = rule(37);
    a.moveAngle2 = 160;
    a.speedLimit2 = 40;
    a.angleSpeed2 = 400;
    a.speed2 = -1;
    a.accel2 = 60;
    EnemyBullet* b = add(a);
    step();
    expectAt(b, 160, 400, "t 0");
    EXPECT_EQ(b->getOpacity(), 105);
    EXPECT_FALSE(b->getHitHantei());
    EXPECT_TRUE(b->getBombNoVanishFlg());
    // The first step ran t 0, so this ends at t 2: the angle is 2 * 60 = 120 and y is 400 - 2 =
    // 398. The hit flag and the bomb flag have both swapped by now; in each check one is the
    // opposite of the other.
    step(2);
    EXPECT_NEAR(b->getPositionX(), 160 + 40 * std::sin(120 * 3.14159265f / 180), 1e-3);
    EXPECT_NEAR(b->getPositionY(), 398, 1e-3);
    EXPECT_TRUE(b->getHitHantei());
    EXPECT_FALSE(b->getBombNoVanishFlg());
}

TEST_F(BulletPathsTest, PushedByTheFingerOnlyUnderEffect21) {
    struct Case {
        int effect, p1, p2;
        float wantX, wantY;
    } cases[] = {
        {21, 0, 0, 162, 301}, {21, 0, 1, 158, 301}, {21, 1, 0, 160, 299},
        {0, 0, 0, 160, 300},  {21, 2, 0, 160, 300},
    };
    // Only the sign of a push counts, and speed2 gives its size: 3 becomes +2 in x and -5 becomes
    // -2 in y. p1 picks the axis and p2 = 1 reverses the push. The bullet's own speed of 1 toward
    // 90 is added in the pushed rows, so y is 300 - 2 + 1 = 299. In the last two rows even that
    // movement is absent.
    field().effectPushX = 3;
    field().effectPushY = -5;
    for (const Case& k : cases) {
        BulletArgs a = rule(51, k.p1, k.p2);
        a.moveAngle = 90;
        a.speed = 1;
        a.speed2 = 2;
        field().gameEffect = k.effect;
        EnemyBullet* b = add(a);
        step();
        expectAt(b, k.wantX, k.wantY, "push");
        b->removeFromParent(true);
    }
}

TEST_F(BulletPathsTest, CurlSlowsUntilItStops) {
    // Three frames of 1-degree turns, then a turn that slows by `slow` each
    // frame while it and `slow` have opposite signs; with the same sign, or
    // slow 0, there is no curl at all.
    struct Case {
        // The slowing is applied before the turn is used. For 4 and -1 the turns after the third
        // frame are 3, 2, 1 and 0, so the angle goes 3, 6, 8, 9 and then holds at 9.
        float turn, slow;
        float want[8];
    } cases[] = {
        {4, -1, {1, 2, 3, 6, 8, 9, 9, 9}},
        {-4, 1, {1, 2, 3, 0, -2, -3, -3, -3}},
        {4, 0, {1, 2, 3, 3, 3, 3, 3, 3}},
        {-4, 0, {1, 2, 3, 3, 3, 3, 3, 3}},
        {4, 1, {1, 2, 3, 3, 3, 3, 3, 3}},
        {-4, -1, {1, 2, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        BulletArgs a = rule(59, 3);
        a.angleSpeed2 = c.turn;
        a.angleRange2 = c.slow;
        EnemyBullet* b = add(a);
        // The rotation check after the loop only makes sense for a bullet that faces its way, so
        // the test stops here if that is not so.
        ASSERT_EQ(b->getRotateFlg(), 0);
        for (float w : c.want) {
            step();
            EXPECT_FLOAT_EQ(b->getMoveAngle(), w) << c.turn << " " << c.slow;
        }
        // A sprite facing its way has rotation 450 minus its direction, so the final 9 gives 441.
        EXPECT_FLOAT_EQ(b->getRotation(), 450 - c.want[7]) << c.turn << " " << c.slow;
        b->removeFromParent(true);
    }
}

TEST_F(BulletPathsTest, DriftingCircleAndSpiral) {
    // For both bullets angleRange2 and speedLimit2 are the centre 100, 200, and speed2 is the
    // starting radius 10. The circle then reads moveAngle2 and angleSpeed2 as its drift in x and
    // y, and accel2 as degrees per frame.
    BulletArgs a = rule(66);
    a.angleRange2 = 100;
    a.speedLimit2 = 200;
    a.moveAngle2 = 2;
    a.angleSpeed2 = 0;
    a.speed2 = 10;
    a.accel2 = 90;
    EnemyBullet* circle = add(a);
    // The spiral reads the same fields differently: accel2 is the growth of the radius, moveAngle2
    // the starting angle and angleSpeed2 the degrees per frame.
    a = rule(75);
    a.angleRange2 = 100;
    a.speedLimit2 = 200;
    a.speed2 = 10;
    a.accel2 = 5;
    a.moveAngle2 = 0;
    a.angleSpeed2 = 90;
    EnemyBullet* spiral = add(a);
    step();
    expectAt(circle, 110, 200, "circle n 0");
    expectAt(spiral, 110, 200, "spiral n 0");
    // At n 1 both stand at 90 degrees. The circle's centre has moved to 102, giving 102, 210; the
    // spiral's radius has grown to 15, giving 100, 215.
    step();
    expectAt(circle, 102, 210, "circle n 1");
    EXPECT_FLOAT_EQ(circle->getRotation(), 360);
    expectAt(spiral, 100, 215, "spiral n 1");
    EXPECT_FLOAT_EQ(spiral->getRotation(), 360);
}

TEST_F(BulletPathsTest, OrbitOfTheShipGrowsAndEndsAtTheEnemy) {
    field().addEnemy(3, {100, 100});
    // The bullet circles the ship at 160, 100 with radius 20, which grows by 10 a frame once t
    // passes 1, the last rule parameter. At t 2 it is at 180 degrees with radius 30, so x is 130;
    // at t 6 it is there again with radius 70, so x is 90. That is 10 from enemy 3 and inside the
    // limit of 15, which finishes it.
    BulletArgs a = rule(82, 15, 3, 1);
    a.moveAngle2 = 0;
    a.angleSpeed2 = 90;
    a.speed2 = 20;
    a.accel2 = 10;
    a.speedLimit2 = 5;
    EnemyBullet* b = add(a);
    step();
    expectAt(b, 180, 100, "t 0");
    step(2);
    expectAt(b, 130, 100, "t 2");
    EXPECT_FALSE(b->getFinished());  // 30 away
    step(4);
    expectAt(b, 90, 100, "t 6");
    EXPECT_TRUE(b->getFinished());

    // No delay this time, so at t 2 the radius would be 20 - 2 * 10 = 0. speedLimit2 holds it at
    // 5, and at 180 degrees that puts x at 155.
    a = rule(82, 0, 3, 0);
    a.moveAngle2 = 180;
    a.angleSpeed2 = 0;
    a.speed2 = 20;
    a.accel2 = -10;
    a.speedLimit2 = 5;
    EnemyBullet* shrinking = add(a);
    step(3);
    expectAt(shrinking, 155, 100, "floored radius");
}

TEST_F(BulletPathsTest, LooksNearTheShip) {
    field().myShipPos = {160, 250};
    struct Case {
        int p2, kind;
        const char* frame;
        float hitDis;
        bool additive, aimed;
    } cases[] = {
        {1, 0, "mhoshi_07.png", 7, true, false},
        {3, kEnemyBulletMidBallPink, nullptr, -1, false, false},
        {5, kEnemyBulletMidBallYellow, nullptr, 8, false, true},
        {7, kEnemyBulletButterflyBlue, nullptr, 3, false, true},
    };
    for (const Case& c : cases) {
        // The 10000 is a squared distance, so the reach is 100. The ship is 50 below the bullet
        // here; further down it is 200 away, which squares to 40000 and leaves the look unchanged.
        BulletArgs a = rule(41, 10000, c.p2);
        secondSpeeds(a, 2);
        EnemyBullet* b = add(a);
        step();
        EXPECT_EQ(b->getFuncParam(3), 1) << c.p2;
        if (c.frame) {
            EXPECT_TRUE(shows(b, c.frame)) << c.p2;
        }
        if (c.kind) {
            EXPECT_TRUE(showsKind(b, c.kind)) << c.p2;
        }
        if (c.hitDis > 0) {
            EXPECT_FLOAT_EQ(b->getHitDis(), c.hitDis) << c.p2;
        }
        EXPECT_EQ(b->getBlendFunc() == eng::BlendFunc::additive(), c.additive) << c.p2;
        if (c.aimed) {
            EXPECT_EQ(b->getBulletType(), c.kind);
            EXPECT_FLOAT_EQ(b->getMoveAngle(), 270);
            EXPECT_FLOAT_EQ(b->getSpeed(), 2);
            EXPECT_EQ(b->getRotateFlg(), 0);
        }
        b->removeFromParent(true);
    }
    field().myShipPos = {160, 100};
    EnemyBullet* far = add(rule(41, 10000, 1));
    step();
    EXPECT_EQ(far->getFuncParam(3), 0);
}

TEST_F(BulletPathsTest, NearTheBossOrAnEnemy) {
    field().addEnemy(0, {160, 310});
    field().addEnemy(2, {200, 300});
    // Unlike the squared limits used around the ship, 20 and 50 here are plain distances: the boss
    // is 10 from its bullet, and enemy 2 is 30 from each of the other two.
    BulletArgs a = rule(42, 20, 1);
    a.moveAngle2 = 45;
    a.angleSpeed2 = 0;
    a.angleRange2 = 0;
    EnemyBullet* dark = add(a);
    a = rule(60, 50, 2);
    a.x = 170;
    a.moveAngle2 = 45;
    a.angleSpeed2 = 3;
    a.angleRange2 = 30;
    EnemyBullet* left = add(a);
    a.x = 230;
    EnemyBullet* right = add(a);
    step();
    EXPECT_TRUE(shows(dark, "dsstama_07.png"));
    EXPECT_FLOAT_EQ(dark->getHitDis(), 2);
    EXPECT_EQ(dark->getRotateFlg(), 2);
    EXPECT_FLOAT_EQ(dark->getMoveAngle(), 45);
    EXPECT_FLOAT_EQ(left->getMoveAngle(), 0);  // not after t > 0 yet
    step();
    EXPECT_FLOAT_EQ(left->getMoveAngle(), 45);
    step();
    EXPECT_FLOAT_EQ(left->getMoveAngle(), 42);   // curls away, left of it
    // The right-hand bullet would turn from 45 to 48, but angleRange2 caps it at 30, which is
    // below the angle it started from.
    EXPECT_FLOAT_EQ(right->getMoveAngle(), 30);  // right: capped at +30
}

TEST_F(BulletPathsTest, KindSequencesEveryFewFrames) {
    // The wings change every 2 frames, so each pass of the loop checks one kind and then spends a
    // second frame on it. The rice shares those eight frames: it starts at speed2, ends at accel2,
    // and its count falls from 1 to -2.
    EnemyBullet* wings = add(rule(54, 1, 2, 5));
    BulletArgs a = rule(65, 1, 3, 0);
    a.speed2 = 2;
    a.accel2 = 4;
    EnemyBullet* rice = add(a);
    const int wingKinds[] = {kEnemyBulletButterflyCyan, kEnemyBulletButterflyBlue, kEnemyBulletButterflyPurple,
                             kEnemyBulletButterflyRed};
    for (int k : wingKinds) {
        step();
        EXPECT_TRUE(showsKind(wings, k)) << k;
        if (k == kEnemyBulletButterflyCyan) {
            EXPECT_TRUE(showsKind(rice, kEnemyBulletRiceRed));
            EXPECT_FLOAT_EQ(rice->getSpeed(), 2);
        }
        step();
    }
    EXPECT_TRUE(showsKind(rice, kEnemyBulletRice2Red));
    EXPECT_FLOAT_EQ(rice->getSpeed(), 4);
    EXPECT_EQ(rice->getFuncParam(1), -2);
}

TEST_F(BulletPathsTest, RightAngleHomingAlternatesAxes) {
    // The ship is 60 to the right and 200 below. The bullet first goes straight down, and after
    // the 5 frames in the rule it turns level toward the ship's side; it never flies diagonally at
    // the ship in these checks.
    BulletArgs a = rule(61, 0, 5, 1);
    a.x = 100;
    secondSpeeds(a, 2);
    EnemyBullet* b = add(a);
    step();
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 270);
    EXPECT_FLOAT_EQ(b->getSpeed(), 2);
    step(5);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 0);
    EXPECT_FLOAT_EQ(b->getRotation(), 450);
}

TEST_F(BulletPathsTest, JitterAndWallUnderTheirEffects) {
    EnemyBullet* jitter = add(rule(71, 2, 5));
    field().gameEffect = 30;
    step(3);  // jitters at t = 0 and 2
    EXPECT_EQ(jitter->getFuncParam(3), 2);
    // The offsets are random, so only their bound is checked: two jitters of at most 5 each can
    // add up to 10.
    EXPECT_LE(std::fabs(jitter->getPositionX() - 160), 10);
    EXPECT_LE(std::fabs(jitter->getPositionY() - 300), 10);
    const eng::Vec2 settled = jitter->getPosition();
    field().gameEffect = 0;
    // These frames include t 4, when the next jitter would be due. Without effect 30 neither the
    // count nor the position may change.
    step(3);
    EXPECT_EQ(jitter->getFuncParam(3), 2);
    EXPECT_EQ(jitter->getPosition(), settled);

    struct Case {
        int effect;
        float x, want;
    } cases[] = {{34, 150, 0}, {34, 170, 180}, {33, 170, 0}, {33, 150, 180}};
    // The bullet flies at 180. Effect 34 turns it back to 0 when it is at 150 and effect 33 when
    // it is at 170, so the two effects guard opposite sides.
    for (const Case& c : cases) {
        BulletArgs w = rule(77, 1);
        w.x = c.x;
        w.moveAngle = 180;
        field().gameEffect = c.effect;
        EnemyBullet* b = add(w);
        step();
        EXPECT_FLOAT_EQ(b->getMoveAngle(), c.want) << c.effect << " at " << c.x;
        b->removeFromParent(true);
    }
}

TEST_F(BulletPathsTest, RoseWindowNearTheShip) {
    struct Case {
        int kind;
        float shipY;
        const char* frame;
        float hitDis;
    } cases[] = {
        {kEnemyBulletSmallBallRed, 315, "rose_01.png", 20},
        {kEnemyBulletSmallBallRed, 320, "stama_02.png", 4},  // exactly 20 away is outside
        {kEnemyBulletSmallBallBlue, 285, "rose_02.png", 20},
        {kEnemyBulletSmallBallBlue, 330, "stama_07.png", 4},
    };
    for (const Case& c : cases) {
        field().myShipPos = {160, c.shipY};
        // 400 is 20 squared, and the comparison is strict: a ship 15 away opens the rose, one
        // exactly 20 away does not. The bullet's colour decides which rose is shown.
        BulletArgs a = rule(85, 400);
        a.kind = c.kind;
        a.moveAngle = 30;
        a.angleSpeed = 5;
        EnemyBullet* b = add(a);
        step();
        EXPECT_TRUE(shows(b, c.frame)) << c.frame;
        EXPECT_FLOAT_EQ(b->getHitDis(), c.hitDis) << c.frame;
        // 420 is 450 - 30, the direction it was made with, although angleSpeed turns the course by
        // 5.
        EXPECT_FLOAT_EQ(b->getRotation(), 420);  // never faces its way
        b->removeFromParent(true);
    }
}

TEST_F(BulletPathsTest, ScaleTweenIsHeldAtItsEndAndANoStepTweenStays) {
    EnemyBulletKind k;
    ASSERT_TRUE(enemyBulletKind(kEnemyBulletRiceBlue, k));
    // Scales are given in tenths. 10 to 20 in 4 steps adds 0.25 a frame and 20 to 10 in 2 steps
    // takes off 0.5; the first frame shows the start value, so the second shows 1.25 and 1.5. With
    // 0 steps the start scale stays.
    EnemyBullet* grow = add(rule(14, 10, 4, 20));
    EnemyBullet* shrink = add(rule(14, 20, 2, 10));
    EnemyBullet* none = add(rule(14, 10, 0, 20));
    step(2);
    EXPECT_FLOAT_EQ(grow->getBulletScale(), 1.25f);
    EXPECT_FLOAT_EQ(shrink->getBulletScale(), 1.5f);
    step(4);
    EXPECT_FLOAT_EQ(grow->getBulletScale(), 2.0f);
    EXPECT_FLOAT_EQ(grow->getHitDis(), k.hitDis * 2.0f);
    EXPECT_FLOAT_EQ(shrink->getBulletScale(), 1.0f);
    EXPECT_FLOAT_EQ(none->getBulletScale(), 1.0f);
}

TEST_F(BulletPathsTest, FadesAndSteps) {
    EnemyBullet* out = add(rule(28, 50, 2, 100));
    EnemyBullet* in = add(rule(79, 200, 1, 120));
    BulletArgs a = rule(47, 2, 3);
    a.speed = 1;
    EnemyBullet* steps = add(a);
    // The fade-out appears at 255 and loses 100 a frame, with 55 - 100 held at its floor of 50.
    // The fade-in gains 120 a frame, with 240 held at its ceiling of 200.
    const int outWant[] = {0, 0, 255, 155, 55, 50};
    const int inWant[] = {0, 0, 120, 200, 200, 200};
    for (int i = 0; i < 6; ++i) {
        step();
        EXPECT_EQ(out->getOpacity(), outWant[i]) << i;
        EXPECT_EQ(in->getOpacity(), inWant[i]) << i;
    }
    EXPECT_NEAR(steps->getPositionX(), 162, 1e-3);  // moved at t = 2 and 5
    // This reaches t 8, the next multiple of 3 after the offset 2, and so adds exactly one more
    // step of length 1.
    step(3);
    EXPECT_NEAR(steps->getPositionX(), 163, 1e-3);
}

// A stepping bullet keeps the sprite's turn it was made with while its
// course turns; an ordinary bullet on the same turning course faces its way.
TEST_F(BulletPathsTest, SteppingBulletsDoNotTurnToFaceTheirWay) {
    BulletArgs a = rule(47, 0, 2);
    a.speed = 1;
    a.moveAngle = 30;
    a.angleSpeed = 5;
    a.angleRange = 90;
    EnemyBullet* steps = add(a);
    BulletArgs plain = a;
    // The copy differs only in its behaviour number, so any difference in rotation comes from
    // behaviour 47 and not from the course.
    plain.funcNo = 0;
    EnemyBullet* faces = add(plain);
    const float made = steps->getRotation();
    step(5);
    EXPECT_NE(steps->getMoveAngle(), 30.0f);  // the course did turn
    EXPECT_FLOAT_EQ(steps->getRotation(), made);
    EXPECT_NE(faces->getRotation(), made);
    EXPECT_GT(steps->getPositionY(), 240.0f);  // it did move, up and to the right
}

}  // namespace
