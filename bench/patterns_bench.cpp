// The heaviest stage-1 spell card at Lunatic in a headless play scene: the
// logic step per frame, median and worst, once the card is in full swing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "enemies/enemy.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene.h"
#include "play/game_layer.h"
#include "play/play_assets.h"

static void BM_Stage01HeaviestSpell(benchmark::State& state) {
    eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
    PlayAssets::setAssetDirectory("assets");  // run from the build directory
    eng::HeadlessRunner runner(3);
    eng::RefPtr<eng::Scene> scene = GameLayer::scene();
    eng::Director::shared().runWithScene(scene);
    runner.step();
    GameLayer* game = GameLayer::getGameLayer();
    eng::RefPtr<Enemy> boss = Enemy::spriteWithFile(kEnemyBossS01B6, 0, 160, 600, 270, 1000000, 0, false, 0, 0, 0, 0, 0, 0);
    if (!game || !boss) {
        state.SkipWithError("no play scene");
        return;
    }
    boss->selectLevelNum = 14;
    game->setBossExistCount(1);
    game->addChild(boss.get(), 5, 60 + kEnemyBossS01B6);
    game->getEnemyList().push_back(boss.get());
    runner.step(300);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        runner.step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["worst_ms"] = ms.back();
    }
    boss = nullptr;
    scene = nullptr;
    eng::Director::shared().reset();
    PlayAssets::clear();
}
BENCHMARK(BM_Stage01HeaviestSpell)->Iterations(1200);
