// Stage 4, second boss: turning pairs of talisman rings, wavy rows of tiny
// balls sown across the field, and a flight around an ellipse inside a
// shrinking circle of tiny balls.
#include <algorithm>

#include "patterns/stage04_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {


// A red and a blue talisman ring from opposite points of a 40-unit circle,
// each fired twice, the second volley slower.
void talismanPair(PatternCall& c, float theta, float speed, int wait) {
    struct Half { int kind; float from, leave; };
    for (const Half h : {Half{kEnemyBulletTalismanRed, 0, 186}, Half{kEnemyBulletTalismanBlue, 180, 6}}) {
        BulletRecord r = ringShot(h.kind, speed, 7);
        c.placeAt(r, 40, theta + h.from);
        r.moveAngle = theta + h.leave;
        r.waitFrames = static_cast<int16_t>(wait);
        r.volleyCount = 2;
        r.volleyInterval = 1;
        r.volleySpeedStep = -0.2f;
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase11(PatternCall& c) {
    struct Row { int S, m; float V; int A, N; };
    static constexpr Row kRows[4] = {{12, -45, 1.8f, 0, 0}, {8, -30, 2, 0, 0}, {6, -20, 2.5f, 150, 9},
                                     {4, -15, 3, 120, 15}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->S)) {
        c.sound(kSeShot2);
        talismanPair(c, fl(p->m * c.word(0)), p->V, 15);
    }
    if (p->A > 0 && everyFrom(c.f, 121, p->A)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletMidBallPurple, 6, p->N);
        r.moveAngle = c.aim() - 2;
        r.accel = -0.2f;
        r.speedLimit = 2;
        c.fire(r);
    }
}

void phase12(PatternCall& c) {
    struct Row { int S, W, X, M, rows, Y, E; double B; };
    static constexpr Row kRows[4] = {{9, 119, 24, 63, 4, 140, 4, 0.8}, {6, 119, 16, 42, 5, 110, 6, 1},
                                     {4, 159, 10, 31, 5, 85, 6, 1}, {3, 119, 8, 21, 6, 70, 6, 1}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0, 1);
    if (!burst(c.f, 300, p->W, p->S)) return;
    c.sound(kSeShot2);
    const eng::Vec2 ship = c.ship();
    const int k = c.word(0);
    const int kind = c.odd(1) ? kEnemyBulletTinyBall2Purple : kEnemyBulletTinyBall2Red;
    for (int j = 0; j < p->rows; ++j) {
        const int y0 = 120 + p->Y * j;
        const float wave = 20 * MyMathUtil::sin(fl(p->M * k + 45 * j));
        for (int n = 0; n < 2; ++n) {
            const int rx = MyMathUtil::random(-8, 8);
            const float bx = fixedCoordinate(fl(p->X * k + rx));  // k 0 and rx -1 land on -1
            const int ry = MyMathUtil::random(-8, 8);
            const float by = fixedCoordinate(fl(y0) + wave + fl(ry));
            const int r = MyMathUtil::random(0, p->E);
            const float ex = ship.x - bx;
            const float ey = ship.y - by;
            if (ex * ex + ey * ey <= 900) continue;  // never placed on top of the ship
            BulletRecord b = singleShot(kind, -2);
            b.x = bx;
            b.y = by;
            b.moveAngle = 270;
            b.accel = 0.02f;
            b.speedLimit = dstep(p->B, 0.1, r);
            b.outCheckDelay = 200;
            c.fire(b);
        }
    }
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    struct Row { int S, m; float V; int A; float V2, C, L; int N; };
    static constexpr Row kRows[4] = {{12, -45, 1.8f, 90, 4, -0.1f, 1.5f, 7}, {8, -30, 2, 60, 4, -0.1f, 1.8f, 11},
                                     {6, -22, 2.5f, 50, 6, -0.2f, 2, 15}, {4, -15, 3, 30, 6, -0.2f, 2.5f, 15}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->S)) {
        c.sound(kSeShot2);
        talismanPair(c, fl(p->m * c.word(0) + 90), p->V, 0);
    }
    if (everyFrom(c.f, 121, p->A)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletTalismanPurple, p->V2, p->N);
        r.moveAngle = c.aim();
        r.accel = p->C;
        r.speedLimit = p->L;
        c.fire(r);
    }
}

// One turn of the ellipse around (160, 260) every 600 frames, from its top
// point; the boss is put there directly, before this frame's movement.
void rideEllipse(PatternCall& c) {
    const double t = 0.6 * c.f;
    c.x = 160 + 140 * MyMathUtil::sin(static_cast<float>(t));
    c.y = 260 + 80 * MyMathUtil::sin(static_cast<float>(t + 90));
    c.boss.setPosition(eng::Vec2(c.x, c.y));
}

void phase14(PatternCall& c) {
    struct Row { int S; double shrink; };
    static constexpr Row kRows[4] = {{9, 1.5}, {6, 2}, {4, 1.5}, {3, 1}};
    rideEllipse(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->S)) return;
    c.sound(kSeShot2);
    const float radius = static_cast<float>(std::max(360 - p->shrink * c.word(0), 180.0));
    // Points of the circle lie off the screen too; one on exactly -1 takes the
    // boss's own coordinate.
    for (int i = 0; i < 3; ++i) {
        const int a = MyMathUtil::random(1, 360);
        const int b = MyMathUtil::random(1, 360);
        BulletRecord r = singleShot(kEnemyBulletTinyBall2Purple, 0.6f);
        c.placeAt(r, radius, fl(b));
        r.moveAngle = fl(a);
        r.outCheckDelay = 10;
        c.fire(r);
    }
    for (int i = 0; i < 15; ++i) {
        const int around = MyMathUtil::random(1, 360);
        const int jitter = MyMathUtil::random(-30, 30);
        const float theta = fl(around + jitter);
        BulletRecord r = stage04::outward(c, kEnemyBulletTinyBall2Blue, 1, radius, theta);
        r.outCheckDelay = 10;
        c.fire(r);
    }
    c.word(0) += 1;
}

}  // namespace

void stage04Boss2(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
