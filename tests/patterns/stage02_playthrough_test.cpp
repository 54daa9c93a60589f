// Stage 2 played from its first boss to its clear, headless, at every
// difficulty: fixed seed, the special mode on (the ship cannot be hit) and a
// finger held on the field, so the ship shoots throughout.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "enemies/enemy.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "play/selection.h"
#include "test_build.h"

namespace {

using Reached = std::set<std::pair<int, int>>;  // boss kind, phase

// Runs stage 2 at the level until it is cleared; returns the phases met.
Reached playStage02(int level, uint64_t maxFrames, bool& cleared, uint64_t& frames) {
    auto store = eng::KeyValueStore::inMemory();
    store->setIntegerForKey("SelectStage", kStage02);
    store->setIntegerForKey("SelectLevel", level);
    store->setIntegerForKey("SelectChara", kCharaTolvieA);
    store->setIntegerForKey("CheatFlg", 1);
    eng::KeyValueStore::setShared(std::move(store));
    PlayAssets::setAssetDirectory(VELMORA_BINARY_DIR "/assets");
    Reached reached;
    {
        eng::HeadlessRunner runner(7);
        eng::RefPtr<eng::Scene> scene = GameLayer::scene();
        eng::Director::shared().runWithScene(scene);
        runner.touchDown(5, eng::Vec2(160, 100));
        runner.step();
        GameLayer* game = GameLayer::getGameLayer();
        cleared = runner.stepUntil(
            [&] {
                for (Enemy* e : game->getEnemyList()) {
                    if (e->enemyType >= kEnemyBossS02B1 && e->enemyType <= kEnemyBossS02B8)
                        reached.insert({e->enemyType, e->bossPhase});
                }
                return game->getGameClearFlg();
            },
            maxFrames);
        frames = runner.frame();
        scene = nullptr;
        eng::Director::shared().reset();
    }
    PlayAssets::clear();
    return reached;
}

class Stage02PlaythroughTest : public ::testing::TestWithParam<int> {};

TEST_P(Stage02PlaythroughTest, ReachesTheClear) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    {
        const int level = GetParam();
        bool cleared = false;
        uint64_t frames = 0;
        const Reached reached = playStage02(level, 400000, cleared, frames);
        EXPECT_TRUE(cleared) << level << " after " << frames;
        // All eight fights are met, the sisters together, the last one to its end.
        std::set<int> kinds;
        for (const auto& [kind, phase] : reached) kinds.insert(kind);
        EXPECT_EQ(kinds.size(), 10u) << level;
        EXPECT_TRUE(reached.count({kEnemyBossS02B1, 14})) << level;
        EXPECT_TRUE(reached.count({kEnemyBossS02B4A, 15})) << level;
        EXPECT_TRUE(reached.count({kEnemyBossS02B8, 18})) << level;  // the final card
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage02PlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

}  // namespace
