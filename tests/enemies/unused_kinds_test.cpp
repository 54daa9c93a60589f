// The enemy kinds that no stage creates: built by the factory with their own
// scripts, run frame by frame on a real play scene.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "shots/enemy_bullet_kind.h"

namespace {

class UnusedKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
        PlayAssets::setAssetDirectory(VELMORA_BINARY_DIR "/assets");
        runner = std::make_unique<eng::HeadlessRunner>(3);
        scene = GameLayer::scene();
        eng::Director::shared().runWithScene(scene);
        runner->step();
        ASSERT_NE(GameLayer::getGameLayer(), nullptr);
    }
    void TearDown() override {
        scene = nullptr;
        eng::Director::shared().reset();
        PlayAssets::clear();
    }
    // Kind 1 wears the dark look; the others' pictures are fixed by kind.
    eng::RefPtr<Enemy> make(int kind, int id, int level, int sp1 = 0) {
        eng::RefPtr<Enemy> e = Enemy::spriteWithFile(kind, id, 160, 300, 270, 1000, 0, false, 60, sp1, 0, 0, 0,
                                                     kind == kEnemy02 ? kEnemyBulletDark : kEnemyBulletFairy1);
        if (e) e->selectLevelNum = level;
        return e;
    }
    // The ages on which the script appended bullet records, with their records.
    std::vector<std::pair<int, std::vector<Enemy::CreateBulletCommand>>> run(Enemy& e, int frames) {
        std::vector<std::pair<int, std::vector<Enemy::CreateBulletCommand>>> out;
        for (int a = 0; a < frames; ++a) {
            e.update2();
            if (!e.bulletCommandList.empty())
                out.push_back({e.age, {e.bulletCommandList.begin(), e.bulletCommandList.end()}});
            e.bulletCommandList.clear();
            ++e.age;
        }
        return out;
    }

    std::unique_ptr<eng::HeadlessRunner> runner;
    eng::RefPtr<eng::Scene> scene;
};

TEST_F(UnusedKindsTest, FactoryBuildsEachKindWithItsScript) {
    EXPECT_NE(dynamic_cast<Enemy02*>(make(kEnemy02, 1201, 14).get()), nullptr);
    EXPECT_NE(dynamic_cast<Enemy05*>(make(kEnemy05, 9901, 14).get()), nullptr);
    EXPECT_NE(dynamic_cast<Enemy07*>(make(kEnemy07, 0, 14).get()), nullptr);
}

// Kind 6 only spins, a quarter degree per frame, and never fires.
TEST_F(UnusedKindsTest, Enemy07OnlySpins) {
    eng::RefPtr<Enemy> e = make(kEnemy07, 3101, 14);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(run(*e, 200).empty());
    EXPECT_TRUE(e->moveCommandList.empty());
    EXPECT_FLOAT_EQ(e->rotateAngle, -50.0f);
    EXPECT_FLOAT_EQ(e->getRotation(), 360.0f + 50.0f + 90.0f);
}

// Pattern 1201 flies off and finishes itself at 75 without a shot.
TEST_F(UnusedKindsTest, Enemy02FlightEndsAt75) {
    eng::RefPtr<Enemy> e = make(kEnemy02, 1201, 14, 45);
    ASSERT_NE(e, nullptr);
    for (int a = 0; a < 75; ++a) {
        e->update2();
        ++e->age;
    }
    EXPECT_FALSE(e->finishSetFlg);
    EXPECT_TRUE(run(*e, 10).empty());
    EXPECT_TRUE(e->finishSetFlg);
    EXPECT_FALSE(e->isVisible());
    ASSERT_EQ(e->moveCommandList.size(), 2u);
    EXPECT_FLOAT_EQ(e->moveCommandList.front().moveAngle, 45.0f);
}

// Pattern 9901 fires a fan every 36, 24, 21 or 18 frames, each turned 22
// degrees from the one before, with 3 to 6 ways.
TEST_F(UnusedKindsTest, Enemy05FansTurnByVolley) {
    const struct {
        int level, period, ways;
    } cases[] = {{11, 36, 3}, {12, 24, 4}, {13, 21, 5}, {14, 18, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        eng::RefPtr<Enemy> e = make(kEnemy05, 9901, c.level);
        ASSERT_NE(e, nullptr);
        const auto shots = run(*e, 4 * c.period);
        ASSERT_EQ(shots.size(), 4u);
        for (size_t k = 0; k < shots.size(); ++k) {
            EXPECT_EQ(shots[k].first, static_cast<int>(k) * c.period);
            ASSERT_EQ(shots[k].second.size(), 1u);
            EXPECT_EQ(shots[k].second[0].wayCount, c.ways);
            EXPECT_FLOAT_EQ(shots[k].second[0].moveAngle, 22.0f * static_cast<float>(k));
        }
    }
}

}  // namespace
