// Stage 2, sixth boss: turning rice fans, butterfly columns that drift up the
// field, aimed butterflies, counter-turning wedge rings, swirling butterflies,
// a swaying corridor and the splitting butterfly bursts of the last card.
#include <algorithm>

#include "patterns/stage02_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// A fan of large blue balls at the ship (phases 13 and 15).
void aimedBigBalls(PatternCall& c, float speed, int ways, float spread) {
    c.sound(kSeShot3);
    BulletRecord r = singleShot(kEnemyBulletBigBallBlue, speed, 1);
    r.wayCount = static_cast<int16_t>(ways);
    r.waySpread = spread;
    r.moveAngle = c.aim();
    c.fire(r);
}

// Rice and mid balls run on the same 200-frame cycle but keep separate state: words 0 and 1 hold
// the rice's firing count and side, words 2 and 3 the balls'. The counts grow only when something
// is fired, so the turn goes by firings and not by frames.
void phase11(PatternCall& c) {
    struct Row { int riceCadence; float riceSpeed; int ways; float spread, turn; int ballCadence; float ballTurn, ballSpeed; int balls; };
    static constexpr Row kRows[4] = {{18, 1.5f, 6, 18, 33, 30, 28, 1.0f, 2},
                                     {12, 2, 9, 12, 22, 20, 22, 1.2f, 2},
                                     {9, 2.5f, 12, 9, 11, 15, 15, 1.4f, 3},
                                     {6, 3, 18, 6, 11, 10, 16, 1.5f, 4}};
    c.wander({.period = 400, .moveFrames = 100, .moveFirst = true});
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 200), 0, 1);
    if (burst(c.f, 200, 179, p->riceCadence)) {
        c.sound(kSeShot2);
        BulletRecord r = singleShot(c.odd(1) ? kEnemyBulletRiceCyan : kEnemyBulletRiceYellow, p->riceSpeed);
        r.wayCount = static_cast<int16_t>(p->ways);
        r.waySpread = p->spread;
        // The two cases mirror each other left to right, since 180 - (-33n) is 180 + 33n. On the
        // first row the firing with n = 2 heads at -66 degrees on an odd count and at 246 on an
        // even one.
        r.moveAngle = c.odd(1) ? -p->turn * fl(c.word(0)) : 180 + p->turn * fl(c.word(0));
        c.fire(r);
        c.word(0) += 1;
    }
    c.periodStart(every(c.f, 200), 2, 3);
    // The balls' window lags one frame: at cadence 30, frame 180 leaves remainder 179 and still
    // fires; at cadence 20, frame 200 leaves 199 and is silent. Frames 0 and 200 return here, so
    // the period start has to come before this line. Testing c.f < 1 first keeps -1 out of
    // shotRemainder.
    if (c.f < 1 || !every(c.f, p->ballCadence) || shotRemainder(c.f - 1, 200) > 179) return;
    c.sound(kSeJingle);
    // The odd and even cases are swapped against the rice, so on equal counts the balls set out
    // from the opposite side and turn the other way.
    const float base = c.odd(3) ? 180 + p->ballTurn * fl(c.word(2)) : -p->ballTurn * fl(c.word(2));
    for (int i = 0; i < p->balls; ++i) {
        BulletRecord r = singleShot(c.odd(3) ? kEnemyBulletMidBallYellow : kEnemyBulletMidBallCyan, 0);
        r.moveAngle = base + randomF(-10, 10);
        r.speed = randomStep(p->ballSpeed, 0.1f, 0, 8);
        c.fire(r);
    }
    c.word(2) += 1;
}

void phase12(PatternCall& c) {
    // In all four rows count times rowStep is 480 (10 x 48, 20 x 24, 30 x 16, 40 x 12), so a
    // denser column still covers the same height. Changing one of the two needs the other changed
    // with it.
    struct Row { int cadence, count, spacing, rowStep, jitter, wait; float ringSpeed; int volleys; float speedStep; };
    static constexpr Row kRows[4] = {{40, 10, 120, 48, 30, 12, 1.5f, 1, -0.4f},
                                     {40, 20, 120, 24, 20, 12, 2.2f, 2, -1},
                                     {30, 30, 90, 16, 10, 9, 3, 4, -0.4f},
                                     {20, 40, 60, 12, 10, 6, 3.5f, 6, -0.4f}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 220), 0, 1);
    // Column rows wait their turn and keep appearing long after the firing that made them, so this
    // sound has its own six-frame clock and is not tied to the firing below.
    if (every(c.f, 6)) c.sound(kSeShot2);
    if (burst(c.f, 220, 119, p->cadence)) {
        const int a = MyMathUtil::random(0, 20);
        const int b = MyMathUtil::random(0, 40);
        const int turn = MyMathUtil::random(0, 360);
        const int n = c.word(0);
        for (int i = 0; i < p->count; ++i) {
            const int jx = MyMathUtil::random(-2, 2);
            const int jy = MyMathUtil::random(-p->jitter, p->jitter);
            // The sway moves 31 degrees along its wave per row and stays within 75 degrees. With
            // ja added the heading lies between 5 and 175 degrees, so a butterfly always has some
            // upward motion.
            const float sway = 75 * MyMathUtil::sin(fl(turn + 31 * i));
            const int ja = MyMathUtil::random(-10, 10);
            // Columns step inward from the left edge or, mirrored, from the right. With spacing
            // 120, n = 0, 1, 2 puts them near 0, 120 and 240 from that edge; n = 3 would already
            // be past the 320-wide field.
            int x = c.odd(1) ? a + p->spacing * n + jx : 320 - a - p->spacing * n - jx;
            // A column that lands exactly on -1 would be read as "from the
            // boss" when it fires, so it is pinned to the left edge instead.
            if (x == -1) x = 0;
            const int y = b + 480 - p->rowStep * i + jy;
            // All random draws for the row are made before this test, so a skipped row uses up as
            // many numbers as a fired one.
            if (y < 40) continue;  // below the field: this row of the column stays empty
            BulletRecord r = singleShot(c.odd(1) ? kEnemyBulletButterflyBlue : kEnemyBulletButterflyRed, 0.6f);
            r.x = fl(x);
            r.y = fl(y);
            r.moveAngle = 90 + sway + fl(ja);
            // Row 0 is the topmost and does not wait, so a column builds from the top down. On the
            // first row the tenth butterfly, near y = 48, waits 12 x 9 = 108 frames.
            r.volleyWait = static_cast<int16_t>(p->wait * i);
            c.fire(r);
        }
        c.word(0) = n + 1;
    }
    // Rings repeat every 240 frames against 220 for the columns, so they slip 20 frames later in
    // each column cycle: frame 121 of the first, then 141, then 161.
    if (!everyFrom(c.f, 121, 240)) return;
    c.sound(kSeJingle);
    BulletRecord r = ringShot(kEnemyBulletBigBallBlue, p->ringSpeed, 10, 1);
    r.moveAngle = 90;
    r.volleyCount = static_cast<int16_t>(p->volleys);
    r.volleyInterval = 4;
    // Ten ways stand 36 degrees apart, so a step of 18 puts each volley into the gaps of the one
    // before. If the number of ways changes, this has to stay half the new gap.
    r.volleyAngleStep = 18;
    r.volleySpeedStep = p->speedStep;
    c.fire(r);
}

void phase13(PatternCall& c) {
    struct Row { int cadence; float speed; int ballPeriod; float ballSpeed; int ways; float spread; };
    static constexpr Row kRows[4] = {
        {24, 1.5f, 180, 1.5f, 7, 22}, {18, 1.8f, 120, 2, 9, 17}, {9, 2, 90, 2.2f, 11, 14}, {6, 2, 60, 2.4f, 13, 12}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        c.sound(kSeShot2);
        BulletRecord r = singleShot(c.odd(0) ? kEnemyBulletButterflyPurple : kEnemyBulletButterflyRed, p->speed);
        r.x = c.x + randomF(-140, 140);
        r.y = c.y + randomF(-20, 60);
        // The aim is taken from the scattered starting point and not from her own position, so x
        // and y must be set before this line.
        r.moveAngle = c.aimFrom(r.x, r.y);
        r.wayCount = 5;
        r.waySpread = 25;
        c.fire(r);
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 181, p->ballPeriod)) aimedBigBalls(c, p->ballSpeed, p->ways, p->spread);
}

void phase14(PatternCall& c) {
    // base1 = word 2 + turn x word 0; base2 = word 2 + back - back x word 0,
    // cut toward zero (only Hard's half-degree step ever has a fraction).
    struct Row { int cadence, spacing, turn; double back; };
    static constexpr Row kRows[4] = {{12, 60, 36, 9}, {9, 36, 18, 6}, {6, 30, 6, 4.5}, {4, 24, 3, 3}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The starting angle is drawn once per cycle and kept in word 2. Drawing it at each firing
    // would break the steady turn of both rings.
    if (c.periodStart(every(c.f, 50), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, 50, 35, p->cadence)) return;
    c.sound(kSeJingle);
    const int n = c.word(0);
    const int start = c.word(2);
    // At n = 0 the second ring stands one step ahead of the start angle, and at n = 1 exactly on
    // it. For the cut, with back 4.5, start 10 and n = 2: 10 - 9 + 4.5 = 5.5 becomes 5.
    const int bases[2] = {start + p->turn * n, static_cast<int>(start - p->back * n + p->back)};
    const int kind = c.odd(1) ? kEnemyBulletWedgePurple : kEnemyBulletWedgeCyan;
    for (int ring = 0; ring < 2; ++ring) {
        const int sign = ring == 0 ? 1 : -1;
        for (int i = 0; i < 360 / p->spacing; ++i) {
            const float a = fl(bases[ring] + sign * p->spacing * i);
            const int jitter = MyMathUtil::random(-4, 4);
            // Later firings of a cycle are faster by 0.15 each and close on the earlier ones. The
            // jitter adds at most 0.2 either way, so the first ring runs between 0.8 and 1.2.
            BulletRecord r = singleShot(kind, static_cast<float>(1 + 0.15 * n + 0.05 * jitter), 1);
            c.placeAt(r, 5, a);
            r.moveAngle = a;
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

void phase15(PatternCall& c) {
    struct Row { int cadence; float speed; int ways, volleys, ballPeriod, balls; float spread; };
    static constexpr Row kRows[4] = {
        {30, 1.5f, 3, 3, 240, 7, 22}, {20, 1.8f, 4, 3, 180, 9, 17}, {15, 2.2f, 5, 4, 150, 11, 14}, {10, 2.5f, 6, 4, 120, 13, 12}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        c.sound(kSeShot2);
        const float x = c.x + randomF(-140, 140);
        const float y = c.y + randomF(-20, 20);
        const float a = randomAngle();
        // The turn rate lies between 0.05 and 0.29 degrees a frame. It is drawn once per firing,
        // so the whole ring and its later volleys curl alike.
        const float turn = 0.05f + 0.02f * randomF(0, 12);
        // Left of the middle they turn counter-clockwise, right of it clockwise.
        const bool left = x < 160;
        BulletRecord r = ringShot(left ? kEnemyBulletButterflyBlue : kEnemyBulletButterflyPurple, p->speed, p->ways);
        r.x = x;
        r.y = y;
        r.moveAngle = a;
        // The side is judged by the scattered x, not by where she stands, so bursts from one
        // position can curl either way. Speed and range must carry the same sign.
        r.angleSpeed = left ? turn : -turn;
        r.angleRange = left ? 180.0f : -180.0f;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = 8;
        c.fire(r);
    }
    if (everyFrom(c.f, 181, p->ballPeriod)) aimedBigBalls(c, 1.5f, p->balls, p->spread);
}

void phase16(PatternCall& c) {
    struct Row { int narrowest, ballPeriod, ways; float spread; };
    static constexpr Row kRows[4] = {{80, 200, 3, 50}, {70, 150, 3, 50}, {60, 120, 5, 30}, {50, 90, 5, 30}};
    c.wander({.period = 600, .moveFrames = 100, .step = 20, .xLow = 0.4, .xHigh = 0.6});
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The sway's starting phase is drawn once, ahead of the first row on this same frame, and then
    // held. A later redraw would make the corridor jump sideways.
    if (c.f == 0) c.word(11) = MyMathUtil::random(1, 360);
    if (every(c.f, 6)) {
        c.sound(kSeJingle);
        const int n = c.word(0);
        // The middle swings between 100 and 220. A full swing takes 360 / 6.5, about 55 rows, or
        // some 332 frames.
        const float cx = 160 + 60 * MyMathUtil::sin(static_cast<float>(6.5 * n + c.word(11)));
        // The half-width starts at 260 and loses 10 per row. It reaches 80 at n = 18 (frame 108)
        // on the first row and 50 at n = 21 (frame 126) on the last, before the aimed balls begin
        // at frame 201.
        const float w = fl(std::max(260 - 10 * n, p->narrowest));
        for (const float side : {1.0f, -1.0f}) {
            for (int i = 0; i < 7; ++i) {
                BulletRecord r = singleShot(kEnemyBulletButterflyPurple, 0, 1);
                r.outCheckDelay = 30;
                // Seven butterflies a side reach from the wall's inner edge outward in steps of
                // 20, and the scatter of 10 can push that edge into the corridor.
                r.x = cx + side * (w + fl(20 * i)) + randomF(-10, 10);
                r.y = 500 + randomF(-10, 10);
                r.moveAngle = 270 + randomF(-4, 4);
                r.speed = randomStep(1.5f, 0.1f, 0, 10);
                c.fire(r);
            }
        }
        c.word(0) = n + 1;
    }
    if (!everyFrom(c.f, 201, p->ballPeriod)) return;
    c.sound(kSeShot3);
    BulletRecord r = singleShot(kEnemyBulletMidBallCyan, 1.2f);
    r.wayCount = static_cast<int16_t>(p->ways);
    r.waySpread = p->spread;
    r.moveAngle = c.aim();
    c.fire(r);
}

void phase17(PatternCall& c) {
    struct Row { int cadence; float turn, split; int streams; float slowest; int ballPeriod; float limit; int ways; float spread; };
    static constexpr Row kRows[4] = {{18, 44, 150, 2, 0.4f, 60, 1, 5, 65},
                                     {12, 33, 150, 2, 0.5f, 40, 1.2f, 5, 65},
                                     {9, 13, 100, 3, 0.6f, 30, 1.4f, 7, 45},
                                     {6, 11, 100, 3, 0.8f, 20, 1.5f, 7, 45}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 340), 0, 1);
    if (burst(c.f, 340, 239, p->cadence)) {
        c.sound(kSeShot2);
        const float sign = c.odd(1) ? -1.0f : 1.0f;
        const float turn = p->turn * fl(c.word(0));
        for (int k = 0; k < 6; ++k) {
            const float a = 90 + sign * (60 * fl(k) - turn);
            for (int j = 0; j < p->streams; ++j) {
                BulletRecord r = singleShot(k % 2 == 0 ? kEnemyBulletButterflyCyan : kEnemyBulletButterflyPurple, 3.6f);
                // Losing 0.09 a frame, 3.6 is used up in exactly 40 frames, the same as
                // phaseDelay, so the butterfly has come to rest, some 72 units further out, when
                // its second phase is due. Speed, braking and delay must be changed together.
                r.accel = -0.09f;
                r.phaseDelay = 40;
                r.phaseFrames = 15;
                r.accel2 = 0.02f;
                r.speedLimit2 = 1;
                r.outCheckDelay = 60;
                c.placeAt(r, 60, a);
                r.moveAngle = a;
                // All streams of an arm share start, heading and first speed, so they look like
                // one butterfly until they part here. Stream 0 goes straight on; with a split of
                // 100 the others turn off by 100 and 200 degrees.
                r.moveAngle2 = a + sign * fl(j) * p->split;
                r.speed2 = p->slowest + 0.25f * fl(j);
                c.fire(r);
            }
        }
        c.word(0) += 1;
    }
    // The ball clock runs 120 frames behind the pattern clock.
    c.periodStart(everyFrom(c.f, 120, 400), 3, 4);
    // Ball cycles can begin on frames without a ball: at period 60 one begins at frame 520,
    // between the balls of 480 and 540. The period start must therefore stay ahead of this return.
    if (!everyFrom(c.f, 120, p->ballPeriod)) return;
    c.sound(kSeJingle);
    const float sign = c.odd(4) ? -1.0f : 1.0f;
    BulletRecord r = singleShot(kEnemyBulletBigBallBlue, 4, 1);
    r.accel = -0.2f;
    r.speedLimit = p->limit;
    r.wayCount = static_cast<int16_t>(p->ways);
    r.waySpread = p->spread;
    r.outCheckDelay = 120;
    r.moveAngle = sign * 28 * fl(c.word(3));
    r.angleSpeed = sign * 0.2f;
    r.angleRange = sign * 180;
    c.fire(r);
    c.word(3) += 1;
}

}  // namespace

void stage02Boss6(PatternCall& c) {
    // The bodies stand in phase order with phase 11 first, so a new phase belongs at the end.
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
