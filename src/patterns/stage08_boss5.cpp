// Stage 8, fifth boss: a turning star of short rice streams, rings that
// close in on points stepping toward the ship, turning crosses from two
// emitters, rings of homing notes on a four-point round, six-armed fans,
// balls kicked by one-frame signals, and bouncing triangles that shake the
// screen in the survival card.
#include "patterns/stage08_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using stage08::aroundRing;
using stage08::tenths;

// One arm of a stream star: a rice bullet on the arm's angle, then `steps`
// - 1 on each side of it, `spread` degrees apart, each pair slower by
// `slow` and a frame later. All start 5 units out and 20 below the boss.
void streamArm(PatternCall& c, int kind, float a, float spread, int steps, float speed, float slow) {
    auto one = [&](float angle, int j) {
        BulletRecord b = singleShot(kind, speed - slow * fl(j));
        b.moveAngle = angle;
        b.x = c.x + 5.0f * MyMathUtil::cos(angle);
        b.y = c.y + 5.0f * MyMathUtil::sin(angle) - 20.0f;
        b.volleyWait = static_cast<int16_t>(j);
        c.fire(b);
    };
    for (int j = 0; j < steps; ++j) one(a + spread * fl(j), j);
    for (int j = 1; j < steps; ++j) one(a - spread * fl(j), j);
}

// On the first frame: no volleys yet, and the start angle of every volley.
void chooseStartAngle(PatternCall& c) {
    if (c.f != 0) return;
    c.word(0) = 0;
    c.word(1) = MyMathUtil::random(1, 360);
}

void phase11(PatternCall& c) {
    struct Row { int P, S, n; float V; };
    static constexpr Row kRows[4] = {{30, 60, 6, 2}, {24, 40, 9, 2.4f}, {12, 30, 12, 2.8f}, {12, 24, 15, 3}};
    c.wander(stage08::standardWander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    chooseStartAngle(c);
    if (!every(c.f, p->P)) return;
    c.sound(kSeShot3);
    for (int i = 0; i < p->n; ++i) {
        streamArm(c, kEnemyBulletRicePurple, fl(c.word(1) + 10 * c.word(0) + i * p->S), 0.8f, 4, p->V, 0.1f);
    }
    c.word(0) += 1;
}

void phase12(PatternCall& c) {
    struct Row { int C, A, Q; float T, U; int M; };
    static constexpr Row kRows[4] = {
        {350, 179, 30, 24, 90, 4}, {300, 179, 30, 24, 36, 6}, {250, 119, 20, 18, 24, 8}, {200, 119, 20, 18, 20, 8}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, p->C), 0)) c.wordF(12) = c.aim();
    if (!burst(c.f, p->C, p->A, p->Q)) return;
    const int ja = MyMathUtil::random(-10, 10);
    const float g = fl(static_cast<int>(c.wordF(12) + fl(ja)));
    const int jd = MyMathUtil::random(-15, 15);
    const float d = fl(60 * c.word(0) + jd + 30);
    const float px = c.polarX(d, g);
    const float py = c.polarY(d, g);
    c.sound(kSeShot3);
    const float s = randomAngle();
    aroundRing(p->T, [&](float k) {
        BulletRecord b = singleShot(kEnemyBulletSmallBallYellow, 1.5f);
        b.x = px + 20.0f * MyMathUtil::cos(s + k);
        b.y = py + 20.0f * MyMathUtil::sin(s + k);
        b.moveAngle = s + k + 180.0f;  // in through the centre
        b.accel = -0.015f;
        b.waitFrames = 1;
        b.phaseDelay = 90;
        b.phaseFrames = 10;
        b.lifeFrames = 100;
        c.fire(b);
    });
    const float s2 = randomAngle();
    aroundRing(p->U, [&](float k) {
        BulletRecord b = singleShot(kEnemyBulletNoteYellow, 0.6f);
        b.x = px + 20.0f * MyMathUtil::cos(s2 + k);
        b.y = py + 20.0f * MyMathUtil::sin(s2 + k);
        b.moveAngle = s2 + k + 180.0f;
        b.accel = -0.01f;
        b.phaseDelay = 90;
        b.phaseFrames = 10;
        b.moveAngle2 = randomAngle();
        b.speed2 = tenths(1, p->M);
        b.volleyWait = 1;
        c.fire(b);
    });
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    struct Row { int Q; float speed; int S, n; };
    static constexpr Row kRows[4] = {{24, 2, 90, 4}, {16, 2.4f, 90, 4}, {12, 2.8f, 72, 5}, {8, 3, 60, 6}};
    c.wander(stage08::standardWander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    chooseStartAngle(c);
    if (!every(c.f, p->Q)) return;
    c.sound(kSeShot3);
    for (const float e : {60.0f, -60.0f}) {
        for (int i = 0; i < p->n; ++i) {
            const float a = fl(c.word(1) - 13 * c.word(0) + i * p->S);
            for (int copy = 0; copy < 4; ++copy) {
                BulletRecord b = singleShot(kEnemyBulletSmallBallRed, p->speed, 1);
                b.moveAngle = a;
                const int jx = MyMathUtil::random(-8, 8);
                b.x = c.x + 5.0f * MyMathUtil::cos(a) + fl(jx) + e;
                const int jy = MyMathUtil::random(-8, 8);
                b.y = c.y + 5.0f * MyMathUtil::sin(a) + fl(jy);
                stage08::pairedStart(b, i);
                c.fire(b);
            }
        }
    }
    c.word(0) += 1;
}

// Every 300 frames a 250-frame wait, then a 50-frame eased move to the next
// point of the round: centre, right, centre, left.
void fourPointRound(PatternCall& c) {
    if (!every(c.f, 300)) return;
    static constexpr float kX[4] = {160, 240, 160, 80};
    const int m = c.word(11) % 4;
    c.wait(250);
    c.move(kX[m] - c.x, 340.0f - c.y, 50);
    c.word(11) += 1;
}

void phase14(PatternCall& c) {
    struct Row { int Q; float limit; float S; int n, K; };
    static constexpr Row kRows[4] = {{60, 1.5f, 6, 60, 1}, {40, 1.8f, 6, 60, 1}, {35, 2, 4, 90, 2}, {30, 2, 4, 90, 2}};
    fourPointRound(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->Q)) return;
    c.sound(kSeJingle);
    const bool fires = c.word(0) % 2 == c.boss.patternId;
    c.word(0) += 1;
    if (!fires) return;
    const float a = randomAngle();
    for (int i = 0; i < p->n; ++i) {
        BulletRecord b = singleShot(kEnemyBulletNoteYellow, 4);
        b.moveAngle = a + p->S * fl(i);
        b.x = c.x + 10.0f * MyMathUtil::cos(b.moveAngle);
        b.y = c.y + 10.0f * MyMathUtil::sin(b.moveAngle) - 20.0f;
        b.accel = -0.05f;
        b.speedLimit = p->limit;
        b.moveAngle2 = 2;  // above 1: turn toward the ship
        b.accel2 = 0.01f;
        b.speedLimit2 = 1.2f;
        b.funcNo = 35;  // stop near the ship, then home on it
        b.funcParam1 = 900;
        b.funcParam2 = 40;
        // Thirty notes a frame, each batch waiting a frame less: all set off together.
        b.waitFrames = static_cast<int16_t>(p->K - i / 30);
        b.volleyWait = static_cast<int16_t>(i / 30);
        c.fire(b);
    }
}

void phase15(PatternCall& c) {
    struct Row { int R, Q, D, J; float V, slow, spread; };
    static constexpr Row kRows[4] = {
        {288, 36, 72, 3, 1.5f, 0.1f, 4}, {192, 24, 74, 4, 2.2f, 0.15f, 4}, {144, 18, 26, 5, 2.4f, 0.15f, 4},
        {96, 12, 18, 5, 2.8f, 0.15f, 4}};
    c.wander(stage08::standardWander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, p->R), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!every(c.f, p->Q)) return;
    c.sound(kSeShot3);
    const int t = (c.odd(1) ? 1 : -1) * p->D * c.word(0);
    for (int k = 0; k < 360; k += 60) {
        streamArm(c, kEnemyBulletRiceYellow, fl(c.word(2) + t + k), p->spread, p->J, p->V, p->slow);
    }
    c.word(0) += 1;
}

// The kick signals: a charge, then game effect 28 on for one frame at 60,
// 110 and 160 frames after it, in every 300.
void kickSignals(PatternCall& c) {
    if (atFrom(c.f, 150, 300, 0)) c.chargeEffect(1, 0);
    if (windowFrom(c.f, 210, 50, 300, 149)) {
        c.sound(kSeShot3);
        c.chargeEffect(28, 1);
    }
    if (windowFrom(c.f, 211, 50, 300, 149)) c.chargeEffect(28, 0);
}

void phase16(PatternCall& c) {
    struct Row { int Q; float speed2, accel2, G; int B; };
    static constexpr Row kRows[4] = {{18, 3, -0.08f, 9, 2}, {12, 3, -0.08f, 6, 2}, {9, 4, -0.1f, 4.5f, 3}, {6, 4, -0.1f, 3, 3}};
    kickSignals(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0);
    if (!burst(c.f, 300, 179, p->Q)) return;
    c.sound(kSeShot2);
    const float r = p->G * fl(c.word(0)) + 10.0f;
    for (const int point : {90, 210, 330}) {
        const float dir = fl(point + 24 * c.word(0));
        for (int i = 0; i < p->B; ++i) {
            BulletRecord b = singleShot(kEnemyBulletMidBallYellow, 0.3f);
            const int jx = MyMathUtil::random(-20, 20);
            b.x = c.polarX(r, dir) + fl(jx);
            const int jy = MyMathUtil::random(-20, 20);
            b.y = c.polarY(r, dir) + fl(jy) - 20.0f;
            b.moveAngle = randomAngle();
            b.speed2 = p->speed2;
            b.accel2 = p->accel2;
            b.speedLimit2 = 0.3f;
            b.outCheckDelay = 200;
            b.funcNo = 72;  // takes its second speeds while effect 28 is on
            c.fire(b);
        }
    }
    c.word(0) += 1;
}

void phase17(PatternCall& c) {
    struct Row { int C; float speed2; bool aimed; int step, window; float T; };
    static constexpr Row kRows[4] = {
        {240, 1.5f, false, 40, 39, 30}, {200, 1.8f, false, 20, 39, 20}, {180, 2.2f, true, 15, 44, 18},
        {120, 2.2f, true, 10, 39, 15}};
    c.wander(stage08::wideWander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->C)) {
        c.sound(kSeShot3);
        const float aim = p->aimed ? c.aim() : 0.0f;
        for (int k = 0; k < 360; k += 60) {
            const float t = p->aimed ? fl(static_cast<int>(aim + fl(k))) : fl(k + 90);
            const float cx = c.polarX(40, t);
            const float cy = c.polarY(40, t) - 20.0f;
            for (const float corner : {0.0f, 120.0f, 240.0f}) {
                BulletRecord b = singleShot(kEnemyBulletGlowYellow, 1.5f, 1);
                b.x = cx + 20.0f * MyMathUtil::cos(t + corner);
                b.y = cy + 20.0f * MyMathUtil::sin(t + corner);
                b.moveAngle = t;
                b.speed2 = p->speed2;
                b.funcNo = 67;  // bounces once, shakes the screen, turns red
                b.funcParam1 = 1;
                c.fire(b);
            }
        }
    }
    if (windowFrom(c.f, 31, p->step, 80, p->window)) {
        c.sound(kSeShot2);
        const float a = randomAngle();
        aroundRing(p->T, [&](float k) {
            BulletRecord b = singleShot(kEnemyBulletNoteYellow, 0);
            b.moveAngle = a + k;
            b.x = c.polarX(30, a + k);
            b.y = c.polarY(30, a + k) - 20.0f;
            b.accel = 0.02f;
            b.speedLimit = 2;
            c.fire(b);
        });
    }
}

}  // namespace

void stage08Boss5(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
