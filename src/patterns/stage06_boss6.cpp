// Stage 6, sixth boss, the laser and beam boss: rings of rice lasers that
// cross and spread, beam lattices with wedges from the screen edges, sliding
// beam gates, a laser wheel with a sweeping emitter, rings of hanging orbs and
// grids of beams that hide their warning lines.
#include "patterns/stage06_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using namespace stage06;

// A centre jittered by up to 20 units on each axis, cut to whole units.
struct Centre { float x, y; };
Centre jitteredCentre(const PatternCall& c) {
    const int jx = MyMathUtil::random(-20, 20);
    const float x = static_cast<float>(static_cast<int>(c.x + fl(jx)));
    const int jy = MyMathUtil::random(-20, 20);
    const float y = static_cast<float>(static_cast<int>(c.y + fl(jy)));
    return {x, y};
}

// A rice laser on the 60-unit circle round (cx, cy) at angle a.
LaserRecord onCircle(int kind, float speed, float length, Centre at, float a, float heading) {
    LaserRecord r = riceLaser(kind, speed, length);
    r.x = at.x + 60 * MyMathUtil::cos(a);
    r.y = at.y + 60 * MyMathUtil::sin(a);
    r.moveAngle = heading;
    return r;
}

void phase11(PatternCall& c) {
    struct Row { float length, speed; int step, n, window, ways; double fast, slower; };
    static constexpr Row kRows[4] = {{12, 1.5f, 36, 10, 15, 10, 1.8, 0.4},
                                     {12.5f, 2.5f, 24, 15, 23, 15, 2.5, 0.4},
                                     {14, 3.5f, 18, 20, 39, 20, 3.5, 0.35},
                                     {18, 4.5f, 12, 30, 63, 30, 4.5, 0.35}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 300), 0);
    if (burst(c.f, 300, 89, 30)) {
        // Ring 0 left of the centre heading 150 degrees counter-clockwise of
        // outward, ring 1 its mirror on the right, ring 2 straight inward.
        c.sound(kSeLaser1);
        const int r0 = MyMathUtil::random(1, 360);
        const Centre centre = jitteredCentre(c);
        const int ring = c.word(0);
        for (int i = 0; i < p->n; ++i) {
            if (ring == 0) {
                const float a = fl(r0 + p->step * i);
                c.fire(onCircle(kEnemyLaserRiceYellow, p->speed, p->length, {centre.x - 80, centre.y}, a, a + 150));
            } else if (ring == 1) {
                const float a = fl(r0 - p->step * i);
                c.fire(onCircle(kEnemyLaserRiceYellow, p->speed, p->length, {centre.x + 80, centre.y}, a, a - 150));
            } else if (ring == 2) {
                const float a = fl(r0 + p->step * i);
                c.fire(onCircle(kEnemyLaserRiceRed, p->speed, p->length, centre, a, a + 180));
            }
        }
        c.word(0) = ring + 1;
    }
    if (atFrom(c.f, 91, 300, 0)) c.word(1) = 0;
    if (windowFrom(c.f, 91, 8, 300, p->window)) {
        // Rings of purple balls, each slower than the last.
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletMidBallPurple, 0, p->ways, 1);
        r.moveAngle = randomAngle();
        r.speed = static_cast<float>(p->fast - p->slower * c.word(1));
        c.fire(r);
        c.word(1) += 1;
    }
}

void phase12(PatternCall& c) {
    struct Lattice { int x0, xStep, columns, y0, yStep, rows; };
    struct Row { Lattice beams; int cadence; };
    static constexpr Row kRows[4] = {{{0, 64, 6, 36, 64, 8}, 50},
                                     {{-8, 48, 8, 44, 48, 11}, 20},
                                     {{0, 40, 9, 40, 40, 13}, 14},
                                     {{0, 32, 11, 52, 32, 14}, 10}};
    c.wander(kCentreWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 200)) {
        // Vertical beams from above the top, then horizontal ones from beyond
        // the left edge.
        boon(c);
        BeamRecord r = standardBeam(kEnemyBeamGreen, 60, 30, 60, 1, 40);
        r.blend = 3;
        r.outCheckDelay = 200;
        const Lattice& l = p->beams;
        for (int k = 0; k < l.columns; ++k) {
            r.x = fl(l.x0 + l.xStep * k);
            r.y = 520;
            r.aimAngle = 270;
            c.fire(r);
        }
        for (int k = 0; k < l.rows; ++k) {
            r.x = -40;
            r.y = fl(l.y0 + l.yStep * k);
            r.aimAngle = 0;
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 1, p->cadence)) {
        // A slow wedge from the top, right, bottom and left edge in turn, on a
        // line through the ship. Those from beyond the field live only while
        // their picture's margin keeps them inside the off-screen test.
        c.sound(kSeShot2);
        const eng::Vec2 ship = c.ship();
        struct Edge { bool keepX; float x, y, angle; };
        static constexpr Edge kEdges[4] = {{true, 0, 520, 270}, {false, 360, 0, 180}, {true, 0, 0, 90}, {false, -40, 0, 0}};
        const Edge& e = kEdges[c.word(0) % 4];
        BulletRecord r = singleShot(kEnemyBulletWedgeOrange, 0.8f);
        r.x = e.keepX ? ship.x : e.x;
        r.y = e.keepX ? e.y : ship.y;
        r.moveAngle = e.angle;
        c.fire(r);
        c.word(0) += 1;
    }
}

void phase13(PatternCall& c) {
    struct Row { float length, speed; double step; int n; int ways; float ringSpeed; int volleys; float slower; };
    static constexpr Row kRows[4] = {{12, 1.5f, 22.5, 8, 10, 1.8f, 2, -0.6f},
                                     {15, 2.5f, 18, 10, 15, 2.5f, 2, -0.8f},
                                     {17.5f, 3, 15, 12, 20, 4, 3, -0.3f},
                                     {17.5f, 3.5f, 12, 15, 30, 4.5f, 4, -0.3f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 250), 0);
    if (burst(c.f, 250, 119, 40)) {
        c.sound(kSeLaser1);
        const Centre centre = jitteredCentre(c);
        const int volley = c.word(0);
        const auto laser = [&](double a, double heading) {
            c.fire(onCircle(kEnemyLaserRiceYellow, p->speed, p->length, centre, static_cast<float>(a),
                            static_cast<float>(heading)));
        };
        if (volley == 0) {
            // A fan turning clockwise from the right, launched 45 degrees clockwise.
            const int tilt = MyMathUtil::random(-15, 15);
            for (int i = 0; i < p->n; ++i) {
                const double a = tilt + 20 - p->step * i;
                laser(a, a - 45);
            }
        } else if (volley == 1) {
            // Its mirror, turning counter-clockwise from the left.
            const int tilt = MyMathUtil::random(-15, 15);
            for (int i = 0; i < p->n; ++i) {
                const double a = tilt + 160 + p->step * i;
                laser(a, a + 45);
            }
        } else if (volley == 2) {
            // Two arcs launched along the circle in opposite senses.
            for (int i = 0; i < 10; ++i) laser(-20 + 18 * i, -20 + 18 * i + 90);
            for (int i = 0; i < 10; ++i) laser(200 - 18 * i, 200 - 18 * i - 90);
        }
        c.word(0) = volley + 1;
    }
    if (everyFrom(c.f, 61, 250)) {
        c.sound(kSeJingle);
        BulletRecord r = ringShot(kEnemyBulletMidBallPurple, p->ringSpeed, p->ways, 1);
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = 8;
        r.volleySpeedStep = p->slower;
        r.moveAngle = randomAngle();
        c.fire(r);
    }
}

// -1 in a record's x or y would mean the boss's own coordinate: a gate
// coordinate that comes out exactly -1 is stored as 0.
float notBossOwn(float v) { return v == -1 ? 0.0f : v; }

void phase14(PatternCall& c) {
    struct Row { int cadence; float speed, upright, uprightCheck, flat, flatCheck; };
    static constexpr Row kRows[4] = {{90, 1.5f, 23, 500, 16.5f, 500},
                                     {60, 1.5f, 23, 400, 16.5f, 340},
                                     {45, 2, 23.5f, 240, 17, 240},
                                     {30, 2.5f, 24, 240, 17.5f, 240}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    const auto gateBeam = [&](int blend, float length, float check) {
        BeamRecord r = kit::beam(kEnemyBeamYellow);
        r.blend = blend;
        r.speed = p->speed;
        r.startDelay = 5;
        r.growFrames = 5;
        r.fullFrames = 300;
        r.widthFull = 1;
        r.beamLength = length;
        r.outCheckDelay = static_cast<int16_t>(check);
        return r;
    };
    // The vertical gate slides in from the right, its gap's height on a sine.
    boon(c);
    const float u = 90 * MyMathUtil::sin(fl(16 * c.word(0) - 90)) + randomF(-15, 15);
    BeamRecord up = gateBeam(3, p->upright, p->uprightCheck);
    up.x = 350;
    up.moveAngle = 180;
    BeamRecord down = up;
    up.y = notBossOwn(u - 230);
    up.aimAngle = 90;
    down.y = notBossOwn(u + 600);
    down.aimAngle = 270;
    c.fire(up);
    c.fire(down);
    c.word(0) += 1;
    // The horizontal gate falls from above the top, its gap on another sine.
    const float v = 80 * MyMathUtil::sin(fl(18 * c.word(0))) + randomF(-15, 15);
    BeamRecord left = gateBeam(1, p->flat, p->flatCheck);
    left.y = 510;
    left.moveAngle = 270;
    BeamRecord right = left;
    left.x = notBossOwn(v + 470);
    left.aimAngle = 180;
    right.x = notBossOwn(v - 150);
    right.aimAngle = 0;
    c.fire(left);
    c.fire(right);
    c.word(0) += 1;
}

void phase15(PatternCall& c) {
    struct Row { int wheelCadence; float length, speed; double turn; int fastTurn, sweepCadence; double sweep; };
    static constexpr Row kRows[4] = {{24, 12, 1.5f, 33, 48, 18, 45},
                                     {16, 12.5f, 2.5f, 22, 32, 12, 30},
                                     {12, 15, 3, 16.5, 24, 9, 22.5},
                                     {8, 17.5f, 3.5f, 11, 16, 6, 15}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->wheelCadence)) {
        // Three arms launched 45 degrees counter-clockwise of outward, and a
        // faster fourth launched 45 degrees clockwise.
        c.sound(kSeLaser1);
        const int n = c.word(0);
        const float a0 = static_cast<float>(p->turn * n);
        for (const float arm : {a0, a0 + 120, a0 + 240}) {
            LaserRecord r = riceLaser(kEnemyLaserRiceYellow, p->speed, p->length);
            c.placeAt(r, 60, arm);
            r.moveAngle = arm + 45;
            c.fire(r);
        }
        const float b = fl(p->fastTurn * n);
        LaserRecord r = riceLaser(kEnemyLaserRiceYellow, p->speed, p->length);
        c.placeAt(r, 60, b);
        r.moveAngle = b - 45;
        c.fire(r);
        c.word(0) = n + 1;
    }
    if (every(c.f, 200)) {
        c.word(1) = 0;
        c.wordF(12) = c.aim();
    }
    if (burst(c.f, 200, 119, p->sweepCadence)) {
        // The sweep starts 160 degrees clockwise of the cycle's aim.
        const float a = static_cast<float>(c.wordF(12) - 160 + p->sweep * c.word(1));
        LaserRecord r = riceLaser(kEnemyLaserRiceRed, p->speed, p->length);
        c.placeAt(r, 30, a);
        r.moveAngle = a;
        c.fire(r);
        c.word(1) += 1;
    }
}

void phase16(PatternCall& c) {
    struct Row { int cycle, window, cadence, spacing; };
    static constexpr Row kRows[4] = {{600, 179, 60, 120}, {350, 149, 50, 110}, {300, 159, 40, 90}, {300, 149, 30, 70}};
    // Degrees between orbs for the rings of a cycle, innermost first.
    static constexpr double kStep[5] = {36, 24, 18, 15, 12};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, p->cycle), 0);
    if (!burst(c.f, p->cycle, p->window, p->cadence) || c.word(0) > 4) return;
    c.sound(kSeJingle);
    // Orbs hang still for 180 frames, then drift off each its own way; the
    // second half of a ring, between the first, comes a frame later.
    const int ring = c.word(0);
    const int r0 = MyMathUtil::random(1, 360);
    const float radius = fl(50 + p->spacing * ring);
    const double s = kStep[ring];
    const int orbs = static_cast<int>(360 / s);
    for (int i = 0; i < orbs; ++i) {
        for (int half = 0; half < 2; ++half) {
            const float a = static_cast<float>(r0 + s * i + (half ? s / 2 : 0));
            BulletRecord r = singleShot(kEnemyBulletGlowYellow, 0, 1);
            r.accel = 0.01f;
            r.speedLimit = 0.8f;
            r.waitFrames = 180;
            r.outCheckDelay = 500;
            c.placeAt(r, radius, a);
            r.moveAngle = randomAngle();
            r.volleyWait = static_cast<int16_t>(half);
            c.fire(r);
        }
    }
    c.word(0) = ring + 1;
}

void phase17(PatternCall& c) {
    struct Row { int cadence, startStep, showStep; };
    static constexpr Row kRows[4] = {{30, 30, 30}, {15, 20, 15}, {12, 15, 12}, {10, 10, 10}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    c.periodStart(every(c.f, 360), 0, 1);
    // Once in the phase, on frame 150 itself, not on every cycle's.
    if (c.f == 150) boon(c);
    if (!burst(c.f, 360, 59, p->cadence)) return;
    boon(c);
    // Yellow in odd cycles, green in even; every warning line of a cycle
    // hides at age 30 and shows again on the same frame.
    const int volley = c.word(0);
    BeamRecord r = kit::beam(c.odd(1) ? kEnemyBeamYellow : kEnemyBeamGreen);
    r.blend = 3;
    r.growFrames = 30;
    r.fullFrames = 60;
    r.widthFull = 1;
    r.beamLength = 40;
    r.outCheckDelay = 600;
    r.funcNo = 8;
    r.startDelay = 150 - p->startStep * volley;
    r.funcParam1 = 30;
    r.funcParam2 = static_cast<int16_t>(150 - p->showStep * volley);
    for (const int band : {0, 160, 320}) {
        r.x = -40;
        r.y = fl(MyMathUtil::random(0, 160) + band);
        r.aimAngle = 0;
        c.fire(r);
    }
    for (const int band : {0, 160}) {
        r.x = fl(MyMathUtil::random(0, 160) + band);
        r.y = 0;
        r.aimAngle = 90;
        c.fire(r);
    }
    c.word(0) = volley + 1;
}

}  // namespace

void stage06Boss6(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
