// Stage 6, third boss: laser pairs unfolding from a ring around her, giants
// sweeping in from the sides over small-ball bursts, and a last card of
// giants and corner rings stepping down the field.
#include "patterns/stage06_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using namespace stage06;

// The volleys of phases 11 and 13 start on a 40-unit ring around the boss.
constexpr float kRing = 40;

// Each firing turns the whole pattern by one more step: word 0 counts the firings of a cycle and
// scales `turn`. In the first row the 72-frame window at cadence 3 gives 24 firings of 15 degrees,
// one full turn. Changing a window or cadence without changing `turn` breaks that fit.
void phase11(PatternCall& c) {
    struct Row { int window, cadence; float speed, turn; bool third; float thirdStart; };
    static constexpr Row kRows[4] = {
        {71, 3, 1.5f, 15, false, 0}, {71, 2, 2, 10, false, 0}, {53, 1, 3, 7.5f, true, 270}, {71, 1, 3, 5, true, 272.5f}};
    c.wander(kCentreWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 150), 0);
    if (!burst(c.f, 150, p->window, p->cadence)) return;
    c.sound(kSeLaser1);
    const float kb = p->turn * fl(c.word(0));
    // The two lasers mirror each other about the vertical (angle a against 180 - a), and each
    // heads 30 degrees off its own radius. With `kb` at 30 the first starts at 140 and flies at
    // 110, the second starts at 40 and flies at 70.
    LaserRecord first = riceLaser(kEnemyLaserRiceBlue, p->speed, 9);
    c.placeAt(first, kRing, 110 + kb);
    first.moveAngle = 80 + kb;
    c.fire(first);
    LaserRecord second = riceLaser(kEnemyLaserRicePurple, p->speed, 9);
    c.placeAt(second, kRing, 70 - kb);
    second.moveAngle = 100 - kb;
    c.fire(second);
    if (p->third) {
        // A third laser starts below the boss and crosses back over her.
        const float t = p->thirdStart + kb;
        LaserRecord back = riceLaser(kEnemyLaserRiceGreen, p->speed, 9);
        c.placeAt(back, kRing, t);
        // Start angle plus 180 points straight through the boss's position, whatever `kb` is.
        back.moveAngle = t + 180;
        back.volleyWait = 20;
        c.fire(back);
    }
    c.word(0) += 1;
}

// A giant bullet that enters from beyond a side edge, brakes and then leaves
// faster: from the right (additive) on one side, from the left on the other.
BulletRecord sideGiant(bool fromRight, float y) {
    // The numbers are tuned together: braking by 0.05 for 60 frames uses up the speed of 3 just as
    // the second phase begins. By then the giant has covered about 90 units, some 78 of them
    // sideways, so it halts close to the field's edge (400 - 78 = 322) before speeding up again.
    BulletRecord r = singleShot(kEnemyBulletGiant, 3);
    r.bombNoVanishFlg = true;
    r.accel = -0.05f;
    r.phaseDelay = 60;
    r.phaseFrames = 10;
    r.accel2 = 0.02f;
    r.speedLimit2 = 6;
    r.outCheckDelay = 120;
    r.blend = fromRight ? 4 : 0;
    r.x = fromRight ? 400 : -80;
    r.y = y;
    // Both phases share one heading, so the giant carries on along the same downward slant after
    // its halt.
    r.moveAngle = r.moveAngle2 = fromRight ? 210 : 330;
    return r;
}

// Two independent rhythms run here: giants only inside the window of each cycle, small-ball rings
// all the time. Nothing is kept in the words, so there is no cycle start to set up.
void phase12(PatternCall& c) {
    struct Row { int cycle, window, cadence, ways, step; double limit2; };
    static constexpr Row kRows[4] = {
        {300, 59, 30, 8, 45, 0.6}, {300, 119, 20, 10, 36, 0.8}, {400, 179, 10, 12, 30, 1}, {360, 179, 10, 15, 24, 1.2}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The window decides how many pairs come per cycle: 59 gives one, 119 gives two and 179 gives
    // three, 60 frames apart.
    if (burst(c.f, p->cycle, p->window, 60)) {
        c.sound(kSeShot3);
        // 100 units above the ship: above the field when the ship is high.
        const float y = c.ship().y + 100;
        c.fire(sideGiant(true, y));
        c.fire(sideGiant(false, y));
    }
    if (every(c.f, p->cadence)) {
        c.sound(kSeShot2);
        // Drawn once per ring, so its balls share one final speed and the ring stays round as it
        // grows.
        const float limit2 = tenthsUpTo(p->limit2, 6);
        const int a = MyMathUtil::random(1, 360);
        for (int i = 0; i < p->ways; ++i) {
            const float ai = fl(a + p->step * i);
            BulletRecord r = singleShot(kEnemyBulletSmallBallBlue, 3.5f);
            r.accel = -0.1f;
            // Braking from 3.5 by 0.1 a frame reaches 0.5 after 30 frames, which is when the
            // second phase takes over at the same 0.5, so there is no jump in speed.
            r.speedLimit = 0.5f;
            r.phaseDelay = 30;
            r.phaseFrames = 30;
            r.speed2 = 0.5f;
            r.accel2 = 0.01f;
            r.speedLimit2 = limit2;
            r.outCheckDelay = 60;
            r.moveAngle = r.moveAngle2 = ai;
            c.placeAt(r, 10, ai);
            c.fire(r);
        }
    }
}

void phase13(PatternCall& c) {
    struct Row { int window, cadence; float turn; float speeds[4]; bool third; float thirdStart; };
    static constexpr Row kRows[4] = {{89, 3, 20, {2, 1.8f, 1.6f, 1.4f}, false, 0},
                                     {89, 2, 16, {2, 1.88f, 1.76f, 1.64f}, false, 0},
                                     {59, 1, 12, {3.5f, 3.38f, 3.26f, 3.14f}, true, 276},
                                     {89, 1, 8, {4, 3.85f, 3.7f, 3.55f}, true, 274}};
    c.wander(kQuickWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 200), 0);
    if (!burst(c.f, 200, p->window, p->cadence)) return;
    c.sound(kSeShot2);
    // All groups of one firing use this same angle; word 0 may only advance after the last of
    // them.
    const float kb = p->turn * fl(c.word(0));
    // Four rice grains of falling speed on one line.
    const auto group = [&](int kind, float t, float angle, int delay) {
        // The grains start on the same spot and separate only through their speeds. At 2 and 1.4
        // units a frame the line is about 30 units long after 50 frames.
        for (const float speed : p->speeds) {
            BulletRecord r = singleShot(kind, speed);
            c.placeAt(r, kRing, t);
            r.moveAngle = angle;
            r.volleyWait = static_cast<int16_t>(delay);
            c.fire(r);
        }
    };
    group(kEnemyBulletRiceBlue, 110 + kb, 70 + kb, 0);
    group(kEnemyBulletRicePurple, 70 - kb, 110 - kb, 0);
    // The third start angle is 270 plus half a turn step: 276 for steps of 12, 274 for steps of 8.
    if (p->third) group(kEnemyBulletRiceCyan, p->thirdStart + kb, p->thirdStart + kb + 180, 10);
    c.word(0) += 1;
}

void phase14(PatternCall& c) {
    struct Row { int cadence, ringCadence; float speed, accel, accel2, limit2; int ways, step; double slow; int top; };
    static constexpr Row kRows[4] = {{120, 45, 3.6f, -0.04f, 0.02f, 3, 10, 36, 0.8, 6},
                                     {80, 25, 3.6f, -0.04f, 0.02f, 4, 12, 30, 1, 8},
                                     {70, 20, 4.5f, -0.05f, 0.04f, 5, 15, 24, 1.2, 10},
                                     {60, 16, 4.5f, -0.05f, 0.04f, 6, 20, 18, 1.5, 10}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        // Two giants from both sides, shifted together; later they turn
        // down while their pictures keep facing the way they came.
        c.sound(kSeShot3);
        // One draw serves both giants, so they stay 600 units apart: a shift of 40 puts them at
        // -100 and 500.
        const int shift = MyMathUtil::random(-40, 40);
        BulletRecord left = singleShot(kEnemyBulletGiant, p->speed);
        left.bombNoVanishFlg = true;
        // As in `sideGiant`, braking ends when the second phase starts: 3.6 - 0.04 * 90 and 4.5 -
        // 0.05 * 90 are both 0. A new speed needs a matching brake or delay.
        left.accel = p->accel;
        left.phaseDelay = 90;
        left.phaseFrames = 30;
        left.accel2 = p->accel2;
        left.speedLimit2 = p->limit2;
        left.outCheckDelay = 120;
        left.funcNo = 56;
        left.y = 400;
        left.moveAngle2 = 270;
        // The copy takes over everything set so far, so shared fields must be set above this line
        // and fields for one side below it.
        BulletRecord right = left;
        right.blend = 4;
        right.x = fl(460 + shift);
        right.moveAngle = 180;
        right.funcParam1 = 180;
        left.x = fl(-140 + shift);
        c.fire(right);
        c.fire(left);
    }
    if (every(c.f, p->ringCadence)) {
        c.sound(kSeShot2);
        const int a = MyMathUtil::random(1, 360);
        for (int i = 0; i < p->ways; ++i) {
            const float ai = fl(a + p->step * i);
            BulletRecord r = singleShot(kEnemyBulletSmallBallPurple, 0);
            r.outCheckDelay = 60;
            r.moveAngle = ai;
            c.placeAt(r, 20, ai);
            // Drawn anew for each ball, unlike the ring limit in phase 12, so the ring frays as it
            // spreads.
            r.speed = tenthsUpTo(p->slow, p->top);
            c.fire(r);
        }
    }
}

// Words 0 and 2 count the steps down within a cycle, words 1 and 3 choose the side and run on
// across cycles. Each row fits five firings into its window, an odd number, so the next cycle
// opens on the opposite side.
void phase15(PatternCall& c) {
    struct Layer { float radius, limit; int delay; };
    struct Row { int cycle, window, step, ways, angleStep, layers; Layer ring[3]; };
    static constexpr Row kRows[4] = {
        {800, 599, 120, 8, 45, 1, {{100, 1.2f, 0}}},
        {600, 449, 90, 12, 30, 2, {{100, 1.5f, 0}, {80, 1, 4}}},
        {500, 349, 70, 18, 20, 2, {{100, 1.8f, 0}, {80, 1.3f, 4}}},
        {500, 299, 60, 24, 15, 3, {{100, 2, 0}, {80, 1.5f, 4}, {60, 1, 8}}},
    };
    c.wander(kCentreWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cycle)) {
        c.word(0) = 0;
        c.word(2) = 0;
    }
    if (!burst(c.f, p->cycle, p->window, p->step)) return;
    // A giant from alternate sides, each lower than the last.
    c.sound(kSeShot3);
    // Over the five firings of a cycle the height goes 500, 420, 340, 260, 180.
    c.fire(sideGiant(!c.odd(1), fl(500 - 80 * c.word(0))));
    c.word(0) += 1;
    c.word(1) += 1;
    // A ring around a top corner, also stepping down, that waits 150 frames.
    c.sound(kSeShot2);
    const bool right = !c.odd(3);
    const float cx = right ? 320.0f : 0.0f;
    // In each row `ways` times `angleStep` is 360 and 180 is a multiple of the step, so both sides
    // get the same set of angles; only the order in which the balls are fired differs.
    const int a0 = right ? 0 : 180;
    const float cy = fl(460 - 80 * c.word(2));
    for (int i = 0; i < p->ways; ++i) {
        const float a = fl(a0 + p->angleStep * i);
        // Only the first `layers` entries of `ring` are filled in. The outer layer has the highest
        // limit and no extra delay, so the layers draw apart as they fly.
        for (int l = 0; l < p->layers; ++l) {
            const Layer& layer = p->ring[l];
            BulletRecord r = singleShot(kEnemyBulletSmallBallRed, 0);
            r.accel = 0.02f;
            r.speedLimit = layer.limit;
            r.waitFrames = 150;
            r.outCheckDelay = 60;
            r.moveAngle = a;
            // The position is worked out by hand because the ring is centred on the corner point,
            // while `placeAt` measures from the boss.
            r.x = cx + layer.radius * MyMathUtil::cos(a);
            r.y = cy + layer.radius * MyMathUtil::sin(a);
            r.volleyWait = static_cast<int16_t>(layer.delay);
            c.fire(r);
        }
    }
    c.word(2) += 1;
    c.word(3) += 1;
}

}  // namespace

// The table carries no phase numbers, so a body is tied to its phase by position alone; keep the
// entries in order.
void stage06Boss3(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
