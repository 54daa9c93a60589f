// Stage 9 played from its first boss to its clear, headless, at every
// difficulty: fixed seed, the special mode on (the ship cannot be hit) and a
// finger that keeps the ship under the boss, so it shoots throughout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "playthrough.h"
#include "test_build.h"

namespace {

const std::vector<int> kStage9Kinds = {kEnemyBossS09B1, kEnemyBossS09B2, kEnemyBossS09B3, kEnemyBossS09B4,
                                       kEnemyBossS09B5, kEnemyBossS09B6, kEnemyBossS09B7};

class Stage09PlaythroughTest : public ::testing::TestWithParam<int> {};

TEST_P(Stage09PlaythroughTest, ReachesTheClear) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    const int level = GetParam();
    playthrough::Options o;
    o.stage = 19;
    o.level = level;
    o.seed = 19;
    const playthrough::Result a = playthrough::expectStagePlaysThrough(o, kStage9Kinds);
    // All seven fights are met, the last one through its final card.
    EXPECT_EQ(a.phasesSeen.size(), kStage9Kinds.size()) << level;
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossS09B7) && a.phasesSeen.at(kEnemyBossS09B7).count(17)) << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage09PlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

}  // namespace
