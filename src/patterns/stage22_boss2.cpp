// Phantasm, second boss: one card in five steps by her remaining life. Each
// step she enters clears the screen and her pending volleys and starts its
// own clock again: talisman spirals, a curtain of stars, star rings with
// crossing lasers, curling rice from the four corners, and the wedge
// ellipses over bean rings.
#include "patterns/stage22_kit.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

// The tests are strict and made in double, so 1.0 gives 0, 0.5 gives 3 and 0.0 gives 4. On a bound
// the float's rounding decides: 0.7f widens to just under 0.7 and gives 2, while 0.85f widens to
// just over 0.85 and gives 0.
int stage22::lifeStepOf(float ratio) {
    const double r = ratio;
    if (r > 0.85) return 0;
    if (r > 0.7) return 1;
    if (r > 0.55) return 2;
    if (r > 0.4) return 3;
    return 4;
}

namespace {

using namespace stage22;

// Word 7 is the step clock, word 11 the step last entered.
constexpr int kClock = 7, kMarker = 11;

// Word 0 counts the bursts and feeds both radius and turn, so successive bursts draw six arms
// winding outwards. The parity of word 1 mirrors the figure: turn, heading and volley angle step
// flip together, and changing one alone would spoil the mirror image.
void step0(PatternCall& c, int t) {
    struct Row { int period, turn, grow, volleys; };
    static constexpr Row kRows[4] = {{18, 27, 2, 2}, {12, 18, 4, 4}, {9, 13, 3, 4}, {6, 9, 2, 4}};
    static constexpr int kKinds[3] = {kEnemyBulletTalismanRed, kEnemyBulletTalismanBlue, kEnemyBulletTalismanPurple};
    const Row* p = levelRow(kRows, c.level());
    c.periodStart(every(t, 500), 0, 1);
    if (!burst(t, 500, 439, p->period)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const bool odd = c.odd(1);
    const int o = odd ? 1 : -1;
    const float radius = fl(10 + p->grow * n);
    for (int k = 0; k < 6; ++k) {
        // On the first row, burst 3 with o = 1 starts at a = 81 with radius 10 + 2 * 3 = 16. Arms
        // k and k + 3 lie opposite each other and share a colour.
        const int a = o * p->turn * n + 60 * k;
        BulletRecord r = singleShot(kKinds[k % 3], 1.6f);
        c.placeAt(r, radius, fl(a + 90));
        // The talisman is placed at a + 90, so a heading of a or a + 180 is at right angles to its
        // radius and it leaves along the tangent.
        r.moveAngle = fl(odd ? a + 180 : a);
        r.outCheckDelay = 100;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = 1;
        r.volleyAngleStep = static_cast<int16_t>(40 * o);
        r.volleySpeedStep = -0.3f;
        c.fire(r);
    }
    c.word(0) += 1;
}

void step1(PatternCall& c, int t) {
    // Count times gap comes to 320 or 330 on these rows, which spreads the columns over the
    // field's width; change the two together.
    struct Row { int period, count, gap, rise; double limit; int top; };
    static constexpr Row kRows[4] = {{12, 8, 40, 48, 0.4, 4}, {8, 10, 32, 32, 0.5, 5}, {6, 15, 22, 24, 0.6, 6},
                                     {4, 20, 16, 16, 0.8, 8}};
    const Row* p = levelRow(kRows, c.level());
    c.periodStart(atFrom(t, 120, 550, 0), 0, 1);
    if (!windowFrom(t, 120, p->period, 550, 179)) return;
    c.sound(kSeShot2);
    // Rows of stars laid up the field, leaving a gap around the ship.
    for (int j = 0; j < p->count; ++j) {
        // All four draws come before the distance test, so a star left out near the ship uses as
        // many random numbers as one that is fired.
        const int a = MyMathUtil::random(-3, 3);
        const int b = MyMathUtil::random(-10, 10);
        const int e = MyMathUtil::random(-12, 12);
        const int s = MyMathUtil::random(0, p->top);
        const float sx = fl(10 + p->gap * j + a);
        const float sy = fl(40 + p->rise * c.word(0) + b);
        // The distance is squared, so 900 means a radius of 30.
        if (shipDistance2(c.ship(), sx, sy) <= 900) continue;
        BulletRecord r = singleShot(kEnemyBulletSmallStarRed, 0.5f);
        r.x = sx;
        r.y = sy;
        // Both phases get the same heading, so the second one changes the star's speed without
        // turning it.
        r.moveAngle = r.moveAngle2 = fl(270 + e);
        r.phaseDelay = 50;
        r.phaseFrames = 10;
        r.speed2 = 0.5f;
        r.accel2 = 0.01f;
        r.speedLimit2 = tenthsOf(p->limit, s);
        r.outCheckDelay = 100;
        r.volleyWait = 1;
        c.fire(r);
    }
    c.word(0) += 1;
}

// Two schedules share this body: words 0 to 2 hold the star rings' count, sense and base angle,
// words 3 and 5 the lasers' count and base angle.
void step2(PatternCall& c, int t) {
    struct Row { int period, ways, turn; float grow; int laserPeriod, laserTurn; };
    static constexpr Row kRows[4] = {{18, 10, 12, 0.55f, 30, 35}, {12, 15, 8, 0.5f, 20, 35},
                                     {9, 20, 6, 0.35f, 15, 32}, {6, 24, 4, 0.25f, 10, 17}};
    const Row* p = levelRow(kRows, c.level());
    if (c.periodStart(atFrom(t, 120, 150, 0), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (windowFrom(t, 120, p->period, 150, 59)) {
        c.sound(kSeJingle);
        const int n = c.word(0);
        const bool odd = c.odd(1);
        const int o = odd ? -1 : 1;
        for (int k = 0; k < p->ways; ++k) {
            // Multiplying by 360 before dividing keeps the integer steps exact, since 10, 15, 20
            // and 24 ways all divide 360; 24 ways stand 15 degrees apart.
            const float g = fl(c.word(2) + o * p->turn * n + k * 360 / p->ways);
            // Later rings start faster and catch up with earlier ones: 0.3, 0.85, 1.4 on the first
            // row.
            BulletRecord r = singleShot(odd ? kEnemyBulletSmallStarPurple : kEnemyBulletSmallStarBlue, 0.3f + p->grow * fl(n));
            c.placeAt(r, 20, g);
            r.moveAngle = g;
            c.fire(r);
        }
        c.word(0) += 1;
    }
    if (c.periodStart(atFrom(t, 181, 240, 0), 3, 4)) c.word(5) = MyMathUtil::random(1, 360);
    // Frames without lasers end here, so work for other frames has to stand above this line.
    if (!everyFrom(t, 181, p->laserPeriod)) return;
    c.sound(kSeLaser1);
    const int a = c.word(5) + p->laserTurn * c.word(3);
    // The lasers lean off the outward line by the parity the star rings use: 40 one way with
    // purple stars, 40 the other way with blue.
    const int s = c.odd(1) ? 40 : -40;
    for (int k = 0; k < 4; ++k) {
        LaserRecord r = kit::riceLaser(kEnemyLaserRiceGreen);
        c.placeAt(r, 60, fl(a + 90 * k));
        r.moveAngle = fl(a + 90 * k + s);
        r.widthScale = 1.5f;
        r.widthTarget = 1.5f;
        r.lengthTarget = 12;
        c.fire(r);
    }
    c.word(3) += 1;
}

void step3(PatternCall& c, int t) {
    struct Row { int period, ways; };
    static constexpr Row kRows[4] = {{30, 10}, {20, 15}, {15, 24}, {10, 30}};
    struct Corner { float x, y; int sense, wait, volleyWait; };
    static constexpr Corner kCorners[4] = {{300, 60, 1, 3, 0}, {300, 460, -1, 2, 1}, {20, 460, 1, 1, 2},
                                           {20, 60, -1, 0, 3}};
    const Row* p = levelRow(kRows, c.level());
    if (!windowFrom(t, 120, p->period, 90, 19)) return;
    c.sound(kSeJingle);
    // One random angle serves all four corners, so their rings are copies of one another.
    const int r = MyMathUtil::random(1, 360);
    const int parity = c.word(0) % 2;
    // Rings that leave the corners along their tangents and curl.
    for (const Corner& k : kCorners) {
        for (int i = 0; i < p->ways; ++i) {
            // Both senses cover the same set of angles over a full ring; the sign changes just the
            // order in which the bullets are made.
            const float a = fl(r + k.sense * i * 360 / p->ways);
            BulletRecord b = singleShot(parity == 0 ? kEnemyBulletRice2Purple : kEnemyBulletRice2Blue,
                                        parity == 0 ? 0.8f : 0.4f);
            b.x = k.x + 10 * MyMathUtil::cos(a);
            b.y = k.y + 10 * MyMathUtil::sin(a);
            // Parity 0 leaves at a - 90 and parity 1 at a + 90. The sign of angleSpeed has to
            // match, so that both kinds bend back towards the ring's centre.
            b.moveAngle = a + fl(180 * parity - 90);
            b.angleSpeed = parity == 0 ? -0.3f : 0.3f;
            b.outCheckDelay = 200;
            b.waitFrames = static_cast<int16_t>(k.wait);
            b.volleyWait = static_cast<int16_t>(k.volleyWait);
            c.fire(b);
        }
    }
    c.word(0) += 1;
}

// A wedge standing on an ellipse of half-axes (ha, hb) turned by psi about
// the boss, at the ellipse angle phi.
void ellipseWedge(PatternCall& c, int kind, float ha, float hb, float phi, float psi, float limit, int frames,
                  float angle2) {
    // The point (ha cos phi, hb sin phi) is turned by psi and then moved to the boss. With
    // half-axes 180 and 110 and both angles at 90 it lands 110 to her left. The wedge starts with
    // speed 0.
    BulletRecord r = singleShot(kind, 0);
    r.x = c.x + ha * MyMathUtil::cos(phi) * MyMathUtil::cos(psi) - hb * MyMathUtil::sin(phi) * MyMathUtil::sin(psi);
    r.y = c.y + ha * MyMathUtil::cos(phi) * MyMathUtil::sin(psi) + hb * MyMathUtil::sin(phi) * MyMathUtil::cos(psi);
    r.moveAngle = psi;
    r.speedLimit = limit;
    r.phaseDelay = 30;
    r.phaseFrames = static_cast<int16_t>(frames);
    r.moveAngle2 = angle2;
    r.accel2 = 0.02f;
    r.speedLimit2 = 1.8f;
    r.outCheckDelay = 200;
    c.fire(r);
}

void step4(PatternCall& c, int t) {
    struct Row { int period, beanPeriod; float beanSpeed; int beanWays, beanVolleys; float beanStep; };
    static constexpr Row kRows[4] = {{6, 120, 2, 8, 4, -0.3f}, {4, 80, 2.5f, 10, 5, -0.3f},
                                     {3, 60, 3, 12, 5, -0.3f}, {2, 40, 3, 12, 5, -0.5f}};
    static constexpr int kKinds[6] = {kEnemyBulletWedgeRed, kEnemyBulletWedgeYellow, kEnemyBulletWedgeGreen,
                                      kEnemyBulletWedgeCyan, kEnemyBulletWedgeBlue, kEnemyBulletWedgePurple};
    const Row* p = levelRow(kRows, c.level());
    if (c.periodStart(atFrom(t, 120, 300, 0), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (windowFrom(t, 120, p->period, 300, 119)) {
        // Two ellipses of wedges that stand still and all set off together.
        c.sound(kSeShot2);
        const int n = c.word(0);
        // The sweep is three degrees for each frame of the period, so the ellipses are drawn at
        // the same pace on all levels, with closer wedges on the higher rows.
        const int sweep = 3 * p->period * n;
        for (int k = 0; k < 6; ++k) {
            // An ellipse looks the same after half a turn, so six of them 30 degrees apart fill
            // the whole rosette.
            const int psi = 30 * (k + c.word(1));
            const int m = MyMathUtil::random(1, 360);
            // Taking off period * n cancels the later start: on the first row volley 5 comes 30
            // frames after volley 0 and gets 90 frames instead of 120. The inner ellipses use 180
            // and so go 60 frames later.
            ellipseWedge(c, kKinds[k], 180, 110, fl(c.word(2) + sweep), fl(psi), 1.6f, 120 - p->period * n, fl(m));
        }
        for (int k = 0; k < 6; ++k) {
            const int psi = 30 * (k + c.word(1));
            const int v = MyMathUtil::random(-5, 5);
            ellipseWedge(c, kKinds[k], 110, 30, fl(c.word(2) - sweep), fl(psi), 1.4f, 180 - p->period * n,
                         fl(psi + sweep + v + 170));
        }
        c.word(0) += 1;
    }
    if (!everyFrom(t, 261, p->beanPeriod)) return;
    c.sound(kSeJingle);
    // The subtraction walks down from purple through seven kinds, so their values must be
    // consecutive.
    BulletRecord ring = ringShot(kEnemyBulletBeanPurple - c.word(4) % 7, p->beanSpeed, p->beanWays, 1);
    ring.moveAngle = fl(11 * c.word(4));
    ring.volleyCount = static_cast<int16_t>(p->beanVolleys);
    ring.volleyInterval = 2;
    ring.volleySpeedStep = p->beanStep;
    c.fire(ring);
    c.word(4) += 1;
}

// Entering a step: the step's clock starts again, the screen is cleared and
// every volley still pending in her lists is dropped (her moves stay).
void enterStep(PatternCall& c, int step) {
    // Words 0 to 5 are left alone, so a step begins with whatever the previous one stored there.
    c.word(kClock) = 0;
    c.word(kMarker) = step;
    c.sound(kSeShot3);
    if (c.game) {
        c.game->bulletAllClear();
        c.game->laserAllClear();
        c.game->beamAllClear();
    }
    c.boss.bulletCommandList.clear();
    c.boss.laserCommandList.clear();
    c.boss.beamCommandList.clear();
    c.boss.delayCommandList.clear();
}

}  // namespace

void stage22Boss2(PatternCall& c) {
    if (c.boss.bossPhase != 11 || c.level() < 11 || c.level() > 14) return;
    // Vitality below 1 counts as ratio 0, which selects step 4.
    const float ratio = c.boss.vitality < 1 ? 0.0f : lifeQuotient(c);
    const int step = lifeStepOf(ratio);
    // Entry comes before the step's body, so the clearing cannot wipe out shots that the body
    // makes in the same frame. The marker does not move back if her life rises again.
    if (entersLifeStep(c.word(kMarker), step)) enterStep(c, step);
    using Step = void (*)(PatternCall&, int);
    static constexpr Step kSteps[5] = {step0, step1, step2, step3, step4};
    kSteps[step](c, c.word(kClock));
    // The clock advances after the body, so a newly entered step sees t = 0 first.
    c.word(kClock) += 1;
}
