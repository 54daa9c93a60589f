// The order in which the stage-1 bodies draw their random numbers, replayed
// beside them from the same seed: a swapped pair of draws shows as a record
// with the wrong kind, direction, speed or start point.
#include <gtest/gtest.h>

#include <cstddef>

#include "bare_boss_calls.h"
#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "random_replay.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using Stage01DrawOrderTest = BareBossTest<&Enemy::setBossBullet11>;


// The replay is built from the seed before the boss starts, and each rep.draw below mirrors one
// draw of the body with the same range and in the same place. Adding, dropping or moving a draw in
// the body therefore means the same edit here, or every later expected value shifts.
TEST_F(Stage01DrawOrderTest, ThirdBossRiceDrawsKindThenAngleThenSpeed) {
    RandomReplay rep(1101);
    start(kEnemyBossS01B3, 11, kLevelEasy);
    rep.draw(1, 360);  // the wander
    callAt(0);
    // An ASSERT, because bullet(i) below reads records by index and a shorter list has to stop the
    // test first.
    ASSERT_EQ(boss->bulletCommandList.size(), 4u);
    // Three rounds for four records: the last record takes no draws of its own, so a fourth round
    // would put the replay three numbers ahead.
    for (size_t i = 0; i < 3; ++i) {
        // Each draw gets its own statement. C++ does not fix the order in which the arguments of
        // one call are evaluated, so drawing inside a shared call would leave the sequence to the
        // compiler.
        const int kind = kEnemyBulletRiceRed + rep.draw(0, 2);
        const int angle = rep.draw(1, 360);
        const float speed = tenths(0.8f, rep.draw(0, 8));
        EXPECT_EQ(bullet(i).bulletType, kind) << i;
        EXPECT_FLOAT_EQ(bullet(i).moveAngle, static_cast<float>(angle)) << i;
        EXPECT_FLOAT_EQ(bullet(i).speed, speed) << i;
    }
    // The last record repeats the one before it.
    EXPECT_EQ(bullet(3).bulletType, bullet(2).bulletType);
    EXPECT_FLOAT_EQ(bullet(3).moveAngle, bullet(2).moveAngle);
    EXPECT_FLOAT_EQ(bullet(3).speed, bullet(2).speed);
    // The replay has taken ten numbers by now, one for the wander and three for each of three
    // records. Comparing records cannot show a draw made after the last of them, so the position
    // in the sequence is checked as well.
    EXPECT_TRUE(rep.inStep());
}

TEST_F(Stage01DrawOrderTest, SecondBossHailDrawsAngleThenXThenY) {
    RandomReplay rep(1102);
    start(kEnemyBossS01B2, 13, kLevelNormal);
    rep.draw(1, 360);  // the wander
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 1u);
    const int angle = rep.draw(1, 360);
    // The two offsets share one range, so a swapped pair still gives plausible points; only
    // checking x and y separately against their own draw exposes it.
    const int dx = rep.draw(-60, 60);
    const int dy = rep.draw(-60, 60);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, static_cast<float>(angle));
    // 160 and 340 are the boss's home position, so the start point falls between 100 and 220
    // across and between 280 and 400 in height.
    EXPECT_FLOAT_EQ(bullet(0).x, 160.0f + static_cast<float>(dx));
    EXPECT_FLOAT_EQ(bullet(0).y, 340.0f + static_cast<float>(dy));
    EXPECT_TRUE(rep.inStep());
}

TEST_F(Stage01DrawOrderTest, FifthBossSprayDrawsAngleThenXThenYPerRecord) {
    RandomReplay rep(1103);
    start(kEnemyBossS01B5, 16, kLevelHard);
    // No wander draw is replayed in this phase: the first number after the start is already the
    // first record's angle.
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 3u);
    // The draws are interleaved by record: record 0 uses numbers 1 to 3, record 1 numbers 4 to 6,
    // record 2 numbers 7 to 9. A body that drew all the angles first would go wrong from the
    // second number on.
    for (size_t i = 0; i < 3; ++i) {
        const int angle = rep.draw(1, 360);
        const int dx = rep.draw(-50, 50);
        const int dy = rep.draw(-50, 50);
        EXPECT_FLOAT_EQ(bullet(i).moveAngle, static_cast<float>(angle)) << i;
        EXPECT_FLOAT_EQ(bullet(i).x, 160.0f + static_cast<float>(dx)) << i;
        EXPECT_FLOAT_EQ(bullet(i).y, 340.0f + static_cast<float>(dy)) << i;
    }
    EXPECT_TRUE(rep.inStep());
}

TEST_F(Stage01DrawOrderTest, FirstBossDarkRingDrawsItsTurnOnceThenEachSpeed) {
    RandomReplay rep(1104);
    start(kEnemyBossS01B1, 14, kLevelEasy);
    rep.draw(1, 360);  // the wander
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 8u);
    // Drawn outside the loop, since one turn serves the whole ring; a draw per record would use
    // eight numbers where the body uses one.
    const int r = rep.draw(1, 360);
    for (size_t i = 0; i < 8; ++i) {
        const float speed = tenths(1.2f, rep.draw(0, 8));
        // Eight steps of 45 close the circle. The sum is not wrapped at 360: with r = 350 the
        // second record is expected at 395, so a body that normalised its angles would fail here.
        EXPECT_FLOAT_EQ(bullet(i).moveAngle, static_cast<float>(r) + 45.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(bullet(i).speed, speed) << i;
    }
    EXPECT_TRUE(rep.inStep());
}

TEST_F(Stage01DrawOrderTest, SixthBossBurstDrawsItsPointThenPerRingTurnThenJitterAndSpeed) {
    RandomReplay rep(1105);
    start(kEnemyBossS01B6, 17, kLevelEasy);
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 26u);
    // One point serves all three rings, so it is drawn once, ahead of any ring's turn, and every
    // one of the 26 records is compared with it.
    const int x = rep.draw(40, 280);
    const int y = rep.draw(300, 420);
    struct Ring { size_t n; int step; float base; int top; };
    // In each ring the count times the step is a full circle (6 x 60, 10 x 36), and the counts add
    // up to the 26 records asserted above.
    const Ring rings[] = {{6, 60, 1.5f, 5}, {10, 36, 1.0f, 5}, {10, 36, 0.5f, 5}};
    // Runs on across the rings instead of restarting, because the records lie in one list: the
    // rings begin at records 0, 6 and 16.
    size_t at = 0;
    for (const Ring& ring : rings) {
        const int b = rep.draw(1, 360);
        for (size_t i = 0; i < ring.n; ++i, ++at) {
            // The jitter reaches from 1 to the whole step, which keeps each record inside its own
            // sector. With b = 100 and a step of 60, record 2 ends at 100 + 60 + 120 = 280 at
            // most, and record 3 starts at 100 + 1 + 180 = 281 at least.
            const int jitter = rep.draw(1, ring.step);
            const float speed = tenths(ring.base, rep.draw(0, ring.top));
            EXPECT_FLOAT_EQ(bullet(at).moveAngle, static_cast<float>(b + jitter + ring.step * static_cast<int>(i))) << at;
            EXPECT_FLOAT_EQ(bullet(at).speed, speed) << at;
            EXPECT_FLOAT_EQ(bullet(at).x, static_cast<float>(x)) << at;
            EXPECT_FLOAT_EQ(bullet(at).y, static_cast<float>(y)) << at;
        }
    }
    // By here 57 numbers have been replayed: two for the point, three ring turns, and a jitter and
    // a speed for each of 26 records.
    EXPECT_TRUE(rep.inStep());
}

}  // namespace
