// Stage 5, second boss: split rings of rice that burst out, brake and part
// three ways, aimed laser spreads with slowing heart bursts, and a flame
// scatter inside a four-armed spiral of rice volleys.
#include "patterns/stage05_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// The split ring: 30 rice from one random angle (four layers 3 degrees apart
// at the higher levels, laid one frame after another and set off together)
// that brake to rest and after 90 frames leave at their second speed, every
// third bullet 20 degrees to one side, every third to the other.
struct SplitRow { int period, window, cadence, layers, wait; };
void splitRing(PatternCall& c, const SplitRow& p, int kind, float speed2) {
    c.sound(kSeShot3);
    const int r = MyMathUtil::random(1, 360);
    for (int j = 0; j < p.layers; ++j) {
        for (int i = 0; i < 30; ++i) {
            BulletRecord b = singleShot(kind, 4.2f);
            b.moveAngle = fl(r + 3 * j + 12 * i);
            static constexpr int kPart[3] = {20, 0, -20};
            b.moveAngle2 = b.moveAngle + fl(kPart[(i + j) % 3]);
            b.accel = -0.07f;
            b.speed2 = speed2;
            b.phaseDelay = 60;
            b.phaseFrames = 30;
            b.waitFrames = static_cast<int16_t>(p.wait - j);
            b.volleyWait = static_cast<int16_t>(j);
            c.fire(b);
        }
    }
}

void phase11(PatternCall& c) {
    struct Row { SplitRow ring; float speed2; };
    static constexpr Row kRows[4] = {
        {{80, 59, 20, 1, 7}, 1.5f}, {{80, 59, 20, 1, 7}, 1.8f}, {{120, 89, 30, 4, 7}, 2}, {{80, 59, 20, 4, 3}, 2}};
    // Its moves come 320 frames apart but take 300 frames of the movement
    // clock each, so they fall behind and, past the 15th, never run.
    c.wander(roam(320, 250, 50, 30, 0.3, 0.7));
    const Row* p = levelRow(kRows, c.level());
    if (!p || !burst(c.f, p->ring.period, p->ring.window, p->ring.cadence)) return;
    splitRing(c, p->ring, kEnemyBulletRiceBlue, p->speed2);
}

void phase12(PatternCall& c) {
    struct Row { int laserCadence, step; float length, speed; int lastRing, ways; double base, slowing; };
    static constexpr Row kRows[4] = {{200, 36, 9, 1.5f, 9, 8, 1.8, 0.15},
                                     {150, 20, 10, 2, 9, 12, 2, 0.2},
                                     {120, 15, 10, 2, 13, 15, 2.8, 0.3},
                                     {100, 12, 10, 2.5f, 13, 18, 3, 0.35}};
    c.wander(roam(300, 250, 50, 30, 0.3, 0.7));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (everyFrom(c.f, 60, p->laserCadence)) {
        c.sound(kSeLaser1);
        const float a = c.aim();
        for (int k = 0; k < 360 / p->step; ++k) {
            LaserRecord r = singleLaser(kEnemyLaserRiceGreen, p->speed, p->length);
            r.moveAngle = a + fl(p->step * k);
            c.placeAt(r, 30, r.moveAngle);
            c.fire(r);
        }
    }
    if (c.f < 1) return;
    // A burst of rings on the odd frames of each 80, each ring slower.
    c.periodStart(sinceFrom(c.f, 1, 80) == 0, 1);
    if (c.f % 2 == 0 || sinceFrom(c.f, 1, 80) > p->lastRing) return;
    c.sound(kSeShot3);
    BulletRecord r = ringShot(kEnemyBulletHeartBlue, 0, p->ways);
    r.moveAngle = randomAngle();
    r.speed = narrow(p->base - p->slowing * c.word(1));
    c.fire(r);
    c.word(1) += 1;
}

void phase13(PatternCall& c) {
    struct Row { SplitRow ring; float oddSpeed, evenSpeed; };
    static constexpr Row kRows[4] = {{{80, 59, 20, 1, 7}, 1.2f, 0.8f},
                                     {{80, 59, 20, 1, 7}, 1.4f, 1.1f},
                                     {{120, 89, 30, 4, 3}, 1.6f, 1.4f},
                                     {{80, 59, 20, 4, 3}, 2, 1.6f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, p->ring.period), -1, 1);
    if (!burst(c.f, p->ring.period, p->ring.window, p->ring.cadence)) return;
    // Yellow in the odd periods (the first), blue in the even ones.
    if (c.odd(1)) {
        splitRing(c, p->ring, kEnemyBulletRiceYellow, p->oddSpeed);
    } else {
        splitRing(c, p->ring, kEnemyBulletRiceBlue, p->evenSpeed);
    }
}

void phase14(PatternCall& c) {
    struct Row { int cadence, step; double base; int top; int turn, ways; };
    static constexpr Row kRows[4] = {{24, 45, 0.8, 6, 28, 6}, {16, 36, 1, 6, 28, 6}, {8, 30, 1.3, 8, 22, 8}, {8, 24, 1.5, 8, 22, 8}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        c.sound(kSeShot2);
        const int r0 = MyMathUtil::random(1, 360);
        for (int k = 0; k < 360 / p->step; ++k) {
            BulletRecord r = singleShot(kEnemyBulletFlameGreen, 0, 1);
            r.moveAngle = fl(r0 + p->step * k);
            c.placeAt(r, 10, r.moveAngle);
            r.speed = tenthsUpTo(p->base, p->top);
            c.fire(r);
        }
    }
    if (!everyFrom(c.f, 21, 60)) return;
    c.sound(kSeShot2);
    // Two arms turn one way and two the other, a fast and a slow of each.
    struct Arm { float limit; int16_t step; };
    static constexpr Arm kArms[4] = {{2, 2}, {1.5f, 2}, {2, -2}, {1.5f, -2}};
    for (const Arm& arm : kArms) {
        BulletRecord r = ringShot(kEnemyBulletRiceRed, 6, p->ways);
        r.moveAngle = fl(90 + p->turn * c.word(0));
        r.accel = -0.2f;
        r.speedLimit = arm.limit;
        r.volleyCount = 7;
        r.volleyInterval = 4;
        r.volleyAngleStep = arm.step;
        c.fire(r);
    }
    c.word(0) += 1;
}

}  // namespace

void stage05Boss2(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
