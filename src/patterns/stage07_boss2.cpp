// Stage 7, second boss: red wedges that turn back once at a wall sweeping in
// from the sides, fans of big balls that shake the screen, blue wedge pairs
// turning apart behind the same wall, and walls of notes from both edges
// under big red fans falling from above.
#include "patterns/stage07_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// The wall: from frame 120, for 120 frames of every 300, a wall enters from
// one edge one unit a frame, with its picture fading in, holding and fading
// out; bullets of behaviour 77 turn back once on its far side. The side
// alternates with every wall; `rightWhenOdd` picks the first one.
void wallEffect(PatternCall& c, bool rightWhenOdd, int fade) {
    const int t = sinceFrom(c.f, 120, 300);
    if (t < 0) return;
    if (t == 0) {
        c.sound(kSeCharge);
        c.word(10) = 0;
        c.word(11) += 1;
    }
    const bool right = c.odd(11) == rightWhenOdd;
    const int b = right ? 1 : 0;
    const float edge = right ? 320 : 0;
    if (t == 0) c.effectAt({edge, 260}, {32, 0, b, 0});
    if (t <= 119) {
        const int w = c.word(10);
        const float wallX = right ? fl(320 - w) : fl(w);
        c.effectAt({c.x, c.y}, {right ? 33 : 34, 0, 0, wallX});
        const int opacity = w < 40 ? fade * w : w < 80 ? fade * 39 : fade * (119 - w);
        c.effectAt({wallX, 260}, {32, 1, b, fl(opacity)});
        c.word(10) = w + 1;
    }
    if (t == 120) {
        c.effectAt({edge, 260}, {32, 99, b, 0});
        c.effectAt({c.x, c.y}, {right ? 33 : 34, 99, 0, 0});
    }
}

void phase11(PatternCall& c) {
    struct Row { int P; float speed; int ways; };
    static constexpr Row kRows[4] = {{36, 1.2f, 10}, {24, 1.5f, 15}, {18, 1.8f, 18}, {12, 2, 20}};
    wallEffect(c, true, 6);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeShot2);
    BulletRecord r = ringShot(kEnemyBulletWedgeRed, p->speed, p->ways);
    r.funcNo = 77;
    r.funcParam1 = 1;
    r.moveAngle = randomAngle();
    c.fire(r);
    c.word(0) += 1;
}

void phase12(PatternCall& c) {
    struct Row { int ways; float spread; };
    static constexpr Row kRows[4] = {{8, 42}, {12, 28}, {18, 19}, {24, 14}};
    c.wander(stage07::wanderRule(300, 50));
    const int q = shotRemainder(c.f, 500);
    const int p80 = shotRemainder(c.f, 80);
    const bool fanFrame = q <= 439 && p80 == 0;
    if (fanFrame) c.word(11) = 0;
    // Each fan shakes the screen three times, two frames apart, and puts it
    // back on the fourth.
    if (c.f % 2 == 0 && q <= 439 && p80 <= 7) {
        if (c.word(11) != 3) {
            const int dx = MyMathUtil::random(-5, 5);
            const int dy = MyMathUtil::random(-5, 5);
            c.effectAt({fl(dx), fl(dy)}, {99, 0, 0, 0});
        } else {
            c.effectAt({0, 0}, {99, 0, 0, 0});
        }
        c.word(11) += 1;
    }
    const Row* p = levelRow(kRows, c.level());
    if (!p || !fanFrame) return;
    c.sound(kSeShot3);
    BulletRecord r = singleShot(kEnemyBulletBigBallBlue, 1.8f, 1);
    r.wayCount = p->ways;
    r.waySpread = p->spread;
    r.funcNo = 1;
    r.funcParam1 = 1;
    r.moveAngle = fl(90 + MyMathUtil::random(-8, 8));
    c.fire(r);
}

void phase13(PatternCall& c) {
    struct Row { int P; float speed, slowDown; double s; };
    static constexpr Row kRows[4] = {
        {10, 1.4f, -0.3f, 26}, {4, 1.6f, -0.3f, 13.5}, {3, 1.8f, -0.4f, 11.5}, {2, 2, -0.5f, 9.5}};
    wallEffect(c, false, 5);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeShot2);
    const int k = c.word(0);
    BulletRecord r = singleShot(kEnemyBulletWedgeBlue, p->speed);
    r.funcNo = 77;
    r.funcParam1 = 1;
    r.volleyCount = 2;
    r.volleyInterval = 1;
    r.volleySpeedStep = p->slowDown;
    r.moveAngle = static_cast<float>(270 + p->s * k);
    c.fire(r);
    r.moveAngle = static_cast<float>(270 - p->s * k);
    c.fire(r);
    c.word(0) += 1;
}

void phase14(PatternCall& c) {
    struct Row { int P; float limit; int life, S; float fanSpeed; int ways; float spread; };
    static constexpr Row kRows[4] = {{90, 1, 0, 200, 0.8f, 5, 32}, {60, 1.2f, 0, 200, 0.9f, 7, 24},
                                     {45, 1.4f, 350, 300, 1, 9, 19}, {30, 1.5f, 350, 300, 1.2f, 11, 16}};
    c.wander(stage07::wanderRule(300, 50));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->P)) {
        c.sound(kSeJingle);
        const int k = c.word(0);
        BulletRecord r = singleShot(kEnemyBulletNoteGreen, 0.1f);
        r.accel = 0.01f;
        r.speedLimit = p->limit;
        r.phaseDelay = 100;
        r.phaseFrames = 140;
        r.speed2 = 1.5f;
        r.accel2 = -0.01f;
        r.speedLimit2 = 0.1f;
        r.lifeFrames = p->life;
        // Right-hand rows enter from x 340 heading left, left-hand rows from
        // x -20 heading right; every row is three notes 14 units apart.
        for (const int o : {0, 100, 200, 300, 80, 180, 280, 380}) {
            const bool right = o % 100 == 0;
            r.x = right ? 340 : -20;
            r.moveAngle = right ? 180 : 0;
            r.moveAngle2 = r.moveAngle;
            for (const int d : {10, 24, 38}) {
                r.y = fl((21 * k + o) % 440 + d);
                c.fire(r);
            }
        }
        c.word(0) = k + 1;
    }
    if (everyFrom(c.f, 101, p->S)) {
        c.sound(kSeShot3);
        BulletRecord r = singleShot(kEnemyBulletBigBallRed, p->fanSpeed, 1);
        r.x = c.x;
        r.y = 540;
        r.wayCount = p->ways;
        r.waySpread = p->spread;
        r.outCheckDelay = 100;
        r.moveAngle = c.aim();
        c.fire(r);
        c.word(0) += 1;
    }
}

}  // namespace

void stage07Boss2(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
