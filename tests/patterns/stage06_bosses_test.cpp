// Fingerprints of the stage-6 boss bodies, fought through the real phase
// driver: the pattern frames each phase makes its shots on, over the first
// cycles, and how many shots its first emission makes. The frames come from
// each card's own clock rules (windows, cadences, delayed volleys).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

// The sorts of shot a card makes.
enum class Sort { Bullet, Laser, Beam };

// One row of the card table: which fight to start, which of its shots to count, and the firing
// frames and first volley size expected of it. The parameterised test below reads nothing else, so
// covering another card only takes another row.
struct Fire {
    const char* name;
    int kind, phase, level;
    Sort what;
    // Both ends are included. Neighbouring enum values can therefore be caught as one range, as
    // the coin and drop rows do, and a single kind is given by writing it twice. This lets one
    // card have several rows, each timing a different part of its pattern.
    int kindLow, kindHigh;  // the shot kinds counted
    // The same limit cuts the expected list, so a row may list frames past it without failing.
    int until;              // pattern frames 0 .. until - 1
    // Must be in rising order without repeats, because the list is compared with the sorted,
    // unique keys of a map. An empty list claims that no such shot is made before the limit.
    std::vector<int> frames;
    // The total over all volleys that share that frame, counting only kinds in the range. It is
    // not checked when the list of frames is empty.
    int first;  // shots made on the first of the frames
};

// The play scene of stage 6, so that its bosses' pictures are loaded, with a
// ship that cannot be hit: a long card must not end in a lost life.
class Stage06DriverTest : public BossDriverTest {
protected:
    // Both settings are stored before the base class starts the game, so that they are already in
    // place when the scene is built.
    void startGame() override {
        eng::KeyValueStore::shared().setIntegerForKey("SelectStage", 16);
        eng::KeyValueStore::shared().setIntegerForKey("CheatFlg", 1);
        BossDriverTest::startGame();
    }
};

// The boss driver fixture already brings in the test base class, so only the parameter interface
// is added here, not TestWithParam, which would bring that base in a second time.
class Stage06FiringTest : public Stage06DriverTest, public ::testing::WithParamInterface<Fire> {};

// Runs the fight up to the row's limit, sorts the recorded shots into bins by pattern frame, and
// compares the bins that are not empty with the row. A volley that is missing, extra or one frame
// off fails the comparison.
TEST_P(Stage06FiringTest, FiresOnItsClock) {
    const Fire& c = GetParam();
    ASSERT_NE(fight(c.kind, c.phase, c.level), nullptr);
    runTo(c.until);
    // Shots made per pattern frame. The map keeps its keys sorted, so the frames read from it come
    // out in rising order whatever order the shots were recorded in.
    std::map<int, int> made;
    const BossDriverTest::Shot what = c.what == Sort::Bullet ? BossDriverTest::Shot::Bullet
                                      : c.what == Sort::Laser ? BossDriverTest::Shot::Laser
                                                              : BossDriverTest::Shot::Beam;
    for (const Made& m : shots(what)) {
        // Shots with a negative frame and shots at or past the limit are left out. The limit is
        // applied here as well as to the expected list, so both sides cover exactly the frames 0
        // to until - 1.
        if (m.frame >= 0 && m.frame < c.until && m.kind >= c.kindLow && m.kind <= c.kindHigh) ++made[m.frame];
    }
    std::vector<int> frames, expected;
    for (const auto& [f, n] : made) frames.push_back(f);
    // The frame helpers can produce frames beyond the limit. In B1_P11_Easy, which stops at 240,
    // the volley of frame 204 delayed by 20 lands on 224 and is kept, while the same volley
    // delayed by 40 lands on 244 and is dropped.
    for (int f : c.frames) {
        if (f < c.until) expected.push_back(f);
    }
    EXPECT_EQ(frames, expected);
    // Calling front() on an empty vector is undefined, so rows that expect no shots skip the
    // count.
    if (!c.frames.empty()) {
        // If nothing was made on that frame, the lookup inserts a zero and the check reports 0
        // against the expected count. The insertion cannot disturb the frame comparison, since the
        // frames were copied out beforehand.
        EXPECT_EQ(made[c.frames.front()], c.first);
    }
}

// The range for rows that count every kind. It is still an ordinary filter, so a kind numbered
// above 10000 would not be counted.
const int kAny = 0, kAll = 10000;

// Where a row is meant to show the cycle length, its limit reaches into the next cycle:
// B1_P12_Hard fires every 10 frames up to 230, then again at 300, and stops at 310.
// B7_P12_Easy_NoRedNotes is the opposite case, with 400 frames and no red note, while the Hard row
// has its first at 63.
const Fire kFires[] = {
    // First boss. Wedge pairs from three delays per side; Easy cycles of 200
    // start on a multiple of 6 only every third time.
    {"B1_P11_Easy", kEnemyBossS06B1, 11, kLevelEasy, Sort::Bullet, kAny, kAll, 240,
     delayed(join({steps(0, 30, 6), steps(204, 228, 6)}), {0, 20, 40}), 4},
    {"B1_P12_Hard", kEnemyBossS06B1, 12, kLevelHard, Sort::Bullet, kAny, kAll, 310, join({steps(0, 230, 10), {300}}),
     20},
    {"B1_P14_Easy_Coins", kEnemyBossS06B1, 14, kLevelEasy, Sort::Bullet, kEnemyBulletCoinYellow,
     kEnemyBulletCoinWhite, 40, {0, 18, 36}, 9},
    {"B1_P14_Lunatic_Beams", kEnemyBossS06B1, 14, kLevelLunatic, Sort::Beam, kAny, kAll, 610, {0, 300, 600}, 2},
    // Second boss.
    {"B2_P11_Hard", kEnemyBossS06B2, 11, kLevelHard, Sort::Bullet, kAny, kAll, 125,
     join({steps(0, 59, 1), steps(120, 124, 1)}), 6},
    {"B2_P12_Normal_Drops", kEnemyBossS06B2, 12, kLevelNormal, Sort::Bullet, kEnemyBulletDropCyan,
     kEnemyBulletDropBlue, 13, {0, 4, 8, 12}, 3},
    {"B2_P12_Normal_Beans", kEnemyBossS06B2, 12, kLevelNormal, Sort::Bullet, kEnemyBulletBeanCyan,
     kEnemyBulletBeanCyan, 260, {181, 211, 241}, 3},
    {"B2_P13_Lunatic", kEnemyBossS06B2, 13, kLevelLunatic, Sort::Bullet, kAny, kAll, 12, {0, 1, 4, 5, 8, 9}, 30},
    {"B2_P14_Easy_Arms", kEnemyBossS06B2, 14, kLevelEasy, Sort::Bullet, kEnemyBulletRiceRed, kEnemyBulletRicePurple,
     30, steps(1, 29, 2), 7},
    // Third boss.
    {"B3_P11_Hard", kEnemyBossS06B3, 11, kLevelHard, Sort::Laser, kAny, kAll, 80, steps(0, 73, 1), 2},
    {"B3_P12_Hard_Giants", kEnemyBossS06B3, 12, kLevelHard, Sort::Bullet, kEnemyBulletGiant, kEnemyBulletGiant, 900,
     {0, 60, 120, 420, 480, 540, 840}, 2},
    {"B3_P15_Easy_Giants", kEnemyBossS06B3, 15, kLevelEasy, Sort::Bullet, kEnemyBulletGiant, kEnemyBulletGiant, 900,
     {0, 120, 240, 360, 480, 840}, 1},
    {"B3_P15_Lunatic_Rings", kEnemyBossS06B3, 15, kLevelLunatic, Sort::Bullet, kEnemyBulletSmallBallRed,
     kEnemyBulletSmallBallRed, 70, {0, 4, 8, 60, 64, 68}, 24},
    // Fourth boss.
    {"B4_P11_Easy", kEnemyBossS06B4, 11, kLevelEasy, Sort::Bullet, kAny, kAll, 260,
     join({steps(0, 54, 6), steps(204, 258, 6)}), 9},
    {"B4_P12_Easy_Rings", kEnemyBossS06B4, 12, kLevelEasy, Sort::Bullet, kEnemyBulletSmallBallCyan,
     kEnemyBulletSmallBallCyan, 120, {31, 40, 111}, 8},
    {"B4_P14_Lunatic", kEnemyBossS06B4, 14, kLevelLunatic, Sort::Bullet, kAny, kAll, 40, {0, 9, 18, 27, 36}, 4},
    {"B4_P15_Easy_Anchors", kEnemyBossS06B4, 15, kLevelEasy, Sort::Bullet, kEnemyBulletAnchor, kEnemyBulletAnchor,
     520, {61, 111, 161, 461, 511}, 1},
    // Fifth boss.
    {"B5_P11_Easy", kEnemyBossS06B5, 11, kLevelEasy, Sort::Bullet, kAny, kAll, 300, {0, 30, 60, 150, 180, 210}, 24},
    {"B5_P11_Lunatic", kEnemyBossS06B5, 11, kLevelLunatic, Sort::Bullet, kAny, kAll, 130,
     join({steps(0, 70, 10), {120}}), 44},
    {"B5_P12_Hard_Rings", kEnemyBossS06B5, 12, kLevelHard, Sort::Bullet, kAny, kAll, 400,
     {1, 36, 141, 176, 246, 281, 386}, 6},
    {"B5_P12_Easy_Beams", kEnemyBossS06B5, 12, kLevelEasy, Sort::Beam, kAny, kAll, 130, {0, 60, 120}, 2},
    {"B5_P13_Lunatic", kEnemyBossS06B5, 13, kLevelLunatic, Sort::Bullet, kAny, kAll, 25, {0, 10, 20}, 32},
    {"B5_P14_Lunatic", kEnemyBossS06B5, 14, kLevelLunatic, Sort::Bullet, kAny, kAll, 40, {0, 18, 36}, 2},
    {"B5_P15_Hard", kEnemyBossS06B5, 15, kLevelHard, Sort::Bullet, kAny, kAll, 20, {0, 6, 12, 18}, 1},
    {"B5_P16_Easy", kEnemyBossS06B5, 16, kLevelEasy, Sort::Bullet, kAny, kAll, 500, join({{0, 30, 60}, steps(90, 95, 1), {450, 480}}), 6},
    {"B5_P17_Hard", kEnemyBossS06B5, 17, kLevelHard, Sort::Bullet, kAny, kAll, 20, {0, 8, 11, 16, 19}, 6},
    // Sixth boss.
    {"B6_P11_Easy_Lasers", kEnemyBossS06B6, 11, kLevelEasy, Sort::Laser, kAny, kAll, 305, {0, 30, 60, 300}, 10},
    {"B6_P11_Easy_Balls", kEnemyBossS06B6, 11, kLevelEasy, Sort::Bullet, kAny, kAll, 700,
     {91, 99, 395, 403, 691, 699}, 10},
    {"B6_P12_Easy_Lattice", kEnemyBossS06B6, 12, kLevelEasy, Sort::Beam, kAny, kAll, 210, {0, 200}, 14},
    {"B6_P12_Easy_Wedges", kEnemyBossS06B6, 12, kLevelEasy, Sort::Bullet, kAny, kAll, 210, {1, 51, 101, 151, 201}, 1},
    {"B6_P13_Easy_Lasers", kEnemyBossS06B6, 13, kLevelEasy, Sort::Laser, kAny, kAll, 380,
     {0, 40, 80, 280, 320, 360}, 8},
    {"B6_P13_Easy_Ring", kEnemyBossS06B6, 13, kLevelEasy, Sort::Bullet, kAny, kAll, 330, {61, 70, 311, 320}, 10},
    {"B6_P14_Normal", kEnemyBossS06B6, 14, kLevelNormal, Sort::Beam, kAny, kAll, 130, {0, 60, 120}, 4},
    {"B6_P15_Normal_Sweep", kEnemyBossS06B6, 15, kLevelNormal, Sort::Laser, kEnemyLaserRiceRed, kEnemyLaserRiceRed,
     210, join({steps(0, 108, 12), {204}}), 1},
    {"B6_P15_Normal_Wheel", kEnemyBossS06B6, 15, kLevelNormal, Sort::Laser, kEnemyLaserRiceYellow,
     kEnemyLaserRiceYellow, 40, {0, 16, 32}, 4},
    {"B6_P16_Easy", kEnemyBossS06B6, 16, kLevelEasy, Sort::Bullet, kAny, kAll, 610, {0, 1, 60, 61, 120, 121, 600, 601},
     10},
    {"B6_P17_Lunatic", kEnemyBossS06B6, 17, kLevelLunatic, Sort::Beam, kAny, kAll, 370,
     join({steps(0, 50, 10), {360}}), 5},
    // Seventh boss.
    {"B7_P11_Easy", kEnemyBossS06B7, 11, kLevelEasy, Sort::Bullet, kAny, kAll, 100,
     delayed(steps(0, 75, 15), {0, 1, 2, 3, 4, 5}), 5},
    {"B7_P12_Easy_Notes", kEnemyBossS06B7, 12, kLevelEasy, Sort::Bullet, kEnemyBulletNoteYellow,
     kEnemyBulletNoteYellow, 40, {1, 19, 37}, 6},
    {"B7_P12_Hard_RedNotes", kEnemyBossS06B7, 12, kLevelHard, Sort::Bullet, kEnemyBulletNoteRed, kEnemyBulletNoteRed,
     160, {63, 107, 151}, 20},
    {"B7_P12_Easy_NoRedNotes", kEnemyBossS06B7, 12, kLevelEasy, Sort::Bullet, kEnemyBulletNoteRed,
     kEnemyBulletNoteRed, 400, {}, 0},
    {"B7_P12_Hard_Talismans", kEnemyBossS06B7, 12, kLevelHard, Sort::Bullet, kEnemyBulletTalismanPurple,
     kEnemyBulletTalismanPurple, 190, delayed(join({steps(0, 87, 3), steps(180, 189, 3)}), {0, 9}), 6},
    {"B7_P13_Easy_Beams", kEnemyBossS06B7, 13, kLevelEasy, Sort::Beam, kAny, kAll, 560, {121, 181, 541}, 4},
    {"B7_P14_Lunatic", kEnemyBossS06B7, 14, kLevelLunatic, Sort::Bullet, kAny, kAll, 10, {0, 2, 4, 6, 8}, 14},
    {"B7_P15_Hard", kEnemyBossS06B7, 15, kLevelHard, Sort::Bullet, kAny, kAll, 160,
     join({steps(0, 59, 1), steps(150, 159, 1)}), 15},
    {"B7_P15_Easy", kEnemyBossS06B7, 15, kLevelEasy, Sort::Bullet, kAny, kAll, 10, {0, 3, 6, 9}, 12},
    {"B7_P16_Easy_Knives", kEnemyBossS06B7, 16, kLevelEasy, Sort::Bullet, kAny, kAll, 150, {0, 7, 140, 147}, 6},
    {"B7_P16_Normal_Beams", kEnemyBossS06B7, 16, kLevelNormal, Sort::Beam, kAny, kAll, 530, {0, 260, 520}, 20},
    {"B7_P17_Normal", kEnemyBossS06B7, 17, kLevelNormal, Sort::Bullet, kAny, kAll, 250,
     delayed({0, 60}, {0, 8, 16, 24, 32, 40, 48, 56}), 24},
};

// Names each test after its row instead of its index, so a failure points at the card. GoogleTest
// requires these names to be unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cards, Stage06FiringTest, ::testing::ValuesIn(kFires),
                         [](const ::testing::TestParamInfo<Fire>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The sixth boss's edge wedges start up to 40 units beyond the field and are
// tested for leaving it from their second frame: the margin their picture
// gives must keep all four of them in play.
TEST_F(Stage06DriverTest, EdgeWedgesFromBeyondTheFieldStayInPlay) {
    // This is the card and level of the B6_P12_Easy_Wedges row, whose wedges appear on frames 1,
    // 51, 101 and 151.
    ASSERT_NE(fight(kEnemyBossS06B6, 12, kLevelEasy), nullptr);
    // Top at f = 1, right at 51, bottom at 101, left at 151.
    const int kWedges = GameLayer::kTagEnemyBulletWedge;
    // Each check comes 11 frames after a wedge appears, well past its second frame. The count must
    // grow by one each time, so a wedge lost at any edge shows up in its own check and, as the
    // total stays short, in the later ones too.
    for (const auto& [f, alive] : std::vector<std::pair<int, int>>{{12, 1}, {62, 2}, {112, 3}, {162, 4}}) {
        runTo(f);
        EXPECT_EQ(countTagged(kWedges), alive) << "at f = " << f;
    }
}

}  // namespace
