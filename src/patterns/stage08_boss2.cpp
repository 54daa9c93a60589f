// Stage 8, second boss: stars of wavy arms of resting balls that appear from
// the centre outward, doll familiars sent at the ship with laser pairs timed
// by the boss's own age, one wavy stream after another, and rings of dolls
// spiralling out around it.
#include <vector>

#include "patterns/stage08_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

constexpr int kArmLength = 300;

// One wavy arm along direction `base`: 300 resting balls on a line that
// wobbles by up to 10 degrees, one appearing every 4 frames outward.
void wavyArm(PatternCall& c, float base, int life) {
    const int r = MyMathUtil::random(-8, 8);
    const float s = 0.25f + 0.5f * fl(r);
    for (int j = 0; j < kArmLength; ++j) {
        const float g = base + 10.0f * MyMathUtil::cos(s * fl(j));
        BulletRecord b = singleShot(kEnemyBulletSmallBallRed, 0, 1);
        b.x = c.x + fl(5 * j) * MyMathUtil::cos(g);
        b.y = c.y + fl(5 * j) * MyMathUtil::sin(g);
        b.moveAngle = g;
        b.lifeFrames = static_cast<int16_t>(life);
        b.volleyWait = static_cast<int16_t>(4 * j);
        c.fire(b);
    }
}

// Aimed purple balls that brake, pause for 30 frames and speed up again
// along the same line; one record per offset.
struct Braking { float accel2, limit2; int volleys, interval; std::vector<int> offsets; };

void brakingFan(PatternCall& c, const Braking& p) {
    c.sound(kSeShot2);
    for (const int d : p.offsets) {
        BulletRecord b = singleShot(kEnemyBulletMidBallPurple, 3);
        b.accel = -0.05f;
        b.phaseDelay = 60;
        b.phaseFrames = 30;
        b.accel2 = p.accel2;
        b.speedLimit2 = p.limit2;
        b.moveAngle = c.aim() + fl(d);
        b.moveAngle2 = b.moveAngle;
        b.volleyCount = static_cast<int16_t>(p.volleys);
        b.volleyInterval = static_cast<int16_t>(p.interval);
        c.fire(b);
    }
}

const std::vector<int> kThree35 = {-35, 35, 0};
const std::vector<int> kThree25 = {-25, 25, 0};
const std::vector<int> kFive20 = {-20, 20, -10, 10, 0};
const std::vector<int> kFive30 = {-30, 30, -15, 15, 0};

void phase11(PatternCall& c) {
    static const int kArms[4] = {8, 10, 12, 16};
    static const Braking kFans[4] = {
        {0.02f, 2, 1, 0, kThree35}, {0.02f, 2, 1, 0, kThree25}, {0.03f, 2.5f, 1, 0, kFive20}, {0.03f, 3, 1, 0, kFive20}};
    static constexpr int kQ[4] = {80, 60, 50, 40};
    c.wander(stage08::slowWander());
    const int* arms = levelRow(kArms, c.level());
    if (!arms) return;
    const int row = c.level() - 11;
    if (every(c.f, 6)) c.sound(kSeShot2);
    if (every(c.f, 600)) {
        const float a0 = c.aim();
        for (int i = 0; i < *arms; ++i) wavyArm(c, a0 + fl(i) * 360.0f / fl(*arms), 400);
    }
    if (everyFrom(c.f, 121, kQ[row])) brakingFan(c, kFans[row]);
}

// Laser pairs on the boss's own age: inside the first W frames of every 250
// from age 121, on the ages that differ from 212 by a multiple of P. The
// remainder of age - 212 is the truncating one, negative before age 212.
bool laserAge(int age, int window, int period) {
    return age >= 121 && (age - 121) % 250 <= window && (age - 212) % period == 0;
}

void phase12(PatternCall& c) {
    struct Row { int W, P; };
    static constexpr Row kRows[4] = {{139, 70}, {149, 50}, {159, 40}, {149, 30}};
    c.wander(stage08::wideWander());
    const Row* p = levelRow(kRows, c.level());
    if (!p) return;
    if (every(c.f, 301)) {
        c.spawnFamiliar(1080202, c.x, c.y, c.aim(), 5000, 10000, 200, 0, 0, 0, 0, kEnemyBulletDoll1);
    }
    if (laserAge(c.boss.age, p->W, p->P)) {
        c.soundFile(playfiles::Sound::Laser1);
        const float a = c.aim();
        for (const float side : {-30.0f, 30.0f}) {
            const float g = fl(static_cast<int>(a + side));
            LaserRecord l = kit::riceLaser(kEnemyLaserRiceRed);
            l.x = c.x + 10.0f * MyMathUtil::cos(g);
            l.y = c.y + 10.0f * MyMathUtil::sin(g);
            l.moveAngle = a;
            l.speed = 2.5f;
            c.fire(l);
        }
    }
}

void phase13(PatternCall& c) {
    static constexpr int kS[4] = {55, 44, 33, 22};
    static constexpr int kQ[4] = {210, 140, 90, 70};
    static const Braking kFans[4] = {
        {0.02f, 2, 3, 8, kThree35}, {0.02f, 2.5f, 3, 8, kThree25}, {0.03f, 3, 4, 6, kFive30}, {0.03f, 3.5f, 5, 4, kFive20}};
    c.wander(stage08::standardWander());
    const int* S = levelRow(kS, c.level());
    if (!S) return;
    const int row = c.level() - 11;
    if (every(c.f, 6)) c.sound(kSeShot2);
    if (every(c.f, 10)) {
        wavyArm(c, fl(320 - *S * c.word(0)), 100);
        c.word(0) += 1;
    }
    if (everyFrom(c.f, 121, kQ[row])) brakingFan(c, kFans[row]);
}

// A ring of dolls 20 units out from the boss; each carries the ring's number,
// whose parity turns the ring one way or the other.
void phase14(PatternCall& c) {
    static constexpr int kDolls[4] = {8, 10, 12, 15};
    const int* n = levelRow(kDolls, c.level());
    if (!n || !every(c.f, 900)) return;
    c.soundFile(playfiles::Sound::Boon);
    for (int i = 0; i < *n; ++i) {
        const float a = fl(i * 360 / *n);
        c.spawnFamiliar(1080204, c.polarX(20, a), c.polarY(20, a), a, 2000, 10000, 1000, c.word(0), 0, 0, 0,
                        kEnemyBulletDoll1);
    }
    c.word(0) += 1;
}

}  // namespace

void stage08Boss2(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14};
    runPhase(c, kPhases);
}
