// Stage 4, fifth boss: streams of rings from points near the boss, braking
// bursts of one colour, interleaved hail fans, a spiral of wedges that stops
// and sets off at the ship, turning hail rings, weaving beans, and arms of
// mines swinging around the boss.
#include "patterns/stage04_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {


// A ring fired as a short volley that turns and slows from the boss.
BulletRecord turningRing(int kind, float angle, float speed, int ways, int volleys, int turn, float slowDown) {
    // Volley n leaves turned by n times `turn` and with n times slowDown added to its speed: speed
    // 2, four volleys and -0.02 give 2, 1.98, 1.96 and 1.94.
    BulletRecord r = ringShot(kind, speed, ways);
    r.moveAngle = angle;
    r.volleyCount = static_cast<int16_t>(volleys);
    r.volleyInterval = 1;
    r.volleyAngleStep = static_cast<int16_t>(turn);
    r.volleySpeedStep = slowDown;
    return r;
}

void phase11(PatternCall& c) {
    struct Row { int P, A; float speed; int volleys; };
    static constexpr Row kRows[4] = {{36, 180, 2, 4}, {24, 180, 2, 5}, {18, 90, 2.5f, 6}, {12, 90, 3, 8}};
    // Stands before the early return so that the boss also moves on frames that fire nothing. A
    // level without a row leaves p null and ends the call below.
    c.wander(stage04::wanderRule());
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeShot3);
    for (int k = 0; k < 4; ++k) {
        const int dx = MyMathUtil::random(-80, 80);
        const int dy = MyMathUtil::random(-80, 80);
        // Drawn anew for each stream, which varies it within a quadrant. With A 90 the four
        // streams cover 1 to 90, 91 to 180, 181 to 270 and 271 to 360. With A 180 the last two
        // fall on the quadrants of the first two, since 361 to 450 is 1 to 90 again.
        const int a = MyMathUtil::random(1, 90);
        BulletRecord r = turningRing(kEnemyBulletRingBlue, fl(a + p->A * k), p->speed, 1, p->volleys,
                                     k % 2 == 0 ? 2 : -2, -0.02f);
        r.waySpread = 0;
        // Near the left edge x can come out at exactly -1, which then reads as
        // the boss's own x; the stage keeps that.
        r.x = c.x + fl(dx);
        r.y = c.y + fl(dy);
        c.fire(r);
    }
}

// The colour of one braking burst, from random(0, 15).
int burstKind(int r) {
    // Each of the four colours has three places as a tiny ball and one as a small star, so one
    // burst in four is made of stars. r is the index itself and has to lie in 0 to 15.
    static constexpr int kKinds[16] = {
        kEnemyBulletTinyBallGreen, kEnemyBulletTinyBallGreen, kEnemyBulletTinyBallGreen,
        kEnemyBulletTinyBallCyan, kEnemyBulletTinyBallCyan, kEnemyBulletTinyBallCyan,
        kEnemyBulletTinyBallBlue, kEnemyBulletTinyBallBlue, kEnemyBulletTinyBallBlue,
        kEnemyBulletTinyBallPurple, kEnemyBulletTinyBallPurple, kEnemyBulletTinyBallPurple,
        kEnemyBulletSmallStarGreen, kEnemyBulletSmallStarCyan, kEnemyBulletSmallStarBlue,
        kEnemyBulletSmallStarPurple,
    };
    return kKinds[r];
}

void phase12(PatternCall& c) {
    struct Row { int G, sound, T; double B; int K; };
    static constexpr Row kRows[4] = {{18, kSeShot3, 30, 0.5, 6}, {12, kSeShot3, 20, 0.6, 6},
                                     {8, kSeShot2, 15, 0.8, 9}, {6, kSeShot2, 12, 0.8, 10}};
    c.wander(stage04::wanderMiddle());
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->G)) return;
    c.sound(p->sound);
    const int kind = burstKind(MyMathUtil::random(0, 15));
    for (int i = 0; i < 360 / p->T; ++i) {
        // One bullet at a random angle in each slot of T degrees keeps the burst even around the
        // boss. With T 30 there are 12 slots, and slot 2 covers 61 to 90. T divides 360 in all
        // four rows; a remainder would leave an empty wedge.
        const int a = p->T * i + MyMathUtil::random(1, p->T);
        const int rho = MyMathUtil::random(30, 60);
        const int angle = MyMathUtil::random(1, 360);
        const int limit = MyMathUtil::random(0, p->K);
        BulletRecord r = singleShot(kind, 6);
        c.placeAt(r, fl(rho), fl(a));
        r.moveAngle = fl(angle);
        r.speedLimit = dstep(p->B, 0.1, limit);
        r.accel = -0.2f;
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { float speed; int ways, volleys; };
    static constexpr Row kRows[4] = {{1.5f, 4, 4}, {1.8f, 5, 5}, {2.2f, 6, 7}, {2.5f, 8, 8}};
    c.wander(stage04::wanderRule());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The blue rings count in word(0), the red ones in word(1). Neither is set back in this phase,
    // so the turning goes on from one burst to the next, 18 degrees a ring and in opposite
    // directions.
    if (burst(c.f, 320, 159, 20)) {
        c.sound(kSeShot3);
        c.fire(turningRing(kEnemyBulletHailBlue, fl(90 - 18 * c.word(0)), p->speed, p->ways, p->volleys, -2,
                           -0.025f));
        c.word(0) += 1;
    }
    if (windowFrom(c.f, 91, 20, 320, 159)) {
        c.sound(kSeShot3);
        c.fire(turningRing(kEnemyBulletHailRed, fl(90 + 18 * c.word(1)), p->speed, p->ways, p->volleys, 2,
                           -0.025f));
        c.word(1) += 1;
    }
}

void phase14(PatternCall& c) {
    struct Row { int P, G; double s; int R; float accel2, limit2; };
    static constexpr Row kRows[4] = {{350, 10, 5.5, 10, 0.01f, 1.5f}, {250, 8, 4.5, 12, 0.02f, 1.8f},
                                     {200, 6, 3.5, 18, 0.02f, 2}, {160, 4, 2.5, 20, 0.03f, 2.5f}};
    c.wander(stage04::wanderMiddle());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Has to run before the burst, which can fire on this same frame and reads the start angle
    // from word(2), the wave count from word(0) and the turning direction from word(1).
    if (c.periodStart(every(c.f, p->P), 0, 1)) c.word(2) = MyMathUtil::random(0, 360);
    if (!burst(c.f, p->P, 99, p->G)) return;
    c.sound(kSeJingle);
    const double turn = p->s * c.word(0);
    // From a start of 100, a turn of 5.5 gives 105 one way and 94 the other. Below zero the cut
    // goes upward: 3 less 5.5 gives -2.
    const int a0 = static_cast<int>(c.odd(1) ? c.word(2) - turn : c.word(2) + turn);  // toward zero
    for (int k = 0; k < p->R; ++k) {
        // Relies on the seven wedge kinds having consecutive numbers from red on.
        const int kind = kEnemyBulletWedgeRed + MyMathUtil::random(0, 6);
        BulletRecord r = singleShot(kind, 5.4f, 1);
        r.moveAngle = fl(a0 + 360 / p->R * k);
        // 5.4 / 0.09 is 60, so the wedge comes to rest just as phaseDelay runs out. Speed, brake
        // and delay have to change together to keep that stop.
        r.accel = -0.09f;
        r.phaseDelay = 60;
        r.phaseFrames = 15;
        r.accel2 = p->accel2;
        r.speedLimit2 = p->limit2;
        r.outCheckDelay = 240;
        r.funcNo = 10;  // at the switch each wedge turns straight at the ship
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase15(PatternCall& c) {
    struct Row { int P; float vA, vB; int volleys; };
    static constexpr Row kRows[4] = {{45, 2, 1.5f, 5}, {30, 2, 1.5f, 8}, {22, 2.5f, 2, 8}, {15, 3, 2.5f, 8}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        c.sound(kSeShot3);
        // Eight ways lie 45 degrees apart, so a step of 22.5 sets each ring into the gaps of the
        // one before. Stepping up or down gives the same two positions; the red and blue rings
        // differ in speed and in the sign of the volley turn.
        const float a = static_cast<float>(22.5 + 22.5 * c.word(1));
        c.fire(turningRing(kEnemyBulletHailRed, a, p->vA, 8, p->volleys, -1, -0.01f));
        c.word(1) += 1;
    }
    if (everyFrom(c.f, 1, p->P)) {
        c.sound(kSeShot3);
        const float a = static_cast<float>(22.5 - 22.5 * c.word(0));
        c.fire(turningRing(kEnemyBulletHailBlue, a, p->vB, 8, p->volleys, 1, -0.01f));
        c.word(0) += 1;
    }
}

void phase16(PatternCall& c) {
    struct Row { int G; double a; int H, C, b, ways; float speed; };
    static constexpr Row kRows[4] = {{12, 40.5, 24, 110, 7, 10, 1}, {8, 27, 16, 70, 7, 12, 1.2f},
                                     {6, 20.5, 12, 70, 11, 15, 1.5f}, {4, 13.5, 8, 70, 7, 20, 2}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->G)) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        BulletRecord r = singleShot(byParity(n, kEnemyBulletBeanCyan, kEnemyBulletBeanGreen), 1.2f, 1);
        // With a 40.5, nine steps make 364.5 degrees, so the tenth volley starts 4.5 degrees past
        // the first and the star creeps around instead of repeating.
        r.moveAngle = static_cast<float>(p->a * n);
        r.angleSpeed2 = 2;  // behaviour 40: a turn of 2 sin(3 t) degrees a frame
        r.angleRange2 = 3;
        r.funcNo = 40;
        r.volleyCount = 6;
        r.volleyInterval = 8;
        c.fire(r);
        c.word(0) += 1;
    }
    if (windowFrom(c.f, 1, p->H, p->C, 47)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletRingGreen, p->speed, p->ways);
        r.moveAngle = fl(90 + p->b * c.word(2));
        c.fire(r);
        c.word(2) += 1;
    }
}

void phase17(PatternCall& c) {
    struct Row { int G, drifterEvery; float drift; };
    // drifterEvery: the drifters come with every emission n whose n % drifterEvery is 0.
    static constexpr Row kRows[4] = {{5, 3, 0.3f}, {4, 2, 0.5f}, {3, 1, 0.5f}, {3, 1, 0.5f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->G)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const float b = static_cast<float>(90 + 0.2 * n);
    // The angle is in degrees: rho swings between 90 and 150 once in 600 emissions, while b needs
    // 1800 for a full turn.
    const float rho = 120 + 30 * MyMathUtil::sin(static_cast<float>(0.6 * n));
    const int life = MyMathUtil::random(60, 100);
    // A point of an arm: rho out along the arm's angle, then d along the swing.
    // The arms reach past the edges, where a point can land on exactly -1 and
    // so on the boss's own coordinate.
    auto place = [&](BulletRecord& r, float arm, float d, float swing) {
        r.x = c.x + rho * MyMathUtil::cos(b + arm) + d * MyMathUtil::cos(swing);
        r.y = c.y + rho * MyMathUtil::sin(b + arm) + d * MyMathUtil::sin(swing);
    };
    for (int j = 0; j < 3; ++j) {
        for (int m = 0; m < 4; ++m) {
            const int d = 100 + MyMathUtil::random(-10, 10);
            const int angle = MyMathUtil::random(1, 360);
            BulletRecord r = singleShot(kEnemyBulletRingGreen, 0);
            // At speed 0 the mine stays where it is put. The four of one arm differ in place by d
            // alone, so they lie on a line about 20 long, which circles the arm's point once in 60
            // emissions.
            place(r, fl(120 * j), fl(d), fl(120 * j + 6 * n));
            r.moveAngle = fl(angle);
            r.lifeFrames = static_cast<int16_t>(life);
            c.fire(r);
        }
    }
    // Emission 0 brings drifters in every row. drifterEvery is a divisor, so a row may not hold 0
    // for it.
    if (n % p->drifterEvery == 0) {
        for (const int k : {0, 120, 240}) {
            const int e = MyMathUtil::random(-10, 10);
            const int d = 100 + MyMathUtil::random(-10, 10);
            const int angle = MyMathUtil::random(1, 360);
            BulletRecord r = singleShot(kEnemyBulletRingCyan, p->drift);
            place(r, fl(k), fl(d), fl(k + 6 * n + e));
            r.moveAngle = fl(angle);
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

}  // namespace

void stage04Boss5(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
