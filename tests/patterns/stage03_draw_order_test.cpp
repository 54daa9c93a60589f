// The order in which stage-3 bodies draw their random numbers, replayed
// beside them from the same seed.
#include <gtest/gtest.h>

#include <cstddef>

#include "app/my_math_util.h"
#include "bare_boss_calls.h"
#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "random_replay.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using Stage03DrawOrderTest = BareBossTest<&Enemy::setBossBullet13>;

// Each draw takes the next number of one stream, so the replay must ask for the same bounds in the
// same sequence as the body; one draw missing or swapped shifts all that follow. Here one turn
// serves the whole ring, then every talisman takes its own curl and its own delay.
TEST_F(Stage03DrawOrderTest, SixthBossTalismansDrawTheRingTurnThenEachCurlThenFlameTime) {
    RandomReplay rep(1301);
    start(kEnemyBossS03B6, 14, kLevelEasy);
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 10u);
    const int r = rep.draw(1, 360);
    // Ten talismans stand 36 degrees apart and the angle is not wrapped: r = 350 gives 350, 386
    // and so on up to 674 for k = 9. A curl draw of s = -5 gives angleSpeed2 -0.3, and t = 30
    // gives funcParam2 110.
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
    // Equal counts catch a further draw after the last talisman, which none of the values checked
    // above would show.
    EXPECT_TRUE(rep.inStep());
}


TEST_F(Stage03DrawOrderTest, FirstBossSprayDrawsItsSpeedThenItsTurn) {
    RandomReplay rep(1302);
    start(kEnemyBossS03B1, 13, kLevelHard);
    callAt(0);
    // The value goes unchecked, but it has to be taken from the stream, or r below would replay
    // the wander's number.
    rep.draw(1, 360);  // the wander
    ASSERT_EQ(boss->bulletCommandList.size(), 1u);  // the rings wait for f = 1
    const int r = rep.draw(0, 10);
    const int e = rep.draw(-2, 2);
    EXPECT_EQ(bullet(0).bulletType, kEnemyBulletSmallBallYellow);
    EXPECT_FLOAT_EQ(bullet(0).speed, tenths(1.2, r));
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, static_cast<float>(e));
    EXPECT_TRUE(rep.inStep());
}

TEST_F(Stage03DrawOrderTest, FirstBossButterfliesDrawSlotOffsetJitterThenDirection) {
    RandomReplay rep(1303);
    start(kEnemyBossS03B1, 14, kLevelNormal);
    callAt(0);
    rep.draw(1, 360);  // the wander
    const int ring = rep.draw(1, 360);
    ASSERT_EQ(boss->laserCommandList.size(), 12u);
    EXPECT_FLOAT_EQ(at(boss->laserCommandList, 0).moveAngle, static_cast<float>(ring));
    // Empties the list so that bullet(0) is the first butterfly of call 1, whatever call 0
    // appended.
    boss->bulletCommandList.clear();
    callAt(1);
    ASSERT_EQ(boss->bulletCommandList.size(), 12u);  // on a circle of 20, none near the ship
    const int b = rep.draw(1, 360);
    // Twelve slots lie 30 degrees apart, each pushed on by its own jitter: b = 100, j = 7, k = 2
    // gives a = 167. The flight direction is a separate draw and does not follow from the slot.
    for (size_t k = 0; k < 12; ++k) {
        const int j = rep.draw(1, 30);
        const int dx = rep.draw(-10, 10);
        const int dy = rep.draw(-10, 10);
        const int dir = rep.draw(1, 360);
        const float a = static_cast<float>(b + j + 30 * static_cast<int>(k));
        EXPECT_NEAR(bullet(k).x, 160 + 20 * MyMathUtil::cos(a) + dx, 1e-3) << k;
        EXPECT_NEAR(bullet(k).y, 340 + 20 * MyMathUtil::sin(a) + dy, 1e-3) << k;
        EXPECT_FLOAT_EQ(bullet(k).moveAngle, static_cast<float>(dir)) << k;
        EXPECT_EQ(bullet(k).bulletType, kEnemyBulletButterflyGreen) << k;
    }
    EXPECT_TRUE(rep.inStep());
}

TEST_F(Stage03DrawOrderTest, SecondBossSprayDrawsDirectionThenItsOffsets) {
    RandomReplay rep(1304);
    start(kEnemyBossS03B2, 13, kLevelHard);
    // Plays frames 0 to 300 to reach the spray. The replay takes just two numbers for that
    // stretch, so another draw in it would show as wrong values or an uneven count.
    run(0, 301);
    rep.draw(1, 360);  // the wander at 0
    rep.draw(1, 360);  // and at 300
    boss->bulletCommandList.clear();
    callAt(301);
    ASSERT_EQ(boss->bulletCommandList.size(), 1u);
    const int dir = rep.draw(1, 360);
    const int dx = rep.draw(-40, 40);
    const int dy = rep.draw(-40, 40);
    EXPECT_EQ(bullet(0).bulletType, kEnemyBulletMidBallBlue);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, static_cast<float>(dir));
    EXPECT_FLOAT_EQ(bullet(0).x, 160.0f + dx);
    EXPECT_FLOAT_EQ(bullet(0).y, 340.0f + dy);
    EXPECT_TRUE(rep.inStep());
}

TEST_F(Stage03DrawOrderTest, EvenFourthBossFlightDrawsSideThenTiltThenTheRingsTheirSpeeds) {
    RandomReplay rep(1305);
    start(kEnemyBossS03B4A, 12, kLevelNormal);
    callAt(0);
    const int side = rep.draw(1, 2);
    // Side 2 turns the tilt by half a circle: a draw of -12 becomes 168. The side is seen only
    // through this sum.
    const int tilt = rep.draw(-12, 12) + (side == 2 ? 180 : 0);
    EXPECT_EQ(boss->bulletVariable[10].i, tilt);
    const int r = rep.draw(1, 360);
    ASSERT_EQ(boss->bulletCommandList.size(), 5u);
    for (size_t j = 0; j < 5; ++j) {
        const int s = rep.draw(0, 4);
        EXPECT_FLOAT_EQ(bullet(j).moveAngle, static_cast<float>(r + 72 * static_cast<int>(j))) << j;
        EXPECT_FLOAT_EQ(bullet(j).speed, tenths(1, s)) << j;
    }
    EXPECT_TRUE(rep.inStep());
}

TEST_F(Stage03DrawOrderTest, LastBossFallingStarsDrawTheirKindOnceThenEachXTiltAndSpeed) {
    RandomReplay rep(1306);
    start(kEnemyBossS03B8, 17, kLevelNormal);
    // Life is set to three quarters before the first call; the driver cases for this phase at full
    // life expect fans and laser pairs instead.
    boss->vitalityIni = 1000;
    boss->vitality = 750;
    run(0, 3);
    boss->bulletCommandList.clear();
    callAt(3);
    ASSERT_EQ(boss->bulletCommandList.size(), 2u);
    // Nothing is discarded before this draw, so frames 0 to 2 must not draw at all. One kind
    // serves both stars: c = 1 is the red star itself, c = 7 the kind six values further on.
    const int c = rep.draw(1, 7);
    for (size_t k = 0; k < 2; ++k) {
        const int x = rep.draw(0, 320);
        const int j = rep.draw(-10, 10);
        const int v = rep.draw(0, 6);
        EXPECT_EQ(bullet(k).bulletType, kEnemyBulletSmallStarRed - 1 + c) << k;
        EXPECT_FLOAT_EQ(bullet(k).x, static_cast<float>(x)) << k;
        EXPECT_FLOAT_EQ(bullet(k).y, 500) << k;
        // Half-degree steps keep the fall within 5 degrees of 270: j = -10 gives 265, j = 10 gives
        // 275.
        EXPECT_FLOAT_EQ(bullet(k).moveAngle, static_cast<float>(270 + 0.5 * j)) << k;
        EXPECT_FLOAT_EQ(bullet(k).speed, tenths(0.6f, v)) << k;
    }
    EXPECT_TRUE(rep.inStep());
}

}  // namespace
