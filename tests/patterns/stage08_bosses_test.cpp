// Fingerprints of the stage-8 boss bodies, each boss fought through the real
// phase driver: the frames on which each phase's shots appear and how many
// each emission makes, taken from the rules of each card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "boss_driver_fixture.h"
#include "frame_lists.h"
#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using frame_lists::joined;
using frame_lists::steps;
// Each frame of `starts` and the frames `gap` and 2 `gap` ... after it, for
// records fired `volleys` times.
std::vector<int> repeated(const std::vector<int>& starts, int volleys, int gap) {
    // Every start yields its whole run before the next one begins, so {0, 18} with 2 volleys and a
    // gap of 3 gives 0, 3, 18, 21. In the tables below each run ends before the next start: 6
    // volleys 3 apart reach only 15 past a start, and the starts lie 20 apart.
    std::vector<int> v;
    for (const int f : starts) {
        for (int i = 0; i < volleys; ++i) v.push_back(f + i * gap);
    }
    return joined(v, {});
}

// Fixture for the clock tests: it selects the stage before the game starts and turns the log of
// shots made into counts per frame.
class Stage08DriverTest : public BossDriverTest {
protected:
    void startGame() override {
        // The stage number has to be in the store before the base start runs; set afterwards, it
        // would come too late for anything read during that start.
        eng::KeyValueStore::shared().setIntegerForKey("SelectStage", 18);
        BossDriverTest::startGame();
    }
    // Tallies the logged shots of one sort by the frame they were made on. A negative kind matches
    // every kind. A frame without a match gets no entry, so the keys are exactly the firing
    // frames, in ascending order, and a silent phase gives an empty map.
    static std::map<int, size_t> perFrame(Shot what, int kind = -1) {
        std::map<int, size_t> m;
        for (const Made& s : log()) {
            if (s.what == what && (kind < 0 || s.kind == kind)) ++m[s.frame];
        }
        return m;
    }
};

// One row of the table: which fight to start, how long to run it, which shots to look at, and the
// frames and counts they must show. Rows are filled by position, so a new or moved field means
// changing each of them.
struct Clock {
    const char* name;
    // The first three go to fight() as they stand. The last is an exclusive end: a shot made on
    // that very frame is not compared.
    int kind, phase, level, until;
    int shot;  // 0 bullets, 1 lasers
    // Compared with the logged kind; a negative value lets every kind through, which the laser
    // rows and the rows of mixed kinds rely on.
    int bulletKind;
    // Must be ascending and free of duplicates, because it is compared with the keys of a map. An
    // empty list demands that no matching shot appears at all before the end frame.
    std::vector<int> frames;
    // Runs parallel to the frames. If it is shorter, its last value stands for the remaining
    // frames; if it is filled, the single count below is ignored.
    std::vector<size_t> counts;  // empty: all `each`
    size_t each;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failure messages then show the row's name instead of its raw bytes.
void PrintTo(const Clock& c, std::ostream* os) { *os << c.name; }

using V = std::vector<int>;
using C = std::vector<size_t>;
// Any negative number would do, since the tally tests only for a kind below 0.
constexpr int any = -1;

// The end frame decides how much of a cycle a row sees. The first row stops at 120, so of the
// second cycle's fans it lists 108 but not 120, although 120 is a multiple of 12 within that
// cycle's first 72 frames. Where an emission is uneven the counts are spelled out: six arms of
// seven rice make 6 shots at once and then 12 on each of three frames, 42 in all.
const Clock kClocks[] = {
    // First boss. Fans on the multiples of 12 (6 on Lunatic) in the first 72
    // frames of each 100; balls from 61.
    {"64/11 fans E", kEnemyBossS08B1, 11, kLevelEasy, 120, 0, kEnemyBulletWedgeBlue, joined(steps(0, 60, 12), V{108}), {}, 3},
    {"64/11 fans L", kEnemyBossS08B1, 11, kLevelLunatic, 100, 0, kEnemyBulletWedgeBlue, steps(0, 66, 6), {}, 6},
    {"64/11 balls N", kEnemyBossS08B1, 11, kLevelNormal, 100, 0, kEnemyBulletSmallBallBlue, V{61, 73, 85, 97}, {}, 1},
    // Rings every 18 while the boss moves, each fired twice 3 frames apart:
    // drops for rings 0, 1, 4, 5, 8 (word 0 % 4 < 2), flames between.
    {"64/12 drops E", kEnemyBossS08B1, 12, kLevelEasy, 200, 0, kEnemyBulletDropBlue, repeated(V{0, 18, 72, 90, 144}, 2, 3), {}, 4},
    {"64/12 flames E", kEnemyBossS08B1, 12, kLevelEasy, 200, 0, kEnemyBulletFlameBlue, repeated(V{36, 54, 108, 126}, 2, 3), {}, 4},
    // 11 rings in the first burst on Easy, 10 in the second; 16 on Normal.
    {"64/13 rings E", kEnemyBossS08B1, 13, kLevelEasy, 264, 0, kEnemyBulletWedgeBlue, joined(steps(0, 60, 6), steps(204, 258, 6)), {}, 6},
    {"64/13 rings N", kEnemyBossS08B1, 13, kLevelNormal, 100, 0, kEnemyBulletWedgeBlue, steps(0, 60, 4), {}, 6},
    {"64/14 flames", kEnemyBossS08B1, 14, kLevelEasy, 20, 0, kEnemyBulletFlameBlue, steps(0, 16, 4), {}, 12},
    {"64/14 rings E", kEnemyBossS08B1, 14, kLevelEasy, 130, 0, kEnemyBulletWedgeCyan, V{1, 4, 121, 124}, {}, 12},
    {"64/14 rings L", kEnemyBossS08B1, 14, kLevelLunatic, 60, 0, kEnemyBulletWedgeBlue, V{1, 4, 7, 51, 54, 57}, {}, 24},
    // Second boss. The star: one ball of each of the 8 arms every 4 frames.
    {"65/11 star E", kEnemyBossS08B2, 11, kLevelEasy, 9, 0, kEnemyBulletSmallBallRed, V{0, 4, 8}, {}, 8},
    {"65/11 star L", kEnemyBossS08B2, 11, kLevelLunatic, 5, 0, kEnemyBulletSmallBallRed, V{0, 4}, {}, 16},
    {"65/11 fans E", kEnemyBossS08B2, 11, kLevelEasy, 300, 0, kEnemyBulletMidBallPurple, V{121, 201, 281}, {}, 3},
    {"65/11 fans H", kEnemyBossS08B2, 11, kLevelHard, 230, 0, kEnemyBulletMidBallPurple, V{121, 171, 221}, {}, 5},
    {"65/13 fans E", kEnemyBossS08B2, 13, kLevelEasy, 340, 0, kEnemyBulletMidBallPurple, V{121, 130, 139, 331}, {}, 3},
    {"65/13 fans L", kEnemyBossS08B2, 13, kLevelLunatic, 195, 0, kEnemyBulletMidBallPurple, V{121, 126, 131, 136, 141, 191}, {}, 5},
    // Third boss. Groups at 0, 40, 80 (red, purple, red), firing within the
    // first 32 frames of each.
    {"66/11 red E", kEnemyBossS08B3, 11, kLevelEasy, 240, 0, kEnemyBulletSmallBallRed, V{0, 12, 24, 84, 96, 108}, {}, 12},
    {"66/11 purple E", kEnemyBossS08B3, 11, kLevelEasy, 240, 0, kEnemyBulletSmallBallPurple, V{48, 60}, {}, 12},
    {"66/12 columns E", kEnemyBossS08B3, 12, kLevelEasy, 80, 0, kEnemyBulletWedgeRed, repeated(V{0, 20, 40, 60}, 6, 3), {}, 2},
    {"66/12 knives L", kEnemyBossS08B3, 12, kLevelLunatic, 10, 0, kEnemyBulletKnifeRed, V{0, 3, 6, 9}, {}, 2},
    {"66/12 rings E", kEnemyBossS08B3, 12, kLevelEasy, 200, 0, kEnemyBulletSmallBallRed, V{81, 101, 121}, {}, 12},
    {"66/12 rings N", kEnemyBossS08B3, 12, kLevelNormal, 200, 0, kEnemyBulletSmallBallRed, steps(81, 129, 12), {}, 18},
    {"66/13 blue E", kEnemyBossS08B3, 13, kLevelEasy, 300, 0, kEnemyBulletSmallBallBlue, repeated(V{0, 40}, 3, 3), {}, 12},
    {"66/13 red E", kEnemyBossS08B3, 13, kLevelEasy, 300, 0, kEnemyBulletSmallBallRed, repeated(V{80, 120}, 3, 3), {}, 12},
    {"66/14 stars E", kEnemyBossS08B3, 14, kLevelEasy, 300, 0, any, steps(0, 84, 12), {}, 12},
    {"66/14 stars L", kEnemyBossS08B3, 14, kLevelLunatic, 200, 0, any, steps(0, 84, 6), {}, 18},
    {"66/15 knives E", kEnemyBossS08B3, 15, kLevelEasy, 400, 0, kEnemyBulletKnifeRed, steps(0, 116, 4), {}, 3},
    {"66/15 knives H", kEnemyBossS08B3, 15, kLevelHard, 350, 0, kEnemyBulletKnifeRed, steps(0, 177, 3), {}, 5},
    {"66/15 pairs E", kEnemyBossS08B3, 15, kLevelEasy, 70, 0, kEnemyBulletSmallBallBlue, V{31, 36, 61, 66}, {}, 2},
    // Fifth boss. Seven rice per arm: one at once, then two on each of the
    // next three frames.
    {"71/11 star E", kEnemyBossS08B5, 11, kLevelEasy, 34, 0, kEnemyBulletRicePurple, V{0, 1, 2, 3, 30, 31, 32, 33}, C{6, 12, 12, 12, 6, 12, 12, 12}, 0},
    {"71/12 rings E", kEnemyBossS08B5, 12, kLevelEasy, 700, 0, kEnemyBulletSmallBallYellow, joined(steps(0, 150, 30), steps(360, 510, 30)), {}, 15},
    {"71/12 rings H", kEnemyBossS08B5, 12, kLevelHard, 620, 0, kEnemyBulletSmallBallYellow, joined(joined(steps(0, 100, 20), steps(260, 360, 20)), steps(500, 600, 20)), {}, 20},
    {"71/12 notes N", kEnemyBossS08B5, 12, kLevelNormal, 100, 0, kEnemyBulletNoteYellow, V{1, 31, 61, 91}, {}, 10},
    {"71/13 crosses E", kEnemyBossS08B5, 13, kLevelEasy, 26, 0, kEnemyBulletSmallBallRed, V{0, 1, 24, 25}, {}, 16},
    {"71/13 crosses L", kEnemyBossS08B5, 13, kLevelLunatic, 2, 0, kEnemyBulletSmallBallRed, V{0, 1}, {}, 24},
    {"71/14 notes E", kEnemyBossS08B5, 14, kLevelEasy, 200, 0, kEnemyBulletNoteYellow, V{0, 1, 120, 121}, {}, 30},
    {"71/14 notes H", kEnemyBossS08B5, 14, kLevelHard, 100, 0, kEnemyBulletNoteYellow, V{0, 1, 2, 70, 71, 72}, {}, 30},
    {"71/15 arms E", kEnemyBossS08B5, 15, kLevelEasy, 40, 0, kEnemyBulletRiceYellow, V{0, 1, 2, 36, 37, 38}, C{6, 12, 12, 6, 12, 12}, 0},
    {"71/15 arms H", kEnemyBossS08B5, 15, kLevelHard, 5, 0, kEnemyBulletRiceYellow, V{0, 1, 2, 3, 4}, C{6, 12, 12, 12, 12}, 0},
    {"71/16 balls E", kEnemyBossS08B5, 16, kLevelEasy, 300, 0, kEnemyBulletMidBallYellow, steps(0, 162, 18), {}, 6},
    {"71/16 balls H", kEnemyBossS08B5, 16, kLevelHard, 300, 0, kEnemyBulletMidBallYellow, steps(0, 171, 9), {}, 9},
    {"71/17 triangles E", kEnemyBossS08B5, 17, kLevelEasy, 300, 0, kEnemyBulletGlowYellow, V{0, 240}, {}, 18},
    {"71/17 notes H", kEnemyBossS08B5, 17, kLevelHard, 290, 0, kEnemyBulletNoteYellow, V{31, 46, 61, 121, 136, 151, 196, 211, 226, 271, 286}, {}, 20},
    {"71/17 notes E", kEnemyBossS08B5, 17, kLevelEasy, 200, 0, kEnemyBulletNoteYellow, V{31, 111, 191}, {}, 12},
    // Sixth boss. The red series on 0..66 every 6, the blue on 31..75 every 4.
    {"69/11 red E", kEnemyBossS08B6, 11, kLevelEasy, 200, 0, kEnemyBulletRice2Red, steps(0, 66, 6), {}, 10},
    {"69/11 blue E", kEnemyBossS08B6, 11, kLevelEasy, 200, 0, kEnemyBulletRice2Blue, steps(31, 75, 4), {}, 10},
    {"69/13 blue N", kEnemyBossS08B6, 13, kLevelNormal, 300, 0, kEnemyBulletRice2Blue, steps(91, 179, 8), {}, 18},
    {"69/12 wedges E", kEnemyBossS08B6, 12, kLevelEasy, 400, 0, kEnemyBulletWedgeBlue, steps(0, 162, 18), {}, 4},
    {"69/12 wedges L", kEnemyBossS08B6, 12, kLevelLunatic, 10, 0, kEnemyBulletWedgeBlue, V{0, 6}, {}, 9},
    {"69/14 red E", kEnemyBossS08B6, 14, kLevelEasy, 830, 0, kEnemyBulletFlameRed, V{793, 811, 829}, {}, 1},
    {"69/14 red L", kEnemyBossS08B6, 14, kLevelLunatic, 790, 0, kEnemyBulletFlameRed, V{781, 787}, {}, 3},
    {"69/14 purple N", kEnemyBossS08B6, 14, kLevelNormal, 30, 0, kEnemyBulletFlamePurple, steps(0, 24, 8), {}, 3},
    {"69/15 red E", kEnemyBossS08B6, 15, kLevelEasy, 80, 0, kEnemyBulletRice2Red, V{0, 36, 72}, {}, 10},
    {"69/15 blue E", kEnemyBossS08B6, 15, kLevelEasy, 80, 0, kEnemyBulletRice2Blue, V{2, 38, 74}, {}, 10},
    {"69/16 rings E", kEnemyBossS08B6, 16, kLevelEasy, 460, 0, kEnemyBulletMidBallBlue, V{0, 45, 225, 270, 405, 450}, {}, 5},
    {"69/17 flames H", kEnemyBossS08B6, 17, kLevelHard, 60, 0, kEnemyBulletFlamePurple, V{0, 18, 36, 54}, {}, 3},
    // Last boss.
    {"70/11 scatter E", kEnemyBossS08B7, 11, kLevelEasy, 320, 0, kEnemyBulletTinyBallRed, joined(steps(0, 198, 6), V{300, 306, 312, 318}), {}, 3},
    {"70/11 scatter L", kEnemyBossS08B7, 11, kLevelLunatic, 20, 0, kEnemyBulletTinyBallBlue, steps(0, 18, 6), {}, 15},
    {"70/12 spirals N", kEnemyBossS08B7, 12, kLevelNormal, 20, 0, any, steps(0, 16, 4), {}, 2},
    {"70/13 cone H", kEnemyBossS08B7, 13, kLevelHard, 30, 0, kEnemyBulletTinyBallPurple, steps(0, 24, 6), {}, 7},
    {"70/14 green E", kEnemyBossS08B7, 14, kLevelEasy, 300, 0, kEnemyBulletMidBallGreen, V{0, 160}, {}, 20},
    {"70/14 blue E", kEnemyBossS08B7, 14, kLevelEasy, 300, 0, kEnemyBulletMidBallBlue, V{80}, {}, 20},
    {"70/15 knives E", kEnemyBossS08B7, 15, kLevelEasy, 32, 0, kEnemyBulletKnifeBlue, V{0, 1, 30, 31}, {}, 8},
    {"70/15 knives H", kEnemyBossS08B7, 15, kLevelHard, 17, 0, kEnemyBulletKnifeBlue, V{0, 1, 15, 16}, {}, 16},
    {"70/16 rain E", kEnemyBossS08B7, 16, kLevelEasy, 330, 0, kEnemyBulletRiceBlue, V{170, 180, 190, 200, 320}, {}, 3},
    {"70/17 lasers E", kEnemyBossS08B7, 17, kLevelEasy, 310, 1, any, joined(steps(0, 252, 18), V{306}), {}, 9},
    {"70/17 lasers L", kEnemyBossS08B7, 17, kLevelLunatic, 20, 1, any, steps(0, 18, 6), {}, 18},
    {"70/17 no rings at full life", kEnemyBossS08B7, 17, kLevelLunatic, 200, 0, any, V{}, {}, 0},
};
// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class Stage08ClockTest : public Stage08DriverTest, public ::testing::WithParamInterface<Clock> {};

// Fights one phase up to the row's end frame, then compares the frames and sizes of its emissions
// with the row.
TEST_P(Stage08ClockTest, PhaseFiresOnItsClock) {
    const Clock& k = GetParam();
    // A null result ends the test here, before any frame is run.
    ASSERT_NE(fight(k.kind, k.phase, k.level), nullptr);
    runTo(k.until);
    const auto m = perFrame(k.shot == 0 ? Shot::Bullet : Shot::Laser, k.bulletKind);
    std::vector<int> got;
    std::vector<size_t> counts, expected;
    for (const auto& [f, n] : m) {
        // Keeps the half-open range from 0 up to the end frame, so the expected list does not
        // depend on whether the run also logs shots on the end frame itself.
        if (f < 0 || f >= k.until) continue;
        got.push_back(f);
        counts.push_back(n);
        // The size of the expected list before this push is the index of the current frame. With
        // counts 6, 12, 12, 12, 6, 12, 12, 12 the fifth frame has index 4 and expects 6, while a
        // ninth would be held at index 7 and expect 12. The empty case is tested first, because
        // size() - 1 would wrap around on an empty list.
        expected.push_back(k.counts.empty() ? k.each : k.counts[std::min(expected.size(), k.counts.size() - 1)]);
    }
    EXPECT_EQ(got, k.frames);
    // Counts are matched to frames by position, so one missing or extra frame would shift them
    // all; they are compared only once the frames agree.
    if (got == k.frames) {
        EXPECT_EQ(counts, expected);
    }
}

// GoogleTest accepts only letters, digits and underscores in a test name, so "64/11 fans E"
// becomes "64_11_fans_E".
std::string clockName(const ::testing::TestParamInfo<Clock>& info) {
    std::string n;
    // The cast is needed because isalnum is undefined for negative values other than EOF, which a
    // plain char can hold.
    for (const char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
}

// Each row becomes a test of its own, so one failing row does not hide the others. Row names must
// still differ after the replacement of characters, since GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Stage8, Stage08ClockTest, ::testing::ValuesIn(kClocks), clockName);

}  // namespace
