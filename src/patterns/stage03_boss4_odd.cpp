// Stage 3, fourth boss for the odd character group: curving star pairs from
// five turning points, a wheel of beams round a point near the middle, star
// rings spinning against each other, and a giant beam that shakes the screen.
#include "patterns/stage03_kit.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Indexed by the same k that spaces the turning points 72 degrees apart, so each point keeps its
// own colour from volley to volley. The loop in phase11 runs to a fixed 5, so the length here must
// match it.
constexpr int kFivePointStars[5] = {kEnemyBulletSmallStarRed, kEnemyBulletSmallStarYellow,
                                    kEnemyBulletSmallStarGreen, kEnemyBulletSmallStarBlue,
                                    kEnemyBulletSmallStarPurple};
constexpr int kFivePointMidStars[5] = {kEnemyBulletMidStarRed, kEnemyBulletMidStarYellow, kEnemyBulletMidStarGreen,
                                       kEnemyBulletMidStarBlue, kEnemyBulletMidStarPurple};
// The mid stars in the order the bursts cycle through them.
constexpr int kMidStarCycle[6] = {kEnemyBulletMidStarRed,  kEnemyBulletMidStarYellow, kEnemyBulletMidStarGreen,
                                  kEnemyBulletMidStarCyan, kEnemyBulletMidStarBlue,   kEnemyBulletMidStarPurple};

// Word 0 counts volleys and turns the five origins 17 degrees each time. With word 0 at 2, point k
// = 1 sits at 17 * 2 + 72 = 106 degrees on a circle of 50 round the boss.
void phase11(PatternCall& c) {
    struct Row { int period; float speed; };
    static constexpr Row kRows[4] = {{18, 1.2f}, {12, 1.8f}, {9, 2.0f}, {6, 2.6f}};
    // (direction offset, angleSpeed, angleRange): curving away in pairs.
    struct Curve { int offset; float turn, range; };
    // Range and turn carry the same sign in each entry, and the entries of a table bend opposite
    // ways. The offset is added to the point's own angle t, so the whole figure turns with the
    // points.
    static constexpr Curve kTwo[] = {{-90, 0.2f, 180}, {20, -0.2f, -180}};
    static constexpr Curve kFour[] = {{-90, 0.2f, 180}, {-80, 0.2f, 180}, {40, -0.2f, -180}, {60, -0.2f, -180}};
    c.wander(stage03Wander(600, 500, 100));
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    // This flag picks both the table and the loop bound below. The two choices must agree, because
    // kTwo has just two entries and an index of 2 would run past its end.
    const bool four = c.level() >= kLevelHard;
    for (int k = 0; k < 5; ++k) {
        const int t = 17 * c.word(0) + 72 * k;
        // The jitter is drawn once per point, outside the curve loop, so all the stars of that
        // point leave from one shared origin.
        const int jx = MyMathUtil::random(-10, 10);
        const float ox = c.polarX(50, fl(t)) + fl(jx);
        const int jy = MyMathUtil::random(-10, 10);
        const float oy = c.polarY(50, fl(t)) + fl(jy);
        for (int i = 0; i < (four ? 4 : 2); ++i) {
            const Curve& cv = four ? kFour[i] : kTwo[i];
            BulletRecord r = singleShot(kFivePointStars[k], p->speed);
            r.x = ox;
            r.y = oy;
            r.moveAngle = fl(t + cv.offset);
            r.angleSpeed = cv.turn;
            r.angleRange = cv.range;
            c.fire(r);
        }
    }
    // The early return above skips this on frames without a volley, so the 17-degree turn is per
    // volley, not per frame.
    c.word(0) += 1;
}

void phase12(PatternCall& c) {
    struct Row { int period, ways, beamStep; };
    static constexpr Row kRows[4] = {{18, 4, 36}, {12, 5, 18}, {9, 6, 15}, {6, 8, 12}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        c.sound(kSeShot2);
        // The colour is added to the red kind as a number, which needs the seven small star kinds
        // to have consecutive values starting at red.
        const int colour = MyMathUtil::random(0, 6);
        const int dir = MyMathUtil::random(1, 360);
        const int spin = MyMathUtil::random(-5, 5);
        // Six possible speeds, from 0.8 to 1.3 in steps of 0.1. A spin of 0 from the draw above
        // gives a ring that doesn't curve.
        const int v = MyMathUtil::random(0, 5);
        BulletRecord r = ringShot(kEnemyBulletSmallStarRed + colour, narrow(0.8 + 0.1 * v), p->ways);
        r.moveAngle = fl(dir);
        r.angleSpeed = narrow(0.05 * spin);
        c.fire(r);
    }
    // The wheel: beams whose origins ride a circle of 80 round (160, 260),
    // each tilted 20 degrees off its radius; even wheels turn one way, odd
    // ones the other. Word 1 counts them.
    if (everyFrom(c.f, 121, 400)) {
        c.soundFile(playfiles::Sound::Boon);
        const int r0 = MyMathUtil::random(1, 360);
        const bool even = !c.odd(1);
        const int sign = even ? 1 : -1;
        // Each beamStep divides 360 exactly, giving 10, 20, 24 or 30 beams with even gaps. A step
        // that doesn't divide it would leave one gap wider than the rest.
        for (int k = 0; k < 360 / p->beamStep; ++k) {
            // The sign flips the tilt here and the turn, range and speed2 below, so all four must
            // change together. With r0 = 100 and a step of 36, an even wheel starts at 120, 156
            // and so on, an odd one at 80, 116.
            const float a = fl(r0 + 20 * sign + p->beamStep * k);
            BeamRecord r = standardBeam(even ? kEnemyBeamRiceRed : kEnemyBeamRiceBlue, 60, 30, 180, 1, 20);
            r.aimAngle = a;
            r.moveAngle2 = a;
            r.angleSpeed2 = 0.15f * fl(sign);
            r.angleRange2 = fl(200 * sign);
            r.speed2 = fl(20 * sign);
            r.funcNo = 3;
            r.funcParam1 = 160;
            r.funcParam2 = 260;
            r.funcParam3 = 80;
            c.fire(r);
        }
        c.word(1) += 1;
    }
}

// The points turn the opposite way to those of phase11, by -17 degrees a volley. The angle isn't
// wrapped: the fifth volley has word 0 at 4 and puts point 0 at -68.
void phase13(PatternCall& c) {
    struct Row { int period; float speed; int ways; };
    static constexpr Row kRows[4] = {{18, 1.0f, 1}, {12, 1.2f, 2}, {9, 1.8f, 2}, {6, 2.2f, 2}};
    c.wander(stage03Wander());
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    for (int k = 0; k < 5; ++k) {
        const int t = -17 * c.word(0) + 72 * k;
        BulletRecord r = singleShot(kFivePointMidStars[k], p->speed);
        c.placeAt(r, 50, fl(t));
        // This scatter goes into the heading alone, so the five origins stay exactly 72 degrees
        // apart.
        const int e = MyMathUtil::random(-8, 8);
        r.moveAngle = fl(t + e);
        r.wayCount = static_cast<int16_t>(p->ways);
        r.waySpread = 150;
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase14(PatternCall& c) {
    struct Row { int period; float speedA; int waysA; float speedB; int waysB, startEven, startOdd, salvoWays,
                 volleys, turn; float speedStep; };
    static constexpr Row kRows[4] = {{24, 1.2f, 10, 1.4f, 8, 108, 72, 5, 4, 36, 0.3f},
                                     {16, 1.5f, 15, 1.8f, 12, 108, 72, 5, 4, 36, 0.3f},
                                     {12, 1.8f, 18, 2.0f, 15, 100, 80, 9, 6, 20, 0.4f},
                                     {8, 2.2f, 20, 2.8f, 15, 100, 80, 9, 6, 20, 0.4f}};
    static constexpr int kRingCycle[7] = {kEnemyBulletSmallStarYellow, kEnemyBulletSmallStarOrange,
                                          kEnemyBulletSmallStarRed,    kEnemyBulletSmallStarPurple,
                                          kEnemyBulletSmallStarBlue,   kEnemyBulletSmallStarCyan,
                                          kEnemyBulletSmallStarGreen};
    static constexpr int kSalvoCycle[6] = {kEnemyBulletMidStarYellow, kEnemyBulletMidStarGreen,
                                           kEnemyBulletMidStarCyan,   kEnemyBulletMidStarBlue,
                                           kEnemyBulletMidStarPurple, kEnemyBulletMidStarRed};
    c.wander(stage03Wander(600, 550, 50));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (everyFrom(c.f, 1, p->period)) {
        c.sound(kSeShot2);
        // Both rings use this one count, so they share a colour while turning apart: at n = 3 they
        // are purple, at -21 and 33 degrees. The second waits 4 frames.
        const int n = c.word(0);
        const int kind = kRingCycle[n % 7];
        BulletRecord a = ringShot(kind, p->speedA, p->waysA, 1);
        a.moveAngle = fl(-7 * n);
        c.fire(a);
        BulletRecord b = ringShot(kind, p->speedB, p->waysB, 1);
        b.moveAngle = fl(11 * n);
        b.volleyWait = 4;
        c.fire(b);
        c.word(0) = n + 1;
    }
    if (everyFrom(c.f, 121, 160)) {
        c.sound(kSeJingle);
        const int m = c.word(1);
        BulletRecord r = ringShot(kSalvoCycle[m % 6], 1, p->salvoWays);
        // The starts, ways and turn belong together. Five ways lie 72 degrees apart and turn by
        // 36, nine lie 40 apart and turn by 20, so each volley falls in the gaps of the one
        // before. The even and odd starts also differ by that half gap. Changing salvoWays alone
        // breaks this.
        r.moveAngle = fl(m % 2 == 0 ? p->startEven : p->startOdd);
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = 6;
        r.volleyAngleStep = static_cast<int16_t>(p->turn);
        r.volleySpeedStep = p->speedStep;
        c.fire(r);
        c.word(1) = m + 1;
    }
}

// Phase 15's screen, at every level: a charge every 540 frames, then the
// giant beam 120 frames later and a shake on the even frames of the 240 that
// the beam lives. The field is put back at (0, 0) on the frames with
// f % 300 == 200, when the window closes, and at every phase change.
void giantBeamScreen(PatternCall& c) {
    const int h = c.f - 120;
    // The h >= 0 test matters because a negative remainder in C++ stays negative and would pass
    // the <= 239 check during the first 120 frames.
    if (h >= 0 && h % 2 == 0 && h % 540 <= 239) {
        eng::Vec2 at{0, 0};
        if (c.f % 300 != 200) {
            at.x = randomF(-5, 5);
            at.y = randomF(-5, 5);
        }
        c.effectAt(at, {.type = 99});
    }
    // The shake runs on even h, so its last offset comes at h % 540 == 238. This puts the field
    // back one frame later, at frame 359 for the first beam.
    if (h >= 0 && h % 540 == 239) c.effectAt({0, 0}, {.type = 99});
    if (every(c.f, 540)) c.effectAt({c.x, c.y}, {.type = 1});
    if (everyFrom(c.f, 120, 540)) {
        // The same file started twice on one frame.
        c.soundFile(playfiles::Sound::Zandrel);
        c.soundFile(playfiles::Sound::Zandrel);
        // The aim is read once, as the beam is made. An even beam starts 5 degrees below it with a
        // positive turn, an odd one 5 above with a negative turn, so both swing back across the
        // aimed line.
        const float a = c.aim();
        const bool even = !c.odd(0);
        BeamRecord r = standardBeam(kEnemyBeamGiant, 60, 30, 120, 1, 1);
        r.blend = 3;
        r.moveAngle = 270;
        r.aimAngle = even ? a - 5 : a + 5;
        r.aimAngleSpeed = even ? 0.1f : -0.1f;
        r.aimAngleRange = even ? 30.0f : -30.0f;
        r.aimAngle2 = 270;
        r.outCheckDelay = 1;
        c.fire(r);
        c.word(0) += 1;
    }
}

void phase15(PatternCall& c) {
    struct Row { int cycle, step, window; float speed, accel, limit; int ways; };
    static constexpr Row kRows[4] = {{120, 20, 59, 4, -0.1f, 1.2f, 6}, {90, 20, 59, 4, -0.1f, 1.8f, 9},
                                     {70, 10, 39, 6, -0.2f, 2.2f, 15}, {70, 10, 49, 6, -0.2f, 2.5f, 18}};
    c.wander(stage03Wander(540, 490, 50));
    // Called before the level row is looked up, so the beam and shake run even when there is no
    // row. It counts beams in word 0, which leaves word 1 free for the star colours below.
    giantBeamScreen(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    const int u = c.f - 1;
    if (u < 0) return;
    // Easy and Normal also step the colour at each cycle start.
    if (u % p->cycle == 0 && c.level() <= kLevelNormal) c.word(1) += 1;
    // The step is tested on u itself, not on the place in the cycle. Normal's cycle of 90 isn't a
    // multiple of 20, so its first cycle fires at u = 0, 20, 40 but its second at 100, 120, 140,
    // ten frames after the cycle opens. In the other rows the first burst falls on the cycle
    // start.
    if (u % p->step == 0 && u % p->cycle <= p->window) {
        c.sound(kSeJingle);
        // On Easy, three bursts and the extra step at the cycle start move the colour on by 4 each
        // cycle, so successive cycles open on different colours.
        BulletRecord r = randomRing(kMidStarCycle[c.word(1) % 6], p->speed, p->ways);
        r.accel = p->accel;
        r.speedLimit = p->limit;
        r.waitFrames = 10;
        c.fire(r);
        c.word(1) += 1;
    }
}

}  // namespace

void stage03Boss4Odd(PatternCall& c) {
    // runPhase is handed no phase numbers, so a body's position in this array is what ties it to
    // its phase. Keep them in order.
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
