// Stage 5, fourth boss: red and blue triple spirals on widening or narrowing
// circles with fanning big-ball pairs, flames pushed by the player's own
// drags, curving notes that jolt the ship when the boss is hurt, and heart
// familiars that heal the boss while pink rice waits and scatters.
#include "patterns/stage05_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

struct Motion { float speed, accel, limit; };

// The triple spiral: three red rice placed around the boss turning one way,
// three blue the other, each arm curving further with every emission.
struct SpiralRow { int cadence; double curl; int spread; double widen; Motion motion; };
void tripleSpiral(PatternCall& c, const SpiralRow& p, int n, bool widening) {
    const float radius = widening ? narrow(10 + p.widen * n) : narrow(82 - p.widen * n);
    const float turn = narrow((p.curl * n + 1) * n);
    for (const int side : {1, -1}) {
        for (int j = 0; j < 3; ++j) {
            BulletRecord r = singleShot(side > 0 ? kEnemyBulletRiceRed : kEnemyBulletRiceBlue, p.motion.speed);
            c.placeAt(r, radius, fl(90 + side * p.spread * n + 120 * j));
            r.moveAngle = 90 - fl(side) * turn + fl(120 * j);
            r.accel = p.motion.accel;
            r.speedLimit = p.motion.limit;
            c.fire(r);
        }
    }
}

// The big-ball pair: a blue and a red triple ring fanning apart from `base`.
struct PairRow { int cadence, fan; Motion motion; };
void bigBallPair(PatternCall& c, const PairRow& p, int m, int base) {
    c.sound(kSeShot2);
    for (const int side : {1, -1}) {
        BulletRecord r = ringShot(side > 0 ? kEnemyBulletBigBallBlue : kEnemyBulletBigBallRed, p.motion.speed, 3, 1);
        r.moveAngle = fl(base + side * p.fan * m);
        r.accel = p.motion.accel;
        r.speedLimit = p.motion.limit;
        c.fire(r);
    }
}

void phase11(PatternCall& c) {
    struct Row { SpiralRow spiral; PairRow pair; };
    static constexpr Row kRows[4] = {
        {{3, 0.3, 60, 1.8, {4, -0.1f, 1}}, {30, 54, {4, -0.1f, 0.8f}}},
        {{2, 0.2, 40, 1.2, {4, -0.1f, 1.2f}}, {20, 36, {4, -0.1f, 0.9f}}},
        {{2, 0.2, 40, 1.2, {5, -0.2f, 1.8f}}, {20, 36, {5, -0.2f, 1}}},
        {{1, 0.1, 20, 0.6, {6, -0.2f, 2}}, {10, 18, {5, -0.2f, 1.2f}}},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 400), 0, 1);
    if (burst(c.f, 400, 119, p->spiral.cadence)) {
        c.sound(kSeShot2);
        // Odd periods widen from the boss, even ones close in on it.
        tripleSpiral(c, p->spiral, c.word(0), c.odd(1));
        c.word(0) += 1;
    }
    if (c.f < 1) return;
    c.periodStart(atFrom(c.f, 1, 400, 0), 2, 3);
    if (!windowFrom(c.f, 1, p->pair.cadence, 400, 119)) return;
    // Up from the boss in odd periods, down in even ones.
    bigBallPair(c, p->pair, c.word(2), c.odd(3) ? 90 : 270);
    c.word(2) += 1;
}

void phase12(PatternCall& c) {
    struct Row { int cadence, count; float speed, accel; };
    static constexpr Row kRows[4] = {{30, 2, 4, -0.1f}, {20, 3, 4, -0.1f}, {15, 4, 6, -0.2f}, {10, 6, 6, -0.2f}};
    c.wander(roam(300, 250, 50, 30, 0.3, 0.7));
    // The flames move only while this effect holds: it lasts the whole card.
    if (c.f == 0) c.chargeEffect(21, 1);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    for (int i = 0; i < p->count; ++i) {
        BulletRecord r = singleShot(kEnemyBulletFlamePurple, p->speed, 1);
        const int x = MyMathUtil::random(-170, 490);
        // An x of -1 would be read as the boss's own: it becomes 0.
        r.x = fl(x == -1 ? 0 : x);
        r.y = randomF(440, 520);
        const int k = MyMathUtil::random(0, 10);
        r.moveAngle = 270;
        r.accel = p->accel;
        r.speedLimit = narrow(1 + 0.1 * k);
        // Falls, and drifts with the player's last drag, at most 1.5 a frame.
        r.speed2 = 1.5f;
        r.outCheckDelay = 120;
        r.funcNo = 51;
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { int window; SpiralRow spiral; int pairWindow; PairRow pair; bool closesAgain; };
    static constexpr Row kRows[4] = {
        {119, {3, 0.3, 60, 1.8, {4, -0.1f, 1}}, 119, {30, 54, {4, -0.1f, 0.6f}}, false},
        {119, {2, 0.2, 40, 1.2, {4, -0.1f, 1.2f}}, 119, {20, 36, {4, -0.1f, 0.8f}}, false},
        {239, {2, 0.2, 40, 1.2, {5, -0.2f, 1.5f}}, 179, {20, 36, {5, -0.2f, 1}}, false},
        {239, {1, 0.1, 20, 0.6, {6, -0.2f, 2}}, 239, {10, 18, {5, -0.2f, 1.2f}}, true},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 400), 0);
    if (burst(c.f, 400, p->window, p->spiral.cadence)) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        // Lunatic closes in again over the second half of its window.
        if (p->closesAgain && n >= 120) {
            tripleSpiral(c, p->spiral, n - 120, false);
        } else {
            tripleSpiral(c, p->spiral, n, true);
        }
        c.word(0) = n + 1;
    }
    if (c.f < 1) return;
    c.periodStart(atFrom(c.f, 1, 400, 0), 2);
    if (!windowFrom(c.f, 1, p->pair.cadence, 400, p->pairWindow)) return;
    bigBallPair(c, p->pair, c.word(2), 90);
    c.word(2) += 1;
}

// The life ratio of the watch: 0 once the boss is below 1.
float watchedRatio(const PatternCall& c) { return c.boss.vitality < 1 ? 0.0f : lifeQuotient(c); }

// Every 5 frames: if the boss has lost life since the last look, the ship is
// knocked by up to 7.5 units each way.
void lifeWatch(PatternCall& c) {
    if (c.f == 0) c.wordF(19) = watchedRatio(c);
    if (!every(c.f, 5)) return;
    const float ratio = watchedRatio(c);
    if (ratio < c.wordF(19)) {
        const eng::Vec2 ship = c.ship();
        const int a = MyMathUtil::random(-50, 50);
        const int b = MyMathUtil::random(-50, 50);
        chargeEffectAt(c, ship, 19, 1, 0, narrow(0.15 * a), narrow(0.15 * b));
    }
    c.wordF(19) = ratio;
}

void phase14(PatternCall& c) {
    struct Row { int cadence, curlTop, count, gap, limitTop; };
    static constexpr Row kRows[4] = {{36, 5, 5, 72, 4}, {22, 6, 8, 45, 5}, {18, 8, 10, 36, 6}, {12, 10, 12, 30, 8}};
    c.wander(roam(600, 500, 100, 30, 0.3, 0.7));
    lifeWatch(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot3);
    const int n = c.word(0);
    const int k = MyMathUtil::random(1, p->curlTop);
    const int r0 = MyMathUtil::random(1, 360);
    const bool even = n % 2 == 0;
    for (int i = 0; i < p->count; ++i) {
        const int e = MyMathUtil::random(1, p->gap);
        const int h = MyMathUtil::random(0, p->limitTop);
        const float a = fl(r0 + e + p->gap * i);
        BulletRecord r = singleShot(even ? kEnemyBulletNoteGreen : kEnemyBulletNotePurple, 3);
        c.placeAt(r, 30, a);
        r.moveAngle = a;
        // Green notes curl one way, purple ones the other, by up to half a turn.
        r.angleSpeed = even ? narrow(0.03 * k) : narrow(-0.03 * k);
        r.angleRange = even ? 180.0f : -180.0f;
        r.accel = -0.1f;
        r.speedLimit = narrow(0.8 + 0.1 * h);
        c.fire(r);
    }
    c.word(0) = n + 1;
}

void phase15(PatternCall& c) {
    struct Row { int cadence, count, turn; float accel; double base; int top; };
    static constexpr Row kRows[4] = {
        {18, 3, 36, 0.1f, 0.8, 4}, {12, 5, 24, 0.2f, 1, 6}, {8, 7, 20, 0.2f, 1.2, 8}, {6, 9, 18, 0.2f, 1.5, 10}};
    if (c.f == 0) c.chargeEffect(1, 0);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f == 60) {
        c.sound(kSeJingle);
        // Four hearts in an arc below and beside the boss; each heals it
        // while its life is low.
        for (int j = 0; j < 4; ++j) {
            const float a = fl(165 + 70 * j);
            c.spawnFamiliar(1050405, c.polarX(120, a), c.polarY(120, a), 270, 2500, 10000, 300, j, 40, 0, 0,
                            kEnemyBulletHeartRed);
        }
    }
    if (!everyFrom(c.f, 90, p->cadence)) return;
    c.sound(kSeShot2);
    const int d = p->turn * c.word(0);
    // Two clusters above the boss, drifting apart as d grows.
    for (const int side : {1, -1}) {
        const float cx = c.polarX(60, fl(90 + side * d));
        const float cy = c.polarY(60, fl(90 + side * d));
        for (int i = 0; i < p->count; ++i) {
            const int u = MyMathUtil::random(-15, 15);
            const int v = MyMathUtil::random(-15, 15);
            const int w = MyMathUtil::random(-8, 8);
            const int h = MyMathUtil::random(0, p->top);
            BulletRecord r = singleShot(kEnemyBulletRicePink, 0.2f);
            r.x = cx + fl(u);
            r.y = cy + fl(v);
            r.moveAngle = fl(side > 0 ? d + 255 + w : -75 - d + w);
            r.moveAngle2 = r.moveAngle;
            r.phaseDelay = 100;
            r.phaseFrames = 20;
            r.speed2 = 0.2f;
            r.accel2 = p->accel;
            r.speedLimit2 = narrow(p->base + 0.1 * h);
            r.outCheckDelay = 200;
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

}  // namespace

void stage05Boss4(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
