// Stage 4, fourth boss: widening sheets of rings, a curtain of beams opening
// around the ship under a switched play-scene effect, turning sheets from a
// small circle, rice stars with rings, and lanes of beams and lasers crossing
// the field from both sides.
#include "patterns/stage04_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

// One sheet's colour and delays: waitFrames holds each bullet, volleyWait the
// record.
struct Sheet { int kind; int16_t hold, delay; };

// A sheet: 12 rings on a circle of radius rho around the boss, set out from
// angle `from` every 30 degrees, all flying along `angle`.
void sheet(PatternCall& c, const Sheet& s, float rho, float angle, float speed, bool truncatePlaces, float from) {
    for (int i = 0; i < 12; ++i) {
        float place = from + fl(30 * i);
        // The cast cuts toward zero, so 76.5 becomes 76 and -4.5 becomes -4. Only the place on the
        // circle is cut; the flight angle keeps its fraction.
        if (truncatePlaces) place = fl(static_cast<int>(place));
        BulletRecord r = singleShot(s.kind, speed);
        c.placeAt(r, rho, place);
        r.moveAngle = angle;
        r.waitFrames = s.hold;
        r.volleyWait = s.delay;
        c.fire(r);
    }
}

// Each of these four sheets has a delay of one in exactly one place: the held ones on the bullet,
// the late ones on the record.
constexpr Sheet kRedHeld{kEnemyBulletRingRed, 1, 0};
constexpr Sheet kBlueLate{kEnemyBulletRingBlue, 0, 1};
constexpr Sheet kPurpleLate{kEnemyBulletRingPurple, 0, 1};
constexpr Sheet kBlueHeld{kEnemyBulletRingBlue, 1, 0};

void phase11(PatternCall& c) {
    struct Row {
        int P, W, I, O, R, s, rhoStep; double speedStep; bool bOnOwnGrid; Sheet a[4], b[4];
    };
    static constexpr Row kRows[4] = {
        {300, 47, 12, 161, 2, 36, 30, 0.25, false, {kRedHeld, kBlueLate}, {kRedHeld, kBlueLate}},
        {200, 47, 12, 81, 2, 36, 30, 0.25, false, {kRedHeld, kPurpleLate}, {kRedHeld, kBlueLate}},
        {200, 71, 9, 101, 4, 18, 15, 0.18, true, {kRedHeld, kPurpleLate, kBlueHeld, kPurpleLate},
         {kRedHeld, kPurpleLate, kBlueHeld, kPurpleLate}},
        {200, 47, 6, 81, 4, 18, 15, 0.2, false, {kRedHeld, kPurpleLate, kBlueHeld, kPurpleLate},
         {kRedHeld, kPurpleLate, kBlueHeld, kPurpleLate}},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // A burst of R sheets spread evenly around base + turn x n.
    auto fireBurst = [&](const Sheet* sheets, int n, int base, int turn) {
        c.sound(kSeShot2);
        const float rho = fl(16 + p->rhoStep * n);
        const float v = static_cast<float>(1 + p->speedStep * n);
        for (int j = 0; j < p->R; ++j) {
            // The heading is also passed on as the first place, so the circle of twelve turns with
            // its flight. In the first row, n 2 with base 45 gives rho 76, speed 1.5 and headings
            // 117 and 297.
            const float d = fl(base + turn * n + 360 / p->R * j);
            sheet(c, sheets[j], rho, d, v, false, d);
        }
    };
    c.periodStart(every(c.f, p->P), 0);
    if (burst(c.f, p->P, p->W, p->I)) {
        fireBurst(p->a, c.word(0), 45, p->s);
        c.word(0) += 1;
    }
    c.periodStart(atFrom(c.f, p->O, p->P, 0), 2);
    // Hard's second series keeps to the multiples of 9 of f itself.
    const int since = sinceFrom(c.f, p->O, p->P);
    // Neither grid restarts with the period. On Hard the first series frame is 101 but the first
    // multiple of 9 is 108, 7 frames in; a period later it is 306, only 5 frames after 301.
    const bool onGrid = p->bOnOwnGrid ? every(c.f, p->I) : every(c.f - p->O, p->I);
    if (since >= 0 && since <= p->W && onGrid) {
        // Base 135 with the negated turn mirrors the first series left to right: where that one
        // points at 45 + 36n, this one points at 135 - 36n. It counts in word 2, so the two series
        // can't disturb each other.
        fireBurst(p->b, c.word(2), 135, -p->s);
        c.word(2) += 1;
    }
}

void phase12(PatternCall& c) {
    struct Row {
        int P, I, W, S, F, K; float speed; int ways; float spread; int volleys; float slowDown;
    };
    static constexpr Row kRows[4] = {
        {400, 12, 71, 15, 100, 60, 1.5f, 11, 20, 1, -0.3f},
        {300, 12, 71, 15, 80, 48, 2, 15, 16, 2, -0.5f},
        {200, 6, 59, 12, 70, 28, 2.2f, 17, 14, 3, -0.3f},
        {200, 6, 59, 12, 60, 4, 2.5f, 21, 12, 3, -0.3f},
    };
    // The switch stands before the row check and counts in its own word 11, so it keeps
    // alternating whatever the attacks below do.
    if (every(c.f, 200)) {
        c.chargeEffect(23, c.odd(11) ? 0 : 1);  // on, off, on, ... every 200 frames
        c.word(11) += 1;
    }
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The ship's x is stored once per period. The curtain therefore opens around where the ship
    // was then and doesn't follow it.
    if (c.periodStart(every(c.f, p->P), 0)) c.wordF(12) = c.ship().x;
    if (burst(c.f, p->P, p->W, p->I)) {
        c.sound(kSeLaser1);
        const int n = c.word(0);
        // The offset grows slowly at first and then faster: with S 15 it is 0 at step 0, about 11
        // at step 1, 43 at step 2 and 237 at step 5.
        const float d = (1 - MyMathUtil::sin(fl(90 - p->S * n))) * 320;
        const float centre = c.wordF(12);
        for (const float bx : {centre + d, centre - d}) {
            BeamRecord b = standardBeam(kEnemyBeamGreen, 60, 30, 60, 1, 40);
            b.blend = 3;
            b.x = fixedCoordinate(bx);  // the left beam can come out at exactly -1
            b.y = 520;
            b.aimAngle = 270;
            c.fire(b);
            if (n == 0) break;  // the first step is a single beam at the ship's x
        }
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 1, p->F)) {
        c.sound(kSeShot3);
        const bool even = !c.odd(1);
        BulletRecord r = singleShot(kEnemyBulletWedgeRed, p->speed);
        r.moveAngle = c.aim() + fl(even ? -p->K : p->K);
        // The volleys turn back toward the ship from the side the fan was shifted to. In the last
        // row K is 4, so three volleys sit at -4, 0 and 4 degrees from the aim and the middle one
        // is dead on.
        r.volleyAngleStep = static_cast<int16_t>(even ? 4 : -4);
        r.wayCount = static_cast<int16_t>(p->ways);
        r.waySpread = p->spread;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleySpeedStep = p->slowDown;
        r.volleyInterval = 4;
        c.fire(r);
        c.word(1) += 1;
    }
}

void phase13(PatternCall& c) {
    struct Row {
        int P; double rate; int sheets, sheetStep; bool staggered; float speedA; int cB; float speedB;
        Sheet blue[2];
    };
    static constexpr Row kRows[4] = {
        {30, 27, 2, 180, false, 1.8f, 21, 1, {{kEnemyBulletRingBlue, 1, 0}, {kEnemyBulletRingBlue, 0, 1}}},
        {20, 18, 3, 120, true, 2, 14, 1.5f, {{kEnemyBulletRingBlue, 0, 0}, {kEnemyBulletRingBlue, 0, 0}}},
        {12, 13.5, 4, 90, true, 3.5f, 7, 2, {{kEnemyBulletRingBlue, 0, 0}, {kEnemyBulletRingBlue, 0, 0}}},
        {10, 9, 5, 72, true, 4.5f, 7, 2, {{kEnemyBulletRingBlue, 0, 0}, {kEnemyBulletRingBlue, 0, 0}}},
    };
    c.wander(stage04::wanderRule());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        c.sound(kSeShot2);
        // Hard turns by half degrees: its sheets keep them, its places do not.
        const float b = static_cast<float>(90 - p->rate * c.word(0));
        for (int j = 0; j < p->sheets; ++j) {
            const int16_t later = static_cast<int16_t>(p->staggered ? j : 0);
            // When staggered, the two delays add up to the same total for each sheet. With five
            // sheets, later runs 0 to 4 while held runs 4 to 0, so sheets that appear one after
            // another set off together.
            const int16_t held = static_cast<int16_t>(p->staggered ? p->sheets - 1 - j : 0);
            sheet(c, {kEnemyBulletRingRed, held, later}, 18, b + fl(p->sheetStep * j), p->speedA, true, b);
        }
        // The red and blue attacks share word 0 and both advance it. Once they alternate, it moves
        // by two between red bursts, so the first row's red sheets turn by 54 degrees and not 27.
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 5, p->P)) {
        c.sound(kSeShot2);
        const float turn = fl(p->cB * c.word(0));
        sheet(c, p->blue[0], 24, turn + 90, p->speedB, false, turn + 90);
        // Both blue sheets use the same twelve places and differ in heading by 180 degrees, so
        // they fly apart from one circle.
        sheet(c, p->blue[1], 24, turn + 270, p->speedB, false, turn + 90);
        c.word(0) += 1;
    }
}

void phase14(PatternCall& c) {
    struct Row {
        int P, rays; double rate; int spacing; float speeds2[5]; int Q; double q; float speed, accel, limit;
        int ways;
    };
    static constexpr Row kRows[4] = {
        {30, 5, 16, 72, {2, 1.7f, 1.4f}, 54, 9.5, 4, -0.1f, 1, 12},
        {20, 6, 13, 60, {2.5f, 2.25f, 2}, 36, 9.5, 5, -0.1f, 1.5f, 15},
        {14, 10, 7.5, 36, {3.4f, 3, 2.6f, 2.2f}, 24, 13, 6, -0.2f, 2, 18},
        {12, 10, 8.5, 36, {3.5f, 3.1f, 2.7f, 2.3f, 1.9f}, 20, 9.5, 6, -0.2f, 2, 20},
    };
    c.wander(stage04::wanderMiddle());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        for (int k = 0; k < p->rays; ++k) {
            const float a = static_cast<float>(p->rate * n + p->spacing * k);
            // A zero speed ends the list, so rows with fewer than five speeds rely on the zero
            // padding. The bound must be tested first, because the last row fills all five
            // entries.
            for (int e = 0; e < 5 && p->speeds2[e] > 0; ++e) {
                BulletRecord r = singleShot(kEnemyBulletRiceGreen, 2.5f);
                r.moveAngle = a;
                r.moveAngle2 = a;
                r.speed2 = p->speeds2[e];
                // The rice of one ray leaves one after another at the same 2.5 and heading. The
                // different second speeds then pull the line apart.
                r.volleyWait = static_cast<int16_t>(e);
                r.phaseDelay = 30;
                r.phaseFrames = 10;
                c.fire(r);
            }
        }
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 31, p->Q)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletRingYellow, p->speed, p->ways);
        r.moveAngle = static_cast<float>(90 - p->q * c.word(1));
        r.accel = p->accel;
        r.speedLimit = p->limit;
        c.fire(r);
        c.word(1) += 1;
    }
}

// Words 0..5 hold the pair of lanes in hand: x, y and angle of the right lane,
// then of the left.
void phase15(PatternCall& c) {
    struct Row { int P, T, J; float V, L; };
    static constexpr Row kRows[4] = {{30, 60, 18, 2, 18}, {20, 40, 12, 3, 18}, {15, 30, 9, 3.5f, 21},
                                     {10, 20, 6, 3.5f, 21}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeLaser1);
    // The product is taken before the modulo, so t stays within 0 to 439. With T 60, step 7 gives
    // 420 and step 8 wraps to 40.
    const int t = p->T * c.word(6) % 440;
    const int r1 = MyMathUtil::random(-p->J, p->J);
    const int r2 = MyMathUtil::random(-15, 15);
    const int r3 = MyMathUtil::random(-p->J, p->J);
    const int r4 = MyMathUtil::random(-15, 15);
    // As t grows, the right lane moves down from 480 while the left one climbs from 40. Both start
    // outside the field, and each angle strays up to 15 degrees from level.
    const int lanes[6] = {400, 480 - t + r1, 180 + r2, -80, 40 + t + r3, r4};
    // The draws are stored once and read by both loops below, so each laser runs down the lane its
    // beam marks. Drawing again for the lasers would separate them.
    for (int k = 0; k < 6; ++k) c.word(k) = lanes[k];
    for (const int lane : {0, 3}) {
        BeamRecord b = standardBeam(kEnemyBeamGreen, 60, 30, 120, 1, 40);
        b.blend = 3;
        b.x = fl(c.word(lane));
        b.y = fl(c.word(lane + 1));
        b.aimAngle = fl(c.word(lane + 2));
        b.lifeFrames = 60;
        b.outCheckDelay = 60;
        c.fire(b);
    }
    for (const int lane : {0, 3}) {
        LaserRecord l = kit::riceLaser(kEnemyLaserRiceGreen);
        l.blend = 3;
        l.widthScale = 1.5f;
        l.widthTarget = 1.5f;
        l.lengthTarget = p->L;
        l.speed = p->V;
        l.x = fl(c.word(lane));
        l.y = fl(c.word(lane + 1));
        l.moveAngle = fl(c.word(lane + 2));
        c.fire(l);
    }
    c.word(6) += 1;
}

}  // namespace

void stage04Boss4(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
