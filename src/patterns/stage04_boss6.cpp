// Stage 4, sixth boss: turning talisman rings, blinking beams that sink down
// the field, bouncing talismans around the ship, sheets of rice that wrap
// around the edges, closing circles of balls, and rotating spokes with stars.
#include <cmath>

#include "patterns/stage04_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// A talisman ring at the ship, the ship sitting `offset` degrees off one of
// its ways.
BulletRecord talismansAtShip(PatternCall& c, double offset, float speed, int ways, int volleys, int interval,
                             float slowDown) {
    BulletRecord r = ringShot(kEnemyBulletTalismanBlue, speed, ways);
    // An offset of half the gap between ways puts the ship in the middle of a gap. Ten ways lie 36
    // degrees apart, so phase 13 passes 18; its other rows pair 18 ways with 10, 24 with 7.5 and
    // 30 with 6. A row that changes the ways needs a new offset.
    r.moveAngle = static_cast<float>(c.aim() + offset);
    r.volleyCount = static_cast<int16_t>(volleys);
    r.volleyInterval = static_cast<int16_t>(interval);
    r.volleySpeedStep = slowDown;
    return r;
}

void phase11(PatternCall& c) {
    struct Row { int P; float V; int N, C; float T; };
    static constexpr Row kRows[4] = {{60, 2, 12, 2, -0.8f}, {50, 2.5f, 18, 2, -0.8f}, {40, 3, 24, 3, -0.5f},
                                     {30, 3.5f, 30, 4, -0.25f}};
    c.wander(stage04::wanderRule(200));
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeShot3);
    BulletRecord r = ringShot(kEnemyBulletTalismanBlue, p->V, p->N);
    r.moveAngle = randomAngle();
    r.volleyCount = static_cast<int16_t>(p->C);
    r.volleyInterval = 2;
    r.volleyAngleStep = static_cast<int16_t>(2 * paritySign(c.word(0)));
    // The slowest volley has speed V + T * (C - 1), which has to stay above 0: the first row gives
    // 2 and 1.2, the last 3.5, 3.25, 3 and 2.75.
    r.volleySpeedStep = p->T;
    c.fire(r);
    c.word(0) += 1;
}

void phase12(PatternCall& c) {
    struct Row { int P; float V, A; };
    static constexpr Row kRows[4] = {{80, 1, 1.5f}, {30, 1.5f, 3}, {20, 2, 3}, {15, 2.5f, 3}};
    c.wander(stage04::wanderMiddle());
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeLaser1);
    BeamRecord b = standardBeam(kEnemyBeamCyan, 60, 30, 120, 1, 40);
    b.blend = 3;
    b.x = -30;
    b.y = 540;
    b.moveAngle = 270;
    // With a beam every P frames sinking V a frame, the beams lie P * V apart: 80 units in the
    // first row, then 45, 40 and 37.5.
    b.speed = p->V;
    b.aimAngle = 0;
    // Here speed2 holds a blink phase and not a speed. Moving it on by 24 a beam keeps
    // neighbouring beams from blinking together.
    b.speed2 = fl(24 * c.word(0));  // behaviour 6 blinks from this phase on
    b.accel2 = p->A;
    b.funcNo = 6;
    c.fire(b);
    c.word(0) += 1;
}

void phase13(PatternCall& c) {
    struct Row { int P, N; float V; double H; };
    static constexpr Row kRows[4] = {{160, 10, 1.5f, 18}, {120, 18, 1.5f, 10}, {100, 24, 2, 7.5}, {80, 30, 2, 6}};
    c.wander(stage04::wanderMiddle());
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeJingle);
    BulletRecord r = talismansAtShip(c, p->H, p->V, p->N, 2, 4, -0.3f);
    r.speed2 = 1;
    r.funcNo = 1;  // one bounce off a side or the top, turning red and slow
    r.funcParam1 = 1;
    r.funcParam2 = 2;
    c.fire(r);
}

void phase14(PatternCall& c) {
    struct Row { int C, S; double A, E; float V2, A2; };
    static constexpr Row kRows[4] = {{600, 40, 48, 48, 1.5f, 0.6f}, {450, 40, 48, 48, 2, 1.2f},
                                     {350, 30, 36, 24, 2.2f, 1.5f}, {350, 20, 60, 24, 2.5f, 1.5f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, p->C), 0, 1)) c.wordF(12) = c.aim();  // one aim per cycle
    if (!burst(c.f, p->C, 119, p->S)) return;
    c.sound(kSeJingle);
    const int k = c.word(0);
    const double b = c.wordF(12);
    // The sheets sweep across the stored aim, from the other side on odd cycles. With A 48 and E
    // 48, waves 0, 1 and 2 head 48 degrees below it, straight along it and 48 above. The last row,
    // with 60 and 24, takes six waves from -60 to 60. Changing S changes the number of waves, so A
    // and E have to follow.
    const float d = static_cast<float>(c.odd(1) ? b + p->A - p->E * k : b - p->A + p->E * k);
    for (int j = 0; j < 30; ++j) {
        const float out = d + fl(12 * j);
        // The thirty grains stand at speed 0 on a circle of radius 40, 12 degrees apart. After the
        // delay they share the one heading d instead of flying along their own angles, so the
        // circle travels as a whole.
        BulletRecord r = stage04::outward(c, kEnemyBulletRiceRed, 0, 40, out);
        r.phaseDelay = 30;
        r.phaseFrames = 10;
        r.moveAngle2 = d;
        r.speed2 = p->V2;
        r.accel2 = p->A2;
        r.funcNo = 62;  // wraps once around the edges, then bounces back in
        r.funcParam1 = 1;
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase15(PatternCall& c) {
    struct Row { int P; double H; float V; int N, C; };
    static constexpr Row kRows[4] = {{60, 0, 2, 15, 2}, {40, 9, 2.5f, 20, 2}, {35, 7.5, 3, 24, 3},
                                     {30, 6, 3.5f, 30, 4}};
    c.wander(stage04::wanderRule(200));
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->P)) return;
    c.sound(kSeShot3);
    // The first row has offset 0 and sends a way straight at the ship; the other three put the
    // ship midway between two ways.
    c.fire(talismansAtShip(c, p->H, p->V, p->N, p->C, 2, -0.5f));
}

// Phase 16's circles: how many balls wave k lays, and how far apart.
struct Thinning { int count[3]; int upTo[2]; int spacing[2]; int spacingUpTo; int D; };

// upTo holds the last wave of a stage. In the first row waves 0 to 3 lay 8 balls, 4 to 6 lay 6 and
// later ones 4. At a spacing of 45 that is a full circle, then arcs of 270 and 180 degrees, which
// leave a way out.
int countFor(const Thinning& t, int k) { return k <= t.upTo[0] ? t.count[0] : k <= t.upTo[1] ? t.count[1] : t.count[2]; }
int spacingFor(const Thinning& t, int k) { return k <= t.spacingUpTo ? t.spacing[0] : t.spacing[1]; }

void phase16(PatternCall& c) {
    struct Row { int S; Thinning t; int bigWays; };
    static constexpr Row kRows[4] = {
        {18, {{8, 6, 4}, {3, 6}, {45, 45}, 9, 250}, 12},
        {12, {{12, 9, 6}, {4, 9}, {30, 40}, 9, 250}, 15},
        {9, {{18, 12, 8}, {6, 13}, {20, 30}, 9, 300}, 18},
        {6, {{24, 18, 0}, {9, 19}, {15, 20}, 9, 300}, 18},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Stands before the burst because k has to begin each cycle at 0: the circle's radius shrinks
    // by 11 with every wave.
    c.periodStart(every(c.f, 400), 0);
    if (burst(c.f, 400, 179, p->S)) {
        c.sound(kSeShot2);
        const int k = c.word(0);
        const int n = countFor(p->t, k);
        const int B = spacingFor(p->t, k);
        // The last row has a count of 0 after wave 19, when the radius is down to 91 plus the
        // jitter. This ends the circles before they close on the centre, while word(0) still
        // counts on.
        if (n != 0) {
            const int r0 = MyMathUtil::random(1, 360);
            for (int i = 0; i < n; ++i) {
                const int j = MyMathUtil::random(1, B);
                const int e = MyMathUtil::random(0, 10);
                const int m = MyMathUtil::random(1, 360);
                // One ball in each slot of B degrees, moved inside the slot by j; r0 turns the
                // whole circle, so the openings of successive arcs do not line up.
                const float a = fl(r0 + B * i + j);
                const float d = fl(p->t.D - 11 * k + e);
                BulletRecord r = singleShot(byParity(i, kEnemyBulletMidBallCyan, kEnemyBulletMidBallBlue), 0.2f);
                r.x = fixedCoordinate(160 + d * MyMathUtil::cos(a));
                r.y = fixedCoordinate(260 + d * MyMathUtil::sin(a));
                r.moveAngle = fl(m);
                r.lifeFrames = 220;
                c.fire(r);
            }
        }
        c.word(0) += 1;
    }
    // The big rings start at frame 200 of the cycle, while balls laid in the burst are still
    // there, since each of them lives 220 frames.
    if (windowFrom(c.f, 200, 20, 400, 79)) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletBigBallBlue, 2, p->bigWays, 1);
        r.moveAngle = randomAngle();
        c.fire(r);
    }
}

void phase17(PatternCall& c) {
    struct Layer { float r; int n; double turn; int offset; int16_t wait; };
    struct Row { int layers; Layer l[4]; int Q; double s; int stars; };
    static constexpr Layer kHard[4] = {{55, 3, 5, 45, 0}, {110, 4, -4.5, -45, 1}, {165, 5, 3, 45, 0},
                                       {220, 6, -2, -45, 1}};
    static constexpr Row kRows[4] = {
        {2, {{55, 3, 5, 45, 0}, {165, 5, -3, 45, 0}}, 18, -5.5, 2},
        {3, {{70, 3, 5, 45, 0}, {140, 4, -4.5, -45, 1}, {210, 5, 3, 45, 0}}, 10, -4.5, 3},
        {4, {kHard[0], kHard[1], kHard[2], kHard[3]}, 8, -3.5, 4},
        {4, {kHard[0], kHard[1], kHard[2], kHard[3]}, 6, -2.5, 4},
    };
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 6)) {
        c.sound(kSeShot2);
        const int k = c.word(0);
        for (int i = 0; i < p->layers; ++i) {
            const Layer& l = p->l[i];
            const float turn = static_cast<float>(l.turn * k);
            for (int j = 0; j < l.n; ++j) {
                const float theta = turn + fl(360 / l.n * j);
                // Speed 0 and a life of 80 frames, with a new wave every 6, keep about thirteen
                // waves standing at once. Together they draw the curved trail behind each turning
                // point.
                BulletRecord b = singleShot(kEnemyBulletRiceGreen, 0);
                b.x = 160 + l.r * MyMathUtil::cos(theta);
                b.y = 260 + l.r * MyMathUtil::sin(theta);
                b.moveAngle = theta + fl(l.offset);
                b.lifeFrames = 80;
                b.volleyWait = l.wait;
                c.fire(b);
            }
        }
        c.word(0) += 1;
    }
    // Has to come before the star block, which starts on this same frame and changes the radius
    // before using it.
    if (c.f == 61) c.wordF(12) = 200;
    if (everyFrom(c.f, 61, p->Q)) {
        c.sound(kSeShot2);
        const float alpha = static_cast<float>(45 + p->s * c.word(1));
        // The ring creeps 2 units a wave toward the ship's distance less 20.
        const eng::Vec2 ship = c.ship();
        const float reach = std::sqrt((ship.x - c.x) * (ship.x - c.x) + (ship.y - c.y) * (ship.y - c.y)) - 20;
        // There is no resting point, so the radius ends up swinging by 2. With the ship 150 away
        // reach is 130: the radius falls from 200 to 130 in 35 waves, then goes to 132, back to
        // 130 and so on.
        c.wordF(12) += reach < c.wordF(12) ? -2.0f : 2.0f;
        const float radius = c.wordF(12);
        for (int i = 0; i < p->stars; ++i) {
            const float b = alpha + fl(360 / p->stars * i);
            const int jx = MyMathUtil::random(-20, 20);
            const int jy = MyMathUtil::random(-20, 20);
            BulletRecord r = singleShot(kEnemyBulletSmallStarBlue, 0);
            // A star far out to the left can land on exactly x -1, the boss's own.
            r.x = c.x + radius * MyMathUtil::cos(b) + fl(jx);
            r.y = c.y + radius * MyMathUtil::sin(b) + fl(jy);
            r.moveAngle = b;
            // The star flies outward along its own spoke and takes 200 frames of speeding up to
            // reach its limit of 2.
            r.accel = 0.01f;
            r.speedLimit = 2;
            r.waitFrames = 90;
            c.fire(r);
        }
        c.word(1) += 1;
    }
}

}  // namespace

void stage04Boss6(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
