// Stage 3, last boss: twin sprays that stop and turn, curving ring-bullet
// rings, balls standing up on a half-ring, note streams turning round the
// boss, curving arms, emitters on a great circle, and a last card whose
// stages switch on one after another as the boss's life drops.
#include "patterns/stage03_kit.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

// Two independent attacks: the rice clusters run from the start of the phase, and aimed bean
// volleys join them from f = 301. Neither uses a word, so nothing is carried from one frame to the
// next here.
void phase11(PatternCall& c) {
    struct Row { int period; float speed2; int beanStep; float beanSpeed; int volleys; };
    static constexpr Row kRows[4] = {{12, 1.2f, 180, 2.0f, 6}, {9, 1.8f, 120, 2.2f, 6}, {6, 2.0f, 90, 3.0f, 8},
                                     {3, 2.5f, 60, 3.0f, 8}};
    c.wander(stage03Wander(600, 500, 100));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        c.sound(kSeShot2);
        // Two clusters of five with their own origin and heading; red ones
        // turn back by 200 degrees, blue ones by 160.
        const int kinds[2] = {kEnemyBulletRiceRed, kEnemyBulletRiceBlue};
        // Both turns are a full reversal bent by 20 degrees, one to each side. A cluster with r0 =
        // 100 has its middle bullet go back along 300 degrees if red and 260 if blue.
        const int turns[2] = {200, 160};
        for (int cluster = 0; cluster < 2; ++cluster) {
            // Origin and heading are drawn once for the cluster, not once for each bullet, which
            // keeps its five bullets together within a wedge of 8 degrees.
            const int ox = MyMathUtil::random(-40, 40);
            const int oy = MyMathUtil::random(-40, 40);
            const int r0 = MyMathUtil::random(1, 360);
            for (int d = -4; d <= 4; d += 2) {
                BulletRecord r = singleShot(kinds[cluster], 3.6f);
                r.x = c.x + fl(ox);
                r.y = c.y + fl(oy);
                r.moveAngle = fl(r0 + d);
                r.moveAngle2 = r.moveAngle + fl(turns[cluster]);
                // Sixty steps of -0.06 take away exactly the starting 3.6, so the rice stands
                // still when phaseDelay runs out and can turn on the spot. Change the three values
                // together.
                r.accel = -0.06f;
                r.phaseDelay = 60;
                r.phaseFrames = 15;
                r.speed2 = p->speed2;
                c.fire(r);
            }
        }
    }
    if (everyFrom(c.f, 301, p->beanStep)) {
        c.sound(kSeShot3);
        BulletRecord r = singleShot(kEnemyBulletBeanBlue, p->beanSpeed);
        r.moveAngle = c.aim();
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = 4;
        // Each further volley is slower, so the line stretches out in flight: on the first row the
        // six volleys go from 2.0 down to 1.0.
        r.volleySpeedStep = -0.2f;
        c.fire(r);
    }
}

void phase12(PatternCall& c) {
    struct Row { int period, ways; float speed; int step; float turn; double base, rise;
                 int ballStep; float ballSpeed, ballAccel, ballLimit; int ballWays; };
    static constexpr Row kRows[4] = {{18, 10, 3, 30, 0.1f, 0.8, 0.1, 180, 4, -0.1f, 1.2f, 8},
                                     {12, 15, 3, 20, 0.2f, 1.0, 0.2, 120, 4, -0.1f, 1.5f, 12},
                                     {9, 15, 4, 10, 0.3f, 1.2, 0.2, 90, 5, -0.2f, 2.0f, 15},
                                     {6, 20, 4, 10, 0.3f, 1.5, 0.2, 60, 6, -0.2f, 2.0f, 18}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Word 0 counts the rings of the 400-frame period, word 1 the periods:
    // odd ones step and turn their rings one way, even ones the other.
    c.periodStart(every(c.f, 400), 0, 1);
    if (burst(c.f, 400, 287, p->period)) {
        c.sound(kSeJingle);
        const int n = c.word(0);
        const bool even = !c.odd(1);
        BulletRecord r = ringShot(kEnemyBulletRingCyan, p->speed, p->ways);
        // A ring of 10 looks the same after 36 degrees, so the first row's step of 30 appears as a
        // step of 6 in the opposite direction. Changing the number of ways therefore changes the
        // apparent turn as well.
        r.moveAngle = fl(even ? -p->step * n : p->step * n);
        r.accel = -0.1f;
        // The limit climbs over four rings and then falls back, which keeps neighbouring rings
        // from travelling at one speed: 0.8, 0.9, 1.0, 1.1 and again 0.8 on the first row.
        r.speedLimit = narrow(p->base + p->rise * (n % 4));
        // After 30 frames of flight they turn `turn` degrees a frame, for good.
        r.moveAngle2 = even ? -p->turn : p->turn;
        r.angleRange2 = 3;
        // With this function moveAngle2 holds the turn per frame, not a second heading, and
        // funcParam1 holds the 30 frames before it begins.
        r.funcNo = 40;
        r.funcParam1 = 30;
        c.fire(r);
        c.word(0) = n + 1;
    }
    if (everyFrom(c.f, 201, p->ballStep)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletBigBallBlue, p->ballSpeed, p->ballWays, 1);
        // The 10 degrees take the ring off the direct line to the ship. With 18 balls, 20 degrees
        // apart, the ship's direction lies midway between two of them; with 8 balls it is 10
        // degrees from one and 35 from the next.
        r.moveAngle = c.aim() + 10;
        r.accel = p->ballAccel;
        r.speedLimit = p->ballLimit;
        r.waitFrames = 10;
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { int period, count; double base; int top; };
    static constexpr Row kRows[4] = {{18, 3, 0.6, 6}, {12, 5, 0.8, 6}, {9, 8, 1.0, 8}, {6, 10, 1.4, 10}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Word 12 keeps the ship's direction, taken anew every 600 frames.
    if (every(c.f, 600)) c.wordF(12) = c.aim();
    if (!every(c.f, p->period)) return;
    c.sound(kSeShot2);
    for (int i = 0; i < p->count; ++i) {
        // The angle lies between 180 and 360 degrees, so the balls appear on the lower half round
        // the boss, 60 to 120 units out.
        const int a = 270 + MyMathUtil::random(-90, 90);
        const int d = MyMathUtil::random(60, 120);
        const int r0 = MyMathUtil::random(1, 360);
        const int v = MyMathUtil::random(0, p->top);
        const int q = MyMathUtil::random(0, 20);
        float dir = fl(r0);
        // q has 21 equally wide values and 6 of them pass, so about two balls in seven go towards
        // the stored direction, within 30 degrees. The others keep the random heading r0.
        if (q <= 5) {
            const int e = MyMathUtil::random(-30, 30);
            dir = c.wordF(12) + fl(e);
        }
        BulletRecord r = singleShot(kEnemyBulletSmallBallBlue, 0);
        c.placeAt(r, fl(d), fl(a));
        r.moveAngle = dir;
        // The balls are placed with speed 0 and gather speed from rest, each up to its own limit:
        // 0.6 to 1.2 on the first row.
        r.accel = 0.1f;
        r.speedLimit = narrow(p->base + 0.1 * v);
        c.fire(r);
    }
}

void phase14(PatternCall& c) {
    struct Row { int period; float speeds[3]; int volleys; float speedStep; };
    static constexpr Row kRows[4] = {{18, {1.6f, 1.4f, 0}, 3, -0.2f}, {12, {2.0f, 1.8f, 0}, 4, -0.3f},
                                     {9, {2.2f, 2.0f, 1.8f}, 3, -0.25f}, {6, {2.6f, 2.4f, 2.2f}, 4, -0.25f}};
    // Each stream: its reversal counter, its angle word, its step, kind, the
    // fan's turn per volley, and whether it adds one more degree afterwards.
    struct Stream { int counter, angle, step, kind, volleyTurn; bool extra; };
    static constexpr Stream kStreams[3] = {{0, 1, 11, kEnemyBulletNoteYellow, -3, false},
                                           {2, 3, 9, kEnemyBulletNoteRed, -5, true},
                                           {4, 5, 9, kEnemyBulletNotePurple, -7, false}};
    c.wander(stage03Wander(300, 200, 100));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The first two rows give their third stream a speed of 0; the count of 2 keeps that entry
    // from being used.
    const int streams = c.level() >= kLevelHard ? 3 : 2;
    // The reversal counters move before the cadence test and before the angles are stepped, so a
    // reversal already holds for a volley on the same frame. With periods of 300, 400 and 500 the
    // three streams change direction together only every 6000 frames.
    if (every(c.f, 300)) c.word(0) += 1;
    if (every(c.f, 400)) c.word(2) += 1;
    if (streams == 3 && every(c.f, 500)) c.word(4) += 1;
    if (!every(c.f, p->period)) return;
    for (int s = 0; s < streams; ++s) {
        const Stream& st = kStreams[s];
        c.sound(kSeShot2);
        c.word(st.angle) += c.odd(st.counter) ? -st.step : st.step;
        const float a = fl(c.word(st.angle));
        for (int side = 0; side < 2; ++side) {
            BulletRecord r = singleShot(st.kind, p->speeds[s], 1);
            // The two notes start on opposite sides of the boss, and each heads 20 degrees
            // clockwise of straight outward (160 = 180 - 20), so the pair looks the same after
            // half a turn.
            c.placeAt(r, 30, a + 180 * side);
            r.moveAngle = a + (side == 0 ? -20.0f : 160.0f);
            r.volleyCount = static_cast<int16_t>(p->volleys);
            r.volleyInterval = 4;
            r.volleyAngleStep = static_cast<int16_t>(st.volleyTurn);
            r.volleySpeedStep = p->speedStep;
            c.fire(r);
        }
        // Added after the volley has used the angle, so it counts towards the next one. The red
        // stream thus moves 10 degrees a volley one way (9 + 1) but only 8 the other way (-9 + 1),
        // and its angles do not fall back on the old ones after a reversal.
        if (st.extra) c.word(st.angle) += 1;
    }
}

void phase15(PatternCall& c) {
    struct Row { int period, reach, perDirection, riceStep; float riceSpeed; int riceWays; };
    static constexpr Row kRows[4] = {{18, 20, 1, 90, 1.2f, 10}, {18, 20, 2, 60, 1.5f, 20}, {18, 70, 3, 45, 1.8f, 24},
                                     {12, 45, 3, 30, 1.8f, 30}};
    // Ball kind by the draw 1..3, per arm; big balls glow.
    static constexpr int kArmKinds[2][3] = {
        {kEnemyBulletSmallBallBlue, kEnemyBulletMidBallBlue, kEnemyBulletBigBallBlue},
        {kEnemyBulletSmallBallGreen, kEnemyBulletMidBallGreen, kEnemyBulletBigBallGreen}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Reset apart from the burst, because f = 400 is not a multiple of 18 and the first group of
    // that period only comes at f = 414.
    if (every(c.f, 400)) c.word(0) = 0;
    if (burst(c.f, 400, 71, p->period)) {
        c.sound(kSeJingle);
        const int n = c.word(0);
        // The 72-frame window holds four groups at a period of 18 and six at 12, so n ends at 3 or
        // 5. That sets the reach: 120 units on the first row, 270 on Hard and 285 on Lunatic.
        const float radius = fl(60 + p->reach * n);
        for (int arm = 0; arm < 2; ++arm) {
            const int sign = arm == 0 ? -1 : 1;
            for (int k = 0; k < 6; ++k) {
                // The two arms start on the same six directions and move apart by 7 degrees a
                // group each: for k = 0 and n = 2 they stand at 16 and 44 degrees.
                const int a = 30 + 60 * k + sign * 7 * n;
                for (int j = 0; j < p->perDirection; ++j) {
                    const int pick = MyMathUtil::random(1, 3);
                    const int jx = MyMathUtil::random(-15, 15);
                    const int jy = MyMathUtil::random(-15, 15);
                    const int jm = MyMathUtil::random(-20, 20);
                    BulletRecord r = singleShot(kArmKinds[arm][pick - 1], 0, pick == 3 ? 1 : 0);
                    r.x = c.polarX(radius, fl(a)) + fl(jx);
                    r.y = c.polarY(radius, fl(a)) + fl(jy);
                    r.moveAngle = fl(a + sign * 120 + jm);
                    r.angleSpeed = 0.1f * fl(sign);
                    r.angleRange = fl(120 * sign);
                    r.accel = 0.02f;
                    r.speedLimit = 1.5f;
                    // The groups of one burst span at most 60 frames, less than this wait, so the
                    // whole figure is in place before its first balls set off.
                    r.waitFrames = 80;
                    r.outCheckDelay = 300;
                    r.volleyWait = static_cast<int16_t>(arm == 0 ? 0 : 2);
                    c.fire(r);
                }
            }
        }
        c.word(0) = n + 1;
    }
    if (everyFrom(c.f, 201, p->riceStep)) {
        c.sound(kSeShot3);
        c.fire(randomRing(kEnemyBulletRice2Blue, p->riceSpeed, p->riceWays));
    }
}

// The fixed point of the great circle (radius 200 round (160, 260)) at angle b.
template <class Record>
void onGreatCircle(Record& r, float b) {
    // The centre is a fixed point of the field, so the circle does not follow the boss. Angle 0
    // gives (360, 260) and angle 90 gives (160, 460).
    r.x = 160 + 200 * MyMathUtil::cos(b);
    r.y = 260 + 200 * MyMathUtil::sin(b);
}

void phase16(PatternCall& c) {
    struct Star { int kind, offset; };
    // In each row stepAngle equals starStep, so the star points go round at one degree a frame,
    // the same pace as the rice points, and stay about a quarter circle ahead of them. Changing
    // only one of the two values makes the pairs drift.
    struct Row { int riceVolleys, starStep, stepAngle; float starSpeed; int stars; Star list[3]; };
    static constexpr Row kRows[4] = {
        {1, 12, 12, 0.35f, 2, {{kEnemyBulletSmallStarCyan, 0}, {kEnemyBulletSmallStarBlue, 180}}},
        {1, 8, 8, 0.45f, 2, {{kEnemyBulletSmallStarCyan, 0}, {kEnemyBulletSmallStarBlue, 180}}},
        {2, 6, 6, 0.5f, 3,
         {{kEnemyBulletSmallStarCyan, 0}, {kEnemyBulletSmallStarBlue, 120}, {kEnemyBulletSmallStarPurple, 240}}},
        {2, 4, 4, 0.55f, 3,
         {{kEnemyBulletSmallStarCyan, 0}, {kEnemyBulletSmallStarBlue, 120}, {kEnemyBulletSmallStarPurple, 240}}},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The slow pair: rice on seven of every ten even frames, the sound on all.
    if (c.f % 2 == 0) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        if (n % 10 <= 6) {
            const int at[4] = {2 * n + 45, 2 * n + 225, 2 * n + 45, 2 * n + 225};
            // Entries 0 and 2 share one point, 1 and 3 the opposite one. Each point sends two
            // shots 20 degrees apart, and the opposite point repeats them turned by 180 degrees.
            const int dir[4] = {2 * n - 80, 2 * n + 100, 2 * n - 60, 2 * n + 120};
            for (int k = 0; k < 4; ++k) {
                BulletRecord r = singleShot(kEnemyBulletRiceRed, 2);
                onGreatCircle(r, fl(at[k]));
                r.moveAngle = fl(dir[k]);
                r.outCheckDelay = 60;
                r.volleyCount = static_cast<int16_t>(p->riceVolleys);
                r.volleyInterval = 6;
                r.volleySpeedStep = -0.5f;
                c.fire(r);
            }
        }
        // Counted on the silent beats too, so the points keep moving and the rice resumes further
        // round the circle after each gap.
        c.word(0) = n + 1;
    }
    // The stepping pair on odd frames; word 2 is the stars' base direction.
    if (c.f == 1) c.word(2) = MyMathUtil::random(1, 360);
    if (!everyFrom(c.f, 1, p->starStep)) return;
    c.sound(kSeShot2);
    const int m = c.word(1);
    // The star headings turn back 11 degrees a step while the points move forward. The heading
    // does not depend on the point, so both send out the same star directions, apart from a jitter
    // of up to 1.5 degrees.
    const int h = c.word(2) - 11 * m;
    for (const int at : {p->stepAngle * m + 135, p->stepAngle * m + 315}) {
        for (int i = 0; i < p->stars; ++i) {
            const int e = MyMathUtil::random(-3, 3);
            BulletRecord r = singleShot(p->list[i].kind, p->starSpeed);
            onGreatCircle(r, fl(at));
            r.moveAngle = narrow(h + p->list[i].offset + 0.5 * e);
            r.outCheckDelay = 60;
            c.fire(r);
        }
    }
    c.word(1) = m + 1;
}

// The last card's stages, by the life ratio r: 1, 0.75 and the Hard and
// Lunatic 0.5 compare in single precision, 0.35 and 0.3 in double, so 35 %
// exactly counts as at most 0.35 and 30 % exactly does not count as 0.3.
struct LifeStages { bool fans, stars, rings, upward; };
bool lifeStages(const PatternCall& c, LifeStages& on) {
    // A boss with no life left counts as ratio 0, which turns on each stage its level allows.
    const float r = c.boss.vitality >= 1 ? lifeQuotient(c) : 0.0f;
    if (r > 1.0f) return false;
    const bool hard = c.level() >= kLevelHard;
    on.fans = true;
    on.stars = r <= 0.75f;
    on.rings = hard ? r <= 0.5f : static_cast<double>(r) <= 0.35;
    // The thresholds add up: a lower ratio keeps the earlier stages on. At 0.4, Hard has stars and
    // rings but no upward fans, while the two lower levels have only the stars added. Writing 0.3f
    // here would also let in a ratio of exactly 30 %.
    on.upward = hard && static_cast<double>(r) <= 0.3;
    return true;
}

// Each stage counts in words of its own, so one that switches on late starts at its first colour,
// and its step does not disturb the others. A false result from lifeStages ends the call before
// any word changes.
void phase17(PatternCall& c) {
    // An upStep of 0 marks the levels without stage E. The test of on.upward must stay in front of
    // the step test, so that the 0 is not used as a period.
    struct Row { int fanStep; float fanSpeed; int fanWays, fanVolleys; float fanStepSpeed; int laserStep, laserTurn,
                 laserAt1, laserAt2; float laserLength, laserSpeed; int starStep; double starBase; int starTop,
                 ringStep; float ringLimit; int ringWays, upStep; };
    static constexpr Row kRows[4] = {
        {18, 1.5f, 2, 2, -0.3f, 16, 36, 108, 72, 15, 1.5f, 18, 0.5, 6, 60, 1.2f, 8, 0},
        {12, 1.8f, 3, 3, -0.3f, 12, 24, 114, 66, 15, 1.5f, 12, 0.6, 6, 30, 1.5f, 15, 0},
        {9, 2.0f, 4, 3, -0.15f, 8, 18, 108, 72, 28, 2.0f, 8, 1.0, 8, 30, 1.8f, 15, 120},
        {6, 2.5f, 4, 4, -0.15f, 8, 18, 108, 72, 28, 2.0f, 6, 1.0, 10, 20, 2.0f, 20, 100},
    };
    static constexpr int kRice[7] = {kEnemyBulletRiceYellow, kEnemyBulletRiceOrange, kEnemyBulletRiceRed,
                                     kEnemyBulletRicePurple, kEnemyBulletRiceBlue,   kEnemyBulletRiceCyan,
                                     kEnemyBulletRiceGreen};
    static constexpr int kRings[7] = {kEnemyBulletRingGreen,  kEnemyBulletRingYellow, kEnemyBulletRingAmber,
                                      kEnemyBulletRingRed,    kEnemyBulletRingPurple, kEnemyBulletRingBlue,
                                      kEnemyBulletRingCyan};
    static constexpr int kUpward[6] = {kEnemyBulletMidStarYellow, kEnemyBulletMidStarRed,  kEnemyBulletMidStarPurple,
                                       kEnemyBulletMidStarBlue,   kEnemyBulletMidStarCyan, kEnemyBulletMidStarGreen};
    const Row* p = levelRow(kRows, c.level());
    LifeStages on{};
    if (!p || !lifeStages(c, on)) return;
    // Stage A: coloured fans in 360-frame periods (word 0 the fans of the
    // period, word 1 the periods).
    c.periodStart(every(c.f, 360), 0, 1);
    // The last 60 frames of a period stay empty. All four fan steps divide 360, so each period
    // holds the same number of fans, 17 on the first row.
    if (every(c.f, p->fanStep) && c.f % 360 <= 299) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        const bool odd = c.odd(1);
        BulletRecord r = ringShot(kRice[n % 7], p->fanSpeed, p->fanWays);
        r.moveAngle = fl(odd ? 12 * n : -12 * n);
        r.volleyCount = static_cast<int16_t>(p->fanVolleys);
        r.volleyInterval = 1;
        // The volleys lean against the turn of the fans: on an odd period fan 5 starts at 60
        // degrees and its second volley goes to 53.
        r.volleyAngleStep = static_cast<int16_t>(odd ? -7 : 7);
        r.volleySpeedStep = p->fanStepSpeed;
        c.fire(r);
        c.word(0) = n + 1;
    }
    // Stage B: pairs of rice lasers stepping apart round the boss.
    if (everyFrom(c.f, 1, p->laserStep)) {
        c.sound(kSeLaser1);
        const int k = c.word(2);
        // laserAt1 and laserAt2 add up to 180 in each row, so the two lasers mirror each other
        // about the vertical through the boss. On the first row k = 1 puts them at 144 and 36
        // degrees; the headings, 40 degrees off to either side, keep the mirror.
        const int at[2] = {p->laserTurn * k + p->laserAt1, p->laserAt2 - p->laserTurn * k};
        for (int i = 0; i < 2; ++i) {
            LaserRecord r = singleLaser(kEnemyLaserRiceRed + k % 7, p->laserSpeed, p->laserLength);
            r.waySpread = 0;
            c.placeAt(r, 80, fl(at[i]));
            r.moveAngle = fl(at[i] + (i == 0 ? 40 : -40));
            c.fire(r);
        }
        c.word(2) = k + 1;
    }
    // Stage C: pairs of falling stars of one colour.
    if (on.stars && everyFrom(c.f, 3, p->starStep)) {
        c.sound(kSeShot2);
        // Drawn once for both stars. The draw starts at 1, so white itself does not come up, and
        // the sum relies on the seven kinds after white being numbered in sequence.
        const int colour = MyMathUtil::random(1, 7);
        for (int i = 0; i < 2; ++i) {
            const int x = MyMathUtil::random(0, 320);
            const int j = MyMathUtil::random(-10, 10);
            const int v = MyMathUtil::random(0, p->starTop);
            BulletRecord r = singleShot(kEnemyBulletSmallStarWhite + colour, narrow(p->starBase + 0.1 * v));
            r.x = fl(x);
            r.y = 500;
            r.moveAngle = narrow(270 + 0.5 * j);
            r.outCheckDelay = 30;
            c.fire(r);
        }
    }
    // Stage D: ring bursts cycling through seven colours.
    if (on.rings && everyFrom(c.f, 5, p->ringStep)) {
        c.sound(kSeShot3);
        BulletRecord r = randomRing(kRings[c.word(3) % 7], 4, p->ringWays);
        r.accel = -0.1f;
        r.speedLimit = p->ringLimit;
        c.fire(r);
        c.word(3) += 1;
    }
    // Stage E (Hard and Lunatic): wide upward fans of stars.
    if (on.upward && everyFrom(c.f, 7, p->upStep)) {
        c.sound(kSeJingle);
        BulletRecord r = singleShot(kUpward[c.word(4) % 6], 2);
        r.moveAngle = 90;
        r.wayCount = 15;
        // Fifteen ways 22 degrees apart span 14 * 22 = 308 degrees, which leaves 52 degrees of the
        // circle open.
        r.waySpread = 22;
        r.volleyCount = 2;
        r.volleyInterval = 20;
        r.volleySpeedStep = -0.6f;
        c.fire(r);
        c.word(4) += 1;
    }
}

}  // namespace

// The bodies keep no state of their own: their statics are constant tables, and what must last
// from one frame to the next is in the words of c. Several phases use the same word numbers for
// different things.
void stage03Boss8(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
