// The stage-8 cards whose rules go beyond shots on a clock, fought through
// the real phase driver: the sisters' shared bodies, the familiar rings, the
// untouchable and hiding sixth boss, the giant's jumps, the following cone,
// the signal and jitter effects, and the rings that join at low life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/my_math_util.h"
#include "boss_driver_fixture.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/simple_audio.h"
#include "enemies/enemy_kind.h"
#include "player/my_ship.h"
#include "play/selection.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

class Stage08CardsTest : public BossDriverTest {
protected:
    // The play scene of stage 8, with a ship that cannot be hit, so that it
    // stays where a test puts it.
    void startGame() override {
        eng::KeyValueStore::shared().setIntegerForKey("SelectStage", 18);
        eng::KeyValueStore::shared().setIntegerForKey("CheatFlg", 1);
        BossDriverTest::startGame();
    }
    void SetUp() override {
        BossDriverTest::SetUp();
        audio = &static_cast<eng::RecordingAudioEngine&>(
            eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>()));
        auto direct = std::make_unique<eng::RecordingAudioEngine>();
        effects = direct.get();
        eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(std::move(direct)));
    }
    void TearDown() override {
        eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(std::make_unique<eng::NullAudioEngine>()));
        eng::KeyValueStore::shared().setIntegerForKey("CheatFlg", 0);
        BossDriverTest::TearDown();
    }
    size_t plays(const std::string& file) const {
        size_t n = 0;
        for (const auto& e : audio->eventsOf(eng::RecordingAudioEngine::Call::Play)) n += e.file == file;
        return n;
    }
    std::vector<Enemy*> familiars(int patternId) const {
        std::vector<Enemy*> out;
        for (Enemy* e : game->getEnemyList()) {
            if (e->enemyType == kEnemy01 && e->patternId == patternId) out.push_back(e);
        }
        return out;
    }
    // Both sisters, member 0 the watched one; they share the clock.
    Enemy* sisters(int phase, int level, Enemy*& younger) {
        Enemy* elder = fight(kEnemyBossS08B4A, phase, level);
        younger = addEnemy(kEnemyBossS08B4B, 1, 160, 600, 100000000);
        game->setBossExistCount(2);
        return elder;
    }
    void shipAt(float x, float y) { game->myShip->setPosition(eng::Vec2(x, y)); }
    // Keeps the ship at (x, y) on every frame until the pattern frame reaches f.
    void holdShipTo(int f, float x, float y) {
        for (int i = 0; i < 100000 && watched && watched->patternFrame < f; ++i) {
            shipAt(x, y);
            runTo(watched->patternFrame + 1);
        }
    }
    Enemy* watch(Enemy* e) {
        watched = e;
        return e;
    }

    eng::RecordingAudioEngine* audio = nullptr;
    eng::RecordingAudioEngine* effects = nullptr;
    Enemy* watched = nullptr;
};

class Stage08LevelTest : public Stage08CardsTest, public ::testing::WithParamInterface<int> {};

TEST_P(Stage08LevelTest, DollRingsHoldEightToFifteenEvenlySpacedAndCarryTheRingNumber) {
    const int level = GetParam();
    const size_t n = level == kLevelEasy ? 8 : level == kLevelNormal ? 10 : level == kLevelHard ? 12 : 15;
    Enemy* boss = fight(kEnemyBossS08B2, 14, level);
    ASSERT_NE(boss, nullptr);
    runTo(1);
    std::vector<Enemy*> ring = familiars(1080204);
    ASSERT_EQ(ring.size(), n);
    std::vector<float> angles;
    // Each doll 20 out from the boss along its own direction, with the
    // ring's parameters.
    for (Enemy* e : ring) {
        angles.push_back(e->moveAngle);
        EXPECT_EQ(e->enemyType, kEnemy01);
        EXPECT_NEAR(e->getPositionX(), boss->getPositionX() + 20 * MyMathUtil::cos(e->moveAngle), 1e-3);
        EXPECT_NEAR(e->getPositionY(), boss->getPositionY() + 20 * MyMathUtil::sin(e->moveAngle), 1e-3);
        EXPECT_EQ(e->vitality, 2000);
        EXPECT_EQ(e->noVanishTime, 1000);
        EXPECT_EQ(e->look, kEnemyBulletDoll1);
        EXPECT_EQ(e->scriptParam1, 0);
        EXPECT_EQ(e->scriptParam2, 0);
        EXPECT_EQ(e->scriptParam3, 0);
        EXPECT_EQ(e->scriptParam4, 0);
    }
    std::sort(angles.begin(), angles.end());
    for (size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(angles[i], 360.0f * static_cast<float>(i) / static_cast<float>(n), 1e-3) << i;
    }
    EXPECT_EQ(plays("se_e_boon.m4a"), 1u);
    EXPECT_TRUE(shots(Shot::Bullet).empty()) << "the boss itself fires nothing";
}

TEST_P(Stage08LevelTest, ColouredRingsJoinAtSixtyPercent) {
    const int level = GetParam();
    // Easy: f - 31 = 90, 180, 360 (270 is past the window, 300 no multiple of
    // 90). Lunatic: f = 1 passes on the truncating remainder of -30.
    const std::map<int, std::vector<int>> expected = {
        {kLevelEasy, {121, 211, 391}}, {kLevelNormal, {81, 131, 181, 231, 281}},
        {kLevelHard, {71, 111, 151, 191, 231, 271}}, {kLevelLunatic, {1, 61, 91, 121}}};
    const std::vector<int>& frames = expected.at(level);
    Enemy* boss = fight(kEnemyBossS08B7, 17, level);
    ASSERT_NE(boss, nullptr);
    boss->vitality = boss->vitalityIni * 6 / 10;
    runTo(frames.back() + 1);
    std::vector<int> got;
    for (const auto& [f, n] : perFrame(Shot::Bullet)) {
        if (f >= 0) got.push_back(f);
    }
    EXPECT_EQ(got, frames);
}

INSTANTIATE_TEST_SUITE_P(Levels, Stage08LevelTest,
                         ::testing::Values(kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic));

TEST_F(Stage08CardsTest, DollFliersLeaveEvery301FramesAtTheShip) {
    ASSERT_NE(fight(kEnemyBossS08B2, 12, kLevelNormal), nullptr);
    const auto fresh = [&] {
        size_t n = 0;
        for (Enemy* e : familiars(1080202)) n += e->age <= 1;
        return n;
    };
    runTo(1);
    EXPECT_EQ(fresh(), 1u);
    runTo(301);
    EXPECT_EQ(fresh(), 0u);
    runTo(302);
    EXPECT_EQ(fresh(), 1u);
}

TEST_F(Stage08CardsTest, LaserPairsFollowTheBossesAgeNotThePatternClock) {
    Enemy* boss = fight(kEnemyBossS08B2, 12, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    runTo(1);
    const int offset = boss->age - boss->patternFrame;  // the age on pattern frame f is f + offset
    runTo(700);
    const auto m = perFrame(Shot::Laser, kEnemyLaserRiceRed);
    ASSERT_FALSE(m.empty());
    for (const auto& [f, n] : m) {
        const int age = f + offset;
        EXPECT_EQ(n, 2u) << f;
        EXPECT_GE(age, 121);
        EXPECT_LE((age - 121) % 250, 139) << age;
        EXPECT_EQ((age - 212) % 70, 0) << age;  // truncating: 142 and 212 both pass
    }
    EXPECT_EQ(plays("se_e_laser_1.m4a"), m.size());
}

TEST_F(Stage08CardsTest, SistersShareBodiesButOnlyTheElderSendsSideRows) {
    Enemy* younger = nullptr;
    ASSERT_NE(sisters(12, kLevelEasy, younger), nullptr);
    runTo(110);
    // Side rows: blue notes from beyond the side edges, only from the elder.
    size_t rows = 0;
    for (const Made& s : shots(Shot::Bullet)) {
        if (s.kind == kEnemyBulletNoteBlue) {
            EXPECT_TRUE(s.x > 320 || s.x < 0) << s.x;
            ++rows;
        }
    }
    EXPECT_GE(rows, 2u * 10u);  // ten rows of two to five
    // The falling stars: one from each sister at f = 101.
    EXPECT_EQ(perFrame(Shot::Bullet, kEnemyBulletMidStarYellow).at(101), 2u);
}

TEST_F(Stage08CardsTest, SistersTakeTurnsWithFlameRingsUnderTheJitterEffect) {
    Enemy* younger = nullptr;
    Enemy* elder = sisters(14, kLevelEasy, younger);
    ASSERT_NE(elder, nullptr);
    runTo(200);
    // f = 0: the younger's turn (word 1 = 1), red; f = 90 the elder's, blue;
    // f = 180 the younger's again. Paired start: half at once, half a frame later.
    const auto red = perFrame(Shot::Bullet, kEnemyBulletNoteRed);
    const auto blue = perFrame(Shot::Bullet, kEnemyBulletNoteBlue);
    EXPECT_EQ(red, (std::map<int, size_t>{{0, 15}, {1, 15}, {180, 15}, {181, 15}}));
    EXPECT_EQ(blue, (std::map<int, size_t>{{90, 15}, {91, 15}}));
    for (const Made& s : shots(Shot::Bullet)) {
        const bool fromYounger = std::abs(s.x - younger->getPositionX()) <= 21;
        EXPECT_EQ(fromYounger, s.kind == kEnemyBulletNoteRed) << s.frame;
    }
    struct Toggle { int f, effect; };
    for (const Toggle t : {Toggle{230, 0}, Toggle{301, 30}, Toggle{420, 30}, Toggle{421, 0}}) {
        runTo(t.f);
        EXPECT_EQ(game->getGameEffect(), t.effect) << t.f;
    }
}

TEST_F(Stage08CardsTest, SistersTurnTheirStarsOppositeWays) {
    Enemy* younger = nullptr;
    ASSERT_NE(sisters(13, kLevelNormal, younger), nullptr);
    runTo(21);
    std::map<int, std::vector<float>> red, blue;
    for (const Made& s : shots(Shot::Bullet)) (s.kind == kEnemyBulletNoteRed ? red : blue)[s.frame].push_back(s.angle);
    ASSERT_EQ(red.at(20).size(), 8u);
    ASSERT_EQ(blue.at(20).size(), 8u);
    EXPECT_NEAR(red.at(20)[0], 90 + 13, 1e-3);
    EXPECT_NEAR(blue.at(20)[0], 90 - 13, 1e-3);
}

TEST_F(Stage08CardsTest, VeiledBossCannotBeHitUntilFrame840) {
    Enemy* boss = fight(kEnemyBossS08B6, 14, kLevelNormal);
    ASSERT_NE(boss, nullptr);
    runTo(1);
    ASSERT_EQ(effects->eventsOf(eng::RecordingAudioEngine::Call::Play).size(), 1u);
    EXPECT_EQ(effects->eventsOf(eng::RecordingAudioEngine::Call::Play)[0].file, "se_e_boon.m4a");
    EXPECT_FLOAT_EQ(effects->eventsOf(eng::RecordingAudioEngine::Call::Play)[0].volume, 1.0f);
    runTo(840);
    EXPECT_FALSE(boss->hitIs);
    EXPECT_FALSE(boss->hitByShotIs);
    EXPECT_FALSE(boss->hitByBombIs);
    runTo(841);
    EXPECT_TRUE(boss->hitIs);
    EXPECT_TRUE(boss->hitByShotIs);
    EXPECT_TRUE(boss->hitByBombIs);
}

TEST_F(Stage08CardsTest, VeilFadesInOverThirtyTwoFramesAndOutAfter780) {
    ASSERT_NE(fight(kEnemyBossS08B6, 14, kLevelEasy), nullptr);
    struct Shown { int f; int opacity; };  // -1: no veil
    for (const Shown s : {Shown{30, -1}, Shown{31, 0}, Shown{32, 3}, Shown{62, 93}, Shown{780, 93}, Shown{781, 96},
                          Shown{812, 3}, Shown{813, -1}}) {
        runTo(s.f);
        int opacity = -1;
        int count = 0;
        game->forEachChildWithTagIn(163, 163, [&](eng::Node* n) {
            opacity = n->getOpacity();
            ++count;
        });
        EXPECT_LE(count, 1) << s.f;  // each step replaces the veil
        EXPECT_EQ(opacity, s.opacity) << s.f;
    }
}

TEST_F(Stage08CardsTest, HidingBossComesDownOnlyAfterTheShipWaitedLow) {
    Enemy* boss = watch(fight(kEnemyBossS08B6, 17, kLevelEasy));
    ASSERT_NE(boss, nullptr);
    holdShipTo(100, 160, 200);  // above y 120: the boss stays up, out of reach
    EXPECT_NEAR(boss->getPositionY(), 580, 0.5);
    EXPECT_FALSE(boss->hitIs);
    EXPECT_FALSE(boss->hitByBombIs);
    EXPECT_TRUE(boss->hitByShotIs);  // never touched by this card
    holdShipTo(140, 160, 60);
    holdShipTo(160, 160, 200);  // 40 frames low, then away: still up
    holdShipTo(419, 160, 60);   // 299 frames low in all: not yet
    EXPECT_NEAR(boss->getPositionY(), 580, 0.5);
    holdShipTo(500, 160, 60);  // then one unit a frame
    EXPECT_NEAR(boss->getPositionY(), 499, 1.5);
    EXPECT_FALSE(boss->hitIs);
    holdShipTo(530, 160, 60);
    EXPECT_TRUE(boss->hitIs);
    EXPECT_TRUE(boss->hitByBombIs);
    holdShipTo(560, 160, 200);  // the ship leaves: up again
    EXPECT_NEAR(boss->getPositionY(), 499, 1.5);
}

TEST_F(Stage08CardsTest, TurningSceneLosesItsAngleFrameByFrame) {
    ASSERT_NE(fight(kEnemyBossS08B6, 16, kLevelEasy), nullptr);
    runTo(61);
    EXPECT_FLOAT_EQ(game->getRotation(), 360);
    runTo(121);
    EXPECT_FLOAT_EQ(game->getRotation(), 345);
}

TEST_F(Stage08CardsTest, GiantGrowsDropsAndJumpsToWhereTheShipWas) {
    Enemy* boss = watch(fight(kEnemyBossS08B7, 16, kLevelNormal));
    ASSERT_NE(boss, nullptr);
    holdShipTo(130, 160, 80);
    EXPECT_NEAR(boss->getScale(), 1 + 2.5f * 89 / 90, 1e-4);
    EXPECT_NEAR(boss->hitDis, 30 * (1 + 2.5f * 89 / 90), 1e-3);
    holdShipTo(171, 160, 80);  // landed on f 170
    EXPECT_NEAR(boss->getPositionY(), 100, 1e-3);
    holdShipTo(221, 60, 80);    // the jump starts at f 220 toward x 60
    holdShipTo(271, 280, 80);   // too late to steer it
    EXPECT_NEAR(boss->getPositionX(), 110, 1e-2);  // half way at the top
    EXPECT_NEAR(boss->getPositionY(), 100 + 280 * MyMathUtil::sin(90), 1e-2);
    holdShipTo(321, 280, 80);
    EXPECT_NEAR(boss->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(boss->getPositionY(), 100, 1e-3);
    holdShipTo(345, 280, 80);
    // The shake ends with the scene back in place.
    EXPECT_EQ(game->getPosition().x, 0);
    EXPECT_EQ(game->getPosition().y, 0);
}

TEST_F(Stage08CardsTest, RainTurnsRedAndDenserBelowHalfLife) {
    Enemy* boss = fight(kEnemyBossS08B7, 16, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    runTo(175);
    boss->vitality = boss->vitalityIni / 2;
    runTo(181);
    EXPECT_EQ(perFrame(Shot::Bullet, kEnemyBulletRiceBlue).at(170), 3u);
    EXPECT_EQ(perFrame(Shot::Bullet, kEnemyBulletRiceRed).at(180), 5u);
}

TEST_F(Stage08CardsTest, ConeFollowsTheShipByFourDegreesTheShortWayRound) {
    Enemy* boss = watch(fight(kEnemyBossS08B7, 13, kLevelEasy));
    ASSERT_NE(boss, nullptr);
    holdShipTo(1, 160, 80);
    const float first = boss->bulletVariable[12].f;
    EXPECT_NEAR(first, game->getAngleToMyShip(boss->getPositionX(), boss->getPositionY()), 1e-3);
    // The ship 170 degrees clockwise round: the cone turns 4 a burst the
    // shorter way (the difference is brought into (-180, 180]).
    const float to = first - 170.0f;
    const float sx = boss->getPositionX() + 200 * MyMathUtil::cos(to);
    const float sy = boss->getPositionY() + 200 * MyMathUtil::sin(to);
    holdShipTo(13, sx, sy);
    EXPECT_NEAR(boss->bulletVariable[12].f, first - 4, 1e-2);
    holdShipTo(25, sx, sy);
    EXPECT_NEAR(boss->bulletVariable[12].f, first - 8, 1e-2);
}

TEST_F(Stage08CardsTest, KickSignalsSetEffect28ForOneFrameEach) {
    ASSERT_NE(fight(kEnemyBossS08B5, 16, kLevelNormal), nullptr);
    struct Toggle { int f, effect; };
    for (const Toggle t : {Toggle{210, 0}, Toggle{211, 28}, Toggle{212, 0}, Toggle{261, 28}, Toggle{311, 28},
                           Toggle{312, 0}, Toggle{361, 0}, Toggle{511, 28}}) {
        runTo(t.f);
        EXPECT_EQ(game->getGameEffect(), t.effect) << t.f;
    }
}

TEST_F(Stage08CardsTest, FourPointRoundVisitsCentreRightCentreLeft) {
    Enemy* boss = fight(kEnemyBossS08B5, 14, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    runTo(300);
    EXPECT_NEAR(boss->getPositionX(), 160, 1e-2);
    runTo(600);
    EXPECT_NEAR(boss->getPositionX(), 240, 1e-2);
    EXPECT_NEAR(boss->getPositionY(), 340, 1e-2);
    runTo(601);  // the next move heads back to the centre, and after it the left
    EXPECT_NEAR(boss->moveCommandList.back().dx, -80, 1e-2);
    EXPECT_EQ(boss->bulletVariable[11].i, 3);
}

}  // namespace
