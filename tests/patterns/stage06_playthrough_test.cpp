// Stage 6 played from its first boss to its clear, headless, at every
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

const std::vector<int> kStage06Kinds = {kEnemyBossS06B1, kEnemyBossS06B2, kEnemyBossS06B3, kEnemyBossS06B4,
                                        kEnemyBossS06B5, kEnemyBossS06B6, kEnemyBossS06B7};

class Stage06PlaythroughTest : public ::testing::TestWithParam<int> {};

TEST_P(Stage06PlaythroughTest, ReachesTheClear) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    const int level = GetParam();
    playthrough::Options o;
    o.stage = 16;
    o.level = level;
    o.seed = 16;
    const playthrough::Result a = playthrough::play(o);
    EXPECT_TRUE(a.cleared) << level << " after " << a.frames;
    // All seven fights, every phase of each, the last boss to its last card.
    EXPECT_EQ(a.phasesSeen.size(), kStage06Kinds.size()) << level;
    EXPECT_EQ(playthrough::phasesMissed(a, kStage06Kinds), std::vector<std::string>{});
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossS06B7) && a.phasesSeen.at(kEnemyBossS06B7).count(17)) << level;
    // Every card but the two survival ones is shot down before its clock ends.
    EXPECT_EQ(playthrough::describe(playthrough::timedOutFights(a)), "");
    const playthrough::Result b = playthrough::play(o);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.trace, b.trace);
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage06PlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

}  // namespace
