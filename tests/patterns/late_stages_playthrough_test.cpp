// Stages 7 to 10 and the phantasm played from their first boss (the phantasm
// from its road) to their end, headless, at every difficulty: fixed seed, the
// special mode on (the ship cannot be hit) and a finger that keeps the ship
// under the boss, so it shoots throughout. Each run must reach the clear,
// fight every phase of every boss, shoot down every phase that is not a
// survival card before its clock runs out (stage 7's fifth boss's creeping
// card is lasted out), and play the same game twice; every boss of the stage
// is met and the named ones fought through their last card (stage 8's sixth
// boss is untouchable until late in one card and hides above the field in
// its last until the ship has waited near the bottom: both must still be
// shot down, not outlasted).
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "playthrough.h"
#include "test_build.h"

namespace {

struct Stage {
    const char* name;
    int stage, seed;
    std::vector<int> kinds;
    std::vector<std::pair<int, int>> lastCards;  // kind, its last phase
};

const Stage kStages[] = {
    {"Stage07", 17, 11,
     {kEnemyBossS07B1, kEnemyBossS07B2, kEnemyBossS07B3, kEnemyBossS07B4, kEnemyBossS07B5, kEnemyBossS07B6,
      kEnemyBossS07B7},
     {{kEnemyBossS07B7, 17}}},
    {"Stage08", 18, 11,
     {kEnemyBossS08B1, kEnemyBossS08B2, kEnemyBossS08B3, kEnemyBossS08B4A, kEnemyBossS08B4B, kEnemyBossS08B5,
      kEnemyBossS08B6, kEnemyBossS08B7},
     {{kEnemyBossS08B7, 17}, {kEnemyBossS08B6, 17}}},
    {"Stage09", 19, 19,
     {kEnemyBossS09B1, kEnemyBossS09B2, kEnemyBossS09B3, kEnemyBossS09B4, kEnemyBossS09B5, kEnemyBossS09B6,
      kEnemyBossS09B7},
     {{kEnemyBossS09B7, 17}}},
    {"Stage10", 20, 20,
     {kEnemyBossS10B1, kEnemyBossS10B2, kEnemyBossS10B3, kEnemyBossS10B4, kEnemyBossS10B5A, kEnemyBossS10B5B,
      kEnemyBossS10B6, kEnemyBossS10B7},
     {{kEnemyBossS10B7, 17}}},
    // The first boss through all eighteen cards, the second through her one
    // card of five life steps.
    {"Phantasm", 22, 22, {kEnemyBossPhB1, kEnemyBossPhB2}, {{kEnemyBossPhB1, 28}, {kEnemyBossPhB2, 11}}},
};

void PrintTo(const Stage& s, std::ostream* os) { *os << s.name; }

class LateStagePlaythroughTest : public ::testing::TestWithParam<std::tuple<Stage, int>> {};

TEST_P(LateStagePlaythroughTest, ReachesTheEnd) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    const auto& [s, level] = GetParam();
    playthrough::Options o;
    o.stage = s.stage;
    o.level = level;
    o.seed = static_cast<uint64_t>(s.seed);
    const playthrough::Result a = playthrough::expectStagePlaysThrough(o, s.kinds);
    EXPECT_EQ(a.phasesSeen.size(), s.kinds.size()) << s.name << " " << level;
    for (const auto& [kind, phase] : s.lastCards) {
        EXPECT_TRUE(a.phasesSeen.count(kind) && a.phasesSeen.at(kind).count(phase))
            << s.name << " " << level << ": " << kind << " phase " << phase;
    }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Stage, int>>& i) {
    const char* const levels[] = {"Easy", "Normal", "Hard", "Lunatic"};
    return std::string(std::get<0>(i.param).name) + "_" + levels[std::get<1>(i.param) - kLevelEasy];
}

INSTANTIATE_TEST_SUITE_P(Stages, LateStagePlaythroughTest,
                         ::testing::Combine(::testing::ValuesIn(kStages),
                                            ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic)),
                         caseName);

}  // namespace
