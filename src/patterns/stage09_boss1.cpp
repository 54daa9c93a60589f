// Stage 9, first boss: ladders of aimed shell fans that grow from one bullet
// to twelve, wide aimed fans, ladders that wrap round the side edges, rings
// of short streams and a turning ladder with random sprays.
#include "patterns/stage09_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage09;

// Twelve records fired together: record i (1..12) is an i-way fan, its
// neighbours 3 - i / 12 degrees apart, fired 6 i frames later. So the ladder
// is a burst of aimed fans growing by one bullet every 6 frames.
void fanLadder(PatternCall& c, BulletRecord r, float angle) {
    r.moveAngle = angle;
    for (int i = 1; i <= 12; ++i) {
        r.wayCount = static_cast<int16_t>(i);
        r.waySpread = static_cast<float>(3.0 - i / 12.0);
        r.volleyWait = static_cast<int16_t>(6 * i);
        c.fire(r);
    }
}

BulletRecord shellLadder(int kind, float speed, float accel, float limit) {
    BulletRecord r = singleShot(kind, speed);
    r.accel = accel;
    r.speedLimit = limit;
    return r;
}

void phase11(PatternCall& c) {
    struct Row { float speed, accel, limit; int cadence, fans, widen, delay;
                 float fanSpeed, fanAccel, fanLimit, spread; };
    static constexpr Row kRows[4] = {{4.5f, -0.02f, 3, 12, 6, 2, 12, 3, -0.01f, 1.5f, 24},
                                     {4.5f, -0.02f, 3, 12, 6, 2, 12, 3, -0.01f, 1.5f, 24},
                                     {6, -0.05f, 4, 6, 8, 1, 6, 4, -0.05f, 2.5f, 20},
                                     {6, -0.05f, 4, 6, 10, 1, 6, 4, -0.05f, 3, 16}};
    c.wander(kCentreWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (burst(c.f, 300, 71, 6)) c.sound(kSeShot3);
    if (every(c.f, 300)) {
        BulletRecord r = shellLadder(kEnemyBulletShellCyan, p->speed, p->accel, p->limit);
        r.waitFrames = 10;
        fanLadder(c, r, c.aim());
    }
    if (windowFrom(c.f, 75, p->cadence, 300, 71)) c.sound(kSeShot3);
    if (atFrom(c.f, 75, 300, 0)) {
        BulletRecord r = shellLadder(kEnemyBulletMidBallCyan, p->fanSpeed, p->fanAccel, p->fanLimit);
        r.waySpread = p->spread;
        r.moveAngle = c.aim();
        for (int k = 0; k < p->fans; ++k) {
            r.wayCount = static_cast<int16_t>(13 + p->widen * k);
            r.volleyWait = static_cast<int16_t>(p->delay * k);
            c.fire(r);
        }
    }
}

void phase12(PatternCall& c) {
    // K: the last frame of a mark's ladders; then the ring clock.
    struct Row { int lastLadder, cadence, window, ways; bool fanned; };
    static constexpr Row kRows[4] = {{0, 30, 99, 10, false}, {0, 20, 59, 18, false}, {2, 16, 63, 20, true},
                                     {2, 12, 59, 24, true}};
    c.wander(kQuickWideWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 200), 0, 1);
    if (c.f % 200 <= p->lastLadder) {
        c.sound(kSeShot3);
        // A point 320 units beside the ship, right and left by turns; the
        // ladder wraps once at the side edge on its way there.
        const eng::Vec2 ship = c.ship();
        const bool right = c.odd(1);
        const float a = angleBetween(c, c.x, c.y, right ? ship.x + 320 : ship.x - 320, ship.y);
        float angle = a;
        if (p->fanned) angle = right ? a + 30 - fl(30 * c.word(0)) : a - 30 + fl(30 * c.word(0));
        BulletRecord r = shellLadder(kEnemyBulletShellCyan, 5, -0.05f, 3);
        r.outCheckDelay = 100;
        r.funcNo = 6;
        r.funcParam1 = 1;
        fanLadder(c, r, angle);
        c.word(0) += 1;
    }
    if (windowFrom(c.f, 31, p->cadence, 150, p->window)) {
        c.sound(kSeJingle);
        BulletRecord r = ringShot(kEnemyBulletSmallStarBlue, 4, p->ways);
        r.accel = -0.05f;
        r.speedLimit = 2;
        r.moveAngle = randomAngle();
        r.angleSpeed = c.odd(2) ? -0.1f : 0.1f;
        c.fire(r);
        c.word(2) += 1;
    }
}

void phase13(PatternCall& c) {
    struct Row { float speed, accel, limit; int step; float streamSpeed; int volleys; float slower; };
    static constexpr Row kRows[4] = {{4.5f, -0.02f, 3, 45, 2.5f, 6, -0.3f},
                                     {4.5f, -0.02f, 3, 30, 2.5f, 8, -0.2f},
                                     {6, -0.05f, 4, 18, 3, 9, -0.25f},
                                     {6, -0.05f, 4, 15, 3.5f, 10, -0.3f}};
    c.wander(kCentreWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (burst(c.f, 200, 71, 6)) c.sound(kSeShot3);
    if (every(c.f, 200)) {
        c.sound(kSeShot3);
        fanLadder(c, shellLadder(kEnemyBulletShellCyan, p->speed, p->accel, p->limit), c.aim());
    }
    if (atFrom(c.f, 80, 100, 0)) {
        // A ring of short lines from 40 units out, each turned 7.5 degrees
        // from its radius; one bullet every second frame, each slower.
        c.sound(kSeShot3);
        const float aim = c.aim();
        BulletRecord r = singleShot(kEnemyBulletShellBlue, p->streamSpeed);
        r.volleyInterval = 1;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleySpeedStep = p->slower;
        for (int k = 0; k < 360 / p->step; ++k) {
            const float b = aim + fl(p->step * k);
            // A point landing on exactly -1 fires from the boss's own coordinate.
            c.placeAt(r, 40, b);
            r.moveAngle = b + 7.5f;
            c.fire(r);
        }
    }
}

void phase14(PatternCall& c) {
    struct Row { int cadence, turn, sprayCadence; float speed; int ways, volleys; float slower; };
    static constexpr Row kRows[4] = {{21, 50, 50, 1.5f, 9, 1, -0.3f},
                                     {14, 46, 42, 2, 10, 2, -0.3f},
                                     {10, 46, 36, 2.5f, 12, 2, -0.6f},
                                     {7, 42, 32, 2.5f, 15, 2, -0.6f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        // Each ladder turns further from straight down; the angle is never
        // brought back below 360.
        c.sound(kSeShot3);
        BulletRecord r = shellLadder(kEnemyBulletShellBlue, 5, -0.05f, 3);
        r.speed2 = 0.3f;
        r.accel2 = 0.1f;
        r.speedLimit2 = 2.5f;
        fanLadder(c, r, fl(270 + p->turn * c.word(0)));
        c.word(0) += 1;
    }
    if (c.f % 250 <= 199 && every(c.f, p->sprayCadence)) {
        c.sound(kSeShot3);
        const float angle = randomAngle();
        const float dx = randomF(-120, 120);
        const float dy = randomF(-60, 60);
        BulletRecord r = ringShot(kEnemyBulletShellRed, p->speed, p->ways);
        r.x = c.x + dx;
        r.y = c.y + dy;
        r.moveAngle = angle;
        r.volleyInterval = 4;
        r.volleyAngleStep = 9;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleySpeedStep = p->slower;
        c.fire(r);
    }
}

}  // namespace

void stage09Boss1(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
