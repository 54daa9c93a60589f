// Stage 4, last boss: rice rings from either side, rows of falling flames with
// dropped balls, hail fans that stop and turn on the ship, knives on spokes, a
// bouncing hail stream, a sweep of falling lasers with curling talismans, and
// a last card whose weapons join in as the boss's life runs down.
#include "patterns/stage04_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using stage04::outward;

// A bullet that falls from y 500 at x, gathering speed up to its limit.
BulletRecord fallingFrom(int kind, float x, float accel, float limit, int blend) {
    // The fall starts at 0.4, so limit has to be above that for a positive accel to make sense.
    // With accel 0.02 and limit 2 the full speed is reached after 80 frames.
    BulletRecord r = singleShot(kind, 0.4f, blend);
    r.x = x;
    r.y = 500;
    r.moveAngle = 270;
    r.accel = accel;
    r.speedLimit = limit;
    r.outCheckDelay = 30;
    return r;
}

void phase11(PatternCall& c) {
    struct Row { int P, n, d; float V; };
    static constexpr Row kRows[4] = {{27, 15, 24, 1.5f}, {18, 24, 15, 2}, {14, 30, 12, 2.2f}, {9, 40, 9, 2.2f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeShot2);
    const int r = MyMathUtil::random(1, 360);
    const bool right = !c.odd(0);
    // n * d is 360 in each row, so the ring closes without a gap or a doubled grain; the two have
    // to change together.
    for (int j = 0; j < p->n; ++j) {
        BulletRecord b = singleShot(right ? kEnemyBulletRiceRed : kEnemyBulletRicePurple, p->V);
        b.x = c.x + (right ? 50.0f : -50.0f);
        b.y = c.y;
        b.moveAngle = fl(r + p->d * j);
        b.waitFrames = static_cast<int16_t>(right ? 1 : 0);
        b.volleyWait = static_cast<int16_t>(right ? 0 : 1);
        c.fire(b);
    }
    c.word(0) += 1;
}

void phase12(PatternCall& c) {
    struct Row { int C, R, rowsLaid; float A, L; int Q, n; double B; int M; float dropAccel; };
    static constexpr Row kRows[4] = {
        {144, 18, 4, 0.02f, 2, 36, 3, 0.5, 6, 0.01f},
        {96, 12, 5, 0.02f, 2.5f, 24, 4, 0.8, 6, 0.03f},
        {64, 8, 8, 0.02f, 2.8f, 18, 6, 1.6, 8, 0.03f},
        {48, 6, 8, 0.03f, 3, 12, 6, 2, 8, 0.03f},
    };
    c.wander(stage04::wanderMiddle());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Comes before the rows are laid, so that the first row of a cycle already has the new column
    // shift.
    if (every(c.f, p->C)) c.word(1) += 1;
    // C is 8 * R in each row, so a cycle holds eight turns, of which the first rowsLaid lay
    // flames. The first level lays four rows and then pauses for four turns. word(0) counts the
    // empty turns too, or the pause would not end.
    if (every(c.f, p->R)) {
        c.sound(kSeShot2);
        // The columns shift by half a column every cycle; the last one of an
        // odd cycle stands at x 325, just beyond the right edge.
        if (c.word(0) % 8 < p->rowsLaid) {
            const int q = c.word(1) % 2;
            for (int j = 0; j < 7; ++j) c.fire(fallingFrom(kEnemyBulletFlameBlue, fl(25 * q + 50 * j), p->A, p->L, 1));
        }
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 1, p->Q)) {
        c.sound(kSeShot2);
        for (int i = 0; i < p->n; ++i) {
            const int x = MyMathUtil::random(0, 320);
            const int m = MyMathUtil::random(0, p->M);
            c.fire(fallingFrom(kEnemyBulletSmallBallCyan, fl(x), p->dropAccel, dstep(p->B, 0.1, m), 0));
        }
    }
}

void phase13(PatternCall& c) {
    struct Row { int C, R, W; float S, V2; int Q; };
    static constexpr Row kRows[4] = {{200, 10, 10, 16, 2, 20}, {120, 8, 10, 16, 4, 20}, {100, 4, 15, 11, 5, 10},
                                     {80, 4, 15, 11, 6, 10}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->C)) c.word(0) += 1;
    if (burst(c.f, p->C, 39, p->R)) {
        c.sound(kSeShot2);
        const int kind = c.odd(0) ? kEnemyBulletHailBlue : kEnemyBulletHailRed;
        struct Side { float dx, angle; };
        for (const Side s : {Side{30, 30}, Side{-30, 150}}) {
            BulletRecord r = singleShot(kind, 3.6f);
            // Only x is moved, to 30 on either side, and the angles 30 and 150 mirror each other
            // about the vertical.
            r.x = c.x + s.dx;
            r.moveAngle = s.angle;
            // 3.6 / 0.06 is 60, so the hail has stopped when phaseDelay ends and turns from a
            // standstill.
            r.accel = -0.06f;
            r.wayCount = static_cast<int16_t>(p->W);
            r.waySpread = p->S;
            r.phaseDelay = 60;
            r.phaseFrames = 10;
            r.speed2 = p->V2;
            r.funcNo = 10;  // stopped, each hail turns on the ship
            r.funcParam1 = 1;
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 1, p->Q)) {
        c.sound(kSeShot2);
        // Both angles are 40 degrees off straight down (270), one to each side.
        for (const float a : {310.0f, 230.0f}) {
            BulletRecord r = singleShot(kEnemyBulletHailGreen, 3);
            r.moveAngle = a;
            r.wayCount = 3;
            r.waySpread = 6;
            c.fire(r);
        }
    }
}

void phase14(PatternCall& c) {
    struct Row { int P, d; float V; };
    static constexpr Row kRows[4] = {{15, 90, 2}, {10, 72, 2.5f}, {6, 60, 2.8f}, {5, 45, 3}};
    static constexpr int kColours[3] = {kEnemyBulletKnifeRed, kEnemyBulletKnifeGreen, kEnemyBulletKnifeBlue};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeShot2);
    const int kind = kColours[c.word(0) % 3];
    const int r = MyMathUtil::random(1, 360);
    for (int i = 0; i < 360 / p->d; ++i) {
        for (const int side : {-4, 0, 4}) {
            const float a = fl(r + p->d * i + side);
            BulletRecord b = singleShot(kind, p->V);
            c.placeAt(b, 40, a);
            // Heading a + 160 is 20 degrees off straight back, so a knife placed 40 out crosses
            // the middle and passes the centre at about 14 units, 40 times the sine of 20.
            b.moveAngle = a + 160;
            c.fire(b);
        }
    }
    c.word(0) += 1;
}

void phase15(PatternCall& c) {
    struct Row { int P, E; float V; int W; };
    static constexpr Row kRows[4] = {{30, 50, 1.5f, 3}, {20, 50, 2, 3}, {13, 26, 2.2f, 4}, {10, 20, 2.5f, 4}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 350), 0);
    if (!burst(c.f, 350, 259, p->P)) return;
    c.sound(kSeShot3);
    BulletRecord r = ringShot(kEnemyBulletHailBlue, p->V, p->W);
    // The angle runs into the negative, 45, -5, -55 with E 50. The volley step of -1 turns the
    // same way, so the last of the eight volleys trails by 7 degrees.
    r.moveAngle = fl(45 - p->E * c.word(0));
    r.funcNo = 1;  // one bounce off a side or the top, turning red
    r.funcParam1 = 1;
    r.funcParam2 = 3;
    r.volleyCount = 8;
    r.volleyInterval = 1;
    r.volleyAngleStep = -1;
    r.volleySpeedStep = -0.02f;
    c.fire(r);
    c.word(0) += 1;
}

void phase16(PatternCall& c) {
    struct Row { int G, R, X; float T, V; int Q, n, d; };
    static constexpr Row kRows[4] = {{119, 20, 54, 14, 2, 90, 10, 36}, {139, 20, 44, 15, 3, 50, 12, 30},
                                     {119, 15, 39, 17.5f, 3.5f, 40, 18, 20}, {119, 12, 31, 20, 4, 30, 20, 18}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0, 1);
    if (burst(c.f, 300, p->G, p->R)) {
        c.sound(kSeLaser1);
        const int step = p->X * c.word(0);
        LaserRecord l = kit::riceLaser(kEnemyLaserBeanRed);
        l.blend = 2;
        // With X 54 the sixth laser of a cycle stands at x 270, or at 50 on odd cycles, which
        // leaves a strip near the far edge. X has to fit the number of lasers that G and R allow.
        l.x = fl(c.odd(1) ? 320 - step : step);  // odd cycles sweep right to left
        l.y = 540;
        l.moveAngle = 270;
        l.widthScale = 1.5f;
        l.widthTarget = 1.5f;
        l.lengthTarget = p->T;
        l.speed = p->V;
        c.fire(l);
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 1, p->Q)) {
        c.sound(kSeShot3);
        const int curl = c.word(2) % 4 <= 1 ? 1 : -1;  // two rings each way
        const int r = MyMathUtil::random(1, 360);
        for (int j = 0; j < p->n; ++j) {
            const float a = fl(r + p->d * j);
            BulletRecord b = outward(c, kEnemyBulletTalismanBlue, 3.6f, 20, a);
            b.accel = -0.06f;
            b.phaseDelay = 60;
            b.phaseFrames = 20;
            // The new heading, the turning speed and its range take their sign from curl together,
            // so the two kinds of ring are exact mirror images.
            b.moveAngle2 = a + fl(60 * curl);
            b.angleSpeed2 = 0.2f * fl(curl);
            b.angleRange2 = fl(180 * curl);
            b.speed2 = 1.5f;
            c.fire(b);
        }
        c.word(2) += 1;
    }
}

void phase17(PatternCall& c) {
    struct Row {
        int P; double K; float U, L;
        int ringQ; float ringAccel, ringLimit; int ringWays;
        double fanBelow; int fanQ, fanN; float fanV, fanAccel, fanLimit;
        int slowQ, slowN, slowD, slowWait;
    };
    static constexpr Row kRows[4] = {
        {12, 8.5, 0.01f, 2.5f, 48, -0.1f, 1.5f, 10, 0.5, 96, 27, 4, -0.1f, 1.2f, 0, 0, 0, 0},
        {8, 7.5, 0.02f, 2.8f, 32, -0.1f, 1.5f, 12, 0.7, 96, 27, 4, -0.1f, 1.6f, 70, 20, 18, 16},
        {6, 6.5, 0.02f, 3, 24, -0.2f, 1.6f, 15, 0.7, 78, 29, 6, -0.2f, 2, 50, 24, 15, 12},
        {4, 5.5, 0.02f, 3, 16, -0.2f, 1.6f, 18, 0.7, 64, 29, 6, -0.2f, 2.2f, 30, 30, 12, 8},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The life stage is read on every call; a boss at 0 or below reads 0 and
    // fires everything of its level.
    const float life = c.boss.vitality >= 1 ? lifeQuotient(c) : 0.0f;
    if (life <= 1.0f && every(c.f, p->P)) {
        c.sound(kSeShot2);
        const int k = c.word(0);
        for (const int sigma : {1, -1}) {
            // Two sets of six arms start together at 105 and turn apart by K degrees a shot each.
            const float b = static_cast<float>(105 + sigma * p->K * k);
            for (int j = 0; j < 360; j += 60) {
                // Cutting toward zero makes the arms slightly uneven around 0: with K 8.5 and k 13
                // the second set has b at -5.5, which gives -5, while its next arm at 54.5 gives
                // 54, a gap of 59 degrees instead of 60.
                const float a = fl(static_cast<int>(b + fl(j)));  // whole degrees, toward zero
                BulletRecord r = outward(c, kEnemyBulletTalismanPurple, 0.1f, 20, a);
                r.accel = p->U;
                r.speedLimit = p->L;
                c.fire(r);
            }
        }
        c.word(0) += 1;
    }
    if (life <= 1.0f && everyFrom(c.f, 61, p->ringQ)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletRingGreen, 4, p->ringWays);
        r.moveAngle = randomAngle();
        // The ring bursts out at 4 and brakes to its limit, within 25 frames in the first row and
        // 12 in the last.
        r.accel = p->ringAccel;
        r.speedLimit = p->ringLimit;
        c.fire(r);
    }
    if (static_cast<double>(life) < p->fanBelow && everyFrom(c.f, 3, p->fanQ)) {
        c.sound(kSeJingle);
        const int e = MyMathUtil::random(-10, 10);
        for (const int sign : {1, -1}) {
            for (int i = 0; i < p->fanN; ++i) {
                // The fan opens to both sides from straight up, shifted by e. 27 beans a side
                // reach 156 degrees each way and leave 48 degrees open below the boss; 29 reach
                // 168 and leave 24. At i 0 both signs give the same angle, so two beans start
                // there together.
                const float a = fl(e + 90 + sign * 6 * i);
                BulletRecord r = outward(c, kEnemyBulletBeanRed, p->fanV, 40, a);
                r.accel = p->fanAccel;
                r.speedLimit = p->fanLimit;
                r.waitFrames = static_cast<int16_t>(i % 2 == 0 ? 1 : 0);  // every second bean a frame behind
                r.volleyWait = static_cast<int16_t>(i % 2 == 0 ? 0 : 1);
                c.fire(r);
            }
        }
    }
    // slowQ 0 switches this weapon off for the first row. The test comes first so that everyFrom
    // is not called with a period of 0.
    if (p->slowQ > 0 && static_cast<double>(life) < 0.4 && everyFrom(c.f, 2, p->slowQ)) {
        c.sound(kSeShot3);
        const int r0 = MyMathUtil::random(1, 360);
        for (int i = 0; i < p->slowN; ++i) {
            const float a = fl(r0 + p->slowD * i);
            BulletRecord r = outward(c, kEnemyBulletTalismanBlue, 0.1f, 20, a);
            r.accel = 0.02f;
            r.speedLimit = 1.8f;
            // Holding back every second talisman splits the full circle, slowN * slowD being 360,
            // into two rings with gaps twice as wide, the second slowWait frames later.
            r.volleyWait = static_cast<int16_t>(i % 2 == 0 ? 0 : p->slowWait);
            c.fire(r);
        }
    }
}

}  // namespace

void stage04Boss7(PatternCall& c) {
    // The bodies stand in phase order, as runPhase gets no numbers with them. Their names and
    // signatures are the same in the other boss files, so they need the unnamed namespace to avoid
    // clashing at link time.
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
