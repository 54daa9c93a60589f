// Kind 1: small scripted shooters, each picked by pattern id. Most fire only
// at Lunatic; their flight and their end come at every level.
#include <cmath>

#include "enemies/kind_script_helpers.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

namespace {

float whole(float v) { return std::trunc(v); }

// Spins off along its given direction and is gone after 75 frames.
void spinAway(Enemy& e) {
    spin(e, -2);
    if (e.age == 0) {
        straight(e, f(e.scriptParam1), 2, 70);
        wait(e, 3000);
    }
}

// Rice every second frame: from itself, then from a point running round an
// ellipse about it, then from five such points.
void riceEllipse(Enemy& e) {
    if (e.age == 0) word(e, 0) = r(0, 1);
    if (!lunatic(e) || e.age > 178 || e.age % 2 != 0) return;
    se(kSeShot2);
    const int kind = word(e, 0) == 0 ? kEnemyBulletRiceOrange : kEnemyBulletRiceYellow;
    for (int j = 0; j < (e.age < 120 ? 1 : 5); ++j) {
        auto c = bullet(kind);
        const float t = f(6 * e.age + 72 * j);
        if (e.age >= 60) at(c, {e.getPositionX() + 40 * cosd(t), e.getPositionY() + 20 * sind(t)});
        c.moveAngle = t;
        c.speed = 1.5f;
        push(e, c);
    }
}

// One 30-bullet spiral of homing-delayed small balls, red turning one way or
// blue the other by the parity of its second parameter.
void spiral(Enemy& e) {
    if (!lunatic(e) || e.age != 90) return;
    se(kSeShot2);
    const bool odd = e.scriptParam2 % 2 != 0;
    const int r0 = r(1, 360);
    for (int i = 0; i < 30; ++i) {
        auto c = bullet(odd ? kEnemyBulletSmallBallBlue : kEnemyBulletSmallBallRed);
        c.moveAngle = f(odd ? r0 - 12 * i : r0 + 12 * i);
        c.speed = 1;
        c.outCheckDelay = 60;
        c.funcNo = 30;
        c.funcParam1 = static_cast<int16_t>(4 * i);
        c.funcParam2 = 120;
        c.funcParam3 = 20;
        push(e, c);
    }
}

// Flies straight, trailing a four-armed cross of short-lived flames that
// sways about it.
void flameCross(Enemy& e) {
    const float p1 = f(e.scriptParam1);
    if (e.age == 0) straight(e, p1, 2, 500);
    if (!lunatic(e) || e.age % 6 != 0) return;
    const int k = word(e, 0)++;
    if (!inField(e)) return;
    se(kSeShot2);
    const float R = whole(100 + 40 * sind(f(10 * k)));
    for (int j = 0; j < 4; ++j) {
        auto c = bullet(kEnemyBulletFlameRed);
        c.blend = 1;
        at(c, out(e.getPosition(), R, whole(30 * sind(p1 + f(10 * k)) + f(6 * k + 90 * j))));
        c.moveAngle = whole(f(90 * j) + p1 + f(10 * k));
        c.speed = 0.3f;
        c.lifeFrames = 60;
        push(e, c);
    }
}

// Small balls dropped in threes that wait and then fall, from itself or
// strewn along a wave across the field.
void fallingBalls(Enemy& e) {
    if (!lunatic(e) || e.age > 60 || e.age % 6 != 0) return;
    const int k = word(e, 0)++;
    se(kSeShot2);
    const bool odd = e.scriptParam2 % 2 != 0;
    const int r0 = r(1, 360), q = r(0, 40);
    for (int j = 0; j < 3; ++j) {
        auto c = bullet(37 + e.scriptParam2 % 7);
        if (!odd) {
            at(c, {f(18 * k - 20 + r(0, 10)), f(300 + q) + 30 * sind(f(r0 + 20 * k)) + f(r(-10, 10))});
        }
        c.moveAngle = 270;
        c.waitFrames = 20;
        c.speed = 0;
        c.accel = 0.02f;
        c.speedLimit = 1.5f + 0.1f * f(r(0, 10));
        push(e, c);
    }
}

// A beam straight down, then a column of flames that climbs the screen.
void beamAndColumn(Enemy& e) {
    const int L = level(e);
    if (L < 0) return;
    if (e.age == 1) {
        auto b = beam(kEnemyBeamRed);
        b.blend = 1;
        b.aimAngle = 270;
        b.startDelay = 60;
        b.growFrames = 30;
        b.fullFrames = 30;
        b.widthFull = 1;
        b.beamLength = 40;
        b.outCheckDelay = 120;
        push(e, b);
    }
    if (e.age == 91) word(e, 1) = r(1, 360);
    const int a = e.age - 91;
    if (a < 0 || a % 300 >= 50 || (a % 300) % by(L, 6, 4, 3, 2) != 0) return;
    se(kSeShot2);
    const int k = word(e, 0)++;
    const float d = f(word(e, 1) + 28 * k);
    auto c = bullet(kEnemyBulletFlameRed);
    c.blend = 1;
    at(c, {e.getPositionX() + 10 * cosd(d), e.getPositionY() - f(by(L, 66, 44, 33, 22) * k) + 10 * sind(d)});
    c.moveAngle = d;
    c.waitFrames = 60;
    c.speed = 0;
    c.accel = 0.01f;
    c.speedLimit = by(L, 1.2f, 1.5f, 1.8f, 2.0f);
    push(e, c);
}

// Flies straight, scattering green rings back along its path in a sway.
void ringWake(Enemy& e) {
    const float p1 = f(e.scriptParam1);
    if (e.age == 0) straight(e, p1, 1.8f, 500);
    if (!lunatic(e) || e.age % 3 != 0) return;
    const int k = word(e, 0)++;
    if (!inField(e)) return;
    se(kSeShot1);
    for (int j = 0; j < 3; ++j) {
        auto c = bullet(kEnemyBulletRingGreen);
        c.blend = 1;
        at(c, {e.getPositionX() + f(r(-30, 30)), e.getPositionY() + f(r(-30, 30))});
        c.moveAngle = p1 + 180 + 30 * sind(f(8 * k));
        c.waitFrames = 90;
        c.speed = 0;
        c.accel = 0.02f;
        c.speedLimit = 1.5f;
        push(e, c);
    }
}

// Eight glowing talisman posts: each glides to its post and keeps firing
// slow talismans and rings from there.
void talismanPost(Enemy& e) {
    spin(e, -3);
    if (e.age == 0) {
        e.setBlendFunc(eng::BlendFunc::additive());
        glideTo(e, f(e.scriptParam1), f(e.scriptParam2), 60);
        wait(e, 100000);
    }
    if (!lunatic(e)) return;
    const int id = e.patternId;
    const float base = f(90 * e.scriptParam3);
    if (every(e.age, 60, e.age, 30)) {
        se(kSeShot3);
        const int k = word(e, 0)++;
        const bool back = id == 8812 || id == 8813 || id == 8816 || id == 8817;
        auto c = bullet(kEnemyBulletTalismanRed);
        c.moveAngle = back ? base + 240 - f(20 * k) : base + 120 + f(20 * k);
        c.speed = 1;
        push(e, c);
    }
    if (every(e.age, 61, e.age, 10)) {
        se(kSeShot1);
        const int k = word(e, 1)++;
        auto c = bullet(id == 8811   ? kEnemyBulletRingRed
                        : id == 8812 ? kEnemyBulletRingWhite
                                     : kEnemyBulletTalismanRed);
        c.moveAngle = id == 8811 ? f(50 * k) : id == 8812 ? f(-50 * k) : 0;
        c.speed = 1.5f;
        push(e, c);
    }
}

// Flies straight, spraying green rice round and round; every eighteenth
// volley is a flower of amber rings and yellow rice instead.
void riceFlower(Enemy& e) {
    const float p1 = f(e.scriptParam1);
    if (e.age == 0) straight(e, p1, 2, 500);
    if (level(e) < 0 || e.age % 3 != 0) return;
    const int k = word(e, 0)++;
    if (!inField(e)) return;
    se(kSeShot2);
    const float d = p1 + f(12 * k);
    if (k % 18 != 17) {
        auto c = bullet(kEnemyBulletRiceGreen);
        at(c, out(e.getPosition(), 15, d));
        c.moveAngle = d;
        c.speed = 1.5f;
        push(e, c);
        return;
    }
    for (int j = 0; j < 10; ++j) {
        const float a = d + f(36 * j);
        auto ring = bullet(kEnemyBulletRingAmber);
        at(ring, out(e.getPosition(), 8, a));
        ring.moveAngle = a;
        ring.speed = 1.2f;
        push(e, ring);
        auto rice = bullet(kEnemyBulletRiceYellow);
        at(rice, out(e.getPosition(), 16, a));
        rice.moveAngle = a;
        rice.speed = 1.6f;
        push(e, rice);
    }
}

// Rice drifting out in random directions from a line that runs down from it.
void riceDrift(Enemy& e) {
    if (!lunatic(e) || e.age > 195 || e.age % 5 != 0) return;
    const int k = word(e, 0)++;
    se(kSeJingle);
    for (int kind : {kEnemyBulletRiceCyan, kEnemyBulletRiceCyan, kEnemyBulletRicePurple, kEnemyBulletRicePurple}) {
        auto c = bullet(kind);
        at(c, {e.getPositionX() + f(r(-10, 10)), e.getPositionY() - f(k) * e.moveAngle + f(r(-10, 10))});
        c.moveAngle = f(r(1, 360));
        c.accel = 0.01f;
        c.speedLimit = 0.4f;
        c.lifeFrames = static_cast<int16_t>(r(60, 100));
        push(e, c);
    }
}

// Blue balls on a 16-unit grid about a point that walks down a diagonal.
void gridDiagonal(Enemy& e) {
    if (!lunatic(e) || e.age > 200 || e.age % 10 != 0) return;
    const int k = word(e, 0)++;
    se(kSeShot3);
    for (int j = 0; j < 4; ++j) {
        auto c = bullet(kEnemyBulletSmallBallBlue);
        at(c, {f(16 * k + 16 * r(-2, 2)), f(500 - 16 * k + 16 * r(-2, 2))});
        c.moveAngle = 270;
        c.speed = 0.8f;
        push(e, c);
    }
}

// A laser along its way, then turning three-way flames from a point that
// runs out along it.
void laserAndFlames(Enemy& e) {
    if (!lunatic(e)) return;
    if (e.age == 0) {
        seFile(e, playfiles::Sound::Laser1);
        auto l = riceLaser(kEnemyLaserRiceRed);
        l.moveAngle = e.moveAngle;
        push(e, l);
    }
    if (e.age > 145 || e.age % 5 != 0) return;
    const int k = word(e, 0)++;
    se(kSeJingle);
    auto c = bullet(kEnemyBulletFlameRed);
    c.blend = 1;
    at(c, out(e.getPosition(), f(6 * k), e.moveAngle));
    c.moveAngle = f(25 * k);
    c.speed = 1;
    c.wayCount = 3;
    c.waySpread = 120;
    push(e, c);
}

struct Script {
    int patternId;
    void (*run)(Enemy&);
    int finishAge;  // -1: never finishes itself
};
constexpr Script kScripts[] = {
    {1201, spinAway, 75},        {3701, riceEllipse, 240},     {5701, spiral, 100},
    {5801, flameCross, -1},      {6101, fallingBalls, 60},     {7701, beamAndColumn, 300},
    {8201, ringWake, 300},       {55011, riceFlower, -1},      {1020607, riceDrift, 200},
    {10306104, gridDiagonal, 200}, {101060704, laserAndFlames, 200},
};

}  // namespace

void Enemy02::update2() {
    appear(*this);
    if (finishSetFlg) return;
    if (patternId >= 8811 && patternId <= 8818) {
        talismanPost(*this);
        return;
    }
    for (const Script& s : kScripts) {
        if (s.patternId != patternId) continue;
        s.run(*this);
        if (age == s.finishAge) vanish(*this);
    }
}
