// Stage 9, second boss: swirling rings laid round her whose radius shrinks
// through zero, a line of slow rings walking across the field that swell
// near the ship, and rice lasers in triples and rings with aimed balls.
#include "patterns/stage09_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using namespace stage09;

// The swirl of phases 11 and 13. Word 0 counts the cycle's emissions, word
// 1 the cycles, word 12 is the base angle, 13 the turn per emission and 14
// the change of that turn.
struct Swirl {
    int cycle, window;
    float radius;          // of the first emission
    float firstTurn;       // in odd cycles; even cycles start the other way
    float change;          // the size of the turn's change per emission
    float oddSense;        // +1: odd cycles add the change, even ones take it off; -1 the reverse
};
struct SwirlRow { int cadence, ways; float shrink; };

void swirl(PatternCall& c, const Swirl& s, const SwirlRow& p, const BulletRecord& model) {
    if (every(c.f, s.cycle)) {
        c.wordF(12) = randomAngle();
        c.wordF(14) = s.change;
        c.word(1) += 1;
        c.wordF(13) = c.odd(1) ? s.firstTurn : -s.firstTurn;
        c.word(0) = 0;
    }
    if (!burst(c.f, s.cycle, s.window, p.cadence)) return;
    c.sound(kSeShot2);
    c.wordF(12) += c.wordF(13);
    c.wordF(13) += (c.odd(1) ? s.oddSense : -s.oddSense) * c.wordF(14);
    // The radius is never clamped: late in a cycle it is negative and the
    // ring is laid out on the far side, each bullet still flying its own way.
    const float r = s.radius - p.shrink * fl(c.word(0));
    for (int k = 0; k < p.ways; ++k) {
        const float a = c.wordF(12) + fl(k * 360 / p.ways);
        BulletRecord rec = model;
        c.placeAt(rec, r, a);
        rec.moveAngle = a;
        stagger(rec, k, 2);
        c.fire(rec);
    }
    c.word(0) += 1;
}

BulletRecord swirlShot(int kind, float limit) {
    BulletRecord r = singleShot(kind, 4);
    r.accel = -0.08f;
    r.speedLimit = limit;
    return r;
}

void phase11(PatternCall& c) {
    static constexpr SwirlRow kRows[4] = {{12, 12, 12}, {12, 30, 8}, {8, 36, 6}, {6, 40, 4}};
    // The first cycle turns a degree clockwise, then half a degree less each time.
    static constexpr Swirl kSwirl{360, 239, 80, -1, 0.5f, 1};
    const SwirlRow* p = levelRow(kRows, c.level());
    if (!p) return;
    swirl(c, kSwirl, *p, swirlShot(kEnemyBulletSmallBallPurple, 2.4f));
}

void phase12(PatternCall& c) {
    struct Row { int cadence, window, stepX; double stepY; int jitter; double speed; int top, ways; };
    static constexpr Row kRows[4] = {{16, 239, 60, 15, 12, 1.0, 5, 6},
                                     {12, 251, 45, 10, 8, 1.2, 6, 10},
                                     {10, 239, 40, 7.5, 6, 1.3, 8, 12},
                                     {8, 239, 32, 5, 4, 1.3, 8, 15}};
    c.wander(kWideWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 300)) {
        c.word(0) = 0;
        c.word(1) = 0;
        c.word(2) += 1;
    }
    if (!burst(c.f, 300, p->window, p->cadence)) return;
    c.sound(kSeJingle);
    const int n = c.word(0);
    const int u = (n * p->stepX) % 320;
    const int jx = MyMathUtil::random(-p->jitter, p->jitter);
    const int jy = MyMathUtil::random(-p->jitter, p->jitter);
    const int ja = MyMathUtil::random(-12, 12);
    const int jv = MyMathUtil::random(0, p->top);
    BulletRecord r = ringShot(kEnemyBulletSmallBallPink, 0, p->ways);
    // Odd cycles walk in from the right edge, even ones from the left. The
    // first source of an even cycle lands on exactly -1 when its jitter is
    // -1, and then it is fired from the boss's own x.
    r.x = fl(c.odd(2) ? 320 - u + jx : u + jx);
    r.y = static_cast<float>(260 + p->stepY * n + jy);
    r.moveAngle = fl(270 + ja);
    r.speed = tenthsOf(p->speed, jv);
    r.outCheckDelay = 50;
    r.funcNo = 41;
    r.funcParam1 = 2500;
    r.funcParam2 = 3;
    c.fire(r);
    c.word(0) += 1;
    c.word(1) += 1;
}

void phase13(PatternCall& c) {
    struct Row { SwirlRow swirl; int shotCadence; float speed, accel, limit; };
    static constexpr Row kRows[4] = {{{12, 10, 9}, 150, 4, -0.1f, 1.5f},
                                     {{12, 20, 6}, 100, 4, -0.1f, 1.8f},
                                     {{8, 24, 4}, 80, 6, -0.2f, 2},
                                     {{6, 30, 3}, 50, 6, -0.2f, 2}};
    // The first cycle turns 3 degrees counter-clockwise, then 0.36 less each time.
    static constexpr Swirl kSwirl{300, 215, 60, 3, 0.36f, -1};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    swirl(c, kSwirl, p->swirl, swirlShot(kEnemyBulletSmallBallRed, 2.2f));
    if (everyFrom(c.f, 91, p->shotCadence)) {
        c.sound(kSeShot3);
        BulletRecord r = singleShot(kEnemyBulletMidBallBlue, p->speed);
        r.accel = p->accel;
        r.speedLimit = p->limit;
        r.moveAngle = c.aim();
        c.fire(r);
    }
}

LaserRecord yellowLaser(int kind, float speed, float lengthTarget) {
    LaserRecord r = kit::riceLaser(kind);
    r.speed = speed;
    r.lengthTarget = lengthTarget;
    return r;
}

void phase14(PatternCall& c) {
    struct Row { int tripleCadence, tripleTurn, ringCadence, ringLasers, ringTurn, ballCadence; float speed, limit;
                 int ways; float offset; };
    static constexpr Row kRows[4] = {{18, 27, 42, 8, 9, 180, 3, 1.5f, 5, 0},
                                     {12, 18, 28, 12, 6, 150, 3.5f, 2, 9, 0},
                                     {9, 13, 21, 18, 5, 120, 4, 2, 12, 15},
                                     {6, 9, 14, 20, 3, 90, 4, 2, 15, 0}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 600), 0, 1);
    if (burst(c.f, 600, 209, p->tripleCadence)) {
        // Three lasers from 60 units out, 120 degrees apart, each turned 80
        // degrees from its radius; odd cycles turn one way, even ones mirror.
        c.sound(kSeLaser1);
        const bool odd = c.odd(1);
        const int b = odd ? 200 + p->tripleTurn * c.word(0) : -20 - p->tripleTurn * c.word(0);
        for (int k = 0; k < 3; ++k) {
            const float a = fl(b + 120 * k);
            LaserRecord r = yellowLaser(kEnemyLaserRiceYellow, 2.5f, 20);
            c.placeAt(r, 60, a);
            r.moveAngle = odd ? a - 80 : a + 80;
            c.fire(r);
        }
        c.word(0) += 1;
    }
    // The same cycle shifted by 300 frames: rings of short lasers.
    if (atFrom(c.f, 300, 600, 0)) {
        c.word(2) = 0;
        c.word(3) += 1;
    }
    if (windowFrom(c.f, 300, p->ringCadence, 600, 209)) {
        c.sound(kSeLaser1);
        const int turn = p->ringTurn * c.word(2);
        const int b = c.odd(3) ? 270 + turn : 270 - turn;
        for (int k = 0; k < p->ringLasers; ++k) {
            fireOutward(c, yellowLaser(kEnemyLaserRiceOrange, 3.5f, 10.5f), 20, fl(b + k * 360 / p->ringLasers));
        }
        c.word(2) += 1;
    }
    if (everyFrom(c.f, 31, p->ballCadence)) {
        // Hard aims 15 degrees off, so the ship sits between two balls.
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletMidBallYellow, p->speed, p->ways);
        r.waitFrames = 10;
        r.accel = -0.05f;
        r.speedLimit = p->limit;
        r.moveAngle = c.aim() + p->offset;
        c.fire(r);
    }
}

}  // namespace

void stage09Boss2(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
