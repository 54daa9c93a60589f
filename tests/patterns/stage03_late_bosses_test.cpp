// The records of the last four stage-3 fights on a bare boss at (160, 340):
// the fading shells, the flames and their rain, the cage, the familiars and
// the life stages of the last card; and what the phase changes of a real
// fight clean up after these cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "app/my_math_util.h"
#include "boss_driver_fixture.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "patterns/stage03_kit.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"
#include "stage03_calls.h"

namespace {

// Runs single cards of four bosses frame by frame and compares the shots they append, then plays
// short real fights to see what a phase change resets. In a card test start sets the boss, phase,
// level and sometimes a seed, and run(n) advances n frames and returns their records in a map
// keyed by frame, counted from 0. The frame count and the boss's variables carry on from one run
// to the next, so later numbers depend on the earlier runs. Drawn values are held to a range, or
// predicted by a RandomReplay on the same seed that repeats the draws in order.
float distance(float x0, float y0, float x1, float y1) { return std::hypot(x1 - x0, y1 - y0); }

// Adds nothing to Stage03Calls; the empty type gives these tests their own suite name, since gtest
// groups and filters tests by fixture class.
class Stage03LateBosses : public Stage03Calls {};

// Steps one frame at a time and compares the effect after each step, so a switch that comes one
// frame early or late fails on the frame printed in the message.
TEST_F(Stage03LateBosses, FifthBossFadeSwitchHoldsItsShells) {
    struct Case { int phase, on, off, period; };
    // on and off are frames of the phase and period is the distance from one switch-on to the
    // next. In phase 12 the effect holds for frames 80 to 139, is off from 140 to 229 and returns
    // at 230.
    const Case cases[] = {{12, 80, 140, 150}, {14, 100, 160, 200}, {16, 90, 120, 120}, {17, 100, 150, 200}};
    for (const Case& c : cases) {
        start(kEnemyBossS03B5, c.phase, kLevelNormal);
        // The last frame tested is on + period, the first of the second cycle, so the repeat is
        // covered too: frame 80 + 150 = 230 in phase 12.
        for (int f = 0; f < c.on + c.period + 1; ++f) {
            run(1);
            // Before the first switch-on t is -1, which the t >= 0 test below counts as not faded.
            // From then on it is the frame within the cycle, 0 at the switch-on itself.
            const int t = f >= c.on ? (f - c.on) % c.period : -1;
            const bool faded = t >= 0 && t < c.off - c.on;
            EXPECT_EQ(game->getGameEffect(), faded ? 5 : 0) << c.phase << " f " << f;
        }
    }
}

TEST_F(Stage03LateBosses, FifthBossSpiralTurnsAndReverses) {
    start(kEnemyBossS03B5, 12, kLevelEasy);
    auto m = run(2);
    const auto& s = m.at(0).bullets;
    ASSERT_EQ(s.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const auto& r = s[static_cast<size_t>(k)];
        // The turn of 1.2 is already in the first volley, so the arms stand at 1.2, 91.2, 181.2
        // and 271.2 and not at the right angles themselves.
        EXPECT_FLOAT_EQ(r.moveAngle, 1.2f + 90 * k);
        // The int parameter holds the angle cut to a whole degree: 1, 91, 181 and 271 for the four
        // arms.
        EXPECT_EQ(r.funcParam2, static_cast<int>(1.2f + 90 * k));
        EXPECT_EQ(r.funcNo, 23);
        EXPECT_EQ(r.funcParam1, 15);
        EXPECT_EQ(r.funcParam3, 128);
        EXPECT_FLOAT_EQ(r.speed2, r.speed);
        EXPECT_GE(r.speed, 1.5f);
        EXPECT_LE(r.speed, 1.8f);
        // The origin is scattered about the boss, at most 10 to either side of x = 160.
        EXPECT_LE(std::abs(r.x - 160), 10);
    }
    EXPECT_EQ(m.count(1), 0u);  // nothing on odd frames
    run(497);                   // up to f = 498
    // Frames 0 to 498 hold 250 even ones, and 250 turns of 1.2 make 300. The value is kept because
    // the check after the reversal measures one step back from it.
    const float turned = boss->bulletVariable[12].f;
    // Adding 1.2 to a float 250 times piles up rounding error, so this tolerance is ten times that
    // of the single step checked below.
    EXPECT_NEAR(turned, 250 * 1.2, 1e-2);
    run(3);  // 499, 500: the period turns the spiral back
    EXPECT_NEAR(boss->bulletVariable[12].f, turned - 1.2, 1e-3);
    // Hard and Lunatic give each arm two shells.
    start(kEnemyBossS03B5, 12, kLevelHard);
    EXPECT_EQ(run(1).at(0).bullets.size(), 8u);
}

TEST_F(Stage03LateBosses, FifthBossTurningAndTwinRings) {
    struct Case { int phase, level, second; size_t ways; float turn; bool scattered; };
    // second is the frame of the second volley and ways the shells in one ring. Phase 11 on Easy
    // puts 8 shells at frames 0 and 18, phase 15 on Lunatic 24 shells at frames 0 and 6.
    for (const Case& c : {Case{11, kLevelEasy, 18, 8, 20, false}, Case{15, kLevelLunatic, 6, 24, 30, true}}) {
        start(kEnemyBossS03B5, c.phase, c.level);
        // Frames count from 0, so reaching frame second takes second + 1 of them; with one fewer
        // the at(c.second) below would throw.
        const auto m = run(c.second + 1);
        const auto& a = m.at(0).bullets;
        const auto& b = m.at(c.second).bullets;
        ASSERT_EQ(a.size(), c.ways);
        EXPECT_EQ(a[0].bulletType, kEnemyBulletShellRed);
        // The first direction of the ring is drawn, so the test compares the two angles of one
        // shell with each other: the second lies turn degrees behind in the red ring and the same
        // amount ahead in the purple one.
        EXPECT_FLOAT_EQ(a[0].moveAngle2, a[0].moveAngle - c.turn);
        EXPECT_EQ(b[0].bulletType, kEnemyBulletShellPurple);
        EXPECT_FLOAT_EQ(b[0].moveAngle2, b[0].moveAngle + c.turn);
        // A scattered volley carries a point of its own near the boss. In the other phase the
        // record holds -1 in x instead.
        EXPECT_EQ(a[0].x == -1, !c.scattered);
        if (c.scattered) {
            EXPECT_LE(std::abs(a[0].x - 160), 20);
        }
    }
    start(kEnemyBossS03B5, 13, kLevelEasy);
    const auto m = run(1);
    const auto& g = m.at(0).bullets;
    // Two rings of eight shells are laid in the same frame: records 0 to 7 are the first ring and
    // record 8 opens the second, which is why the checks below use g[0] and g[8].
    ASSERT_EQ(g.size(), 16u);
    // y grows upward: sin(270) = -1 gives 340 - 60 = 280 for the first ring, and the opposite
    // point lands at 400.
    EXPECT_NEAR(g[0].y, 340 - 60, 1e-3);  // 270 degrees: below the boss
    EXPECT_NEAR(g[8].y, 340 + 60, 1e-3);  // -270: above
    // Neighbouring shells of one ring turn opposite ways, the first by +20 and the next by -20.
    EXPECT_FLOAT_EQ(g[0].moveAngle2, g[0].moveAngle + 20);
    EXPECT_FLOAT_EQ(g[1].moveAngle2, g[1].moveAngle - 20);
    EXPECT_EQ(g[8].volleyWait, 5);
    EXPECT_EQ(g[8].bulletType, kEnemyBulletShellPurple);
}

TEST_F(Stage03LateBosses, FifthBossCardsAimAndCircle) {
    start(kEnemyBossS03B5, 16, kLevelEasy);
    // Frame 0 brings the aimed fan and frame 1 the first bean ring.
    auto m = run(2);
    // Cut to a whole degree like the shell angles below, so that the comparison is between
    // integers.
    const int aim = static_cast<int>(game->getAngleToMyShip(160, 340));
    const auto& fan = m.at(0).bullets;
    ASSERT_EQ(fan.size(), 15u);
    for (size_t k = 0; k < fan.size(); ++k) {
        // The fan is not centred on the aim: 15 shells 8 apart run from -60 to +52. The slack of 6
        // below takes up the drawn part of the angle.
        const int o = -60 + 8 * static_cast<int>(k);
        EXPECT_LE(std::abs(static_cast<int>(fan[k].moveAngle) - aim - o), 6);
        // The integer parameter follows the angle the shell really got, drawn part included, and
        // not the even offset o.
        EXPECT_EQ(fan[k].funcParam2, static_cast<int>(fan[k].moveAngle));
        EXPECT_EQ(fan[k].bulletType, kEnemyBulletShellRed);  // the first cycle is odd
    }
    EXPECT_EQ(m.at(1).bullets.at(0).bulletType, kEnemyBulletBeanPurple);
    // Phase 17: the two spirals at 80 and 100, one ring every 72 on Easy.
    start(kEnemyBossS03B5, 17, kLevelEasy);
    m = run(19);
    const auto& sp = m.at(0).bullets;
    ASSERT_EQ(sp.size(), 10u);
    // The angles are not wrapped at 360: the fifth arm is 80 + 4 * 72 = 368. A direction reduced
    // to 8 would be the same heading but fail here.
    const float red[5] = {80, 152, 224, 296, 368};
    for (int k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(sp[static_cast<size_t>(k)].moveAngle, red[k]);
        // Records 5 to 9 are the second spiral, with the same 72 spacing 20 degrees further on.
        EXPECT_FLOAT_EQ(sp[static_cast<size_t>(5 + k)].moveAngle, red[k] + 20);
    }
    EXPECT_EQ(sp[0].funcParam1, 0);  // they stand still while faded
    EXPECT_FLOAT_EQ(sp[5].angleRange, -120);
    // The second volley has the first spiral turned back by 9.5, from 80 to 70.5.
    EXPECT_FLOAT_EQ(m.at(18).bullets[0].moveAngle, 80 - 9.5f);
    // Phase 14: the points circle 80 out, each shell 10 beyond its point.
    start(kEnemyBossS03B5, 14, kLevelEasy);
    m = run(19);
    const auto& orbit = m.at(18).bullets;  // n = 1: b = -15
    ASSERT_EQ(orbit.size(), 20u);
    // At b = -15 the circling point is near (237.3, 319.3). The shell's direction from that point
    // is drawn, so its distance from the point is compared and not its position.
    const float px = 160 + 80 * MyMathUtil::cos(-15);
    const float py = 340 + 80 * MyMathUtil::sin(-15);
    EXPECT_NEAR(distance(px, py, orbit[0].x, orbit[0].y), 10, 1e-3);
    // Records 10 to 19 are the ring round the opposite point, in blue and with a wait of 3.
    EXPECT_EQ(orbit[10].volleyWait, 3);
    EXPECT_EQ(orbit[10].bulletType, kEnemyBulletShellBlue);
}

TEST_F(Stage03LateBosses, SixthBossRainFallsBelowFortyPercent) {
    struct Case { int life; bool rain; };
    // 16000 of 40000 is a float just above 0.4: no rain yet.
    const Case cases[] = {{40000, false}, {16000, false}, {15999, true}, {0, true}};
    for (const Case& c : cases) {
        start(kEnemyBossS03B6, 17, kLevelEasy, 17);
        // Both values are set after start and before the first frame, so the phase sees the chosen
        // share of life from frame 0 on. For example, 15999 of 40000 is 0.399975, just under the
        // limit.
        boss->vitalityIni = 40000;
        boss->vitality = c.life;
        // Runs frames 0 to 63, which just takes in the third rain frame at 63.
        const auto m = run(64);
        std::vector<int> frames;
        for (const auto& [f, a] : m) {
            int flames = 0;
            for (const auto& r : a.bullets) {
                // The phase also lays wedges and, from frame 61, red flames. The blue flames alone
                // are the rain, so the rest is passed over.
                if (r.bulletType != kEnemyBulletFlameBlue) continue;
                ++flames;
                EXPECT_GE(r.x, 0);
                EXPECT_LE(r.x, 320);
                // The drops start in a band above the boss, which stands at y = 340, and head down
                // at 270, give or take 5.
                EXPECT_GE(r.y, 400);
                EXPECT_LE(r.y, 500);
                EXPECT_EQ(r.waitFrames, 15);
                EXPECT_NEAR(r.moveAngle, 270, 5);
            }
            // Frames without blue flames are not listed, so a case without rain ends with an empty
            // list, and a single stray drop would show up as an extra frame.
            if (flames) {
                EXPECT_EQ(flames, 2);
                frames.push_back(f);
            }
        }
        // On the phase clock: g = f + 120, so (g - 3) % 30 == 0 at f = 3, 33, 63.
        EXPECT_EQ(frames, c.rain ? (std::vector<int>{3, 33, 63}) : std::vector<int>{}) << c.life;
    }
}

TEST_F(Stage03LateBosses, SixthBossFiguresFlamesAndDrops) {
    start(kEnemyBossS03B6, 11, kLevelHard);
    // On Hard the figure repeats after 9 frames, so 10 frames are needed to reach the second one
    // at frame 9.
    auto m = run(10);
    const auto& fig = m.at(9).bullets;  // n = 1: base -12, each ring 2 further
    ASSERT_EQ(fig.size(), 5u);
    const float speeds[5] = {2.5f, 2.2f, 1.9f, 1.6f, 1.3f};
    for (int i = 0; i < 5; ++i) {
        // The rings trail one another: ring 0 starts at -12 with speed 2.5, ring 4 at -20 with
        // 1.3, so they open out as they fly.
        EXPECT_FLOAT_EQ(fig[static_cast<size_t>(i)].moveAngle, -12.0f - 2 * i);
        EXPECT_FLOAT_EQ(fig[static_cast<size_t>(i)].speed, speeds[i]);
    }
    EXPECT_EQ(fig[2].bulletType, kEnemyBulletTalismanRed);
    // Phase 12: the middle beam of the fan points at the ship.
    start(kEnemyBossS03B6, 12, kLevelLunatic);
    m = run(1);
    const auto& fan = m.at(0).beams;
    ASSERT_EQ(fan.size(), 19u);
    // The 19 beams lie 16 apart from 144 before the aim. Nine steps of 16 make up that 144, so
    // record 9 is the middle beam and has the aim itself as its angle.
    EXPECT_NEAR(fan[9].aimAngle, game->getAngleToMyShip(160, 340), 1e-3);
    // The beams do not start at the boss but on a circle of 60 round it; the distance holds
    // whatever direction the aim gives.
    EXPECT_NEAR(distance(160, 340, fan[0].x, fan[0].y), 60, 1e-3);
    // Phase 14: the first cycle is red and turns into red flames.
    start(kEnemyBossS03B6, 14, kLevelEasy);
    m = run(16);
    const auto& t = m.at(15).bullets;  // n = 1
    ASSERT_EQ(t.size(), 10u);
    for (const auto& r : t) {
        EXPECT_EQ(r.bulletType, kEnemyBulletTalismanRed);
        EXPECT_EQ(r.funcParam1, 7);
        EXPECT_GE(r.funcParam2, 78);
        EXPECT_LE(r.funcParam2, 108);
        // The first volley leaves at 1.5 on Easy and this second one is 0.06 slower, at 1.44.
        EXPECT_FLOAT_EQ(r.speed, static_cast<float>(1.5 - 0.06));
        // The range equals sixty steps of the turning speed, so the two fields must change
        // together, sign included.
        EXPECT_FLOAT_EQ(r.angleRange2, 60 * r.angleSpeed2);
    }
    // Phase 16: four drops on the circle of 180 at 90, 150, 210, 270.
    start(kEnemyBossS03B6, 16, kLevelEasy);
    m = run(10);
    const auto& d = m.at(0).bullets;
    ASSERT_EQ(d.size(), 4u);
    for (int j = 0; j < 4; ++j) {
        const auto& r = d[static_cast<size_t>(j)];
        const float h = static_cast<float>(90 + 60 * j);
        // The drop stands at its circle point with a drawn shift of up to 3 on either axis; the
        // extra 0.01 is for rounding. For j = 0 the circle point is (160, 520).
        EXPECT_NEAR(r.x, 160 + 180 * MyMathUtil::cos(h), 3.01);
        EXPECT_NEAR(r.y, 340 + 180 * MyMathUtil::sin(h), 3.01);
        // The drops of one set carry waits of 0, 8, 16 and 24 although they are appended in the
        // same frame.
        EXPECT_EQ(r.volleyWait, 8 * j);
        EXPECT_EQ(r.bulletType, j % 2 == 0 ? kEnemyBulletTalismanPurple : kEnemyBulletTinyBall2Blue);
    }
    // One set later the circle has shrunk by 9, from 180 to 171. A shift of 3 on both axes moves a
    // point by 3 * sqrt(2), about 4.24, hence the tolerance of 4.3.
    EXPECT_NEAR(distance(160, 340, m.at(9).bullets[0].x, m.at(9).bullets[0].y), 171, 4.3);
}

TEST_F(Stage03LateBosses, SixthBossWedgeBeatsAndEmitters) {
    start(kEnemyBossS03B6, 17, kLevelLunatic);
    // Beat n falls on frame 4 * n, so 68 frames take in beat 16 at frame 64 as well as the first
    // flames at 61 and the next at 67.
    const auto m = run(68);
    // Beats every 4 frames; of each 16 the last four append nothing.
    EXPECT_EQ(m.at(44).bullets.size(), 2u);   // n = 11
    // The whole frame is missing from the map, not just its wedges: the flames have not begun by
    // frame 48 and nothing else falls on it.
    EXPECT_EQ(m.count(48), 0u);               // n = 12
    EXPECT_EQ(m.at(64).bullets.size(), 2u);   // n = 16
    const auto& w = m.at(4).bullets;          // n = 1: mirror images about the vertical
    // Two directions mirrored about the vertical are a and 180 - a, so their sum is 180 whatever
    // the swing is at this beat; here they are about 177.21 and 2.79.
    EXPECT_FLOAT_EQ(w[0].moveAngle + w[1].moveAngle, 180);
    // The first flames: both pairs straight above the boss, 4 inner and 2 outer each.
    const auto& fl = m.at(61).bullets;
    ASSERT_EQ(fl.size(), 12u);
    // The eight inner flames of both pairs come first, 100 above the boss at y = 440. Record 8 is
    // the first outer one, 150 above it at 490.
    EXPECT_NEAR(fl[0].x, 160, 1e-3);
    EXPECT_NEAR(fl[0].y, 440, 1e-3);
    EXPECT_NEAR(fl[8].y, 490, 1e-3);
    EXPECT_EQ(fl[0].bulletType, kEnemyBulletFlameRed);
    // The second flame leaves between 111 and 114 degrees, which is 21 to 24 away from the 90 at
    // which its emitter stands.
    EXPECT_GE(fl[1].moveAngle, 90 + 20 + 1);
    EXPECT_LE(fl[1].moveAngle, 90 + 20 + 4);
}

TEST_F(Stage03LateBosses, SeventhBossThrownRingsArrowsAndBigBalls) {
    start(kEnemyBossS03B7, 11, kLevelEasy);
    // The rings come on consecutive frames, so 20 frames reach the ring at frame 19 that is
    // compared with the first.
    auto m = run(20);
    const auto& first = m.at(0).bullets;
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[0].bulletType, kEnemyBulletRiceBlue);  // the first period is odd
    EXPECT_EQ(first[0].funcParam1, 6);
    EXPECT_EQ(first[0].phaseFrames, 25);
    // The frame of the ring and its phaseFrames add up to the same number, 0 + 25 and 19 + 6. A
    // ring laid later gets a shorter phase, so the rings of this run finish it together.
    EXPECT_EQ(m.at(19).bullets[0].phaseFrames, 6);
    // The ring's centre: 80 from the boss, stepping -20 per ring from straight up.
    const float cx = 160 + 80 * MyMathUtil::cos(70);
    // For the ring of frame 1 the direction is 90 - 20 = 70, which puts the centre near (187.4,
    // 415.2), and its shots lie 40 from there.
    const float cy = 340 + 80 * MyMathUtil::sin(70);
    for (const auto& r : m.at(1).bullets) EXPECT_NEAR(distance(cx, cy, r.x, r.y), 40, 1e-3);
    // Phase 12 on Hard: both sets from 90.
    start(kEnemyBossS03B7, 12, kLevelHard, 8);
    // Built on the seed handed to start, so its draws repeat those of the phase as long as they
    // are asked for in the same order and with the same bounds.
    RandomReplay replay(8);
    m = run(1);
    const auto& arrows = m.at(0).bullets;
    ASSERT_EQ(arrows.size(), 18u);
    for (size_t k = 0; k < arrows.size(); ++k) {
        // Both sets use the same nine directions, 40 apart from 90. k % 9 brings the tenth arrow
        // back to 90, where the second set begins.
        EXPECT_FLOAT_EQ(arrows[k].moveAngle, 90.0f + 40 * static_cast<float>(k % 9));
        // One draw belongs to one arrow, in record order, and gives a limit from 1 to 2.8. An
        // extra or missing draw would shift the numbers of the arrows after it.
        EXPECT_FLOAT_EQ(arrows[k].speedLimit2, static_cast<float>(1 + 0.1 * replay.draw(0, 18)));
    }
    // Phase 13: three rings further out and starting sooner.
    start(kEnemyBossS03B7, 13, kLevelEasy);
    // Frames 0 to 24 take in three rings, 12 frames apart.
    m = run(25);
    const int waits[3] = {60, 40, 20};
    for (int n = 0; n < 3; ++n) {
        const auto& r = m.at(12 * n).bullets.at(0);
        // Added to the frame of the ring, the waits end at 60, 12 + 40 = 52 and 24 + 20 = 44, so
        // the outer rings get moving before the inner ones.
        EXPECT_EQ(r.waitFrames, waits[n]);
        // The balls are scattered by up to 20 on either axis, which can move one by 20 * sqrt(2),
        // about 28.3; the tolerance of 30 covers that corner.
        EXPECT_NEAR(distance(160, 340, r.x, r.y), 50 + 40 * n, 20 * 1.5);
        EXPECT_EQ(r.bulletType, kEnemyBulletBigBallBlue);
        EXPECT_FLOAT_EQ(r.angleSpeed, -0.1f);
    }
}

TEST_F(Stage03LateBosses, SeventhBossRowsRiseToTheirCap) {
    struct Case { int level, volleys; std::vector<float> ys; };
    // The first row starts at 260 + 16 * volleys and stops at 500. Fifteen volleys give exactly
    // 500, sixteen would give 516 but stay at 500. The cap is for the first row: on Lunatic the
    // rows above it go on to 548.
    const Case cases[] = {{kLevelEasy, 0, {260, 276}}, {kLevelEasy, 15, {500, 516}}, {kLevelEasy, 16, {500, 516}},
                          {kLevelLunatic, 20, {500, 516, 532, 548}}};
    for (const Case& c : cases) {
        start(kEnemyBossS03B7, 14, c.level);
        // Presetting the volley count puts the phase straight at a late volley, so the cap can be
        // tested with a single frame.
        boss->bulletVariable[0].i = c.volleys;
        const auto m = run(1);
        const auto& rows = m.at(0).bullets;
        ASSERT_EQ(rows.size(), c.ys.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FLOAT_EQ(rows[i].y, c.ys[i]);
            // The columns are drawn, but on a grid of 16 that matches the row spacing. The cast is
            // needed because % takes integers.
            EXPECT_EQ(static_cast<int>(rows[i].x) % 16, 0);
            EXPECT_EQ(rows[i].funcNo, 47);
            EXPECT_EQ(rows[i].funcParam1, 30);
        }
    }
}

TEST_F(Stage03LateBosses, SeventhBossFamiliarArmsByPeriod) {
    start(kEnemyBossS03B7, 16, kLevelHard);
    // Two periods of 300 frames; the third would open on frame 600, which is not run.
    const auto m = run(600);
    std::vector<int> volleys;
    for (const auto& [f, a] : m) {
        if (!a.familiars) continue;
        EXPECT_EQ(a.familiars, 6u) << f;
        volleys.push_back(f);
    }
    std::vector<int> expected;
    // On Hard an arm comes every 8 frames while the period is in its first 75 frames, so the last
    // is at 72, since 80 is past the limit.
    for (int f = 0; f <= 72; f += 8) expected.push_back(f);
    // The 8-frame beat does not restart with the period: 300 is no multiple of 8, so the second
    // group begins at 304. Its last arm is at 368, because 376 is already 76 frames into the
    // period.
    for (int f = 304; f <= 368; f += 8) expected.push_back(f);
    EXPECT_EQ(volleys, expected);
    // The first arm of the first volley: 60 (plus or minus 3) from the boss,
    // heading 180 plus or minus 10, slow at first.
    const auto& list = game->getEnemyList();
    Enemy* first = nullptr;
    for (Enemy* e : list) {
        // Takes the first list entry with this pattern and stops there, so the check relies on the
        // list holding the familiars in the order they were made.
        if (e->patternId == 10306106) {
            first = e;
            break;
        }
    }
    // A fatal check, as the lines below read through the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->scriptParam1, 4);
    // The position is read after all 600 frames and must still be the starting point, 60 from the
    // boss give or take 3, so this holds only while the run leaves the familiars where they were
    // made.
    EXPECT_NEAR(distance(160, 340, first->getPositionX(), first->getPositionY()), 60, 3.01);
}

TEST_F(Stage03LateBosses, SeventhBossCageShrinksAndInwardShotsChange) {
    start(kEnemyBossS03B7, 17, kLevelEasy);
    auto m = run(7);
    ASSERT_EQ(m.at(0).bullets.size(), 30u);
    // The cage is centred on (160, 260), 80 below the boss. Its radius has gone from 200 to 199.9
    // by the second ring, so the shrinking is 0.1 a ring.
    for (const auto& r : m.at(6).bullets) EXPECT_NEAR(distance(160, 260, r.x, r.y), 199.9, 1e-3);
    // The 30 shots are two sets of 15 turning against each other: after one step the first stands
    // at 2 and the second, from record 15 on, at -2.
    EXPECT_FLOAT_EQ(m.at(6).bullets[0].moveAngle, 2);
    EXPECT_FLOAT_EQ(m.at(6).bullets[15].moveAngle, -2);
    EXPECT_EQ(m.at(6).bullets[15].bulletType, kEnemyBulletRiceRed);
    struct Case { int frame, kind; size_t count; };
    // On Hard the inward shots come every 14 frames from 121, so these are shots 55, 56, 120 and
    // 220, at frames 891, 905, 1801 and 3201. Between 55 and 56 the kind changes and the count
    // goes from 2 to 3; at 220 they have stopped.
    const Case cases[] = {{121 + 14 * 55, kEnemyBulletRice2Blue, 2}, {121 + 14 * 56, kEnemyBulletRice2Purple, 3},
                          {121 + 14 * 120, kEnemyBulletRice2Red, 3}, {121 + 14 * 220, 0, 0}};
    for (const Case& c : cases) {
        start(kEnemyBossS03B7, 17, kLevelHard);
        // Jumps straight to the late frame. The record map is keyed by this counter, which is why
        // the result is looked up under c.frame after a single run(1).
        boss->patternFrame = c.frame;
        // Sets the radius by hand, because the jump skipped the rings that would have shrunk it.
        // The distance of 150 checked below comes from here.
        boss->bulletVariable[12].f = 150;
        m = run(1);
        std::vector<BulletRecord> inward;
        // A frame that appended nothing has no entry in the map and at() would throw, so an empty
        // list takes its place. The range-for keeps the temporary list alive for the loop.
        for (const auto& r : m.count(c.frame) ? m.at(c.frame).bullets : std::vector<BulletRecord>{}) {
            // The cage is made of blue and red rice and may fall on the same frame. Anything of
            // another kind counts as an inward shot, so a wrong kind still reaches the check
            // below.
            if (r.bulletType != kEnemyBulletRiceBlue && r.bulletType != kEnemyBulletRiceRed) inward.push_back(r);
        }
        // In the last case the expected count is 0, so the loop below does not run and the kind of
        // 0 in that row is not compared.
        ASSERT_EQ(inward.size(), c.count) << c.frame;
        for (const auto& r : inward) {
            EXPECT_EQ(r.bulletType, c.kind);
            EXPECT_NEAR(distance(160, 260, r.x, r.y), 150, 1e-3);
            EXPECT_EQ(r.waitFrames, 10);
        }
    }
}

// Sets the life by hand, runs the opening frames and works out from the kinds of shot which stages
// took part. The stages add up: a lower life keeps what was on before.
TEST_F(Stage03LateBosses, LastBossLifeStagesSwitchOnAsLifeDrops) {
    // One bit a stage, so a set of stages fits in one int and a single comparison finds both a
    // missing and a surplus one.
    enum Stage { A = 1, B = 2, C = 4, D = 8, E = 16 };
    struct Case { int level, life, stages; };
    // Neighbouring lives on both sides of a limit fix it to one point. C comes at 750, D at 350 on
    // Easy but already at 500 on Hard, and E at 299 on Hard, not at 300. Easy has no E even at
    // life 0.
    const Case cases[] = {
        {kLevelEasy, 1001, 0},           {kLevelEasy, 1000, A | B},       {kLevelEasy, 751, A | B},
        {kLevelEasy, 750, A | B | C},    {kLevelEasy, 351, A | B | C},    {kLevelEasy, 350, A | B | C | D},
        {kLevelEasy, 0, A | B | C | D},  {kLevelHard, 501, A | B | C},    {kLevelHard, 500, A | B | C | D},
        {kLevelHard, 300, A | B | C | D}, {kLevelHard, 299, A | B | C | D | E}, {kLevelLunatic, 0, A | B | C | D | E},
    };
    for (const Case& c : cases) {
        start(kEnemyBossS03B8, 17, c.level);
        // With 1000 as the full life the case values read as thousandths. A life of 1001 is above
        // full, and there the card stays silent.
        boss->vitalityIni = 1000;
        boss->vitality = c.life;
        // Ten frames are enough for all five stages to show: the ring bursts come at frame 5 and
        // the upward star fans at frame 7.
        const auto m = run(10);
        int seen = 0;
        for (const auto& [f, a] : m) {
            // B is the stage that lays lasers. The other four are told apart by bullet kind.
            if (!a.lasers.empty()) seen |= B;
            for (const auto& r : a.bullets) {
                // These range checks rely on the colours of one shape being consecutive in the
                // enum, from red to purple. A kind inserted between them would be counted for the
                // stage.
                if (r.bulletType >= kEnemyBulletRiceRed && r.bulletType <= kEnemyBulletRicePurple) seen |= A;
                if (r.bulletType >= kEnemyBulletSmallStarRed && r.bulletType <= kEnemyBulletSmallStarPurple) {
                    seen |= C;
                    // The falling stars start from a fixed height at the top, whatever their
                    // column.
                    EXPECT_FLOAT_EQ(r.y, 500);
                }
                if (r.bulletType >= kEnemyBulletRingRed && r.bulletType <= kEnemyBulletRingPurple) seen |= D;
                if (r.bulletType >= kEnemyBulletMidStarRed && r.bulletType <= kEnemyBulletMidStarPurple) seen |= E;
            }
        }
        EXPECT_EQ(seen, c.stages) << c.level << " " << c.life;
        if (c.stages == 0) {
            EXPECT_EQ(boss->bulletVariable[1].i, 0);  // not even the period count moves
        }
    }
}

TEST_F(Stage03LateBosses, LastBossStreamsTurnAndReverseOnTheirOwnPeriods) {
    start(kEnemyBossS03B8, 14, kLevelHard);
    auto m = run(10);
    const auto& v = m.at(0).bullets;
    ASSERT_EQ(v.size(), 6u);
    // The angles of the three streams in the first volley, with their first step already taken.
    // Each pair of shots comes from two opposite points, at this angle and 180 further on.
    const float firstAngles[3] = {-11, -9, -9};
    const int turns[3] = {-3, -5, -7};
    for (int s = 0; s < 3; ++s) {
        const auto& a = v[static_cast<size_t>(2 * s)];
        const auto& b = v[static_cast<size_t>(2 * s + 1)];
        // The notes do not fly straight out from their point but 20 degrees behind it: -11 gives
        // -31 for the near point and 149 for the far one.
        EXPECT_FLOAT_EQ(a.moveAngle, firstAngles[s] - 20);
        EXPECT_FLOAT_EQ(b.moveAngle, firstAngles[s] + 160);
        // The points lie 30 from the boss; the angle here is the one of the point, without the 20
        // taken off for the direction.
        EXPECT_NEAR(a.x, 160 + 30 * MyMathUtil::cos(firstAngles[s]), 1e-3);
        EXPECT_NEAR(b.x, 160 + 30 * MyMathUtil::cos(firstAngles[s] + 180), 1e-3);
        EXPECT_EQ(a.volleyAngleStep, turns[s]);
    }
    // The second volley: stream 2 has moved -9 and its extra degree.
    EXPECT_FLOAT_EQ(m.at(9).bullets[2].moveAngle, -17 - 20);
    // Stream 1 reverses at f = 300: 34 volleys down, then up by 11.
    run(297);
    // The two runs cover frames 0 to 306. Volleys fall on multiples of 9, so 34 come before frame
    // 300, the last at 297, and one after it at 306: -374 + 11 = -363.
    EXPECT_EQ(boss->bulletVariable[1].i, -11 * 34 + 11);
    start(kEnemyBossS03B8, 14, kLevelEasy);
    // On Easy there is no third stream, so two streams of two notes are left.
    EXPECT_EQ(run(1).at(0).bullets.size(), 4u);
}

TEST_F(Stage03LateBosses, LastBossStoredAimAndArms) {
    start(kEnemyBossS03B8, 13, kLevelEasy, 31);
    RandomReplay replay(31);
    auto m = run(1);
    const float aim = game->getAngleToMyShip(160, 340);
    // The aim is stored in a variable of the boss on the first frame, and the balls below are
    // checked against it.
    EXPECT_FLOAT_EQ(boss->bulletVariable[12].f, aim);
    const auto& balls = m.at(0).bullets;
    ASSERT_EQ(balls.size(), 3u);
    for (const auto& r : balls) {
        // The draws are mirrored in the order in which the phase makes them. The names take the
        // numbers one by one, so swapping two lines would give each the other's number. The angle
        // lies between 180 and 360, which is the half of the ring below the boss.
        const int a = 270 + replay.draw(-90, 90);
        const int d = replay.draw(60, 120);
        const int dir = replay.draw(1, 360);
        const int v = replay.draw(0, 6);
        const int q = replay.draw(0, 20);
        // A q of 0 to 5, six of the 21 values, sends the ball at the stored aim give or take 30,
        // and that takes one more draw. Otherwise the ball uses dir. dir is drawn in both cases,
        // so it has to be taken even when it is not used.
        const float expected = q <= 5 ? aim + static_cast<float>(replay.draw(-30, 30)) : static_cast<float>(dir);
        EXPECT_FLOAT_EQ(r.moveAngle, expected);
        EXPECT_NEAR(r.x, 160 + d * MyMathUtil::cos(static_cast<float>(a)), 1e-3);
        // v from 0 to 6 gives limits from 0.6 to 1.2.
        EXPECT_FLOAT_EQ(r.speedLimit, static_cast<float>(0.6 + 0.1 * v));
    }
    EXPECT_TRUE(replay.inStep());
    // Phase 15: arms 60 out, the second two frames behind; big balls glow.
    start(kEnemyBossS03B8, 15, kLevelEasy);
    m = run(19);
    const auto& arms = m.at(0).bullets;
    ASSERT_EQ(arms.size(), 12u);
    for (size_t i = 0; i < arms.size(); ++i) {
        // Records 0 to 5 are the first arm and 6 to 11 the second, with a wait of 2.
        EXPECT_EQ(arms[i].volleyWait, i < 6 ? 0 : 2);
        // The balls are of drawn size, so the expected blend is worked out from the kind each one
        // got: 1 for a blue or green big ball, 0 otherwise.
        EXPECT_EQ(arms[i].blend, arms[i].bulletType == kEnemyBulletBigBallBlue ||
                                         arms[i].bulletType == kEnemyBulletBigBallGreen
                                     ? 1
                                     : 0);
        EXPECT_EQ(arms[i].waitFrames, 80);
    }
    // A scatter of up to 15 on either axis moves a ball by at most about 21.2, inside the
    // tolerance of 22.5.
    EXPECT_NEAR(distance(160, 340, arms[0].x, arms[0].y), 60, 15 * 1.5);
}

TEST_F(Stage03LateBosses, LastBossGreatCircleEmitters) {
    start(kEnemyBossS03B8, 16, kLevelHard, 41);
    // The phase draws nothing for the rice of frame 0, so the first number of the replay is
    // already the base angle of the stars on frame 1.
    RandomReplay replay(41);
    const auto m = run(21);
    const auto& rice = m.at(0).bullets;
    ASSERT_EQ(rice.size(), 4u);
    // The circle has its centre at (160, 260), not at the boss. At 45 and 225 degrees the two
    // opposite points are about (301.4, 401.4) and (18.6, 118.6).
    EXPECT_NEAR(rice[0].x, 160 + 200 * MyMathUtil::cos(45), 1e-3);
    EXPECT_NEAR(rice[1].y, 260 + 200 * MyMathUtil::sin(225), 1e-3);
    EXPECT_FLOAT_EQ(rice[2].moveAngle, -60);
    EXPECT_EQ(rice[0].volleyCount, 2);
    EXPECT_EQ(m.count(14), 0u);  // n = 7: the sound only
    const int base = replay.draw(1, 360);  // drawn on f = 1, before its stars
    const auto& stars = m.at(1).bullets;
    ASSERT_EQ(stars.size(), 6u);
    const int offsets[3] = {0, 120, 240};
    for (size_t i = 0; i < stars.size(); ++i) {
        // Three directions 120 apart from each of two points, all from the one base. Each star
        // adds its own draw in half degrees, up to 1.5 either way.
        const float expected = static_cast<float>(base + offsets[i % 3] + 0.5 * replay.draw(-3, 3));
        EXPECT_FLOAT_EQ(stars[i].moveAngle, expected);
    }
    // Stars 0 to 2 leave from the point at 135 degrees and 3 to 5 from the opposite one at 315, a
    // quarter turn away from the points of the rice.
    EXPECT_NEAR(stars[0].x, 160 + 200 * MyMathUtil::cos(135), 1e-3);
    EXPECT_NEAR(stars[3].x, 160 + 200 * MyMathUtil::cos(315), 1e-3);
    // The next volley: the points step 6 round the circle and the stars turn back 11.
    const auto& next = m.at(7).bullets;
    EXPECT_NEAR(next[0].x, 160 + 200 * MyMathUtil::cos(141), 1e-3);
    // The base is not drawn again for the second volley. It is the one from frame 1 less 11, and
    // 1.5 is the widest drawn shift.
    EXPECT_NEAR(next[0].moveAngle, base - 11, 1.5);
}

TEST(Stage03Kit, OffBossCoordAndWander) {
    // A first argument of exactly -1 gives way to the second, which may itself be negative or
    // zero.
    EXPECT_FLOAT_EQ(offBossCoord(-1, 0), 0);
    EXPECT_FLOAT_EQ(offBossCoord(-1, -1.1f), -1.1f);
    // This is the float next to -1. It comes back unchanged, so the comparison is exact and has no
    // tolerance round -1.
    EXPECT_FLOAT_EQ(offBossCoord(-0.99999994f, 0), -0.99999994f);
    EXPECT_FLOAT_EQ(offBossCoord(12.5f, 0), 12.5f);
    const WanderRule w = stage03Wander(600, 550);
    EXPECT_EQ(w.period, 600);
    EXPECT_EQ(w.waitFrames, 550);
    // The move takes what the wait leaves of the period: 600 - 550 = 50 frames.
    EXPECT_EQ(w.moveFrames, 50);
    EXPECT_FLOAT_EQ(w.step, 30);
    EXPECT_DOUBLE_EQ(w.xLow, 0.2);
    EXPECT_DOUBLE_EQ(w.yHigh, 0.9);
}

// Phase changes of a real fight clean up after the stage-3 cards.
class Stage03PhaseChange : public BossDriverTest {};

TEST_F(Stage03PhaseChange, TheDarknessGoesWhenTheSecondBossFalls) {
    Enemy* boss = fight(kEnemyBossS03B2, 14, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    runTo(200);
    // Makes sure the effect exists before the boss falls; without it the null check at the end
    // would pass for a fight that never made one.
    ASSERT_NE(game->getChildByTag(GameLayer::kTagBossEffect1), nullptr);
    // One more than the life that is left, so a single hit ends the phase whatever life the boss
    // has at this level.
    boss->damage(boss->vitality + 1, static_cast<kMyBullet>(0));
    // The removal is looked for after one further frame of the game, unlike the checks on position
    // and fade in the tests below, which follow the hit directly.
    runner->step();
    EXPECT_EQ(game->getChildByTag(GameLayer::kTagBossEffect1), nullptr);
}

TEST_F(Stage03PhaseChange, TheScreenIsPutBackWhenAShakingCardEnds) {
    for (int phase : {14, 15}) {
        Enemy* boss = fight(kEnemyBossS03B4B, 15, kLevelEasy);
        ASSERT_NE(boss, nullptr);
        runTo(phase == 15 ? 131 : 20);
        // Sets an offset by hand instead of waiting for the card to make one, so the test does not
        // depend on which way a shake moves the screen on a given frame.
        game->setPosition(eng::Vec2{4, -3});  // as a shake left it
        boss->damage(boss->vitality + 1, static_cast<kMyBullet>(0));
        // No frame is stepped after the hit, so the position has to be put back by the damage call
        // itself and not by a later update.
        EXPECT_EQ(game->getPosition(), eng::Vec2(0, 0)) << phase;
        boss->FinishSelf();
        // Lets the same game run on after the boss is finished, before the loop starts its second
        // fight in it.
        runner->step(70);
    }
}

TEST_F(Stage03PhaseChange, TheFadeEndsWithItsCard) {
    Enemy* boss = fight(kEnemyBossS03B5, 12, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    // Frame 100 lies inside the fade of phase 12, which holds from 80 to 139; the fatal check
    // after it makes sure the fade is on before the hit.
    runTo(100);
    ASSERT_EQ(game->getGameEffect(), 5);
    boss->damage(boss->vitality + 1, static_cast<kMyBullet>(0));
    // The effect has to be gone as soon as damage returns, with no frame in between and although
    // the fade would have had some 40 frames left. The boss is then already in phase 13.
    EXPECT_EQ(game->getGameEffect(), 0);
    EXPECT_EQ(boss->bossPhase, 13);
}

}  // namespace
