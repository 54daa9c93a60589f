// The remaining bullet behaviours: arrival at an enemy, integer-heading
// homing, pulses of speed, turn and size, placed circles, one-shot changes,
// drawing angles, cadenced turns and re-aims, the top bounce and the sun and
// ball sequences.
#include <cmath>
#include <vector>

#include "bullet_behaviours_fixture.h"

namespace {

class BulletBehaviourMoreTest : public shottest::BulletBehaviourFixture {
protected:
    static float rad(float deg) { return deg * 3.14159265f / 180; }
    // The heading after each of `n` steps.
    std::vector<float> headings(EnemyBullet* b, int n) {
        std::vector<float> seen;
        for (int i = 0; i < n; ++i) {
            step();
            seen.push_back(b->getMoveAngle());
        }
        return seen;
    }
    static void expectSequence(const std::vector<float>& seen, const std::vector<float>& want, const char* what) {
        ASSERT_EQ(seen.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(seen[i], want[i], 1e-3) << what << ", step " << i + 1;
    }
};

// 16: the arrival test waits until t passes phaseDelay + phaseFrames as they
// stand, both counting down while t rises.
TEST_F(BulletBehaviourMoreTest, EndsAtAnEnemyOnlyAfterItsPhase) {
    struct Case {
        int phaseDelay, phaseFrames, enemyId;
        float enemyX;
        int reach, endsOnStep;  // 0: never within 8 steps
    } cases[] = {
        {4, 0, 2, 160, 10, 4},  // t 3 > 4 - 3
        {3, 0, 2, 160, 10, 3},  // t 2 > 3 - 2
        {0, 3, 2, 160, 10, 3},  // the countdown reaches 0 at t 2
        {0, 0, 2, 160, 10, 2},  // t 0 is not above 0
        {0, 0, 2, 170, 10, 0},  // exactly `reach` away is not within it
        {0, 0, 2, 170, 11, 2},
        {0, 0, 5, 160, 10, 0},  // another enemy is near, not enemy 2
    };
    for (const Case& c : cases) {
        field().enemyCount = 0;
        field().addEnemy(c.enemyId, {c.enemyX, 300});
        if (c.enemyId != 2) field().addEnemy(2, {160, 450});
        BulletArgs a = rule(16, c.reach, 2);
        a.phaseDelay = c.phaseDelay;
        a.phaseFrames = c.phaseFrames;
        EnemyBullet* b = add(a);
        for (int i = 1; i <= 8; ++i) {
            step();
            EXPECT_EQ(b->getFinished(), c.endsOnStep != 0 && i >= c.endsOnStep)
                << "delay " << c.phaseDelay << " frames " << c.phaseFrames << " at " << c.enemyX << " step " << i;
        }
        b->removeFromParent(true);
    }
}

// 18: the heading starts as the truncated angle to the enemy moveAngle2
// names (or the direction without one), then always turns by funcParam2.
TEST_F(BulletBehaviourMoreTest, IntegerHeadingHomingStartsAtTheEnemyAndAlwaysTurns) {
    struct Case {
        bool enemy;
        float enemyX, enemyY, moveAngle;
        int heading, next;
    } cases[] = {
        {true, 161, 400, 0, 89, 94},      // 89.43 toward the enemy, truncated; the ship is at 270
        {false, 0, 0, 30.7f, 30, 35},     // no enemy 3: the direction, truncated
        {true, 160, 200, 0, 270, 265},    // the ship straight ahead: a turn away first
    };
    for (const Case& c : cases) {
        field().enemyCount = 0;
        if (c.enemy) field().addEnemy(3, {c.enemyX, c.enemyY});
        BulletArgs a = rule(18, 1, 5);
        a.moveAngle = c.moveAngle;
        a.moveAngle2 = 3.7f;  // enemy 3
        EnemyBullet* b = add(a);
        step();  // t 0: before its moment
        EXPECT_EQ(b->getFuncParam(3), 0);
        EXPECT_FLOAT_EQ(b->getMoveAngle(), c.moveAngle);
        step();  // t 1: the heading is taken, the direction not yet turned
        EXPECT_EQ(b->getFuncParam(3), c.heading) << c.enemyX;
        EXPECT_FLOAT_EQ(b->getMoveAngle(), c.moveAngle);
        step();
        EXPECT_FLOAT_EQ(b->getMoveAngle(), static_cast<float>(c.next)) << c.enemyX;
        EXPECT_EQ(b->getFuncParam(3), c.next);
        b->removeFromParent(true);
    }
}

// 25: speed2 + speedLimit2 x sin(moveAngle2 + accel2 x t).
TEST_F(BulletBehaviourMoreTest, PulsingSpeed) {
    BulletArgs a = rule(25);
    a.speed = 7;
    a.speed2 = 2;
    a.speedLimit2 = 1;
    a.moveAngle2 = 90;
    a.accel2 = 90;
    EnemyBullet* b = add(a);
    const float want[] = {3, 2, 1, 2};
    for (float w : want) {
        step();
        EXPECT_NEAR(b->getSpeed(), w, 1e-5);
    }
    EXPECT_NEAR(b->getPositionX(), 168, 1e-3);
}

// 40: the counter runs first; from funcParam1 on the turn rate is
// moveAngle2 + angleSpeed2 x sin(angleRange2 x (n - funcParam1) + speed2),
// felt by the direction from the next frame's turn.
TEST_F(BulletBehaviourMoreTest, WaveringTurnRate) {
    BulletArgs a = rule(40, 2);
    a.moveAngle2 = 1;
    a.angleSpeed2 = 2;
    a.angleRange2 = 90;
    a.speed2 = 90;
    EnemyBullet* b = add(a);
    // Rates 3, 1, -1, 1 from t 1.
    expectSequence(headings(b, 6), {0, 0, 3, 4, 3, 4}, "wavering");
    EXPECT_EQ(b->getFuncParam(3), 6);
}

// 26: (funcParam1, funcParam2) + R (cos A, sin A), R = funcParam3 x
// sin(speedLimit2 + accel2 t), A = moveAngle + speed t, with the direction
// and the speed as the turn and the acceleration leave them that frame.
TEST_F(BulletBehaviourMoreTest, OrbitOfAFixedCentre) {
    struct Case {
        float moveAngle, angleSpeed, speed, accel, speedLimit, phase, pulse;
        float wantA[3], wantR[3];
    } cases[] = {
        {0, 0, 90, 0, 0, 90, 0, {0, 90, 180}, {50, 50, 50}},
        {0, 30, 0, 45, 90, 90, 0, {30, 150, 270}, {50, 50, 50}},  // turns 30, speeds 45, 90, 90
        {90, 0, 0, 0, 0, 0, 30, {90, 90, 90}, {0, 25, 43.30127f}},
    };
    for (const Case& c : cases) {
        BulletArgs a = rule(26, 160, 240, 50);
        a.moveAngle = c.moveAngle;
        a.angleSpeed = c.angleSpeed;
        a.speed = c.speed;
        a.accel = c.accel;
        a.speedLimit = c.speedLimit;
        a.speedLimit2 = c.phase;
        a.accel2 = c.pulse;
        EnemyBullet* b = add(a);
        for (int t = 0; t < 3; ++t) {
            step();
            expectAt(b, 160 + c.wantR[t] * std::cos(rad(c.wantA[t])), 240 + c.wantR[t] * std::sin(rad(c.wantA[t])),
                     "orbit");
        }
        b->removeFromParent(true);
    }
}

// 33: (moveAngle2, angleRange2) + speed t (cos, sin)(moveAngle) +
// speed2 (cos, sin)(angleSpeed2 t); it faces the way it went since the last
// frame, the first frame from (accel2, speedLimit2).
TEST_F(BulletBehaviourMoreTest, DriftingCircleFacesItsMotion) {
    BulletArgs a = rule(33);
    a.moveAngle2 = 100;
    a.angleRange2 = 200;
    a.speed = 2;
    a.speed2 = 10;
    a.angleSpeed2 = 90;
    a.accel2 = 110;
    a.speedLimit2 = 190;
    EnemyBullet* b = add(a);
    step();
    expectAt(b, 110, 200, "t 0");
    EXPECT_NEAR(b->getRotation(), 360, 1e-3);  // up from (110, 190)
    step();
    expectAt(b, 102, 210, "t 1");
    EXPECT_NEAR(b->getRotation(), 450 - angleTo(110, 200, 102, 210), 1e-3);
    step();
    expectAt(b, 94, 200, "t 2");
    const float downLeft = angleTo(102, 210, 94, 200);
    ASSERT_GT(downLeft, 180);  // turned positive
    EXPECT_NEAR(b->getRotation(), 450 - downLeft, 1e-3);
}

// 43 and 73: the sprite's scale and the hit radius follow a sine; 43 from
// its delay on, 73 on its own counter from the first frame.
TEST_F(BulletBehaviourMoreTest, PulsingSizes) {
    EnemyBulletKind k;
    ASSERT_TRUE(enemyBulletKind(kEnemyBulletRiceBlue, k));
    BulletArgs late = rule(43, 2);
    late.speed2 = 2;
    late.accel2 = 0.5f;
    late.speedLimit2 = 90;
    BulletArgs own = rule(73, 0, 0, 1);
    own.moveAngle2 = 1;
    own.angleSpeed2 = 0.5f;
    own.angleRange2 = 90;
    own.speed2 = 90;
    struct Case {
        BulletArgs args;
        float want[5];
    } cases[] = {
        {late, {1, 2, 2.5f, 2, 1.5f}},  // unchanged until its counter reaches 2
        {own, {1, 0.5f, 1, 1.5f, 1}},   // counter from 1, phase 90
    };
    for (const Case& c : cases) {
        EnemyBullet* b = add(c.args);
        for (float w : c.want) {
            step();
            EXPECT_NEAR(b->getScale(), w, 1e-5) << c.args.funcNo;
            EXPECT_NEAR(b->getHitDis(), k.hitDis * w, 1e-5) << c.args.funcNo;
        }
        if (c.args.funcNo == 73) {
            EXPECT_NEAR(b->getBulletScale(), 1, 1e-5);
        }
        b->removeFromParent(true);
    }
}

// 44: only with funcParam1 1, once below funcParam2: the second motion set,
// whose turn then runs on.
TEST_F(BulletBehaviourMoreTest, SecondSetOnceBelowAHeight) {
    struct Case {
        int p1;
        bool takes;
    } cases[] = {{1, true}, {0, false}, {2, false}};
    for (const Case& c : cases) {
        BulletArgs a = rule(44, c.p1, 250);
        a.moveAngle = 270;
        a.speed = 20;
        secondSet(a, 0, 3);
        a.angleSpeed2 = 5;
        EnemyBullet* b = add(a);
        step(3);  // at 300, 280, 260
        EXPECT_FLOAT_EQ(b->getMoveAngle(), 270);
        step();  // at 240
        EXPECT_FLOAT_EQ(b->getMoveAngle(), c.takes ? 0 : 270) << c.p1;
        EXPECT_FLOAT_EQ(b->getSpeed(), c.takes ? 3 : 20) << c.p1;
        step();
        EXPECT_FLOAT_EQ(b->getMoveAngle(), c.takes ? 5 : 270) << c.p1;
        b->removeFromParent(true);
    }
}

// 45: once, an opacity and a size; later changes stay.
TEST_F(BulletBehaviourMoreTest, OpacityAndSizeSetOnce) {
    BulletArgs a = rule(45, 100);
    a.speed2 = 1.5f;
    EnemyBullet* b = add(a);
    step();
    EXPECT_EQ(b->getOpacity(), 100);
    EXPECT_FLOAT_EQ(b->getScale(), 1.5f);
    EXPECT_EQ(b->getFuncParam(3), 1);
    b->setOpacity(255);
    b->setScale(1);
    step(2);
    EXPECT_EQ(b->getOpacity(), 255);
    EXPECT_FLOAT_EQ(b->getScale(), 1);
}

// 49 and 56 draw the sprite at their own angle instead of its direction,
// only for a kind that does not spin by itself.
TEST_F(BulletBehaviourMoreTest, OwnDrawingAngles) {
    struct Case {
        int funcNo, kind, p1, p2;
        float want;
    } cases[] = {
        {49, kEnemyBulletRiceBlue, 1, 250, 450 - 35},  // 30 + 2.5 a frame
        {49, kEnemyBulletRiceBlue, 0, 250, 450 - 25},
        {49, kEnemyBulletRiceBlue, 2, 250, 450 - 30},  // the spin angle as created
        {56, kEnemyBulletRiceBlue, 100, 0, 450 - 100},
        {49, kEnemyBulletSmallStarRed, 1, 250, 450 - 26},  // its own spin: -2 a frame
        {56, kEnemyBulletSmallStarRed, 100, 0, 450 - 26},
    };
    for (const Case& c : cases) {
        BulletArgs a = rule(c.funcNo, c.p1, c.p2);
        a.kind = c.kind;
        a.moveAngle = 30;
        a.angleSpeed = 10;  // facing would give 400 after two frames
        a.speed = 1;
        EnemyBullet* b = add(a);
        step(2);
        EXPECT_NEAR(b->getRotation(), c.want, 1e-4) << c.funcNo << " kind " << c.kind << " p1 " << c.p1;
        EXPECT_FLOAT_EQ(b->getMoveAngle(), 50);
        b->removeFromParent(true);
    }
}

// 52: every funcParam1 frames the heading is funcParam2 x a random number
// in -funcParam3..funcParam3.
TEST_F(BulletBehaviourMoreTest, RandomHeadingsOnTheirCadence) {
    struct Case {
        int every;
        std::vector<float> want;
    } cases[] = {
        {3, {0, 1, 2, 0, 1, 2, 0}},
        {0, {0, 1, 2, 3, 4, 5, 6}},  // a cadence of 0: only at t 0
    };
    for (const Case& c : cases) {
        BulletArgs a = rule(52, c.every, 90, 0);
        a.moveAngle = 45;
        a.angleSpeed = 1;
        EnemyBullet* b = add(a);
        expectSequence(headings(b, 7), c.want, "cadence");
        b->removeFromParent(true);
    }
    EnemyBullet* b = add(rule(52, 1, 90, 1));
    bool seen[3] = {};
    for (float h : headings(b, 40)) {
        const bool quarter = h == -90 || h == 0 || h == 90;
        ASSERT_TRUE(quarter) << h;
        seen[static_cast<int>(h) / 90 + 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);

    // A multiplier of 2^30: the product leaves the int range without wrapping.
    const float unit = 1073741824.0f;
    EnemyBullet* wide = add(rule(52, 1, 1 << 30, 4));
    bool beyondInt = false;
    for (float h : headings(wide, 40)) {
        const float r = h / unit;
        ASSERT_EQ(r, std::trunc(r)) << h;
        ASSERT_LE(std::fabs(r), 4) << h;
        beyondInt = beyondInt || std::fabs(h) > 2147483648.0f;
    }
    EXPECT_TRUE(beyondInt);
}

// 58: every funcParam1 frames the heading and the turn rate swing by the
// second values, one way then back.
TEST_F(BulletBehaviourMoreTest, SwingsOfHeadingAndTurn) {
    BulletArgs a = rule(58, 3);
    a.moveAngle2 = 30;
    a.angleSpeed2 = 1;
    EnemyBullet* b = add(a);
    expectSequence(headings(b, 8), {30, 31, 32, 3, 3, 3, 33, 34}, "swing");
    EXPECT_EQ(b->getFuncParam(2), 3);
    EXPECT_FLOAT_EQ(b->getRotation(), 450 - 34);
}

// 63: from funcParam1, every funcParam2 frames: back to moveAngle2 with the
// turn and its limit reversed (the limit still counts from the first base).
TEST_F(BulletBehaviourMoreTest, ResetsWithTheTurnReversed) {
    BulletArgs a = rule(63, 2, 3);
    a.moveAngle2 = 90;
    a.angleSpeed2 = -5;
    a.angleRange2 = 0;
    EnemyBullet* b = add(a);
    expectSequence(headings(b, 7), {0, 0, 90, 95, 100, 90, 95}, "reset");

    a = rule(63, 2, 100);
    a.moveAngle2 = 0;
    a.angleSpeed2 = -5;
    a.angleRange2 = -10;  // a cap of +10 once reversed
    b = add(a);
    expectSequence(headings(b, 6), {0, 0, 0, 5, 10, 10}, "capped");
}

// 64: at t 0 a shot at the ship on the second speeds, at funcParam2 the
// second way at speed2 without acceleration; then nothing more.
TEST_F(BulletBehaviourMoreTest, AimedThenSentTheSecondWay) {
    BulletArgs a = rule(64, 1, 4);
    a.moveAngle2 = 45;
    a.speed2 = 2;
    a.accel2 = 0.5f;
    a.speedLimit2 = 4;
    EnemyBullet* b = add(a);
    step();
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 270);
    EXPECT_FLOAT_EQ(b->getSpeed(), 2.5f);
    step(3);
    EXPECT_FLOAT_EQ(b->getSpeed(), 4);
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 270);
    step();  // t 4
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 45);
    EXPECT_FLOAT_EQ(b->getSpeed(), 2);
    step(4);  // t 8: neither branch
    EXPECT_FLOAT_EQ(b->getMoveAngle(), 45);
    EXPECT_FLOAT_EQ(b->getSpeed(), 2);
}

// 76: bounces off the top only, with a scatter and the second speeds, and
// turns into a pink wedge with funcParam2 0.
TEST_F(BulletBehaviourMoreTest, TopBounceWithTheSecondSpeeds) {
    struct Case {
        float x, y, angle;
        int p1, p2;
        float want;
        bool bounces;
    } cases[] = {
        {160, 490, 80, 1, 0, 280, true},
        {160, 490, 80, 1, 1, 280, true},
        {160, 490, 400, 1, 1, -40, true},  // no correction of the result
        {330, 300, 0, 1, 0, 0, false},     // the sides are no edge here
        {160, 39, 270, 1, 0, 270, false},  // nor the bottom
        {160, 490, 80, 0, 0, 80, false},
    };
    for (const Case& c : cases) {
        BulletArgs a = rule(76, c.p1, c.p2);
        a.x = c.x;
        a.y = c.y;
        a.moveAngle = c.angle;
        a.speed = 1;
        a.speed2 = 3;
        a.accel2 = 0.5f;
        a.speedLimit2 = 5;
        EnemyBullet* b = add(a);
        step();
        EXPECT_FLOAT_EQ(b->getMoveAngle(), c.want) << c.x << "," << c.y << " " << c.angle;
        EXPECT_FLOAT_EQ(b->getSpeed(), c.bounces ? 3.5f : 1) << c.x << "," << c.y;
        EXPECT_TRUE(showsKind(b, c.bounces && c.p2 == 0 ? kEnemyBulletWedgePink : kEnemyBulletRiceBlue));
        step();  // still above the top, but out of bounces
        EXPECT_FLOAT_EQ(b->getMoveAngle(), c.want);
        EXPECT_FLOAT_EQ(b->getSpeed(), c.bounces ? 4 : 1);
        b->removeFromParent(true);
    }
    BulletArgs a = rule(76, 1, 1, 10);
    a.y = 490;
    a.moveAngle = 80;
    EnemyBullet* b = add(a);
    step();
    EXPECT_GE(b->getMoveAngle(), 270);
    EXPECT_LE(b->getMoveAngle(), 290);
}

// 54 with funcParam1 0 and 2: a red ball then the sun, additive; and an
// orange ball growing tiny, small, mid on the second speeds.
TEST_F(BulletBehaviourMoreTest, SunAndBallSequences) {
    EnemyBullet* sun = add(rule(54, 0, 2, 0));
    BulletArgs a = rule(54, 2, 2, 0);
    a.speed = 1;
    secondSpeeds(a, 2);
    EnemyBullet* ball = add(a);
    struct Frame {
        int sunKind, ballKind;
    } frames[] = {
        {kEnemyBulletMidBallRed, kEnemyBulletTinyBallOrange},  // t 0
        {kEnemyBulletMidBallRed, kEnemyBulletTinyBallOrange},
        {kEnemyBulletSun, kEnemyBulletSmallBallOrange},  // t 2
        {kEnemyBulletSun, kEnemyBulletSmallBallOrange},
        {kEnemyBulletSun, kEnemyBulletMidBallOrange},  // t 4: the sun's sequence is over
        {kEnemyBulletSun, kEnemyBulletMidBallOrange},
        {kEnemyBulletSun, kEnemyBulletMidBallOrange},  // t 6: so is the ball's
    };
    for (const Frame& f : frames) {
        step();
        EXPECT_TRUE(showsKind(sun, f.sunKind)) << f.sunKind;
        EXPECT_TRUE(sun->getBlendFunc() == eng::BlendFunc::additive());
        EXPECT_TRUE(showsKind(ball, f.ballKind)) << f.ballKind;
        EXPECT_FALSE(ball->getBlendFunc() == eng::BlendFunc::additive());
        EXPECT_FLOAT_EQ(ball->getSpeed(), 2);
    }
    EXPECT_EQ(sun->getFuncParam(3), 4);
}

}  // namespace
