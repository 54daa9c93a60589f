// The phantasm played from its road to its end, headless, at every
// difficulty: fixed seed, the special mode on (the ship cannot be hit) and a
// finger that keeps the ship under the boss, so it shoots throughout. Both
// bosses are fought, the first through all eighteen cards and the second
// through her one card of five life steps.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "playthrough.h"
#include "test_build.h"

namespace {

const std::vector<int> kPhantasmKinds = {kEnemyBossPhB1, kEnemyBossPhB2};

class PhantasmPlaythroughTest : public ::testing::TestWithParam<int> {};

TEST_P(PhantasmPlaythroughTest, ReachesTheEnd) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    const int level = GetParam();
    playthrough::Options o;
    o.stage = 22;
    o.level = level;
    o.seed = 22;
    const playthrough::Result a = playthrough::expectStagePlaysThrough(o, kPhantasmKinds);
    EXPECT_EQ(a.phasesSeen.size(), kPhantasmKinds.size()) << level;
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossPhB1) && a.phasesSeen.at(kEnemyBossPhB1).count(28)) << level;
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossPhB2) && a.phasesSeen.at(kEnemyBossPhB2).count(11)) << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, PhantasmPlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

}  // namespace
