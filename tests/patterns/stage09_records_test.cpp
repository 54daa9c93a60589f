// The records of the stage-9 boss bodies, called frame by frame on a bare
// boss in a real headless play scene: directions, places, senses, random
// bounds and the rules the firing frames alone do not show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <iterator>
#include <vector>

#include "app/my_math_util.h"
#include "bare_boss_calls.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "engine/platform/audio_engine.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "random_replay.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

using Stage09RecordsTest = BareBossTest<&Enemy::setBossBullet19>;

TEST_F(Stage09RecordsTest, BeamFanIsOffsetHalfAStepFromTheAimAndTurnsFromHerPlace) {
    struct Case { int level; size_t beams; float step; };
    for (const Case& c : {Case{kLevelEasy, 15, 24}, Case{kLevelHard, 24, 15}}) {
        start(kEnemyBossS09B3, 15, c.level);
        boss->setPosition(eng::Vec2(130, 350));
        callAt(0);
        ASSERT_EQ(boss->beamCommandList.size(), c.beams) << c.level;
        const float aim = game->getAngleToMyShip(130, 350);
        for (size_t k = 0; k < c.beams; ++k) {
            const auto b = at(boss->beamCommandList, k);
            EXPECT_FLOAT_EQ(b.moveAngle2, aim + c.step * static_cast<float>(k) + c.step / 2) << k;
            EXPECT_FLOAT_EQ(b.speed2, 130);
            EXPECT_FLOAT_EQ(b.accel2, 350);
            EXPECT_EQ(b.funcNo, 7);
            EXPECT_EQ(b.funcParam1, 50);
            EXPECT_FLOAT_EQ(b.aimAngle, 270);
        }
    }
}

TEST_F(Stage09RecordsTest, LastCardRingsQuickenOnceHalfTheLifeIsGone) {
    // Easy: every 100 frames from f = 81 above half life, every 80 at or
    // below it and when the life reads 0.
    struct Case { int vitality, initial, f; bool fires; int period; };
    const Case cases[] = {{600, 1000, 181, true, 100},  {600, 1000, 161, false, 100}, {500, 1000, 161, true, 80},
                          {500, 1000, 181, false, 80},  {0, 1000, 161, true, 80},     {0, 0, 161, true, 80},
                          {1000, 1000, 81, true, 100}, {400, 1000, 80, false, 80}};
    for (const Case& c : cases) {
        start(kEnemyBossS09B7, 17, kLevelEasy);
        boss->vitality = c.vitality;
        boss->vitalityIni = c.initial;
        callAt(c.f);
        size_t rings = 0;
        for (const auto& r : boss->bulletCommandList) rings += r.bulletType == kEnemyBulletMidBallPurple;
        EXPECT_EQ(rings, c.fires ? 15u : 0u) << c.vitality << "/" << c.initial << " at " << c.f;
        EXPECT_EQ(boss->bulletVariable[11].i, c.period);
    }
}

TEST_F(Stage09RecordsTest, StarSpraysComeFromAFixedCentreWhereverSheStands) {
    start(kEnemyBossS09B6, 12, kLevelEasy);
    boss->setPosition(eng::Vec2(50, 420));
    callAt(0);
    // Odd cycle, first emission: points at 0 and 180 degrees on the circle
    // of 80 round (160, 340), six stars each in 60-degree sectors.
    ASSERT_EQ(boss->bulletCommandList.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        const auto r = bullet(i);
        EXPECT_NEAR(r.x, i < 6 ? 240 : 80, 1e-3) << i;
        EXPECT_NEAR(r.y, 340, 1e-3) << i;
        const float sector = (i < 6 ? 0.0f : 180.0f) + 60 * static_cast<float>(i % 6);
        EXPECT_GE(r.moveAngle, sector + 1);
        EXPECT_LE(r.moveAngle, sector + 60);
        EXPECT_FLOAT_EQ(r.moveAngle2, r.moveAngle);
        EXPECT_GE(r.speed, 1.0f);
        EXPECT_LE(r.speed, 2.0f + 1e-6f);
    }
    // Even cycle: the larger circle, from 180 and 360.
    boss->bulletCommandList.clear();
    // The cadence divides f itself: the even cycle's first emission is at 405.
    callAt(400);
    EXPECT_TRUE(boss->bulletCommandList.empty());
    callAt(405);
    ASSERT_EQ(boss->bulletCommandList.size(), 12u);
    EXPECT_NEAR(bullet(0).x, 160 - 120, 1e-3);
    EXPECT_NEAR(bullet(6).x, 160 + 120, 1e-3);
}

TEST_F(Stage09RecordsTest, FlameWheelsAlternateCornersAndSpinInPairs) {
    start(kEnemyBossS09B5, 14, kLevelLunatic);
    // Red every 60 from 0, blue every 120 from 10.
    struct Wheel { int f, kind; bool fromRight; float spin; };
    const Wheel wheels[] = {{0, kEnemyBulletFlameRed, true, 1},     {10, kEnemyBulletFlameBlue, false, -0.6f},
                            {60, kEnemyBulletFlameRed, false, 1},   {120, kEnemyBulletFlameRed, true, -1},
                            {130, kEnemyBulletFlameBlue, true, -0.6f}, {180, kEnemyBulletFlameRed, false, -1},
                            {240, kEnemyBulletFlameRed, true, 1},   {250, kEnemyBulletFlameBlue, false, 0.6f}};
    for (const Wheel& w : wheels) {
        boss->bulletCommandList.clear();
        callAt(w.f);
        ASSERT_EQ(boss->bulletCommandList.size(), 15u) << w.f;
        for (size_t i = 0; i < 15; ++i) {
            const auto r = bullet(i);
            EXPECT_EQ(r.bulletType, w.kind);
            EXPECT_FLOAT_EQ(r.speedLimit, 90 + 24 * static_cast<float>(i));
            EXPECT_FLOAT_EQ(r.accel2, w.spin) << w.f;
            EXPECT_EQ(r.funcNo, 66);
        }
        const auto r = bullet(0);
        if (w.fromRight) {
            EXPECT_GE(r.angleRange2, 350) << w.f;
            EXPECT_NEAR(r.angleSpeed2, 240, 8) << w.f;
        } else {
            EXPECT_LE(r.angleRange2, -30) << w.f;
            EXPECT_NEAR(r.angleSpeed2, 300, 8) << w.f;
        }
        EXPECT_FLOAT_EQ(r.speed2, w.kind == kEnemyBulletFlameRed ? 60.0f : 160.0f);
        EXPECT_FLOAT_EQ(r.moveAngle2, w.kind == kEnemyBulletFlameRed ? 2.5f : 1.2f);
        EXPECT_GE(r.speedLimit2, 500);
        EXPECT_LE(r.speedLimit2, 540);
    }
}

TEST_F(Stage09RecordsTest, HalfDegreeSpiralTurnsAreCutToWholeDegrees) {
    // Normal: 10.5 degrees an emission, cut toward zero; the first cycle
    // turns counter-clockwise, so the steps read 10, 11, 10, 11.
    start(kEnemyBossS09B3, 13, kLevelNormal);
    std::vector<float> first;
    for (int f = 0; f <= 24; f += 6) {
        boss->bulletCommandList.clear();
        callAt(f);
        ASSERT_EQ(boss->bulletCommandList.size(), 4u) << f;
        first.push_back(bullet(0).moveAngle);
        EXPECT_FLOAT_EQ(bullet(2).moveAngle, bullet(0).moveAngle + 180);  // the faster pair flies the other way
        EXPECT_FLOAT_EQ(bullet(2).speed, 1.6f);
        EXPECT_FLOAT_EQ(bullet(0).speed, 1.0f);
    }
    const std::vector<float> turns = {first[1] - first[0], first[2] - first[1], first[3] - first[2],
                                      first[4] - first[3]};
    EXPECT_EQ(turns, (std::vector<float>{10, 11, 10, 11}));
}

TEST_F(Stage09RecordsTest, SprayDrawsDirectionThenOffsetsInThatOrder) {
    start(kEnemyBossS09B1, 14, kLevelHard);
    RandomReplay replay(9);
    callAt(0);
    const int angle = replay.draw(1, 360);
    const int dx = replay.draw(-120, 120);
    const int dy = replay.draw(-60, 60);
    EXPECT_TRUE(replay.inStep());
    // The ladder's twelve records, then the spray.
    ASSERT_EQ(boss->bulletCommandList.size(), 13u);
    const auto r = bullet(12);
    EXPECT_EQ(r.bulletType, kEnemyBulletShellRed);
    EXPECT_FLOAT_EQ(r.moveAngle, static_cast<float>(angle));
    EXPECT_FLOAT_EQ(r.x, 160 + static_cast<float>(dx));
    EXPECT_FLOAT_EQ(r.y, 340 + static_cast<float>(dy));
    EXPECT_EQ(r.wayCount, 12);
    EXPECT_EQ(r.volleyCount, 2);
    EXPECT_EQ(r.volleyInterval, 4);
    EXPECT_EQ(r.volleyAngleStep, 9);
    EXPECT_FLOAT_EQ(r.volleySpeedStep, -0.6f);
    // The ladder turns 46 degrees a step and is never brought below 360.
    boss->bulletVariable[0].i = 8;
    boss->bulletCommandList.clear();
    callAt(10);
    EXPECT_FLOAT_EQ(bullet(0).moveAngle, 270 + 8 * 46);
}

TEST_F(Stage09RecordsTest, SourcesWalkInFromAlternateEdges) {
    // The odd first cycle from the right edge, Sx units a source, the even
    // one from the left; the jitter is drawn x, y, direction, speed. The
    // cadence divides f itself: the even cycle's sources start at 304.
    struct Level { int level, period, stepX; float stepY; int jitter, speedSteps; float speed0; int ways; };
    for (const Level& l : {Level{kLevelEasy, 16, 60, 15, 12, 5, 1.0f, 6}, Level{kLevelLunatic, 8, 32, 5, 4, 8, 1.3f, 15}}) {
        start(kEnemyBossS09B2, 12, l.level);
        struct Case { int f, source; bool fromRight; };
        for (const Case& c : {Case{0, 0, true}, Case{l.period, 1, true}, Case{304, 0, false},
                              Case{304 + l.period, 1, false}}) {
            if (c.f == 304) callAt(300);  // the even cycle begins, with no source yet
            boss->bulletCommandList.clear();
            RandomReplay replay(static_cast<uint64_t>(c.f + 1 + l.level));
            callAt(c.f);
            if (c.f % 300 == 0) replay.draw(1, 360);  // the wander's draw comes first
            const int jx = replay.draw(-l.jitter, l.jitter);
            const int jy = replay.draw(-l.jitter, l.jitter);
            const int ja = replay.draw(-12, 12);
            const int jv = replay.draw(0, l.speedSteps);
            EXPECT_TRUE(replay.inStep()) << c.f;
            ASSERT_EQ(boss->bulletCommandList.size(), 1u);
            const auto r = bullet(0);
            const int u = l.stepX * c.source;
            EXPECT_FLOAT_EQ(r.x, static_cast<float>(c.fromRight ? 320 - u + jx : u + jx)) << l.level << " " << c.f;
            EXPECT_FLOAT_EQ(r.y, static_cast<float>(260 + l.stepY * static_cast<float>(c.source) + static_cast<float>(jy)));
            EXPECT_FLOAT_EQ(r.moveAngle, static_cast<float>(270 + ja));
            EXPECT_FLOAT_EQ(r.speed, static_cast<float>(l.speed0 + 0.1 * jv));
            EXPECT_EQ(r.wayCount, l.ways);
            EXPECT_EQ(r.funcNo, 41);
            EXPECT_EQ(r.funcParam1, 2500);
        }
    }
}

TEST_F(Stage09RecordsTest, RainSpeedFollowsTheShipsDistanceFromHer) {
    // f = 1 on Easy: only the rain. She stands at 160 + 140 sin 180, which in
    // single precision is a hair off 160; the ship is placed from there.
    // The bands' outer edge is tried just either side of 120: her place is
    // not a whole number, so an exact 120 is not to be had.
    struct Case { float dx; double base; };
    const Case cases[] = {{0, 0}, {40, 0}, {-40, 0}, {41, 2.5}, {80, 2.5}, {-81, 3.25},
                          {119.9f, 3.25}, {120.1f, 4}, {-150, 4}};
    for (const Case& c : cases) {
        start(kEnemyBossS09B5, 16, kLevelEasy);
        boss->bulletVariable[11].i = 0;
        const float x = 160 + 140 * MyMathUtil::sin(180);
        shipAt(x + c.dx, 80);
        callAt(1);
        EXPECT_FLOAT_EQ(boss->getPositionX(), x);
        if (c.base == 0) {
            EXPECT_TRUE(boss->bulletCommandList.empty()) << c.dx;
            continue;
        }
        ASSERT_EQ(boss->bulletCommandList.size(), 6u) << c.dx;
        for (const auto& r : boss->bulletCommandList) {
            EXPECT_EQ(r.bulletType, kEnemyBulletMidStarRed);
            EXPECT_GE(r.speed, c.base - 1e-6) << c.dx;
            EXPECT_LE(r.speed, c.base + 1 + 1e-6) << c.dx;
            EXPECT_GE(r.x, 60);
            EXPECT_LE(r.x, 500);
            EXPECT_GE(r.y, 500);
            EXPECT_GE(r.moveAngle, 230);
            EXPECT_LE(r.moveAngle, 250);
        }
    }
}

TEST_F(Stage09RecordsTest, UnknownLevelRunsOnlyThePhasesOwnMovement) {
    struct Case { int kind, phase; size_t moves; };
    const Case cases[] = {{kEnemyBossS09B1, 11, 2}, {kEnemyBossS09B1, 12, 2}, {kEnemyBossS09B1, 14, 0},
                          {kEnemyBossS09B2, 12, 2}, {kEnemyBossS09B4, 11, 2}, {kEnemyBossS09B5, 12, 2},
                          {kEnemyBossS09B5, 17, 0}, {kEnemyBossS09B6, 13, 2}, {kEnemyBossS09B7, 13, 2},
                          {kEnemyBossS09B7, 11, 0}};
    for (const Case& c : cases) {
        start(c.kind, c.phase, 15);
        const size_t enemies = game->getEnemyList().size();
        callAt(0);
        EXPECT_EQ(boss->moveCommandList.size(), c.moves) << c.kind << "/" << c.phase;
        // No familiar either (the fifth boss's moon of phase 17).
        EXPECT_EQ(game->getEnemyList().size(), enemies) << c.kind << "/" << c.phase;
        EXPECT_TRUE(boss->bulletCommandList.empty() && boss->laserCommandList.empty() &&
                    boss->beamCommandList.empty())
            << c.kind << "/" << c.phase;
    }
    // A phase outside the boss's range does nothing at all.
    start(kEnemyBossS09B1, 15, kLevelEasy);
    callAt(0);
    EXPECT_TRUE(boss->moveCommandList.empty() && boss->bulletCommandList.empty());
}

// The "boon" is played straight from its file at the boss's effect volume,
// once per emission that names it.
class Stage09SoundsTest : public Stage09RecordsTest {
protected:
    void SetUp() override {
        Stage09RecordsTest::SetUp();
        auto a = std::make_unique<eng::RecordingAudioEngine>();
        engineLog = a.get();
        eng::AudioEngine::setCurrent(std::move(a));
    }
    void TearDown() override {
        eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>());
        Stage09RecordsTest::TearDown();
    }
    size_t boons() const {
        size_t n = 0;
        for (const auto& e : engineLog->eventsOf(eng::RecordingAudioEngine::Call::Play)) {
            if (e.file == "se_e_boon.m4a") {
                ++n;
                EXPECT_FLOAT_EQ(e.volume, 0.25f);
            }
        }
        return n;
    }
    eng::RecordingAudioEngine* engineLog = nullptr;
};

TEST_F(Stage09SoundsTest, BoonsComeWithTheirEmissions) {
    struct Case { int kind, phase, level, until; std::vector<int> frames; };
    const Case cases[] = {
        // Once a cycle with the first orb, not with each.
        {kEnemyBossS09B4, 11, kLevelEasy, 601, {0, 600}},
        // Every scatter of the grid, and again when the next cycle begins.
        {kEnemyBossS09B4, 12, kLevelLunatic, 401, {0, 10, 20, 30, 40, 400}},
        // The two bursts of fliers.
        {kEnemyBossS09B4, 14, kLevelHard, 360, {31, 72, 359}},
        // Each edge-beam pair.
        {kEnemyBossS09B5, 12, kLevelEasy, 400, {100, 130, 160, 190, 220}},
        // The moon, on the first call only.
        {kEnemyBossS09B5, 17, kLevelNormal, 100, {0}},
        // Nor at a level the card does not know.
        {kEnemyBossS09B5, 17, 15, 100, {}},
        // Each moon sent out.
        {kEnemyBossS09B6, 14, kLevelLunatic, 620, {0, 21, 42, 567, 588, 609}},
        // None from the seventh boss.
        {kEnemyBossS09B7, 12, kLevelLunatic, 300, {}},
    };
    for (const Case& c : cases) {
        engineLog->clearEvents();
        start(c.kind, c.phase, c.level);
        boss->seVolume = 0.25f;
        std::vector<int> frames;
        for (int f = 0; f < c.until; ++f) {
            const size_t before = boons();
            callAt(f);
            if (boons() != before) frames.push_back(f);
            // Familiars and records are not what this counts.
            boss->bulletCommandList.clear();
            boss->beamCommandList.clear();
        }
        EXPECT_EQ(frames, c.frames) << c.kind << "/" << c.phase;
    }
}

}  // namespace

namespace {

// The familiars of the fourth and sixth bosses at their spawn frames: the
// pattern id, place, direction and parameters of the first two.
TEST_F(Stage09RecordsTest, FamiliarsLeaveWithTheirIdsPlacesAndParameters) {
    struct Side { int param2, look; };
    struct Case {
        int kind, phase, level, until, id;
        size_t count;
        int vitality, noVanish, param1;
        Side first, second;
        float step;       // the second's direction less the first's
        float fromAim;    // the first's direction from the aim (NAN: not aimed)
        bool atTheBoss;   // else in the grid's first cells
    };
    const Case cases[] = {
        {kEnemyBossS09B4, 11, kLevelEasy, 6, 1090401, 2, 3500, 1000, 1, {2, 230}, {1, 229}, -35, NAN, true},
        {kEnemyBossS09B4, 13, kLevelHard, 4, 1090403, 2, 2500, 1000, 1, {2, 230}, {1, 229}, -36, NAN, true},
        {kEnemyBossS09B4, 12, kLevelNormal, 1, 1090402, 6, 3000, 2000, 0, {1, 230}, {1, 230}, 0, NAN, false},
        {kEnemyBossS09B4, 14, kLevelNormal, 32, 1090404, 15, 5000, 100, 1, {1, 229}, {1, 229}, 24, NAN, true},
        {kEnemyBossS09B6, 14, kLevelNormal, 1, 1090604, 1, 900000, 200000, 0, {0, kEnemyBulletMoon}, {0, 0}, 0,
         265, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.phase);
        TearDown();
        SetUp();
        start(c.kind, c.phase, c.level);
        shipAt(-300, -300);  // clear of every drawn point
        const eng::Vec2 at0 = boss->getPosition();
        const float aim = game->getAngleToMyShip(at0.x, at0.y);
        run(0, c.until);
        std::vector<Enemy*> made;
        for (Enemy* e : game->getEnemyList()) {
            if (e != boss.get() && e->patternId == c.id) made.push_back(e);
        }
        ASSERT_EQ(made.size(), c.count);
        for (size_t i = 0; i < std::min<size_t>(2, made.size()); ++i) {
            const Enemy& e = *made[i];
            const Side& s = i == 0 ? c.first : c.second;
            EXPECT_EQ(e.enemyType, kEnemy01) << i;
            EXPECT_EQ(e.vitality, c.vitality) << i;
            EXPECT_EQ(e.noVanishTime, c.noVanish) << i;
            EXPECT_EQ(e.scriptParam1, c.param1) << i;
            EXPECT_EQ(e.scriptParam2, s.param2) << i;
            EXPECT_EQ(e.scriptParam3, 0) << i;
            EXPECT_EQ(e.scriptParam4, 0) << i;
            EXPECT_EQ(e.look, s.look) << i;
            if (c.atTheBoss) {
                EXPECT_FLOAT_EQ(e.getPositionX(), at0.x) << i;
                EXPECT_FLOAT_EQ(e.getPositionY(), at0.y) << i;
            } else {
                // Column 0, rows 0 and 1 of the grid.
                EXPECT_GE(e.getPositionX(), 1) << i;
                EXPECT_LE(e.getPositionX(), 160) << i;
                EXPECT_GE(e.getPositionY(), 41 + 140 * static_cast<float>(i)) << i;
                EXPECT_LE(e.getPositionY(), 180 + 140 * static_cast<float>(i)) << i;
                EXPECT_FLOAT_EQ(e.moveAngle, 90) << i;
            }
        }
        if (!std::isnan(c.fromAim)) {
            const float d = std::fmod(made[0]->moveAngle - aim - c.fromAim + 720.0f, 360.0f);
            EXPECT_LT(std::min(d, 360 - d), 1e-3) << made[0]->moveAngle << " aim " << aim;
        }
        if (made.size() > 1) {
            EXPECT_NEAR(made[1]->moveAngle - made[0]->moveAngle, c.step, 1e-3);
        }
    }
}

}  // namespace
