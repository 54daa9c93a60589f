// Stage 1, sixth boss: rice rings, crossing beam pairs, arrow rain, sweeping
// corner beams and the survival card's timed bursts.
#include "patterns/pattern_kit.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// A rice ring in a random direction that repeats `volleys` times.
void riceRing(PatternCall& c, float speed, int way, int volleys, int interval, float speedStep) {
    // The sound follows the volley count: phase11 passes 2 and phase13 passes 3.
    c.sound(volleys == 2 ? kSeShot3 : kSeShot2);
    BulletRecord r = ringShot(kEnemyBulletRiceRed, speed, way);
    r.volleyCount = static_cast<int16_t>(volleys);
    r.volleyInterval = static_cast<int16_t>(interval);
    r.volleySpeedStep = speedStep;
    r.moveAngle = randomAngle();
    c.fire(r);
}

// One ring of n records stepping by `step` from a random b, each with its own
// jitter random(1, step) drawn before its speed (or speed limit).
void jitterRing(PatternCall& c, BulletRecord r, int n, int step, float base, float scale, int top,
                float BulletRecord::*member = &BulletRecord::speed) {
    // Drawn once per ring, while the jitter is drawn per record. Callers pass n and step with a
    // product of 360, so the records spread over the full circle, one to a sector.
    const int b = MyMathUtil::random(1, 360);
    for (int i = 0; i < n; ++i) {
        const int j = MyMathUtil::random(1, step);
        // With b = 10, step = 60 and j = 25, the third record (i = 2) heads for 155 degrees.
        r.moveAngle = static_cast<float>(b + j + step * i);
        // The member pointer decides which field varies: the start speed by default, the speed
        // limit when phase12 asks for it.
        r.*member = randomStep(base, scale, 0, top);
        c.fire(r);
    }
}

void phase11(PatternCall& c) {
    struct Row { int P; float speed; int way, interval; };
    static constexpr Row kRows[4] = {{90, 2, 12, 6}, {60, 2, 18, 4}, {45, 2.2f, 24, 3}, {30, 2.4f, 30, 2}};
    c.wander({.period = 200});
    const Row* p = levelRow(kRows, c.level());
    if (p && every(c.f, p->P)) riceRing(c, p->speed, p->way, 2, p->interval, -1);
}

void phase12(PatternCall& c) {
    struct Row { int P, n, step; float base; };
    static constexpr Row kRows[4] = {{24, 6, 60, 0.6f}, {15, 12, 30, 1.0f}, {9, 15, 24, 1.4f}, {6, 20, 18, 1.5f}};
    if (every(c.f, 300)) {
        const float tx = c.odd(11) ? 80.0f : 240.0f;
        // The move takes offsets, hence the subtraction of the present position. The boss
        // alternates between x = 80 and x = 240 at height 340; the 50 of the move and the 250 of
        // the wait make up the 300-frame cycle.
        c.move(tx - c.x, 340 - c.y, 50);
        c.wait(250);
        // Word 11 keeps the side apart from words 0 and 1, which the beams use.
        c.word(11) += 1;
    }
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(everyFrom(c.f, 80, 300), 0, 1);
    if (windowFrom(c.f, 80, 6, 300, 71)) {
        c.sound(kSeLaser1);
        const float n = static_cast<float>(15 * c.word(0));
        const bool odd = c.odd(1);
        // Odd cycles mirror even ones about straight down (270): 306 = 540 - 234, 286 = 540 - 254,
        // and likewise 346 = 540 - 194 below. Both volleys of a pair shift by 15 degrees for each
        // count of word 0.
        const float p1 = odd ? 306 - n : 234 + n;
        const float p2 = odd ? 286 - n : 254 + n;
        BeamRecord r = standardBeam(kEnemyBeamRiceRed, 60, 30, 90, 1.5f, 30);
        c.placeAt(r, 50, p1);
        r.aimAngle = p1;
        c.fire(r);
        c.placeAt(r, 50, p2);
        // The first beam points straight out along its radius, while this one is turned 60 degrees
        // from its own (254 against 194), which makes the pair cross.
        r.aimAngle = odd ? 346 - n : 194 + n;
        c.fire(r);
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 1, p->P)) {
        c.sound(kSeShot2);
        // The bullets start alike at speed 4 and brake; the jitter goes into the speed limit, so
        // they drift apart in speed only as they slow down.
        BulletRecord r = singleShot(kEnemyBulletRiceRed, 4);
        r.accel = -0.1f;
        jitterRing(c, r, p->n, p->step, p->base, 0.1f, 5, &BulletRecord::speedLimit);
    }
}

void phase13(PatternCall& c) {
    struct Row { int P; float speed; int way; float step; };
    static constexpr Row kRows[4] = {{50, 2, 10, -0.3f}, {32, 2.2f, 12, -0.3f}, {24, 2.4f, 18, -0.4f}, {16, 2.6f, 20, -0.6f}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (p && every(c.f, p->P)) riceRing(c, p->speed, p->way, 3, 2, p->step);
}

void phase14(PatternCall& c) {
    struct Row { int P, n; float accel, limit; };
    static constexpr Row kRows[4] = {{18, 2, 0.05f, 2}, {12, 3, 0.05f, 3}, {9, 4, 0.08f, 3.5f}, {6, 5, 0.1f, 4}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeShot2);
    // From half life on the arrows fall at slight random slants.
    const bool straight = c.lifeAbove(0.5f);
    for (int i = 0; i < p->n; ++i) {
        BulletRecord r = singleShot(kEnemyBulletArrowRed, 1);
        r.accel = p->accel;
        r.speedLimit = p->limit;
        r.outCheckDelay = 60;
        r.x = randomF(0, 320);
        // Arrows start as high as 520, above the 480 that phase16 uses for its corner beams; the
        // delayed outside check gives them time to come down.
        r.y = randomF(400, 520);
        r.moveAngle = 270;
        // Half of -10 to 10 gives a slant of at most 5 degrees, from 265 to 275.
        if (!straight) r.moveAngle = 270.0f + 0.5f * randomF(-10, 10);
        c.fire(r);
    }
}

void phase15(PatternCall& c) {
    struct Row { int P; float speed; int way; float step; };
    static constexpr Row kRows[4] = {{60, 1.5f, 10, -0.3f}, {40, 2, 20, -0.3f}, {30, 2.2f, 24, -0.5f}, {20, 2.8f, 30, -0.6f}};
    c.wander({.period = 200});
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeShot2);
    BulletRecord r = ringShot(kEnemyBulletRiceRed, p->speed, p->way);
    r.volleyCount = 3;
    r.volleyInterval = 2;
    r.volleySpeedStep = p->step;
    r.moveAngle = randomAngle();
    // The repeats of a ring turn by 4 degrees, and the side changes from one ring to the next.
    r.volleyAngleStep = static_cast<int16_t>(4 * paritySign(c.word(0)));
    c.word(0) += 1;
    c.fire(r);
}

void phase16(PatternCall& c) {
    struct Row { int P; float speed, limit; int way, Q; };
    static constexpr Row kRows[4] = {{30, 3, 1.2f, 5, 200}, {20, 3, 1.6f, 8, 150}, {15, 3.5f, 1.8f, 12, 120}, {10, 4, 2, 15, 100}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletRingRed, p->speed, p->way);
        r.accel = -0.05f;
        r.speedLimit = p->limit;
        // Word 1 swaps the rings between 50 right and 50 left of the boss; the beams below have
        // their own side in word 0, so the two patterns alternate independently.
        r.x = c.odd(1) ? c.x + 50 : c.x - 50;
        r.moveAngle = randomAngle();
        c.word(1) += 1;
        c.fire(r);
    }
    if (everyFrom(c.f, 101, p->Q)) {
        c.sound(kSeLaser1);
        BeamRecord r = standardBeam(kEnemyBeamRiceRed, 10, 10, 120, 2, 40);
        r.y = 480;
        r.speed = 1.2f;
        r.aimAngle = 270;
        r.x = c.odd(0) ? 320.0f : 0.0f;
        // The beams start in a top corner and travel inward, 10 degrees below level: 350 from the
        // left, 190 from the right. Both reads of word 0 must come before it is raised, or corner
        // and direction would disagree.
        r.moveAngle = c.odd(0) ? 190.0f : 350.0f;
        c.word(0) += 1;
        c.fire(r);
    }
}

void phase17(PatternCall& c) {
    struct Ring { int kind, step; float base, scale; int top; };
    struct Row { int interval[3]; int clear1, clear2; Ring rings[3]; };
    static constexpr Row kRows[4] = {
        {{105, 75, 45}, 496, 1126,
         {{kEnemyBulletMidBallRed, 60, 1.5f, 0.1f, 5}, {kEnemyBulletSmallBallRed, 36, 1.0f, 0.1f, 5}, {kEnemyBulletRingRed, 36, 0.5f, 0.1f, 5}}},
        {{70, 50, 30}, 531, 1151,
         {{kEnemyBulletMidBallRed, 60, 1.8f, 0.2f, 5}, {kEnemyBulletSmallBallRed, 30, 1.2f, 0.2f, 5}, {kEnemyBulletRingRed, 24, 0.5f, 0.1f, 8}}},
        {{45, 35, 25}, 556, 1166,
         {{kEnemyBulletMidBallRed, 45, 2.0f, 0.3f, 5}, {kEnemyBulletSmallBallRed, 24, 1.5f, 0.3f, 6}, {kEnemyBulletRingRed, 24, 0.5f, 0.1f, 12}}},
        {{40, 30, 20}, 566, 1176,
         {{kEnemyBulletMidBallRed, 36, 2.0f, 0.3f, 5}, {kEnemyBulletSmallBallRed, 24, 1.5f, 0.3f, 6}, {kEnemyBulletRingRed, 18, 0.5f, 0.1f, 15}}},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    for (int step = 0; step < 3; ++step) {
        // Word 11 holds the volley interval until the next change at frame 600 or 1200. It has to
        // be set on frame 0 before the interval test below reads it.
        if (c.f == 600 * step) c.word(11) = p->interval[step];
    }
    // The field is emptied shortly before the interval shortens at 600 and 1200: at 496 and 1126
    // on the first row, 566 and 1176 on the last.
    if (c.f == p->clear1 || c.f == p->clear2) {
        c.sound(kSeShot3);
        if (c.game) c.game->bulletAllClear();
        // Queued volleys go too, so they do not appear after the clear. This happens even when
        // there is no game layer.
        c.boss.bulletCommandList.clear();
    }
    if (!every(c.f, c.word(11))) return;
    c.sound(kSeShot3);
    // One record serves all three rings, so they share a random centre; type, delay and the ring's
    // own values are overwritten on each pass.
    BulletRecord r = singleShot(0, 0);
    r.x = randomF(40, 280);
    r.y = randomF(300, 420);
    for (int k = 0; k < 3; ++k) {
        const Ring& ring = p->rings[k];
        r.bulletType = ring.kind;
        r.volleyWait = static_cast<int16_t>(2 * k);
        // The count comes from integer division, so a step must divide 360 exactly or the ring is
        // left with a gap.
        jitterRing(c, r, 360 / ring.step, ring.step, ring.base, ring.scale, ring.top);
    }
}

}  // namespace

void stage01Boss6(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
