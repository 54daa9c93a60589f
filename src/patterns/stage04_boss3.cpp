// Stage 4, third boss: a widening spray of shell rings, flame fans from the
// top corners, layered shell spreads, familiars that burst at the field's
// edge, and flame streams pouring from high above the screen.
#include "patterns/stage04_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// A three-way shell ring from the boss; a record that would fire no volley is
// left out, since it would only wait in the list until the phase ends.
void shellRing(PatternCall& c, float angle, float speed, int volleys, int wait, int interval, int turn) {
    // Callers take half an index away from a base count, so the result can reach zero or go below
    // it; the test has to cover both.
    if (volleys <= 0) return;
    BulletRecord r = ringShot(kEnemyBulletShellBlue, speed, 3);
    r.moveAngle = angle;
    r.volleyCount = static_cast<int16_t>(volleys);
    r.volleyWait = static_cast<int16_t>(wait);
    r.volleyInterval = static_cast<int16_t>(interval);
    r.volleyAngleStep = static_cast<int16_t>(turn);
    c.fire(r);
}

// Blue balls at the ship, a fan repeated in slower volleys.
void aimedBalls(PatternCall& c, int kind, float speed, int ways, float spread, int volleys, float slowDown) {
    c.sound(kSeShot3);
    BulletRecord r = singleShot(kind, speed);
    r.moveAngle = c.aim();
    r.wayCount = static_cast<int16_t>(ways);
    r.waySpread = spread;
    r.volleyCount = static_cast<int16_t>(volleys);
    r.volleyInterval = 4;
    // The step is negative in each call here, and the last volley must still have speed left:
    // phase15's last row starts at 2.5 and ends its five volleys at 2.5 - 4 x 0.35 = 1.1.
    r.volleySpeedStep = slowDown;
    c.fire(r);
}

void phase11(PatternCall& c) {
    struct Row { int S; double d; float V; int C0, I; float V2; int N; float A; int B; };
    static constexpr Row kRows[4] = {{6, 10.5, 2, 5, 6, 1.8f, 3, 30, 1}, {4, 7, 2, 7, 6, 2, 3, 30, 2},
                                     {2, 3.5, 3.5f, 10, 3, 2, 5, 20, 2}, {2, 3.5, 4, 15, 3, 2, 5, 20, 3}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 150), 0);
    if (burst(c.f, 150, 89, p->S)) {
        c.sound(kSeShot2);
        const int k = c.word(0);
        // Integer division takes one volley away every two steps. With C0 5, k 0 and 1 give five
        // volleys, k 2 and 3 give four, and k 10 gives none.
        const int volleys = p->C0 - k / 2;  // the widest rings fire nothing
        shellRing(c, static_cast<float>(270 + p->d * k), p->V, volleys, 0, p->I, 0);
        // At k 0 both sides would point at 270, so the mirrored ring is left out there to avoid
        // firing the same ring twice.
        if (k >= 1) shellRing(c, static_cast<float>(270 - p->d * k), p->V, volleys, 0, p->I, 0);
        c.word(0) += 1;
    }
    if (windowFrom(c.f, 41, 20, 150, 39)) aimedBalls(c, kEnemyBulletMidBallBlue, p->V2, p->N, p->A, p->B, -0.4f);
}

void phase12(PatternCall& c) {
    struct Row { int S, G; float V; int T; };
    static constexpr Row kRows[4] = {{54, 2, 1.5f, 300}, {36, 2, 2, 240}, {28, 3, 2.5f, 180}, {20, 3, 2.5f, 180}};
    c.wander(stage04::wanderMiddle());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->S)) {
        c.sound(kSeShot3);
        const int r = MyMathUtil::random(-10, 0);
        const bool left = !c.odd(0);
        const float sx = left ? -10.0f : 330.0f;
        const float sy = 500;
        // The 42 places span 41 x 2.4 = 98.4 degrees. The left fan runs from straight down to just
        // above level right, the right one from level left to just past straight down; r shifts
        // the whole fan back by up to 10 degrees.
        const int start = (left ? 270 : 180) + r;
        for (int i = 0; i < 42; ++i) {
            // Dropping part of each group of six leaves gaps in the fan: G 2 keeps 21 of the 42
            // places, G 3 keeps 28.
            if (i % 6 > p->G) continue;
            const float a = static_cast<float>(start + 2.4 * i);
            BulletRecord b = singleShot(kEnemyBulletFlameBlue, p->V, 1);
            b.x = sx + 10 * MyMathUtil::cos(a);
            b.y = sy + 10 * MyMathUtil::sin(a);
            b.moveAngle = a;
            b.outCheckDelay = 60;
            b.volleyInterval = 3;
            // The volley turn is mirrored like the corners, so the left and right fans swing in
            // opposite senses.
            b.volleyAngleStep = static_cast<int16_t>(left ? 1 : -1);
            b.volleySpeedStep = -0.1f;
            c.fire(b);
        }
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 121, p->T)) {
        c.sound(kSeShot3);
        BulletRecord r = singleShot(kEnemyBulletMidBallBlue, 1.8f);
        r.moveAngle = c.aim();
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { int S, W, n, d; float V; int C0, w, I, N; float A; };
    static constexpr Row kRows[4] = {{50, 149, 8, 10, 2, 4, 4, 5, 3, 30}, {40, 159, 10, 8, 2, 5, 2, 3, 3, 30},
                                     {40, 159, 12, 6, 2.5f, 6, 2, 3, 5, 20}, {40, 159, 16, 5, 3, 8, 2, 3, 5, 20}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 200), 0);
    if (burst(c.f, 200, p->W, p->S)) {
        c.sound(kSeShot3);
        const int turn = paritySign(c.word(0));
        for (int i = 0; i < p->n; ++i) {
            // In each row C0 is half of n, so the outermost ring still has one volley: the first
            // row ends at i 7 with 4 - 3 = 1. Raising n alone would silently lose the outer rings.
            const int volleys = p->C0 - i / 2;
            shellRing(c, fl(270 + p->d * i), p->V, volleys, p->w * i, p->I, turn);
            // Both sides get the same turn, so the spread leans one way as a whole instead of
            // opening evenly. The sign changes with the next emission, when word 0 advances.
            if (i >= 1) shellRing(c, fl(270 - p->d * i), p->V, volleys, p->w * i, p->I, turn);
        }
        c.word(0) += 1;
    }
    if (atFrom(c.f, 151, 200, 0)) aimedBalls(c, kEnemyBulletMidBallBlue, 1.8f, p->N, p->A, 2, -0.4f);
}

void phase14(PatternCall& c) {
    struct Row { int S, q; };
    // Hard and Lunatic run one and the same body.
    static constexpr Row kRows[4] = {{30, 90}, {20, 60}, {10, 30}, {10, 30}};
    c.wander(stage04::wanderMiddle());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 250), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, 250, 119, p->S)) return;
    const bool even = !c.odd(1);
    // S and q belong together: the steps that fit in frames 0 to 119 close one full circle, as 4 x
    // 90, 6 x 60 or 12 x 30 degrees. Changing one alone leaves a gap or an overlap.
    const float a = fl(c.word(2) + (even ? p->q : -p->q) * c.word(0));
    c.spawnFamiliar(1040304, c.polarX(40, a), c.polarY(40, a), a, 2000, 10000, 300, even ? 1 : 0, 0, 0, 0,
                    kEnemyBulletOrb2);
    c.word(0) += 1;
}

void phase15(PatternCall& c) {
    struct Row { int C; double t; int m; bool chimes; int T; float V; int B; };
    static constexpr Row kRows[4] = {{300, 22.5, 8, true, 400, 1.8f, 3}, {220, 18, 10, true, 300, 2, 3},
                                     {180, 15, 12, true, 250, 2.2f, 4}, {150, 12, 15, false, 200, 2.5f, 5}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 10)) c.sound(kSeShot2);  // the clock ticks
    if (every(c.f, p->C)) {
        c.word(10) = 90 + MyMathUtil::random(-20, 20);
        if (p->chimes) c.sound(kSeJingle);
        // 290 units from (160, 260) along a: above the top of the screen.
        const float a = fl(c.word(10));
        // Going 300 units out along a and 10 back gives the 290. With a at 90 the point is (160,
        // 550); the draw tilts a by up to 20 degrees either way.
        const float sx = 160 + 300 * MyMathUtil::cos(a) + 10 * MyMathUtil::cos(a + 180);
        const float sy = 260 + 300 * MyMathUtil::sin(a) + 10 * MyMathUtil::sin(a + 180);
        struct Stream { double base, sign; float turn, range; };
        for (const Stream s : {Stream{180, 1, -0.3f, -180}, Stream{0, -1, 0.3f, 180}}) {
            for (int i = 0; i < p->m; ++i) {
                BulletRecord b = singleShot(kEnemyBulletFlameBlue, 2, 1);
                b.x = sx;
                b.y = sy;
                // t times m is 180 in each row, so each stream fills the lower half circle from
                // its own side. The first row's streams cover 180 to 337.5 and 0 down to -157.5,
                // and their flames curve in opposite senses.
                b.moveAngle = static_cast<float>(s.base + s.sign * p->t * i);
                b.angleSpeed = s.turn;
                b.angleRange = s.range;
                b.outCheckDelay = 50;
                b.volleyCount = 20;
                b.volleyInterval = 10;
                c.fire(b);
            }
        }
    }
    if (everyFrom(c.f, 161, p->T)) aimedBalls(c, kEnemyBulletMidBallGreen, p->V, 5, 15, p->B, -0.35f);
}

}  // namespace

void stage04Boss3(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
