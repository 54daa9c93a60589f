// The order in which stage-6 bodies draw their random numbers, replayed
// beside them from the same seed.
#include <gtest/gtest.h>

#include <cstddef>

#include "bare_boss_calls.h"
#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "random_replay.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using Stage06DrawOrderTest = BareBossTest<&Enemy::setBossBullet16>;

TEST_F(Stage06DrawOrderTest, SecondBossDropsDrawPlaceThenKindThenSpeed) {
    // The replay must make the same draws as the boss, in the same order and with the same bounds.
    // One draw too many or too few shifts every value after it.
    RandomReplay rep(1601);
    start(kEnemyBossS06B2, 12, kLevelNormal);
    rep.draw(1, 360);  // the wander
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const int x = rep.draw(0, 320);
        const int y = rep.draw(440, 540);
        // A draw of 0 means cyan, and the kind also sets the base speed. With j = 3 a cyan drop
        // moves at 1.8 and a blue one at 2.8.
        const bool cyan = rep.draw(0, 1) == 0;
        const int j = rep.draw(0, 8);
        const auto& b = bullet(i);
        EXPECT_FLOAT_EQ(b.x, static_cast<float>(x)) << i;
        EXPECT_FLOAT_EQ(b.y, static_cast<float>(y)) << i;
        EXPECT_EQ(b.bulletType, cyan ? kEnemyBulletDropCyan : kEnemyBulletDropBlue) << i;
        EXPECT_FLOAT_EQ(b.speed, static_cast<float>((cyan ? 1.5 : 2.5) + 0.1 * j)) << i;
        EXPECT_FLOAT_EQ(b.moveAngle, 270) << i;
        EXPECT_EQ(b.funcNo, 16) << i;
        EXPECT_EQ(b.funcParam1, 30) << i;
    }
    // Catches a surplus or missing draw after the last drop, which the value checks above cannot
    // see.
    EXPECT_TRUE(rep.inStep());
}

TEST_F(Stage06DrawOrderTest, FourthBossDropsDrawSpeedBeforeAngleInTheirJitteredGroups) {
    RandomReplay rep(1602);
    start(kEnemyBossS06B4, 13, kLevelEasy);
    rep.draw(1, 360);  // the wander
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 16u);
    // Groups a and c have fixed speeds and angles; b and d draw a speed, then a jitter.
    for (size_t i = 0; i < 4; ++i) {
        // Speed and jitter are drawn in separate statements because their order is what is being
        // tested. Group b fills records 4 to 7, after the four of group a.
        const float speed = static_cast<float>(0.8 + 0.1 * rep.draw(0, 6));
        const int jitter = rep.draw(-6, 6);
        EXPECT_FLOAT_EQ(bullet(4 + i).speed, speed) << i;
        // Angles are not wrapped at 360: for i = 3 and a jitter of -4 the record holds 536.
        EXPECT_FLOAT_EQ(bullet(4 + i).moveAngle, static_cast<float>(180 * static_cast<int>(i) + jitter)) << i;
    }
    // Group d starts at record 10, after the two of group c, and its directions run from 0 to 450
    // before jitter.
    for (size_t i = 0; i < 6; ++i) {
        const float speed = static_cast<float>(1.5 + 0.1 * rep.draw(0, 6));
        const int jitter = rep.draw(-6, 6);
        EXPECT_FLOAT_EQ(bullet(10 + i).speed, speed) << i;
        EXPECT_FLOAT_EQ(bullet(10 + i).moveAngle, static_cast<float>(90 * static_cast<int>(i) + jitter)) << i;
    }
    EXPECT_TRUE(rep.inStep());
}

}  // namespace
