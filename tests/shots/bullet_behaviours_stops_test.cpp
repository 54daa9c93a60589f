// Bullet behaviours that stop, relaunch, quake the screen, react to the
// control effects or to a graze, and the timed turns and square spirals.
#include <cmath>

#include "bullet_behaviours_fixture.h"

namespace {

// As an empty subclass this only names the suite. Tests that loop over cases keep one field
// throughout, so the effect, the ship's position and the call counters carry over from case to
// case unless they are set again.
class BulletStopsTest : public shottest::BulletBehaviourFixture {};

TEST_F(BulletStopsTest, RingHeldByTheEffectLeavesOnlyIfItEndsInTime) {
    BulletArgs a = rule(34, 5);
    a.speed = 2;
    a.moveAngle2 = 90;
    a.accel2 = 1;
    a.speedLimit2 = 3;
    EnemyBullet* released = add(a);
    // The arguments are reused with one change. A count of 2 comes up during the three held
    // frames, and because that moment is not made up for later, this bullet stays where it is
    // after the effect ends.
    a.p1 = 2;  // its count is passed while the effect still holds it
    EnemyBullet* kept = add(a);
    field().gameEffect = 7;
    step(3);
    EXPECT_FLOAT_EQ(released->getSpeed(), 0);
    EXPECT_NEAR(released->getPositionX(), 160, 1e-4);
    EXPECT_TRUE(shows(released, "ring_01.png"));
    EXPECT_FLOAT_EQ(released->getHitDis(), 4);
    field().gameEffect = 0;
    step();  // count 4 of 5: still held
    EXPECT_FLOAT_EQ(released->getSpeed(), 0);
    step();  // count 5: off upward, accelerating from rest
    EXPECT_FLOAT_EQ(released->getMoveAngle(), 90);
    EXPECT_FLOAT_EQ(released->getSpeed(), 1);
    // The released bullet has long gone by now, while the kept one must still show its first
    // direction and place.
    step(5);
    EXPECT_FLOAT_EQ(kept->getMoveAngle(), 0);
    EXPECT_NEAR(kept->getPositionX(), 160, 1e-4);
}

TEST_F(BulletStopsTest, BrakesNearTheShipThenLeavesAimedAtIt) {
    field().myShipPos = {160, 280};
    // The behaviour runs before the move, so the ship is measured from 300, 295 and 290. The limit
    // 100 is 10 squared, and exactly 10 away already counts as near.
    BulletArgs a = rule(35, 100, 6);
    a.moveAngle = 270;
    a.speed = 5;
    a.moveAngle2 = 5;  // above 1: re-aim at the ship
    a.speed2 = 2;
    a.accel2 = 0;
    a.speedLimit2 = 0;
    EnemyBullet* b = add(a);
    step(3);  // within 10 on the third frame: braking by a tenth of 5
    EXPECT_FLOAT_EQ(b->getSpeed(), 4.5f);
    step(3);
    EXPECT_FLOAT_EQ(b->getSpeed(), 3.0f);
    // The six moves are 5, 5, 4.5, 4, 3.5 and 3, together 25, so the bullet ends at 275. That is
    // below the ship at 280, which is why the new aim points up.
    EXPECT_NEAR(b->getPositionY(), 275, 1e-3);
    step();  // count 6: second speeds, aimed back up at the ship
    EXPECT_FLOAT_EQ(b->getSpeed(), 2);
    EXPECT_NEAR(b->getMoveAngle(), 90, 1e-3);
}

TEST_F(BulletStopsTest, EdgeStopBouncesBrakesAndLeavesAsANewKind) {
    struct Case {
        float x, y, angle, bounced;
        bool stops;
    } cases[] = {
        {330, 300, 0, 180, true},
        {-5, 300, 180, 0, true},
        {160, 490, 90, 270, true},
        {160, 39, 270, 270, false},  // the bottom is no edge here
    };
    for (const Case& c : cases) {
        // Braking is spread over 4 frames, so a speed of 4 loses 1 a frame, beginning on the frame
        // of the bounce. The third parameter becomes 2 only for a bullet that was stopped; at the
        // bottom, direction, speed and state all stay as they were.
        BulletArgs a = rule(39, 4, 2);
        a.x = c.x;
        a.y = c.y;
        a.moveAngle = c.angle;
        a.speed = 4;
        EnemyBullet* b = add(a);
        step();
        EXPECT_FLOAT_EQ(b->getMoveAngle(), c.bounced) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(b->getSpeed(), c.stops ? 3 : 4) << c.x << "," << c.y;
        EXPECT_EQ(b->getFuncParam(3), c.stops ? 2 : 0);
        b->removeFromParent(true);
    }
    BulletArgs a = rule(39, 4, 2);
    a.x = 330;
    a.speed = 4;
    secondSet(a, 90, 1);
    EnemyBullet* b = add(a);
    // A third frame of braking would also leave a speed of 1, so it is the direction of 90 and the
    // new kind that prove the bullet has been relaunched.
    step(3);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 90);
    EXPECT_FLOAT_EQ(b->getSpeed(), 1);
    EXPECT_TRUE(showsKind(b, kEnemyBulletSmallBallBlue));
}

TEST_F(BulletStopsTest, EdgeStopWithNoBrakingTimeStopsAtOnce) {
    // Sharing the speed over 0 frames would divide by zero. The bullet must instead stop on the
    // edge frame with its bounce to 180 taken, and the last check catches an infinite or undefined
    // speed.
    BulletArgs a = rule(39, 0);
    a.x = 330;
    a.speed = 4;
    EnemyBullet* b = add(a);
    step();
    EXPECT_FLOAT_EQ(b->getSpeed(), 0);
    step(5);
    EXPECT_NEAR(b->getPositionX(), 330, 1e-4);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 180);
    EXPECT_TRUE(std::isfinite(b->getSpeed()));
}

TEST_F(BulletStopsTest, PauseThenRelaunchAtTheShipAsARedBall) {
    BulletArgs a = rule(48, 2, 0, 0);
    a.speed = 3;
    // Passing moveAngle2 back in leaves the second direction as it was and changes only the
    // speeds.
    secondSet(a, a.moveAngle2, 2);
    EnemyBullet* b = add(a);
    // Two frames of 3 bring x from 160 to 166, and the next 30 frames are the pause. The relaunch
    // aims from this resting place, not from where the bullet was made.
    step(32);
    EXPECT_NEAR(b->getPositionX(), 166, 1e-3);
    EXPECT_FLOAT_EQ(b->getSpeed(), 0);
    step();
    EXPECT_FLOAT_EQ(b->getSpeed(), 2);
    EXPECT_NEAR(b->getMoveAngle(), angleTo(166, 300, 160, 100), 1e-3);
    EXPECT_TRUE(showsKind(b, kEnemyBulletSmallBallRed));
}

TEST_F(BulletStopsTest, EdgeQuakeShakesSixTimesSettlesAndLeaves) {
    BulletArgs a = rule(50);
    a.x = 290;
    a.speed = 2;
    secondSet(a, 90, 3);
    EnemyBullet* b = add(a);
    step();
    EXPECT_EQ(field().soundCount, 1);
    EXPECT_EQ(field().lastChargeType, 99);
    // A charge of type 99 carries the offset of the shaken scene. It is random within 5 on each
    // axis, so only the bound can be checked, whereas the closing call must be exactly 0, 0.
    EXPECT_LE(std::fabs(field().lastChargePos.x), 5);
    EXPECT_LE(std::fabs(field().lastChargePos.y), 5);
    step(12);  // counts 1 to 12
    EXPECT_EQ(field().soundCount, 1);
    EXPECT_EQ(field().chargeCount, 7);  // six shakes and the return
    EXPECT_EQ(field().lastChargePos, eng::Vec2(0, 0));
    EXPECT_EQ(b->getFuncParam(1), 2);
    // This ends at count 41, the last one at rest. Count 42 applies the second set, 30 counts
    // after the last one checked above, and must not shake the scene again.
    step(29);
    EXPECT_FLOAT_EQ(b->getSpeed(), 0);
    EXPECT_NEAR(b->getPositionX(), 290, 1e-4);
    step();
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 90);
    EXPECT_FLOAT_EQ(b->getSpeed(), 3);
    EXPECT_EQ(field().chargeCount, 7);
}

TEST_F(BulletStopsTest, BounceQuakeShakesFiveTimesThenGlows) {
    BulletArgs a = rule(67, 1);
    a.x = 330;
    a.speed = 2;
    a.angleSpeed2 = 1;
    a.angleRange2 = 0;
    secondSpeeds(a, 4);
    EnemyBullet* b = add(a);
    // Unlike behaviour 50, this bullet keeps moving at its first speed while the scene shakes.
    step(10);  // counts 0 to 9
    EXPECT_EQ(field().soundCount, 1);
    EXPECT_EQ(field().chargeCount, 5);
    EXPECT_FLOAT_EQ(b->getSpeed(), 2);
    step();  // count 10: settled, glowing, faster; the direction stays
    EXPECT_EQ(field().chargeCount, 6);
    EXPECT_EQ(field().lastChargePos, eng::Vec2(0, 0));
    EXPECT_FLOAT_EQ(b->getSpeed(), 4);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 180);
    EXPECT_TRUE(showsKind(b, kEnemyBulletGlowRed));
    // From the frame after the glow the course turns by angleSpeed2, 1 degree at a time.
    step();
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 181);
    // The scene is put back once only; a bullet that called it on every later frame would raise
    // the count here.
    step(20);
    EXPECT_EQ(field().chargeCount, 6);
}

TEST_F(BulletStopsTest, QuakingBulletThatGoesPutsTheSceneBack) {
    struct Case { int funcNo; float x; int stepsBefore; bool shaken; };
    // Behaviour 50 stops at the edge and shakes on its first counts (not in
    // the middle of the field); 67 shakes from its bounce until count 10 puts
    // the scene back itself.
    for (const Case k : {Case{50, 290, 4, true}, Case{50, 160, 4, false}, Case{67, 330, 4, true},
                         Case{67, 330, 12, false}}) {
        // Behaviour 67 needs a bounce left and some speed to start its quake, while 50 gets
        // neither, so the one placed at 160 never reaches an edge.
        BulletArgs a = rule(k.funcNo, k.funcNo == 67 ? 1 : 0);
        a.x = k.x;
        a.speed = k.funcNo == 67 ? 2 : 0;
        EnemyBullet* b = add(a);
        step(k.stepsBefore);
        // The counter runs on through all cases and includes the shakes so far, so only the calls
        // made after the bullet is finished are compared. Exactly one call is due if the scene was
        // still displaced, and none if it was at rest.
        const int before = field().chargeCount;
        b->setFinished(true);  // erased, hit or out of life
        step();
        EXPECT_EQ(field().chargeCount - before, k.shaken ? 1 : 0) << k.funcNo << " " << k.stepsBefore;
        if (k.shaken) {
            EXPECT_EQ(field().lastChargeType, 99);
            EXPECT_EQ(field().lastChargePos, eng::Vec2(0, 0));
        }
    }
}

TEST_F(BulletStopsTest, FlameBelowTheShip) {
    // The ship is at y 100 and the test is strict: a bullet level with it is still rice, and the
    // fourth frame, at 95, turns it into a flame. The flame then loses 0.1 of its speed of 5 in
    // its first frame.
    BulletArgs a = rule(53, 3);
    a.y = 110;
    a.moveAngle = 270;
    a.speed = 5;
    secondSet(a, 90, 1);
    EnemyBullet* b = add(a);
    step(3);  // 110, 105, 100: not yet below
    EXPECT_EQ(b->getBulletType(), kEnemyBulletRiceBlue);
    step();
    EXPECT_EQ(b->getBulletType(), kEnemyBulletFlameBlue);
    EXPECT_EQ(b->getBlend(), 1);
    EXPECT_FLOAT_EQ(b->getSpeed(), 4.9f);
    step(2);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 270);
    step();  // three frames after turning
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 90);
    EXPECT_FLOAT_EQ(b->getSpeed(), 1);
}

TEST_F(BulletStopsTest, FadesTowardItsFloorOnceNearTheShip) {
    BulletArgs a = rule(74, 200, 50, -30);
    a.phaseDelay = 1000;  // keeps the phase countdown off the fade counter
    a.speed2 = 400;
    EnemyBullet* b = add(a);
    step(11);
    EXPECT_EQ(b->getOpacity(), 255);
    step();
    EXPECT_EQ(b->getOpacity(), 200);
    // Placing the ship on the bullet starts the fade. From 200 it loses 30 a frame: 170, then 140,
    // 110, 80 and 50, where the floor in the second parameter holds it.
    field().myShipPos = {160, 300};
    step();
    EXPECT_EQ(b->getOpacity(), 170);
    step(4);
    EXPECT_EQ(b->getOpacity(), 50);
    step();
    EXPECT_EQ(b->getOpacity(), 50);
}

TEST_F(BulletStopsTest, SpeedsUnderTheControlEffects) {
    struct Case {
        int funcNo, effect, p1;
        float speed;
    } cases[] = {
        {21, 3, 10, 0.3f}, {21, 0, 10, 2}, {22, 4, 10, 1}, {22, 3, 10, 2},
        {23, 5, 10, 1},    {23, 0, 10, 2}, {72, 28, 0, 2}, {72, 0, 0, 0.5f},
    };
    // Behaviours 21, 22 and 23 are slowed by effects 3, 4 and 5 in turn and otherwise take the
    // second speed of 2; effect 3 does nothing to 22. For 22 and 23 the slow speed is p1 in
    // tenths, 10 giving 1. Behaviour 72 works the other way round and takes the second speed only
    // under effect 28.
    for (const Case& c : cases) {
        BulletArgs a = rule(c.funcNo, c.p1, 90, 100);
        a.speed = 0.5f;
        secondSpeeds(a, 2);
        field().gameEffect = c.effect;
        EnemyBullet* b = add(a);
        step();
        EXPECT_FLOAT_EQ(b->getSpeed(), c.speed) << c.funcNo << " under " << c.effect;
        b->removeFromParent(true);
    }
}

TEST_F(BulletStopsTest, GhostUnderEffectFiveDriftsHarmlesslyFacingItsWay) {
    // The parameters are the drift speed in tenths, its direction and the opacity, so the ghost
    // moves 1 toward 90. The drift does not replace the bullet's own course: once the effect ends
    // it flies at speed2 toward 0.
    BulletArgs a = rule(23, 10, 90, 100);
    a.speed2 = 2;
    field().gameEffect = 5;
    EnemyBullet* b = add(a);
    step();
    EXPECT_FALSE(b->getHitHantei());
    EXPECT_EQ(b->getOpacity(), 100);
    EXPECT_NEAR(b->getPositionY(), 301, 1e-3);  // drifting toward 90
    EXPECT_NEAR(b->getPositionX(), 160, 1e-3);
    EXPECT_FLOAT_EQ(b->getRotation(), 450);  // still faces 0
    field().gameEffect = 0;
    step();
    EXPECT_TRUE(b->getHitHantei());
    EXPECT_EQ(b->getOpacity(), 255);
    EXPECT_NEAR(b->getPositionX(), 162, 1e-3);
}

TEST_F(BulletStopsTest, GrazedBulletsChangeSpeed) {
    BulletArgs a = rule(4, 1);
    a.speed = 1;
    a.speed2 = 3;
    EnemyBullet* once = add(a);
    a = rule(5, 2);
    a.speed = 1;
    a.accel2 = 0.5f;
    a.speedLimit2 = 2;
    EnemyBullet* eased = add(a);
    step();
    EXPECT_FLOAT_EQ(once->getSpeed(), 1);  // not grazed yet
    // The graze flag is set between frames and read on the next one. Behaviour 4 then takes speed2
    // at once, while 5 adds 0.5 a frame, from 1 to 1.5 to 2, and each frame uses one of its count
    // of 2.
    once->setGrazeFlg(true);
    eased->setGrazeFlg(true);
    step();
    EXPECT_FLOAT_EQ(once->getSpeed(), 3);
    EXPECT_FLOAT_EQ(eased->getSpeed(), 1.5f);
    step(3);
    EXPECT_EQ(once->getFuncParam(1), 0);
    EXPECT_FLOAT_EQ(eased->getSpeed(), 2);
    EXPECT_EQ(eased->getFuncParam(1), 0);
}

TEST_F(BulletStopsTest, SecondSpeedsOnceNearTheShipAndAtItsColumn) {
    field().myShipPos = {160, 285};
    BulletArgs a = rule(15, 400);
    a.speed = 1;
    secondSpeeds(a, 3);
    EnemyBullet* near = add(a);
    step();
    EXPECT_FLOAT_EQ(near->getSpeed(), 3);
    EXPECT_EQ(near->getFuncParam(3), 1);

    field().myShipPos = {160, 100};
    BulletArgs c = rule(24, 5);
    c.x = 100;
    c.speed = 10;
    secondSet(c, 270, 3);
    EnemyBullet* column = add(c);
    step(6);  // x 100 .. 150: not yet within 5 of 160
    // At 150 the bullet is still 10 from the ship's column. The seventh frame finds it at 160,
    // where it takes the second direction and speed.
    EXPECT_FLOAT_EQ(column->getMoveAngle(), 0);
    step();
    EXPECT_FLOAT_EQ(column->getMoveAngle(), 270);
    EXPECT_FLOAT_EQ(column->getSpeed(), 3);
}

TEST_F(BulletStopsTest, ReleaseFlagSpeedsUpAndWhitens) {
    BulletArgs a = rule(19, 25);
    a.speed = 3;
    EnemyBullet* b = add(a);
    b->setColor({255, 0, 0});
    step(3);
    EXPECT_FLOAT_EQ(b->getSpeed(), 3);  // the flag is never set in play
    field().eBulettFlg = true;
    step();
    // The factor is a whole-number division, so 25 gives 2 and not 2.5. The next frame must not
    // double the speed again although the flag is still set.
    EXPECT_FLOAT_EQ(b->getSpeed(), 6);  // 25 / 10 is 2
    EXPECT_EQ(b->getColor().g, 255);
    step();
    EXPECT_FLOAT_EQ(b->getSpeed(), 6);
}

TEST_F(BulletStopsTest, SquareSpiralTurnsWhereRisingAndFallingTimesMeet) {
    // One time rises from 0 while the other falls from 30, so they are equal at 15 and the bullet
    // turns by 90. A first parameter of 1 turns it to the left and 0 to the right.
    BulletArgs a = rule(46, 1, 30, 0);
    EnemyBullet* meets = add(a);
    a.p2 = 31;  // an odd sum: the times pass each other
    EnemyBullet* never = add(a);
    // Both times start at 0 and meet on the first frame. The last parameter then lengthens the
    // next leg to 10, whose times meet 5 frames later.
    a = rule(46, 0, 0, 10);
    EnemyBullet* atOnce = add(a);
    step();
    EXPECT_FLOAT_EQ(atOnce->getMoveAngle(), -90);
    step(4);
    EXPECT_FLOAT_EQ(atOnce->getMoveAngle(), -90);
    step();  // t = 5
    EXPECT_FLOAT_EQ(atOnce->getMoveAngle(), -180);
    step(9);  // t = 14
    EXPECT_FLOAT_EQ(meets->getMoveAngle(), 0);
    step();
    EXPECT_FLOAT_EQ(meets->getMoveAngle(), 90);
    step(15);  // t = 30
    EXPECT_FLOAT_EQ(meets->getMoveAngle(), 180);
    step(100);
    EXPECT_FLOAT_EQ(never->getMoveAngle(), 0);
}

TEST_F(BulletStopsTest, TimedTurnsEndAsATalisman) {
    BulletArgs a = rule(38, 3, 1, 2);
    a.moveAngle2 = 10;
    EnemyBullet* b = add(a);
    // The turns of 10 degrees come 3 frames apart, at t 6 and t 9. The nine frames at the end
    // would have room for three more, so the direction staying at 20 shows that the turns are used
    // up.
    step(6);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 0);
    step();  // t = 6
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 10);
    EXPECT_TRUE(shows(b, "fuda_04.png"));
    step(3);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 20);
    step(9);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 20);
}

}  // namespace
