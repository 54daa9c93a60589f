// Stage 8, first boss: fans of wedges sweeping a quarter circle, rings of
// drops and flames dropped on a swing from edge to edge, spinning bursts of
// wedge rings, and two lines of flames closing in on a climbing point.
#include "patterns/stage08_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using stage08::tenths;

// A small ball thrown at the ship with a random spread, braking from its
// start speed to a random final speed.
void thrownBall(PatternCall& c, int spread, float speed, float base, int top) {
    c.sound(kSeShot2);
    BulletRecord b = singleShot(kEnemyBulletSmallBallBlue, speed);
    // The offset is drawn in whole degrees on either side of the aim, so a spread of 30 can turn
    // the ball up to 30 degrees left or right of the ship.
    const int turn = MyMathUtil::random(-spread, spread);
    b.moveAngle = c.aim() + fl(turn);
    b.accel = -0.3f;
    b.speedLimit = tenths(base, top);
    c.fire(b);
}

// Two timers run side by side: the fans come in a burst at the head of each 100 frames, while the
// thrown balls keep their own beat of Q frames from frame 61 and pay no heed to the fan count.
void phase11(PatternCall& c) {
    struct Row { int P; float speed, accel, limit; int ways; float spread; int Q; float speed2, B; int R; };
    static constexpr Row kRows[4] = {
        {12, 4, -0.1f, 2, 3, 80, 18, 4, 0.8f, 6},
        {12, 4, -0.1f, 2, 4, 60, 12, 4, 1.0f, 6},
        {8, 5, -0.15f, 2.5f, 5, 48, 10, 6, 1.2f, 8},
        {6, 6, -0.2f, 3, 6, 40, 6, 6, 1.5f, 10},
    };
    c.wander(stage08::standardWander());
    const Row* p = levelRow(kRows, c.level());
    // A level without a row ends the body here, after the wander, so the boss still moves but
    // fires nothing.
    if (!p) return;
    c.periodStart(every(c.f, 100), 0, 1);
    if (burst(c.f, 100, 71, p->P)) {
        c.sound(kSeShot2);
        BulletRecord b = singleShot(kEnemyBulletWedgeBlue, p->speed);
        b.accel = p->accel;
        b.speedLimit = p->limit;
        b.wayCount = static_cast<int16_t>(p->ways);
        b.waySpread = p->spread;
        // The two formulas add up to 180, which makes the sweeps mirror images about the vertical.
        // With word 0 at 5 the even sweep has gone from 135 to 225 and the odd one from 45 to -45,
        // both ending on the downward side.
        b.moveAngle = c.odd(1) ? fl(45 - 18 * c.word(0)) : fl(135 + 18 * c.word(0));
        c.fire(b);
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 61, p->Q)) thrownBall(c, 30, p->speed2, p->B, p->R);
}

// Swings to the right edge and back to the left, 150 frames each, with a
// 50-frame rest at each end.
void sideToSide(PatternCall& c) {
    if (!every(c.f, 200)) return;
    const int side = c.word(11) % 2;
    const int r = MyMathUtil::random(-80, 80);
    const float tx = side == 0 ? 300.0f : 20.0f;
    const float ty = fl(340 + r);
    // The move is relative, so it is worked out from where the boss stands now; an earlier offset
    // cannot build up from swing to swing. The 150 frames of movement and the 50 of rest fill the
    // 200-frame period exactly, and the height lands between 260 and 420.
    c.move(tx - c.x, ty - c.y, 150);
    c.wait(50);
    c.word(11) += 1;
}

void phase12(PatternCall& c) {
    struct Row { int P; float limit; int ways, M, T, S; };
    static constexpr Row kRows[4] = {
        {18, 2, 4, 4, 2, 33}, {12, 2.2f, 6, 4, 2, 22}, {9, 2.5f, 7, 6, 3, 17}, {6, 2.8f, 8, 8, 5, 11}};
    sideToSide(c);
    const Row* p = levelRow(kRows, c.level());
    // The null test has to come first: the || stops there, so p->P is not read for a level without
    // a row.
    if (!p || !burst(c.f, 200, 149, p->P)) return;
    c.sound(kSeShot2);
    // Out of each run of M rings the first T are drops and the rest flames. In the last row, M 8
    // and T 5 give five rings of drops, then three of flames.
    const bool drop = c.word(0) % p->M < p->T;
    BulletRecord b = ringShot(drop ? kEnemyBulletDropBlue : kEnemyBulletFlameBlue, 0.1f, p->ways, drop ? 0 : 1);
    // The second ring starts at 0.1 - 0.5 = -0.4, so at 0.02 a step it backs up for 20 steps
    // before it follows the first ring outward.
    b.accel = 0.02f;
    b.speedLimit = p->limit;
    b.outCheckDelay = 100;
    b.volleyCount = 2;
    b.volleyInterval = 2;
    b.volleySpeedStep = -0.5f;  // the second ring starts backwards
    b.moveAngle = fl(90 + p->S * c.word(0));
    c.fire(b);
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    struct Row { int P; float speed; int ways, S, Q; float B; int R; };
    static constexpr Row kRows[4] = {
        {6, 1.8f, 6, 36, 18, 0.5f, 6}, {4, 2, 6, 28, 12, 1.0f, 8}, {2, 2.2f, 7, 16, 8, 1.2f, 10},
        {2, 2.5f, 8, 12, 6, 1.5f, 10}};
    c.wander(stage08::quickWander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The start angle is drawn once per 200 frames and kept in word 2, so the rings of one period
    // turn from a common base instead of jumping about.
    if (c.periodStart(every(c.f, 200), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (burst(c.f, 200, 63, p->P)) {
        c.sound(kSeShot2);
        BulletRecord b = ringShot(kEnemyBulletWedgeBlue, p->speed, p->ways);
        // In the first row the six ways stand 60 degrees apart, so five turns of 36 add up to 180
        // and lay the ring back on its own spokes.
        const int turn = p->S * c.word(0);
        b.moveAngle = fl(c.odd(1) ? c.word(2) - turn : c.word(2) + turn);
        c.fire(b);
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 31, p->Q)) thrownBall(c, 45, 6, p->B, p->R);
}

// Two lines of six flames heading for the point from opposite sides.
void flameLines(PatternCall& c) {
    // The count is read here but advanced by phase14 after the call, so both lines of one volley
    // share the same point.
    const int k = c.word(0);
    const bool even = !c.odd(1);
    const float b = even ? 120.0f : 240.0f;
    const float px = even ? fl(9 * k) : fl(320 - 9 * k);
    const float py = fl(9 * k + 40);
    for (const float side : {0.0f, 180.0f}) {
        for (const int r : {460, 420, 380, 340, 300, 260}) {
            BulletRecord f = singleShot(kEnemyBulletFlameBlue, 3, 1);
            f.x = px + fl(r) * MyMathUtil::cos(b + side);
            f.y = py + fl(r) * MyMathUtil::sin(b + side);
            f.moveAngle = b + 180.0f + side;
            // Braking from 3 at 0.02 a step reaches zero after 150 steps and about 225 units, then
            // runs on to -3. Even the nearest flame, 260 units out, therefore turns back before it
            // reaches the point.
            f.accel = -0.02f;
            f.speedLimit = -3;
            f.outCheckDelay = 200;
            c.fire(f);
        }
    }
}

void phase14(PatternCall& c) {
    struct Row { int Q, kind; float speed; int ways, volleys, S; float slow; };
    static constexpr Row kRows[4] = {
        {120, kEnemyBulletWedgeCyan, 1.5f, 12, 2, 8, -0.2f},
        {70, kEnemyBulletWedgeCyan, 1.8f, 15, 2, 6, -0.2f},
        {70, kEnemyBulletWedgeBlue, 2, 20, 3, 5, -0.3f},
        {50, kEnemyBulletWedgeBlue, 2.2f, 24, 3, 4, -0.3f},
    };
    c.wander(stage08::wideWander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 400), 0, 1);
    if (burst(c.f, 400, 239, 4)) {
        c.sound(kSeShot2);
        flameLines(c);
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 1, p->Q)) {
        c.sound(kSeShot3);
        BulletRecord b = ringShot(p->kind, p->speed, p->ways);
        b.moveAngle = randomAngle();
        b.volleyCount = static_cast<int16_t>(p->volleys);
        b.volleyInterval = 2;
        // The twist between volleys follows the same parity as the flame lines, so both change
        // sides together. In the third row the three rings leave at 2, 1.7 and 1.4, turned 5
        // degrees from one to the next.
        b.volleyAngleStep = static_cast<int16_t>(c.odd(1) ? p->S : -p->S);
        b.volleySpeedStep = p->slow;
        c.fire(b);
    }
}

}  // namespace

// The bodies keep nothing in variables of their own between frames: counters, parity and base
// angles sit in the words of c, and word 0 serves as a different count in each phase.
void stage08Boss1(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
