// Stage 4, first boss: winding aimed fans and layered turning rings, rows of
// drifting rings sown in columns, mirrored aimed spirals, and a turning spray
// with rings of lasers leaving along a circle.
#include "patterns/stage04_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {


// An aimed fan of rice from the point r units from the boss along a.
void aimedRiceFrom(PatternCall& c, float r, float a, float turn, float speed, float limit, int ways, float spread,
                   int outCheck) {
    BulletRecord b = singleShot(kEnemyBulletRiceRed, speed);
    b.x = c.polarX(r, a);
    b.y = c.polarY(r, a);
    // The heading is measured from the fan's own start point, so x and y must be set first. A turn
    // of 0 keeps the fan on the ship; 150 swings it far off.
    b.moveAngle = c.aimFrom(b.x, b.y) + turn;
    // The rows pass a limit below their starting speed, so with a negative accel it acts as a
    // floor: rice that leaves at 4 slows in steps of 0.1 until it reaches 1.8.
    b.accel = -0.1f;
    b.speedLimit = limit;
    b.wayCount = static_cast<int16_t>(ways);
    b.waySpread = spread;
    b.outCheckDelay = static_cast<int16_t>(outCheck);
    c.fire(b);
}

void phase11(PatternCall& c) {
    struct Row { int S, m; double C; float V, L; int N; float A; int n, ringWays, d, w; float speeds[5]; float T; };
    static constexpr Row kRows[4] = {
        {4, 24, 5, 4, 1.8f, 3, 30, 2, 10, 21, 24, {1.5f, 1}, 0.2f},
        {4, 24, 5, 4, 1.8f, 3, 30, 3, 20, 14, 16, {2, 1.5f, 1}, 0.2f},
        {2, 12, 2, 6, 2.5f, 5, 20, 4, 24, 10, 12, {2.5f, 2.2f, 1.9f, 1.6f}, 0.3f},
        {2, 12, 2, 6, 3.5f, 5, 20, 5, 30, 7, 8, {3, 2.75f, 2.5f, 2.25f, 2}, 0.3f},
    };
    c.wander(stage04::wanderRule(250));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 250), 0);
    if (burst(c.f, 250, 79, p->S)) {
        c.sound(kSeShot2);
        const int k = c.word(0);
        const float r = static_cast<float>(p->C * k);
        // The two fans start at opposite ends of a line through the boss. Both r and the angle
        // grow with k, which winds the start points outward: in the first row, k 3 gives r 15 at
        // 162 and 342 degrees.
        for (const int side : {90, 270}) aimedRiceFrom(c, r, fl(p->m * k + side), 0, p->V, p->L, p->N, p->A, 30);
        c.word(0) += 1;
    }
    // The base heading is drawn ten frames before the rings and kept in word 4, so both emissions
    // of the pair are built on the same angle.
    if (c.periodStart(atFrom(c.f, 80, 250, 0), 2)) c.word(4) = MyMathUtil::random(1, 360);
    if (burstFrom(c.f, 90, 250, 139, 70)) {
        c.sound(kSeJingle);
        const int sigma = -paritySign(c.word(2));  // the first ring of a pair turns the positive way
        const int b = c.word(4);
        // Only the first n entries of speeds are read, and the rest are zero. Raising n without
        // listing another speed would send out a layer at speed 0.
        for (int j = 0; j < p->n; ++j) {
            BulletRecord r = ringShot(kEnemyBulletRingBlue, p->speeds[j], p->ringWays);
            r.moveAngle = fl(b + sigma * p->d * j);
            r.angleSpeed = -fl(sigma) * p->T;
            // The turn's speed and range carry the same sign and must flip together. Both run
            // against the direction in which d steps the layers.
            r.angleRange = fl(-sigma * 180);
            r.outCheckDelay = 60;
            r.volleyWait = static_cast<int16_t>(p->w * j);
            c.fire(r);
        }
        c.word(2) += 1;
    }
}

void phase12(PatternCall& c) {
    struct Row { float x0, dx; int columns, J, M; double B; };
    static constexpr Row kRows[4] = {
        {85, 150, 2, 20, 8, 0.6}, {10, 100, 4, 12, 8, 1}, {47.5f, 75, 4, 12, 12, 1}, {10, 60, 6, 12, 15, 1}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 200), 0, 1);
    if (!burst(c.f, 200, 179, 6)) return;
    c.sound(kSeShot2);
    const eng::Vec2 ship = c.ship();
    // The modulo walks through three consecutive kind values starting at red, so it depends on how
    // those constants are numbered.
    const int kind = kEnemyBulletRingRed + c.word(1) % 3;
    for (int i = 0; i < p->columns; ++i) {
        // All four draws come before the distance test, so a column skipped near the ship uses up
        // as many random numbers as one that fires.
        const int jx = MyMathUtil::random(-5, 5);
        const int jy = MyMathUtil::random(-10, 10);
        const int ja = MyMathUtil::random(-p->J, p->J);
        const int r = MyMathUtil::random(0, p->M);
        const float px = p->x0 + p->dx * fl(i) + fl(jx);
        const float py = fl(40 + 16 * c.word(0) + jy);
        const float ex = ship.x - px;
        const float ey = ship.y - py;
        // 900 is 30 squared, which spares a square root. Offsets of 18 and 24 add up to exactly
        // 900 and are still skipped.
        if (ex * ex + ey * ey <= 900) continue;  // never sown on top of the ship
        BulletRecord b = singleShot(kind, 0.5f);
        b.x = px;
        b.y = py;
        b.moveAngle = fl(270 + ja);
        b.phaseDelay = 50;
        b.phaseFrames = 10;
        b.moveAngle2 = b.moveAngle;
        b.speed2 = 0.5f;
        b.accel2 = 0.02f;
        b.speedLimit2 = dstep(p->B, 0.1, r);
        b.outCheckDelay = 100;
        c.fire(b);
    }
    // The row counter moves once per step and not per column, so the columns share one base
    // height: 40 at step 0, 56 at step 1, each with its own jitter.
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    struct Layers { int count; double step; int wait; };
    struct Row { int N, d; double U; float T; Layers even, odd; int S, G, m; double C; float V, L; };
    static constexpr Row kRows[4] = {
        {10, 9, 2, 0.15f, {4, 0.4, 9}, {3, 0.5, 15}, 6, 119, 48, 4.8, 4, 1.5f},
        {18, 6, 2.2, 0.15f, {6, 0.3, 6}, {4, 0.2, 10}, 4, 159, 24, 2.4, 4, 1.8f},
        {24, 4, 2.5, 0.2f, {8, 0.2, 4}, {5, 0.4, 5}, 3, 159, 18, 1.8, 5, 3},
        {30, 3, 3, 0.2f, {9, 0.2, 3}, {6, 0.35, 5}, 2, 159, 12, 1.2, 6, 3.5f},
    };
    c.wander(stage04::wanderMiddle());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 300), 2)) c.word(3) = MyMathUtil::random(1, 360);
    if (burst(c.f, 300, 139, 70)) {
        c.sound(kSeJingle);
        const bool odd = c.odd(2);
        const Layers& l = odd ? p->odd : p->even;
        const int sign = odd ? 1 : -1;  // the even emission fans clockwise and turns the positive way
        for (int i = 0; i < l.count; ++i) {
            BulletRecord r = ringShot(kEnemyBulletRingBlue, static_cast<float>(p->U - l.step * i), p->N);
            // Each further layer is slower and also waits longer, so it trails the one before. The
            // count must keep the last speed above zero: the first row's even set runs 2, 1.6,
            // 1.2, 0.8.
            r.moveAngle = fl(c.word(3) + sign * p->d * i);
            r.volleyWait = static_cast<int16_t>(l.wait * i);
            r.angleSpeed = -fl(sign) * p->T;
            r.angleRange = fl(-sign * 180);
            r.outCheckDelay = 60;
            c.fire(r);
        }
        c.word(2) += 1;
    }
    c.periodStart(atFrom(c.f, 140, 300, 0), 0);
    if (windowFrom(c.f, 140, p->S, 300, p->G)) {
        c.sound(kSeShot2);
        const int k = c.word(0);
        const float a = fl(p->m * k);
        const float r = static_cast<float>(p->C * k);
        aimedRiceFrom(c, r, a, 0, p->V, p->L, 6, -1, 30);
        // The second fan starts at the mirrored angle, at the same radius. In the first row, k 2
        // puts the pair 9.6 units out at 96 and -96 degrees.
        aimedRiceFrom(c, r, -a, 150, p->V, p->L, 6, -1, 30);
        c.word(0) += 1;
    }
}

void phase14(PatternCall& c) {
    struct Row { int S, m, perArm, M; int E, n, q, o; float LT, V; };
    static constexpr Row kRows[4] = {
        {18, 36, 1, 6, 48, 9, 24, 90, 12, 2},
        {12, 20, 1, 6, 24, 10, 16, 80, 20, 2},
        {9, 18, 2, 8, 16, 12, 10, 80, 25, 2.5f},
        {6, 18, 2, 8, 16, 15, 8, 80, 25, 2.5f},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(atFrom(c.f, 61, 300, 0), 0, 1);
    if (windowFrom(c.f, 61, p->S, 300, 119)) {
        c.sound(kSeShot2);
        const int k = c.word(0);
        const int turn = c.odd(1) ? -p->m * k : p->m * k;
        for (int i = 0; i < 5; ++i) {
            // Five arms stand 72 degrees apart. The first row turns by 36, half that gap, so its
            // steps alternate between two sets of five points; the other rows wind on more finely.
            const float a = fl(turn + 72 * i);
            for (int j = 0; j < p->perArm; ++j) {
                const int ja = MyMathUtil::random(-10, 10);
                const int r = MyMathUtil::random(0, p->M);
                BulletRecord b = singleShot(kEnemyBulletRingRed, 3);
                c.placeAt(b, 10, a);
                b.moveAngle = a + fl(ja);
                b.accel = -0.1f;
                b.speedLimit = dstep(0.8, 0.1, r);
                b.outCheckDelay = 60;
                c.fire(b);
            }
        }
        c.word(0) += 1;
    }
    c.periodStart(every(c.f, 300), 2);
    if (burst(c.f, 300, 47, p->E)) {
        c.sound(kSeLaser1);
        const int k = c.word(2);
        // This is integer division, so n should divide 360. The rows' 9, 10, 12 and 15 give gaps
        // of 40, 36, 30 and 24 with no seam.
        const int gap = 360 / p->n;
        for (const int sign : {-1, 1}) {
            for (int i = 0; i < p->n; ++i) {
                const float theta = fl(90 + sign * p->q * k + gap * i);
                LaserRecord l = kit::riceLaser(kEnemyLaserRiceYellow);
                c.placeAt(l, 60, theta);
                // With o at 90 a laser leaves along the tangent of the 60-unit circle; at 80 it
                // leans 10 degrees outward. The sign sends the two sets around in opposite
                // directions.
                l.moveAngle = theta - fl(sign * p->o);
                l.lengthTarget = p->LT;
                l.speed = p->V;
                c.fire(l);
            }
        }
        c.word(2) += 1;
    }
}

}  // namespace

void stage04Boss1(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
