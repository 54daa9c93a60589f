// The familiars' scripts, run frame by frame on a real play scene: on which
// frames each fires, how many records it appends, and where the moving ones
// go and when they vanish.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "enemy_scene_fixture.h"
#include "patterns/random_replay.h"
#include "enemies/enemy.h"
#include "play/game_layer.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_laser.h"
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

class FamiliarScriptTest : public EnemySceneTest {
protected:
    void TearDown() override {
        enemy = nullptr;
        EnemySceneTest::TearDown();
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
        if (replaySeed) replay.emplace(*replaySeed);
        std::vector<Shot> shots;
        volleys.clear();
        for (int a = 0; a < frames; ++a) {
            enemy->update2();
            if (!enemy->bulletCommandList.empty() || !enemy->laserCommandList.empty() ||
                !enemy->beamCommandList.empty()) {
                shots.push_back({enemy->age, enemy->bulletCommandList.size(), enemy->laserCommandList.size(),
                                 enemy->beamCommandList.size()});
                lastBullets = enemy->bulletCommandList;
                lastLasers = enemy->laserCommandList;
                lastBeams = enemy->beamCommandList;
                volleys.push_back({lastBullets, lastLasers, lastBeams, enemy->getPosition(),
                                   game->getAngleToMyShip(enemy->getPositionX(), enemy->getPositionY())});
            }
            if (enemy->finishSetFlg && vanishedAt < 0) vanishedAt = enemy->age;
            enemy->bulletCommandList.clear();
            enemy->laserCommandList.clear();
            enemy->beamCommandList.clear();
            ++enemy->age;
        }
        return shots;
    }

    // The records of one firing frame, with where the familiar stood and the
    // direction to the ship from there.
    struct Volley {
        std::list<Enemy::CreateBulletCommand> bullets;
        std::list<Enemy::CreateLaserCommand> lasers;
        std::list<Enemy::CreateBeamCommand> beams;
        eng::Vec2 at;
        float aim;
    };

    eng::RefPtr<Enemy> enemy;
    std::vector<Volley> volleys;
    std::optional<uint64_t> replaySeed;
    std::optional<RandomReplay> replay;
    std::list<Enemy::CreateLaserCommand> lastLasers;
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
        // spiralling from 30 it is over the field at 301 and 551: balls every 100, lasers every 250
        {{1080204, N, 0, 0, 0, 160, 300, 30}, 560, 5, 300, 551, 1, 0, 0},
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


// What a table row can say about one record, whatever its list. A member left
// at its default is not checked.
constexpr float kAny = NAN;
constexpr int kAnyInt = INT_MIN;
struct Want {
    size_t at = 0;  // record of the volley: bullets first, then lasers, then beams
    int look = 0;   // 0 the first volley, 1 the second
    int kind = kAnyInt;
    float dir = kAny;  // moveAngle (a beam's aimAngle), from the aim when `aimed`
    bool aimed = false;
    float step = kAny;  // the record's direction in the second volley less that in the first
    float speed = kAny, accel = kAny, limit = kAny;
    int ways = kAnyInt;
    float spread = kAny;
    int delay = kAnyInt;   // phaseDelay; a beam's startDelay
    int frames = kAnyInt;  // phaseFrames; a beam's growFrames
    int full = kAnyInt;    // a beam's fullFrames
    float length = kAny;   // a laser's lengthTarget; a beam's beamLength
    float speed2 = kAny, accel2 = kAny, limit2 = kAny;
    float x = kAny, y = kAny;
    float off = kAny, offDir = kAny;  // the origin's distance from the familiar, and its direction (from the aim when `aimed`)
    int wait = kAnyInt;               // volleyWait
    int volleys = kAnyInt, interval = kAnyInt;
    float volleySpeed = kAny;
    int volleyTurn = kAnyInt;
    int outCheck = kAnyInt;
    float turn = kAny;  // angleSpeed
    int func = kAnyInt;
    int blend = kAnyInt;
};

// One record of any list, in the members the rows use.
struct Seen {
    int kind = 0, ways = 0, delay = 0, frames = 0, full = 0, wait = 0, volleys = 0, interval = 0, volleyTurn = 0,
        outCheck = 0, func = 0, blend = 0;
    float dir = 0, speed = 0, accel = 0, limit = 0, spread = 0, length = 0, speed2 = 0, accel2 = 0, limit2 = 0, x = 0,
          y = 0, volleySpeed = 0, turn = 0;
};

template <class List>
const auto* nth(const List& l, size_t i) {
    return i < l.size() ? &*std::next(l.begin(), static_cast<std::ptrdiff_t>(i)) : nullptr;
}

std::optional<Seen> seen(const std::list<Enemy::CreateBulletCommand>& bullets,
                         const std::list<Enemy::CreateLaserCommand>& lasers,
                         const std::list<Enemy::CreateBeamCommand>& beams, size_t i) {
    if (const auto* c = nth(bullets, i)) {
        return Seen{c->bulletType,   c->wayCount,  c->phaseDelay,   c->phaseFrames, 0,        c->volleyWait,
                    c->volleyCount,  c->volleyInterval, c->volleyAngleStep, c->outCheckDelay, c->funcNo, c->blend,
                    c->moveAngle,    c->speed,     c->accel,        c->speedLimit,  c->waySpread, 0,
                    c->speed2,       c->accel2,    c->speedLimit2,  c->x,           c->y,     c->volleySpeedStep,
                    c->angleSpeed};
    }
    i -= bullets.size();
    if (const auto* c = nth(lasers, i)) {
        return Seen{c->laserType, c->wayCount, c->phaseDelay, c->phaseFrames, 0, c->volleyWait, c->volleyCount,
                    c->volleyInterval, c->volleyAngleStep, c->outCheckDelay, c->funcNo, c->blend, c->moveAngle,
                    c->speed, c->accel, c->speedLimit, c->waySpread, c->lengthTarget, c->speed2, c->accel2,
                    c->speedLimit2, c->x, c->y, 0, 0};
    }
    i -= lasers.size();
    if (const auto* c = nth(beams, i)) {
        return Seen{c->beamType, c->wayCount, c->startDelay, c->growFrames, c->fullFrames, c->volleyWait,
                    c->volleyCount, c->volleyInterval, c->volleyAngleStep, c->outCheckDelay, c->funcNo, c->blend,
                    c->aimAngle, c->speed, c->accel, c->speedLimit, c->waySpread, c->beamLength, c->speed2, c->accel2,
                    c->speedLimit2, c->x, c->y, 0, 0};
    }
    return std::nullopt;
}

void expectFloat(float want, float got, const char* what) {
    if (!std::isnan(want)) {
        EXPECT_NEAR(got, want, 1e-3) << what;
    }
}
void expectInt(int want, int got, const char* what) {
    if (want != kAnyInt) {
        EXPECT_EQ(got, want) << what;
    }
}

// The first two volleys of every familiar at every level, from the script
// tables: the frames (and so the period), the records, and the members of one
// record. Random members are left to the replay table below.
TEST_F(FamiliarScriptTest, FirstTwoVolleys) {
    struct Row {
        Spawn spawn;
        int first, second;  // ages of the first two firing frames; -1 none
        size_t records;     // of the volley the row looks at
        Want w;
    };
    using namespace std;
    constexpr float A = 270;  // the spawn direction
    const Row rows[] = {
        // stages 2 to 5: the wedge trail, pairs two frames apart, the second to a lower limit
        {{1020302, E}, 0, 12, 4, {.kind = kEnemyBulletWedgeYellow, .speed = 0.1f, .accel = 0, .ways = 1, .delay = 60,
                                  .frames = 30, .speed2 = 0.1f, .accel2 = 0.01f, .limit2 = 2.0f, .wait = 0, .volleys = 1,
                                  .outCheck = 1}},
        {{1020302, N}, 0, 10, 4, {.at = 1, .limit2 = 1.6f, .wait = 2}},
        {{1020302, H}, 0, 8, 4, {.at = 3, .kind = kEnemyBulletWedgeYellow, .limit2 = 1.6f, .wait = 2}},
        {{1020302, L}, 0, 6, 4, {.at = 2, .limit2 = 2.0f, .wait = 0}},
        // the aimed big ball, then the slowing ring
        {{1020304, E}, 60, -1, 2, {.kind = kEnemyBulletBigBallRed, .dir = 0, .aimed = true, .speed = 1.5f, .ways = 1,
                                   .volleys = 1, .blend = 1}},
        {{1020304, N}, 60, -1, 2, {.kind = kEnemyBulletBigBallRed, .speed = 1.8f, .volleys = 1}},
        {{1020304, H}, 60, -1, 2, {.speed = 2.5f, .volleys = 2, .interval = 4, .volleySpeed = -0.5f}},
        {{1020304, L}, 60, -1, 2, {.speed = 3.0f, .volleys = 2, .interval = 4, .volleySpeed = -0.8f}},
        {{1020304, E}, 60, -1, 2, {.at = 1, .kind = kEnemyBulletRingRed, .dir = 0, .aimed = true, .speed = 3,
                                   .accel = -0.05f, .limit = 1.0f, .ways = 5, .spread = 40, .blend = 0}},
        {{1020304, N}, 60, -1, 2, {.at = 1, .limit = 1.5f, .ways = 7, .spread = 25}},
        {{1020304, H}, 60, -1, 2, {.at = 1, .limit = 2.0f, .ways = 11, .spread = 18}},
        {{1020304, L}, 60, -1, 2, {.at = 1, .dir = 0, .aimed = true, .limit = 2.0f, .ways = 13, .spread = 15}},
        // rice pairs opening by k per shot
        {{1020305, E}, 0, 18, 2, {.kind = kEnemyBulletRice2Red, .dir = A, .step = 42, .speed = 3.5f, .accel = -0.1f,
                                  .limit = 0.6f, .ways = 1}},
        {{1020305, N}, 0, 12, 2, {.at = 1, .dir = A, .step = -28, .limit = 1.0f}},
        {{1020305, H}, 0, 9, 2, {.dir = A, .step = 21, .limit = 1.2f}},
        {{1020305, L}, 0, 6, 2, {.at = 1, .step = -14, .limit = 1.5f}},
        // random rice sprays, sp1 4
        {{10306106, E, 4}, 150, 162, 1, {.ways = 1, .volleys = 1}},
        {{10306106, N, 4}, 150, 158, 1, {}},
        {{10306106, H, 4}, 180, 186, 1, {}},
        {{10306106, L, 4}, 200, 204, 1, {}},
        // out of the field on its first frame: the shell ring and the beam cross
        {{1040304, E, 0, 0, 0, -10}, 0, -1, 2, {.kind = kEnemyBulletShellBlue, .dir = 90, .speed = 1.0f, .ways = 10,
                                                .spread = -1}},
        {{1040304, N, 0, 0, 0, -10}, 0, -1, 2, {.speed = 1.2f, .ways = 20}},
        {{1040304, H, 0, 0, 0, -10}, 0, -1, 2, {.speed = 1.5f, .ways = 24}},
        {{1040304, L, 0, 0, 0, -10}, 0, -1, 2, {.speed = 1.5f, .ways = 30}},
        {{1040304, L, 0, 0, 0, -10}, 0, -1, 2, {.at = 1, .kind = kEnemyBeamBlue, .dir = 45, .ways = 4, .spread = -1,
                                                .delay = 60, .frames = 30, .full = 120, .length = 40, .outCheck = 240,
                                                .blend = 1}},
        // its field test, edge by edge: just outside fires, the edge itself does not
        {{1040304, N, 0, 0, 0, 320.5f}, 0, -1, 2, {}},
        {{1040304, N, 0, 0, 0, -0.5f}, 0, -1, 2, {}},
        {{1040304, N, 0, 0, 0, 160, 480.5f}, 0, -1, 2, {}},
        {{1040304, N, 0, 0, 0, 160, 39.5f}, 0, -1, 2, {}},
        {{1040304, N, 0, 0, 0, 320}, -1, -1, 0, {}},
        {{1040304, N, 0, 0, 0, 0}, -1, -1, 0, {}},
        {{1040304, N, 0, 0, 0, 160, 480}, -1, -1, 0, {}},
        {{1040304, N, 0, 0, 0, 160, 40}, -1, -1, 0, {}},
        // the laser sweep from its side
        {{1050301, E, 1}, 60, 78, 1, {.kind = kEnemyLaserRiceRed, .dir = A + 90, .step = -54, .speed = 1.5f, .ways = 1,
                                     .length = 9}},
        {{1050301, N, 0}, 60, 72, 1, {.kind = kEnemyLaserRiceBlue, .dir = A - 90, .step = 36, .speed = 2.0f,
                                     .length = 10}},
        {{1050301, H, 1}, 60, 68, 1, {.dir = A + 90, .step = -18, .speed = 2.5f, .length = 10}},
        {{1050301, L, 0}, 60, 66, 1, {.dir = A - 90, .step = 18, .speed = 3.0f, .length = 12}},
        // stages 7 and 8: kunai triads from a = 1
        {{1070403, E}, 1, 13, 1, {.kind = kEnemyBulletKunaiBlue, .dir = 90, .speed = 0.01f, .accel = 0.01f,
                                  .limit = 1.0f, .ways = 3, .spread = -1}},
        {{1070403, N}, 1, 9, 1, {.limit = 1.2f}},
        {{1070403, H}, 1, 7, 1, {.limit = 1.5f}},
        {{1070403, L}, 1, 5, 1, {.limit = 1.8f}},
        // the tiny-ball sweeps from a = 61
        {{1070405, E}, 61, 79, 3, {.kind = kEnemyBulletTinyBall2Blue, .ways = 3, .spread = -1}},
        {{1070405, N}, 61, 73, 4, {}},
        {{1070405, H}, 61, 70, 5, {}},
        {{1070405, L}, 61, 67, 6, {}},
        // the trio: birds along the top, humans from a corner, rice from both edges
        {{1070607, E, 0}, 91, 151, 3, {.kind = kEnemyBulletBird, .speed = 0.3f, .ways = 1, .delay = 40, .frames = 40,
                                      .speed2 = 0.3f, .accel2 = 0.01f, .y = 500, .outCheck = 60}},
        {{1070607, N, 0}, 91, 151, 6, {.accel2 = 0.01f}},
        {{1070607, H, 0}, 91, 151, 8, {.accel2 = 0.02f}},
        {{1070607, L, 0}, 91, 151, 10, {.accel2 = 0.02f}},
        {{1070607, E, 1}, 93, 153, 1, {.kind = kEnemyBulletHuman, .speed = 1.0f, .ways = 3, .spread = 30, .x = 0,
                                      .y = 480}},
        {{1070607, N, 1}, 93, 153, 1, {.look = 1, .speed = 1.2f, .ways = 6, .spread = 15, .x = 320, .y = 480}},
        {{1070607, H, 1}, 93, 153, 1, {.speed = 1.5f, .ways = 8, .spread = 11}},
        {{1070607, L, 1}, 93, 153, 1, {.speed = 1.8f, .ways = 10, .spread = 9}},
        {{1070607, E, 2}, 95, 175, 4, {.kind = kEnemyBulletRiceGreen, .ways = 1, .x = 0}},
        {{1070607, N, 2}, 95, 175, 8, {.at = 4, .x = 320}},
        {{1070607, H, 2}, 95, 175, 12, {.at = 5, .x = 0}},
        {{1070607, L, 2}, 95, 175, 16, {.at = 8, .x = 320}},
        // flame rings
        {{1080202, E}, 0, 30, 1, {.kind = kEnemyBulletFlameRed, .speed = 1.2f, .ways = 5, .spread = -1, .blend = 1}},
        {{1080202, N}, 0, 20, 1, {.speed = 1.8f, .ways = 6}},
        {{1080202, H}, 0, 15, 1, {.speed = 2.2f, .ways = 10}},
        {{1080202, L}, 0, 10, 1, {.speed = 2.5f, .ways = 12}},
        {{1080202, N, 0, 0, 0, 160, 50.5f}, 0, 20, 1, {}},
        {{1080202, N, 0, 0, 0, 160, 50}, -1, -1, 0, {}},
        // the boss spiral: balls from 300 (spawned at 270 it is left of the field, so no lasers)
        {{1080204, E}, 300, 400, 1, {.kind = kEnemyBulletSmallBallBlue, .ways = 1, .outCheck = 100}},
        {{1080204, N}, 300, 400, 1, {}},
        {{1080204, H}, 300, 370, 1, {}},
        {{1080204, L}, 300, 350, 1, {}},
        // laser pairs from 301, every 250, when it is over the field (spawned at 105)
        {{1080204, N, 0, 0, 0, 160, 300, 105}, 300, 301, 2, {.look = 1, .kind = kEnemyLaserRiceRed, .dir = 0,
                                                             .aimed = true, .off = 30, .offDir = -15, .blend = 1}},
        {{1080204, N, 0, 0, 0, 160, 300, 105}, 300, 301, 2, {.at = 1, .look = 1, .dir = 0, .aimed = true, .off = 30,
                                                             .offDir = 15}},
        // stages 9 and 10: talismans turning from the creation angle
        {{1090401, E, 0, 0}, 30, 60, 1, {.kind = kEnemyBulletTalismanBlue, .dir = A, .step = 33, .speed = 1.8f,
                                         .ways = 2, .spread = -1}},
        {{1090401, N, 1, 1}, 30, 50, 1, {.kind = kEnemyBulletTalismanRed, .dir = A, .step = -22, .speed = 2.2f}},
        {{1090401, H, 0}, 30, 44, 1, {.step = 17, .speed = 2.6f}},
        {{1090401, L, 0}, 30, 40, 1, {.step = 12, .speed = 2.8f}},
        {{1090403, E, 0, 1}, 30, 39, 1, {.kind = kEnemyBulletTalismanRed, .dir = A, .step = 24, .speed = 1.5f,
                                         .ways = 1}},
        {{1090403, N, 1}, 30, 36, 1, {.kind = kEnemyBulletTalismanBlue, .step = -16, .speed = 2.0f}},
        {{1090403, H, 0}, 30, 34, 1, {.step = 11, .speed = 2.3f}},
        {{1090403, L, 0}, 30, 33, 1, {.step = 8, .speed = 2.5f}},
        // the beam cross, 30 out from the familiar
        {{1090402, E, 0, 1}, 140, -1, 4, {.kind = kEnemyBeamRiceBlue, .dir = 0, .ways = 1, .delay = 30, .frames = 30,
                                          .full = 120, .length = 30, .off = 30, .offDir = 0, .outCheck = 240,
                                          .blend = 1}},
        {{1090402, L, 0, 2}, 140, -1, 4, {.at = 1, .kind = kEnemyBeamRiceRed, .dir = 135, .off = 30, .offDir = 135}},
        // slow tiny balls around the course, sp1 the speed
        {{1090404, E, 2, 0}, 0, 90, 1, {.kind = kEnemyBulletTinyBall2Blue, .speed = 0.5f, .ways = 1}},
        {{1090404, N, 2, 1}, 0, 60, 1, {.kind = kEnemyBulletTinyBall2Red}},
        {{1090404, H, 2}, 0, 40, 1, {}},
        {{1090404, L, 2}, 0, 30, 1, {}},
        // the dash: from (160.5, 260) heading right it is past x 280 on frame 60,
        // braces from the next frame for 60 frames and fires its first ring as the dash starts
        {{1090604, E, 0, 0, 0, 160.5f, 260, 0}, 121, 271, 22,
         {.kind = kEnemyBulletSmallStarYellow, .dir = 0, .step = 7 * 150, .speed = 0, .ways = 1, .delay = 60,
          .frames = 90, .accel2 = 0.02f, .limit2 = 1.0f, .off = 50, .offDir = 0, .wait = 0}},
        {{1090604, E, 0, 0, 0, 160.5f, 260, 0}, 121, 271, 22, {.at = 13, .dir = 0, .off = 30, .offDir = 0, .wait = 10}},
        {{1090604, E, 0, 0, 0, 160.5f, 260, 0}, 121, 271, 22, {.at = 1, .dir = 30, .off = 50, .offDir = 30}},
        {{1090604, E, 0, 0, 0, 160.5f, 260, 0}, 121, 271, 22, {.at = 14, .dir = 45, .off = 30, .offDir = 45}},
        {{1090604, N, 0, 0, 0, 159.5f, 260, 180}, 121, 221, 19 + 16, {.at = 1, .dir = 20, .step = 700, .limit2 = 1.0f}},
        {{1090604, N, 0, 0, 0, 159.5f, 260, 180}, 121, 221, 35, {.at = 20, .dir = 24}},
        {{1090604, H, 0, 0, 0, 160, 320.5f, 90}, 121, 201, 21 + 16, {.at = 1, .dir = 18, .step = 560, .limit2 = 1.0f}},
        {{1090604, H, 0, 0, 0, 160, 320.5f, 90}, 121, 201, 37, {.at = 22, .dir = 24}},
        {{1090604, L, 0, 0, 0, 160, 199.5f, 270}, 121, 181, 25 + 21, {.at = 1, .dir = 15, .step = 420, .limit2 = 1.4f}},
        {{1090604, L, 0, 0, 0, 160, 199.5f, 270}, 121, 181, 46, {.at = 26, .dir = 18}},
        // the turning talisman cross while above the bottom strip
        {{1100702, E}, 0, 30, 1, {.kind = kEnemyBulletTalismanRed, .dir = 90, .step = 45, .speed = 0, .accel = 0.01f,
                                  .limit = 1.0f, .ways = 4, .spread = -1}},
        {{1100702, N, 1}, 0, 20, 1, {.kind = kEnemyBulletTalismanBlue, .limit = 1.2f}},
        {{1100702, H}, 0, 15, 1, {.limit = 1.4f}},
        {{1100702, L}, 0, 10, 1, {.limit = 1.5f}},
        {{1100702, N, 0, 0, 0, 160, 40.5f}, 0, -1, 1, {}},
        {{1100702, N, 0, 0, 0, 160, 40}, -1, -1, 0, {}},
        // the unspawned fan barrage
        {{1090704, E, 1}, 65, 70, 1, {.kind = kEnemyBulletMidStarYellow, .dir = 0, .aimed = true, .speed = 1.5f,
                                      .ways = 5, .spread = 20}},
        {{1090704, N, 1}, 65, 70, 1, {.look = 1, .kind = kEnemyBulletRiceBlue, .dir = 0, .aimed = true, .speed = 1.2f,
                                      .ways = 30, .spread = 11}},
        {{1090704, L, 1}, 230, 235, 1, {}},
        // the extra-stage boss: the row's chosen member, silent pairs of tiny balls
        {{1210116, E, 0}, 0, 24, 2, {.kind = kEnemyBulletTinyBall2Purple, .ways = 1, .off = 10}},
        {{1210116, N, 0}, 0, 14, 2, {.at = 1, .off = 10}},
        {{1210116, H, 0}, 0, 12, 2, {}},
        {{1210116, L, 0}, 0, 8, 2, {}},
        {{1210116, N, 0, 0, 0, 160, 60}, 0, 14, 2, {}},
        {{1210116, N, 0, 0, 0, 160, 59.5f}, -1, -1, 0, {}},
        // the four station members
        {{12101181, E}, 60, 115, 1, {.kind = kEnemyBulletKnifeBlue, .speed = 1.8f, .ways = 3, .spread = 40}},
        {{12101181, N}, 60, 90, 1, {.speed = 2.0f, .ways = 3, .spread = 40}},
        {{12101181, H}, 60, 80, 1, {.speed = 2.5f, .ways = 5, .spread = 20}},
        {{12101181, L}, 60, 72, 1, {.speed = 3.5f, .ways = 5, .spread = 20}},
        {{12101182, E}, 60, 120, 1, {.kind = kEnemyBulletHeartRed, .step = 32, .speed = 0.2f, .accel = 0.01f,
                                     .limit = 1.2f, .ways = 3, .spread = -1, .func = 1, .blend = 1}},
        {{12101182, N}, 60, 100, 1, {.step = 32, .limit = 1.5f, .ways = 3}},
        {{12101182, H}, 60, 90, 1, {.limit = 1.8f, .ways = 5}},
        {{12101182, L}, 60, 80, 1, {.limit = 2.0f, .ways = 5}},
        {{12101183, E}, 60, 150, 1, {.kind = kEnemyBulletMidBallYellow, .speed = 1.5f, .ways = 3, .spread = -1,
                                     .volleys = 2, .interval = 16, .outCheck = 100, .turn = 0.3f}},
        {{12101183, N}, 60, 120, 1, {.look = 1, .ways = 4, .turn = -0.3f}},
        {{12101183, H}, 60, 105, 1, {.ways = 5}},
        {{12101183, L}, 60, 90, 1, {.ways = 6}},
        {{12101184, E, 0, 0}, 60, 160, 1, {.kind = kEnemyBulletBeanGreen, .speed = 1.5f, .ways = 3, .spread = -1,
                                           .volleys = 3, .interval = 2, .volleySpeed = -0.3f, .volleyTurn = 8,
                                           .blend = 1}},
        {{12101184, N, 0, 3}, 60, 160, 1, {.speed = 1.8f, .ways = 4, .volleys = 4, .volleyTurn = -8}},
        {{12101184, H, 0, 1}, 60, 120, 1, {.look = 1, .speed = 2.0f, .ways = 5, .volleys = 5, .volleyTurn = 8}},
        {{12101184, L, 0, 2}, 60, 110, 1, {.look = 1, .speed = 2.5f, .ways = 6, .volleys = 6, .volleyTurn = -8}},
    };
    for (const Row& row : rows) {
        const Want& w = row.w;
        SCOPED_TRACE(testing::Message() << row.spawn.id << " level " << row.spawn.level << " sp1 " << row.spawn.sp1
                                        << " sp2 " << row.spawn.sp2 << " at " << w.at << " look " << w.look);
        const int last = std::max(row.first, row.second);
        const std::vector<Shot> s = run(row.spawn, last < 0 ? 300 : last + 1);
        if (row.first < 0) {
            EXPECT_TRUE(s.empty());
            continue;
        }
        ASSERT_EQ(s.size(), row.second < 0 ? 1u : 2u) << s[0].age;
        EXPECT_EQ(s[0].age, row.first);
        if (row.second >= 0) {
            EXPECT_EQ(s[1].age, row.second);
        }
        const Volley& v = volleys[static_cast<size_t>(w.look)];
        EXPECT_EQ(v.bullets.size() + v.lasers.size() + v.beams.size(), row.records);
        const std::optional<Seen> r = seen(v.bullets, v.lasers, v.beams, w.at);
        ASSERT_TRUE(r);
        const float from = w.aimed ? v.aim : 0.0f;
        expectInt(w.kind, r->kind, "kind");
        expectFloat(w.dir, r->dir - from, "direction");
        if (!std::isnan(w.step)) {
            ASSERT_EQ(volleys.size(), 2u);
            const std::optional<Seen> again = seen(volleys[1].bullets, volleys[1].lasers, volleys[1].beams, w.at);
            ASSERT_TRUE(again);
            EXPECT_NEAR(again->dir - r->dir, w.step, 1e-3) << "step";
        }
        expectFloat(w.speed, r->speed, "speed");
        expectFloat(w.accel, r->accel, "accel");
        expectFloat(w.limit, r->limit, "limit");
        expectInt(w.ways, r->ways, "ways");
        expectFloat(w.spread, r->spread, "spread");
        expectInt(w.delay, r->delay, "delay");
        expectInt(w.frames, r->frames, "frames");
        expectInt(w.full, r->full, "full");
        expectFloat(w.length, r->length, "length");
        expectFloat(w.speed2, r->speed2, "speed2");
        expectFloat(w.accel2, r->accel2, "accel2");
        expectFloat(w.limit2, r->limit2, "limit2");
        expectFloat(w.x, r->x, "x");
        expectFloat(w.y, r->y, "y");
        if (!std::isnan(w.off)) {
            EXPECT_NEAR(std::hypot(r->x - v.at.x, r->y - v.at.y), w.off, 1e-3) << "distance";
        }
        if (!std::isnan(w.offDir)) {
            const float d = (w.offDir + from) * static_cast<float>(M_PI) / 180.0f;
            EXPECT_NEAR(r->x, v.at.x + w.off * std::cos(d), 1e-2) << "origin x";
            EXPECT_NEAR(r->y, v.at.y + w.off * std::sin(d), 1e-2) << "origin y";
        }
        expectInt(w.wait, r->wait, "volleyWait");
        expectInt(w.volleys, r->volleys, "volleyCount");
        expectInt(w.interval, r->interval, "volleyInterval");
        expectFloat(w.volleySpeed, r->volleySpeed, "volleySpeedStep");
        expectInt(w.volleyTurn, r->volleyTurn, "volleyAngleStep");
        expectInt(w.outCheck, r->outCheck, "outCheckDelay");
        expectFloat(w.turn, r->turn, "angleSpeed");
        expectInt(w.func, r->func, "funcNo");
        expectInt(w.blend, r->blend, "blend");
    }
}


// The random members, replayed draw by draw in the order the scripts make
// them: the same seed must give the same values, and no draw may be missing
// or extra up to the checked volley.
TEST_F(FamiliarScriptTest, RandomDrawsInOrder) {
    enum What { Keep, Kind, X, Y, Dir, Speed, Limit2, GlideDy };
    enum From { Abs, Self, Aim, Kept };  // Self: the familiar's x, y or creation angle
    struct Draw {
        int low, high;
        What what;
        size_t rec = 0;
        float base = 0, scale = 1;
        From from = Abs;
    };
    struct Row {
        Spawn spawn;
        int age;  // the volley checked, the first one
        std::vector<Draw> draws;
        bool partial = false;  // the row lists only the volley's first draws
    };
    constexpr float kRiceStep = kEnemyBulletRice2Blue - kEnemyBulletRiceBlue;
    const Row rows[] = {
        // jitter of the whole volley, then the forward pair's angle, then the backward pair's
        {{1020302, N}, 0, {{-5, 5, X, 0, 0, 1, Self}, {-5, 5, Y, 3, 0, 1, Self}, {-10, 10, Dir, 1, 0, 1, Self},
                           {-10, 10, Dir, 2, 180, 1, Self}}},
        // colour, angle, speed
        {{10306106, E, 4}, 150, {{0, 1, Kind, 0, kEnemyBulletRiceBlue, kRiceStep}, {1, 360, Dir}, {0, 6, Speed, 0, 0.4f, 0.1f}}},
        {{10306106, N, 4}, 150, {{0, 1, Kind, 0, kEnemyBulletRiceBlue, kRiceStep}, {1, 360, Dir}, {0, 6, Speed, 0, 0.8f, 0.1f}}},
        {{10306106, H, 4}, 180, {{0, 1, Kind, 0, kEnemyBulletRiceBlue, kRiceStep}, {1, 360, Dir}, {0, 8, Speed, 0, 1.0f, 0.1f}}},
        {{10306106, L, 4}, 200, {{0, 1, Kind, 0, kEnemyBulletRiceBlue, kRiceStep}, {1, 360, Dir}, {0, 8, Speed, 0, 1.2f, 0.1f}}},
        // the shuttle's height first, then the kunai's place
        {{1070403, H}, 1, {{-30, 30, GlideDy, 0, 240}, {-50, 50, X, 0, 0, 1, Self}, {-50, 50, Y, 0, 0, 1, Self}}},
        // the cycle's start angle, turned by 9 against the first cycle's sense, then angle and speed per record
        {{1070405, E}, 61, {{-30, 30, GlideDy, 0, 400}, {1, 360, Keep}, {-8, 8, Dir, 0, -9, 0.5f, Kept},
                            {0, 6, Speed, 0, 0.6f, 0.05f}, {-8, 8, Dir, 1, -9, 0.5f, Kept}, {0, 6, Speed, 1, 0.6f, 0.05f},
                            {-8, 8, Dir, 2, -9, 0.5f, Kept}, {0, 6, Speed, 2, 0.6f, 0.05f}}},
        {{1070405, L}, 61, {{-30, 30, GlideDy, 0, 400}, {1, 360, Keep}, {-8, 8, Dir, 0, -9, 0.5f, Kept},
                            {0, 10, Speed, 0, 1.4f, 0.05f}, {-8, 8, Dir, 1, -9, 0.5f, Kept}, {0, 10, Speed, 1, 1.4f, 0.05f},
                            {-8, 8, Dir, 2, -9, 0.5f, Kept}, {0, 10, Speed, 2, 1.4f, 0.05f},
                            {-8, 8, Dir, 3, -9, 0.5f, Kept}, {0, 10, Speed, 3, 1.4f, 0.05f},
                            {-8, 8, Dir, 4, -9, 0.5f, Kept}, {0, 10, Speed, 4, 1.4f, 0.05f},
                            {-8, 8, Dir, 5, -9, 0.5f, Kept}, {0, 10, Speed, 5, 1.4f, 0.05f}}},
        // birds: place along the top, course, then the limit of the first (even) volley
        {{1070607, E, 0}, 91, {{0, 100, X, 0, 10}, {-8, 8, Dir, 0, 270}, {0, 6, Limit2, 0, 2.0f, 0.1f},
                               {0, 100, X, 1, 110}, {-8, 8, Dir, 1, 270}, {0, 6, Limit2, 1, 2.0f, 0.1f},
                               {0, 100, X, 2, 210}, {-8, 8, Dir, 2, 270}, {0, 6, Limit2, 2, 2.0f, 0.1f}}},
        {{1070607, L, 0}, 91, {{0, 30, X, 0, 10}, {-8, 8, Dir, 0, 270}, {0, 6, Limit2, 0, 2.0f, 0.1f},
                               {0, 30, X, 1, 40}, {-8, 8, Dir, 1, 270}, {0, 6, Limit2, 1, 2.0f, 0.1f}}, true},
        {{1070607, N, 1}, 93, {{-10, 10, Dir, 0, 315}}},
        // rice: height, course and speed per record, the left edge first
        {{1070607, E, 2}, 95, {{40, 480, Y, 0}, {-15, 15, Dir, 0}, {0, 3, Speed, 0, 0.5f, 0.1f},
                               {40, 480, Y, 1}, {-15, 15, Dir, 1}, {0, 3, Speed, 1, 0.5f, 0.1f},
                               {40, 480, Y, 2}, {-15, 15, Dir, 2, 180}, {0, 3, Speed, 2, 0.5f, 0.1f},
                               {40, 480, Y, 3}, {-15, 15, Dir, 3, 180}, {0, 3, Speed, 3, 0.5f, 0.1f}}},
        {{1070607, L, 2}, 95, {{40, 480, Y, 0}, {-15, 15, Dir, 0}, {0, 8, Speed, 0, 0.5f, 0.1f}}, true},
        {{1070607, N, 2}, 95, {{40, 480, Y, 0}, {-15, 15, Dir, 0}, {0, 5, Speed, 0, 0.5f, 0.1f}}, true},
        {{1070607, H, 2}, 95, {{40, 480, Y, 0}, {-15, 15, Dir, 0}, {0, 6, Speed, 0, 0.5f, 0.1f}}, true},
        {{1080202, H}, 0, {{1, 360, Dir}}},
        {{1080204, E, 0, 0, 0, 160, 300, 105}, 300, {{1, 360, Dir}, {0, 4, Speed, 0, 0.8f, 0.1f}}},
        {{1080204, N, 0, 0, 0, 160, 300, 105}, 300, {{1, 360, Dir}, {0, 6, Speed, 0, 0.8f, 0.1f}}},
        {{1080204, H, 0, 0, 0, 160, 300, 105}, 300, {{1, 360, Dir}, {0, 8, Speed, 0, 1.0f, 0.1f}}},
        {{1080204, L, 0, 0, 0, 160, 300, 105}, 300, {{1, 360, Dir}, {0, 10, Speed, 0, 1.0f, 0.1f}}},
        {{1090404, L, 2}, 0, {{-20, 20, Dir, 0, 0, 1, Self}}},
        // the pair's direction, then each ball's speed
        {{1210116, E, 0}, 0, {{1, 360, Keep}, {0, 4, Speed, 0, 0.4f, 0.1f}, {0, 4, Speed, 1, 0.4f, 0.1f},
                              {1, 0, Dir, 0, 0, 1, Kept}, {1, 0, Dir, 1, 120, 1, Kept}}},
        {{1210116, N, 0}, 0, {{1, 360, Keep}, {0, 6, Speed, 0, 0.4f, 0.1f}, {0, 6, Speed, 1, 0.4f, 0.1f}}},
        {{1210116, H, 0}, 0, {{1, 360, Keep}, {0, 8, Speed, 0, 0.4f, 0.1f}, {0, 8, Speed, 1, 0.4f, 0.1f}}},
        {{1210116, L, 0}, 0, {{1, 360, Keep}, {0, 8, Speed, 0, 0.4f, 0.1f}, {0, 8, Speed, 1, 0.4f, 0.1f}}},
        {{12101181, N}, 60, {{-4, 4, Dir, 0, 0, 1, Aim}}},
        {{12101182, N}, 60, {{1, 360, Dir}}},
        {{12101183, N}, 60, {{1, 360, Dir}}},
        {{12101184, N}, 60, {{1, 360, Dir}}},
    };
    uint64_t seed = 7;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.spawn.id << " level " << row.spawn.level << " sp1 " << row.spawn.sp1);
        replaySeed = ++seed;
        const std::vector<Shot> s = run(row.spawn, row.age + 1);
        replaySeed.reset();
        ASSERT_FALSE(s.empty());
        ASSERT_EQ(s.back().age, row.age);
        const Volley& v = volleys.back();
        float kept = 0;
        for (const Draw& d : row.draws) {
            const float drawn = d.low <= d.high ? static_cast<float>(replay->draw(d.low, d.high)) : 0.0f;
            if (d.what == Keep) {
                kept = drawn;
                continue;
            }
            float want = d.base + d.scale * drawn;
            if (d.from == Kept) want += kept;
            if (d.from == Aim) want += v.aim;
            if (d.what == GlideDy) {
                ASSERT_GE(enemy->moveCommandList.size(), 2u);
                EXPECT_NEAR(std::next(enemy->moveCommandList.begin())->dy, want - row.spawn.y, 1e-3) << "glide";
                continue;
            }
            const std::optional<Seen> r = seen(v.bullets, v.lasers, v.beams, d.rec);
            ASSERT_TRUE(r) << d.rec;
            SCOPED_TRACE(testing::Message() << "record " << d.rec << " what " << d.what);
            switch (d.what) {
                case Kind: EXPECT_EQ(r->kind, static_cast<int>(want)); break;
                case X: EXPECT_NEAR(r->x, want + (d.from == Self ? row.spawn.x : 0), 1e-3); break;
                case Y: EXPECT_NEAR(r->y, want + (d.from == Self ? row.spawn.y : 0), 1e-3); break;
                case Dir: EXPECT_NEAR(r->dir, want + (d.from == Self ? row.spawn.angle : 0), 1e-3); break;
                case Speed: EXPECT_NEAR(r->speed, want, 1e-4); break;
                case Limit2: EXPECT_NEAR(r->limit2, want, 1e-4); break;
                default: break;
            }
        }
        // a row that lists every draw of the run ends in step with the game's stream
        if (!row.partial) {
            EXPECT_TRUE(replay->inStep());
        }
        replay.reset();
    }
}


// The segments each familiar pushes on its first call: (frames, angle, speed)
// for waits and straight runs, (frames, dx, dy) for eases.
TEST_F(FamiliarScriptTest, FirstCallSegments) {
    struct Seg {
        int frames;
        float a, b;  // angle and speed, or dx and dy when `shift`
        bool shift = false;
    };
    struct Row {
        Spawn spawn;
        std::vector<Seg> segs;
    };
    const Row rows[] = {
        {{1020302, N}, {{1, 0, 0}, {150, 270, 4}, {3000, 0, 0}}},
        {{1020304, N}, {{1, 0, 0}, {500, 270, 2}, {3000, 0, 0}}},
        {{1020305, N}, {{1, 0, 0}, {10000, 270, 2}, {3000, 0, 0}}},
        {{10306106, N, 4}, {{1, 0, 0}, {1000, 270, 0.4f}}},
        {{1050202, N}, {{1, 0, 0}, {600, 270, 2}}},
        {{1050301, N}, {{1000, 0, 0}}},
        {{1080202, N}, {{1, 0, 0}, {1000, 270, 1.5f}}},
        {{1090402, N}, {{5000, 0, 0}}},
        {{1090404, N, 3}, {{1, 0, 0}, {600, 270, 3}, {5000, 0, 0}}},
        {{1210116, N}, {{10, 0, 0}, {1000, 270, 2}}},
        {{12101181, N, 0, 0}, {{1, 0, 0}, {60, 40 - 160, 310 - 300, true}, {200, 0, 0}, {1000, 180, 2}}},
        {{12101182, N, 0, 1}, {{1, 0, 0}, {60, 100 - 160, 280 - 300, true}, {200, 0, 0}, {1000, 180, 2}}},
        {{12101183, N, 0, 2}, {{1, 0, 0}, {60, 220 - 160, 280 - 300, true}, {200, 0, 0}, {1000, 0, 2}}},
        {{12101184, N, 0, 3}, {{1, 0, 0}, {60, 280 - 160, 310 - 300, true}, {200, 0, 0}, {1000, 0, 2}}},
        {{1090704, N, 1}, {{50, 150, 150, true}, {5000, 0, 0}}},
        {{1090704, N, 0}, {{50, -150, -150, true}, {5000, 0, 0}}},
        // the shuttles' first crossing goes right, to x 290
        {{1070403, N, 0, 0, 0, 100}, {{50, 0, 0}, {250, 290 - 100, kAny, true}}},
        {{1070405, N, 0, 0, 0, 100}, {{50, 0, 0}, {250, 290 - 100, kAny, true}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.spawn.id << " sp1 " << row.spawn.sp1 << " sp2 " << row.spawn.sp2);
        run(row.spawn, 1);
        ASSERT_EQ(enemy->moveCommandList.size(), row.segs.size());
        auto m = enemy->moveCommandList.begin();
        for (const Seg& g : row.segs) {
            EXPECT_EQ(m->duration, g.frames);
            if (g.shift) {
                EXPECT_NEAR(m->dx, g.a, 1e-3);
                if (!std::isnan(g.b)) {
                    EXPECT_NEAR(m->dy, g.b, 1e-3);
                }
                EXPECT_TRUE(m->easeFlg == (row.spawn.id != 1070403 && row.spawn.id != 1070405));
            } else {
                EXPECT_NEAR(m->moveAngle, g.a, 1e-3);
                EXPECT_NEAR(m->speed, g.b, 1e-3);
                EXPECT_EQ(m->dx, 0);
                EXPECT_EQ(m->dy, 0);
            }
            ++m;
        }
    }
    // the second crossing, 300 frames on, goes back to x 30 from where it really is
    run({1070403, N, 0, 0, 0, 200, 240}, 301);
    ASSERT_EQ(enemy->moveCommandList.size(), 4u);
    EXPECT_NEAR(enemy->moveCommandList.back().dx, 30 - 200, 1e-3);
}

// Where the script puts the familiars that place themselves: on a circle of
// radius r at angle t around a centre (the boss's place, (0, 0) with no boss,
// for the spirals), after the given number of calls.
TEST_F(FamiliarScriptTest, PlacedPositions) {
    struct Row {
        Spawn spawn;
        int calls;
        float cx, cy, r, t;
    };
    const Row rows[] = {
        // 1957: t = 1.2 w + 180, r = min(w / 2, 50) around (160, 260)
        {{1957, N}, 41, 160, 260, 20, 1.2f * 40 + 180},
        {{1957, N}, 131, 160, 260, 50, 1.2f * 130 + 180},
        // the trio: t = w + 45 + 90 sp1, r = min(w, 100) around (160, 340)
        {{1070607, N, 1}, 51, 160, 340, 50, 50 + 45 + 90},
        {{1070607, N, 2}, 151, 160, 340, 100, 150 + 45 + 180},
        {{1070607, N, 0}, 11, 160, 340, 10, 10 + 45},
        // the burst anchors
        {{110040502, N, 2}, 51, 80, 300, 30, 50},
        {{110040501, N, 1}, 51, 240, 300, 30, 180 - 50},
        // the slide to the right, then it stands
        {{1100305, N}, 50, 160 + 49, 340, 0, 0},
        {{1100305, N}, 150, 160 + 99, 340, 0, 0},
        // the fall: a / 30 per frame to 4, from y 400
        {{1100702, N, 0, 0, 0, 160, 400}, 31, 160, 400 - 14.5f, 0, 0},
        {{1100702, N, 0, 0, 0, 160, 400}, 150, 160, 400 - 238 - 4 * 29, 0, 0},
        // the bottom: 2.5 per frame, held at 40
        {{1100704, N, 0, 0, 0, 160, 100}, 10, 160, 75, 0, 0},
        {{1100704, N, 0, 0, 0, 160, 100}, 40, 160, 40, 0, 0},
        // the stage 8 spiral: +-1 degree and +0.65 a frame for 300 frames, then
        // +-0.3 degree, and from frame 900 out by 1.8 a frame
        {{1080204, N, 0}, 300, 0, 0, 195, 270 + 300},
        {{1080204, N, 1}, 300, 0, 0, 195, 270 - 300},
        {{1080204, N, 0}, 950, 0, 0, 195 + 1.8f * 50, 270 + 300 + 0.3f * 650},
        // the stage 9 orbits: 1090401 winds 0.3 a frame for 300 frames, leaves from 600
        {{1090401, N, 0}, 100, 0, 0, 30, 270 + 100},
        {{1090401, N, 1}, 400, 0, 0, 90, 270 - 400},
        {{1090401, N, 0}, 700, 0, 0, 90 + 1.8f * 100, 270 + 600 + 0.1f * 100},
        // 1090403 winds 0.45 a frame for 100 frames at 2 degrees, leaves from 240
        {{1090403, N, 0}, 100, 0, 0, 45, 270 + 200},
        {{1090403, N, 1}, 300, 0, 0, 45 + 1.8f * 60, 270 - 480 - 0.1f * 60},
        // each sp3 brings the late frame 3 earlier: 240 - 3 x 20 = 180
        {{1090403, N, 0, 0, 20}, 200, 0, 0, 45 + 1.8f * 20, 270 + 360 + 0.1f * 20},
        // late from the first frame: the slow turn, and out once the winding is over
        {{1090403, N, 0, 0, 100}, 150, 0, 0, 45 + 1.8f * 50, 270 + 15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.spawn.id << " sp1 " << row.spawn.sp1 << " calls " << row.calls);
        run(row.spawn, row.calls);
        const float t = row.t * static_cast<float>(M_PI) / 180.0f;
        EXPECT_NEAR(enemy->getPositionX(), row.cx + row.r * std::cos(t), 0.05);
        EXPECT_NEAR(enemy->getPositionY(), row.cy + row.r * std::sin(t), 0.05);
    }
}


// The healer gives the boss sp2 back on every even frame after the first while
// the boss is below 40000 (or at 0 and below), up to the phase's start value.
TEST_F(FamiliarScriptTest, HealerTopsUpALowBoss) {
    struct Row {
        int vitality;  // the boss's when the healer starts
        int calls;
        int healed;
    };
    const Row rows[] = {
        {39990, 2, 0},     // frame 0 never heals
        {39990, 3, 40},    // frame 2 does
        {39990, 10, 40},   // and then the boss is at 40030: enough
        {39900, 4, 40},    // frame 3 is odd
        {39900, 5, 80},
        {40000, 10, 0},    // 40000 is not low
        {0, 3, 40},        // a boss at 0 or below is still healed
        {-30, 3, 40},
        {99990, 10, 0},    // never above where the phase started
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "from " << row.vitality << " after " << row.calls);
        Enemy* boss = addBoss(kEnemyBossS01B1, 99995);
        ASSERT_NE(boss, nullptr);
        boss->setHitByShotIs(true);
        boss->vitality = row.vitality;
        run({1050405, N, 0, 40}, row.calls);
        EXPECT_EQ(boss->getVitality() - row.vitality, row.healed);
        boss->FinishSelf();
        runner->step(61);
    }
}


// Bracing at the border: the screen is shaken on every even frame of the first
// 12 to a random offset (x drawn before y), put back on frame 12, and the
// familiar holds its place for 60 frames; then it dashes at 2 units a frame
// along the aim it took when the brace ended.
TEST_F(FamiliarScriptTest, BraceShakesThenDashes) {
    replaySeed = 5;
    run({1090604, N, 0, 0, 0, 10, 260, 0}, 1);  // outside the box: braces on its first frame
    for (int w = 0; w < 60; ++w) {
        SCOPED_TRACE(w);
        const eng::Vec2 before = game->getPosition();
        enemy->update2();
        ++enemy->age;
        if (w <= 12 && w % 2 == 0) {
            const float dx = w == 12 ? 0.0f : static_cast<float>(replay->draw(-5, 5));
            const float dy = w == 12 ? 0.0f : static_cast<float>(replay->draw(-5, 5));
            EXPECT_EQ(game->getPosition(), eng::Vec2(dx, dy));
        } else {
            EXPECT_EQ(game->getPosition(), before);
        }
        EXPECT_EQ(enemy->getPosition(), eng::Vec2(10, 260));
        EXPECT_TRUE(replay->inStep());
    }
    const float aim = enemy->bulletVariable[14].f;
    EXPECT_NEAR(aim, game->getAngleToMyShip(10, 260), 1e-3);
    for (int w = 0; w < 20; ++w) {
        enemy->update2();
        enemy->bulletCommandList.clear();
        ++enemy->age;
    }
    const float d = aim * static_cast<float>(M_PI) / 180.0f;
    EXPECT_NEAR(enemy->getPositionX(), 10 + 2 * 19 * std::cos(d), 1e-2);
    EXPECT_NEAR(enemy->getPositionY(), 260 + 2 * 19 * std::sin(d), 1e-2);
    replaySeed.reset();
}

// The sprite's turn: spinning familiars add d to their angle on every call
// and show 360 - angle + 90; the others stand upright (360) or face their
// course (360 - moveAngle + 90).
TEST_F(FamiliarScriptTest, SpinAndFacing) {
    struct Row {
        Spawn spawn;
        float spin;      // degrees per call; 0 for a fixed rotation
        float rotation;  // the fixed rotation
    };
    const Row rows[] = {
        {{1020302, N}, -16, 0},  {{1020304, N}, 16, 0},   {{1020305, N}, -16, 0}, {{10306106, N, 4}, -3, 0},
        {{1040304, N}, -3, 0},   {{1050301, N}, -3, 0},   {{1090401, N}, -3, 0},  {{1090402, N}, -3, 0},
        {{1090403, N}, -3, 0},   {{1090404, N, 2}, -3, 0}, {{1100702, N}, -3, 0}, {{1090704, N}, -3, 0},
        {{1100704, N}, -3, 0},
        {{1070403, N}, 0, 360},  {{1070405, N}, 0, 360},  {{1070607, N}, 0, 360}, {{1080202, N}, 0, 360},
        {{1080204, N}, 0, 360},  {{1957, N}, 0, 360},     {{1090604, N}, 0, 360}, {{110040501, N, 1}, 0, 360},
        {{12101181, N}, 0, 360},
        {{1210116, N, 1, 0, 0, 160, 300, 250}, 0, 360 - 250 + 90},
        {{1050405, N, 0, 40, 0, 160, 300, 30}, 0, 360 - 30 + 90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spawn.id);
        run(row.spawn, 5);
        const float want = row.spin != 0 ? 360 - 5 * row.spin + 90 : row.rotation;
        EXPECT_NEAR(enemy->getRotation(), want, 1e-3);
    }
}


// A familiar's end on the scene: from the step after its countdown starts it
// grows by a sixteenth a step while it fades by 8, and is finished on the 30th.
TEST_F(FamiliarScriptTest, EndingFamiliarGrowsAndFadesFor30Steps) {
    eng::RefPtr<Enemy> e(addEnemy(kEnemy01, 1090402, 160, 300));
    ASSERT_NE(e, nullptr);
    runner->step(20);
    e->FinishSelf();
    for (int k = 1; k <= 30; ++k) {
        SCOPED_TRACE(k);
        runner->step();
        ASSERT_EQ(e->finishCount, 60 - k);
        EXPECT_FLOAT_EQ(e->getScale(), 0.0625f * static_cast<float>(k));
        EXPECT_EQ(e->getOpacity(), 8 * (60 - k) - 224);
        EXPECT_EQ(e->finished, k == 30);
    }
}

}  // namespace
