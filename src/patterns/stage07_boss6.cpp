// Stage 7, sixth boss: a winding stream of red ball rings that swings back,
// rings of balls walking toward the ship and turning into birds, a spiral of
// yellow rings, a huge circle whose halves slide through each other and
// become humans, two spirals turning against each other, waving glow rings,
// and her circle flight with three look-alike familiars.
#include <algorithm>

#include "patterns/stage07_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {


// A cycle: word 0 back to 0, word 1 counted up, word 2 a new base angle.
bool cycleStart(PatternCall& c, int period) {
    if (!c.periodStart(every(c.f, period), 0, 1)) return false;
    c.word(2) = MyMathUtil::random(1, 360);
    return true;
}

void phase11(PatternCall& c) {
    // The stream winds by `first` per emission until emission `swing`, then
    // back by `second`; even cycles wind the other way.
    struct Row { int window, step; float speed; int first, second, swing; };
    static constexpr Row kRows[4] = {{239, 3, 2.5f, 48, -66, 40}, {223, 2, 3, 18, -33, 61},
                                     {199, 1, 3.4f, 16, -22, 100}, {223, 1, 3.8f, 16, -22, 112}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    cycleStart(c, 300);
    if (!burst(c.f, 300, p->window, p->step)) return;
    const int k = c.word(0);
    const int sense = c.odd(1) ? 1 : -1;
    const int coefficient = sense * (k < p->swing ? p->first : p->second);
    c.sound(kSeShot2);
    BulletRecord r = ringShot(kEnemyBulletMidBallRed, p->speed, 3, 1);
    r.moveAngle = fl(c.word(2) + coefficient * k);
    c.fire(r);
    c.word(0) = k + 1;
}

void phase12(PatternCall& c) {
    struct Row { int P; float limit2; int S; double E; int R, n; };
    static constexpr Row kRows[4] = {{18, 1.2f, 30, 15, 33, 3}, {12, 1.5f, 20, 10, 22, 4}, {9, 1.8f, 15, 7.5, 16, 5},
                                     {6, 2, 10, 5, 11, 6}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (cycleStart(c, 300)) c.wordF(12) = c.aim();
    if (!burst(c.f, 300, 119, p->P)) return;
    const int k = c.word(0);
    const eng::Vec2 ship = c.ship();
    c.sound(kSeShot2);
    // The rings' centre walks along the direction taken at the cycle's start.
    const float cx = c.polarX(fl(p->S * k), c.wordF(12));
    const float cy = c.polarY(fl(p->S * k), c.wordF(12));
    const float radius = dstep(50, p->E, k);
    const int a = c.odd(1) ? c.word(2) - p->R * k : c.word(2) + p->R * k;
    BulletRecord r = singleShot(kEnemyBulletSmallBallRed, 0.1f);
    r.phaseDelay = 60;
    r.phaseFrames = 60;
    r.speed2 = 0.1f;
    r.accel2 = 0.01f;
    r.speedLimit2 = p->limit2;
    r.outCheckDelay = 200;
    r.funcNo = 31;
    r.funcParam1 = 23;  // a bird at age 120
    r.funcParam2 = 120;
    for (int j = 0; j < p->n; ++j) {
        const int b = a + 360 / p->n * j;
        r.x = cx + radius * MyMathUtil::cos(fl(b));
        r.y = cy + radius * MyMathUtil::sin(fl(b));
        r.moveAngle = static_cast<float>(1.2 * b);
        r.moveAngle2 = r.moveAngle + 160;
        if (stage07::clearOfShip(ship, r.x, r.y)) c.fire(r);
    }
    c.word(0) = k + 1;
}

void phase13(PatternCall& c) {
    struct Row { int P; float speed; int ways, D; };
    static constexpr Row kRows[4] = {{6, 2.5f, 3, 34}, {4, 3, 4, 25}, {3, 3.4f, 5, 21}, {2, 3.8f, 6, 17}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    cycleStart(c, 400);
    if (!burst(c.f, 400, 223, p->P)) return;
    const int k = c.word(0);
    c.sound(kSeShot2);
    BulletRecord r = ringShot(kEnemyBulletMidBallYellow, p->speed, p->ways, 1);
    r.moveAngle = fl(c.odd(1) ? c.word(2) + p->D * k : c.word(2) - p->D * k);
    c.fire(r);
    c.word(0) = k + 1;
}

void phase14(PatternCall& c) {
    struct Row { int P, n; };
    static constexpr Row kRows[4] = {{150, 20}, {120, 24}, {90, 30}, {60, 40}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeShot3);
    c.word(2) = MyMathUtil::random(1, 360);
    const int s = MyMathUtil::random(0, 5);
    // A circle of radius 300 around the middle of the field: its first half
    // slides one way, the second the other; each ball becomes a human a
    // little after age 80, the later ones later.
    BulletRecord r = singleShot(kEnemyBulletSmallBallBlue, dstep(1.2, 0.1, s));
    r.outCheckDelay = 200;
    r.funcNo = 31;
    r.funcParam1 = 24;
    for (int i = 0; i < p->n; ++i) {
        const float angle = fl(c.word(2) + 360 / p->n * i);
        r.x = 160 + 300 * MyMathUtil::cos(angle);
        r.y = 260 + 300 * MyMathUtil::sin(angle);
        r.moveAngle = fl(i < p->n / 2 ? c.word(2) - 90 : c.word(2) + 90);
        r.waitFrames = i % 2 == 0 ? 1 : 0;
        r.volleyWait = i % 2 == 0 ? 0 : 1;
        r.funcParam2 = 80 + 2 * i;
        c.fire(r);
    }
}

void phase15(PatternCall& c) {
    struct Row { int P; float speed; int ways; double D; int C; };
    static constexpr Row kRows[4] = {{18, 2, 4, 18, 32}, {12, 2.8f, 6, 16, 28}, {8, 3.6f, 7, 13.5, 24},
                                     {6, 4, 8, 9, 16}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    cycleStart(c, 400);
    if (burst(c.f, 400, 239, p->P)) {
        const int k = c.word(0);
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletMidBallPurple, p->speed, p->ways, 1);
        r.moveAngle = static_cast<float>(c.odd(1) ? c.word(2) + p->D * k : c.word(2) - p->D * k);
        c.fire(r);
        c.word(0) = k + 1;
    }
    // The second spiral runs a frame behind on the same base angle and turns
    // against the first.
    if (atFrom(c.f, 1, 400, 0)) {
        c.word(3) = 0;
        c.word(4) += 1;
    }
    if (windowFrom(c.f, 1, p->P, 400, 239)) {
        const int k = c.word(3);
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletMidBallRed, p->speed, p->ways, 1);
        r.moveAngle = fl(c.odd(4) ? c.word(2) - p->C * k : c.word(2) + p->C * k);
        c.fire(r);
        c.word(3) = k + 1;
    }
}

void phase16(PatternCall& c) {
    struct Row { int P, n; };
    static constexpr Row kRows[4] = {{90, 10}, {60, 15}, {45, 18}, {30, 20}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeJingle);
    const int amplitude = MyMathUtil::random(30, 60);
    const int s = MyMathUtil::random(0, 6);
    const int r0 = MyMathUtil::random(1, 360);
    // Each bullet flies out from the boss's point of this frame along a
    // heading that waves around its own (behaviour 81); the wave's sense
    // alternates from ring to ring.
    BulletRecord r = singleShot(kEnemyBulletGlowYellow, 2, 1);
    r.moveAngle = 90;
    r.outCheckDelay = 300;
    r.funcNo = 81;
    r.angleSpeed2 = fl(amplitude);
    r.angleRange2 = c.word(0) % 2 == 0 ? 0.5f : -0.5f;
    r.speed2 = c.x;
    r.accel2 = c.y;
    r.speedLimit2 = dstep(1, 0.1, s);
    for (int j = 0; j < p->n; ++j) {
        r.moveAngle2 = fl(r0 + 360 / p->n * j);
        c.fire(r);
    }
    c.word(0) += 1;
}

// The circle flight: out from (160, 340) by a unit and a degree a frame, then
// round at radius 100.
void circleFlight(PatternCall& c) {
    const int n = c.word(11);
    const float angle = static_cast<float>(n + 45.0 + 270.0);
    const float radius = fl(std::min(n, 100));
    c.placeBoss(160 + radius * MyMathUtil::cos(angle), 340 + radius * MyMathUtil::sin(angle));
    c.word(11) = n + 1;
}

void phase17(PatternCall& c) {
    struct Row { float speed; int ways; float slowDown; };
    static constexpr Row kRows[4] = {{1, 6, -0.3f}, {1.2f, 9, -0.4f}, {1.8f, 12, -0.6f}, {2, 15, -0.8f}};
    circleFlight(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f == 0) {
        c.soundFile(playfiles::Sound::Boon);
        for (int m = 0; m < 3; ++m) {
            c.spawnFamiliar(1070607, c.x, c.y, fl(45 + 90 * m), 20000, 10000, 2000, m, 0, 0, 0,
                            kEnemyBulletBossLook3);
        }
    }
    if (!everyFrom(c.f, 90, 200)) return;
    c.sound(kSeJingle);
    BulletRecord r = ringShot(kEnemyBulletGlowYellow, p->speed, p->ways, 1);
    r.volleyCount = 2;
    r.volleyInterval = 10;
    r.volleyAngleStep = 12;
    r.volleySpeedStep = p->slowDown;
    r.moveAngle = randomAngle();
    c.fire(r);
}

}  // namespace

void stage07Boss6(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
