// Stage 3, second boss: sweeping lines of braking balls, note rings on a
// widening wobbling circle, doubled sweeps with a spray, and the darkness that
// closes in around the player while wedge and note rings turn.
#include "patterns/stage03_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Word 0 counts the bursts of the period, word 1 the periods; its parity
// picks the sweep: counter-clockwise from 215 degrees, or clockwise from 325.
int sweepAngle(PatternCall& c, int step) {
    return c.odd(1) ? 215 + step * c.word(0) : 325 - step * c.word(0);
}

// One ball of a sweeping line: the i-th of seven, faster further out, that
// brakes to a stop, waits and flies on along the same line.
BulletRecord lineBall(double d, int i, float limit2) {
    const double v = 1 + 0.5 * i;
    BulletRecord r = singleShot(kEnemyBulletSmallBallGreen, narrow(v));
    r.moveAngle = narrow(d);
    r.accel = narrow(-v / 60);
    r.phaseDelay = 60;
    r.phaseFrames = 30;
    r.moveAngle2 = narrow(d);
    r.accel2 = 0.1f;
    r.speedLimit2 = limit2;
    return r;
}

void phase11(PatternCall& c) {
    struct Row { int cadence, step; float limit2, limit; int volleys; };
    static constexpr Row kRows[4] = {{6, 27, 1.6f, 1.2f, 3}, {4, 18, 2.5f, 1.5f, 3}, {3, 13, 3.0f, 1.6f, 4},
                                     {2, 9, 3.6f, 1.6f, 5}};
    c.wander(stage03Wander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 100), 0, 1);
    if (burst(c.f, 100, 79, p->cadence)) {
        c.sound(kSeShot2);
        const int d = sweepAngle(c, p->step);
        for (int i = 0; i < 7; ++i) c.fire(lineBall(d, i, p->limit2));
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 301, 150)) {
        c.sound(kSeShot3);
        BulletRecord r = singleShot(kEnemyBulletMidBallCyan, 4);
        r.moveAngle = c.aim();
        r.accel = -0.1f;
        r.speedLimit = p->limit;
        r.wayCount = 5;
        r.waySpread = 20;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = 10;
        c.fire(r);
    }
}

void phase12(PatternCall& c) {
    struct Row { int cadence, s1, s2, grow, turn, slotStep; float limit2; };
    static constexpr Row kRows[4] = {{18, 27, 18, 42, 36, 45, 0.6f}, {12, 18, 12, 28, 24, 30, 0.6f},
                                     {9, 12, 9, 21, 18, 20, 0.8f}, {6, 9, 6, 14, 12, 15, 0.8f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 420), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, 420, 179, p->cadence)) return;
    c.sound(kSeJingle);
    const eng::Vec2 ship = c.ship();
    const int n = c.word(0);
    const double w1 = 30.0 * MyMathUtil::sin(fl(p->s1 * n));
    const double w2 = 10.0 * MyMathUtil::sin(fl(p->s2 * n));
    const bool odd = c.odd(1);
    // The wobbling base angle, truncated toward zero.
    const int base = static_cast<int>(odd ? c.word(2) + w1 + w2 : c.word(2) - w1 - w2);
    const int kind = odd ? kEnemyBulletNoteYellow : kEnemyBulletNoteGreen;
    const float radius = fl(10 + p->grow * n);
    for (int k = 0; k < 360 / p->slotStep; ++k) {
        const int a = base + p->slotStep * k;
        const float py = c.polarY(radius, fl(a));
        if (py <= 40) continue;
        const float px = c.polarX(radius, fl(a));
        const float ex = px - ship.x;
        const float ey = py - ship.y;
        if (ex * ex + ey * ey <= 900) continue;
        BulletRecord r = singleShot(kind, 0.2f);
        r.x = px;
        r.y = py;
        r.moveAngle = fl(a);
        r.phaseDelay = 180;
        r.phaseFrames = 20;
        r.moveAngle2 = fl(a + p->turn * n);
        r.speed2 = 0.2f;
        r.accel2 = 0.02f;
        r.speedLimit2 = p->limit2;
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    struct Row { int cadence, step; float limit1, limit2, spraySpeed; int ways; float spread; };
    static constexpr Row kRows[4] = {{6, 33, 1.4f, 1.3f, 1.2f, 1, 0}, {4, 22, 1.8f, 1.7f, 1.4f, 2, -1},
                                     {3, 17, 2.0f, 1.9f, 1.6f, 3, -1}, {2, 11, 2.5f, 2.4f, 1.6f, 3, -1}};
    c.wander(stage03Wander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 90), 0, 1);
    if (burst(c.f, 90, 59, p->cadence)) {
        c.sound(kSeShot2);
        const double d = sweepAngle(c, p->step);
        const double e = d + 3.75;
        for (int i = 0; i < 7; ++i) {
            c.fire(lineBall(d, i, p->limit1));
            c.fire(lineBall(e, i, p->limit2));
        }
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 301, 8)) {
        c.sound(kSeShot2);
        const float dir = randomAngle();
        const int dx = MyMathUtil::random(-40, 40);
        const int dy = MyMathUtil::random(-40, 40);
        BulletRecord r = singleShot(kEnemyBulletMidBallBlue, p->spraySpeed);
        r.x = c.x + fl(dx);
        r.y = c.y + fl(dy);
        r.moveAngle = dir;
        r.wayCount = static_cast<int16_t>(p->ways);
        r.waySpread = p->spread;
        c.fire(r);
    }
}

// The darkness: made transparent at the boss on the first call, then from
// f = 60 kept on the ship, growing opaque (3 per frame up to 255) and
// shrinking from 3.8 to 1.8 times over 120 frames. Word 11 counts its frames,
// word 7 holds its opacity, word 19 its scale.
void darkness(PatternCall& c) {
    if (c.f == 0) c.effectAt({c.x, c.y}, {.type = 6, .a = 0});
    if (c.f <= 59) return;
    const eng::Vec2 ship = c.ship();
    const int n = c.word(11);
    if (n <= 85) c.word(7) = 3 * n;
    if (n <= 120) c.wordF(19) = narrow(2.0 * (120 - n) / 120 + 1.8);
    c.effectAt(ship, {.type = 6, .a = 1, .b = c.word(7), .f1 = c.wordF(19)});
    c.word(11) += 1;
}

void phase14(PatternCall& c) {
    struct Row { int period; float speed, accel, limit; int volleys, interval, turn; float noteSpeed; int noteWays;
                 float noteStep; };
    static constexpr Row kRows[4] = {
        {90, 4, -0.1f, 1.0f, 3, 6, 6, 1.4f, 15, -0.2f},
        {60, 4, -0.1f, 1.2f, 4, 4, 5, 2.0f, 15, -0.2f},
        {45, 5, -0.2f, 1.4f, 5, 3, 4, 2.0f, 18, -0.3f},
        {35, 5, -0.2f, 1.5f, 7, 2, 3, 2.0f, 20, -0.2f},
    };
    darkness(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        c.sound(kSeShot2);
        const bool odd = c.odd(0);
        BulletRecord r = ringShot(odd ? kEnemyBulletWedgeBlue : kEnemyBulletWedgeRed, p->speed, 12);
        r.moveAngle = 90;
        r.accel = p->accel;
        r.speedLimit = p->limit;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = static_cast<int16_t>(p->interval);
        r.volleyAngleStep = static_cast<int16_t>(odd ? -p->turn : p->turn);
        c.fire(r);
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 61, 60)) {
        c.sound(kSeJingle);
        BulletRecord r = ringShot(c.odd(1) ? kEnemyBulletNoteYellow : kEnemyBulletNoteGreen, p->noteSpeed, p->noteWays);
        r.moveAngle = 90;
        r.volleyCount = 4;
        r.volleyInterval = 4;
        r.volleySpeedStep = p->noteStep;
        c.fire(r);
        c.word(1) += 1;
    }
}

}  // namespace

void stage03Boss2(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
