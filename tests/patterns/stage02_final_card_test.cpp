// Fingerprints of the last boss's final card: five 720-frame cycles of
// talisman windows around the fixed centre (160, 260), played call by call
// through the stage-2 pattern function in a real headless play scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <vector>

#include "enemies/enemy_scene_fixture.h"
#include "engine/base/random.h"
#include "patterns/stage02_kit.h"
#include "play/selection.h"

namespace {

struct Shot { int f; BulletRecord r; };

class Stage02FinalCardTest : public EnemySceneTest {
protected:
    // The card at the level from f = 0 to frames - 1; every record with the
    // frame of the call that appended it.
    std::vector<Shot> play(int level, int frames) {
        boss = eng::RefPtr<Enemy>(new Enemy());
        boss->enemyType = kEnemyBossS02B8;
        boss->bossPhase = 18;
        boss->selectLevelNum = level;
        boss->setPosition(eng::Vec2(160, 260));
        std::vector<Shot> out;
        for (int f = 0; f < frames; ++f) {
            if (f == 720) words719 = {boss->bulletVariable[0].i, boss->bulletVariable[1].i};
            const size_t before = boss->bulletCommandList.size();
            boss->setBossBullet12();
            auto it = boss->bulletCommandList.begin();
            std::advance(it, static_cast<long>(before));
            for (; it != boss->bulletCommandList.end(); ++it) out.push_back({f, *it});
            ++boss->patternFrame;
        }
        return out;
    }
    static std::vector<BulletRecord> at(const std::vector<Shot>& shots, int f) {
        std::vector<BulletRecord> v;
        for (const Shot& s : shots) {
            if (s.f == f) v.push_back(s.r);
        }
        return v;
    }
    static bool aimed(const BulletRecord& r) { return r.funcNo == 29; }

    eng::RefPtr<Enemy> boss;
    std::pair<int, int> words719{-1, -1};
};

constexpr int kLevels[4] = {kLevelEasy, kLevelNormal, kLevelHard, kLevelLunatic};
constexpr int kCardFrames = 3400;  // past the last firing at 3278

double radians(double degrees) { return degrees * M_PI / 180; }
float ringX(double r, double a) { return static_cast<float>(160 + r * std::cos(radians(a))); }
float ringY(double r, double a) { return static_cast<float>(260 + r * std::sin(radians(a))); }

TEST_F(Stage02FinalCardTest, WindowsFireOnTheEvenFramesOfTheirCycles) {
    // Per cycle: drifting talismans (four or six a firing: 110 + 125, then
    // 125 + 125 firings; the last cycle only window 9's 200) and halting ones
    // (emitters x the firings c < n with c mod M < b, for each window).
    struct Cycle { int plain, aimed; };
    struct Case { int level; Cycle cycles[5]; int at2880, at3130; };
    const Case cases[] = {
        {kLevelEasy,
         {{940, 2 * 20 + 2 * 22}, {940, 2 * 20 + 2 * 22}, {1500, 6 * 22}, {1500, 6 * 65}, {800, 400}}, 6, 6},
        {kLevelNormal,
         {{940, 2 * 28 + 2 * 32}, {940, 2 * 28 + 2 * 32}, {1500, 6 * 32}, {1500, 6 * 64}, {800, 400 + 2 * 14}}, 8, 6},
        {kLevelHard,
         {{940, 2 * 28 + 2 * 32}, {940, 2 * 42 + 2 * 48}, {1500, 6 * 48}, {1500, 6 * 95}, {800, 800 + 2 * 44}}, 10,
         8},
        {kLevelLunatic,
         {{940, 2 * 42 + 2 * 32}, {940, 2 * 56 + 2 * 64}, {1500, 6 * 48}, {1500, 6 * 110}, {800, 800 + 2 * 65}}, 10,
         8},
    };
    for (const Case& c : cases) {
        const auto shots = play(c.level, kCardFrames);
        Cycle got[5] = {};
        for (const Shot& s : shots) {
            EXPECT_EQ(s.f % 2, 0) << c.level;
            EXPECT_LT(s.f, 3279) << c.level;
            Cycle& cy = got[s.f / 720];
            (aimed(s.r) ? cy.aimed : cy.plain) += 1;
        }
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(got[i].plain, c.cycles[i].plain) << c.level << " cycle " << i;
            EXPECT_EQ(got[i].aimed, c.cycles[i].aimed) << c.level << " cycle " << i;
        }
        // f = 0: both windows with c = 0, every cadence holding.
        const auto first = at(shots, 0);
        ASSERT_EQ(first.size(), 12u) << c.level;
        const int kinds[12] = {24, 24, 25, 25, 24, 25, 19, 19, 19, 19, 19, 19};
        for (size_t i = 0; i < 12; ++i) EXPECT_EQ(first[i].bulletType, kinds[i]) << i;
        EXPECT_EQ(std::count_if(first.begin(), first.end(), aimed), 4);
        // From 220 only window 2 fires (c = 110 fails every cadence), from 940 only window 4.
        EXPECT_EQ(at(shots, 220).size(), 4u);
        EXPECT_EQ(at(shots, 250).size(), 0u);
        EXPECT_EQ(at(shots, 970).size(), 0u);
        // The last cycle: window 10 (not on Easy) beside window 9, then window 9 alone.
        EXPECT_EQ(at(shots, 2880).size(), static_cast<size_t>(c.at2880)) << c.level;
        EXPECT_EQ(at(shots, 3130).size(), static_cast<size_t>(c.at3130)) << c.level;
    }
}

TEST_F(Stage02FinalCardTest, EachDriftingTalismanDrawsItsOwnJitter) {
    // Emitter angles of the first firings: (f, level, the angles in record order).
    struct Spot { int f, level; std::vector<int> thetas; };
    const Spot spots[] = {
        {0, kLevelEasy, {45, 45, 225, 225, 0, 0, 180, 180}},
        {2, kLevelEasy, {47, 47, 227, 227, -2, -2, 177, 177}},  // 47.5 and -2.5 cut toward zero
        {2, kLevelHard, {48, 48, 228, 228, -3, -3, 176, 176}},
        {720, kLevelNormal, {135, 135, 315, 315, 90, 90, 270, 270}},
        {1440, kLevelLunatic, {180, 180, 300, 300, 420, 420, 0, 0, 120, 120, 240, 240}},
        {2882, kLevelHard, {228, 228, 408, 408}},
    };
    for (const int level : kLevels) {
        constexpr uint64_t kSeed = 12345;
        eng::Random::game().seed(kSeed);
        eng::Random replay(kSeed);
        const auto shots = play(level, kCardFrames);
        // One random(-6, 6) per drifting talisman, in record order, and no other draw.
        std::vector<std::pair<int, int>> thetas;  // (f, theta)
        size_t plain = 0;
        for (const Shot& s : shots) {
            if (aimed(s.r)) continue;
            ++plain;
            const int jitter = -6 + static_cast<int>(replay.next() % 13u);
            const float theta = s.r.moveAngle - static_cast<float>(jitter);
            ASSERT_EQ(theta, std::trunc(theta)) << level << " at " << s.f;
            thetas.push_back({s.f, static_cast<int>(theta)});
        }
        EXPECT_EQ(eng::Random::game().drawCount() - replay.drawCount(), 0u) << level;
        EXPECT_EQ(replay.drawCount(), plain);
        for (const Spot& sp : spots) {
            if (sp.level != level) continue;
            std::vector<int> got;
            for (const auto& [f, t] : thetas) {
                if (f == sp.f) got.push_back(t);
            }
            EXPECT_EQ(got, sp.thetas) << level << " at " << sp.f;
        }
    }
    // Words 0 and 1 stood at 110 and 125 until the reset at 720.
    EXPECT_EQ(words719, (std::pair<int, int>{110, 125}));
}

TEST_F(Stage02FinalCardTest, HaltingTalismansOfAWindowSetOffTogether) {
    // The window's first firing + B: windows 1 and 2, 3 and 4, 5 and 6, 7 and 8, 10 and 9.
    const std::set<int> releases[5] = {{360, 340}, {1060}, {1740}, {2460}, {3330, 3420}};
    for (const int level : kLevels) {
        const auto shots = play(level, kCardFrames);
        int together = 0, cut = 0;
        for (const Shot& s : shots) {
            if (!aimed(s.r)) {
                EXPECT_EQ(s.r.funcParam1, 90);
                EXPECT_EQ(s.r.funcParam2, 0);
                continue;
            }
            const std::set<int>& rel = releases[s.f / 720];
            if (rel.count(s.f + s.r.funcParam1 + s.r.funcParam2)) {
                ++together;
            } else {
                // Too long a flight: the halt is a single frame.
                EXPECT_EQ(s.r.funcParam2, 1) << level << " at " << s.f;
                EXPECT_GT(s.f + s.r.funcParam1, *rel.begin()) << level << " at " << s.f;
                ++cut;
            }
        }
        EXPECT_GT(together, 0);
        EXPECT_GT(cut, 0);
    }
}

TEST_F(Stage02FinalCardTest, TemplatesAndTargets) {
    struct Flight { float speed, accel2, limit2; };
    struct Case { int level; Flight main, fifth, last; float rho; };
    const Case cases[] = {
        {kLevelEasy, {1, 0.02f, 1.5f}, {1, 0.02f, 1.5f}, {}, 52},
        {kLevelNormal, {1, 0.02f, 2}, {1, 0.02f, 2}, {1, 0.04f, 1}, 28},
        {kLevelHard, {1.5f, 0.02f, 2.5f}, {1.5f, 0.02f, 2.8f}, {1.5f, 0.04f, 1}, 21},
        {kLevelLunatic, {1.5f, 0.02f, 3}, {1.5f, 0.02f, 3}, {1.5f, 0.04f, 1}, 14},
    };
    auto expectFlight = [](const BulletRecord& r, const Flight& t, int level) {
        EXPECT_FLOAT_EQ(r.angleRange2, t.speed) << level;
        EXPECT_FLOAT_EQ(r.accel2, t.accel2) << level;
        EXPECT_FLOAT_EQ(r.speedLimit2, t.limit2) << level;
        EXPECT_TRUE(r.bombNoVanishFlg);
        EXPECT_FLOAT_EQ(r.speed, 0.5f);
        EXPECT_EQ(r.outCheckDelay, 200);
        EXPECT_EQ(r.wayCount, 1);
        EXPECT_EQ(r.phaseDelay, -1);
        EXPECT_EQ(r.volleyCount, 1);
        EXPECT_EQ(r.blend, 0);
    };
    for (const Case& c : cases) {
        const auto shots = play(c.level, 3242);
        // Window 1, c = 0: from ring(220, 45) to ring(110 + 70, 45), straight inward.
        const auto first = at(shots, 0);
        expectFlight(first[0], c.main, c.level);
        EXPECT_NEAR(first[0].x, ringX(220, 45), 1e-3);
        EXPECT_NEAR(first[4].x, first[0].x, 1e-3);
        EXPECT_NEAR(first[4].moveAngle, 225, 1e-2);
        EXPECT_FLOAT_EQ(first[4].moveAngle2, 225);
        EXPECT_NEAR(first[4].funcParam1, 40 / c.main.speed, 1);
        EXPECT_NEAR(first[4].funcParam2, 360 - 40 / c.main.speed, 1);
        expectFlight(first[4], c.main, c.level);
        // Window 7, c = 0: to (160, 425), then along the circle of radius rho
        // round the centre: toward (160 - rho, 260).
        const auto swirl = at(shots, 2160);
        ASSERT_EQ(swirl.size(), 18u);
        EXPECT_NEAR(swirl[6].moveAngle, 270, 1e-2);
        EXPECT_NEAR(swirl[6].moveAngle2, 180 + std::atan2(165, c.rho) * 180 / M_PI, 1e-2) << c.level;
        // Window 8 turns the other way: from ring(165, 45) toward ring(rho, 315).
        const double w8 = std::atan2(ringY(c.rho, 315) - ringY(165, 45), ringX(c.rho, 315) - ringX(165, 45));
        EXPECT_NEAR(swirl[15].moveAngle2, w8 * 180 / M_PI + 360, 1e-2) << c.level;
        const auto last = at(shots, 2880);
        expectFlight(last[0], c.fifth, c.level);
        // Window 9, c = 1: the halting talismans leave from 228.5, the drifting
        // ones from 228; Hard and Lunatic fire a second, silent pass from there.
        const auto second = at(shots, 2882);
        const bool twice = c.level == kLevelHard || c.level == kLevelLunatic;
        EXPECT_EQ(second.size(), c.level == kLevelEasy ? 6u : twice ? 10u : 8u) << c.level;
        EXPECT_NEAR(second[0].x, ringX(240, 228), 1e-3);
        EXPECT_NEAR(second[4].x, ringX(240, 228.5), 1e-3);
        if (twice) {
            EXPECT_FLOAT_EQ(second[6].x, second[4].x);
            EXPECT_EQ(second[6].bulletType, kEnemyBulletTalismanBlue);
            EXPECT_TRUE(aimed(second[6]));
            // c = 180: the first pass aims at radius 140 + 70 sin(90 + 1.75c),
            // the second at 140 + 70 sin(90 + 2c), both at 225 + 3c.
            const auto late = at(shots, 2880 + 2 * 180);
            ASSERT_EQ(late.size(), 8u);
            const double fromX = ringX(240, 225 + 3.5 * 180), fromY = ringY(240, 225 + 3.5 * 180);
            for (const auto& [index, freq] : {std::pair{4, 1.75}, std::pair{6, 2.0}}) {
                const double r2 = 140 + 70 * std::sin(radians(90 + freq * 180));
                const double a = std::atan2(ringY(r2, 225 + 540) - fromY, ringX(r2, 225 + 540) - fromX) * 180 / M_PI;
                EXPECT_NEAR(late[static_cast<size_t>(index)].moveAngle, a < 0 ? a + 360 : a, 1e-2) << c.level;
            }
        }
        if (c.level == kLevelEasy) continue;
        // Window 10, c = 0: red, no drifting pair; from ring(240, 45) to
        // ring(160, 45), then at the centre.
        const BulletRecord& red = last[last.size() - 2];
        EXPECT_EQ(red.bulletType, kEnemyBulletTalismanRed);
        expectFlight(red, c.last, c.level);
        EXPECT_NEAR(red.moveAngle2, 225, 1e-2);
        EXPECT_NEAR(red.funcParam1, 80 / c.last.speed, 1);
        EXPECT_EQ(red.funcParam1 + red.funcParam2, 450);
    }
}

}  // namespace
