// Stage 9, sixth boss: turning rosettes of kunai pairs from a small circle
// round her, star sprays from two points walking round a fixed centre, moons
// sent away from the ship that stop at the box's edge and come back, fans of
// flames and knives from points round her, and a curtain of slow rings with
// falling laser pairs.
#include "patterns/stage09_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using namespace stage09;

// A rosette: member i on the circle of radius 10 round her, flying outward
// along base + step i. Staggered rosettes show their odd members a frame late.
void rosette(PatternCall& c, int kind, float speed, float base, float step, int members, bool staggered) {
    BulletRecord r = singleShot(kind, speed);
    r.wayCount = 2;
    r.waySpread = 1.5f;
    for (int i = 0; i < members; ++i) {
        const float a = base + step * fl(i);
        c.placeAt(r, 10, a);
        r.moveAngle = a;
        if (staggered) stagger(r, i, 2);
        c.fire(r);
    }
}

// Starts a rosette cycle on its three words (count, cycles, base).
void rosetteCycle(PatternCall& c, bool rule, int count, int cycles, int base) {
    if (!rule) return;
    c.word(count) = 0;
    c.word(cycles) += 1;
    c.word(base) = MyMathUtil::random(1, 360);
}

void phase11(PatternCall& c) {
    struct Row { int cadence, members, step; float speed; };
    static constexpr Row kRows[4] = {{12, 10, 36, 2}, {10, 20, 18, 2.4f}, {8, 24, 15, 2.8f}, {6, 30, 12, 3}};
    c.wander(kCentreWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    rosetteCycle(c, every(c.f, 100), 0, 1, 2);
    if (!burst(c.f, 100, 59, p->cadence)) return;
    c.sound(kSeShot2);
    const int turn = 7 * c.word(0);
    const int base = c.odd(1) ? c.word(2) - turn : c.word(2) + turn;
    rosette(c, kEnemyBulletKunaiBlue, p->speed, fl(base), fl(p->step), p->members, true);
    c.word(0) += 1;
}

void phase12(PatternCall& c) {
    struct Row { int cycle, window, cadence, walk, nearRadius, farRadius, stars, sector; double slow; float limit2; };
    static constexpr Row kRows[4] = {{400, 149, 15, 18, 80, 120, 6, 60, 1, 0.8f},
                                     {350, 119, 12, 18, 50, 100, 10, 36, 2, 1.5f},
                                     {260, 119, 8, 15, 50, 100, 12, 30, 2.5, 1.5f},
                                     {240, 119, 6, 9, 50, 100, 15, 24, 3, 1.5f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, p->cycle), 0, 1);
    if (!burst(c.f, p->cycle, p->window, p->cadence)) return;
    c.sound(kSeShot2);
    // Two opposite points on a circle round (160, 340), wherever she is:
    // clockwise on the small circle in odd cycles, counter-clockwise on the
    // large one in even cycles.
    const bool odd = c.odd(1);
    const int t = odd ? -p->walk * c.word(0) : 180 + p->walk * c.word(0);
    const float radius = fl(odd ? p->nearRadius : p->farRadius);
    BulletRecord r = singleShot(kEnemyBulletSmallStarBlue, 0);
    r.accel = -0.05f;
    r.speedLimit = 0.1f;
    r.phaseDelay = 50;
    r.phaseFrames = 50;
    r.speed2 = 0.1f;
    r.accel2 = 0.01f;
    r.speedLimit2 = p->limit2;
    for (const int point : {t, t + 180}) {
        r.x = 160 + radius * MyMathUtil::cos(fl(point));
        r.y = 340 + radius * MyMathUtil::sin(fl(point));
        for (int j = 0; j < p->stars; ++j) {
            const int r1 = MyMathUtil::random(1, p->sector);
            const int r2 = MyMathUtil::random(0, 10);
            r.moveAngle = fl(point + r1 + p->sector * j);
            r.moveAngle2 = r.moveAngle;
            r.speed = tenthsOf(p->slow, r2);
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    struct Row { int cadence, windowA, members, step; double turnA; int windowB, turnB, spokes;
                 float speedA, speedB, speedC; };
    static constexpr Row kRows[4] = {{18, 119, 8, 45, 3.5, 179, 6, 5, 1.8f, 2.5f, 0.8f},
                                     {12, 119, 10, 36, 1.5, 119, 2, 6, 2, 3, 0.8f},
                                     {8, 59, 18, 20, 1.5, 79, 2, 8, 2.6f, 3.5f, 1},
                                     {6, 59, 20, 18, 1.5, 59, 2, 10, 2.8f, 4, 1}};
    c.wander(kSlowWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Stream A turns against the cycle's sense, B with it from f = 62, and
    // C, from f = 64, fans out and then folds back.
    rosetteCycle(c, every(c.f, 240), 0, 1, 2);
    if (burst(c.f, 240, p->windowA, p->cadence)) {
        c.sound(kSeShot2);
        const double turn = p->turnA * c.word(0);
        const float base = static_cast<float>(c.odd(1) ? c.word(2) - turn : c.word(2) + turn);
        rosette(c, kEnemyBulletKunaiYellow, p->speedA, base, fl(p->step), p->members, true);
        c.word(0) += 1;
    }
    rosetteCycle(c, atFrom(c.f, 62, 240, 0), 3, 4, 5);
    if (windowFrom(c.f, 62, p->cadence, 240, p->windowB)) {
        c.sound(kSeShot2);
        const int turn = p->turnB * c.word(3);
        rosette(c, kEnemyBulletKunaiYellow, p->speedB, fl(c.odd(4) ? c.word(5) + turn : c.word(5) - turn),
                fl(p->step), p->members, true);
        c.word(3) += 1;
    }
    rosetteCycle(c, atFrom(c.f, 64, 240, 0), 6, 7, 8);
    if (windowFrom(c.f, 64, p->cadence, 240, 119)) {
        c.sound(kSeShot2);
        const int n = c.word(6);
        const int base = n < 10 ? c.word(8) + 8 * n : c.word(8) + 90 - 8 * n;
        rosette(c, kEnemyBulletKunaiYellow, p->speedC, fl(base), fl(360 / p->spokes), p->spokes, false);
        c.word(6) += 1;
    }
}

void phase14(PatternCall& c) {
    static constexpr int kCycle[4] = {800, 700, 600, 550};
    const int* cycle = levelRow(kCycle, c.level());
    if (!cycle) return;
    if (every(c.f, *cycle)) {
        c.wordF(12) = c.aim() + 180;
        c.word(1) += 1;
        c.word(0) = 0;
    }
    if (!every(c.f, 21) || c.f % *cycle > 62) return;
    // Three moons a cycle, sent away from the ship and 85 degrees either side.
    boon(c);
    const float away = c.wordF(12);
    const float turn = 85 * fl(c.word(0));
    const float a = c.odd(1) ? (away + 85) - turn : (away - 85) + turn;
    c.spawnFamiliar(1090604, c.x, c.y, a, 900000, 10000, 200000, 0, 0, 0, 0, kEnemyBulletMoon);
    c.word(0) += 1;
}

void phase15(PatternCall& c) {
    struct Row { int cadence, members, step; float speed; };
    static constexpr Row kRows[4] = {{18, 18, 20, 2.5f}, {12, 20, 18, 3.2f}, {9, 24, 15, 3.8f}, {6, 30, 12, 4}};
    c.wander(kCentreWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    rosetteCycle(c, every(c.f, 180), 0, 1, 2);
    if (!burst(c.f, 180, 119, p->cadence)) return;
    c.sound(kSeShot2);
    // Seven degrees a rosette for the first ten, then three the other way.
    const int n = c.word(0);
    const bool odd = c.odd(1);
    const int turn = n < 10 ? (odd ? 7 : -7) : (odd ? -3 : 3);
    rosette(c, kEnemyBulletKunaiPurple, p->speed, fl(c.word(2) + turn * n), fl(p->step), p->members, true);
    c.word(0) += 1;
}

void phase16(PatternCall& c) {
    struct Row { int cadence, fans, volleyTurn; float speed; int ways, volleys, interval; };
    static constexpr Row kRows[4] = {{120, 5, 24, 1, 3, 3, 8}, {80, 5, 16, 1.2f, 3, 3, 6}, {60, 6, 12, 1.5f, 4, 4, 4},
                                     {50, 6, 10, 1.5f, 5, 4, 2}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !everyFrom(c.f, 1, p->cadence)) return;
    c.sound(kSeShot3);
    // Flames that turn counter-clockwise volley by volley, then knives
    // turning clockwise; every fan of a burst points the same way.
    const int r = MyMathUtil::random(1, 360);
    const bool flames = c.word(0) % 2 == 0;
    BulletRecord fan = ringShot(flames ? kEnemyBulletFlameRed : kEnemyBulletKnifeRed, p->speed, p->ways,
                                flames ? 1 : 0);
    fan.volleyCount = static_cast<int16_t>(p->volleys);
    fan.volleyInterval = static_cast<int16_t>(p->interval);
    fan.volleyAngleStep = static_cast<int16_t>(flames ? p->volleyTurn : -p->volleyTurn);
    fan.moveAngle = fl(r);
    for (int j = 0; j < p->fans; ++j) {
        c.placeAt(fan, 100, fl(r + 360 * j / p->fans));
        c.fire(fan);
    }
    c.word(0) += 1;
}

void phase17(PatternCall& c) {
    struct Row { int cadence, gap, jitter; double slow; int top; int laserCycle, laserCadence;
                 float left, right, closing, length, speed; };
    static constexpr Row kRows[4] = {{18, 75, 9, 0.6, 6, 240, 120, 47.5f, 272.5f, 75, 20, 4},
                                     {12, 75, 9, 0.6, 8, 240, 120, 47.5f, 272.5f, 75, 20, 4},
                                     {8, 50, 5, 1.0, 8, 300, 100, 35, 285, 50, 25, 5},
                                     {6, 50, 5, 1.2, 10, 300, 100, 35, 285, 50, 25, 5}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        // A row of slow rings falling from above the field, one per column.
        c.sound(kSeShot2);
        BulletRecord r = singleShot(kEnemyBulletRingPurple, 0);
        r.y = 500;
        r.outCheckDelay = 50;
        for (int column = 10; column <= 310; column += p->gap) {
            const int dx = MyMathUtil::random(-p->jitter, p->jitter);
            r.x = fl(column + dx);
            const int da = MyMathUtil::random(-6, 6);
            r.moveAngle = static_cast<float>(270 + 0.5 * da);
            r.speed = tenthsUpTo(p->slow, p->top);
            c.fire(r);
        }
    }
    if (atFrom(c.f, 61, p->laserCycle, 0)) c.word(0) = 0;
    if (everyFrom(c.f, 61, p->laserCadence)) {
        // Laser pairs falling from above, closing in from the sides.
        c.sound(kSeLaser1);
        LaserRecord l = kit::riceLaser(kEnemyLaserBeanPurple);
        l.blend = 3;
        l.y = 520;
        l.moveAngle = 270;
        l.widthScale = 5;
        l.widthTarget = 5;
        l.lengthTarget = p->length;
        l.speed = p->speed;
        const float step = p->closing * fl(c.word(0));
        for (const float x : {p->left + step, p->right - step}) {
            l.x = x;
            c.fire(l);
        }
        c.word(0) += 1;
    }
}

}  // namespace

void stage09Boss6(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
