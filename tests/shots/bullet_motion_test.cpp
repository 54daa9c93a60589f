// The shared motion model as bullets run it, the appear animation and the
// frame cycles, frame by frame.
#include <bit>
#include <cmath>
#include <cstdint>

#include "shot_test_util.h"
#include "shots/shot_math.h"
#include "shots/shot_motion.h"

namespace {

using shottest::ShotTest;
class BulletMotionTest : public ShotTest {};

TEST(ShotMath, RemainderSaturationAndGuardedTween) {
    // A zero divisor hands back the dividend, where a plain % would be undefined. A divisor of -1
    // gives 0 even for the lowest int, whose quotient does not fit in an int. Otherwise the sign
    // follows the dividend, so -7 by 3 leaves -1.
    struct Rem {
        int a, n, r;
    } rems[] = {{7, 0, 7}, {0, 0, 0}, {7, -1, 0}, {-2147483647 - 1, -1, 0}, {7, 3, 1}, {-7, 3, -1}, {6, 3, 0}};
    for (const Rem& c : rems) EXPECT_EQ(shotRemainder(c.a, c.n), c.r) << c.a << " % " << c.n;
    // This matches the zero-divisor rows above: the remainder is the count itself, so count 0
    // fires and count 5 does not.
    EXPECT_TRUE(shotEvery(0, 0));
    EXPECT_FALSE(shotEvery(5, 0));

    // A plain cast of NaN or of a value outside int's range is undefined, so NaN must become 0 and
    // the rest must stop at the nearer end. Values in range are cut towards zero: -30.7 gives -30,
    // not -31.
    EXPECT_EQ(saturatingToInt(NAN), 0);
    EXPECT_EQ(saturatingToInt(3e9), 2147483647);
    EXPECT_EQ(saturatingToInt(2147483647.0), 2147483647);
    EXPECT_EQ(saturatingToInt(-3e9), -2147483647 - 1);
    EXPECT_EQ(saturatingToInt(INFINITY), 2147483647);
    EXPECT_EQ(saturatingToInt(-30.7), -30);

    // The step adds the distance over the frames, 1.5 + 3 / 6 = 2. With no frames left it reports
    // false and must leave the value untouched.
    float v = 1.5f;
    EXPECT_FALSE(tweenStep(v, 3, 0));
    EXPECT_FLOAT_EQ(v, 1.5f);
    EXPECT_TRUE(tweenStep(v, 3, 6));
    EXPECT_FLOAT_EQ(v, 2.0f);
    // The third argument is what comes back when the divisor is zero.
    EXPECT_FLOAT_EQ(guardedDivide(4, 0, -1), -1);
}

// A heading that keeps its sine and cosine must give exactly the velocity
// worked out afresh, bit for bit, whatever directions follow one another:
// the same one again, a turn by the smallest step, the two zeros (whose
// sines differ in sign), and a speed that changes under a kept direction.
TEST(ShotMath, KeptHeadingGivesTheFreshVelocityBitForBit) {
    // Comparing bits is stricter than ==, which takes 0 and -0 as equal and would fail on two
    // identical NaNs.
    const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    const float tiny = std::nextafter(90.0f, 100.0f);
    // The order of the rows matters, since each one meets the direction the row before it left. 0
    // followed by -0 catches a kept direction matched with ==, which would reuse a sine of the
    // wrong sign; NaN twice covers a direction that never equals itself.
    const struct {
        float speed, angle;
    } steps[] = {{2, 90},    {2, 90},     {3.5f, 90}, {3.5f, tiny}, {3.5f, 90}, {1, 0.0f},  {1, -0.0f},
                 {1, 0.0f},  {-2, 45.2f}, {0, 45.2f}, {2, -720.5f}, {2, 1e7f}, {2, NAN},   {2, NAN},
                 {2, 270.0f}, {2, 359.8f}, {2, 359.8f}};
    // One heading serves the whole table; a new one per row would have nothing kept to reuse.
    ShotHeading heading;
    for (const auto& c : steps) {
        const eng::Vec2 kept = heading.velocity(c.speed, c.angle), fresh = shotVelocity(c.speed, c.angle);
        EXPECT_EQ(bits(kept.x), bits(fresh.x)) << c.speed << " at " << c.angle;
        EXPECT_EQ(bits(kept.y), bits(fresh.y)) << c.speed << " at " << c.angle;
    }
}

// The side of a whole degree an angle lies on, told without atan2, must be
// the side the measured angle gives, both as shots measure it and as the play
// scene does (which turns a rounded-up 360 into 0), and it may decline only
// for directions within a hair of that degree or of 0.
TEST(ShotMath, AngleSideAgreesWithTheMeasuredAngle) {
    // A fixed seed repeats the same points on each run, so a failure can be reproduced.
    uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps by definition. The top 24 bits over 2^24 fit a float exactly,
        // so the result lies in [0, 1) and never rounds up to 1.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    long randomDeclined = 0, randomTold = 0;
    // Side 1 means at or past the degree, -1 below it, and 0 that the function declines to tell.
    // Declining ends the check, so the tallies of random pairs are what keep it from passing by
    // declining everything. A failed ASSERT leaves only this lambda; the loops outside go on.
    auto check = [&](float x1, float y1, float x2, float y2, int deg, bool random) {
        const int side = shotAngleSide(x1, y1, x2, y2, deg);
        if (random) (side == 0 ? randomDeclined : randomTold) += 1;
        if (side == 0) return;
        const float a = shotAngleTo(x1, y1, x2, y2);
        // A direction a hair below 0 can measure as exactly 360 in float. Read as 360 it is past
        // 90, read as 0 it is short of it, so no single side suits both readings and the function
        // has to decline there.
        const float wrapped = a >= 360.0f ? a - 360.0f : a;
        // Subtracting first and comparing with 2 can round differently from comparing with the
        // degree directly, so the side must agree with both forms.
        const float r = static_cast<float>(deg - 2);
        for (float measured : {a, wrapped}) {
            ASSERT_EQ(measured - r >= 2, side > 0) << x1 << "," << y1 << " -> " << x2 << "," << y2 << " at " << deg;
            ASSERT_EQ(measured >= static_cast<float>(deg), side > 0) << x1 << "," << y1 << " at " << deg;
        }
    };
    const double toRadians = std::acos(-1.0) / 180.0;
    const float radii[] = {0.5f, 3.0f, 40.0f, 300.0f};
    // Degrees to either side of the line. The smallest are finer than a float angle near 90 can
    // resolve, the largest are plainly on one side.
    const double offsets[] = {0, 1e-6, -1e-6, 1e-4, -1e-4, 0.005, -0.005, 0.0116, -0.0116, 0.02, -0.02, 0.5, -0.5};
    // The range runs a little past 0 and 360, where every measured angle lies on the same side.
    for (int deg = -3; deg <= 363; ++deg) {
        for (int i = 0; i < 400; ++i) {
            const float x1 = next() * 520 - 100, y1 = next() * 680 - 100;
            check(x1, y1, next() * 520 - 100, next() * 680 - 100, deg, true);
            // Points on and about the line at `deg` and at 0 degrees.
            for (int target : {deg, 0}) {
                for (double off : offsets) {
                    const double phi = (target + off) * toRadians;
                    const float rho = radii[i % 4];
                    // Narrowing to float and adding to x1 and y1 moves the point slightly, so its
                    // true side may differ from the sign of the offset. The check therefore
                    // compares with the angle measured from the rounded point.
                    check(x1, y1, x1 + static_cast<float>(rho * std::cos(phi)),
                          y1 + static_cast<float>(rho * std::sin(phi)), deg, false);
                }
            }
        }
    }
    EXPECT_LT(randomDeclined * 100, randomTold);  // a random pair almost never needs atan2
    // Directions that do not exist, from a coordinate that is not finite or from two equal points,
    // are declined. The known ones follow: (1, 1) lies at 45 degrees and (1, -1) at 315.
    for (float bad : {NAN, INFINITY}) EXPECT_EQ(shotAngleSide(0, 0, bad, 1, 90), 0);
    EXPECT_EQ(shotAngleSide(5, 5, 5, 5, 90), 0);
    EXPECT_EQ(shotAngleSide(0, 0, 1, 1, 0), 1);
    EXPECT_EQ(shotAngleSide(0, 0, 1, 1, 361), -1);
    EXPECT_EQ(shotAngleSide(0, 0, 1, 1, 44), 1);
    EXPECT_EQ(shotAngleSide(0, 0, 1, 1, 46), -1);
    EXPECT_EQ(shotAngleSide(0, 0, 1, -1, 314), 1);
    EXPECT_EQ(shotAngleSide(0, 0, 1, -1, 316), -1);
}

// The way a limited homing turn goes, told without atan2, must be the way the
// measured angle turns it, for headings far from [0, 360) too, and it must
// decline whenever the turn would reach the angle itself.
TEST(ShotMath, LimitedTurnSideAgreesWithTheMeasuredTurn) {
    uint32_t seed = 777;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    // The reference turn: 1 raises the heading, -1 lowers it, 0 means the angle is within the
    // limit. Only differences above 180 are wrapped; those below -180 are not. From 350 to 10 the
    // difference stays -340, so the turn goes down, the long way round.
    auto turn = [](float a, float h, float m) {
        float d = a - h;
        if (d > 180) d -= 360;
        return d > m ? 1 : d < -m ? -1 : 0;
    };
    long told = 0, asked = 0;
    auto check = [&](float x1, float y1, float x2, float y2, float h, float m, bool random = false) {
        const int side = shotLimitedTurnSide(x1, y1, x2, y2, h, m);
        if (random) ++asked, told += side != 0;
        if (side == 0) return;
        const float a = shotAngleTo(x1, y1, x2, y2);
        for (float measured : {a, a >= 360.0f ? a - 360.0f : a}) {
            ASSERT_EQ(turn(measured, h, m), side)
                << x1 << "," << y1 << " -> " << x2 << "," << y2 << " heading " << h << " limit " << m;
        }
    };
    // A negative limit and one beyond a full half turn are included, as the function must follow
    // the reference for those too.
    const float limits[] = {0, 0.2f, 0.8f, 2, 45, 179.9f, -1, 400};
    const float nudges[] = {0, 1e-5f, -1e-5f, 1e-3f, -1e-3f, 0.02f, -0.02f, 1};
    for (int i = 0; i < 60000; ++i) {
        const float x1 = next() * 520 - 100, y1 = next() * 680 - 100;
        const float x2 = next() * 520 - 100, y2 = next() * 680 - 100;
        const float m = limits[i % 8];
        // Every third heading may reach 100000 either way, where neighbouring floats are about
        // 0.008 apart and rounding in the subtraction counts. The cycles of 3 and 8 share no
        // factor, so each limit meets both spans.
        const float far = i % 3 == 0 ? 1e5f : 720;
        check(x1, y1, x2, y2, next() * 2 * far - far, m, true);
        // Headings that put a - heading at a bound: the limits and 180.
        const float a = shotAngleTo(x1, y1, x2, y2);
        // The heading is chosen so that angle minus heading lands on the bound, less the nudge.
        // 360 - m is the difference that wraps to -m; m - 360 stays as it is, because nothing
        // wraps upwards.
        for (float bound : {m, -m, 180.0f, m - 360, -m + 360}) {
            for (float nudge : nudges) check(x1, y1, x2, y2, a - bound + nudge, m);
        }
    }
    EXPECT_GT(told * 2, asked);  // a random heading and pair seldom need atan2
    // A value that is not finite is declined wherever it enters: the target, the heading or the
    // limit.
    for (float bad : {NAN, INFINITY}) {
        EXPECT_EQ(shotLimitedTurnSide(0, 0, bad, 1, 0, 1), 0);
        EXPECT_EQ(shotLimitedTurnSide(0, 0, 1, 1, bad, 1), 0);
        EXPECT_EQ(shotLimitedTurnSide(0, 0, 1, 1, 0, bad), 0);
    }
    EXPECT_EQ(shotLimitedTurnSide(5, 5, 5, 5, 0, 1), 0);
    EXPECT_EQ(shotLimitedTurnSide(0, 0, 1, 1, 0, 1), 1);     // 45 from 0: left
    EXPECT_EQ(shotLimitedTurnSide(0, 0, 1, 1, 90, 1), -1);   // 45 from 90: right
    EXPECT_EQ(shotLimitedTurnSide(0, 0, 1, 1, 44.5f, 1), 0);  // reaches it
    EXPECT_EQ(shotLimitedTurnSide(0, 0, 1, -1, 10, 1), -1);   // 315 from 10: the long way, less a turn
}

TEST_F(BulletMotionTest, OffScreenTestMarginsAndDelay) {
    // Content 16 x 16 (a wedge kept on its glow frame): margins of 32.
    struct Case {
        // The limits are the field's edges moved out by the margin: 320 + 32 = 352, 0 - 32 = -32,
        // 40 - 32 = 8 and 480 + 32 = 512. A bullet exactly on a limit stays.
        float x, y;
        bool removed;
    } cases[] = {{352.1f, 300, true}, {352, 300, false}, {-32.1f, 300, true}, {160, 8, false},
                 {160, 7.9f, true},   {160, 512.5f, true}, {160, 512, false}};
    for (const Case& c : cases) {
        BulletArgs a;
        a.kind = kEnemyBulletWedgeWhite;
        a.blend = 4;
        a.x = c.x;
        a.y = c.y;
        a.outCheckDelay = 0;
        // Holding a reference keeps the bullet readable after the field has let go of it.
        eng::RefPtr<EnemyBullet> b = add(a);
        step(1);
        EXPECT_EQ(b->getParent() == nullptr, c.removed) << c.x << ", " << c.y;
    }
    BulletArgs a;
    a.x = 500;
    // A delay of 3 spares the bullet for three frames and the fourth removes it; -1 turns the test
    // off for good.
    a.outCheckDelay = 3;
    eng::RefPtr<EnemyBullet> late = add(a);
    a.outCheckDelay = -1;
    eng::RefPtr<EnemyBullet> never = add(a);
    step(3);
    EXPECT_NE(late->getParent(), nullptr);
    step(1);
    EXPECT_EQ(late->getParent(), nullptr);
    EXPECT_EQ(late->getVanishStep(), 0);  // gone without its break frames
    step(50);
    EXPECT_NE(never->getParent(), nullptr);
}

TEST_F(BulletMotionTest, LifeEndsInTheBreakAnimation) {
    BulletArgs a;
    a.lifeFrames = 1;
    eng::RefPtr<EnemyBullet> b = add(a);
    // The frame that ends the life only marks the bullet finished. The break starts on the next
    // frame, and the bullet leaves its parent on the 23rd frame after finishing.
    step(1);
    EXPECT_TRUE(b->getFinished());
    EXPECT_EQ(b->getVanishStep(), 0);
    step(1);
    EXPECT_EQ(b->getVanishStep(), 1);
    step(21);
    EXPECT_NE(b->getParent(), nullptr);
    step(1);
    EXPECT_EQ(b->getParent(), nullptr);
}

TEST_F(BulletMotionTest, WaitHoldsPlaceButCountsLifeAndOffScreenDelay) {
    BulletArgs a;
    a.waitFrames = 30;
    a.speed = 2;
    a.moveAngle = 90;
    a.lifeFrames = 100;
    a.outCheckDelay = 50;
    EnemyBullet* b = add(a);
    b->setGrazeFlg(true);
    step(30);
    EXPECT_EQ(b->getPosition(), (eng::Vec2{160, 300}));
    EXPECT_EQ(b->getFrameCount(), 0);
    // The sprite's rotation is 450 less the heading, so 90 gives 360.
    EXPECT_FLOAT_EQ(b->getRotation(), 360);
    EXPECT_TRUE(b->getGrazeFlg());  // cools only while moving
    step(1);
    EXPECT_NEAR(b->getPositionY(), 302, 1e-4);
    EXPECT_EQ(b->getFrameCount(), 1);
    // With the one moving frame before it this makes ten, the full cooldown; the 30 waiting frames
    // counted for nothing.
    step(9);
    EXPECT_FALSE(b->getGrazeFlg());
}

TEST_F(BulletMotionTest, TurnLimitAccelerationAndSecondSet) {
    struct Case {
        const char* what;
        BulletArgs args;
        int frames;
        float angle, speed;
    };
    // Each row starts from the default arguments and sets only the values it is about.
    auto with = [](auto f) {
        BulletArgs a;
        f(a);
        return a;
    };
    const Case cases[] = {
        {"turn capped by a positive range", with([](BulletArgs& a) { a.angleSpeed = 2, a.angleRange = 30; }), 20,
         30, 0},
        {"a negative range is never reached turning up",
         with([](BulletArgs& a) { a.angleSpeed = 2, a.angleRange = -30; }), 20, 40, 0},
        {"a negative range floors a downward turn",
         with([](BulletArgs& a) { a.angleSpeed = -2, a.angleRange = -30; }), 20, -30, 0},
        {"acceleration capped at its limit",
         with([](BulletArgs& a) { a.speed = 1, a.accel = 0.1f, a.speedLimit = 1.25f; }), 3, 0, 1.25f},
        {"positive accel never lowers a speed above the limit",
         with([](BulletArgs& a) { a.speed = 3, a.accel = 0.1f, a.speedLimit = 1; }), 5, 0, 3},
        {"second values after delay and countdown",
         with([](BulletArgs& a) {
             // The delay and the countdown add up, 10 + 20 = 30, so the second set is in force on
             // frame 30 and the next row still sees the first set on frame 29.
             a.speed = 1, a.phaseDelay = 10, a.phaseFrames = 20, a.moveAngle2 = 90, a.angleSpeed2 = 0,
             a.angleRange2 = 0, a.speed2 = 3, a.accel2 = 0, a.speedLimit2 = 0;
         }),
         30, 90, 3},
        {"one frame before the change",
         with([](BulletArgs& a) {
             a.speed = 1, a.phaseDelay = 10, a.phaseFrames = 20, a.moveAngle2 = 90, a.speed2 = 3, a.accel2 = 0;
         }),
         29, 0, 1},
        {"moveAngle2 -1 keeps the direction, speed changes",
         with([](BulletArgs& a) { a.speed = 1, a.moveAngle = 45, a.phaseFrames = 1, a.speed2 = 3, a.accel2 = 0; }),
         1, 45, 3},
        {"angleSpeed2 -1 is taken as a turn rate",
         with([](BulletArgs& a) { a.phaseFrames = 1, a.moveAngle2 = 90, a.angleSpeed2 = -1, a.angleRange2 = 0; }),
         3, 87, 0},
    };
    // In the last row the change and the first turn share a frame: 90 becomes 89 at once, then 88
    // and 87. So -1 means "keep" for moveAngle2 but is a real rate for angleSpeed2.
    for (const Case& c : cases) {
        EnemyBullet* b = add(c.args);
        step(c.frames);
        EXPECT_FLOAT_EQ(b->getMoveAngle(), c.angle) << c.what;
        EXPECT_FLOAT_EQ(b->getSpeed(), c.speed) << c.what;
        b->removeFromParent();
    }
}

TEST_F(BulletMotionTest, GrazeCooldownIsTenSteps) {
    BulletArgs a;
    EnemyBullet* b = add(a);
    step(1);
    b->setGrazeFlg(true);
    step(9);
    EXPECT_TRUE(b->getGrazeFlg());
    step(1);
    EXPECT_FALSE(b->getGrazeFlg());
    // The count is back at zero along with the flag.
    EXPECT_EQ(b->getGrazeCount(), 0);
}

TEST_F(BulletMotionTest, PullBehaviourCurvesWithoutTurningTheSprite) {
    BulletArgs a;
    a.speed = 1;
    a.funcNo = 3;
    a.p1 = 270;
    EnemyBullet* b = add(a);
    step(30);
    // The pull towards 270 builds up downward speed while the sideways speed of 1 stays. The
    // rotation remains 450 - 0, so the sprite follows the heading and not the actual path.
    EXPECT_LT(b->getVelocity().y, -0.4f);
    EXPECT_NEAR(b->getVelocity().x, 1, 1e-4);
    EXPECT_FLOAT_EQ(b->getRotation(), 450);
}

TEST_F(BulletMotionTest, AppearRampsAndHitsFromTheEleventhFrame) {
    BulletArgs a;
    a.kind = kEnemyBulletWedgeWhite;
    a.blend = 0;
    EnemyBullet* b = add(a);
    for (int k = 0; k < 10; ++k) {
        step(1);
        EXPECT_TRUE(shows(b, "delay_01.png")) << k;
        // Over the ten frames the scale falls from 2.5 to 0.7 and the opacity climbs from 55 to
        // 235; the eleventh frame sets both to their final values.
        EXPECT_NEAR(b->getScale(), 2.5f - 0.2f * static_cast<float>(k), 1e-5) << k;
        EXPECT_EQ(b->getOpacity(), 55 + 20 * k) << k;
        EXPECT_FALSE(b->getHitHantei()) << k;
    }
    step(1);
    EXPECT_TRUE(shows(b, "kusabi_01.png"));
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    EXPECT_EQ(b->getOpacity(), 255);
    EXPECT_TRUE(b->getHitHantei());

    a.kind = kEnemyBulletAnchor;
    EnemyBullet* anchor = add(a);
    a.kind = kEnemyBulletSun;
    a.blend = 1;
    EnemyBullet* sun = add(a);
    // The fourth frame is k = 3 of the ramp. The anchor widens in x alone at full opacity, while
    // the sun grows evenly in its own picture, to 0.2 + 0.24 = 0.44.
    step(4);
    EXPECT_FLOAT_EQ(anchor->getScaleX(), 0.3f);
    EXPECT_FLOAT_EQ(anchor->getScaleY(), 1.0f);
    EXPECT_EQ(anchor->getOpacity(), 255);
    EXPECT_NEAR(sun->getScale(), 0.2f + 0.08f * 3, 1e-5);
    EXPECT_TRUE(shows(sun, "sun_02.png"));
    EXPECT_EQ(sun->getBlendFunc(), eng::BlendFunc::additive());

    // Behaviour 27: a percentage of the radius once the bullet can hit.
    a.kind = kEnemyBulletMidBallWhite;
    a.blend = 0;
    a.funcNo = 27;
    a.p1 = 50;
    EnemyBullet* half = add(a);
    a.blend = 2;
    a.p2 = 1;
    EnemyBullet* never = add(a);
    // Eleven frames take both past the appear animation, since the percentage applies only from
    // there. Half of a radius of 8 gives the 4.
    step(11);
    EXPECT_FLOAT_EQ(half->getHitDis(), 4);
    EXPECT_FALSE(never->getHitHantei());
}

TEST_F(BulletMotionTest, FrameCyclesEveryEightMovingFrames) {
    BulletArgs a;
    a.kind = kEnemyBulletFlameBlue;
    EnemyBullet* flame = add(a);
    // The spin angle sets where the cycle begins: 3 is the flame's fourth picture, so its next
    // change wraps to the first. The note begins at 0 and runs 1, 2, 3, 2 before repeating.
    flame->setSpinAngle(3);
    a.kind = kEnemyBulletNoteRed;
    EnemyBullet* note = add(a);
    note->setSpinAngle(0);
    const char* noteFrames[] = {"onpu_02_01.png", "onpu_02_02.png", "onpu_02_03.png", "onpu_02_02.png",
                                "onpu_02_01.png"};
    step(1);
    EXPECT_TRUE(shows(flame, "en_07_04.png"));
    EXPECT_TRUE(shows(note, noteFrames[0]));
    for (int i = 1; i < 5; ++i) {
        // The first step above showed the starting picture, so seven more complete its eight
        // frames and the one after brings the next.
        step(7);
        EXPECT_TRUE(shows(note, noteFrames[i - 1])) << i;
        step(1);
        EXPECT_TRUE(shows(note, noteFrames[i])) << i;
        if (i == 1) {
            EXPECT_TRUE(shows(flame, "en_07_01.png"));
        } else if (i == 2) {
            EXPECT_TRUE(shows(flame, "en_07_02.png"));
        }
    }
}

}  // namespace
