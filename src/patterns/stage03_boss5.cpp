// Stage 3, fifth boss: turning shell rings, and spell cards that fade their
// shells now and then (game effect 5: the shells go half transparent, stop
// colliding and drift), some holding their fire while the fade lasts.
#include "patterns/stage03_kit.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// The fade switch of a card, at every level: on at `on` and off at `off`,
// every `period` frames; made before the card's own emissions of the call.
void fadeSwitch(PatternCall& c, int on, int off, int period) {
    if (everyFrom(c.f, on, period)) c.effectAt({c.x, c.y}, {.type = 10, .a = 1});
    if (everyFrom(c.f, off, period)) c.effectAt({c.x, c.y}, {.type = 10, .a = 0});
}

bool faded(const PatternCall& c) { return c.game && c.game->getGameEffect() == 5; }

// A shell that fades with the card: drawn at half opacity, harmless and
// moving at drift / 10 along its own whole-degree heading while faded.
BulletRecord fadingShell(int kind, float speed, float moveAngle, int drift, int outCheck) {
    BulletRecord r = singleShot(kind, speed);
    r.moveAngle = moveAngle;
    r.speed2 = speed;
    r.outCheckDelay = static_cast<int16_t>(outCheck);
    r.funcNo = 23;
    r.funcParam1 = static_cast<int16_t>(drift);
    r.funcParam2 = static_cast<int16_t>(static_cast<int>(moveAngle));
    r.funcParam3 = 128;
    return r;
}

// Phases 11 and 15: a random ring that bursts out at 3 and, 65 frames later,
// turns `turn` degrees (the other way on odd rings) at its second speed.
// Word 0 counts the rings; phase 15 also scatters the origin.
struct TurnRow { int period, step; float speed2; };
constexpr TurnRow kTurnRows[4] = {{18, 45, 1.0f}, {12, 30, 1.2f}, {9, 24, 1.5f}, {6, 15, 1.5f}};

void turningRing(PatternCall& c, int turn, bool scattered) {
    const TurnRow* p = levelRow(kTurnRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    const int r0 = MyMathUtil::random(1, 360);
    float ox = -1;
    float oy = -1;
    if (scattered) {
        const int dx = MyMathUtil::random(-20, 20);
        const int dy = MyMathUtil::random(-20, 20);
        ox = c.x + fl(dx);
        oy = c.y + fl(dy);
    }
    const bool odd = c.odd(0);
    for (int k = 0; k < 360 / p->step; ++k) {
        const float a = fl(r0 + p->step * k);
        BulletRecord r = singleShot(odd ? kEnemyBulletShellPurple : kEnemyBulletShellRed, 3);
        r.x = ox;
        r.y = oy;
        r.moveAngle = a;
        r.moveAngle2 = odd ? a + fl(turn) : a - fl(turn);
        r.phaseDelay = 60;
        r.phaseFrames = 5;
        r.speed2 = p->speed2;
        r.outCheckDelay = 120;
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase11(PatternCall& c) { turningRing(c, 20, false); }
void phase15(PatternCall& c) { turningRing(c, 30, true); }

void phase12(PatternCall& c) {
    struct Row { int shells, ringStep; float ringSpeed; int ways; float speedStep; };
    static constexpr Row kRows[4] = {{4, 150, 1.2f, 6, -0.3f}, {4, 120, 2.0f, 12, -0.6f}, {8, 90, 2.0f, 18, -0.6f},
                                     {8, 60, 2.0f, 24, -0.6f}};
    fadeSwitch(c, 80, 140, 150);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Word 1 counts the 500-frame periods, whose parity turns the spiral
    // (word 12) one way or the other, 1.2 degrees per even frame.
    c.periodStart(every(c.f, 500), -1, 1);
    if (c.f % 2 == 0) {
        c.sound(kSeShot2);
        c.wordF(12) = narrow(c.wordF(12) + (c.odd(1) ? 1.2 : -1.2));
        for (int k = 0; k < p->shells; ++k) {
            const int dx = MyMathUtil::random(-10, 10);
            const int dy = MyMathUtil::random(-10, 10);
            const int v = MyMathUtil::random(0, 6);
            BulletRecord r = fadingShell(kEnemyBulletShellRed, narrow(1.5 + 0.05 * v), c.wordF(12) + fl(90 * k), 15, 60);
            r.x = c.x + fl(dx);
            r.y = c.y + fl(dy);
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 121, p->ringStep)) {
        c.sound(kSeShot3);
        c.fire(randomRing(kEnemyBulletMidBallBlue, p->ringSpeed, p->ways, 2, 2, p->speedStep));
    }
}

void phase13(PatternCall& c) {
    struct Row { int period, step; float speed2; };
    static constexpr Row kRows[4] = {{24, 45, 1.0f}, {16, 36, 1.5f}, {12, 24, 1.8f}, {10, 20, 1.8f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    // Two points on opposite sides, turning 24 degrees per emission; the
    // second group leaves five frames after the first.
    const int centres[2] = {24 * n + 270, 24 * n - 270};
    for (int g = 0; g < 2; ++g) {
        const float ox = c.polarX(60, fl(centres[g]));
        const float oy = c.polarY(60, fl(centres[g]));
        const int r0 = MyMathUtil::random(1, 360);
        for (int i = 0; i < 360 / p->step; ++i) {
            const float m = fl(r0 + p->step * i);
            BulletRecord r = singleShot(g == 0 ? kEnemyBulletShellRed : kEnemyBulletShellPurple, 3);
            r.x = ox;
            r.y = oy;
            r.moveAngle = m;
            r.moveAngle2 = i % 2 == 0 ? m + 20 : m - 20;
            r.phaseDelay = 40;
            r.phaseFrames = 5;
            r.speed2 = p->speed2;
            r.volleyWait = static_cast<int16_t>(g == 0 ? 0 : 5);
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

void phase14(PatternCall& c) {
    struct Row { int period, turn, step; };
    static constexpr Row kRows[4] = {{18, 15, 36}, {12, 10, 24}, {9, 8, 24}, {6, 5, 18}};
    c.wander(stage03Wander());
    fadeSwitch(c, 100, 160, 200);
    const Row* p = levelRow(kRows, c.level());
    // The boss holds its fire while its shells are faded.
    if (!p || faded(c) || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const int b = -p->turn * n;
    for (int g = 0; g < 2; ++g) {
        const float px = c.polarX(80, fl(b + 180 * g));
        const float py = c.polarY(80, fl(b + 180 * g));
        for (int w = 90; w < 450; w += p->step) {
            const int e = MyMathUtil::random(-4, 4);
            BulletRecord r =
                fadingShell(g == 0 ? kEnemyBulletShellRed : kEnemyBulletShellBlue, 2, fl(w + e), 10, 60);
            r.x = px + 10 * MyMathUtil::cos(fl(w));
            r.y = py + 10 * MyMathUtil::sin(fl(w));
            r.volleyWait = static_cast<int16_t>(g == 0 ? 0 : 3);
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

void phase16(PatternCall& c) {
    struct Row { int cycle, step, jitter, beanStep; float beanLimit; int beanWays; };
    static constexpr Row kRows[4] = {{120, 8, 6, 30, 1.5f, 8}, {90, 6, 4, 20, 1.5f, 12}, {80, 4, 3, 14, 1.8f, 15},
                                     {60, 4, 3, 14, 2.0f, 18}};
    c.wander(stage03Wander());
    fadeSwitch(c, 90, 120, 120);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Word 1 counts the fan cycles; five aimed fans open each one.
    c.periodStart(every(c.f, p->cycle), -1, 1);
    if (c.f % p->cycle <= 19 && c.f % 4 == 0) {
        c.sound(kSeShot3);
        const int a = static_cast<int>(c.aim());
        const int kind = c.odd(1) ? kEnemyBulletShellRed : kEnemyBulletShellBlue;
        for (int o = -60; o < 60; o += p->step) {
            const int e = MyMathUtil::random(-p->jitter, p->jitter);
            c.fire(fadingShell(kind, 1.2f, fl(a + e + o), 12, 60));
        }
    }
    if (everyFrom(c.f, 1, p->beanStep)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletBeanPurple, 6, p->beanWays);
        r.moveAngle = 90;
        r.accel = -0.2f;
        r.speedLimit = p->beanLimit;
        c.fire(r);
    }
}

void phase17(PatternCall& c) {
    struct Row { int period; double turn; int step, ways, volleys; };
    static constexpr Row kRows[4] = {{18, 9.5, 72, 5, 1}, {12, 7.0, 45, 12, 1}, {9, 5.5, 30, 12, 2},
                                     {6, 4.5, 24, 15, 2}};
    fadeSwitch(c, 100, 150, 200);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Two spirals curving against each other; they stand still while faded
    // and the boss adds none then.
    if (!faded(c) && every(c.f, p->period)) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        const float bases[2] = {narrow(80 - p->turn * n), narrow(100 + p->turn * n)};
        for (int s = 0; s < 2; ++s) {
            for (int k = 0; k < 360 / p->step; ++k) {
                const float m = bases[s] + fl(p->step * k);
                BulletRecord r = fadingShell(s == 0 ? kEnemyBulletShellRed : kEnemyBulletShellBlue, 1.5f, m, 0, 200);
                r.angleSpeed = s == 0 ? 0.1f : -0.1f;
                r.angleRange = s == 0 ? 120.0f : -120.0f;
                c.fire(r);
            }
        }
        c.word(0) = n + 1;
    }
    if (everyFrom(c.f, 61, 120)) {
        c.sound(kSeShot3);
        c.fire(randomRing(kEnemyBulletMidBallBlue, 0.8f, p->ways, p->volleys, 10, 0.3f));
    }
}

}  // namespace

void stage03Boss5(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
