// Familiars of the extra-stage boss: the falling rows and the four members at
// their stations. Neither vanishes by itself.
#include "enemies/stage_script_kit.h"
#include "play/sound_effect.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

namespace {

// Rows of eight fly down; only the row's chosen member (sp1 0) fires, silently,
// pairs of tiny balls while it is well above the bottom.
void fallingRow(Enemy& e) {
    if (e.age == 0) {
        e.setRotation(360 - e.moveAngle + 90);
        wait(e, 10);
        straight(e, e.moveAngle, 2, 1000);
    }
    const int L = level(e);
    if (L < 0 || e.scriptParam1 != 0 || e.age % by(L, 24, 14, 12, 8) != 0 || e.getPositionY() < 60) return;
    const float d = f(r(1, 360));
    for (const float g : {d, d + 120}) {
        auto c = bullet(kEnemyBulletTinyBall2Purple);
        at(c, out(e.getPosition(), 10, g));
        c.moveAngle = g;
        c.speed = 0.4f + 0.1f * f(r(0, by(L, 4, 6, 8, 8)));
        push(e, c);
    }
}

// Stations of the four members, left to right.
constexpr eng::Vec2 kStations[4] = {{40, 310}, {100, 280}, {220, 280}, {280, 310}};

void knives(Enemy& e, int L) {
    if (!every(e.age, 60, 259, by(L, 55, 30, 20, 12))) return;
    se(kSeShot2);
    auto c = bullet(kEnemyBulletKnifeBlue);
    c.speed = by(L, 1.8f, 2.0f, 2.5f, 3.5f);
    c.wayCount = static_cast<int16_t>(L < 2 ? 3 : 5);
    c.waySpread = L < 2 ? 40.0f : 20.0f;
    c.moveAngle = aim(e) + f(r(-4, 4));
    push(e, c);
}

void hearts(Enemy& e, int L) {
    if (e.age == 60) word(e, 2) = r(1, 360);
    if (!every(e.age, 60, 239, by(L, 60, 40, 30, 20))) return;
    se(kSeJingle);
    auto c = bullet(kEnemyBulletHeartRed);
    c.blend = 1;
    c.speed = 0.2f;
    c.accel = 0.01f;
    c.speedLimit = by(L, 1.2f, 1.5f, 1.8f, 2.0f);
    c.wayCount = static_cast<int16_t>(L < 2 ? 3 : 5);
    c.waySpread = -1;
    c.funcNo = 1;
    c.funcParam1 = 1;
    c.moveAngle = f(word(e, 2) + 32 * word(e, 0)++);
    push(e, c);
}

void balls(Enemy& e, int L) {
    if (!every(e.age, 60, 259, by(L, 90, 60, 45, 30))) return;
    se(kSeShot3);
    auto c = bullet(kEnemyBulletMidBallYellow);
    c.speed = 1.5f;
    c.wayCount = static_cast<int16_t>(3 + L);
    c.waySpread = -1;
    c.outCheckDelay = 100;
    c.volleyCount = 2;
    c.volleyInterval = 16;
    c.moveAngle = f(r(1, 360));
    c.angleSpeed = word(e, 0)++ % 2 == 0 ? 0.3f : -0.3f;
    push(e, c);
}

void beans(Enemy& e, int L) {
    if (!every(e.age, 60, 259, by(L, 100, 100, 60, 50))) return;
    se(kSeShot3);
    auto c = bullet(kEnemyBulletBeanGreen);
    c.blend = 1;
    c.speed = by(L, 1.5f, 1.8f, 2.0f, 2.5f);
    c.wayCount = static_cast<int16_t>(3 + L);
    c.waySpread = -1;
    c.volleyCount = static_cast<int16_t>(3 + L);
    c.volleyInterval = 2;
    c.volleySpeedStep = -0.3f;
    c.moveAngle = f(r(1, 360));
    c.volleyAngleStep = static_cast<int16_t>((word(e, 0)++ + e.scriptParam2) % 2 != 0 ? -8 : 8);
    push(e, c);
}

// The four members settle at their stations, fire for 200 frames and leave
// sideways; the pattern id picks the barrage.
void stationMember(Enemy& e) {
    if (e.age == 0) {
        upright(e);
        wait(e, 1);
        const int s = e.scriptParam2;
        if (s >= 0 && s <= 3) {
            easeTo(e, kStations[s].x, kStations[s].y, 60);
            wait(e, 200);
            straight(e, s <= 1 ? 180 : 0, 2, 1000);
        }
    }
    const int L = level(e);
    if (L < 0) return;
    switch (e.patternId) {
        case 12101181: knives(e, L); break;
        case 12101182: hearts(e, L); break;
        case 12101183: balls(e, L); break;
        default: beans(e, L); break;
    }
}

constexpr Enemy01ScriptEntry kScripts[] = {
    {1210116, fallingRow},     {12101181, stationMember}, {12101182, stationMember},
    {12101183, stationMember}, {12101184, stationMember},
};

}  // namespace

std::span<const Enemy01ScriptEntry> familiarExtraScripts() { return kScripts; }
