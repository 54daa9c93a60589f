// Kind 2: enemies that look like one of the bullets, each picked by pattern
// id. Where a pattern fires only at Lunatic, its flight is the same at every
// level.
#include "enemies/kind_script_helpers.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

namespace {

eng::Vec2 ship() { return GameLayer::getGameLayer()->getMyShipPos(); }

// Circles the first enemy of its pattern, pulsing in and out.
void orbit(Enemy& e) {
    const bool first = e.patternId == 1701;
    const float w = f(word(e, 0)++);
    const float p1 = f(e.scriptParam1);
    const float t = first ? 2 * w + p1 : 90 + p1 - 2 * w;
    const float R = first ? 60 + 50 * sind(t) : 60 + 60 * sind(t);
    const eng::Vec2 centre = GameLayer::getGameLayer()->getEnemyPos(e.patternId);
    e.velocity = out(centre, R, t) - e.getPosition();
    faceAlong(e, t);
    if (!lunatic(e) || e.age < 60 || e.age % 7 != 0) return;
    auto c = bullet(kEnemyBulletRiceBlue);
    c.moveAngle = p1 + 50 * sind(f(20 * e.age));
    c.speed = 1.5f;
    c.wayCount = 3;
    c.waySpread = 120;
    push(e, c);
}

// Spins along, dropping star pairs to either side.
void starPairs(Enemy& e) {
    if (e.age == 0) straight(e, f(e.scriptParam1), 3, 500);
    spin(e, -2);
    if (!lunatic(e) || e.age % 15 != 0 || !inField(e)) return;
    se(kSeShot2);
    auto c = bullet(kEnemyBulletSmallStarYellow);
    c.moveAngle = 90;
    c.speed = 1.5f;
    c.wayCount = 2;
    c.waySpread = 180;
    push(e, c);
}

// Closes in on the ship, then two turning knife streams and heart rings.
void knivesAndHearts(Enemy& e) {
    if (e.age == 0) {
        const float d = aim(e);
        ease(e, 100 * cosd(d), 100 * sind(d), 150);
        wait(e, 300);
    }
    if (!lunatic(e)) return;
    if (e.age == 160 || e.age == 161) {
        auto c = bullet(kEnemyBulletKnifeRed);
        c.blend = 1;
        c.speed = 0.1f;
        c.accel = 0.02f;
        c.speedLimit = 1.5f;
        c.wayCount = 10;
        c.waySpread = 36;
        c.volleyCount = 100;
        c.volleyInterval = 16;
        c.volleyAngleStep = e.age == 160 ? 11 : -11;
        push(e, c);
    }
    if (e.age >= 220 && (e.age - 4) % 80 == 0) {
        auto c = bullet(kEnemyBulletHeartRed);
        c.moveAngle = f(r(0, 359));
        c.speed = 1.5f;
        c.wayCount = 30;
        c.waySpread = 12;
        push(e, c);
    }
}

// Flies straight, leaving slow green flames.
void flameTrail(Enemy& e) {
    const float p1 = f(e.scriptParam1);
    if (e.age == 0) {
        straight(e, p1, 2, 500);
        faceAlong(e, p1);
    }
    if (!lunatic(e) || e.age < 120 || e.age % 30 != 0) return;
    se(kSeShot2);
    auto c = bullet(kEnemyBulletFlameGreen);
    c.blend = 1;
    at(c, {e.getPositionX() + f(r(-10, 10)), e.getPositionY() + f(r(-10, 10))});
    c.moveAngle = f(r(1, 360));
    c.speed = 0.4f;
    c.phaseFrames = 1;
    c.lifeFrames = 180;
    c.outCheckDelay = 30;
    push(e, c);
}

// Dashes in, then sprays flames in random directions until it is gone.
void flameBurst(Enemy& e) {
    if (e.age == 0) straight(e, f(e.scriptParam1), 2.6f, 60);
    const int L = level(e);
    if (L < 0 || !every(e.age, 60, 100, 5)) return;
    se(kSeShot2);
    for (int j = 0; j < by(L, 1, 2, 3, 5); ++j) {
        const float d = f(r(1, 360));
        auto c = bullet(kEnemyBulletFlameRed);
        c.blend = 1;
        at(c, out(e.getPosition(), 10, d));
        c.moveAngle = d;
        c.speed = 0.6f + 0.1f * f(r(0, 14));
        push(e, c);
    }
}

// Drifts to the right of the screen's top and turns there.
void drift(Enemy& e) {
    if (e.age == 0) {
        easeTo(e, 240, 400, 120);
        wait(e, 10000);
    }
    spin(e, -0.25f);
}

// A burst of turning big balls, bean rings both ways and yellow ring rosettes.
void rosette(Enemy& e) {
    if (!lunatic(e)) return;
    if (e.age == 0) {
        se(kSeShot3);
        for (int j = 0; j <= 12; ++j) {
            const float d = f(30 * (j < 12 ? j : 11));
            auto c = bullet(kEnemyBulletBigBallPurple);
            c.blend = 1;
            c.moveAngle = d;
            c.speed = 2.4f;
            c.accel = -0.03f;
            c.phaseDelay = 80;
            c.phaseFrames = 10;
            c.moveAngle2 = d + 130;
            c.accel2 = 0.02f;
            c.speedLimit2 = 1.8f;
            c.outCheckDelay = 200;
            push(e, c);
        }
    }
    if (every(e.age, 1, 116, 5)) {
        se(kSeShot2);
        for (int side = 0; side < 2; ++side) {
            const float w = f(word(e, side)++);
            auto c = bullet(kEnemyBulletBeanOrange);
            c.moveAngle = side == 0 ? 9 * w : -9 * w;
            c.speed = 3 - 0.1f * w;
            c.wayCount = 10;
            c.waySpread = -1;
            c.accel2 = 0.02f;
            c.speedLimit2 = 2;
            push(e, c);
        }
    }
    if (every(e.age, 3, 113, 10)) {
        const float w = f(word(e, 2)++);
        for (int k = 0; k < 6; ++k) {
            const float a = 17 * w + f(60 * k);
            auto c = bullet(kEnemyBulletRingYellow);
            at(c, out(e.getPosition(), 5 * w + 10, a));
            c.moveAngle = a + 170;
            c.speed = 2.1f - 0.15f * w;
            c.waitFrames = 30;
            c.wayCount = 6;
            c.waySpread = -1;
            c.accel2 = 0.02f;
            c.speedLimit2 = 1.7f;
            push(e, c);
        }
    }
}

// Rises, firing a turning wheel of ten arrow fans each second.
void arrowWheel(Enemy& e) {
    if (e.age == 0) straight(e, 90, 2, 1000);
    if (!lunatic(e) || !every(e.age, 1, e.age, 60) || !onScreen(e)) return;
    plainSe(playfiles::Sound::Shot3);
    const float w = f(word(e, 0)++);
    for (int k = 0; k < 10; ++k) {
        auto c = bullet(kEnemyBulletArrowBlue);
        c.moveAngle = 15 * w + f(36 * k);
        c.speed = 2;
        c.phaseFrames = 1;
        c.wayCount = 4;
        c.waySpread = 3;
        push(e, c);
    }
}

// Flies on, turning, and scatters flames that wait and then drift off.
void turningFlames(Enemy& e) {
    const bool even = e.scriptParam1 % 2 == 0;
    if (e.age == 0) curve(e, e.moveAngle, 2, even ? 0.3f : -0.3f, 1000);
    const float turn = 0.12f * f(word(e, 11)++);
    faceAlong(e, even ? e.moveAngle + turn : e.moveAngle - turn);
    const int L = level(e);
    if (L < 0 || e.age % by(L, 30, 20, 15, 10) != 0) return;
    se(kSeShot2);
    auto c = bullet(kEnemyBulletFlameRed);
    c.blend = 1;
    c.moveAngle = f(r(1, 360));
    c.waitFrames = 60;
    c.accel = 0.01f;
    c.speedLimit = by(L, 0.6f, 0.8f, 0.9f, 1.0f);
    push(e, c);
}

// A harmless drifting decoration. Its star rings were meant to start on some
// signal that was never settled on, so it stays quiet.
void ghost(Enemy& e) {
    if (e.age == 0) {
        e.hitIs = false;
        straight(e, f(e.scriptParam1), 0.1f * f(e.scriptParam2), 1000);
    }
    spin(e, 0.25f);
}

// Bounces once off a wall, sowing red balls that later set off at random.
void bouncingSower(Enemy& e) {
    if (e.age == 0) e.moveWithAngleSpeed(f(18 * e.scriptParam1 + 120 * (e.patternId - 6501)), 2, 0, 600, 2, 1, 0, 0);
    const int L = level(e);
    if (L < 0 || e.age % by(L, 50, 25, 20, 15) != 0) return;
    if (e.patternId == 6501 && e.scriptParam1 == 0) plainSe(playfiles::Sound::Shot3);
    auto c = bullet(kEnemyBulletSmallBallRed);
    c.speed = 0;
    c.phaseDelay = 100;
    c.phaseFrames = 1;
    c.moveAngle2 = f(r(1, 360));
    c.accel2 = 0.03f;
    c.speedLimit2 = by(L, 1.0f, 1.2f, 1.4f, 1.5f);
    push(e, c);
}

// Drifts, throwing out flame rings from a circle around itself.
void flameRings(Enemy& e) {
    if (e.age == 0) straight(e, f(e.scriptParam1), 1.5f, 1000);
    spin(e, -0.25f);
    const int L = level(e);
    if (L < 0) return;
    const int p = by(L, 25, 20, 15, 10);
    if (!every(e.age, p, e.age, p) || !onScreen(e)) return;
    se(kSeShot2);
    const int n = by(L, 6, 8, 10, 12), r0 = r(1, 360);
    for (int k = 0; k < n; ++k) {
        const float d = f(r0 + k * 360 / n);
        auto c = bullet(kEnemyBulletFlameRed);
        c.blend = 1;
        at(c, out(e.getPosition(), 60, d));
        c.moveAngle = d;
        c.speed = 0.4f + 0.1f * f(r(0, by(L, 4, 4, 6, 8)));
        c.phaseFrames = 1;
        push(e, c);
    }
}

// Drifts at the ship and is gone the moment it leaves the screen, noting
// where. (A parting burst was sketched for that moment but never fired.)
void leaver(Enemy& e) {
    if (e.age == 0) straight(e, aim(e), 1, 500);
    const float x = e.getPositionX(), y = e.getPositionY();
    if (x > 0 && x < 320 && y > 0 && y < 480) return;
    fword(e, 12) = x;
    fword(e, 13) = y;
    vanish(e);
}

// Spirals in on the centre of the screen and circles it, firing flame rings
// while the ship is close.
void spiralIn(Enemy& e) {
    const float w = f(word(e, 10)++);
    const float t = f(120 * e.scriptParam1 + 90) - 0.5f * w;
    e.setPosition(out({160, 260}, e.age < 180 ? 300 - 0.5f * w : 210, t));
    spin(e, 0.25f);
    const int L = level(e);
    if (L < 0 || e.age % by(L, 20, 16, 12, 8) != 0) return;
    se(kSeShot3);
    if ((ship() - e.getPosition()).length() > 210) return;
    const int n = by(L, 8, 8, 10, 10);
    const float s = by(L, 25.5f, 23.5f, 17.5f, 18.5f);
    const int kind = e.scriptParam1 == 1   ? kEnemyBulletFlameBlue
                     : e.scriptParam1 == 2 ? kEnemyBulletFlameYellow
                                           : kEnemyBulletFlameRed;
    const float w0 = f(word(e, 0)++);
    for (int k = 0; k < n; ++k) {
        const float a = s * w0 + f(k * 360 / n);
        auto c = bullet(kind);
        c.blend = 1;
        at(c, out(e.getPosition(), 80, a));
        c.moveAngle = a;
        c.speed = 0;
        c.accel = 0.01f;
        c.speedLimit = 1;
        c.angleSpeed = -0.2f;
        c.phaseFrames = 1;
        c.outCheckDelay = 60;
        push(e, c);
    }
}

// Flies straight and bursts into pink rings once, when the ship comes close.
void proximityBurst(Enemy& e) {
    const float p1 = f(e.scriptParam1);
    if (e.age == 0) {
        straight(e, p1, 2, 500);
        faceAlong(e, p1);
    }
    const int L = level(e);
    if (L < 0 || word(e, 0) != 0 || e.age % 8 != 0 || (ship() - e.getPosition()).length() > 40) return;
    word(e, 0) = 1;
    plainSe(playfiles::Sound::Shot3);
    for (int j = 0; j < by(L, 5, 6, 8, 10); ++j) {
        auto c = bullet(kEnemyBulletRingPink);
        at(c, {e.getPositionX() + f(r(-10, 10)), e.getPositionY() + f(r(-10, 10))});
        c.moveAngle = f(r(1, 360));
        c.speed = 0;
        c.accel = 0.01f;
        c.speedLimit = by(L, 0.5f, 0.6f, 0.7f, 0.8f);
        c.phaseFrames = 1;
        push(e, c);
    }
}

// Plans a lunge at the ship every 400 frames behind a long wait.
void stalker(Enemy& e) {
    if (e.age % 400 != 0) return;
    const eng::Vec2 to = ship() + eng::Vec2(f(r(-30, 30)), f(r(-30, 30))) - e.getPosition();
    wait(e, 200);
    ease(e, to.x, to.y, 200);
}

// Slides out and fires three-way star spokes that turn with every volley.
void starSpokes(Enemy& e) {
    if (e.age == 0) {
        straight(e, f(e.scriptParam1), 0.1f * f(e.scriptParam2), 60);
        wait(e, 1000);
    }
    spin(e, -2);
    const int L = level(e);
    if (L < 0 || !every(e.age, 60, 99, by(L, 12, 8, 6, 4))) return;
    se(kSeShot2);
    const float b = f(by(L, 72, 48, 36, 24) * word(e, 0)++);
    for (int j = 0; j < 3; ++j) {
        auto c = bullet(e.patternId == 8501 ? kEnemyBulletSmallStarRed : kEnemyBulletSmallStarBlue);
        c.blend = 1;
        c.moveAngle = b + f(120 * j);
        c.speed = by(L, 0.8f, 1.0f, 1.2f, 1.5f);
        push(e, c);
    }
}

struct Script {
    int patternId;
    void (*run)(Enemy&);
    int finishAge;  // -1: never finishes itself at a fixed age
};
constexpr Script kScripts[] = {
    {1701, orbit, -1},          {1702, orbit, -1},          {1801, starPairs, -1},
    {2201, knivesAndHearts, 400}, {2301, flameTrail, -1},   {3302, flameBurst, 100},
    {3701, drift, -1},          {5101, rosette, 150},       {5301, arrowWheel, -1},
    {5302, arrowWheel, -1},     {6101, turningFlames, -1},  {6201, ghost, -1},
    {6501, bouncingSower, -1},  {6502, bouncingSower, -1},  {6503, bouncingSower, -1},
    {6801, flameRings, -1},     {7199, leaver, -1},         {7301, spiralIn, -1},
    {8101, proximityBurst, -1}, {8401, stalker, -1},        {8501, starSpokes, 100},
    {8502, starSpokes, 100},
};

}  // namespace

void Enemy03::update2() {
    appear(*this);
    if (finishSetFlg) return;
    for (const Script& s : kScripts) {
        if (s.patternId != patternId) continue;
        s.run(*this);
        if (age == s.finishAge) vanish(*this);
    }
}
