#include "shots/shot_scene.h"

#include "play/game_layer.h"
#include "shots/shot_math.h"

namespace {
ShotScene* installed = nullptr;

// The running play scene's answers.
class GameLayerShots : public ShotScene {
public:
    GameLayer* layer = nullptr;
    bool getHitAcceptFlg() const override { return layer->getHitAcceptFlg(); }
    int getHitAcceptTime() const override { return layer->getHitAcceptTime(); }
    // The flag alone does not freeze: with the time at 0 this is false.
    bool frozen() const override { return layer->getHitAcceptFlg() && layer->getHitAcceptTime() > 0; }
    bool getEBulettFlg() const override { return layer->getEBulettFlg(); }
    int getGameEffect() const override { return layer->getGameEffect(); }
    eng::Vec2 getMyShipPos() const override { return layer->getMyShipPos(); }
    bool shipInPlay() const override { return layer->myShip != nullptr; }
    float getAngleToMyShip(float x, float y) const override { return layer->getAngleToMyShip(x, y); }
    float getAngleToPoint(float x1, float y1, float x2, float y2) const override {
        return layer->getAngleToPoint(x1, y1, x2, y2);
    }
    float getAngleToEnemy(float x, float y, int n, float fallback) const override {
        return layer->getAngleToEnemy(x, y, n, fallback);
    }
    eng::Vec2 getEnemyPos(int n) const override { return layer->getEnemyPos(n); }
    float getEffectWallX() const override { return static_cast<float>(layer->effectWallX); }
    float getEffectPushX() const override { return layer->effectPushX; }
    float getEffectPushY() const override { return layer->effectPushY; }
    void ExeSoundEffect(int id) override { layer->ExeSoundEffect(id); }
    void BossChargeEffect(eng::Vec2 p, int type, int a, int b, float c, float d) override {
        layer->BossChargeEffect(p, type, a, b, c, d);
    }
};
ShotScene standInScene;
}  // namespace

float ShotScene::getAngleToMyShip(float x, float y) const {
    // 0 is also the true angle to a ship straight to the right, so callers cannot tell the two
    // apart.
    if (!hasShip) return 0;
    eng::Vec2 p = getMyShipPos();
    return shotAngleTo(x, y, p.x, p.y);
}

float ShotScene::getAngleToPoint(float x1, float y1, float x2, float y2) const {
    return shotAngleTo(x1, y1, x2, y2);
}

float ShotScene::getAngleToEnemy(float x, float y, int patternId, float fallback) const {
    // Without a ship even a matching enemy gives the fallback; with one, the first entry wins if
    // an id repeats.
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
    // An unknown id reads as the origin, so a shot riding on that enemy lands there plus its
    // offset.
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

ShotScene* ShotScene::active_ = &standInScene;

void ShotScene::playSceneChanged() {
    static GameLayerShots shots;
    shots.layer = GameLayer::getGameLayer();
    active_ = installed ? installed : shots.layer ? &shots : &standInScene;
}
void ShotScene::install(ShotScene* scene) {
    installed = scene;
    playSceneChanged();
}
ShotScene& ShotScene::standIn() { return standInScene; }
// Assigns into the same object, so active_ and references from standIn() stay valid.
void ShotScene::resetStandIn() { standInScene = ShotScene(); }
