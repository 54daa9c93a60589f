// Stage 9, fifth boss: beams laid from points travelling along arcs round
// her with sweeping stars, beams from both side edges while she hops between
// them, rolling flame wheels, a rain of stars that grows faster the farther
// the ship stands from her as she swings, and flames swallowed by an orbit.
#include <cmath>
#include <cstdint>

#include "patterns/stage09_kit.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage09;

// The star sweeps of phases 11, 13 and 15: a sweep every `period` frames
// from `start` on (words 1 to 3), the shots on the level's own test, turning
// counter-clockwise from about 200 degrees in odd sweeps and clockwise from
// about 340 in even ones.
struct Sweep { int period, cadence, window, turn; };
void starSweep(PatternCall& c, int start, const Sweep& s, int kind, float speed) {
    if (atFrom(c.f, start, s.period, 0)) {
        c.word(1) = 0;
        c.word(2) += 1;
        c.word(3) = MyMathUtil::random(-8, 8);
    }
    if (!windowFrom(c.f, start, s.cadence, s.period, s.window)) return;
    c.sound(kSeShot2);
    BulletRecord r = singleShot(kind, speed);
    const int along = s.turn * c.word(1);
    r.moveAngle = fl(c.odd(2) ? 200 + along + c.word(3) : 340 - along + c.word(3));
    c.fire(r);
    c.word(1) += 1;
}

// A beam standing at a point, pointing along `aim`.
void beamAt(PatternCall& c, BeamRecord r, float x, float y, float aim) {
    r.x = x;
    r.y = y;
    r.aimAngle = aim;
    c.fire(r);
}
BeamRecord blueBeam() { return standardBeam(kEnemyBeamBlue, 30, 30, 120, 1, 40); }

void phase11(PatternCall& c) {
    struct Row { int window, cadence, spread; Sweep sweep; float speed; };
    static constexpr Row kRows[4] = {{89, 15, 145, {80, 4, 31, 28}, 2},
                                     {59, 10, 135, {30, 2, 29, 14}, 2.4f},
                                     {29, 5, 125, {20, 1, 19, 9}, 2.6f},
                                     {29, 5, 125, {20, 1, 19, 8}, 2.8f}};
    c.wander(kBriskWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 240), 0);
    if (burst(c.f, 240, p->window, p->cadence)) {
        // Pairs from 130 units above her that step down and inward along
        // two circles, every beam pointing straight down.
        c.sound(kSeLaser1);
        const float d = fl(p->spread);
        const float k8 = fl(8 * c.word(0));
        beamAt(c, blueBeam(), c.x + d + 160 * MyMathUtil::cos(90 + k8), c.y - 30 + 160 * MyMathUtil::sin(90 + k8),
               270);
        beamAt(c, blueBeam(), c.x - d + 160 * MyMathUtil::cos(90 - k8), c.y - 30 + 160 * MyMathUtil::sin(90 - k8),
               270);
        c.word(0) += 1;
    }
    starSweep(c, 31, p->sweep, kEnemyBulletMidStarRed, p->speed);
}

void phase12(PatternCall& c) {
    struct Row { int beamCadence, rise, ringCadence, sound; double slow; int top; };
    static constexpr Row kRows[4] = {{30, 60, 12, kSeShot3, 0.4, 6},
                                     {30, 60, 10, kSeShot3, 0.3, 4},
                                     {15, 30, 8, kSeShot2, 0.4, 6},
                                     {15, 30, 5, kSeShot2, 0.4, 6}};
    if (every(c.f, 300)) {
        // She hops to the left edge and the right edge by turns.
        const float edge = c.odd(11) ? 320.0f : 0.0f;
        c.move(edge - c.x, 300 - c.y, 100);
        c.wait(200);
        c.word(11) += 1;
    }
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (atFrom(c.f, 100, 300, 0)) c.word(0) = 0;
    if (windowFrom(c.f, 100, p->beamCadence, 300, 149)) {
        // A beam from the right edge pointing left that later slides down,
        // and one from the left edge pointing right that slides up.
        boon(c);
        BeamRecord r = standardBeam(kEnemyBeamRed, 5, 5, 100, 1, 40);
        r.accel = 0.1f;
        r.speedLimit = 3;
        r.waitFrames = 120;
        const float reach = fl(40 + p->rise * c.word(0));
        r.moveAngle = 270;
        beamAt(c, r, 320, c.y - reach, 180);
        r.moveAngle = 90;
        beamAt(c, r, 0, c.y + reach, 0);
        c.word(0) += 1;
    }
    if (burst(c.f, 300, 99, p->ringCadence)) {
        c.sound(p->sound);
        const float dx = randomF(-10, 10);
        const float dy = randomF(-10, 10);
        const float angle = randomAngle();
        const float limit = tenthsUpTo(p->slow, p->top);
        const bool big = c.level() >= kLevelHard;
        BulletRecord r = ringShot(big ? kEnemyBulletMidStarBlue : kEnemyBulletSmallStarBlue, 2,
                                  big ? 8 : (c.level() == kLevelEasy ? 4 : 10), 1);
        r.accel = -0.02f;
        // On the left edge a ring drawn one unit further left lands on -1,
        // which reads as her own x: it is fired from the edge itself.
        r.x = c.x + dx;
        r.y = c.y + dy;
        r.moveAngle = angle;
        r.speedLimit = limit;
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { int window, outer, inner; Sweep sweep; float speed; };
    static constexpr Row kRows[4] = {{49, 110, 20, {60, 3, 23, 21}, 2},
                                     {49, 100, 10, {30, 2, 29, 14}, 2.4f},
                                     {59, 90, 0, {20, 1, 19, 9}, 2.8f},
                                     {59, 90, 0, {20, 1, 19, 8}, 3.2f}};
    c.wander(kBriskWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 240), 0);
    if (burst(c.f, 240, p->window, 10)) {
        c.sound(kSeLaser1);
        const int k = c.word(0);
        const float a = fl(p->outer);
        const float b = fl(p->inner);
        const float k6 = fl(6 * k);
        const float k16 = fl(16 * k);
        beamAt(c, blueBeam(), c.x + a + 130 * MyMathUtil::cos(90 + k6), c.y - 20 + 130 * MyMathUtil::sin(90 + k6),
               fl(302 - 8 * k));
        beamAt(c, blueBeam(), c.x - a + 130 * MyMathUtil::cos(90 - k6), c.y - 20 + 130 * MyMathUtil::sin(90 - k6),
               fl(238 + 8 * k));
        beamAt(c, blueBeam(), c.x + b + 130 * MyMathUtil::cos(k16), c.y - 50 + 130 * MyMathUtil::sin(k16),
               fl(282 - 2 * k));
        beamAt(c, blueBeam(), c.x - b + 130 * MyMathUtil::cos(180 - k16), c.y - 50 + 130 * MyMathUtil::sin(180 - k16),
               fl(258 + 2 * k));
        c.word(0) += 1;
    }
    starSweep(c, 31, p->sweep, kEnemyBulletMidStarRed, p->speed);
}

// One flame wheel of 15 bullets, 24 degrees apart, whose centre starts
// beyond a top corner and rolls along its heading: down-left from the right
// corner, down-right from the left one. The stream's even wheels start from
// the right corner when `evenFromRight`; the spin keeps its sign for two
// wheels and then turns.
void wheel(PatternCall& c, BulletRecord r, int32_t& count, float spin, bool evenFromRight) {
    c.sound(kSeJingle);
    const int r1 = MyMathUtil::random(0, 40);
    const int r2 = MyMathUtil::random(0, 40);
    const int r3 = MyMathUtil::random(-8, 8);
    const bool fromRight = (count % 2 == 0) == evenFromRight;
    r.angleSpeed2 = fl(fromRight ? 240 + r3 : 300 + r3);
    r.angleRange2 = fl(fromRight ? 350 + r1 : -30 - r1);
    r.accel2 = count % 4 <= 1 ? spin : -spin;
    r.speedLimit2 = fl(500 + r2);
    for (int i = 0; i < 15; ++i) {
        r.speedLimit = fl(90 + 24 * i);
        c.fire(r);
    }
    count += 1;
}

void phase14(PatternCall& c) {
    struct Row { int redCadence; float drift; int blueCadence; int16_t outCheck; };
    static constexpr Row kRows[4] = {{160, 1.5f, 240, 400}, {100, 2, 180, 400}, {80, 2.2f, 140, 200},
                                     {60, 2.5f, 120, 200}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    BulletRecord r = singleShot(kEnemyBulletFlameRed, 1, 1);
    r.moveAngle = 90;
    r.speed2 = 60;
    r.funcNo = 66;
    r.outCheckDelay = p->outCheck;
    if (every(c.f, p->redCadence)) {
        r.moveAngle2 = p->drift;
        wheel(c, r, c.word(0), 1, true);
    }
    if (everyFrom(c.f, 10, p->blueCadence)) {
        r.bulletType = kEnemyBulletFlameBlue;
        r.moveAngle2 = 1.2f;
        r.speed2 = 160;
        wheel(c, r, c.word(1), -0.6f, false);
    }
}

void phase15(PatternCall& c) {
    struct Row { int cadence; Sweep sweep; float speed; };
    static constexpr Row kRows[4] = {{30, {80, 3, 23, 21}, 1.5f},
                                     {20, {30, 2, 29, 14}, 1.8f},
                                     {18, {20, 1, 19, 9}, 2.2f},
                                     {15, {20, 1, 19, 8}, 2.4f}};
    c.wander(kBriskWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 240), 0);
    if (burst(c.f, 240, 89, p->cadence)) {
        // The quad's four origins, each beam aimed at the ship from its own.
        c.sound(kSeLaser1);
        const float k6 = fl(6 * c.word(0));
        const float k16 = fl(16 * c.word(0));
        const float origins[4][2] = {
            {c.x + 90 + 130 * MyMathUtil::cos(90 + k6), c.y - 20 + 130 * MyMathUtil::sin(90 + k6)},
            {c.x - 90 + 130 * MyMathUtil::cos(90 - k6), c.y - 20 + 130 * MyMathUtil::sin(90 - k6)},
            {c.x + 130 * MyMathUtil::cos(k16), c.y - 50 + 130 * MyMathUtil::sin(k16)},
            {c.x + 130 * MyMathUtil::cos(180 - k16), c.y - 50 + 130 * MyMathUtil::sin(180 - k16)}};
        for (const auto& o : origins) {
            beamAt(c, standardBeam(kEnemyBeamRed, 30, 30, 90, 1, 40), o[0], o[1], c.aimFrom(o[0], o[1]));
        }
        c.word(0) += 1;
    }
    starSweep(c, 61, p->sweep, kEnemyBulletSmallStarBlue, p->speed);
}

void phase16(PatternCall& c) {
    struct Row { int burstCadence; double slow; int rainCadence; int ways; };
    static constexpr Row kRows[4] = {{18, 0.8, 12, 3}, {12, 1.0, 6, 3}, {9, 1.2, 6, 4}, {6, 1.5, 6, 5}};
    // She swings across the field on a 720-frame period, leaving the centre
    // to the left; the rest of the call sees her new place.
    c.placeBoss(160 + 140 * MyMathUtil::sin(static_cast<float>(180 + 0.5 * c.word(11))), 340);
    c.word(11) += 1;
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->burstCadence)) {
        c.sound(kSeShot2);
        for (int n = 0; n < 2; ++n) {
            BulletRecord r = ringShot(kEnemyBulletSmallStarYellow, 4, p->ways);
            r.accel = -0.05f;
            r.x = randomF(20, 300);
            r.y = randomF(380, 460);
            r.moveAngle = randomAngle();
            r.speedLimit = tenthsUpTo(p->slow, 5);
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 1, p->rainCadence)) {
        // Stars rain in from beyond the top right, faster the farther the
        // ship stands from her; right under her it gets none.
        c.sound(kSeJingle);
        const float d = std::fabs(c.ship().x - c.x);
        for (int pass = 0; pass < 6; ++pass) {
            const float rx = randomF(60, 500);
            const float ry = randomF(500, 600);
            const int ra = MyMathUtil::random(-10, 10);
            double base = 0;
            if (d > 120) {
                base = 4;
            } else if (d > 80) {
                base = 3.25;
            } else if (d > 40) {
                base = 2.5;
            } else {
                continue;
            }
            BulletRecord r = singleShot(kEnemyBulletMidStarRed, tenthsUpTo(base, 10));
            r.outCheckDelay = 100;
            r.x = rx;
            r.y = ry;
            r.moveAngle = fl(240 + ra);
            c.fire(r);
        }
    }
}

void phase17(PatternCall& c) {
    struct Row { int lead, spokes, early, late, ways; };
    static constexpr Row kRows[4] = {{0, 4, 200, 140, 8}, {0, 8, 150, 100, 12}, {0, 10, 120, 90, 15},
                                     {60, 12, 100, 70, 18}};
    // An unknown level runs nothing of this card, the moon included.
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f == 0) {
        // The moon that orbits the middle of the field and swallows flames.
        boon(c);
        const int r = MyMathUtil::random(1, 6);
        c.spawnFamiliar(1957, c.x, c.y, 90, 900000, 10000, 200000, r, 0, 0, 0, kEnemyBulletMoon);
    }
    if (everyFrom(c.f, p->lead + 3, 3)) {
        // A spoke of flames from a point walking clockwise round (160, 260)
        // from the top, a degree an emission.
        c.sound(kSeShot2);
        const int k = c.word(0);
        BulletRecord r = singleShot(kEnemyBulletFlameRed, 3, 3);
        r.bombNoVanishFlg = true;
        r.outCheckDelay = 60;
        r.funcNo = 16;
        r.funcParam1 = 58;
        r.funcParam2 = 1957;
        r.x = 160 + 160 * MyMathUtil::cos(fl(90 - k));
        r.y = 260 + 160 * MyMathUtil::sin(fl(90 - k));
        for (int j = 0; j < p->spokes; ++j) {
            r.moveAngle = static_cast<float>(90 + 1.8 * k + j * 360 / p->spokes);
            c.fire(r);
        }
        c.word(0) += 1;
    }
    // The ring period shortens at f = 1000 on the grid that began at 91.
    c.word(7) = c.f < 1000 ? p->early : p->late;
    if (everyFrom(c.f, 91, c.word(7))) {
        c.sound(kSeJingle);
        BulletRecord r = ringShot(kEnemyBulletMidStarBlue, 0.8f, p->ways, 1);
        r.moveAngle = randomAngle();
        c.fire(r);
    }
}

}  // namespace

void stage09Boss5(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
