// Familiars of the stage 7 and stage 8 bosses. All stay upright and none
// vanishes by itself.
#include <algorithm>

#include "enemies/stage_script_kit.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

namespace {

constexpr int kForever = 1 << 30;

bool odd(int v) { return v % 2 != 0; }

// Every 300 frames: rest 50 frames, then cross to the other side of the field
// at about the given height in 250 frames. The target is taken from where the
// familiar really is, so a pushed familiar still ends its crossing at a side.
void shuttle(Enemy& e, float height) {
    if (e.age % 300 != 0) return;
    const float y = height + f(r(-30, 30));
    const float x = odd(word(e, 11)) ? 30.0f : 290.0f;
    wait(e, 50);
    glide(e, x - e.getPositionX(), y - e.getPositionY(), 250);
    ++word(e, 11);
}

// Shuttles at mid height under a shower of kunai that start almost still.
void kunaiShuttle(Enemy& e) {
    if (e.age == 0) upright(e);
    shuttle(e, 240);
    const int L = level(e);
    if (L < 0 || !every(e.age, 1, kForever, by(L, 12, 8, 6, 4))) return;
    se(kSeShot2);
    auto c = bullet(kEnemyBulletKunaiBlue);
    c.x = e.getPositionX() + f(r(-50, 50));
    c.y = e.getPositionY() + f(r(-50, 50));
    c.moveAngle = 90;
    c.speed = 0.01f;
    c.accel = 0.01f;
    c.speedLimit = by(L, 1.0f, 1.2f, 1.5f, 1.8f);
    c.wayCount = 3;
    c.waySpread = -1;
    push(e, c);
}

// Shuttles low; sweeps of tiny balls from a random start, turning one way in
// one 120-frame cycle and the other way in the next.
void sweepShuttle(Enemy& e) {
    if (e.age == 0) upright(e);
    shuttle(e, 400);
    const int L = level(e);
    const int t = e.age - 61;
    if (L < 0 || t < 0) return;
    if (t % 120 == 0) {
        word(e, 0) = 0;
        ++word(e, 1);
        word(e, 2) = r(1, 360);
    }
    if (t % by(L, 18, 12, 9, 6) != 0) return;
    se(kSeShot2);
    word(e, 2) += odd(word(e, 1)) ? -9 : 9;
    for (int i = 0, n = 3 + L; i < n; ++i) {
        auto c = bullet(kEnemyBulletTinyBall2Blue);
        c.wayCount = 3;
        c.waySpread = -1;
        c.moveAngle = f(word(e, 2)) + 0.5f * f(r(-8, 8));
        c.speed = by(L, 0.6f, 0.9f, 1.2f, 1.4f) + 0.05f * f(r(0, by(L, 6, 6, 8, 10)));
        push(e, c);
    }
    ++word(e, 0);
}

// u = 0 and 60 of every 300 frames from u = 0.
bool twoOfEveryFive(int u) { return u >= 0 && u % 60 == 0 && u % 300 <= 119; }

// Three members circling (160, 340) a quarter turn apart: birds from the top
// edge, fans of humans from a top corner, rice from both side edges.
void trioOrbit(Enemy& e) {
    if (e.age == 0) upright(e);
    const int w = word(e, 11)++;
    const float t = f(w + 45 + 90 * e.scriptParam1);
    const float radius = f(std::min(w, 100));
    e.setPosition(160 + radius * cosd(t), 340 + radius * sind(t));
    const int L = level(e);
    if (L < 0) return;
    if (e.scriptParam1 == 0 && twoOfEveryFive(e.age - 91)) {
        se(kSeShot2);
        const int n = by(L, 3, 6, 8, 10), spacing = by(L, 100, 50, 40, 30);
        for (int i = 0; i < n; ++i) {
            auto c = bullet(kEnemyBulletBird);
            c.x = f(10 + i * spacing + r(0, spacing));
            c.y = 500;
            c.moveAngle = c.moveAngle2 = 270 + f(r(-8, 8));
            c.speed = c.speed2 = 0.3f;
            c.phaseDelay = 40;
            c.phaseFrames = 40;
            c.accel2 = L < 2 ? 0.01f : 0.02f;
            c.speedLimit2 = 2.0f - 0.8f * f(word(e, 0) % 2) + 0.1f * f(r(0, 6));
            c.outCheckDelay = 60;
            push(e, c);
        }
        ++word(e, 0);
    } else if (e.scriptParam1 == 1 && twoOfEveryFive(e.age - 93)) {
        se(kSeShot2);
        const bool left = !odd(word(e, 0));
        auto c = bullet(kEnemyBulletHuman);
        c.x = left ? 0.0f : 320.0f;
        c.y = 480;
        c.moveAngle = (left ? 315.0f : 225.0f) + f(r(-10, 10));
        c.speed = by(L, 1.0f, 1.2f, 1.5f, 1.8f);
        c.wayCount = static_cast<int16_t>(by(L, 3, 6, 8, 10));
        c.waySpread = by(L, 30.0f, 15.0f, 11.0f, 9.0f);
        push(e, c);
        ++word(e, 0);
    } else if (e.scriptParam1 == 2 && every(e.age, 95, kForever, 80)) {
        se(kSeShot2);
        const int n = by(L, 2, 4, 6, 8), m = by(L, 3, 5, 6, 8);
        for (const float side : {0.0f, 320.0f}) {
            for (int i = 0; i < n; ++i) {
                auto c = bullet(kEnemyBulletRiceGreen);
                c.x = side;
                c.y = f(r(40, 480));
                c.moveAngle = (side == 0 ? 0.0f : 180.0f) + f(r(-15, 15));
                c.speed = 0.5f + 0.1f * f(r(0, m));
                push(e, c);
            }
        }
    }
}

// Flies out firing random flame rings while it is above the bottom strip.
void flameFlier(Enemy& e) {
    if (e.age == 0) {
        upright(e);
        wait(e, 1);
        straight(e, e.moveAngle, 1.5f, 1000);
    }
    const int L = level(e);
    if (L < 0 || !everyUpTo(e.age, 239, by(L, 30, 20, 15, 10))) return;
    se(kSeShot2);
    if (e.getPositionY() <= 50) return;
    auto c = bullet(kEnemyBulletFlameRed);
    c.blend = 1;
    c.speed = by(L, 1.2f, 1.8f, 2.2f, 2.5f);
    c.wayCount = static_cast<int16_t>(by(L, 5, 6, 10, 12));
    c.waySpread = -1;
    c.moveAngle = f(r(1, 360));
    push(e, c);
}

// Spirals out around the boss, circles it slowly, then spirals away; random
// balls all along and, inside the side edges, laser pairs aimed at the player.
void bossSpiral(Enemy& e) {
    if (e.age == 0) upright(e);
    const int w = word(e, 11)++;
    float& angle = fword(e, 12);
    float& radius = fword(e, 13);
    const float sense = odd(e.scriptParam1) ? -1.0f : 1.0f;
    if (w == 0) angle = e.moveAngle;
    if (w <= 299) {
        angle += sense;
        radius += 0.65f;
    } else {
        angle += 0.3f * sense;
        if (w > 899) radius += 1.8f;
    }
    e.setPosition(out(GameLayer::getGameLayer()->getEnemyPos(0), radius, angle));
    const int L = level(e);
    if (L < 0) return;
    if (every(e.age, 300, kForever, by(L, 100, 100, 70, 50))) {
        se(kSeShot2);
        auto c = bullet(kEnemyBulletSmallBallBlue);
        c.outCheckDelay = 100;
        c.moveAngle = f(r(1, 360));
        c.speed = by(L, 0.8f, 0.8f, 1.0f, 1.0f) + 0.1f * f(r(0, by(L, 4, 6, 8, 10)));
        push(e, c);
    }
    const float x = e.getPositionX();
    if (every(e.age, 301, kForever, 250) && x >= 0 && x <= 320) {
        se(kSeLaser1);
        const float d = aim(e);
        for (const float side : {-15.0f, 15.0f}) {
            auto c = riceLaser(kEnemyLaserRiceRed);
            at(c, out(e.getPosition(), 30, d + side));
            c.moveAngle = d;
            push(e, c);
        }
    }
}

constexpr Enemy01ScriptEntry kScripts[] = {
    {1070403, kunaiShuttle}, {1070405, sweepShuttle}, {1070607, trioOrbit},
    {1080202, flameFlier},   {1080204, bossSpiral},
};

}  // namespace

std::span<const Enemy01ScriptEntry> familiarStage7And8Scripts() { return kScripts; }
