// The order in which stage-3 bodies draw their random numbers, replayed
// beside them from the same seed.
#include <gtest/gtest.h>

#include <cstddef>

#include "bare_boss_calls.h"
#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "random_replay.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using Stage03DrawOrderTest = BareBossTest<&Enemy::setBossBullet13>;

TEST_F(Stage03DrawOrderTest, SixthBossTalismansDrawTheRingTurnThenEachCurlThenFlameTime) {
    RandomReplay rep(1301);
    start(kEnemyBossS03B6, 14, kLevelEasy);
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 10u);
    const int r = rep.draw(1, 360);
    for (size_t k = 0; k < 10; ++k) {
        const int s = rep.draw(-5, 5);
        const int t = rep.draw(0, 30);
        const auto& b = bullet(k);
        EXPECT_EQ(b.bulletType, kEnemyBulletTalismanRed) << k;  // the first cycle is odd
        EXPECT_FLOAT_EQ(b.moveAngle, static_cast<float>(r + 36 * static_cast<int>(k))) << k;
        EXPECT_FLOAT_EQ(b.speed, 1.5f) << k;
        EXPECT_FLOAT_EQ(b.speed2, 1.2f) << k;
        EXPECT_FLOAT_EQ(b.angleSpeed2, static_cast<float>(0.06 * s)) << k;
        EXPECT_EQ(b.funcNo, 31) << k;
        EXPECT_EQ(b.funcParam1, 7) << k;
        EXPECT_EQ(b.funcParam2, 80 + t) << k;
        EXPECT_EQ(b.phaseDelay, 100) << k;
        EXPECT_EQ(b.phaseFrames, 10) << k;
    }
    EXPECT_TRUE(rep.inStep());
}

}  // namespace
