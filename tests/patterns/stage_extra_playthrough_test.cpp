// The extra stage played as a player meets it, from its road to the end of
// its boss's last card, headless, at every difficulty: fixed seed, the
// special mode on (the ship cannot be hit) and a finger that keeps the ship
// under the boss, so it shoots throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "playthrough.h"
#include "test_build.h"

namespace {

const std::vector<int> kExtraKinds = {kEnemyBossExB1};

// The road as the trace shows it: the field summaries (every 120 frames)
// before the first one that names a live boss, the frame of that first one,
// and the highest score a road summary shows (points come from shooting the
// road's enemies).
struct Road {
    long bossFrame = -1;
    long bestScore = 0;
    int summaries = 0;
};
Road road(const playthrough::Result& r) {
    Road out;
    for (const std::string& line : r.trace) {
        const size_t at = line.find(" score ");
        if (line.find(" children ") == std::string::npos || at == std::string::npos) continue;
        if (line.find(" life ") != std::string::npos) {
            out.bossFrame = std::stol(line);
            break;
        }
        ++out.summaries;
        out.bestScore = std::max(out.bestScore, std::stol(line.substr(at + 7)));
    }
    return out;
}

class ExtraPlaythroughTest : public ::testing::TestWithParam<int> {};

TEST_P(ExtraPlaythroughTest, RoadThenAllEighteenCards) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a whole stage is too slow under the sanitizers";
    const int level = GetParam();
    playthrough::Options o;
    o.stage = 21;
    o.level = level;
    o.seed = 21;
    const playthrough::Result a = playthrough::expectStagePlaysThrough(o, kExtraKinds);
    ASSERT_TRUE(a.phasesSeen.count(kEnemyBossExB1)) << level;
    EXPECT_EQ(a.phasesSeen.at(kEnemyBossExB1).size(), 18u) << level;
    EXPECT_TRUE(a.phasesSeen.at(kEnemyBossExB1).count(28)) << level;
    // The run starts on the road: a minute and more of it before the boss
    // comes, its enemies met and shot.
    const Road r = road(a);
    EXPECT_GT(r.bossFrame, 3600) << level;
    EXPECT_GT(r.summaries, 30) << level;
    EXPECT_GT(r.bestScore, 0) << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, ExtraPlaythroughTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

}  // namespace
