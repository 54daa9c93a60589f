// Stage 5 played from its first boss to its clear, headless, at every
// difficulty: fixed seed, the special mode on (the ship cannot be hit) and a
// finger that keeps the ship under the boss, so it shoots throughout. Every
// phase of the seven fights is met, every phase that is not a survival card is
// shot down before its clock runs out, and two runs leave the same trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "playthrough.h"
#include "test_build.h"

namespace {

const std::vector<int> kStage5Kinds = {kEnemyBossS05B1, kEnemyBossS05B2, kEnemyBossS05B3, kEnemyBossS05B4,
                                       kEnemyBossS05B5, kEnemyBossS05B6, kEnemyBossS05B7};

class Stage05PlaythroughTest : public ::testing::TestWithParam<int> {};

TEST_P(Stage05PlaythroughTest, ReachesTheClear) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    const int level = GetParam();
    playthrough::Options o;
    o.stage = 15;
    o.level = level;
    o.seed = 5;
    // The fourth boss's last card: its four hearts heal it faster than the
    // ship can hurt it, so a player shoots the hearts first.
    o.shootFirst = {1050405};
    const playthrough::Result a = playthrough::expectStagePlaysThrough(o, kStage5Kinds);
    // The last boss's build-up is a survival card: it must be lasted out, not shot.
    EXPECT_TRUE(a.phasesSeen.count(kEnemyBossS05B7) && a.phasesSeen.at(kEnemyBossS05B7).count(17)) << level;
    RecordProperty("frames", static_cast<int>(a.frames));
    RecordProperty("worst_step_us", static_cast<int>(a.worstStepMs * 1000));
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage05PlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

// The hearts really heal: a player who only shoots at the boss cannot bring
// the healing card down before its clock runs out, and the check says so.
TEST(Stage05Healers, OutlastAPlayerWhoIgnoresThem) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    playthrough::Options o;
    o.stage = 15;
    o.level = kLevelNormal;
    o.seed = 5;
    const playthrough::Result r = playthrough::play(o);
    EXPECT_EQ(playthrough::describe(playthrough::timedOutFights(r)), "[boss 14 kind 46 phase 15 timed out] ");
}

}  // namespace
