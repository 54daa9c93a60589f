// Stage 2 played from its first boss to its clear, headless, at every
// difficulty: fixed seed, the special mode on (the ship cannot be hit) and a
// finger that keeps the ship under the boss, so it shoots throughout.
#include <gtest/gtest.h>

#include <set>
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
    const playthrough::Result a = playthrough::play(o);
    EXPECT_TRUE(a.cleared) << level << " after " << a.frames;
    // All eight fights are met, the sisters together, the last one to its end.
    std::set<int> kinds;
    for (const auto& [kind, phases] : a.phasesSeen) kinds.insert(kind);
    EXPECT_EQ(kinds.size(), 10u) << level;
    const std::vector<int> all(kinds.begin(), kinds.end());
    EXPECT_EQ(playthrough::phasesMissed(a, all), std::vector<std::string>{});
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossS02B8) && a.phasesSeen.at(kEnemyBossS02B8).count(18)) << level;
    EXPECT_EQ(playthrough::describe(playthrough::timedOutFights(a)), "");
    const playthrough::Result b = playthrough::play(o);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.trace, b.trace);
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage02PlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

}  // namespace
