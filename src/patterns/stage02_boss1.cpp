// Stage 2, first boss: turning points of loose spray, side crossings that
// grow with the boss's wounds, lasers and stepping hail rings.
#include "patterns/stage02_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Phases 11 and 13 share a 300-frame cycle: word 0 counts the bursts of the
// cycle, word 1 the cycles (its parity turns the points the other way).
// Returns the turning base of this burst, or false when no burst is due.
bool turningBurst(PatternCall& c, int cadence, int step, bool negateOnOdd, float& base) {
    // The counters turn over before the burst test, so a burst falling on the first frame of a
    // cycle already reads the new values of words 0 and 1.
    c.periodStart(every(c.f, 300), 0, 1);
    if (!burst(c.f, 300, 199, cadence)) return false;
    // Word 0 is only read here; phase11 and phase13 add one after they have fired. With a step of
    // 24 the bases of one cycle run 0, 24, 48 and so on.
    const float b = fl(step * c.word(0));
    // Phase11 passes true, so its odd cycles turn backwards; phase13 passes false, so its even
    // cycles do.
    base = (c.odd(1) == negateOnOdd) ? -b : b;
    c.sound(kSeShot2);
    return true;
}

// Three points stand 120 degrees apart on a circle of radius 80 and turn by one step per burst.
// Cadence and step are matched in the table: 24 degrees per 15 frames and 8 per 5 are both 1.6 a
// frame, so harder levels fire more often but turn at nearly the same rate. Keep that ratio when a
// row changes.
void phase11(PatternCall& c) {
    struct Row { int cadence, step; float limit; int records; };
    static constexpr Row kRows[4] = {{15, 24, 0.6f, 2}, {10, 16, 1.0f, 2}, {8, 12, 1.2f, 3}, {5, 8, 1.4f, 4}};
    const Row* p = levelRow(kRows, c.level());
    float base = 0;
    if (!p || !turningBurst(c, p->cadence, p->step, true, base)) return;
    for (int k = 0; k < 3; ++k) {
        const float a = base + fl(120 * k);
        // One draw per point, so the bullets of a point share a colour while the three points may
        // differ.
        const int pick = MyMathUtil::random(0, 1);
        const int kind = pick == 0 ? kEnemyBulletSmallBallBlue : kEnemyBulletSmallBallCyan;
        for (int j = 0; j < p->records; ++j) {
            BulletRecord r = singleShot(kind, 4);
            r.accel = -0.1f;
            c.placeAt(r, 80, a);
            // The start point follows the turning angle but the heading is drawn freely, which
            // makes the spray loose. The speed limit is also drawn per bullet, so a clump spreads
            // out as it brakes from 4.
            r.moveAngle = randomAngle();
            r.speedLimit = randomStep(p->limit, 0.1f, 0, 8);
            c.fire(r);
        }
    }
    // Counted after the loop, since turningBurst reads the same word as the number of bursts
    // already fired.
    c.word(0) += 1;
}

// The crossing bullets grow as the boss weakens: the quotient is compared
// in single precision against double constants.
int crossingKind(const PatternCall& c) {
    // With less than one point of life the quotient is skipped and the largest ball is used.
    // Otherwise 0.5 gives the small ball and 0.39 the middle one. A single-precision 0.7 widens to
    // about 0.69999999, so it falls just short of the first threshold.
    if (c.boss.vitality >= 1) {
        const double q = lifeQuotient(c);
        if (q >= 0.7) return kEnemyBulletTinyBallBlue;
        if (q >= 0.4) return kEnemyBulletSmallBallBlue;
    }
    return kEnemyBulletMidBallBlue;
}

void phase12(PatternCall& c) {
    struct Row { int period, perSide; float speed; };
    static constexpr Row kRows[4] = {{18, 1, 0.6f}, {12, 1, 0.8f}, {9, 2, 1.0f}, {6, 2, 1.2f}};
    // Called ahead of the level and period tests, so the boss keeps wandering on frames without a
    // shot.
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    // Read once per volley, so both sides send the same size even if the boss is hit later.
    const int kind = crossingKind(c);
    for (int side = 0; side < 2; ++side) {
        for (int j = 0; j < p->perSide; ++j) {
            BulletRecord r = singleShot(kind, 0);
            // The bullets start 20 pixels beyond the sides, at -20 and 340, and this delay holds
            // off the out-of-field check while they enter. A bullet of speed 0.6 covers 36 pixels
            // in 60 frames, enough to get inside.
            r.outCheckDelay = 60;
            r.x = side == 0 ? -20.0f : 340.0f;
            r.moveAngle = side == 0 ? 0.0f : 180.0f;
            r.y = randomF(40, 480);
            r.speed = randomStep(p->speed, 0.1f, 0, 6);
            c.fire(r);
        }
    }
}

// Two opposite points turn about the boss and drop bullets that stop and set off again. The first
// stage brakes 3 by 0.05 a frame, which reaches zero after 60 frames, just when phaseDelay runs
// out; change one of the three numbers and the others must follow. After that the second heading,
// acceleration and limit apply.
void phase13(PatternCall& c) {
    struct Row { int cadence, step, records; float accel2, limit2; };
    static constexpr Row kRows[4] = {
        {15, 54, 2, 0.05f, 1.2f}, {10, 36, 3, 0.05f, 1.5f}, {8, 24, 4, 0.1f, 2.0f}, {5, 18, 6, 0.1f, 2.5f}};
    const Row* p = levelRow(kRows, c.level());
    float base = 0;
    if (!p || !turningBurst(c, p->cadence, p->step, false, base)) return;
    for (int k = 0; k < 2; ++k) {
        const float a = base + fl(180 * k);
        for (int j = 0; j < p->records; ++j) {
            BulletRecord r = singleShot(k == 0 ? kEnemyBulletSmallBallBlue : kEnemyBulletSmallBallCyan, 3);
            r.accel = -0.05f;
            r.phaseDelay = 60;
            r.phaseFrames = 20;
            r.accel2 = p->accel2;
            r.speedLimit2 = p->limit2;
            r.outCheckDelay = 120;
            // The jitters are drawn in separate statements, which fixes the order in which the
            // random numbers are used: x, y, then angle.
            const float jx = randomF(-30, 30);
            r.x = c.polarX(30, a) + jx;
            const float jy = randomF(-30, 30);
            r.y = c.polarY(30, a) + jy;
            const float ja = randomF(-20, 20);
            r.moveAngle = a + ja;
            // The second heading has no tie to the first, so after the stop the two groups scatter
            // in all directions.
            r.moveAngle2 = randomAngle();
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

void phase14(PatternCall& c) {
    struct Row { int laserPeriod; float laserLength, laserSpeed; int ringPeriod; float speed, accel, limit; int ways; };
    static constexpr Row kRows[4] = {
        {75, 9, 1.5f, 18, 4, -0.1f, 1.2f, 8},
        {50, 9, 1.5f, 12, 4, -0.1f, 1.5f, 12},
        {35, 10, 2.0f, 9, 6, -0.2f, 1.8f, 18},
        {25, 10, 2.5f, 6, 6, -0.2f, 2.2f, 24},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->laserPeriod)) {
        c.sound(kSeLaser1);
        // Both lasers share one pair of offsets, so they start level with each other and equally
        // far from the boss on either side. Their heading is 30 for both, so they fly parallel and
        // not mirrored.
        const float d = randomF(20, 140);
        const float e = randomF(-40, 40);
        for (const float side : {-1.0f, 1.0f}) {
            LaserRecord r = standardLaser(kEnemyLaserRiceBlue, p->laserSpeed, p->laserLength, 6);
            r.moveAngle = 30;
            r.x = c.x + side * d;
            r.y = c.y + e;
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 1, p->ringPeriod)) {
        // Four rings, then two quiet turns; every fourth turn kicks back 20 degrees.
        c.sound(kSeShot2);
        // Word 1 counts turns, the quiet ones included. Turns 3, 4 and 5 give 24, 12 and 40
        // degrees: the kick at 4 takes 20 off the regular 32.
        const int n = c.word(1);
        c.word(2) = n % 4 == 0 ? 8 * n - 20 : 8 * n;
        // Turns 0 to 3 of each six fire and 4 and 5 do not. As the kick has a cycle of four, the
        // one at turn 4 goes unseen while those at 8 and 12 show in a ring.
        if (n % 6 <= 3) {
            BulletRecord r = ringShot(kEnemyBulletHailBlue, p->speed, p->ways);
            r.accel = p->accel;
            r.speedLimit = p->limit;
            r.moveAngle = fl(c.word(2));
            c.fire(r);
        }
        // This must stay outside the test above: if quiet turns were not counted, n would stick at
        // 4 and no ring would follow.
        c.word(1) = n + 1;
    }
}

}  // namespace

// The phase bodies have names that recur in the other boss sources; the unnamed namespace keeps
// them apart, and this entry point hands over the table in phase order.
void stage02Boss1(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
