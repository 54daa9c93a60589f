// Stage 2, third boss: shrinking curls, dolls from the sides and from above,
// a doll fan with rings of its own.
#include "patterns/stage02_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Every doll of this boss has the same life, score and look.
void doll(PatternCall& c, int id, float x, float y, float angle, int noVanish, int p1 = 0, int p2 = 0) {
    // The parameters p1 and p2 are passed on unchanged; of the phases here just phase15 fills
    // them, and the other dolls get zeros.
    c.spawnFamiliar(id, x, y, angle, 10, 10000, noVanish, p1, p2, 0, 0, kEnemyBulletDoll2);
}

constexpr WanderRule kSlowWander{.period = 600, .moveFrames = 100};

// Four points close in on the boss while they turn, each sending bullets that curl both ways. Step
// and shrink go with the cadence: 2 degrees and half a pixel per frame in each row. The window of
// 199 frames thus ends just before the radius of 100 is used up, as at cadence 12, where the
// seventeenth burst stands at 4. A longer window would carry the points through the centre.
void phase11(PatternCall& c) {
    struct Curl { float angleSpeed, angleRange, speed; };
    // Static storage is needed: the constexpr rows below hold pointers to these arrays.
    static constexpr Curl kPair[2] = {{0.3f, 180, 2.0f}, {-0.3f, -180, 1.7f}};
    static constexpr Curl kFour[4] = {{0.3f, 180, 2.0f}, {0.3f, 180, 1.6f}, {-0.3f, -180, 1.4f}, {-0.3f, -180, 1.1f}};
    // The field records is the length of the array behind curls and nothing checks it, so a row
    // with kPair must say 2 and one with kFour at most 4.
    struct Row { int cadence, shrink, step; const Curl* curls; int records; };
    static constexpr Row kRows[4] = {{12, 6, 24, kPair, 2}, {8, 4, 16, kFour, 4}, {6, 3, 12, kFour, 4}, {4, 2, 8, kFour, 4}};
    c.wander(kSlowWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 360), 0, 1);
    if (!burst(c.f, 360, 199, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const float base = c.odd(1) ? -fl(p->step * n) : fl(p->step * n);
    const float radius = fl(100 - p->shrink * n);
    // Word 1 also sets the direction above, so the colour changes with the way the points turn.
    const int kind = byParity(c.word(1), kEnemyBulletRingRed, kEnemyBulletRingBlue);
    for (int k = 0; k < 4; ++k) {
        const float a = base + fl(90 * k);
        for (int j = 0; j < p->records; ++j) {
            BulletRecord r = singleShot(kind, p->curls[j].speed);
            c.placeAt(r, radius, a);
            r.moveAngle = a;
            r.angleSpeed = p->curls[j].angleSpeed;
            r.angleRange = p->curls[j].angleRange;
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

// Dolls enter from alternate sides, each lower than the last. Drop over cadence is 4.4 pixels a
// frame in each row, so the line descends equally fast at each level and just the number of dolls
// differs: 500, 434, 368 against 500, 478, 456, before jitter.
void phase12(PatternCall& c) {
    struct Row { int cadence; float drop; };
    static constexpr Row kRows[4] = {{15, -66}, {10, -44}, {5, -22}, {5, -22}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Just word 0 is handed over, so the height starts again with each cycle while word 1 goes on
    // counting and keeps the sides alternating across cycles.
    c.periodStart(every(c.f, 300), 0);
    if (!burst(c.f, 300, 99, p->cadence)) return;
    c.sound(kSeShot2);
    const float jitter = randomF(-8, 8);
    const float y = 500 + p->drop * fl(c.word(0)) + jitter;
    const float turn = randomF(-10, 10);
    const bool right = !c.odd(1);
    // The headings are mirrored about the vertical, 200 from the right and -20 from the left, so
    // both lead inwards and slightly down. The starts at 350 and -30 lie outside the 320-pixel
    // width.
    doll(c, 1020302, right ? 350.0f : -30.0f, y, (right ? 200.0f : -20.0f) + turn, 300);
    c.word(0) += 1;
    c.word(1) += 1;
}

void phase13(PatternCall& c) {
    struct Row { int cadence, step, ways; float fast, slow, limit2; };
    static constexpr Row kRows[4] = {
        {12, 36, 6, 1.2f, 0.5f, 1.0f}, {8, 24, 6, 2.0f, 0.5f, 1.4f}, {6, 18, 8, 2.6f, 1.0f, 2.0f}, {4, 12, 12, 2.8f, 1.5f, 2.2f}};
    c.wander(kSlowWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 240), 0, 1);
    if (!burst(c.f, 240, 59, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const bool even = !c.odd(1);
    // The two starts, 170 and 10, are mirrored about 90, and the steps run in opposite directions.
    const float a = even ? fl(170 + p->step * n) : fl(10 - p->step * n);
    const int kind = even ? kEnemyBulletWedgeRed : kEnemyBulletWedgeBlue;
    BulletRecord fast = ringShot(kind, p->fast, p->ways);
    c.placeAt(fast, 60, a);
    // The heading turns a fifth faster than the start point: at 170 and 206 degrees it is 204 and
    // 247.2. The factor works on the plain angle, so odd cycles, which begin at 12, are not exact
    // mirror images in their headings.
    fast.moveAngle = 1.2f * a;
    fast.phaseDelay = 0;
    fast.phaseFrames = -1;
    // Copied once the fast ring is complete, so both share place, heading and colour; fields set
    // on fast after this point would not reach the slow ring.
    BulletRecord slow = fast;
    slow.speed = p->slow;
    slow.phaseDelay = 50;
    slow.phaseFrames = 10;
    // The second stage gets the same heading, so the slow ring only gains speed. In the first row
    // it goes from 0.5 to 1.0 at 0.05 a frame, which takes ten frames.
    slow.moveAngle2 = slow.moveAngle;
    slow.speed2 = p->slow;
    slow.accel2 = 0.05f;
    slow.speedLimit2 = p->limit2;
    c.fire(fast);
    c.fire(slow);
    c.word(0) = n + 1;
}

void phase14(PatternCall& c) {
    static constexpr int kCadence[4] = {41, 21, 19, 17};
    c.wander({.period = 600, .moveFrames = 100, .step = 20, .xLow = 0.35, .xHigh = 0.65});
    const int* p = levelRow(kCadence, c.level());
    if (!p || !every(c.f, *p)) return;
    // Dolls drop in on alternate sides, without a sound.
    const float d = randomF(10, 60);
    const float h = randomF(400, 500);
    // Word 0 is not reset in this phase, so the sides alternate for as long as it lasts. Headings
    // of 290 and 250 lean 20 degrees away from straight down, outwards on the doll's own side.
    const bool right = !c.odd(0);
    doll(c, 1020304, right ? c.x + d : c.x - d, h, right ? 290.0f : 250.0f, 300);
    c.word(0) += 1;
}

void phase15(PatternCall& c) {
    struct Row { int cadence, step, ringPeriod, ways; float limit; };
    static constexpr Row kRows[4] = {
        {33, 105, 18, 8, 0.6f}, {22, 70, 12, 12, 1.0f}, {16, 52, 9, 18, 1.2f}, {11, 35, 6, 24, 1.5f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0, 1);
    // A block and not an early return, because the two clocks below must be tested on frames
    // without a doll too.
    if (burst(c.f, 300, 219, p->cadence)) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        const int step = c.odd(1) ? p->step : -p->step;
        // With n at 0 the angle is 90 whichever way the cycle turns, so the direction first shows
        // at the second doll.
        const float a = fl(90 + step * n);
        // The angle is a whole number before it becomes a float, so the cast back loses nothing.
        // The doll receives it with its place in the cycle.
        doll(c, 1020305, c.polarX(30, a), c.polarY(30, a), a, 100, static_cast<int>(a), n);
        c.word(0) = n + 1;
    }
    // The cycle count also moves every 600 frames on the ring clock, so the
    // dolls' turn repeats every four cycles.
    if (everyFrom(c.f, 1, 600)) c.word(1) += 1;
    if (everyFrom(c.f, 1, p->ringPeriod)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletTinyBall2Blue, 4, p->ways);
        r.accel = -0.1f;
        r.moveAngle = randomAngle();
        r.speedLimit = randomStep(p->limit, 0.1f, 0, 6);
        c.fire(r);
    }
}

}  // namespace

void stage02Boss3(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
