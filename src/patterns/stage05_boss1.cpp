// Stage 5, first boss: turning spirals of balls that stop and strike again,
// kunai lines grown in from the side walls, and a dash at the ship inside
// pulsing rings of still rice around the middle of the field.
#include "patterns/stage05_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Phases 11 and 13: a burst of `ways` balls turned by `turn` per burst, one
// way in odd cycles and the other in even ones. Every other burst (n odd)
// stops, turns red and strikes again, as `strike` sets it up.
struct SpiralRow { int cadence, turn, ways; float speed, strikeSpeed; };
void spiral(PatternCall& c, const SpiralRow& p, int cycle, int window, bool slowing, int strikeBefore,
            void (*strike)(BulletRecord&, const SpiralRow&)) {
    c.periodStart(every(c.f, cycle), 0, 1);
    if (!burst(c.f, cycle, window, p.cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const int a = c.odd(1) ? p.turn * n : -p.turn * n;
    for (int i = 0; i < p.ways; ++i) {
        BulletRecord r = singleShot(kEnemyBulletSmallBallBlue, slowing ? narrow(1.5 + 0.1 * n) : p.speed);
        r.moveAngle = fl(a + 90 + (360 / p.ways) * i);
        if (n % 2 == 1 && n < strikeBefore) strike(r, p);
        c.fire(r);
    }
    c.word(0) = n + 1;
}

void phase11(PatternCall& c) {
    static constexpr SpiralRow kRows[4] = {{6, 12, 4, 0, 0}, {4, 8, 4, 0, 0}, {3, 6, 6, 0, 0}, {2, 4, 8, 0, 0}};
    c.wander(roam(200, 150, 50, 30, 0.3, 0.7));
    const SpiralRow* p = levelRow(kRows, c.level());
    if (!p) return;
    // Stops after 50 frames of flight, then turns on the ship at 2.5.
    spiral(c, *p, 200, 59, true, 30, [](BulletRecord& r, const SpiralRow&) {
        r.speed2 = 2.5f;
        r.funcNo = 48;
        r.funcParam1 = 50;
    });
}

void phase12(PatternCall& c) {
    struct Row { int cycle, cadence, drop; float accel, limit; };
    static constexpr Row kRows[4] = {
        {400, 30, 105, 0.01f, 1.2f}, {300, 20, 70, 0.01f, 1.4f}, {300, 14, 50, 0.02f, 1.6f}, {300, 10, 35, 0.02f, 1.8f}};
    c.wander(roam(300, 250, 50, 30, 0.3, 0.7));
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, p->cycle), 0);
    if (!burst(c.f, p->cycle, 120, p->cadence)) return;
    c.sound(kSeShot3);
    const eng::Vec2 ship = c.ship();
    const int n = c.word(0);
    // The left line leans out of the left wall, the right line out of the right.
    for (const float wallX : {-10.0f, 330.0f}) {
        const int y0 = 470 - p->drop * n + MyMathUtil::random(-15, 15);
        const int lean = MyMathUtil::random(-20, 20);
        const float t = fl(wallX < 0 ? lean : 180 + lean);
        for (int i = 0; i < 30; ++i) {
            const float px = wallX + fl(16 * i) * MyMathUtil::cos(t);
            const float py = fl(y0) + fl(16 * i) * MyMathUtil::sin(t);
            // No kunai grows inside 20 units of the ship. A low line can cross
            // y = -1 exactly; such a kunai follows the boss's height.
            if (shipDistance2(ship, px, py) <= 400) continue;
            BulletRecord r = singleShot(kEnemyBulletKunaiOrange, 0);
            r.x = px;
            r.y = py;
            r.moveAngle = i % 2 == 0 ? t - 10 : t + 10;
            r.accel = p->accel;
            r.speedLimit = p->limit;
            // Created one every 4 frames from the wall inward, all set off together.
            r.waitFrames = static_cast<int16_t>(150 - 4 * i);
            r.volleyWait = static_cast<int16_t>(4 * i);
            r.outCheckDelay = 200;
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

void phase13(PatternCall& c) {
    static constexpr SpiralRow kRows[4] = {
        {9, 18, 3, 1.5f, 1}, {6, 12, 4, 2, 1}, {4, 9, 6, 2.2f, 1.5f}, {3, 6, 8, 2.5f, 1.5f}};
    c.wander(roam(300, 250, 50, 30, 0.2, 0.8));
    const SpiralRow* p = levelRow(kRows, c.level());
    if (!p) return;
    // Stops after 60 frames of flight, then falls straight down.
    spiral(c, *p, 300, 179, false, 202, [](BulletRecord& r, const SpiralRow& row) {
        r.moveAngle2 = 270;
        r.speed2 = row.strikeSpeed;
        r.funcNo = 48;
        r.funcParam1 = 60;
        r.funcParam3 = 1;
    });
}

// Phase 14's movement: every 50 frames one step of an eight-step cycle. Five
// waits, a dash to where the ship is, a wait, and the way back to (160, 260).
void dashCycle(PatternCall& c) {
    if (!every(c.f, 50)) return;
    const int k = c.word(11) % 8;
    if (k == 5) {
        const eng::Vec2 ship = c.ship();
        c.move(ship.x - c.x, ship.y - c.y, 50);
    } else if (k == 7) {
        c.move(160 - c.x, 260 - c.y, 50);
    } else {
        c.wait(50);
    }
    c.word(11) += 1;
}

void phase14(PatternCall& c) {
    struct Row { int gap, fanCadence; double fanTurn; int fanWays; };
    static constexpr Row kRows[4] = {{16, 18, -27, 2}, {14, 12, -17, 6}, {12, 8, -13.5, 8}, {10, 6, -13.5, 10}};
    // The warning comes 120 frames before each dash is queued.
    if (everyFrom(c.f, 130, 400)) c.chargeEffect(1, 0);
    dashCycle(c);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 4)) {
        c.sound(kSeShot2);
        const eng::Vec2 ship = c.ship();
        const int n = c.word(0);
        // The radius swings through the centre: a negative one puts the points opposite.
        const int rho = static_cast<int>(240 * MyMathUtil::sin(narrow(1.6 * n)));
        for (int i = 0; i < 6; ++i) {
            const int a = 15 - 4 * n + 60 * i;
            if ((2 * i + n) % p->gap > 6) continue;
            // Far-side points can land on x = -1, read as the boss's own x.
            const float px = 160 + fl(rho) * MyMathUtil::cos(fl(a));
            const float py = 260 + fl(rho) * MyMathUtil::sin(fl(a));
            if (shipDistance2(ship, px, py) <= 900) continue;
            BulletRecord r = singleShot(kEnemyBulletRiceGreen, 0);
            r.x = px;
            r.y = py;
            r.moveAngle = fl(a);
            r.lifeFrames = 450;
            c.fire(r);
        }
        c.word(0) = n + 1;
    }
    if (windowFrom(c.f, 1, p->fanCadence, 400, 143)) {
        c.sound(kSeShot2);
        const int m = c.word(1);
        const int jitter = MyMathUtil::random(0, 6);
        BulletRecord r = ringShot(kEnemyBulletTinyBall2Purple, 3, p->fanWays);
        r.moveAngle = narrow(90 + p->fanTurn * m - 0.5 * jitter);
        r.accel = -0.1f;
        r.speedLimit = 1.2f;
        c.fire(r);
        c.word(1) = m + 1;
    }
}

}  // namespace

void stage05Boss1(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
