// Stage 1 played through headless: at each difficulty, with a fixed seed, the
// no-hit mode on and a finger that keeps the ship under the boss, the run goes
// from its first boss to the stage clear, meets every phase of all seven
// bosses on the way, shoots down every phase that is not a survival card, and
// two runs leave the same trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_kind.h"
#include "playthrough.h"
#include "test_build.h"

namespace {

const std::vector<int> kStage1Kinds = {kEnemyBossS01B1, kEnemyBossS01B2, kEnemyBossS01B3, kEnemyBossS01B4,
                                       kEnemyBossS01B5, kEnemyBossS01B6, kEnemyBossS01B7};

class Stage1Run : public ::testing::TestWithParam<int> {};

TEST_P(Stage1Run, ReachesEveryPhaseAndTheClearTheSameWayTwice) {
    playthrough::Options o;
    o.stage = 11;
    o.level = GetParam();
    o.maxFrames = 200000;
    const playthrough::Result a = playthrough::expectStagePlaysThrough(o, kStage1Kinds);
    // The time budget itself is measured by bench_patterns_bench; here the
    // worst step only goes on the record.
    RecordProperty("frames", static_cast<int>(a.frames));
    RecordProperty("worst_step_us", static_cast<int>(a.worstStepMs * 1000));
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage1Run, ::testing::Values(11, 12, 13, 14),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

}  // namespace

// The check above can fail: with the ship's fire off, the first boss's phases
// run out their clocks instead of being shot down.
TEST(Stage1FireOff, PhasesTimeOut) {
    if (testbuild::kSanitized) GTEST_SKIP() << "too slow under the sanitizers";
    playthrough::Options o;
    o.stage = 11;
    o.level = 12;
    o.shipFires = false;
    o.maxFrames = 12000;
    const playthrough::Result r = playthrough::play(o);
    EXPECT_FALSE(r.cleared);
    EXPECT_FALSE(playthrough::timedOutFights(r).empty()) << playthrough::describe(r.ends);
}
