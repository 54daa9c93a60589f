// Stage 5, third boss: an arc of laser-sweeping familiars, zigzagging wedge
// rings, bouncing crosses of rings, braking ring bursts with rotating laser
// fans, and a curtain of beams rising from the bottom of the field.
#include "patterns/stage05_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Phase 11, the same at every level: twelve familiars, one every 4 frames,
// 20 degrees apart at 90 units; an odd period sweeps from angle 0 the one
// way with blue lasers, an even one from 180 the other way with red.
void phase11(PatternCall& c) {
    if (c.level() < 11 || c.level() > 14) return;
    c.periodStart(every(c.f, 250), 0, 1);
    if (!burst(c.f, 250, 47, 4)) return;
    const int n = c.word(0);
    const bool odd = c.odd(1);
    const float a = fl(odd ? -20 * n : 180 + 20 * n);
    c.spawnFamiliar(1050301, c.polarX(90, a), c.polarY(90, a), a, 1000, 10000, 300, odd ? 0 : 1, 0, 0, 0,
                    odd ? kEnemyBulletOrb2 : kEnemyBulletOrb1);
    c.word(0) = n + 1;
}

void phase12(PatternCall& c) {
    struct Row { int period, step; bool staggered; };
    static constexpr Row kRows[4] = {{150, 30, false}, {120, 18, false}, {100, 12, false}, {90, 9, true}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, p->period), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, p->period, 89, 15)) return;
    c.sound(kSeShot3);
    const int n = c.word(0);
    const int s = c.word(2);
    const bool odd = c.odd(1);
    for (int k = 0; k < 360 / p->step; ++k) {
        const float a = odd ? narrow(s + 2.0 * n + p->step * k) : narrow(s - 2.0 * n - p->step * k);
        BulletRecord r = singleShot(odd ? kEnemyBulletWedgeRed : kEnemyBulletWedgePurple, 3);
        r.moveAngle = a;
        c.placeAt(r, 10, a);
        // Every 50 frames of flight the wedge turns 30 degrees off its line,
        // to the other side each time, and restarts at 3 braking to rest.
        r.moveAngle2 = 30;
        r.speed2 = 3;
        r.accel2 = -0.06f;
        r.outCheckDelay = 60;
        r.funcNo = 32;
        r.funcParam1 = 50;
        r.funcParam2 = odd ? 0 : 1;
        r.funcParam3 = static_cast<int16_t>(a);
        if (p->staggered) r.volleyWait = static_cast<int16_t>(k % 2);
        c.fire(r);
    }
    c.word(0) = n + 1;
}

void phase13(PatternCall& c) {
    struct Row { int cadence, sources; double base; };
    static constexpr Row kRows[4] = {{18, 2, 1}, {12, 3, 1.8}, {9, 4, 2.2}, {6, 5, 2.5}};
    c.wander(roam(300, 250, 50, 30, 0.2, 0.8));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 350), 0);
    if (!burst(c.f, 350, 119, p->cadence)) return;
    c.sound(kSeShot2);
    const int r0 = MyMathUtil::random(1, 360);
    // The sources spread further from the boss with every emission of the period.
    const int d = MyMathUtil::random(10, 20 + 6 * c.word(0));
    for (int m = 0; m < p->sources; ++m) {
        const float a = fl(r0 + (360 / p->sources) * m);
        BulletRecord r = ringShot(kEnemyBulletRingBlue, 0, 4);
        // A far source of a boss near the left wall can land on x = -1, which
        // then fires from the boss's own x.
        c.placeAt(r, fl(d), a);
        r.moveAngle = c.aimFrom(r.x, r.y) + 45;
        r.speed = tenthsUpTo(p->base, 10);
        // One bounce off a side or the top, turning yellow.
        r.funcNo = 1;
        r.funcParam1 = 1;
        r.funcParam2 = 1;
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase14(PatternCall& c) {
    struct Row { int cadence, ways, turn; float speed, accel; int top; int fanCadence, fanTurn, fanWays; };
    static constexpr Row kRows[4] = {{12, 4, 138, 4, -0.1f, 4, 9, 52, 3},
                                     {8, 6, 69, 4, -0.1f, 6, 6, 46, 3},
                                     {6, 8, 46, 6, -0.2f, 8, 4, 46, 4},
                                     {4, 10, 46, 6, -0.2f, 10, 3, 46, 5}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0, 1);
    const bool odd = c.odd(1);
    const int n = c.word(0);
    // An even period mirrors the odd one about the vertical.
    auto turned = [odd](int a) { return fl(odd ? a : 180 - a); };
    if (burst(c.f, 300, 119, p->cadence)) {
        c.sound(kSeShot2);
        const float q = turned(p->turn * n);
        for (int k = 0; k < p->ways; ++k) {
            BulletRecord r = singleShot(kEnemyBulletRingYellow, p->speed);
            c.placeAt(r, 40, q);
            r.moveAngle = q + fl((360 / p->ways) * k);
            r.accel = p->accel;
            r.speedLimit = tenthsUpTo(1, p->top);
            c.fire(r);
        }
    }
    if (!windowFrom(c.f, 1, p->fanCadence, 300, 119)) return;
    c.sound(kSeLaser1);
    const float q = turned(p->fanTurn * n);
    LaserRecord r = standardLaser(kEnemyLaserRiceRed, 3, 12, p->fanWays);
    r.blend = 4;
    c.placeAt(r, 80, q);
    r.moveAngle = q + 120;
    c.fire(r);
    c.word(0) = n + 1;
}

void phase15(PatternCall& c) {
    struct Row { int period, window, cadence, left, gap, warn, grow; };
    static constexpr Row kRows[4] = {
        {450, 299, 100, -160, 32, 60, 30}, {400, 269, 90, -80, 24, 50, 20}, {430, 319, 80, -40, 20, 45, 10}, {350, 239, 60, 0, 16, 40, 10}};
    c.wander(roam(300, 250, 50, 30, 0.3, 0.7));
    const Row* p = levelRow(kRows, c.level());
    if (!p || !burst(c.f, p->period, p->window, p->cadence)) return;
    c.soundFile(playfiles::Sound::Boon);
    const int shift = MyMathUtil::random(-30, 30);
    for (int m = 0; m < 21; ++m) {
        BeamRecord r = standardBeam(kEnemyBeamWedgeRed, p->warn, p->grow, 30, 1, 50);
        // A beam standing at x -1 would be taken for one from the boss: it stands at 0.
        const int x = shift + p->left + p->gap * m;
        r.x = fl(x == -1 ? 0 : x);
        r.y = 0;
        r.aimAngle = fl(120 - 3 * m);
        c.fire(r);
    }
}

}  // namespace

void stage05Boss3(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
