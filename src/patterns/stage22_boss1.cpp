// Phantasm, first boss, phases 11 to 20: talisman fans and rings, green
// flames with falling giants, hidden seeds that wake near the ship, turning
// streams, rose walls, orbiting star bursts, bouncing stars and the hollow
// squares.
#include "patterns/stage22_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage22;

// One volley is three layers: a full ring at once, then two fans aimed at the ship that wait 3 and
// 6 frames. Each layer is slower than the one before, so the later ones do not catch up.
void phase11(PatternCall& c) {
    struct Fan { float speed; int ways; float spread; };
    struct Row { int period; float ringTurn, ringSpeed; int ringWays; Fan second, third; };
    static constexpr Row kRows[4] = {{60, 0, 2.0f, 15, {1.6f, 8, 20}, {1.2f, 5, 20}},
                                     {50, 9, 2.4f, 20, {2.0f, 10, 16}, {1.8f, 5, 16}},
                                     {40, 7.5f, 2.8f, 24, {2.4f, 14, 12}, {2.0f, 7, 12}},
                                     {30, 6, 3.0f, 30, {2.6f, 16, 10}, {2.2f, 9, 10}}};
    // The drift stands before the early returns because it has to advance on frames without a
    // volley too.
    c.wander(kWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    BulletRecord ring = ringShot(kEnemyBulletTalismanBlue, p->ringSpeed, p->ringWays);
    // On the rows with an even ring the turn is half the gap between bullets, so the aim passes
    // between two of them: 20 ways lie 18 degrees apart and turn 9. The first row, 15 ways and no
    // turn, sends one bullet along the aim.
    ring.moveAngle = c.aim() + p->ringTurn;
    c.fire(ring);
    int wait = 3;
    for (const Fan& fan : {p->second, p->third}) {
        BulletRecord r = singleShot(kEnemyBulletTalismanBlue, fan.speed);
        r.wayCount = static_cast<int16_t>(fan.ways);
        r.waySpread = fan.spread;
        r.moveAngle = c.aim();
        r.volleyWait = static_cast<int16_t>(wait);
        c.fire(r);
        wait += 3;
    }
}

// Two attacks on separate clocks: flame rings that turn by a fixed amount per volley and reverse
// each 200-frame cycle, and single falling flames from frame 101 on. Word 0 counts volleys, word 1
// cycles.
void phase12(PatternCall& c) {
    struct Row { int period, ways, turn, dropPeriod; float dropSpeed; };
    static constexpr Row kRows[4] = {{30, 10, 52, 60, 1.5f}, {20, 15, 34, 40, 1.8f}, {15, 20, 39, 30, 2.2f},
                                     {10, 24, 26, 20, 2.4f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 200), 0, 1);
    if (every(c.f, p->period)) {
        c.sound(kSeShot2);
        const int turn = p->turn * c.word(0);
        // In the first row volley 2 has turned 104 degrees, so the ring starts at 194 in an odd
        // cycle and at -14 in an even one.
        const int a0 = c.odd(1) ? 90 + turn : 90 - turn;
        for (int k = 0; k < p->ways; ++k) {
            const float a = fl(a0 + k * 360 / p->ways);
            BulletRecord r = singleShot(kEnemyBulletFlameGreen, 4, 1);
            c.placeAt(r, 20, a);
            r.moveAngle = a;
            r.accel = -0.05f;
            // The flames slow from 4 to one of five floors between 1.0 and 1.6, which spreads one
            // ring into layers. Flame 7 has 7 % 5 = 2 and settles at 1.3.
            r.speedLimit = static_cast<float>(1 + 0.15 * (k % 5));
            c.fire(r);
        }
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 101, p->dropPeriod)) {
        // A flame that falls from above the field and swells to 2, 3 or 4
        // times its size.
        c.sound(kSeShot3);
        BulletRecord r = singleShot(kEnemyBulletFlameGreen, p->dropSpeed, 1);
        r.x = randomF(20, 300);
        r.y = 540;
        const int tilt = MyMathUtil::random(-10, 10);
        r.moveAngle = static_cast<float>(270 + 0.5 * tilt);
        const int size = MyMathUtil::random(1, 3);
        r.outCheckDelay = 100;
        r.funcNo = 14;
        r.funcParam1 = 10;
        r.funcParam2 = 2;
        // The scale is in tenths: sizes 1, 2 and 3 give 20, 30 and 40, the growth named above.
        r.funcParam3 = static_cast<int16_t>(10 * size + 10);
        c.fire(r);
    }
}

// Each ring record repeats itself as several volleys, every one turned and 0.1 slower than the
// last, which bends the spokes. The parity of word 0 switches colour and turning sense together.
void phase13(PatternCall& c) {
    struct Row { int period; float speed; int ways, volleys; float step; };
    static constexpr Row kRows[4] = {{32, 1.5f, 9, 3, 12}, {32, 1.8f, 10, 3, 8}, {24, 2.0f, 12, 4, 6},
                                     {16, 2.2f, 15, 5, 4}};
    c.wander(kWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0);
    if (!burst(c.f, 300, 239, p->period)) return;
    c.sound(kSeShot3);
    const bool odd = c.odd(0);
    BulletRecord r = ringShot(odd ? kEnemyBulletTalismanGreen : kEnemyBulletTalismanBlue, p->speed, p->ways);
    r.moveAngle = randomAngle();
    r.volleyCount = static_cast<int16_t>(p->volleys);
    r.volleyInterval = 4;
    // The cast cuts off fractions, so a step has to be a whole number of degrees.
    r.volleyAngleStep = static_cast<int16_t>(odd ? -p->step : p->step);
    r.volleySpeedStep = -0.1f;
    c.fire(r);
    c.word(0) += 1;
}

// The close-range ring comes before the level check and so does not depend on a row; the seeds do.
// Word 0 counts seed rings only and is not reset in this body.
void phase14(PatternCall& c) {
    struct Row { int period, ways; };
    static constexpr Row kRows[4] = {{30, 5}, {20, 6}, {15, 8}, {10, 10}};
    // Standing within 100 units of her (in both x and y) draws a ring of
    // red flames every 10 frames.
    const eng::Vec2 s = c.ship();
    // This is a square, not a circle: a ship 99 units off on both axes, about 140 away, still
    // counts.
    const bool near = c.x - 100 < s.x && s.x < c.x + 100 && c.y - 100 < s.y && s.y < c.y + 100;
    if (near && everyFrom(c.f, 1, 10)) {
        c.sound(kSeShot2);
        BulletRecord ring = ringShot(kEnemyBulletFlameRed, 1.5f, 30, 1);
        ring.moveAngle = randomAngle();
        c.fire(ring);
    }
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    // Dark seeds: harmless until the ship comes within 50 units, then one
    // of four shapes that flies at it.
    const int shape = MyMathUtil::random(4, 7);
    const int jitter = MyMathUtil::random(-4, 4);
    const int n = c.word(0);
    // The speed swings between 0.7 and 2.3 and repeats every 12 rings: ring 3 has sine 1 and
    // leaves at 2.3, ring 9 at 0.7.
    BulletRecord r = ringShot(kEnemyBulletDark, 1.5f + 0.8f * MyMathUtil::sin(fl(30 * n)), p->ways);
    r.moveAngle = fl(90 + 13 * n + jitter);
    r.accel2 = 0.02f;
    r.speedLimit2 = 2;
    r.funcNo = 41;
    // The wake distance squared, 50 times 50. In this 16-bit field 181 units is the largest
    // distance that fits.
    r.funcParam1 = 2500;
    r.funcParam2 = static_cast<int16_t>(shape);
    c.fire(r);
    c.word(0) += 1;
}

// Two streams start 40 degrees either side of straight up and turn away from each other. Each
// volley is a trail of ever slower talismans, and word 0 is not reset here, so the turn keeps
// adding up.
void phase15(PatternCall& c) {
    struct Shot { int kind; float speed; };
    struct Row { int period; float turn, gap; int count; Shot stream[6]; };
    static constexpr Row kRows[4] = {
        {9, 24.5f, 6, 3, {{kEnemyBulletTalismanRed, 2.0f}, {kEnemyBulletTalismanPurple, 1.8f}, {kEnemyBulletTalismanBlue, 1.6f}}},
        {6, 19.5f, 4, 3, {{kEnemyBulletTalismanRed, 2.4f}, {kEnemyBulletTalismanPurple, 2.15f}, {kEnemyBulletTalismanBlue, 1.9f}}},
        {4, 15.5f, 3, 6,
         {{kEnemyBulletTalismanRed, 2.8f}, {kEnemyBulletTalismanRed, 2.5f}, {kEnemyBulletTalismanPurple, 2.2f},
          {kEnemyBulletTalismanPurple, 1.9f}, {kEnemyBulletTalismanBlue, 1.6f}, {kEnemyBulletTalismanBlue, 1.3f}}},
        {3, 12.5f, 2, 6,
         {{kEnemyBulletTalismanRed, 3.0f}, {kEnemyBulletTalismanRed, 2.6f}, {kEnemyBulletTalismanPurple, 2.2f},
          {kEnemyBulletTalismanPurple, 1.8f}, {kEnemyBulletTalismanBlue, 1.4f}, {kEnemyBulletTalismanBlue, 1.0f}}}};
    c.wander(kWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    // Two mirrored streams that keep turning apart for the whole card.
    const float turned = p->turn * fl(c.word(0));
    for (const float side : {1.0f, -1.0f}) {
        const float start = side > 0 ? 130 + turned : 50 - turned;
        for (int i = 0; i < p->count; ++i) {
            BulletRecord r = singleShot(p->stream[i].kind, p->stream[i].speed);
            // The sign makes the trail lag behind the turn on both sides. In the first row volley
            // 2 starts at 179 and 1, and its third shots leave at 167 and 13.
            r.moveAngle = start - side * fl(i) * p->gap;
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

// The parity of word 0 swaps the walls' colour and sides and, on the two upper rows, shifts them
// by half a spacing into the gaps of the pair before. The beans keep no state.
void phase16(PatternCall& c) {
    struct Row { int period, count, spacing, wave, bloom, beanFrom; bool shifted; };
    static constexpr Row kRows[4] = {{200, 6, 60, 30, 180, 61, false}, {120, 6, 60, 20, 120, 61, false},
                                     {100, 12, 30, 15, 90, 201, true}, {80, 12, 30, 10, 60, 201, true}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        // Two walls of small balls that open into roses in a wave along them.
        c.sound(kSeShot3);
        const int w = c.word(0);
        const int o = p->shifted ? 15 * (w % 2) : 0;
        const int kind = byParity(w, kEnemyBulletSmallBallRed, kEnemyBulletSmallBallBlue);
        const auto fromLeft = [&](int j) { return fl(o + p->spacing * j - 5); };
        // This mirrors fromLeft about x = 160: the two add up to 320, so the -5 there and the 325
        // here must change together.
        const auto fromRight = [&](int j) { return fl(325 - o - p->spacing * j); };
        for (const float angle : {270.0f, 90.0f}) {
            const bool left = (angle == 270.0f) == (w % 2 == 0);
            for (int j = 0; j < p->count; ++j) {
                BulletRecord r = singleShot(kind, 1.2f);
                r.x = left ? fromLeft(j) : fromRight(j);
                r.y = c.y;
                r.moveAngle = angle;
                r.outCheckDelay = 100;
                r.funcNo = 30;
                // The delays repeat after six balls. In the first row they run from 0 to 150; on
                // rows of twelve, ball 7 opens together with ball 1.
                r.funcParam1 = static_cast<int16_t>((j % 6) * p->wave);
                r.funcParam2 = static_cast<int16_t>(p->bloom);
                r.funcParam3 = 30;
                c.fire(r);
            }
        }
        c.word(0) += 1;
    }
    if (everyFrom(c.f, p->beanFrom, p->period)) {
        // Twelve swaying beans from one point above the field.
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletBeanGreen, 1.2f, 1);
        r.x = randomF(10, 310);
        r.y = 520;
        r.moveAngle = 225;
        r.angleSpeed2 = 2;
        r.angleRange2 = 3;
        r.outCheckDelay = 60;
        r.funcNo = 40;
        // Twelve beans 8 frames apart need 88 frames to leave, so at the last row's period of 80
        // the next line starts before this one ends.
        r.volleyCount = 12;
        r.volleyInterval = 8;
        c.fire(r);
    }
}

void phase17(PatternCall& c) {
    struct Row { int period, ways; float fast, slow; };
    static constexpr Row kRows[4] = {{30, 10, 1.5f, 0.8f}, {20, 15, 1.8f, 1.0f}, {12, 20, 2.2f, 1.5f},
                                     {8, 24, 2.5f, 1.8f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    // Both rings share this one angle, so the slow bullets follow straight behind the fast ones
    // and the lanes between stay open.
    const float r = randomAngle();
    for (const auto& [kind, speed] : {std::pair{kEnemyBulletTalismanPurple, p->fast}, {kEnemyBulletTalismanBlue, p->slow}}) {
        BulletRecord ring = ringShot(kind, speed, p->ways);
        ring.moveAngle = r;
        ring.waitFrames = 10;
        c.fire(ring);
    }
}

// Bursts of stars form ever wider rings around the fixed point (160, 260), not around the boss.
// Word 0 is the burst, word 1 the cycle and word 3 the starting radius, drawn once per cycle.
void phase18(PatternCall& c) {
    struct Row { int period, radiusTop, arms; double slowing; int grow, spare; };
    static constexpr Row kRows[4] = {{18, 20, 6, 0.03, 24, 5}, {12, 16, 8, 0.02, 16, 7}, {9, 12, 10, 0.01, 12, 10},
                                     {6, 10, 12, 0.01, 8, 15}};
    static constexpr int kKinds[3] = {kEnemyBulletSmallStarGreen, kEnemyBulletSmallStarBlue, kEnemyBulletSmallStarPurple};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 800), 0, 1)) c.word(3) = MyMathUtil::random(0, p->radiusTop) + 10;
    if (!burst(c.f, 800, 179, p->period)) return;
    c.sound(kSeJingle);
    const int r = MyMathUtil::random(0, 4);
    const int w = c.word(0);
    const bool odd = c.odd(1);
    // The branches are exact negatives. In the first row burst 5 with r = 2 spins at 0.8 - 0.15 -
    // 0.02 = 0.63, and no row's last burst falls below 0.4, so the sense holds for the whole
    // cycle.
    const float spin = static_cast<float>(odd ? 0.8 - p->slowing * w - 0.01 * r : p->slowing * w - 0.8 + 0.01 * r);
    // The widest ring is the last row's burst 29, at most 20 + 8 * 29 = 252, which stays under the
    // 260 set as speedLimit2.
    const float radius = fl(c.word(3) + p->grow * w);
    for (int i = 0; i < p->arms; ++i) {
        const float a = fl(90 + i * 360 / p->arms + (odd ? -9 * w : 9 * w));
        // From burst T on, no star is born on top of the ship.
        const float sx = 160 + radius * MyMathUtil::cos(a);
        const float sy = 260 + radius * MyMathUtil::sin(a);
        // The limit is 20 units squared. Only the one star is dropped; the rest of its ring still
        // fires.
        if (w >= p->spare && shipDistance2(c.ship(), sx, sy) <= 400) continue;
        BulletRecord s = singleShot(kKinds[i % 3], 2, 1);
        s.moveAngle = 90;
        s.moveAngle2 = a;
        s.angleSpeed2 = spin;
        s.angleRange2 = 160;
        s.speed2 = radius;
        s.speedLimit2 = 260;
        s.lifeFrames = 700;
        s.outCheckDelay = 600;
        s.funcNo = 75;
        c.fire(s);
    }
    c.word(0) += 1;
}

void phase19(PatternCall& c) {
    struct Row { int period; float near, far, speed; int ringPeriod, ringWays; float ringLimit; };
    static constexpr Row kRows[4] = {{12, 15, 36, 3, 30, 12, 1.2f}, {12, 15, 36, 3, 20, 18, 1.5f},
                                     {6, 9, 20, 4, 14, 24, 1.8f}, {6, 9, 20, 4, 10, 30, 2.0f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        // Four stars that bounce once off the bottom edge.
        c.sound(kSeShot2);
        // The middle of the fan sways 15 degrees about straight down, a full swing taking 90
        // volleys. At 270 the first row's stars leave at 234, 255, 285 and 306.
        const float centre = 270 + 15 * MyMathUtil::sin(fl(4 * c.word(0)));
        for (const float a : {centre - p->far, centre - p->near, centre + p->near, centre + p->far}) {
            BulletRecord r = singleShot(kEnemyBulletMidStarGreen, p->speed);
            r.moveAngle = a;
            r.funcNo = 78;
            r.funcParam1 = 1;
            c.fire(r);
        }
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 91, p->ringPeriod)) {
        c.sound(kSeShot2);
        BulletRecord ring = ringShot(kEnemyBulletSmallStarBlue, 3, p->ringWays);
        ring.moveAngle = randomAngle();
        ring.accel = -0.05f;
        ring.speedLimit = p->ringLimit;
        c.fire(ring);
    }
}

// Hollow squares: eight bullets on a 3 x 3 grid of 16 units without its
// centre, anchored at (u, v) and reaching up the field.
void fireSquare(PatternCall& c, int kind, float u, float v, float angle) {
    // One speed is taken for the whole square; a value per bullet would pull the shape apart.
    const float speed = tenthsUpTo(1.2, 8);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1) continue;
            BulletRecord r = singleShot(kind, speed);
            r.x = u + fl(16 * col);
            r.y = v - fl(16 * row);
            r.moveAngle = angle;
            r.waitFrames = 100;
            // Some anchors lie outside the field, such as x = 320, so the check has to stay off
            // for longer than the 100 frames of waiting.
            r.outCheckDelay = 150;
            c.fire(r);
        }
    }
}

// On each row the bursts come a tenth of a window apart and stop after the seventh, so k runs from
// 0 to 6 and places seven pairs of squares.
void phase20(PatternCall& c) {
    struct Square { int kind; int ua, ub, va, vb; float angle; };  // anchor (ua + ub k, va + vb k)
    struct Figure { Square a, b; };
    // By window number modulo 5.
    static constexpr Figure kFigures[5] = {
        {{kEnemyBulletSmallBallPurple, 0, 48, 480, -48, 225}, {kEnemyBulletSmallBallPurple, 288, -48, 480, -48, 315}},
        {{kEnemyBulletSmallBallRed, 0, 48, 228, 0, 90}, {kEnemyBulletSmallBallRed, 288, -48, 324, 0, 270}},
        {{kEnemyBulletSmallBallBlue, 0, 0, 72, 48, 0}, {kEnemyBulletSmallBallBlue, 288, 0, 480, -48, 180}},
        {{kEnemyBulletSmallBallYellow, -32, 48, 480, -48, 45}, {kEnemyBulletSmallBallYellow, 0, 48, 480, -48, 225}},
        {{kEnemyBulletSmallBallGreen, 320, -48, 480, -48, 315}, {kEnemyBulletSmallBallGreen, 288, -48, 480, -48, 135}}};
    struct Row { int window, last; };
    static constexpr Row kRows[4] = {{300, 209}, {200, 139}, {150, 104}, {100, 69}};
    c.wander(kWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, p->window), 0, 1);
    if (!burst(c.f, p->window, p->last, p->window / 10)) return;
    c.sound(kSeShot3);
    const int k = c.word(0);
    const Figure& fig = kFigures[c.word(1) % 5];
    // In figure 0 the first anchor walks from (0, 480) to (288, 192) while the second goes from x
    // = 288 to 0, so their paths cross.
    for (const Square& s : {fig.a, fig.b}) fireSquare(c, s.kind, fl(s.ua + s.ub * k), fl(s.va + s.vb * k), s.angle);
    c.word(0) += 1;
}

// The entries stand in phase order without gaps, starting at 11, so a body has to keep the place
// of its number.
constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17, phase18, phase19,
                                 phase20, phase21, phase22, phase23, phase24, phase25, phase26, phase27, phase28};

}  // namespace

void stage22Boss1(PatternCall& c) { runPhase(c, kPhases); }
