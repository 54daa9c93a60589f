// The order in which the first stage-2 boss draws its random numbers,
// replayed beside it from the same seed: a swapped pair of draws shows as a
// record with the wrong kind, direction, limit, height or start point.
#include <gtest/gtest.h>

#include <cstddef>

#include "bare_boss_calls.h"
#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "random_replay.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using Stage02DrawOrderTest = BareBossTest<&Enemy::setBossBullet12>;


TEST_F(Stage02DrawOrderTest, FirstBossPointsDrawTheirKindThenEachRecordItsAngleAndLimit) {
    RandomReplay rep(1201);
    start(kEnemyBossS02B1, 11, kLevelEasy);
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 6u);
    // Each point takes five draws, one kind and then an angle and a limit for each of its two
    // records, so the six records use fifteen.
    for (size_t point = 0; point < 3; ++point) {
        // Drawn outside the inner loop because both records of a point share one kind; a draw per
        // record would shift every later value.
        const int kind = rep.draw(0, 1) == 0 ? kEnemyBulletSmallBallBlue : kEnemyBulletSmallBallCyan;
        for (size_t j = 0; j < 2; ++j) {
            const size_t i = 2 * point + j;
            // Angle and limit are drawn in separate statements, which fixes their order; as
            // arguments of a single call, C++ would leave it unspecified.
            const int angle = rep.draw(1, 360);
            const float limit = tenths(0.6f, rep.draw(0, 8));
            EXPECT_EQ(bullet(i).bulletType, kind) << i;
            EXPECT_FLOAT_EQ(bullet(i).moveAngle, static_cast<float>(angle)) << i;
            EXPECT_FLOAT_EQ(bullet(i).speedLimit, limit) << i;
        }
    }
    EXPECT_TRUE(rep.inStep());
}

TEST_F(Stage02DrawOrderTest, FirstBossCrossersDrawHeightThenSpeed) {
    RandomReplay rep(1202);
    start(kEnemyBossS02B1, 12, kLevelEasy);
    // The result is dropped, but the draw has to be taken: without it the first height would be
    // compared with the wrong number.
    rep.draw(1, 360);  // the wander
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const int y = rep.draw(40, 480);
        const float speed = tenths(0.6f, rep.draw(0, 6));
        // The side is not drawn: record 0 starts at x = -20 and record 1 at 340.
        EXPECT_FLOAT_EQ(bullet(i).x, i == 0 ? -20.0f : 340.0f) << i;
        EXPECT_FLOAT_EQ(bullet(i).y, static_cast<float>(y)) << i;
        EXPECT_FLOAT_EQ(bullet(i).speed, speed) << i;
    }
    EXPECT_TRUE(rep.inStep());
}

TEST_F(Stage02DrawOrderTest, FirstBossLaserPairDrawsItsSpreadThenItsHeight) {
    RandomReplay rep(1203);
    start(kEnemyBossS02B1, 14, kLevelEasy);
    callAt(0);
    ASSERT_EQ(boss->laserCommandList.size(), 2u);
    // One pair of draws serves both lasers: d mirrors them about x = 160 and e shifts them
    // together. With d = 20 and e = -40 they stand at (140, 300) and (180, 300).
    const int d = rep.draw(20, 140);
    const int e = rep.draw(-40, 40);
    const auto& left = at(boss->laserCommandList, 0);
    const auto& right = at(boss->laserCommandList, 1);
    EXPECT_FLOAT_EQ(left.x, 160.0f - static_cast<float>(d));
    EXPECT_FLOAT_EQ(right.x, 160.0f + static_cast<float>(d));
    EXPECT_FLOAT_EQ(left.y, 340.0f + static_cast<float>(e));
    EXPECT_FLOAT_EQ(right.y, 340.0f + static_cast<float>(e));
    EXPECT_TRUE(rep.inStep());
}

TEST_F(Stage02DrawOrderTest, LastCardPlainTalismansDrawOneTiltEachWindowByWindow) {
    RandomReplay rep(1204);
    start(kEnemyBossS02B8, 18, kLevelHard);
    callAt(0);
    // Window 1: four plain records, two aimed; window 2 the same. Only plain records draw.
    ASSERT_EQ(boss->bulletCommandList.size(), 12u);
    const int emitters[2][2] = {{45, 225}, {0, 180}};
    for (size_t w = 0; w < 2; ++w) {
        for (size_t i = 0; i < 4; ++i) {
            const int tilt = rep.draw(-6, 6);
            const auto& b = bullet(6 * w + i);
            // Integer i / 2 gives two neighbouring records the same emitter, each with its own
            // tilt. For w = 1, i = 3 this is record 9 at 180 + tilt. Around emitter 0 the angle
            // may be negative: a tilt of -4 is expected as -4, not 356.
            EXPECT_FLOAT_EQ(b.moveAngle, static_cast<float>(emitters[w][i / 2] + tilt)) << w << " " << i;
            EXPECT_EQ(b.funcNo, 0) << w << " " << i;
        }
        // Records 4 and 10 come from the aimed pairs, which take no number, so window 2's first
        // tilt directly follows window 1's fourth.
        EXPECT_EQ(bullet(6 * w + 4).funcNo, 29) << w;
    }
    EXPECT_TRUE(rep.inStep());
}

}  // namespace
