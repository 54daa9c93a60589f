// Stage 2, last boss, phases 11 to 17: kunai rain, talisman squares closing
// on the ship, counter-turning fans, rice sweeping in from every edge, a
// swinging spiral, rings of standing beams while the ship fades out, and
// paired streams that join as she weakens.
#include "patterns/stage02_kit.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

void phase11(PatternCall& c) {
    struct Row { int cadence; float speed; int ways; float speedStep; };
    static constexpr Row kRows[4] = {{30, 1.5f, 12, -0.5f}, {20, 1.8f, 15, -0.5f}, {15, 2, 18, -0.8f}, {10, 2.5f, 24, -1}};
    c.wander({.period = 200});
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    BulletRecord r = ringShot(kEnemyBulletKunaiPurple, p->speed, p->ways);
    r.volleyCount = 2;
    r.volleyInterval = 2;
    r.volleySpeedStep = p->speedStep;
    r.moveAngle = 90 + randomF(-3, 3);
    c.fire(r);
}

void phase12(PatternCall& c) {
    struct Row { int cycle, cadence, close; };
    static constexpr Row kRows[4] = {{480, 9, 36}, {260, 6, 24}, {250, 3, 12}, {240, 3, 12}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, p->cycle), 0, 1)) {
        const eng::Vec2 ship = c.ship();
        c.wordF(12) = ship.x;
        c.wordF(13) = ship.y;
    }
    if (!burst(c.f, p->cycle, 119, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const float d = fl(480 - p->close * n);
    for (const int a : {45, 135, 225, 315}) {
        for (int k = 0; k < 2; ++k) {
            BulletRecord r = singleShot(c.odd(1) ? kEnemyBulletTalismanBlue : kEnemyBulletTalismanRed, 0);
            r.accel = 0.02f;
            r.speedLimit = 1.5f;
            r.outCheckDelay = 300;
            r.x = c.wordF(12) + d * MyMathUtil::cos(fl(a)) + randomF(-25, 25);
            r.y = c.wordF(13) + d * MyMathUtil::sin(fl(a)) + randomF(-25, 25);
            r.moveAngle = fl(a + 180);  // left unreduced: 405 and 495 too
            r.waitFrames = static_cast<int16_t>(200 - 5 * n);
            c.fire(r);
        }
    }
    c.word(0) = n + 1;
}

void phase13(PatternCall& c) {
    struct Row { int cadence; float speed; int ways, turn; };
    static constexpr Row kRows[4] = {{12, 1.2f, 4, 18}, {8, 1.8f, 5, 11}, {6, 2.2f, 6, 9}, {4, 2.4f, 8, 6}};
    c.wander({.period = 200});
    const Row* p = levelRow(kRows, c.level());
    if (!p || !every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    for (const int sign : {1, -1}) {
        BulletRecord r = ringShot(sign > 0 ? kEnemyBulletKunaiGreen : kEnemyBulletKunaiCyan, p->speed, p->ways);
        const int jitter = MyMathUtil::random(-3, 3);
        r.moveAngle = static_cast<float>(sign * p->turn * n + 0.5 * jitter);
        c.fire(r);
    }
    c.word(0) = n + 1;
}

void phase14(PatternCall& c) {
    struct Row { int cadence; float speed; int sweep, step, extraPeriod; };
    static constexpr Row kRows[4] = {{24, 1.4f, 36, 12, 0}, {8, 1.8f, 56, 8, 0}, {8, 2, 72, 6, 30}, {8, 2, 110, 4, 20}};
    c.wander();
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->cadence)) {
        c.sound(kSeShot2);
        c.word(1) += shotRemainder(c.word(0), p->sweep) < p->sweep / 2 ? 1 : -1;
        const float s = fl(p->step * c.word(1));
        struct Edge { float x0, sx, y0, sy, angle; bool alongX; };
        static constexpr Edge kEdges[4] = {
            {380, -1, 500, 0, 270, true}, {340, 0, 40, 1, 180, false}, {-60, 1, 20, 0, 90, true}, {-20, 0, 480, -1, 0, false}};
        for (const Edge& e : kEdges) {
            BulletRecord r = singleShot(kEnemyBulletRice2Blue, p->speed);
            r.outCheckDelay = 120;
            r.volleyCount = 2;
            r.volleyInterval = 6;
            const float jitter = 8 * randomF(-3, 3);
            r.x = e.x0 + e.sx * s + (e.alongX ? jitter : 0);
            r.y = e.y0 + e.sy * s + (e.alongX ? 0 : jitter);
            r.moveAngle = e.angle;
            c.fire(r);
        }
        c.word(0) += 1;
    }
    if (p->extraPeriod == 0 || !everyFrom(c.f, 121, p->extraPeriod)) return;
    c.sound(kSeShot2);
    BulletRecord r = singleShot(kEnemyBulletRice2Red, 1);
    r.outCheckDelay = 60;
    r.x = 320;
    r.y = randomF(40, 480);
    r.moveAngle = 180;
    c.fire(r);
    r.x = randomF(0, 320);
    r.y = 480;
    r.moveAngle = 270;
    c.fire(r);
    r.x = 0;
    r.y = randomF(40, 480);
    r.moveAngle = 0;
    c.fire(r);
}

void phase15(PatternCall& c) {
    struct Row { int cadence; float speed; double brake; };
    static constexpr Row kRows[4] = {{6, 1.5f, 0.9}, {4, 2, 0.6}, {3, 2.5f, 0.45}, {2, 2.8f, 0.3}};
    c.wander({.period = 600, .moveFrames = 100});
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f == 0) {
        c.wordF(12) = 0.0f;
        c.wordF(13) = 0.1f;
        c.word(0) = 0;
    }
    if (!every(c.f, p->cadence)) return;
    c.sound(kSeShot2);
    // The angle is never reduced: it swings between about -3600 and +3600.
    const float angle = c.wordF(12) + c.wordF(13);
    c.wordF(12) = angle;
    c.wordF(13) = static_cast<float>(c.word(0) == 0 ? c.wordF(13) - p->brake : c.wordF(13) + p->brake);
    if (angle > 3600 || angle < -3600) c.word(0) = angle < -3600 ? 1 : 0;
    BulletRecord r = ringShot(kEnemyBulletKunaiPurple, p->speed, 5);
    r.moveAngle = angle;
    c.fire(r);
}

void phase16(PatternCall& c) {
    struct Row { int cadence, cycle, window, turn, widen, lengthen; };
    static constexpr Row kRows[4] = {{30, 200, 119, 33, 96, 6}, {20, 180, 119, 22, 64, 4}, {15, 160, 119, 11, 48, 3},
                                     {10, 150, 109, 11, 32, 2}};
    // A charge burst at the ship, then the ship fades out over 128 frames.
    if (c.f == 0 && c.game) c.game->BossChargeEffect(c.ship(), 1, 0, 0, 0, 0);
    if (c.f >= 100 && c.f <= 227) c.chargeEffect(18, 254 - 2 * (c.f - 100));
    c.wander({.xLow = 0.35, .xHigh = 0.65});
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    const int g = c.f - 180;
    if (c.periodStart(g >= 0 && every(g, p->cycle), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (g < 0 || !burst(g, p->cycle, p->window, p->cadence)) return;
    c.soundFile("se_e_boon.m4a");
    const int n = c.word(0);
    const int sign = c.odd(1) ? 1 : -1;
    const int base = c.word(2) + sign * p->turn * n;
    for (int j = 0; j < 6; ++j) {
        const float a = fl(base + 60 * j);
        BeamRecord r = standardBeam(c.odd(1) ? kEnemyBeamBlue : kEnemyBeamRed, 40, 30, 120, 1,
                                    static_cast<float>(4 + static_cast<double>(p->lengthen) * n));
        c.placeAt(r, fl(64 + p->widen * n), a);
        r.aimAngle = a + fl(sign * 120);
        c.fire(r);
    }
    c.word(0) = n + 1;
}

// Phase 17: five streams, each fixed in look; the levels set when they join
// and how fast they turn.
struct StreamLook { int kind, blend, offset, interval, angleStep; float speedStep, radius; int sound; };
constexpr StreamLook kStreamLooks[5] = {
    {kEnemyBulletTalismanBlue, 0, 0, 2, -17, -0.5f, 30, kSeShot2},
    {kEnemyBulletWedgePurple, 0, 1, 2, 8, -0.3f, 5, kSeShot2},
    {kEnemyBulletMidBallRed, 0, 3, 2, 16, -0.3f, 50, kSeShot2},
    {kEnemyBulletGlowPurple, 1, 7, 42, 11, 0, 60, kSeJingle},
    {kEnemyBulletBigBallBlue, 1, 9, 10, 0, -1, 70, kSeShot3},
};
struct Stream { double life; int period; float speed; int volleys, turn; };

void phase17(PatternCall& c) {
    // A life limit of -1 marks a stream the level does not have.
    static constexpr Stream kRows[4][5] = {
        {{1, 18, 1.2f, 2, 33}, {0.7, 24, 1.1f, 2, 38}, {0.5, 54, 1, 2, 41}, {0.3, 36, 0.9f, 2, 48}, {-1, 1, 0, 0, 0}},
        {{1, 12, 1.8f, 3, 22}, {0.7, 16, 1.5f, 3, 42}, {0.5, 36, 1.4f, 3, 54}, {0.3, 24, 1, 2, 52}, {-1, 1, 0, 0, 0}},
        {{1, 8, 2.2f, 4, 17}, {0.8, 12, 2, 4, 31}, {0.6, 26, 1.8f, 4, 41}, {0.4, 18, 1.6f, 2, 39}, {0.2, 30, 1.5f, 2, 34}},
        {{1, 6, 2.5f, 4, 11}, {0.8, 8, 2.2f, 4, 21}, {0.6, 18, 2, 4, 27}, {0.4, 12, 1.8f, 2, 26}, {0.2, 20, 1.9f, 2, 23}},
    };
    c.wander({.period = 600, .moveFrames = 100});
    if (c.level() < 11 || c.level() > 14) return;
    const double v = c.boss.vitality < 1 ? 0.0 : lifeQuotient(c);
    for (int k = 0; k < 5; ++k) {
        const Stream& s = kRows[c.level() - 11][k];
        const StreamLook& look = kStreamLooks[k];
        if (v > s.life || !everyFrom(c.f, look.offset, s.period)) continue;
        c.sound(look.sound);
        const float a = fl(s.turn * c.word(k));
        for (const float side : {a, a + 180}) {
            BulletRecord r = singleShot(look.kind, s.speed, look.blend);
            r.volleyCount = static_cast<int16_t>(s.volleys);
            r.volleyInterval = static_cast<int16_t>(look.interval);
            r.volleyAngleStep = static_cast<int16_t>(look.angleStep);
            r.volleySpeedStep = look.speedStep;
            c.placeAt(r, look.radius, side);
            r.moveAngle = side;
            c.fire(r);
        }
        c.word(k) += 1;
    }
}

}  // namespace

void stage02Boss8(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16, phase17};
    runPhase(c, kPhases);
}
