// Stage 3, fourth boss for the even character group: twisting talisman rings,
// a flight straight across the screen that comes back in from the other side,
// homing glow bursts, and eight-armed wedge wheels with large-ball bursts.
#include "patterns/stage03_kit.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Phases 11 and 13: a random talisman ring fired as a short twisting volley;
// word 0 counts the rings, its parity picks colour and twist.
void talismanRing(PatternCall& c, float speed, int ways, int volleys) {
    c.sound(kSeShot3);
    const bool odd = c.odd(0);
    BulletRecord r = ringShot(odd ? kEnemyBulletTalismanRed : kEnemyBulletTalismanWhite, speed, ways);
    r.moveAngle = randomAngle();
    r.volleyCount = static_cast<int16_t>(volleys);
    r.volleyInterval = 6;
    r.volleyAngleStep = static_cast<int16_t>(odd ? 2 : -2);
    r.volleySpeedStep = -0.2f;
    c.fire(r);
    c.word(0) += 1;
}

void phase11(PatternCall& c) {
    struct Row { int period, window, step, ways; float speed; int volleys; };
    static constexpr Row kRows[4] = {{180, 83, 42, 10, 2.0f, 4}, {180, 83, 42, 15, 2.6f, 4}, {200, 62, 21, 18, 3.0f, 6},
                                     {240, 83, 21, 24, 3.6f, 8}};
    c.wander(stage03Wander());
    const Row* p = levelRow(kRows, c.level());
    if (p && burst(c.f, p->period, p->window, p->step)) talismanRing(c, p->speed, p->ways, p->volleys);
}

// Word 10 is the flight direction: within 12 degrees of 0 or of 180.
int flightDirection(int towardLeft) {
    const int e = MyMathUtil::random(-12, 12);
    return towardLeft ? e + 180 : e;
}

// The flight, at every level: 1.5 units a frame; past x -30 the boss comes
// back in at x 350 (past 350, at -30) at a random height, flying on the same
// way. The boss is placed before anything of this call is built.
void flight(PatternCall& c) {
    if (c.f == 0) {
        const int pick = MyMathUtil::random(1, 2);
        c.word(10) = flightDirection(pick == 2);
    }
    const float d = fl(c.word(10));
    float nx = narrow(c.x + 1.5 * MyMathUtil::cos(d));
    float ny;
    if (nx < -30) {
        c.word(10) = flightDirection(true);
        ny = randomF(260, 440);
        nx = 350;
    } else if (nx > 350) {
        c.word(10) = flightDirection(false);
        ny = randomF(260, 440);
        nx = -30;
    } else {
        ny = narrow(c.y + 1.5 * MyMathUtil::sin(d));
    }
    c.placeBoss(nx, ny);
}

void phase12(PatternCall& c) {
    struct Row { int ringStep, ringWays; double base; int top, crossStep, crossTurn, arms; float speed; int ways; };
    static constexpr Row kRows[4] = {{24, 3, 0.6, 4, 60, 54, 4, 1.2f, 3}, {16, 5, 1.0, 4, 40, 54, 5, 1.6f, 4},
                                     {12, 8, 1.0, 5, 30, 26, 6, 1.8f, 5}, {8, 8, 1.0, 8, 20, 26, 6, 2.0f, 5}};
    flight(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Origins on a circle round the boss: a coordinate of exactly -1 would
    // read as "the boss's own", so it becomes 0.
    const auto placeNear = [&c](BulletRecord& r, float radius, float a) {
        r.x = offBossCoord(c.polarX(radius, a), 0);
        r.y = offBossCoord(c.polarY(radius, a), 0);
    };
    if (every(c.f, p->ringStep)) {
        c.sound(kSeShot2);
        const int r0 = MyMathUtil::random(1, 360);
        for (int j = 0; j < p->ringWays; ++j) {
            const float a = fl(r0 + (360 / p->ringWays) * j);
            const int s = MyMathUtil::random(0, p->top);
            BulletRecord r = singleShot(kEnemyBulletRingBlue, narrow(p->base + 0.1 * s), 1);
            placeNear(r, 30, a);
            r.moveAngle = a;
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 1, p->crossStep)) {
        c.sound(kSeShot3);
        const int n = c.word(0);
        for (int j = 0; j < p->arms; ++j) {
            const float a = fl(p->crossTurn * n + (360 / p->arms) * j);
            BulletRecord r = singleShot(kEnemyBulletTalismanRed, p->speed);
            placeNear(r, 40, a);
            r.moveAngle = a;
            r.wayCount = static_cast<int16_t>(p->ways);
            r.waySpread = 2;
            r.accel2 = 0.05f;
            r.speedLimit2 = 2;
            c.fire(r);
        }
        c.word(0) = n + 1;
    }
}

void phase13(PatternCall& c) {
    struct Row { int ways; float speed; int volleys, window, clusterWays; float clusterSpeed; };
    static constexpr Row kRows[4] = {{10, 1.6f, 2, 7, 10, 1.2f}, {12, 2.0f, 2, 15, 15, 1.5f}, {18, 2.6f, 3, 23, 24, 1.8f},
                                     {24, 3.0f, 4, 23, 30, 2.0f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 50)) talismanRing(c, p->speed, p->ways, p->volleys);
    // An 8-frame step against a 50-frame window: the clusters come unevenly.
    if (windowFrom(c.f, 61, 8, 50, p->window)) {
        c.sound(kSeShot2);
        c.fire(randomRing(kEnemyBulletRingRed, p->clusterSpeed, p->clusterWays));
    }
}

void phase14(PatternCall& c) {
    struct Row { int cadence, count, top; double base; int ringStep, ways, volleys; float speedStep; };
    static constexpr Row kRows[4] = {{24, 2, 6, 0.8, 120, 8, 3, -0.3f}, {16, 3, 8, 1.0, 100, 10, 3, -0.3f},
                                     {12, 3, 8, 1.2, 80, 12, 4, -0.2f}, {8, 3, 10, 1.5, 60, 20, 4, -0.2f}};
    static constexpr int kGlow[6] = {kEnemyBulletGlowRed,  kEnemyBulletGlowYellow, kEnemyBulletGlowGreen,
                                     kEnemyBulletGlowCyan, kEnemyBulletGlowBlue,   kEnemyBulletGlowPurple};
    c.wander(stage03Wander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), -1, 1);
    if (burst(c.f, 300, 199, p->cadence)) {
        c.sound(kSeJingle);
        const int swing = 50 * c.word(0);
        const int dir = c.odd(1) ? 90 - swing : 90 + swing;
        for (int i = 0; i < p->count; ++i) {
            const int k = MyMathUtil::random(1, 6);
            const int dx = MyMathUtil::random(-15, 15);
            const int dy = MyMathUtil::random(-15, 15);
            const int e = MyMathUtil::random(-20, 20);
            const int s = MyMathUtil::random(0, p->top);
            const int t = MyMathUtil::random(0, 15);
            BulletRecord r = singleShot(kGlow[k - 1], 3.6f, 1);
            r.x = c.x + fl(dx);
            r.y = c.y + fl(dy);
            r.moveAngle = fl(dir + e);
            r.accel = -0.06f;
            r.phaseDelay = 60;
            r.phaseFrames = static_cast<int16_t>(15 + t);
            r.accel2 = 0.02f;
            r.speedLimit2 = narrow(p->base + 0.1 * s);
            r.outCheckDelay = 120;
            // On the switch each glow turns onto the ship, up to 45 degrees off.
            r.funcNo = 10;
            r.funcParam2 = 45;
            c.fire(r);
        }
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 1, p->ringStep)) {
        c.sound(kSeShot3);
        c.fire(randomRing(kEnemyBulletTalismanRed, 2, p->ways, p->volleys, 4, p->speedStep));
    }
}

void phase15(PatternCall& c) {
    struct Row { int cadence; double s0; float accel2, limit2; int ballFrom, ballStep; float ballTurn; int ballWays; };
    static constexpr Row kRows[4] = {{33, 1.0, 0.02f, 1.4f, 201, 200, 180, 5},
                                     // Normal's second limit of 12 stands: its wedges never stop speeding up.
                                     {22, 1.5, 0.02f, 12.0f, 201, 150, 180, 5},
                                     {18, 1.8, 0.04f, 3.0f, 201, 100, 0, 7},
                                     {16, 2.0, 0.04f, 3.5f, 1, 80, 22.5f, 8}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        const int kind = n % 4 < 2 ? kEnemyBulletWedgeRed : kEnemyBulletWedgePurple;
        // Lunatic turns by the full 16.5 degrees; the others by whole degrees.
        const float b = c.level() == kLevelLunatic ? 16.5f * fl(n) : fl(static_cast<int>(16.5 * n));
        const auto arm = [&](float d, int l, int sign) {
            BulletRecord r = singleShot(kind, narrow(p->s0 - 0.1 * l), 1);
            c.placeAt(r, 20, d);
            r.moveAngle = d + fl(sign * 3 * l);
            r.phaseDelay = 70;
            r.phaseFrames = 10;
            r.moveAngle2 = d + fl(sign * 2 * l);
            r.speed2 = narrow(p->s0);
            r.accel2 = p->accel2;
            r.speedLimit2 = p->limit2;
            r.volleyWait = static_cast<int16_t>(l);
            r.volleyInterval = 1;
            r.volleySpeedStep = -0.06f;
            c.fire(r);
        };
        for (int j = 0; j < 8; ++j) {
            for (int l = 0; l <= 3; ++l) arm(b + fl(45 * j), l, 1);
        }
        for (int j = 0; j < 8; ++j) {
            for (int l = 1; l <= 3; ++l) arm(b + fl(45 * j), l, -1);
        }
        c.word(0) = n + 1;
    }
    if (everyFrom(c.f, p->ballFrom, p->ballStep)) {
        c.sound(kSeJingle);
        BulletRecord r = ringShot(kEnemyBulletBigBallBlue, 8, p->ballWays, 1);
        r.moveAngle = c.aim() + p->ballTurn;
        r.accel = -0.5f;
        r.speedLimit = 0.8f;
        r.waitFrames = 10;
        c.fire(r);
    }
}

}  // namespace

void stage03Boss4Even(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
