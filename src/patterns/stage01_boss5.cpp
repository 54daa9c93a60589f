// Stage 1, fifth boss: spiralling half rings, closing knife circles and the
// two freezing cards.
#include "patterns/pattern_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Charge effect 9 freezes the field for 60 frames of every 300; the boss
// cannot be touched meanwhile.
void freeze(PatternCall& c) {
    // On at frames 100, 400 and so on, off 60 frames later. Both tests hang on exact frames, so
    // callers must run this on every frame, ahead of any return that depends on a volley being
    // due.
    if (everyFrom(c.f, 100, 300)) {
        c.chargeEffect(9, 1);
        c.setHittable(false);
    }
    if (everyFrom(c.f, 160, 300)) {
        c.chargeEffect(9, 0);
        c.setHittable(true);
    }
}

// Two half rings of four fans each, one radius step further out per ring:
// the first half at angles a0 + da i turning clockwise, the second at
// b0 + db i turning counterclockwise and leaving 5 frames later.
void halfRings(PatternCall& c, BulletRecord first, BulletRecord second, float radiusStep, float turnStep,
               float a0, float da, float b0, float db) {
    c.sound(kSeShot2);
    // Word 0 is the ring number. It is read once so that both halves share one radius and turn,
    // and is raised only at the end. With a radius step of 12 and a turn step of 72, n = 2 gives r
    // = 34 and t = 144.
    const int n = c.word(0);
    const float r = 10.0f + radiusStep * static_cast<float>(n);
    const float t = turnStep * static_cast<float>(n);
    for (int i = 0; i < 4; ++i) {
        c.placeAt(first, r, a0 + da * static_cast<float>(i));
        // For t = 144 the headings are -144, -54, 36 and 126; the second half below takes the same
        // values with the sign reversed.
        first.moveAngle = -t + static_cast<float>(90 * i);
        c.fire(first);
    }
    second.volleyWait = 5;
    for (int i = 0; i < 4; ++i) {
        c.placeAt(second, r, b0 + db * static_cast<float>(i));
        second.moveAngle = t - static_cast<float>(90 * i);
        c.fire(second);
    }
    c.word(0) = n + 1;
}

BulletRecord fanOf(int kind, float speed, int way) {
    BulletRecord r = singleShot(kind, speed);
    r.wayCount = static_cast<int16_t>(way);
    r.waySpread = 1.5f;
    return r;
}

void phase11(PatternCall& c) {
    struct Row { int P; float speed, radius, turn; float knifeSpeed, knifeLimit; int knifeWay, knifeVolleys; float knifeStep; };
    // Radius and turn shrink in step with P (12/18 = 4/6 and 72/18 = 24/6), so the spiral advances
    // equally per frame on all four rows, only in finer steps.
    static constexpr Row kRows[4] = {
        {18, 1.6f, 12, 72, 4, 1.2f, 8, 1, 12},
        {12, 1.8f, 8, 48, 4, 1.8f, 12, 1, 8},
        {9, 2.2f, 6, 36, 5, 1.8f, 16, 2, 6},
        {6, 2.4f, 4, 24, 5, 1.8f, 24, 2, 4},
    };
    const Row* p = levelRow(kRows, c.level());
    // The entry point does not test the level, so the body has to.
    if (!p) return;
    c.periodStart(every(c.f, 300), 0);
    // The first half starts at 195, 245, 295 and 345 degrees and the second at the same four
    // points in reverse order.
    if (burst(c.f, 300, 179, p->P))
        halfRings(c, fanOf(kEnemyBulletRiceBlue, p->speed, 5), fanOf(kEnemyBulletRiceGreen, p->speed, 5), p->radius,
                  p->turn, 195, 50, 345, -50);
    // Word 1 counts the knife rings and word 2 picks their turning side. The burst below raises
    // only word 1, so the side holds for the whole burst.
    c.periodStart(everyFrom(c.f, 121, 300), 1, 2);
    if (windowFrom(c.f, 121, 20, 300, 79)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletKnifeRed, p->knifeSpeed, p->knifeWay);
        // The knives brake: from speed 4 down to a limit of 1.2 is 28 steps of 0.1.
        r.accel = -0.1f;
        r.speedLimit = p->knifeLimit;
        r.volleyCount = static_cast<int16_t>(p->knifeVolleys);
        r.volleyInterval = 10;
        r.volleyAngleStep = 9;
        // The fourth ring of a burst (word 1 = 3) with a step of 12 is turned by 36 degrees, to
        // the side word 2 gives.
        r.moveAngle = static_cast<float>(-paritySign(c.word(2))) * p->knifeStep * static_cast<float>(c.word(1));
        c.word(1) += 1;
        c.fire(r);
    }
}

void phase12(PatternCall& c) {
    struct Row { int n; int spacing; };
    static constexpr Row kRows[4] = {{2, 180}, {5, 72}, {8, 45}, {10, 36}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The ship's position is stored for the cycle, before the first volley can use it. The circles
    // therefore close on where the ship was, not on where it has moved to.
    if (c.periodStart(every(c.f, 300), 0)) {
        c.wordF(12) = c.ship().x;
        c.wordF(13) = c.ship().y;
    }
    if (!burst(c.f, 300, 99, 6)) return;
    c.sound(kSeShot3);
    const int n = c.word(0);
    // Successive circles start 15 further out, so at speed 1 a later one needs 15 frames more to
    // close: 120 for n = 0, 180 for n = 4.
    const int R = 15 * n + 120;
    const int b = MyMathUtil::random(1, 360);
    for (int i = 0; i < p->n; ++i) {
        // In each row n times spacing is 360, so a knife gets its own sector of the circle and is
        // placed at random within it.
        const int j = MyMathUtil::random(1, p->spacing);
        const float a = static_cast<float>(b + j + p->spacing * i);
        BulletRecord r = singleShot(kEnemyBulletKnifeRed, 1);
        r.x = c.wordF(12) + static_cast<float>(R) * MyMathUtil::cos(a);
        r.y = c.wordF(13) + static_cast<float>(R) * MyMathUtil::sin(a);
        r.moveAngle = a + 180;
        // At speed 1 the knife covers R in R frames, so its life ends as it reaches the stored
        // point.
        r.lifeFrames = static_cast<int16_t>(R);
        // A wide circle can begin outside the field, so the outside check is held back until 10
        // frames before the end.
        r.outCheckDelay = static_cast<int16_t>(R - 10);
        c.fire(r);
    }
    c.word(0) = n + 1;
}

void phase13(PatternCall& c) {
    struct Row { int P, way; float radius, turn; };
    // As in phase11, radius and turn keep a fixed ratio to P (18/30 and 72/30), so the spiral's
    // pace per frame is the same on all rows.
    static constexpr Row kRows[4] = {{30, 3, 18, 72}, {20, 3, 12, 48}, {15, 4, 9, 36}, {10, 5, 6, 24}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 350), 0);
    if (!burst(c.f, 350, 149, p->P)) return;
    BulletRecord blue = fanOf(kEnemyBulletKunaiBlue, 2, p->way);
    blue.funcNo = 1;
    blue.funcParam1 = 1;
    // Copied after the function fields are set, so the two colours differ only in bullet type.
    BulletRecord red = blue;
    red.bulletType = kEnemyBulletKunaiRed;
    // The halves start on separate points here: 35, 125, 215 and 305 degrees against 55, 145, 235
    // and 325.
    halfRings(c, blue, red, p->radius, p->turn, 35, 90, 55, 90);
}

void phase14(PatternCall& c) {
    struct Row { int P, way; float burstSpeed, markSpeed, markStep; };
    static constexpr Row kRows[4] = {
        {12, 5, 2, 1.5f, 0.1f}, {9, 8, 2.5f, 2, 0.15f}, {6, 15, 3, 2.5f, 0.2f}, {6, 20, 3, 3, 0.2f},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    freeze(c);
    c.periodStart(every(c.f, 300), 0);
    if (burst(c.f, 300, 71, p->P)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletKnifeGreen, 0, p->way);
        r.funcNo = 22;
        r.moveAngle = randomF(0, 360);
        // Later rings are slower. With P = 6 the counter reaches 11 within the burst, giving 3 -
        // 2.2 = 0.8; a much longer burst would bring the speed down to zero.
        r.speed = r.speed2 = p->burstSpeed - 0.2f * static_cast<float>(c.word(0));
        c.word(0) += 1;
        c.fire(r);
    }
    // One frame after the freeze begins, the ship's position is stored as the centre for the knife
    // crosses that follow.
    if (c.periodStart(everyFrom(c.f, 101, 300), 1)) {
        c.wordF(12) = c.ship().x;
        c.wordF(13) = c.ship().y;
    }
    if (windowFrom(c.f, 101, 5, 300, 39)) {
        c.sound(kSeShot3);
        // One draw serves all four knives, so the cross stays square while leaning up to 8
        // degrees: d = 3 gives 48, 138, 228 and 318.
        const int d = MyMathUtil::random(-8, 8);
        const int w = c.word(1);
        const float R = static_cast<float>(20 * w + 100);
        for (int i = 0; i < 4; ++i) {
            const float a = static_cast<float>(d + 45 + 90 * i);
            BulletRecord r = singleShot(kEnemyBulletKnifeRed, 0);
            r.outCheckDelay = 100;
            r.funcNo = 22;
            r.x = c.wordF(12) + R * MyMathUtil::cos(a);
            r.y = c.wordF(13) + R * MyMathUtil::sin(a);
            r.moveAngle = a + 180;
            // Outer crosses are also slower: on the first row w = 5 starts at radius 200 with
            // speed 1.0, against radius 100 and 1.5 for w = 0.
            r.speed = r.speed2 = p->markSpeed - p->markStep * static_cast<float>(w);
            c.fire(r);
        }
        c.word(1) = w + 1;
    }
}

void phase15(PatternCall& c) {
    struct Row { int cycle, P; float step, speed; };
    static constexpr Row kRows[4] = {{200, 12, 10, 1.2f}, {160, 12, 10, 1.5f}, {120, 6, 5, 1.8f}, {80, 6, 5, 2}};
    c.wander({.period = 400, .moveFrames = 100});
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, p->cycle), 0, 1);
    if (!burst(c.f, p->cycle, 47, p->P)) return;
    c.sound(kSeShot2);
    // Word 1 chooses both the colour here and the turning side below, so a colour keeps to one
    // side.
    BulletRecord r = ringShot(c.odd(1) ? kEnemyBulletKnifeBlue : kEnemyBulletKnifeRed, p->speed, 5);
    r.funcNo = 1;
    r.funcParam1 = 1;
    r.volleyCount = 2;
    r.volleyInterval = 10;
    r.moveAngle = static_cast<float>(-paritySign(c.word(1))) * p->step * static_cast<float>(c.word(0));
    c.word(0) += 1;
    c.fire(r);
}

void phase16(PatternCall& c) {
    struct Row { int n; float speed; int way; };
    static constexpr Row kRows[4] = {{1, 1.8f, 3}, {2, 2.5f, 3}, {3, 3, 4}, {3, 3.8f, 5}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, 6)) return;
    c.sound(kSeJingle);
    for (int i = 0; i < p->n; ++i) {
        BulletRecord r = ringShot(kEnemyBulletKnifeWhite, p->speed, p->way);
        r.moveAngle = randomAngle();
        // Each ring draws its own centre within 50 of the boss on both axes, so rings of one
        // volley do not share a middle.
        r.x = c.x + randomF(-50, 50);
        r.y = c.y + randomF(-50, 50);
        c.fire(r);
    }
}

void phase17(PatternCall& c) {
    struct Row { int gridP; float gridSpeed; int P; float speed; int way; float spread, step; };
    static constexpr Row kRows[4] = {
        {15, 0.5f, 12, 1.5f, 3, 20, 70}, {10, 0.8f, 12, 2, 4, 15, 70},
        {12, 0.8f, 9, 2.4f, 5, 12, 50},  {5, 0.8f, 6, 3, 7, 9, 35},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    freeze(c);
    if (burst(c.f, 300, 59, p->gridP)) {
        c.sound(kSeShot2);
        const eng::Vec2 ship = c.ship();
        // Four columns of 80, three bands of 160; no knife within 40 of the ship.
        for (int k = 0; k < 4; ++k) {
            for (int m = 0; m < 3; ++m) {
                BulletRecord r = singleShot(kEnemyBulletKnifeRed, p->gridSpeed);
                r.x = static_cast<float>(80 * k + MyMathUtil::random(0, 80));
                r.y = static_cast<float>(160 * m + MyMathUtil::random(0, 160));
                r.moveAngle = randomF(0, 360);
                r.speed2 = 0.8f;
                r.funcNo = 22;
                const float ddx = ship.x - r.x;
                const float ddy = ship.y - r.y;
                // The squared distance is compared with 40 x 40, which saves a root. A knife that
                // is too close is dropped, not drawn again, so a volley can have fewer than
                // twelve.
                if (ddx * ddx + ddy * ddy > 1600) c.fire(r);
            }
        }
    }
    // The aim is taken once per burst and kept; the fans turn away from it and do not follow the
    // ship.
    if (c.periodStart(everyFrom(c.f, 131, 300), 0, 1)) c.wordF(12) = c.aim();
    if (windowFrom(c.f, 131, p->P, 300, 71)) {
        c.sound(kSeShot3);
        // On the third volley (word 0 = 2) a step of 70 turns the three fans by 140 degrees, to
        // the side given by word 1.
        const float turn = static_cast<float>(paritySign(c.word(1))) * p->step * static_cast<float>(c.word(0));
        for (int i = 0; i < 3; ++i) {
            BulletRecord r = singleShot(kEnemyBulletKnifeBlue, p->speed);
            r.wayCount = static_cast<int16_t>(p->way);
            r.waySpread = p->spread;
            r.speed2 = p->speed;
            r.moveAngle = c.wordF(12) + turn + static_cast<float>(120 * i);
            c.fire(r);
        }
        c.word(0) += 1;
    }
}

}  // namespace

void stage01Boss5(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
