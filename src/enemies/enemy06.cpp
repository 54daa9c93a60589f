// Kind 5: a heavy turret, picked by pattern id.
#include "enemies/kind_script_helpers.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

namespace {

// Sways left and right twice, then dives, firing aimed rice fans.
void patrol(Enemy& e) {
    // The whole route is queued on the first frame. The four offsets add up to zero, so each round
    // ends where it began. Eight moves of 120 frames, each with a 10-frame wait, take 1040 frames,
    // and the dive follows 100 later.
    if (e.age == 0) {
        for (int twice = 0; twice < 2; ++twice) {
            for (float dx : {-80.0f, 80.0f, 80.0f, -80.0f}) {
                ease(e, dx, 0, 120);
                wait(e, 10);
            }
        }
        wait(e, 100);
        straight(e, 270, 4, 1000);
    }
    if (level(e) < 0 || e.age % 20 != 0) return;
    auto c = bullet(kEnemyBulletRiceBlue);
    c.blend = 1;
    c.moveAngle = aim(e);
    c.speed = 1;
    // Five ways 72 degrees apart add up to 360, so the volley closes into a ring with one shot on
    // the line to the ship.
    c.wayCount = 5;
    c.waySpread = 72;
    push(e, c);
}

// Creeps at the ship, spraying a turning stream of rings with aimed-away
// bursts between.
void creeper(Enemy& e) {
    // 160 frames of movement and 80 of waiting fill the 240-frame cycle exactly, so queued moves
    // do not pile up.
    if (e.age % 240 == 0) {
        const float d = aim(e);
        ease(e, 80 * cosd(d), 80 * sind(d), 160);
        wait(e, 80);
    }
    const int L = level(e);
    if (L < 0) return;
    if (e.age % by(L, 14, 12, 10, 8) == 0) {
        plainSe(playfiles::Sound::Kugiri1);
        const int n = L + 1;
        const float d = f(by(L, 6, 9, 10, 11) * word(e, 0)++);
        for (int j = 0; j < n; ++j) {
            auto c = bullet(kEnemyBulletRingCyan);
            c.blend = 1;
            at(c, out(e.getPosition(), f(r(0, 15)), f(r(1, 360))));
            c.moveAngle = d + f(j * 360 / n);
            c.speed = 1.2f;
            push(e, c);
        }
    }
    // The sign is tested first because a negative offset leaves a negative remainder, which would
    // pass the burst test. At level 2 shots fall at ages 160, 170 and 180, then again from 340.
    const int a = e.age - 160, window = by(L, 240, 240, 180, 180);
    if (a < 0 || a % window >= by(L, 20, 20, 30, 40) || a % 10 != 0) return;
    // Drawn once per burst and kept, so the later shots follow the first.
    if (a % window == 0) word(e, 1) = r(1, 360);
    plainSe(playfiles::Sound::Jingle);
    auto c = bullet(kEnemyBulletMidStarCyan);
    c.moveAngle = f(word(e, 1));
    c.speed = 1.5f;
    push(e, c);
}

// Settles in a corner and sweeps rice lasers round, with arrow streams on
// the harder levels.
void cornerLasers(Enemy& e) {
    // Indexes the table below, so it relies on update2 admitting only ids 6801 to 6804.
    const int corner = e.patternId - 6801;
    if (e.age == 0) {
        const eng::Vec2 corners[] = {{40, 80}, {40, 440}, {280, 440}, {280, 80}};
        easeTo(e, corners[corner].x, corners[corner].y, 90);
        wait(e, 12000);
    }
    const int L = level(e);
    if (L < 0) return;
    const bool lead = corner == 0;
    if (every(e.age, 120, e.age, 10)) {
        if (lead && (e.age - 120) % 30 == 0) plainSe(playfiles::Sound::Laser3);
        const float k = f(22 * word(e, 0)++);
        auto c = riceLaser(kEnemyLaserRiceBlue);
        // The corners mirror or half-turn one shared sweep: k = 22 gives 22, -22, -158 and -202.
        c.moveAngle = corner == 0 ? k : corner == 1 ? -k : corner == 2 ? k - 180 : -k - 180;
        c.speed = 0;
        c.accel = 0.02f;
        c.speedLimit = by(L, 1.0f, 1.4f, 1.4f, 1.6f);
        c.widthFrames = 10;
        c.lengthTarget = 8;
        c.outCheckDelay = 1;  // like every shot of these kinds
        push(e, c);
    }
    if (L < 2 || !every(e.age, 242, e.age, L == 2 ? 10 : 6)) return;
    if (lead) plainSe(playfiles::Sound::Kugiri1);
    auto c = bullet(kEnemyBulletArrowGreen);
    c.moveAngle = f(-18 * word(e, 1)++) + 0.1f * f(r(0, 20) - 10);
    c.speed = 0.7f;
    push(e, c);
}

}  // namespace

void Enemy06::update2() {
    appear(*this);
    if (finishSetFlg) return;
    if (patternId == 151) patrol(*this);
    if (patternId == 2601) creeper(*this);
    if (patternId >= 6801 && patternId <= 6804) cornerLasers(*this);
}
