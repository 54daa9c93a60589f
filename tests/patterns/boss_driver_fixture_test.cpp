// The driver fixture logs shots on the pattern frame whose call made them:
// stage 2's first boss at Easy fires every 15 frames of the first 200 of its
// 300-frame cycle, counted from the first call of its pattern.
#include <gtest/gtest.h>

#include "boss_driver_fixture.h"
#include "enemies/enemy_kind.h"
#include "play/selection.h"

namespace {

TEST_F(BossDriverTest, ShotsCarryThePatternFrameOfTheirCall) {
    Enemy* boss = fight(kEnemyBossS02B1, 11, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    runTo(300);
    std::vector<int> expected;
    for (int f = 0; f <= 195; f += 15) expected.push_back(f);
    EXPECT_EQ(framesOf(Shot::Bullet), expected);
    EXPECT_EQ(boss->phaseFrame - boss->patternFrame, boss->phaseStartDelay + 120);
}

}  // namespace
