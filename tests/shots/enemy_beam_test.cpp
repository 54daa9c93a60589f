// Enemy beams: kinds, the width schedule, aiming, tracking, the trap, the hit
// rectangle and the off-screen rules.
#include "shots/enemy_beam.h"

#include "shot_test_util.h"

namespace {

using shottest::ShotTest;

// A test fills BeamArgs, add puts the beam on the scene and step runs frames, so the expected
// values depend on how many steps came before each check.
class EnemyBeamTest : public ShotTest {
protected:
    // The defaults give a still beam aimed at 270 with a schedule of 2 + 2 + 3 + 2 = 9 frames.
    // With phaseFrames at 0 there is no phase change, which leaves the fields ending in 2 free to
    // feed the movement rules in some tests.
    struct BeamArgs {
        int kind = kEnemyBeamBlue, blend = 0;
        float x = 160, y = 300, moveAngle = 0, angleSpeed = 0, angleRange = 0, speed = 0, accel = 0,
              speedLimit = 0, aimAngle = 270, aimAngleSpeed = 0, aimAngleRange = 0;
        int startDelay = 2, growFrames = 2, fullFrames = 3;
        float widthFull = 1, beamLength = 1;
        int waitFrames = 0, phaseDelay = 0, phaseFrames = 0;
        float moveAngle2 = -1, angleSpeed2 = 0, angleRange2 = 0, speed2 = -1, accel2 = 0, speedLimit2 = 0,
              aimAngle2 = -1, aimAngleSpeed2 = 0, aimAngleRange2 = 0, width2 = -1, spare2 = 0, widthFull2 = 0,
              beamLength2 = -1;
        int lifeFrames = 0, outCheckDelay = -1, funcNo = 0, p1 = 0, p2 = 0, p3 = 0;
    };
    // The values go in by position and many neighbours share a type, so two swapped arguments
    // would still compile.
    static eng::RefPtr<EnemyBeam> make(const BeamArgs& a) {
        return EnemyBeam::spriteWithFile(
            static_cast<kEnemyBeam>(a.kind), a.blend, a.x, a.y, a.moveAngle, a.angleSpeed, a.angleRange, a.speed,
            a.accel, a.speedLimit, a.aimAngle, a.aimAngleSpeed, a.aimAngleRange, a.startDelay, a.growFrames,
            a.fullFrames, a.widthFull, a.beamLength, a.waitFrames, a.phaseDelay, a.phaseFrames, a.moveAngle2,
            a.angleSpeed2, a.angleRange2, a.speed2, a.accel2, a.speedLimit2, a.aimAngle2, a.aimAngleSpeed2,
            a.aimAngleRange2, a.width2, a.spare2, a.widthFull2, a.beamLength2, a.lifeFrames, a.outCheckDelay,
            a.funcNo, a.p1, a.p2, a.p3);
    }
    // Gives null when the factory refuses. Otherwise the returned reference keeps the beam alive
    // after the scene drops it, so getParent can still be read then.
    eng::RefPtr<EnemyBeam> add(const BeamArgs& a) {
        auto b = make(a);
        if (b) scene->addChild(b, 16, 218);
        return b;
    }
};

TEST_F(EnemyBeamTest, FactoryTakesKindsZeroTo28) {
    // A null frame marks a kind that must be refused. The thin width is the one a beam is created
    // with, half as wide for kind 28 as in the rows below it.
    struct Case {
        int kind;
        const char* frame;
        float thin;
    } cases[] = {{0, "beam_01.png", 0.1f},   {9, "beam_09.png", 0.1f},  {10, "kusabi_01.png", 0.1f},
                 {27, "kome_09.png", 0.1f},  {28, "zandrel_01.png", 0.05f}, {29, nullptr, 0}, {-1, nullptr, 0}};
    for (const Case& c : cases) {
        BeamArgs a;
        a.kind = c.kind;
        auto b = make(a);
        ASSERT_EQ(b != nullptr, c.frame != nullptr) << c.kind;
        if (b) {
            EXPECT_TRUE(shows(b.get(), c.frame)) << c.kind;
            EXPECT_FLOAT_EQ(b->getCurWidthScale(), c.thin) << c.kind;
            EXPECT_FALSE(b->getHitHantei());
            EXPECT_FLOAT_EQ(b->getRotation(), 450 - 270);
        }
    }
    EXPECT_EQ(enemyBeamColour(kEnemyBeamGiant), 1);
    EXPECT_EQ(enemyBeamColour(kEnemyBeamRicePurple), 8);
    // Has to come last: with the frames gone even the default kind cannot be built.
    ShotFrames::clear();
    EXPECT_EQ(make(BeamArgs{}), nullptr);
}

TEST_F(EnemyBeamTest, WarnsWidensHoldsNarrowsAndGoes) {
    auto b = add(BeamArgs{});  // S 2, G 2, F 3, full width 1
    // Widening covers 0.1 to 1 in two frames, (1 - 0.1) / 2 = 0.45 at a time: 0.55, then 1. Three
    // held frames follow, then two narrowing ones. The hit flag rises with the first widening
    // frame and is still up on the last narrowing one, though the width is back at 0.1.
    struct Frame {
        float width;
        bool hits;
    } frames[] = {{0.1f, false}, {0.1f, false}, {0.55f, true}, {1, true},    {1, true},
                  {1, true},     {1, true},     {0.55f, true}, {0.1f, true}};
    for (const Frame& f : frames) {
        const int t = b->getFrameCount();
        step();
        EXPECT_NEAR(b->getCurWidthScale(), f.width, 1e-5) << "frame " << t;
        EXPECT_EQ(b->getHitHantei(), f.hits) << "frame " << t;
        EXPECT_FLOAT_EQ(b->getScaleX(), b->getCurWidthScale());
    }
    // Nine frames use up the schedule; the removal takes a tenth step.
    ASSERT_NE(b->getParent(), nullptr);
    step();
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_FALSE(b->getHitHantei());
}

TEST_F(EnemyBeamTest, EndlessBeamStaysAtFullWidth) {
    BeamArgs a;
    a.fullFrames = -1;
    auto b = add(a);
    step(300);
    EXPECT_NE(b->getParent(), nullptr);
    EXPECT_FLOAT_EQ(b->getCurWidthScale(), 1);
    EXPECT_TRUE(b->getHitHantei());
}

TEST_F(EnemyBeamTest, HitRectangleRunsFromTheOriginAlongTheAim) {
    BeamArgs a;
    a.x = 100;
    a.y = 200;
    a.aimAngle = 90;
    // No warning and a single growth frame bring the beam to full width in one step.
    a.startDelay = 0;
    a.growFrames = 1;
    a.fullFrames = -1;
    a.beamLength = 2;
    auto b = add(a);
    step();
    // Half length 8 x 2, half width 5 x 1: out to 32 along the aim, 10 wide.
    const float xs[] = {b->getStructX1(), b->getStructX2(), b->getStructX3(), b->getStructX4()};
    const float ys[] = {b->getStructY1(), b->getStructY2(), b->getStructY3(), b->getStructY4()};
    // Corners 1 and 2 are the far end, 3 and 4 the end at the origin, so the beam's position is an
    // end of the rectangle and not its centre.
    const float wantX[] = {105, 95, 95, 105}, wantY[] = {232, 232, 200, 200};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(xs[k], wantX[k], 1e-3) << "corner " << k + 1;
        EXPECT_NEAR(ys[k], wantY[k], 1e-3) << "corner " << k + 1;
    }
}

TEST_F(EnemyBeamTest, AimsFromAPointAtTheShipUntilItsFrame) {
    field().myShipPos = {160, 100};
    BeamArgs a;
    a.fullFrames = -1;
    // Rule 7 measures from (60, 100), not from the beam's own place, and adds moveAngle2. The ship
    // at (160, 100) gives 0 + 10 = 10, at (60, 200) it gives 90 + 10 = 100. The last move falls on
    // frame 3, the limit in p1.
    a.funcNo = 7;
    a.p1 = 3;
    a.speed2 = 60;   // the point aimed from
    a.accel2 = 100;
    a.moveAngle2 = 10;
    auto b = add(a);
    step();
    EXPECT_FLOAT_EQ(b->getAimAngle(), 10);
    field().myShipPos = {60, 200};
    step(2);
    EXPECT_FLOAT_EQ(b->getAimAngle(), 100);
    field().myShipPos = {160, 100};
    step();
    EXPECT_FLOAT_EQ(b->getAimAngle(), 100);  // frame 3: no longer aiming
    EXPECT_FLOAT_EQ(b->getRotation(), 350);
}

TEST_F(EnemyBeamTest, TrackingBeamSlidesAtTheShipAndRepeatsItsSchedule) {
    // Rule 10 slides 2 units a frame toward the ship (at (200, 100)) along x
    // for p1 = 0, along y for p1 = 1, and along neither for any other p1.
    struct Case {
        int p1;
        float x, y, endX, endY;
    } cases[] = {{0, 100, 300, 160, 300}, {0, 270, 300, 210, 300}, {1, 100, 300, 100, 240},
                 {1, 100, 20, 100, 80},   {2, 100, 300, 100, 300}};
    // Thirty steps of 2 units make 60, so 100 ends at 160 and 270 at 210. The starts are far
    // enough off that no beam reaches the ship's coordinate.
    for (const Case& c : cases) {
        field().myShipPos = {200, 100};
        BeamArgs a;
        a.funcNo = 10;
        a.p1 = c.p1;
        a.p2 = 10;
        a.speed2 = 2;
        a.x = c.x;
        a.y = c.y;
        auto b = add(a);
        bool hitsAt[30];
        for (bool& h : hitsAt) {
            step();
            h = b->getHitHantei();
        }
        EXPECT_NEAR(b->getPositionX(), c.endX, 1e-3) << c.p1 << " from " << c.x << "," << c.y;
        EXPECT_NEAR(b->getPositionY(), c.endY, 1e-3) << c.p1 << " from " << c.x << "," << c.y;
        // The pattern starts over after 10 frames, the value in p2. Frame 1 still warns and frame
        // 2 begins to widen; frame 9 still hits, where a plain beam with this schedule would be
        // gone.
        for (int cycle = 0; cycle < 3; ++cycle) {
            EXPECT_FALSE(hitsAt[cycle * 10 + 1]) << cycle;
            EXPECT_TRUE(hitsAt[cycle * 10 + 2]) << cycle;
            EXPECT_TRUE(hitsAt[cycle * 10 + 9]) << cycle;
        }
        EXPECT_NE(b->getParent(), nullptr);
        b->removeFromParent();
    }
}

TEST_F(EnemyBeamTest, TrapFiresWhenTheShipCrossesAndFadesAtTheEnd) {
    field().myShipPos = {200, 100};
    BeamArgs a;
    a.funcNo = 9;
    a.p1 = 0;  // fires once its origin is right of the ship
    // Once sprung, the trap has one frame each of widening, full width and narrowing. Its origin
    // is at x 160, so a ship at 200 leaves it waiting and one at 150 sets it off.
    a.startDelay = 0;
    a.growFrames = 1;
    a.fullFrames = 1;
    auto b = add(a);
    step(5);
    EXPECT_FALSE(b->getHitHantei());
    EXPECT_EQ(b->getFuncParam(2), 0);
    field().myShipPos = {150, 100};
    step();
    EXPECT_EQ(b->getFuncParam(2), 1);
    EXPECT_TRUE(b->getHitHantei());
    step(2);  // full, narrow
    EXPECT_FALSE(b->getFinished());
    // On the step that would remove a plain beam, the trap is marked finished instead and stays
    // for 22 more steps while it fades.
    step();
    EXPECT_TRUE(b->getFinished());
    EXPECT_FALSE(b->getHitHantei());
    step(22);
    EXPECT_NE(b->getParent(), nullptr);
    step();
    EXPECT_EQ(b->getParent(), nullptr);
}

TEST_F(EnemyBeamTest, OffScreenRulesAndTurnLimits) {
    BeamArgs a;
    a.fullFrames = -1;
    a.y = 2000;
    a.outCheckDelay = 9999;
    auto kept = add(a);
    a.outCheckDelay = 0;
    auto gone = add(a);
    a.y = 300;
    a.outCheckDelay = -1;
    a.aimAngleSpeed = 3;  // a range of 0 allows no turn
    auto still = add(a);
    // Five steps of 3 degrees would reach 285; the range stops the turn at 270 + 10 = 280.
    a.aimAngleRange = 10;
    auto turning = add(a);
    step(5);
    EXPECT_NE(kept->getParent(), nullptr);
    EXPECT_EQ(gone->getParent(), nullptr);
    EXPECT_FLOAT_EQ(still->getAimAngle(), 270);
    EXPECT_FLOAT_EQ(turning->getAimAngle(), 280);
}

TEST_F(EnemyBeamTest, PhaseChangeFreezesAndTakesTheSecondAimAsItStands) {
    BeamArgs a;
    a.fullFrames = -1;
    // Both steps go to the countdown, so the frame count is still 0 when the second values come
    // in. The -1 left in aimAngle2 becomes the aim itself; it does not mean "keep 270".
    a.phaseFrames = 2;
    a.moveAngle2 = 45;
    a.beamLength2 = 3;
    auto b = add(a);
    step(2);
    EXPECT_EQ(b->getFrameCount(), 0);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 45);
    EXPECT_FLOAT_EQ(b->getAimAngle(), -1);
    EXPECT_FLOAT_EQ(b->getBeamLength(), 3);
}

TEST_F(EnemyBeamTest, OrbitingBeamCirclesItsCentre) {
    BeamArgs a;
    a.fullFrames = -1;
    // Rule 3 circles (p1, p2) at distance p3. The first step uses the start angle 0, giving (160 +
    // 50, 240), and the second is 90 degrees on, giving (160, 240 + 50). The aim is the orbit
    // angle plus speed2, 90 + 180 = 270.
    a.funcNo = 3;
    a.p1 = 160;
    a.p2 = 240;
    a.p3 = 50;
    a.moveAngle2 = 0;
    a.angleSpeed2 = 90;
    a.angleRange2 = 9999;
    a.speed2 = 180;  // points back at the centre
    auto b = add(a);
    step();
    EXPECT_NEAR(b->getPositionX(), 210, 1e-3);
    EXPECT_NEAR(b->getPositionY(), 240, 1e-3);
    step();
    EXPECT_NEAR(b->getPositionX(), 160, 1e-3);
    EXPECT_NEAR(b->getPositionY(), 290, 1e-3);
    EXPECT_FLOAT_EQ(b->getAimAngle(), 270);
}

}  // namespace
