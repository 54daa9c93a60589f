// The records of the extra boss's phases, called frame by frame on a bare
// boss in a real headless play scene: the dispatch, directions, random draws
// in their order, the hidden zone by life, ring gaps and the last card's
// switch to mixed waves.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "../enemies/enemy_scene_fixture.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "random_replay.h"
#include "shots/enemy_bullet_kind.h"

namespace {

class ExtraRecordsTest : public EnemySceneTest {
protected:
    void TearDown() override {
        boss = nullptr;
        EnemySceneTest::TearDown();
    }
    Enemy& start(int phase, int level, int kind = kEnemyBossExB1) {
        boss = bareBoss(kind, phase, level);
        return *boss;
    }
    void callAt(int f) {
        boss->patternFrame = f;
        boss->setBossBullet21();
    }
    void run(int from, int to) {
        for (int f = from; f < to; ++f) callAt(f);
    }
    Enemy::CreateBulletCommand bullet(size_t i) const {
        return *std::next(boss->bulletCommandList.begin(), static_cast<long>(i));
    }
    bool wordsClear() const {
        for (const auto& w : boss->bulletVariable) {
            if (w.i != 0) return false;
        }
        return true;
    }
    void shipAt(float x, float y) { game->getChildByTag(GameLayer::kTagMyShip)->setPosition(x, y); }
    static float rad(float deg) { return deg * 6.2831855f / 360.0f; }

    eng::RefPtr<Enemy> boss;
};

TEST_F(ExtraRecordsTest, DispatchRunsOnlyTheExtraBossAndItsPhases) {
    // Other kinds and phases outside 11..28 do nothing; an unknown level
    // still drifts on a wander phase and fires nothing.
    struct Case { int kind, phase, level; size_t moves; };
    const Case cases[] = {
        {kEnemyBossPhB1, 11, kLevelHard, 0}, {kEnemyBossExB1, 10, kLevelHard, 0},
        {kEnemyBossExB1, 29, kLevelHard, 0}, {kEnemyBossExB1, 11, 15, 2},
        {kEnemyBossExB1, 26, 10, 2},         {kEnemyBossExB1, 12, 15, 0},
        {kEnemyBossExB1, 20, 15, 2},  // its own glide to the player and the rest
    };
    for (const Case& c : cases) {
        start(c.phase, c.level, c.kind);
        callAt(0);
        EXPECT_EQ(boss->moveCommandList.size(), c.moves) << c.kind << " " << c.phase << " " << c.level;
        EXPECT_TRUE(boss->bulletCommandList.empty()) << c.phase;
        EXPECT_TRUE(boss->beamCommandList.empty()) << c.phase;
        if (c.moves == 0) {
            EXPECT_TRUE(wordsClear()) << c.phase;
        }
    }
}

TEST_F(ExtraRecordsTest, PhaseElevenFansTurnEverFaster) {
    // The k-th fan of a cycle points at base + d s k(k + 1) / 2, clockwise in
    // the first cycle and counter-clockwise in the second.
    struct Case { int level; int cadence; float s; int fans; };
    const Case cases[] = {{kLevelEasy, 30, 4.5f, 6}, {kLevelLunatic, 10, 1.5f, 18}};
    for (const Case& c : cases) {
        RandomReplay rep(77);
        start(11, c.level);
        rep.draw(1, 360);  // the wander
        const int base = rep.draw(1, 360);
        run(0, 300);
        ASSERT_EQ(boss->bulletCommandList.size(), static_cast<size_t>(c.fans)) << c.level;
        for (int k = 0; k < c.fans; ++k) {
            const auto r = bullet(static_cast<size_t>(k));
            EXPECT_NEAR(r.moveAngle, static_cast<float>(base) - c.s * static_cast<float>(k * (k + 1) / 2), 1e-3f)
                << k;
            EXPECT_EQ(r.volleyCount, 4);
        }
        EXPECT_TRUE(rep.inStep());
        boss->bulletCommandList.clear();
        rep.draw(1, 360);
        const int second = rep.draw(1, 360);
        run(300, 300 + 2 * c.cadence);
        ASSERT_EQ(boss->bulletCommandList.size(), 2u);
        EXPECT_FLOAT_EQ(bullet(1).moveAngle, static_cast<float>(second) + c.s);
    }
}

TEST_F(ExtraRecordsTest, PhaseFourteenEllipseAroundTheShipDrawsTiltThenSpeed) {
    shipAt(120, 100);
    RandomReplay rep(5);
    start(14, kLevelEasy);
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 36u);  // 4 arcs of 9
    // Arc order: from the right end going down, going up, from the left end
    // going up, going down; each bullet of an arc 2 frames later than the last.
    const float starts[4] = {6, -6, 174, 186};
    const float senses[4] = {-1, 1, 1, -1};
    for (size_t a = 0; a < 4; ++a) {
        for (size_t i = 0; i < 9; ++i) {
            const auto r = bullet(9 * a + i);
            const float t = starts[a] + senses[a] * 12 * static_cast<float>(i);
            const int tilt = rep.draw(-10, 10);
            const int spread = rep.draw(0, 6);
            EXPECT_NEAR(r.x, 120 + 80 * std::cos(rad(t)), 1e-3f) << a << " " << i;
            EXPECT_NEAR(r.y, 100 + 100 * std::sin(rad(t)), 1e-3f) << a << " " << i;
            EXPECT_EQ(r.volleyWait, static_cast<int>(2 * i));
            EXPECT_FLOAT_EQ(r.moveAngle, static_cast<float>(270 + tilt));
            EXPECT_NEAR(r.speedLimit, 0.5f + 0.1f * static_cast<float>(spread), 1e-5f);
            EXPECT_EQ(r.bulletType, kEnemyBulletRingRed);
        }
    }
    EXPECT_TRUE(rep.inStep());
    // The centre stays where the ship was at the cycle start.
    shipAt(200, 150);
    boss->bulletCommandList.clear();
    callAt(30);
    ASSERT_EQ(boss->bulletCommandList.size(), 36u);
    EXPECT_NEAR(bullet(0).x, 120 + 100 * std::cos(rad(6)), 1e-3f);  // the second ring is 20 wider
}

TEST_F(ExtraRecordsTest, PhaseNineteenStepsTruncateTowardZero) {
    struct Case { int fans, direction, expected; };
    const Case cases[] = {{0, 180, 164}, {9, 164, 148}, {10, 148, 163}, {0, -10, -25}, {10, -10, 5}, {19, 1, 16}};
    for (const Case& c : cases) {
        start(19, kLevelEasy);
        boss->bulletVariable[0].i = c.fans;
        boss->bulletVariable[1].i = c.direction;
        callAt(30);
        ASSERT_EQ(boss->bulletCommandList.size(), 1u);
        EXPECT_EQ(boss->bulletVariable[1].i, c.expected) << c.fans << " " << c.direction;
        EXPECT_FLOAT_EQ(bullet(0).moveAngle, static_cast<float>(c.expected));
        EXPECT_EQ(boss->bulletVariable[0].i, c.fans + 1);
    }
}

TEST_F(ExtraRecordsTest, PhaseTwentyStarsSpareThePlayerButDrawEveryTime) {
    // The ship stands inside the column: the stars within 30 units are left
    // out, their three draws still made.
    shipAt(160, 200);
    RandomReplay rep(9);
    start(20, kLevelHard);
    callAt(50);
    std::vector<int> waits;
    for (int c = 0; c < 60; ++c) {
        for (int k = 0; k < 2; ++k) {
            const int dx = rep.draw(-80, 80);
            const int dy = rep.draw(-4, 4);
            rep.draw(1, 360);
            const float px = 160.0f + static_cast<float>(dx);
            const float py = 340.0f - 8.0f * static_cast<float>(c) + static_cast<float>(dy);
            if ((160 - px) * (160 - px) + (200 - py) * (200 - py) > 900) waits.push_back(4 * c + 10);
        }
    }
    EXPECT_TRUE(rep.inStep());
    std::vector<int> made;
    for (const auto& r : boss->bulletCommandList) {
        if (r.bulletType == kEnemyBulletTinyBallCyan) made.push_back(r.volleyWait);
    }
    EXPECT_LT(made.size(), 120u);
    EXPECT_EQ(made, waits);
}

// Phase 17's aimed bursts draw their point x first, then y, and aim from it.
TEST_F(ExtraRecordsTest, PhaseSeventeenBurstsDrawTheirPointXThenY) {
    RandomReplay rep(17);
    start(17, kLevelLunatic);
    shipAt(100, 60);
    rep.draw(1, 360);  // the wander
    callAt(0);
    boss->bulletCommandList.clear();
    int bursts = 0;
    for (int f = 1; f < 140; ++f) {
        const size_t before = boss->bulletCommandList.size();
        callAt(f);
        if (f < 31 || (f - 31) % 8 != 0 || (f - 31) % 200 > 99) continue;
        const float px = 160 + static_cast<float>(rep.draw(-100, 100));
        const float py = 340 + static_cast<float>(rep.draw(-60, 60));
        ASSERT_TRUE(rep.inStep()) << f;
        std::vector<Enemy::CreateBulletCommand> made;
        for (auto it = std::next(boss->bulletCommandList.begin(), static_cast<long>(before));
             it != boss->bulletCommandList.end(); ++it) {
            if (it->bulletType == kEnemyBulletRiceBlue) made.push_back(*it);
        }
        ASSERT_EQ(made.size(), 1u) << f;
        EXPECT_FLOAT_EQ(made[0].x, px) << f;
        EXPECT_FLOAT_EQ(made[0].y, py) << f;
        EXPECT_NEAR(made[0].moveAngle, game->getAngleToMyShip(px, py), 1e-4) << f;
        ++bursts;
    }
    EXPECT_TRUE(rep.inStep());
    EXPECT_EQ(bursts, 13);
}

// Phase 24 draws the ring's speed first, then its turn.
TEST_F(ExtraRecordsTest, PhaseTwentyFourDrawsSpeedThenTurn) {
    RandomReplay rep(24);
    start(24, kLevelNormal);
    for (const int f : {0, 12, 24}) {
        boss->bulletCommandList.clear();
        callAt(f);
        const int s = rep.draw(0, 8);
        const int r = rep.draw(1, 360);
        ASSERT_TRUE(rep.inStep()) << f;
        ASSERT_EQ(boss->bulletCommandList.size(), 15u) << f;
        for (size_t i = 0; i < 15; ++i) {
            const auto b = bullet(i);
            const float t = static_cast<float>(r) + 24.0f * static_cast<float>(i);
            EXPECT_NEAR(b.speed, 1 + 0.1 * s, 1e-6) << f;
            EXPECT_NEAR(b.moveAngle, t, 1e-3) << f;
            EXPECT_NEAR(b.x, 160 + 15 * std::cos(rad(t)), 1e-3) << f;
            EXPECT_NEAR(b.y, 340 + 15 * std::sin(rad(t)), 1e-3) << f;
        }
    }
}

TEST_F(ExtraRecordsTest, PhaseTwentyFourHiddenZoneWidensAsTheBossWeakens) {
    struct Case { int vitality, vitalityIni, zone; };
    const Case cases[] = {{8000, 10000, 8100},  {7001, 10000, 8100},  {7000, 10000, 14400}, {4000, 10000, 14400},
                          {3999, 10000, 22500}, {0, 10000, 22500},    {-5, 10000, 22500},   {5, 0, 22500}};
    for (const Case& c : cases) {
        start(24, kLevelNormal);
        boss->vitality = c.vitality;
        boss->vitalityIni = c.vitalityIni;
        callAt(0);
        ASSERT_EQ(boss->bulletCommandList.size(), 15u);
        for (const auto& r : boss->bulletCommandList) {
            EXPECT_EQ(r.funcParam1, c.zone) << c.vitality << "/" << c.vitalityIni;
            EXPECT_EQ(r.funcNo, 84);
            EXPECT_FLOAT_EQ(r.speed2, 160);
            EXPECT_FLOAT_EQ(r.accel2, 340);
        }
    }
}

TEST_F(ExtraRecordsTest, PhaseTwentySevenRingsLeaveAGapForTheCore) {
    struct Case { int level; size_t ring; float gapLow, gapHigh; int marked; };
    const Case cases[] = {{kLevelNormal, 84, -12, 8, 24}, {kLevelLunatic, 87, -4, 4, 24}};
    for (const Case& c : cases) {
        RandomReplay rep(3);
        start(27, c.level);
        const int r = rep.draw(1, 360);
        callAt(0);
        ASSERT_EQ(boss->bulletCommandList.size(), c.ring + 1) << c.level;
        EXPECT_EQ(bullet(0).bulletType, kEnemyBulletTinyBallWhite);
        EXPECT_FLOAT_EQ(bullet(0).moveAngle, static_cast<float>(r));
        int marked = 0;
        for (size_t i = 1; i <= c.ring; ++i) {
            const auto b = bullet(i);
            const float off = b.moveAngle - static_cast<float>(r);
            // Every ring direction lies outside the gap [gapLow, gapHigh] about r.
            EXPECT_TRUE(off > c.gapHigh && off < 360 + c.gapLow) << off;
            EXPECT_EQ(b.volleyWait + b.waitFrames, 2);
            EXPECT_FLOAT_EQ(b.speed2, 900);
            EXPECT_EQ(b.funcParam2, 255);
            EXPECT_EQ(b.funcParam3, 8);
            marked += b.funcNo == 74;
        }
        EXPECT_EQ(marked, c.marked);
    }
}

TEST_F(ExtraRecordsTest, PhaseTwentyEightSwitchesOnceToMixedWaves) {
    // Below half life the first call switches, draws a new start and then
    // spawns one of each family from it; later calls do not switch again.
    RandomReplay rep(12);
    start(28, kLevelEasy);
    game->getEnemyList().clear();
    boss->vitality = 499;
    boss->vitalityIni = 1000;
    const int start11 = rep.draw(1, 4);
    callAt(0);
    EXPECT_EQ(boss->bulletVariable[10].i, 1);
    EXPECT_EQ(boss->bulletVariable[11].i, start11 + 1);
    std::vector<int> ids;
    for (Enemy* e : game->getEnemyList()) ids.push_back(e->patternId);
    std::vector<int> expected;
    for (int i = 0; i < 4; ++i) expected.push_back(12101181 + (start11 + 1 + i) % 4);
    EXPECT_EQ(ids, expected);
    run(1, 300);
    EXPECT_TRUE(rep.inStep());
    EXPECT_EQ(game->getEnemyList().size(), 4u);
    EXPECT_TRUE(boss->bulletCommandList.empty());
}

}  // namespace
