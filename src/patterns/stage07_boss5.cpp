// Stage 7, fifth boss: spirals of braking arrows that wind one way a cycle
// and back the next, bending flame arms against drop arms, talismans circling
// falling centres, a creeping emitter that trails rice and throws rings, and
// radial lines of still balls released late under aimed talisman pairs.
#include "patterns/stage07_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {


// The arrow spiral of phases 11, 13 and 15: ten rings a cycle in its first
// 100 frames, each turned further than the last by turn x c (c the ring's
// number in the cycle), toward smaller angles in odd cycles. The even arrows
// are made at once and wait a frame, the odd ones a frame later, so a whole
// ring sets off together.
void arrowSpiral(PatternCall& c, const BulletRecord& arrow, double turn) {
    struct Row { int n, step; };
    static constexpr Row kRows[4] = {{15, 24}, {24, 15}, {45, 8}, {60, 6}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 300), 0, 1)) {
        c.word(2) = MyMathUtil::random(1, 360);
        c.wordF(12) = 0;
    }
    if (!burst(c.f, 300, 99, 10)) return;
    const int k = c.word(0);
    c.wordF(12) = static_cast<float>(c.wordF(12) + (c.odd(1) ? -turn * k : turn * k));
    const float base = fl(c.word(2)) + c.wordF(12);
    c.sound(kSeJingle);
    BulletRecord r = arrow;
    for (int i = 0; i < p->n; ++i) {
        r.moveAngle = base + fl(i * p->step);
        r.moveAngle2 = r.moveAngle;
        r.waitFrames = i % 2 == 0 ? 1 : 0;
        r.volleyWait = i % 2 == 0 ? 0 : 1;
        c.fire(r);
    }
    c.word(0) = k + 1;
}

BulletRecord brakingArrow(float accel, float limit, int phaseFrames) {
    BulletRecord r = singleShot(kEnemyBulletArrowBlue, 4);
    r.accel = accel;
    r.speedLimit = limit;
    r.phaseDelay = 90;
    r.phaseFrames = phaseFrames;
    return r;
}

void phase11(PatternCall& c) {
    BulletRecord r = brakingArrow(-0.1f, 0.5f, 10);
    r.speed2 = 0.5f;
    r.accel2 = 0.02f;
    r.speedLimit2 = 3;
    arrowSpiral(c, r, 0.75);
}

// Arrows that nearly (or fully) stop, then turn red at age 130 and speed off.
BulletRecord reddeningArrow(float limit) {
    BulletRecord r = brakingArrow(-0.05f, limit, 40);
    r.accel2 = 0.03f;
    r.speedLimit2 = 2.5f;
    r.funcNo = 31;
    r.funcParam1 = 13;
    r.funcParam2 = 130;
    return r;
}

void phase13(PatternCall& c) { arrowSpiral(c, reddeningArrow(0.02f), 0.75); }
void phase15(PatternCall& c) { arrowSpiral(c, reddeningArrow(0), 1.1); }

void phase12(PatternCall& c) {
    struct Row { int P; float flameSpeed; int flameVolleys; float flameStep; int M, S;
                 float dropSpeed; int dropVolleys; float dropStep; double K; int arms; };
    static constexpr Row kRows[4] = {{18, 1.2f, 3, -0.15f, 23, 6, 1.8f, 2, -0.6f, 17.5, 4},
                                     {12, 1.6f, 3, -0.1f, 16, 2, 2, 2, -0.3f, 19.5, 4},
                                     {9, 2, 4, -0.05f, 13, 2, 2.5f, 3, -0.3f, 14.5, 5},
                                     {6, 2.2f, 5, -0.05f, 13, 2, 2.8f, 3, -0.4f, 9.5, 5}};
    c.wander(stage07::wanderRule(300, 50));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 600), 0, 1)) {
        c.word(2) = 0;
        c.word(3) += 1;
    }
    if (!burst(c.f, 600, 419, p->P)) return;
    // Three flame arms 30 units out, each a short volley bending one way.
    c.sound(kSeShot2);
    const bool oddA = c.odd(1);
    const int a = oddA ? p->M * c.word(0) : -p->M * c.word(0);
    BulletRecord flame = singleShot(kEnemyBulletFlameBlue, p->flameSpeed, 1);
    flame.volleyCount = p->flameVolleys;
    flame.volleyInterval = 2;
    flame.volleySpeedStep = p->flameStep;
    flame.volleyAngleStep = oddA ? p->S : -p->S;
    for (int j = 0; j < 3; ++j) c.fire(stage07::outward(c, flame, 30, fl(a + 120 * j)));
    c.word(0) += 1;
    // Four or five drop arms 10 units out, turning the other way.
    c.sound(kSeShot2);
    const float b = static_cast<float>(c.odd(3) ? -p->K * c.word(2) : p->K * c.word(2));
    BulletRecord drop = singleShot(kEnemyBulletDropBlue, p->dropSpeed);
    drop.volleyCount = p->dropVolleys;
    drop.volleyInterval = 1;
    drop.volleySpeedStep = p->dropStep;
    for (int j = 0; j < p->arms; ++j) c.fire(stage07::outward(c, drop, 10, b + fl(360 / p->arms * j)));
    c.word(2) += 1;
}

void phase14(PatternCall& c) {
    struct Row { int C, Q, X, D; float W; };
    static constexpr Row kRows[4] = {{200, 8, 64, 50, 0.3f}, {160, 6, 48, 37, 0.5f}, {120, 4, 32, 25, 0.6f},
                                     {120, 4, 32, 25, 0.8f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, p->C), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, p->C, 39, p->Q)) return;
    const int k = c.word(0);
    const bool odd = c.odd(1);
    c.sound(kSeShot2);
    // Four talismans 90 units around a centre that falls from the top edge
    // (behaviour 66); the centres step across from the left in odd cycles.
    BulletRecord r = singleShot(kEnemyBulletTalismanGreen, 1);
    r.moveAngle = 90;
    r.outCheckDelay = 300;
    r.funcNo = 66;
    r.moveAngle2 = 1.2f;
    r.angleSpeed2 = 270;
    r.speed2 = 90;
    r.speedLimit2 = 480;
    r.angleRange2 = fl(odd ? p->X * k : 320 - p->X * k);
    r.accel2 = odd ? p->W : -p->W;
    for (int j = 0; j < 4; ++j) {
        r.speedLimit = fl(odd ? c.word(2) + p->D * k + 30 * j : c.word(2) - p->D * k + 30 * j);
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase16(PatternCall& c) {
    struct Row { int P; float S, ballSpeed; int ballWays, ringWays; };
    static constexpr Row kRows[4] = {{6, 1.5f, 1.2f, 3, 12}, {4, 1, 1.8f, 4, 18}, {3, 0.75f, 2, 6, 20},
                                     {2, 0.5f, 2.5f, 8, 24}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f == 0) {
        c.wordF(12) = c.x;
        c.wordF(13) = c.y;
    }
    // The emitter creeps toward the ship a quarter unit a frame; every shot
    // starts from where it stands after this frame's step. Its x or y could
    // come out at exactly -1 only off the field, where the ship never is.
    if (every(c.f, p->P)) {
        c.sound(kSeShot2);
        const float a = c.aimFrom(c.wordF(12), c.wordF(13));
        c.wordF(12) += p->S * MyMathUtil::cos(a);
        c.wordF(13) += p->S * MyMathUtil::sin(a);
        BulletRecord r = singleShot(kEnemyBulletRiceBlue, 0);
        r.x = c.wordF(12);
        r.y = c.wordF(13);
        r.moveAngle = randomAngle();
        r.speed = dstep(0.5, 0.1, MyMathUtil::random(0, 8));
        c.fire(r);
    }
    if (everyFrom(c.f, 31, 10)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletMidBallBlue, p->ballSpeed, p->ballWays);
        r.x = c.wordF(12);
        r.y = c.wordF(13);
        r.moveAngle = fl(90 - 5 * c.word(2));
        c.fire(r);
        c.word(2) += 1;
    }
    if (everyFrom(c.f, 603, 200)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletTalismanBlue, 1, p->ringWays);
        r.x = c.wordF(12);
        r.y = c.wordF(13);
        r.moveAngle = randomAngle();
        c.fire(r);
    }
}

void phase17(PatternCall& c) {
    struct Row { int Q, D, ways; float radii[4]; };
    static constexpr Row kRows[4] = {{9, 6, 4, {70, 160}}, {9, 6, 5, {40, 100, 160}}, {9, 6, 6, {40, 100, 160}},
                                     {6, 4, 8, {30, 76, 122, 168}}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 1000), 0, 1)) c.wordF(12) = c.aim();
    const bool odd = c.odd(1);
    if (burst(c.f, 1000, 119, 2)) {
        const int k = c.word(0);
        c.sound(kSeShot2);
        // Two opposed lines of still balls sweeping from 45 degrees off the
        // ship; the first line leaves after 600 frames, the second after 720.
        const float a = odd ? c.wordF(12) + fl(3 * k + 45) : c.wordF(12) - fl(3 * k) - 45;
        BulletRecord r = singleShot(kEnemyBulletMidBallBlue, 0);
        r.accel = 0.01f;
        r.speedLimit = 2;
        r.outCheckDelay = 300;
        for (const float line : {a, odd ? a + 180 : a - 180}) {
            r.waitFrames = line == a ? 600 : 720;
            for (const float radius : p->radii) {
                if (radius == 0) break;
                c.fire(stage07::outward(c, r, radius, line));
            }
        }
        c.word(0) += 1;
    }
    const int g = sinceFrom(c.f, 150, 1000);
    if (g == 0) {
        c.word(2) = 0;
        c.wordF(13) = c.aim();
    }
    if (windowFrom(c.f, 150, p->Q, 1000, 419)) {
        const int k = c.word(2);
        c.sound(kSeShot2);
        const float b = odd ? c.wordF(13) - fl(p->D * k) : c.wordF(13) + fl(p->D * k);
        BulletRecord r = ringShot(kEnemyBulletTalismanPurple, 2, p->ways);
        r.waitFrames = 10;
        r.moveAngle = b;
        c.fire(r);
        r.moveAngle = b - 4;
        c.fire(r);
        c.word(2) += 1;
    }
}

}  // namespace

void stage07Boss5(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
