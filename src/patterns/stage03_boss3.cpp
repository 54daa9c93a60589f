// Stage 3, third boss (it never leaves its place): hexagons of rings that
// start turning against each other, beam fans each side with sweeping wedge
// fans, and circling wedge fans with mirrored stepping lasers.
#include "patterns/stage03_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

// Phases 11 and 13: six points around the boss, each a six-way ring; the
// rings stay parallel for ten bursts, then alternate points turn apart by
// step x bursts.
struct HexRow { int period, step; float speed, radius; };
void hexagon(PatternCall& c, const HexRow (&rows)[4], int kind) {
    const HexRow* p = levelRow(rows, c.level());
    if (!p || !every(c.f, p->period)) return;
    c.sound(kSeShot2);
    const int n = c.word(0);
    const int m = n < 10 ? 0 : p->step * n;
    for (int i = 0; i < 6; ++i) {
        BulletRecord r = ringShot(kind, p->speed, 6);
        c.placeAt(r, p->radius, fl(60 * i));
        r.moveAngle = fl(i % 2 == 0 ? 120 * i + m : 120 * i - m);
        c.fire(r);
    }
    c.word(0) = n + 1;
}

void phase11(PatternCall& c) {
    static constexpr HexRow kRows[4] = {{30, 18, 1.2f, 50}, {20, 12, 1.8f, 50}, {15, 9, 2.2f, 50}, {12, 6, 2.5f, 50}};
    hexagon(c, kRows, kEnemyBulletSmallBallRed);
}

void phase13(PatternCall& c) {
    static constexpr HexRow kRows[4] = {{30, 27, 1.2f, 60}, {20, 18, 1.8f, 50}, {15, 12, 2.0f, 50}, {12, 9, 2.4f, 50}};
    hexagon(c, kRows, kEnemyBulletSmallBallBlue);
}

// Phases 12 and 15: every 400 frames a full fan of beams 100 units each side
// of the boss, the two fans turning apart (turn is the left fan's); word 0
// counts the pairs.
void beamPair(PatternCall& c, int kind, int fullFrames, int ways, float turn) {
    if (!every(c.f, 400)) return;
    c.soundFile(playfiles::Sound::Laser1);
    for (const float side : {-1.0f, 1.0f}) {
        BeamRecord r = standardBeam(kind, 60, 30, fullFrames, 1, 30);
        r.x = c.x + 100 * side;
        r.y = c.y;
        r.moveAngle = 90;
        r.aimAngle = 270;
        r.aimAngleSpeed = side < 0 ? turn : -turn;
        r.aimAngleRange = (side < 0) == (turn > 0) ? 180.0f : -180.0f;
        r.wayCount = static_cast<int16_t>(ways);
        r.waySpread = -1;
        r.outCheckDelay = 180;
        c.fire(r);
    }
    c.word(0) += 1;
}

// The wedge fans from the same two points, sweeping in opposite senses:
// the left one from `left` by +sweep per fan, the right one from `right` by
// -sweep; word 1 counts the fans.
struct FanRow { int period; float accel, limit; int ways; float spread; };
void sideFans(PatternCall& c, const FanRow& p, int kind, int left, int right, int sweep) {
    if (!everyFrom(c.f, 1, p.period)) return;
    c.sound(kSeShot2);
    const int n = c.word(1);
    for (const float side : {-1.0f, 1.0f}) {
        BulletRecord r = singleShot(kind, 0.1f);
        r.x = c.x + 100 * side;
        r.y = c.y;
        r.moveAngle = fl(side < 0 ? left + sweep * n : right - sweep * n);
        r.accel = p.accel;
        r.speedLimit = p.limit;
        r.wayCount = static_cast<int16_t>(p.ways);
        r.waySpread = p.spread;
        c.fire(r);
    }
    c.word(1) = n + 1;
}

void phase12(PatternCall& c) {
    static constexpr FanRow kRows[4] = {{18, 0.05f, 1.2f, 3, 25}, {12, 0.05f, 2.0f, 3, 25}, {9, 0.05f, 2.5f, 5, 25},
                                        {6, 0.05f, 3.0f, 5, 25}};
    const FanRow* p = levelRow(kRows, c.level());
    if (!p) return;
    beamPair(c, kEnemyBeamWedgeRed, 180, 15, -0.05f);
    sideFans(c, *p, kEnemyBulletWedgeBlue, 450, 630, -17);
}

void phase14(PatternCall& c) {
    struct Row { int period; float speed; int ways; float spread; int laserStep; float length, laserSpeed; };
    static constexpr Row kRows[4] = {{18, 0.8f, 3, 45, 24, 12, 1.5f}, {6, 1.4f, 3, 35, 16, 15, 1.5f},
                                     {6, 1.6f, 5, 25, 12, 16, 2.0f}, {6, 1.8f, 5, 25, 8, 16, 2.0f}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, p->period)) {
        c.sound(kSeShot2);
        const int n = c.word(0);
        // Two points circling the boss in opposite senses.
        const int at[2] = {-13 * n, 13 * n + 180};
        const int dir[2] = {-13 * n + 160, 13 * n + 20};
        for (int k = 0; k < 2; ++k) {
            BulletRecord r = singleShot(kEnemyBulletWedgeRed, p->speed);
            c.placeAt(r, 50, fl(at[k]));
            r.moveAngle = fl(dir[k]);
            r.wayCount = static_cast<int16_t>(p->ways);
            r.waySpread = p->spread;
            c.fire(r);
        }
        c.word(0) = n + 1;
    }
    if (everyFrom(c.f, 1, p->laserStep)) {
        c.sound(kSeLaser1);
        const int n = c.word(1);
        const int q = p->laserStep * n;
        const int at[2] = {160 + q, 20 - q};
        const int dir[2] = {120 + q, 60 - q};
        for (int k = 0; k < 2; ++k) {
            LaserRecord r = singleLaser(kEnemyLaserWedgePurple, p->laserSpeed, p->length);
            r.waySpread = 0;
            c.placeAt(r, 80, fl(at[k]));
            r.moveAngle = fl(dir[k]);
            c.fire(r);
        }
        c.word(1) = n + 1;
    }
}

void phase15(PatternCall& c) {
    struct Row { int beams; FanRow fan; int sweep; };
    static constexpr Row kRows[4] = {{10, {18, 0.02f, 0.8f, 3, 55}, 39}, {12, {12, 0.02f, 1.2f, 3, 45}, 26},
                                     {15, {9, 0.02f, 1.5f, 5, 35}, 19}, {15, {6, 0.02f, 1.5f, 5, 35}, 13}};
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    beamPair(c, kEnemyBeamWedgeBlue, 120, p->beams, 0.1f);
    sideFans(c, p->fan, kEnemyBulletWedgeRed, 270, 450, p->sweep);
}

}  // namespace

void stage03Boss3(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15};
    runPhase(c, kPhases);
}
