// Stage 10, sixth boss: kunai spirals, flames falling from above the top
// edge, a ring that spins up, brakes and spins back, ring shots and a wall
// of lasers from a circle round her, turning rings of pink orbs under
// butterfly fans, and sparks that curl apart as their circle closes in.
#include <algorithm>

#include "patterns/stage10_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using namespace stage10;

// The ring kunai of phases 11, 13 and 15, from the boss at speed 1.
BulletRecord ringKunai(int kind, float accel, float limit) {
    BulletRecord r = singleShot(kind, 1);
    r.accel = accel;
    r.speedLimit = limit;
    return r;
}

struct Spiral { int cadence, count; float turn, accel, limit; };

void phase11(PatternCall& c) {
    static constexpr Spiral kRows[4] = {
        {3, 3, 14, 0.02f, 2.5f}, {2, 4, 11, 0.02f, 3}, {1, 5, 7, 0.03f, 3}, {1, 5, 5, 0.03f, 3.2f}};
    c.wander(kGlide300);
    const Spiral* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 300), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, 300, 239, p->cadence)) return;
    c.sound(kSeShot2);
    // Counter-clockwise in odd cycles, clockwise in even ones.
    const float t = c.odd(1) ? p->turn : -p->turn;
    const float a = fl(c.word(2)) + t * fl(c.word(0));
    ringAround(c, ringKunai(kEnemyBulletKunaiGreen, p->accel, p->limit), a, fl(360 / p->count), p->count, 15);
    c.word(0) += 1;
}

void phase12(PatternCall& c) {
    struct Row { int cycle, window, cadence, plain, big; double speed; int top; };
    static constexpr Row kRows[4] = {{220, 179, 18, 2, 3, 1.0, 10},
                                     {280, 239, 12, 3, 4, 1.2, 10},
                                     {300, 239, 9, 4, 5, 1.3, 12},
                                     {300, 239, 8, 4, 6, 1.3, 12}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, p->cycle), -1, 1);
    if (!burst(c.f, p->cycle, p->window, p->cadence)) return;
    c.sound(kSeShot2);
    // Plain flames in odd cycles, big ones (twice the size and the hit
    // radius) in even cycles, all falling toward the ship from above.
    const bool big = !c.odd(1);
    const float aim = c.aimFrom(160, 480);
    BulletRecord r = singleShot(kEnemyBulletFlameRed, 0, 1);
    r.outCheckDelay = 100;
    if (big) {
        r.funcNo = 14;
        r.funcParam1 = 20;
        r.funcParam2 = 1;
        r.funcParam3 = 20;
    }
    for (int i = 0, n = big ? p->big : p->plain; i < n; ++i) {
        // A drawn -1 would read as the boss's own x: it becomes 0.
        r.x = fixedCoordinate(randomF(-50, 370));
        r.y = randomF(440, 540);
        r.moveAngle = aim + randomF(-25, 25);
        r.speed = tenthsUpTo(p->speed, p->top);
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { int cadence, count; float change, limit; };
    static constexpr Row kRows[4] = {{6, 5, 0.6f, 3}, {4, 6, 0.4f, 3}, {3, 8, 0.3f, 3.2f}, {2, 10, 0.2f, 3.2f}};
    c.wander(kGlide300);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f == 0) {
        c.wordF(12) = 0;
        c.wordF(13) = 0.1f;
        c.word(0) = 1;
    }
    if (!every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    // The ring spins up until its last record has turned past 2400 degrees,
    // then brakes and spins up the other way until it passes -2400.
    c.wordF(12) += c.wordF(13);
    const float step = fl(360 / p->count);
    BulletRecord r = ringKunai(kEnemyBulletKunaiOrange, 0.03f, p->limit);
    ringAround(c, r, c.wordF(12), step, p->count, 15);
    c.wordF(13) += c.word(0) == 1 ? p->change : -p->change;
    const float last = c.wordF(12) + fl(360 * (p->count - 1) / p->count);
    if (last > 2400) c.word(0) = 0;
    if (last < -2400) c.word(0) = 1;
    // The ring's last record goes out twice.
    c.fire(c.boss.bulletCommandList.back());
}

void phase14(PatternCall& c) {
    struct Row { int cadence; double speed; int top, wallEvery; float wallSpeed, wallLength; };
    static constexpr Row kRows[4] = {{24, 0.8, 6, 300, 2.5f, 15},
                                     {16, 1.0, 8, 200, 3, 15},
                                     {12, 1.2, 10, 150, 3.5f, 14},
                                     {8, 1.5, 10, 100, 4, 16}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Nine points on a circle of 140 round her, the first on the side away
    // from the ship.
    if (every(c.f, p->cadence)) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        const float aim = c.aim();
        BulletRecord r = singleShot(n % 4 <= 1 ? kEnemyBulletRingAmber : kEnemyBulletRingRed, 0);
        r.accel = -0.05f;
        r.speedLimit = 2;
        r.outCheckDelay = 100;
        for (int j = 0; j < 9; ++j) {
            c.placeAt(r, 140, aim + 180 + fl(40 * j));
            r.moveAngle = aim + randomF(-10, 10);
            r.speed = tenthsUpTo(p->speed, p->top);
            c.fire(r);
        }
        c.word(0) = n + 1;
    }
    if (everyFrom(c.f, 91, p->wallEvery)) {
        c.sound(kSeLaser1);
        const float aim = c.aim();
        LaserRecord l = kit::riceLaser(kEnemyLaserRiceYellow);
        l.widthScale = 1.5f;
        l.widthTarget = 1.5f;
        l.lengthTarget = p->wallLength;
        l.speed = p->wallSpeed;
        l.moveAngle = aim;
        for (int j = 0; j < 9; ++j) {
            const float d = aim + 180 + fl(40 * j);
            l.x = c.polarX(140, d);
            l.y = c.polarY(140, d);
            c.fire(l);
        }
    }
}

void phase15(PatternCall& c) {
    static constexpr Spiral kRows[4] = {
        {6, 4, 34.5f, 0.02f, 2}, {4, 6, 23, 0.02f, 2.4f}, {3, 10, 14.5f, 0.03f, 2.6f}, {2, 12, 11.5f, 0.03f, 2.6f}};
    c.wander(kGlide300);
    const Spiral* p = levelRow(kRows, c.level());
    if (!p) return;
    // The spiral starts 50 frames into the card.
    if (c.periodStart(atFrom(c.f, 50, 300, 0), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!windowFrom(c.f, 50, p->cadence, 300, 239)) return;
    c.sound(kSeShot2);
    const float a = fl(c.word(2)) + (c.odd(1) ? p->turn : -p->turn) * fl(c.word(0));
    BulletRecord r = ringKunai(kEnemyBulletKunaiPink, p->accel, p->limit);
    for (int k = 0; k < p->count; ++k) {
        // Whole degrees, cut toward zero.
        const float d = fl(static_cast<int>(a + fl(360 / p->count * k)));
        c.placeAt(r, 15, d);
        r.moveAngle = d;
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase16(PatternCall& c) {
    struct Row { int cadence, count, fanEvery; float speed, orbSpeed; int ways; float spread; int volleys, interval; };
    static constexpr Row kRows[4] = {{30, 5, 400, 2, 1.5f, 10, 20, 5, 8},
                                     {20, 9, 300, 2.5f, 1.5f, 15, 13, 6, 6},
                                     {14, 10, 280, 3, 1.8f, 18, 12, 8, 5},
                                     {10, 12, 250, 3.5f, 2, 20, 10, 10, 4}};
    c.wander(kWideWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        // Two rings turning in opposite senses, the second 5 frames later.
        c.sound(kSeShot2);
        const int n = c.word(0);
        const int step = 360 / p->count;
        BulletRecord r = singleShot(kEnemyBulletMidBallPink, p->orbSpeed, 1);
        for (int k = 0; k < p->count; ++k) {
            const float d = fl(90 + 11 * n + step * k);
            c.placeAt(r, 20, d);
            r.moveAngle = d;
            c.fire(r);
        }
        r.volleyWait = 5;
        for (int k = 0; k < p->count; ++k) {
            const float d = fl(static_cast<int>(95.5 - 11 * n + step * k));
            c.placeAt(r, 20, d);
            r.moveAngle = d;
            c.fire(r);
        }
        c.word(0) = n + 1;
    }
    if (everyFrom(c.f, 91, p->fanEvery)) {
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletButterflyRed, p->speed);
        r.moveAngle = c.aim();
        r.wayCount = static_cast<int16_t>(p->ways);
        r.waySpread = p->spread;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = static_cast<int16_t>(p->interval);
        r.volleyAngleStep = static_cast<int16_t>(c.odd(1) ? -2 : 3);
        r.volleySpeedStep = -0.3f;
        c.fire(r);
        c.word(1) += 1;
    }
}

void phase17(PatternCall& c) {
    struct Row { int cadence, count, turn; float accel2, limit2; };
    static constexpr Row kRows[4] = {
        {18, 9, 15, 0.01f, 1}, {10, 10, 11, 0.01f, 1.4f}, {8, 12, 7, 0.02f, 1.8f}, {6, 12, 5, 0.02f, 1.8f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    // The circle the sparks start on closes from 60 to 5 units.
    const double r = std::max(60 - 1.5 * n, 5.0);
    BulletRecord rec = singleShot(kEnemyBulletTinyBallWhite, 3, 1);
    rec.accel = -0.1f;
    rec.speedLimit = 0.5f;
    rec.phaseDelay = 40;
    rec.phaseFrames = 40;
    rec.speed2 = 0.5f;
    rec.accel2 = p->accel2;
    rec.speedLimit2 = p->limit2;
    const int step = 360 / p->count;
    for (const int sense : {1, -1}) {
        rec.angleSpeed2 = 0.2f * fl(sense);
        rec.angleRange2 = 180.0f * fl(sense);
        for (int k = 0; k < p->count; ++k) {
            const float d = fl(90 + sense * p->turn * n + step * k);
            const int out = MyMathUtil::random(0, 20);
            c.placeAt(rec, static_cast<float>(r + out), d);
            rec.moveAngle = d;
            rec.moveAngle2 = d;
            alternateBeat(rec, k);
            c.fire(rec);
        }
    }
    c.word(0) = n + 1;
}

}  // namespace

void stage10Boss6(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
