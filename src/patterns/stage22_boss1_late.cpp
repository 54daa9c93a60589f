// Phantasm, first boss, phases 21 to 28: star rings with closing talisman
// pairs, the ellipse beam wheel, the widening cross, the orbit beams that
// roll across the field, the scattered rings, the cage with its anchors,
// the swinging rice curtain and the last card's spirals and falling lasers.
#include <algorithm>

#include "engine/platform/simple_audio.h"
#include "patterns/stage22_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace stage22 {

// Star rings run on the level's period, while the talisman pairs keep a clock of their own from
// frame 91, counted in word 0. In each row ways times step is 360; change one and the ring no
// longer closes evenly.
void phase21(PatternCall& c) {
    struct Row { int period, ways, step, top; double limit; float spread, pairSpeed; int pairWays; };
    static constexpr Row kRows[4] = {{30, 15, 24, 5, 0.3, 60, 2.5f, 3}, {20, 18, 20, 6, 0.5, 60, 2.5f, 3},
                                     {14, 24, 15, 8, 0.5, 70, 3.5f, 5}, {10, 30, 12, 10, 0.5, 70, 3.5f, 5}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        c.sound(kSeShot2);
        const int r = MyMathUtil::random(1, 360);
        for (int k = 0; k < p->ways; ++k) {
            BulletRecord s = singleShot(kEnemyBulletSmallStarGreen, 4);
            s.moveAngle = fl(r + k * p->step);
            s.accel = -0.05f;
            // The limit is taken anew for each star, so a ring that leaves at one speed loosens as
            // its stars slow down.
            s.speedLimit = tenthsUpTo(p->limit, p->top);
            c.fire(s);
        }
    }
    // Pairs of fans that start either side of the aim of the cycle's start
    // and close in by 2 degrees a pair; cycles of 200 on a grid of 6.
    if (c.periodStart(atFrom(c.f, 91, 200, 0), 0)) c.wordF(12) = c.aim();
    if (!windowFrom(c.f, 91, 6, 200, 119)) return;
    c.sound(kSeShot2);
    // A cycle has 20 pairs, so the first row closes from 60 to 60 - 2 * 19 = 22 degrees and the
    // last from 70 to 32. The two fans never meet on the stored aim.
    const float closing = p->spread - fl(2 * c.word(0));
    for (const float a : {c.wordF(12) + closing, c.wordF(12) - closing}) {
        BulletRecord r = singleShot(kEnemyBulletTalismanPurple, p->pairSpeed);
        r.wayCount = static_cast<int16_t>(p->pairWays);
        r.waySpread = 10;
        r.moveAngle = a;
        c.fire(r);
    }
    c.word(0) += 1;
}

// A beam ellipse every 300 frames and turning rice rings from frame 61 share the phase without
// sharing state. Beams times step and ways times step2 both make 360 in each row.
void phase22(PatternCall& c) {
    struct Row { int beams, step, period, ways, step2, volleys, interval, turn; };
    static constexpr Row kRows[4] = {{10, 36, 110, 10, 36, 3, 2, 9}, {18, 20, 70, 15, 24, 4, 4, 6},
                                     {24, 15, 40, 18, 20, 5, 2, 4}, {30, 12, 30, 20, 18, 6, 2, 3}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 300)) {
        // Beams standing on a turned ellipse, each pointing along its own
        // angle on it.
        c.sound(kSeLaser1);
        const int r1 = MyMathUtil::random(1, 360);
        const float r2 = randomAngle();
        for (int k = 0; k < p->beams; ++k) {
            const float a = fl(r1 + k * p->step);
            BeamRecord b = standardBeam(kEnemyBeamCyan, 60, 30, 120, 1, 40);
            b.aimAngle = a;
            // The ellipse has half axes of 120 and 60 and is turned by r2, but the beam's own
            // angle is not. With r2 = 90 and a = 0 the beam stands 120 units above the boss and
            // points sideways.
            b.x = c.x + 120 * MyMathUtil::cos(a) * MyMathUtil::cos(r2) - 60 * MyMathUtil::sin(a) * MyMathUtil::sin(r2);
            b.y = c.y + 120 * MyMathUtil::cos(a) * MyMathUtil::sin(r2) + 60 * MyMathUtil::sin(a) * MyMathUtil::cos(r2);
            c.fire(b);
        }
    }
    // This runs once, on the frame of the first rice volley, so it must stay ahead of the check
    // below. Later volleys then keep turning by 7 degrees from one random base for the rest of the
    // phase.
    if (c.f == 61) {
        c.word(0) = 0;
        c.word(2) = MyMathUtil::random(1, 360);
    }
    if (!everyFrom(c.f, 61, p->period)) return;
    c.sound(kSeShot3);
    for (int k = 0; k < p->ways; ++k) {
        const float a = fl(c.word(2) + 7 * c.word(0) + k * p->step2);
        BulletRecord r = singleShot(kEnemyBulletRiceBlue, 1.5f);
        c.placeAt(r, 10, a);
        r.moveAngle = a;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = static_cast<int16_t>(p->interval);
        // On the last three rows volleys times turn equals the gap between ways, as in 4 * 6 = 24,
        // so the repeats divide the gap evenly.
        r.volleyAngleStep = static_cast<int16_t>(p->turn);
        c.fire(r);
    }
    c.word(0) += 1;
}

// Four small rings leave together, one colour per spawn point. Word 0 is never reset here: it
// drives both the turn of the points and their distance from the boss.
void phase23(PatternCall& c) {
    struct Row { int period, grow; float accel, limit; int ways; };
    static constexpr Row kRows[4] = {{18, 6, 0.01f, 1.2f, 3}, {12, 4, 0.01f, 1.4f, 3}, {9, 3, 0.02f, 1.6f, 4},
                                     {6, 2, 0.02f, 1.8f, 5}};
    static constexpr int kKinds[4] = {kEnemyBulletTalismanRed, kEnemyBulletTalismanBlue, kEnemyBulletTalismanGreen,
                                      kEnemyBulletTalismanPurple};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    // The four spawn points turn 9.5 degrees a volley and move outward until
    // they stand 140 units off.
    const float radius = fl(std::min(20 + p->grow * n, 140));
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(n * 9.5 + 90 + 90 * k);
        BulletRecord r = ringShot(kKinds[k], 0, p->ways);
        c.placeAt(r, radius, a);
        // Doubling the angle makes each ring turn twice as fast as its spawn point, 19 degrees a
        // volley against 9.5. On volley 2 the first point stands at 109 and its ring is based at
        // 218.
        r.moveAngle = 2 * a;
        r.accel = p->accel;
        r.speedLimit = p->limit;
        r.waitFrames = 30;
        r.outCheckDelay = 100;
        c.fire(r);
    }
    c.word(0) += 1;
}

// The beam wheel and the wedge circles are fired separately and only agree because their numbers
// do: side, height 260, radius 80 and rolling speed appear in both halves and have to change
// together.
void phase24(PatternCall& c) {
    struct Row { int beams, step, ways, step2; double limit; };
    static constexpr Row kRows[4] = {{6, 60, 3, 120, 0.5}, {8, 45, 5, 72, 0.6}, {10, 36, 8, 45, 0.8},
                                     {12, 30, 10, 36, 1.0}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 300)) {
        // A wheel of beams whose centre rolls in from beyond one side at
        // height 260; the sides take turns, the right one first.
        c.soundFile(playfiles::Sound::Boon);
        const int r = MyMathUtil::random(1, 360);
        const bool fromRight = c.word(0) % 2 == 0;
        for (int k = 0; k < p->beams; ++k) {
            const float a = fl(r + k * p->step);
            BeamRecord b = standardBeam(kEnemyBeamWedgeGreen, 60, 30, 120, 2, 20);
            b.aimAngle = a;
            b.moveAngle2 = a;
            b.angleSpeed2 = fromRight ? 0.3f : -0.3f;
            // Here accel2 holds a heading, not an acceleration: 180 rolls the centre left from x =
            // 480, 0 rolls it right from -160.
            b.accel2 = fromRight ? 180 : 0;
            b.angleRange2 = 9999;
            b.speed2 = 2;
            b.funcNo = 14;
            b.funcParam1 = static_cast<int16_t>(fromRight ? 480 : -160);
            b.funcParam2 = 260;
            b.funcParam3 = 80;
            c.fire(b);
        }
        c.word(0) += 1;
    }
    c.periodStart(atFrom(c.f, 1, 300, 0), 2, 3);
    if (!windowFrom(c.f, 1, 6, 300, 239)) return;
    // Wedge circles that follow the wheel's centre one frame behind it. Their
    // left-hand points can land on x = -1 as they roll in from the left;
    // such a wedge starts from the boss.
    c.sound(kSeShot2);
    const int s = MyMathUtil::random(0, 6);
    const int r = MyMathUtil::random(1, 360);
    // Wedges come every 6 frames, so 12 units a step match the wheel's 2 a frame. Over the 40
    // circles of a cycle the centre goes from 480 to 12, or from -160 to 308. Word 3 has to stay
    // in step with word 0, which picks the wheel's side.
    const double centre = c.odd(3) ? 480 - 12.0 * c.word(2) : 12.0 * c.word(2) - 160;
    const float limit = static_cast<float>(0.1 * s + p->limit);
    for (int k = 0; k < p->ways; ++k) {
        const float a = fl(r + k * p->step2);
        BulletRecord w = singleShot(kEnemyBulletWedgeGreen, 0);
        w.x = static_cast<float>(centre) + 80 * MyMathUtil::cos(a);
        w.y = 260 + 80 * MyMathUtil::sin(a);
        w.moveAngle = a;
        w.accel = 0.01f;
        w.speedLimit = limit;
        c.fire(w);
    }
    c.word(2) += 1;
}

// Four ring streams, from fast small balls to slow big ones, run side by side from the frame
// number alone. Each ring takes its own angle and speed, and no words are used.
void phase25(PatternCall& c) {
    struct Stream { int period, ways; double base; int top; };
    struct Row { Stream s[4]; };
    static constexpr Row kRows[4] = {
        {{{18, 6, 1.2, 6}, {24, 5, 1.0, 6}, {36, 4, 0.8, 6}, {120, 3, 0.8, 6}}},
        {{{12, 8, 1.5, 8}, {16, 6, 1.5, 6}, {24, 5, 1.0, 6}, {80, 4, 1.0, 6}}},
        {{{8, 10, 2.0, 10}, {12, 8, 1.8, 10}, {18, 6, 1.2, 10}, {60, 5, 1.2, 6}}},
        {{{6, 12, 2.5, 10}, {8, 10, 2.0, 10}, {12, 8, 1.5, 10}, {40, 6, 1.4, 6}}}};
    static constexpr int kKinds[4] = {kEnemyBulletSmallBallBlue, kEnemyBulletTalismanPurple, kEnemyBulletMidBallGreen,
                                      kEnemyBulletBigBallBlue};
    // With these offsets no two streams fire on the same frame at any level. In the first row
    // their frames leave remainders 0, 1, 3 and 5 modulo 6; a new period needs the same check.
    static constexpr int kFrom[4] = {0, 1, 3, 5};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    for (int i = 0; i < 4; ++i) {
        const Stream& s = p->s[i];
        if (!everyFrom(c.f, kFrom[i], s.period)) continue;
        c.sound(kSeShot3);
        const float a = randomAngle();
        const float speed = tenthsUpTo(s.base, s.top);
        BulletRecord ring = ringShot(kKinds[i], speed, s.ways, i == 3 ? 1 : 0);
        ring.moveAngle = a;
        c.fire(ring);
    }
}

// A cage ball: it never moves, survives bombs and stays the whole card.
void cageColumn(PatternCall& c, std::initializer_list<std::pair<int, int>> places) {
    int wait = 0;
    for (const auto& [px, py] : places) {
        BulletRecord r = singleShot(kEnemyBulletSmallBallPurple, 0);
        r.bombNoVanishFlg = true;
        r.moveAngle = 90;
        r.x = fl(px);
        r.y = fl(py);
        r.waitFrames = 60;
        r.outCheckDelay = 9000;
        r.volleyWait = static_cast<int16_t>(wait);
        c.fire(r);
        // The delay runs 0, 4, 8 and starts over, so callers list three places with the outermost
        // first.
        wait = (wait + 4) % 12;
    }
}

// Three parts with their own words: the cage, built the same way for all levels before the row is
// looked up, counts in word 0, the corner balls in word 2 and the anchors in words 3 and 4.
void phase26(PatternCall& c) {
    struct Row { int cycle, step, window, period, ways; float spread; };
    static constexpr Row kRows[4] = {{500, 90, 269, 180, 2, 60}, {300, 60, 179, 120, 4, 30},
                                     {250, 40, 119, 90, 5, 24}, {200, 30, 89, 60, 5, 24}};
    // The cage lines the four edges three deep, the inner lines 4 and 8
    // frames after the outer one.
    if (c.f <= 119 && every(c.f, 4)) {
        c.sound(kSeShot3);
        const int n = c.word(0);
        if (n <= 24) {
            // The left edge grows upward from 52 to 436 while the right one grows downward from
            // 468 to 84, so the sides close from opposite corners.
            const int up = 52 + 16 * n, down = 468 - 16 * n;
            cageColumn(c, {{0, up}, {16, up}, {32, up}});
            cageColumn(c, {{320, down}, {304, down}, {288, down}});
        }
        if (n <= 17) {
            const int right = 16 * n, left = 320 - 16 * n;
            cageColumn(c, {{right, 468}, {right, 452}, {right, 436}});
            cageColumn(c, {{left, 52}, {left, 68}, {left, 84}});
        }
        c.word(0) += 1;
    }
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(atFrom(c.f, 260, p->cycle, 0), 3, 4);
    if (windowFrom(c.f, 260, p->step, p->cycle, p->window)) {
        // Anchors drop down the rows 41, 160, 279, then 230, 90, then 279,
        // 160, 41, then 90, 230: a two-anchor row skips its third slot.
        const int slot = c.word(3);
        int ax = -1;
        switch (c.word(4) % 4) {
        case 1: ax = 41 + 119 * slot; break;
        case 2: ax = slot > 1 ? -1 : 230 - 140 * slot; break;
        case 3: ax = 279 - 119 * slot; break;
        default: ax = slot > 1 ? -1 : 90 + 140 * slot; break;
        }
        if (ax >= 0) {
            eng::SimpleAudio::shared().playEffect(playfiles::soundFile(playfiles::Sound::Boon));  // full volume
            BulletRecord r = singleShot(kEnemyBulletAnchor, 0);
            r.x = fl(ax);
            r.y = 439;
            r.bombNoVanishFlg = true;
            r.moveAngle = 270;
            r.accel = 0.04f;
            r.speedLimit = 4;
            r.waitFrames = 20;
            r.moveAngle2 = 270;
            r.accel2 = 0.02f;
            r.speedLimit2 = 2;
            r.funcNo = 50;
            c.fire(r);
        }
        c.word(3) += 1;
    }
    if (!everyFrom(c.f, 201, p->period)) return;
    c.sound(kSeShot2);
    // One tilt serves both corners, so the two fans stay exactly opposite each other, as 315 and
    // 135 do.
    const int e = MyMathUtil::random(-10, 10);
    // Big balls from two opposite corners, the pairs taking turns.
    struct Corner { float x, y, angle; };
    const bool odd = c.odd(2);
    const Corner first = odd ? Corner{0, 480, 315} : Corner{0, 40, 45};
    const Corner second = odd ? Corner{320, 40, 135} : Corner{320, 480, 225};
    for (const Corner& k : {first, second}) {
        BulletRecord r = singleShot(kEnemyBulletBigBallBlue, 1.2f, 1);
        r.x = k.x;
        r.y = k.y;
        r.moveAngle = k.angle + fl(e);
        r.wayCount = static_cast<int16_t>(p->ways);
        r.waySpread = p->spread;
        c.fire(r);
    }
    c.word(2) += 1;
}

// A rice grain of the swinging curtain: it sinks from above the field and
// swings across its width, dim while it swings back.
BulletRecord swingShot(int kind, float start, int phase) {
    BulletRecord r = singleShot(kind, 1);
    r.x = 0;
    r.y = 0;
    r.moveAngle2 = 160;
    // This field carries the starting height: callers pass 500 or more, above the top edge at 480.
    // The position of 0, 0 is not where the grain appears.
    r.angleSpeed2 = start;
    r.speed2 = -0.8f;
    r.accel2 = 0.6f;
    r.speedLimit2 = 160;
    r.outCheckDelay = 300;
    r.funcNo = 37;
    // A 16-bit swing phase: -n wraps after 32768 frames (about nine minutes),
    // long past the card's time limit.
    r.funcParam1 = static_cast<int16_t>(phase);
    return r;
}

// Word 0 goes up on every call and acts as the phase's clock, and its negative is the swing phase.
// Blue grains form the steady ribbon, red ones a bar every 50 frames, purple ones the scatter.
void phase27(PatternCall& c) {
    struct Row { int aPeriod, aLast, cPeriod, cCount, gapLow, gapHigh; };
    static constexpr Row kRows[4] = {
        {20, 9, 8, 1, 3, 7}, {20, 9, 8, 2, 4, 6}, {10, 4, 12, 3, 1, 0}, {10, 4, 8, 3, 1, 0}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    const int n = c.word(0);
    // The first two rows fire on 10 frames out of 20, the others on 5 out of 10, which cuts the
    // ribbon into dashes.
    if (n % p->aPeriod <= p->aLast) c.fire(swingShot(kEnemyBulletRice2Blue, 500, -n));
    if (n % 50 == 0) {
        for (int j = 0; j <= 10; ++j) {
            // The upper rows store 1 and 0, an empty range that matches no j, so all eleven grains
            // fire. The first row's 3 to 7 leaves six.
            if (j >= p->gapLow && j <= p->gapHigh) continue;  // the gap left open below Hard
            c.fire(swingShot(kEnemyBulletRice2Red, fl(510 + 16 * j), -n));
        }
    }
    if (n % p->cPeriod == 0) {
        const int count = p->cCount + (c.f > 1499 ? 1 : 0);
        for (int k = 0; k < count; ++k) {
            // The random 1 to 8 moves a purple grain off the phase shared by the blue and red
            // ones.
            const int phase = MyMathUtil::random(1, 8) - n;
            const int lane = MyMathUtil::random(1, 10);
            c.fire(swingShot(kEnemyBulletRice2Purple, fl(500 + 16 * lane), phase));
        }
    }
    c.word(0) += 1;
}

// Two spirals and the lasers each own a pair of words, 0 and 1, 2 and 3, 4 and 5, so one part's
// restart leaves the others alone. The lasers return early and therefore have to stay last.
void phase28(PatternCall& c) {
    struct Row { int period, turn, grow, arms; double base; int top; };
    static constexpr Row kRows[4] = {{18, 27, 9, 1, 0.5, 5}, {12, 18, 6, 2, 0.6, 6}, {9, 13, 4, 3, 0.7, 8},
                                     {6, 9, 3, 3, 0.8, 10}};
    struct Lasers { int cycleAll, open, cycle, step, last, dx, off, tilt; float length, speed; };
    static constexpr Lasers kLasers[4] = {{700, 480, 240, 30, 119, 80, 40, 6, 27, 3},
                                          {600, 400, 200, 20, 99, 64, 60, 4, 28, 3.5f},
                                          {600, 420, 210, 15, 104, 46, 23, 3, 36, 4.5f},
                                          {600, 400, 200, 10, 99, 32, 16, 2, 40, 5}};
    if (atFrom(c.f, 300, 600, 0)) c.chargeEffect(1, 0);
    const Row* p = levelRow(kRows, c.level());
    const Lasers* l = levelRow(kLasers, c.level());
    if (!p || !l) return;
    // Two spirals of four arms turning in opposite senses: purple from f = 0,
    // blue from f = 181, each in 240-frame bursts every 600.
    const auto spiral = [&](int count, int cycles, int kind, int star, int sense) {
        const int n = c.word(count);
        const bool odd = c.odd(cycles);
        const int b = (odd ? -sense : sense) * p->turn * n;
        // The radius starts at 30 and grows with the volley; within a 240-frame burst it reaches
        // at most 147, on the first and last rows.
        const float radius = fl(30 + p->grow * n);
        // A shot flies almost back through the centre, 20 degrees off, and the offset changes sign
        // with the turn. For purple in the first row, volley 2 of an odd cycle has b = -54, so its
        // first arm starts at 36 and flies at 196.
        const int offset = (odd ? 160 : -160) * sense;
        for (int k = 0; k < 4; ++k) {
            const int a = b + 90 + 90 * k;
            for (int j = 0; j < p->arms; ++j) {
                const float angle = fl(a + j * 360 / p->arms + offset);
                BulletRecord r = singleShot(kind, 2.4f);
                c.placeAt(r, radius, fl(a));
                // Both stages share one direction. Losing 0.04 a frame takes 60 frames to use up
                // the speed of 2.4, just the phaseDelay below, so the shot comes to rest and then
                // sets off again along the same line.
                r.moveAngle = r.moveAngle2 = angle;
                r.accel = -0.04f;
                r.phaseDelay = 60;
                r.phaseFrames = 30;
                r.accel2 = 0.01f;
                r.speedLimit2 = tenthsUpTo(p->base, p->top);
                r.outCheckDelay = 200;
                r.funcNo = 31;
                r.funcParam1 = static_cast<int16_t>(star);
                r.funcParam2 = 60;
                c.fire(r);
            }
        }
        c.word(count) += 1;
    };
    c.periodStart(every(c.f, 600), 0, 1);
    if (burst(c.f, 600, 239, p->period)) {
        c.sound(kSeShot2);
        spiral(0, 1, kEnemyBulletTalismanPurple, 31, 1);
    }
    c.periodStart(atFrom(c.f, 181, 600, 0), 2, 3);
    if (burstFrom(c.f, 181, 600, 239, p->period)) {
        c.sound(kSeShot2);
        spiral(2, 3, kEnemyBulletTalismanBlue, 30, -1);
    }
    // Falling lasers from the two top corners that walk past each other.
    const int q = c.f - 400;
    // The test for q >= 0 comes first because a negative q can also give a remainder below open,
    // which would start the lasers before frame 400.
    const bool open = q >= 0 && q % l->cycleAll < l->open;
    if (!open) return;
    c.periodStart(q % l->cycle == 0, 4, 5);
    if (q % l->step != 0 || q % l->cycle > l->last) return;
    c.sound(kSeLaser1);
    // Every other cycle is shifted into the gaps of the one before: in the first row the left side
    // stands at 0, 80, 160 and 240, or at 40, 120, 200 and 280.
    const int o = c.word(5) % 2 == 0 ? l->off : 0;
    const int w = c.word(4);
    for (const int side : {1, -1}) {
        LaserRecord r = kit::riceLaser(kEnemyLaserRiceGreen);
        r.x = fl(side > 0 ? l->dx * w + o : 320 - l->dx * w - o);
        r.y = 480;
        r.widthScale = 2;
        r.widthTarget = 2;
        r.lengthTarget = l->length;
        r.speed = l->speed;
        // The first pair falls straight down and later ones lean further in the direction they
        // walk: in the first row the fourth laser from the left points at 288, its partner at 252.
        r.moveAngle = fl(270 + side * l->tilt * w);
        c.fire(r);
    }
    c.word(4) += 1;
}

}  // namespace stage22
