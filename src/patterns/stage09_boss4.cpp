// Stage 9, fourth boss: she attacks mostly through her orbs. Circling orbs
// that fire talismans, orbs scattered over the field, bursts of fliers with
// talisman rings that fly back past her, and growing arms of arrow pairs.
#include "patterns/stage09_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage09;

// Phases 11 and 13: twelve circling orbs in the first frames of each cycle,
// every fourth one of the other colour; their directions step round her,
// clockwise in odd cycles. The wander keeps its own 600-frame clock.
struct OrbRing { int cycle, window, cadence, step, familiar, vitality; };

void orbRing(PatternCall& c, const OrbRing& o) {
    c.wander(kSlowWander);
    if (!knownLevel(c.level())) return;
    if (every(c.f, o.cycle)) {
        boon(c);
        c.word(0) = 0;
        c.word(1) += 1;
        c.word(2) = MyMathUtil::random(1, 360);
    }
    if (!burst(c.f, o.cycle, o.window, o.cadence)) return;
    const double turn = static_cast<double>(o.step) * c.word(0);
    const float a = static_cast<float>(c.odd(1) ? c.word(2) - turn : c.word(2) + turn);
    const bool other = c.word(0) % 4 == 0;
    c.spawnFamiliar(o.familiar, c.x, c.y, a, o.vitality, 10000, 1000, c.word(1), other ? 2 : 1, 0, 0,
                    other ? kEnemyBulletOrb2 : kEnemyBulletOrb1);
    c.word(0) += 1;
}

void phase11(PatternCall& c) { orbRing(c, {600, 59, 5, 35, 1090401, 3500}); }

void phase13(PatternCall& c) { orbRing(c, {300, 35, 3, 36, 1090403, 2500}); }

void phase12(PatternCall& c) {
    struct Row { int cadence, window; };
    static constexpr Row kRows[4] = {{30, 59}, {20, 59}, {15, 59}, {10, 49}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 400), 0, 1);
    if (!burst(c.f, 400, p->window, p->cadence)) return;
    // One orb in each cell of a 2 x 3 grid over the field, unless it would
    // land within 30 units of the ship; no second draw replaces it.
    boon(c);
    const eng::Vec2 ship = c.ship();
    const bool odd = c.odd(1);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            const float x = fl(MyMathUtil::random(1, 160) + 160 * i);
            const float y = fl(MyMathUtil::random(1, 140) + 40 + 140 * j);
            const float dx = x - ship.x;
            const float dy = y - ship.y;
            if (dx * dx + dy * dy <= 900) continue;
            c.spawnFamiliar(1090402, x, y, 90, 3000, 10000, 2000, 0, odd ? 1 : 2, 0, 0,
                            odd ? kEnemyBulletOrb2 : kEnemyBulletOrb1);
        }
    }
    c.word(0) += 1;
}

void phase14(PatternCall& c) {
    struct Row { int cadence; float turn; int slots; float speed; };
    static constexpr Row kRows[4] = {{18, 3.5f, 8, 2}, {12, 2.5f, 12, 2.4f}, {8, 1.9f, 15, 2.8f}, {6, 1.5f, 18, 3}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (atFrom(c.f, 31, 300, 0)) {
        c.word(0) = 0;
        c.word(1) = MyMathUtil::random(1, 360);
        c.word(2) += 1;
    }
    if (windowFrom(c.f, 31, 41, 300, 81)) {
        // Two bursts of fifteen fliers a cycle, 24 degrees apart.
        boon(c);
        const bool odd = c.odd(2);
        for (int k = 0; k < 15; ++k) {
            c.spawnFamiliar(1090404, c.x, c.y, fl(c.word(1) + 12 * c.word(0) + 24 * k), 5000, 10000, 100,
                            c.word(0) + 1, odd ? 1 : 0, 0, 0, odd ? kEnemyBulletOrb1 : kEnemyBulletOrb2);
        }
        c.word(0) += 1;
    }
    if (every(c.f, p->cadence)) {
        // Talismans from 20 units out that fly back past her, 10 degrees off
        // the inward line; every eighth slot, counted on from the ring
        // number, stays empty, so the gaps walk round a slot per ring.
        c.sound(kSeShot2);
        const int ring = c.word(3);
        const float b = 90 + p->turn * fl(ring);
        BulletRecord r = singleShot(kEnemyBulletTalismanPurple, p->speed);
        for (int k = 0; k < p->slots; ++k) {
            if ((ring + k) % 8 == 0) continue;
            const float a = b + fl(k * 360 / p->slots);
            c.placeAt(r, 20, a);
            r.moveAngle = a - 170;
            c.fire(r);
        }
        c.word(3) += 1;
    }
}

void phase15(PatternCall& c) {
    struct Row { int cadence, window, arms, first, reach, turn; float accel2, limit2; int outCheck; };
    static constexpr Row kRows[4] = {{8, 159, 5, 90, 20, 52, -0.01f, -1.8f, 150},
                                     {6, 159, 6, 0, 15, 39, -0.01f, -2.0f, 150},
                                     {6, 239, 8, 22, 10, 26, -0.02f, -2.2f, 150},
                                     {4, 159, 8, 22, 10, 26, -0.02f, -2.4f, 1}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0, 1);
    if (!burst(c.f, 300, p->window, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const bool odd = c.odd(1);
    const int sense = odd ? 1 : -1;
    BulletRecord r = singleShot(kEnemyBulletArrowWhite, 2.4f, 1);
    r.accel = -0.02f;
    r.phaseDelay = 60;
    r.phaseFrames = 30;
    r.accel2 = p->accel2;
    r.speedLimit2 = p->limit2;
    r.outCheckDelay = static_cast<int16_t>(p->outCheck);
    for (int k = 0; k < p->arms; ++k) {
        // Each arm's point grows outward; its pair of arrows turns with the
        // emission and flies both ways from 10 units beside it.
        const float d = fl(p->first + k * 360 / p->arms);
        const float qx = c.polarX(fl(p->reach * n), d);
        const float qy = c.polarY(fl(p->reach * n), d);
        const float psi = d + fl(sense * p->turn * n);
        for (const float dir : {psi, odd ? psi + 180 : psi - 180}) {
            r.x = qx + 10 * MyMathUtil::cos(dir);
            r.y = qy + 10 * MyMathUtil::sin(dir);
            r.moveAngle = dir;
            r.moveAngle2 = dir;
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

}  // namespace

void stage09Boss4(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
