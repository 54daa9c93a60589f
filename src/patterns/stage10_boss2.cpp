// Stage 10, second boss: kunai fans from two points winding out from her on
// a spiral, rings of rice turning back across the ship under a falling rain,
// and circles of rice closing in from beyond the field.
#include <algorithm>

#include "patterns/stage10_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage10;

// The kunai spiral of phases 11 and 13: two points wind out from the boss in
// opposite senses up to a radius of 100; each throws a fan aimed from itself.
struct Spiral { int cadence, m1, m2; float limit; };
void spiral(PatternCall& c, const Spiral& s) {
    static constexpr int kWays[4] = {3, 3, 5, 7};
    static constexpr float kSpread[4] = {55, 55, 35, 25};
    c.periodStart(every(c.f, 600), 0);
    if (!burst(c.f, 600, 419, s.cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const float r = fl(std::min(2 * n, 100));
    BulletRecord rec = singleShot(kEnemyBulletKunaiBlue, 6);
    rec.accel = -0.2f;
    rec.speedLimit = s.limit;
    rec.wayCount = static_cast<int16_t>(kWays[c.level() - 11]);
    rec.waySpread = kSpread[c.level() - 11];
    const struct { int kind, m; } points[2] = {{kEnemyBulletKunaiBlue, s.m1}, {kEnemyBulletKunaiPurple, s.m2}};
    for (const auto& p : points) {
        rec.bulletType = p.kind;
        c.placeAt(rec, r, fl(90 + p.m * n));
        const float aim = c.aimFrom(rec.x, rec.y);
        rec.moveAngle = aim + randomF(-4, 4);
        c.fire(rec);
    }
    c.word(0) = n + 1;
}

void phase11(PatternCall& c) {
    static constexpr Spiral kRows[4] = {{18, 105, -165, 2}, {10, 70, -110, 2.4f}, {8, 65, -85, 2.6f},
                                        {6, 35, -55, 3}};
    if (const Spiral* s = levelRow(kRows, c.level())) spiral(c, *s);
}

void phase12(PatternCall& c) {
    struct Row { float offset, speed; int rainEvery, drops; float rainSpeed; int ringKind, ways, volleys; };
    static constexpr Row kRows[4] = {{9, 3, 18, 2, 1.5f, kEnemyBulletRiceRed, 5, 6},
                                     {12, 3.5f, 15, 2, 2, kEnemyBulletRiceRed, 5, 8},
                                     {15, 4, 12, 3, 2.2f, kEnemyBulletKnifeRed, 7, 10},
                                     {18, 4.5f, 10, 4, 2.5f, kEnemyBulletKnifeRed, 7, 12}};
    c.wander(kLongWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 200), 0, 1)) c.wordF(12) = c.aim();
    if (burst(c.f, 200, 35, 6)) {
        // Each ring turns 3 degrees a volley back across the aim: clockwise
        // in odd cycles, the other way in even ones.
        c.sound(kSeShot3);
        const bool odd = c.odd(1);
        BulletRecord r = ringShot(p->ringKind, p->speed - 0.2f * fl(c.word(0)), p->ways);
        r.moveAngle = odd ? c.wordF(12) + p->offset : c.wordF(12) - p->offset;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = 1;
        r.volleyAngleStep = static_cast<int16_t>(odd ? -3 : 3);
        c.fire(r);
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 1, p->rainEvery)) {
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletRiceYellow, p->rainSpeed);
        r.moveAngle = 270;
        r.y = 480;
        r.outCheckDelay = 50;
        for (int i = 0; i < p->drops; ++i) {
            r.x = randomF(0, 320);
            c.fire(r);
        }
    }
}

void phase13(PatternCall& c) {
    static constexpr Spiral kRows[4] = {{18, 105, -165, 1.8f}, {10, 70, -110, 2}, {9, 65, -85, 2.2f},
                                        {6, 35, -55, 2.5f}};
    c.wander(kLongWander);
    if (const Spiral* s = levelRow(kRows, c.level())) spiral(c, *s);
}

void phase14(PatternCall& c) {
    struct Row { int cycle; float first, second; int knifeEvery; };
    static constexpr Row kRows[4] = {{400, 310, -130, 80}, {300, 306, -126, 70}, {250, 306, -126, 70},
                                     {200, 306, -126, 60}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, p->cycle), 0);
    if (burst(c.f, p->cycle, 59, 10)) {
        // Sixty rice on a circle of radius 300 round the middle of the
        // field, two on each point: the first set keeps its directions, the
        // second turns 10 degrees an emission, so the sets cross.
        c.sound(kSeShot2);
        const int n = c.word(0);
        BulletRecord r = singleShot(kEnemyBulletRice2Red, static_cast<float>(1.5 + 0.4 * n));
        r.outCheckDelay = 200;
        for (int set = 0; set < 2; ++set) {
            r.waitFrames = static_cast<int16_t>(set == 0 ? 1 : 0);
            r.volleyWait = static_cast<int16_t>(set == 0 ? 0 : 1);
            for (int j = 0; j < 30; ++j) {
                const float t = fl(90 + 5 * n + 12 * j);
                r.x = 160 + 300 * MyMathUtil::cos(t);
                r.y = 260 + 300 * MyMathUtil::sin(t);
                r.moveAngle = set == 0 ? p->first + fl(12 * j) : p->second + fl(10 * n + 12 * j);
                c.fire(r);
            }
        }
        c.word(0) = n + 1;
    }
    if (everyFrom(c.f, 1, p->knifeEvery)) {
        c.sound(kSeShot3);
        const float dx = randomF(-100, 100);
        const float dy = randomF(-30, 30);
        BulletRecord r = singleShot(kEnemyBulletKnifeRed, 2);
        r.x = c.x + dx;
        r.y = c.y + dy;
        r.wayCount = 3;
        r.waySpread = 50;
        r.waitFrames = 10;
        r.volleyCount = 2;
        r.volleyInterval = 4;
        r.volleySpeedStep = -0.8f;
        r.moveAngle = c.aimFrom(r.x, r.y);
        c.fire(r);
    }
}

}  // namespace

void stage10Boss2(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
