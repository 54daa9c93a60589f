// Stage 8, third boss: twisted rings springing from a circle around her,
// columns of wedge pairs marching across the field, rings from a wide
// circle, stars that drift and then scatter after a howl, and lines of
// knives laid out across the player's path.
#include "patterns/stage08_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using stage08::aroundRing;
using stage08::tenths;

void phase11(PatternCall& c) {
    struct Row { int P; float S, B; int R; };
    static constexpr Row kRows[4] = {{12, 30, 1, 6}, {8, 20, 1.2f, 8}, {6, 15, 1.5f, 10}, {4, 12, 2, 10}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // This block must stay ahead of the ring test below, since a ring fired on the same frame
    // already uses the new colour count and base angle.
    if (burst(c.f, 240, 119, 40)) {
        c.word(1) += 1;
        c.word(2) = MyMathUtil::random(1, 360);
    }
    // Rings keep to the first 120 frames of 240 and to remainders 0 to 31 of each 40, which leaves
    // a gap of eight frames before the next base angle. In the first row, frames 0, 12 and 24 fire
    // but 36 does not.
    if (!(every(c.f, p->P) && shotRemainder(c.f, 240) <= 119 && shotRemainder(c.f, 40) <= 31)) return;
    // Two groups out of three are red and twist by -45 degrees; the third is purple and twists the
    // other way.
    const int m = c.word(1) % 3;
    const int kind = m == 2 ? kEnemyBulletSmallBallPurple : kEnemyBulletSmallBallRed;
    const int twist = m == 2 ? 45 : -45;
    c.sound(kSeShot2);
    // This offset is drawn once per ring and enters both the start point and the flight angle, so
    // the ring turns as a whole. The jitter inside is drawn per ball and bends its flight alone.
    // With word 2 at 100, r 3, i 30 and jitter -4, a red ball starts at 133 and flies at 84.
    const int r = MyMathUtil::random(-8, 8);
    aroundRing(p->S, [&](float i) {
        const float at = fl(c.word(2) + r) + i;
        BulletRecord b = singleShot(kind, 0, 1);
        b.x = c.polarX(30, at);
        b.y = c.polarY(30, at);
        const int jitter = MyMathUtil::random(-10, 10);
        b.moveAngle = fl(c.word(2) + r + twist + jitter) + i;
        b.speed = tenths(p->B, p->R);
        c.fire(b);
    });
}

// A column of wedge (or knife) pairs flying straight up and down, fired again
// and again, each time slower.
void marchingColumn(PatternCall& c, int kind, float speed, int volleys, int gap, int jitter) {
    c.sound(kSeJingle);
    const int dx = MyMathUtil::random(0, jitter);
    const int k = c.word(0);
    // The two sides mirror each other about x 160: with gap 70, k 2 and dx 30 the column stands at
    // 190 or at 130. The rows keep jitter below gap (60 under 70, 30 under 35), so a column cannot
    // land behind the one before it.
    const float x = c.odd(1) ? fl(300 - gap * k - dx) : fl(20 + gap * k + dx);
    const int dy = MyMathUtil::random(0, jitter);
    BulletRecord b = ringShot(kind, speed, 2);
    b.x = x;
    b.y = c.y + fl(dy);
    b.moveAngle = 0;
    b.volleyCount = static_cast<int16_t>(volleys);
    b.volleyInterval = 2;
    // The slowest pair must keep a speed above zero or it would fly backwards. The first row ends
    // at 2.5 - 5 * 0.3 = 1.0, and the third comes lowest, at 3 - 8 * 0.3 = 0.6.
    b.volleySpeedStep = -0.3f;
    c.fire(b);
    c.word(0) += 1;
}

void phase12(PatternCall& c) {
    struct Row { int step, kind; float speed; int volleys, gap, jitter, Q; float S, B; };
    static constexpr Row kRows[4] = {
        {20, kEnemyBulletWedgeRed, 2.5f, 6, 70, 60, 20, 30, 0.8f},
        {20, kEnemyBulletWedgeRed, 2.8f, 8, 70, 60, 12, 20, 1.2f},
        {10, kEnemyBulletKnifeRed, 3, 9, 35, 30, 10, 15, 1.5f},
        {10, kEnemyBulletKnifeRed, 3.5f, 10, 35, 30, 6, 12, 1.8f},
    };
    c.wander(stage08::wideWander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 200), 0, 1);
    // The rings have their own counter, tied to frame 81 of the cycle where their window opens,
    // because word 0 belongs to the columns, whose burst is over by then.
    c.periodStart(atFrom(c.f, 81, 200, 0), 2);
    if (burst(c.f, 200, 79, p->step)) marchingColumn(c, p->kind, p->speed, p->volleys, p->gap, p->jitter);
    if (windowFrom(c.f, 81, p->Q, 200, 59)) {
        c.sound(kSeShot2);
        // Speed and both angles are drawn before the loop so that the whole ring shares them.
        // Start and flight angles then differ by the same b - a for each ball, and the ring opens
        // with an even twist.
        const float speed = tenths(p->B, 8);
        const float a = randomAngle();
        const float b = randomAngle();
        // Successive rings start closer in, 60, 56, 52 and so on. The count must stay below 15,
        // where the radius would reach zero; a shorter Q or a longer window raises it.
        const float radius = fl(60 - 4 * c.word(2));
        aroundRing(p->S, [&](float i) {
            BulletRecord s = singleShot(kEnemyBulletSmallBallRed, speed, 1);
            c.placeAt(s, radius, a + i);
            s.moveAngle = b + i;
            c.fire(s);
        });
        c.word(2) += 1;
    }
}

void phase13(PatternCall& c) {
    struct Row { int W, P; float speed, slow, S; };
    static constexpr Row kRows[4] = {
        {159, 40, 1.5f, -0.3f, 30}, {149, 30, 1.8f, -0.3f, 18}, {159, 20, 2, -0.3f, 15}, {149, 15, 2, -0.4f, 12}};
    static constexpr int kKinds[3] = {kEnemyBulletSmallBallBlue, kEnemyBulletSmallBallRed, kEnemyBulletSmallBallPurple};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0);
    if (!burst(c.f, 300, p->W, p->P)) return;
    c.sound(kSeShot2);
    // Integer division pairs the rings: counts 0 and 1 are blue, 2 and 3 red, 4 and 5 purple. A
    // count of 9 leaves 3, which picks index 1, red.
    const int kind = kKinds[(c.word(0) % 6) / 2];
    const float a = randomAngle();
    // One turn serves the whole ring: near 0 the balls fly straight out, near 90 they circle off
    // sideways, and near 180 either way they cross in over the boss.
    const float d = randomF(-180, 180);
    aroundRing(p->S, [&](float i) {
        BulletRecord b = singleShot(kind, p->speed, 1);
        c.placeAt(b, 80, a + i);
        b.moveAngle = a + d + i;
        b.volleyCount = 3;
        b.volleyInterval = 2;
        b.volleySpeedStep = p->slow;
        c.fire(b);
    });
    c.word(0) += 1;
}

void phase14(PatternCall& c) {
    struct Row { int C, P, redKind; float S, B; int R; };
    static constexpr Row kRows[4] = {
        {300, 12, kEnemyBulletSmallStarRed, 30, 1.8f, 6},
        {300, 10, kEnemyBulletFlameRed, 30, 2, 8},
        {200, 8, kEnemyBulletMidStarRed, 24, 2.2f, 8},
        {200, 6, kEnemyBulletMidStarRed, 20, 2.2f, 10},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, p->C), 0);
    if (atFrom(c.f, 120, p->C, 0)) c.soundFile(playfiles::Sound::Aooon);
    if (!burst(c.f, p->C, 89, p->P)) return;
    c.sound(kSeShot3);
    // Each ring's countdown is 6 frames shorter than the last. In the last row the rings are also
    // 6 frames apart, so the two cancel and the stars break away together; in the first row, 12
    // apart, each ring goes 6 frames after the one before.
    const int K = 120 - 6 * c.word(0);  // the circle's radius and the stars' countdown
    const float a = randomAngle();
    aroundRing(p->S, [&](float i) {
        const int pick = MyMathUtil::random(1, 2);
        BulletRecord b = singleShot(pick == 1 ? p->redKind : kEnemyBulletSmallStarYellow, 0.3f, 1);
        const int jx = MyMathUtil::random(-10, 10);
        b.x = c.polarX(fl(K), a + i) + fl(jx);
        const int jy = MyMathUtil::random(-10, 10);
        b.y = c.polarY(fl(K), a + i) + fl(jy);
        b.moveAngle = randomAngle();
        b.moveAngle2 = b.moveAngle;
        b.speedLimit2 = tenths(p->B, p->R);
        b.phaseDelay = 50;
        b.phaseFrames = static_cast<int16_t>(K);
        // The second speed equals the drift speed and the angle is kept, so a star picks up
        // smoothly from its drift instead of jumping.
        b.speed2 = 0.3f;
        b.accel2 = 0.1f;
        c.fire(b);
    });
    c.word(0) += 1;
}

// The cycle's line: its direction, and its origin 250 units behind the ship
// against that direction.
void layLine(PatternCall& c) {
    // The two directions add up to 180: -35 runs down to the right, 215 down to the left.
    c.word(2) = c.odd(1) ? -35 : 215;
    const eng::Vec2 ship = c.ship();
    c.wordF(12) = ship.x + 250.0f * MyMathUtil::cos(fl(c.word(2) + 180));
    c.wordF(13) = ship.y + 250.0f * MyMathUtil::sin(fl(c.word(2) + 180));
}

void phase15(PatternCall& c) {
    struct Row { int C, W, P, U; bool five; int Q; };
    static constexpr Row kRows[4] = {
        {400, 119, 4, 6, false, 30}, {350, 179, 3, 3, false, 20}, {350, 179, 3, 3, true, 10}, {300, 179, 3, 3, true, 6}};
    static constexpr int kThree[] = {-100, 0, 100};
    static constexpr int kFive[] = {-120, -60, 0, 60, 120};
    c.wander(stage08::wideWander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // The line is laid once, before the burst test, because the first knife of the cycle may need
    // it on this very frame. The ship's place is frozen here, so the knives do not follow it
    // afterwards.
    if (c.periodStart(every(c.f, p->C), 0, 1)) layLine(c);
    if (burst(c.f, p->C, p->W, p->P)) {
        c.sound(kSeShot2);
        const int k = c.word(0);
        const float dir = fl(c.word(2));
        // At 16 units a knife the middle line covers the 250 units to the ship's noted place at
        // about k 16, then runs on past it.
        const float along = fl(16 * k);
        auto knife = [&](int j) {
            BulletRecord b = singleShot(kEnemyBulletKnifeRed, 0, 1);
            const int jx = MyMathUtil::random(-2, 2);
            b.x = c.wordF(12) + along * MyMathUtil::cos(dir) + fl(jx);
            const int jy = MyMathUtil::random(-2, 2);
            // The row offset j is added to y alone, so the lines are parallel copies shifted
            // straight up or down.
            b.y = c.wordF(13) + along * MyMathUtil::sin(dir) + fl(j) + fl(jy);
            b.moveAngle = dir;
            b.moveAngle2 = dir;
            b.phaseDelay = 50;
            // Knife k is fired P * k frames into the burst with a countdown shorter by U * k.
            // Where both are 3 the sum stays 200, so the whole line sets off at once; in the first
            // row (4 and 6) knife 10 makes 40 + 140 = 180 and leaves 20 frames before knife 0. The
            // count must stay low enough to keep this above zero.
            b.phaseFrames = static_cast<int16_t>(200 - p->U * k);
            b.accel2 = 0.04f;
            b.speedLimit2 = 3;
            b.outCheckDelay = 200;
            c.fire(b);
        };
        if (p->five) {
            for (const int j : kFive) knife(j);
        } else {
            for (const int j : kThree) knife(j);
        }
        c.word(0) += 1;
    }
    // These pairs ignore both the cycle and the boss: they appear at a random place in the band
    // from y 300 to 450, on a beat of their own that goes on while knives are laid.
    if (everyFrom(c.f, 31, p->Q)) {
        BulletRecord b = ringShot(kEnemyBulletSmallBallBlue, 2, 2, 1);
        b.x = randomF(0, 320);
        b.y = 300.0f + randomF(0, 150);
        b.moveAngle = randomF(-10, 10);
        b.waitFrames = 10;
        b.volleyCount = 2;
        b.volleyInterval = 4;
        b.volleySpeedStep = -0.5f;
        c.fire(b);
    }
}

}  // namespace

void stage08Boss3(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
