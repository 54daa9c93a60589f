// Fingerprints of the stage-7 boss bodies, each boss fought through the real
// phase driver: the frames on which each phase's shots appear and how many
// each emission makes, and the walls, shakes, flights, familiars and sounds
// that go with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/my_math_util.h"
#include "enemies/enemy_kind.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "player/my_bullet_kind.h"
#include "player/my_ship.h"
#include "shots/enemy_bullet_kind.h"
#include "stage_clock.h"

namespace {

using stageclock::Clock;
using stageclock::joined;
using stageclock::steps;
using V = std::vector<int>;
using C = std::vector<size_t>;
constexpr int any = -1;

// n copies of a count, then the rest.
C repeat(std::initializer_list<std::pair<size_t, size_t>> runs) {
    C c;
    for (const auto& [n, each] : runs) c.insert(c.end(), n, each);
    return c;
}

class Stage07DriverTest : public StageDriverTest {
protected:
    Stage07DriverTest() : StageDriverTest(17) {}
};

const Clock kClocks[] = {
    // First boss: wedge rings fired twice, the second volley a frame later.
    {"57/11 E", kEnemyBossS07B1, 11, kLevelEasy, 182, 0, kEnemyBulletWedgePurple, V{0, 1, 90, 91, 180, 181}, {}, 12},
    {"57/11 L", kEnemyBossS07B1, 11, kLevelLunatic, 62, 0, kEnemyBulletWedgePurple, V{0, 1, 30, 31, 60, 61}, {}, 24},
    {"57/13 N", kEnemyBossS07B1, 13, kLevelNormal, 62, 0, kEnemyBulletWedgePurple, V{0, 1, 60, 61}, {}, 8},
    // Groups of five circling rice; the beam fans every 400, 8 or 14 wide.
    {"57/12 rice E", kEnemyBossS07B1, 12, kLevelEasy, 49, 0, any, steps(0, 48, 16), {}, 5},
    {"57/12 rice L", kEnemyBossS07B1, 12, kLevelLunatic, 21, 0, any, steps(0, 20, 4), {}, 5},
    {"57/12 beams E", kEnemyBossS07B1, 12, kLevelEasy, 401, 2, any, V{0, 400}, {}, 8},
    {"57/12 beams H", kEnemyBossS07B1, 12, kLevelHard, 399, 2, any, V{0}, {}, 14},
    // Butterfly bursts on the multiples of 4 in the first 32 frames of each
    // cycle (the Normal cycle at 250 bursts from 252), big rings from 101 in
    // volleys five frames apart.
    {"57/14 N", kEnemyBossS07B1, 14, kLevelNormal, 300, 0, any,
     joined(joined(steps(0, 28, 4), V{101, 106, 111, 116}), steps(252, 280, 4)),
     repeat({{8, 32}, {4, 10}, {8, 32}}), 0},
    {"57/14 L", kEnemyBossS07B1, 14, kLevelLunatic, 160, 0, any, joined(steps(0, 28, 4), V{152, 156}), {}, 48},
    // Second boss.
    {"58/11 E", kEnemyBossS07B2, 11, kLevelEasy, 181, 0, kEnemyBulletWedgeRed, steps(0, 180, 36), {}, 10},
    // Fans on the multiples of 80 whose remainder by 500 is at most 439: none
    // at 480, none at 500.
    {"58/12 H", kEnemyBossS07B2, 12, kLevelHard, 700, 0, kEnemyBulletBigBallBlue,
     V{0, 80, 160, 240, 320, 400, 560, 640}, {}, 18},
    // The rule, not a count of five per later 500 frames: six again in
    // 1500..1999.
    {"58/12 N", kEnemyBossS07B2, 12, kLevelNormal, 2000, 0, kEnemyBulletBigBallBlue,
     V{0, 80, 160, 240, 320, 400, 560, 640, 720, 800, 880, 1040, 1120, 1200, 1280, 1360, 1520, 1600, 1680, 1760, 1840,
       1920},
     {}, 12},
    // The pair fires twice, the second volley two frames later.
    {"58/13 E", kEnemyBossS07B2, 13, kLevelEasy, 23, 0, kEnemyBulletWedgeBlue, V{0, 2, 10, 12, 20, 22}, {}, 2},
    {"58/13 N", kEnemyBossS07B2, 13, kLevelNormal, 10, 0, kEnemyBulletWedgeBlue, steps(0, 8, 2), {}, 2},
    {"58/14 notes E", kEnemyBossS07B2, 14, kLevelEasy, 181, 0, kEnemyBulletNoteGreen, V{0, 90, 180}, {}, 24},
    {"58/14 notes H", kEnemyBossS07B2, 14, kLevelHard, 91, 0, kEnemyBulletNoteGreen, V{0, 45, 90}, {}, 24},
    {"58/14 fans E", kEnemyBossS07B2, 14, kLevelEasy, 302, 0, kEnemyBulletBigBallRed, V{101, 301}, {}, 5},
    {"58/14 fans H", kEnemyBossS07B2, 14, kLevelHard, 402, 0, kEnemyBulletBigBallRed, V{101, 401}, {}, 9},
    // Third boss: stream A in the first 150 frames of every 200, stream B in
    // every other window from 200, both on the same beat.
    {"59/11 A E", kEnemyBossS07B3, 11, kLevelEasy, 360, 0, kEnemyBulletKunaiYellow,
     joined(steps(0, 144, 18), steps(216, 342, 18)), {}, 3},
    {"59/11 B E", kEnemyBossS07B3, 11, kLevelEasy, 400, 0, kEnemyBulletKunaiRed, steps(200, 344, 18), {}, 9},
    {"59/11 B L", kEnemyBossS07B3, 11, kLevelLunatic, 350, 0, kEnemyBulletKunaiRed, steps(200, 344, 6), {}, 12},
    // A line's records fire twice, 8 frames apart, each 2 i frames late.
    {"59/12 line E", kEnemyBossS07B3, 12, kLevelEasy, 60, 0, any, steps(0, 58, 2), repeat({{4, 1}, {26, 2}}), 0},
    {"59/13 A E", kEnemyBossS07B3, 13, kLevelEasy, 100, 0, kEnemyBulletKunaiCyan, steps(0, 90, 18), {}, 2},
    {"59/13 B E", kEnemyBossS07B3, 13, kLevelEasy, 150, 0, kEnemyBulletKunaiRed, steps(1, 145, 18), {}, 9},
    {"59/13 B L", kEnemyBossS07B3, 13, kLevelLunatic, 152, 0, kEnemyBulletKunaiRed, steps(1, 145, 6), {}, 12},
    // Fourth boss: both sides in the first cycle, left only in the second,
    // right only in the third (three records a lone side on Hard).
    {"60/11 E", kEnemyBossS07B4, 11, kLevelEasy, 120, 0, any, steps(0, 117, 3), {}, 4},
    {"60/11 H", kEnemyBossS07B4, 11, kLevelHard, 720, 0, any,
     joined(joined(steps(0, 119, 1), steps(300, 419, 1)), steps(600, 719, 1)), repeat({{120, 4}, {120, 3}, {120, 3}}),
     0},
    // Drops from 0, the kunai spiral from 1.
    {"60/12 N", kEnemyBossS07B4, 12, kLevelNormal, 26, 0, any, V{0, 1, 9, 12, 17, 24, 25}, {}, 4},
    {"60/13 E", kEnemyBossS07B4, 13, kLevelEasy, 91, 0, kEnemyBulletKnifeBlue, steps(0, 90, 18), {}, 3},
    {"60/15 N", kEnemyBossS07B4, 15, kLevelNormal, 130, 0, kEnemyBulletRiceCyan,
     joined(steps(0, 36, 4), steps(92, 128, 4)), {}, 16},
    // Fifth boss: the even arrows of a ring at once, the odd ones a frame later.
    {"61/11 E", kEnemyBossS07B5, 11, kLevelEasy, 100, 0, kEnemyBulletArrowBlue,
     joined(steps(0, 90, 10), steps(1, 91, 10)), C{8, 7, 8, 7, 8, 7, 8, 7, 8, 7, 8, 7, 8, 7, 8, 7, 8, 7, 8, 7}, 0},
    {"61/11 L", kEnemyBossS07B5, 11, kLevelLunatic, 300, 0, kEnemyBulletArrowBlue,
     joined(steps(0, 90, 10), steps(1, 91, 10)), {}, 30},
    {"61/13 N", kEnemyBossS07B5, 13, kLevelNormal, 12, 0, kEnemyBulletArrowBlue, V{0, 1, 10, 11}, {}, 12},
    {"61/15 H", kEnemyBossS07B5, 15, kLevelHard, 2, 0, kEnemyBulletArrowBlue, V{0, 1}, C{23, 22}, 0},
    // Flames in volleys three frames apart, drops two frames apart.
    {"61/12 flames E", kEnemyBossS07B5, 12, kLevelEasy, 25, 0, kEnemyBulletFlameBlue, V{0, 3, 6, 18, 21, 24}, {}, 3},
    {"61/12 drops E", kEnemyBossS07B5, 12, kLevelEasy, 21, 0, kEnemyBulletDropBlue, V{0, 2, 18, 20}, {}, 4},
    {"61/12 drops H", kEnemyBossS07B5, 12, kLevelHard, 14, 0, kEnemyBulletDropBlue, V{0, 2, 4, 9, 11, 13}, {}, 5},
    {"61/14 E", kEnemyBossS07B5, 14, kLevelEasy, 240, 0, kEnemyBulletTalismanGreen,
     joined(steps(0, 32, 8), steps(200, 232, 8)), {}, 4},
    {"61/14 N", kEnemyBossS07B5, 14, kLevelNormal, 200, 0, kEnemyBulletTalismanGreen,
     joined(steps(0, 36, 6), steps(162, 198, 6)), {}, 4},
    // The third cycle, from 320, has room for six only.
    {"61/14 N third", kEnemyBossS07B5, 14, kLevelNormal, 360, 0, kEnemyBulletTalismanGreen,
     joined(joined(steps(0, 36, 6), steps(162, 198, 6)), steps(324, 354, 6)), {}, 4},
    {"61/16 trail E", kEnemyBossS07B5, 16, kLevelEasy, 61, 0, kEnemyBulletRiceBlue, steps(0, 60, 6), {}, 1},
    {"61/16 balls E", kEnemyBossS07B5, 16, kLevelEasy, 60, 0, kEnemyBulletMidBallBlue, V{31, 41, 51}, {}, 3},
    {"61/16 rings E", kEnemyBossS07B5, 16, kLevelEasy, 604, 0, kEnemyBulletTalismanBlue, V{603}, {}, 12},
    {"61/17 lines E", kEnemyBossS07B5, 17, kLevelEasy, 150, 0, kEnemyBulletMidBallBlue, steps(0, 118, 2), {}, 4},
    {"61/17 lines L", kEnemyBossS07B5, 17, kLevelLunatic, 150, 0, kEnemyBulletMidBallBlue, steps(0, 118, 2), {}, 8},
    {"61/17 pairs E", kEnemyBossS07B5, 17, kLevelEasy, 600, 0, kEnemyBulletTalismanPurple, steps(150, 564, 9), {}, 8},
    {"61/17 pairs L", kEnemyBossS07B5, 17, kLevelLunatic, 600, 0, kEnemyBulletTalismanPurple, steps(150, 564, 6),
     {}, 16},
    // Sixth boss.
    {"63/11 E", kEnemyBossS07B6, 11, kLevelEasy, 300, 0, kEnemyBulletMidBallRed, steps(0, 237, 3), {}, 3},
    {"63/11 N", kEnemyBossS07B6, 11, kLevelNormal, 300, 0, kEnemyBulletMidBallRed, steps(0, 222, 2), {}, 3},
    {"63/11 H", kEnemyBossS07B6, 11, kLevelHard, 300, 0, kEnemyBulletMidBallRed, steps(0, 199, 1), {}, 3},
    {"63/11 L", kEnemyBossS07B6, 11, kLevelLunatic, 300, 0, kEnemyBulletMidBallRed, steps(0, 223, 1), {}, 3},
    {"63/12 E", kEnemyBossS07B6, 12, kLevelEasy, 40, 0, kEnemyBulletSmallBallRed, V{0, 18, 36}, {}, 3},
    {"63/13 E", kEnemyBossS07B6, 13, kLevelEasy, 300, 0, kEnemyBulletMidBallYellow, steps(0, 222, 6), {}, 3},
    // The second cycle starts off the beat: 37 rings from 402.
    {"63/13 E second", kEnemyBossS07B6, 13, kLevelEasy, 700, 0, kEnemyBulletMidBallYellow,
     joined(steps(0, 222, 6), steps(402, 618, 6)), {}, 3},
    {"63/14 E", kEnemyBossS07B6, 14, kLevelEasy, 152, 0, kEnemyBulletSmallBallBlue, V{0, 1, 150, 151}, {}, 10},
    {"63/15 A E", kEnemyBossS07B6, 15, kLevelEasy, 240, 0, kEnemyBulletMidBallPurple, steps(0, 234, 18), {}, 4},
    {"63/15 B E", kEnemyBossS07B6, 15, kLevelEasy, 240, 0, kEnemyBulletMidBallRed, steps(1, 235, 18), {}, 4},
    {"63/16 E", kEnemyBossS07B6, 16, kLevelEasy, 181, 0, kEnemyBulletGlowYellow, V{0, 90, 180}, {}, 10},
    {"63/17 E", kEnemyBossS07B6, 17, kLevelEasy, 302, 0, kEnemyBulletGlowYellow, V{90, 101, 290, 301}, {}, 6},
    // Last boss: three arrow rings a frame apart, the bloom's rings three
    // frames apart 120 frames on.
    {"62/11 arrows E", kEnemyBossS07B7, 11, kLevelEasy, 10, 0, kEnemyBulletArrowYellow, V{0, 1, 2}, {}, 10},
    {"62/11 bloom E", kEnemyBossS07B7, 11, kLevelEasy, 130, 0, kEnemyBulletTinyBall2Blue, V{120, 123, 126}, {}, 80},
    {"62/11 arrows H", kEnemyBossS07B7, 11, kLevelHard, 203, 0, kEnemyBulletArrowYellow, V{0, 1, 2, 200, 201, 202},
     {}, 24},
    {"62/11 bloom H", kEnemyBossS07B7, 11, kLevelHard, 200, 0, kEnemyBulletTinyBall2Blue, V{120, 123, 126}, {}, 192},
    {"62/13 arrows E", kEnemyBossS07B7, 13, kLevelEasy, 10, 0, kEnemyBulletArrowYellow, V{0, 1}, {}, 15},
    // One group and one direction a frame: 2 x 8 frames.
    {"62/13 bloom E", kEnemyBossS07B7, 13, kLevelEasy, 140, 0, kEnemyBulletTinyBall2Blue, steps(120, 135, 1), {}, 15},
    {"62/15 arrows N", kEnemyBossS07B7, 15, kLevelNormal, 100, 0, kEnemyBulletArrowYellow, V{0, 1, 2}, {}, 20},
    {"62/15 bloom N", kEnemyBossS07B7, 15, kLevelNormal, 130, 0, kEnemyBulletTinyBall2Blue, V{120, 123, 126}, {},
     160},
    {"62/12 beams E", kEnemyBossS07B7, 12, kLevelEasy, 120, 2, any, V{0, 40, 80}, {}, 1},
    {"62/12 stars E", kEnemyBossS07B7, 12, kLevelEasy, 140, 0, kEnemyBulletSmallStarRed,
     joined(joined(steps(50, 54, 1), steps(90, 94, 1)), steps(130, 134, 1)), {}, 8},
    {"62/14 beams E", kEnemyBossS07B7, 14, kLevelEasy, 220, 2, any, steps(0, 210, 30), {}, 3},
    {"62/14 rings E", kEnemyBossS07B7, 14, kLevelEasy, 153, 0, kEnemyBulletTalismanOrange,
     V{31, 32, 91, 92, 151, 152}, {}, 8},
    // Arms with even numbers wait a frame: two arms of 16 at f + 1, one at f.
    {"62/16 E", kEnemyBossS07B7, 16, kLevelEasy, 202, 0, any, V{0, 1, 200, 201}, C{16, 32, 16, 32}, 0},
    {"62/17 E", kEnemyBossS07B7, 17, kLevelEasy, 62, 0, any, joined(steps(0, 5, 1), V{61}),
     C{12, 12, 12, 12, 12, 12, 10}, 0},
};

class Stage07ClockTest : public Stage07DriverTest, public ::testing::WithParamInterface<Clock> {};

TEST_P(Stage07ClockTest, PhaseFiresOnItsClock) { checkClock(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Stage7, Stage07ClockTest, ::testing::ValuesIn(kClocks), stageclock::clockName);

// The wall enters from one edge a unit a frame for 120 frames of every 300
// from frame 120, the side alternating; phase 11 starts on the right, phase
// 13 on the left. Each wall starts with the charge sound.
TEST_F(Stage07DriverTest, WallSweepsInFromAlternateSides) {
    struct Spot { int phase, f, effect, wallX; };
    const Spot spots[] = {
        {11, 121, 33, 320}, {11, 180, 33, 261}, {11, 240, 33, 201}, {11, 241, 0, -1}, {11, 420, 0, -1},
        {11, 421, 34, 0},   {11, 540, 34, 119}, {11, 541, 0, -1},   {13, 120, 0, -1}, {13, 121, 34, 0},
        {13, 421, 33, 320},
    };
    int phase = 0;
    for (const Spot& s : spots) {
        if (s.phase != phase) {
            if (phase) TearDown(), SetUp();
            phase = s.phase;
            ASSERT_NE(fight(kEnemyBossS07B2, phase, kLevelEasy), nullptr);
        }
        runTo(s.f);
        EXPECT_EQ(game->getGameEffect(), s.effect) << s.phase << " at " << s.f;
        if (s.wallX >= 0) {
            EXPECT_EQ(game->effectWallX, s.wallX) << s.phase << " at " << s.f;
        }
    }
    EXPECT_EQ(plays("se_e_charge.m4a"), 2u);
}

// After every fan the screen is moved to three small offsets two frames apart
// and put back on the fourth shake.
TEST_F(Stage07DriverTest, FanShakesTheScreenThreeTimesAndPutsItBack) {
    ASSERT_NE(fight(kEnemyBossS07B2, 12, kLevelEasy), nullptr);
    bool moved = false;
    for (const int f : {81, 82, 83, 84, 85, 86}) {
        runTo(f);
        const eng::Vec2 p = game->getPosition();
        EXPECT_LE(std::fabs(p.x), 5) << f;
        EXPECT_LE(std::fabs(p.y), 5) << f;
        moved = moved || p.x != 0 || p.y != 0;
    }
    EXPECT_TRUE(moved);
    runTo(87);
    EXPECT_EQ(game->getPosition(), eng::Vec2(0, 0));
    // Nothing shakes on the frames with no fan.
    runTo(481);
    EXPECT_EQ(game->getPosition(), eng::Vec2(0, 0));
}

TEST_F(Stage07DriverTest, PhaseChangeDuringAShakePutsTheScreenBack) {
    Enemy* boss = fight(kEnemyBossS07B2, 12, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    runTo(83);
    game->setPosition(eng::Vec2{4, -3});  // as a shake leaves it
    boss->damage(boss->vitality + 1, static_cast<kMyBullet>(0));
    EXPECT_EQ(boss->bossPhase, 13);
    EXPECT_EQ(game->getPosition(), eng::Vec2(0, 0));
}

// The sixth boss spirals out from (160, 340) a unit and a degree a frame and
// then circles it at radius 100; three look-alikes join her on the first
// frame, with the boom.
TEST_F(Stage07DriverTest, SixthBossCirclesWithThreeLookAlikes) {
    Enemy* boss = fight(kEnemyBossS07B6, 17, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    for (const int n : {0, 1, 50, 100, 190}) {
        runTo(n + 1);
        const float r = static_cast<float>(std::min(n, 100));
        const float a = static_cast<float>(n + 315);
        EXPECT_NEAR(boss->getPositionX(), 160 + r * MyMathUtil::cos(a), 1e-3) << n;
        EXPECT_NEAR(boss->getPositionY(), 340 + r * MyMathUtil::sin(a), 1e-3) << n;
        if (n == 0) {
            EXPECT_EQ(familiars(1070607), 3);
            EXPECT_EQ(plays("se_e_boon.m4a"), 1u);
        }
    }
}

TEST_F(Stage07DriverTest, FourthBossBringsOneFamiliarInEachOfItsFamiliarPhases) {
    struct Case { int phase, patternId; };
    for (const Case k : {Case{13, 1070403}, Case{15, 1070405}}) {
        ASSERT_NE(fight(kEnemyBossS07B4, k.phase, kLevelNormal), nullptr);
        runTo(1);
        EXPECT_EQ(familiars(k.patternId), 1) << k.phase;
        runTo(200);
        EXPECT_EQ(familiars(k.patternId), 1) << k.phase;
        TearDown();
        SetUp();
    }
}

// The rainbow rings come every 200 frames at full life on Easy, every 150 from
// half life on (exactly half included).
TEST_F(Stage07DriverTest, RainbowRingsComeFasterFromHalfLife) {
    Enemy* boss = fight(kEnemyBossS07B7, 16, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    runTo(1);
    ASSERT_EQ(boss->vitalityIni % 2, 0);
    boss->vitality = boss->vitalityIni / 2;
    runTo(152);
    std::vector<int> frames;
    for (const auto& [f, n] : perFrame(Shot::Bullet)) frames.push_back(f);
    EXPECT_EQ(frames, (V{0, 1, 150, 151}));
}

// The talisman circles leave out the points within 30 units of the ship; a
// ship parked on the boss is far from all of them.
TEST_F(Stage07DriverTest, TalismanCirclesAreWholeAwayFromTheShip) {
    Enemy* boss = fight(kEnemyBossS07B4, 14, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    runTo(1);
    game->myShip->setPosition(boss->getPosition());
    runTo(270);
    const auto m = perFrame(Shot::Bullet);
    EXPECT_EQ(m.size(), 90u);  // f % 3 == 0 in 0..269
    for (const auto& [f, n] : m) EXPECT_EQ(n, 6u) << f;
}

}  // namespace
