// Fingerprints of the stage-4 boss bodies, each boss fought through the real
// phase driver: the frames on which each phase's shots appear, how many each
// emission makes, and the sounds, effects and familiars that go with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage_clock.h"
#include "engine/platform/audio_engine.h"
#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using stageclock::Clock;
using stageclock::joined;
using stageclock::steps;

class Stage04DriverTest : public StageDriverTest {
protected:
    Stage04DriverTest() : StageDriverTest(14) {}
};

std::vector<int> talismanVolleys(int every, int upTo) {
    std::vector<int> v;
    for (int f = 0; f <= upTo; f += every) {
        v.push_back(f);
        v.push_back(f + 2);  // the second, slower volley two frames later
    }
    return v;
}

using V = std::vector<int>;
using C = std::vector<size_t>;
constexpr int any = -1;
const Clock kClocks[] = {
    // First boss. Aimed fans every 4 in [0, 79], 2 x 3 ways; the first ring
    // pair at 90, its second layer 24 frames later.
    {"36/11 fans", kEnemyBossS04B1, 11, kLevelEasy, 90, 0, kEnemyBulletRiceRed, steps(0, 76, 4), {}, 6},
    {"36/11 rings", kEnemyBossS04B1, 11, kLevelEasy, 190, 0, kEnemyBulletRingBlue, V{90, 114, 160, 184}, {}, 10},
    {"36/11 rings L", kEnemyBossS04B1, 11, kLevelLunatic, 130, 0, kEnemyBulletRingBlue, steps(90, 122, 8), {}, 30},
    // Even rings at 0 (four layers 9 apart), odd at 70 (three, 15 apart);
    // the mirrored spirals from 140, two fans of six.
    {"36/13 rings", kEnemyBossS04B1, 13, kLevelEasy, 150, 0, kEnemyBulletRingBlue, V{0, 9, 18, 27, 70, 85, 100},
     {}, 10},
    {"36/13 spirals", kEnemyBossS04B1, 13, kLevelEasy, 153, 0, kEnemyBulletRiceRed, V{140, 146, 152}, {}, 12},
    // Rows every 6 in [0, 179] of each 200; the next cycle's first at 204.
    {"36/12 rows", kEnemyBossS04B1, 12, kLevelNormal, 205, 0, any, joined(steps(0, 174, 6), V{204}), {}, 0},
    {"36/14 spray", kEnemyBossS04B1, 14, kLevelEasy, 300, 0, kEnemyBulletRingRed, steps(61, 169, 18), {}, 5},
    {"36/14 spray L", kEnemyBossS04B1, 14, kLevelLunatic, 70, 0, kEnemyBulletRingRed, V{61, 67}, {}, 10},
    {"36/14 lasers", kEnemyBossS04B1, 14, kLevelEasy, 340, 1, any, V{0, 336}, {}, 18},
    {"36/14 lasers L", kEnemyBossS04B1, 14, kLevelLunatic, 48, 1, any, V{0, 16, 32}, {}, 30},
    // Second boss: talisman pairs (2 x 7, fired twice) and, from 121, the
    // aimed purple ring of Hard.
    {"37/11 pairs", kEnemyBossS04B2, 11, kLevelHard, 125, 0, kEnemyBulletTalismanBlue, talismanVolleys(6, 120),
     {}, 7},
    {"37/11 ring", kEnemyBossS04B2, 11, kLevelHard, 300, 0, kEnemyBulletMidBallPurple, V{121, 271}, {}, 9},
    {"37/11 no ring E", kEnemyBossS04B2, 11, kLevelEasy, 300, 0, kEnemyBulletMidBallPurple, V{}, {}, 0},
    {"37/12 rows", kEnemyBossS04B2, 12, kLevelEasy, 300, 0, any, steps(0, 117, 9), {}, 0},
    {"37/13 pairs", kEnemyBossS04B2, 13, kLevelEasy, 123, 0, kEnemyBulletTalismanRed, talismanVolleys(12, 120),
     {}, 7},
    {"37/13 ring", kEnemyBossS04B2, 13, kLevelEasy, 300, 0, kEnemyBulletTalismanPurple, V{121, 211}, {}, 7},
    {"37/14 circle", kEnemyBossS04B2, 14, kLevelNormal, 13, 0, any, V{0, 6, 12}, {}, 18},
    // Third boss: aimed bursts at 41 and 61 (Normal twice, 5 frames apart);
    // corner fans of 21 or 28 flames; the green spread from 161.
    {"38/11 aimed", kEnemyBossS04B3, 11, kLevelNormal, 230, 0, kEnemyBulletMidBallBlue,
     V{41, 46, 61, 66, 201, 206, 221, 226}, {}, 3},
    {"38/12 fans", kEnemyBossS04B3, 12, kLevelEasy, 125, 0, kEnemyBulletFlameBlue, V{0, 54, 108}, {}, 21},
    {"38/12 fans L", kEnemyBossS04B3, 12, kLevelLunatic, 41, 0, kEnemyBulletFlameBlue, V{0, 20, 40}, {}, 28},
    {"38/12 ball", kEnemyBossS04B3, 12, kLevelEasy, 500, 0, kEnemyBulletMidBallBlue, V{121, 421}, {}, 1},
    {"38/13 aimed", kEnemyBossS04B3, 13, kLevelHard, 360, 0, kEnemyBulletMidBallBlue, V{151, 156, 351, 356}, {}, 5},
    {"38/15 streams", kEnemyBossS04B3, 15, kLevelEasy, 170, 0, kEnemyBulletFlameBlue, steps(0, 165, 11), {}, 16},
    {"38/15 spread", kEnemyBossS04B3, 15, kLevelEasy, 170, 0, kEnemyBulletMidBallGreen, V{161, 166}, {}, 5},
    // Fourth boss: bursts of two sheets, the second a frame late; series B
    // from 161 (Easy). Hard: four sheets, B on the multiples of 9 from 101.
    {"39/11 E", kEnemyBossS04B4, 11, kLevelEasy, 200, 0, any,
     V{0, 1, 12, 13, 24, 25, 36, 37, 161, 162, 173, 174, 185, 186, 197, 198}, {}, 12},
    {"39/11 H", kEnemyBossS04B4, 11, kLevelHard, 118, 0, any, joined(joined(steps(0, 63, 9), steps(1, 64, 9)),
                                                                     V{108, 109, 117}), {}, 24},
    {"39/12 beams", kEnemyBossS04B4, 12, kLevelEasy, 400, 2, any, steps(0, 60, 12), C{1, 2, 2, 2, 2, 2}, 0},
    {"39/12 fans", kEnemyBossS04B4, 12, kLevelEasy, 201, 0, kEnemyBulletWedgeRed, V{1, 101}, {}, 11},
    {"39/13 E", kEnemyBossS04B4, 13, kLevelEasy, 40, 0, any, V{0, 5, 6, 30, 35, 36}, C{24, 12, 12, 24, 12, 12}, 0},
    {"39/14 E", kEnemyBossS04B4, 14, kLevelEasy, 60, 0, any, V{0, 1, 2, 30, 31, 32}, C{5, 5, 5, 5, 17, 5}, 0},
    {"39/15 beams", kEnemyBossS04B4, 15, kLevelEasy, 61, 2, any, V{0, 30, 60}, {}, 2},
    {"39/15 lasers L", kEnemyBossS04B4, 15, kLevelLunatic, 31, 1, any, V{0, 10, 20, 30}, {}, 2},
    // Fifth boss.
    {"40/11 streams", kEnemyBossS04B5, 11, kLevelEasy, 40, 0, any, V{0, 2, 4, 6, 36, 38}, {}, 4},
    {"40/12 bursts", kEnemyBossS04B5, 12, kLevelLunatic, 13, 0, any, V{0, 6, 12}, {}, 30},
    {"40/13 A", kEnemyBossS04B5, 13, kLevelEasy, 30, 0, kEnemyBulletHailBlue, V{0, 2, 4, 6, 20, 22, 24, 26}, {}, 4},
    {"40/13 B", kEnemyBossS04B5, 13, kLevelEasy, 100, 0, kEnemyBulletHailRed, V{91, 93, 95, 97}, {}, 4},
    {"40/14 spiral", kEnemyBossS04B5, 14, kLevelEasy, 360, 0, any, joined(steps(0, 90, 10), V{350}), {}, 10},
    {"40/15 A and B", kEnemyBossS04B5, 15, kLevelEasy, 10, 0, any, steps(0, 9, 1), {}, 8},
    {"40/16 rings", kEnemyBossS04B5, 16, kLevelEasy, 150, 0, kEnemyBulletRingGreen, V{1, 25, 121, 145}, {}, 10},
    {"40/16 beans", kEnemyBossS04B5, 16, kLevelEasy, 19, 0, kEnemyBulletBeanCyan, V{0, 9, 18}, {}, 1},
    {"40/17 mines E", kEnemyBossS04B5, 17, kLevelEasy, 16, 0, any, V{0, 5, 10, 15}, C{15, 12, 12, 15}, 0},
    {"40/17 mines H", kEnemyBossS04B5, 17, kLevelHard, 7, 0, any, V{0, 3, 6}, {}, 15},
    // Sixth boss.
    {"42/11 rings", kEnemyBossS04B6, 11, kLevelEasy, 121, 0, any, V{0, 3, 60, 63, 120}, {}, 12},
    {"42/12 beams", kEnemyBossS04B6, 12, kLevelEasy, 161, 2, any, V{0, 80, 160}, {}, 1},
    {"42/13 rings", kEnemyBossS04B6, 13, kLevelEasy, 161, 0, any, V{0, 5, 160}, {}, 10},
    {"42/14 sheets N", kEnemyBossS04B6, 14, kLevelNormal, 561, 0, any, V{0, 40, 80, 480, 520, 560}, {}, 30},
    {"42/15 rings", kEnemyBossS04B6, 15, kLevelLunatic, 31, 0, any, V{0, 3, 6, 9, 30}, {}, 30},
    {"42/16 circles", kEnemyBossS04B6, 16, kLevelEasy, 200, 0, any, steps(0, 162, 18),
     C{8, 8, 8, 8, 6, 6, 6, 4, 4, 4}, 0},
    {"42/16 circles L", kEnemyBossS04B6, 16, kLevelLunatic, 200, 0, any, steps(0, 114, 6),
     C{24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18}, 0},
    {"42/16 big rings", kEnemyBossS04B6, 16, kLevelHard, 700, 0, kEnemyBulletBigBallBlue,
     V{200, 220, 240, 260, 600, 620, 640, 660}, {}, 18},
    {"42/17 E", kEnemyBossS04B6, 17, kLevelEasy, 80, 0, any, joined(steps(0, 78, 6), V{61, 79}),
     C{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 2, 8, 8, 8, 2}, 0},
    {"42/17 N", kEnemyBossS04B6, 17, kLevelNormal, 7, 0, any, V{0, 1, 6}, C{8, 4, 8}, 0},
    // Last boss.
    {"41/11 rings", kEnemyBossS04B7, 11, kLevelEasy, 55, 0, any, V{0, 28, 54}, {}, 15},
    {"41/12 rows", kEnemyBossS04B7, 12, kLevelEasy, 150, 0, kEnemyBulletFlameBlue, V{0, 18, 36, 54, 144}, {}, 7},
    {"41/12 drops", kEnemyBossS04B7, 12, kLevelEasy, 150, 0, kEnemyBulletSmallBallCyan, V{1, 37, 73, 109, 145},
     {}, 3},
    {"41/13 E", kEnemyBossS04B7, 13, kLevelEasy, 41, 0, any, V{0, 1, 10, 20, 21, 30}, C{20, 6, 20, 20, 6, 20}, 0},
    {"41/14 knives", kEnemyBossS04B7, 14, kLevelLunatic, 11, 0, any, V{0, 5, 10}, {}, 24},
    {"41/15 stream", kEnemyBossS04B7, 15, kLevelEasy, 31, 0, any, joined(steps(0, 14, 2), V{30}), {}, 3},
    {"41/16 lasers", kEnemyBossS04B7, 16, kLevelEasy, 320, 1, any, V{0, 20, 40, 60, 80, 100, 300}, {}, 1},
    {"41/16 rings", kEnemyBossS04B7, 16, kLevelEasy, 200, 0, any, V{1, 91, 181}, {}, 10},
    {"41/17 full life", kEnemyBossS04B7, 17, kLevelEasy, 62, 0, any, joined(steps(0, 60, 12), V{61}),
     C{12, 12, 12, 12, 12, 12, 10}, 0},
};
class Stage04ClockTest : public Stage04DriverTest, public ::testing::WithParamInterface<Clock> {};

TEST_P(Stage04ClockTest, PhaseFiresOnItsClock) { checkClock(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Stage4, Stage04ClockTest, ::testing::ValuesIn(kClocks), stageclock::clockName);


TEST_F(Stage04DriverTest, SprayThatCannotFireStillSoundsAndLeavesNothingPending) {
    // Easy: 15 emissions a window, the last five with no volley to fire.
    Enemy* boss = fight(kEnemyBossS04B3, 11, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    runTo(90);
    EXPECT_EQ(plays("se_e_shot_02.m4a"), 15u);
    runTo(149);
    EXPECT_TRUE(boss->bulletCommandList.empty()) << boss->bulletCommandList.size();
    // 5 + 5 + 4 + 4 + 3 + 3 + 2 + 2 + 1 + 1 volleys, each on a frame of its own.
    EXPECT_EQ(perFrame(Shot::Bullet, kEnemyBulletShellBlue).size(), 30u);
}

TEST_F(Stage04DriverTest, EllipseFlightIsTheBossesOwnPosition) {
    Enemy* boss = fight(kEnemyBossS04B2, 14, kLevelNormal);
    ASSERT_NE(boss, nullptr);
    struct Spot { int f; float x, y; };
    for (const Spot s : {Spot{0, 160, 340}, Spot{150, 300, 260}, Spot{300, 160, 180}, Spot{450, 20, 260},
                         Spot{600, 160, 340}}) {
        runTo(s.f + 1);
        EXPECT_NEAR(boss->getPositionX(), s.x, 1e-2) << s.f;
        EXPECT_NEAR(boss->getPositionY(), s.y, 1e-2) << s.f;
    }
}

TEST_F(Stage04DriverTest, CurtainCardSwitchesTheEffectEvery200Frames) {
    ASSERT_NE(fight(kEnemyBossS04B4, 12, kLevelHard), nullptr);
    struct Toggle { int f, effect; };
    for (const Toggle t : {Toggle{1, 23}, Toggle{199, 23}, Toggle{201, 0}, Toggle{401, 23}, Toggle{601, 0}}) {
        runTo(t.f);
        EXPECT_EQ(game->getGameEffect(), t.effect) << t.f;
    }
}

TEST_F(Stage04DriverTest, ClockCardTicksAndChimesWithEachStream) {
    ASSERT_NE(fight(kEnemyBossS04B3, 15, kLevelEasy), nullptr);
    runTo(310);
    EXPECT_EQ(plays("se_e_shot_02.m4a"), 31u);  // f = 0, 10, ..., 300
    EXPECT_EQ(plays("se_e_jingle.m4a"), 2u);    // the streams of 0 and 300
}

TEST_F(Stage04DriverTest, ClockCardStreamsAreSilentOnLunatic) {
    ASSERT_NE(fight(kEnemyBossS04B3, 15, kLevelLunatic), nullptr);
    runTo(310);
    EXPECT_EQ(plays("se_e_shot_02.m4a"), 31u);
    EXPECT_EQ(plays("se_e_jingle.m4a"), 0u);
    EXPECT_EQ(perFrame(Shot::Bullet, kEnemyBulletFlameBlue).count(300), 1u);  // its third stream, at f 300
}

TEST_F(Stage04DriverTest, FamiliarsBurstAtTheEdgeWithShellsAndFourBeams) {
    ASSERT_NE(fight(kEnemyBossS04B3, 14, kLevelHard), nullptr);
    // One every 10 frames; none of them can have reached an edge 100 units
    // away yet, and the boss itself fires nothing.
    runTo(60);
    EXPECT_EQ(familiars(1040304), 6);
    EXPECT_TRUE(log().empty());
    runTo(400);
    const size_t beams = shots(Shot::Beam).size();
    EXPECT_GE(beams, 48u);  // the whole first cycle has reached the edge
    EXPECT_EQ(beams % 4, 0u);
    // Each burst: a ring of 24 shells with its four beams.
    EXPECT_EQ(shots(Shot::Bullet).size(), 24 * beams / 4);
    for (const Made& m : shots(Shot::Bullet)) EXPECT_EQ(m.kind, kEnemyBulletShellBlue);
}

}  // namespace
