// Stage 6, fifth boss: four-armed talisman fans, beams swept across the top
// while she follows the ship, balls walking round the border, a rain of big
// balls, figures laid round the middle of the field and notes curling in
// the dark.
#include "patterns/stage06_kit.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using namespace stage06;

// Four arms of n records from one origin: arms A and D open clockwise from
// g and g + 180, arms B and C counter-clockwise; e is the firing's mirrored
// offset, step the turn between records, and each record along an arm is
// slower by `slower`.
struct FanShape { float g, e; int step, n; double speed, slower; };
void fourArms(PatternCall& c, const BulletRecord& model, const FanShape& s) {
    const float arms[4][2] = {{s.g + s.e, -1}, {s.g + 180 - s.e, 1}, {s.g - s.e, 1}, {s.g + 180 + s.e, -1}};
    for (const auto& arm : arms) {
        for (int j = 0; j < s.n; ++j) {
            BulletRecord r = model;
            r.moveAngle = arm[0] + arm[1] * fl(s.step * j);
            r.speed = static_cast<float>(s.speed - s.slower * j);
            c.fire(r);
        }
    }
}

void phase11(PatternCall& c) {
    struct Row { int cycle, window, cadence, step, n; double speed, slower; };
    static constexpr Row kRows[4] = {{150, 89, 30, 16, 6, 3.5, 0.5},
                                     {120, 59, 20, 14, 7, 4.5, 0.5},
                                     {120, 59, 10, 11, 9, 6.5, 0.3},
                                     {120, 79, 10, 9, 11, 6.5, 0.3}};
    c.wander(kWideWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !burst(c.f, p->cycle, p->window, p->cadence)) return;
    c.sound(kSeJingle);
    BulletRecord r = singleShot(kEnemyBulletTalismanPurple, 0, 1);
    r.waitFrames = 1;
    const int e = MyMathUtil::random(-3, 9);
    fourArms(c, r, {0, static_cast<float>(0.5 * e), p->step, p->n, p->speed, p->slower});
    c.word(0) += 1;
}

// A beam that stands above the top edge pointing down and is sent across the
// field; it widens once it passes the ship.
BeamRecord sweepingBeam(int kind, float accel2) {
    BeamRecord r = kit::beam(kind);
    r.blend = 3;
    r.y = 500;
    r.speed = 1.5f;
    r.aimAngle = 270;
    r.startDelay = 30;
    r.growFrames = 20;
    r.fullFrames = 40;
    r.widthFull = 1;
    r.beamLength = 40;
    r.speed2 = 1.5f;
    r.accel2 = accel2;
    r.outCheckDelay = 2000;
    r.funcNo = 9;
    return r;
}

void phase12(PatternCall& c) {
    struct Row { int cadence; float accel2; int ringCycle, ringWindow; float speed, brake, limit; };
    static constexpr Row kRows[4] = {{60, -0.025f, 360, 34, 4, -0.1f, 1.5f},
                                     {40, -0.025f, 240, 34, 4, -0.1f, 1.5f},
                                     {35, -0.05f, 120, 69, 6, -0.2f, 2},
                                     {20, -0.05f, 120, 69, 6, -0.2f, 2}};
    if (every(c.f, 120)) {
        // She glides to the ship's column at height 340.
        c.wait(50);
        c.move(c.ship().x - c.x, 340 - c.y, 70);
    }
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        boon(c);
        BeamRecord red = sweepingBeam(kEnemyBeamRed, p->accel2);
        // A draw of exactly -1 puts the red beam at the boss's own x.
        red.x = randomF(-40, 10);
        BeamRecord blue = sweepingBeam(kEnemyBeamBlue, p->accel2);
        blue.moveAngle = 180;
        blue.funcParam1 = 1;
        blue.x = randomF(330, 350);
        c.fire(red);
        c.fire(blue);
    }
    if (windowFrom(c.f, 1, 35, p->ringCycle, p->ringWindow)) {
        c.sound(kSeJingle);
        BulletRecord r = ringShot(kEnemyBulletBigBallPurple, p->speed, 6, 1);
        r.accel = p->brake;
        r.speedLimit = p->limit;
        c.fire(r);
    }
}

void phase13(PatternCall& c) {
    struct Row { int cadence, around, step, n; double speed, slower; };
    static constexpr Row kRows[4] = {
        {30, 36, 26, 4, 2, 0.4}, {20, 36, 26, 4, 3, 0.3}, {15, 18, 13, 8, 3.5, 0.2}, {10, 18, 13, 8, 4, 0.2}};
    c.wander(kWideWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeJingle);
    // The origin steps round the boss from her left, the figure turns 9
    // degrees clockwise per firing.
    const int k = c.word(0);
    BulletRecord r = singleShot(kEnemyBulletTalismanBlue, 0);
    r.waitFrames = 1;
    c.placeAt(r, 60, fl(p->around * k + 180));
    const int e = MyMathUtil::random(0, 6);
    fourArms(c, r, {fl(-9 * k), fl(e), p->step, p->n, p->speed, p->slower});
    c.word(0) = k + 1;
}

// The border walk of phase 14: step m of 38 round the screen edge, 40 units
// a step, for the red ball; the blue one is its mirror through (160, 260).
struct BorderPoint { float x, y; int axis; };
BorderPoint borderStep(int m) {
    if (m <= 10) return {0, fl(480 - 40 * m), 0};
    if (m <= 18) return {fl(40 * m - 440), 40, 1};
    if (m <= 29) return {320, fl(40 * m - 720), 0};
    return {fl(1520 - 40 * m), 480, 1};
}

void phase14(PatternCall& c) {
    struct Row { int cadence; float speed2, accel2; };
    static constexpr Row kRows[4] = {{45, 1.5f, -0.025f}, {30, 1.5f, -0.025f}, {24, 1.8f, -0.03f}, {18, 1.8f, -0.03f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot3);
    const BorderPoint red = borderStep(c.word(0) % 38);
    for (const bool mirrored : {false, true}) {
        // Each ball waits, then chases the ship along one axis at a time.
        BulletRecord r = singleShot(mirrored ? kEnemyBulletMidBallBlue : kEnemyBulletMidBallRed, 0);
        r.x = mirrored ? 320 - red.x : red.x;
        r.y = mirrored ? 520 - red.y : red.y;
        r.speed2 = p->speed2;
        r.accel2 = p->accel2;
        r.lifeFrames = 500;
        r.funcNo = 61;
        r.funcParam1 = 90;
        r.funcParam2 = 60;
        r.funcParam3 = static_cast<int16_t>(red.axis);
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase15(PatternCall& c) {
    struct Row { int cadence; double speed; int top; };
    static constexpr Row kRows[4] = {{15, 1, 10}, {8, 1.5, 10}, {6, 2.5, 8}, {4, 3, 10}};
    c.wander(kWideWander);
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeJingle);
    BulletRecord r = singleShot(kEnemyBulletBigBallRed, 0, 1);
    r.moveAngle = 270;
    r.x = randomF(0, 320);
    r.y = randomF(400, 480);
    r.speed = tenthsUpTo(p->speed, p->top);
    c.fire(r);
}

// The figures of phase 16, laid round the middle of the field (160, 260).
struct FigureCall {
    PatternCall& c;
    eng::Vec2 ship;
    BulletRecord model;
    // Appends a record at (x, y) unless the ship is within 30 units of it.
    void put(float x, float y, float angle, int delay = 0) {
        const float dx = ship.x - x;
        const float dy = ship.y - y;
        if (dx * dx + dy * dy <= 900) return;
        BulletRecord r = model;
        r.x = x;
        r.y = y;
        r.moveAngle = angle;
        r.volleyWait = static_cast<int16_t>(delay);
        c.fire(r);
    }
};
float midX(float a, float r) { return 160 + r * MyMathUtil::cos(a); }
float midY(float a, float r) { return 260 + r * MyMathUtil::sin(a); }

void phase16(PatternCall& c) {
    struct Row { int cycle; float ringLimit; int n; };
    static constexpr Row kRows[4] = {{450, 1, 12}, {360, 1.2f, 18}, {300, 1.5f, 20}, {240, 2.5f, 24}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, p->cycle), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, p->cycle, 119, 30)) return;
    c.sound(kSeJingle);
    // Blue and the positive sense in odd cycles, red and the other in even.
    const bool odd = c.odd(1);
    const float s = odd ? 1.0f : -1.0f;
    const int b = c.word(2);
    const int k = c.word(0);
    BulletRecord model = singleShot(0, 0);
    model.accel = 0.01f;
    model.outCheckDelay = 120;
    // Every figure of a cycle sets off on the same frame.
    model.waitFrames = static_cast<int16_t>(150 - 30 * k);
    FigureCall fig{c, c.ship(), model};
    if (k <= 1) {
        // A small or a wide ring of big balls spinning off tangentially.
        fig.model.bulletType = odd ? kEnemyBulletBigBallBlue : kEnemyBulletBigBallRed;
        fig.model.blend = 1;
        fig.model.speedLimit = 0.8f;
        const float radius = k == 0 ? 30 : 160;
        for (int i = 0; i < 6; ++i) {
            const float a = fl(b + 60 * i);
            fig.put(midX(a, radius), midY(a, radius), a + 90 * s);
        }
    } else if (k == 2) {
        // A ring of middle balls and six groups of four around it.
        fig.model.bulletType = odd ? kEnemyBulletMidBallBlue : kEnemyBulletMidBallRed;
        fig.model.speedLimit = 1.2f;
        for (int i = 0; i < 6; ++i) {
            const float a = fl(b + 60 * i);
            fig.put(midX(a, 80), midY(a, 80), a - 90 * s);
        }
        for (int g = 0; g < 6; ++g) {
            const float centre = fl(b + 60 * g);
            const float px = midX(centre, 160);
            const float py = midY(centre, 160);
            for (int t = 0; t < 4; ++t) {
                const float d = fl(b + 60 * g - 60 + 60 * t);
                fig.put(px + 80 * MyMathUtil::cos(d), py + 80 * MyMathUtil::sin(d), centre);
            }
        }
    } else if (k == 3) {
        // Ring bullets at alternating radii and six rosettes round them.
        fig.model.bulletType = odd ? kEnemyBulletRingBlue : kEnemyBulletRingRed;
        fig.model.speedLimit = p->ringLimit;
        const int q = 360 / p->n;
        for (int t = 0; t < p->n; ++t) {
            const float a = fl(b + q * t);
            const float radius = t % 2 == 0 ? 60 : 70;
            fig.put(midX(a, radius), midY(a, radius), a, t % 6);
        }
        for (int g = 0; g < 6; ++g) {
            const float centre = fl(b + 60 * g);
            const float px = midX(centre, 160);
            const float py = midY(centre, 160);
            for (int t = 0; t < p->n; ++t) {
                const float d = fl(b + 60 * g - 60 + q * t);
                const float radius = t % 2 == 0 ? 40 : 50;
                fig.put(px + radius * MyMathUtil::cos(d), py + radius * MyMathUtil::sin(d), d, t % 6);
            }
        }
    }
    c.word(0) = k + 1;
}

void phase17(PatternCall& c) {
    struct Row { int cadence, interval, turns, notes; double slow; int top; };
    static constexpr Row kRows[4] = {
        {18, 20, 4, 2, 0.6, 4}, {12, 14, 6, 4, 0.6, 6}, {8, 10, 8, 6, 0.6, 8}, {6, 8, 8, 8, 0.8, 8}};
    c.wander(kQuickShortWander);
    // The darkening overlay: added clear, then pulsing between 1 and 255
    // every 180 frames until the phase change removes it.
    if (c.game) {
        const eng::Vec2 at{c.x, c.y};
        if (c.f == 0) {
            c.game->BossChargeEffect(at, 24, 1, 0, 0, 0);
        } else {
            const int opacity = static_cast<int>(127 * MyMathUtil::sin(fl(2 * c.word(11) - 90)) + 128);
            c.game->BossChargeEffect(at, 24, 99, opacity, 0, 0);
            c.word(11) += 1;
        }
    }
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    // Red notes curl counter-clockwise, blue ones clockwise, by turns.
    const bool red = !c.odd(0);
    const int w = MyMathUtil::random(1, p->turns);
    const int base = MyMathUtil::random(1, 360);
    const int sector = 360 / p->notes;
    for (int j = 0; j < p->notes; ++j) {
        const int d = MyMathUtil::random(1, sector);
        const int l = MyMathUtil::random(0, p->top);
        const float a = fl(base + d + sector * j);
        BulletRecord r = singleShot(red ? kEnemyBulletNoteRed : kEnemyBulletNoteBlue, 3);
        r.accel = -0.1f;
        r.volleyCount = 2;
        r.volleyInterval = static_cast<int16_t>(p->interval);
        c.placeAt(r, 20, a);
        r.moveAngle = a;
        r.speedLimit = tenthsOf(p->slow, l);
        const float curl = static_cast<float>(0.03 * w);
        r.angleSpeed = red ? curl : -curl;
        r.angleRange = red ? 180.0f : -180.0f;
        c.fire(r);
    }
    c.word(0) += 1;
}

}  // namespace

void stage06Boss5(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
