// The records of the first four stage-3 fights, read call by call on a bare
// boss at (160, 340): members of each emission, the turning and alternation
// from emission to emission, and the random draws in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "app/my_math_util.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "engine/platform/audio_engine.h"
#include "patterns/stage03_kit.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"
#include "stage03_calls.h"

namespace {

float distance(float x0, float y0, float x1, float y1) { return std::hypot(x1 - x0, y1 - y0); }

// Shared ground for the tests below. They call start() to put up a boss in a given phase and
// level, then run(n) to step it and collect what each call emitted. The map that run() returns is
// keyed by the boss's patternFrame, not by calls since the run began: after run(1), a run(10)
// covers frames 1 to 10. Frames that emit nothing have no entry, so at() also checks that an
// emission happened there. Writing patternFrame by hand skips ahead, and the next run starts from
// that frame.
class Stage03Bosses : public Stage03Calls {
protected:
    // Measured from the fixed spot (160, 340), not from the boss's present position, and worked
    // out afresh on each call, so a test should call it near the emission it compares with.
    float aim() const { return game->getAngleToMyShip(160, 340); }
};

// Each wave takes 14 records, seven for one side and then seven for the other, so wave k starts at
// index 14k. For k = 1 and i = 2 the pair is records 16 and 23, with speed 1.6 and angles aim -
// 115 and aim - 65. The first side starts between aim - 131 and aim - 83; its later turn of 90
// degrees brings it to between aim - 41 and aim + 7, which is how the wall comes round to the
// player.
TEST_F(Stage03Bosses, FirstBossWallsTurnOntoThePlayerAndStreamsAlternate) {
    start(kEnemyBossS03B1, 11, kLevelLunatic);
    const float a = aim();
    auto m = run(52);
    const auto& w = m.at(0).bullets;
    ASSERT_EQ(w.size(), 56u);  // four waves of two sides of seven
    for (int k = 0; k < 4; ++k) {
        const float v = static_cast<float>(0.9 + 0.7 * k);
        for (int i = 0; i < 7; ++i) {
            const auto& first = w[static_cast<size_t>(14 * k + i)];
            const auto& second = w[static_cast<size_t>(14 * k + 7 + i)];
            EXPECT_EQ(first.bulletType, kEnemyBulletRiceGreen);
            EXPECT_FLOAT_EQ(first.speed, v) << k;
            // An acceleration of -v / 60 uses up any starting speed in exactly 60 frames, which
            // matches the phaseDelay of 60 checked below. Every wave therefore comes to rest just
            // as its second phase begins, whatever its speed.
            EXPECT_FLOAT_EQ(first.accel, -v / 60);
            // All four waves are recorded in the same call; only this wait of 0, 16, 32 or 48 sets
            // them apart in time.
            EXPECT_EQ(first.volleyWait, 16 * k);
            EXPECT_NEAR(first.moveAngle, a - 131 + 8 * i, 1e-3);
            EXPECT_NEAR(second.moveAngle, a - 49 - 8 * i, 1e-3);
            EXPECT_NEAR(first.moveAngle2, first.moveAngle + 90, 1e-3);
            EXPECT_EQ(first.phaseDelay, 60);
            EXPECT_EQ(first.phaseFrames, 30);
            EXPECT_FLOAT_EQ(first.speedLimit2, 2.2f);
        }
    }
    // The next burst takes the other side: yellow, 49 degrees past the aim, turning back.
    const auto& next = m.at(51).bullets.front();
    EXPECT_EQ(next.bulletType, kEnemyBulletRiceYellow);
    EXPECT_NEAR(next.moveAngle, aim() + 49, 1e-3);
    EXPECT_NEAR(next.moveAngle2, next.moveAngle - 90, 1e-3);

    // Streams at 301, 361 and 421 of each 400, their turn alternating.
    start(kEnemyBossS03B1, 11, kLevelLunatic);
    // Jumping to 300 makes the 200 calls cover frames 300 to 499. That holds one full set of
    // streams and also the wall restart at 408, while the next set at 701 stays outside.
    boss->patternFrame = 300;
    // The assignment replaces the earlier map, so w and next, which refer into it, must not be
    // used from here on.
    m = run(200);
    std::vector<int> streams;
    std::vector<int> turns;
    for (const auto& [f, app] : m) {
        for (const auto& r : app.bullets) {
            // Wall bullets are emitted in the same stretch of frames, so the streams are picked
            // out by their bullet type.
            if (r.bulletType != kEnemyBulletSmallBallYellow) continue;
            streams.push_back(f);
            turns.push_back(r.volleyAngleStep);
            EXPECT_EQ(r.wayCount, 3);
            EXPECT_EQ(r.volleyCount, 10);
            EXPECT_FLOAT_EQ(r.volleySpeedStep, -0.2f);
        }
    }
    // Comparing whole vectors catches an extra, missing or misplaced stream, which looking up the
    // three frames alone would not.
    EXPECT_EQ(streams, (std::vector<int>{301, 361, 421}));
    EXPECT_EQ(turns, (std::vector<int>{1, -1, 1}));
    // The wall period restarts at 400 with the even side, at f = 408.
    EXPECT_EQ(m.at(408).bullets.front().bulletType, kEnemyBulletRiceGreen);
}

TEST_F(Stage03Bosses, FirstBossCurvingPointsDrawTheirJitterInOrder) {
    start(kEnemyBossS03B1, 12, kLevelHard, 9);
    // The replay gets the same seed as start(), and its draws have to follow the boss's own order
    // and ranges. One draw left out or swapped shifts all the values after it.
    RandomReplay replay(9);
    auto m = run(1);
    replay.draw(1, 360);  // the wander's direction comes first
    const auto& b = m.at(0).bullets;
    ASSERT_EQ(b.size(), 24u);
    // Four bullets leave each of the six points, which gives the 24 records. The first two bend
    // one way at speed 1.8 and the last two bend the other way at 2.5.
    const int offsets[4] = {-90, -80, 40, 60};
    const float speeds[4] = {1.8f, 1.8f, 2.5f, 2.5f};
    for (int i = 0; i < 6; ++i) {
        // The jitter is drawn once per point, x before y, and shared by its four bullets. Drawing
        // inside the inner loop would use up four times as many numbers and lose step at the
        // second bullet.
        const int jx = replay.draw(-10, 10);
        const int jy = replay.draw(-10, 10);
        const float a = static_cast<float>(60 * i);
        for (int k = 0; k < 4; ++k) {
            const auto& r = b[static_cast<size_t>(4 * i + k)];
            EXPECT_FLOAT_EQ(r.x, 160 + 50 * MyMathUtil::cos(a) + jx) << i;
            EXPECT_FLOAT_EQ(r.y, 340 + 50 * MyMathUtil::sin(a) + jy) << i;
            EXPECT_FLOAT_EQ(r.moveAngle, a + offsets[k]);
            EXPECT_FLOAT_EQ(r.speed, speeds[k]);
            EXPECT_FLOAT_EQ(r.angleSpeed, k < 2 ? -0.2f : 0.2f);
            EXPECT_EQ(r.bulletType, i % 2 == 0 ? kEnemyBulletRiceYellow : kEnemyBulletRiceGreen);
        }
    }
    // This has to come before the next run, because the boss may draw again there while the replay
    // stands still.
    EXPECT_TRUE(replay.inStep());
    // The first period turns the points by -17 per burst.
    m = run(10);
    // Point 0 with its first offset of -90 gives -107. The angle is compared as it stands, without
    // being brought into the range 0 to 360.
    EXPECT_FLOAT_EQ(m.at(9).bullets.front().moveAngle, -17 - 90);
}

TEST_F(Stage03Bosses, FirstBossButterfliesKeepClearOfThePlayerButDrawForEverySlot) {
    start(kEnemyBossS03B1, 14, kLevelNormal, 3);
    auto m = run(1);
    ASSERT_EQ(m.at(0).lasers.size(), 12u);
    const auto& l0 = m.at(0).lasers[0];
    const auto& l1 = m.at(0).lasers[1];
    EXPECT_NEAR(distance(160, 340, l0.x, l0.y), 60, 1e-3);
    // Twelve lasers 30 degrees apart close the full circle.
    EXPECT_FLOAT_EQ(l1.moveAngle - l0.moveAngle, 30);
    EXPECT_FLOAT_EQ(l0.lengthTarget, 8);
    const eng::Vec2 ship = game->getMyShipPos();
    // Frame 0 has already been played, so the three runs of 12 cover frames 1 to 12, 13 to 24 and
    // 25 to 36, and each burst falls on the first frame of its run. The expected radii are 20, 56
    // and 92.
    for (int burst = 0; burst < 3; ++burst) {
        const uint64_t before = eng::Random::game().drawCount();
        m = run(12);
        // One base draw and four per slot, placed or not.
        EXPECT_EQ(eng::Random::game().drawCount() - before, 1u + 4u * 12u);
        const auto& b = m.at(1 + 12 * burst).bullets;
        // Only an upper bound is possible, since slots too near the ship or too low on the screen
        // are left out.
        EXPECT_LE(b.size(), 12u);
        for (const auto& r : b) {
            EXPECT_GT(r.y, 40);
            EXPECT_GT(distance(ship.x, ship.y, r.x, r.y), 40);
            // The circle widens by 36 a burst, give or take the jitter.
            EXPECT_NEAR(distance(160, 340, r.x, r.y), 20 + 36 * burst, 15);
            EXPECT_EQ(r.bulletType, kEnemyBulletButterflyGreen);  // the first period is odd
        }
    }
}

// Both phases of a ball have the same angle, so a line brakes and speeds up again without turning.
// The ball at i = 3 starts at 2.5 and loses 2.5 / 60 a frame, reaching rest after 60 frames like
// the other six.
TEST_F(Stage03Bosses, SecondBossLinesSweepAndBrake) {
    start(kEnemyBossS03B2, 11, kLevelEasy);
    auto m = run(103);
    ASSERT_EQ(m.at(0).bullets.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const auto& r = m.at(0).bullets[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(r.moveAngle, 215);
        EXPECT_FLOAT_EQ(r.moveAngle2, 215);
        EXPECT_FLOAT_EQ(r.speed, 1 + 0.5f * i);
        EXPECT_FLOAT_EQ(r.accel, static_cast<float>(-(1 + 0.5 * i) / 60));
        EXPECT_FLOAT_EQ(r.speedLimit2, 1.6f);
    }
    EXPECT_FLOAT_EQ(m.at(6).bullets[0].moveAngle, 215 + 27);
    // The second period sweeps clockwise from 325; its first line is at 102,
    // the step dividing f itself.
    EXPECT_EQ(m.count(100), 0u);
    EXPECT_FLOAT_EQ(m.at(102).bullets[0].moveAngle, 325);
    // Phase 13 doubles each ball 3.75 degrees on, with its own limit.
    start(kEnemyBossS03B2, 13, kLevelHard);
    m = run(4);
    // Seven balls become 14 records, with each ball followed directly by its double.
    ASSERT_EQ(m.at(0).bullets.size(), 14u);
    EXPECT_FLOAT_EQ(m.at(0).bullets[1].moveAngle - m.at(0).bullets[0].moveAngle, 3.75f);
    EXPECT_FLOAT_EQ(m.at(0).bullets[0].speedLimit2, 2.0f);
    EXPECT_FLOAT_EQ(m.at(0).bullets[1].speedLimit2, 1.9f);
    EXPECT_FLOAT_EQ(m.at(3).bullets[0].moveAngle, 215 + 17);
}

TEST_F(Stage03Bosses, SecondBossNotesWidenFromTheBoss) {
    start(kEnemyBossS03B2, 12, kLevelEasy, 4);
    RandomReplay replay(4);
    auto m = run(19);
    const int base = replay.draw(1, 360);
    const auto& first = m.at(0).bullets;
    ASSERT_FALSE(first.empty());
    // The ring has eight places 45 degrees apart, but some may be left empty, so the checks below
    // do not rely on a record's index telling its place.
    EXPECT_LE(first.size(), 8u);
    for (const auto& r : first) {
        EXPECT_NEAR(distance(160, 340, r.x, r.y), 10, 1e-3);
        const int offset = static_cast<int>(r.moveAngle) - base;
        // Testing the remainder accepts any of the ring's places, and it works for negative
        // offsets too, because a negative multiple of 45 also leaves 0.
        EXPECT_EQ(offset % 45, 0) << offset;
        EXPECT_FLOAT_EQ(r.moveAngle2, r.moveAngle);
        EXPECT_EQ(r.bulletType, kEnemyBulletNoteYellow);
        EXPECT_EQ(r.phaseDelay, 180);
    }
    // One burst later: radius 52, a course 36 degrees on after the pause.
    for (const auto& r : m.at(18).bullets) {
        EXPECT_NEAR(distance(160, 340, r.x, r.y), 52, 1e-3);
        EXPECT_FLOAT_EQ(r.moveAngle2, r.moveAngle + 36);
    }
}

TEST_F(Stage03Bosses, SecondBossNoteBaseTruncatesTowardZero) {
    // An even period with base 1: 1 - 30 sin 27 - 10 sin 18 is about -15.7,
    // which truncates to -15 (not -16).
    start(kEnemyBossS03B2, 12, kLevelEasy);
    // The frame and the three variables are planted by hand, so the base is known and the test
    // needs no seed. They must be set before the run, which reads them on its first call.
    boss->patternFrame = 18;
    boss->bulletVariable[0].i = 1;
    boss->bulletVariable[1].i = 2;
    boss->bulletVariable[2].i = 1;
    const auto m = run(1);
    const double exact = 1 - 30.0 * MyMathUtil::sin(27) - 10.0 * MyMathUtil::sin(18);
    // This guards the example itself. Below -15.5, rounding to nearest and rounding down both give
    // -16, so only truncation toward zero can give the -15 looked for below.
    ASSERT_LT(exact, -15.5);
    ASSERT_FALSE(m.at(18).bullets.empty());
    for (const auto& r : m.at(18).bullets) {
        // With a base of -15 the angles are -15, 30, 75 and so on, and adding 15 leaves multiples
        // of 45. A base of -16 would leave a remainder of -1 or 44.
        EXPECT_EQ((static_cast<int>(r.moveAngle) + 15) % 45, 0) << r.moveAngle;
        EXPECT_EQ(r.bulletType, kEnemyBulletNoteGreen);
    }
}

TEST_F(Stage03Bosses, SecondBossDarknessClosesInOnTheShip) {
    start(kEnemyBossS03B2, 14, kLevelEasy);
    // One call is needed before the lookup, since the dark node is created by the pattern. The
    // same pointer is then used for all the steps, so the node has to stay in the layer
    // throughout.
    run(1);
    eng::Node* dark = game->getChildByTag(GameLayer::kTagBossEffect1);
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->getOpacity(), 0);
    struct Step { int upTo; int opacity; float scale; };
    // The upTo values are patternFrame after the run, so the last frame played is one less. For
    // 145 that is frame 144: opacity 3 * (144 - 60) = 252 and scale 2 * (180 - 144) / 120 + 1.8 =
    // 2.4. One frame later the opacity reaches its limit of 255, and from frame 180 the scale
    // rests at 1.8.
    const Step steps[] = {{61, 0, 3.8f}, {145, 252, 2 * 36.0f / 120 + 1.8f}, {146, 255, 2 * 35.0f / 120 + 1.8f},
                          {181, 255, 1.8f}, {260, 255, 1.8f}};
    for (const Step& s : steps) {
        // Only the difference is run, so the steps must be listed in ascending order.
        run(s.upTo - boss->patternFrame);
        // The ship is read after the run, because the darkness is expected to be centred on where
        // it is now.
        const eng::Vec2 ship = game->getMyShipPos();
        EXPECT_EQ(dark->getOpacity(), s.opacity) << s.upTo;
        EXPECT_NEAR(dark->getScale(), s.scale, 1e-5) << s.upTo;
        EXPECT_FLOAT_EQ(dark->getPosition().x, ship.x);
    }
}

TEST_F(Stage03Bosses, ThirdBossHexagonTurnsAfterTenBursts) {
    start(kEnemyBossS03B3, 11, kLevelEasy);
    auto m = run(331);
    // Bursts are counted from zero at 30 frames each, so 270 is burst 9, the last of the first
    // ten, and 300 is burst 10, the first one turned.
    const auto& ninth = m.at(270).bullets;
    const auto& tenth = m.at(300).bullets;
    ASSERT_EQ(tenth.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        EXPECT_FLOAT_EQ(ninth[k].moveAngle, 120.0f * i);
        // Even points turn by +180 and odd ones by -180. Point 1 goes from 120 to -60, and point 4
        // from 480 to 660. The angles are not reduced, so the sign matters to the comparison even
        // though both turns face the same way.
        EXPECT_FLOAT_EQ(tenth[k].moveAngle, 120.0f * i + (i % 2 == 0 ? 180 : -180));
        EXPECT_NEAR(distance(160, 340, tenth[k].x, tenth[k].y), 50, 1e-3);
        EXPECT_EQ(tenth[k].wayCount, 6);
    }
    // Phase 13 at Easy stands its points 60 out.
    start(kEnemyBossS03B3, 13, kLevelEasy);
    m = run(1);
    EXPECT_NEAR(distance(160, 340, m.at(0).bullets[0].x, m.at(0).bullets[0].y), 60, 1e-3);
}

TEST_F(Stage03Bosses, ThirdBossBeamFansTurnApartAndFansSweep) {
    // The left and right fields are the angles of the two fans at fanFrame, written as the
    // starting angle and one sweep. They may pass 360: in the first case 450 - 17 = 433 and 630 +
    // 17 = 647.
    struct Case { int phase, level, kind, ways, full; float turn; int fanFrame; float left, right; };
    const Case cases[] = {{12, kLevelEasy, kEnemyBeamWedgeRed, 15, 180, -0.05f, 19, 450 - 17, 630 + 17},
                          {15, kLevelLunatic, kEnemyBeamWedgeBlue, 15, 120, 0.1f, 7, 270 + 13, 450 - 13},
                          {15, kLevelEasy, kEnemyBeamWedgeBlue, 10, 120, 0.1f, 19, 270 + 39, 450 - 39}};
    for (const Case& c : cases) {
        start(kEnemyBossS03B3, c.phase, c.level);
        // One more than fanFrame, because the count starts with frame 0. The fans checked are then
        // in the last call of the run.
        const auto m = run(c.fanFrame + 1);
        const auto& beams = m.at(0).beams;
        ASSERT_EQ(beams.size(), 2u);
        EXPECT_EQ(beams[0].beamType, c.kind);
        EXPECT_FLOAT_EQ(beams[0].x, 60);
        EXPECT_FLOAT_EQ(beams[1].x, 260);
        EXPECT_FLOAT_EQ(beams[0].y, 340);
        EXPECT_FLOAT_EQ(beams[0].aimAngle, 270);
        EXPECT_FLOAT_EQ(beams[0].aimAngleSpeed, c.turn);
        EXPECT_FLOAT_EQ(beams[1].aimAngleSpeed, -c.turn);
        // The range carries the sign of the turn, so a beam that turns by a negative speed also
        // needs a negative range.
        EXPECT_FLOAT_EQ(beams[0].aimAngleRange, c.turn > 0 ? 180 : -180);
        EXPECT_EQ(beams[0].wayCount, c.ways);
        EXPECT_EQ(beams[0].fullFrames, c.full);
        EXPECT_EQ(beams[0].outCheckDelay, 180);
        // The second fans have swept once, apart.
        const auto& fans = m.at(c.fanFrame).bullets;
        ASSERT_EQ(fans.size(), 2u);
        EXPECT_FLOAT_EQ(fans[0].moveAngle, c.left) << c.phase;
        EXPECT_FLOAT_EQ(fans[1].moveAngle, c.right) << c.phase;
        EXPECT_FLOAT_EQ(fans[0].x, 60);
    }
}

// The pairs mirror each other across the vertical line through the boss, where an angle t becomes
// 180 - t. For the fans the places are -13 and 193 and the courses 147 and 33; for the lasers the
// places are 184 and -4 and the courses 144 and 36.
TEST_F(Stage03Bosses, ThirdBossCirclingFansAndMirroredLasers) {
    start(kEnemyBossS03B3, 14, kLevelEasy);
    const auto m = run(26);
    const auto& fans = m.at(18).bullets;  // n = 1
    ASSERT_EQ(fans.size(), 2u);
    EXPECT_NEAR(fans[0].x, 160 + 50 * MyMathUtil::cos(-13), 1e-3);
    EXPECT_FLOAT_EQ(fans[0].moveAngle, -13 + 160);
    EXPECT_NEAR(fans[1].y, 340 + 50 * MyMathUtil::sin(193), 1e-3);
    EXPECT_FLOAT_EQ(fans[1].moveAngle, 13 + 20);
    const auto& lasers = m.at(25).lasers;  // n = 1: angles step by the period, 24
    ASSERT_EQ(lasers.size(), 2u);
    EXPECT_NEAR(lasers[0].x, 160 + 80 * MyMathUtil::cos(184), 1e-3);
    EXPECT_FLOAT_EQ(lasers[0].moveAngle, 144);
    EXPECT_NEAR(lasers[1].x, 160 + 80 * MyMathUtil::cos(-4), 1e-3);
    EXPECT_FLOAT_EQ(lasers[1].moveAngle, 36);
    EXPECT_EQ(lasers[0].laserType, kEnemyLaserWedgePurple);
    EXPECT_FLOAT_EQ(lasers[0].lengthTarget, 12);
}

TEST_F(Stage03Bosses, EvenFourthBossFliesAcrossAndComesBackFromTheOtherSide) {
    start(kEnemyBossS03B4A, 12, kLevelEasy);
    run(1);
    const int d0 = boss->bulletVariable[10].i;
    // The flight is within 12 degrees of level, to the right or to the left. The position check
    // that follows shows that the first call has already moved the boss 1.5 along this direction.
    EXPECT_TRUE((d0 >= -12 && d0 <= 12) || (d0 >= 168 && d0 <= 192)) << d0;
    EXPECT_NEAR(boss->getPositionX(), 160 + 1.5 * MyMathUtil::cos(static_cast<float>(d0)), 1e-4);
    struct Case { float x; int dir; float back; int low, high; };
    // Each x is set so that a single step of 1.5 carries the boss out: about -29 to -30.5 on the
    // left and 349 to 350.5 on the right. It then reappears on the far side, with a new direction
    // that still points the same way.
    const Case cases[] = {{-29, 180, 350, 168, 192}, {349, 0, -30, -12, 12}};
    for (const Case& c : cases) {
        // The rings of the call come from where the boss reappears.
        boss->patternFrame = 24;
        boss->setPosition(c.x, 300);
        boss->bulletVariable[10].i = c.dir;
        const auto m = run(1);
        EXPECT_FLOAT_EQ(boss->getPositionX(), c.back);
        EXPECT_GE(boss->getPositionY(), 260);
        EXPECT_LE(boss->getPositionY(), 440);
        EXPECT_GE(boss->bulletVariable[10].i, c.low);
        EXPECT_LE(boss->bulletVariable[10].i, c.high);
        for (const auto& r : m.at(24).bullets) {
            // Measured from the position after the call, so this fails if the rings are emitted
            // before the boss is moved across.
            EXPECT_NEAR(distance(boss->getPositionX(), boss->getPositionY(), r.x, r.y), 30, 1e-3);
            EXPECT_EQ(r.blend, 1);
        }
    }
}

TEST_F(Stage03Bosses, EvenFourthBossOriginOfExactlyMinusOneBecomesZero) {
    // Flying straight up from x 39, the cross's third arm (180 degrees, 40
    // out) lands on x = -1 exactly, which would read as the boss's own x.
    start(kEnemyBossS03B4A, 12, kLevelEasy);
    boss->patternFrame = 1;
    boss->setPosition(39, 300);
    boss->bulletVariable[10].i = 90;
    const auto m = run(1);
    // The case depends on x staying at 39, which a heading of 90 degrees ensures. Only then does
    // 39 - 40 give exactly -1.
    ASSERT_FLOAT_EQ(boss->getPositionX(), 39);
    const auto& cross = m.at(1).bullets;
    ASSERT_EQ(cross.size(), 4u);
    EXPECT_FLOAT_EQ(cross[2].moveAngle, 180);
    EXPECT_FLOAT_EQ(cross[2].x, 0);
    // The arm at 0 degrees is an ordinary origin, 39 + 40 = 79, and shows that the replacement
    // touches just the one value.
    EXPECT_FLOAT_EQ(cross[0].x, 79);
    EXPECT_EQ(cross[0].wayCount, 3);
    EXPECT_FLOAT_EQ(cross[0].waySpread, 2);
}

TEST_F(Stage03Bosses, EvenFourthBossGlowsDrawSixTimesEachAndHome) {
    static const int kGlow[6] = {kEnemyBulletGlowRed,  kEnemyBulletGlowYellow, kEnemyBulletGlowGreen,
                                 kEnemyBulletGlowCyan, kEnemyBulletGlowBlue,   kEnemyBulletGlowPurple};
    start(kEnemyBossS03B4A, 14, kLevelNormal, 21);
    RandomReplay replay(21);
    auto m = run(1);
    replay.draw(1, 360);  // the wander
    const auto& glow = m.at(0).bullets;
    ASSERT_EQ(glow.size(), 3u);
    for (const auto& r : glow) {
        // The six draws belong to one glow and are finished before the next glow begins. Kind is
        // drawn from 1 to 6, hence the k - 1 into the table, and the angle varies between 70 and
        // 110.
        const int k = replay.draw(1, 6);
        const int dx = replay.draw(-15, 15);
        const int dy = replay.draw(-15, 15);
        const int e = replay.draw(-20, 20);
        const int s = replay.draw(0, 8);
        const int t = replay.draw(0, 15);
        EXPECT_EQ(r.bulletType, kGlow[k - 1]);
        EXPECT_FLOAT_EQ(r.x, 160.0f + dx);
        EXPECT_FLOAT_EQ(r.y, 340.0f + dy);
        EXPECT_FLOAT_EQ(r.moveAngle, 90.0f + e);
        EXPECT_FLOAT_EQ(r.speedLimit2, static_cast<float>(1.0 + 0.1 * s));
        EXPECT_EQ(r.phaseFrames, 15 + t);
        EXPECT_EQ(r.funcNo, 10);
        EXPECT_EQ(r.funcParam1, 0);
        EXPECT_EQ(r.funcParam2, 45);
    }
    EXPECT_TRUE(replay.inStep());
    // The first period swings clockwise: the next fan points at 40 degrees.
    m = run(16);
    // The tolerance of 20 covers the angle jitter, which this part does not replay.
    for (const auto& r : m.at(16).bullets) EXPECT_NEAR(r.moveAngle, 40, 20);
}

TEST_F(Stage03Bosses, EvenFourthBossWheelArmsAndTurn) {
    struct Case { int level, frame; float base; int kind; float limit2; };
    // The wheel turns by 16.5 degrees a burst. At Easy and Normal the base is cut to a whole
    // number, so one burst gives 16 and two give 33, while Lunatic keeps the half.
    const Case cases[] = {{kLevelEasy, 0, 0, kEnemyBulletWedgeRed, 1.4f},
                          {kLevelEasy, 33, 16, kEnemyBulletWedgeRed, 1.4f},
                          {kLevelEasy, 66, 33, kEnemyBulletWedgePurple, 1.4f},
                          {kLevelNormal, 22, 16, kEnemyBulletWedgeRed, 12.0f},
                          {kLevelLunatic, 16, 16.5f, kEnemyBulletWedgeRed, 3.5f}};
    for (const Case& c : cases) {
        start(kEnemyBossS03B4A, 15, c.level);
        const auto m = run(c.frame + 1);
        const auto& w = m.at(c.frame).bullets;
        ASSERT_EQ(w.size(), 56u);  // 8 arms of 4, then 8 arms of 3
        EXPECT_EQ(w[0].bulletType, c.kind);
        EXPECT_FLOAT_EQ(w[0].moveAngle, c.base) << c.level << " " << c.frame;
        EXPECT_FLOAT_EQ(w[4].moveAngle, c.base + 45);
        // Record 3 is the last of the first arm, three steps out: 3 degrees a step at first and 2
        // after the pause, with a wait of one per step.
        EXPECT_FLOAT_EQ(w[3].moveAngle, c.base + 9);
        EXPECT_FLOAT_EQ(w[3].moveAngle2, c.base + 6);
        EXPECT_EQ(w[3].volleyWait, 3);
        // The first 32 records are the eight arms of four, so index 32 opens the second group. It
        // starts one step out with a wait of 1 and leans the other way.
        EXPECT_FLOAT_EQ(w[32].moveAngle, c.base - 3);
        EXPECT_FLOAT_EQ(w[32].moveAngle2, c.base - 2);
        EXPECT_EQ(w[32].volleyWait, 1);
        EXPECT_FLOAT_EQ(w[0].speedLimit2, c.limit2);
        EXPECT_NEAR(distance(160, 340, w[0].x, w[0].y), 20, 1e-3);
    }
}

TEST_F(Stage03Bosses, OddFourthBossStarRingsAndBeamWheels) {
    start(kEnemyBossS03B4B, 12, kLevelEasy, 13);
    RandomReplay replay(13);
    auto m = run(1);
    const int colour = replay.draw(0, 6);
    const int dir = replay.draw(1, 360);
    const int spin = replay.draw(-5, 5);
    const int v = replay.draw(0, 5);
    const auto& ring = m.at(0).bullets.at(0);
    // Adding the drawn number relies on the seven small star kinds standing next to each other in
    // the enumeration, starting with red.
    EXPECT_EQ(ring.bulletType, kEnemyBulletSmallStarRed + colour);
    EXPECT_FLOAT_EQ(ring.moveAngle, static_cast<float>(dir));
    EXPECT_FLOAT_EQ(ring.angleSpeed, static_cast<float>(0.05 * spin));
    EXPECT_FLOAT_EQ(ring.speed, static_cast<float>(0.8 + 0.1 * v));
    EXPECT_EQ(ring.wayCount, 4);
    struct Case { int frame, kind, sign; };
    for (const Case& c : {Case{121, kEnemyBeamRiceRed, 1}, Case{521, kEnemyBeamRiceBlue, -1}}) {
        boss->patternFrame = c.frame;
        // There is no start() between the two cases, so each gets its own replay, seeded with the
        // frame number and built before the run it is compared with.
        RandomReplay r(c.frame);
        const auto w = run(1);
        const int base = r.draw(1, 360);
        const auto& beams = w.at(c.frame).beams;
        ASSERT_EQ(beams.size(), 10u);
        for (size_t k = 0; k < beams.size(); ++k) {
            EXPECT_EQ(beams[k].beamType, c.kind);
            // Ten beams at 36 degrees close the circle. The sign mirrors the lead of 20 degrees as
            // well as the speeds below: with base 100 and sign -1, beam 2 stands at 100 - 20 + 72
            // = 152.
            EXPECT_FLOAT_EQ(beams[k].aimAngle, static_cast<float>(base + 20 * c.sign + 36 * static_cast<int>(k)));
            EXPECT_FLOAT_EQ(beams[k].moveAngle2, beams[k].aimAngle);
            EXPECT_FLOAT_EQ(beams[k].angleSpeed2, 0.15f * c.sign);
            EXPECT_FLOAT_EQ(beams[k].speed2, 20.0f * c.sign);
            EXPECT_EQ(beams[k].funcNo, 3);
            EXPECT_EQ(beams[k].funcParam1, 160);
            EXPECT_EQ(beams[k].funcParam2, 260);
            EXPECT_EQ(beams[k].funcParam3, 80);
        }
    }
}

TEST_F(Stage03Bosses, OddFourthBossColourCyclesByGroup) {
    struct Case { int level, first; };
    // Easy steps the colour at the cycle start too: its first burst is yellow.
    for (const Case& c : {Case{kLevelEasy, kEnemyBulletMidStarYellow}, Case{kLevelHard, kEnemyBulletMidStarRed}}) {
        start(kEnemyBossS03B4B, 15, c.level);
        const auto m = run(2);
        EXPECT_EQ(m.at(1).bullets.at(0).bulletType, c.first) << c.level;
        EXPECT_EQ(m.at(1).bullets.at(0).waitFrames, 10);
    }
    start(kEnemyBossS03B4B, 14, kLevelEasy);
    const auto m = run(282);
    EXPECT_EQ(m.at(1).bullets.at(0).bulletType, kEnemyBulletSmallStarYellow);
    EXPECT_EQ(m.at(1).bullets.at(1).volleyWait, 4);
    EXPECT_FLOAT_EQ(m.at(25).bullets.at(0).moveAngle, -7);
    EXPECT_FLOAT_EQ(m.at(25).bullets.at(1).moveAngle, 11);
    // The two late angles, 108 at frame 121 and 72 at frame 281, are mirror images about straight
    // up, 90 degrees.
    EXPECT_FLOAT_EQ(m.at(121).bullets.back().moveAngle, 108);
    EXPECT_FLOAT_EQ(m.at(281).bullets.back().moveAngle, 72);
}

// The giant beam's card shakes the screen on the even frames of the beam's
// 240 and puts it back when the window closes.
TEST_F(Stage03Bosses, OddFourthBossShakesWhileTheGiantBeamLives) {
    // The engine is handed over to the global slot and audio is only a reference to it, valid
    // until another engine is installed at the end of the test. The cast is unchecked and relies
    // on setCurrent() returning the engine just given.
    auto& audio = static_cast<eng::RecordingAudioEngine&>(
        eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>()));
    start(kEnemyBossS03B4B, 15, kLevelEasy);
    run(120);
    EXPECT_EQ(game->getPosition(), eng::Vec2(0, 0));
    // Sounds of the first 120 frames are dropped, so the count below belongs to frame 120 alone.
    audio.clearEvents();
    auto m = run(1);
    int zandrel = 0;
    for (const auto& e : audio.eventsOf(eng::RecordingAudioEngine::Call::Play)) zandrel += e.file == "se_e_zandrel.m4a";
    EXPECT_EQ(zandrel, 2);
    ASSERT_EQ(m.at(120).beams.size(), 1u);
    const auto& beam = m.at(120).beams[0];
    EXPECT_EQ(beam.beamType, kEnemyBeamGiant);
    // The beam starts 5 degrees short of the player and its turn is positive, so it sweeps across
    // the ship.
    EXPECT_FLOAT_EQ(beam.aimAngle, aim() - 5);
    EXPECT_FLOAT_EQ(beam.aimAngleSpeed, 0.1f);
    float widest = 0;
    // Frames are run one at a time because the layer's position is overwritten as the shake goes
    // on and can only be read between calls.
    for (int f = 121; f < 359; ++f) {
        run(1);
        const eng::Vec2 p = game->getPosition();
        EXPECT_LE(std::abs(p.x), 5);
        EXPECT_LE(std::abs(p.y), 5);
        if (f == 200) {
            EXPECT_EQ(p, eng::Vec2(0, 0));
        }
        // The bounds above would also hold for a layer that never moved. Keeping the largest
        // offset proves that it was shaken at least once.
        widest = std::max(widest, std::abs(p.x) + std::abs(p.y));
    }
    EXPECT_GT(widest, 0);
    run(1);  // f = 359: the window closes
    EXPECT_EQ(game->getPosition(), eng::Vec2(0, 0));
    // The next giant beam turns the other way.
    boss->patternFrame = 660;
    m = run(1);
    EXPECT_FLOAT_EQ(m.at(660).beams.at(0).aimAngleSpeed, -0.1f);
    // Installing the silent engine ends the recording one and the audio reference with it, and
    // keeps later tests from playing into this test's recorder.
    eng::AudioEngine::setCurrent(std::make_unique<eng::NullAudioEngine>());
}

}  // namespace
