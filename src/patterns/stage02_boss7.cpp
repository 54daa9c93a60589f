// Stage 2, seventh boss: kunai rings, a spinning fall through the field,
// breathing flame rings that shoot along the cycle's aim, a survival card in
// which she hunts the ship one axis at a time, and a talisman rain that grows
// as she weakens.
#include "patterns/stage02_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// The spin of phases 12 and 16: ten degrees clockwise a frame.
void spin(PatternCall& c) {
    // Word 11 is the frame count behind the rotation, and 36 frames make a full turn. A phase that
    // calls this shares the word: phase 16 also reads it to choose her direction.
    c.word(11) += 1;
    c.boss.setRotation(static_cast<float>(-10.0 * c.word(11)));
}

void phase11(PatternCall& c) {
    struct Row { int cadence; float speed; int ways, volleys; };
    static constexpr Row kRows[4] = {{90, 1.5f, 10, 2}, {60, 2, 20, 2}, {45, 2.2f, 24, 3}, {30, 2.5f, 30, 3}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    // The row pointer is tested first because the cadence is read through it.
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot3);
    BulletRecord r = ringShot(kEnemyBulletKunaiPurple, p->speed, p->ways);
    r.volleyCount = static_cast<int16_t>(p->volleys);
    r.volleyInterval = 4;
    r.volleyAngleStep = 6;
    // Each volley is slower than the one before, so the rings draw apart as they travel: on the
    // third row 2.2, 1.8 and 1.4.
    r.volleySpeedStep = -0.4f;
    r.moveAngle = randomAngle();
    c.fire(r);
}

void phase12(PatternCall& c) {
    struct Row { int cadence; double ramp; float top; int ways; float spread; };
    static constexpr Row kRows[4] = {
        {24, 1.0 / 60, 2, 3, 70}, {16, 1.0 / 30, 4, 3, 70}, {12, 1.0 / 24, 5, 4, 50}, {8, 0.05, 6, 5, 40}};
    spin(c);
    // The fall uses the speed stored on the frame before, since word 12 is only set further down.
    // Both the fall and the wrap must come before setPosition, which hands the result to the boss.
    c.y -= c.wordF(12);
    // Fallen out of the bottom: she comes in again from above, over the ship.
    if (c.y < 0) {
        c.x = c.ship().x;
        c.y = 520;
    }
    c.boss.setPosition(eng::Vec2(c.x, c.y));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The top speed in each row is 120 times its ramp (120 / 60 = 2, 120 x 0.05 = 6), so the fall
    // passes into its steady speed at frame 120 without a jump. Keep the two in step when tuning.
    c.wordF(12) = c.f <= 119 ? static_cast<float>(c.f * p->ramp) : p->top;
    if (!every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    const int r = MyMathUtil::random(-10, 10);
    const int u = MyMathUtil::random(-60, 60);
    const int w = MyMathUtil::random(-60, 60);
    // She shoots only while above y = 200. The sound and the three random draws come before this
    // test, so they go on at the same cadence while she is low.
    if (c.y <= 200) return;
    BulletRecord rec = singleShot(kEnemyBulletMidBallBlue, 5);
    // The balls burst out at 5 and brake to 1 in 20 frames, then keep drifting down within 10
    // degrees of straight.
    rec.accel = -0.2f;
    rec.speedLimit = 1;
    rec.wayCount = static_cast<int16_t>(p->ways);
    rec.waySpread = p->spread;
    rec.x = c.x + fl(u);
    rec.y = c.y + fl(w);
    rec.moveAngle = fl(270 + r);
    c.fire(rec);
}

void phase13(PatternCall& c) {
    struct Row { int cadence, spacing; float speeds[3]; };
    static constexpr Row kRows[4] = {
        {75, 36, {1.5f, 1.3f, 1.1f}}, {50, 18, {1.8f, 1.6f, 1.4f}}, {35, 15, {2.2f, 1.8f, 1.4f}}, {25, 12, {2.8f, 2.3f, 1.8f}}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot3);
    // One draw serves all three rings, which keeps their 6-degree offsets exact. With r = 10 and
    // spacing 36, the second ring heads at 16, 52, 88 and so on.
    const int r = MyMathUtil::random(1, 360);
    // The same ring three times, four frames apart, turned and slower each time.
    for (int ring = 0; ring < 3; ++ring) {
        for (int i = 0; i < 360 / p->spacing; ++i) {
            BulletRecord rec = singleShot(ring < 2 ? kEnemyBulletKunaiCyan : kEnemyBulletKunaiPurple, p->speeds[ring]);
            rec.moveAngle = fl(r + 6 * ring + p->spacing * i);
            rec.volleyWait = static_cast<int16_t>(4 * ring);
            c.fire(rec);
        }
    }
}

// Flames are laid out at rest on a turning figure whose radius swells and shrinks, then leave in
// pairs along a line fixed at the start of the cycle. Word 0 counts firings and drives both radius
// and turn; float word 12 holds the line.
void phase14(PatternCall& c) {
    struct Row { int cycle, cadence; double breath; int turn, spokes, top; };
    static constexpr Row kRows[4] = {
        {350, 12, 27, 54, 3, 5}, {300, 8, 18, 36, 3, 8}, {380, 6, 13.5, 27, 4, 10}, {380, 4, 9, 18, 4, 10}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The aim is taken once and kept for the whole cycle, so flames laid late still leave along
    // the direction the ship had at its start.
    if (c.periodStart(every(c.f, p->cycle), 0, 1)) c.wordF(12) = c.aim();
    if (!burst(c.f, p->cycle, 159, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    // The added 90 degrees start the figure at its widest, 220. On the first row it shrinks to
    // about 41 at n = 7 (27 x 7 + 90 = 279 degrees) and is nearly wide again at n = 13.
    const float radius = 130 + 90 * MyMathUtil::sin(static_cast<float>(p->breath * n + 90));
    // Each row's turn is twice its breath, so the spokes go round twice while the radius breathes
    // once.
    const int base = c.odd(1) ? 45 + p->turn * n : 45 - p->turn * n;
    for (int k = 0; k < p->spokes; ++k) {
        // The division is done in integers, so spokes must divide 360 evenly; 3 and 4 give gaps of
        // 120 and 90 degrees.
        const float a = fl(base + 360 / p->spokes * k);
        for (const double away : {0.0, 180.0}) {
            BulletRecord r = singleShot(k % 2 == 0 ? kEnemyBulletFlameRed : kEnemyBulletFlameBlue, 0, 1);
            r.moveAngle = 270;
            r.phaseFrames = 10;
            r.accel2 = 0.02f;
            r.x = c.polarX(radius, a) + randomF(-10, 10);
            r.y = c.polarY(radius, a) + randomF(-10, 10);
            const int turn = MyMathUtil::random(-12, 12);
            // Of the two flames at each point one leaves along the stored aim and the other
            // straight away from it, both within 6 degrees.
            r.moveAngle2 = static_cast<float>(c.wordF(12) + away + 0.5 * turn);
            // Even the shortest wait, 160 frames, outlasts the 159-frame firing window, so the
            // figure is complete before a flame leaves it. The longest, 260, can reach into the
            // next cycle.
            r.phaseDelay = static_cast<int16_t>(160 + MyMathUtil::random(0, 100));
            r.speedLimit2 = randomStep(1, 0.1f, 0, p->top);
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

void phase15(PatternCall& c) {
    struct Row { int cadence; float speed; int volleys; float turn; };
    static constexpr Row kRows[4] = {{30, 1.8f, 2, 33}, {20, 2, 2, 22}, {15, 2.5f, 3, 17}, {10, 3, 3, 11}};
    c.wander({.period = 200});
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    BulletRecord r = ringShot(kEnemyBulletKunaiCyan, p->speed, 8);
    r.volleyCount = static_cast<int16_t>(p->volleys);
    r.volleyInterval = 2;
    r.volleyAngleStep = -4;
    r.volleySpeedStep = -0.6f;
    // The ring turns clockwise from firing to firing, the same way as its volleys step, and word 0
    // is never set back within this phase.
    r.moveAngle = -p->turn * fl(c.word(0));
    c.fire(r);
    c.word(0) += 1;
}

void aimedMidBall(PatternCall& c, float speed) {
    c.sound(kSeShot3);
    BulletRecord r = singleShot(kEnemyBulletMidBallRed, speed);
    r.moveAngle = c.aim();
    c.fire(r);
}

void phase16(PatternCall& c) {
    struct Row { int cadence; float limit; int top, aimPeriod; float aimSpeed; int secondAim, ringPeriod, ringWays; };
    static constexpr Row kRows[4] = {{18, 0.5f, 6, 120, 1, 1294, 200, 8},
                                     {12, 0.8f, 6, 120, 1.4f, 1294, 160, 10},
                                     {8, 1, 8, 60, 1.8f, 1264, 140, 18},
                                     {6, 1, 8, 60, 1.8f, 1264, 100, 20}};
    spin(c);
    if (every(c.f, 200)) {
        // She holds still, then slides level with the ship or to its height, by turns.
        const eng::Vec2 ship = c.ship();
        // Waiting 100 frames and moving for 100 fills the 200-frame period exactly. The ship's
        // position was read before the wait, so she heads for where it stood then.
        c.wait(100);
        if (c.odd(11)) {
            c.move(0, ship.y - c.y, 100);
        } else {
            c.move(ship.x - c.x, 0, 100);
        }
        // The spin adds 200 to this word between two moves, which leaves odd or even unchanged.
        // This extra step flips it, and without it she would keep to one axis.
        c.word(11) += 1;
    }
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        c.sound(kSeShot2);
        for (int i = 0; i < 2; ++i) {
            BulletRecord r = ringShot(kEnemyBulletTalismanBlue, 0, 4);
            r.moveAngle = 45;
            r.accel = 0.02f;
            r.x = c.x + randomF(-30, 30);
            r.y = c.y + randomF(-30, 30);
            r.speedLimit = randomStep(p->limit, 0.1f, 0, p->top);
            c.fire(r);
        }
    }
    // From secondAim on, the call at the end of this phase adds a second train that falls about
    // midway between these shots: with period 120, frames 1231 and 1351 get 1294 between them.
    if (everyFrom(c.f, 151, p->aimPeriod)) aimedMidBall(c, p->aimSpeed);
    if (everyFrom(c.f, 771, p->ringPeriod)) {
        c.sound(kSeJingle);
        BulletRecord r = ringShot(kEnemyBulletMidBallPurple, 3, p->ringWays);
        // The ring leaves at 3 and brakes to 0.5 within 25 frames, so it opens quickly and then
        // creeps outward.
        r.accel = -0.1f;
        r.speedLimit = 0.5f;
        r.moveAngle = randomAngle();
        c.fire(r);
    }
    if (everyFrom(c.f, p->secondAim, p->aimPeriod)) aimedMidBall(c, p->aimSpeed);
}

void phase17(PatternCall& c) {
    struct Row { int rain; float rainLimit; int ballPeriod; float ballLimit; int wedgePeriod; float wedgeSpeed; int wedgeWays;
                 int flamePeriod, flameWays; float flameSpeed; int flameTop; };
    static constexpr Row kRows[4] = {{10, 0.7f, 300, 1.2f, 0, 0, 0, 40, 3, 0.6f, 6},
                                     {8, 1, 140, 1.6f, 0, 0, 0, 20, 4, 0.8f, 6},
                                     {4, 1.4f, 200, 1.8f, 90, 1.5f, 18, 20, 5, 1, 8},
                                     {3, 1.7f, 180, 1.5f, 60, 1.8f, 24, 14, 6, 1.2f, 8}};
    c.wander({.period = 200, .step = 20});
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // With no life left the quotient is skipped and v is 0, which passes all the limits below, so
    // the attacks stay on.
    const double v = c.boss.vitality < 1 ? 0.0 : lifeQuotient(c);
    if (v <= 1 && every(c.f, p->rain)) {
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletTalismanBlue, 4);
        r.accel = -0.2f;
        r.outCheckDelay = 30;
        r.moveAngle = 270;
        r.x = randomF(10, 310);
        r.y = randomF(440, 500);
        r.speedLimit = randomStep(p->rainLimit, 0.1f, 0, 6);
        c.fire(r);
    }
    if (v <= 1 && everyFrom(c.f, 61, p->ballPeriod)) {
        c.sound(kSeShot3);
        BulletRecord r = singleShot(kEnemyBulletBigBallBlue, 5, 1);
        r.accel = -0.2f;
        r.speedLimit = p->ballLimit;
        r.wayCount = 5;
        r.waySpread = 30;
        r.moveAngle = c.aim();
        c.fire(r);
    }
    // A wedge period of 0 marks a level without wedges, and it has to be tested before everyFrom
    // is given the period.
    if (p->wedgePeriod > 0 && v <= 0.7 && everyFrom(c.f, 3, p->wedgePeriod)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletWedgePurple, p->wedgeSpeed, p->wedgeWays);
        r.funcNo = 1;
        r.funcParam1 = 1;
        r.moveAngle = randomAngle();
        c.fire(r);
    }
    // The clock runs from the start of the phase, not from the moment her life drops below half.
    // With period 20, a drop at frame 100 brings the first flames at frame 107.
    if (v <= 0.5 && everyFrom(c.f, 7, p->flamePeriod)) {
        c.sound(kSeJingle);
        BulletRecord r = ringShot(kEnemyBulletFlamePurple, 0, p->flameWays, 1);
        r.volleyCount = 2;
        r.volleyInterval = 10;
        r.moveAngle = randomAngle();
        // The speed is drawn once for the record, replacing the 0 given above, so all flames of
        // the ring share it.
        r.speed = randomStep(p->flameSpeed, 0.1f, 0, p->flameTop);
        c.fire(r);
    }
}

}  // namespace

void stage02Boss7(PatternCall& c) {
    // As with the sixth boss, the order of this table is the order of the phases, from 11 up.
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
