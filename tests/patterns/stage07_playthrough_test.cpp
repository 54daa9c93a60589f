// Stage 7 played from its first boss to its clear, headless, at every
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

const std::vector<int> kStage7Kinds = {kEnemyBossS07B1, kEnemyBossS07B2, kEnemyBossS07B3, kEnemyBossS07B4,
                                       kEnemyBossS07B5, kEnemyBossS07B6, kEnemyBossS07B7};

class Stage07PlaythroughTest : public ::testing::TestWithParam<int> {};

TEST_P(Stage07PlaythroughTest, ReachesTheClear) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    const int level = GetParam();
    playthrough::Options o;
    o.stage = 17;
    o.level = level;
    o.seed = 11;
    // The clear, every phase fought, every phase but the fifth boss's
    // creeping card (which is lasted out) shot down before its clock runs
    // out, and the same game twice.
    const playthrough::Result a = playthrough::expectStagePlaysThrough(o, kStage7Kinds);
    // All seven fights are met, the last one through its final card.
    EXPECT_EQ(a.phasesSeen.size(), kStage7Kinds.size()) << level;
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossS07B7) && a.phasesSeen.at(kEnemyBossS07B7).count(17)) << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage07PlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

}  // namespace
