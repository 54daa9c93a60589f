// Stage 7, fourth boss: hail curling back over her from either side, a
// four-armed kunai spiral over a widening ellipse of drops while she follows
// the ship, knife fans with a familiar, talisman circles that set off
// together, and swaying bursts of curling rice under a second familiar.
#include <algorithm>
#include <initializer_list>

#include "patterns/stage07_kit.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {


// The cycle counter in word 1 goes up before the burst test, so a cycle's first volley already
// uses its new side. A remainder of 1 fires both sides, 2 only the cyan hail and 0 only the green.
void phase11(PatternCall& c) {
    struct Row { int step; float base; int e; };
    static constexpr Row kRows[4] = {{3, 0.5f, 6}, {2, 0.6f, 6}, {1, 0.8f, 8}, {1, 1, 10}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 300)) c.word(1) += 1;
    if (!burst(c.f, 300, 119, p->step)) return;
    // The cycles go both sides, left only, right only, and again.
    const int side = c.word(1) % 3;
    const bool hard = c.level() >= kLevelHard;
    c.sound(kSeShot2);
    auto hail = [&](int kind, float turn, float offset, std::initializer_list<int> angles) {
        BulletRecord r = singleShot(kind, 3, 1);
        r.angleSpeed = turn;
        // The range must carry the sign of the turn. At 1.8 a frame, the 130 frames of the first
        // phase come to 234 degrees, just inside 240.
        r.angleRange = turn > 0 ? 240 : -240;
        r.phaseDelay = 130;
        r.phaseFrames = 1;
        c.placeAt(r, 40, offset);
        for (const int a : angles) {
            r.moveAngle = fl(a);
            r.moveAngle2 = randomAngle();
            r.speed2 = dstep(p->base, 0.1, MyMathUtil::random(0, p->e));
            c.fire(r);
        }
    };
    if (side != 2) {
        // The third angle is added only when one side fires alone: three hailstones a volley then,
        // against four when both sides fire.
        if (side == 0 && hard) hail(kEnemyBulletHailGreen, 1.8f, 30, {120, 140, 160});
        else hail(kEnemyBulletHailGreen, 1.8f, 30, {120, 140});
    }
    if (side != 0) {
        if (side == 2 && hard) hail(kEnemyBulletHailCyan, -1.8f, 150, {60, 40, 20});
        else hail(kEnemyBulletHailCyan, -1.8f, 150, {60, 40});
    }
}

// Every 200 frames: a 100-frame wait, then a 100-frame eased move to where
// the ship was when the wait began, but never lower than y 340.
void followShip(PatternCall& c) {
    if (!every(c.f, 200)) return;
    const eng::Vec2 s = c.ship();
    c.wait(100);
    // The move is an offset from the boss's present position, and its goal lies 100 above the
    // ship: a ship at y 300 gives 400, one at y 150 gives the floor of 340.
    c.move(s.x - c.x, std::max(s.y + 100, 340.0f) - c.y, 100);
}

void phase12(PatternCall& c) {
    struct Row { int P, records, m, Q; float speed; };
    static constexpr Row kRows[4] = {{18, 2, 15, 12, 1.2f}, {12, 4, 10, 8, 1.5f}, {9, 5, 7, 6, 1.8f}, {6, 5, 5, 4, 2}};
    // Called ahead of the row test, so the boss keeps following even at a level without a row.
    followShip(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        const int k = c.word(0);
        c.sound(kSeShot2);
        const int j = MyMathUtil::random(-5, 5);
        // One radius serves the whole volley, while each drop draws its own angle. Word 0 is not
        // reset here, so the ellipse widens once and then stays: in the first row k = 9 gives 130
        // to 140, and from k = 10 the cap hides the jitter.
        const float r = fl(std::min(p->m * k + j, 140));
        BulletRecord d = singleShot(kEnemyBulletTinyBall2Purple, 1);
        d.speed2 = 1.2f;
        d.accel2 = 4;
        d.speedLimit2 = 0.6f;
        d.funcNo = 25;  // the speed pulses with the bullet's age
        for (int i = 0; i < p->records; ++i) {
            const float a = randomAngle();
            d.x = c.x + r * MyMathUtil::cos(a);
            // The factor 0.4 flattens the circle: at the full radius of 140 the drops reach 56
            // above and below a centre 60 over the boss.
            d.y = c.y + 60 + 0.4f * r * MyMathUtil::sin(a);
            d.moveAngle = 270 + 0.5f * randomF(-10, 10);
            // Both headings are equal, so the drop keeps its direction, within 5 degrees of
            // straight down.
            d.moveAngle2 = d.moveAngle;
            c.fire(d);
        }
        c.word(0) = k + 1;
    }
    if (everyFrom(c.f, 1, p->Q)) {
        const int k = c.word(2);
        c.sound(kSeShot2);
        for (int t = 0; t < 4; ++t) {
            // Each volley turns the cross by 14 degrees: k = 1 gives 14, 104, 194 and 284. As the
            // arms are 90 apart, the directions repeat after 45 volleys (630 degrees).
            c.fire(stage07::outward(c, singleShot(kEnemyBulletKunaiBlue, p->speed), 30, fl(14 * k + 90 * t)));
        }
        c.word(2) = k + 1;
    }
}

void phase13(PatternCall& c) {
    struct Row { int P; float speed; };
    static constexpr Row kRows[4] = {{18, 2}, {12, 3}, {8, 3.5f}, {6, 4}};
    c.wander(stage07::wanderRule(300, 50));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletKnifeBlue, p->speed);
        r.wayCount = 3;
        r.waySpread = 50;
        r.x = c.x + randomF(-80, 80);
        r.y = c.y + randomF(-20, 20);
        r.moveAngle = c.aim();  // the boss's own direction to the ship
        c.fire(r);
    }
    // Tested after the row check, so a level without a row gets no familiar either.
    if (c.f == 0) {
        c.spawnFamiliar(1070403, 160, 300, 90, 90000, 10000, 2000, c.word(1), 2, c.word(0), 0,
                        kEnemyBulletBossLook2);
    }
}

void phase14(PatternCall& c) {
    struct Row { float accel, limit; int n; };
    static constexpr Row kRows[4] = {{0.005f, 1, 6}, {0.01f, 1.2f, 8}, {0.01f, 1.4f, 10}, {0.01f, 1.4f, 12}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 400), 0, 1)) {
        c.word(2) = MyMathUtil::random(1, 360);
        // The cast drops the half degree, so the starting headings are 22, 67, 112 and so on.
        c.word(3) = static_cast<int>(22.5 + 45 * MyMathUtil::random(0, 7));
    }
    // Frames 0 to 267 in steps of 3 give 90 emissions, k = 0 to 89. Emission k is made at frame 3k
    // and waits 220 - 2k, so it leaves at 220 + k; the last waits 42 frames. A longer window or
    // smaller step must keep that wait from going negative.
    if (!burst(c.f, 400, 269, 3)) return;
    const int k = c.word(0);
    // This also holds at k = 0, so the first four emissions already fly 75 degrees past the drawn
    // heading.
    if (k % 4 == 0) c.word(3) += 75;
    const eng::Vec2 ship = c.ship();
    c.sound(kSeShot2);
    const bool odd = c.odd(1);
    BulletRecord r = singleShot(odd ? kEnemyBulletTalismanBlue : kEnemyBulletTalismanRed, 0);
    r.accel = p->accel;
    r.speedLimit = p->limit;
    r.outCheckDelay = 300;
    r.moveAngle = fl(c.word(3));
    // The talismans of a cycle set off one frame apart from cycle frame 220.
    r.waitFrames = 220 - 2 * k;
    // Ninety emissions of 4 degrees close each circle exactly once, and odd and even cycles draw
    // it in opposite directions.
    const int h = odd ? 4 * k : -4 * k;
    for (int t = 0; t < p->n; ++t) {
        const float g = fl(c.word(2) + 360 / p->n * t);
        r.x = c.polarX(200, g) + 150 * MyMathUtil::cos(g + fl(h));
        r.y = c.polarY(200, g) + 150 * MyMathUtil::sin(g + fl(h));
        // A talisman that fails the ship test is left out rather than moved; k still advances, so
        // the rest keep their places and timing.
        if (stage07::clearOfShip(ship, r.x, r.y)) c.fire(r);
    }
    c.word(0) = k + 1;
}

void phase15(PatternCall& c) {
    struct Row { int W; float q; int n; };
    static constexpr Row kRows[4] = {{120, 9, 6}, {90, 6, 8}, {80, 4.5f, 10}, {60, 3, 12}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f == 0) {
        c.spawnFamiliar(1070405, 160, 440, 90, 20000, 10000, 2000, 0, 0, 0, 0, kEnemyBulletBossLook2);
    }
    // Only the first 40 frames of every W fire, which makes ten emissions 4 frames apart.
    if (!every(c.f, 4) || shotRemainder(c.f, p->W) > 39) return;
    const int k = c.word(0);
    c.sound(kSeShot2);
    // The base angle sways between 60 and 120. Word 0 runs on through the pauses, so each burst
    // resumes the sway where the last one left it; with q = 9 a full sway takes 40 emissions.
    c.wordF(12) = 90 - 30 * MyMathUtil::sin(p->q * fl(k));
    BulletRecord r = singleShot(kEnemyBulletRiceCyan, 2, 1);
    r.waitFrames = 10;
    r.speed2 = 2;
    r.outCheckDelay = 100;
    for (const float sense : {1.0f, -1.0f}) {
        r.angleSpeed = 0.4f * sense;
        r.angleRange = 180 * sense;
        for (int t = 0; t < p->n; ++t) {
            const float s = c.wordF(12) + fl(360 / p->n * t);
            c.placeAt(r, 30, s);
            // Both senses start from the same point but leave at right angles to the radius, in
            // opposite directions. The turn has the same sign as the sense, so each bends outward
            // first: for s = 90 one leaves at 0 and turns up, the other at 180 and also turns up.
            r.moveAngle = s - 90 * sense;
            c.fire(r);
        }
    }
    c.word(0) = k + 1;
}

}  // namespace

void stage07Boss4(PatternCall& c) {
    // The entries run from phase11 to phase15 without a gap. runPhase receives only this table and
    // the call, so a body's place in the table is what ties it to its phase.
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
