#pragma once
// A real play scene run headless for the player's ship and shots: the store
// selects the character, the scene is built and stepped frame by frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene.h"
#include "enemies/enemy_controller.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "player/my_bullet.h"
#include "player/my_ship.h"

namespace playertest {

inline constexpr int kTagMyBullet = 4;
inline constexpr int kTagGrazeSpark = 11;

// Every frame list a player shot may come from.
inline void loadAllShotFrames() {
    for (int i = 1; i <= 13; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "ply_shot_%02d.plist", i);
        PlayAssets::loadFrameList(name);
    }
    PlayAssets::loadFrameList("ply_effect_01.plist");
    PlayAssets::loadFrameList("bulletvanish.plist");
}

class PlayerGame : public ::testing::Test {
protected:
    // Builds a play scene for the character; the ship fires from the start.
    void start(int chara, uint64_t seed = 1) {
        runner = std::make_unique<eng::HeadlessRunner>(seed);
        eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
        eng::KeyValueStore::shared().setIntegerForKey("SelectChara", chara);
        scene = GameLayer::scene();
        // The field stays empty: no stage script spawns its bosses here.
        GameLayer::getGameLayer()->getEnemyController()->stopSpawning();
        eng::Director::shared().runWithScene(scene);
        runner->step();
        game = GameLayer::getGameLayer();
        ASSERT_NE(game, nullptr);
        ship = game->myShip;
        ASSERT_NE(ship, nullptr);
        loadAllShotFrames();
        openFire();
    }
    void TearDown() override {
        scene = nullptr;
        eng::Director::shared().reset();
    }
    void openFire() {
        game->setMyshipShotFlg(true);
        game->setGameMode(0);
    }
    void step(uint64_t n = 1) {
        for (uint64_t i = 0; i < n; ++i) {
            openFire();
            runner->step();
        }
    }
    // Steps until the ship's own clock has passed frame n, holding it at `at`.
    void stepShipThrough(int n, eng::Vec2 at = {160, 100}) {
        while (ship->getShotFrameCount() <= n) {
            ship->setPosition(at);
            step();
        }
    }
    std::vector<MyBullet*> shots(int tag = kTagMyBullet) const {
        std::vector<MyBullet*> out;
        game->forEachChildWithTagIn(tag, tag, [&](eng::Node* n) {
            if (auto* b = dynamic_cast<MyBullet*>(n)) out.push_back(b);
        });
        return out;
    }
    // Shots created in the last step (they have not moved yet).
    std::vector<MyBullet*> newShots() const {
        std::vector<MyBullet*> out;
        for (MyBullet* b : shots())
            if (b->getAge() == 0 && !b->getFinished()) out.push_back(b);
        return out;
    }

    std::unique_ptr<eng::HeadlessRunner> runner;
    eng::RefPtr<eng::Scene> scene;
    GameLayer* game = nullptr;
    MyShip* ship = nullptr;
};

}  // namespace playertest
