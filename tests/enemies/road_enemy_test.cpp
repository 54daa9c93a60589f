// The road enemies' scripts, driven frame by frame on a real play scene: on
// which frames each fires and how many records it appends, and the picture
// sizes that decide whether an enemy entering from off the screen survives.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "enemy_scene_fixture.h"
#include "shot_rule_table.h"
#include "enemies/enemy.h"
#include "play/game_layer.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

// One entry per firing frame. The three sizes count records in the command lists, not single
// bullets: 12105001 has ways 3 in its rule row below, yet the firing table expects one record from
// it per frame.
struct Shot {
    int age;
    size_t bullets, lasers, beams;
};

// Boils a whole script run down to its firing frames, so that a test compares a few ages and
// counts. The enemy is not added to the scene here; fingerprint calls update2 itself and moves the
// clock by hand.
class RoadEnemyTest : public PlaySceneTest {
protected:
    // Runs only the enemy's script for the frames and notes every frame on
    // which it appended records (the records are then taken away).
    std::vector<Shot> fingerprint(int id, int level, int frames, int sp1 = 0, int sp2 = 0, float x = 160,
                                  float y = 300) {
        // The 60 sits where the entry test further down passes 0 for no grace time. sp1 and sp2
        // pick the variant of the script, and x matters to scripts that hold fire by position,
        // such as 12205001.
        eng::RefPtr<Enemy> e = Enemy::createEnemy(kEnemy01, id, x, y, 270, 1000, 0, false, 60, sp1, sp2, 0, 0,
                                                  kEnemyBulletFairy1);
        EXPECT_NE(e, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, so EXPECT_NE records the
        // failure and this line leaves before the null pointer is used. The empty list looks like
        // a silent script, but the test has already failed.
        if (!e) return {};
        // Set before the first update2, because some scripts fire at age 0 and their periods
        // depend on the level.
        e->selectLevelNum = level;
        std::vector<Shot> shots;
        for (int a = 0; a < frames; ++a) {
            e->update2();
            // One kind of record is enough to make the frame count. Two rules firing on the same
            // frame therefore give one entry with a larger size, as the pair and the wedge of
            // 12107001 do.
            if (!e->bulletCommandList.empty() || !e->laserCommandList.empty() || !e->beamCommandList.empty()) {
                shots.push_back({e->age, e->bulletCommandList.size(), e->laserCommandList.size(),
                                 e->beamCommandList.size()});
                // Copied because the enemy's own list is emptied just below. Each firing frame
                // overwrites it, even one that fired only bullets, so after the run it holds the
                // beams of the last firing frame and may be empty.
                lastBeams = e->beamCommandList;
            }
            // Emptying all three lists makes the next frame's sizes count new records only. If one
            // kept its records, every later frame would look like a firing frame.
            e->bulletCommandList.clear();
            e->laserCommandList.clear();
            e->beamCommandList.clear();
            // Stepped after the frame is noted, so the stored age is the one the script ran with.
            // Ages start at 0 and match the loop counter: a run of 282 frames ends with age 281.
            ++e->age;
        }
        return shots;
    }
    // Drops the record counts and keeps the firing frames in the order they happened, for tests
    // that care only about timing.
    static std::vector<int> ages(const std::vector<Shot>& s) {
        std::vector<int> v;
        for (const Shot& x : s) v.push_back(x.age);
        return v;
    }

    // Written by fingerprint alone and not reset when a new run starts. A run that fires nothing
    // leaves the beams of the run before it in the same test.
    std::list<Enemy::CreateBeamCommand> lastBeams;
};

// Level numbers as selectLevelNum takes them. The four-value braces in the rule tables follow this
// order: period {18, 12, 9, 6} means 18 frames at E and 6 at L, which the firing table confirms
// with 12102001 at E, 17 firings from 60 to 348.
constexpr int E = 11, N = 12, H = 13, L = 14;

using namespace shotrules;

// The road scripts' rules and segments, row by row.
class RoadTableTest : public PlaySceneTest {};

// Firing windows and record counts, case by case from the script tables.
TEST_F(RoadEnemyTest, FiringFramesAndRecordCounts) {
    // fires is the number of frames with at least one record, and first and last are the ages of
    // the outermost two. A silent case has 0 fires and -1 for both ages, which are then not
    // compared.
    struct Case {
        int id, level, sp1, frames;
        size_t fires;
        int first, last;
        size_t bulletsPerFire, lasersPerFire;
    };
    // A count follows from start, period and end. 12101001 at L fires every 6 frames: 0 to 234
    // gives 40, the pause skips 240 to 299, and 300 to 324 adds 5, making 45. Sums such as 34 + 5
    // are two rules on separate frames: at E, 12220001 fires every 18 frames from 50 to 644 and
    // every 126 from 51 to 555. Choose frames beyond the expected last age, or a firing too many
    // goes unnoticed.
    const Case cases[] = {
        {12101001, L, 0, 330, 45, 0, 324, 1, 0},     // silent from 240 to 299 of every 300
        {12102001, E, 0, 400, 17, 60, 348, 3, 0},    // triads from 60, the last below 360
        {12104001, N, 0, 700, 13, 100, 580, 1, 0},
        {12105001, H, 1, 400, 4, 30, 270, 1, 0},
        {12106001, L, 1, 500, 67, 30, 426, 1, 0},    // member 1: star rings
        {12106001, L, 0, 500, 10, 30, 300, 1, 0},    // member 0: aimed fans
        {12107001, N, 0, 400, 15, 10, 290, 2, 0},    // a pair and a wedge on one frame
        {12109001, L, 0, 500, 0, -1, -1, 0, 0},      // only a sound
        {12202001, L, 0, 500, 40, 60, 450, 5, 0},
        {12202001, E, 0, 500, 14, 60, 450, 2, 0},
        {12203001, H, 0, 400, 6, 60, 285, 0, 1},
        {12203002, E, 0, 300, 4, 0, 90, 1, 0},       // stops after its 120th frame
        {12204001, H, 0, 400, 5, 0, 280, 1, 0},
        {12205001, L, 0, 600, 6, 60, 460, 0, 1},
        {12207001, L, 0, 300, 8, 0, 147, 1, 0},
        {12220001, E, 0, 700, 34 + 5, 50, 644, 3, 0},
        {12250001, E, 0, 1200, 56 + 6, 100, 1090, 6, 0},
        {12250001, L, 0, 1200, 167 + 17, 100, 1096, 18, 0},
        {99999999, L, 0, 200, 0, -1, -1, 0, 0},      // no such script
        {12101001, 15, 0, 200, 0, -1, -1, 0, 0},     // no such level
    };
    for (const Case& c : cases) {
        const std::vector<Shot> s = fingerprint(c.id, c.level, c.frames, c.sp1);
        SCOPED_TRACE(testing::Message() << c.id << " level " << c.level << " sp1 " << c.sp1);
        // Fatal, so a wrong count ends the whole test here, and the first and last entries are not
        // compared for a run whose length is already wrong.
        ASSERT_EQ(s.size(), c.fires);
        // front and back on an empty vector are undefined behaviour, so the cases that expect
        // silence end here.
        if (s.empty()) continue;
        EXPECT_EQ(s.front().age, c.first);
        EXPECT_EQ(s.back().age, c.last);
        // Record counts are compared for the first firing only. Where two rules take turns, that
        // is the rule that starts first: 12220001 is held to 3 records at age 50, and the star
        // rule that begins at 51 is not counted here.
        EXPECT_EQ(s.front().bullets, c.bulletsPerFire);
        EXPECT_EQ(s.front().lasers, c.lasersPerFire);
    }
}

// The first age is drawn at random, so the run is repeated and only its range is fixed, while the
// gaps of 80 must be exact. A fourth ring would come at age 300 at the latest, well inside the 400
// frames, so the count of three really shows that the firing stops.
TEST_F(RoadEnemyTest, CrossingFairyFiresThreeRingsAtARandomOffset) {
    for (int run = 0; run < 10; ++run) {
        const std::vector<int> a = ages(fingerprint(12103001, N, 400));
        ASSERT_EQ(a.size(), 3u);
        EXPECT_GE(a[0], 30);
        EXPECT_LE(a[0], 60);
        EXPECT_EQ(a[1], a[0] + 80);
        EXPECT_EQ(a[2], a[0] + 160);
    }
}

// The start ages and periods keep the two rules apart. At E, N and L the rings from 60 fall on
// even ages and the shots from 91 on odd ones. At H the periods are 15 and 12, and a meeting would
// need 15k - 12m = 31, which is impossible because 31 is not a multiple of 3. Changing a start or
// a period can break this.
TEST_F(RoadEnemyTest, CentreFairysTwoRulesNeverShareAFrame) {
    for (int level : {E, N, H, L}) {
        for (const Shot& s : fingerprint(12108001, level, 600)) EXPECT_EQ(s.bullets, 1u) << s.age;
    }
    // At N the rings come every 20 frames, 20 of them from 60 to 440, and the other rule every 16
    // frames, 25 from 91 to 475. As no frame is shared, the firing frames simply add up to 45.
    EXPECT_EQ(fingerprint(12108001, N, 600).size(), 20u + 25u);
}

// At L the star rings fall on even ages, from 90 every 6 frames, and the lasers on odd ones, from
// 121 every 20, so each laser pair has a frame to itself. The last pair comes at 121 + 59 * 20 =
// 1301, and running to 1400 would show one too many.
TEST_F(RoadEnemyTest, QuartetFiresLaserPairsBesideItsStarRings) {
    size_t pairs = 0;
    for (const Shot& s : fingerprint(12120001, L, 1400, 1)) {
        // Skips the frames that carry star rings alone; only laser frames are counted as pairs.
        if (s.lasers > 0) {
            EXPECT_EQ(s.lasers, 2u);
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 60u);  // 121 .. 1320 every 20
}

// The same orb at x 160 fires at 60 and then every 80 frames, as the firing table shows, so 300
// frames cover three missed chances at L. The second position is 320 exactly, which pins the right
// edge itself as outside.
TEST_F(RoadEnemyTest, LaserOrbHoldsFireOutsideTheSides) {
    EXPECT_TRUE(fingerprint(12205001, L, 300, 0, 0, -10, 300).empty());
    EXPECT_TRUE(fingerprint(12205001, L, 300, 0, 0, 320, 300).empty());
}

TEST_F(RoadEnemyTest, BeamPairsPointUpAgainEvery180Frames) {
    // The length matters to the frame. At N the beams come at 101 + 9 * 20 = 281, the last age of
    // this run. The talismans fire every 6 frames from 100, so a run that reached 286 would
    // overwrite lastBeams with an empty list.
    const std::vector<Shot> s = fingerprint(12240001, N, 282);  // the beam pair at u = 180
    ASSERT_FALSE(s.empty());
    // Ties lastBeams to the wanted frame. If the last firing were the talisman volley at 280, the
    // angles below would be read from the wrong one.
    EXPECT_EQ(s.back().age, 281);
    // Fatal, because front and back must not be called on an empty list. With exactly two records
    // they are the two halves of the pair.
    ASSERT_EQ(lastBeams.size(), 2u);
    EXPECT_FLOAT_EQ(lastBeams.front().aimAngle, 85);
    EXPECT_FLOAT_EQ(lastBeams.back().aimAngle, 95);
}

// A road enemy entering from y 540 with no grace time survives only if its
// picture is tall enough for the screen test to count it as inside.
TEST_F(RoadEnemyTest, EnteringFromAboveNeedsATallPicture) {
    // Only the picture differs between the cases; script, position and the other arguments stay
    // the same, so a different outcome can come only from the look.
    struct Case {
        int look;
        bool survives;
    };
    for (const Case c : {Case{kEnemyBulletFairyAlt, true}, Case{kEnemyBulletFairy1, false},
                         Case{kEnemyBulletOrb1, false}}) {
        // The 0 after false takes the place of the 60 used in the other tests, leaving no grace
        // frames to hide the result of the first screen test.
        eng::RefPtr<Enemy> e = Enemy::createEnemy(kEnemy01, 12108001, 160, 540, 270, 16000, 1000, false, 0, 0, 0, 1,
                                                  0, c.look);
        ASSERT_NE(e, nullptr);
        // Unlike in fingerprint, the enemy goes both into the scene tree and into the game's enemy
        // list, because here the real scene has to run it and judge whether it is inside.
        game->addChild(e.get(), 5, 59);
        game->getEnemyList().push_back(e.get());
        runner->step(1);
        // Not fatal, so the removal below still runs and the other pictures get their turn. The
        // height is printed since it decides the outcome. Reading the enemy after the step is
        // possible because e still holds a reference, even if the scene has let go of it.
        EXPECT_EQ(!e->getFinished(), c.survives) << "look " << c.look << " height " << e->getContentSize().height;
        if (c.survives) {
            // Being unfinished after one frame is not enough: 31 frames after starting at y 540
            // the enemy must also have come down below 500, which shows that its movement runs.
            runner->step(30);
            EXPECT_LT(e->getPositionY(), 500);
        }
        // Undoes both registrations so that the next picture starts without this enemy. The
        // reference in e keeps the pointer valid for the list removal that follows.
        e->removeFromParent();
        game->getEnemyList().remove(e.get());
    }
}

// Checks what the first update2 sets up, then that a dying enemy stops firing while phaseFrame
// goes on counting. update2 is called directly, so no scene step takes part.
TEST_F(RoadEnemyTest, AppearanceAndDeathCountdown) {
    eng::RefPtr<Enemy> e = Enemy::createEnemy(kEnemy01, 12101001, 160, 300, 230, 1000, 0, false, 60, 0, 0, 0, 0,
                                              kEnemyBulletFairy1);
    ASSERT_NE(e, nullptr);
    e->update2();
    EXPECT_FLOAT_EQ(e->getScale(), 2.0f);
    EXPECT_EQ(e->getOpacity(), 115);
    EXPECT_EQ(e->phaseFrame, 1);
    // Marks the enemy as dying between two calls, so the same object is seen first alive and then
    // dying.
    e->finishSetFlg = true;
    // This script fires at age 0, so the first call can leave records behind. Without this line
    // the emptiness check below could fail although the dying enemy fired nothing.
    e->bulletCommandList.clear();
    e->age = 6;
    e->update2();  // dying: no script, but the clock runs
    EXPECT_TRUE(e->bulletCommandList.empty());
    // It rose by one for the second call although age jumped from 0 to 6, so phaseFrame counts
    // calls of update2 and does not follow age.
    EXPECT_EQ(e->phaseFrame, 2);
}


// The first volley of every road rule at every level, and the frame of the
// second, as the road scripts' tables give them.
TEST_F(RoadTableTest, FirstVolleysOfTheExtraRoad) {
    // A single value holds for all levels, braces give one for each. Enemies with two rules have
    // two rows, told apart by kind. A first of -1 goes with the random start of 12103001, checked
    // in its own test. The sp1 2 row of 12106001 has count 0, for a member that takes neither the
    // ring nor the fan. For 12105001, sp1 7 expects the same yellow stars as 2. When adding a
    // variant, give it its own row, since sp1 and sp2 change colours, angles and turns.
    const Rule rules[] = {
        {.id = 12101001, .kind = kEnemyBulletRiceRed, .first = 0, .period = {18, 12, 9, 6}, .dir = kAim, .speed = {4, 4, 5, 6}, .ways = 3, .spread = {50, 50, 40, 30}},
        {.id = 12101001, .sp1 = 1, .kind = kEnemyBulletRiceBlue, .first = 0, .period = {18, 12, 9, 6}, .dir = kAim, .speed = {4, 4, 5, 6}, .ways = 3, .spread = {50, 50, 40, 30}},
        {.id = 12102001, .kind = kEnemyBulletRingYellow, .kind2 = kEnemyBulletRingGreen, .first = 60, .period = {18, 12, 9, 6}, .count = 3, .step = 120, .radius = 10, .speed = 0.05f, .phaseDelay = 60, .phaseFrames = 40, .speed2 = 0.05f, .accel2 = {0.01f, 0.01f, 0.02f, 0.02f}, .limit2 = {1.5f, 2, 2, 2.5f}, .angle2Off = 0},
        {.id = 12103001, .kind = kEnemyBulletRiceRed, .first = -1, .period = 80, .dir = kAim, .angle = {45, 15, 10, 7.5f}, .speed = {1.2f, 1.8f, 2, 2.5f}, .ways = {4, 12, 18, 24}, .spread = -1, .volleys = 2, .volleyStep = {-0.5f, -0.8f, -0.8f, -1}},
        {.id = 12104001, .kind = kEnemyBulletMidStarYellow, .first = 100, .period = {60, 40, 30, 20}, .speed = {1.2f, 1.5f, 1.8f, 2}, .ways = {8, 12, 15, 18}, .spread = -1, .outCheck = 100, .angleSpeed = 0.3f, .flips = true},
        {.id = 12104001, .sp1 = 1, .kind = kEnemyBulletMidStarBlue, .first = 100, .period = {60, 40, 30, 20}, .speed = {1.2f, 1.5f, 1.8f, 2}, .ways = {8, 12, 15, 18}, .spread = -1, .outCheck = 100, .angleSpeed = 0.3f, .flips = true},
        {.id = 12105001, .sp1 = 1, .kind = kEnemyBulletSmallStarRed, .first = 30, .period = 80, .dir = kAim, .speed = {2, 3, 3.5f, 4}, .ways = 3, .spread = 15, .volleys = {2, 4, 5, 6}, .interval = 3, .volleyStep = -0.6f},
        {.id = 12105001, .sp1 = 2, .kind = kEnemyBulletSmallStarYellow, .first = 30, .period = 80, .dir = kAim, .speed = {2, 3, 3.5f, 4}, .ways = 3, .spread = 15, .volleys = {2, 4, 5, 6}, .interval = 3, .volleyStep = -0.6f},
        {.id = 12105001, .sp1 = 3, .kind = kEnemyBulletSmallStarGreen, .first = 30, .period = 80, .dir = kAim, .speed = {2, 3, 3.5f, 4}, .ways = 3, .spread = 15, .volleys = {2, 4, 5, 6}, .interval = 3, .volleyStep = -0.6f},
        {.id = 12105001, .sp1 = 4, .kind = kEnemyBulletSmallStarBlue, .first = 30, .period = 80, .dir = kAim, .speed = {2, 3, 3.5f, 4}, .ways = 3, .spread = 15, .volleys = {2, 4, 5, 6}, .interval = 3, .volleyStep = -0.6f},
        {.id = 12105001, .sp1 = 7, .kind = kEnemyBulletSmallStarYellow, .first = 30, .period = 80, .dir = kAim, .speed = {2, 3, 3.5f, 4}, .ways = 3, .spread = 15, .volleys = {2, 4, 5, 6}, .interval = 3, .volleyStep = -0.6f},
        {.id = 12106001, .sp1 = 1, .kind = kEnemyBulletSmallStarYellow, .first = 30, .period = {18, 12, 9, 6}, .speed = {3, 3, 4, 4}, .accel = -0.05f, .limit = 1.2f, .limitMax = 2.0f, .ways = {3, 5, 8, 9}, .spread = -1, .interval = 10},
        {.id = 12106001, .kind = kEnemyBulletMidStarRed, .first = 30, .period = {90, 60, 45, 30}, .dir = kAim, .speed = {1.5f, 2, 2.5f, 3}, .ways = {3, 3, 5, 5}, .spread = 40, .volleys = 2, .interval = 10, .volleyStep = -1},
        {.id = 12106001, .sp1 = 2, .kind = kEnemyBulletMidStarRed, .kind2 = kEnemyBulletSmallStarYellow, .first = 30, .count = 0},
        {.id = 12107001, .kind = kEnemyBulletRiceYellow, .first = 10, .period = {30, 20, 15, 10}, .dir = kAbs, .speed = {2, 2.8f, 3.5f, 4}, .ways = 2, .spread = -1},
        {.id = 12107001, .kind = kEnemyBulletWedgeBlue, .first = 10, .period = {30, 20, 15, 10}, .dir = kAim, .speed = {1.5f, 2, 2.5f, 3}, .ways = 3, .spread = -1},
        {.id = 12107001, .sp2 = 1, .kind = kEnemyBulletRiceGreen, .first = 10, .period = {30, 20, 15, 10}, .dir = kAbs, .speed = {2, 2.8f, 3.5f, 4}, .ways = 2, .spread = -1},
        {.id = 12107001, .sp2 = 1, .kind = kEnemyBulletWedgeRed, .first = 10, .period = {30, 20, 15, 10}, .dir = kAim, .speed = {1.5f, 2, 2.5f, 3}, .ways = 3, .spread = -1},
        {.id = 12108001, .kind = kEnemyBulletRiceBlue, .first = 60, .period = {30, 20, 15, 10}, .speed = {1.2f, 1.8f, 2.4f, 2.8f}, .ways = {10, 18, 24, 30}, .spread = -1},
        {.id = 12108001, .kind = kEnemyBulletMidStarYellow, .first = 91, .period = {24, 16, 12, 8}, .dir = kAbs, .angle = 270, .speed = {1.5f, 2, 2.5f, 3}, .volleys = 2, .interval = 2, .volleyStep = {-0.6f, -0.8f, -0.9f, -1}, .xMin = 20, .xMax = 300, .yMin = 440, .yMax = 480},
        {.id = 12120001, .kind = kEnemyBulletSmallStarRed, .first = 90, .period = {18, 12, 9, 6}, .speed = {3, 3, 4, 4}, .accel = -0.05f, .limit = 1, .limitMax = 2, .ways = {3, 4, 5, 6}, .spread = -1},
        {.id = 12120001, .sp1 = 1, .kind = kEnemyBulletSmallStarYellow, .first = 90, .period = {18, 12, 9, 6}, .speed = {3, 3, 4, 4}, .accel = -0.05f, .limit = 1, .limitMax = 2, .ways = {3, 4, 5, 6}, .spread = -1},
        {.id = 12120001, .sp1 = 2, .kind = kEnemyBulletSmallStarGreen, .first = 90, .period = {18, 12, 9, 6}, .speed = {3, 3, 4, 4}, .accel = -0.05f, .limit = 1, .limitMax = 2, .ways = {3, 4, 5, 6}, .spread = -1},
        {.id = 12120001, .sp1 = 3, .kind = kEnemyBulletSmallStarBlue, .first = 90, .period = {18, 12, 9, 6}, .speed = {3, 3, 4, 4}, .accel = -0.05f, .limit = 1, .limitMax = 2, .ways = {3, 4, 5, 6}, .spread = -1},
        {.id = 12120001, .sp1 = 4, .kind = kEnemyBulletSmallBallRed, .first = 90, .period = {18, 12, 9, 6}, .speed = {3, 3, 4, 4}, .accel = -0.05f, .limit = 1, .limitMax = 2, .ways = {3, 4, 5, 6}, .spread = -1},
        {.id = 12120001, .cls = kLaser, .kind = kEnemyLaserRiceRed, .first = 121, .period = {60, 40, 30, 20}, .count = 2, .dir = kAbs, .angle = 270, .step = 180, .turn = {-60, -60, -30, -30}, .radius = 30, .speed = {2, 2, 2.5f, 2.5f}, .outCheck = 60, .blend = 1, .length = 10},
        {.id = 12120001, .sp1 = 1, .cls = kLaser, .kind = kEnemyLaserRiceYellow, .first = 121, .period = {60, 40, 30, 20}, .count = 2, .dir = kAbs, .angle = 270, .step = 180, .turn = {60, 60, 30, 30}, .radius = 30, .speed = {2, 2, 2.5f, 2.5f}, .outCheck = 60, .blend = 1, .length = 10},
        {.id = 12120001, .sp1 = 2, .cls = kLaser, .kind = kEnemyLaserRiceGreen, .first = 121, .period = {60, 40, 30, 20}, .count = 2, .dir = kAbs, .angle = 270, .step = 180, .turn = {60, 60, 30, 30}, .radius = 30, .speed = {2, 2, 2.5f, 2.5f}, .outCheck = 60, .blend = 1, .length = 10},
        {.id = 12120001, .sp1 = 3, .cls = kLaser, .kind = kEnemyLaserRiceBlue, .first = 121, .period = {60, 40, 30, 20}, .count = 2, .dir = kAbs, .angle = 270, .step = 180, .turn = {-60, -60, -30, -30}, .radius = 30, .speed = {2, 2, 2.5f, 2.5f}, .outCheck = 60, .blend = 1, .length = 10},
        {.id = 12120001, .sp1 = 4, .cls = kLaser, .kind = kEnemyLaserRiceBlue, .first = 121, .period = {60, 40, 30, 20}, .count = 2, .dir = kAbs, .angle = 0, .step = 180, .turn = 0, .radius = 30, .speed = {2, 2, 2.5f, 2.5f}, .outCheck = 60, .blend = 1, .length = 10},
    };
    // Rows are independent of each other, so their order carries no meaning and a new rule can be
    // added anywhere in the table.
    for (const Rule& r : rules) checkRule(r);
}

TEST_F(RoadTableTest, FirstVolleysOfThePhantasmRoad) {
    // For 12202001 count times step is a full circle at each level: 2 * 180, 3 * 120, 4 * 90 and 5
    // * 72 all give 360, so change both together. The counts also match the firing table, 2
    // records at E and 5 at L. The second rule of 12210001 has count 0 at E and N, so it belongs
    // to the two upper levels.
    const Rule rules[] = {
        {.id = 12201001, .kind = kEnemyBulletSmallBallRed, .first = 0, .period = {18, 12, 9, 6}, .dir = kAim, .speed = {3, 4, 5, 6}, .ways = {3, 3, 5, 5}, .spread = {50, 50, 40, 30}},
        {.id = 12201001, .sp1 = 1, .kind = kEnemyBulletSmallBallBlue, .first = 0, .period = {18, 12, 9, 6}, .dir = kAim, .speed = {3, 4, 5, 6}, .ways = {3, 3, 5, 5}, .spread = {50, 50, 40, 30}},
        {.id = 12202001, .kind = kEnemyBulletFlameRed, .first = 60, .period = {30, 20, 15, 10}, .count = {2, 3, 4, 5}, .step = {180, 120, 90, 72}, .radius = 20, .speed = 1.2f, .speedMax = 2.2f, .blend = 1},
        {.id = 12202001, .sp2 = 1, .kind = kEnemyBulletFlamePurple, .first = 60, .period = {30, 20, 15, 10}, .count = {2, 3, 4, 5}, .step = {180, 120, 90, 72}, .radius = 20, .speed = 1.2f, .speedMax = 2.2f, .blend = 1},
        {.id = 12202001, .sp2 = 2, .kind = kEnemyBulletWedgeRed, .first = 60, .period = {30, 20, 15, 10}, .count = {2, 3, 4, 5}, .step = {180, 120, 90, 72}, .radius = 20, .speed = 1.2f, .speedMax = 2.2f, .blend = 1},
        {.id = 12203001, .cls = kLaser, .kind = kEnemyLaserRicePurple, .first = 60, .period = {90, 60, 45, 30}, .speed = {2, 2, 3, 3}, .ways = {5, 8, 10, 12}, .spread = -1, .outCheck = 60, .blend = 1, .length = {8, 10, 12, 12}},
        {.id = 12203002, .kind = kEnemyBulletSmallBallBlue, .first = 0, .period = {30, 20, 15, 10}, .dir = kAim, .speed = {2.5f, 3.5f, 4, 4.5f}},
        {.id = 12203002, .sp2 = 1, .kind = kEnemyBulletSmallBallRed, .first = 0, .period = {30, 20, 15, 10}, .dir = kAim, .speed = {2.5f, 3.5f, 4, 4.5f}},
        {.id = 12203002, .sp2 = 2, .kind = kEnemyBulletWedgeRed, .first = 0, .period = {30, 20, 15, 10}, .dir = kAim, .speed = {2.5f, 3.5f, 4, 4.5f}},
        {.id = 12204001, .kind = kEnemyBulletGlowBlue, .first = 0, .period = {100, 100, 70, 60}, .dir = kAim, .speed = {3, 3, 3.5f, 4}, .ways = {1, 1, 3, 3}, .spread = {0, 0, 15, 15}, .volleys = 4, .interval = 2, .volleyStep = -0.5f, .blend = 1},
        {.id = 12205001, .cls = kLaser, .kind = kEnemyLaserRicePurple, .first = 60, .period = {120, 120, 90, 80}, .dir = kAim, .speed = {2, 3, 4, 4}, .ways = {1, 1, 3, 3}, .spread = {0, 0, 40, 40}, .outCheck = 60, .blend = 1, .length = {8, 9, 12, 12}},
        {.id = 12206001, .kind = kEnemyBulletRiceRed, .first = 60, .period = {18, 12, 9, 6}, .dir = kAim, .speed = {1.5f, 2, 2.5f, 3}, .ways = 3, .spread = -1},
        {.id = 12206001, .sp2 = 1, .kind = kEnemyBulletRiceBlue, .first = 60, .period = {18, 12, 9, 6}, .dir = kAim, .speed = {1.5f, 2, 2.5f, 3}, .ways = 3, .spread = -1},
        {.id = 12206001, .sp2 = 2, .kind = kEnemyBulletFlameGreen, .first = 60, .period = {18, 12, 9, 6}, .dir = kAim, .speed = {1.5f, 2, 2.5f, 3}, .ways = 3, .spread = -1},
        {.id = 12207001, .kind = kEnemyBulletKnifePurple, .first = 0, .period = {63, 42, 31, 21}, .speed = {1.5f, 2, 2.5f, 3}, .speedMax = {2.1f, 2.8f, 3.5f, 4}, .ways = {3, 4, 4, 5}, .spread = -1},
        {.id = 12208001, .kind = kEnemyBulletSmallBallRed, .first = 0, .period = {30, 20, 15, 10}, .dir = kAim, .speed = {3, 3, 4, 4}, .accel = -0.05f, .limit = {1.2f, 1.5f, 2, 2}, .ways = 3, .spread = -1},
        {.id = 12210001, .kind = kEnemyBulletWedgePurple, .first = 10, .period = {18, 12, 9, 6}, .speed = {1.5f, 2, 2.5f, 3}, .ways = {2, 3, 4, 5}, .spread = -1, .volleys = 2, .interval = 5, .volleyStep = {-0.6f, -0.8f, -1, -1}},
        {.id = 12210001, .kind = kEnemyBulletGlowRed, .first = 151, .count = {0, 0, 1, 1}, .dir = kAim, .speed = 3, .accel = 0.01f, .limit = 3, .ways = {0, 0, 3, 5}, .spread = -1, .blend = 1},
    };
    for (const Rule& r : rules) checkRule(r);
}

// The large enemies: the geometry of their barrages turns with the volley count.
TEST_F(RoadTableTest, FirstVolleysOfTheLargeEnemies) {
    // The second rule of each enemy starts one frame after the first, 50 and 51 or 100 and 101, so
    // the two opening volleys do not mix. The beam row of 12240001 starts at 85 with a step of 10,
    // the 85 and 95 of the beam test above. For 12250001 the count here is 2 at E and 6 at L while
    // the firing table has 6 and 18 records, so compare both tables when changing that script.
    const Rule rules[] = {
        {.id = 12220001, .kind = kEnemyBulletTalismanBlue, .first = 50, .period = {18, 12, 9, 6}, .count = {3, 3, 4, 5}, .dir = kAbs, .angle = -60, .step = {120, 120, 90, 72}, .turn = {21, 14, 11, 7}, .radius = 40, .speed = {1.5f, 1.8f, 2.2f, 2.5f}, .ways = 3, .spread = 20},
        {.id = 12220001, .kind = kEnemyBulletSmallStarYellow, .first = 51, .period = {126, 9, 9, 6}, .speed = {3, 3, 4, 4}, .accel = -0.05f, .limit = {1.5f, 1.8f, 2.2f, 2.5f}, .ways = {10, 20, 24, 30}, .spread = -1},
        {.id = 12230001, .kind = kEnemyBulletWedgeRed, .first = 100, .period = {18, 12, 9, 6}, .count = {6, 9, 12, 18}, .dir = kAbs, .angle = 270, .step = {180, 120, 90, 60}, .turn = {-33, -22, -17, -11}, .radius = 100, .speed = {1.5f, 1.8f, 2.2f, 2.5f}},
        {.id = 12230001, .kind = kEnemyBulletBigBallRed, .first = 101, .period = {250, 250, 150, 150}, .dir = kAim, .angle = 45, .speed = {3, 3, 4, 4}, .accel = -0.05f, .limit = {1.2f, 1.5f, 1.8f, 2}, .ways = 4, .spread = -1, .blend = 1},
        {.id = 12240001, .kind = kEnemyBulletTalismanPurple, .first = 100, .period = {9, 6, 4, 3}, .count = 2, .dir = kAbs, .angle = 260, .step = 20, .turn = {33, 22, 17, 11}, .turn2 = {-33, -22, -17, -11}, .radius = 60, .speed = {1.5f, 1.8f, 2.2f, 2.5f}, .volleys = {1, 2, 2, 3}, .interval = 1, .volleyStep = -0.5f, .volleyTurn = 3},
        {.id = 12240001, .cls = kBeam, .kind = kEnemyBeamBlue, .first = 101, .period = {30, 20, 15, 10}, .count = 2, .dir = kAbs, .angle = 85, .step = 10, .turn = {-30, -20, -15, -10}, .turn2 = {30, 20, 15, 10}, .radius = 40, .ways = 1, .outCheck = 240, .blend = 1, .length = 40},
        {.id = 12250001, .kind = kEnemyBulletTalismanRed, .first = 100, .period = {18, 12, 9, 6}, .count = {2, 4, 4, 6}, .dir = kAbs, .angle = 330, .step = {-120, 180, 180, 120}, .turn = {39, 26, 20, 13}, .radius = 76.1577f, .accel = 0.01f, .limit = {1.5f, 1.8f, 2.2f, 2.5f}},
        {.id = 12250001, .kind = kEnemyBulletWedgeRed, .first = 101, .period = {180, 120, 90, 60}, .dir = kAbs, .angle = 90, .speed = {1.2f, 1.5f, 1.8f, 2.2f}, .ways = {4, 5, 8, 10}, .spread = -1, .volleys = {3, 4, 5, 6}, .interval = 2, .volleyStep = -0.1f, .volleyTurn = {12, 8, 6, 4}, .flips = true},
    };
    for (const Rule& r : rules) checkRule(r);
}


// The segments every road script pushes on its first frame, for an enemy made
// at (100, 300) with the creation angle given.
TEST_F(RoadTableTest, MovementSegments) {
    // std::cos and std::sin take radians, hence the factor pi / 180. The angles are 105 + 30 *
    // sp1: sp1 0 gives 105 and sp1 11 gives 435. The point for 435 equals the one for 75, about
    // (31.1, 115.9).
    const float c105 = 120 * std::cos(105 * 3.14159265f / 180), s105 = 120 * std::sin(105 * 3.14159265f / 180);
    const float c435 = 120 * std::cos(435 * 3.14159265f / 180), s435 = 120 * std::sin(435 * 3.14159265f / 180);
    // angle is the creation angle handed to the enemy. Some scripts carry it into their segments,
    // as 12107001 does with 200 and 340. Others use fixed angles, so 12102001 is created with 0
    // and still expects 330 or 210.
    struct Case {
        int id, sp1;
        float angle;
        std::vector<Seg> segs;
    };
    // Each list begins with W(1). Where a script has no movement for an sp1, as with 12101001 and
    // sp1 2, that is the whole list, while 12105001 with sp1 0 lacks only its final segment. The
    // row for sp1 11 of 12206001 is written with 435, not reduced to 75.
    const Case cases[] = {
        {12101001, 0, 230, {W(1), C(230, 3, -0.3f, 100), S(230, 3, 3000)}},
        {12101001, 1, 310, {W(1), C(310, 3, 0.3f, 100), S(310, 3, 3000)}},
        {12101001, 2, 310, {W(1)}},
        {12102001, 0, 0, {W(1), C(330, 3, 0.3f, 1000)}},
        {12102001, 1, 0, {W(1), C(210, 3, -0.3f, 1000)}},
        {12102001, 2, 0, {W(1)}},
        {12103001, 0, 270, {W(1), S(180, 2.5f, 1000)}},
        {12103001, 1, 270, {W(1), S(0, 2.5f, 1000)}},
        {12103001, 2, 270, {W(1)}},
        {12104001, 0, 270, {W(1), Ez(-10, 50, 100), W(400), S(180, 1.5f, 1000)}},
        {12104001, 1, 270, {W(1), Ez(130, 50, 100), W(400), S(0, 1.5f, 1000)}},
        {12104001, 2, 270, {W(1)}},
        {12105001, 1, 0, {W(1), S(270, 2.5f, 50), W(300), S(0, 2.5f, 1000)}},
        {12105001, 2, 0, {W(1), S(270, 2.5f, 50), W(300), S(180, 2.5f, 1000)}},
        {12105001, 3, 0, {W(1), S(270, 2.5f, 50), W(300), S(0, 2.5f, 1000)}},
        {12105001, 4, 0, {W(1), S(270, 2.5f, 50), W(300), S(180, 2.5f, 1000)}},
        {12105001, 0, 0, {W(1), S(270, 2.5f, 50), W(300)}},
        {12106001, 0, 270, {W(1), Ez(0, -200, 50), W(450), S(90, 2.5f, 1000)}},
        {12107001, 0, 200, {W(1), S(200, 2.5f, 1000)}},
        {12107001, 1, 340, {W(1), S(340, 2.5f, 1000)}},
        {12107001, 2, 340, {W(1)}},
        {12108001, 0, 270, {W(1), G(60, 40, 100), W(400), S(90, 2.5f, 1000)}},
        {12109001, 1, 270, {W(1), S(270, 2.5f, 50), W(300), S(180, 2.5f, 1000)}},
        {12110001, 0, 270, {W(1), S(270, 2.5f, 50), W(300), S(0, 2.5f, 1000)}},
        {12120001, 0, 270, {W(1), Ez(10, 40, 60), W(1200), S(90, 2, 1000)}},
        {12120001, 1, 270, {W(1), Ez(110, 40, 60), W(1200), S(90, 2, 1000)}},
        {12120001, 2, 270, {W(1), Ez(-40, 100, 60), W(1200), S(90, 2, 1000)}},
        {12120001, 3, 270, {W(1), Ez(160, 100, 60), W(1200), S(90, 2, 1000)}},
        {12120001, 4, 270, {W(1), W(1200), S(90, 2, 1000)}},
        {12201001, 0, 230, {W(1), C(230, 3, -0.3f, 100), S(230, 3, 3000)}},
        {12201001, 1, 310, {W(1), C(310, 3, 0.3f, 100), S(310, 3, 3000)}},
        {12202001, 0, 90, {W(1), Ez(-30, -80, 60), W(300), S(180, 2, 1000)}},
        {12202001, 1, 90, {W(1), Ez(150, -80, 60), W(300), S(0, 2, 1000)}},
        {12202001, 2, 90, {W(1), Ez(-30, 0, 60), W(300), S(180, 2, 1000)}},
        {12202001, 3, 90, {W(1), Ez(150, 0, 60), W(300), S(0, 2, 1000)}},
        {12202001, 4, 90, {W(1), Ez(-30, 80, 60), W(300), S(180, 2, 1000)}},
        {12202001, 5, 90, {W(1), Ez(150, 80, 60), W(300), S(0, 2, 1000)}},
        {12202001, 6, 90, {W(1)}},
        {12203001, 0, 90, {W(1), G(0, -100, 60), W(300), S(270, 1.5f, 1000)}},
        {12203002, 0, 90, {W(1), C(270, 3, -0.4f, 1000)}},
        {12203002, 1, 90, {W(1), C(270, 3, 0.4f, 1000)}},
        {12203002, 2, 90, {W(1)}},
        {12204001, 0, 90, {W(1), Ez(0, -100, 80), W(300), S(315, 1.5f, 1000)}},
        {12204001, 1, 90, {W(1), Ez(0, -100, 80), W(300), S(225, 1.5f, 1000)}},
        {12204001, 2, 90, {W(1)}},
        {12205001, 0, 180, {W(1), S(180, 1, 1000)}},
        {12206001, 0, 90, {W(1), G(c105, s105, 80), W(300), S(105, 1.5f, 1000)}},
        {12206001, 11, 90, {W(1), G(c435, s435, 80), W(300), S(435, 1.5f, 1000)}},
        {12207001, 0, 320, {W(1), S(320, 3.5f, 1000)}},
        {12208001, 1, 90, {W(1), G(120 * std::cos(135 * 3.14159265f / 180), 120 * std::sin(135 * 3.14159265f / 180), 80), W(300), S(135, 1.5f, 1000)}},
        {12210001, 0, 270, {W(1), Ez(0, -150, 50), W(200), S(90, 2.5f, 1000)}},
        {12220001, 0, 90, {W(1), Ez(0, -200, 100), W(600), S(90, 2.5f, 1000)}},
        {12230001, 0, 90, {W(1), Ez(0, -200, 100), W(500), S(90, 2.5f, 1000)}},
        {12240001, 0, 90, {W(1), Ez(0, -200, 100), W(600), S(90, 2.5f, 1000)}},
        {12250001, 0, 90, {W(1), Ez(0, -200, 100), W(900), S(90, 2.5f, 1000)}},
    };
    for (const Case& c : cases) {
        // Set before the enemy is made, so a failure to create it is reported with its id and sp1
        // as well.
        SCOPED_TRACE(testing::Message() << c.id << " sp1 " << c.sp1);
        // The Rule here only carries id and sp1 to the helper; its firing fields stay at their
        // defaults. The segments are compared at N alone.
        eng::RefPtr<Enemy> e = ruleEnemy(Rule{.id = c.id, .sp1 = c.sp1}, N, c.angle);
        // Fatal because the next line dereferences the pointer; the rows after a failed creation
        // are then not run.
        ASSERT_NE(e, nullptr);
        checkSegments(*e, c.segs);
    }
}

}  // namespace
