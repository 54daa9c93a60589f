// The records the stage-4 boss bodies append, called frame by frame on a bare
// boss as the driver calls them: members, alternations, life stages and the
// random numbers each body draws, bound by bound, replayed beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "random_replay.h"
#include "stage_clock.h"
#include "app/my_math_util.h"
#include "engine/base/random.h"
#include "engine/platform/audio_engine.h"
#include "enemies/enemy_kind.h"
#include "patterns/pattern_kit.h"
#include "play/game_layer.h"
#include "player/my_ship.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

using Replay = RandomReplay;

float cosd(float a) { return MyMathUtil::cos(a); }
float sind(float a) { return MyMathUtil::sin(a); }

class Stage04RecordsTest : public BareBossTest {
protected:
    Stage04RecordsTest() : BareBossTest(14, &Enemy::setBossBullet14) {}
};

TEST_F(Stage04RecordsTest, FirstBossFansWindOutAndRingPairsTurnBothWays) {
    start(kEnemyBossS04B1, 11, kLevelEasy);
    const auto m = run(161);
    // Fans at k 0: both from the boss itself, three ways 30 apart at the ship.
    EXPECT_EQ(m.at(0), 2u);
    EXPECT_FLOAT_EQ(bullet(0).x, 160);
    EXPECT_FLOAT_EQ(bullet(1).y, 340);
    EXPECT_EQ(bullet(0).wayCount, 3);
    EXPECT_FLOAT_EQ(bullet(0).waySpread, 30);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, game->getAngleToMyShip(160, 340));
    // k 1: five units out along 24 + 90 and 24 + 270.
    EXPECT_NEAR(bullet(2).x, 160 + 5 * cosd(114), 1e-4);
    EXPECT_NEAR(bullet(3).y, 340 + 5 * sind(294), 1e-4);
    // The two ring pairs of the first window, each two layers 21 apart and 24
    // frames behind: the first turns the positive way, the second back.
    ASSERT_EQ(m.at(90), 2u);
    ASSERT_EQ(m.at(160), 2u);
    const auto& a0 = bullet(40);
    const auto& a1 = bullet(41);
    const auto& b0 = bullet(42);
    const auto& b1 = bullet(43);
    EXPECT_FLOAT_EQ(a0.angleSpeed, 0.2f);
    EXPECT_FLOAT_EQ(a0.angleRange, 180);
    EXPECT_FLOAT_EQ(b0.angleSpeed, -0.2f);
    EXPECT_FLOAT_EQ(b0.angleRange, -180);
    EXPECT_FLOAT_EQ(a1.moveAngle - a0.moveAngle, -21);
    EXPECT_FLOAT_EQ(b1.moveAngle - b0.moveAngle, 21);
    EXPECT_FLOAT_EQ(a0.moveAngle, b0.moveAngle);  // one base angle per ring cycle
    EXPECT_EQ(a1.volleyWait, 24);
    EXPECT_FLOAT_EQ(a1.speed, 1);
}

TEST_F(Stage04RecordsTest, FirstBossRowsSkipTheShipAndDrawFourNumbersAColumn) {
    struct Case { float gap; size_t records; };
    // A candidate exactly 30 units from the ship is dropped; 31 is kept.
    for (const Case c : {Case{30, 1}, Case{31, 2}}) {
        start(kEnemyBossS04B1, 12, kLevelEasy);
        Replay replay(4242);
        int d[2][4];
        for (auto& col : d) {
            col[0] = replay.draw(-5, 5);
            col[1] = replay.draw(-10, 10);
            col[2] = replay.draw(-20, 20);
            col[3] = replay.draw(0, 8);
        }
        const float px = fl(85 + d[0][0]);
        const float py = fl(40 + d[0][1]);
        shipAt(px + c.gap, py);
        eng::Random::game().seed(4242);
        const auto m = run(1);
        EXPECT_TRUE(replay.inStep());
        ASSERT_EQ(m.at(0), c.records) << c.gap;
        const auto& last = boss->bulletCommandList.back();
        EXPECT_FLOAT_EQ(last.x, fl(235 + d[1][0]));
        EXPECT_FLOAT_EQ(last.y, fl(40 + d[1][1]));
        EXPECT_FLOAT_EQ(last.moveAngle, fl(270 + d[1][2]));
        EXPECT_FLOAT_EQ(last.moveAngle2, last.moveAngle);
        EXPECT_FLOAT_EQ(last.speedLimit2, static_cast<float>(0.6 + 0.1 * d[1][3]));
        EXPECT_EQ(last.bulletType, kEnemyBulletRingAmber);  // the first cycle's colour
        EXPECT_EQ(boss->bulletVariable[0].i, 1);            // the row index moves on regardless
    }
}

TEST_F(Stage04RecordsTest, SecondBossRidesTheEllipseInsideAShrinkingCircle) {
    start(kEnemyBossS04B2, 14, kLevelEasy);
    struct Spot { int f; float x, y; };
    const Spot spots[] = {{0, 160, 340}, {150, 300, 260}, {300, 160, 180}, {450, 20, 260}};
    for (const Spot& s : spots) {
        while (boss->patternFrame <= s.f) run(1);
        EXPECT_NEAR(boss->getPositionX(), s.x, 1e-3) << s.f;
        EXPECT_NEAR(boss->getPositionY(), s.y, 1e-3) << s.f;
    }
    // Each emission's 18 balls lie on one circle around the boss of that call:
    // 360 at first, 1.5 less each time, never below 180.
    start(kEnemyBossS04B2, 14, kLevelEasy);
    for (int k = 0; k <= 125; ++k) {
        const size_t before = boss->bulletCommandList.size();
        run(9);
        ASSERT_EQ(boss->bulletCommandList.size() - before, 18u);
        if (k != 0 && k != 1 && k != 120 && k != 125) continue;
        // The boss stood where the call at f = 9k put it.
        const double t = 0.6 * (9 * k);
        const float bx = 160 + 140 * sind(static_cast<float>(t));
        const float by = 260 + 80 * sind(static_cast<float>(t + 90));
        for (size_t i = before; i < before + 18; ++i) {
            const auto& r = bullet(i);
            EXPECT_NEAR(std::hypot(r.x - bx, r.y - by), std::max(360 - 1.5 * k, 180.0), 1e-2) << k;
            EXPECT_EQ(r.bulletType, i < before + 3 ? kEnemyBulletTinyBall2Purple : kEnemyBulletTinyBall2Blue);
        }
    }
}

TEST_F(Stage04RecordsTest, SecondBossBlueBallsLeaveAlongTheirOwnPlace) {
    start(kEnemyBossS04B2, 14, kLevelHard);
    Replay replay(77);
    run(1);
    ASSERT_EQ(boss->bulletCommandList.size(), 18u);
    for (size_t i = 0; i < 3; ++i) {
        const int a = replay.draw(1, 360);
        const int b = replay.draw(1, 360);
        EXPECT_FLOAT_EQ(bullet(i).moveAngle, fl(a));
        EXPECT_NEAR(bullet(i).x, 160 + 360 * cosd(fl(b)), 1e-3);
        EXPECT_FLOAT_EQ(bullet(i).speed, 0.6f);
    }
    for (size_t i = 3; i < 18; ++i) {
        const int around = replay.draw(1, 360);
        const float theta = fl(around + replay.draw(-30, 30));
        EXPECT_FLOAT_EQ(bullet(i).moveAngle, theta);
        EXPECT_NEAR(bullet(i).y, 340 + 360 * sind(theta), 1e-3);
        EXPECT_EQ(bullet(i).outCheckDelay, 10);
    }
    EXPECT_TRUE(replay.inStep());
}

TEST_F(Stage04RecordsTest, SecondBossRowCandidateOnMinusOneIsPlacedAtZero) {
    // A seed whose first draw of random(-8, 8) is -1: k 0 puts that candidate
    // at x -1, which must not read as the boss's own x.
    uint64_t seed = 1;
    for (; seed < 1000; ++seed) {
        eng::Random r(seed);
        if (-8 + static_cast<int>(r.next() % 17u) == -1) break;
    }
    start(kEnemyBossS04B2, 12, kLevelEasy);
    shipAt(300, 60);
    eng::Random::game().seed(seed);
    run(1);
    ASSERT_EQ(boss->bulletCommandList.size(), 8u);  // 4 rows x 2, all far from the ship
    EXPECT_FLOAT_EQ(bullet(0).x, 0);
    EXPECT_EQ(bullet(0).bulletType, kEnemyBulletTinyBall2Purple);
    EXPECT_FLOAT_EQ(bullet(0).speed, -2);
}

TEST_F(Stage04RecordsTest, ThirdBossLeavesOutSprayRecordsThatCouldNeverFire) {
    start(kEnemyBossS04B3, 11, kLevelEasy);
    const auto m = run(90);
    // k 0 straight down alone, k 1..9 mirrored pairs, k 10..14 nothing.
    std::vector<size_t> perEmission;
    for (int f = 0; f <= 84; f += 6) perEmission.push_back(m.count(f) ? m.at(f) : 0);
    EXPECT_EQ(perEmission, (std::vector<size_t>{1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0}));
    std::vector<int> counts;
    for (const auto& r : boss->bulletCommandList) {
        if (r.bulletType == kEnemyBulletShellBlue) counts.push_back(r.volleyCount);
    }
    EXPECT_EQ(counts, (std::vector<int>{5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(bullet(1).moveAngle, 280.5f);
    EXPECT_FLOAT_EQ(bullet(2).moveAngle, 259.5f);
}

TEST_F(Stage04RecordsTest, ThirdBossFamiliarsTurnAroundTheBossOneBodyForHardAndLunatic) {
    std::vector<std::vector<float>> seen;
    for (const int level : {kLevelHard, kLevelLunatic}) {
        start(kEnemyBossS04B3, 14, level);
        Replay replay(5);
        replay.draw(1, 360);  // the wander
        const int base = replay.draw(1, 360);
        const size_t before = game->getEnemyList().size();
        run(130);
        EXPECT_TRUE(replay.inStep());
        ASSERT_EQ(game->getEnemyList().size() - before, 12u);
        std::vector<float> v;
        for (size_t k = 0; k < 12; ++k) {
            const Enemy* e = at(game->getEnemyList(), before + k);
            // The first cycle is odd: the angle steps down, scriptParam1 0.
            const float a = fl(base - 30 * static_cast<int>(k));
            EXPECT_EQ(e->patternId, 1040304);
            EXPECT_EQ(e->scriptParam1, 0);
            EXPECT_NEAR(e->getPositionX(), 160 + 40 * cosd(a), 1e-3);
            EXPECT_NEAR(e->getPositionY(), 340 + 40 * sind(a), 1e-3);
            v.push_back(e->getPositionX());
            v.push_back(e->getPositionY());
            v.push_back(fl(e->vitality));
        }
        seen.push_back(v);
    }
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(Stage04RecordsTest, FourthBossSheetsOfNormalDifferInTheirSecondColour) {
    start(kEnemyBossS04B4, 11, kLevelNormal);
    const auto m = run(82);
    ASSERT_EQ(m.at(0), 24u);
    ASSERT_EQ(m.at(81), 24u);
    // Series A at f 0: red held a frame at 45, then purple a frame late at 225.
    EXPECT_EQ(bullet(0).bulletType, kEnemyBulletRingRed);
    EXPECT_EQ(bullet(0).waitFrames, 1);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, 45);
    EXPECT_NEAR(bullet(0).x, 160 + 16 * cosd(45), 1e-4);
    EXPECT_NEAR(bullet(1).x, 160 + 16 * cosd(75), 1e-4);
    EXPECT_EQ(bullet(12).bulletType, kEnemyBulletRingPurple);
    EXPECT_EQ(bullet(12).volleyWait, 1);
    EXPECT_FLOAT_EQ(bullet(12).moveAngle, 225);
    // Series B at 81 (n 0): blue as its second sheet, from 135.
    const auto& tail = boss->bulletCommandList;
    const auto& firstB = at(tail, tail.size() - 24);
    const auto& secondB = at(tail, tail.size() - 12);
    EXPECT_EQ(firstB.bulletType, kEnemyBulletRingRed);
    EXPECT_FLOAT_EQ(firstB.moveAngle, 135);
    EXPECT_EQ(secondB.bulletType, kEnemyBulletRingBlue);
    EXPECT_FLOAT_EQ(secondB.moveAngle, 315);
}

TEST_F(Stage04RecordsTest, FourthBossCurtainOpensAroundTheShipAndTheEffectToggles) {
    start(kEnemyBossS04B4, 12, kLevelEasy);
    shipAt(120, 80);
    run(1);
    EXPECT_EQ(game->getGameEffect(), 23);
    shipAt(200, 80);  // the curtain keeps the x taken at its cycle's start
    run(24);
    ASSERT_EQ(boss->beamCommandList.size(), 5u);
    const float d1 = (1 - sind(75)) * 320;
    const float d2 = (1 - sind(60)) * 320;
    const float xs[5] = {120, 120 + d1, 120 - d1, 120 + d2, 120 - d2};
    for (size_t i = 0; i < 5; ++i) {
        const auto& b = at(boss->beamCommandList, i);
        EXPECT_NEAR(b.x, xs[i], 1e-3) << i;
        EXPECT_FLOAT_EQ(b.y, 520);
        EXPECT_FLOAT_EQ(b.aimAngle, 270);
        EXPECT_EQ(b.blend, 3);
        EXPECT_EQ(b.fullFrames, 60);
    }
    // The fan at f 1 opens on the a - K side and turns back by 4 a volley.
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, game->getAngleToMyShip(160, 340) - 60);
    EXPECT_EQ(bullet(0).volleyAngleStep, 4);
    struct Toggle { int f, effect; };
    for (const Toggle t : {Toggle{200, 0}, Toggle{400, 23}, Toggle{600, 0}}) {
        while (boss->patternFrame <= t.f) run(1);
        EXPECT_EQ(game->getGameEffect(), t.effect) << t.f;
    }
}

TEST_F(Stage04RecordsTest, FourthBossLanesAreKeptInTheirWordsAndDrawnInOrder) {
    struct Row { int level, P, T, J; };
    for (const Row row : {Row{kLevelEasy, 30, 60, 18}, Row{kLevelLunatic, 10, 20, 6}}) {
        start(kEnemyBossS04B4, 15, row.level);
        Replay replay(31337);
        for (int c = 0; c < 3; ++c) {
            const int t = row.T * c % 440;
            const int r1 = replay.draw(-row.J, row.J);
            const int r2 = replay.draw(-15, 15);
            const int r3 = replay.draw(-row.J, row.J);
            const int r4 = replay.draw(-15, 15);
            run(row.P);
            ASSERT_TRUE(replay.inStep()) << c;
            const int lanes[6] = {400, 480 - t + r1, 180 + r2, -80, 40 + t + r3, r4};
            for (int k = 0; k < 6; ++k) EXPECT_EQ(boss->bulletVariable[static_cast<size_t>(k)].i, lanes[k]);
            const size_t n = boss->beamCommandList.size();
            ASSERT_EQ(n, static_cast<size_t>(2 * (c + 1)));
            const auto& right = at(boss->beamCommandList, n - 2);
            const auto& left = at(boss->beamCommandList, n - 1);
            EXPECT_FLOAT_EQ(right.x, 400);
            EXPECT_FLOAT_EQ(right.y, fl(lanes[1]));
            EXPECT_FLOAT_EQ(right.aimAngle, fl(lanes[2]));
            EXPECT_FLOAT_EQ(left.x, -80);
            EXPECT_FLOAT_EQ(left.y, fl(lanes[4]));
            EXPECT_EQ(left.lifeFrames, 60);
            const auto& laser = boss->laserCommandList.back();
            EXPECT_FLOAT_EQ(laser.moveAngle, fl(lanes[5]));
            EXPECT_FLOAT_EQ(laser.y, fl(lanes[4]));
            EXPECT_EQ(laser.blend, 3);
        }
        EXPECT_EQ(boss->bulletVariable[6].i, 3);
    }
}

TEST_F(Stage04RecordsTest, SixthBossClosingCirclesDrawTheirPointsInOrder) {
    start(kEnemyBossS04B6, 16, kLevelLunatic);
    Replay replay(2024);
    run(1);
    const int r0 = replay.draw(1, 360);
    ASSERT_EQ(boss->bulletCommandList.size(), 24u);
    for (size_t i = 0; i < 24; ++i) {
        const int j = replay.draw(1, 15);
        const int e = replay.draw(0, 10);
        const int m = replay.draw(1, 360);
        const float a = fl(r0 + 15 * static_cast<int>(i) + j);
        const float d = fl(300 + e);
        const auto& r = bullet(i);
        EXPECT_NEAR(r.x, 160 + d * cosd(a), 1e-3);
        EXPECT_NEAR(r.y, 260 + d * sind(a), 1e-3);
        EXPECT_FLOAT_EQ(r.moveAngle, fl(m));
        EXPECT_EQ(r.bulletType, i % 2 == 0 ? kEnemyBulletMidBallCyan : kEnemyBulletMidBallBlue);
        EXPECT_EQ(r.lifeFrames, 220);
    }
    EXPECT_TRUE(replay.inStep());
    // Waves 20 to 29 of Lunatic draw nothing and lay nothing.
    run(119);
    const size_t before = boss->bulletCommandList.size();
    const uint64_t draws = eng::Random::game().drawCount();
    run(60);
    EXPECT_EQ(boss->bulletCommandList.size(), before);
    EXPECT_EQ(eng::Random::game().drawCount(), draws);
    EXPECT_EQ(boss->bulletVariable[0].i, 30);
}

TEST_F(Stage04RecordsTest, SixthBossStarRingCreepsTowardTheShip) {
    // Ship straight below the boss at (160, 340): its distance less 20 against 200.
    struct Case { float shipY; float radius; };
    const Case cases[] = {{240, 198}, {121, 198}, {120, 202}, {60, 202}};
    for (const Case c : cases) {
        start(kEnemyBossS04B6, 17, kLevelEasy);
        shipAt(160, c.shipY);
        run(62);
        EXPECT_FLOAT_EQ(boss->bulletVariable[12].f, c.radius) << c.shipY;
        const auto& star = boss->bulletCommandList.back();
        EXPECT_EQ(star.bulletType, kEnemyBulletSmallStarBlue);
        EXPECT_EQ(star.waitFrames, 90);
        EXPECT_NEAR(std::hypot(star.x - 160, star.y - 340), c.radius, 29) << c.shipY;
    }
}

TEST_F(Stage04RecordsTest, LastBossLasersSweepBothWaysAndTalismansCurlInPairs) {
    start(kEnemyBossS04B7, 16, kLevelEasy);
    run(302);
    std::vector<float> xs;
    for (const auto& l : boss->laserCommandList) xs.push_back(l.x);
    EXPECT_EQ(xs, (std::vector<float>{320, 266, 212, 158, 104, 50, 0}));
    std::vector<float> curls;
    for (size_t i = 0; i < boss->bulletCommandList.size(); i += 10) {
        curls.push_back(bullet(i).moveAngle2 - bullet(i).moveAngle);
        EXPECT_FLOAT_EQ(bullet(i).angleRange2, curls.back() * 3);
    }
    EXPECT_EQ(curls, (std::vector<float>{60, 60, -60, -60}));
}

TEST_F(Stage04RecordsTest, LastBossLastCardJoinsWeaponsAsItsLifeRunsDown) {
    // Spirals on f 0, slow rings on f 2 (not Easy), bean fans on f 3.
    struct Case { int level, life; size_t spiral, slow, beans; };
    const Case cases[] = {
        {kLevelEasy, 10000, 12, 0, 0}, {kLevelEasy, 5000, 12, 0, 0},   {kLevelEasy, 4999, 12, 0, 54},
        {kLevelEasy, 100, 12, 0, 54},  {kLevelNormal, 7001, 12, 0, 0}, {kLevelNormal, 7000, 12, 0, 54},
        {kLevelNormal, 4000, 12, 0, 54}, {kLevelNormal, 3999, 12, 20, 54}, {kLevelHard, 0, 12, 24, 58},
        {kLevelLunatic, 10001, 0, 0, 0},
    };
    for (const Case& c : cases) {
        start(kEnemyBossS04B7, 17, c.level);
        boss->vitalityIni = 10000;
        boss->vitality = c.life;
        const auto m = run(4);
        auto at = [&](int f) { return m.count(f) ? m.at(f) : 0; };
        EXPECT_EQ(at(0), c.spiral) << c.level << " " << c.life;
        EXPECT_EQ(at(2), c.slow) << c.level << " " << c.life;
        EXPECT_EQ(at(3), c.beans) << c.level << " " << c.life;
    }
}

TEST_F(Stage04RecordsTest, LastBossSpiralAnglesAreCutTowardZero) {
    start(kEnemyBossS04B7, 17, kLevelEasy);
    boss->vitalityIni = boss->vitality = 10000;
    run(1);
    // k 0: 105 + 60 j for both senses.
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, 105);
    boss->patternFrame = 12;
    boss->bulletVariable[0].i = 13;
    run(1);
    // b = 105 + 8.5 x 13 = 215.5 and 105 - 110.5 = -5.5: cut to 215 and -5.
    const size_t n = boss->bulletCommandList.size();
    EXPECT_FLOAT_EQ(bullet(n - 12).moveAngle, 215);
    EXPECT_FLOAT_EQ(bullet(n - 6).moveAngle, -5);
    EXPECT_FLOAT_EQ(bullet(n - 5).moveAngle, 54);  // -5.5 + 60 cut to 54
    EXPECT_NEAR(bullet(n - 6).x, 160 + 20 * cosd(-5), 1e-4);
}

TEST_F(Stage04RecordsTest, RandomNumbersAreDrawnInTheOrderTheRecordsList) {
    {
        // Fifth boss, phase 11: the wander's draw, then x, y and angle of each stream.
        start(kEnemyBossS04B5, 11, kLevelHard);
        Replay replay(901);
        replay.draw(1, 360);
        run(1);
        ASSERT_EQ(boss->bulletCommandList.size(), 4u);
        for (size_t k = 0; k < 4; ++k) {
            const int dx = replay.draw(-80, 80);
            const int dy = replay.draw(-80, 80);
            const int a = replay.draw(1, 90);
            EXPECT_FLOAT_EQ(bullet(k).x, fl(160 + dx));
            EXPECT_FLOAT_EQ(bullet(k).y, fl(340 + dy));
            EXPECT_FLOAT_EQ(bullet(k).moveAngle, fl(a + 90 * static_cast<int>(k)));
            EXPECT_EQ(bullet(k).volleyAngleStep, k % 2 == 0 ? 2 : -2);
        }
        EXPECT_TRUE(replay.inStep());
    }
    {
        // Fifth boss, phase 14: the wander, the cycle's base angle, then one
        // colour per ray.
        start(kEnemyBossS04B5, 14, kLevelNormal);
        Replay replay(902);
        replay.draw(1, 360);
        const int base = replay.draw(0, 360);
        run(1);
        ASSERT_EQ(boss->bulletCommandList.size(), 12u);
        for (size_t k = 0; k < 12; ++k) {
            EXPECT_EQ(bullet(k).bulletType, kEnemyBulletWedgeRed + replay.draw(0, 6));
            EXPECT_FLOAT_EQ(bullet(k).moveAngle, fl(base + 30 * static_cast<int>(k)));
        }
        EXPECT_TRUE(replay.inStep());
    }
    {
        // Last boss, phase 14: one rotation, then three knives on each spoke.
        start(kEnemyBossS04B7, 14, kLevelEasy);
        Replay replay(903);
        const int r = replay.draw(1, 360);
        run(1);
        ASSERT_EQ(boss->bulletCommandList.size(), 12u);
        for (size_t i = 0; i < 12; ++i) {
            const float a = fl(r + 90 * static_cast<int>(i / 3) + 4 * (static_cast<int>(i % 3) - 1));
            EXPECT_FLOAT_EQ(bullet(i).moveAngle, a + 160);
            EXPECT_NEAR(bullet(i).x, 160 + 40 * cosd(a), 1e-3);
        }
        EXPECT_EQ(bullet(0).bulletType, kEnemyBulletKnifeRed);
        EXPECT_TRUE(replay.inStep());
    }
    {
        // First boss, phase 14: a jitter and a speed limit for each arm's ring.
        start(kEnemyBossS04B1, 14, kLevelEasy);
        Replay replay(904);
        run(62);
        ASSERT_EQ(boss->bulletCommandList.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            const int ja = replay.draw(-10, 10);
            const int lim = replay.draw(0, 6);
            const float arm = fl(72 * static_cast<int>(i));  // k 0: no turn yet
            EXPECT_FLOAT_EQ(bullet(i).moveAngle, arm + fl(ja));
            EXPECT_FLOAT_EQ(bullet(i).speedLimit, static_cast<float>(0.8 + 0.1 * lim));
            EXPECT_NEAR(bullet(i).x, 160 + 10 * cosd(arm), 1e-4);
        }
        EXPECT_TRUE(replay.inStep());
    }
    {
        // Third boss, phase 15: the source's direction, kept in word 10.
        start(kEnemyBossS04B3, 15, kLevelEasy);
        Replay replay(905);
        const int a = 90 + replay.draw(-20, 20);
        run(1);
        EXPECT_EQ(boss->bulletVariable[10].i, a);
        ASSERT_EQ(boss->bulletCommandList.size(), 16u);
        // 290 units from (160, 260) along a, whatever the boss's place.
        EXPECT_NEAR(std::hypot(bullet(0).x - 160, bullet(0).y - 260), 290, 1e-3);
        EXPECT_FLOAT_EQ(bullet(1).moveAngle, 202.5f);
        EXPECT_FLOAT_EQ(bullet(9).moveAngle, -22.5f);
        EXPECT_FLOAT_EQ(bullet(9).angleSpeed, 0.3f);
        EXPECT_TRUE(replay.inStep());
    }
    {
        // Last boss, phase 12: each ball's column, then its speed limit.
        start(kEnemyBossS04B7, 12, kLevelHard);
        Replay replay(906);
        replay.draw(1, 360);  // the wander
        run(2);
        ASSERT_EQ(boss->bulletCommandList.size(), 7u + 6u);
        for (size_t i = 7; i < 13; ++i) {
            const int x = replay.draw(0, 320);
            const int m = replay.draw(0, 8);
            EXPECT_FLOAT_EQ(bullet(i).x, fl(x));
            EXPECT_FLOAT_EQ(bullet(i).speedLimit, static_cast<float>(1.6 + 0.1 * m));
            EXPECT_FLOAT_EQ(bullet(i).y, 500);
        }
        EXPECT_TRUE(replay.inStep());
    }
}

TEST_F(Stage04RecordsTest, FifthBossSpiralAngleIsCutTowardZero) {
    start(kEnemyBossS04B5, 14, kLevelEasy);
    run(1);
    // The first cycle turns toward smaller angles: from a base of 0, step 1
    // is -5.5, cut to -5, and step 3 is -16.5, cut to -16.
    boss->bulletVariable[2].i = 0;
    run(10);
    EXPECT_FLOAT_EQ(bullet(10).moveAngle, -5);
    EXPECT_FLOAT_EQ(bullet(11).moveAngle, 31);
    run(20);
    EXPECT_FLOAT_EQ(bullet(30).moveAngle, -16);
    EXPECT_EQ(bullet(30).funcNo, 10);
    EXPECT_EQ(bullet(30).phaseFrames, 15);
}

}  // namespace
