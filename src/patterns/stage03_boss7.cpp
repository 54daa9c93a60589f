// Stage 3, seventh boss: rice rings thrown from a circling point, counter-
// turning arrow stars, big-ball rings that start outermost first, falling
// rows, bean spirals, arms of spinning familiars, and a shrinking cage.
#include <algorithm>
#include <cmath>

#include "patterns/stage03_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Throws one ring a frame during the first 20 frames of a period. Ring n is laid round a point 80
// units from the boss, and that point steps 20 degrees a ring: on an even period n = 0 puts it
// straight above the boss, n = 3 at 150 degrees. Eighteen rings close the circle, so the last two
// fall on the places of the first two.
void phase11(PatternCall& c) {
    struct Row { int period, step; float limit2; };
    static constexpr Row kRows[4] = {{300, 45, 1.4f}, {220, 36, 1.8f}, {180, 24, 2.0f}, {150, 18, 2.6f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Word 0 counts the rings of the period, word 1 the periods: even ones
    // throw red rice stepping counter-clockwise, odd ones blue the other way.
    c.periodStart(every(c.f, p->period), 0, 1);
    // There is no cadence test, so n runs from 0 to 19 and phaseFrames below from 25 down to 6. A
    // window longer than 25 frames would take phaseFrames to zero and then negative.
    if (c.f % p->period > 19) return;
    c.sound(kSeShot2);
    const bool even = !c.odd(1);
    const int n = c.word(0);
    const int s = even ? 20 * n : -20 * n;
    const float cx = c.x + 80 * MyMathUtil::cos(fl(s + 90));
    const float cy = c.y + 80 * MyMathUtil::sin(fl(s + 90));
    for (int k = 0; k < 360 / p->step; ++k) {
        const int t = s + p->step * k;
        BulletRecord r = singleShot(even ? kEnemyBulletRiceRed : kEnemyBulletRiceBlue, 1.5f);
        r.x = cx + 40 * MyMathUtil::cos(fl(t + 90));
        r.y = cy + 40 * MyMathUtil::sin(fl(t + 90));
        r.moveAngle = fl(t + 135);
        // The second heading is the first one reversed (135 + 180 = 315). Thirty steps of -0.05
        // use up the starting speed of 1.5, which matches phaseDelay; change speed, accel and
        // phaseDelay together.
        r.moveAngle2 = fl(t + 315);
        r.accel = -0.05f;
        r.phaseDelay = 30;
        // Ring n leaves n frames into the period, so n + 30 + (25 - n) comes to 55 for each ring:
        // the shorter phaseFrames cancels the later start.
        r.phaseFrames = static_cast<int16_t>(25 - n);
        r.accel2 = 0.1f;
        r.speedLimit2 = p->limit2;
        r.outCheckDelay = 200;
        // The darker rice look after 15 frames of flight.
        r.funcNo = 31;
        r.funcParam1 = static_cast<int16_t>(even ? 5 : 6);
        r.funcParam2 = 15;
        c.fire(r);
    }
    c.word(0) = n + 1;
}

// Word 0 is not reset between volleys, so the two stars keep turning for as long as the phase
// lasts. At n = 0 both sets share the same headings; after that they mirror each other about the
// base angle. On Hard, n = 3 gives 90 + 16.5 and 90 - 16.5.
void phase12(PatternCall& c) {
    struct Row { int period; double turn; int arrows; double base; };
    static constexpr Row kRows[4] = {{18, 10.5, 4, 0}, {12, 6.5, 6, 0}, {9, 5.5, 9, 90}, {6, 3.5, 12, 0}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const float sets[2] = {narrow(n * p->turn + p->base), narrow(-n * p->turn + p->base)};
    const int kinds[2] = {kEnemyBulletArrowBlue, kEnemyBulletArrowPurple};
    for (int set = 0; set < 2; ++set) {
        for (int k = 0; k < p->arrows; ++k) {
            const int top = MyMathUtil::random(0, 18);
            // This is an integer division, and the arrow counts 4, 6, 9 and 12 all divide 360. A
            // count of 7 would give 51 degrees and leave one gap wider than the others.
            const float a = sets[set] + fl((360 / p->arrows) * k);
            BulletRecord r = singleShot(kinds[set], 4);
            r.moveAngle = a;
            r.moveAngle2 = a;
            r.accel = -0.05f;
            r.speedLimit = 0.8f;
            r.waitFrames = 10;
            r.phaseDelay = 60;
            r.phaseFrames = 40;
            r.speed2 = 0.8f;
            r.accel2 = 0.01f;
            // Each arrow draws its own limit between 1.0 and 2.8, so a star that left as one shape
            // pulls apart in its second stage.
            r.speedLimit2 = narrow(1 + 0.1 * top);
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

// Rings and rice run on separate clocks: the rings on a 120-frame period with words 0 and 1, the
// rice from f = 151 with no word of its own.
void phase13(PatternCall& c) {
    struct Row { int step; float limit, turn; int riceStep, riceWays; };
    static constexpr Row kRows[4] = {{45, 1.2f, 0.1f, 150, 10}, {36, 1.5f, 0.2f, 120, 20}, {24, 2.0f, 0.3f, 90, 24},
                                     {18, 2.0f, 0.3f, 60, 30}};
    c.wander(stage03Wander(600, 500, 100));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Three rings per 120 frames, each further out and starting sooner, so the
    // outermost moves first. Word 0 counts them, word 1 the periods.
    c.periodStart(every(c.f, 120), 0, 1);
    if (burst(c.f, 120, 35, 12)) {
        c.sound(kSeJingle);
        const bool even = !c.odd(1);
        const int n = c.word(0);
        const int r0 = MyMathUtil::random(1, 360);
        const float radius = fl(50 + 40 * n);
        for (int k = 0; k < 360 / p->step; ++k) {
            const float a = fl(r0 + p->step * k);
            // Each random draw has its own statement, which fixes the order x, y, heading. Inside
            // one argument list C++ would leave that order open.
            const int jx = MyMathUtil::random(-20, 20);
            const float x = c.polarX(radius, a) + fl(jx);
            const int jy = MyMathUtil::random(-20, 20);
            const float y = c.polarY(radius, a) + fl(jy);
            const int ja = MyMathUtil::random(-10, 10);
            BulletRecord r = singleShot(even ? kEnemyBulletBigBallRed : kEnemyBulletBigBallBlue, 0, 1);
            r.x = x;
            r.y = y;
            r.moveAngle = a + fl(ja);
            // The turn and its range must change sign together, so that the range lies on the side
            // the ball is turning to.
            r.angleSpeed = even ? p->turn : -p->turn;
            r.angleRange = even ? 180.0f : -180.0f;
            r.accel = 0.05f;
            r.speedLimit = p->limit;
            // The rings come 12 frames apart and wait 60, 40 and 20 frames, so they set off at
            // frames 60, 52 and 44 of the period. A fourth ring would wait 0 and a fifth would get
            // a negative count.
            r.waitFrames = static_cast<int16_t>(60 - 20 * n);
            r.phaseDelay = 60;
            r.phaseFrames = -1;
            r.outCheckDelay = 100;
            c.fire(r);
        }
        c.word(0) = n + 1;
    }
    if (everyFrom(c.f, 151, p->riceStep)) {
        c.sound(kSeShot3);
        c.fire(randomRing(kEnemyBulletRice2Blue, 2.5f, p->riceWays, 2, 6, -0.3f));
    }
}

void phase14(PatternCall& c) {
    struct Row { int period, rows, jump; };
    static constexpr Row kRows[4] = {{15, 2, 30}, {12, 2, 24}, {12, 3, 24}, {10, 4, 20}};
    c.wander(stage03Wander());
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    // Each volley starts a row higher, up to y = 500.
    const int y0 = std::min(260 + 16 * c.word(0), 500);
    // Columns and rows lie on a grid of 16 units: x runs from 0 to 320, and the rows of one volley
    // differ in height, so two equal column draws stack up instead of overlapping. The upper rows
    // stand above the cap, up to 548 on Lunatic.
    for (int i = 0; i < p->rows; ++i) {
        const int column = MyMathUtil::random(0, 20);
        BulletRecord r = singleShot(kEnemyBulletSmallBallBlue, 16);
        r.x = fl(16 * column);
        r.y = fl(y0 + 16 * i);
        r.moveAngle = 270;
        r.outCheckDelay = 100;
        // Stands 30 frames, then drops 16 units every `jump` frames.
        r.funcNo = 47;
        r.funcParam1 = 30;
        r.funcParam2 = static_cast<int16_t>(p->jump);
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase15(PatternCall& c) {
    struct Row { int period, turn; float limit2; int riceStep, riceWays; };
    static constexpr Row kRows[4] = {{15, 33, 1.2f, 60, 10}, {10, 29, 1.5f, 50, 20}, {8, 17, 2.0f, 40, 24},
                                     {5, 11, 2.0f, 30, 30}};
    // The single-precision step just above 15 degrees.
    const float kKink = std::nextafter(15.0f, 16.0f);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        c.sound(kSeShot2);
        const int a = p->turn * c.word(0);
        // The second spiral negates a, the turn, the range and the kink, which makes it the mirror
        // image of the first. With turn 33 and word 0 at 2, the first starts its arms from 66
        // degrees and the second from -66.
        for (int spiral = 0; spiral < 2; ++spiral) {
            const float sign = spiral == 0 ? 1.0f : -1.0f;
            for (int k = 0; k < 4; ++k) {
                BulletRecord r = singleShot(spiral == 0 ? kEnemyBulletBeanGreen : kEnemyBulletBeanBlue, 1.8f);
                r.moveAngle = fl(spiral == 0 ? a + 90 * k : 90 * k - a);
                r.angleSpeed = 0.3f * sign;
                r.angleRange = 180 * sign;
                // Turning 0.3 a frame through the 50 frames of phaseDelay makes 15 degrees, so the
                // second heading carries on from where the first turn has arrived, and the bean
                // then bends back. A new turn rate or delay needs a new kink.
                r.moveAngle2 = r.moveAngle + kKink * sign;
                r.angleSpeed2 = -0.3f * sign;
                r.angleRange2 = -180 * sign;
                r.phaseDelay = 50;
                r.phaseFrames = 10;
                r.speed2 = 1.2f;
                r.accel2 = 0.01f;
                r.speedLimit2 = p->limit2;
                r.outCheckDelay = 200;
                c.fire(r);
            }
        }
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 1, p->riceStep)) {
        c.sound(kSeShot2);
        c.fire(randomRing(kEnemyBulletRice2Green, 1.5f, p->riceWays));
    }
}

void phase16(PatternCall& c) {
    struct Row { int cadence, turn; };
    static constexpr Row kRows[4] = {{10, 36}, {10, 36}, {8, 29}, {5, 18}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The reset has to come before the burst test returns. On Hard f = 300 is not a multiple of 8,
    // so the first volley of that period is at f = 304 and needs n to be 0 already.
    if (every(c.f, 300)) {
        c.soundFile(playfiles::Sound::Boon);
        c.word(0) = 0;
    }
    // Both tests on f itself: on Hard the periods alternate 10 and 9 volleys.
    if (!burst(c.f, 300, 74, p->cadence)) return;
    const int n = c.word(0);
    // One radius draw serves all six familiars of a volley, while each draws its own angle below.
    const int jr = MyMathUtil::random(-3, 3);
    // Past n = 10 on Lunatic the radius goes negative: the familiar starts on
    // the far side of the boss from its heading.
    const float radius = fl(60 - 6 * n + jr);
    // Apart from the jitter the arms mirror each other about 270 degrees: they start at 180 and
    // 360 and meet straight below the boss once turn * n is 90. The three familiars of an arm
    // share this base angle and differ in their jitter and in the value 4, 6 or 8.
    for (int arm = 0; arm < 2; ++arm) {
        for (int j = 0; j < 3; ++j) {
            const int e = MyMathUtil::random(-10, 10);
            const float a = fl(arm == 0 ? 180 + p->turn * n + e : 360 - p->turn * n + e);
            c.spawnFamiliar(10306106, c.polarX(radius, a), c.polarY(radius, a), a, 100, 10000, 300, 4 + 2 * j, 0, 0,
                            0, kEnemyBulletOrb2);
        }
    }
    c.word(0) = n + 1;
}

void phase17(PatternCall& c) {
    // Only the first `count` offsets are used. The rest are zero-filled, and since 0 is also a
    // real offset the count cannot be worked out from the array.
    struct Stretch { int kind, top, count; int offsets[4]; };
    struct Row { int step; Stretch stretches[3]; };
    static constexpr Row kRows[4] = {
        {30, {{kEnemyBulletRice2Blue, 2, 1, {0}}, {kEnemyBulletRice2Purple, 2, 1, {0}}, {kEnemyBulletRice2Red, 3, 1, {0}}}},
        {20, {{kEnemyBulletRice2Blue, 2, 1, {0}}, {kEnemyBulletRice2Purple, 2, 2, {0, 90}},
              {kEnemyBulletRice2Red, 3, 2, {0, 60}}}},
        {14, {{kEnemyBulletRice2Blue, 2, 2, {0, 120}}, {kEnemyBulletRice2Purple, 2, 3, {0, 90, 180}},
              {kEnemyBulletRice2Red, 3, 3, {0, 60, 120}}}},
        {10, {{kEnemyBulletRice2Blue, 2, 3, {0, 120, 240}}, {kEnemyBulletRice2Purple, 2, 4, {0, 90, 180, 270}},
              {kEnemyBulletRice2Red, 3, 4, {0, 60, 120, 180}}}},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The cage round (160, 260), the same at every level, shrinking 0.1 a
    // ring; word 12 keeps its radius for the inward shots.
    if (every(c.f, 6)) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        const float radius = narrow(200 - 0.1 * n);
        // Stored before the inward shots read it in the same call, so they start on the newest
        // ring. Ten rings, or 60 frames, take one unit off the radius.
        c.wordF(12) = radius;
        for (int ring = 0; ring < 2; ++ring) {
            for (int k = 0; k < 15; ++k) {
                const float a = fl((ring == 0 ? 2 * n : -2 * n) + 24 * k);
                BulletRecord r = singleShot(ring == 0 ? kEnemyBulletRiceBlue : kEnemyBulletRiceRed, 1.5f);
                // A fixed point that lands on exactly -1 must not read as the boss's.
                r.x = offBossCoord(160 + radius * MyMathUtil::cos(a), -1.1f);
                r.y = offBossCoord(260 + radius * MyMathUtil::sin(a), -1.1f);
                r.moveAngle = a;
                r.waitFrames = 10;
                c.fire(r);
            }
        }
        c.word(0) = n + 1;
    }
    if (!everyFrom(c.f, 121, p->step)) return;
    // The sound and the draw of r0 come before the test for 3200, so both carry on at each step
    // after the last inward shot.
    c.sound(kSeShot2);
    const int r0 = MyMathUtil::random(1, 360);
    const float radius = c.wordF(12);
    // The inward shots change at f = 900 and 1800 and stop at 3200.
    if (c.f >= 3200) return;
    const Stretch& s = p->stretches[c.f < 900 ? 0 : c.f < 1800 ? 1 : 2];
    for (int i = 0; i < s.count; ++i) {
        const float b = fl(r0 + s.offsets[i]);
        const int e = MyMathUtil::random(-20, 20);
        const int v = MyMathUtil::random(0, s.top);
        BulletRecord r = singleShot(s.kind, narrow(0.3 + 0.1 * v));
        r.x = 160 + radius * MyMathUtil::cos(b);
        r.y = 260 + radius * MyMathUtil::sin(b);
        // Adding 180 to the position angle points the shot at the centre of the cage, and the draw
        // spreads it by up to 20 degrees to either side.
        r.moveAngle = b + 180 + fl(e);
        r.waitFrames = 10;
        c.fire(r);
    }
}

}  // namespace

// The table holds bodies without phase numbers, so their order is all that tells them apart;
// inserting one shifts those behind it. The unnamed namespace lets the other boss files use the
// same function names without a clash at link time.
void stage03Boss7(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
