// Stage 4 played from its first boss to its clear, headless, at every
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

const std::vector<int> kStage4Kinds = {kEnemyBossS04B1, kEnemyBossS04B2, kEnemyBossS04B3, kEnemyBossS04B4,
                                       kEnemyBossS04B5, kEnemyBossS04B6, kEnemyBossS04B7};

class Stage04PlaythroughTest : public ::testing::TestWithParam<int> {};

TEST_P(Stage04PlaythroughTest, ReachesTheClear) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    const int level = GetParam();
    playthrough::Options o;
    o.stage = 14;
    o.level = level;
    o.seed = 11;
    const playthrough::Result a = playthrough::expectStagePlaysThrough(o, kStage4Kinds);
    // All seven fights are met, the last one through its final card.
    EXPECT_EQ(a.phasesSeen.size(), kStage4Kinds.size()) << level;
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossS04B7) && a.phasesSeen.at(kEnemyBossS04B7).count(17)) << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage04PlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

}  // namespace
