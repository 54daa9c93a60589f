// Fingerprints of the stage-1 boss bodies in a real headless play scene: the
// frames each phase first fires on, records per emission and the phase's own
// alternations, called the way the boss driver calls them.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "../enemies/enemy_scene_fixture.h"
#include "enemies/enemy.h"
#include "patterns/pattern_kit.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "shots/enemy_bullet_kind.h"

namespace {

// Records appended on one call.
struct Emission { size_t bullets = 0, lasers = 0, beams = 0, moves = 0; };

// The shared play-scene fixture, spawning stopped; the bosses here are bare
// enemies the test calls directly.
class Stage01PatternsTest : public EnemySceneTest {
protected:
    void TearDown() override {
        boss = nullptr;
        EnemySceneTest::TearDown();
    }
    // A fresh boss of the kind in the phase, at its home position.
    Enemy& start(int kind, int phase, int level, int chara = 11) {
        boss = bareBoss(kind, phase, level);
        boss->selectCharaNum = chara;
        return *boss;
    }
    // Calls the stage function for frames f = 0 .. n - 1, as the driver does.
    std::map<int, Emission> run(int n) {
        std::map<int, Emission> out;
        for (int i = 0; i < n; ++i) {
            const Emission before = count();
            boss->setBossBullet11();
            const Emission after = count();
            Emission e{after.bullets - before.bullets, after.lasers - before.lasers, after.beams - before.beams,
                       after.moves - before.moves};
            if (e.bullets || e.lasers || e.beams || e.moves) out[boss->patternFrame] = e;
            ++boss->patternFrame;
        }
        return out;
    }
    Emission count() const {
        return {boss->bulletCommandList.size(), boss->laserCommandList.size(), boss->beamCommandList.size(),
                boss->moveCommandList.size()};
    }
    static std::vector<int> bulletFrames(const std::map<int, Emission>& m) {
        std::vector<int> v;
        for (const auto& [f, e] : m) {
            if (e.bullets) v.push_back(f);
        }
        return v;
    }

    eng::RefPtr<Enemy> boss;
};

TEST_F(Stage01PatternsTest, FirstBossFansAndRingsKeepTheirClock) {
    start(kEnemyBossS01B1, 11, kLevelHard);
    const auto m = run(420);
    EXPECT_EQ(bulletFrames(m), (std::vector<int>{0, 15, 30, 45, 101, 210, 225, 240, 255, 301, 405}));
    EXPECT_EQ(m.at(0).bullets, 12u);  // Hard: 12 records per fan
    EXPECT_EQ(m.at(0).moves, 2u);     // the wander's wait and move
    EXPECT_EQ(m.at(101).bullets, 1u);
    // The first fan sweeps down from aim + A, the second up from aim - A.
    auto it = boss->bulletCommandList.begin();
    const float first = it->moveAngle;
    std::advance(it, 12);
    EXPECT_NEAR(first - it->moveAngle, 2 * 77, 1e-3);
}

TEST_F(Stage01PatternsTest, PhaseStartsRunBeforeTheirEmission) {
    // Lunatic's 85-frame windows: word 0 goes back to 0 at 255 before that ring.
    start(kEnemyBossS01B1, 12, kLevelLunatic);
    const auto m = run(320);
    EXPECT_EQ(bulletFrames(m), (std::vector<int>{0, 15, 30, 45, 60, 90, 105, 120, 135, 150, 180, 195, 210, 225,
                                                  240, 255, 270, 285, 300, 315}));
    auto ring = [&](int index) {
        auto it = boss->bulletCommandList.begin();
        std::advance(it, 24 * index);
        return *it;
    };
    EXPECT_EQ(ring(0).phaseFrames, 60);    // k = 0
    EXPECT_EQ(ring(4).phaseFrames, 12);    // k = 4
    EXPECT_EQ(ring(15).phaseFrames, 60);   // f = 255, reset first
    EXPECT_FLOAT_EQ(ring(1).moveAngle, 100);  // odd window turns counter-clockwise
}

TEST_F(Stage01PatternsTest, OpeningFramesOfEveryPhase) {
    // {kind, phase, level, frames} with the first bullet frames of the phase.
    struct Case { int kind, phase, level, upTo; std::vector<int> frames; };
    const Case cases[] = {
        {kEnemyBossS01B1, 14, kLevelEasy, 130, {0, 3, 15, 27, 39, 51, 63, 75, 87, 99, 100, 111, 121, 123}},
        {kEnemyBossS01B2, 12, kLevelEasy, 70, {0, 9, 18, 27, 36, 45, 54, 61, 63}},
        {kEnemyBossS01B3, 15, kLevelEasy, 40, {1, 19, 37}},
        {kEnemyBossS01B4, 11, kLevelEasy, 305, {301}},
        {kEnemyBossS01B5, 11, kLevelEasy, 125, {0, 18, 36, 54, 72, 90, 108, 121}},
        {kEnemyBossS01B6, 16, kLevelEasy, 110, {0, 30, 60, 90}},
        {kEnemyBossS01B7, 11, kLevelEasy, 40, {0, 3, 30, 33}},
        {kEnemyBossS01B7, 17, kLevelEasy, 30, {0, 9, 18, 27}},
    };
    for (const Case& c : cases) {
        start(c.kind, c.phase, c.level);
        EXPECT_EQ(bulletFrames(run(c.upTo + 1)), c.frames) << c.kind << " phase " << c.phase;
    }
}

TEST_F(Stage01PatternsTest, FourthBossCrossesAndSpellHandOver) {
    start(kEnemyBossS01B4, 11, kLevelHard);
    const auto m = run(250);
    ASSERT_EQ(m.at(0).beams, 4u);
    ASSERT_EQ(m.at(120).beams, 4u);
    EXPECT_EQ(m.count(240), 0u);
    EXPECT_FLOAT_EQ(boss->beamCommandList.front().angleSpeed2, 0.3f);
    EXPECT_FLOAT_EQ(boss->beamCommandList.back().angleSpeed2, -0.3f);
    // Spell phases are the character's: id 37 meets none, so nothing at all.
    for (int phase : {12, 14, 15}) {
        start(kEnemyBossS01B4, phase, kLevelHard, 37);
        EXPECT_TRUE(run(200).empty());
        EXPECT_EQ(boss->patternFrame, 200);
    }
}

TEST_F(Stage01PatternsTest, FreezeMakesTheFifthBossUntouchable) {
    start(kEnemyBossS01B5, 14, kLevelNormal);
    std::vector<int> untouchable;
    for (int f = 0; f < 460; ++f) {
        boss->setBossBullet11();
        if (!boss->hitIs || !boss->hitByShotIs) untouchable.push_back(f);
        ++boss->patternFrame;
    }
    ASSERT_EQ(untouchable.size(), 120u);
    EXPECT_EQ(untouchable.front(), 100);
    EXPECT_EQ(untouchable[59], 159);
    EXPECT_EQ(untouchable[60], 400);
}

TEST_F(Stage01PatternsTest, SurvivalClearDropsPendingVolleys) {
    start(kEnemyBossS01B6, 17, kLevelHard);
    const auto m = run(557);
    EXPECT_EQ(m.at(540).bullets, 8u + 15u + 15u);  // a burst just before the clear
    EXPECT_TRUE(boss->bulletCommandList.empty());   // cleared at 556
    EXPECT_EQ(boss->bulletVariable[11].i, 45);
}

TEST_F(Stage01PatternsTest, LifeStepsSwitchOnEveryCall) {
    // Sixth boss, phase 14: arrows slant from exactly half life on.
    for (int life : {600, 500}) {
        start(kEnemyBossS01B6, 14, kLevelEasy);
        boss->vitalityIni = 1000;
        boss->vitality = life;
        run(18 * 10);
        int slanted = 0;
        for (const auto& r : boss->bulletCommandList) {
            EXPECT_NEAR(r.moveAngle, 270, 5);
            if (r.moveAngle != 270) ++slanted;
        }
        if (life > 500) {
            EXPECT_EQ(slanted, 0);
        } else {
            EXPECT_GT(slanted, 0);
        }
    }
    // Seventh boss, phase 16 at Hard: ring sizes 12, 16, 20, 24 less every fourth.
    struct Case { int life; size_t records; };
    for (const Case c : {Case{900, 9}, Case{600, 12}, Case{400, 15}, Case{0, 18}}) {
        start(kEnemyBossS01B7, 16, kLevelHard);
        boss->vitalityIni = 1000;
        boss->vitality = c.life;
        const auto m = run(1);
        EXPECT_EQ(m.at(0).bullets, c.records) << c.life;
    }
}

TEST_F(Stage01PatternsTest, SeventhBossFiveStreamsOpenOnTheirFrames) {
    start(kEnemyBossS01B7, 17, kLevelNormal);
    const auto m = run(251);
    EXPECT_EQ(m.at(61).beams, 30u);
    EXPECT_EQ(m.at(153).bullets, 1u);  // large balls only (no knife pair at 153)
    EXPECT_EQ(m.at(250).bullets, 1u);
    EXPECT_EQ(m.at(0).bullets, 2u);
}

TEST_F(Stage01PatternsTest, UnknownLevelOrPhaseDoesNothing) {
    for (int kind = kEnemyBossS01B1; kind <= kEnemyBossS01B6; ++kind) {
        // The wander runs ahead of the level switch; nothing else does.
        start(kind, 11, 15);
        for (const auto& [f, e] : run(50)) EXPECT_EQ(e.bullets + e.lasers + e.beams, 0u) << kind << " " << f;
        start(kind, 19, kLevelNormal);
        EXPECT_TRUE(run(50).empty()) << kind;
    }
}

TEST_F(Stage01PatternsTest, WenloBodiesOpenOnTheirFrames) {
    // Characters picking each body in phase 12 (body 1: 11, body 2: 23, body 3: 29),
    // 14 (body 4: 21) and 15 (body 5: 15).
    struct Case { int phase, chara; std::vector<int> bullets; std::vector<int> lasers; bool moves; };
    const Case cases[] = {
        {12, 11, {0, 8, 30, 38}, {}, true},
        {12, 23, {1}, {0}, false},
        {12, 29, {0, 3, 6, 9, 12, 15, 21}, {}, false},  // A: 0..17, B: 3..26
        {14, 21, {0, 15, 30}, {}, true},
        {15, 15, {0, 18, 36}, {}, true},
    };
    for (int level = kLevelEasy; level <= kLevelLunatic; ++level) {
        for (const Case& c : cases) {
            start(kEnemyBossS01B4, c.phase, level, c.chara);
            const auto m = run(40);
            ASSERT_FALSE(m.empty());
            EXPECT_EQ(m.begin()->first, 0) << c.chara;
            EXPECT_EQ(m.at(0).moves != 0, c.moves) << c.chara;
            if (level == kLevelEasy) {
                EXPECT_EQ(bulletFrames(m), c.bullets) << c.chara;
                std::vector<int> lasers;
                for (const auto& [f, e] : m) {
                    if (e.lasers) lasers.push_back(f);
                }
                EXPECT_EQ(lasers, c.lasers) << c.chara;
            }
        }
    }
    // Body 5's burst comes at 91.
    start(kEnemyBossS01B4, 15, kLevelEasy, 16);
    const auto m = run(92);
    EXPECT_EQ(boss->bulletCommandList.back().bulletType, kEnemyBulletBeanPurple);
    EXPECT_EQ(m.at(91).bullets, 1u);
}

}  // namespace
