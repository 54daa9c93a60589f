// Stage 10, third boss: rings of rice that stop, turn on the ship and turn
// again, a dash from edge to edge leaving sleeping beans, flowers of rice
// circling out from her, and a pair of lasers sweeping round her under rings
// of beans.
#include "patterns/stage10_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using namespace stage10;

// The three-turn rings of phases 11 and 13: each cycle draws its own base,
// the ring turns 3.5 degrees an emission, pink and one way in odd cycles,
// yellow and the other way in even ones. Each rice stops, turns on the
// ship, stops again and leaves along its second direction.
struct TurnRing { int cycle, window, base; float secondBase; int cadence, count; };
void turnRing(PatternCall& c, const TurnRing& t) {
    if (c.periodStart(every(c.f, t.cycle), 0, 1)) c.word(2) = t.base + MyMathUtil::random(-5, 5);
    if (!burst(c.f, t.cycle, t.window, t.cadence)) return;
    c.sound(kSeJingle);
    const bool odd = c.odd(1);
    const float a0 = (odd ? -3.5f : 3.5f) * fl(c.word(0)) + fl(c.word(2));
    BulletRecord r = singleShot(odd ? kEnemyBulletRicePink : kEnemyBulletRiceYellow, 2.7f);
    r.accel = -0.045f;
    r.speed2 = 2.7f;
    r.accel2 = -0.045f;
    r.funcNo = 64;
    r.funcParam1 = 2;
    r.funcParam2 = 60;
    for (int k = 0; k < t.count; ++k) {
        const float a = a0 + 360.0f * fl(k) / fl(t.count);
        c.placeAt(r, 30, a);
        r.moveAngle = a;
        r.moveAngle2 = t.secondBase + 720.0f * fl(k) / fl(t.count);
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase11(PatternCall& c) {
    static constexpr TurnRing kRows[4] = {
        {80, 47, 0, 0, 12, 10}, {80, 47, 0, 0, 10, 18}, {80, 47, 0, 0, 8, 24}, {80, 47, 0, 0, 6, 30}};
    c.wander(kQuickWander);
    if (const TurnRing* t = levelRow(kRows, c.level())) turnRing(c, *t);
}

// The dash path: ten points on the side edges, one every 120 frames.
constexpr float kDash[10][2] = {{320, 260}, {0, 160}, {320, 60}, {0, 60},   {320, 160},
                                {0, 260},   {320, 360}, {0, 460}, {320, 460}, {0, 360}};

void phase12(PatternCall& c) {
    struct Row { int cadence, count; };
    static constexpr Row kRows[4] = {{30, 3}, {20, 5}, {15, 6}, {10, 8}};
    if (c.f == 90) {
        // The card opens with the boss taking a tenth of the damage; from
        // here on she takes it all.
        c.boss.damageCutFlg = false;
    } else if (every(c.f, 120)) {
        c.sound(kSeShot3);
        const float* to = kDash[c.word(11) % 10];
        c.wait(30);
        moveStraight(c, to[0] - c.x, to[1] - c.y, 90);
        c.word(11) += 1;
    }
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    // Beans that slow to a crawl, sleep, and wake to speed up again the same
    // way, set off away from the ship.
    BulletRecord r = singleShot(kEnemyBulletBeanYellow, 2.5f);
    r.accel = -0.04f;
    r.speedLimit = 0.5f;
    r.phaseDelay = 50;
    r.phaseFrames = 50;
    r.speed2 = 0.5f;
    r.accel2 = 0.02f;
    r.speedLimit2 = 2.5f;
    const float from = c.aim() + 180;
    for (int k = 0; k < p->count; ++k) {
        r.moveAngle = from + 360.0f * fl(k) / fl(p->count);
        r.moveAngle2 = r.moveAngle;
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    static constexpr TurnRing kRows[4] = {{100, 71, 225, 225, 12, 18},
                                          {100, 71, 225, 225, 10, 20},
                                          {100, 71, 225, 225, 8, 24},
                                          {100, 71, 225, 225, 6, 30}};
    c.wander(kQuickShortWander);
    if (const TurnRing* t = levelRow(kRows, c.level())) turnRing(c, *t);
}

void phase14(PatternCall& c) {
    struct Row { int flowerEvery, top, driftEvery, spokes; float turn, speed; };
    static constexpr Row kRows[4] = {{20, 6, 12, 4, 0.03f, 0.8f},
                                     {16, 6, 8, 6, 0.03f, 1.0f},
                                     {12, 8, 6, 8, 0.05f, 1.0f},
                                     {10, 10, 4, 8, 0.05f, 1.0f}};
    c.wander(kGlideThenRest);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 100), 0, 1);
    if (every(c.f, p->flowerEvery)) {
        c.sound(kSeJingle);
        const float drift = tenthsUpTo(1, p->top);
        const int r = MyMathUtil::random(1, 360);
        // Six five-petal flowers leave her 60 degrees apart, each turning
        // clockwise in odd cycles and the other way in even ones.
        BulletRecord rec = singleShot(kEnemyBulletRicePink, 1, 1);
        rec.moveAngle = 90;
        rec.speed2 = 8;
        rec.funcNo = 66;
        rec.moveAngle2 = drift;
        rec.accel2 = c.odd(1) ? -1.0f : 1.0f;
        for (int j = 0; j < 6; ++j) {
            const float d = fl(r + 60 * j);
            rec.angleSpeed2 = d;
            rec.angleRange2 = c.polarX(20, d);
            rec.speedLimit2 = c.polarY(20, d);
            for (int petal = 0; petal < 5; ++petal) {
                rec.speedLimit = d + fl(72 * petal);
                c.fire(rec);
            }
        }
    }
    if (everyFrom(c.f, 1, p->driftEvery)) {
        c.sound(kSeShot2);
        const int r = MyMathUtil::random(1, 360);
        const float d = randomF(20, 40);
        BulletRecord rec = singleShot(kEnemyBulletRiceWhite, 0);
        rec.accel = -0.05f;
        rec.speedLimit = 2;
        for (int k = 0; k < p->spokes; ++k) {
            const float b = fl(r + (360 / p->spokes) * k);
            c.placeAt(rec, d, b);
            rec.moveAngle = b;
            rec.angleSpeed = p->turn * randomF(-6, 6);
            rec.speed = tenthsUpTo(p->speed, p->top);
            c.fire(rec);
        }
        // The last spoke carries a second, identical rice.
        c.fire(rec);
    }
}

void phase15(PatternCall& c) {
    struct Row { int cadence, step, ringEvery; float speed, limit; };
    static constexpr Row kRows[4] = {{6, 36, 30, 3, 1.2f}, {4, 24, 20, 3, 1.5f}, {3, 18, 14, 4, 1.8f},
                                     {2, 12, 10, 4, 2}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 100), 0, 1)) c.word(2) = 90 + MyMathUtil::random(-6, 6);
    if (burst(c.f, 100, 59, p->cadence)) {
        // A pair mirrored about the cycle's base, sweeping round her in
        // opposite senses, one turn a cycle.
        c.sound(kSeLaser1);
        const int n = c.word(0);
        LaserRecord l = kit::riceLaser(kEnemyLaserRicePink);
        l.lengthTarget = 12;
        l.speed = 3;
        const float a = fl(c.word(2) + p->step * n);
        l.x = c.polarX(40, a + 30);
        l.y = c.polarY(40, a + 30);
        l.moveAngle = a - 60;
        c.fire(l);
        const float b = fl(c.word(2) - p->step * n);
        l.x = c.polarX(40, b - 30);
        l.y = c.polarY(40, b - 30);
        l.moveAngle = b + 60;
        c.fire(l);
        c.word(0) = n + 1;
    }
    if (everyFrom(c.f, 31, p->ringEvery)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletBeanYellow, p->speed, 18);
        r.accel = -0.05f;
        r.speedLimit = p->limit;
        r.waitFrames = 10;
        const int m = c.word(3);
        r.moveAngle = fl(7 * m + MyMathUtil::random(-3, 3));
        c.fire(r);
        c.word(3) = m + 1;
    }
}

}  // namespace

void stage10Boss3(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
