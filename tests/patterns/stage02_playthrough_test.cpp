// Stage 2 played from its first boss to its clear, headless, at every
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

class Stage02PlaythroughTest : public ::testing::TestWithParam<int> {};

TEST_P(Stage02PlaythroughTest, ReachesTheClear) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    const int level = GetParam();
    playthrough::Options o;
    o.stage = 12;
    o.level = level;
    o.seed = 7;
    // All eight fights are met, the sisters together, the last one to its final card.
    const std::vector<int> kinds = {kEnemyBossS02B1,  kEnemyBossS02B2,  kEnemyBossS02B3, kEnemyBossS02B4A,
                                    kEnemyBossS02B4B, kEnemyBossS02B4C, kEnemyBossS02B5, kEnemyBossS02B6,
                                    kEnemyBossS02B7,  kEnemyBossS02B8};
    const playthrough::Result a = playthrough::expectStagePlaysThrough(o, kinds);
    EXPECT_EQ(a.phasesSeen.size(), kinds.size()) << level;
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossS02B8) && a.phasesSeen.at(kEnemyBossS02B8).count(18)) << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage02PlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

}  // namespace
