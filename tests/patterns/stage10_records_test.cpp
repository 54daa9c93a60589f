// The records of the stage-10 boss bodies, called frame by frame on a bare
// boss in a real headless play scene: positions, duplicates, guarded
// coordinates and the boss's own movement, which the firing frames alone do
// not show.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "../enemies/enemy_scene_fixture.h"
#include "app/my_math_util.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "random_replay.h"
#include "shots/enemy_bullet.h"
#include "shots/enemy_bullet_kind.h"

namespace {

class Stage10RecordsTest : public EnemySceneTest {
protected:
    void TearDown() override {
        boss = nullptr;
        EnemySceneTest::TearDown();
    }
    Enemy& start(int kind, int phase, int level, int member = 0) {
        boss = bareBoss(kind, phase, level);
        boss->patternId = member;
        return *boss;
    }
    // One call at pattern frame f, as the driver makes it.
    void callAt(int f) {
        boss->patternFrame = f;
        boss->setBossBullet20();
    }
    void run(int from, int to) {
        for (int f = from; f < to; ++f) callAt(f);
    }
    std::vector<Enemy::CreateBulletCommand> bullets() const {
        return {boss->bulletCommandList.begin(), boss->bulletCommandList.end()};
    }

    eng::RefPtr<Enemy> boss;
};

bool sameRecord(const Enemy::CreateBulletCommand& a, const Enemy::CreateBulletCommand& b) {
    return a.bulletType == b.bulletType && a.x == b.x && a.y == b.y && a.moveAngle == b.moveAngle &&
           a.speed == b.speed && a.angleSpeed == b.angleSpeed && a.waitFrames == b.waitFrames &&
           a.volleyWait == b.volleyWait;
}

// Three emissions carry doubled records on purpose: the drift rice of the
// third boss's flower card and the spinning ring of the sixth boss end with
// their last record twice; at Normal the fourth boss's last card goes round
// its circle twice, so each talisman has a twin a full turn on.
TEST_F(Stage10RecordsTest, DoubledRecordsAreKept) {
    struct Case { const char* name; int kind, phase, level, f; size_t records; size_t twinOffset; bool fullTurn; };
    const Case cases[] = {
        {"third boss drift rice", kEnemyBossS10B3, 14, kLevelEasy, 1, 5, 1, false},
        {"third boss drift rice, Lunatic", kEnemyBossS10B3, 14, kLevelLunatic, 1, 9, 1, false},
        {"sixth boss spinning ring", kEnemyBossS10B6, 13, kLevelEasy, 0, 6, 1, false},
        {"sixth boss spinning ring, Lunatic", kEnemyBossS10B6, 13, kLevelLunatic, 0, 11, 1, false},
        {"fourth boss talisman circle", kEnemyBossS10B4, 15, kLevelNormal, 0, 60, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.kind, c.phase, c.level);
        callAt(c.f);
        std::vector<Enemy::CreateBulletCommand> all = bullets();
        // The flower card's first call also makes its flowers: only the
        // drift rice counts here.
        if (c.kind == kEnemyBossS10B3) {
            std::erase_if(all, [](const auto& r) { return r.bulletType != kEnemyBulletRiceWhite; });
        }
        ASSERT_EQ(all.size(), c.records);
        if (!c.fullTurn) {
            EXPECT_TRUE(sameRecord(all[all.size() - 1], all[all.size() - 2]));
            EXPECT_FALSE(sameRecord(all[0], all[1]));
            continue;
        }
        for (size_t k = 0; k + c.twinOffset < all.size(); ++k) {
            const auto& a = all[k];
            const auto& b = all[k + c.twinOffset];
            EXPECT_FLOAT_EQ(b.moveAngle - a.moveAngle, 360) << k;
            EXPECT_EQ(a.speed, b.speed) << k;
            EXPECT_NEAR(a.x, b.x, 1e-3) << k;
            EXPECT_NEAR(a.y, b.y, 1e-3) << k;
        }
    }
}

// The sixth boss's falling flames: a drawn x of -1 would read as "the boss's
// own x" and put the flame on her; it is stored as 0 instead, and any other
// draw stays as it is.
TEST_F(Stage10RecordsTest, FallingFlameNeverTakesTheBossX) {
    uint64_t seed = 1;
    for (;; ++seed) {
        RandomReplay probe(seed);
        if (probe.draw(-50, 370) == -1) break;
    }
    for (const uint64_t s : {seed, seed + 1}) {
        RandomReplay replay(s);
        start(kEnemyBossS10B6, 12, kLevelEasy);
        callAt(0);
        const auto all = bullets();
        ASSERT_EQ(all.size(), 2u);
        // Per flame: x, y, direction, speed, in that order.
        for (const auto& r : all) {
            const int x = replay.draw(-50, 370);
            EXPECT_EQ(r.x, x == -1 ? 0.0f : static_cast<float>(x));
            EXPECT_EQ(r.y, static_cast<float>(replay.draw(440, 540)));
            replay.draw(-25, 25);
            replay.draw(0, 10);
        }
        EXPECT_TRUE(replay.inStep());
        if (s == seed) {
            EXPECT_EQ(all[0].x, 0.0f);
        }
    }
}

// The first boss's swinging card puts her on her figure at every call, at
// every level, before the emission that is centred on her.
TEST_F(Stage10RecordsTest, FirstBossSwingsAlongHerFigure) {
    start(kEnemyBossS10B1, 12, 99);
    run(0, 91);
    EXPECT_TRUE(boss->bulletCommandList.empty());
    EXPECT_NEAR(boss->getPositionX(), 160 + 140 * MyMathUtil::sin(90), 1e-3);
    EXPECT_NEAR(boss->getPositionY(), 340 + 40 * MyMathUtil::sin(72), 1e-3);

    start(kEnemyBossS10B1, 12, kLevelEasy);
    callAt(0);
    ASSERT_EQ(boss->bulletCommandList.size(), 320u);
    // The nearest sparks of the first arm lie within 20 units each way of
    // (180, 340), the first point 20 units out at angle 0 from (160, 340).
    const auto all = bullets();
    for (size_t i = 0; i < 4; ++i) {
        const auto& r = all[i];
        EXPECT_LE(std::fabs(r.x - 180), 20);
        EXPECT_LE(std::fabs(r.y - 340), 20);
        EXPECT_EQ(r.volleyWait, 0);
    }
    EXPECT_EQ(all.back().volleyWait, 12 * 39);
}

// The third boss's dash card: the damage cut ends at f = 90, with no dash
// that call; the dashes are waits then straight moves to the edge points.
TEST_F(Stage10RecordsTest, ThirdBossDashesFromEdgeToEdge) {
    start(kEnemyBossS10B3, 12, kLevelNormal);
    boss->damageCutFlg = true;
    callAt(0);
    ASSERT_EQ(boss->moveCommandList.size(), 2u);
    const auto& wait = boss->moveCommandList.front();
    const auto& dash = boss->moveCommandList.back();
    EXPECT_EQ(wait.duration, 30);
    EXPECT_EQ(dash.duration, 90);
    EXPECT_FALSE(dash.easeFlg);
    EXPECT_FLOAT_EQ(dash.dx, 320 - 160);
    EXPECT_FLOAT_EQ(dash.dy, 260 - 340);
    run(1, 90);
    EXPECT_TRUE(boss->damageCutFlg);
    callAt(90);
    EXPECT_FALSE(boss->damageCutFlg);
    EXPECT_EQ(boss->moveCommandList.size(), 2u);
    callAt(120);
    ASSERT_EQ(boss->moveCommandList.size(), 4u);
    EXPECT_FLOAT_EQ(boss->moveCommandList.back().dx, 0 - 160);
    EXPECT_FLOAT_EQ(boss->moveCommandList.back().dy, 160 - 340);
}

// The pair bob on their sides in opposite phase, placed at every call.
TEST_F(Stage10RecordsTest, PairBobsInOppositePhase) {
    struct Case { int member; float x; float ySign; };
    for (const Case c : {Case{0, 80, 1}, Case{1, 240, -1}}) {
        SCOPED_TRACE(c.member);
        start(c.member == 0 ? kEnemyBossS10B5A : kEnemyBossS10B5B, 12, 99, c.member);
        run(0, 113);
        // After 113 calls the path clock stands at 112: 0.8 x 112 = 89.6.
        EXPECT_FLOAT_EQ(boss->getPositionX(), c.x);
        EXPECT_NEAR(boss->getPositionY(), 260 + c.ySign * 120 * MyMathUtil::sin(89.6f), 1e-2);
        // Only the first member lays the staircases of stars, at any level.
        EXPECT_EQ(boss->bulletCommandList.size(), c.member == 0 ? 19u * 12u : 0u);
    }
}

// Big flames are drawn at twice their size and hit at twice their radius.
TEST_F(Stage10RecordsTest, BigFlamesHitAtRadiusSixteen) {
    auto flame = EnemyBullet::spriteWithFile(kEnemyBulletFlameRed, 1, 160, 400, false, 270, 0, 0, 1, 0, 0, 0, -1, 0,
                                             0, 0, 0, 0, 0, 0, 0, 100, 14, 20, 1, 20);
    ASSERT_NE(flame, nullptr);
    game->addChild(flame.get(), 5, 200);
    for (int i = 0; i < 3; ++i) runner->step();
    EXPECT_FLOAT_EQ(flame->getHitDis(), 16);
}

// The fourth boss's snow clusters draw, per emission: the base angle, the
// centre's jitter, its height, the drift, the radius and the turn, in that
// order. At Lunatic the centre steps 12.5 units and is cut to whole units;
// a drawn turn of 0 becomes 0.05, negated in odd cycles.
TEST_F(Stage10RecordsTest, SnowClustersDrawTheirBoundsInOrder) {
    for (const uint64_t seed : {3u, 8u, 21u}) {
        SCOPED_TRACE(seed);
        RandomReplay replay(seed);
        start(kEnemyBossS10B4, 12, kLevelLunatic);
        // The wander's direction comes first, on the first call.
        replay.draw(1, 360);
        for (int n = 0; n < 4; ++n) {
            boss->bulletCommandList.clear();
            callAt(5 * n);
            const int r = replay.draw(1, 360);
            const int jitter = replay.draw(-6, 6);
            const int cy = replay.draw(-20, 20);
            const int v = replay.draw(0, 15);
            const int radius = replay.draw(12, 18);
            const int w = replay.draw(-6, 6);
            ASSERT_TRUE(replay.inStep()) << n;
            const auto all = bullets();
            ASSERT_EQ(all.size(), 6u);
            EXPECT_EQ(all[0].speedLimit, static_cast<float>(r + 90));
            EXPECT_EQ(all[5].speedLimit, static_cast<float>(r + 390));
            // From the left edge in the first cycle.
            EXPECT_EQ(all[0].angleRange2, static_cast<float>(static_cast<int>(12.5 * n + jitter)));
            EXPECT_EQ(all[0].speedLimit2, static_cast<float>(480 + cy));
            EXPECT_FLOAT_EQ(all[0].moveAngle2, static_cast<float>(1 + 0.1 * v));
            EXPECT_EQ(all[0].speed2, static_cast<float>(radius));
            const float turn = w == 0 ? 0.05f : static_cast<float>(0.1 * w);
            EXPECT_FLOAT_EQ(all[0].accel2, -turn);
        }
    }
}

// The pair's edge stars: for each star its x, y (up to 19 below its step)
// and speed draws, the low left row first and then the high right row.
TEST_F(Stage10RecordsTest, EdgeStarsDrawPlaceAndSpeedRowByRow) {
    for (const uint64_t seed : {5u, 19u}) {
        SCOPED_TRACE(seed);
        start(kEnemyBossS10B5A, 12, kLevelNormal);
        RandomReplay replay(seed);
        int draws[12][3];
        for (auto& d : draws) {
            d[0] = replay.draw(0, 8);
            d[1] = replay.draw(0, 19);
            d[2] = replay.draw(0, 8);
        }
        callAt(0);
        ASSERT_TRUE(replay.inStep());
        const auto all = bullets();
        ASSERT_EQ(all.size(), 12u);
        for (int k = 0; k < 6; ++k) {
            const auto& left = all[static_cast<size_t>(k)];
            const int* l = draws[k];
            EXPECT_FLOAT_EQ(left.x, static_cast<float>(l[0] - 20 - 20 * k)) << k;
            EXPECT_FLOAT_EQ(left.y, static_cast<float>(l[1] + 40 + 20 * k)) << k;
            EXPECT_FLOAT_EQ(left.moveAngle, 0) << k;
            EXPECT_FLOAT_EQ(left.speed, static_cast<float>(2 + 0.1 * l[2])) << k;
            const auto& right = all[static_cast<size_t>(6 + k)];
            const int* r = draws[6 + k];
            EXPECT_FLOAT_EQ(right.x, static_cast<float>(340 + 20 * k - r[0])) << k;
            EXPECT_FLOAT_EQ(right.y, static_cast<float>(480 - 20 * k - r[1])) << k;
            EXPECT_FLOAT_EQ(right.moveAngle, 180) << k;
            EXPECT_FLOAT_EQ(right.speed, static_cast<float>(2 + 0.1 * r[2])) << k;
        }
    }
}

// Outside its kinds, phases and levels the function makes nothing; a level
// outside the four still runs the phase's movement (its wander, the swing,
// the dashes, the pair's bobbing and side changes) but fires nothing.
TEST_F(Stage10RecordsTest, NothingOutsideItsKindsPhasesAndLevels) {
    struct Case { int kind, lastPhase; };
    const Case cases[] = {{kEnemyBossS10B1, 14}, {kEnemyBossS10B2, 14}, {kEnemyBossS10B3, 15},
                          {kEnemyBossS10B4, 15}, {kEnemyBossS10B5A, 17}, {kEnemyBossS10B5B, 17},
                          {kEnemyBossS10B6, 17}, {kEnemyBossS10B7, 17}};
    for (const Case& c : cases) {
        for (int phase = 10; phase <= c.lastPhase + 1; ++phase) {
            for (const int level : {10, 15}) {
                SCOPED_TRACE(testing::Message() << c.kind << " phase " << phase << " level " << level);
                const int before = static_cast<int>(game->getEnemyList().size());
                start(c.kind, phase, level, c.kind == kEnemyBossS10B5B ? 1 : 0);
                run(0, 400);
                EXPECT_TRUE(boss->laserCommandList.empty());
                EXPECT_TRUE(boss->beamCommandList.empty());
                EXPECT_EQ(static_cast<int>(game->getEnemyList().size()), before);
                // Only the first member's staircases of stars stand before
                // the level switch.
                if (!(c.kind == kEnemyBossS10B5A && phase == 12)) {
                    EXPECT_TRUE(boss->bulletCommandList.empty());
                }
                if (phase < 11 || phase > c.lastPhase) {
                    EXPECT_TRUE(boss->moveCommandList.empty());
                }
            }
        }
    }
    start(kEnemyBossS09B1, 11, kLevelEasy);
    run(0, 300);
    EXPECT_TRUE(boss->bulletCommandList.empty());
    EXPECT_TRUE(boss->moveCommandList.empty());
}

}  // namespace
