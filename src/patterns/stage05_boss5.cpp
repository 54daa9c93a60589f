// Stage 5, fifth boss: rings fired from a turning line of points, a fade out
// of sight with hearts from the walls and kunai from the four sides, turning
// volleys, zigzagging hearts, curving heart rings with triplets that slow
// near the boss, and small balls that swell into roses near the ship.
#include <algorithm>

#include "patterns/stage05_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

void phase11(PatternCall& c) {
    struct Row { int window, cadence, turn, reach; float speed; int ways; };
    static constexpr Row kRows[4] = {
        {71, 12, 60, 48, 1.5f, 15}, {63, 8, 40, 32, 2.2f, 20}, {95, 6, 20, 24, 2.8f, 24}, {63, 4, 20, 16, 3, 30}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 200), 0, 1);
    if (!burst(c.f, 200, p->window, p->cadence)) return;
    c.sound(kSeShot3);
    const int n = c.word(0);
    const bool odd = c.odd(1);
    const float a = fl(odd ? 270 - p->turn * n : 270 + p->turn * n);
    BulletRecord r = ringShot(odd ? kEnemyBulletRiceGreen : kEnemyBulletRiceCyan, p->speed, p->ways);
    // The line reaches off the field, so a point can land on -1: that ring
    // then fires from the boss's own coordinate.
    c.placeAt(r, fl(p->reach * n), a);
    r.moveAngle = a;
    r.outCheckDelay = 100;
    c.fire(r);
    c.word(0) = n + 1;
}

// Where a heart of phase 12 comes in: the diagonal from the ship through the
// side wall, or through the top or bottom wall when the side-wall point lies
// off the field, and the heading straight in from that wall. A ship close to
// a side wall still gets its heart from the far wall, never from mid-field.
struct Entry { float x, y, angle; };
Entry wallEntry(int ray, float sx, float sy) {
    switch (ray) {
    case 45:
        if (sy + 320 - sx > 480) return {sx + 480 - sy, 480, 270};
        return {320, sy + 320 - sx, 180};
    case 135:
        if (sy + sx > 480) return {sx - (480 - sy), 480, 270};
        return {0, sy + sx, 0};
    case 225:
        if (sy - sx < 40) return {sx - (sy - 40), 40, 90};
        return {0, sy - sx, 0};
    default:
        if (sy - (320 - sx) < 40) return {sx + (sy - 40), 40, 90};
        return {320, sy - (320 - sx), 180};
    }
}

// The kunai of phase 12 come from the right, the left, the top and the bottom in turn.
void sideKunai(PatternCall& c) {
    c.sound(kSeShot2);
    const int side = c.word(2) % 4;
    const int count = side < 2 ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        BulletRecord r = singleShot(kEnemyBulletKunaiPurple, 0.6f, 1);
        if (side < 2) {
            r.x = side == 0 ? 320.0f : 0.0f;
            r.y = randomF(40, 480);
        } else {
            r.x = randomF(0, 320);
            r.y = side == 2 ? 480.0f : 40.0f;
        }
        static constexpr float kInward[4] = {180, 0, 270, 90};
        r.moveAngle = kInward[side] + randomF(-80, 80);
        c.fire(r);
    }
    c.word(2) += 1;
}

void phase12(PatternCall& c) {
    struct Row { int period, ways; float spread; int kunaiCadence; };
    static constexpr Row kRows[4] = {{300, 3, 50, 12}, {200, 3, 40, 7}, {180, 5, 30, 3}, {160, 5, 30, 2}};
    // The boss fades by 8 a frame until it is gone; it shows again in phase 13.
    if (c.f <= 65) {
        c.boss.setOpacity(static_cast<uint8_t>(std::max(0, 255 - 8 * c.word(11))));
        c.word(11) += 1;
    }
    c.wander(roam(300, 250, 50, 50, 0.3, 0.7, 0.7, 0.85));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        c.sound(kSeShot3);
        const eng::Vec2 ship = c.ship();
        for (const int ray : {45, 135, 225, 315}) {
            const Entry e = wallEntry(ray, ship.x, ship.y);
            BulletRecord r = singleShot(kEnemyBulletHeartGreen, 0.6f);
            r.x = e.x;
            r.y = e.y;
            r.moveAngle = e.angle;
            r.wayCount = static_cast<int16_t>(p->ways);
            r.waySpread = p->spread;
            r.volleyCount = 2;
            r.volleyInterval = 40;
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 1, p->kunaiCadence)) sideKunai(c);
}

// Phases 13 and 15: a turning volley of rings, its start stepped by `step`
// per emission.
struct VolleyRow { int cadence, step; float speed; int ways, volleys; int16_t turn; float speedStep; };
void steppedVolley(PatternCall& c, const VolleyRow& p, int kind, int sound, int sign) {
    if (!every(c.f, p.cadence)) return;
    c.sound(sound);
    BulletRecord r = ringShot(kind, p.speed, p.ways);
    r.moveAngle = fl(90 + sign * p.step * c.word(0));
    r.volleyCount = static_cast<int16_t>(p.volleys);
    r.volleyInterval = 1;
    r.volleyAngleStep = p.turn;
    r.volleySpeedStep = p.speedStep;
    c.fire(r);
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    static constexpr VolleyRow kRows[4] = {
        {45, 27, 1.5f, 8, 5, -2, 0.1f}, {30, 17, 2, 10, 5, -1, 0.1f}, {20, 13, 3, 12, 5, -1, 0.3f}, {15, 9, 3.5f, 15, 5, -1, 0.3f}};
    c.wander(roam(200, 150, 50, 30, 0.2, 0.8));
    const VolleyRow* p = levelRow(kRows, c.level());
    if (p) steppedVolley(c, *p, kEnemyBulletRiceRed, kSeShot2, -1);
}

void phase14(PatternCall& c) {
    struct Row { int cadence, step, count; };
    static constexpr Row kRows[4] = {{90, 36, 10}, {60, 24, 20}, {45, 15, 24}, {30, 12, 30}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const int r0 = MyMathUtil::random(1, 360);
    for (int k = 0; k < p->count; ++k) {
        const int a = r0 + p->step * k;
        BulletRecord r = singleShot(n % 2 == 0 ? kEnemyBulletHeartRed : kEnemyBulletHeartPurple, 2);
        r.moveAngle = fl(a);
        // Every 120 frames of flight: 60 degrees off the line, to alternate
        // sides, restarting at 2.4 and braking to rest before the next turn.
        r.moveAngle2 = 60;
        r.speed2 = 2.4f;
        r.accel2 = -0.02f;
        r.outCheckDelay = 60;
        r.funcNo = 32;
        r.funcParam1 = 120;
        r.funcParam2 = static_cast<int16_t>(n % 2);
        r.funcParam3 = static_cast<int16_t>(a);
        c.fire(r);
    }
    c.word(0) = n + 1;
}

void phase15(PatternCall& c) {
    static constexpr VolleyRow kRows[4] = {
        {60, 39, 1.5f, 6, 6, 3, 0.05f}, {40, 24, 2, 8, 8, 3, 0.05f}, {30, 20, 2.5f, 12, 9, 1, 0.05f}, {20, 13, 3, 15, 10, 1, 0.05f}};
    c.wander(roam(200, 150, 50, 30, 0.2, 0.8));
    const VolleyRow* p = levelRow(kRows, c.level());
    if (p) steppedVolley(c, *p, kEnemyBulletBeanPurple, kSeShot3, 1);
}

void phase16(PatternCall& c) {
    struct Row { int window, ways, cadence, count; bool twoColours; };
    static constexpr Row kRows[4] = {{39, 9, 18, 3, false}, {59, 12, 12, 4, false}, {79, 15, 9, 5, false}, {119, 18, 6, 6, true}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (burst(c.f, 200, p->window, 20)) {
        c.sound(kSeShot3);
        const float a = randomAngle();
        // Two rings on one angle, curving apart by up to half a turn.
        for (const int side : {1, -1}) {
            BulletRecord r = ringShot(kEnemyBulletHeartGreen, 1.5f, p->ways);
            r.moveAngle = a;
            r.angleSpeed = 0.3f * fl(side);
            r.angleRange = 180.0f * fl(side);
            r.outCheckDelay = 100;
            r.waitFrames = side > 0 ? 1 : 0;
            r.volleyWait = side > 0 ? 0 : 1;
            c.fire(r);
        }
    }
    if (!everyFrom(c.f, 1, p->cadence)) return;
    c.sound(kSeShot2);
    const int m = c.word(2);
    int kind = kEnemyBulletRingGreen;
    if (p->twoColours) {
        kind = m % 20 < 10 ? kEnemyBulletRingBlue : kEnemyBulletRingPurple;
    } else if (m % 30 < 10) {
        kind = kEnemyBulletRingBlue;
    } else if (m % 30 < 20) {
        kind = kEnemyBulletRingPurple;
    }
    // A ship that stays within 190 units of the boss meets slower triplets.
    const eng::Vec2 ship = c.ship();
    const double dx = static_cast<double>(ship.x) - c.x;
    const double dy = static_cast<double>(ship.y) - c.y;
    c.wordF(12) = dx * dx + dy * dy < 190.0 * 190.0 ? 0.5f : 1.0f;
    const int r0 = MyMathUtil::random(1, 360);
    for (int k = 0; k < p->count; ++k) {
        const int h = MyMathUtil::random(0, 8);
        const float a = fl(r0 + (360 / p->count) * k);
        BulletRecord r = singleShot(kind, narrow(c.wordF(12) + 0.1 * h));
        r.moveAngle = a;
        c.placeAt(r, 10, a);
        c.fire(r);
    }
    c.word(2) = m + 1;
}

void phase17(PatternCall& c) {
    struct Row { int cadence, count, step, group, roses, split; };
    static constexpr Row kRows[4] = {{120, 30, 12, 6, 4, -1}, {80, 40, 9, 8, 5, 20}, {60, 45, 8, 9, 6, 25}, {50, 45, 8, 9, 6, 25}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot3);
    const int n = c.word(0);
    const int r0 = MyMathUtil::random(1, 360);
    const int roseKind = n % 2 == 0 ? kEnemyBulletSmallBallRed : kEnemyBulletSmallBallBlue;
    const int plainKind = n % 2 == 0 ? kEnemyBulletSmallBallBlue : kEnemyBulletSmallBallRed;
    for (int m = 0; m < p->count; ++m) {
        const float a = fl(r0 + p->step * m);
        const bool rose = m % p->group < p->roses;
        BulletRecord r = singleShot(rose ? roseKind : plainKind, 1.2f);
        c.placeAt(r, 20, a);
        r.moveAngle = a;
        r.outCheckDelay = 200;
        // A rose opens while the ship is within 40 units (1600 squared).
        r.funcNo = rose ? 85 : 0;
        r.funcParam1 = 1600;
        // The first part of the ring appears a frame before the rest and
        // both set off together.
        if (p->split >= 0) {
            r.waitFrames = m < p->split ? 1 : 0;
            r.volleyWait = m < p->split ? 0 : 1;
        }
        c.fire(r);
    }
    c.word(0) = n + 1;
}

}  // namespace

void stage05Boss5(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
