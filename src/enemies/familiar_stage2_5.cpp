// Familiars of the stage 2 to stage 5 bosses.
#include "enemies/stage_script_kit.h"
#include "play/game_layer.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

namespace {

// Flies out spinning and leaves two lines of creeping wedges, ahead and behind.
void wedgeTrail(Enemy& e) {
    spin(e, -16);
    if (e.age == 0) {
        wait(e, 1);
        straight(e, e.moveAngle, 4, 150);
        wait(e, 3000);
    }
    if (e.age == 150) vanish(e);
    const int L = level(e);
    if (L < 0 || e.age % by(L, 12, 10, 8, 6) != 0 || !onScreen(e)) return;
    se(kSeShot2);
    const eng::Vec2 p{e.getPositionX() + f(r(-5, 5)), e.getPositionY() + f(r(-5, 5))};
    for (int side = 0; side < 2; ++side) {
        const float d = e.moveAngle + (side == 0 ? 0.0f : 180.0f) + f(r(-10, 10));
        for (int k = 0; k < 2; ++k) {
            auto c = bullet(kEnemyBulletWedgeYellow);
            at(c, p);
            c.moveAngle = c.moveAngle2 = d;
            c.speed = c.speed2 = 0.1f;
            c.phaseDelay = 60;
            c.phaseFrames = 30;
            c.accel2 = 0.01f;
            c.speedLimit2 = k == 0 ? 2.0f : 1.6f;
            c.volleyWait = static_cast<int16_t>(k == 0 ? 0 : 2);
            push(e, c);
        }
    }
}

// Flies out and, a second in, fires an aimed big ball (on the screen only)
// and an aimed ring that slows down.
void bigBallAndRing(Enemy& e) {
    spin(e, 16);
    if (e.age == 0) {
        wait(e, 1);
        straight(e, e.moveAngle, 2, 500);
        wait(e, 3000);
    }
    if (e.age == 300) vanish(e);
    const int L = level(e);
    if (L < 0 || e.age != 60) return;
    if (onScreen(e)) {
        se(kSeShot2);
        auto c = bullet(kEnemyBulletBigBallRed);
        c.blend = 1;
        c.speed = by(L, 1.5f, 1.8f, 2.5f, 3.0f);
        c.moveAngle = aim(e);
        if (L >= 2) {
            c.volleyCount = 2;
            c.volleyInterval = 4;
            c.volleySpeedStep = L == 2 ? -0.5f : -0.8f;
        }
        push(e, c);
    }
    auto c = bullet(kEnemyBulletRingRed);
    c.speed = 3;
    c.accel = -0.05f;
    c.speedLimit = by(L, 1.0f, 1.5f, 2.0f, 2.0f);
    c.wayCount = static_cast<int16_t>(by(L, 5, 7, 11, 13));
    c.waySpread = by(L, 40.0f, 25.0f, 18.0f, 15.0f);
    c.moveAngle = aim(e);
    push(e, c);
}

// Flies out firing rice pairs that open wider with every shot.
void widenedPairs(Enemy& e) {
    spin(e, -16);
    if (e.age == 0) {
        wait(e, 1);
        straight(e, e.moveAngle, 2, 10000);
        wait(e, 3000);
    }
    if (e.age == 400) vanish(e);
    const int L = level(e);
    if (L < 0 || !everyUpTo(e.age, 89, by(L, 18, 12, 9, 6))) return;
    se(kSeShot2);
    const float open = by(L, 42.0f, 28.0f, 21.0f, 14.0f) * f(word(e, 0)++);
    for (const float d : {open, -open}) {
        auto c = bullet(kEnemyBulletRice2Red);
        c.speed = 3.5f;
        c.accel = -0.1f;
        c.speedLimit = by(L, 0.6f, 1.0f, 1.2f, 1.5f);
        c.moveAngle = e.moveAngle + d;
        push(e, c);
    }
}

// Drifts and sprays rice in random directions for a while.
void riceSpray(Enemy& e) {
    spin(e, -3);
    if (e.age == 0) {
        wait(e, 1);
        straight(e, e.moveAngle, static_cast<float>(0.1 * e.scriptParam1), 1000);
    }
    const int L = level(e);
    if (L < 0) return;
    const int start = by(L, 150, 150, 180, 200);
    if (!every(e.age, start, start + 60, by(L, 12, 8, 6, 4))) return;
    se(kSeShot2);
    auto c = bullet(r(0, 1) == 1 ? kEnemyBulletRice2Blue : kEnemyBulletRiceBlue);
    c.moveAngle = f(r(1, 360));
    // Worked in double and only then stored, so every speed lands on the
    // float nearest B + 0.1 n.
    c.speed = static_cast<float>(by(L, 0.4, 0.8, 1.0, 1.2) + 0.1 * r(0, L < 2 ? 6 : 8));
    push(e, c);
}

// Flies until it leaves the field, stops just outside and fires a shell ring
// and a diagonal cross of beams there, then vanishes 30 frames later.
void borderBurst(Enemy& e) {
    spin(e, -3);
    int32_t& state = word(e, 11);
    const int L = level(e);
    if (state == 0) {
        e.velocity = {cosd(e.moveAngle), sind(e.moveAngle)};
        const float x = e.getPositionX();
        const float y = e.getPositionY();
        if (x > 320 || x < 0 || y > 480 || y < 40) {
            e.velocity = {0, 0};
            state = 1;
            if (L >= 0 && word(e, 0) == 0) {
                se(kSeShot2);
                auto c = bullet(kEnemyBulletShellBlue);
                c.moveAngle = 90;
                c.speed = by(L, 1.0f, 1.2f, 1.5f, 1.5f);
                c.wayCount = static_cast<int16_t>(by(L, 10, 20, 24, 30));
                c.waySpread = -1;
                push(e, c);
                ++word(e, 0);
            }
            if (L >= 0 && word(e, 1) == 0) {
                se(kSeLaser1);
                auto b = standardBeam(kEnemyBeamBlue, 60, 30, 120, 1, 40);
                b.aimAngle = 45;
                b.wayCount = 4;
                b.waySpread = -1;
                push(e, b);
                ++word(e, 1);
            }
        }
    } else {
        e.velocity = {0, 0};
        if (state == 30 && !e.finishSetFlg) vanish(e);
        ++state;
    }
}

// Nothing spawns it; its only shots would come during its death, when no
// script runs.
void idleFlier(Enemy& e) {
    if (e.age != 0) return;
    wait(e, 1);
    straight(e, e.moveAngle, 2, 600);
}

// Stands at its side and sweeps rice lasers across to the other side.
void laserSweep(Enemy& e) {
    spin(e, -3);
    if (e.age == 0) wait(e, 1000);
    if (e.age == 200) vanish(e);
    const int L = level(e);
    if (L < 0 || !every(e.age, 60, 179, by(L, 18, 12, 8, 6))) return;
    se(kSeLaser1);
    const bool red = e.scriptParam1 == 1;
    const float s = by(L, 54.0f, 36.0f, 18.0f, 18.0f) * f(word(e, 0)++);
    auto c = riceLaser(red ? kEnemyLaserRiceRed : kEnemyLaserRiceBlue);
    c.lengthTarget = by(L, 9.0f, 10.0f, 10.0f, 12.0f);
    c.speed = by(L, 1.5f, 2.0f, 2.5f, 3.0f);
    c.moveAngle = red ? e.moveAngle + 90 - s : e.moveAngle - 90 + s;
    push(e, c);
}

// Stands by and gives its boss vitality back every second frame once the boss
// is low.
void healer(Enemy& e) {
    if (e.age == 0) e.setRotation(360 - e.moveAngle + 90);
    if (e.age == 0 || e.age % 2 != 0) return;
    GameLayer* game = GameLayer::getGameLayer();
    const float v = game->getEnemyvitality(0);
    if (v <= 0 || v / 40000 < 1) game->BossChargeEffect(e.getPosition(), 22, 0, e.scriptParam2, 0, 0);
}

constexpr Enemy01ScriptEntry kScripts[] = {
    {1020302, wedgeTrail}, {1020304, bigBallAndRing}, {1020305, widenedPairs}, {10306106, riceSpray},
    {1040304, borderBurst}, {1050202, idleFlier},     {1050301, laserSweep},   {1050405, healer},
};

}  // namespace

std::span<const Enemy01ScriptEntry> familiarStage2To5Scripts() { return kScripts; }
