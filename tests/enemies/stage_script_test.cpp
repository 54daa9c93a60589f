// The stage script against a real, headless play scene: the boss queue of
// every stage and mode, the boss-rush reload, the roads and the phantasm
// stage's second boss.
#include <gtest/gtest.h>

#include <list>
#include <set>
#include <utility>
#include <vector>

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

// Runs the stage script by hand inside a live headless play scene. A test calls start() to choose
// a stage and mode, changes the selection or the rush counters through game, then calls frame() to
// advance its own script state and see what was queued. That state is separate from the controller
// the scene runs for itself, so a test can replace it, or set its index and clock, while the scene
// stays the same.
class StageScriptTest : public ::testing::Test {
protected:
    // The store is replaced by one held in memory, so the selection keys written in start() touch
    // no saved settings. The store and the asset directory are set here because start() builds the
    // play scene afterwards.
    void SetUp() override {
        eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
        PlayAssets::setAssetDirectory(VELMORA_BINARY_DIR "/assets");
        runner = std::make_unique<eng::HeadlessRunner>(3);
    }
    // The fixture gives up its own reference to the scene before the director is reset, and the
    // assets are cleared last, after the scene that used them. The raw pointer game must not be
    // used from here on.
    void TearDown() override {
        scene = nullptr;
        eng::Director::shared().reset();
        PlayAssets::clear();
    }
    // Writes the selection to the store first and builds the scene after it, since the mode the
    // play scene comes up in follows from these keys: stage 22 in practice starts with its road
    // flag off. Both mode flags are written on each call, 0 included, so a second start() in one
    // test does not inherit the mode of the first.
    void start(int stage, bool spellPractice = false, bool bossPractice = false) {
        eng::KeyValueStore& store = eng::KeyValueStore::shared();
        store.setIntegerForKey("SelectStage", stage);
        store.setIntegerForKey("BossPracticeSelectStage", stage);
        store.setIntegerForKey("SpellPracticeFlg", spellPractice ? 1 : 0);
        store.setIntegerForKey("BossPracticeFlg", bossPractice ? 1 : 0);
        scene = GameLayer::scene();
        eng::Director::shared().runWithScene(scene);
        // This step counts as the first frame of the stage, which a test that counts the scene's
        // frames has to allow for.
        runner->step();
        game = GameLayer::getGameLayer();
        ASSERT_NE(game, nullptr);
    }
    // One frame of a fresh script of our own; returns the records it queued.
    std::vector<CreateEnemyCommand> frame() {
        // The script appends to the list and frame() leaves old records in it, so the size before
        // the call marks where the new ones begin. With one boss already listed, before is 1 and
        // the copy starts at the second record. A test may clear the list between calls, but
        // nothing may remove records from it during the script call.
        const size_t before = state.createEnemyCommandList.size();
        runStageScript(state);
        std::vector<CreateEnemyCommand> added(std::next(state.createEnemyCommandList.begin(),
                                                        static_cast<long>(before)),
                                              state.createEnemyCommandList.end());
        return added;
    }

    std::unique_ptr<eng::HeadlessRunner> runner;
    eng::RefPtr<eng::Scene> scene;
    // Borrowed from the running scene and looked up again by each start(). Changes made through it
    // reach the script although state belongs to the test.
    GameLayer* game = nullptr;
    EnemyControllerState01 state{kGameStage01};
};

// Reduces a queue to its kinds in queue order, so that a comparison covers the number of bosses
// and their order too; an empty queue gives an empty vector.
std::vector<int> kindsOf(const std::vector<QueuedBoss>& q) {
    std::vector<int> kinds;
    for (const QueuedBoss& b : q) kinds.push_back(b.kind);
    return kinds;
}

// The queue depends on three numbers alone, so no scene is needed. Ids count from 11: stage 11 is
// stage 1 and boss 18 is the eighth boss. A combination without a boss must give an empty queue,
// and that includes ids just outside the range, such as stage 10 or boss 19.
TEST(BossQueue, KindsByStageBossAndCharacter) {
    struct Case {
        int stage, boss, chara;
        std::vector<int> kinds;
    };
    // Stage 13, boss 14 is the one pair whose rows vary the character: 11 and 36 lead to one kind,
    // 13 to the other, and 5 to none. The remaining rows hold the character at 11.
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

// The order of the members matters as well as the set, because a member's patternId is its
// position in the queue: for stage 12 the boss at x 240 is 0, the one at 80 is 1 and the one at
// 160 is 2. Reordering a group would hand its members different numbers.
TEST(BossQueue, GroupsSpawnAtFixedPlacesWithMemberNumbers) {
    struct Member {
        int kind;
        float x;
    };
    struct Group {
        int stage, boss;
        std::vector<Member> members;  // member i has patternId i
    };
    const Group groups[] = {
        {12, 14, {{kEnemyBossS02B4A, 240}, {kEnemyBossS02B4B, 80}, {kEnemyBossS02B4C, 160}}},
        {18, 14, {{kEnemyBossS08B4A, 240}, {kEnemyBossS08B4B, 80}}},
        {20, 15, {{kEnemyBossS10B5A, 240}, {kEnemyBossS10B5B, 80}}},
    };
    for (const Group& g : groups) {
        const std::vector<QueuedBoss> q = bossQueueFor(g.stage, g.boss, 11);
        // Fatal, because the loop below uses the queue's size to index the expected members.
        ASSERT_EQ(q.size(), g.members.size()) << g.stage;
        for (size_t i = 0; i < q.size(); ++i) {
            EXPECT_EQ(q[i].kind, g.members[i].kind) << g.stage << " member " << i;
            EXPECT_EQ(q[i].patternId, static_cast<int>(i)) << g.stage << " member " << i;
            EXPECT_EQ(q[i].x, g.members[i].x) << g.stage << " member " << i;
            EXPECT_FALSE(q[i].randomX);
        }
    }
}

TEST_F(StageScriptTest, MainStageQueuesEachBossOnceWhenItsIdComesUp) {
    start(11);
    std::set<int> xs;
    for (int run = 0; run < 40; ++run) {
        // A script state queues a given boss once, so each of the 40 draws needs a new state; the
        // scene can stay. The state of the last run is kept for the checks after the loop.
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
    // The set holds whole-number positions from 60 to 260. A fixed position would leave one entry
    // after 40 runs, so more than five shows that x varies without relying on particular draws.
    EXPECT_GT(xs.size(), 5u);  // drawn at random
    // The selection still names boss 11, which this state has queued already, so further frames
    // add nothing until the id changes.
    EXPECT_TRUE(frame().empty());
    EXPECT_TRUE(frame().empty());
    game->setSelectBossNum(12);  // the first boss died
    const std::vector<CreateEnemyCommand> next = frame();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].enemyType, kEnemyBossS01B2);
    // The index stands one past the boss just queued: id 12 is index 1, counted from 11, and
    // queuing it moves the index to 2.
    EXPECT_EQ(state.nextBossIndex, 2);
    game->setSelectBossNum(18);  // no such boss on stage 1
    // Index 7 is the place of id 18 (18 - 11), so the script's turn and the selected boss agree.
    // The empty result then comes from stage 1 having no such boss and not from an index that lags
    // behind.
    state.nextBossIndex = 7;
    EXPECT_TRUE(frame().empty());
}

TEST_F(StageScriptTest, GroupIsQueuedInOneFrame) {
    start(12, false, true);
    // Choosing the boss after start() still works because state has not run yet; its first frame
    // takes the starting place from the selection.
    game->setSelectBossNum(14);
    const std::vector<CreateEnemyCommand> g = frame();  // boss practice starts at the selected boss
    ASSERT_EQ(g.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(g[i].patternId, static_cast<int>(i));
        EXPECT_EQ(g[i].delay, 60);
        EXPECT_EQ(g[i].y, 600);
        // Compared with the first member instead of a number: the rule checked is that the group
        // shares one vitality, whatever its value.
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
    // Queuing the first boss at count 0 sets the mark to 2, so the count of 1 that follows is
    // still short of it and brings nothing.
    EXPECT_EQ(state.bossRushReloadCnt, 2);
    game->setBossRushInfScoreCnt(1);
    EXPECT_TRUE(frame().empty());
    // The boss died: the rush table picked stage 16's fifth boss, and the
    // count went straight from 1 to 3.
    game->setSelectStageNum(16);
    game->setSelectBossNum(15);
    // The count skips the mark of 2 altogether. A script that tested for equality would wait here
    // for good, so the comparison has to be "at least".
    game->setBossRushInfScoreCnt(3);
    const std::vector<CreateEnemyCommand> next = frame();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].enemyType, kEnemyBossS06B5);
    // The new mark is two above the old mark of 2, not two above the count of 3, which would give
    // 5. The next frame, with the count still at 3, therefore queues nothing.
    EXPECT_EQ(state.bossRushReloadCnt, 4);
    EXPECT_TRUE(frame().empty());
    // After the game end the last count read stands.
    game->setGameEndFlg(true);
    // A count of 10 is far past the mark of 4, so it is the game end flag that holds the next boss
    // back. The script's own copy of the count also stays at 3.
    game->setBossRushInfScoreCnt(10);
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(state.bossRushInfScoreCnt, 3);
}

// A short check of selected waves by size and by first and last delay, along with the other events
// a clock value can give. The table test below goes through the records themselves.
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
        // Fatal, because front() and back() below need a list that is not empty.
        ASSERT_EQ(out.size(), c.records) << c.stage << " @" << c.clock;
        EXPECT_EQ(out.front().delay, c.firstDelay);
        EXPECT_EQ(out.back().delay, c.lastDelay);
        for (const CreateEnemyCommand& r : out) {
            EXPECT_EQ(r.enemyType, kEnemy01);
            EXPECT_EQ(r.scriptParam3, 0);
            EXPECT_FALSE(r.backLayerFlg);
        }
    }
    // One list serves all the calls below and is checked once at the end, so a title, an end or an
    // idle clock that added a record would be noticed.
    std::list<CreateEnemyCommand> none;
    EXPECT_EQ(roadTimeline(21, 800, none), RoadEvent::kTitle);
    EXPECT_EQ(roadTimeline(22, 300, none), RoadEvent::kTitle);
    EXPECT_EQ(roadTimeline(21, 9300, none), RoadEvent::kEnd);
    EXPECT_EQ(roadTimeline(22, 9600, none), RoadEvent::kEnd);
    // One past the wave at 100. Events sit on exact clock values, so a clock that skipped a value
    // would lose the wave there.
    EXPECT_EQ(roadTimeline(21, 101, none), RoadEvent::kNothing);
    EXPECT_EQ(roadTimeline(11, 100, none), RoadEvent::kNothing);
    EXPECT_TRUE(none.empty());
}

// Every wave of both roads: its size, its first and last record in full, and
// the members that vary inside the wave where they do not follow a line.
TEST(RoadTimeline, EveryWaveAsTheTablesGiveIt) {
    // The members of a spawn record that differ between waves. The type, the third script
    // parameter and the layer flag have no column because they are the same for all the waves, and
    // are checked apart.
    struct R {
        int delay, id;
        float x, y, angle;
        int vitality, score, noVanishTime, sp1, sp2, sp4, look;
    };
    struct Wave {
        int stage, clock;
        size_t n;
        R first, last;
        // Expected values from the first record onwards. A list may stop before the wave ends but
        // must not be longer than n, since it is used to index the records. An empty list says
        // that the row gives nothing record by record, which lets the uniform check further down
        // take over. The initialisers are positional, so a row writes {} for each list it passes
        // over.
        std::vector<float> xs = {}, ys = {};
        std::vector<int> delays = {}, sp1s = {}, sp2s = {}, sp4s = {};
        std::vector<float> angles = {};
        std::vector<int> looks = {};
    };
    constexpr int F1 = kEnemyBulletFairy1, F2 = kEnemyBulletFairy2, F3 = kEnemyBulletFairy3, F4 = kEnemyBulletFairy4;
    constexpr int FA = kEnemyBulletFairyAlt, O1 = kEnemyBulletOrb1, O2 = kEnemyBulletOrb2;
    const Wave waves[] = {
        {21, 100, 8, {0, 12101001, 350, 480, 230, 10, 1000, 90, 0, 0, 0, F1}, {140, 12101001, 350, 480, 230, 10, 1000, 90, 0, 0, 0, F1}},
        {21, 350, 8, {0, 12101001, -30, 480, 310, 10, 1000, 60, 1, 0, 0, F4}, {140, 12101001, -30, 480, 310, 10, 1000, 60, 1, 0, 0, F4}},
        {21, 600, 14, {0, 12101001, 350, 480, 230, 10, 1000, 60, 0, 0, 0, F1}, {120, 12101001, -30, 480, 310, 10, 1000, 60, 1, 0, 0, F4}, {350, -30, 350, -30}, {}, {0, 0, 20, 20}},
        {21, 1100, 5, {0, 12102001, -30, 460, 0, 400, 1000, 60, 0, 0, 0, F2}, {120, 12102001, -30, 220, 0, 400, 1000, 60, 0, 0, 0, F2}, {}, {460, 400, 340, 280, 220}, {0, 30, 60, 90, 120}},
        {21, 1300, 5, {0, 12102001, 350, 460, 0, 400, 1000, 60, 1, 0, 0, F2}, {120, 12102001, 350, 220, 0, 400, 1000, 60, 1, 0, 0, F2}},
        {21, 1500, 5, {0, 12102001, -30, 460, 0, 400, 1000, 60, 0, 0, 0, F2}, {120, 12102001, -30, 220, 0, 400, 1000, 60, 0, 0, 0, F2}},
        {21, 1700, 5, {0, 12102001, 350, 460, 0, 400, 1000, 60, 1, 0, 0, F2}, {120, 12102001, 350, 220, 0, 400, 1000, 60, 1, 0, 0, F2}},
        {21, 2000, 14, {0, 12103001, 350, 400, 270, 500, 1000, 60, 0, 0, 0, F1}, {260, 12103001, 350, 320, 270, 500, 1000, 60, 0, 0, 0, F1}, {}, {400, 380, 360, 340, 320, 300, 460, 440, 420, 400, 380, 360, 340, 320}},
        {21, 2200, 14, {0, 12103001, -30, 400, 270, 500, 1000, 60, 1, 0, 0, F1}, {260, 12103001, -30, 320, 270, 500, 1000, 60, 1, 0, 0, F1}, {}, {400, 380, 360, 340, 320, 300, 460, 440, 420, 400, 380, 360, 340, 320}},
        {21, 2600, 2, {0, 12104001, 280, 540, 270, 9000, 1000, 0, 0, 0, 1, FA}, {60, 12104001, 40, 540, 270, 9000, 1000, 0, 1, 0, 1, FA}},
        {21, 3300, 8, {0, 12106001, 60, 540, 270, 3000, 1000, 0, 0, 0, 0, FA}, {600, 12106001, 260, 540, 270, 3000, 1000, 0, 0, 0, 0, FA}, {60, 120, 200, 260, 60, 120, 200, 260}, {}, {0, 0, 200, 200, 400, 400, 600, 600}, {0, 1, 0, 1, 1, 0, 1, 0}},
        {21, 4300, 19, {0, 12107001, 350, 300, 200, 10, 1000, 90, 0, 0, 0, F2}, {290, 12107001, 350, 400, 200, 10, 1000, 90, 0, 0, 0, F2}, {350, -30, 350}, {300, 310, 320, 330, 340, 350, 360, 370, 380, 390, 400, 400}, {}, {0, 1, 0}, {}, {}, {200, 340, 200}},
        {21, 4800, 1, {0, 12108001, 160, 540, 270, 16000, 1000, 0, 0, 0, 1, FA}, {0, 12108001, 160, 540, 270, 16000, 1000, 0, 0, 0, 1, FA}},
        {21, 5300, 13, {0, 12105001, 40, 500, 0, 500, 1000, 60, 4, 0, 0, F4}, {400, 12105001, 280, 500, 0, 500, 1000, 60, 4, 0, 0, F4}, {40, 160, 280, 120, 200, 40, 160, 280, 120, 200, 40, 160, 280}, {}, {0, 0, 0, 100, 100, 200, 200, 200, 300, 300, 400, 400, 400}, {4, 4, 4, 3, 3, 2, 2, 2, 1, 1, 4, 4, 4}, {}, {}, {}, {F4, F4, F4, F3, F3, F2, F2, F2, F1, F1, F4, F4, F4}},
        {21, 5900, 1, {0, 12108001, 160, 540, 270, 16000, 1000, 0, 0, 0, 2, FA}, {0, 12108001, 160, 540, 270, 16000, 1000, 0, 0, 0, 2, FA}},
        {21, 6500, 2, {0, 12104001, 280, 540, 270, 9000, 1000, 0, 0, 0, 0, FA}, {60, 12104001, 40, 540, 270, 9000, 1000, 0, 1, 0, 0, FA}},
        {21, 6900, 9, {0, 12103001, 350, 440, 270, 500, 1000, 60, 0, 0, 0, F1}, {160, 12103001, 350, 400, 270, 500, 1000, 60, 0, 0, 0, F1}, {}, {440, 280, 280, 320, 320, 360, 400, 360, 400}},
        {21, 7100, 9, {0, 12103001, -30, 440, 270, 500, 1000, 60, 1, 0, 0, F1}, {160, 12103001, -30, 400, 270, 500, 1000, 60, 1, 0, 0, F1}, {}, {440, 320, 280, 320, 280, 360, 360, 360, 400}},
        {21, 7300, 13, {0, 12105001, 40, 500, 0, 500, 1000, 60, 4, 0, 0, F4}, {400, 12105001, 280, 500, 0, 500, 1000, 60, 4, 0, 0, F4}, {}, {}, {}, {4, 4, 4, 3, 3, 2, 2, 2, 1, 1, 4, 4, 4}, {}, {}, {}, {F4, F4, F4, F3, F3, F2, F2, F2, F1, F1, F4, F4, F4}},
        {21, 7900, 19, {0, 12107001, 350, 300, 200, 10, 1000, 90, 0, 1, 0, F2}, {290, 12107001, 350, 400, 200, 10, 1000, 90, 0, 1, 0, F2}, {350, -30, 350}, {}, {0, 15, 30}, {0, 1, 0}, {}, {}, {200, 340, 200}},
        {21, 8300, 4, {0, 12120001, 160, 540, 270, 8000, 5000, 0, 0, 0, 1, FA}, {0, 12120001, 160, 540, 270, 8000, 5000, 0, 3, 0, 0, FA}, {}, {}, {}, {0, 1, 2, 3}, {}, {1, 2, 0, 0}},
        {22, 100, 16, {0, 12201001, 350, 480, 230, 10, 1000, 90, 0, 0, 0, F1}, {140, 12201001, -30, 480, 310, 10, 1000, 60, 1, 0, 0, F4}, {}, {}, {0, 20, 40, 60, 80, 100, 120, 140, 0}},
        {22, 400, 16, {0, 12201001, -30, 480, 310, 10, 1000, 60, 1, 0, 0, F4}, {140, 12201001, 350, 480, 230, 10, 1000, 90, 0, 0, 0, F1}},
        {22, 700, 16, {0, 12201001, -30, 480, 310, 10, 1000, 60, 1, 0, 0, F4}, {140, 12201001, 350, 480, 230, 10, 1000, 90, 0, 0, 0, F1}},
        {22, 1000, 6, {0, 12202001, 350, 280, 90, 1500, 1000, 60, 0, 0, 0, FA}, {20, 12202001, -30, 440, 90, 1500, 1000, 60, 5, 0, 0, FA}, {350, -30, 350, -30, 350, -30}, {280, 280, 360, 360, 440, 440}, {0, 0, 10, 10, 20, 20}, {0, 1, 2, 3, 4, 5}, {0, 1, 1, 0, 1, 0}},
        {22, 1500, 1, {0, 12220001, 160, 540, 90, 20000, 1000, 60, 0, 0, 1, FA}, {0, 12220001, 160, 540, 90, 20000, 1000, 60, 0, 0, 1, FA}},
        {22, 2000, 9, {0, 12203001, 80, 500, 90, 5000, 1000, 60, 0, 0, 0, FA}, {140, 12203002, 280, 500, 90, 200, 1000, 60, 0, 1, 0, F1}, {80, 280}, {}, {0, 0, 20, 40}, {}, {0, 0, 1, 0, 1, 0, 1, 0, 1}},
        {22, 2300, 9, {0, 12203001, 240, 500, 90, 5000, 1000, 60, 0, 0, 0, FA}, {140, 12203002, 40, 500, 90, 200, 1000, 60, 1, 1, 0, F1}, {240, 40}, {}, {}, {0, 1, 1}},
        {22, 2700, 4, {0, 12204001, 80, 500, 90, 5000, 1000, 60, 0, 0, 0, FA}, {400, 12204001, 240, 500, 90, 5000, 1000, 60, 1, 0, 1, FA}, {80, 240, 80, 240}, {}, {0, 200, 400, 400}, {0, 1, 0, 1}, {}, {0, 0, 1, 1}},
        {22, 3600, 20, {0, 12205001, -30, 170, 0, 400, 1000, 60, 0, 0, 0, O1}, {80, 12205001, 350, 350, 180, 400, 1000, 60, 1, 0, 0, O1}, {-30, -30, -30, -30, -30, 350}, {170, 170, 170, 170, 170, 230}, {0, 20, 40, 60, 80, 0}, {0, 0, 0, 0, 0, 1}},
        {22, 4000, 1, {0, 12230001, 160, 540, 90, 20000, 1000, 60, 0, 0, 2, FA}, {0, 12230001, 160, 540, 90, 20000, 1000, 60, 0, 0, 2, FA}},
        {22, 4800, 11, {0, 12210001, 50, 500, 270, 1800, 1000, 60, 0, 0, 0, O2}, {400, 12210001, 50, 500, 270, 1800, 1000, 60, 0, 0, 1, O2}, {50, 100, 150, 200, 250, 300, 250, 200, 150, 100, 50}, {}, {0, 40, 80, 120, 160, 200, 240, 280, 320, 360, 400}, {}, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {22, 5500, 12, {0, 12206001, 160, 300, 90, 1000, 1000, 60, 0, 0, 0, O1}, {0, 12206001, 160, 300, 90, 1000, 1000, 60, 11, 0, 0, O1}, {}, {}, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {22, 5900, 15, {0, 12207001, 0, 500, 320, 1000, 1000, 60, 0, 0, 0, O2}, {140, 12207001, 0, 500, 320, 1000, 1000, 60, 0, 0, 0, O2}, {}, {}, {0, 10, 20}},
        {22, 6300, 1, {0, 12240001, 160, 540, 90, 20000, 1000, 60, 0, 0, 1, FA}, {0, 12240001, 160, 540, 90, 20000, 1000, 60, 0, 0, 1, FA}},
        {22, 7000, 12, {0, 12206001, 160, 300, 90, 1000, 1000, 60, 0, 1, 0, O2}, {0, 12206001, 160, 300, 90, 1000, 1000, 60, 11, 1, 0, O2}},
        {22, 7500, 20, {0, 12205001, 350, 170, 0, 600, 1000, 60, 0, 0, 0, O1}, {80, 12205001, -30, 350, 180, 600, 1000, 60, 1, 0, 0, O1}, {350, 350, 350, 350, 350, -30}, {170, 170, 170, 170, 170, 230}},
        {22, 7700, 11, {0, 12210001, 300, 500, 270, 1800, 1000, 60, 0, 0, 0, O2}, {400, 12210001, 300, 500, 270, 1800, 1000, 60, 0, 0, 2, O2}, {300, 250, 200, 150, 100, 50, 100, 150, 200, 250, 300}},
        {22, 8600, 1, {0, 12250001, 160, 540, 90, 30000, 1000, 60, 0, 0, 2, FA}, {0, 12250001, 160, 540, 90, 30000, 1000, 60, 0, 0, 2, FA}},
    };
    auto same = [](const CreateEnemyCommand& c, const R& r) {
        EXPECT_EQ(c.delay, r.delay);
        EXPECT_EQ(c.patternId, r.id);
        EXPECT_FLOAT_EQ(c.x, r.x);
        EXPECT_FLOAT_EQ(c.y, r.y);
        EXPECT_FLOAT_EQ(c.moveAngle, r.angle);
        EXPECT_EQ(c.vitality, r.vitality);
        EXPECT_EQ(c.score, r.score);
        EXPECT_EQ(c.noVanishTime, r.noVanishTime);
        EXPECT_EQ(c.scriptParam1, r.sp1);
        EXPECT_EQ(c.scriptParam2, r.sp2);
        EXPECT_EQ(c.scriptParam4, r.sp4);
        EXPECT_EQ(c.look, r.look);
    };
    // Collects the stage and clock pairs of the table, so that the sweep at the end can tell
    // listed waves from the clock values that must have none.
    std::set<std::pair<int, int>> listed;
    for (const Wave& w : waves) {
        SCOPED_TRACE(testing::Message() << "stage " << w.stage << " clock " << w.clock);
        listed.insert({w.stage, w.clock});
        std::list<CreateEnemyCommand> out;
        EXPECT_EQ(roadTimeline(w.stage, w.clock, out), RoadEvent::kWave);
        // Fatal, because the lists of the row index the records below on the strength of this
        // size.
        ASSERT_EQ(out.size(), w.n);
        same(out.front(), w.first);
        same(out.back(), w.last);
        const std::vector<CreateEnemyCommand> v(out.begin(), out.end());
        for (size_t i = 0; i < w.xs.size(); ++i) EXPECT_FLOAT_EQ(v[i].x, w.xs[i]) << i;
        for (size_t i = 0; i < w.ys.size(); ++i) EXPECT_FLOAT_EQ(v[i].y, w.ys[i]) << i;
        for (size_t i = 0; i < w.delays.size(); ++i) EXPECT_EQ(v[i].delay, w.delays[i]) << i;
        for (size_t i = 0; i < w.sp1s.size(); ++i) EXPECT_EQ(v[i].scriptParam1, w.sp1s[i]) << i;
        for (size_t i = 0; i < w.sp2s.size(); ++i) EXPECT_EQ(v[i].scriptParam2, w.sp2s[i]) << i;
        for (size_t i = 0; i < w.sp4s.size(); ++i) EXPECT_EQ(v[i].scriptParam4, w.sp4s[i]) << i;
        for (size_t i = 0; i < w.angles.size(); ++i) EXPECT_FLOAT_EQ(v[i].moveAngle, w.angles[i]) << i;
        for (size_t i = 0; i < w.looks.size(); ++i) EXPECT_EQ(v[i].look, w.looks[i]) << i;
        // A member the row does not list record by record is the same all
        // through a wave whose first and last records agree on it.
        for (size_t i = 0; i < v.size(); ++i) {
            const CreateEnemyCommand& c = v[i];
            if (w.xs.empty() && w.first.x == w.last.x) {
                EXPECT_FLOAT_EQ(c.x, w.first.x) << i;
            }
            if (w.ys.empty() && w.first.y == w.last.y) {
                EXPECT_FLOAT_EQ(c.y, w.first.y) << i;
            }
            if (w.angles.empty() && w.first.angle == w.last.angle) {
                EXPECT_FLOAT_EQ(c.moveAngle, w.first.angle) << i;
            }
            // No list exists for the id, so a wave that mixes two of them, such as stage 22 at
            // 2000 with 12203001 and 12203002, has just its first and last id checked.
            if (w.first.id == w.last.id) {
                EXPECT_EQ(c.patternId, w.first.id) << i;
            }
            if (w.first.vitality == w.last.vitality) {
                EXPECT_EQ(c.vitality, w.first.vitality) << i;
            }
            if (w.first.score == w.last.score) {
                EXPECT_EQ(c.score, w.first.score) << i;
            }
            if (w.first.noVanishTime == w.last.noVanishTime) {
                EXPECT_EQ(c.noVanishTime, w.first.noVanishTime) << i;
            }
            if (w.sp1s.empty() && w.first.sp1 == w.last.sp1) {
                EXPECT_EQ(c.scriptParam1, w.first.sp1) << i;
            }
            if (w.sp2s.empty() && w.first.sp2 == w.last.sp2) {
                EXPECT_EQ(c.scriptParam2, w.first.sp2) << i;
            }
            if (w.sp4s.empty() && w.first.sp4 == w.last.sp4) {
                EXPECT_EQ(c.scriptParam4, w.first.sp4) << i;
            }
            if (w.looks.empty() && w.first.look == w.last.look) {
                EXPECT_EQ(c.look, w.first.look) << i;
            }
        }
        for (const CreateEnemyCommand& c : out) {
            EXPECT_EQ(c.enemyType, kEnemy01);
            EXPECT_EQ(c.scriptParam3, 0);
            EXPECT_FALSE(c.backLayerFlg);
        }
    }
    // No wave on any other clock value of either road.
    for (int stage : {21, 22}) {
        // The sweep runs past both road ends, 9300 and 9600, so a wave after the end would be
        // found too. Titles and ends may occur on these clocks, but they must leave the list
        // empty.
        for (int clock = 0; clock <= 9700; ++clock) {
            if (listed.count({stage, clock})) continue;
            std::list<CreateEnemyCommand> out;
            const RoadEvent ev = roadTimeline(stage, clock, out);
            EXPECT_NE(ev, RoadEvent::kWave) << stage << " @" << clock;
            EXPECT_TRUE(out.empty());
        }
    }
    EXPECT_EQ(roadEndClock(21), 9300);
    EXPECT_EQ(roadEndClock(22), 9600);
    // A stage without a road reports 0.
    EXPECT_EQ(roadEndClock(11), 0);
}

// Pins the irregular places of the 19-record wave whose sides alternate, which the first few
// entries of its table row do not reach.
TEST(RoadTimeline, ZigzagDelaysSkipAheadAtTheEnd) {
    std::list<CreateEnemyCommand> out;
    roadTimeline(21, 4300, out);
    std::vector<int> delays;
    std::vector<float> ys;
    for (const CreateEnemyCommand& r : out) {
        delays.push_back(r.delay);
        ys.push_back(r.y);
    }
    // Delays rise by 15 a record, so record 16 is at 16 * 15 = 240. Record 17 would follow at 255
    // but comes at 275, and record 18 is again 15 later, at 290.
    EXPECT_EQ(delays[16], 240);
    EXPECT_EQ(delays[17], 275);
    EXPECT_EQ(delays[18], 290);
    // Heights start at 300 and rise by 10, which reaches 400 at record 10. Without the cap record
    // 18 would be at 480.
    EXPECT_EQ(ys[10], 400);
    EXPECT_EQ(ys[18], 400);  // capped
    EXPECT_EQ(out.front().x, 350);
    EXPECT_EQ(std::next(out.begin())->x, -30);
}

// Each frame() moves the stage clock on by one, so the loop index and the clock must agree
// throughout. The loop stops short of 9300 to leave the frame that ends the road to be looked at
// by itself.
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
        // Nothing in this test takes the records out of the list, so it is emptied here to keep a
        // road's worth of them from piling up.
        state.createEnemyCommandList.clear();
    }
    // The stage 21 rows of the wave table add up to 178 records; the bound is a loose check that
    // the waves arrive through the script as well.
    EXPECT_GT(queued, 150u);
    const std::vector<CreateEnemyCommand> end = frame();  // clock 9300: the road ends, the boss is queued
    EXPECT_FALSE(game->getOnWayFlg());
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].enemyType, kEnemyBossExB1);
    EXPECT_EQ(end[0].delay, 60);
    // The frame that ends the road still advances the clock, from 9300 to 9301. After it the road
    // flag is off and the clock stands still.
    EXPECT_EQ(state.stageClock, 9301);
    EXPECT_TRUE(frame().empty());
    EXPECT_EQ(state.stageClock, 9301);  // the clock stops with the road
}

TEST_F(StageScriptTest, PracticeOfARoadStageSkipsTheRoad) {
    // Each pass turns on exactly one of the two practice modes. The second pass needs a new script
    // state, because the first has already queued its boss.
    for (bool spell : {false, true}) {
        start(22, spell, !spell);
        state = EnemyControllerState01{kGameStage01};
        ASSERT_FALSE(game->getOnWayFlg());
        const std::vector<CreateEnemyCommand> got = frame();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].enemyType, kEnemyBossPhB1);
        // The clock belongs to the road, so a stage that skips it stays at 0.
        EXPECT_EQ(state.stageClock, 0);
    }
}

TEST_F(StageScriptTest, PhantasmSecondBossChargesThenAppearsInTheField) {
    start(22, false, true);
    game->setSelectBossNum(12);
    // Puts the script by hand at the second boss, index 1 for id 12, instead of running through
    // the first one. The stage and the practice flag are filled in along with the init count,
    // since these are fields of the state and not just of the scene.
    state.nextBossIndex = 1;
    state.initCount = 1;
    state.selectStageNum = 22;
    state.bossPracticeFlg = true;
    // The wait takes 180 frames that queue nothing and the boss comes on frame 181. Its record
    // carries a further delay of 60.
    for (int clock = 0; clock < 180; ++clock) ASSERT_TRUE(frame().empty()) << clock;
    const std::vector<CreateEnemyCommand> got = frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].enemyType, kEnemyBossPhB2);
    EXPECT_EQ(got[0].x, 160);
    EXPECT_EQ(got[0].y, 340);
    EXPECT_EQ(got[0].delay, 60);
    EXPECT_EQ(got[0].vitality, 250000);
    EXPECT_EQ(state.nextBossIndex, 2);
    // Runs longer than the 180-frame wait, so a charge that started over would show as a second
    // boss.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(frame().empty());

    // In spell practice the boss comes at once.
    state = EnemyControllerState01{kGameStage01};
    state.nextBossIndex = 1;
    state.initCount = 1;
    state.selectStageNum = 22;
    // The scene is still the one started in boss practice; the flag on the state is what makes the
    // script skip the wait. The boss is then queued on the first frame instead of frame 181.
    state.spellPracticeFlg = true;
    EXPECT_EQ(frame().size(), 1u);
}

// Through the play scene's own controller: the first boss of a main stage
// appears 60 frames after the stage starts, above the top edge.
TEST_F(StageScriptTest, FirstBossSpawnsSixtyFramesIn) {
    start(11);
    // Looks the boss up anew at each call, because the list changes as the scene runs. The cast on
    // the last return gives both returns the same type, which a lambda without a declared return
    // type needs.
    auto bossOnList = [&] {
        for (Enemy* e : game->getEnemyList()) {
            if (e->getEnemyType() == kEnemyBossS01B1) return e;
        }
        return static_cast<Enemy*>(nullptr);
    };
    // start() has run one frame already, so this makes 60 in all and the boss must not be there
    // yet. The two steps below bring the total to 62, by which time it must be.
    runner->step(59);
    EXPECT_EQ(bossOnList(), nullptr);
    runner->step(2);
    Enemy* boss = bossOnList();
    ASSERT_NE(boss, nullptr);
    EXPECT_GE(boss->getPositionX(), 60);
    EXPECT_LE(boss->getPositionX(), 260);
}

}  // namespace
