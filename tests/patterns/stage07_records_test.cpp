// The records the stage-7 boss bodies append, called frame by frame on a bare
// boss as the driver calls them: members, alternations, the records that
// spare the ship, and the random numbers each body draws, bound by bound,
// replayed beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "random_replay.h"
#include "stage_clock.h"
#include "app/my_math_util.h"
#include "enemies/enemy_kind.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "player/my_ship.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

float cosd(float a) { return MyMathUtil::cos(a); }
float sind(float a) { return MyMathUtil::sin(a); }

class Stage07RecordsTest : public BareBossTest {
protected:
    Stage07RecordsTest() : BareBossTest(17, &Enemy::setBossBullet17) {}
    size_t bullets() const { return boss->bulletCommandList.size(); }
    float distanceToShip(float x, float y) const {
        const eng::Vec2 s = game->getMyShipPos();
        return std::hypot(x - s.x, y - s.y);
    }
};

// Every group of five rice draws its colour, centre, sink, drift, start angle
// and turn in that order; a turn of 0 is replaced by 0.1.
TEST_F(Stage07RecordsTest, FirstBossRiceGroupsDrawTheirPathsInOrder) {
    RandomReplay rp(5);
    start(kEnemyBossS07B1, 12, kLevelEasy);
    int zeroTurns = 0;
    for (int f = 0; f < 16 * 120; f += 16) {
        boss->patternFrame = f;
        boss->bulletCommandList.clear();
        boss->beamCommandList.clear();
        boss->setBossBullet17();
        const int t = rp.draw(1, 2);
        const int cx = rp.draw(10, 320);
        const int d = rp.draw(0, 80);
        const int e = rp.draw(0, 6);
        const int a = rp.draw(1, 360);
        const int g = rp.draw(-10, 10);
        ASSERT_EQ(bullets(), 5u) << f;
        zeroTurns += g == 0;
        for (size_t i = 0; i < 5; ++i) {
            const auto& r = bullet(i);
            EXPECT_EQ(r.bulletType, t == 1 ? kEnemyBulletRiceCyan : kEnemyBulletRicePink) << f;
            EXPECT_FLOAT_EQ(r.angleRange2, static_cast<float>(cx));
            EXPECT_FLOAT_EQ(r.speedLimit2, static_cast<float>(420 + d));
            EXPECT_NEAR(r.moveAngle2, 1 + 0.1 * e, 1e-6);
            EXPECT_NEAR(r.accel2, g == 0 ? 0.1 : 0.1 * g, 1e-6);
            EXPECT_FLOAT_EQ(r.speedLimit, static_cast<float>(a + 72 * static_cast<int>(i)));
            EXPECT_EQ(r.funcNo, 66);
        }
        ASSERT_TRUE(rp.inStep()) << f;
    }
    EXPECT_GT(zeroTurns, 0);
}

TEST_F(Stage07RecordsTest, FirstBossBeamFansOpenAroundTheShip) {
    struct Case { int level; size_t n; float first, step; };
    for (const Case k : {Case{kLevelNormal, 8, -105, 30}, Case{kLevelLunatic, 14, -102, 16}}) {
        start(kEnemyBossS07B1, 12, k.level);
        shipAt(100, 60);
        boss->setBossBullet17();
        const float aim = game->getAngleToMyShip(160, 340);
        ASSERT_EQ(boss->beamCommandList.size(), k.n);
        for (size_t i = 0; i < k.n; ++i) {
            const auto& b = at(boss->beamCommandList, i);
            const float angle = aim + k.first + k.step * static_cast<float>(i);
            EXPECT_NEAR(b.aimAngle, angle, 1e-3) << i;
            EXPECT_NEAR(b.x, 160 + 50 * cosd(angle), 1e-3) << i;
            EXPECT_NEAR(b.y, 340 + 50 * sind(angle), 1e-3) << i;
            EXPECT_EQ(b.beamType, kEnemyBeamRicePurple);
        }
    }
}

// The four points of a cycle stay put; each burst turns its pairs further
// apart, slows them and changes colour every second burst.
TEST_F(Stage07RecordsTest, FirstBossButterflyBurstsTurnApartAndSlow) {
    RandomReplay rp(9);
    start(kEnemyBossS07B1, 14, kLevelNormal);
    const auto m = run(9);
    const int base = rp.draw(1, 360);
    const int radius = rp.draw(80, 100);
    ASSERT_TRUE(rp.inStep());
    ASSERT_EQ(m, (std::map<int, size_t>{{0, 8}, {4, 8}, {8, 8}}));
    struct Burst { size_t first; int k, kind; };
    for (const Burst b : {Burst{0, 0, kEnemyBulletButterflyRed}, Burst{8, 1, kEnemyBulletButterflyRed},
                          Burst{16, 2, kEnemyBulletButterflyPurple}}) {
        for (int j = 0; j < 4; ++j) {
            const float cj = static_cast<float>(base + 90 * j);
            const auto& a = bullet(b.first + 2 * static_cast<size_t>(j));
            const auto& z = bullet(b.first + 2 * static_cast<size_t>(j) + 1);
            EXPECT_NEAR(a.x, 160 + radius * cosd(cj), 1e-3);
            EXPECT_NEAR(z.y, 340 + radius * sind(cj), 1e-3);
            EXPECT_FLOAT_EQ(a.moveAngle, cj + 2 + 14.0f * b.k);
            EXPECT_FLOAT_EQ(z.moveAngle, cj - 2 - 14.0f * b.k);
            EXPECT_FLOAT_EQ(a.speed, 1.8f - 0.2f * b.k);
            EXPECT_EQ(a.bulletType, b.kind);
            EXPECT_EQ(a.wayCount, 4);
        }
    }
}

// The draws of the shake come before the fan's, after the wander's.
TEST_F(Stage07RecordsTest, SecondBossShakeDrawsBeforeItsFan) {
    RandomReplay rp(3);
    start(kEnemyBossS07B2, 12, kLevelEasy);
    run(1);
    rp.draw(1, 360);  // the wander's direction
    const int dx = rp.draw(-5, 5);
    const int dy = rp.draw(-5, 5);
    const int turn = rp.draw(-8, 8);
    ASSERT_TRUE(rp.inStep());
    EXPECT_EQ(game->getPosition(), eng::Vec2(static_cast<float>(dx), static_cast<float>(dy)));
    ASSERT_EQ(bullets(), 1u);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, static_cast<float>(90 + turn));
    EXPECT_EQ(bullet(0).wayCount, 8);
    EXPECT_FLOAT_EQ(bullet(0).waySpread, 42);
}

// The note rows shift 21 units with every row and every fan: by f = 180 on
// Easy two rows and one fan have gone before.
TEST_F(Stage07RecordsTest, SecondBossNoteRowsShiftWithEveryVolley) {
    start(kEnemyBossS07B2, 14, kLevelEasy);
    run(1);
    ASSERT_EQ(bullets(), 24u);
    const float first[] = {10, 24, 38, 110, 124, 138, 210, 224, 238, 310, 324, 338,
                           90, 104, 118, 190, 204, 218, 290, 304, 318, 390, 404, 418};
    for (size_t i = 0; i < 24; ++i) {
        EXPECT_FLOAT_EQ(bullet(i).y, first[i]) << i;
        EXPECT_FLOAT_EQ(bullet(i).x, i < 12 ? 340 : -20) << i;
        EXPECT_FLOAT_EQ(bullet(i).moveAngle, i < 12 ? 180 : 0) << i;
    }
    run(179);  // f = 1 .. 179: the row of 90 and the fan of 101
    boss->bulletCommandList.clear();
    run(1);
    ASSERT_EQ(bullets(), 24u);
    // k = 3: the left row of o = 380 wraps to (63 + 380) % 440 = 3.
    EXPECT_FLOAT_EQ(bullet(21).y, 13);
    EXPECT_FLOAT_EQ(bullet(22).y, 27);
    EXPECT_FLOAT_EQ(bullet(0).y, 73);
}

// A ship standing on the first pillar removes the ring and the hail around
// it and the kunai near it, but the hail's angle is still drawn.
TEST_F(Stage07RecordsTest, ThirdBossPillarSparesTheShipButDrawsItsHail) {
    struct Case { bool onPillar; };
    for (const Case k : {Case{false}, Case{true}}) {
        RandomReplay rp(21);
        start(kEnemyBossS07B3, 15, kLevelEasy);
        const eng::Vec2 p0{270 + 30 * cosd(static_cast<float>(RandomReplay(21).draw(1, 360))), 20};
        if (k.onPillar) shipAt(p0.x, p0.y);
        else shipAt(20, 470);
        run(1);
        rp.draw(1, 360);  // the cycle's angle
        for (int ring = 0; ring < 3; ++ring) rp.draw(1, 360);
        EXPECT_TRUE(rp.inStep()) << k.onPillar;
        size_t near = 0;
        for (size_t i = 0; i < bullets(); ++i) near += distanceToShip(bullet(i).x, bullet(i).y) <= 30;
        EXPECT_EQ(near, 0u);
        if (!k.onPillar) {
            EXPECT_EQ(bullets(), 40u + 3 * 12);
        } else {
            EXPECT_LT(bullets(), 40u + 3 * 12 - 13);
            EXPECT_NE(bullet(0).bulletType, kEnemyBulletRingYellow);
        }
    }
}

// The flame columns run on the boss's age: a column of n flames at each
// side, each flame four frames after the last.
TEST_F(Stage07RecordsTest, ThirdBossFlameColumnsRunOnTheBossAge) {
    start(kEnemyBossS07B3, 14, kLevelEasy);
    boss->patternFrame = 37;
    boss->age = 101;
    boss->setBossBullet17();
    EXPECT_EQ(bullets(), 0u);
    boss->age = 200;
    boss->setBossBullet17();
    ASSERT_EQ(bullets(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        const auto& r = bullet(i);
        const bool right = i < 8;
        const int n = static_cast<int>(i % 8);
        EXPECT_EQ(r.volleyWait, 4 * n);
        EXPECT_GE(r.x, right ? 260 : -20) << i;
        EXPECT_LE(r.x, right ? 340 : 60) << i;
        EXPECT_NEAR(r.y, 20 + 80 * n, 20.01) << i;
        EXPECT_FLOAT_EQ(r.angleSpeed, right ? -0.3f : 0.3f);
        EXPECT_GE(r.moveAngle, right ? 240 : 280);
        EXPECT_LE(r.moveAngle, right ? 260 : 300);
    }
}

// The ship-follow move waits 100 frames, then goes to where the ship was,
// never lower than y 340.
TEST_F(Stage07RecordsTest, FourthBossFollowsTheShipFromAbove) {
    struct Case { float sx, sy, dx, dy; };
    for (const Case k : {Case{100, 150, -60, 0}, Case{200, 300, 40, 60}}) {
        start(kEnemyBossS07B4, 12, kLevelEasy);
        shipAt(k.sx, k.sy);
        run(1);
        ASSERT_EQ(boss->moveCommandList.size(), 2u);
        const auto& wait = at(boss->moveCommandList, 0);
        const auto& move = at(boss->moveCommandList, 1);
        EXPECT_EQ(wait.duration, 100);
        EXPECT_FLOAT_EQ(wait.dx, 0);
        EXPECT_EQ(move.duration, 100);
        EXPECT_TRUE(move.easeFlg);
        EXPECT_FLOAT_EQ(move.dx, k.dx);
        EXPECT_FLOAT_EQ(move.dy, k.dy);
    }
}

// A talisman whose start point lies on the ship is left out; the others of
// the volley keep the shared direction and wait.
TEST_F(Stage07RecordsTest, FourthBossTalismanOnTheShipIsLeftOut) {
    RandomReplay rp(13);
    start(kEnemyBossS07B4, 14, kLevelEasy);
    RandomReplay peek(13);
    const float g0 = static_cast<float>(peek.draw(1, 360));
    shipAt(160 + 350 * cosd(g0), 340 + 350 * sind(g0));
    run(1);
    rp.draw(1, 360);
    const int heading = static_cast<int>(22.5 + 45 * rp.draw(0, 7)) + 75;
    ASSERT_TRUE(rp.inStep());
    ASSERT_EQ(bullets(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_GT(distanceToShip(bullet(i).x, bullet(i).y), 30);
        EXPECT_FLOAT_EQ(bullet(i).moveAngle, static_cast<float>(heading));
        EXPECT_EQ(bullet(i).waitFrames, 220);
        EXPECT_EQ(bullet(i).bulletType, kEnemyBulletTalismanBlue);  // the first cycle is odd
    }
}

// The arrow spiral turns by 0.75 c at the c-th ring: toward smaller angles
// in the first (odd) cycle, larger in the second.
TEST_F(Stage07RecordsTest, FifthBossSpiralWindsBothWays) {
    RandomReplay rp(17);
    start(kEnemyBossS07B5, 11, kLevelEasy);
    run(91);
    const int base1 = rp.draw(1, 360);
    const size_t ring9 = 9 * 15;
    EXPECT_FLOAT_EQ(bullet(ring9).moveAngle, static_cast<float>(base1) - 33.75f);
    EXPECT_FLOAT_EQ(bullet(ring9 + 1).moveAngle, static_cast<float>(base1) - 33.75f + 24);
    EXPECT_EQ(bullet(ring9).waitFrames, 1);
    EXPECT_EQ(bullet(ring9 + 1).volleyWait, 1);
    boss->patternFrame = 300;
    boss->bulletCommandList.clear();
    run(11);
    const int base2 = rp.draw(1, 360);
    ASSERT_TRUE(rp.inStep());
    ASSERT_EQ(bullets(), 30u);
    EXPECT_FLOAT_EQ(bullet(15).moveAngle, static_cast<float>(base2) + 0.75f);
}

// The centres of the circling talismans: from the left edge rightward in odd
// cycles, from the right edge leftward in even ones.
TEST_F(Stage07RecordsTest, FifthBossCentresStepAcrossTheTop) {
    start(kEnemyBossS07B5, 14, kLevelEasy);
    run(240);
    std::vector<float> centres;
    for (size_t i = 0; i < bullets(); i += 4) centres.push_back(bullet(i).angleRange2);
    EXPECT_EQ(centres, (std::vector<float>{0, 64, 128, 192, 256, 320, 256, 192, 128, 64}));
    EXPECT_FLOAT_EQ(bullet(0).accel2, 0.3f);
    EXPECT_FLOAT_EQ(bullet(20).accel2, -0.3f);
    EXPECT_FLOAT_EQ(bullet(0).speedLimit2, 480);
}

// Easy, odd cycle: emission 39 points 1872 degrees past the base, emission
// 40 swings back to 2640 before it.
TEST_F(Stage07RecordsTest, SixthBossStreamSwingsBackAtItsFortiethEmission) {
    RandomReplay rp(19);
    start(kEnemyBossS07B6, 11, kLevelEasy);
    run(121);
    const int base = rp.draw(1, 360);
    ASSERT_TRUE(rp.inStep());
    ASSERT_EQ(bullets(), 41u);
    EXPECT_FLOAT_EQ(bullet(39).moveAngle, static_cast<float>(base + 1872));
    EXPECT_FLOAT_EQ(bullet(40).moveAngle, static_cast<float>(base - 2640));
}

// Pairs of small and mid stars alternate along each arm; at Normal an arm's
// ring runs on to 408 degrees.
TEST_F(Stage07RecordsTest, LastBossStarRingsAlternateInPairs) {
    RandomReplay rp(23);
    start(kEnemyBossS07B7, 17, kLevelNormal);
    run(1);
    const int base = rp.draw(1, 360);
    ASSERT_TRUE(rp.inStep());
    ASSERT_EQ(bullets(), 6u * 18);
    const int small[3] = {kEnemyBulletSmallStarGreen, kEnemyBulletSmallStarBlue, kEnemyBulletSmallStarPurple};
    const int mid[3] = {kEnemyBulletMidStarGreen, kEnemyBulletMidStarBlue, kEnemyBulletMidStarPurple};
    for (int k = 0; k < 6; ++k) {
        const float t = static_cast<float>(base + 60 * k);
        for (int s = 0; s < 18; ++s) {
            const auto& r = bullet(static_cast<size_t>(18 * k + s));
            EXPECT_EQ(r.bulletType, s % 4 < 2 ? small[k % 3] : mid[k % 3]) << k << " " << s;
            EXPECT_FLOAT_EQ(r.moveAngle, t - 90);
            EXPECT_FLOAT_EQ(r.moveAngle2, static_cast<float>(24 * s + 170));
            EXPECT_EQ(r.volleyWait, k);
            EXPECT_EQ(r.waitFrames, 5 - k);
        }
    }
    const auto& last = bullet(17);
    const float cx = 160 + 30 * cosd(static_cast<float>(base));
    EXPECT_NEAR(last.x, cx + 100 * cosd(408), 1e-3);
}

// Hard: pillars on the multiples of 70 in the first 300 frames of each 500,
// five in the first cycle and four in the second.
TEST_F(Stage07RecordsTest, ThirdBossPillarsFollowTheirBeat) {
    start(kEnemyBossS07B3, 15, kLevelHard);
    shipAt(160, 470);
    std::vector<int> frames;
    for (const auto& [f, n] : run(1000)) {
        if (n > 1) frames.push_back(f);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 70, 140, 210, 280, 560, 630, 700, 770}));
}

// The emitter creeps toward the ship by S units an emission (a quarter unit
// a frame), and every ring of the same frame starts where it now stands.
TEST_F(Stage07RecordsTest, FifthBossEmitterCreepsTowardTheShip) {
    struct Case { int level, P; float S; };
    for (const Case k : {Case{kLevelEasy, 6, 1.5f}, Case{kLevelLunatic, 2, 0.5f}}) {
        start(kEnemyBossS07B5, 16, k.level);
        shipAt(160, 100);
        run(32);
        const size_t trail = static_cast<size_t>(30 / k.P + 1);
        ASSERT_EQ(bullets(), trail + 1) << k.level;
        for (size_t i = 0; i < trail; ++i) {
            EXPECT_NEAR(bullet(i).x, 160, 1e-3);
            EXPECT_NEAR(bullet(i).y, 340 - k.S * static_cast<float>(i + 1), 1e-3) << i;
            EXPECT_EQ(bullet(i).bulletType, kEnemyBulletRiceBlue);
        }
        // f = 30 is a trail frame on both levels: the ring of 31 starts from
        // the point the trail of 30 left.
        EXPECT_EQ(bullet(trail).bulletType, kEnemyBulletMidBallBlue);
        EXPECT_NEAR(bullet(trail).y, bullet(trail - 1).y, 1e-4);
    }
}

// The stars of an emission lie along the beam fired 50 frames earlier, 10
// units to each side of its line, and leave it sideways.
TEST_F(Stage07RecordsTest, LastBossStarsLieAlongTheirBeam) {
    RandomReplay rp(29);
    start(kEnemyBossS07B7, 12, kLevelEasy);
    run(50);
    ASSERT_EQ(boss->beamCommandList.size(), 2u);  // f = 0 and 40
    EXPECT_FLOAT_EQ(at(boss->beamCommandList, 1).x, 200);
    EXPECT_FLOAT_EQ(at(boss->beamCommandList, 1).aimAngle, 260);
    ASSERT_TRUE(rp.inStep());
    run(1);
    ASSERT_EQ(bullets(), 40u);
    for (size_t i = 0; i < 40; ++i) {
        const float side = i < 20 ? 350 : 170;
        const int L = rp.draw(0, 550);
        const int v = rp.draw(0, 4);
        const auto& r = bullet(i);
        EXPECT_NEAR(r.x, 340 + L * cosd(260) + 10 * cosd(side), 1e-3) << i;
        EXPECT_NEAR(r.y, 520 + L * sind(260) + 10 * sind(side), 1e-3) << i;
        EXPECT_FLOAT_EQ(r.moveAngle, side);
        EXPECT_NEAR(r.speedLimit2, 0.4 + 0.1 * v, 1e-6);
        EXPECT_EQ(r.volleyWait, static_cast<int>(i % 20 % 5));
    }
    EXPECT_TRUE(rp.inStep());
}

}  // namespace
