// Enemy lasers: kinds, the extension timing, growth, the phase freeze, the hit
// rectangle, colour changes and the two ways of leaving.
#include "shots/enemy_laser.h"

#include <climits>

#include "shot_test_util.h"

namespace {

using shottest::ShotTest;

// Tests set a few LaserArgs and count steps. Where they keep a bare pointer from add, the scene's
// reference is what holds the laser, so it is good only while the laser stays there.
class EnemyLaserTest : public ShotTest {
protected:
    // The defaults give a laser that stands still and keeps its size: start and target scales are
    // both 1 and the speed is 0. A life of 0 sets no limit.
    struct LaserArgs {
        int kind = kEnemyLaserBlue, blend = 0;
        float x = 160, y = 200, moveAngle = 90;
        int scaleStartAge = 0;
        float widthScale = 1;
        int widthFrames = 0;
        float widthTarget = 1, lengthScale = 1;
        int lengthFrames = 0;
        float lengthTarget = 1, speed = 0, accel = 0, speedLimit = 0;
        int waitFrames = 0, phaseDelay = 0, phaseFrames = 0;
        float moveAngle2 = -1, widthScale2 = -1;
        int widthFrames2 = 0;
        float widthTarget2 = 0, lengthScale2 = -1;
        int lengthFrames2 = 0;
        float lengthTarget2 = 0, speed2 = -1, accel2 = -1, speedLimit2 = -1;
        int lifeFrames = 0, outCheckDelay = -1, funcNo = 0, p1 = 0, p2 = 0, p3 = 0;
    };
    // Scales, frames and speeds alternate in this list, and ints and floats convert silently, so
    // the order has to be kept by hand.
    static eng::RefPtr<EnemyLaser> make(const LaserArgs& a) {
        return EnemyLaser::spriteWithFile(
            static_cast<kEnemyLaser>(a.kind), a.blend, a.x, a.y, a.moveAngle, a.scaleStartAge, a.widthScale,
            a.widthFrames, a.widthTarget, a.lengthScale, a.lengthFrames, a.lengthTarget, a.speed, a.accel,
            a.speedLimit, a.waitFrames, a.phaseDelay, a.phaseFrames, a.moveAngle2, a.widthScale2, a.widthFrames2,
            a.widthTarget2, a.lengthScale2, a.lengthFrames2, a.lengthTarget2, a.speed2, a.accel2, a.speedLimit2,
            a.lifeFrames, a.outCheckDelay, a.funcNo, a.p1, a.p2, a.p3);
    }
    // Null comes back for a refused kind. A test that looks at a laser after its removal must keep
    // this reference.
    eng::RefPtr<EnemyLaser> add(const LaserArgs& a) {
        auto l = make(a);
        if (l) scene->addChild(l, 20, 213);
        return l;
    }
};

TEST_F(EnemyLaserTest, FactoryTakesKindsZeroTo36AndNeedsTheFrame) {
    // The rows stand at the ends of the number ranges, where the picture changes from one shape to
    // the next; 37 and -1 must be refused.
    struct Case {
        int kind;
        const char* frame;
    } cases[] = {{0, "enemy_bullet_01.png"}, {1, "beam_01.png"},  {9, "beam_09.png"},   {10, "kusabi_01.png"},
                 {27, "kome_09.png"},        {28, "bean_01.png"}, {36, "bean_09.png"}, {37, nullptr},
                 {-1, nullptr}};
    for (const Case& c : cases) {
        LaserArgs a;
        a.kind = c.kind;
        auto l = make(a);
        ASSERT_EQ(l != nullptr, c.frame != nullptr) << c.kind;
        if (l) {
            EXPECT_TRUE(shows(l.get(), c.frame)) << c.kind;
        }
    }
    LaserArgs additive;
    additive.blend = 3;
    EXPECT_EQ(make(additive)->getBlendFunc(), eng::BlendFunc::additive());
    EXPECT_EQ(make(LaserArgs{})->getBlendFunc(), eng::BlendFunc::alpha());
    // Last, since nothing can be built once the frames are cleared.
    ShotFrames::clear();
    EXPECT_EQ(make(LaserArgs{}), nullptr);
}

TEST_F(EnemyLaserTest, MoveDelayIsHalfTheGrowthOverTheSpeed) {
    struct Case {
        int kind;
        float from, to, speed;
        int delay;
    } cases[] = {
        {1, 1, 1, 2, 0},        {1, 1, 3, 2, 8},  {28, 1, 3, 2, 16}, {1, 3, 1, 2, -8},
        {1, 1, 2, 0, INT_MAX},  {1, 1, 1, 0, 0},  {1, 1, 1.5f, 3, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(enemyLaserMoveDelay(c.kind, c.from, c.to, c.speed), c.delay)
            << c.kind << " " << c.from << "->" << c.to << " at " << c.speed;
    }
}

TEST_F(EnemyLaserTest, TailWaitsWhileTheBodyExtendsThenTheLaserFlies) {
    LaserArgs a;
    a.lengthTarget = 3;
    a.speed = 2;
    EnemyLaser* l = add(a).get();
    ASSERT_EQ(l->getMoveDelay(), 8);
    // The whole growth fits into the eight steps of the delay, and the tail stays at 200 until the
    // ninth.
    step(8);
    EXPECT_FLOAT_EQ(l->getPositionY(), 200);
    EXPECT_FLOAT_EQ(l->getCurLengthScale(), 3);
    EXPECT_FLOAT_EQ(l->getScaleY(), 3);
    step();
    EXPECT_NEAR(l->getPositionY(), 202, 1e-4);
}

TEST_F(EnemyLaserTest, ShrinkingLaserGoesDownToItsTargetAndPastIt) {
    LaserArgs a;
    a.lengthScale = 3;
    a.lengthTarget = 1;
    a.speed = 2;  // delay -8: moves at once, and the first step jumps to the target
    EnemyLaser* l = add(a).get();
    step();
    EXPECT_FLOAT_EQ(l->getCurLengthScale(), 1);
    EXPECT_NEAR(l->getPositionY(), 202, 1e-4);

    LaserArgs w;
    // The narrowing rate is (0.5 - 1) / 4 = -0.125 a frame. After the first step has set 0.5, five
    // more give 0.5 - 5 x 0.125 = -0.125, so the target does not stop a shrinking width. The
    // growing one does stop at its target of 2.
    w.widthFrames = 4;
    w.widthTarget = 0.5f;
    EnemyLaser* narrow = add(w).get();
    // Changing the args does not touch the laser already built from them.
    w.widthTarget = 2;
    EnemyLaser* wide = add(w).get();
    step();
    // Above its target, a shrinking width is set to it at once, then shrinks on.
    EXPECT_FLOAT_EQ(narrow->getCurWidthScale(), 0.5f);
    step(5);
    EXPECT_FLOAT_EQ(narrow->getCurWidthScale(), -0.125f);
    EXPECT_FLOAT_EQ(wide->getCurWidthScale(), 2);
}

TEST_F(EnemyLaserTest, PhaseCountdownFreezesTheLaserThenAppliesTheSecondValues) {
    LaserArgs a;
    a.moveAngle = 0;
    a.speed = 1;
    // The three steps of the countdown neither move the laser nor count as frames, and the last of
    // them brings in the second speed and direction. The fourth step then goes 3 units up instead
    // of 1 to the right.
    a.phaseFrames = 3;
    a.speed2 = 3;
    a.moveAngle2 = 90;
    EnemyLaser* l = add(a).get();
    step(3);
    EXPECT_FLOAT_EQ(l->getPositionX(), 160);
    EXPECT_EQ(l->getFrameCount(), 0);
    EXPECT_FLOAT_EQ(l->getSpeed(), 3);
    step();
    EXPECT_NEAR(l->getPositionX(), 160, 1e-4);
    EXPECT_NEAR(l->getPositionY(), 203, 1e-4);
    EXPECT_FLOAT_EQ(l->getRotation(), 450 - 0);  // the body keeps its drawn angle
}

TEST_F(EnemyLaserTest, AimedPhaseChangeTurnsToTheShip) {
    field().myShipPos = {160, 100};
    LaserArgs a;
    // With a countdown of 1 the change comes on the first step. The ship is straight below the
    // laser, at 270, and the extra 15 make 285.
    a.phaseFrames = 1;
    a.moveAngle2 = 0;
    a.funcNo = 10;
    a.p1 = 157;  // plus 15 degrees
    EnemyLaser* l = add(a).get();
    step();
    EXPECT_FLOAT_EQ(l->getMoveAngle(), 285);
}

TEST_F(EnemyLaserTest, HitRectangleLiesAlongTheDirectionOfTravel) {
    // Each shape's rectangle: half length L, half width W, its centre c
    // ahead of the tail at (100, 200).
    struct Case {
        // Corners 1 and 2 are the front end, 3 and 4 the rear, with 1 and 4 on the right of the
        // travel. The front lies c + L ahead of the tail and the rear c - L: the bean runs from
        // 109 to 123.
        int kind;
        float angle;
        float x[4], y[4];
    } cases[] = {
        {kEnemyLaserRed, 0, {116, 116, 100, 100}, {195, 205, 205, 195}},  // beam: L 8, W 5, c 8
        {kEnemyLaserRed, 90, {105, 95, 95, 105}, {216, 216, 200, 200}},
        {kEnemyLaserPlain, 0, {113, 113, 103, 103}, {197, 203, 203, 197}},       // plain: L 5, W 3, c 8
        {kEnemyLaserWedgeGreen, 0, {112, 112, 104, 104}, {197, 203, 203, 197}},  // wedge: L 4, W 3, c 8
        {kEnemyLaserRiceGreen, 0, {112, 112, 104, 104}, {197.5f, 202.5f, 202.5f, 197.5f}},  // rice: W 2.5
        {kEnemyLaserBeanWhite, 0, {123, 123, 109, 109}, {197, 203, 203, 197}},  // bean: L 7, W 3, c 16
        {kEnemyLaserBeanPink, 90, {103, 97, 97, 103}, {223, 223, 209, 209}},
    };
    for (const Case& c : cases) {
        LaserArgs a;
        a.kind = c.kind;
        a.x = 100;
        a.moveAngle = c.angle;
        a.funcNo = 2;
        a.p1 = 45;  // drawn at another angle: the rectangle still follows the travel
        EnemyLaser* l = add(a).get();
        // The corners are still zero here; the first step fills them in, so a laser has no usable
        // rectangle before it.
        EXPECT_FLOAT_EQ(l->getStructX1(), 0);
        step();
        EXPECT_FLOAT_EQ(l->getRotation(), 405);
        const float xs[] = {l->getStructX1(), l->getStructX2(), l->getStructX3(), l->getStructX4()};
        const float ys[] = {l->getStructY1(), l->getStructY2(), l->getStructY3(), l->getStructY4()};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(xs[k], c.x[k], 1e-3) << c.kind << " at " << c.angle << " corner " << k + 1;
            EXPECT_NEAR(ys[k], c.y[k], 1e-3) << c.kind << " at " << c.angle << " corner " << k + 1;
        }
    }
}

TEST_F(EnemyLaserTest, ColourChangesKeepTheCreationKind) {
    LaserArgs once;
    // Behaviour 4 changes the look once, on frame p1. Two steps run frames 0 and 1 with the old
    // picture, and the third step runs frame 2 and shows the new one.
    once.funcNo = 4;
    once.p1 = 2;
    once.p2 = 7;
    EnemyLaser* l = add(once).get();
    step(2);
    EXPECT_TRUE(shows(l, "beam_07.png"));
    step();
    EXPECT_TRUE(shows(l, "kome_07.png"));
    EXPECT_EQ(l->getLaserType(), kEnemyLaserBlue);

    LaserArgs rainbow;
    rainbow.funcNo = 5;
    rainbow.p1 = 2;
    rainbow.p3 = 6;
    EnemyLaser* r = add(rainbow).get();
    // A look lasts two steps, the value in p1. After 08 comes 02, so neither 09 nor 01 appears
    // between them.
    const char* looks[] = {"kome_08.png", "kome_08.png", "kome_02.png", "kome_02.png", "kome_03.png"};
    for (const char* f : looks) {
        step();
        EXPECT_TRUE(shows(r, f)) << f << " at frame " << r->getFrameCount();
    }
}

TEST_F(EnemyLaserTest, LifeEndRemovesAtOnceAndAClearFadesOver22Frames) {
    LaserArgs a;
    // A life of 7 removes the laser on its seventh step, at full opacity.
    a.lifeFrames = 7;
    auto timed = add(a);
    a.lifeFrames = 0;
    auto cleared = add(a);
    step(2);
    cleared->setFinished(true);
    // The fourth step of the fade brings the first drop, 255 - 32 = 223. With the next 1 + 17
    // steps that makes 22, the last on which the laser is still there.
    step(4);
    EXPECT_NE(timed->getParent(), nullptr);
    EXPECT_FALSE(cleared->getHitHantei());
    EXPECT_EQ(cleared->getOpacity(), 223);
    step();
    EXPECT_EQ(timed->getParent(), nullptr);
    EXPECT_EQ(timed->getOpacity(), 255);
    step(17);
    EXPECT_NE(cleared->getParent(), nullptr);
    EXPECT_EQ(cleared->getVanishStep(), 8);
    step();
    EXPECT_EQ(cleared->getParent(), nullptr);
}

TEST_F(EnemyLaserTest, StandsStillWhileTheDeathBombWindowIsOpen) {
    LaserArgs a;
    a.speed = 1;
    // The life would run out within the ten frozen steps if they counted.
    a.lifeFrames = 2;
    auto l = add(a);
    field().hitAcceptFlg = true;
    field().hitAcceptTime = 5;
    step(10);
    EXPECT_FLOAT_EQ(l->getPositionY(), 200);
    EXPECT_NE(l->getParent(), nullptr);
    // Time at 0 ends the freeze although the flag is still up.
    field().hitAcceptTime = 0;
    step();
    EXPECT_NEAR(l->getPositionY(), 201, 1e-4);
}

TEST_F(EnemyLaserTest, GrazeFlagCoolsDownAfterTenFrames) {
    auto l = add(LaserArgs{});
    // The flag stays up for nine steps and drops on the tenth.
    l->setGrazeFlg(true);
    step(9);
    EXPECT_TRUE(l->getGrazeFlg());
    step();
    EXPECT_FALSE(l->getGrazeFlg());
}

TEST_F(EnemyLaserTest, LeavesTheFieldTenFrameSizesOut) {
    LaserArgs a;
    // The field is 480 high and the frame 16, so the limit is y 640; the two lasers stand at 641
    // and 639 and do not move.
    a.y = 480 + 10 * 16 + 1;
    a.outCheckDelay = 1;
    auto out = add(a);
    a.y = 480 + 10 * 16 - 1;
    auto in = add(a);
    step();
    EXPECT_NE(out->getParent(), nullptr);  // the delay runs out first
    step();
    EXPECT_EQ(out->getParent(), nullptr);
    EXPECT_NE(in->getParent(), nullptr);
}

}  // namespace
