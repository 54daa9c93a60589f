// Stage 3 played from its first boss to its clear, headless, at every
// difficulty and with a character of each group (the fourth fight differs):
// fixed seed, the no-hit mode on and a finger that keeps the ship under the
// boss, so it shoots throughout.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "playthrough.h"
#include "test_build.h"

namespace {

// The eight fights; the fourth by character group.
std::vector<int> stage3Kinds(int fourth) {
    return {kEnemyBossS03B1, kEnemyBossS03B2, kEnemyBossS03B3, fourth,
            kEnemyBossS03B5, kEnemyBossS03B6, kEnemyBossS03B7, kEnemyBossS03B8};
}

// (level, character, the fourth boss that character meets)
using Run = std::tuple<int, int, int>;

class Stage03PlaythroughTest : public ::testing::TestWithParam<Run> {};

TEST_P(Stage03PlaythroughTest, ReachesTheClearShootingEveryPhaseDown) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    const auto [level, chara, fourth] = GetParam();
    playthrough::Options o;
    o.stage = 13;
    o.level = level;
    o.chara = chara;
    o.seed = 11;
    const playthrough::Result a = playthrough::play(o);
    ASSERT_TRUE(a.cleared) << level << " after " << a.frames << "; last: "
                           << (a.trace.empty() ? std::string("nothing") : a.trace.back());
    const std::vector<int> kinds = stage3Kinds(fourth);
    EXPECT_EQ(playthrough::phasesMissed(a, kinds), std::vector<std::string>{});
    // The other group's fourth boss never appears.
    const int other = fourth == kEnemyBossS03B4A ? kEnemyBossS03B4B : kEnemyBossS03B4A;
    EXPECT_EQ(a.phasesSeen.count(other), 0u);
    EXPECT_EQ(playthrough::describe(playthrough::timedOutFights(a)), "");
    const playthrough::Result b = playthrough::play(o);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.trace, b.trace);
    RecordProperty("frames", static_cast<int>(a.frames));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Stage03PlaythroughTest,
    ::testing::Values(Run{kLevelEasy, kCharaTolvieA, kEnemyBossS03B4B}, Run{kLevelNormal, kCharaGrendaA, kEnemyBossS03B4A},
                      Run{kLevelHard, kCharaTolvieA, kEnemyBossS03B4B}, Run{kLevelLunatic, kCharaGrendaA, kEnemyBossS03B4A},
                      Run{kLevelEasy, kCharaGrendaA, kEnemyBossS03B4A}, Run{kLevelLunatic, kCharaTolvieA, kEnemyBossS03B4B}),
    [](const ::testing::TestParamInfo<Run>& i) {
        return "Level" + std::to_string(std::get<0>(i.param)) + "Chara" + std::to_string(std::get<1>(i.param));
    });

// The shot-down check can fail: with the ship's fire off, the first boss's
// phases run out their clocks.
TEST(Stage03FireOff, PhasesTimeOut) {
    if (testbuild::kSanitized) GTEST_SKIP() << "too slow under the sanitizers";
    playthrough::Options o;
    o.stage = 13;
    o.level = kLevelNormal;
    o.shipFires = false;
    o.maxFrames = 12000;
    const playthrough::Result r = playthrough::play(o);
    EXPECT_FALSE(r.cleared);
    EXPECT_FALSE(playthrough::timedOutFights(r).empty()) << playthrough::describe(r.ends);
}

}  // namespace
