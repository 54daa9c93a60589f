// The stage-8 records themselves, the stage function called frame by frame on
// a bare boss: the random numbers each body draws, bound by bound and in its
// order (replayed beside it), and the members computed from them.
#include <gtest/gtest.h>

#include <iterator>
#include <list>
#include <vector>

#include "app/my_math_util.h"
#include "boss_driver_fixture.h"
#include "enemies/enemy_kind.h"
#include "player/my_ship.h"
#include "play/selection.h"
#include "random_replay.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Angles throughout are in degrees, with y growing upward: 270 points straight down.
float cosd(float a) { return MyMathUtil::cos(a); }
float sind(float a) { return MyMathUtil::sin(a); }

// Each test mirrors the draws of one call on a replay first, then makes the call, asks inStep()
// whether both drew alike, and computes the expected members from the mirrored numbers. A draw
// left out, or taken in another order, would shift the numbers after it.
class Stage08RecordsTest : public BossDriverTest {
protected:
    // The stage choice goes into the store before the base class starts the game, so that it is
    // already in place then.
    void startGame() override {
        eng::KeyValueStore::shared().setIntegerForKey("SelectStage", 18);
        BossDriverTest::startGame();
    }
    // This fixture's hold on the boss is dropped before the base class takes the game down.
    void TearDown() override {
        boss = nullptr;
        BossDriverTest::TearDown();
    }
    // The tests count on the boss standing at (160, 340) unless they move it. patternId tells the
    // two sisters apart: 0 for the first, 1 for the second.
    Enemy& start(int kind, int phase, int level, int patternId = 0) {
        boss = bareBoss(kind, phase, level);
        boss->patternId = patternId;
        return *boss;
    }
    // One call at the boss's current pattern frame, then the clock moves on.
    void call() {
        // The body sees the frame before the step, so a test's first call runs at f = 0 and its
        // second at f = 1. Tests of later volleys set patternFrame themselves before calling.
        boss->setBossBullet18();
        ++boss->patternFrame;
    }
    // Bullets count from 0 in the order they stand in the list. Nothing checks i here, and
    // stepping past the end is undefined, so the tests assert the list's size first.
    const Enemy::CreateBulletCommand& bullet(size_t i) const {
        return *std::next(boss->bulletCommandList.begin(), static_cast<long>(i));
    }
    void shipAt(float x, float y) { game->myShip->setPosition(eng::Vec2(x, y)); }

    // Commands pile up on the boss from call to call, so a test that looks at several volleys
    // clears the list between them.
    eng::RefPtr<Enemy> boss;
};

TEST_F(Stage08RecordsTest, SisterRingDrawsSixNumbersAndCurlsBySign) {
    for (const int member : {0, 1}) {
        start(member == 0 ? kEnemyBossS08B4A : kEnemyBossS08B4B, 11, kLevelEasy, member);
        boss->setPosition(eng::Vec2(80.5f, 340));
        RandomReplay replay(77 + static_cast<uint64_t>(member));
        // r1 picks only the sign of the curl and r2 its size: r1 = 1 with r2 = 5 gives -0.15, and
        // r2 = 0 gives no curl whichever the sign.
        const int r1 = replay.draw(0, 1);
        const int r2 = replay.draw(0, 8);
        const int jx = replay.draw(-40, 40);
        const int jy = replay.draw(-40, 40);
        const int a = replay.draw(1, 360);
        const int R = replay.draw(20, 50);
        call();
        EXPECT_TRUE(replay.inStep());
        ASSERT_EQ(boss->bulletCommandList.size(), 12u);
        // The jittered x is cut to a whole number, which the half in 80.5 brings out: jx = 3 gives
        // 83.5, then 83. The y is whole already and needs no cut.
        const float cx = static_cast<float>(static_cast<int>(80.5f + static_cast<float>(jx)));
        const float cy = static_cast<float>(340 + jy);
        for (size_t i = 0; i < 12; ++i) {
            const auto& b = bullet(i);
            // Twelve steps of 30 close the circle. The angle is not wrapped: a = 360 gives 690 for
            // the last bullet.
            const float g = static_cast<float>(a) + 30.0f * static_cast<float>(i);
            EXPECT_EQ(b.bulletType, member == 0 ? kEnemyBulletNoteRed : kEnemyBulletNoteBlue);
            EXPECT_NEAR(b.x, cx + static_cast<float>(R) * cosd(g), 1e-3) << i;
            EXPECT_NEAR(b.y, cy + static_cast<float>(R) * sind(g), 1e-3) << i;
            EXPECT_FLOAT_EQ(b.moveAngle, g);
            EXPECT_FLOAT_EQ(b.angleSpeed, static_cast<float>((r1 == 0 ? 0.03 : -0.03) * r2));
            EXPECT_EQ(b.waitFrames, i % 2 == 0 ? 1 : 0);  // the paired start
            EXPECT_EQ(b.volleyWait, i % 2 == 0 ? 0 : 1);
        }
    }
}

TEST_F(Stage08RecordsTest, HowlStarsDrawKindJitterAngleAndSpeedPerStar) {
    start(kEnemyBossS08B3, 14, kLevelHard);
    RandomReplay replay(901);
    // The angle of the ring's first star is drawn once, ahead of the stars. Five draws for each of
    // 15 stars follow, 76 in all.
    const int a = replay.draw(1, 360);
    struct Star { int pick, jx, jy, angle, speed; };
    Star first{};
    first.pick = replay.draw(1, 2);
    first.jx = replay.draw(-10, 10);
    first.jy = replay.draw(-10, 10);
    first.angle = replay.draw(1, 360);
    first.speed = replay.draw(0, 8);
    // The other fourteen stars' numbers are drawn and dropped: only the first star is checked by
    // value, but the replay must use up as many draws as the body.
    for (int i = 1; i < 15; ++i) {
        replay.draw(1, 2);
        replay.draw(-10, 10);
        replay.draw(-10, 10);
        replay.draw(1, 360);
        replay.draw(0, 8);
    }
    call();
    EXPECT_TRUE(replay.inStep());
    ASSERT_EQ(boss->bulletCommandList.size(), 15u);
    const auto& b = bullet(0);
    EXPECT_EQ(b.bulletType, first.pick == 1 ? kEnemyBulletMidStarRed : kEnemyBulletSmallStarYellow);
    EXPECT_NEAR(b.x, 160 + 120 * cosd(static_cast<float>(a)) + static_cast<float>(first.jx), 1e-3);
    EXPECT_NEAR(b.y, 340 + 120 * sind(static_cast<float>(a)) + static_cast<float>(first.jy), 1e-3);
    EXPECT_FLOAT_EQ(b.moveAngle, static_cast<float>(first.angle));
    EXPECT_FLOAT_EQ(b.moveAngle2, b.moveAngle);
    // The speed runs from 2.2 to 3.0 in steps of 0.1.
    EXPECT_NEAR(b.speedLimit2, 2.2f + 0.1f * static_cast<float>(first.speed), 1e-5);
    EXPECT_EQ(b.phaseFrames, 120);  // the first volley: radius and countdown 120
    EXPECT_EQ(b.phaseDelay, 50);
}

TEST_F(Stage08RecordsTest, SpiralPairsDrawKindCentreAndGrowthInOrder) {
    start(kEnemyBossS08B7, 12, kLevelLunatic);
    shipAt(160, 60);  // below the boss: no laser fan, no laser draw
    RandomReplay replay(33);
    int kind[2], cx[2], cy[2], grow[2];
    for (int k = 0; k < 2; ++k) {
        // Kinds 1 to 3 become bullet types 77 to 79.
        kind[k] = replay.draw(1, 3);
        cx[k] = replay.draw(-12, 12);
        cy[k] = replay.draw(-12, 12);
        grow[k] = replay.draw(-2, 2);
    }
    call();
    EXPECT_TRUE(replay.inStep());
    ASSERT_EQ(boss->bulletCommandList.size(), 2u);
    EXPECT_TRUE(boss->laserCommandList.empty());
    for (int k = 0; k < 2; ++k) {
        const auto& b = bullet(static_cast<size_t>(k));
        EXPECT_EQ(b.bulletType, 76 + kind[k]);
        // For these bullets angleRange2 and speedLimit2 carry the spiral's centre, x and y, not an
        // angle and a speed. The jitter is halved, so the centre stays within 6 of the boss.
        EXPECT_FLOAT_EQ(b.angleRange2, 160 + 0.5f * static_cast<float>(cx[k]));
        EXPECT_FLOAT_EQ(b.speedLimit2, 340 + 0.5f * static_cast<float>(cy[k]));
        EXPECT_FLOAT_EQ(b.accel2, 1.5f + 0.1f * static_cast<float>(grow[k]));
        // The pair starts on opposite sides, at 270 and 450; the second is not wrapped to 90.
        EXPECT_FLOAT_EQ(b.moveAngle2, 270.0f + 180.0f * static_cast<float>(k));
        // The first cycle is odd: anticlockwise, the picture turned +90.
        EXPECT_FLOAT_EQ(b.angleSpeed2, 0.9f);
        EXPECT_FLOAT_EQ(b.angleRange, 90);
        EXPECT_EQ(b.funcNo, 75);
    }
    // With the ship level with the boss the fan of 20 comes on f = 1, one draw more.
    shipAt(160, 340);
    // A fresh replay for the second call, which runs at f = 1 because the first moved the clock
    // on.
    RandomReplay again(34);
    const int turn = again.draw(-10, 10);
    call();
    ASSERT_EQ(boss->laserCommandList.size(), 1u);
    EXPECT_FLOAT_EQ(boss->laserCommandList.back().moveAngle, 90.0f + static_cast<float>(turn));
    EXPECT_EQ(boss->laserCommandList.back().wayCount, 20);
}

TEST_F(Stage08RecordsTest, ClosingRingsStepOutTowardTheShipAndLeaveNotes) {
    start(kEnemyBossS08B5, 12, kLevelNormal);
    shipAt(160, 100);  // straight below: the aim is 270
    for (int volley = 0; volley < 2; ++volley) {
        boss->bulletCommandList.clear();
        RandomReplay replay(500 + static_cast<uint64_t>(volley));
        const int ja = replay.draw(-10, 10);
        const int jd = replay.draw(-15, 15);
        const int s = replay.draw(1, 360);
        const int s2 = replay.draw(1, 360);
        // Only the first note's turn and speed are kept for the checks; the other nine pairs are
        // drawn to keep the replay in step.
        int turn0 = 0, speed0 = 0;
        for (int k = 0; k < 10; ++k) {
            const int t = replay.draw(1, 360);
            const int v = replay.draw(0, 6);
            if (k == 0) {
                turn0 = t;
                speed0 = v;
            }
        }
        // Volleys come 30 frames apart, so the second is reached by setting the clock, not by
        // calling through the frames between.
        boss->patternFrame = 30 * volley;
        call();
        EXPECT_TRUE(replay.inStep()) << volley;
        // The 15 closing balls come first in the list, so the first note is number 15.
        ASSERT_EQ(boss->bulletCommandList.size(), 15u + 10u);
        const float g = static_cast<float>(static_cast<int>(270.0f + static_cast<float>(ja)));
        // The ring's centre lies 15 to 45 from the boss in the first volley and 75 to 105 in the
        // second.
        const float d = static_cast<float>(60 * volley + jd + 30);
        const float px = 160 + d * cosd(g);
        const float py = 340 + d * sind(g);
        const auto& ball = bullet(0);
        EXPECT_NEAR(ball.x, px + 20 * cosd(static_cast<float>(s)), 1e-3);
        EXPECT_NEAR(ball.y, py + 20 * sind(static_cast<float>(s)), 1e-3);
        // Each ring has a radius of 20, and the ball heads back through the centre from where it
        // starts: at s = 90 it sits above and flies at 270.
        EXPECT_FLOAT_EQ(ball.moveAngle, static_cast<float>(s) + 180.0f);
        EXPECT_EQ(ball.lifeFrames, 100);
        const auto& note = bullet(15);
        EXPECT_NEAR(note.x, px + 20 * cosd(static_cast<float>(s2)), 1e-3);
        EXPECT_FLOAT_EQ(note.moveAngle2, static_cast<float>(turn0));
        EXPECT_NEAR(note.speed2, 1.0f + 0.1f * static_cast<float>(speed0), 1e-5);
        EXPECT_EQ(note.volleyWait, 1);
    }
}

}  // namespace

namespace {

// The crosses of two emitters 60 either side of the boss: the start angle,
// then for every bullet its own x and y jitter.
TEST_F(Stage08RecordsTest, CrossBulletsJitterAroundEmittersSixtyOut) {
    start(kEnemyBossS08B5, 13, kLevelEasy);
    RandomReplay replay(71);
    // This number goes unchecked but comes first, so leaving it out would shift the start angle
    // and every jitter.
    replay.draw(1, 360);  // the wander's direction
    const int start = replay.draw(1, 360);
    // Two emitters, four arms each, four bullets to an arm: 32 pairs.
    int jitter[32][2];
    for (auto& j : jitter) {
        j[0] = replay.draw(-8, 8);
        j[1] = replay.draw(-8, 8);
    }
    call();
    EXPECT_TRUE(replay.inStep());
    ASSERT_EQ(boss->bulletCommandList.size(), 32u);
    for (size_t r = 0; r < 32; ++r) {
        const float e = r < 16 ? 60.0f : -60.0f;
        // Bullet 21 belongs to the second emitter: 21 % 16 = 5 and 5 / 4 = 1, so its arm stands at
        // start + 90. The four bullets of an arm share angle and offset and differ only in jitter.
        const float a = static_cast<float>(start + 90 * static_cast<int>((r % 16) / 4));
        const auto& b = bullet(r);
        EXPECT_FLOAT_EQ(b.moveAngle, a) << r;
        EXPECT_NEAR(b.x, 160 + 5 * cosd(a) + static_cast<float>(jitter[r][0]) + e, 1e-3) << r;
        EXPECT_NEAR(b.y, 340 + 5 * sind(a) + static_cast<float>(jitter[r][1]), 1e-3) << r;
    }
}

// Bursts of red then blue bullets: per bullet x, y, the turn and the speed,
// the directions stepping by 10 a burst under their jitter.
TEST_F(Stage08RecordsTest, BurstsTurnTenABurstUnderTheirJitter) {
    start(kEnemyBossS08B7, 11, kLevelEasy);
    for (int burst = 0; burst < 2; ++burst) {
        boss->bulletCommandList.clear();
        RandomReplay replay(700 + static_cast<uint64_t>(burst));
        int draws[6][4];
        for (auto& d : draws) {
            d[0] = replay.draw(-30, 30);
            d[1] = replay.draw(-30, 30);
            d[2] = replay.draw(-20, 20);
            d[3] = replay.draw(0, 10);
        }
        boss->patternFrame = 6 * burst;
        call();
        EXPECT_TRUE(replay.inStep()) << burst;
        ASSERT_EQ(boss->bulletCommandList.size(), 6u);
        for (size_t r = 0; r < 6; ++r) {
            const auto& b = bullet(r);
            const bool red = r < 3;
            EXPECT_EQ(b.bulletType, red ? kEnemyBulletTinyBallRed : kEnemyBulletTinyBallBlue) << r;
            EXPECT_FLOAT_EQ(b.x, 160 + static_cast<float>(draws[r][0])) << r;
            EXPECT_FLOAT_EQ(b.y, 340 + static_cast<float>(draws[r][1])) << r;
            // Red turns up from 180 and blue down from 0, so the two stay left-right mirror images
            // before jitter: 190 and -10 in the second burst. Negative angles are not wrapped.
            const float base = red ? 180.0f + 10.0f * static_cast<float>(burst) : -10.0f * static_cast<float>(burst);
            EXPECT_FLOAT_EQ(b.moveAngle, base + static_cast<float>(draws[r][2])) << r;
            EXPECT_NEAR(b.speed, 0.6f + 0.1f * static_cast<float>(draws[r][3]), 1e-5) << r;
        }
    }
}

// The first sister's side rows on Normal: per row the number of notes, then
// per note x and y; the rows stand 100 apart, the notes 16 frames apart.
TEST_F(Stage08RecordsTest, SideRowsStandAHundredApartWithRandomNotes) {
    start(kEnemyBossS08B4A, 12, kLevelNormal);
    RandomReplay replay(68);
    struct Note { int row, j, x, y; bool right; };
    std::vector<Note> notes;
    // The right side's six rows are drawn in full before the left side's ten.
    for (const bool right : {true, false}) {
        for (int k = 0; k < (right ? 6 : 10); ++k) {
            // The count is drawn before the row's notes and decides how many draws follow, so a
            // wrong count would put all later rows out of step. Sixteen rows make 32 to 80 notes.
            const int c = replay.draw(2, 5);
            for (int j = 0; j < c; ++j) {
                const int jx = replay.draw(-2, 2);
                const int jy = replay.draw(-2, 2);
                notes.push_back({k, j, jx, jy, right});
            }
        }
    }
    call();
    EXPECT_TRUE(replay.inStep());
    ASSERT_EQ(boss->bulletCommandList.size(), notes.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        const Note& n = notes[i];
        const auto& b = bullet(i);
        // Both columns stand 190 from the boss's x of 160. The right one heads down and left, the
        // left one down and right, with opposite curls.
        EXPECT_FLOAT_EQ(b.x, (n.right ? 350.0f : -30.0f) + static_cast<float>(n.x)) << i;
        EXPECT_FLOAT_EQ(b.y, 100.0f * static_cast<float>(n.row) + 60.0f + static_cast<float>(n.y)) << i;
        EXPECT_FLOAT_EQ(b.moveAngle, n.right ? 225.0f : 315.0f) << i;
        EXPECT_FLOAT_EQ(b.angleSpeed, n.right ? -0.15f : 0.15f) << i;
        EXPECT_EQ(b.volleyWait, 16 * n.j) << i;
    }
}

}  // namespace
