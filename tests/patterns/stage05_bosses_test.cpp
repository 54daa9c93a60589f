// Stage 5's seven bosses fought through the real phase driver: on which
// pattern frames each phase makes its shots, how many per emission, and of
// which kind, for each level the case names. The expected emissions are
// written from the clock rules of each phase (window, step, records per
// emission, volley spacing), not read back from a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "stage05_fight.h"
#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

// Shots on from, from + step, ... up to `to`.
Emissions clock(int from, int step, int to, int shots) {
    Emissions e;
    for (int f = from; f <= to; f += step) e.push_back({f, shots});
    return e;
}
Emissions operator+(Emissions a, const Emissions& b) {
    std::map<int, int> m(a.begin(), a.end());
    for (const auto& [f, n] : b) m[f] += n;
    return {m.begin(), m.end()};
}

struct Case {
    const char* what;
    int boss, phase, level, upTo;
    int shot;  // 0 bullet, 1 laser, 2 beam
    int kind;  // the kind made, or kAnyKind
    Emissions expected;
};

class Stage05DriverTest : public Stage05Fight, public ::testing::WithParamInterface<Case> {};

std::string show(const Emissions& e) {
    std::string s;
    for (const auto& [f, n] : e) s += std::to_string(f) + ":" + std::to_string(n) + " ";
    return s;
}

const Case kCases[] = {
    // First boss. Spiral bursts every G frames in the first 60 of 200 (R balls each).
    // The step divides f itself: the second cycle's bursts start at 204.
    {"spiral easy", kEnemyBossS05B1, 11, kLevelEasy, 230, 0, kEnemyBulletSmallBallBlue,
     clock(0, 6, 54, 4) + clock(204, 6, 228, 4)},
    {"spiral lunatic", kEnemyBossS05B1, 11, kLevelLunatic, 61, 0, kEnemyBulletSmallBallBlue, clock(0, 2, 58, 8)},
    {"long spiral easy", kEnemyBossS05B1, 13, kLevelEasy, 320, 0, kEnemyBulletSmallBallBlue,
     clock(0, 9, 171, 3) + clock(306, 9, 315, 3)},
    // Fans from f = 1 every B frames while (f - 1) % 400 <= 143, W ways.
    {"fans easy", kEnemyBossS05B1, 14, kLevelEasy, 130, 0, kEnemyBulletTinyBall2Purple, clock(1, 18, 127, 2)},
    {"fans lunatic", kEnemyBossS05B1, 14, kLevelLunatic, 404, 0, kEnemyBulletTinyBall2Purple,
     clock(1, 6, 139, 10) + clock(403, 1, 403, 10)},
    // Rings every 4 frames: the gap rule keeps the i with (2i + n) % 16 <= 6.
    {"rings easy", kEnemyBossS05B1, 14, kLevelEasy, 29, 0, kEnemyBulletRiceGreen,
     {{0, 4}, {4, 3}, {8, 3}, {12, 2}, {16, 2}, {20, 1}, {24, 2}, {28, 1}}},
    // Second boss. Split rings of 30, three a period; four layers a frame apart at Hard.
    {"split easy", kEnemyBossS05B2, 11, kLevelEasy, 101, 0, kEnemyBulletRiceBlue,
     clock(0, 20, 40, 30) + clock(80, 20, 100, 30)},
    {"split hard", kEnemyBossS05B2, 11, kLevelHard, 62, 0, kEnemyBulletRiceBlue,
     clock(0, 1, 3, 30) + clock(30, 1, 33, 30) + clock(60, 1, 61, 30)},
    // Heart rings on the odd frames of (f - 1) % 80 <= 9; laser spreads from 60.
    {"hearts easy", kEnemyBossS05B2, 12, kLevelEasy, 84, 0, kEnemyBulletHeartBlue,
     clock(1, 2, 9, 8) + clock(81, 2, 83, 8)},
    {"lasers normal", kEnemyBossS05B2, 12, kLevelNormal, 220, 1, kAnyKind, clock(60, 150, 210, 18)},
    {"split yellow first", kEnemyBossS05B2, 13, kLevelEasy, 81, 0, kEnemyBulletRiceYellow, clock(0, 20, 40, 30)},
    {"split blue second", kEnemyBossS05B2, 13, kLevelEasy, 101, 0, kEnemyBulletRiceBlue, clock(80, 20, 100, 30)},
    // Spiral arms from 21: seven volleys 5 frames apart, four records of six ways.
    {"spiral arms", kEnemyBossS05B2, 14, kLevelEasy, 52, 0, kEnemyBulletRiceRed, clock(21, 5, 51, 24)},
    {"flame scatter", kEnemyBossS05B2, 14, kLevelEasy, 49, 0, kEnemyBulletFlameGreen, clock(0, 24, 48, 8)},
    // Third boss. Wedge rings every 15 frames in [0, 89]; Lunatic's odd wedges a frame later.
    {"wedges easy", kEnemyBossS05B3, 12, kLevelEasy, 151, 0, kEnemyBulletWedgeRed, clock(0, 15, 75, 12)},
    {"wedges purple", kEnemyBossS05B3, 12, kLevelEasy, 151, 0, kEnemyBulletWedgePurple, clock(150, 1, 150, 12)},
    {"wedges lunatic", kEnemyBossS05B3, 12, kLevelLunatic, 17, 0, kEnemyBulletWedgeRed,
     clock(0, 1, 1, 20) + clock(15, 1, 16, 20)},
    {"crosses easy", kEnemyBossS05B3, 13, kLevelEasy, 121, 0, kEnemyBulletRingBlue, clock(0, 18, 108, 8)},
    {"ring bursts", kEnemyBossS05B3, 14, kLevelEasy, 121, 0, kEnemyBulletRingYellow, clock(0, 12, 108, 4)},
    {"laser fans", kEnemyBossS05B3, 14, kLevelEasy, 121, 1, kAnyKind, clock(1, 9, 118, 3)},
    {"curtains easy", kEnemyBossS05B3, 15, kLevelEasy, 501, 2, kAnyKind,
     clock(0, 100, 200, 21) + clock(500, 1, 500, 21)},
    // Fourth boss. Spirals (three red each) every S in [0, 119] of 400; pairs from 1.
    {"triple spiral", kEnemyBossS05B4, 11, kLevelEasy, 124, 0, kEnemyBulletRiceRed, clock(0, 3, 117, 3)},
    {"big-ball pairs", kEnemyBossS05B4, 11, kLevelEasy, 124, 0, kEnemyBulletBigBallBlue, clock(1, 30, 91, 3)},
    {"pushed flames", kEnemyBossS05B4, 12, kLevelEasy, 61, 0, kEnemyBulletFlamePurple, clock(0, 30, 60, 2)},
    {"pairs hard", kEnemyBossS05B4, 13, kLevelHard, 402, 0, kEnemyBulletBigBallRed,
     clock(1, 20, 161, 3) + clock(401, 1, 401, 3)},
    {"spiral lunatic", kEnemyBossS05B4, 13, kLevelLunatic, 241, 0, kEnemyBulletRiceBlue, clock(0, 1, 239, 3)},
    {"green notes", kEnemyBossS05B4, 14, kLevelEasy, 73, 0, kEnemyBulletNoteGreen, clock(0, 72, 72, 5)},
    {"purple notes", kEnemyBossS05B4, 14, kLevelEasy, 73, 0, kEnemyBulletNotePurple, clock(36, 1, 36, 5)},
    {"pink clusters", kEnemyBossS05B4, 15, kLevelEasy, 127, 0, kEnemyBulletRicePink, clock(90, 18, 126, 6)},
    // Fifth boss.
    {"line rings", kEnemyBossS05B5, 11, kLevelEasy, 201, 0, kEnemyBulletRiceGreen, clock(0, 12, 60, 15)},
    {"line rings cyan", kEnemyBossS05B5, 11, kLevelEasy, 217, 0, kEnemyBulletRiceCyan, clock(204, 12, 216, 15)},
    // Four hearts of three ways, twice, 41 frames apart.
    {"wall hearts", kEnemyBossS05B5, 12, kLevelEasy, 42, 0, kEnemyBulletHeartGreen,
     clock(0, 1, 0, 12) + clock(41, 1, 41, 12)},
    // Kunai from the right (two), left (two), top, bottom, right...
    {"side kunai", kEnemyBossS05B5, 12, kLevelEasy, 50, 0, kEnemyBulletKunaiPurple,
     {{1, 2}, {13, 2}, {25, 1}, {37, 1}, {49, 2}}},
    // Five volleys a frame apart (interval 1).
    {"turning volleys", kEnemyBossS05B5, 13, kLevelEasy, 46, 0, kEnemyBulletRiceRed,
     clock(0, 2, 8, 8) + clock(45, 1, 45, 8)},
    {"zigzag hearts", kEnemyBossS05B5, 14, kLevelNormal, 61, 0, kEnemyBulletHeartRed, clock(0, 1, 0, 20)},
    {"bean volleys", kEnemyBossS05B5, 15, kLevelEasy, 61, 0, kEnemyBulletBeanPurple,
     clock(0, 2, 10, 6) + clock(60, 1, 60, 6)},
    {"curving hearts", kEnemyBossS05B5, 16, kLevelEasy, 22, 0, kEnemyBulletHeartGreen,
     clock(0, 1, 1, 9) + clock(20, 1, 21, 9)},
    {"blue triplets", kEnemyBossS05B5, 16, kLevelEasy, 182, 0, kEnemyBulletRingBlue, clock(1, 18, 163, 3)},
    {"purple triplets", kEnemyBossS05B5, 16, kLevelEasy, 182, 0, kEnemyBulletRingPurple, clock(181, 1, 181, 3)},
    // Normal: the roses are m % 8 < 5 of 40; m < 20 appear a frame before the rest.
    {"roses", kEnemyBossS05B5, 17, kLevelNormal, 2, 0, kEnemyBulletSmallBallRed, {{0, 14}, {1, 11}}},
    // Sixth boss.
    {"hail bursts", kEnemyBossS05B6, 11, kLevelEasy, 30, 0, kEnemyBulletHailBlue, clock(0, 18, 18, 20)},
    {"hail green", kEnemyBossS05B6, 11, kLevelEasy, 127, 0, kEnemyBulletHailGreen, clock(126, 1, 126, 20)},
    {"wheel steps", kEnemyBossS05B6, 12, kLevelEasy, 13, 0, kEnemyBulletRiceRed, clock(0, 4, 12, 5)},
    // Two aimed records from 100, eight 8-way rings each, 3 frames apart.
    {"aimed group", kEnemyBossS05B6, 13, kLevelEasy, 122, 0, kEnemyBulletRingBlue, clock(100, 3, 121, 16)},
    {"walls", kEnemyBossS05B6, 14, kLevelEasy, 13, 0, kEnemyBulletRice2Red, clock(0, 6, 12, 8)},
    {"aimed ball", kEnemyBossS05B6, 14, kLevelEasy, 162, 0, kEnemyBulletMidBallRed, clock(61, 100, 161, 1)},
    {"ring circle", kEnemyBossS05B6, 15, kLevelEasy, 23, 0, kEnemyBulletRingBlue,
     clock(0, 1, 2, 8) + clock(20, 1, 22, 8)},
    // Two sets of 2 slow + 15 fast, the odd ones a frame later.
    {"arcs", kEnemyBossS05B6, 16, kLevelEasy, 8, 0, kEnemyBulletRiceRed, {{0, 18}, {1, 16}, {6, 18}, {7, 16}}},
    {"white flames", kEnemyBossS05B6, 17, kLevelEasy, 38, 0, kEnemyBulletFlameWhite, clock(0, 36, 36, 10)},
    {"tiny rings", kEnemyBossS05B6, 17, kLevelEasy, 38, 0, kEnemyBulletTinyBall2Red, clock(1, 18, 37, 8)},
    // Seventh boss. Lunatic doubles each spoke ring a frame later.
    {"spokes lunatic", kEnemyBossS05B7, 11, kLevelLunatic, 9, 0, kEnemyBulletMidBallYellow,
     {{0, 24}, {1, 24}, {4, 24}, {5, 24}, {8, 24}}},
    {"drifting suns", kEnemyBossS05B7, 12, kLevelEasy, 62, 0, kEnemyBulletSun, clock(0, 1, 0, 6)},
    {"curving rings", kEnemyBossS05B7, 12, kLevelEasy, 62, 0, kEnemyBulletMidBallRed, clock(1, 60, 61, 8)},
    // Even rings wait a frame in flight, odd ones are laid a frame later.
    {"braid", kEnemyBossS05B7, 13, kLevelEasy, 38, 0, kEnemyBulletMidBallYellow,
     {{0, 8}, {13, 8}, {24, 8}, {37, 8}}},
    {"thrown suns", kEnemyBossS05B7, 14, kLevelEasy, 501, 0, kEnemyBulletSun, clock(0, 500, 500, 4)},
    {"blue rings", kEnemyBossS05B7, 14, kLevelEasy, 52, 0, kEnemyBulletSmallBallBlue,
     {{1, 8}, {3, 5}, {49, 8}, {51, 5}}},
    {"lattice", kEnemyBossS05B7, 15, kLevelEasy, 26, 0, kEnemyBulletMidBallYellow,
     clock(0, 1, 1, 8) + clock(12, 1, 13, 8) + clock(24, 1, 25, 8)},
    {"turning beams", kEnemyBossS05B7, 16, kLevelEasy, 152, 2, kAnyKind, clock(0, 30, 150, 3)},
    {"passing suns", kEnemyBossS05B7, 16, kLevelEasy, 152, 0, kEnemyBulletSun, clock(151, 1, 151, 2)},
};

TEST_P(Stage05DriverTest, FiresOnItsClocks) {
    static constexpr Shot kSorts[3] = {Shot::Bullet, Shot::Laser, Shot::Beam};
    const Case& c = GetParam();
    Enemy* boss = fight(c.boss, c.phase, c.level);
    ASSERT_NE(boss, nullptr);
    runTo(c.upTo);
    ASSERT_EQ(boss->bossPhase, c.phase);
    EXPECT_EQ(show(made(kSorts[c.shot], c.kind, c.upTo)), show(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Stage05, Stage05DriverTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             std::string name = std::to_string(i.param.boss) + "_" + std::to_string(i.param.phase) +
                                                "_" + i.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
