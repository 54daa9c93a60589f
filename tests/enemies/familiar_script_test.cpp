// The familiars' scripts, run frame by frame on a real play scene: on which
// frames each fires, how many records it appends, and where the moving ones
// go and when they vanish.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "enemy_scene_fixture.h"
#include "../patterns/random_replay.h"
#include "enemies/enemy.h"
#include "play/game_layer.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"

namespace {

struct Shot {
    int age;
    size_t bullets, lasers, beams;
};

struct Spawn {
    int id, level;
    int sp1 = 0, sp2 = 0, sp3 = 0;
    float x = 160, y = 300, angle = 270;
};

class FamiliarScriptTest : public PlaySceneTest {
protected:
    void TearDown() override {
        enemy = nullptr;
        PlaySceneTest::TearDown();
    }
    // Runs only the familiar's script (its clock advanced as the step does)
    // and notes every frame on which it appended records; the records are
    // kept in `last` and then taken away.
    std::vector<Shot> run(const Spawn& s, int frames) {
        enemy = Enemy::createEnemy(kEnemy01, s.id, s.x, s.y, s.angle, 1000, 0, false, 60, s.sp1, s.sp2, s.sp3, 0,
                                   kEnemyBulletFairy1);
        EXPECT_NE(enemy, nullptr);
        if (!enemy) return {};
        enemy->selectLevelNum = s.level;
        std::vector<Shot> shots;
        for (int a = 0; a < frames; ++a) {
            enemy->update2();
            if (!enemy->bulletCommandList.empty() || !enemy->laserCommandList.empty() ||
                !enemy->beamCommandList.empty()) {
                shots.push_back({enemy->age, enemy->bulletCommandList.size(), enemy->laserCommandList.size(),
                                 enemy->beamCommandList.size()});
                lastBullets = enemy->bulletCommandList;
                lastBeams = enemy->beamCommandList;
            }
            if (enemy->finishSetFlg && vanishedAt < 0) vanishedAt = enemy->age;
            enemy->bulletCommandList.clear();
            enemy->laserCommandList.clear();
            enemy->beamCommandList.clear();
            ++enemy->age;
        }
        return shots;
    }

    eng::RefPtr<Enemy> enemy;
    std::list<Enemy::CreateBulletCommand> lastBullets;
    std::list<Enemy::CreateBeamCommand> lastBeams;
    int vanishedAt = -1;
};

constexpr int E = 11, N = 12, H = 13, L = 14;

// Firing windows and record counts, counted from the script tables.
TEST_F(FamiliarScriptTest, FiringFramesAndRecordCounts) {
    struct Case {
        Spawn spawn;
        int frames;
        size_t fires;
        int first, last;
        size_t bullets, lasers, beams;  // of the first firing frame
    };
    const Case cases[] = {
        // stages 2 to 5
        {{1020302, E}, 300, 13, 0, 144, 4, 0, 0},                     // every 12 until it vanishes at 150
        {{1020302, E, 0, 0, 0, 160, 600}, 300, 0, -1, -1, 0, 0, 0},   // off the screen: nothing
        {{1020304, L}, 400, 1, 60, 60, 2, 0, 0},                      // big ball and ring
        {{1020304, L, 0, 0, 0, 160, 600}, 400, 1, 60, 60, 1, 0, 0},   // off the screen: only the ring
        {{1020305, N}, 400, 8, 0, 84, 2, 0, 0},
        {{10306106, H, 4}, 400, 11, 180, 240, 1, 0, 0},
        {{10306106, E, 4}, 400, 6, 150, 210, 1, 0, 0},
        {{1040304, N, 0, 0, 0, -10, 300}, 100, 1, 0, 0, 1, 0, 1},     // outside: ring and cross at once
        {{1050202, L}, 600, 0, -1, -1, 0, 0, 0},
        {{1050301, L, 1}, 300, 20, 60, 174, 0, 1, 0},
        {{1050301, E, 0}, 300, 7, 60, 168, 0, 1, 0},
        // stages 7 and 8
        {{1070403, L}, 300, 75, 1, 297, 1, 0, 0},
        {{1070405, E}, 300, 14, 61, 295, 3, 0, 0},
        {{1070405, L}, 300, 40, 61, 295, 6, 0, 0},
        {{1070607, E, 0}, 500, 4, 91, 451, 3, 0, 0},                  // rows of birds
        {{1070607, N, 1}, 500, 4, 93, 453, 1, 0, 0},                  // human fans
        {{1070607, H, 2}, 500, 6, 95, 495, 12, 0, 0},                 // rice from both edges
        {{1080202, N}, 400, 12, 0, 220, 1, 0, 0},
        {{1080202, N, 0, 0, 0, 160, 45}, 400, 0, -1, -1, 0, 0, 0},    // too low: only the sound
        // stages 9 and 10
        {{1090401, L}, 1000, 60, 30, 620, 1, 0, 0},
        {{1090403, E}, 1000, 27, 30, 264, 1, 0, 0},
        {{1090402, N, 0, 1}, 400, 1, 140, 140, 0, 0, 4},
        {{1090404, N, 2}, 400, 4, 0, 180, 1, 0, 0},
        {{1957, L}, 300, 0, -1, -1, 0, 0, 0},
        {{1100702, N}, 60, 3, 0, 40, 1, 0, 0},
        {{1100702, N, 0, 0, 0, 160, 30}, 60, 0, -1, -1, 0, 0, 0},     // below the strip: silent
        {{110040501, L, 1}, 200, 0, -1, -1, 0, 0, 0},
        {{1090704, E, 1}, 400, 3, 65, 90, 1, 0, 0},
        {{1090704, L, 1}, 400, 3, 230, 255, 1, 0, 0},
        {{1100704, L, 0, 0, 0, 160, 45}, 100, 1, 1, 1, 0, 0, 8},      // beams on its first frame at the bottom
        {{1100704, H, 0, 0, 0, 160, 45}, 100, 0, -1, -1, 0, 0, 0},
        // the extra-stage boss
        {{1210116, L, 0}, 100, 13, 0, 96, 2, 0, 0},
        {{1210116, L, 1}, 100, 0, -1, -1, 0, 0, 0},                   // not the row's chosen member
        {{12101181, E, 0, 0}, 400, 4, 60, 225, 1, 0, 0},
        {{12101182, L, 0, 1}, 400, 9, 60, 220, 1, 0, 0},              // stops 20 frames before the others
        {{12101183, H, 0, 2}, 400, 5, 60, 240, 1, 0, 0},
        {{12101184, N, 0, 3}, 400, 2, 60, 160, 1, 0, 0},
        {{12101184, 15, 0, 3}, 400, 0, -1, -1, 0, 0, 0},              // no such level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spawn.id << " level " << c.spawn.level << " sp1 " << c.spawn.sp1
                                        << " y " << c.spawn.y);
        const std::vector<Shot> s = run(c.spawn, c.frames);
        ASSERT_EQ(s.size(), c.fires);
        if (s.empty()) continue;
        EXPECT_EQ(s.front().age, c.first);
        EXPECT_EQ(s.back().age, c.last);
        EXPECT_EQ(s.front().bullets, c.bullets);
        EXPECT_EQ(s.front().lasers, c.lasers);
        EXPECT_EQ(s.front().beams, c.beams);
    }
}

// The rice spray's speed is B + 0.1 n worked in double and stored as a float
// (in single precision some of the values land one bit off); its draws come
// colour, direction, speed. Sprays are run until every n has been seen.
TEST_F(FamiliarScriptTest, RiceSpraySpeedsAreWorkedInDouble) {
    struct Case { int level; double b; int c; };
    for (const Case k : {Case{E, 0.4, 6}, Case{N, 0.8, 6}, Case{H, 1.0, 8}, Case{L, 1.2, 8}}) {
        std::set<int> seen;
        for (uint64_t seed = 1; seed < 40 && seen.size() < static_cast<size_t>(k.c + 1); ++seed) {
            RandomReplay rp(seed);
            enemy = Enemy::createEnemy(kEnemy01, 10306106, 160, 300, 270, 1000, 0, false, 60, 4, 0, 0, 0,
                                       kEnemyBulletFairy1);
            ASSERT_NE(enemy, nullptr);
            enemy->selectLevelNum = k.level;
            for (int a = 0; a < 270; ++a) {
                enemy->update2();
                for (const auto& b : enemy->bulletCommandList) {
                    const int kind = rp.draw(0, 1);
                    rp.draw(1, 360);
                    const int n = rp.draw(0, k.c);
                    seen.insert(n);
                    EXPECT_EQ(b.bulletType, kind == 1 ? kEnemyBulletRice2Blue : kEnemyBulletRiceBlue);
                    EXPECT_EQ(b.speed, static_cast<float>(k.b + 0.1 * n)) << k.level << " n " << n;
                }
                ASSERT_TRUE(rp.inStep()) << a;
                enemy->bulletCommandList.clear();
                ++enemy->age;
            }
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(k.c + 1)) << k.level;
    }
}

TEST_F(FamiliarScriptTest, VanishAges) {
    struct Case {
        Spawn spawn;
        int age;
    };
    const Case cases[] = {
        {{1020302, N}, 150}, {{1020304, N}, 300}, {{1020305, N}, 400},
        {{1050301, N}, 200}, {{1090402, N}, 300}, {{1090401, N}, 900},
        {{1040304, N, 0, 0, 0, -10, 300}, 30},     // 30 frames after it left the field
        {{1100704, E, 0, 0, 0, 160, 45}, 60},      // a second after reaching the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawn.id);
        vanishedAt = -1;
        run(c.spawn, c.age + 5);
        EXPECT_EQ(vanishedAt, c.age);
        EXPECT_FALSE(enemy->isVisible());
        EXPECT_FALSE(enemy->hitIs);
    }
}

// The dash: out to the inner border, brace for 60 frames, then star rings
// every P frames of the dash, each ring ending on a doubled bullet.
TEST_F(FamiliarScriptTest, BorderDashRings) {
    // From the centre heading right it reaches x 282 on frame 61.
    std::vector<Shot> s = run({1090604, E, 0, 0, 0, 160, 260, 0}, 300);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].age, 122);
    EXPECT_EQ(s[1].age, 272);
    EXPECT_EQ(s[0].bullets, 13u + 9u);
    // Spawned outside the box it braces at once and dashes after a second.
    s = run({1090604, L, 0, 0, 0, 10, 260, 0}, 62);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].age, 61);
    EXPECT_EQ(s[0].bullets, 25u + 21u);
    ASSERT_GE(lastBullets.size(), 2u);
    const auto& last = lastBullets.back();
    const auto& beforeLast = *std::next(lastBullets.rbegin());
    EXPECT_EQ(last.x, beforeLast.x);
    EXPECT_EQ(last.moveAngle, beforeLast.moveAngle);
    EXPECT_EQ(last.volleyWait, 10);
}

TEST_F(FamiliarScriptTest, OrbitsAndStations) {
    // 1957 winds out of (160, 260) to radius 50 in 100 frames.
    run({1957, N}, 101);
    EXPECT_NEAR(std::hypot(enemy->getPositionX() - 160, enemy->getPositionY() - 260), 50.0, 1e-3);
    // The trio's members circle (160, 340) at radius 100 from frame 100 on.
    run({1070607, N, 2}, 150);
    EXPECT_NEAR(std::hypot(enemy->getPositionX() - 160, enemy->getPositionY() - 340), 100.0, 1e-3);
    // The burst anchors circle their two points; an unknown member sits at the corner.
    run({110040502, N, 2}, 50);
    EXPECT_NEAR(std::hypot(enemy->getPositionX() - 80, enemy->getPositionY() - 300), 30.0, 1e-3);
    run({110040501, N, 7}, 5);
    EXPECT_EQ(enemy->getPositionX(), 0);
    EXPECT_EQ(enemy->getPositionY(), 0);
    // A station member gets its ease, its stay and its exit; an unknown station only the wait.
    run({12101181, N, 0, 1}, 1);
    EXPECT_EQ(enemy->moveCommandList.size(), 4u);
    run({12101181, N, 0, 7}, 1);
    EXPECT_EQ(enemy->moveCommandList.size(), 1u);
    // The shuttles push a rest and a crossing every 300 frames.
    run({1070403, N}, 301);
    EXPECT_EQ(enemy->moveCommandList.size(), 4u);
}

// The cross of four beams is straight for sp2 1 and diagonal otherwise.
TEST_F(FamiliarScriptTest, BeamCrossDirections) {
    for (const int sp2 : {1, 2}) {
        run({1090402, H, 0, sp2}, 141);
        std::vector<float> aims;
        for (const auto& b : lastBeams) aims.push_back(b.aimAngle);
        const float base = sp2 == 1 ? 0.0f : 45.0f;
        EXPECT_EQ(aims, (std::vector<float>{base, base + 90, base + 180, base + 270}));
        EXPECT_EQ(lastBeams.front().beamType, sp2 == 1 ? kEnemyBeamRiceBlue : kEnemyBeamRiceRed);
    }
}

}  // namespace
