// Stage 10 played from its first boss to its clear, headless, at every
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

const std::vector<int> kStage10Kinds = {kEnemyBossS10B1,  kEnemyBossS10B2,  kEnemyBossS10B3, kEnemyBossS10B4,
                                        kEnemyBossS10B5A, kEnemyBossS10B5B, kEnemyBossS10B6, kEnemyBossS10B7};

class Stage10PlaythroughTest : public ::testing::TestWithParam<int> {};

TEST_P(Stage10PlaythroughTest, ReachesTheClear) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    const int level = GetParam();
    playthrough::Options o;
    o.stage = 20;
    o.level = level;
    o.seed = 20;
    const playthrough::Result a = playthrough::expectStagePlaysThrough(o, kStage10Kinds);
    // All seven fights (the fifth a pair) are met, the last one through its final card.
    EXPECT_EQ(a.phasesSeen.size(), kStage10Kinds.size()) << level;
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossS10B7) && a.phasesSeen.at(kEnemyBossS10B7).count(17)) << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage10PlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

}  // namespace
