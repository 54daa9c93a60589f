// Stage 7, first boss: wedge rings fired twice at a random heading while she
// drifts, a stream of circling rice with fans of beams around the ship's
// direction, and four-point butterfly bursts under slow big rings.
#include "patterns/stage07_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {


// A purple wedge ring at a random heading, fired twice, the second volley
// slower; the wedges turn back once at the top edge (behaviour in funcNo).
struct RingRow { int P; float speed; int ways; float speed2, slowDown; };

// Both callers share the beat, the double volley and the random heading; only the row and the
// three behaviour values differ. The heading is drawn after the beat check, so frames that don't
// fire use up no random number.
void wedgeRing(PatternCall& c, const RingRow& p, int funcNo, int param2, int param3) {
    if (!every(c.f, p.P)) return;
    c.sound(kSeJingle);
    BulletRecord r = ringShot(kEnemyBulletWedgePurple, p.speed, p.ways);
    r.speed2 = p.speed2;
    r.funcNo = static_cast<int16_t>(funcNo);
    r.funcParam1 = 1;
    r.funcParam2 = static_cast<int16_t>(param2);
    r.funcParam3 = static_cast<int16_t>(param3);
    r.volleyCount = 2;
    r.volleySpeedStep = p.slowDown;
    r.moveAngle = randomAngle();
    c.fire(r);
    c.word(0) += 1;
}

void phase11(PatternCall& c) {
    static constexpr RingRow kRows[4] = {
        {90, 1.5f, 12, 1, -0.5f}, {60, 2, 18, 1.2f, -0.6f}, {45, 2.2f, 20, 1.4f, -0.8f}, {30, 2.5f, 24, 1.5f, -1}};
    // The drift comes before the row lookup, so she keeps moving even at a level that has no row.
    c.wander(stage07::wanderRule(600, 100));
    if (const RingRow* p = levelRow(kRows, c.level())) wedgeRing(c, *p, 76, 0, 3);
}

void phase12(PatternCall& c) {
    struct Row { int P, eTop; double drift; bool wideFan; };
    static constexpr Row kRows[4] = {{16, 6, 1, false}, {10, 8, 1, false}, {6, 8, 1.2, true}, {4, 8, 1.5, true}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        c.sound(kSeShot2);
        const int t = MyMathUtil::random(1, 2);
        const int cx = MyMathUtil::random(10, 320);
        const int d = MyMathUtil::random(0, 80);
        const int e = MyMathUtil::random(0, p->eTop);
        const int a = MyMathUtil::random(1, 360);
        const int g = MyMathUtil::random(-10, 10);
        // Five rice bullets circling one drifting centre (behaviour 66): the
        // centre starts at (cx, 420 + d) and sinks at the drawn rate.
        BulletRecord r = singleShot(t == 1 ? kEnemyBulletRiceCyan : kEnemyBulletRicePink, 1);
        r.moveAngle = 90;
        r.angleSpeed2 = 270;
        r.speed2 = 8;
        // The centre can start as high as 500 and the bullets circle around it, so the
        // out-of-field check is held off for 100 frames.
        r.outCheckDelay = 100;
        r.funcNo = 66;
        r.angleRange2 = fl(cx);
        r.speedLimit2 = fl(420 + d);
        r.moveAngle2 = dstep(p->drift, 0.1, e);
        // A draw of 0 takes a fixed 0.1, so the value is not left at zero.
        r.accel2 = g == 0 ? 0.1f : dstep(0, 0.1, g);
        for (int i = 0; i < 5; ++i) {
            // The five records differ only here: speedLimit carries the starting angle on the
            // circle, so a = 10 gives 10, 82, 154, 226 and 298.
            r.speedLimit = fl(a + 72 * i);
            c.fire(r);
        }
    }
    if (every(c.f, 400)) {
        // The direction is taken once, so the whole fan is laid out around the same heading.
        c.wordF(12) = c.aim();
        c.sound(kSeLaser1);
        BeamRecord b = standardBeam(kEnemyBeamRicePurple, 60, 30, 120, 1.5f, 30);
        // The wide fan is kept as the game has it: two degrees off the ship.
        const int n = p->wideFan ? 14 : 8;
        for (int i = 0; i < n; ++i) {
            // Both fans leave the ship in a gap. The narrow one runs from -105 to 105 degrees in
            // steps of 30, its nearest beams 15 degrees either side; the wide one runs from -102
            // to 106 in steps of 16, its nearest at -6 and +10.
            const float angle = p->wideFan ? c.wordF(12) - 110 + fl(16 * i + 8) : c.wordF(12) - 105 + fl(30 * i);
            c.placeAt(b, 50, angle);
            b.aimAngle = angle;
            c.fire(b);
        }
    }
}

void phase13(PatternCall& c) {
    static constexpr RingRow kRows[4] = {
        {90, 1.5f, 6, 0.8f, -0.4f}, {60, 1.8f, 8, 1, -0.5f}, {45, 2, 10, 1.2f, -0.6f}, {30, 2.2f, 12, 1.5f, -0.8f}};
    c.wander(stage07::wanderRule(600, 100));
    // Here the 3 goes in the second behaviour parameter, where phase11 puts it in the third.
    if (const RingRow* p = levelRow(kRows, c.level())) wedgeRing(c, *p, 70, 3, 0);
}

int butterflyKind(int k) {
    static constexpr int kKinds[4] = {kEnemyBulletButterflyRed, kEnemyBulletButterflyPurple,
                                      kEnemyBulletButterflyBlue, kEnemyBulletButterflyCyan};
    // Two volleys in a row share a colour: k 0 and 1 are red, 2 and 3 purple, 4 and 5 blue, 6 and
    // 7 cyan.
    return kKinds[(k % 8) / 2];
}

void phase14(PatternCall& c) {
    struct Row { int P, s; float v; int n, S, R, m, V; float D; };
    static constexpr Row kRows[4] = {{300, 16, 0.2f, 3, 101, 500, 9, 3, -0.8f},
                                     {250, 14, 0.2f, 4, 101, 400, 10, 4, -0.6f},
                                     {200, 12, 0.15f, 5, 201, 350, 12, 5, -0.2f},
                                     {150, 8, 0.1f, 6, 301, 300, 15, 5, -0.2f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // This must run before the burst below, which can fire on the same frame. The heading and
    // radius then hold for the whole burst, so the four points keep their places around her.
    if (every(c.f, p->P)) {
        c.word(0) = 0;
        c.word(2) = MyMathUtil::random(1, 360);
        c.word(3) = MyMathUtil::random(80, 100);
    }
    // A window of 32 frames holds eight multiples of 4, so k runs from 0 to 7. That bound keeps
    // the speed above zero: on Easy the last volley leaves at 1.8 - 0.2 * 7 = 0.4.
    if (shotRemainder(c.f, p->P) <= 31 && every(c.f, 4)) {
        const int k = c.word(0);
        c.sound(kSeShot2);
        BulletRecord r = ringShot(butterflyKind(k), 1.8f - p->v * fl(k), p->n);
        r.outCheckDelay = 60;
        for (int j = 0; j < 4; ++j) {
            const float cj = fl(c.word(2) + 90 * j);
            c.placeAt(r, fl(c.word(3)), cj);
            // Each point fires two rings that turn apart as k grows: on Easy they stand 2 degrees
            // either side of cj at k 0 and 18 at k 1.
            r.moveAngle = cj + 2 + fl(p->s * k);
            c.fire(r);
            r.moveAngle = cj - 2 - fl(p->s * k);
            c.fire(r);
        }
        c.word(0) = k + 1;
    }
    if (everyFrom(c.f, p->S, p->R)) {
        c.sound(kSeJingle);
        BulletRecord r = ringShot(kEnemyBulletBigBallBlue, 2.5f, p->m, 1);
        r.moveAngle = 90;
        r.volleyCount = static_cast<int16_t>(p->V);
        r.volleyInterval = 4;
        // Each volley is slower than the one before, so the rings spread out: on Easy 2.5, 1.7 and
        // 0.9.
        r.volleySpeedStep = p->D;
        c.fire(r);
    }
}

}  // namespace

void stage07Boss1(PatternCall& c) {
    // The entries carry no phase number, so their order is what ties a body to its phase.
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
