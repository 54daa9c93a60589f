// The extra boss, phases 11 to 16: turning fans, note pairs from a spinning
// polygon, two streams of rings, ellipses around where the player stood,
// twisting hail fans, and curving fans beside a sweeping beam fan.
#include "patterns/stage21_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace stage21 {

void phase11(PatternCall& c) {
    // Fans that turn ever faster within a cycle: the k-th fan of a cycle
    // points s x k(k + 1) / 2 degrees from the cycle's random base.
    struct Row { int kind; float speed; int ways; float speedStep; int cadence; float turn; };
    static constexpr Row kRows[4] = {{kEnemyBulletRiceRed, 2, 6, -0.3f, 30, 4.5f},
                                     {kEnemyBulletRiceRed, 2.4f, 18, -0.3f, 20, 3},
                                     {kEnemyBulletWedgeRed, 2.8f, 10, -0.4f, 15, 2.25f},
                                     {kEnemyBulletWedgeRed, 3, 12, -0.5f, 10, 1.5f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 300), 0, 1)) {
        c.word(2) = MyMathUtil::random(1, 360);
        c.wordF(12) = 0;
    }
    if (!burst(c.f, 300, 179, p->cadence)) return;
    c.sound(kSeShot2);
    c.wordF(12) = c.wordF(12) + cycleSense(c, 1) * p->turn * fl(c.word(0));
    BulletRecord r = ringShot(p->kind, p->speed, p->ways);
    r.volleyCount = 4;
    r.volleyInterval = 1;
    r.volleySpeedStep = p->speedStep;
    r.moveAngle = fl(c.word(2)) + c.wordF(12);
    c.fire(r);
    c.word(0) += 1;
}

void phase12(PatternCall& c) {
    // Yellow and red note pairs leave tangentially from the corners of a
    // square (Easy, Normal) or a hexagon (Hard, Lunatic) 100 units out.
    struct Row { int cadence; float turn; float speed; int corners; };
    static constexpr Row kRows[4] = {{18, 39, 1, 2}, {12, 26, 1.2f, 2}, {9, 19, 1.4f, 3}, {6, 13, 1.6f, 3}};
    static constexpr float kSquare[2][2] = {{90, 270}, {180, 360}};
    static constexpr float kHexagon[2][3] = {{90, 210, 330}, {150, 270, 390}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0, 1);
    if (!every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    const float a = cycleSense(c, 1) * p->turn * fl(c.word(0));
    for (int colour = 0; colour < 2; ++colour) {
        const bool yellow = colour == 0;
        for (int k = 0; k < p->corners; ++k) {
            const float t = a + (p->corners == 2 ? kSquare[colour][k] : kHexagon[colour][k]);
            BulletRecord r = ringShot(yellow ? kEnemyBulletNoteYellow : kEnemyBulletNoteRed, p->speed, 2);
            r.angleSpeed2 = 0.4f;
            r.angleRange2 = yellow ? 0.4f : -0.4f;
            r.funcNo = 40;
            r.outCheckDelay = 100;
            // A corner that lands on exactly -1 fires from the boss's own coordinate.
            c.placeAt(r, 100, t);
            r.moveAngle = t + 90;
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    // Stream A: accelerating rings on the phase clock; stream B: fast rings
    // that brake and then turn towards the player, on a clock counted from
    // frame 1.
    struct Row { int cadenceA, cadenceB; int kindA; float limitA; int waysA; int kindB; int waysB; float slowB; };
    static constexpr Row kRows[4] = {
        {30, 18, kEnemyBulletWedgeRed, 1.8f, 6, kEnemyBulletRiceYellow, 6, 1.5f},
        {20, 12, kEnemyBulletWedgeRed, 2, 8, kEnemyBulletRiceYellow, 8, 1.8f},
        {16, 8, kEnemyBulletMidBallRed, 2.5f, 10, kEnemyBulletSmallBallYellow, 12, 2.2f},
        {10, 6, kEnemyBulletMidBallRed, 3, 12, kEnemyBulletSmallBallYellow, 12, 2.5f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0, 1);
    if (burst(c.f, 300, 279, p->cadenceA)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(p->kindA, 0.1f, p->waysA);
        r.accel = 0.2f;
        r.speedLimit = p->limitA;
        r.moveAngle = 90 + cycleSense(c, 1) * 14 * fl(c.word(0));
        c.fire(r);
        c.word(0) += 1;
    }
    c.periodStart(atFrom(c.f, 1, 300, 0), 2, 3);
    if (windowFrom(c.f, 1, p->cadenceB, 300, 89)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(p->kindB, 3.6f, p->waysB);
        r.accel = -0.06f;
        r.phaseDelay = 60;
        r.phaseFrames = 30;
        r.outCheckDelay = 120;
        r.funcNo = 10;
        r.speed2 = p->slowB;
        r.moveAngle = 90 + cycleSense(c, 3) * 19 * fl(c.word(2));
        c.fire(r);
        c.word(2) += 1;
    }
}

void phase14(PatternCall& c) {
    // Ellipses of rings around where the player stood at the cycle start,
    // each closing from its left and right ends two frames a step, waiting a
    // second and then falling.
    struct Row { int window, cadence, perArc; float gap, base; int spread; };
    static constexpr Row kRows[4] = {
        {59, 30, 9, 12, 0.5f, 6}, {59, 20, 9, 12, 0.8f, 6}, {39, 10, 12, 9, 1.2f, 8}, {59, 10, 18, 6, 1.5f, 10}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 250), 0)) {
        const eng::Vec2 s = c.ship();
        c.wordF(12) = s.x;
        c.wordF(13) = s.y;
    }
    if (!burst(c.f, 250, p->window, p->cadence)) return;
    c.sound(kSeShot2);
    const float rx = 80 + 20 * fl(c.word(0));
    const float ry = 100 + 20 * fl(c.word(0));
    const float h = p->gap / 2;
    // The four arcs, each from its end of the ellipse (0 or 180 degrees) and
    // stepping one way: t = end + sense x (gap x i - gap / 2).
    static constexpr float kArcs[4][2] = {{0, -1}, {0, 1}, {180, 1}, {180, -1}};
    for (const auto& arc : kArcs) {
        for (int i = 0; i < p->perArc; ++i) {
            const float t = arc[0] + arc[1] * (p->gap * fl(i) - h);
            BulletRecord r = singleShot(kEnemyBulletRingRed, 0);
            r.accel = 0.01f;
            r.waitFrames = 60;
            r.outCheckDelay = 300;
            // A point that lands on exactly -1 is read as the boss's own coordinate.
            r.x = c.wordF(12) + rx * MyMathUtil::cos(t);
            r.y = c.wordF(13) + ry * MyMathUtil::sin(t);
            r.volleyWait = static_cast<int16_t>(2 * i);
            const int tilt = MyMathUtil::random(-10, 10);
            r.moveAngle = fl(270 + tilt);
            r.speedLimit = randomStep(p->base, 0.1f, 0, p->spread);
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

void phase15(PatternCall& c) {
    // Hail fans that step round each volley, the sense swapping every cycle.
    struct Row { int cadence; float speed; int ways; int interval; };
    static constexpr Row kRows[4] = {{18, 2, 12, 5}, {12, 2.4f, 18, 5}, {10, 2.8f, 20, 7}, {6, 3, 24, 9}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 200), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, 200, 149, p->cadence)) return;
    c.sound(kSeShot2);
    const float d = cycleSense(c, 1);
    BulletRecord r = ringShot(kEnemyBulletHailBlue, p->speed, p->ways);
    r.volleyCount = 2;
    r.volleyInterval = static_cast<int16_t>(p->interval);
    r.moveAngle = fl(c.word(2)) + d * 3.5f * fl(c.word(0));
    r.volleyAngleStep = static_cast<int16_t>(8 * d);
    r.volleySpeedStep = 0;
    c.fire(r);
    c.word(0) += 1;
}

void phase16(PatternCall& c) {
    // Curving rice fans from one side of the boss, a fan of sweeping beams
    // from the other; the sides swap every 400 frames.
    struct Row { int cadence; float turn; float speed; int ways; float speedStep; float beamAngle; int beams; };
    static constexpr Row kRows[4] = {{60, 36, 0.8f, 6, 0.2f, 90, 6},
                                     {40, 24, 1, 8, 0.2f, 90, 8},
                                     {30, 18, 1.2f, 10, 0.25f, 0, 10},
                                     {20, 12, 1.5f, 12, 0.3f, 0, 12}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 400), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (burst(c.f, 400, 339, p->cadence)) {
        c.sound(kSeShot3);
        const float d = cycleSense(c, 1);  // -1: the left side, turning up
        BulletRecord r = ringShot(kEnemyBulletRiceBlue, p->speed, p->ways);
        r.volleyCount = 5;
        r.volleyInterval = 2;
        r.volleySpeedStep = p->speedStep;
        // With the boss at x 59 the left side lands on -1, the boss's own x.
        r.x = c.x + 60 * d;
        r.moveAngle = fl(c.word(2)) - d * p->turn * fl(c.word(0));
        r.angleSpeed = 0.2f * d;
        r.volleyAngleStep = static_cast<int16_t>(5 * d);
        c.fire(r);
        c.word(0) += 1;
    }
    if (atFrom(c.f, 1, 400, 0)) {
        c.word(4) += 1;
        c.sound(kSeLaser1);
        const float side = c.odd(4) ? 1.0f : -1.0f;
        BeamRecord b = standardBeam(kEnemyBeamRiceRed, 60, 30, 180, 2, 40);
        b.moveAngle = p->beamAngle;
        b.wayCount = static_cast<int16_t>(p->beams);
        b.waySpread = -1;
        // As for the fans, a side on exactly -1 reads as the boss's own x.
        b.x = c.x + 60 * side;
        b.y = c.y;
        b.aimAngle = 270;
        b.aimAngleSpeed = 0.15f * side;
        b.aimAngleRange = 180 * side;
        c.fire(b);
    }
}

}  // namespace stage21
