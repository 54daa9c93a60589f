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
    const playthrough::Result a = playthrough::play(o);
    EXPECT_TRUE(a.cleared) << level << " after " << a.frames;
    // All seven fights are met, each through every one of its phases.
    EXPECT_EQ(a.phasesSeen.size(), kStage7Kinds.size()) << level;
    EXPECT_EQ(playthrough::phasesMissed(a, kStage7Kinds), std::vector<std::string>{});
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossS07B7) && a.phasesSeen.at(kEnemyBossS07B7).count(17)) << level;
    // Every phase but the fifth boss's creeping card, which is lasted out, is
    // shot down before its clock runs out.
    EXPECT_EQ(playthrough::describe(playthrough::timedOutFights(a)), "");
    const playthrough::Result b = playthrough::play(o);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.trace, b.trace);
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage07PlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

}  // namespace
