// The stage script against a real, headless play scene: the boss queue of
// every stage and mode, the boss-rush reload, the roads and the phantasm
// stage's second boss.
#include <gtest/gtest.h>

#include <set>

#include "enemies/boss_queue.h"
#include "enemies/enemy.h"
#include "enemies/enemy_controller.h"
#include "enemies/road_timeline.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "play/selection.h"
#include "shots/enemy_bullet_kind.h"

namespace {

class StageScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
        PlayAssets::setAssetDirectory(VELMORA_BINARY_DIR "/assets");
        runner = std::make_unique<eng::HeadlessRunner>(3);
    }
    void TearDown() override {
        scene = nullptr;
        eng::Director::shared().reset();
        PlayAssets::clear();
    }
    void start(int stage, bool spellPractice = false, bool bossPractice = false) {
        eng::KeyValueStore& store = eng::KeyValueStore::shared();
        store.setIntegerForKey("SelectStage", stage);
        store.setIntegerForKey("BossPracticeSelectStage", stage);
        store.setIntegerForKey("SpellPracticeFlg", spellPractice ? 1 : 0);
        store.setIntegerForKey("BossPracticeFlg", bossPractice ? 1 : 0);
        scene = GameLayer::scene();
        eng::Director::shared().runWithScene(scene);
        runner->step();
        game = GameLayer::getGameLayer();
        ASSERT_NE(game, nullptr);
    }
    // One frame of a fresh script of our own; returns the records it queued.
    std::vector<CreateEnemyCommand> frame() {
        const size_t before = state.createEnemyCommandList.size();
        runStageScript(state);
        std::vector<CreateEnemyCommand> added(std::next(state.createEnemyCommandList.begin(),
                                                        static_cast<long>(before)),
                                              state.createEnemyCommandList.end());
        return added;
    }

    std::unique_ptr<eng::HeadlessRunner> runner;
    eng::RefPtr<eng::Scene> scene;
    GameLayer* game = nullptr;
    EnemyControllerState01 state{kGameStage01};
};

std::vector<int> kindsOf(const std::vector<QueuedBoss>& q) {
    std::vector<int> kinds;
    for (const QueuedBoss& b : q) kinds.push_back(b.kind);
    return kinds;
}

TEST(BossQueue, KindsByStageBossAndCharacter) {
    struct Case {
        int stage, boss, chara;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {11, 11, 11, {kEnemyBossS01B1}},
        {11, 16, 11, {kEnemyBossS01B6}},  // boss id order is not kind order
        {11, 17, 11, {kEnemyBossS01B7}},
        {11, 18, 11, {}},                 // stage 1 has no eighth boss
        {12, 18, 11, {kEnemyBossS02B8}},
        {13, 14, 11, {kEnemyBossS03B4B}},  // odd character number
        {13, 14, 13, {kEnemyBossS03B4A}},  // even character number
        {13, 14, 36, {kEnemyBossS03B4B}},
        {13, 14, 5, {}},                   // no group: no boss
        {13, 16, 11, {kEnemyBossS03B6}},
        {15, 15, 11, {kEnemyBossS05B5}},
        {16, 15, 11, {kEnemyBossS06B5}},
        {17, 16, 11, {kEnemyBossS07B6}},
        {18, 15, 11, {kEnemyBossS08B5}},
        {19, 17, 11, {kEnemyBossS09B7}},
        {20, 15, 11, {kEnemyBossS10B5A, kEnemyBossS10B5B}},
        {21, 11, 11, {kEnemyBossExB1}},
        {21, 12, 11, {}},
        {22, 11, 11, {kEnemyBossPhB1}},
        {10, 11, 11, {}},
        {11, 19, 11, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kindsOf(bossQueueFor(c.stage, c.boss, c.chara)), c.kinds)
            << "stage " << c.stage << " boss " << c.boss << " chara " << c.chara;
    }
}

TEST(BossQueue, GroupsSpawnAtFixedPlacesWithMemberNumbers) {
    const std::vector<QueuedBoss> g = bossQueueFor(12, 14, 11);
    ASSERT_EQ(g.size(), 3u);
    const float xs[3] = {240, 80, 160};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g[static_cast<size_t>(i)].kind, kEnemyBossS02B4A + i);
        EXPECT_EQ(g[static_cast<size_t>(i)].patternId, i);
        EXPECT_EQ(g[static_cast<size_t>(i)].x, xs[i]);
        EXPECT_FALSE(g[static_cast<size_t>(i)].randomX);
    }
    EXPECT_EQ(kindsOf(bossQueueFor(18, 14, 11)), (std::vector<int>{kEnemyBossS08B4A, kEnemyBossS08B4B}));
}

TEST_F(StageScriptTest, MainStageQueuesEachBossOnceWhenItsIdComesUp) {
    start(11);
    std::set<int> xs;
    for (int run = 0; run < 40; ++run) {
        EnemyControllerState01 fresh{kGameStage01};
        state = fresh;
        const std::vector<CreateEnemyCommand> first = frame();
        ASSERT_EQ(first.size(), 1u);
        const CreateEnemyCommand& c = first[0];
        EXPECT_EQ(c.delay, 60);
        EXPECT_EQ(c.enemyType, kEnemyBossS01B1);
        EXPECT_EQ(c.patternId, 0);
        EXPECT_GE(c.x, 60);
        EXPECT_LE(c.x, 260);
        xs.insert(static_cast<int>(c.x));
        EXPECT_EQ(c.y, 600);
        EXPECT_EQ(c.moveAngle, 90);
        EXPECT_EQ(c.vitality, 35000);
        EXPECT_EQ(c.score, 500000);
        EXPECT_EQ(c.look, kEnemyBulletSmallBallWhite);
        EXPECT_EQ(c.noVanishTime, 0);
    }
    EXPECT_GT(xs.size(), 5u);  // drawn at random
    EXPECT_TRUE(frame().empty());
    EXPECT_TRUE(frame().empty());
    game->setSelectBossNum(12);  // the first boss died
    const std::vector<CreateEnemyCommand> next = frame();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].enemyType, kEnemyBossS01B2);
    EXPECT_EQ(state.nextBossIndex, 2);
    game->setSelectBossNum(18);  // no such boss on stage 1
    state.nextBossIndex = 7;
    EXPECT_TRUE(frame().empty());
}

TEST_F(StageScriptTest, GroupIsQueuedInOneFrame) {
    start(12, false, true);
    game->setSelectBossNum(14);
    const std::vector<CreateEnemyCommand> g = frame();  // boss practice starts at the selected boss
    ASSERT_EQ(g.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(g[i].patternId, static_cast<int>(i));
        EXPECT_EQ(g[i].delay, 60);
        EXPECT_EQ(g[i].y, 600);
        EXPECT_EQ(g[i].vitality, g[0].vitality);
    }
    EXPECT_EQ(g[0].x, 240);
    EXPECT_EQ(g[1].x, 80);
    EXPECT_EQ(g[2].x, 160);
}

// The rush takes the next boss once its defeat count has reached the reload
// mark; a count that jumps past the mark still brings the boss.
TEST_F(StageScriptTest, BossRushReloadsWhenTheCountReachesOrPassesTheMark) {
    start(14);
    game->setBossRushFlg(true);
    game->setBossRushMode(kBossRushModeInf);
    game->setSelectBossNum(13);
    game->setBossRushInfScoreCnt(0);
    ASSERT_EQ(frame().size(), 1u);
    EXPECT_EQ(state.bossRushReloadCnt, 2);
    game->setBossRushInfScoreCnt(1);
    EXPECT_TRUE(frame().empty());
    // The boss died: the rush table picked stage 16's fifth boss, and the
    // count went straight from 1 to 3.
    game->setSelectStageNum(16);
    game->setSelectBossNum(15);
    game->setBossRushInfScoreCnt(3);
    const std::vector<CreateEnemyCommand> next = frame();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].enemyType, kEnemyBossS06B5);
    EXPECT_EQ(state.bossRushReloadCnt, 4);
    EXPECT_TRUE(frame().empty());
    // After the game end the last count read stands.
    game->setGameEndFlg(true);
    game->setBossRushInfScoreCnt(10);
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(state.bossRushInfScoreCnt, 3);
}

TEST(RoadTimeline, WavesAsTheTablesGiveThem) {
    struct Case {
        int stage, clock;
        size_t records;
        int firstDelay, lastDelay;
    };
    const Case cases[] = {
        {21, 100, 8, 0, 140},   {21, 600, 14, 0, 120},  {21, 2000, 14, 0, 260}, {21, 3300, 8, 0, 600},
        {21, 4300, 19, 0, 290}, {21, 5300, 13, 0, 400}, {21, 6900, 9, 0, 160},  {21, 8300, 4, 0, 0},
        {22, 100, 16, 0, 140},  {22, 1000, 6, 0, 20},   {22, 2000, 9, 0, 140},  {22, 3600, 20, 0, 80},
        {22, 4800, 11, 0, 400}, {22, 5500, 12, 0, 0},   {22, 5900, 15, 0, 140}, {22, 8600, 1, 0, 0},
    };
    for (const Case& c : cases) {
        std::list<CreateEnemyCommand> out;
        EXPECT_EQ(roadTimeline(c.stage, c.clock, out), RoadEvent::kWave);
        ASSERT_EQ(out.size(), c.records) << c.stage << " @" << c.clock;
        EXPECT_EQ(out.front().delay, c.firstDelay);
        EXPECT_EQ(out.back().delay, c.lastDelay);
        for (const CreateEnemyCommand& r : out) {
            EXPECT_EQ(r.enemyType, kEnemy01);
            EXPECT_EQ(r.scriptParam3, 0);
            EXPECT_FALSE(r.backLayerFlg);
        }
    }
    std::list<CreateEnemyCommand> none;
    EXPECT_EQ(roadTimeline(21, 800, none), RoadEvent::kTitle);
    EXPECT_EQ(roadTimeline(22, 300, none), RoadEvent::kTitle);
    EXPECT_EQ(roadTimeline(21, 9300, none), RoadEvent::kEnd);
    EXPECT_EQ(roadTimeline(22, 9600, none), RoadEvent::kEnd);
    EXPECT_EQ(roadTimeline(21, 101, none), RoadEvent::kNothing);
    EXPECT_EQ(roadTimeline(11, 100, none), RoadEvent::kNothing);
    EXPECT_TRUE(none.empty());
}

TEST(RoadTimeline, ZigzagDelaysSkipAheadAtTheEnd) {
    std::list<CreateEnemyCommand> out;
    roadTimeline(21, 4300, out);
    std::vector<int> delays;
    std::vector<float> ys;
    for (const CreateEnemyCommand& r : out) {
        delays.push_back(r.delay);
        ys.push_back(r.y);
    }
    EXPECT_EQ(delays[16], 240);
    EXPECT_EQ(delays[17], 275);
    EXPECT_EQ(delays[18], 290);
    EXPECT_EQ(ys[10], 400);
    EXPECT_EQ(ys[18], 400);  // capped
    EXPECT_EQ(out.front().x, 350);
    EXPECT_EQ(std::next(out.begin())->x, -30);
}

TEST_F(StageScriptTest, ExtraRoadRunsOnTheClockThenBringsTheBoss) {
    start(21);
    ASSERT_TRUE(game->getOnWayFlg());
    size_t queued = 0;
    for (int clock = 0; clock < 9300; ++clock) {
        ASSERT_EQ(state.stageClock, clock);
        const std::vector<CreateEnemyCommand> got = frame();
        if (clock == 100) {
            EXPECT_EQ(got.size(), 8u);
            EXPECT_EQ(got.back().delay, 140);  // the last spawns at clock 240
        }
        if (clock == 99 || clock == 101) {
            EXPECT_TRUE(got.empty());
        }
        queued += got.size();
        state.createEnemyCommandList.clear();
    }
    EXPECT_GT(queued, 150u);
    const std::vector<CreateEnemyCommand> end = frame();  // clock 9300: the road ends, the boss is queued
    EXPECT_FALSE(game->getOnWayFlg());
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].enemyType, kEnemyBossExB1);
    EXPECT_EQ(end[0].delay, 60);
    EXPECT_EQ(state.stageClock, 9301);
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(state.stageClock, 9301);  // the clock stops with the road
}

TEST_F(StageScriptTest, PracticeOfARoadStageSkipsTheRoad) {
    for (bool spell : {false, true}) {
        start(22, spell, !spell);
        state = EnemyControllerState01{kGameStage01};
        ASSERT_FALSE(game->getOnWayFlg());
        const std::vector<CreateEnemyCommand> got = frame();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].enemyType, kEnemyBossPhB1);
        EXPECT_EQ(state.stageClock, 0);
    }
}

TEST_F(StageScriptTest, PhantasmSecondBossChargesThenAppearsInTheField) {
    start(22, false, true);
    game->setSelectBossNum(12);
    state.nextBossIndex = 1;
    state.initCount = 1;
    state.selectStageNum = 22;
    state.bossPracticeFlg = true;
    for (int clock = 0; clock < 180; ++clock) ASSERT_TRUE(frame().empty()) << clock;
    const std::vector<CreateEnemyCommand> got = frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].enemyType, kEnemyBossPhB2);
    EXPECT_EQ(got[0].x, 160);
    EXPECT_EQ(got[0].y, 340);
    EXPECT_EQ(got[0].delay, 60);
    EXPECT_EQ(got[0].vitality, 250000);
    EXPECT_EQ(state.nextBossIndex, 2);
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(frame().empty());

    // In spell practice the boss comes at once.
    state = EnemyControllerState01{kGameStage01};
    state.nextBossIndex = 1;
    state.initCount = 1;
    state.selectStageNum = 22;
    state.spellPracticeFlg = true;
    EXPECT_EQ(frame().size(), 1u);
}

// Through the play scene's own controller: the first boss of a main stage
// appears 60 frames after the stage starts, above the top edge.
TEST_F(StageScriptTest, FirstBossSpawnsSixtyFramesIn) {
    start(11);
    auto bossOnList = [&] {
        for (Enemy* e : game->getEnemyList()) {
            if (e->getEnemyType() == kEnemyBossS01B1) return e;
        }
        return static_cast<Enemy*>(nullptr);
    };
    runner->step(59);
    EXPECT_EQ(bossOnList(), nullptr);
    runner->step(2);
    Enemy* boss = bossOnList();
    ASSERT_NE(boss, nullptr);
    EXPECT_GE(boss->getPositionX(), 60);
    EXPECT_LE(boss->getPositionX(), 260);
}

}  // namespace
