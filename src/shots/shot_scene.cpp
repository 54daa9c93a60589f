#include "shots/shot_scene.h"

#include "shots/shot_math.h"

namespace {
ShotScene* installed = nullptr;
ShotScene& standInScene() {
    static ShotScene s;
    return s;
}
}  // namespace

float ShotScene::getAngleToMyShip(float x, float y) const {
    if (!hasShip) return 0;
    eng::Vec2 p = getMyShipPos();
    return shotAngleTo(x, y, p.x, p.y);
}

float ShotScene::getAngleToPoint(float x1, float y1, float x2, float y2) const {
    return shotAngleTo(x1, y1, x2, y2);
}

float ShotScene::getAngleToEnemy(float x, float y, int patternId, float fallback) const {
    if (!hasShip) return fallback;
    for (int i = 0; i < enemyCount; ++i) {
        if (enemies[i].patternId == patternId) return shotAngleTo(x, y, enemies[i].pos.x, enemies[i].pos.y);
    }
    return fallback;
}

eng::Vec2 ShotScene::getEnemyPos(int patternId) const {
    for (int i = 0; i < enemyCount; ++i) {
        if (enemies[i].patternId == patternId) return enemies[i].pos;
    }
    return {0, 0};
}

void ShotScene::ExeSoundEffect(int soundId) {
    ++soundCount;
    lastSound = soundId;
}

void ShotScene::BossChargeEffect(eng::Vec2 position, int type, int a, int b, float, float) {
    ++chargeCount;
    lastChargeType = type;
    lastChargeA = a;
    lastChargeB = b;
    lastChargePos = position;
}

ShotScene& ShotScene::current() { return installed ? *installed : standInScene(); }
void ShotScene::install(ShotScene* scene) { installed = scene; }
ShotScene& ShotScene::standIn() { return standInScene(); }
void ShotScene::resetStandIn() { standInScene() = ShotScene(); }
