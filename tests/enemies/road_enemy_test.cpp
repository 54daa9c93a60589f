// The road enemies' scripts, driven frame by frame on a real play scene: on
// which frames each fires and how many records it appends, and the picture
// sizes that decide whether an enemy entering from off the screen survives.
#include <gtest/gtest.h>

#include <vector>

#include "enemy_scene_fixture.h"
#include "enemies/enemy.h"
#include "play/game_layer.h"
#include "shots/enemy_bullet_kind.h"

namespace {

struct Shot {
    int age;
    size_t bullets, lasers, beams;
};

class RoadEnemyTest : public PlaySceneTest {
protected:
    // Runs only the enemy's script for the frames and notes every frame on
    // which it appended records (the records are then taken away).
    std::vector<Shot> fingerprint(int id, int level, int frames, int sp1 = 0, int sp2 = 0, float x = 160,
                                  float y = 300) {
        eng::RefPtr<Enemy> e = Enemy::createEnemy(kEnemy01, id, x, y, 270, 1000, 0, false, 60, sp1, sp2, 0, 0,
                                                  kEnemyBulletFairy1);
        EXPECT_NE(e, nullptr);
        if (!e) return {};
        e->selectLevelNum = level;
        std::vector<Shot> shots;
        for (int a = 0; a < frames; ++a) {
            e->update2();
            if (!e->bulletCommandList.empty() || !e->laserCommandList.empty() || !e->beamCommandList.empty()) {
                shots.push_back({e->age, e->bulletCommandList.size(), e->laserCommandList.size(),
                                 e->beamCommandList.size()});
                lastBeams = e->beamCommandList;
            }
            e->bulletCommandList.clear();
            e->laserCommandList.clear();
            e->beamCommandList.clear();
            ++e->age;
        }
        return shots;
    }
    static std::vector<int> ages(const std::vector<Shot>& s) {
        std::vector<int> v;
        for (const Shot& x : s) v.push_back(x.age);
        return v;
    }

    std::list<Enemy::CreateBeamCommand> lastBeams;
};

constexpr int E = 11, N = 12, H = 13, L = 14;

// Firing windows and record counts, case by case from the script tables.
TEST_F(RoadEnemyTest, FiringFramesAndRecordCounts) {
    struct Case {
        int id, level, sp1, frames;
        size_t fires;
        int first, last;
        size_t bulletsPerFire, lasersPerFire;
    };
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
        ASSERT_EQ(s.size(), c.fires);
        if (s.empty()) continue;
        EXPECT_EQ(s.front().age, c.first);
        EXPECT_EQ(s.back().age, c.last);
        EXPECT_EQ(s.front().bullets, c.bulletsPerFire);
        EXPECT_EQ(s.front().lasers, c.lasersPerFire);
    }
}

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

TEST_F(RoadEnemyTest, CentreFairysTwoRulesNeverShareAFrame) {
    for (int level : {E, N, H, L}) {
        for (const Shot& s : fingerprint(12108001, level, 600)) EXPECT_EQ(s.bullets, 1u) << s.age;
    }
    EXPECT_EQ(fingerprint(12108001, N, 600).size(), 20u + 25u);
}

TEST_F(RoadEnemyTest, QuartetFiresLaserPairsBesideItsStarRings) {
    size_t pairs = 0;
    for (const Shot& s : fingerprint(12120001, L, 1400, 1)) {
        if (s.lasers > 0) {
            EXPECT_EQ(s.lasers, 2u);
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 60u);  // 121 .. 1320 every 20
}

TEST_F(RoadEnemyTest, LaserOrbHoldsFireOutsideTheSides) {
    EXPECT_TRUE(fingerprint(12205001, L, 300, 0, 0, -10, 300).empty());
    EXPECT_TRUE(fingerprint(12205001, L, 300, 0, 0, 320, 300).empty());
}

TEST_F(RoadEnemyTest, BeamPairsPointUpAgainEvery180Frames) {
    const std::vector<Shot> s = fingerprint(12240001, N, 282);  // the beam pair at u = 180
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back().age, 281);
    ASSERT_EQ(lastBeams.size(), 2u);
    EXPECT_FLOAT_EQ(lastBeams.front().aimAngle, 85);
    EXPECT_FLOAT_EQ(lastBeams.back().aimAngle, 95);
}

// A road enemy entering from y 540 with no grace time survives only if its
// picture is tall enough for the screen test to count it as inside.
TEST_F(RoadEnemyTest, EnteringFromAboveNeedsATallPicture) {
    struct Case {
        int look;
        bool survives;
    };
    for (const Case c : {Case{kEnemyBulletFairyAlt, true}, Case{kEnemyBulletFairy1, false},
                         Case{kEnemyBulletOrb1, false}}) {
        eng::RefPtr<Enemy> e = Enemy::createEnemy(kEnemy01, 12108001, 160, 540, 270, 16000, 1000, false, 0, 0, 0, 1,
                                                  0, c.look);
        ASSERT_NE(e, nullptr);
        game->addChild(e.get(), 5, 59);
        game->getEnemyList().push_back(e.get());
        runner->step(1);
        EXPECT_EQ(!e->getFinished(), c.survives) << "look " << c.look << " height " << e->getContentSize().height;
        if (c.survives) {
            runner->step(30);
            EXPECT_LT(e->getPositionY(), 500);
        }
        e->removeFromParent();
        game->getEnemyList().remove(e.get());
    }
}

TEST_F(RoadEnemyTest, AppearanceAndDeathCountdown) {
    eng::RefPtr<Enemy> e = Enemy::createEnemy(kEnemy01, 12101001, 160, 300, 230, 1000, 0, false, 60, 0, 0, 0, 0,
                                              kEnemyBulletFairy1);
    ASSERT_NE(e, nullptr);
    e->update2();
    EXPECT_FLOAT_EQ(e->getScale(), 2.0f);
    EXPECT_EQ(e->getOpacity(), 115);
    EXPECT_EQ(e->phaseFrame, 1);
    e->finishSetFlg = true;
    e->bulletCommandList.clear();
    e->age = 6;
    e->update2();  // dying: no script, but the clock runs
    EXPECT_TRUE(e->bulletCommandList.empty());
    EXPECT_EQ(e->phaseFrame, 2);
}

}  // namespace
