// The records of the stage-6 boss bodies, called frame by frame on a bare
// boss in a real headless play scene: positions, kinds, senses and sounds
// that the firing frames alone do not show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "app/my_math_util.h"
#include "bare_boss_calls.h"
#include "file_sounds.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/simple_audio.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using Stage06RecordsTest = BareBossTest<&Enemy::setBossBullet16>;

TEST_F(Stage06RecordsTest, FifthBossBallsWalkRoundTheBorder) {
    // Step m of the walk: the red ball, its mirror through (160, 260) in
    // blue, and the axis they chase on first (0 across, 1 up and down).
    struct Case { int m; float rx, ry; int axis; };
    const Case cases[] = {{0, 0, 480, 0},   {10, 0, 80, 0},    {11, 0, 40, 1},   {18, 280, 40, 1},
                          {19, 320, 40, 0}, {29, 320, 440, 0}, {30, 320, 480, 1}, {37, 40, 480, 1},
                          {38, 0, 480, 0}};
    for (const Case& c : cases) {
        start(kEnemyBossS06B5, 14, kLevelEasy);
        boss->bulletVariable[0].i = c.m;
        callAt(0);
        ASSERT_EQ(boss->bulletCommandList.size(), 2u) << c.m;
        const auto red = bullet(0), blue = bullet(1);
        EXPECT_EQ(red.bulletType, kEnemyBulletMidBallRed);
        EXPECT_EQ(blue.bulletType, kEnemyBulletMidBallBlue);
        EXPECT_FLOAT_EQ(red.x, c.rx) << c.m;
        EXPECT_FLOAT_EQ(red.y, c.ry) << c.m;
        EXPECT_FLOAT_EQ(blue.x, 320 - c.rx) << c.m;
        EXPECT_FLOAT_EQ(blue.y, 520 - c.ry) << c.m;
        EXPECT_EQ(red.funcParam3, c.axis) << c.m;
        EXPECT_EQ(blue.funcParam3, c.axis) << c.m;
        EXPECT_EQ(red.speed, 0);
        EXPECT_EQ(boss->bulletVariable[0].i, c.m + 1);
    }
}

TEST_F(Stage06RecordsTest, FifthBossFiguresTurnColourAndSenseEachCycleAndSpareTheShip) {
    start(kEnemyBossS06B5, 16, kLevelEasy);
    shipAt(160, 60);
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 6u);
    const int b = boss->bulletVariable[2].i;
    for (size_t i = 0; i < 6; ++i) {
        const auto r = bullet(i);
        const float a = static_cast<float>(b + 60 * static_cast<int>(i));
        EXPECT_EQ(r.bulletType, kEnemyBulletBigBallBlue);  // the first cycle is odd
        EXPECT_FLOAT_EQ(r.moveAngle, a + 90);
        EXPECT_NEAR(r.x, 160 + 30 * MyMathUtil::cos(a), 1e-3);
        EXPECT_NEAR(r.y, 260 + 30 * MyMathUtil::sin(a), 1e-3);
        EXPECT_EQ(r.waitFrames, 150);
    }
    // The next cycle: red, the other sense.
    boss->bulletCommandList.clear();
    callAt(450);
    ASSERT_EQ(boss->bulletCommandList.size(), 6u);
    const int b2 = boss->bulletVariable[2].i;
    EXPECT_EQ(bullet(0).bulletType, kEnemyBulletBigBallRed);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, static_cast<float>(b2) - 90);
    // A ship on the wide ring's first point suppresses only that record;
    // the figure counter still moves on, and its bullets wait 30 frames less.
    boss->bulletCommandList.clear();
    boss->bulletVariable[2].i = 270;
    shipAt(160, 100);
    callAt(480);
    ASSERT_EQ(boss->bulletCommandList.size(), 5u);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, 330 - 90);
    EXPECT_EQ(bullet(0).waitFrames, 120);
    EXPECT_EQ(boss->bulletVariable[0].i, 2);
}

TEST_F(Stage06RecordsTest, FifthBossDarkensTheFieldWithAPulse) {
    start(kEnemyBossS06B5, 17, kLevelNormal);
    callAt(0);
    eng::Node* overlay = game->getChildByTag(160);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getOpacity(), 0);
    // 128 - 127 cos(2 t): 1, up to 255 after 90 pulse frames, 1 again at 180.
    struct Case { int f, opacity; };
    for (const Case& c : {Case{1, 1}, Case{46, 128}, Case{91, 255}, Case{181, 1}}) {
        run(boss->patternFrame + 1, c.f + 1);
        EXPECT_EQ(game->getChildByTag(160)->getOpacity(), c.opacity) << c.f;
    }
    EXPECT_EQ(boss->bulletVariable[11].i, 181);
}

TEST_F(Stage06RecordsTest, ThirdBossGiantsEnterFromBothSidesShiftedTogether) {
    start(kEnemyBossS06B3, 14, kLevelLunatic);
    callAt(0);
    ASSERT_GE(boss->bulletCommandList.size(), 2u);
    const auto first = bullet(0), second = bullet(1);
    EXPECT_EQ(first.bulletType, kEnemyBulletGiant);
    EXPECT_EQ(first.blend, 4);
    EXPECT_FLOAT_EQ(first.moveAngle, 180);
    EXPECT_EQ(first.funcParam1, 180);
    EXPECT_EQ(first.funcNo, 56);
    // The second keeps the template's direction 0 and parameter 0.
    EXPECT_EQ(second.blend, 0);
    EXPECT_FLOAT_EQ(second.moveAngle, 0);
    EXPECT_EQ(second.funcParam1, 0);
    EXPECT_FLOAT_EQ(first.x - second.x, 600);
    EXPECT_GE(second.x, -180);
    EXPECT_LE(second.x, -100);
    for (const auto& g : {first, second}) {
        EXPECT_FLOAT_EQ(g.y, 400);
        EXPECT_FLOAT_EQ(g.moveAngle2, 270);
        EXPECT_FLOAT_EQ(g.speedLimit2, 6);
    }
}

TEST_F(Stage06RecordsTest, FourthBossSecondHalfOfTheBurstComesFromTheRight) {
    // Easy, firing k = 10: the first of the right half.
    start(kEnemyBossS06B4, 13, kLevelEasy);
    boss->bulletVariable[0].i = 10;
    boss->bulletVariable[1].i = 1;
    callAt(60);
    ASSERT_EQ(boss->bulletCommandList.size(), 16u);  // 4 + 4 + 2 + 6
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(bullet(i).x, 160 + 120);
        EXPECT_FLOAT_EQ(bullet(i).y, 340 - 40);
        EXPECT_FLOAT_EQ(bullet(i).moveAngle, static_cast<float>(360 + 60 * static_cast<int>(i)));
        EXPECT_EQ(bullet(i).bulletType, kEnemyBulletDropCyan);
    }
    EXPECT_EQ(bullet(8).bulletType, kEnemyBulletDropPurple);
    EXPECT_EQ(bullet(15).bulletType, kEnemyBulletDropPurple);
    EXPECT_FLOAT_EQ(bullet(9).moveAngle, 540);
}

TEST_F(Stage06RecordsTest, FirstBossRiceCurlsAlternateByCycle) {
    start(kEnemyBossS06B1, 12, kLevelHard);
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 20u);
    std::vector<float> angles;
    for (size_t i = 0; i < 20; ++i) {
        const auto r = bullet(i);
        EXPECT_FLOAT_EQ(r.angleSpeed, -0.3f);
        EXPECT_FLOAT_EQ(r.angleRange, -180);
        EXPECT_FLOAT_EQ(r.speed, i % 2 == 0 ? 1.8f : 1.0f);
        EXPECT_GE(r.funcParam2, 90);
        EXPECT_LE(r.funcParam2, 120);
        EXPECT_EQ(r.funcParam2, bullet(0).funcParam2);  // one age per volley
        angles.push_back(r.moveAngle);
    }
    // Ten directions 24 degrees apart with their jitter: a 120-degree gap.
    const auto [lo, hi] = std::minmax_element(angles.begin(), angles.end());
    EXPECT_LE(*hi - *lo, 9 * 24 + 23);
    EXPECT_GE(*hi - *lo, 9 * 24 - 23);
    boss->bulletCommandList.clear();
    callAt(300);
    ASSERT_EQ(boss->bulletCommandList.size(), 20u);
    EXPECT_FLOAT_EQ(bullet(0).angleSpeed, 0.3f);
    EXPECT_FLOAT_EQ(bullet(0).angleRange, 180);
}

TEST_F(Stage06RecordsTest, SixthBossWheelAndSweepOpenAsDescribed) {
    start(kEnemyBossS06B6, 15, kLevelNormal);
    callAt(0);
    ASSERT_EQ(boss->laserCommandList.size(), 5u);
    const float headings[4] = {45, 165, 285, -45};
    const float places[4] = {0, 120, 240, 0};
    for (size_t i = 0; i < 4; ++i) {
        const auto l = at(boss->laserCommandList, i);
        EXPECT_EQ(l.laserType, kEnemyLaserRiceYellow);
        EXPECT_FLOAT_EQ(l.moveAngle, headings[i]);
        EXPECT_NEAR(l.x, 160 + 60 * MyMathUtil::cos(places[i]), 1e-3);
        EXPECT_FLOAT_EQ(l.lengthTarget, 12.5f);
    }
    const auto sweep = at(boss->laserCommandList, 4);
    EXPECT_EQ(sweep.laserType, kEnemyLaserRiceRed);
    EXPECT_FLOAT_EQ(sweep.moveAngle, game->getAngleToMyShip(160, 340) - 160);
}

TEST_F(Stage06RecordsTest, LastBossFlowerBasesAreCutTowardZero) {
    // The second emission of a cycle (O3 and O4, 12 degrees a ring on Easy),
    // with a cycle aim of 3.7 degrees: ring 1 turns to 15 one way and to
    // -8 (not -9) the other.
    start(kEnemyBossS06B7, 17, kLevelEasy);
    boss->bulletVariable[0].i = 1;
    boss->bulletVariable[12].f = 3.7f;
    callAt(60);
    ASSERT_EQ(boss->bulletCommandList.size(), 192u);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, 3);         // ring 0: 3 + 0
    EXPECT_FLOAT_EQ(bullet(12).moveAngle, 15 + 24);  // ring 1, one sense
    EXPECT_FLOAT_EQ(bullet(18).moveAngle, -8 - 24);  // ring 1, the other
    EXPECT_NEAR(bullet(0).x, 160 + 120 + 10 * MyMathUtil::cos(3), 1e-3);
    EXPECT_NEAR(bullet(0).y, 340 - 60 + 10 * MyMathUtil::sin(3), 1e-3);
    // Colours from red on; each ring waits less and leaves faster.
    EXPECT_EQ(bullet(0).bulletType, kEnemyBulletSmallStarRed);
    EXPECT_EQ(bullet(24).bulletType, kEnemyBulletSmallStarOrange);
    EXPECT_EQ(bullet(12).waitFrames, 108);
    EXPECT_EQ(bullet(12).volleyWait, 8);
    EXPECT_FLOAT_EQ(bullet(12).speedLimit, 0.66f);
}

TEST_F(Stage06RecordsTest, LastBossBeamFansSweepFromAlternateSides) {
    start(kEnemyBossS06B7, 16, kLevelHard);
    for (const int f : {0, 220}) {
        boss->beamCommandList.clear();
        callAt(f);
        ASSERT_EQ(boss->beamCommandList.size(), 4u) << f;
        const bool first = f == 0;
        for (size_t i = 0; i < 4; ++i) {
            const auto b = at(boss->beamCommandList, i);
            EXPECT_NEAR(b.aimAngle - game->getAngleToMyShip(b.x, b.y), first ? -20 : 20, 1e-3);
            EXPECT_FLOAT_EQ(b.aimAngleSpeed, first ? 0.2f : -0.2f);
            EXPECT_FLOAT_EQ(b.aimAngleRange, first ? 180 : -180);
            EXPECT_EQ(b.wayCount, 5);
        }
        const auto o3 = at(boss->beamCommandList, 2);
        EXPECT_FLOAT_EQ(o3.x, 160 + 120);
        EXPECT_FLOAT_EQ(o3.y, 340 - 60);
    }
}

// The sounds played straight from a file: by the audio engine at the effect
// volume, or by the simple player at full gain.
using Stage06SoundsTest = FileSoundsTest<Stage06RecordsTest>;

TEST_F(Stage06SoundsTest, LastBossBoonOnEasyIgnoresTheEffectVolume) {
    struct Case { int level; std::vector<float> engine, simple; };
    const Case cases[] = {{kLevelEasy, {}, {1.0f}}, {kLevelNormal, {0.0f}, {}}, {kLevelLunatic, {0.0f}, {}}};
    for (const Case& c : cases) {
        engineLog->clearEvents();
        simpleLog->clearEvents();
        start(kEnemyBossS06B7, 16, c.level);
        boss->seVolume = 0;
        callAt(0);
        EXPECT_EQ(boons(engineLog), c.engine) << c.level;
        EXPECT_EQ(boons(simpleLog), c.simple) << c.level;
    }
}

TEST_F(Stage06SoundsTest, SixthBossGridBoonsAtEachVolleyAndOnceAtFrame150) {
    start(kEnemyBossS06B6, 17, kLevelLunatic);
    boss->seVolume = 0.5f;
    std::vector<int> frames;
    for (int f = 0; f < 520; ++f) {
        const size_t before = boons(engineLog).size();
        callAt(f);
        if (boons(engineLog).size() != before) frames.push_back(f);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 10, 20, 30, 40, 50, 150, 360, 370, 380, 390, 400, 410}));
    EXPECT_EQ(boons(engineLog).front(), 0.5f);
    // Yellow in the first cycle, green in the second; the warning lines all
    // show again 150 frames after the cycle's first volley.
    const auto first = at(boss->beamCommandList, 0);
    const auto last = at(boss->beamCommandList, 29);
    const auto next = at(boss->beamCommandList, 30);
    EXPECT_EQ(first.beamType, kEnemyBeamYellow);
    EXPECT_EQ(next.beamType, kEnemyBeamGreen);
    EXPECT_EQ(first.funcParam2, 150);
    EXPECT_EQ(last.funcParam2, 100);
    EXPECT_EQ(last.startDelay, 100);
    EXPECT_FLOAT_EQ(first.x, -40);
    EXPECT_FLOAT_EQ(at(boss->beamCommandList, 3).y, 0);
}

}  // namespace
