// Stage 1 played through headless: at each difficulty, with a fixed seed, the
// no-hit mode on and a finger that keeps the ship under the boss, the run goes
// from its first boss to the stage clear, meets every phase of all seven
// bosses on the way, and two runs leave the same trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "enemies/boss_phases.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/ad_plugin.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene.h"
#include "play/game_layer.h"
#include "play/play_assets.h"

namespace {

// The longest a run may take: seven bosses that each outlast every phase's
// time limit would still end well before this.
constexpr uint64_t kMaxFrames = 200000;
constexpr int kStage1Kinds[7] = {kEnemyBossS01B1, kEnemyBossS01B2, kEnemyBossS01B3, kEnemyBossS01B4,
                                 kEnemyBossS01B5, kEnemyBossS01B6, kEnemyBossS01B7};

struct RunResult {
    bool cleared = false;
    uint64_t frames = 0;
    std::vector<std::string> trace;          // phase changes and a periodic field summary
    std::map<int, std::set<int>> phasesSeen;  // boss kind -> phases it fought
    double worstStepMs = 0;
};

Enemy* liveBoss(GameLayer& game) {
    for (Enemy* e : game.getEnemyList()) {
        if (e && isBossKind(e->enemyType)) return e;
    }
    return nullptr;
}

// One run of stage 1 at a level. The finger goes down once and then slides
// the ship a few units a frame toward the boss's x, keeping it low.
RunResult playStage1(int level, uint64_t seed) {
    RunResult out;
    eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setIntegerForKey("SelectStage", 11);
    store.setIntegerForKey("SelectLevel", level);
    store.setIntegerForKey("SelectChara", 11);
    store.setIntegerForKey("CheatFlg", 1);
    eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>());
    eng::AdPlugin::setCurrent(std::make_unique<eng::AdPlugin>());
    PlayAssets::setAssetDirectory(VELMORA_BINARY_DIR "/assets");

    eng::HeadlessRunner runner(seed);
    eng::RefPtr<eng::Scene> scene = GameLayer::scene();
    eng::Director::shared().runWithScene(scene);
    runner.step();
    GameLayer* game = GameLayer::getGameLayer();
    if (!game) return out;

    eng::Vec2 finger{160, 120};
    runner.touchDown(runner.frame() + 1, finger);
    int lastBoss = -1, lastPhase = -1;
    while (runner.frame() < kMaxFrames && !game->getGameClearFlg()) {
        if (Enemy* boss = liveBoss(*game)) {
            const eng::Vec2 ship = game->getMyShipPos();
            const float dx = std::clamp(boss->getPositionX() - ship.x, -3.0f, 3.0f);
            const float dy = std::clamp(80.0f - ship.y, -3.0f, 3.0f);
            finger = finger + eng::Vec2{dx, dy};
            runner.touchMove(runner.frame() + 1, finger);
        }
        const auto t0 = std::chrono::steady_clock::now();
        runner.step();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        out.worstStepMs = std::max(out.worstStepMs, ms);
        if (GameLayer::getGameLayer() != game) break;  // the scene was replaced

        Enemy* boss = liveBoss(*game);
        if (boss && boss->vitality > 0) out.phasesSeen[boss->enemyType].insert(boss->bossPhase);
        const int bossNum = game->getSelectBossNum();
        const int phase = game->getSelectPhaseNum();
        if (bossNum != lastBoss || phase != lastPhase) {
            out.trace.push_back(std::to_string(runner.frame()) + " boss " + std::to_string(bossNum) + " phase " +
                                std::to_string(phase));
            lastBoss = bossNum;
            lastPhase = phase;
        }
        if (runner.frame() % 120 == 0) {
            const eng::Vec2 ship = game->getMyShipPos();
            std::string line = std::to_string(runner.frame()) + " children " +
                               std::to_string(game->getChildrenCount()) + " ship " +
                               std::to_string(ship.x) + "," + std::to_string(ship.y);
            if (boss) {
                line += " boss " + std::to_string(boss->getPositionX()) + "," + std::to_string(boss->getPositionY()) +
                        " life " + std::to_string(boss->vitality);
            }
            out.trace.push_back(line);
        }
    }
    out.cleared = game->getGameClearFlg();
    out.frames = runner.frame();
    scene = nullptr;
    eng::Director::shared().reset();
    PlayAssets::clear();
    return out;
}

class Stage1Run : public ::testing::TestWithParam<int> {};

TEST_P(Stage1Run, ReachesEveryPhaseAndTheClearTheSameWayTwice) {
    const int level = GetParam();
    const RunResult a = playStage1(level, 20240611);
    ASSERT_TRUE(a.cleared) << "no clear after " << a.frames << " frames; last: "
                           << (a.trace.empty() ? std::string("nothing") : a.trace.back());
    for (const int kind : kStage1Kinds) {
        std::set<int> all;
        for (int p = 11; p < bossEndPhase(kind); ++p) all.insert(p);
        EXPECT_EQ(a.phasesSeen.count(kind) ? a.phasesSeen.at(kind) : std::set<int>{}, all) << "boss kind " << kind;
    }
    const RunResult b = playStage1(level, 20240611);
    EXPECT_TRUE(b.cleared);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.trace, b.trace);
    // The time budget itself is measured by bench_patterns_bench; here the
    // worst step only goes on the record.
    RecordProperty("frames", static_cast<int>(a.frames));
    RecordProperty("worst_step_us", static_cast<int>(a.worstStepMs * 1000));
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage1Run, ::testing::Values(11, 12, 13, 14),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

}  // namespace
