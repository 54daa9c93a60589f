// Stage 5, sixth boss: bursts of still hail rings whose outer rings leave
// first, rolling wheels of short-lived rice, walls of rice flying in from
// both edges and back, widening ring circles, sweeping arcs and white flames.
#include "patterns/stage05_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// One hail ring of the current burst: ring n lies at radius 32 + G n, turned
// by the burst's sense T n from its base, and waits 150 - D n frames, so the
// outer rings (laid later) set off first. No hail is laid within 30 units of
// the ship. A second layer, offset by half a step, is laid a frame later.
struct HailRow { int cadence; double turn; int spacing, step, delay; float accel, limit, offset; };
void hailRing(PatternCall& c, const HailRow& p, int kind, bool wholeDegrees) {
    const int n = c.word(0);
    const int s = c.odd(1) ? -1 : 1;
    const float base = narrow(c.word(2) + s * p.turn * n);
    const float radius = fl(32 + p.spacing * n);
    const eng::Vec2 ship = c.ship();
    const int layers = p.offset > 0 ? 2 : 1;
    for (int layer = 0; layer < layers; ++layer) {
        for (int k = 0; k < 360 / p.step; ++k) {
            float a = base + (layer == 1 ? p.offset : 0.0f) + fl(p.step * k);
            if (wholeDegrees) a = fl(static_cast<int>(a));
            // The outer rings reach off the field: a point on exactly -1 is
            // read as the boss's own coordinate.
            const float px = c.polarX(radius, a);
            const float py = c.polarY(radius, a);
            if (shipDistance2(ship, px, py) <= 900) continue;
            BulletRecord r = singleShot(kind, 0);
            r.x = px;
            r.y = py;
            r.moveAngle = a;
            r.accel = p.accel;
            r.speedLimit = p.limit;
            r.waitFrames = static_cast<int16_t>(150 - layer - p.delay * n);
            r.volleyWait = static_cast<int16_t>(layer);
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

// A burst start: the ring count back to 0, one more burst, a new base.
void burstStart(PatternCall& c, int period) {
    if (c.periodStart(every(c.f, period), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
}

void phase11(PatternCall& c) {
    static constexpr HailRow kRows[4] = {{18, 9, 96, 18, 36, 0.02f, 1.5f, 0},
                                         {12, 6, 64, 12, 24, 0.03f, 2, 0},
                                         {9, 4, 48, 15, 18, 0.04f, 2.5f, 7.5f},
                                         {6, 3, 32, 12, 12, 0.05f, 3, 6}};
    c.wander(roam(600, 550, 50, 30, 0.2, 0.8));
    const HailRow* p = levelRow(kRows, c.level());
    if (!p) return;
    burstStart(c, 120);
    if (!burst(c.f, 120, 71, p->cadence)) return;
    c.sound(kSeShot2);
    hailRing(c, *p, c.odd(1) ? kEnemyBulletHailBlue : kEnemyBulletHailGreen, false);
}

void phase12(PatternCall& c) {
    struct Row { int period, spokes; double sink; };
    static constexpr Row kRows[4] = {{300, 5, 3}, {200, 6, 3}, {150, 8, 3.3}, {100, 8, 3.6}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 6)) c.sound(kSeShot2);
    if (!every(c.f, p->period)) return;
    const int a = MyMathUtil::random(1, 360);
    const int cx = MyMathUtil::random(30, 290);
    const int s = c.odd(0) ? 1 : -1;
    // 200 steps of the wheel, one every 4 frames, each turned 3 degrees and
    // sunk a little further; its rice stands for 35 frames, so the wheel rolls.
    for (int j = 0; j < 200; ++j) {
        const int cy = static_cast<int>(440 - p->sink * j);
        for (int k = 0; k < p->spokes; ++k) {
            const float t = fl(a + 3 * s * j + (360 / p->spokes) * k);
            BulletRecord r = singleShot(kEnemyBulletRiceRed, 0);
            // The wheel hangs off the sides and sinks below the field: a
            // coordinate of exactly -1 stands for the boss's own.
            r.x = fl(cx) + 150 * MyMathUtil::cos(t);
            r.y = fl(cy) + 150 * MyMathUtil::sin(t);
            r.moveAngle = t + fl(90 * s);
            r.lifeFrames = 35;
            r.volleyWait = static_cast<int16_t>(4 * j);
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    struct Row { HailRow hail; int groups; float speed, speedStep; };
    static constexpr Row kRows[4] = {{{18, 9, 48, 36, 36, 0.02f, 1.2f, 0}, 2, 2, -0.2f},
                                     {{12, 6, 32, 24, 24, 0.02f, 1.8f, 0}, 4, 3, -0.3f},
                                     {{9, 4.5, 24, 15, 18, 0.02f, 2, 0}, 6, 4, -0.3f},
                                     {{6, 3, 16, 12, 12, 0.02f, 2.5f, 0}, 8, 5, -0.3f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    burstStart(c, 200);
    if (burst(c.f, 200, 71, p->hail.cadence)) {
        c.sound(kSeShot2);
        // The half-degree turn of Hard is cut back to whole degrees.
        hailRing(c, p->hail, kEnemyBulletHailBlue, true);
    }
    if (!everyFrom(c.f, 100, 200)) return;
    c.sound(kSeJingle);
    const int a = MyMathUtil::random(1, 360);
    // Beside the boss, on its left first and then on alternate sides.
    const float side = c.odd(3) ? 80.0f : -80.0f;
    for (int m = 0; m < p->groups; ++m) {
        const float phi = fl(a + 45 * m);
        const int jx = MyMathUtil::random(-15, 15);
        const float px = c.x + side + 60 * MyMathUtil::cos(phi) + fl(jx);
        const int jy = MyMathUtil::random(-15, 15);
        const float py = c.y + 60 * MyMathUtil::sin(phi) + fl(jy);
        BulletRecord r = ringShot(kEnemyBulletRingBlue, p->speed, 8);
        r.x = px;
        r.y = py;
        r.moveAngle = c.aimFrom(px, py) + 22.5f;
        r.volleyCount = 8;
        r.volleyInterval = 2;
        r.volleySpeedStep = p->speedStep;
        c.fire(r);
    }
    c.word(3) += 1;
}

void phase14(PatternCall& c) {
    struct Row { float rightX, leftX; int aimCadence, aimKind, aimBlend; float aimSpeed; };
    static constexpr Row kRows[4] = {{370, -50, 100, kEnemyBulletMidBallRed, 0, 1.5f},
                                     {360, -60, 80, kEnemyBulletBigBallRed, 1, 1.6f},
                                     {355, -35, 60, kEnemyBulletMidBallRed, 0, 1.8f},
                                     {350, -30, 100, kEnemyBulletMidBallRed, 0, 2}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 6)) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        // Four rows from the right, four from the left between them, all
        // sinking 8 units per emission and wrapping within the field.
        for (int i = 0; i < 8; ++i) {
            const bool right = i < 4;
            const int lift = 8 * n + (right ? 0 : 55) + 110 * (i % 4);
            BulletRecord r = singleShot(kEnemyBulletRice2Red, 3.6f);
            r.x = right ? p->rightX : p->leftX;
            r.y = fl(480 - lift % 450);
            r.moveAngle = right ? 180.0f : 0.0f;
            // Braking through zero: the rice stops and flies back out.
            r.accel = -0.036f;
            r.speedLimit = -3.6f;
            r.outCheckDelay = 100;
            c.fire(r);
        }
        c.word(0) = n + 1;
    }
    if (!everyFrom(c.f, 61, p->aimCadence)) return;
    c.sound(kSeShot2);
    BulletRecord r = singleShot(p->aimKind, p->aimSpeed, p->aimBlend);
    r.moveAngle = c.aim();
    c.fire(r);
}

void phase15(PatternCall& c) {
    struct Row { int period; float speed; int ways; };
    static constexpr Row kRows[4] = {{300, 1.5f, 2}, {200, 2, 3}, {180, 2.5f, 5}, {180, 3, 7}};
    c.wander(roam(300, 250, 50, 30, 0.3, 0.7));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, p->period), 0)) c.word(1) = MyMathUtil::random(1, 360);
    if (!burst(c.f, p->period, 159, 20)) return;
    c.sound(kSeShot3);
    const int n = c.word(0);
    // Three groups of four points on a circle that widens every emission,
    // laid on three frames in a row and set off together.
    for (int m = 0; m < 3; ++m) {
        for (int j = 0; j < 4; ++j) {
            const float a = fl(c.word(1) + 120 * m + 30 * j);
            BulletRecord r = ringShot(kEnemyBulletRingBlue, p->speed, p->ways);
            // The widest circles reach past the side walls: a point on exactly
            // -1 fires from the boss's own coordinate.
            c.placeAt(r, fl(30 + 20 * n), a);
            r.moveAngle = a;
            r.waitFrames = static_cast<int16_t>(2 - m);
            r.volleyWait = static_cast<int16_t>(m);
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

// An arc start coordinate of exactly -1 would be read as the boss's own.
float arcCoordinate(float v) { return v == -1.0f ? -1.1f : v; }

void phase16(PatternCall& c) {
    struct Row { int slow, slowStep, slowJitter; };
    static constexpr Row kRows[4] = {{2, 60, 30}, {3, 40, 20}, {6, 20, 10}, {8, 15, 7}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 400), 0, 1);
    if (!burst(c.f, 400, 239, 6)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const int sweep = c.odd(1) ? 135 : 45;
    // The two centres start 100 units either side of (160, 260) and cross it.
    const float reach = fl(100 - 8 * n);
    struct Part { int count, step, jitter; double base; };
    const Part parts[2] = {{p->slow, p->slowStep, p->slowJitter, 0.2}, {15, 8, 4, 1.5}};
    for (const int d : {sweep, sweep + 180}) {
        const float cx = 160 + reach * MyMathUtil::cos(fl(d));
        const float cy = 260 + reach * MyMathUtil::sin(fl(d));
        for (const Part& part : parts) {
            for (int i = 0; i < part.count; ++i) {
                const float phi = fl(d - 58 + part.step * i + MyMathUtil::random(-part.jitter, part.jitter));
                BulletRecord r = singleShot(kEnemyBulletRiceRed, tenthsUpTo(part.base, 6));
                r.x = arcCoordinate(cx + 180 * MyMathUtil::cos(phi));
                r.y = arcCoordinate(cy + 180 * MyMathUtil::sin(phi));
                r.moveAngle = fl(d);
                r.waitFrames = 10;
                r.volleyWait = static_cast<int16_t>(i % 2);
                c.fire(r);
            }
        }
    }
    c.word(0) = n + 1;
}

void phase17(PatternCall& c) {
    struct Row { int cadence, flames; float accel2, limit2; int ringCadence; float ringSpeed; int ringWays; };
    static constexpr Row kRows[4] = {{36, 10, 0.01f, 1.5f, 18, 1, 8},
                                     {24, 15, 0.01f, 2, 12, 1.2f, 10},
                                     {18, 24, 0.02f, 2.5f, 9, 1.8f, 18},
                                     {12, 30, 0.03f, 3, 6, 2, 20}};
    c.wander(roam(300, 250, 50, 30, 0.3, 0.7));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        c.sound(kSeShot2);
        const int a = MyMathUtil::random(1, 360);
        for (int k = 0; k < p->flames; ++k) {
            const float t = fl(a + (360 / p->flames) * k);
            BulletRecord r = singleShot(kEnemyBulletFlameWhite, 3, 1);
            c.placeAt(r, 20, t);
            r.bombNoVanishFlg = true;
            r.moveAngle = t;
            r.accel = -0.05f;
            // Brakes to rest, waits, and 90 frames after it appeared drifts
            // off a little to one side.
            r.phaseDelay = 60;
            r.phaseFrames = 30;
            r.moveAngle2 = t + randomF(-10, 10);
            r.accel2 = p->accel2;
            r.speedLimit2 = p->limit2;
            c.fire(r);
        }
    }
    if (!everyFrom(c.f, 1, p->ringCadence)) return;
    c.sound(kSeShot2);
    BulletRecord r = ringShot(kEnemyBulletTinyBall2Red, p->ringSpeed, p->ringWays);
    r.moveAngle = randomAngle();
    c.fire(r);
}

}  // namespace

void stage05Boss6(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
