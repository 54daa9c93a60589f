// Stage 9, third boss: twin spirals that start from points hopping round
// her, a ring of pulsing rice, spirals of rice that fade in late, and fans of
// beams with triples of big balls between them. She never moves in a card.
#include <cmath>

#include "patterns/stage09_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage09;

// One spiral of a twin pair: its counter, cycle and base words and how many
// frames it runs behind the first. Both take their sense from word 1.
struct Spiral { int counter, cycles, base, delay; };
constexpr Spiral kFirst{0, 1, 2, 0};

// Starts the spiral's cycle and says whether it emits on this call.
bool spiralEmits(PatternCall& c, const Spiral& s, int cycle, int window, int cadence) {
    if (atFrom(c.f, s.delay, cycle, 0)) {
        c.word(s.counter) = 0;
        c.word(s.cycles) += 1;
        c.word(s.base) = MyMathUtil::random(1, 360);
    }
    if (!windowFrom(c.f, s.delay, cadence, cycle, window)) return false;
    c.sound(kSeShot2);
    return true;
}

// A record 40 units from the boss along `at`, flying along `angle`.
void fireFrom(PatternCall& c, BulletRecord r, float at, float angle, float speed) {
    c.placeAt(r, 40, at);
    r.moveAngle = angle;
    r.speed = speed;
    c.fire(r);
}

void phase11(PatternCall& c) {
    struct Row { int cadence, hop, turn; double faster, secondSpeed; };
    static constexpr Row kRows[4] = {
        {15, 168, 33, 0.08, 1.4}, {10, 112, 22, 0.08, 1.4}, {8, 75, 15, 0.045, 1.8}, {5, 56, 11, 0.04, 1.8}};
    static constexpr Spiral kSecond{3, 4, 5, 1};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    struct Arm { const Spiral& s; int kind, ways; double speed, faster; };
    const Arm arms[2] = {{kFirst, kEnemyBulletMidBallRed, 3, 2, p->faster},
                         {kSecond, kEnemyBulletTinyBallPurple, 2, p->secondSpeed, 0.04}};
    for (const Arm& arm : arms) {
        if (!spiralEmits(c, arm.s, 300, 239, p->cadence)) continue;
        const int n = c.word(arm.s.counter);
        const int sense = c.odd(1) ? 1 : -1;
        const int base = c.word(arm.s.base);
        const BulletRecord r = ringShot(arm.kind, 0, arm.ways);
        for (int k = 0; k < 3; ++k) {
            fireFrom(c, r, fl(base + 120 * k + sense * p->hop * n), fl(base + 120 * k + sense * p->turn * n),
                     static_cast<float>(arm.speed + arm.faster * n));
        }
        c.word(arm.s.counter) += 1;
    }
}

void phase12(PatternCall& c) {
    static constexpr int kWindow[4] = {199, 239, 279, 299};
    static constexpr int kWays[4] = {4, 5, 6, 7};
    if (!levelRow(kWindow, c.level())) return;
    const int L = c.level() - 11;
    if (c.periodStart(every(c.f, 300), 0, 1)) c.wordF(12) = c.aim() + 180;
    if (c.f % 300 > kWindow[L] || !every(c.f, 2)) return;
    // A ring of pulsing rice every second frame, turning 3 degrees a ring
    // from the far side of the ship.
    c.sound(kSeShot2);
    c.wordF(12) += c.odd(1) ? 3.0f : -3.0f;
    BulletRecord r = ringShot(kEnemyBulletRice2Red, 1, kWays[L]);
    r.moveAngle = c.wordF(12);
    r.speed2 = 1.2f;
    r.accel2 = 8;
    r.speedLimit2 = 0.8f;
    r.outCheckDelay = 100;
    r.funcNo = 25;
    c.fire(r);
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    struct Row { int cycle, cadence, hop; double turn; float speeds[2][2]; };
    static constexpr Row kRows[4] = {{500, 9, 102, 21, {{0.8f, 0}, {0.9f, 0}}},
                                     {450, 6, 51, 10.5, {{1.0f, 1.6f}, {1.2f, 2.0f}}},
                                     {360, 4, 51, 10.5, {{1.3f, 2.2f}, {1.6f, 2.5f}}},
                                     {360, 3, 34, 7, {{1.5f, 2.5f}, {1.8f, 2.8f}}}};
    static constexpr Spiral kSecond{3, 4, 5, 91};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    const Spiral* spirals[2] = {&kFirst, &kSecond};
    static constexpr int kKinds[2] = {kEnemyBulletSmallBallBlue, kEnemyBulletSmallBallPurple};
    for (int s = 0; s < 2; ++s) {
        if (!spiralEmits(c, *spirals[s], p->cycle, 209, p->cadence)) continue;
        const int n = c.word(spirals[s]->counter);
        const int sense = c.odd(1) ? 1 : -1;
        const int base = c.word(spirals[s]->base);
        const BulletRecord r = ringShot(kKinds[s], 0, 2);
        // Easy lays one pair; the others add a second pair flying the other
        // way, faster. The half-degree turns are cut to whole degrees.
        for (int pair = 0; pair < 2; ++pair) {
            const float speed = p->speeds[s][pair];
            if (speed == 0) continue;
            for (int j = 0; j < 2; ++j) {
                const float angle = static_cast<float>(std::trunc(base + 180 * j + sense * p->turn * n));
                fireFrom(c, r, fl(base + 180 * j + sense * p->hop * n), angle + fl(180 * pair), speed);
            }
        }
        c.word(spirals[s]->counter) += 1;
    }
}

void phase14(PatternCall& c) {
    struct Row { int cadence, turn, ways, floor, fade; };
    static constexpr Row kRows[4] = {{8, 21, 3, 40, 2}, {6, 11, 5, 40, 2}, {5, 9, 6, 20, 3}, {4, 7, 8, 20, 3}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 400), 0, 1)) c.wordF(12) = c.aim();
    if (!every(c.f, p->cadence)) return;
    // Rice that stays unseen for 20 frames, then fades; the spiral winds
    // clockwise in odd cycles. The angle is never brought back to 0..360.
    c.sound(kSeShot2);
    const float turn = fl(p->turn * c.word(0));
    BulletRecord r = ringShot(kEnemyBulletRice2Green, 0.5f, p->ways);
    r.accel = 0.02f;
    r.speedLimit = 3.5f;
    r.moveAngle = c.odd(1) ? c.wordF(12) - turn : c.wordF(12) + turn;
    r.funcNo = 28;
    r.funcParam1 = static_cast<int16_t>(p->floor);
    r.funcParam2 = 20;
    r.funcParam3 = static_cast<int16_t>(p->fade);
    c.fire(r);
    c.word(0) += 1;
}

void phase15(PatternCall& c) {
    struct Row { int beams, step, cadence, turn; };
    static constexpr Row kRows[4] = {{15, 24, 60, 72}, {20, 18, 40, 48}, {24, 15, 30, 36}, {30, 12, 20, 24}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 250)) {
        // Beams in every direction; each keeps turning toward the ship from
        // where she stood, offset by its own moveAngle2.
        c.sound(kSeLaser1);
        const float aim = c.aim();
        BeamRecord r = standardBeam(kEnemyBeamBlue, 50, 30, 70, 1, 30);
        r.aimAngle = 270;
        r.funcNo = 7;
        r.funcParam1 = 50;
        for (int k = 0; k < p->beams; ++k) {
            r.moveAngle2 = aim + fl(p->step * k) + fl(p->step) / 2;
            r.speed2 = c.x;
            r.accel2 = c.y;
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 1, p->cadence)) {
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletBigBallBlue, 1, 1);
        r.volleyCount = 2;
        r.volleyInterval = 5;
        r.volleyAngleStep = -12;
        for (int k = 0; k < 3; ++k) fireOutward(c, r, 20, fl(p->turn * c.word(0) + 120 * k));
        c.word(0) += 1;
    }
}

}  // namespace

void stage09Boss3(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
