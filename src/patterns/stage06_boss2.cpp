// Stage 6, second boss: turning fans of red rings, a rain of drops that melts
// near the boss, rings whose second half speeds up late, and two rainbow
// spiral arms turning against each other.
#include "patterns/stage06_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage06;

void phase11(PatternCall& c) {
    struct Row { int cadence; float speed, limit; int ways; float spread, turn; };
    static constexpr Row kRows[4] = {{3, 4, 1.5f, 4, 55, 17.4f},
                                     {2, 4, 2.5f, 5, 35, 12.5f},
                                     {1, 5, 2.8f, 6, 30, 7.8f},
                                     {1, 5, 3, 8, 25, 7.8f}};
    c.wander(kWideWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 120), 0, 1);
    if (!burst(c.f, 120, 59, p->cadence)) return;
    c.sound(kSeShot2);
    BulletRecord r = singleShot(kEnemyBulletRingRed, p->speed);
    r.accel = -0.1f;
    r.speedLimit = p->limit;
    r.wayCount = static_cast<int16_t>(p->ways);
    r.waySpread = p->spread;
    const float turn = p->turn * fl(c.word(0));
    r.moveAngle = c.odd(1) ? 180 + turn : 0 - turn;
    c.fire(r);
    c.word(0) += 1;
}

// Drops falling from above the top edge; each melts away once it comes within
// 30 units of the boss.
void dropRain(PatternCall& c, int records, bool twoKinds, double slow) {
    c.sound(kSeShot2);
    for (int i = 0; i < records; ++i) {
        BulletRecord r = singleShot(kEnemyBulletDropBlue, 0);
        r.outCheckDelay = 30;
        r.x = randomF(0, 320);
        r.y = randomF(440, 540);
        if (twoKinds) {
            const int cyan = MyMathUtil::random(0, 1);
            const int j = MyMathUtil::random(0, 8);
            r.bulletType = cyan == 0 ? kEnemyBulletDropCyan : kEnemyBulletDropBlue;
            r.speed = tenthsOf(cyan == 0 ? 1.5 : 2.5, j);
            r.funcNo = 16;
            r.funcParam1 = 30;
        } else {
            r.speed = tenthsUpTo(slow, 8);
        }
        r.moveAngle = 270;
        c.fire(r);
    }
}

void phase12(PatternCall& c) {
    struct Row { int cadence, drops, beanPeriod; float accel, limit; int ways; float spread; };
    static constexpr Row kRows[4] = {{6, 2, 60, 0.02f, 2, 3, 40},
                                     {4, 3, 30, 0.02f, 2, 3, 40},
                                     {2, 4, 18, 0.03f, 3, 5, 30},
                                     {2, 4, 12, 0.03f, 3, 5, 30}};
    c.wander(kBriskWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) dropRain(c, p->drops, true, 0);
    if (everyFrom(c.f, 181, p->beanPeriod)) {
        // A bean fan aimed from its own random origin near the boss.
        c.sound(kSeJingle);
        BulletRecord r = singleShot(kEnemyBulletBeanCyan, 1);
        r.accel = p->accel;
        r.speedLimit = p->limit;
        r.wayCount = static_cast<int16_t>(p->ways);
        r.waySpread = p->spread;
        r.outCheckDelay = 60;
        const float jx = randomF(-50, 50);
        r.x = c.x + jx;
        const float jy = randomF(-50, 50);
        r.y = c.y + jy;
        r.moveAngle = c.aimFrom(r.x, r.y);
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { int cadence, ways, step; float speed, speed2; };
    static constexpr Row kRows[4] = {{12, 15, 24, 1.5f, 2}, {8, 20, 18, 2, 3}, {6, 24, 15, 3, 4}, {4, 30, 12, 4, 5}};
    c.wander(kLongWaitWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 200), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, 200, 99, p->cadence)) return;
    c.sound(kSeShot2);
    const int base = c.odd(1) ? c.word(2) - 2 * c.word(0) : c.word(2) + 2 * c.word(0);
    // The first ring flies on as it is; the second, a frame later, stops
    // after 40 frames and sets off again faster.
    for (int i = 0; i < p->ways; ++i) {
        BulletRecord r = singleShot(kEnemyBulletRingPurple, p->speed);
        r.waitFrames = 1;
        r.moveAngle = fl(base + p->step * i);
        c.fire(r);
    }
    for (int i = 0; i < p->ways; ++i) {
        BulletRecord r = singleShot(kEnemyBulletRingPurple, p->speed);
        r.moveAngle = fl(base + p->step * i);
        r.phaseDelay = 40;
        r.phaseFrames = 10;
        r.moveAngle2 = r.moveAngle;
        r.speed2 = p->speed2;
        r.volleyWait = 1;
        c.fire(r);
    }
    c.word(0) += 1;
}

// One spiral arm of seven rice colours, `reach` units out at its first
// record; word `angleWord` keeps the direction of the record being built.
void spiralArm(PatternCall& c, int volley, int sense, int reach, int angleWord, int delay) {
    c.sound(kSeJingle);
    for (int i = 0; i < 7; ++i) {
        BulletRecord r = singleShot(kEnemyBulletRiceRed + i, 0);
        const int a = 90 + sense * (6 * volley - 8 * i);
        c.wordF(angleWord) = fl(a);
        c.placeAt(r, fl(reach + 12 * i), fl(a));
        r.moveAngle = fl(a);
        r.lifeFrames = 200;
        r.volleyWait = static_cast<int16_t>(delay);
        c.fire(r);
    }
}

void phase14(PatternCall& c) {
    struct Row { int cadence, drops; double slow; int reach; };
    static constexpr Row kRows[4] = {{6, 1, 0.8, 300}, {6, 2, 1, 280}, {5, 2, 1.4, 270}, {4, 2, 1.8, 260}};
    c.wander(kCentreWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) dropRain(c, p->drops, false, p->slow);
    if (c.f >= 1 && every(c.f, 300)) {
        c.word(0) = 0;
        c.word(1) += 1;
        c.word(2) = 0;
        c.word(3) += 1;
    }
    if (!windowFrom(c.f, 1, 2, 300, 119)) return;
    // The inner arm turns clockwise while its cycle count is even, the outer
    // arm the other way.
    spiralArm(c, c.word(0), c.odd(1) ? 1 : -1, 100, 12, 0);
    c.word(0) += 1;
    spiralArm(c, c.word(2), c.odd(3) ? -1 : 1, p->reach, 13, 20);
    c.word(2) += 1;
}

}  // namespace

void stage06Boss2(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
