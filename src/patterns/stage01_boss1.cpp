// Stage 1, first boss: aimed sweeping fans, turning rings, a dark scatter.
#include "patterns/pattern_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// An aimed fan of n bullets sweeping from aim + A by D per bullet (the other
// way on odd volleys), each one slower by C. volleys 0 is the plain single
// volley of phase 13; otherwise the records repeat with interval 2.
void sweepFan(PatternCall& c, int n, float A, float D, float B, float C, int sound, int volleys) {
    c.sound(sound);
    // Read once, so the whole fan is laid out around one direction.
    const float aim = c.aim();
    const int s = paritySign(c.word(0));
    for (int i = 0; i < n; ++i) {
        BulletRecord r = singleShot(kEnemyBulletRingGreen, B - C * static_cast<float>(i));
        // With A 72, D 18 and n 10 an even volley runs from aim + 72 down to aim - 90, with bullet
        // 4 exactly on the aim; an odd volley mirrors this, from aim - 72 up to aim + 90. At B 1.8
        // and C 0.1 the speeds fall from 1.8 to 0.9.
        r.moveAngle = aim + static_cast<float>(s) * (A - D * static_cast<float>(i));
        if (volleys > 0) {
            r.volleyCount = static_cast<int16_t>(volleys);
            r.volleyInterval = 2;
            r.volleySpeedStep = -0.5f;
        }
        c.fire(r);
    }
    // Counted per fan, not per bullet, so the side changes from one fan to the next. Phases 11 and
    // 13 do not reset the word, so the alternation carries on across their periods.
    c.word(0) += 1;
}

void phase11(PatternCall& c) {
    struct Row { float A, D; int n; float B, C; int V; float S; int W, U; };
    static constexpr Row kRows[4] = {
        {72, 18, 10, 1.8f, 0.1f, 1, 1.5f, 12, 1},
        {72, 18, 10, 2.0f, 0.1f, 1, 2.0f, 18, 2},
        {77, 11, 12, 3.6f, 0.15f, 2, 2.0f, 24, 2},
        {72, 9, 15, 3.6f, 0.15f, 2, 2.0f, 30, 2},
    };
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Four fans fall in each window: frames 0, 15, 30, 45, then 210, 225, 240, 255, since the step
    // counts from frame 0 and not from the window's start.
    if (burst(c.f, 200, 59, 15)) sweepFan(c, p->n, p->A, p->D, p->B, p->C, kSeShot3, p->V);
    if (everyFrom(c.f, 101, 200)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletSmallBallYellow, p->S, p->W);
        // On Easy U is 1, so the interval and the two steps below have no second volley to act on.
        r.volleyCount = static_cast<int16_t>(p->U);
        r.volleyInterval = 10;
        r.volleyAngleStep = 6;
        r.volleySpeedStep = -0.5f;
        r.moveAngle = static_cast<float>(MyMathUtil::random(1, 360));
        c.fire(r);
    }
}

void phase12(PatternCall& c) {
    struct Row { int P, n; float E, L, M; };
    static constexpr Row kRows[4] = {
        {100, 8, 45, 1.5f, 0.1f}, {100, 12, 30, 1.8f, 0.2f}, {90, 18, 20, 2.2f, 0.3f}, {85, 24, 15, 3.0f, 0.4f},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Has to run before the burst test: on frame 0, and at every period start when P is 90, the
    // same frame also fires a ring, which needs k already back at 0.
    c.periodStart(every(c.f, p->P), 0, 1);
    // Any 75 frames in a row hold exactly five multiples of 15, so k runs from 0 to 4 in a full
    // window. The formulas below rely on that range.
    if (!burst(c.f, p->P, 74, 15)) return;
    c.sound(kSeShot3);
    const int k = c.word(0);
    const bool oddWindow = c.odd(1);
    for (int i = 0; i < p->n; ++i) {
        const float turn = static_cast<float>(10 * k);
        // Successive rings turn by 10 degrees, one way in odd windows and the other way in even
        // ones.
        const float a = 90.0f + (oddWindow ? turn : -turn) + p->E * static_cast<float>(i);
        BulletRecord r = singleShot(kEnemyBulletSmallBallYellow, 3);
        // 3 - 0.1 x 30 = 0: the braking uses up the starting speed just as the phase delay ends,
        // so speed, accel and phaseDelay should be changed together.
        r.accel = -0.1f;
        r.phaseDelay = 30;
        r.accel2 = 0.02f;
        r.outCheckDelay = 200;
        // The starting distance cycles through 40, 60, 80 and 100 units with the bullet index,
        // which staggers the ring.
        c.placeAt(r, static_cast<float>(40 + 20 * (i % 4)), a);
        r.moveAngle = a;
        // Gives 60, 48, 36, 24 and 12 for k 0 to 4; a sixth ring in the window would bring it to
        // 0.
        r.phaseFrames = static_cast<int16_t>(60 - 12 * k);
        // The second direction swings 160 degrees against the side to which the rings turn.
        r.moveAngle2 = oddWindow ? a - 160 : a + 160;
        r.speedLimit2 = p->L - p->M * static_cast<float>(k);
        c.fire(r);
    }
    c.word(0) = k + 1;
}

void phase13(PatternCall& c) {
    struct Row { float A, D; int nEven, nOdd; float B, C; int W; };
    static constexpr Row kRows[4] = {
        {72, 18, 10, 10, 2.0f, 0.1f, 6},
        {72, 18, 10, 10, 2.5f, 0.15f, 8},
        {60, 12, 12, 15, 3.3f, 0.15f, 10},
        {63, 9, 15, 15, 3.6f, 0.15f, 12},
    };
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The parity of word 0 picks the bullet count here and the sweep side inside sweepFan, which
    // raises the word only at its end, so both see the same value. On Hard one side has 12 bullets
    // and the other 15.
    if (burst(c.f, 200, 79, 10))
        sweepFan(c, byParity(c.word(0), p->nEven, p->nOdd), p->A, p->D, p->B, p->C, kSeShot2, 0);
    // Two rings per window, on frames 101 and 131, then 311 and 341: the step of 30 does not
    // divide 200, so the start drifts inside the window.
    if (windowFrom(c.f, 101, 30, 200, 59)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletMidBallYellow, 1.6f, p->W);
        // Word 1 counts this phase's rings and is not reset between windows, so each ring
        // continues the 16 degree turn of the last.
        r.moveAngle = static_cast<float>(16 * c.word(1));
        c.word(1) += 1;
        c.fire(r);
    }
}

void phase14(PatternCall& c) {
    struct Row { int n; float G; int Q; float T; int W, R, K; float H; int m; };
    static constexpr Row kRows[4] = {
        {8, 45, 180, 1.0f, 10, 12, 2, 0.6f, 4},
        {8, 45, 120, 1.5f, 15, 10, 3, 0.8f, 5},
        {15, 24, 60, 1.5f, 20, 8, 4, 1.0f, 6},
        {15, 24, 60, 1.5f, 30, 8, 5, 1.0f, 8},
    };
    // Period 100 with the default 50 move frames leaves a wait of 50, so the two records together
    // fill one period.
    c.wander({.period = 100});
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 100)) {
        // The dark ring comes without a sound.
        const int r0 = MyMathUtil::random(1, 360);
        for (int i = 0; i < p->n; ++i) {
            // Each bullet draws its own speed, 1.2 to 2.0, which breaks the evenly spaced ring
            // into a scatter as it flies.
            const float speed = randomStep(1.2f, 0.1f, 0, 8);
            BulletRecord r = singleShot(kEnemyBulletDark, speed);
            // n x G is 360 in every row (8 x 45, 15 x 24), so n and G must change together to keep
            // the circle closed.
            r.moveAngle = static_cast<float>(r0) + p->G * static_cast<float>(i);
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 121, p->Q)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletMidBallRed, 6, p->W);
        r.accel = -0.2f;
        r.speedLimit = p->T;
        r.moveAngle = static_cast<float>(MyMathUtil::random(1, 360));
        c.fire(r);
    }
    if (everyFrom(c.f, 3, p->R)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletFlameRed, 6, p->K, 1);
        r.accel = -0.2f;
        // The angle is drawn before the speed limit; swapping the two lines would change the
        // random sequence. The limit spans 0.6 to 1.0 on Easy and 1.0 to 1.8 on Lunatic.
        r.moveAngle = static_cast<float>(MyMathUtil::random(1, 360));
        r.speedLimit = randomStep(p->H, 0.1f, 0, p->m);
        c.fire(r);
    }
}

}  // namespace

void stage01Boss1(PatternCall& c) {
    // The position in the table is the phase number less 11, so the order of the bodies matters.
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
