// Fingerprints of the stage-9 boss bodies, each boss fought through the real
// phase driver: the pattern frames on which each phase's shots appear over
// its first cycles and how many each of those frames makes, taken from the
// cards' own clock rules (windows, cadences, delayed volleys and staggered
// rings), plus the familiars some phases send out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "boss_driver_fixture.h"
#include "frame_lists.h"
#include "enemies/enemy_kind.h"
#include "engine/platform/key_value_store.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using frame_lists::delayed;
using frame_lists::join;
using frame_lists::steps;

// n copies of a count.
std::vector<size_t> times(size_t n, size_t each) { return std::vector<size_t>(n, each); }
std::vector<size_t> concat(std::initializer_list<std::vector<size_t>> parts) {
    std::vector<size_t> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The play scene of stage 9, so that its bosses' pictures are loaded, with a
// ship that cannot be hit: a long card must not end in a lost life.
class Stage09DriverTest : public BossDriverTest {
protected:
    void startGame() override {
        eng::KeyValueStore::shared().setIntegerForKey("SelectStage", 19);
        eng::KeyValueStore::shared().setIntegerForKey("CheatFlg", 1);
        BossDriverTest::startGame();
    }
    // Shots of the sort (and shot kind, unless -1) per pattern frame.
    static std::map<int, size_t> perFrame(Shot what, int kind) {
        std::map<int, size_t> m;
        for (const Made& s : log()) {
            if (s.what == what && s.frame >= 0 && (kind < 0 || s.kind == kind)) ++m[s.frame];
        }
        return m;
    }
    int familiars(int patternId) const {
        int n = 0;
        for (Enemy* e : game->getEnemyList()) n += e->enemyType == kEnemy01 && e->patternId == patternId;
        return n;
    }
};

// The sorts of shot a card makes.
enum class Sort { Bullet, Laser, Beam };

// One phase at one level: the frames (below `until`) on which shots of the
// sort and kind appear, and how many on each (`counts`, or `each` for all).
struct Clock {
    const char* name;
    int kind, phase, level, until;
    Sort what;
    int shotKind;
    std::vector<int> frames;
    std::vector<size_t> counts;
    size_t each;
};
void PrintTo(const Clock& c, std::ostream* os) { *os << c.name; }

using S = Sort;
using V = std::vector<int>;
using C = std::vector<size_t>;
constexpr int any = -1;

// The fan ladder: its i-th record (1..12) fires i bullets 6 i frames after
// the ladder.
C ladderCounts() {
    C v;
    for (size_t i = 1; i <= 12; ++i) v.push_back(i);
    return v;
}

// Three ladders a frame apart: each step of the burst on three frames running.
C threeLadders() {
    C v;
    for (size_t i = 1; i <= 12; ++i) v.insert(v.end(), 3, i);
    return v;
}

const Clock kClocks[] = {
    // First boss. A ladder at f = 0 grows by one bullet every 6 frames; the
    // wide fans from f = 75, two ways wider every 12 frames (Easy) or one
    // every 6 (Hard).
    {"72_11_E_ladder", kEnemyBossS09B1, 11, kLevelEasy, 300, S::Bullet, kEnemyBulletShellCyan, steps(6, 72, 6),
     ladderCounts(), 0},
    {"72_11_E_fans", kEnemyBossS09B1, 11, kLevelEasy, 300, S::Bullet, kEnemyBulletMidBallCyan, steps(75, 135, 12),
     C{13, 15, 17, 19, 21, 23}, 0},
    {"72_11_H_fans", kEnemyBossS09B1, 11, kLevelHard, 300, S::Bullet, kEnemyBulletMidBallCyan, steps(75, 117, 6),
     C{13, 14, 15, 16, 17, 18, 19, 20}, 0},
    // Three ladders a mark at Hard, on f % 200 = 0, 1, 2.
    {"72_12_H_ladders", kEnemyBossS09B1, 12, kLevelHard, 80, S::Bullet, kEnemyBulletShellCyan,
     join({steps(6, 72, 6), steps(7, 73, 6), steps(8, 74, 6)}), threeLadders(), 0},
    // Rings on a 20-frame step inside each 150-frame window from f = 31.
    {"72_12_N_rings", kEnemyBossS09B1, 12, kLevelNormal, 380, S::Bullet, kEnemyBulletSmallStarBlue,
     V{31, 51, 71, 191, 211, 231, 331, 351, 371}, {}, 18},
    {"72_12_E_rings", kEnemyBossS09B1, 12, kLevelEasy, 300, S::Bullet, kEnemyBulletSmallStarBlue,
     V{31, 61, 91, 121, 181, 211, 241, 271}, {}, 10},
    // Stream rings from f = 80: ten volleys two frames apart, 24 records.
    {"72_13_L_streams", kEnemyBossS09B1, 13, kLevelLunatic, 190, S::Bullet, kEnemyBulletShellBlue,
     join({steps(80, 98, 2), steps(180, 189, 2)}), {}, 24},
    // Sprays every 50 frames inside f % 250 <= 199; Normal repeats each one
    // five frames later.
    {"72_14_E_sprays", kEnemyBossS09B1, 14, kLevelEasy, 260, S::Bullet, kEnemyBulletShellRed,
     V{0, 50, 100, 150, 250}, {}, 9},
    {"72_14_N_sprays", kEnemyBossS09B1, 14, kLevelNormal, 260, S::Bullet, kEnemyBulletShellRed,
     join({delayed(steps(0, 168, 42), {0, 5}), V{252, 257}}), {}, 10},
    // Second boss. Swirl rings whose odd records show a frame late.
    {"73_11_E_swirl", kEnemyBossS09B2, 11, kLevelEasy, 362, S::Bullet, kEnemyBulletSmallBallPurple,
     join({delayed(steps(0, 228, 12), {0, 1}), V{360, 361}}), {}, 6},
    // Normal's window runs to 251, so the source at f = 240 still fires.
    {"73_12_N_sources", kEnemyBossS09B2, 12, kLevelNormal, 301, S::Bullet, kEnemyBulletSmallBallPink,
     join({steps(0, 240, 12), V{300}}), {}, 10},
    {"73_12_E_sources", kEnemyBossS09B2, 12, kLevelEasy, 300, S::Bullet, kEnemyBulletSmallBallPink,
     steps(0, 224, 16), {}, 6},
    {"73_13_E_shots", kEnemyBossS09B2, 13, kLevelEasy, 400, S::Bullet, kEnemyBulletMidBallBlue, V{91, 241, 391},
     {}, 1},
    {"73_13_L_swirl", kEnemyBossS09B2, 13, kLevelLunatic, 20, S::Bullet, kEnemyBulletSmallBallRed,
     delayed(steps(0, 18, 6), {0, 1}), {}, 15},
    // The cadence divides f itself: the second cycle's first triple is at 612.
    {"73_14_E_triples", kEnemyBossS09B2, 14, kLevelEasy, 620, S::Laser, kEnemyLaserRiceYellow,
     join({steps(0, 198, 18), V{612}}), {}, 3},
    {"73_14_E_ring_lasers", kEnemyBossS09B2, 14, kLevelEasy, 620, S::Laser, kEnemyLaserRiceOrange,
     steps(300, 468, 42), {}, 8},
    {"73_14_E_balls", kEnemyBossS09B2, 14, kLevelEasy, 400, S::Bullet, kEnemyBulletMidBallYellow, V{31, 211, 391},
     {}, 5},
    // Third boss. The twin spiral's second arm runs a frame behind.
    {"74_11_E_first", kEnemyBossS09B3, 11, kLevelEasy, 310, S::Bullet, kEnemyBulletMidBallRed,
     join({steps(0, 225, 15), V{300}}), {}, 9},
    {"74_11_E_second", kEnemyBossS09B3, 11, kLevelEasy, 310, S::Bullet, kEnemyBulletTinyBallPurple,
     join({steps(1, 226, 15), V{301}}), {}, 6},
    {"74_12_L_pulses", kEnemyBossS09B3, 12, kLevelLunatic, 20, S::Bullet, kEnemyBulletRice2Red, steps(0, 18, 2), {},
     7},
    {"74_12_E_pulses", kEnemyBossS09B3, 12, kLevelEasy, 302, S::Bullet, kEnemyBulletRice2Red,
     join({steps(0, 198, 2), V{300}}), {}, 4},
    // Easy's second cycle starts on a multiple of 9: f = 504, not 500.
    {"74_13_E_first", kEnemyBossS09B3, 13, kLevelEasy, 520, S::Bullet, kEnemyBulletSmallBallBlue,
     join({steps(0, 207, 9), V{504, 513}}), {}, 4},
    {"74_13_E_second", kEnemyBossS09B3, 13, kLevelEasy, 400, S::Bullet, kEnemyBulletSmallBallPurple,
     steps(91, 298, 9), {}, 4},
    {"74_13_N_first", kEnemyBossS09B3, 13, kLevelNormal, 30, S::Bullet, kEnemyBulletSmallBallBlue, steps(0, 24, 6),
     {}, 8},
    {"74_14_H", kEnemyBossS09B3, 14, kLevelHard, 30, S::Bullet, kEnemyBulletRice2Green, steps(0, 25, 5), {}, 6},
    {"74_15_N_beams", kEnemyBossS09B3, 15, kLevelNormal, 510, S::Beam, any, V{0, 250, 500}, {}, 20},
    // Big balls from f = 1, each volley again six frames later.
    {"74_15_E_balls", kEnemyBossS09B3, 15, kLevelEasy, 130, S::Bullet, kEnemyBulletBigBallBlue,
     delayed(V{1, 61, 121}, {0, 6}), {}, 3},
    // Fourth boss. Talisman rings lose the slots whose number plus the ring
    // number is a multiple of 8: 10 of 12 in the first ring, then 11 ...
    {"75_14_N_talismans", kEnemyBossS09B4, 14, kLevelNormal, 100, S::Bullet, kEnemyBulletTalismanPurple,
     steps(0, 96, 12), C{10, 11, 11, 11, 11, 10, 10, 10, 10}, 0},
    {"75_14_E_talismans", kEnemyBossS09B4, 14, kLevelEasy, 100, S::Bullet, kEnemyBulletTalismanPurple,
     steps(0, 90, 18), {}, 7},
    {"75_15_E_arrows", kEnemyBossS09B4, 15, kLevelEasy, 310, S::Bullet, kEnemyBulletArrowWhite,
     join({steps(0, 152, 8), V{304}}), {}, 10},
    {"75_15_H_arrows", kEnemyBossS09B4, 15, kLevelHard, 250, S::Bullet, kEnemyBulletArrowWhite, steps(0, 234, 6),
     {}, 16},
    // Fifth boss. Beam pairs, then the quads; stars sweep from f = 31.
    {"76_11_E_beams", kEnemyBossS09B5, 11, kLevelEasy, 250, S::Beam, any, join({steps(0, 75, 15), V{240}}), {}, 2},
    {"76_11_E_stars", kEnemyBossS09B5, 11, kLevelEasy, 140, S::Bullet, kEnemyBulletMidStarRed,
     join({steps(31, 59, 4), steps(111, 139, 4)}), {}, 1},
    {"76_11_N_stars", kEnemyBossS09B5, 11, kLevelNormal, 60, S::Bullet, kEnemyBulletMidStarRed, steps(31, 59, 2), {},
     1},
    {"76_12_E_beams", kEnemyBossS09B5, 12, kLevelEasy, 420, S::Beam, any, join({steps(100, 220, 30), V{400}}), {},
     2},
    {"76_12_H_beams", kEnemyBossS09B5, 12, kLevelHard, 300, S::Beam, any, steps(100, 235, 15), {}, 2},
    {"76_12_E_rings", kEnemyBossS09B5, 12, kLevelEasy, 310, S::Bullet, kEnemyBulletSmallStarBlue,
     join({steps(0, 96, 12), V{300}}), {}, 4},
    {"76_12_H_rings", kEnemyBossS09B5, 12, kLevelHard, 100, S::Bullet, kEnemyBulletMidStarBlue, steps(0, 96, 8), {},
     8},
    // Thirteen rings in the first cycle at Hard; the second cycle's cadence
    // starts at 304 and holds twelve. The rule, not the first cycle's count.
    {"76_12_H_rings_second", kEnemyBossS09B5, 12, kLevelHard, 400, S::Bullet, kEnemyBulletMidStarBlue,
     join({steps(0, 96, 8), steps(304, 392, 8)}), {}, 8},
    {"76_13_E_quads", kEnemyBossS09B5, 13, kLevelEasy, 250, S::Beam, any, join({steps(0, 40, 10), V{240}}), {}, 4},
    {"76_13_E_stars", kEnemyBossS09B5, 13, kLevelEasy, 100, S::Bullet, kEnemyBulletMidStarRed,
     join({steps(31, 52, 3), steps(91, 99, 3)}), {}, 1},
    {"76_14_E_red", kEnemyBossS09B5, 14, kLevelEasy, 330, S::Bullet, kEnemyBulletFlameRed, V{0, 160, 320}, {}, 15},
    {"76_14_E_blue", kEnemyBossS09B5, 14, kLevelEasy, 330, S::Bullet, kEnemyBulletFlameBlue, V{10, 250}, {}, 15},
    {"76_15_E_beams", kEnemyBossS09B5, 15, kLevelEasy, 250, S::Beam, any, V{0, 30, 60, 240}, {}, 4},
    // The firing test counts from f = 61, not from the sweep: the second
    // sweep's stars come at 142, 145, 148.
    {"76_15_E_stars", kEnemyBossS09B5, 15, kLevelEasy, 150, S::Bullet, kEnemyBulletSmallStarBlue,
     join({steps(61, 82, 3), steps(142, 148, 3)}), {}, 1},
    {"76_16_L_bursts", kEnemyBossS09B5, 16, kLevelLunatic, 20, S::Bullet, kEnemyBulletSmallStarYellow,
     V{0, 6, 12, 18}, {}, 10},
    {"76_17_E_flames", kEnemyBossS09B5, 17, kLevelEasy, 13, S::Bullet, kEnemyBulletFlameRed, V{3, 6, 9, 12}, {}, 4},
    {"76_17_L_flames", kEnemyBossS09B5, 17, kLevelLunatic, 70, S::Bullet, kEnemyBulletFlameRed, V{63, 66, 69}, {},
     12},
    {"76_17_E_rings", kEnemyBossS09B5, 17, kLevelEasy, 500, S::Bullet, kEnemyBulletMidStarBlue, V{91, 291, 491}, {},
     8},
    // Sixth boss. Rosettes whose odd members show a frame late.
    {"78_11_E", kEnemyBossS09B6, 11, kLevelEasy, 160, S::Bullet, kEnemyBulletKunaiBlue,
     delayed(join({steps(0, 48, 12), steps(108, 156, 12)}), {0, 1}), {}, 10},
    // Hard: eight rosettes in the first cycle, seven in the next (104..152).
    {"78_11_H", kEnemyBossS09B6, 11, kLevelHard, 160, S::Bullet, kEnemyBulletKunaiBlue,
     delayed(join({steps(0, 56, 8), steps(104, 152, 8)}), {0, 1}), {}, 24},
    {"78_12_E", kEnemyBossS09B6, 12, kLevelEasy, 410, S::Bullet, kEnemyBulletSmallStarBlue,
     join({steps(0, 135, 15), V{405}}), {}, 12},
    // Stream A at 0, B from 62 and C (five spokes, not staggered) from 64.
    {"78_13_E", kEnemyBossS09B6, 13, kLevelEasy, 70, S::Bullet, kEnemyBulletKunaiYellow,
     V{0, 1, 18, 19, 36, 37, 54, 55, 62, 63, 64}, concat({times(10, 8), C{10}}), 0},
    {"78_15_N", kEnemyBossS09B6, 15, kLevelNormal, 40, S::Bullet, kEnemyBulletKunaiPurple,
     delayed(steps(0, 36, 12), {0, 1}), {}, 20},
    // Flames at f = 1 in three volleys nine frames apart, knives 120 later.
    {"78_16_E_flames", kEnemyBossS09B6, 16, kLevelEasy, 250, S::Bullet, kEnemyBulletFlameRed, V{1, 10, 19, 241},
     {}, 15},
    {"78_16_E_knives", kEnemyBossS09B6, 16, kLevelEasy, 250, S::Bullet, kEnemyBulletKnifeRed, V{121, 130, 139}, {},
     15},
    {"78_17_E_rings", kEnemyBossS09B6, 17, kLevelEasy, 40, S::Bullet, kEnemyBulletRingPurple, V{0, 18, 36}, {}, 5},
    {"78_17_H_rings", kEnemyBossS09B6, 17, kLevelHard, 20, S::Bullet, kEnemyBulletRingPurple, V{0, 8, 16}, {}, 7},
    {"78_17_H_lasers", kEnemyBossS09B6, 17, kLevelHard, 400, S::Laser, any, V{61, 161, 261, 361}, {}, 2},
    // Seventh boss. Rings that appear over four frames (three in phase 15).
    {"77_11_E", kEnemyBossS09B7, 11, kLevelEasy, 310, S::Bullet, kEnemyBulletSmallBallBlue,
     V{0, 1, 2, 3, 300, 301, 302, 303}, {}, 15},
    {"77_12_E_first", kEnemyBossS09B7, 12, kLevelEasy, 49, S::Bullet, kEnemyBulletSmallBallRed, steps(0, 48, 12),
     {}, 18},
    // The gap at 270 degrees is record 20, one of the first frame's.
    {"77_13_E", kEnemyBossS09B7, 13, kLevelEasy, 154, S::Bullet, kEnemyBulletSmallBallBlue,
     V{0, 1, 2, 3, 150, 151, 152, 153}, C{9, 10, 10, 10, 9, 10, 10, 10}, 0},
    // Lunatic leaves out record 59, of the fourth frame.
    {"77_13_L", kEnemyBossS09B7, 13, kLevelLunatic, 24, S::Bullet, kEnemyBulletSmallBallBlue,
     delayed(V{0, 10, 20}, {0, 1, 2, 3}), C{30, 30, 30, 29, 30, 30, 30, 29, 30, 30, 30, 29}, 0},
    {"77_14_E_lasers", kEnemyBossS09B7, 14, kLevelEasy, 61, S::Laser, any, V{0, 30, 60}, {}, 4},
    {"77_14_E_knives", kEnemyBossS09B7, 14, kLevelEasy, 61, S::Bullet, kEnemyBulletKnifeRed, V{0, 5, 30, 35, 60},
     {}, 8},
    {"77_15_N", kEnemyBossS09B7, 15, kLevelNormal, 260, S::Bullet, kEnemyBulletSmallBallBlue,
     delayed(V{0, 15, 30, 45, 210, 225, 240, 255}, {0, 1, 2}), {}, 20},
    {"77_16_H", kEnemyBossS09B7, 16, kLevelHard, 30, S::Bullet, kEnemyBulletTinyBallBlue, V{0, 8, 16, 24}, {}, 5},
    {"77_17_E_wedges", kEnemyBossS09B7, 17, kLevelEasy, 210, S::Bullet, kEnemyBulletWedgeRed, steps(0, 132, 12), {},
     18},
    // The even cycle is blue; its first fan waits for a multiple of 12.
    {"77_17_E_blue_wedges", kEnemyBossS09B7, 17, kLevelEasy, 210, S::Bullet, kEnemyBulletWedgeBlue, V{204}, {}, 18},
    {"77_17_E_rings", kEnemyBossS09B7, 17, kLevelEasy, 290, S::Bullet, kEnemyBulletMidBallPurple, V{81, 181, 281},
     {}, 15},
    {"77_17_E_small_rings", kEnemyBossS09B7, 17, kLevelEasy, 290, S::Bullet, kEnemyBulletSmallBallPurple,
     V{83, 183, 283}, {}, 15},
};

class Stage09ClockTest : public Stage09DriverTest, public ::testing::WithParamInterface<Clock> {};

TEST_P(Stage09ClockTest, PhaseFiresOnItsClock) {
    const Clock& k = GetParam();
    ASSERT_NE(fight(k.kind, k.phase, k.level), nullptr);
    runTo(k.until);
    const Shot what = k.what == Sort::Bullet ? Shot::Bullet : k.what == Sort::Laser ? Shot::Laser : Shot::Beam;
    const auto m = perFrame(what, k.shotKind);
    std::vector<int> got;
    std::vector<size_t> counts, expected;
    for (const auto& [f, n] : m) {
        if (f >= k.until) continue;
        got.push_back(f);
        counts.push_back(n);
    }
    EXPECT_EQ(got, k.frames);
    for (size_t i = 0; i < k.frames.size(); ++i) expected.push_back(k.counts.empty() ? k.each : k.counts[i]);
    if (got.size() == k.frames.size()) {
        EXPECT_EQ(counts, expected);
    }
}

std::string clockName(const ::testing::TestParamInfo<Clock>& info) {
    std::string n;
    for (const char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Stage9, Stage09ClockTest, ::testing::ValuesIn(kClocks), clockName);

TEST_F(Stage09DriverTest, FamiliarsLeaveOnTheirCardsClocks) {
    // Twelve circling orbs in the first 60 frames of the fourth boss's first
    // card (one every 5), twelve in 36 in its third (one every 3), fifteen
    // fliers a burst at f = 31 and 72 in its fourth, and the sixth boss's
    // moons three a cycle, 21 frames apart.
    struct Case { int kind, phase, level, familiar; std::vector<std::pair<int, int>> counts; };
    const Case cases[] = {
        {kEnemyBossS09B4, 11, kLevelEasy, 1090401, {{1, 1}, {55, 11}, {56, 12}, {120, 12}}},
        {kEnemyBossS09B4, 13, kLevelLunatic, 1090403, {{34, 12}, {40, 12}}},
        {kEnemyBossS09B4, 14, kLevelNormal, 1090404, {{31, 0}, {32, 15}, {73, 30}}},
        {kEnemyBossS09B6, 14, kLevelNormal, 1090604, {{1, 1}, {22, 2}, {43, 3}, {300, 3}}},
        {kEnemyBossS09B5, 17, kLevelHard, 1957, {{1, 1}, {200, 1}}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(fight(c.kind, c.phase, c.level), nullptr);
        for (const auto& [f, n] : c.counts) {
            runTo(f);
            EXPECT_EQ(familiars(c.familiar), n) << c.kind << "/" << c.phase << " at f = " << f;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(Stage09DriverTest, SwingingBossIsPlacedEachCallAndTheCallSeesHerThere) {
    Enemy* boss = fight(kEnemyBossS09B5, 16, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    // 160 + 140 sin(180 + t / 2): the centre, the left end, the centre, the right end.
    struct Spot { int f; float x; };
    for (const Spot s : {Spot{0, 160}, Spot{180, 20}, Spot{360, 160}, Spot{540, 300}}) {
        runTo(s.f + 1);
        EXPECT_NEAR(boss->getPositionX(), s.x, 1e-2) << s.f;
        EXPECT_NEAR(boss->getPositionY(), 340, 1e-2) << s.f;
    }
}

}  // namespace
