// Stage 1, second boss: hail rings, swinging twin hail fans, mirrored spirals.
#include "patterns/pattern_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

void phase11(PatternCall& c) {
    struct Row { float S; int W, V, K; float T; };
    static constexpr Row kRows[4] = {
        {1.6f, 12, 1, 10, 1.8f}, {1.8f, 15, 2, 15, 2.0f}, {2.2f, 20, 2, 20, 2.2f}, {2.6f, 30, 2, 24, 2.5f},
    };
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // This block and the hail block below run on separate clocks; when both fire on one frame,
    // this one draws its angle first.
    if (every(c.f, 40)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletSmallBallCyan, p->S, p->W);
        r.volleyCount = static_cast<int16_t>(p->V);
        r.volleyInterval = 4;
        // From Normal up a second volley follows 0.8 slower: on Hard 2.2, then 1.4. Easy has V 1
        // and so a single volley.
        r.volleySpeedStep = -0.8f;
        r.moveAngle = randomAngle();
        c.fire(r);
    }
    // Three rings per period, on frames 183, 213 and 243, then again from 483. Since 30 divides
    // 300, the frames do not drift.
    if (windowFrom(c.f, 183, 30, 300, 89)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletHailBlue, 3.6f, p->K);
        // 3.6 - 0.06 x 60 = 0: the ring has spent its speed when the phase delay ends, and speed2
        // supplies the next one. Keep the three numbers matched.
        r.accel = -0.06f;
        r.phaseDelay = 60;
        r.phaseFrames = 10;
        r.speed2 = p->T;
        r.outCheckDelay = 120;
        r.funcNo = 10;
        r.funcParam1 = 1;
        r.moveAngle = randomAngle();
        c.fire(r);
    }
}

void phase12(PatternCall& c) {
    struct Row { int P; float S; int W, Q; float B, A, L; int N; float D; };
    static constexpr Row kRows[4] = {
        {9, 1.2f, 3, 200, 4, -0.1f, 1.0f, 8, 32},
        {6, 1.8f, 5, 80, 4, -0.1f, 1.5f, 10, 26},
        {6, 2.0f, 7, 65, 5, -0.2f, 1.8f, 16, 16},
        {6, 2.4f, 9, 50, 5, -0.2f, 1.8f, 20, 13},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletHailCyan, p->S, p->W);
        // The direction swings 100 degrees to each side of 90, between -10 and 190. Word 0 adds 9
        // degrees to the sine per firing, so a full swing takes 40 firings: 360 frames on Easy,
        // 240 on the other levels.
        r.moveAngle = 90.0f + 100.0f * MyMathUtil::sin(static_cast<float>(9 * c.word(0)));
        // Explicit coordinates replace the template's -1, the boss's own position. The two fires
        // share the angle and differ only in x, 100 units to either side, and both use the same
        // count because word 0 goes up after the pair.
        r.y = c.y + 30;
        r.x = c.x + 100;
        c.fire(r);
        r.x = c.x - 100;
        c.fire(r);
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 61, p->Q)) {
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletRingBlue, p->B);
        r.accel = p->A;
        r.speedLimit = p->L;
        r.wayCount = static_cast<int16_t>(p->N);
        // A positive spread in place of ringShot's -1 makes this a fan of N ways around the ship's
        // direction instead of a closed ring.
        r.waySpread = p->D;
        r.moveAngle = c.aim();
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { int P; float S; int W; float T; int K, V; };
    static constexpr Row kRows[4] = {
        {10, 1.5f, 2, -0.2f, 10, 1}, {8, 1.8f, 3, -0.3f, 15, 1}, {5, 2.0f, 4, -0.4f, 15, 2}, {5, 2.2f, 6, -0.6f, 20, 2},
    };
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletHailBlue, p->S, p->W);
        r.volleyCount = 2;
        r.volleyInterval = 2;
        // The second volley is slower by the size of T: on Hard 2.0, then 1.6.
        r.volleySpeedStep = p->T;
        // Angle, then x offset, then y offset; the start point is fixed now.
        r.moveAngle = randomAngle();
        r.x = c.x + static_cast<float>(MyMathUtil::random(-60, 60));
        r.y = c.y + static_cast<float>(MyMathUtil::random(-60, 60));
        c.fire(r);
    }
    // Starting on frame 1 keeps this ring off the frames of the block above: 1, 201, 401 and so on
    // leave remainder 1 for P 10, 8 and 5 alike.
    if (everyFrom(c.f, 1, 200)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletMidBallBlue, 1.6f, p->K);
        r.volleyCount = static_cast<int16_t>(p->V);
        r.volleyInterval = 2;
        r.volleySpeedStep = -0.6f;
        r.moveAngle = randomAngle();
        c.fire(r);
    }
}

void phase14(PatternCall& c) {
    struct Row { int E, R; float G, S; int V, I; float T; };
    static constexpr Row kRows[4] = {
        {149, 12, 14, 1.5f, 1, 0, 0}, {199, 10, 8, 1.6f, 2, 2, -0.2f},
        {249, 10, 6, 1.8f, 3, 2, -0.25f}, {249, 10, 6, 2.0f, 3, 2, -0.3f},
    };
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Must stay ahead of the burst test. R divides 300 in every row, so the period's first frame
    // also fires, and without the reset that ring would carry the count of the previous window.
    c.periodStart(every(c.f, 300), 0, 1);
    // Easy fires 13 pairs per window (frames 0 to 144 by 12), Normal 20, Hard and Lunatic 25.
    if (!burst(c.f, 300, p->E, p->R)) return;
    c.sound(kSeShot2);
    const int k = c.word(0);
    BulletRecord r = ringShot(c.odd(1) ? kEnemyBulletHailCyan : kEnemyBulletHailBlue, p->S, 6);
    r.volleyCount = static_cast<int16_t>(p->V);
    r.volleyInterval = static_cast<int16_t>(p->I);
    r.volleySpeedStep = p->T;
    // Two mirrored spirals: at G 6 and k 3 the first ring stands at 18 degrees and the second at
    // -18. Both begin at 0 when k is 0.
    r.moveAngle = p->G * static_cast<float>(k);
    // The volley step runs against the spiral's own turn, -4 for the rising angle and 4 for the
    // falling one. Since the record is reused, angle and step must both be set again before the
    // second fire.
    r.volleyAngleStep = -4;
    c.fire(r);
    r.moveAngle = -p->G * static_cast<float>(k);
    r.volleyAngleStep = 4;
    c.fire(r);
    c.word(0) = k + 1;
}

}  // namespace

void stage01Boss2(PatternCall& c) {
    // Phase 11 is the first row; each body must keep the row of its number.
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
