// Fingerprints of the stage-10 boss bodies, fought through the real phase
// driver: the pattern frames each card makes its shots on over its first
// cycles, and how many shots its first emission makes. The frames come from
// each card's own clock rules (windows, cadences, delayed volleys), the
// pair's from each member's own cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boss_driver_fixture.h"
#include "enemies/enemy_kind.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "firing_table.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using frames::delayed;
using frames::join;
using frames::steps;
using frames::where;

// The play scene of stage 10, so that its bosses' pictures are loaded, with
// a ship that cannot be hit: a long card must not end in a lost life.
class Stage10DriverTest : public BossDriverTest {
protected:
    void startGame() override {
        eng::KeyValueStore::shared().setIntegerForKey("SelectStage", 20);
        eng::KeyValueStore::shared().setIntegerForKey("CheatFlg", 1);
        BossDriverTest::startGame();
    }
    static BossDriverTest::Shot sortOf(Sort s) {
        return s == Sort::Bullet ? Shot::Bullet : s == Sort::Laser ? Shot::Laser : Shot::Beam;
    }
    // Shots of the sort and kinds made per pattern frame before `until`.
    static std::map<int, int> madePerFrame(Sort what, int low, int high, int until) {
        std::map<int, int> made;
        for (const Made& m : shots(sortOf(what))) {
            if (m.frame >= 0 && m.frame < until && m.kind >= low && m.kind <= high) ++made[m.frame];
        }
        return made;
    }
    // Both members of the fifth fight, the first on the left and the second
    // on the right, in the phase at the level.
    void fightPair(int phase, int level) {
        first = fight(kEnemyBossS10B5A, phase, level);
        ASSERT_NE(first, nullptr);
        first->patternId = 0;
        second = addEnemy(kEnemyBossS10B5B, 1, 160, 600, 100000000);
        ASSERT_NE(second, nullptr);
        second->patternId = 1;
        game->setBossExistCount(2);
    }
    void shipAt(float x, float y) { game->getChildByTag(GameLayer::kTagMyShip)->setPosition(x, y); }
    int familiars(int patternId) const {
        int n = 0;
        for (Enemy* e : game->getEnemyList()) n += e->enemyType == kEnemy01 && e->patternId == patternId;
        return n;
    }

    Enemy* first = nullptr;
    Enemy* second = nullptr;
};

class Stage10FiringTest : public FiringTest<Stage10DriverTest> {};

TEST_P(Stage10FiringTest, FiresOnItsClock) { expectFiresOnItsClock(); }

const int kAny = 0, kAll = 10000;

// The fourth boss's swirl bursts: emissions every 6 frames in the first 36
// of each 50, and in phase 11 only in the first 150 of every 200.
bool swirlWithRest(int f) { return f % 6 == 0 && f % 200 <= 149 && f % 50 <= 35; }
bool swirl(int f) { return f % 6 == 0 && f % 50 <= 35; }
// The last boss's four emitters are quiet in the last 60 frames of each 300.
bool easyRice(int f) { return f % 3 == 1 && f % 300 <= 239; }

const Fire kFires[] = {
    // First boss. Streams in a window of each 300-frame cycle, scatter balls
    // from f = 31 (two volleys 5 frames apart).
    {"B1_P11_Easy_Stream", kEnemyBossS10B1, 11, kLevelEasy, Sort::Bullet, kEnemyBulletRiceGreen,
     kEnemyBulletRiceGreen, 310, join({steps(0, 120, 20), {300}}), 12},
    {"B1_P11_Easy_Scatter", kEnemyBossS10B1, 11, kLevelEasy, Sort::Bullet, kEnemyBulletSmallBallBlue,
     kEnemyBulletSmallBallBlue, 100, {31, 36, 91, 96}, 1},
    // Sparks: four per arm at each distance, the farther ones later.
    {"B1_P12_Easy_Sparks", kEnemyBossS10B1, 12, kLevelEasy, Sort::Bullet, kAny, kAll, 13, {0, 12}, 8},
    {"B1_P12_Hard_Sparks", kEnemyBossS10B1, 12, kLevelHard, Sort::Bullet, kAny, kAll, 9, {0, 8}, 12},
    {"B1_P13_Normal_Stream", kEnemyBossS10B1, 13, kLevelNormal, Sort::Bullet, kEnemyBulletRiceGreen,
     kEnemyBulletRiceGreen, 130, steps(0, 105, 15), 24},
    {"B1_P13_Lunatic_Fan", kEnemyBossS10B1, 13, kLevelLunatic, Sort::Bullet, kEnemyBulletSmallBallRed,
     kEnemyBulletSmallBallRed, 100, {31, 61, 91}, 5},
    // Bouncing rice sweeps: the second cycle's first emission falls after
    // its start.
    {"B1_P14_Easy", kEnemyBossS10B1, 14, kLevelEasy, Sort::Bullet, kAny, kAll, 260,
     join({steps(0, 144, 18), {252}}), 3},
    {"B1_P14_Lunatic", kEnemyBossS10B1, 14, kLevelLunatic, Sort::Bullet, kAny, kAll, 255,
     join({steps(0, 144, 6), {252}}), 9},
    // Second boss. The Easy spiral's next cycle starts firing at 612.
    {"B2_P11_Easy", kEnemyBossS10B2, 11, kLevelEasy, Sort::Bullet, kAny, kAll, 640,
     join({steps(0, 414, 18), {612, 630}}), 6},
    {"B2_P11_Lunatic", kEnemyBossS10B2, 11, kLevelLunatic, Sort::Bullet, kAny, kAll, 30, steps(0, 29, 6), 14},
    {"B2_P13_Hard", kEnemyBossS10B2, 13, kLevelHard, Sort::Bullet, kAny, kAll, 40, steps(0, 36, 9), 10},
    {"B2_P12_Easy_Rings", kEnemyBossS10B2, 12, kLevelEasy, Sort::Bullet, kEnemyBulletRiceRed, kEnemyBulletRiceRed,
     50, delayed(steps(0, 30, 6), {0, 2, 4, 6, 8, 10}), 5},
    {"B2_P12_Easy_Rain", kEnemyBossS10B2, 12, kLevelEasy, Sort::Bullet, kEnemyBulletRiceYellow,
     kEnemyBulletRiceYellow, 40, {1, 19, 37}, 2},
    {"B2_P12_Lunatic_Rain", kEnemyBossS10B2, 12, kLevelLunatic, Sort::Bullet, kEnemyBulletRiceYellow,
     kEnemyBulletRiceYellow, 25, {1, 11, 21}, 4},
    {"B2_P14_Easy_Circle", kEnemyBossS10B2, 14, kLevelEasy, Sort::Bullet, kEnemyBulletRice2Red,
     kEnemyBulletRice2Red, 60, delayed(steps(0, 50, 10), {0, 1}), 30},
    {"B2_P14_Easy_Knife", kEnemyBossS10B2, 14, kLevelEasy, Sort::Bullet, kEnemyBulletKnifeRed, kEnemyBulletKnifeRed,
     90, {1, 6, 81, 86}, 3},
    // Third boss: the first cycle of every ring card is pink.
    {"B3_P11_Easy", kEnemyBossS10B3, 11, kLevelEasy, Sort::Bullet, kAny, kAll, 130,
     {0, 12, 24, 36, 84, 96, 108, 120}, 10},
    {"B3_P11_Easy_PinkFirst", kEnemyBossS10B3, 11, kLevelEasy, Sort::Bullet, kEnemyBulletRicePink,
     kEnemyBulletRicePink, 130, {0, 12, 24, 36}, 10},
    {"B3_P12_Normal", kEnemyBossS10B3, 12, kLevelNormal, Sort::Bullet, kAny, kAll, 100, steps(0, 80, 20), 5},
    {"B3_P13_Lunatic", kEnemyBossS10B3, 13, kLevelLunatic, Sort::Bullet, kAny, kAll, 110,
     join({steps(0, 66, 6), {102, 108}}), 30},
    {"B3_P14_Easy_Flowers", kEnemyBossS10B3, 14, kLevelEasy, Sort::Bullet, kEnemyBulletRicePink,
     kEnemyBulletRicePink, 50, {0, 20, 40}, 30},
    {"B3_P14_Easy_Drift", kEnemyBossS10B3, 14, kLevelEasy, Sort::Bullet, kEnemyBulletRiceWhite,
     kEnemyBulletRiceWhite, 30, {1, 13, 25}, 5},
    {"B3_P15_Easy_Lasers", kEnemyBossS10B3, 15, kLevelEasy, Sort::Laser, kAny, kAll, 110,
     join({steps(0, 54, 6), {102, 108}}), 2},
    {"B3_P15_Lunatic_Beans", kEnemyBossS10B3, 15, kLevelLunatic, Sort::Bullet, kEnemyBulletBeanYellow,
     kEnemyBulletBeanYellow, 55, {31, 41, 51}, 18},
    // Fourth boss: each swirl emission is made over two frames.
    {"B4_P11_Easy", kEnemyBossS10B4, 11, kLevelEasy, Sort::Bullet, kAny, kAll, 210,
     delayed(where(210, swirlWithRest), {0, 1}), 6},
    {"B4_P12_Easy", kEnemyBossS10B4, 12, kLevelEasy, Sort::Bullet, kAny, kAll, 100, steps(0, 96, 12), 6},
    {"B4_P13_Hard", kEnemyBossS10B4, 13, kLevelHard, Sort::Bullet, kAny, kAll, 60, delayed(where(60, swirl), {0, 1}),
     16},
    {"B4_P14_Easy_Glow", kEnemyBossS10B4, 14, kLevelEasy, Sort::Bullet, kEnemyBulletGlowWhite, kEnemyBulletGlowWhite,
     130, {0, 9, 120, 129}, 8},
    {"B4_P14_Easy_Hail", kEnemyBossS10B4, 14, kLevelEasy, Sort::Bullet, kEnemyBulletHailBlue, kEnemyBulletHailBlue,
     370, join({steps(61, 241, 30), {361}}), 3},
    {"B4_P15_Normal", kEnemyBossS10B4, 15, kLevelNormal, Sort::Bullet, kEnemyBulletTalismanBlue,
     kEnemyBulletTalismanBlue, 65, delayed({0, 30, 60}, {0, 1}), 30},
    // Sixth boss.
    {"B6_P11_Easy", kEnemyBossS10B6, 11, kLevelEasy, Sort::Bullet, kAny, kAll, 250, steps(0, 239, 3), 3},
    {"B6_P12_Easy", kEnemyBossS10B6, 12, kLevelEasy, Sort::Bullet, kAny, kAll, 240,
     join({steps(0, 179, 18), {234}}), 2},
    {"B6_P13_Easy", kEnemyBossS10B6, 13, kLevelEasy, Sort::Bullet, kAny, kAll, 20, {0, 6, 12, 18}, 6},
    {"B6_P14_Easy_Amber", kEnemyBossS10B6, 14, kLevelEasy, Sort::Bullet, kEnemyBulletRingAmber,
     kEnemyBulletRingAmber, 100, {0, 24, 96}, 9},
    {"B6_P14_Easy_Walls", kEnemyBossS10B6, 14, kLevelEasy, Sort::Laser, kAny, kAll, 400, {91, 391}, 9},
    {"B6_P15_Easy", kEnemyBossS10B6, 15, kLevelEasy, Sort::Bullet, kAny, kAll, 70, steps(50, 69, 6), 4},
    {"B6_P16_Easy_Orbs", kEnemyBossS10B6, 16, kLevelEasy, Sort::Bullet, kEnemyBulletMidBallPink,
     kEnemyBulletMidBallPink, 40, {0, 5, 30, 35}, 5},
    {"B6_P16_Easy_Fans", kEnemyBossS10B6, 16, kLevelEasy, Sort::Bullet, kEnemyBulletButterflyRed,
     kEnemyBulletButterflyRed, 500, join({steps(91, 127, 9), {491}}), 10},
    {"B6_P17_Easy", kEnemyBossS10B6, 17, kLevelEasy, Sort::Bullet, kAny, kAll, 40, delayed({0, 18, 36}, {0, 1}), 10},
    // Seventh boss.
    {"B7_P11_Easy", kEnemyBossS10B7, 11, kLevelEasy, Sort::Bullet, kAny, kAll, 20, steps(0, 18, 2), 2},
    {"B7_P13_Hard", kEnemyBossS10B7, 13, kLevelHard, Sort::Bullet, kAny, kAll, 10, delayed({0, 7}, {0, 2, 4}), 6},
    {"B7_P14_Easy_Green", kEnemyBossS10B7, 14, kLevelEasy, Sort::Bullet, kEnemyBulletSmallStarGreen,
     kEnemyBulletSmallStarGreen, 500, steps(0, 479, 18), 5},
    {"B7_P14_Easy_Blue", kEnemyBossS10B7, 14, kLevelEasy, Sort::Bullet, kEnemyBulletSmallStarBlue,
     kEnemyBulletSmallStarBlue, 500, {486}, 5},
    {"B7_P15_Easy", kEnemyBossS10B7, 15, kLevelEasy, Sort::Bullet, kAny, kAll, 16, {0, 2, 12, 14}, 5},
    {"B7_P16_Easy_Beans", kEnemyBossS10B7, 16, kLevelEasy, Sort::Bullet, kAny, kAll, 40, {1, 19, 37}, 4},
    {"B7_P17_Easy_Rings", kEnemyBossS10B7, 17, kLevelEasy, Sort::Bullet, kEnemyBulletRingAmber,
     kEnemyBulletRingAmber, 300, delayed({3, 123}, {0, 11, 22}), 6},
    {"B7_P17_Hard_Rings", kEnemyBossS10B7, 17, kLevelHard, Sort::Bullet, kEnemyBulletRingAmber,
     kEnemyBulletRingAmber, 200, delayed({3, 83, 163}, {0, 11, 22}), 10},
    {"B7_P17_Easy_Rice", kEnemyBossS10B7, 17, kLevelEasy, Sort::Bullet, kEnemyBulletRicePink, kEnemyBulletRicePink,
     320, where(320, easyRice), 1},
    {"B7_P17_Easy_Hail", kEnemyBossS10B7, 17, kLevelEasy, Sort::Bullet, kEnemyBulletHailBlue, kEnemyBulletHailBlue,
     60, {5, 23, 41, 59}, 4},
};

INSTANTIATE_TEST_SUITE_P(Cards, Stage10FiringTest, ::testing::ValuesIn(kFires),
                         [](const ::testing::TestParamInfo<Fire>& i) { return std::string(i.param.name); });

// The pair's rings: the second member's 300-frame cycle from f = 0, the
// first member's 280-frame cycle from f = 1, each in its own colour.
TEST_F(Stage10DriverTest, PairRingsRunOnEachMembersOwnCycle) {
    fightPair(11, kLevelEasy);
    runTo(320);
    const auto purple = madePerFrame(Sort::Bullet, kEnemyBulletTalismanPurple, kEnemyBulletTalismanPurple, 320);
    const auto green = madePerFrame(Sort::Bullet, kEnemyBulletTalismanGreen, kEnemyBulletTalismanGreen, 320);
    std::vector<int> p, g;
    for (const auto& [f, n] : purple) {
        p.push_back(f);
        EXPECT_EQ(n, 8) << f;
    }
    for (const auto& [f, n] : green) {
        g.push_back(f);
        EXPECT_EQ(n, 8) << f;
    }
    EXPECT_EQ(p, join({steps(0, 150, 30), {300}}));
    // The first member's interval counts from f = 1 and does not divide 280:
    // its second cycle (from f = 281) first fires at f = 301.
    EXPECT_EQ(g, join({steps(1, 151, 30), {301}}));
    // Each ring comes from its own member: the first stands on the left.
    for (const Made& m : shots(Shot::Bullet)) {
        if (m.kind == kEnemyBulletTalismanGreen) {
            EXPECT_LT(m.x, 160) << m.frame;
        }
        if (m.kind == kEnemyBulletTalismanPurple) {
            EXPECT_GT(m.x, 160) << m.frame;
        }
    }
}

// The pair's other clocks, both members counted together: the gap rings of
// phase 13 (the second member's from f = 190 in windows of 300, the first
// member's from f = 155 in windows of 280), and phase 16's bursts and
// falling lasers, fired by both members alike. The cadences count on the
// shifted clocks and do not divide the windows, so a later window's first
// shot falls after its start (the first member's at 455, not 435; the
// lasers' at 415, not 400).
TEST_F(Stage10DriverTest, PairCardsFireOnBothMembersClocks) {
    struct Case {
        const char* name;
        int phase, level;
        Sort what;
        int kindLow, kindHigh, until;
        std::vector<int> frames;
        int each;  // shots on every one of the frames
    };
    const Case cases[] = {
        {"gap rings, second member", 13, kLevelEasy, Sort::Bullet, kEnemyBulletMidBallGreen, kEnemyBulletMidBallGreen,
         500, {190, 490}, 8},
        {"gap rings, first member", 13, kLevelEasy, Sort::Bullet, kEnemyBulletMidBallPurple,
         kEnemyBulletMidBallPurple, 500, {155, 455}, 8},
        {"gap rings at Hard", 13, kLevelHard, Sort::Bullet, kEnemyBulletMidBallGreen, kEnemyBulletMidBallPurple, 500,
         {155, 185, 190, 220, 455, 485, 490}, 15},
        {"star bursts", 16, kLevelEasy, Sort::Bullet, kEnemyBulletSmallStarCyan, kEnemyBulletMidStarBlue, 320,
         join({steps(0, 89, 18), {306}}), 8},
        {"falling lasers", 16, kLevelEasy, Sort::Laser, kAny, kAll, 420, {100, 145, 190, 235, 415}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().clear();
        fightPair(c.phase, c.level);
        runTo(c.until);
        const auto made = madePerFrame(c.what, c.kindLow, c.kindHigh, c.until);
        std::map<int, int> expected;
        for (int f : c.frames) expected[f] = c.each;
        EXPECT_EQ(made, expected);
        first->removeFromParent();
        second->removeFromParent();
        game->getEnemyList().remove(first);
        game->getEnemyList().remove(second);
        game->bulletAllClear();
        game->laserAllClear();
        for (int i = 0; i < 30; ++i) runner->step();
    }
}

// The last card of the pair: both members test for standing beams, but the
// first one's beams are already made when the second is called, so one set
// of beams stands, not two on top of each other; none comes while it does.
TEST_F(Stage10DriverTest, PairShowsOneBeamSetAtATime) {
    struct Case { int level, beams; };
    for (const Case c : {Case{kLevelEasy, 4}, Case{kLevelLunatic, 8}}) {
        SCOPED_TRACE(c.level);
        log().clear();
        fightPair(17, c.level);
        runTo(420);
        EXPECT_EQ(framesOf(Shot::Beam), std::vector<int>{0});
        EXPECT_EQ(shots(Shot::Beam).size(), static_cast<size_t>(c.beams));
        first->removeFromParent();
        second->removeFromParent();
        game->getEnemyList().remove(first);
        game->getEnemyList().remove(second);
        game->beamAllClear();
        for (int i = 0; i < 60; ++i) runner->step();
    }
}

TEST_F(Stage10DriverTest, PairStarsFallFromTheFirstMemberOnly) {
    // Easy: one star per interval of 18 frames, though both play the sound.
    fightPair(17, kLevelEasy);
    runTo(60);
    const auto stars = madePerFrame(Sort::Bullet, kEnemyBulletSmallStarGreen, kEnemyBulletSmallStarPurple, 60);
    std::vector<int> got;
    for (const auto& [f, n] : stars) {
        got.push_back(f);
        EXPECT_EQ(n, 1) << f;
    }
    EXPECT_EQ(got, (std::vector<int>{0, 18, 36, 54}));
}

TEST_F(Stage10DriverTest, PairAnswersAShipInItsColumn) {
    // A ship at x 160 is within 80 of both members: two rings of nine at
    // Easy. Moved to the far right, only the second member answers.
    struct Case { float shipX; int green, purple; };
    for (const Case c : {Case{160, 9, 9}, Case{300, 0, 9}, Case{20, 9, 0}}) {
        SCOPED_TRACE(c.shipX);
        log().clear();
        fightPair(12, kLevelEasy);
        runTo(1);
        shipAt(c.shipX, 80);
        runTo(2);
        int green = 0, purple = 0;
        for (const Made& m : shots(Shot::Bullet)) {
            if (m.frame != 1) continue;
            green += m.kind == kEnemyBulletTalismanGreen;
            purple += m.kind == kEnemyBulletTalismanPurple;
        }
        EXPECT_EQ(green, c.green);
        EXPECT_EQ(purple, c.purple);
        first->removeFromParent();
        second->removeFromParent();
        game->getEnemyList().remove(first);
        game->getEnemyList().remove(second);
    }
}

TEST_F(Stage10DriverTest, PairSpokesFromBothMembers) {
    fightPair(14, kLevelEasy);
    runTo(40);
    const auto green = madePerFrame(Sort::Bullet, kEnemyBulletSmallStarGreen, kEnemyBulletSmallStarGreen, 40);
    const auto purple = madePerFrame(Sort::Bullet, kEnemyBulletSmallStarPurple, kEnemyBulletSmallStarPurple, 40);
    EXPECT_EQ(green, (std::map<int, int>{{0, 3}, {18, 3}, {36, 3}}));
    EXPECT_EQ(purple, (std::map<int, int>{{0, 3}, {18, 3}, {36, 3}}));
}

TEST_F(Stage10DriverTest, LastBossBeamsFollowThePhaseClock) {
    Enemy* boss = fight(kEnemyBossS10B7, 16, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    runTo(1);
    // The phase clock runs ahead of the pattern clock by the lead-in.
    const int lead = boss->phaseFrame - boss->patternFrame;
    runTo(460);
    const std::vector<int> pairs = where(460, [lead](int f) { return (f + lead) % 200 == 0; });
    // Three beams from each record of a pair, 21 frames apart.
    EXPECT_EQ(framesOf(Shot::Beam), delayed(pairs, {0, 21, 42}));
    EXPECT_EQ(shots(Shot::Beam).size(), 6 * pairs.size());
}

TEST_F(Stage10DriverTest, LastBossRowsOfOrbs) {
    // Eight orbs a cycle, 40 units apart along the top edge, from the right
    // in the first cycle.
    ASSERT_NE(fight(kEnemyBossS10B7, 12, kLevelEasy), nullptr);
    runTo(150);
    std::vector<float> xs;
    for (Enemy* e : game->getEnemyList()) {
        if (e->enemyType == kEnemy01 && e->patternId == 1100702) xs.push_back(e->getPositionX());
    }
    ASSERT_EQ(xs.size(), 8u);
    EXPECT_GE(xs.front(), 300);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i - 1] - xs[i], 40, 5) << i;
}

TEST_F(Stage10DriverTest, FourthBossLastCardBringsTwoLikenesses) {
    ASSERT_NE(fight(kEnemyBossS10B4, 15, kLevelEasy), nullptr);
    runTo(1);
    EXPECT_EQ(familiars(110040501), 1);
    EXPECT_EQ(familiars(110040502), 1);
    runTo(200);
    EXPECT_EQ(familiars(110040501), 1);
    EXPECT_EQ(familiars(110040502), 1);
}

// The heavy "boon" played straight through the audio engine: once when the
// fourth boss's likenesses come, once per orb of the last boss's rows, and
// once per beam set of the pair, since the second member holds its beams
// while the first one's stand.
class Stage10BoonTest : public Stage10DriverTest {
protected:
    void SetUp() override {
        Stage10DriverTest::SetUp();
        auto a = std::make_unique<eng::RecordingAudioEngine>();
        audio = a.get();
        eng::AudioEngine::setCurrent(std::move(a));
    }
    void TearDown() override {
        eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>());
        Stage10DriverTest::TearDown();
    }
    int boons() const {
        int n = 0;
        for (const auto& e : audio->eventsOf(eng::RecordingAudioEngine::Call::Play)) n += e.file == "se_e_boon.m4a";
        return n;
    }
    eng::RecordingAudioEngine* audio = nullptr;
};

TEST_F(Stage10BoonTest, FourthBossOnceForHerLikenesses) {
    ASSERT_NE(fight(kEnemyBossS10B4, 15, kLevelNormal), nullptr);
    runTo(300);
    EXPECT_EQ(boons(), 1);
}

TEST_F(Stage10BoonTest, LastBossOncePerOrb) {
    ASSERT_NE(fight(kEnemyBossS10B7, 12, kLevelNormal), nullptr);
    runTo(300);
    EXPECT_EQ(boons(), 8);
}

TEST_F(Stage10BoonTest, PairOncePerBeamSet) {
    fightPair(17, kLevelNormal);
    runTo(420);
    EXPECT_EQ(boons(), 1);
}

}  // namespace
