// Stage 1, third boss: doubled random sprays, seven-colour wheels, turning
// rice rings and the stage's only lasers.
#include "patterns/pattern_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// n records of random direction and speed B + 0.1 x random(0, 8); the last
// one repeats the one before it, so two bullets start on top of each other.
// With kindSpan above 0 each record also draws its colour first.
void doubledSpray(PatternCall& c, int kind, int kindSpan, int n, float B) {
    c.sound(kSeShot2);
    // Declared outside the loop on purpose: the last pass skips the draws and fires the values
    // left by the pass before it. Inside the loop, that bullet would fall back to the template's
    // direction.
    BulletRecord r = singleShot(kind, B);
    for (int i = 0; i < n; ++i) {
        // n records cost n - 1 sets of draws: with n 4 there are three directions and four
        // bullets. An n of 1 would draw nothing and keep the template's angle.
        if (i < n - 1) {
            // The order of draws is colour, direction, speed. A kindSpan of 0 skips the colour
            // draw altogether and so shifts the random sequence, not just the colour.
            if (kindSpan > 0) r.bulletType = kind + MyMathUtil::random(0, kindSpan);
            r.moveAngle = randomAngle();
            r.speed = randomStep(B, 0.1f, 0, 8);
        }
        c.fire(r);
    }
}

void phase11(PatternCall& c) {
    struct Row { int P, n; float B; };
    static constexpr Row kRows[4] = {{6, 4, 0.8f}, {5, 7, 1.0f}, {4, 9, 1.4f}, {4, 11, 1.8f}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    // The null test comes first, so a level without a row never reads p->P. The span of 2 picks
    // among three bullet kinds with consecutive ids, starting at the red rice.
    if (p && every(c.f, p->P)) doubledSpray(c, kEnemyBulletRiceRed, 2, p->n, p->B);
}

void phase12(PatternCall& c) {
    struct Row { int E, R; float G, S; int V; };
    static constexpr Row kRows[4] = {
        {139, 10, 24, 1.5f, 2}, {239, 10, 18, 2.0f, 3}, {239, 10, 12, 3.0f, 4}, {239, 8, 12, 3.5f, 5},
    };
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Runs before the burst test so that a ring on the period's own first frame, as with R 10,
    // already sees k 0 and the new window parity.
    c.periodStart(every(c.f, 300), 0, 1);
    if (!burst(c.f, 300, p->E, p->R)) return;
    c.sound(kSeShot2);
    const int k = c.word(0);
    const bool oddWindow = c.odd(1);
    for (int i = 0; i < 7; ++i) {
        const float turn = p->G * static_cast<float>(k);
        // Seven spokes 51.4 degrees apart close the circle to within 0.2 degrees (7 x 51.4 =
        // 359.8). The whole wheel turns by G per firing, with the side chosen by the window's
        // parity.
        const float a = 51.4f * static_cast<float>(i) + (oddWindow ? turn : -turn);
        // Adding i to the red rice needs the seven rice kinds to have consecutive ids.
        BulletRecord r = singleShot(kEnemyBulletRiceRed + i, p->S);
        c.placeAt(r, 5, a);
        r.moveAngle = a;
        r.volleyCount = static_cast<int16_t>(p->V);
        r.volleyInterval = 1;
        r.volleySpeedStep = -0.25f;
        // The volleys step 9 degrees against the wheel's turn, so the sign here must stay opposite
        // to that of turn.
        r.volleyAngleStep = oddWindow ? -9 : 9;
        c.fire(r);
    }
    c.word(0) = k + 1;
}

void phase13(PatternCall& c) {
    struct Row { int n; float B; int Q; float S; int W; };
    static constexpr Row kRows[4] = {
        {3, 0.8f, 200, 1.2f, 6}, {4, 1.0f, 150, 1.6f, 10}, {5, 1.4f, 120, 2.0f, 12}, {7, 1.8f, 120, 2.0f, 15},
    };
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Span 0 keeps the single kind and spends no draw on colour.
    if (every(c.f, 4)) doubledSpray(c, kEnemyBulletRingYellow, 0, p->n, p->B);
    if (everyFrom(c.f, 181, p->Q)) {
        c.sound(kSeJingle);
        BulletRecord r = ringShot(kEnemyBulletBigBallRed, p->S, p->W, 1);
        r.moveAngle = c.aim();
        c.fire(r);
    }
}

void phase14(PatternCall& c) {
    struct Row { int P, n; float E, A, L; int W; };
    static constexpr Row kRows[4] = {
        {18, 3, 33, 0.2f, 1.2f, 2}, {10, 5, 20, 0.2f, 1.5f, 3}, {8, 6, 16, 0.3f, 1.8f, 3}, {6, 7, 14, 0.4f, 2.0f, 3},
    };
    // Listed by name because this cycle starts at orange and ends at red, which a sum from the red
    // id would not give.
    static constexpr int kColours[7] = {
        kEnemyBulletRiceOrange, kEnemyBulletRiceYellow, kEnemyBulletRiceGreen, kEnemyBulletRiceCyan,
        kEnemyBulletRiceBlue,   kEnemyBulletRicePurple, kEnemyBulletRiceRed,
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeShot2);
    const int k = c.word(0);
    for (int i = 0; i < p->n; ++i) {
        // The colour depends on k alone, so all n rings of one firing share it and the next firing
        // moves on to the next.
        BulletRecord r = ringShot(kColours[k % 7], 0.5f, p->W);
        r.accel = 0.04f;
        r.speedLimit = p->L;
        // Each firing turns the base by 24 degrees, a full circle in 15 firings, while E separates
        // the rings within one firing.
        r.moveAngle = 90.0f + static_cast<float>(24 * k) + p->E * static_cast<float>(i);
        // The curl follows a sine of the firing count: k 0 flies without curl, k 1 to 32 bend one
        // way (5.5 x 32 = 176), and from k 33 (181.5) the bend reverses. A is the strongest curl.
        r.angleSpeed = p->A * MyMathUtil::sin(5.5f * static_cast<float>(k));
        c.fire(r);
    }
    c.word(0) = k + 1;
}

void phase15(PatternCall& c) {
    struct Row { int Q; float T, S; int R; float G, L; int W; };
    static constexpr Row kRows[4] = {
        {60, 10, 2.0f, 18, 24, 1.2f, 2}, {40, 12, 2.0f, 12, 16, 1.5f, 2},
        {20, 15, 2.5f, 9, 12, 1.8f, 4},  {15, 15, 3.0f, 6, 8, 2.0f, 4},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->Q)) {
        c.soundFile(playfiles::Sound::Laser1);
        // Word 0 counts laser rings and word 3 the bullet rings below. They advance on different
        // clocks, so they must stay separate words.
        const int k = c.word(0);
        LaserRecord r = standardLaser(kEnemyLaserRiceRed + k % 7, p->S, p->T, 6);
        r.blend = 3;
        // Halves the 30 growth frames that standardLaser starts from.
        r.lengthFrames = 15;
        // Six even ways repeat every 60 degrees, and 23 shares no factor with 60, so the
        // directions recur only after 60 rings.
        r.moveAngle = 90.0f + static_cast<float>(23 * k);
        c.word(0) = k + 1;
        c.fire(r);
    }
    if (everyFrom(c.f, 1, p->R)) {
        c.sound(kSeShot2);
        const int m = c.word(3);
        const int colour = m % 7;
        BulletRecord r = ringShot(kEnemyBulletRingRed + colour, 6, p->W);
        r.accel = -0.2f;
        r.speedLimit = p->L;
        r.volleyCount = 2;
        r.volleyInterval = 30;
        // The colour index adds 0 to 6 degrees and then drops back. On Easy m 6 gives 144 + 6 =
        // 150 and m 7 gives 168 + 0 = 168, so one step in seven is shorter.
        const float open = p->G * static_cast<float>(m) + static_cast<float>(colour);
        // The pair opens symmetrically around 90 degrees; at m 0 both rings have the same angle.
        r.moveAngle = 90.0f + open;
        c.fire(r);
        r.moveAngle = 90.0f - open;
        c.fire(r);
        c.word(3) = m + 1;
    }
}

}  // namespace

void stage01Boss3(PatternCall& c) {
    // Five rows here, phases 11 to 15; runPhase takes the length from the array, so an added body
    // needs no other change.
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
