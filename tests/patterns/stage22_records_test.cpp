// The records of the phantasm bodies, called frame by frame on a bare boss in
// a real headless play scene: positions, senses, 16-bit members, draws and
// the sounds played straight from a file, which the firing frames alone do
// not show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../enemies/enemy_scene_fixture.h"
#include "app/my_math_util.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/simple_audio.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "file_sounds.h"
#include "random_replay.h"
#include "shots/enemy_bullet_kind.h"

namespace {

class Stage22RecordsTest : public EnemySceneTest {
protected:
    void TearDown() override {
        boss = nullptr;
        EnemySceneTest::TearDown();
    }
    Enemy& start(int phase, int level, int kind = kEnemyBossPhB1) {
        boss = bareBoss(kind, phase, level);
        return *boss;
    }
    void callAt(int f) {
        boss->patternFrame = f;
        boss->setBossBullet22();
    }
    template <class List>
    static auto at(const List& list, size_t i) {
        return *std::next(list.begin(), static_cast<long>(i));
    }
    Enemy::CreateBulletCommand bullet(size_t i) const { return at(boss->bulletCommandList, i); }
    int& word(int k) { return boss->bulletVariable[static_cast<size_t>(k)].i; }
    void shipAt(float x, float y) { game->getChildByTag(GameLayer::kTagMyShip)->setPosition(x, y); }

    eng::RefPtr<Enemy> boss;
};

// The curtain's swing phase is a 16-bit member: -n is stored as it is and
// wraps past 32768 calls, long after any time limit.
TEST_F(Stage22RecordsTest, CurtainSwingPhaseIsSixteenBits) {
    struct Case { int n; int16_t phase; };
    const Case cases[] = {{0, 0}, {4, -4}, {32764, -32764}, {32770, 32766}, {33000, 32536}};
    for (const Case& c : cases) {
        start(27, kLevelHard);
        word(0) = c.n;
        callAt(c.n);
        ASSERT_FALSE(boss->bulletCommandList.empty()) << c.n;
        const auto first = bullet(0);  // stream A: n % 10 <= 4 in every case
        EXPECT_EQ(first.bulletType, kEnemyBulletRice2Blue) << c.n;
        EXPECT_EQ(first.funcParam1, c.phase) << c.n;
        EXPECT_FLOAT_EQ(first.angleSpeed2, 500);
        EXPECT_FLOAT_EQ(first.x, 0) << "an absolute place, not the boss";
        EXPECT_EQ(word(0), c.n + 1);
    }
}

// The falling flames of phase 12 draw x, then the tilt, then the size.
TEST_F(Stage22RecordsTest, FallingFlameDrawsInItsOrder) {
    for (const uint64_t seed : {1u, 7u, 99u}) {
        start(12, kLevelEasy);
        RandomReplay replay(seed);
        callAt(101);
        ASSERT_EQ(boss->bulletCommandList.size(), 1u);
        const auto r = bullet(0);
        EXPECT_FLOAT_EQ(r.x, static_cast<float>(replay.draw(20, 300)));
        EXPECT_FLOAT_EQ(r.moveAngle, static_cast<float>(270 + 0.5 * replay.draw(-10, 10)));
        EXPECT_EQ(r.funcParam3, 10 * replay.draw(1, 3) + 10);
        EXPECT_FLOAT_EQ(r.y, 540);
        EXPECT_TRUE(replay.inStep());
    }
}

// From burst T on a star that would be born within 20 units of the ship is
// left out (exactly 20 counts as within); before it, it is born on the ship.
TEST_F(Stage22RecordsTest, OrbitStarsSpareTheShipFromBurstT) {
    struct Case { int w; float off; size_t stars; };
    // Lunatic: 12 arms, T = 15, K = 8.
    const Case cases[] = {{15, 20.0f, 11}, {15, 20.5f, 12}, {14, 0.0f, 12}, {16, 0.0f, 11}};
    for (const Case& c : cases) {
        start(18, kLevelLunatic);
        word(0) = c.w;
        word(1) = 1;
        word(3) = 20;
        // Arm 0 of an odd cycle stands at 90 - 9 w degrees, 20 + 8 w units
        // from (160, 260).
        const float a = static_cast<float>(90 - 9 * c.w);
        const float d = static_cast<float>(20 + 8 * c.w);
        shipAt(160 + d * MyMathUtil::cos(a) + c.off, 260 + d * MyMathUtil::sin(a));
        callAt(6);
        EXPECT_EQ(boss->bulletCommandList.size(), c.stars) << c.w << " " << c.off;
        EXPECT_EQ(word(0), c.w + 1) << "the burst counts even when stars are left out";
    }
}

// The orbit wheels roll in from the right first, then from the left; the
// wedge circles follow the same centre one frame behind.
TEST_F(Stage22RecordsTest, OrbitWheelsAndCirclesTakeTurnsFromTheRight) {
    struct Case { int f; int16_t from; float spin, heading, centre; };
    const Case cases[] = {{0, 480, 0.3f, 180, 480}, {300, -160, -0.3f, 0, -160}};
    start(24, kLevelNormal);
    for (const Case& c : cases) {
        boss->beamCommandList.clear();
        boss->bulletCommandList.clear();
        callAt(c.f);
        ASSERT_EQ(boss->beamCommandList.size(), 8u) << c.f;
        const auto b = at(boss->beamCommandList, 0);
        EXPECT_EQ(b.funcParam1, c.from) << c.f;
        EXPECT_FLOAT_EQ(b.angleSpeed2, c.spin) << c.f;
        EXPECT_FLOAT_EQ(b.accel2, c.heading) << c.f;
        EXPECT_FLOAT_EQ(b.moveAngle2, b.aimAngle);
        EXPECT_EQ(b.x, -1);
        callAt(c.f + 1);
        ASSERT_EQ(boss->bulletCommandList.size(), 5u) << c.f;
        for (const auto& w : boss->bulletCommandList) {
            EXPECT_NEAR(w.x - 80 * MyMathUtil::cos(w.moveAngle), c.centre, 0.01) << c.f;
            EXPECT_NEAR(w.y - 80 * MyMathUtil::sin(w.moveAngle), 260, 0.01) << c.f;
        }
        // Six frames later the centre has moved 12 units inward.
        boss->bulletCommandList.clear();
        callAt(c.f + 7);
        const auto w = bullet(0);
        EXPECT_NEAR(w.x - 80 * MyMathUtil::cos(w.moveAngle), c.centre + (c.from > 0 ? -12 : 12), 0.01) << c.f;
    }
}

// The rose walls: the even walls run down from the left and up from the
// right, the odd ones the other way, shifted 15 units at Hard.
TEST_F(Stage22RecordsTest, RoseWallsSwapSidesAndShiftAtHard) {
    struct Case { int w; float down0, up0; int kind; };
    const Case cases[] = {{0, -5, 325, kEnemyBulletSmallBallRed}, {1, 310, 10, kEnemyBulletSmallBallBlue}};
    for (const Case& c : cases) {
        start(16, kLevelHard);
        word(0) = c.w;
        callAt(100);
        ASSERT_GE(boss->bulletCommandList.size(), 24u);
        const auto down = bullet(0), up = bullet(12), down1 = bullet(1), down7 = bullet(7);
        EXPECT_FLOAT_EQ(down.moveAngle, 270);
        EXPECT_FLOAT_EQ(up.moveAngle, 90);
        EXPECT_FLOAT_EQ(down.x, c.down0) << c.w;
        EXPECT_FLOAT_EQ(up.x, c.up0) << c.w;
        EXPECT_FLOAT_EQ(down1.x - down.x, c.w == 0 ? 30 : -30);
        EXPECT_EQ(down.bulletType, c.kind);
        EXPECT_EQ(down7.funcParam1, 15) << "every sixth rose opens together";
        EXPECT_FLOAT_EQ(down.y, 340);
    }
}

// Figure 3's first square stands partly left of the field; a square's eight
// bullets share one speed.
TEST_F(Stage22RecordsTest, ThirdFigureSquareStandsLeftOfTheField) {
    start(20, kLevelEasy);
    word(1) = 2;
    callAt(300);
    ASSERT_EQ(boss->bulletCommandList.size(), 16u);
    std::vector<std::pair<float, float>> places;
    for (size_t i = 0; i < 8; ++i) {
        places.emplace_back(bullet(i).x, bullet(i).y);
        EXPECT_EQ(bullet(i).bulletType, kEnemyBulletSmallBallYellow);
        EXPECT_FLOAT_EQ(bullet(i).moveAngle, 45);
        EXPECT_FLOAT_EQ(bullet(i).speed, bullet(0).speed);
        EXPECT_FLOAT_EQ(bullet(8 + i).moveAngle, 225);
    }
    const std::vector<std::pair<float, float>> expected = {{-32, 480}, {-16, 480}, {0, 480}, {-32, 464},
                                                           {0, 464},   {-32, 448}, {-16, 448}, {0, 448}};
    EXPECT_EQ(places, expected);
    EXPECT_GE(bullet(0).speed, 1.2f - 1e-5f);
    EXPECT_LE(bullet(0).speed, 2.0f + 1e-5f);
}

// A level outside the four runs a phase's prefix and nothing else; a kind or
// phase the stage does not know gets nothing at all.
TEST_F(Stage22RecordsTest, OnlyThePrefixRunsForAnUnknownLevel) {
    struct Case { const char* name; int kind, phase, level, f; bool shipNear; size_t moves, bullets; };
    const Case cases[] = {
        {"wander of 11", kEnemyBossPhB1, 11, 0, 0, false, 2, 0},
        {"wander of 20", kEnemyBossPhB1, 20, 15, 0, false, 2, 0},
        {"ring of 14 near the ship", kEnemyBossPhB1, 14, 0, 1, true, 0, 1},
        {"no ring of 14 at f = 0", kEnemyBossPhB1, 14, 0, 0, true, 0, 0},
        {"cage of 26", kEnemyBossPhB1, 26, 0, 0, false, 0, 12},
        {"nothing in 12", kEnemyBossPhB1, 12, 0, 0, false, 0, 0},
        {"nothing in 28", kEnemyBossPhB1, 28, 0, 300, false, 0, 0},
        {"first boss, phase 29", kEnemyBossPhB1, 29, kLevelLunatic, 0, false, 0, 0},
        {"second boss, phase 12", kEnemyBossPhB2, 12, kLevelLunatic, 0, false, 0, 0},
        {"second boss, no level", kEnemyBossPhB2, 11, 0, 0, false, 0, 0},
        {"second boss, Lunatic", kEnemyBossPhB2, 11, kLevelLunatic, 0, false, 0, 6},
    };
    for (const Case& c : cases) {
        start(c.phase, c.level, c.kind);
        boss->vitality = boss->vitalityIni = 1000;  // full life: the second boss's first step
        shipAt(c.shipNear ? 200 : 20, c.shipNear ? 300 : 40);
        callAt(c.f);
        EXPECT_EQ(boss->moveCommandList.size(), c.moves) << c.name;
        EXPECT_EQ(boss->bulletCommandList.size(), c.bullets) << c.name;
        EXPECT_TRUE(boss->laserCommandList.empty() && boss->beamCommandList.empty()) << c.name;
    }
}

// The proximity ring of phase 14 needs the ship strictly inside 100 units
// of the boss in x and in y.
TEST_F(Stage22RecordsTest, ProximityRingBoxIsStrict) {
    struct Case { float dx, dy; size_t rings; };
    const Case cases[] = {{99.5f, 0, 1}, {100, 0, 0}, {0, -100, 0}, {-99.5f, 99.5f, 1}, {0, 100.5f, 0}};
    for (const Case& c : cases) {
        start(14, kLevelEasy);
        shipAt(160 + c.dx, 340 + c.dy);
        callAt(11);  // (11 - 1) % 10 == 0; no seed at f = 11 on Easy
        EXPECT_EQ(boss->bulletCommandList.size(), c.rings) << c.dx << " " << c.dy;
    }
}

// The sounds played straight from a file: phase 24's wheel through the
// audio engine at the boss's volume, phase 26's anchors through the simple
// player at full gain, and none for a skipped anchor slot.
// Phase 25: every ring of the four streams draws its direction first, then
// its speed (Hard: A every 8 from 0, B every 12 from 1, C every 18 from 3, D
// every 60 from 5).
TEST_F(Stage22RecordsTest, PhaseTwentyFiveRingsDrawDirectionThenSpeed) {
    struct Stream { int kind, period, start, ways; double base; int R; };
    const Stream streams[] = {{kEnemyBulletSmallBallBlue, 8, 0, 10, 2.0, 10},
                              {kEnemyBulletTalismanPurple, 12, 1, 8, 1.8, 10},
                              {kEnemyBulletMidBallGreen, 18, 3, 6, 1.2, 10},
                              {kEnemyBulletBigBallBlue, 60, 5, 5, 1.2, 6}};
    RandomReplay rep(25);
    start(25, kLevelHard);
    size_t seen = 0;
    for (int f = 0; f < 70; ++f) {
        callAt(f);
        for (const Stream& k : streams) {
            if (f < k.start || (f - k.start) % k.period != 0) continue;
            const int a = rep.draw(1, 360);
            const int n = rep.draw(0, k.R);
            ASSERT_LT(seen, boss->bulletCommandList.size()) << f;
            const auto r = bullet(seen++);
            EXPECT_EQ(r.bulletType, k.kind) << f;
            EXPECT_FLOAT_EQ(r.moveAngle, static_cast<float>(a)) << f;
            EXPECT_NEAR(r.speed, k.base + 0.1 * n, 1e-6) << f;
            EXPECT_EQ(r.wayCount, k.ways) << f;
        }
        ASSERT_TRUE(rep.inStep()) << f;
        ASSERT_EQ(boss->bulletCommandList.size(), seen) << f;
    }
    EXPECT_EQ(seen, 9u + 6 + 4 + 2);
}

// The last card's purple spiral on Easy: one talisman from each of four
// points, each drawing its own speedLimit2 step (0 to 5) in record order.
TEST_F(Stage22RecordsTest, LastSpiralDrawsEachTalismansSpeedInOrder) {
    start(28, kLevelEasy);
    for (const int f : {0, 18}) {
        boss->bulletCommandList.clear();
        RandomReplay rep(280 + static_cast<uint64_t>(f));
        int steps[4];
        for (int& v : steps) v = rep.draw(0, 5);
        callAt(f);
        ASSERT_TRUE(rep.inStep()) << f;
        ASSERT_EQ(boss->bulletCommandList.size(), 4u) << f;
        const int n = f / 18;
        for (size_t k = 0; k < 4; ++k) {
            const auto r = bullet(k);
            const float a = static_cast<float>(-27 * n + 90 + 90 * static_cast<int>(k));
            const float rad = static_cast<float>(30 + 9 * n);
            EXPECT_EQ(r.bulletType, kEnemyBulletTalismanPurple);
            EXPECT_NEAR(r.speedLimit2, 0.5 + 0.1 * steps[k], 1e-6) << f << " " << k;
            EXPECT_FLOAT_EQ(r.moveAngle, a + 160) << f << " " << k;
            EXPECT_NEAR(r.x, 160 + rad * MyMathUtil::cos(a), 1e-3) << f << " " << k;
            EXPECT_NEAR(r.y, 340 + rad * MyMathUtil::sin(a), 1e-3) << f << " " << k;
        }
    }
}

// The second boss's cross lasers (life above 0.55): 181 frames in, one
// draw gives the base angle; four lasers 60 out at quarter turns, each
// turned 40 the way the odd first star cycle sets.
TEST_F(Stage22RecordsTest, CrossLasersStandOnTheirDrawnBase) {
    start(11, kLevelNormal, kEnemyBossPhB2);
    boss->vitality = 6000;
    boss->vitalityIni = 10000;
    for (int f = 0; f < 181; ++f) callAt(f);
    EXPECT_TRUE(boss->laserCommandList.empty());
    RandomReplay rep(181);
    const int base = rep.draw(1, 360);
    callAt(181);
    ASSERT_TRUE(rep.inStep());
    ASSERT_EQ(boss->laserCommandList.size(), 4u);
    const eng::Vec2 p = boss->getPosition();
    for (size_t k = 0; k < 4; ++k) {
        const auto r = at(boss->laserCommandList, k);
        const float a = static_cast<float>(base + 90 * static_cast<int>(k));
        EXPECT_NEAR(r.x, p.x + 60 * MyMathUtil::cos(a), 1e-3) << k;
        EXPECT_NEAR(r.y, p.y + 60 * MyMathUtil::sin(a), 1e-3) << k;
        EXPECT_FLOAT_EQ(r.moveAngle, a + 40) << k;
    }
}

// The second boss's curtain (life above 0.7): 120 frames into the step a row
// of stars whose every star draws its x jitter, y jitter, turn and speed in
// that order, also the one the ship stands on, which is left out.
TEST_F(Stage22RecordsTest, CurtainRowsDrawJitterTurnAndSpeedPerStar) {
    struct Case { int level, P, M, G, V; double B; int R; };
    for (const Case k : {Case{kLevelEasy, 12, 8, 40, 48, 0.4, 4}, Case{kLevelLunatic, 4, 20, 16, 16, 0.8, 8}}) {
        start(11, k.level, kEnemyBossPhB2);
        boss->vitality = 8000;
        boss->vitalityIni = 10000;
        shipAt(static_cast<float>(10 + k.G), 40);  // on the second star of the first row
        RandomReplay rep(31);
        std::vector<int> frames;
        for (int f = 0; f <= 120 + k.P; ++f) {
            const size_t before = boss->bulletCommandList.size();
            callAt(f);
            if (f != 120 && f != 120 + k.P) {
                EXPECT_EQ(boss->bulletCommandList.size(), before) << "nothing but the rows: " << f;
                continue;
            }
            frames.push_back(f);
            const int row = f == 120 ? 0 : 1;
            size_t i = before;
            for (int j = 0; j < k.M; ++j) {
                const int a = rep.draw(-3, 3), b = rep.draw(-10, 10), e = rep.draw(-12, 12), s = rep.draw(0, k.R);
                const float x = static_cast<float>(10 + k.G * j + a), y = static_cast<float>(40 + k.V * row + b);
                const float sx = static_cast<float>(10 + k.G), sy = 40;
                if ((sx - x) * (sx - x) + (sy - y) * (sy - y) <= 900) continue;
                ASSERT_LT(i, boss->bulletCommandList.size()) << f << " " << j;
                const auto r = bullet(i++);
                EXPECT_FLOAT_EQ(r.x, x) << j;
                EXPECT_FLOAT_EQ(r.y, y) << j;
                EXPECT_FLOAT_EQ(r.moveAngle, static_cast<float>(270 + e)) << j;
                EXPECT_FLOAT_EQ(r.moveAngle2, r.moveAngle) << j;
                EXPECT_NEAR(r.speedLimit2, k.B + 0.1 * s, 1e-6) << j;
                EXPECT_EQ(r.bulletType, kEnemyBulletSmallStarRed);
                EXPECT_FLOAT_EQ(r.speed, 0.5f);
                EXPECT_EQ(r.phaseDelay, 50);
                EXPECT_EQ(r.phaseFrames, 10);
                EXPECT_FLOAT_EQ(r.speed2, 0.5f);
                EXPECT_FLOAT_EQ(r.accel2, 0.01f);
                EXPECT_EQ(r.outCheckDelay, 100);
                EXPECT_EQ(r.volleyWait, 1);
                EXPECT_EQ(r.wayCount, 1);
                EXPECT_EQ(r.volleyCount, 1);
            }
            EXPECT_EQ(i, boss->bulletCommandList.size()) << f;
            if (row == 0) {
                EXPECT_LT(i - before, static_cast<size_t>(k.M)) << "the star on the ship is left out";
            }
        }
        EXPECT_EQ(frames, (std::vector<int>{120, 120 + k.P})) << k.level;
        EXPECT_TRUE(rep.inStep()) << k.level;
    }
}

class Stage22SoundsTest : public FileSoundsTest<Stage22RecordsTest> {
protected:
    // The frames 0 .. `to` - 1 on which a boon sounded in the log.
    std::vector<int> boonFrames(const eng::RecordingAudioEngine* log, int to) {
        std::vector<int> frames;
        for (int f = 0; f < to; ++f) {
            const size_t before = boons(log).size();
            callAt(f);
            if (boons(log).size() != before) frames.push_back(f);
        }
        return frames;
    }
};

TEST_F(Stage22SoundsTest, OrbitWheelBoonsAtTheBossVolume) {
    start(24, kLevelEasy);
    boss->seVolume = 0.25f;
    EXPECT_EQ(boonFrames(engineLog, 610), (std::vector<int>{0, 300, 600}));
    EXPECT_EQ(boons(engineLog).front(), 0.25f);
    EXPECT_TRUE(boons(simpleLog).empty());
}

TEST_F(Stage22SoundsTest, AnchorBoonsAtFullGainAndNotForSkippedSlots) {
    start(26, kLevelEasy);
    boss->seVolume = 0.25f;
    // Normal: cycles of 300, drops every 60 up to 179; the two-anchor row
    // of the second cycle skips its third slot.
    boss->selectLevelNum = kLevelNormal;
    EXPECT_EQ(boonFrames(simpleLog, 900), (std::vector<int>{260, 320, 380, 560, 620, 860}));
    EXPECT_EQ(boons(simpleLog).front(), 1.0f);
    EXPECT_TRUE(boons(engineLog).empty());
}

}  // namespace
