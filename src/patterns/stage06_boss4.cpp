// Stage 6, fourth boss: drop bursts from a point sliding across below her,
// anchors that crash into the walls and shake the screen, a rain of balls
// that turn to flame under the ship, and swept anchor fans between flame
// rings.
#include "patterns/stage06_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage06;

// The drop groups of phases 11 and 13 at one level.
struct DropRow {
    int cadence, slideX, slideY;
    int turnA, turnB;            // G and H: degrees per firing of the steady and the jittered groups
    float speedA, speedC;        // the steady groups' speeds
    double jitterB, jitterD;     // the jittered groups' base speeds
    int countA, countB, countC, countD;
    int spreadA, spreadB, spreadD;
};

// One group of n drops whose direction steps by `spread` from `angle`.
void steadyDrops(PatternCall& c, int kind, float speed, float x, float y, int angle, int spread, int n) {
    for (int i = 0; i < n; ++i) {
        BulletRecord r = singleShot(kind, speed);
        r.x = x;
        r.y = y;
        r.moveAngle = fl(angle + spread * i);
        c.fire(r);
    }
}

// The same with a speed and a direction jittered per record, speed drawn first.
void jitteredDrops(PatternCall& c, int kind, double speed, int top, float x, float y, int angle, int spread, int n) {
    for (int i = 0; i < n; ++i) {
        BulletRecord r = singleShot(kind, 0);
        r.x = x;
        r.y = y;
        r.speed = tenthsUpTo(speed, top);
        const int jitter = MyMathUtil::random(-6, 6);
        r.moveAngle = fl(angle + spread * i + jitter);
        c.fire(r);
    }
}

// One firing of a burst: the four groups from (x, y), turned by `turn`, the
// blue groups in `late` and the last group's speed jittered up to `topD`.
void dropFiring(PatternCall& c, const DropRow& p, int k, float x, float y, int turn, int late, int topD) {
    steadyDrops(c, kEnemyBulletDropCyan, p.speedA, x, y, p.turnA * k + turn, p.spreadA, p.countA);
    jitteredDrops(c, kEnemyBulletDropCyan, p.jitterB, 6, x, y, p.turnB * k + turn, p.spreadB, p.countB);
    steadyDrops(c, late, p.speedC, x, y, p.turnA * k + turn, 180, p.countC);
    jitteredDrops(c, late, p.jitterD, topD, x, y, p.turnB * k + turn, p.spreadD, p.countD);
}

void phase11(PatternCall& c) {
    static constexpr DropRow kRows[4] = {
        {6, 24, 6, 18, 54, 1, 1.5f, 0.5, 1, 2, 2, 1, 4, 180, 180, 90},
        {4, 16, 4, 12, 36, 1.5f, 2, 1, 1.5, 2, 2, 2, 6, 180, 180, 60},
        {3, 12, 3, 9, 24, 1.8f, 2.8f, 1.2, 2.5, 3, 3, 2, 8, 120, 120, 45},
        {2, 8, 2, 6, 18, 1.8f, 3, 1.2, 2.5, 4, 4, 2, 8, 60, 180, 90},
    };
    c.wander(kWideWander);
    const DropRow* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 200), 0, 1);
    if (!burst(c.f, 200, 59, p->cadence)) return;
    c.sound(kSeShot2);
    const int k = c.word(0);
    // A sliding point that lands on exactly -1 fires from the boss's own x.
    const float x = c.x - 120 + fl(p->slideX * k);
    const float y = c.y - 40 + fl(p->slideY * k);
    dropFiring(c, *p, k, x, y, 0, kEnemyBulletDropBlue, 8);
    c.word(0) = k + 1;
}

// Anchors: they accelerate outward until they near the edge of the field,
// stop there, shake the screen and then go on at their second speed.
BulletRecord anchor(float accel, float limit) {
    BulletRecord r = singleShot(kEnemyBulletAnchor, 0);
    r.bombNoVanishFlg = true;
    r.accel = accel;
    r.speedLimit = limit;
    r.accel2 = 0.02f;
    r.speedLimit2 = 2;
    r.funcNo = 50;
    return r;
}

void phase12(PatternCall& c) {
    struct Row { int cadence; float accel, limit; int ringCadence; float speed, brake, ringLimit; int ways; };
    static constexpr Row kRows[4] = {{240, 0.02f, 2, 80, 4, -0.1f, 1, 8},
                                     {160, 0.03f, 3, 60, 4, -0.1f, 1.5f, 12},
                                     {120, 0.04f, 3.5f, 40, 6, -0.2f, 1.8f, 15},
                                     {120, 0.04f, 4, 26, 6, -0.2f, 2, 20}};
    c.wander(kCentreWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        // A cross of four anchors, one arm on the ship.
        boon(c);
        c.wordF(12) = c.aim();
        for (int i = 0; i < 4; ++i) {
            const float a = c.wordF(12) + fl(90 * i);
            BulletRecord r = anchor(p->accel, p->limit);
            r.waitFrames = 20;
            c.placeAt(r, 50, a);
            r.moveAngle = r.moveAngle2 = a;
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 31, p->ringCadence)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletSmallBallCyan, p->speed, p->ways);
        r.accel = p->brake;
        r.speedLimit = p->ringLimit;
        r.volleyCount = 2;
        r.volleyInterval = 8;
        r.moveAngle = c.aim();
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    // The first half of a burst slides in from the left as in phase 11, the
    // second half from the right, turned by 180 degrees and in purple.
    static constexpr DropRow kRows[4] = {
        {6, 24, 6, 18, 54, 1, 2, 0.8, 1.5, 4, 4, 2, 6, 60, 180, 90},
        {4, 16, 4, 12, 36, 1.5f, 1.5f, 1, 1.5, 4, 4, 2, 6, 60, 180, 90},
        {3, 12, 3, 9, 24, 1.8f, 1.8f, 1.2, 1.8, 4, 4, 2, 6, 60, 180, 90},
        {2, 8, 2, 6, 18, 2, 2.2f, 1.2, 2, 4, 4, 2, 6, 60, 180, 90},
    };
    static constexpr int kHalf[4] = {10, 15, 20, 30};
    c.wander(kWideWander);
    const DropRow* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 250), 0, 1);
    if (!burst(c.f, 250, 119, p->cadence)) return;
    c.sound(kSeShot2);
    const int k = c.word(0);
    const int h = kHalf[c.level() - 11];
    const bool left = k < h;
    const int slide = left ? k : k - h;
    const float x = left ? c.x - 120 + fl(p->slideX * slide) : c.x + 120 - fl(p->slideX * slide);
    const float y = c.y - 40 + fl(p->slideY * slide);
    const int turn = left ? 0 : 180;
    const int late = left ? kEnemyBulletDropBlue : kEnemyBulletDropPurple;
    dropFiring(c, *p, k, x, y, turn, late, 6);
    c.word(0) = k + 1;
}

void phase14(PatternCall& c) {
    struct Row { int cadence, balls, top; double mid, small; };
    static constexpr Row kRows[4] = {{27, 2, 5, 0.8, 1}, {18, 3, 6, 1, 1.2}, {14, 4, 8, 1.2, 1.5}, {9, 4, 10, 1.2, 2}};
    c.wander(kCentreWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    // One middle ball, then small ones, appearing across the top and falling
    // straight down; below the ship they turn to flame, stop, and fall on.
    for (int i = 0; i < p->balls; ++i) {
        const bool mid = i == 0;
        BulletRecord r = singleShot(mid ? kEnemyBulletMidBallCyan : kEnemyBulletSmallBallBlue, 0);
        r.moveAngle = r.moveAngle2 = 270;
        r.accel2 = 0.01f;
        r.outCheckDelay = 30;
        r.funcNo = 53;
        r.funcParam1 = 60;
        r.x = randomF(0, 320);
        r.y = randomF(400, 500);
        r.speed = tenthsUpTo(mid ? p->mid : p->small, p->top);
        r.speedLimit2 = tenthsUpTo(mid ? 0.8 : 1, 4);
        c.fire(r);
    }
}

void phase15(PatternCall& c) {
    struct Row { int ringCadence; float brake, limit; int ways; int cycle, step, window, fan, fanStep; };
    static constexpr Row kRows[4] = {{42, -0.1f, 1, 10, 400, 50, 149, 70, 70},
                                     {28, -0.1f, 1.5f, 20, 300, 30, 89, 70, 70},
                                     {20, -0.2f, 1.8f, 24, 300, 10, 49, 100, 50},
                                     {18, -0.2f, 1.8f, 30, 300, 10, 69, 120, 40}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->ringCadence)) {
        // The ring's origin jumps 170 degrees around the boss each time.
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletFlameBlue, 4, p->ways, 1);
        r.accel = p->brake;
        r.speedLimit = p->limit;
        r.moveAngle = randomAngle();
        c.placeAt(r, 30, fl(170 * c.word(0)));
        c.fire(r);
        c.word(0) += 1;
    }
    if (atFrom(c.f, 61, p->cycle, 0)) {
        c.word(1) = 0;
        c.word(2) += 1;
        c.wordF(12) = c.aim();
    }
    if (!windowFrom(c.f, 61, p->step, p->cycle, p->window)) return;
    // The anchors fan across the cycle's aim, from one side in odd cycles
    // and from the other in even ones.
    boon(c);
    BulletRecord r = anchor(0.05f, 4);
    r.speed = 1;
    const float step = fl(p->fanStep * c.word(1));
    r.moveAngle = c.odd(2) ? c.wordF(12) + fl(p->fan) - step : c.wordF(12) - fl(p->fan) + step;
    r.moveAngle2 = r.moveAngle;
    c.fire(r);
    c.word(1) += 1;
}

}  // namespace

void stage06Boss4(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
