// Stage 8 played from its first boss to its clear, headless, at every
// difficulty: fixed seed, the special mode on (the ship cannot be hit) and a
// finger that keeps the ship under the boss, so it shoots throughout. The
// sixth boss is untouchable until late in one card and hides above the field
// in its last until the ship has waited near the bottom; both must still be
// shot down, not outlasted.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "playthrough.h"
#include "test_build.h"

namespace {

const std::vector<int> kStage8Kinds = {kEnemyBossS08B1, kEnemyBossS08B2, kEnemyBossS08B3, kEnemyBossS08B4A,
                                       kEnemyBossS08B4B, kEnemyBossS08B5, kEnemyBossS08B6, kEnemyBossS08B7};

class Stage08PlaythroughTest : public ::testing::TestWithParam<int> {};

TEST_P(Stage08PlaythroughTest, ReachesTheClear) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    const int level = GetParam();
    playthrough::Options o;
    o.stage = 18;
    o.level = level;
    o.seed = 11;
    const playthrough::Result a = playthrough::expectStagePlaysThrough(o, kStage8Kinds);
    // Both sisters and all six single bosses are met, the last through its final card.
    EXPECT_EQ(a.phasesSeen.size(), kStage8Kinds.size()) << level;
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossS08B7) && a.phasesSeen.at(kEnemyBossS08B7).count(17)) << level;
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossS08B6) && a.phasesSeen.at(kEnemyBossS08B6).count(17)) << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage08PlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

}  // namespace
