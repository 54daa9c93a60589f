// Stage 3, first boss: braking side walls that swing onto the player, curving
// rice from six turning points, random rings with a turning spray, and a
// laser ring with butterflies scattered on a widening circle.
#include "patterns/stage03_kit.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

// Word 0 counts the bursts of the current period, word 1 the periods (in
// phase 11 the aimed streams instead).

void phase11(PatternCall& c) {
    // The fields up to limit2 shape the walls, and those from speed on shape the aimed streams.
    // Wave k starts at v0 + dv * k, so the first row's two waves start at 1.0 and 2.5.
    struct Row { int waves; double v0, dv; int wait, perSide, step; float limit2, speed, spread; int volleys, interval;
                 float speedStep; };
    static constexpr Row kRows[4] = {
        {2, 1.0, 1.5, 32, 3, 16, 1.2f, 1.5f, 40, 4, 4, -0.15f},
        {3, 1.0, 1.0, 22, 5, 12, 1.8f, 2.0f, 30, 6, 2, -0.12f},
        {3, 1.0, 1.0, 20, 7, 8, 2.0f, 2.5f, 20, 8, 2, -0.2f},
        {4, 0.9, 0.7, 16, 7, 8, 2.2f, 3.0f, 20, 10, 2, -0.2f},
    };
    c.wander(stage03Wander());
    // A null row ends the call here, after the wander but before the period counters and the shots
    // are touched.
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 400), 0);
    // The walls: both tests on f itself, so the bursts drift against the period.
    if (burst(c.f, 400, 152, 51)) {
        c.sound(kSeShot3);
        // Aim and parity are read once, ahead of the loops, so all waves of a burst bracket the
        // same direction and swing the same way.
        const float aim = c.aim();
        const bool odd = c.odd(0);
        for (int k = 0; k < p->waves; ++k) {
            const float v = narrow(p->v0 + p->dv * k);
            for (int side = 0; side < 2; ++side) {
                for (int i = 0; i < p->perSide; ++i) {
                    const float j = fl(i * p->step);
                    float d;
                    if (!odd) d = side == 0 ? aim - 131 + j : aim - 49 - j;
                    else d = side == 0 ? aim + 49 + j : aim + 131 - j;
                    BulletRecord r = singleShot(odd ? kEnemyBulletRiceYellow : kEnemyBulletRiceGreen, v);
                    r.moveAngle = d;
                    // Losing v / 60 per frame brings any v to zero after 60 frames, which is why
                    // phaseDelay is 60 as well. Change one and the other must follow, or the ball
                    // turns while still moving or starts to back up.
                    r.accel = -v / 60;
                    r.phaseDelay = 60;
                    r.phaseFrames = 30;
                    // The quarter turn brings the wall round to the player: aim - 131 + 90 = aim -
                    // 41 and aim - 49 + 90 = aim + 41. The odd burst mirrors this, aim + 49 - 90
                    // also being aim - 41.
                    r.moveAngle2 = odd ? d - 90 : d + 90;
                    r.accel2 = 0.1f;
                    r.speedLimit2 = p->limit2;
                    r.volleyWait = static_cast<int16_t>(p->wait * k);
                    c.fire(r);
                }
            }
        }
        c.word(0) += 1;
    }
    // Three aimed streams per 400 frames from f = 301.
    if (windowFrom(c.f, 301, 60, 400, 179)) {
        c.sound(kSeShot3);
        BulletRecord r = singleShot(kEnemyBulletSmallBallYellow, p->speed);
        r.moveAngle = c.aim();
        r.wayCount = 3;
        r.waySpread = p->spread;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = static_cast<int16_t>(p->interval);
        // Word 1 advances once per stream here, so successive streams bend to opposite sides.
        r.volleyAngleStep = static_cast<int16_t>(c.odd(1) ? -1 : 1);
        r.volleySpeedStep = p->speedStep;
        c.fire(r);
        c.word(1) += 1;
    }
}

void phase12(PatternCall& c) {
    struct Row { int cadence; float p, q; int ringStep, ringWindow, ways; float ringSpeed; int volleys; };
    static constexpr Row kRows[4] = {
        {18, 1.0f, 1.2f, 20, 59, 10, 2.0f, 3},
        {12, 1.2f, 1.5f, 20, 59, 12, 2.5f, 3},
        {9, 1.8f, 2.5f, 15, 44, 15, 3.0f, 4},
        {6, 2.2f, 3.0f, 10, 29, 20, 4.0f, 5},
    };
    // (moveAngle offset, angleSpeed, angleRange, fast) of each record of a point.
    struct Curve { int offset; float turn, range; bool fast; };
    static constexpr Curve kTwo[] = {{-90, -0.1f, -90, false}, {20, 0.1f, 90, true}};
    static constexpr Curve kFour[] = {
        {-90, -0.2f, -180, false}, {-80, -0.2f, -180, false}, {40, 0.2f, 180, true}, {60, 0.2f, 180, true}};
    c.wander(stage03Wander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // This stays ahead of the burst test, so a burst reads counters already settled for its
    // period.
    c.periodStart(every(c.f, 300), 0, 1);
    if (burst(c.f, 300, 179, p->cadence)) {
        c.sound(kSeShot2);
        const int turn = c.odd(1) ? -17 : 17;
        const bool four = c.level() >= kLevelHard;
        for (int i = 0; i < 6; ++i) {
            // Six points stand 60 degrees apart, and the whole set moves on 17 degrees per burst,
            // backwards in odd periods. For burst 2, point 1 is at 34 + 60 = 94, or at -34 + 60 =
            // 26.
            const int a = turn * c.word(0) + 60 * i;
            const int jx = MyMathUtil::random(-10, 10);
            const float ox = c.polarX(50, fl(a)) + fl(jx);
            const int jy = MyMathUtil::random(-10, 10);
            const float oy = c.polarY(50, fl(a)) + fl(jy);
            const int kind = i % 2 == 0 ? kEnemyBulletRiceYellow : kEnemyBulletRiceGreen;
            const Curve* curves = four ? kFour : kTwo;
            // The count must match the length of the chosen table, since the pointer carries no
            // size.
            const int count = four ? 4 : 2;
            for (int k = 0; k < count; ++k) {
                BulletRecord r = singleShot(kind, curves[k].fast ? p->q : p->p);
                r.x = ox;
                r.y = oy;
                r.moveAngle = fl(a + curves[k].offset);
                r.angleSpeed = curves[k].turn;
                r.angleRange = curves[k].range;
                c.fire(r);
            }
        }
        c.word(0) += 1;
    }
    if (windowFrom(c.f, 201, p->ringStep, 300, p->ringWindow)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletSmallBallBlue, p->ringSpeed, p->ways);
        // Twenty ways lie 18 degrees apart, so 9 puts the player's direction midway between two
        // balls. With ten ways, 36 apart, it is only a quarter of the gap.
        r.moveAngle = c.aim() + 9;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = 1;
        r.volleySpeedStep = -0.5f;
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { int ways; float speed; int volleys, cadence; double base; };
    static constexpr Row kRows[4] = {{10, 1.5f, 2, 18, 1.0}, {20, 1.8f, 2, 12, 1.0}, {24, 2.0f, 3, 9, 1.2},
                                     {30, 2.5f, 3, 6, 1.5}};
    c.wander(stage03Wander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (everyFrom(c.f, 1, 60)) {
        c.sound(kSeShot3);
        c.fire(randomRing(kEnemyBulletRiceCyan, p->speed, p->ways, p->volleys, 4, -0.6f));
    }
    c.periodStart(every(c.f, 500), 0, 1);
    if (burst(c.f, 500, 399, p->cadence)) {
        c.sound(kSeShot2);
        const int s = MyMathUtil::random(0, 10);
        const int e = MyMathUtil::random(-2, 2);
        BulletRecord r = ringShot(kEnemyBulletSmallBallYellow, narrow(p->base + 0.1 * s), 3);
        // The jitter of up to 2 degrees is smaller than the step of 6, so two neighbouring bursts
        // differ by at least 6 - 4 = 2 degrees and the spray never turns back within a period.
        r.moveAngle = fl(c.word(0) * (c.odd(1) ? -6 : 6) + e);
        c.fire(r);
        c.word(0) += 1;
    }
}

void phase14(PatternCall& c) {
    struct Row { int laserStep; float laserLength; int jitter, slotStep, slots, grow; float speed; };
    static constexpr Row kRows[4] = {{45, 8, 45, 45, 8, 36, 0.5f}, {30, 8, 30, 30, 12, 36, 0.6f},
                                     {20, 10, 24, 24, 18, 18, 0.8f}, {15, 10, 15, 15, 24, 18, 0.8f}};
    c.wander(stage03Wander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 250)) {
        c.sound(kSeLaser1);
        const int r0 = MyMathUtil::random(1, 360);
        // Each row's laserStep divides 360, so the ring closes without a narrow gap: 45 gives 8
        // lasers and 15 gives 24. The random r0 turns the ring as a whole.
        for (int o = 0; o < 360; o += p->laserStep) {
            const float a = fl(r0 + o);
            LaserRecord r = singleLaser(kEnemyLaserRiceYellow, 2, p->laserLength);
            r.waySpread = 0;
            c.placeAt(r, 60, a);
            r.moveAngle = a;
            c.fire(r);
        }
    }
    if (c.f < 1) return;
    // The butterfly period starts at f = 1, a frame after the laser's. The first burst falls on
    // that same frame, so the counters must be set before the test below.
    c.periodStart(atFrom(c.f, 1, 250, 0), 0, 1);
    // The 12-frame beat runs on across periods: bursts come at f = 1, 13 up to 109, then from 253
    // rather than 251.
    if (!(everyFrom(c.f, 1, 12) && sinceFrom(c.f, 1, 250) <= 119)) return;
    c.sound(kSeShot2);
    const eng::Vec2 ship = c.ship();
    const int b = MyMathUtil::random(1, 360);
    // The circle widens with each burst; with grow 36 the radius runs 20, 56, 92.
    const float d = fl(20 + p->grow * c.word(0));
    const int kind = c.odd(1) ? kEnemyBulletButterflyGreen : kEnemyBulletButterflyCyan;
    for (int slot = 0; slot < p->slots; ++slot) {
        // Jitter equals slotStep in every row, so a butterfly can land anywhere across its own
        // slot. All four draws come before the skips below, so a dropped slot uses as many random
        // numbers as a fired one.
        const int j = MyMathUtil::random(1, p->jitter);
        const int dx = MyMathUtil::random(-10, 10);
        const int dy = MyMathUtil::random(-10, 10);
        const int dir = MyMathUtil::random(1, 360);
        const float a = fl(b + j + p->slotStep * slot);
        const float py = c.y + d * MyMathUtil::sin(a) + fl(dy);
        if (py <= 40) continue;
        const float px = c.x + d * MyMathUtil::cos(a) + fl(dx);
        // Never placed on top of the player.
        const float ex = px - ship.x;
        const float ey = py - ship.y;
        // Squared distances spare a root: 1600 is 40 * 40. An offset of (24, 32) gives 576 + 1024
        // = 1600 and is still skipped.
        if (ex * ex + ey * ey <= 1600) continue;
        BulletRecord r = singleShot(kind, p->speed);
        r.x = px;
        r.y = py;
        r.moveAngle = fl(dir);
        c.fire(r);
    }
    // Counted even if every slot was skipped, so the circle keeps widening.
    c.word(0) += 1;
}

}  // namespace

void stage03Boss1(PatternCall& c) {
    // The entries carry no phase numbers, so their order alone ties a body to its phase.
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
