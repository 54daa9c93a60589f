// The extra boss, phases 17 to 22: turning rings with aimed bursts, a
// square of notes around the player, a swinging hail fan, the chase with its
// star columns, hail rings with closing beam pairs, and wedges from a great
// circle round the field.
#include <cmath>

#include "patterns/stage21_kit.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace stage21 {

void phase17(PatternCall& c) {
    struct Row { int cadenceA; float turn; float ringSpeed; int ways; int ringInterval;
                 int cadenceB; float burstSpeed; int volleys; float speedStep; };
    static constexpr Row kRows[4] = {{30, 33, 1.5f, 8, 10, 24, 2.5f, 4, -0.15f},
                                     {20, 22, 1.8f, 10, 8, 16, 3, 5, -0.2f},
                                     {16, 15, 2.2f, 15, 6, 12, 4, 6, -0.25f},
                                     {10, 11, 2.5f, 15, 4, 8, 4.5f, 8, -0.3f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    // Rings that turn counter-clockwise ring by ring for the whole phase.
    if (every(c.f, p->cadenceA)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletSmallBallCyan, p->ringSpeed, p->ways);
        r.volleyCount = 2;
        r.volleyInterval = static_cast<int16_t>(p->ringInterval);
        r.moveAngle = 90 + p->turn * fl(c.word(0));
        c.fire(r);
        c.word(0) += 1;
    }
    // Bursts aimed from random points of a box round the boss, in 100-frame
    // windows every 200 frames from frame 31.
    if (windowFrom(c.f, 31, p->cadenceB, 200, 99)) {
        c.sound(kSeShot2);
        const float px = c.x + randomF(-100, 100);
        const float py = c.y + randomF(-60, 60);
        BulletRecord r = singleShot(kEnemyBulletRiceBlue, p->burstSpeed);
        r.outCheckDelay = 60;
        r.volleyCount = static_cast<int16_t>(p->volleys);
        r.volleyInterval = 2;
        r.volleySpeedStep = p->speedStep;
        // A point on exactly -1 fires from the boss's own coordinate.
        r.x = px;
        r.y = py;
        r.moveAngle = c.aimFrom(px, py);
        c.fire(r);
    }
}

void phase18(PatternCall& c) {
    // Four notes at the corners of a square round the player, flying
    // outwards and bouncing once off the field's edges; the square turns.
    static constexpr int kCadence[4] = {24, 20, 16, 12};
    static constexpr struct { int kind; float corner; } kCorners[4] = {{kEnemyBulletNoteRed, 45},
                                                                      {kEnemyBulletNoteYellow, 135},
                                                                      {kEnemyBulletNoteGreen, 225},
                                                                      {kEnemyBulletNoteBlue, 315}};
    const int* cadence = levelRow(kCadence, c.level());
    if (!cadence) return;
    c.periodStart(every(c.f, 350), 0, 1);
    if (!burst(c.f, 350, 299, *cadence)) return;
    c.sound(kSeJingle);
    const eng::Vec2 s = c.ship();
    const float b = cycleSense(c, 1) * 13 * fl(c.word(0));
    for (const auto& k : kCorners) {
        const float t = b + k.corner;
        BulletRecord r = singleShot(k.kind, 1.2f);
        r.waitFrames = 10;
        r.funcNo = 7;
        r.funcParam1 = 1;
        r.funcParam2 = 3;
        r.volleyCount = c.level() == kLevelEasy ? 1 : 2;
        r.volleySpeedStep = -0.5f;
        // A corner on exactly -1 fires from the boss's own coordinate.
        r.x = s.x + 80 * MyMathUtil::cos(t);
        r.y = s.y + 80 * MyMathUtil::sin(t);
        r.moveAngle = t;
        c.fire(r);
    }
    c.word(0) += 1;
}

void phase19(PatternCall& c) {
    // A hail fan that swings ten fans one way and ten back; the direction is
    // kept in whole degrees, truncated toward zero after each step.
    struct Row { int window; int cadence; float step; float speed; };  // window -1: none
    static constexpr Row kRows[4] = {{209, 30, 15.5f, 1.5f}, {239, 20, 11.5f, 1.6f}, {-1, 14, 9.5f, 1.8f},
                                     {-1, 10, 5.5f, 2}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.f == 0) c.word(1) = MyMathUtil::random(1, 360);
    const bool fires = p->window < 0 ? every(c.f, p->cadence) : burst(c.f, 300, p->window, p->cadence);
    if (!fires) return;
    c.sound(kSeShot2);
    const double v = c.word(0) % 20 < 10 ? -p->step : p->step;
    c.word(1) = static_cast<int32_t>(std::trunc(static_cast<double>(c.word(1)) + v));
    BulletRecord r = ringShot(kEnemyBulletHailBlue, p->speed, 10);
    r.funcNo = 1;
    r.funcParam1 = 1;
    r.moveAngle = fl(c.word(1));
    c.fire(r);
    c.word(0) += 1;
}

void phase20Moves(PatternCall& c) {
    // The boss glides to the player's x every 150 frames, at heights taken
    // in turn from a fixed round, and punishes a player who slips above it.
    static constexpr float kHeights[6] = {300, 260, 300, 340, 380, 340};
    if (every(c.f, 150)) {
        const eng::Vec2 s = c.ship();
        const float height = kHeights[c.word(11) % 6];
        c.move(s.x - c.x, height - c.y, 50);
        c.wait(100);
        c.word(11) += 1;
    }
    if (everyFrom(c.f, 1, 20) && c.ship().y > c.y) {
        c.sound(kSeShot3);
        BulletRecord r = ringShot(kEnemyBulletRingAmber, 5, 30);
        r.waitFrames = 5;
        r.moveAngle = randomAngle();
        c.fire(r);
    }
}

void phase20(PatternCall& c) {
    // From frame 50 every 150 frames: a falling arc above the boss and a
    // column of slow stars building downwards, never on the player.
    struct Row { int arcFrom, arcTo; int starsPerStep; };
    static constexpr Row kRows[4] = {{235, 305, 1}, {221, 319, 1}, {221, 319, 2}, {200, 340, 3}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    const bool wave = everyFrom(c.f, 50, 150);
    if (wave) {
        c.sound(kSeJingle);
        for (int t = p->arcFrom; t <= p->arcTo; t += 7) {
            BulletRecord r = singleShot(kEnemyBulletHailBlue, 2);
            r.moveAngle = 270;
            r.waitFrames = 10;
            r.outCheckDelay = 100;
            r.volleyCount = 2;
            r.volleyInterval = 10;
            // A point on exactly -1 fires from the boss's own coordinate.
            r.x = c.polarX(80, fl(t));
            r.y = c.polarY(80, fl(t)) + 60;
            c.fire(r);
        }
    }
    if (everyFrom(c.f, 50, 6)) c.sound(kSeShot2);
    if (!wave) return;
    const eng::Vec2 s = c.ship();
    for (int step = 0; step < 60; ++step) {
        for (int k = 0; k < p->starsPerStep; ++k) {
            const float px = c.x + randomF(-80, 80);
            const float py = c.y - fl(8 * step) + randomF(-4, 4);
            const float r = randomAngle();
            const float dx = s.x - px;
            const float dy = s.y - py;
            if (dx * dx + dy * dy <= 900) continue;
            BulletRecord b = singleShot(kEnemyBulletTinyBallCyan, 0.05f, 1);
            b.phaseDelay = 100;
            b.phaseFrames = 100;
            b.speed2 = 0.05f;
            b.accel2 = 0.01f;
            b.speedLimit2 = 1;
            // A star on exactly -1 appears at the boss's own coordinate.
            b.x = px;
            b.y = py;
            b.moveAngle = r;
            b.moveAngle2 = r;
            b.volleyWait = static_cast<int16_t>(4 * step + 10);
            c.fire(b);
        }
    }
}

void phase21(PatternCall& c) {
    // Random hail rings, and from frame 71 pairs of beams that open about
    // the aim of the cycle and close back on it.
    struct Row { int cadenceA; float speed; int ways; int cadenceB; float open; int delayStep; };
    static constexpr Row kRows[4] = {{30, 1.8f, 12, 20, 16, 9}, {20, 2.2f, 18, 20, 16, 9},
                                     {14, 2.6f, 20, 10, 8, 8}, {10, 2.8f, 24, 10, 8, 7}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (burst(c.f, 300, 239, p->cadenceA)) {
        c.sound(kSeShot2);
        BulletRecord r = ringShot(kEnemyBulletHailPurple, p->speed, p->ways);
        r.moveAngle = randomAngle();
        c.fire(r);
    }
    if (c.periodStart(atFrom(c.f, 71, 300, 0), 0)) c.wordF(12) = c.aim();
    if (!windowFrom(c.f, 71, p->cadenceB, 300, 79)) return;
    c.sound(kSeLaser1);
    const float k = fl(c.word(0));
    for (const float side : {1.0f, -1.0f}) {
        BeamRecord b = standardBeam(kEnemyBeamPurple, 60 + c.word(0) * p->delayStep, 30, 120, 1, 40);
        b.aimAngle = c.wordF(12) + side * k * p->open;
        b.aimAngleSpeed = -0.5f * side;
        b.aimAngleRange = -side * k * p->open;
        c.fire(b);
    }
    c.word(0) += 1;
}

void phase22(PatternCall& c) {
    // Wedges from a point that runs round a circle of radius 200 about
    // (160, 260), beyond the field's sides, turning twice as fast as it goes.
    struct Row { int cadence; float step; int ways; };
    static constexpr Row kRows[4] = {{6, 24, 3}, {6, 24, 4}, {2, 18, 5}, {3, 12, 7}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (c.periodStart(every(c.f, 400), 0, 1)) c.word(2) = MyMathUtil::random(1, 360);
    if (!burst(c.f, 400, 299, p->cadence)) return;
    c.sound(kSeShot2);
    const float k = fl(c.word(0));
    const bool odd = c.odd(1);
    const float t = odd ? k * p->step : 180 - k * p->step;
    const float u = fl(c.word(2)) + 2 * t;
    BulletRecord r = ringShot(kEnemyBulletWedgeBlue, 0.01f, p->ways, 1);
    r.accel = 0.01f;
    r.speedLimit = 0.8f;
    r.angleRange = 180;
    r.outCheckDelay = 100;
    // Fixed field points; one on exactly -1 reads as the boss's own coordinate.
    r.x = 160 + 200 * MyMathUtil::cos(t) + 15 * MyMathUtil::cos(u);
    r.y = 260 + 200 * MyMathUtil::sin(t) + 15 * MyMathUtil::sin(u);
    r.moveAngle = u + 180;
    r.angleSpeed = odd ? 0.5f : -0.5f;
    c.fire(r);
    c.word(0) += 1;
}

}  // namespace stage21
