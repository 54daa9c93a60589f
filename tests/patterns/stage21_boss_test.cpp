// Fingerprints of the extra boss's eighteen phases, fought through the real
// phase driver: the pattern frames each phase makes its shots on over its
// first cycles, and how many shots the first of those frames makes. The
// frames come from each card's clock rules: windows, cadences that do not
// divide the cycle, clocks counted from a later frame, and volleys held back.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "boss_driver_fixture.h"
#include "frame_lists.h"
#include "enemies/enemy_kind.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using frame_lists::delayed;
using frame_lists::join;
using frame_lists::steps;

enum class Sort { Bullet, Laser, Beam };

struct Fire {
    const char* name;
    int phase, level;
    Sort what;
    int kindLow, kindHigh;  // the shot kinds counted
    int until;              // pattern frames 0 .. until - 1
    std::vector<int> frames;
    int first;  // shots made on the first of the frames
};

// The extra stage's play scene, with a ship that cannot be hit: a long card
// must not end in a lost life.
class ExtraDriverTest : public BossDriverTest {
protected:
    void startGame() override {
        eng::KeyValueStore::shared().setIntegerForKey("SelectStage", 21);
        eng::KeyValueStore::shared().setIntegerForKey("CheatFlg", 1);
        BossDriverTest::startGame();
    }
    // The familiars on the field with a pattern id in [low, high], in the
    // order they were added.
    std::vector<Enemy*> familiars(int low, int high) const {
        std::vector<Enemy*> out;
        for (Enemy* e : game->getEnemyList()) {
            if (e && e->patternId >= low && e->patternId <= high) out.push_back(e);
        }
        return out;
    }
};

class ExtraFiringTest : public ExtraDriverTest, public ::testing::WithParamInterface<Fire> {};

TEST_P(ExtraFiringTest, FiresOnItsClock) {
    const Fire& c = GetParam();
    ASSERT_NE(fight(kEnemyBossExB1, c.phase, c.level), nullptr);
    runTo(c.until);
    const Shot what = c.what == Sort::Bullet ? Shot::Bullet : c.what == Sort::Laser ? Shot::Laser : Shot::Beam;
    std::map<int, int> made = frame_lists::perFrame(shots(what), c.kindLow, c.kindHigh, c.until);
    const std::vector<int> frames = frame_lists::keys(made), expected = frame_lists::below(c.frames, c.until);
    EXPECT_EQ(frames, expected);
    if (!c.frames.empty()) {
        EXPECT_EQ(made[c.frames.front()], c.first);
    }
}

const int kAny = 0, kAll = 10000;

// Volleys one frame apart per unit of interval + 1.
std::vector<int> volleys(int count, int interval) { return steps(0, (count - 1) * (interval + 1), interval + 1); }

const Fire kFires[] = {
    // Turning fans of four volleys; Hard fires up to 165 of each 300 and never at 180.
    {"P11_Hard", 11, kLevelHard, Sort::Bullet, kAny, kAll, 310,
     delayed(join({steps(0, 165, 15), {300}}), volleys(4, 1)), 10},
    {"P11_Easy", 11, kLevelEasy, Sort::Bullet, kAny, kAll, 310,
     delayed(join({steps(0, 150, 30), {300}}), volleys(4, 1)), 6},
    // Note pairs from every corner; 18 does not divide 300, so the second
    // cycle's first pairs come at 306.
    {"P12_Easy", 12, kLevelEasy, Sort::Bullet, kAny, kAll, 320, steps(0, 306, 18), 8},
    {"P12_Hard", 12, kLevelHard, Sort::Bullet, kAny, kAll, 40, steps(0, 36, 9), 12},
    // Stream A on the phase clock (18 rings up to 272, then 304); stream B's
    // grid counts from frame 1 over the whole phase, so its second cycle
    // (from 301) fires first at 305 on Hard and at 307 on Easy.
    {"P13_Hard_A", 13, kLevelHard, Sort::Bullet, kEnemyBulletMidBallRed, kEnemyBulletMidBallRed, 320,
     join({steps(0, 272, 16), {304}}), 10},
    {"P13_Hard_B", 13, kLevelHard, Sort::Bullet, kEnemyBulletSmallBallYellow, kEnemyBulletSmallBallYellow, 320,
     join({steps(1, 89, 8), {305, 313}}), 12},
    {"P13_Easy_B", 13, kLevelEasy, Sort::Bullet, kEnemyBulletRiceYellow, kEnemyBulletRiceYellow, 320,
     join({steps(1, 73, 18), {307}}), 6},
    // Ellipses closing two frames a step from both ends; the second cycle's
    // rings come at 270 and 300.
    {"P14_Easy", 14, kLevelEasy, Sort::Bullet, kAny, kAll, 320, delayed({0, 30, 270, 300}, steps(0, 16, 2)), 4},
    {"P14_Hard", 14, kLevelHard, Sort::Bullet, kAny, kAll, 100, delayed(steps(0, 30, 10), steps(0, 22, 2)), 4},
    // Hail fans of two volleys 10 frames apart on Lunatic.
    {"P15_Lunatic", 15, kLevelLunatic, Sort::Bullet, kAny, kAll, 220,
     delayed(join({steps(0, 144, 6), steps(204, 216, 6)}), {0, 10}), 24},
    // Curving fans: 17 a cycle on Lunatic; Hard's second cycle 420 .. 720.
    {"P16_Lunatic_Fans", 16, kLevelLunatic, Sort::Bullet, kAny, kAll, 345, delayed(steps(0, 320, 20), volleys(5, 2)),
     12},
    {"P16_Hard_Fans", 16, kLevelHard, Sort::Bullet, kAny, kAll, 760,
     delayed(join({steps(0, 330, 30), steps(420, 720, 30)}), volleys(5, 2)), 10},
    {"P16_Normal_Beams", 16, kLevelNormal, Sort::Beam, kAny, kAll, 820, {1, 401, 801}, 8},
    // Turning rings for the whole phase, and aimed bursts from frame 31 in
    // windows of 100 every 200.
    {"P17_Lunatic_Rings", 17, kLevelLunatic, Sort::Bullet, kEnemyBulletSmallBallCyan, kEnemyBulletSmallBallCyan, 60,
     delayed(steps(0, 50, 10), volleys(2, 4)), 15},
    {"P17_Lunatic_Bursts", 17, kLevelLunatic, Sort::Bullet, kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, 260,
     delayed(join({steps(31, 127, 8), steps(231, 255, 8)}), volleys(8, 2)), 1},
    {"P17_Easy_Bursts", 17, kLevelEasy, Sort::Bullet, kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, 250,
     delayed(join({steps(31, 127, 24), {247}}), volleys(4, 2)), 1},  // 24 does not divide 200
    // Four notes round the player; one volley on Easy, two from Normal on.
    {"P18_Easy", 18, kLevelEasy, Sort::Bullet, kAny, kAll, 370, join({steps(0, 288, 24), {360}}), 4},
    {"P18_Normal", 18, kLevelNormal, Sort::Bullet, kAny, kAll, 370, delayed(join({steps(0, 280, 20), {360}}), {0, 1}),
     4},
    // The swinging fan: windows on Easy, none on Hard.
    {"P19_Easy", 19, kLevelEasy, Sort::Bullet, kAny, kAll, 310, join({steps(0, 180, 30), {300}}), 10},
    {"P19_Hard", 19, kLevelHard, Sort::Bullet, kAny, kAll, 400, steps(0, 392, 14), 10},
    // The arc every 150 frames from frame 50, two volleys 11 frames apart.
    {"P20_Easy_Arc", 20, kLevelEasy, Sort::Bullet, kEnemyBulletHailBlue, kEnemyBulletHailBlue, 360,
     delayed({50, 200, 350}, {0, 11}), 11},
    {"P20_Lunatic_Arc", 20, kLevelLunatic, Sort::Bullet, kEnemyBulletHailBlue, kEnemyBulletHailBlue, 220,
     delayed({50, 200}, {0, 11}), 21},
    // Random hail rings, and beam pairs from frame 71: eight a cycle on Hard, four on Easy.
    {"P21_Hard_Rings", 21, kLevelHard, Sort::Bullet, kAny, kAll, 320, join({steps(0, 238, 14), {308}}), 20},
    {"P21_Hard_Beams", 21, kLevelHard, Sort::Beam, kAny, kAll, 400, join({steps(71, 141, 10), {371, 381, 391}}), 2},
    {"P21_Easy_Beams", 21, kLevelEasy, Sort::Beam, kAny, kAll, 400, join({steps(71, 131, 20), {371, 391}}), 2},
    // Wedges from the great circle, 150 a cycle on Hard.
    {"P22_Hard", 22, kLevelHard, Sort::Bullet, kAny, kAll, 420, join({steps(0, 298, 2), steps(400, 418, 2)}), 5},
    {"P22_Lunatic", 22, kLevelLunatic, Sort::Bullet, kAny, kAll, 300, steps(0, 297, 3), 7},
    // Aimed fans from three points on Lunatic, up to 280 of each 300.
    {"P23_Lunatic", 23, kLevelLunatic, Sort::Bullet, kAny, kAll, 310, join({steps(0, 280, 8), {304}}), 21},
    {"P24_Easy", 24, kLevelEasy, Sort::Bullet, kAny, kAll, 60, steps(0, 54, 18), 10},
    {"P24_Lunatic", 24, kLevelLunatic, Sort::Bullet, kAny, kAll, 30, steps(0, 24, 6), 24},
    // Bean rings, and lasers from frame 91.
    {"P25_Hard_Beans", 25, kLevelHard, Sort::Bullet, kAny, kAll, 120, steps(0, 104, 26), 30},
    {"P25_Hard_Lasers", 25, kLevelHard, Sort::Laser, kAny, kAll, 230, steps(91, 227, 8), 1},
    {"P25_Easy_Lasers", 25, kLevelEasy, Sort::Laser, kAny, kAll, 230, steps(91, 219, 16), 1},
    // Gapped rings in thirds that leave together; Hard quickens after 599
    // (the ring after 520 comes at 660, then 770).
    {"P27_Hard", 27, kLevelHard, Sort::Bullet, kEnemyBulletRingYellow, kEnemyBulletRingYellow, 800,
     delayed({0, 130, 260, 390, 520, 660, 770}, {0, 1, 2}), 27},
    {"P27_Hard_Cores", 27, kLevelHard, Sort::Bullet, kEnemyBulletTinyBallWhite, kEnemyBulletTinyBallWhite, 800,
     {0, 130, 260, 390, 520, 660, 770}, 1},
    {"P27_Easy", 27, kLevelEasy, Sort::Bullet, kEnemyBulletRingYellow, kEnemyBulletRingYellow, 1200,
     delayed({0, 240, 480, 720, 960, 1080}, {0, 1, 2}), 24},  // every 180 from 1000
};

INSTANTIATE_TEST_SUITE_P(Phases, ExtraFiringTest, ::testing::ValuesIn(kFires),
                         [](const ::testing::TestParamInfo<Fire>& i) { return std::string(i.param.name); });

TEST_F(ExtraDriverTest, PhaseTwentyNeverFiresTheUpperRingAtAPlayerBelow) {
    // The ship sits at the bottom, below the boss at every height of its round.
    ASSERT_NE(fight(kEnemyBossExB1, 20, kLevelLunatic), nullptr);
    runTo(400);
    int amber = 0;
    for (const Made& m : shots(Shot::Bullet)) amber += m.kind == kEnemyBulletRingAmber;
    EXPECT_EQ(amber, 0);
}

TEST_F(ExtraDriverTest, PhaseTwentySixSpawnsRowsWithOneShooter) {
    // Rows of eight every 100 frames on Normal, at x = 20 .. 300 in order;
    // exactly one of each row is the weak purple shooter.
    ASSERT_NE(fight(kEnemyBossExB1, 26, kLevelNormal), nullptr);
    runTo(1);
    std::vector<Enemy*> row = familiars(1210116, 1210116);
    ASSERT_EQ(row.size(), 8u);
    int shooters = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_FLOAT_EQ(row[i]->getPositionX(), 20.0f + 40.0f * static_cast<float>(i)) << i;
        EXPECT_NEAR(row[i]->getPositionY(), 400, 2) << i;  // one frame on its way down
        EXPECT_EQ(row[i]->enemyType, kEnemy01) << i;
        EXPECT_FLOAT_EQ(row[i]->moveAngle, 270) << i;
        EXPECT_EQ(row[i]->noVanishTime, 100) << i;
        EXPECT_EQ(row[i]->scriptParam2, 0) << i;
        if (row[i]->scriptParam1 == 0) {
            ++shooters;
            EXPECT_EQ(row[i]->vitality, 600);
            EXPECT_EQ(row[i]->look, kEnemyBulletHeartPurple);
        } else {
            EXPECT_EQ(row[i]->scriptParam1, 1) << i;
            EXPECT_EQ(row[i]->vitality, 2000);
            EXPECT_EQ(row[i]->look, kEnemyBulletHeartRed);
        }
    }
    EXPECT_EQ(shooters, 1);
    runTo(100);
    EXPECT_EQ(familiars(1210116, 1210116).size(), 8u);
    runTo(101);
    EXPECT_EQ(familiars(1210116, 1210116).size(), 16u);
}

TEST_F(ExtraDriverTest, PhaseTwentyEightWavesByLifeStep) {
    // Above half life a wave is four of one family, the next wave the next
    // family; below half every wave holds all four, one at each post.
    struct Case { bool weak; };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.weak);
        Enemy* boss = fight(kEnemyBossExB1, 28, kLevelHard);
        ASSERT_NE(boss, nullptr);
        if (c.weak) boss->vitality = boss->vitalityIni / 3;
        runTo(1);
        std::vector<Enemy*> first = familiars(12101181, 12101184);
        ASSERT_EQ(first.size(), 4u);
        std::set<int> ids, posts;
        const int looks[4] = {kEnemyBulletFairy4, kEnemyBulletFairy1, kEnemyBulletFairy2, kEnemyBulletFairy3};
        for (Enemy* e : first) {
            ids.insert(e->patternId);
            posts.insert(e->scriptParam2);
            const int m = e->patternId - 12101181;
            EXPECT_EQ(e->scriptParam1, m);
            EXPECT_EQ(e->enemyType, kEnemy01);
            EXPECT_EQ(e->vitality, 9000);
            EXPECT_EQ(e->noVanishTime, 100);
            EXPECT_EQ(e->look, looks[m]);
            EXPECT_FLOAT_EQ(e->moveAngle, 270);
            EXPECT_NEAR(e->getPositionX(), boss->getPositionX(), 2);  // from the boss, one frame out
            EXPECT_NEAR(e->getPositionY(), boss->getPositionY(), 2);
        }
        EXPECT_EQ(posts, (std::set<int>{0, 1, 2, 3}));
        EXPECT_EQ(ids.size(), c.weak ? 4u : 1u);
        runTo(301);
        std::vector<Enemy*> both = familiars(12101181, 12101184);
        ASSERT_EQ(both.size(), 8u);
        if (!c.weak) {
            const int next = (first[0]->patternId - 12101181 + 1) % 4 + 12101181;
            for (size_t i = 4; i < 8; ++i) EXPECT_EQ(both[i]->patternId, next);
        }
        for (Enemy* e : both) e->removeFromParent();
        game->getEnemyList().clear();
        game->removeChild(boss);
    }
}

// The sounds of an emission, as the player hears them: each card's cadence
// is longer than its sound's gap, so every request is heard.
class ExtraSoundTest : public ExtraDriverTest {
protected:
    void SetUp() override {
        ExtraDriverTest::SetUp();
        audio = &static_cast<eng::RecordingAudioEngine&>(
            eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>()));
    }
    // Plays of the file made while the pattern ran frames 0 .. until - 1.
    size_t playsUntil(int until, const std::string& file) {
        runTo(0);
        audio->clearEvents();
        runTo(until);
        size_t n = 0;
        for (const auto& e : audio->eventsOf(eng::RecordingAudioEngine::Call::Play)) n += e.file == file;
        return n;
    }
    eng::RecordingAudioEngine* audio = nullptr;
};

TEST_F(ExtraSoundTest, EachEmissionSoundsOnce) {
    struct Case { const char* name; int phase, level, until; const char* file; size_t plays; bool weak; };
    const Case cases[] = {
        {"fans sound shot 3", 16, kLevelLunatic, 100, "se_e_shot_03.m4a", 5, false},
        {"beams sound the laser", 16, kLevelLunatic, 402, "se_e_laser_1.m4a", 2, false},
        {"the chase ticks every 6 from 50", 20, kLevelEasy, 350, "se_e_shot_02.m4a", 50, false},
        {"the chase's arcs chime", 20, kLevelEasy, 350, "se_e_jingle.m4a", 2, false},
        {"no upper ring at a player below", 20, kLevelEasy, 350, "se_e_shot_03.m4a", 0, false},
        {"rows of hearts", 26, kLevelNormal, 301, "se_e_shot_03.m4a", 4, false},
        {"gapped rings chime", 27, kLevelHard, 400, "se_e_jingle.m4a", 4, false},
        {"the last card is silent above half life", 28, kLevelHard, 60, "se_e_shot_03.m4a", 0, false},
        {"and sounds its switch once below", 28, kLevelHard, 60, "se_e_shot_03.m4a", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy* boss = fight(kEnemyBossExB1, c.phase, c.level);
        ASSERT_NE(boss, nullptr);
        if (c.weak) boss->vitality = boss->vitalityIni / 3;
        EXPECT_EQ(playsUntil(c.until, c.file), c.plays);
        for (Enemy* e : game->getEnemyList()) e->removeFromParent();
        game->getEnemyList().clear();
        log().clear();
    }
}

}  // namespace
