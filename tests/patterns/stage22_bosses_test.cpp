// Fingerprints of the phantasm's two bosses, fought through the real phase
// driver: the pattern frames each card's shots appear on and how many its
// first emission makes, taken from each card's clock rules; the widening
// cross of phase 23; and the second boss's life steps.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "boss_driver_fixture.h"
#include "enemies/enemy_kind.h"
#include "engine/platform/key_value_store.h"
#include "frame_lists.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using frame_lists::joined;
using frame_lists::steps;

// Each frame of `starts` held back by each of the delays.
std::vector<int> delayed(const std::vector<int>& starts, std::initializer_list<int> delays) {
    std::vector<int> v;
    for (const int f : starts)
        for (const int d : delays) v.push_back(f + d);
    return joined(v, {});
}

// The phantasm's play scene (its pictures loaded) with a ship that cannot be
// hit, so a long card never ends in a lost life.
class Stage22DriverTest : public BossDriverTest {
protected:
    void startGame() override {
        eng::KeyValueStore::shared().setIntegerForKey("SelectStage", 22);
        eng::KeyValueStore::shared().setIntegerForKey("CheatFlg", 1);
        BossDriverTest::startGame();
    }
    // Shots of the kinds low..high per pattern frame, frames 0 .. until - 1.
    static std::map<int, int> perFrame(Shot what, int low, int high, int until) {
        std::map<int, int> m;
        for (const Made& s : log()) {
            if (s.what == what && s.frame >= 0 && s.frame < until && s.kind >= low && s.kind <= high) ++m[s.frame];
        }
        return m;
    }
};

enum class Sort { Bullet, Laser, Beam };

struct Fire {
    const char* name;
    int kind, phase, level;
    Sort what;
    int kindLow, kindHigh;
    int until;
    std::vector<int> frames;
    int first;  // shots made on the first of the frames
};

void PrintTo(const Fire& f, std::ostream* os) { *os << f.name; }

class Stage22FiringTest : public Stage22DriverTest, public ::testing::WithParamInterface<Fire> {};

TEST_P(Stage22FiringTest, FiresOnItsClock) {
    const Fire& c = GetParam();
    ASSERT_NE(fight(c.kind, c.phase, c.level), nullptr);
    runTo(c.until);
    const Shot what = c.what == Sort::Bullet ? Shot::Bullet : c.what == Sort::Laser ? Shot::Laser : Shot::Beam;
    const std::map<int, int> made = perFrame(what, c.kindLow, c.kindHigh, c.until);
    std::vector<int> frames;
    for (const auto& [f, n] : made) frames.push_back(f);
    EXPECT_EQ(frames, c.frames);
    if (!c.frames.empty()) {
        const auto it = made.find(c.frames.front());
        EXPECT_EQ(it == made.end() ? 0 : it->second, c.first);
    }
}

const int kAny = 0, kAll = 10000;
constexpr int kB1 = kEnemyBossPhB1;

const Fire kFires[] = {
    // A ring at once, the two aimed fans 3 and 6 frames later.
    {"P11_Easy", kB1, 11, kLevelEasy, Sort::Bullet, kAny, kAll, 70, delayed({0, 60}, {0, 3, 6}), 15},
    // Flame rings every 10 frames, falling flames every 20 from f = 101.
    {"P12_Lunatic", kB1, 12, kLevelLunatic, Sort::Bullet, kAny, kAll, 130,
     joined(steps(0, 120, 10), {101, 121}), 24},
    // Three volleys 5 frames apart; nothing at 256 and 288, none at 300,
    // the second window's first at 320.
    {"P13_Easy", kB1, 13, kLevelEasy, Sort::Bullet, kAny, kAll, 363,
     delayed(joined(steps(0, 224, 32), {320, 352}), {0, 5, 10}), 9},
    {"P14_Lunatic_Seeds", kB1, 14, kLevelLunatic, Sort::Bullet, kEnemyBulletDark, kEnemyBulletDark, 55,
     steps(0, 50, 10), 10},
    {"P15_Hard", kB1, 15, kLevelHard, Sort::Bullet, kAny, kAll, 21, steps(0, 20, 4), 12},
    {"P16_Hard_Walls", kB1, 16, kLevelHard, Sort::Bullet, kEnemyBulletSmallBallRed, kEnemyBulletSmallBallBlue, 250,
     {0, 100, 200}, 24},
    // Twelve beans 9 frames apart from one point, first at f = 201.
    {"P16_Hard_Beans", kB1, 16, kLevelHard, Sort::Bullet, kEnemyBulletBeanGreen, kEnemyBulletBeanGreen, 305,
     joined(steps(201, 300, 9), {301}), 1},
    {"P16_Easy_Beans", kB1, 16, kLevelEasy, Sort::Bullet, kEnemyBulletBeanGreen, kEnemyBulletBeanGreen, 270,
     joined(steps(61, 160, 9), {261}), 1},
    {"P17_Normal", kB1, 17, kLevelNormal, Sort::Bullet, kAny, kAll, 45, {0, 20, 40}, 30},
    // Thirty bursts at 0, 6, ..., 174, then quiet until 800.
    {"P18_Lunatic", kB1, 18, kLevelLunatic, Sort::Bullet, kAny, kAll, 400, steps(0, 174, 6), 12},
    {"P19_Easy", kB1, 19, kLevelEasy, Sort::Bullet, kAny, kAll, 130, joined(steps(0, 120, 12), {91, 121}), 4},
    // Seven square pairs every 30 frames, quiet from 210 to 299.
    {"P20_Easy", kB1, 20, kLevelEasy, Sort::Bullet, kAny, kAll, 310, joined(steps(0, 180, 30), {300}), 16},
    {"P21_Lunatic_Stars", kB1, 21, kLevelLunatic, Sort::Bullet, kEnemyBulletSmallStarGreen, kEnemyBulletSmallStarGreen,
     25, {0, 10, 20}, 30},
    // Twenty pairs from f = 91; the second cycle's first pair at 295.
    {"P21_Lunatic_Pairs", kB1, 21, kLevelLunatic, Sort::Bullet, kEnemyBulletTalismanPurple,
     kEnemyBulletTalismanPurple, 300, joined(steps(91, 205, 6), {295}), 10},
    {"P22_Easy_Beams", kB1, 22, kLevelEasy, Sort::Beam, kAny, kAll, 305, {0, 300}, 10},
    // Rice rings from f = 61 every 110, each fired three times 3 frames apart.
    {"P22_Easy_Rice", kB1, 22, kLevelEasy, Sort::Bullet, kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, 290,
     delayed({61, 171, 281}, {0, 3, 6}), 10},
    {"P23_Easy", kB1, 23, kLevelEasy, Sort::Bullet, kAny, kAll, 40, {0, 18, 36}, 12},
    {"P24_Easy_Beams", kB1, 24, kLevelEasy, Sort::Beam, kAny, kAll, 305, {0, 300}, 6},
    {"P24_Easy_Wedges", kB1, 24, kLevelEasy, Sort::Bullet, kEnemyBulletWedgeGreen, kEnemyBulletWedgeGreen, 305,
     joined(steps(1, 235, 6), {301}), 3},
    // Streams A to D from f = 0, 1, 3 and 5.
    {"P25_Easy", kB1, 25, kLevelEasy, Sort::Bullet, kAny, kAll, 130,
     joined(joined(steps(0, 126, 18), steps(1, 121, 24)), joined(steps(3, 111, 36), {5, 125})), 6},
    // The cage: an outer line every 4 frames to f = 96, the inner ones 4 and
    // 8 frames behind it.
    {"P26_Easy_Cage", kB1, 26, kLevelEasy, Sort::Bullet, kEnemyBulletSmallBallPurple, kEnemyBulletSmallBallPurple, 300,
     steps(0, 104, 4), 4},
    // Anchors at c = 0, 90, 180; the 90-frame grid runs on c itself, so the
    // two-anchor row of the second cycle (from c = 500) drops at c = 540 and
    // 630 and skips its third slot at 720.
    {"P26_Easy_Anchors", kB1, 26, kLevelEasy, Sort::Bullet, kEnemyBulletAnchor, kEnemyBulletAnchor, 1100,
     {260, 350, 440, 800, 890}, 1},
    {"P26_Easy_Corners", kB1, 26, kLevelEasy, Sort::Bullet, kEnemyBulletBigBallBlue, kEnemyBulletBigBallBlue, 570,
     {201, 381, 561}, 4},
    {"P27_Easy_Column", kB1, 27, kLevelEasy, Sort::Bullet, kEnemyBulletRice2Red, kEnemyBulletRice2Red, 120,
     {0, 50, 100}, 6},
    {"P27_Normal_Column", kB1, 27, kLevelNormal, Sort::Bullet, kEnemyBulletRice2Red, kEnemyBulletRice2Red, 10, {0}, 8},
    {"P27_Hard_Column", kB1, 27, kLevelHard, Sort::Bullet, kEnemyBulletRice2Red, kEnemyBulletRice2Red, 10, {0}, 11},
    {"P27_Easy_Stream", kB1, 27, kLevelEasy, Sort::Bullet, kEnemyBulletRice2Blue, kEnemyBulletRice2Blue, 40,
     joined(steps(0, 9, 1), steps(20, 29, 1)), 1},
    {"P27_Hard_Sprinkle", kB1, 27, kLevelHard, Sort::Bullet, kEnemyBulletRice2Purple, kEnemyBulletRice2Purple, 40,
     {0, 12, 24, 36}, 3},
    // Laser pairs on Easy: 400..490 and 640..730; none at 880, next at 1120.
    {"P28_Easy_Lasers", kB1, 28, kLevelEasy, Sort::Laser, kAny, kAll, 1125,
     joined(joined(steps(400, 490, 30), steps(640, 730, 30)), {1120}), 2},
    // The 18-frame grid runs on f: the second cycle's first volley at 612.
    {"P28_Easy_Purple", kB1, 28, kLevelEasy, Sort::Bullet, kEnemyBulletTalismanPurple, kEnemyBulletTalismanPurple, 615,
     joined(steps(0, 234, 18), {612}), 4},
    {"P28_Lunatic_Blue", kB1, 28, kLevelLunatic, Sort::Bullet, kEnemyBulletTalismanBlue, kEnemyBulletTalismanBlue, 430,
     steps(181, 420, 6), 12},
    // Second boss, step 0: six talismans fired twice, 2 frames apart.
    {"B2_Step0_Easy", kEnemyBossPhB2, 11, kLevelEasy, Sort::Bullet, kAny, kAll, 520,
     delayed(joined(steps(0, 432, 18), {504}), {0, 2}), 6},
};

INSTANTIATE_TEST_SUITE_P(Cards, Stage22FiringTest, ::testing::ValuesIn(kFires),
                         [](const ::testing::TestParamInfo<Fire>& i) { return std::string(i.param.name); });

// Phase 23's four spawn points move out by c a volley until they stand 140
// units off: on the 21st volley at Easy, the 31st at Normal, the 41st at Hard
// and the 61st at Lunatic.
struct Cross { const char* name; int level, period, grow, full; };
void PrintTo(const Cross& c, std::ostream* os) { *os << c.name; }
class Stage22CrossTest : public Stage22DriverTest, public ::testing::WithParamInterface<Cross> {};

TEST_P(Stage22CrossTest, RadiusStopsAt140) {
    const Cross& c = GetParam();
    Enemy* boss = fight(kEnemyBossPhB1, 23, c.level);
    ASSERT_NE(boss, nullptr);
    runTo(c.period * (c.full + 1) + 1);
    const eng::Vec2 at = boss->getPosition();
    std::map<int, float> radius;  // volley number (1 on) -> distance of its first shot
    for (const Made& m : shots(Shot::Bullet)) {
        if (m.frame < 0 || m.frame % c.period != 0 || radius.count(m.frame / c.period + 1)) continue;
        radius[m.frame / c.period + 1] = std::hypot(m.x - at.x, m.y - at.y);
    }
    EXPECT_NEAR(radius[1], 20, 0.01);
    EXPECT_NEAR(radius[c.full - 1], 20 + c.grow * (c.full - 2), 0.01);
    EXPECT_NEAR(radius[c.full], 140 - c.grow, 0.01) << "the volley before reaches short of 140";
    EXPECT_NEAR(radius[c.full + 1], 140, 0.01);
    EXPECT_NEAR(radius[c.full + 2], 140, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage22CrossTest,
                         ::testing::Values(Cross{"Easy", kLevelEasy, 18, 6, 20}, Cross{"Normal", kLevelNormal, 12, 4, 30},
                                           Cross{"Hard", kLevelHard, 9, 3, 40}, Cross{"Lunatic", kLevelLunatic, 6, 2, 60}),
                         [](const ::testing::TestParamInfo<Cross>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The second boss's life steps, one frame at a time: each step is entered
// only from the step just above it.
class Stage22LifeStepTest : public Stage22DriverTest {
protected:
    static constexpr int kScale = 1000;
    Enemy* boss = nullptr;
    void start(int level = kLevelEasy) {
        boss = fight(kEnemyBossPhB2, 11, level);
        ASSERT_NE(boss, nullptr);
        runTo(19);  // the volley of f = 18 still has its second shot pending
        boss->vitalityIni = 10000 * kScale;
        boss->vitality = 10000 * kScale;
    }
    // Sets her life (in ten-thousandths of her starting life) and runs one
    // more call of her card. The scale keeps the ship's fire, which goes on
    // hitting her, far below a step.
    void lifeThenStep(int life) {
        boss->vitality = life * kScale;
        runTo(boss->patternFrame + 1);
    }
    int marker() const { return boss->bulletVariable[11].i; }
    int clock() const { return boss->bulletVariable[7].i; }
};

struct Fall { const char* name; std::vector<int> lives; int marker; };
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
class Stage22LifeFallTest : public Stage22LifeStepTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(Stage22LifeFallTest, EntersOnlyTheNextStep) {
    const Fall& c = GetParam();
    start();
    for (const int life : c.lives) lifeThenStep(life);
    EXPECT_EQ(marker(), c.marker);
}

INSTANTIATE_TEST_SUITE_P(
    Falls, Stage22LifeFallTest,
    ::testing::Values(Fall{"StaysAbove", {8501}, 0}, Fall{"OneStep", {8499}, 1}, Fall{"StepByStep", {8000, 6000, 5000, 3000}, 4},
                      // The life quotient is single precision: 8500 / 10000 reads
                      // just above 0.85, 7000 / 10000 just below 0.7.
                      Fall{"AtTheFirstBound", {8500}, 0}, Fall{"JustBelowEachBound", {8499, 6999, 5499, 3999}, 4},
                      Fall{"SevenTenthsIsBelowTheSecondBound", {8000, 7000}, 2},
                      // Falling past a whole step leaves the marker behind for good.
                      Fall{"SkipsAStep", {5000}, 0}, Fall{"SkipThenFallFurther", {5000, 3000, 1}, 0},
                      Fall{"NoLifeAfterOneStep", {8000, 0}, 1}, Fall{"TwoThenSkip", {8000, 6000, 3000}, 2}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST_F(Stage22LifeStepTest, EnteringAStepClearsHerPendingVolleysAndRestartsTheClock) {
    start();
    ASSERT_FALSE(boss->bulletCommandList.empty());
    const int before = clock();
    lifeThenStep(8000);
    EXPECT_EQ(marker(), 1);
    EXPECT_EQ(clock(), 1) << "the call that enters the step runs it at c = 0";
    EXPECT_TRUE(boss->bulletCommandList.empty());
    // The curtain starts 120 frames into the step.
    const size_t made = shots(Shot::Bullet).size();
    runTo(boss->patternFrame + 119);
    EXPECT_EQ(shots(Shot::Bullet).size(), made);
    runTo(boss->patternFrame + 2);  // the stars come a frame after their call
    EXPECT_GT(shots(Shot::Bullet).size(), made);
    EXPECT_GT(before, 1);
}

TEST_F(Stage22LifeStepTest, ASkippedStepKeepsTheClockAndThePendingVolleys) {
    start();
    const int before = clock();
    lifeThenStep(5000);
    EXPECT_EQ(marker(), 0);
    EXPECT_EQ(clock(), before + 1);
    EXPECT_FALSE(boss->bulletCommandList.empty()) << "no clear for a skipped step";
}

}  // namespace

namespace {

// Each later step fought from its entry: the life is walked down one step a
// frame, and the step's shots are counted on its own clock c (0 on the call
// that enters it), from its own rules.
struct StepFire {
    const char* name;
    int level, step;
    Sort what;
    int kindLow, kindHigh;
    int span;
    std::vector<int> frames;  // c of the shots
    int first;
};
void PrintTo(const StepFire& f, std::ostream* os) { *os << f.name; }
class Stage22StepFiringTest : public Stage22LifeStepTest, public ::testing::WithParamInterface<StepFire> {};

TEST_P(Stage22StepFiringTest, FiresOnTheStepClock) {
    const StepFire& c = GetParam();
    start(c.level);
    static constexpr int kBelow[4] = {8000, 6500, 5000, 3000};
    for (int s = 1; s <= c.step; ++s) lifeThenStep(kBelow[s - 1]);
    ASSERT_EQ(marker(), c.step);
    const int entry = boss->patternFrame - 1;
    runTo(entry + c.span);
    const Shot what = c.what == Sort::Bullet ? Shot::Bullet : c.what == Sort::Laser ? Shot::Laser : Shot::Beam;
    std::map<int, int> made;
    for (const Made& m : shots(what)) {
        if (m.frame >= entry && m.frame < entry + c.span && m.kind >= c.kindLow && m.kind <= c.kindHigh)
            ++made[m.frame - entry];
    }
    std::vector<int> frames;
    for (const auto& [f, n] : made) frames.push_back(f);
    EXPECT_EQ(frames, c.frames);
    if (!c.frames.empty()) {
        EXPECT_EQ(made[c.frames.front()], c.first);
    }
}

const StepFire kStepFires[] = {
    // Star rings from c = 120 every 18 frames while d % 150 <= 59, then the
    // next cycle's first at d = 162 (the grid runs on d).
    {"Step2_Easy_Rings", kLevelEasy, 2, Sort::Bullet, kEnemyBulletSmallStarBlue, kEnemyBulletSmallStarPurple, 300,
     {120, 138, 156, 174, 282}, 10},
    // Cross lasers from c = 181 every 30 frames, four at a time.
    {"Step2_Easy_Lasers", kLevelEasy, 2, Sort::Laser, kAny, kAll, 250, {181, 211, 241}, 4},
    // Corner rice at d = 0, 100, 180, 280: each corner a frame after the
    // last.
    {"Step3_Normal", kLevelNormal, 3, Sort::Bullet, kAny, kAll, 410, delayed({120, 220, 300, 400}, {0, 1, 2, 3}), 15},
    // Twelve wedges every 6 frames for d = 0 .. 114.
    {"Step4_Easy_Wedges", kLevelEasy, 4, Sort::Bullet, kEnemyBulletWedgeRed, kEnemyBulletWedgePurple, 420,
     steps(120, 234, 6), 12},
    // Bean rings from c = 261 every 120, four volleys 3 frames apart.
    {"Step4_Easy_Beans", kLevelEasy, 4, Sort::Bullet, kEnemyBulletBeanWhite, kEnemyBulletBeanPurple, 400,
     delayed({261, 381}, {0, 3, 6, 9}), 8},
};

INSTANTIATE_TEST_SUITE_P(Steps, Stage22StepFiringTest, ::testing::ValuesIn(kStepFires),
                         [](const ::testing::TestParamInfo<StepFire>& i) { return std::string(i.param.name); });

}  // namespace
