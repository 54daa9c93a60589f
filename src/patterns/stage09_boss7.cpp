// Stage 9, seventh boss: rings that appear over a few frames and set off
// together, hinged arcs of balls that open round her, curling rings with one
// gap, turning side lasers with knife rings at the top edge, flame seeds
// falling from above, and wedge fans with rings that quicken as she weakens.
#include <tuple>
#include <utility>

#include "patterns/stage09_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using namespace stage09;

// A ring of records 15 units round her, record i along start + step i
// (its second direction too where the ring has a second motion), appearing
// over `layers` frames; record `skip` is left out.
void staggeredRing(PatternCall& c, BulletRecord r, double start, double step, int records, int layers,
                   int skip = -1) {
    const bool second = r.phaseDelay >= 0;
    for (int i = 0; i < records; ++i) {
        if (i == skip) continue;
        const float t = static_cast<float>(start + step * i);
        c.placeAt(r, 15, t);
        r.moveAngle = t;
        if (second) r.moveAngle2 = t;
        stagger(r, i, layers);
        c.fire(r);
    }
}

// Blue balls at speed 2 that, delay + 10 moving frames later, speed up by
// accel2 to limit2.
BulletRecord quickeningBalls(int delay, float accel2, float limit2) {
    BulletRecord r = singleShot(kEnemyBulletSmallBallBlue, 2, 3);
    r.phaseDelay = static_cast<int16_t>(delay);
    r.phaseFrames = 10;
    r.speed2 = 2;
    r.accel2 = accel2;
    r.speedLimit2 = limit2;
    return r;
}

void phase11(PatternCall& c) {
    struct Row { int cycle, records, step; float accel2, limit2; };
    static constexpr Row kRows[4] = {{300, 60, 6, 0.02f, 3}, {250, 72, 5, 0.08f, 3.4f}, {200, 72, 5, 0.1f, 4},
                                     {200, 90, 4, 0.1f, 4.5f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (atFrom(c.f, 50, p->cycle, 0)) c.sound(kSeJingle);
    if (!every(c.f, p->cycle)) return;
    c.sound(kSeShot3);
    const int r = MyMathUtil::random(1, 360);
    // The ring bursts outward after 50 frames.
    staggeredRing(c, quickeningBalls(40, p->accel2, p->limit2), r, p->step, p->records, 4);
}

void phase12(PatternCall& c) {
    struct Row { int cadence, sound, hinge, guardAfter; float limit; };
    static constexpr Row kRows[4] = {{12, kSeJingle, 18, 4, 1}, {8, kSeJingle, 12, 6, 1.2f},
                                     {6, kSeShot2, 9, 9, 1.4f}, {4, kSeShot2, 6, 14, 1.5f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 300), 0, 1)) c.wordF(12) = c.aim();
    if (!burst(c.f, 300, 119, p->cadence)) return;
    c.sound(p->sound);
    const eng::Vec2 ship = c.ship();
    const int n = c.word(0);
    BulletRecord r = singleShot(c.odd(1) ? kEnemyBulletSmallBallRed : kEnemyBulletSmallBallBlue, 0, 1);
    r.accel = 0.01f;
    r.speedLimit = p->limit;
    r.waitFrames = 150;
    // Nine arms of two 120-unit links that open like hinges both ways; from
    // the guard's emission on, a point within 20 units of the ship is left
    // out. A point can land on exactly -1, which then reads as her own.
    for (int k = 0; k <= 320; k += 40) {
        const float a = c.wordF(12) + fl(k);
        for (const float b : {a + 180 - fl(p->hinge * n), a - 180 + fl(p->hinge * n)}) {
            r.x = c.x + 120 * MyMathUtil::cos(a) + 120 * MyMathUtil::cos(b);
            r.y = c.y + 120 * MyMathUtil::sin(a) + 120 * MyMathUtil::sin(b);
            const float turn = randomF(-30, 30);
            r.moveAngle = a + turn;
            const float dx = r.x - ship.x;
            const float dy = r.y - ship.y;
            if (n > p->guardAfter && dx * dx + dy * dy <= 400) continue;
            c.fire(r);
        }
    }
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    struct Row { int window, records, step, gap; float curl, accel2, limit2; };
    static constexpr Row kRows[4] = {{9, 40, 9, 20, 0.6f, 0.05f, 3}, {9, 72, 5, 36, 0.7f, 0.1f, 4},
                                     {19, 90, 4, 45, 0.8f, 0.12f, 4.5f}, {29, 120, 3, 59, 0.8f, 0.12f, 5}};
    c.wander(kLongPauseWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 150)) c.word(1) += 1;
    if (windowFrom(c.f, 40, 10, 150, p->window)) c.sound(kSeJingle);
    if (!burst(c.f, 150, p->window, 10)) return;
    c.sound(kSeShot3);
    // After 40 frames the ring curls up to 120 degrees, one way in odd
    // cycles and the other in even ones, and speeds up.
    const bool odd = c.odd(1);
    BulletRecord r = quickeningBalls(30, p->accel2, p->limit2);
    r.angleSpeed2 = odd ? -p->curl : p->curl;
    r.angleRange2 = odd ? -120.0f : 120.0f;
    staggeredRing(c, r, 90, p->step, p->records, 4, p->gap);
}

void phase14(PatternCall& c) {
    struct Row { int cadence, laserTurn, knives, knifeStep, knifeTurn; float length, speed, slow, wave; };
    static constexpr Row kRows[4] = {{30, 33, 8, 45, 21, 16, 2, 0.8f, 54}, {20, 22, 10, 36, 14, 18, 2, 1.2f, 36},
                                     {15, 16, 20, 18, 11, 20, 2.5f, 1.4f, 36}, {10, 11, 20, 18, 7, 21, 3, 1.5f, 18}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    // Two laser pairs beside and below her, turning opposite ways through
    // the whole card.
    c.sound(kSeLaser1);
    LaserRecord l = kit::riceLaser(kEnemyLaserRicePurple);
    l.widthScale = 1.5f;
    l.widthTarget = 1.5f;
    l.lengthTarget = p->length;
    l.speed = p->speed;
    l.wayCount = 2;
    l.waySpread = -1;
    const int turn = p->laserTurn * c.word(0);
    for (const auto& [side, angle] : {std::pair{80, 135 + turn}, std::pair{-80, 45 - turn}}) {
        l.x = c.x + fl(side);
        l.y = c.y + 40;
        l.moveAngle = fl(angle);
        c.fire(l);
    }
    c.word(0) += 1;
    // Two knife rings at the top edge, turning opposite ways, the second
    // five frames after the first.
    c.sound(kSeShot2);
    const int m = c.word(2);
    BulletRecord k = singleShot(kEnemyBulletKnifeRed, 0);
    k.outCheckDelay = 10;
    for (const auto& [x, sense, delay] : {std::tuple{220, 1, 0}, std::tuple{100, -1, 5}}) {
        k.x = fl(x);
        k.y = 480;
        k.volleyWait = static_cast<int16_t>(delay);
        for (int i = 0; i < p->knives; ++i) {
            k.moveAngle = fl(90 + sense * p->knifeTurn * m + p->knifeStep * i);
            k.speed = p->slow + 0.3f * MyMathUtil::sin(p->wave * fl(i));
            c.fire(k);
        }
    }
    c.word(2) += 1;
}

void phase15(PatternCall& c) {
    struct Row { int cadence, records; double step; float speed; };
    static constexpr Row kRows[4] = {{20, 50, 7.2, 1.6f}, {15, 60, 6, 1.7f}, {12, 72, 5, 1.8f}, {10, 90, 4, 1.8f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !burst(c.f, 200, 59, p->cadence)) return;
    c.sound(kSeShot3);
    const int r = MyMathUtil::random(1, 360);
    staggeredRing(c, singleShot(kEnemyBulletSmallBallBlue, p->speed, 3), r, p->step, p->records, 3);
}

void phase16(PatternCall& c) {
    struct Row { int cadence, seeds, top; };
    static constexpr Row kRows[4] = {{15, 3, 4}, {10, 4, 6}, {8, 5, 7}, {6, 5, 8}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    // Seeds falling from a band above and across the upper field that slow
    // down and burst into flames 30 to 60 frames later. A seed drawn to
    // exactly -1 across reads as her own x.
    BulletRecord r = singleShot(kEnemyBulletTinyBallBlue, 4);
    r.accel = -0.05f;
    r.outCheckDelay = 100;
    r.funcNo = 31;
    r.funcParam1 = 10;
    for (int n = 0; n < p->seeds; ++n) {
        const float dx = randomF(-160, 160);
        r.x = c.x + dx;
        const float dy = randomF(-120, 220);
        r.y = 400 + dy;
        const float da = randomF(-20, 20);
        r.moveAngle = 270 + da;
        r.speedLimit = tenthsUpTo(1, p->top);
        r.funcParam2 = static_cast<int16_t>(MyMathUtil::random(30, 60));
        c.fire(r);
    }
}

void phase17(PatternCall& c) {
    struct Row { int cycle, window, cadence, strong, weak, ring; float speed; };
    static constexpr Row kRows[4] = {{200, 143, 12, 100, 80, 15, 1.3f}, {150, 119, 10, 60, 40, 20, 1.4f},
                                     {100, 71, 6, 50, 35, 24, 1.5f}, {100, 71, 6, 40, 28, 30, 1.5f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, p->cycle), 0, 1)) c.word(2) = MyMathUtil::random(0, 8);
    if (burst(c.f, p->cycle, p->window, p->cadence)) {
        // Nine points on a circle of 120 round her, each sending two wedges
        // that start nearly straight up and open 15 degrees an emission.
        c.sound(kSeShot2);
        const int open = c.word(2) + 15 * c.word(0);
        BulletRecord r = singleShot(c.odd(1) ? kEnemyBulletWedgeRed : kEnemyBulletWedgeBlue, p->speed);
        r.waitFrames = 10;
        for (int t = 90; t <= 410; t += 40) {
            c.placeAt(r, 120, fl(t));
            for (const int angle : {93 + open, 87 - open}) {
                r.moveAngle = fl(angle);
                r.moveAngle2 = r.moveAngle;
                c.fire(r);
            }
        }
        c.word(0) += 1;
    }
    // The ring period in force at this call: shorter once half her life is gone.
    c.word(11) = c.lifeAbove(0.5f) ? p->strong : p->weak;
    if (everyFrom(c.f, 81, c.word(11))) {
        c.sound(kSeShot2);
        const int step = 360 / p->ring;
        const int r = MyMathUtil::random(1, 360);
        BulletRecord mid = singleShot(kEnemyBulletMidBallPurple, 1.2f, 1);
        for (int k = 0; k < p->ring; ++k) fireOutward(c, mid, 20, fl(r + step * k));
        const int r2 = MyMathUtil::random(1, 360);
        BulletRecord small = singleShot(kEnemyBulletSmallBallPurple, 1.5f, 1);
        small.volleyWait = 2;
        for (int k = 0; k < p->ring; ++k) fireOutward(c, small, 10, fl(r2 + step * k));
    }
}

}  // namespace

void stage09Boss7(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
