// The boss-rush sequence of a real play scene: the table, the start phases,
// the spell-card choice, the random draw and the "All Mode" hand-over; and
// a whole rush fought headless, with its spell-name banners counted.
#include <algorithm>
#include <set>
#include <utility>

#include "../patterns/playthrough.h"
#include "app/game_data.h"
#include "hud_test_util.h"
#include "engine/resources/texture_cache.h"
#include "play/selection.h"
#include "test_build.h"

namespace playtest {
namespace {

class BossRush : public ShowTest {
protected:
    ShowLayer* startRush(int mode) {
        set("BossRushFlg", 1);
        set("BossRushMode", mode);
        return startShow();
    }
};

TEST_F(BossRush, AllModeWalksTheTableAndEndsAfterThe74th) {
    startRush(kBossRushModeAll);
    struct Entry {
        int stage, boss, phase;
    };
    std::map<int, Entry> seen;
    seen[1] = {show->getSelectStageNum(), show->getSelectBossNum(), show->getSelectPhaseNum()};
    for (int e = 2; e <= 74; ++e) {
        show->setBossRushBossNormalStatus();
        seen[e] = {show->getSelectStageNum(), show->getSelectBossNum(), show->getSelectPhaseNum()};
    }
    struct Case {
        int entry, stage, boss, phase;
    } cases[] = {{1, 11, 11, 13}, {10, 20, 11, 13}, {11, 11, 12, 13}, {40, 20, 14, 13}, {41, 11, 15, 15},
                 {45, 15, 16, 15}, {72, 12, 18, 15}, {73, 21, 11, 25}, {74, 22, 11, 25}};
    for (const Case& c : cases) {
        EXPECT_EQ(seen[c.entry].stage, c.stage) << c.entry;
        EXPECT_EQ(seen[c.entry].boss, c.boss) << c.entry;
        EXPECT_EQ(seen[c.entry].phase, c.phase) << c.entry;
    }
    // Each boss hands the run over to the resume data.
    show->score = 4242;
    show->grazeCount = 17;
    show->lifeCount = 2;
    show->setBossRushBossNormalStatus();
    EXPECT_TRUE(show->getGameEndFlg());
    EXPECT_EQ(show->getSelectStageNum(), 22);
    EXPECT_EQ(show->bossRushTableNum, 75);
    EXPECT_EQ(GameData::getInstance()->getBossRushTableNum(), 74);
}

TEST_F(BossRush, AllModeSavesTheRunBeforeEachBoss) {
    startRush(kBossRushModeAll);
    show->score = 4242;
    show->grazeCount = 17;
    show->setMyShipHitCnt(3);
    show->setMyBombUsedCnt(4);
    show->lifeCount = 2;
    show->bombCount = 1;
    show->setBossRushBossNormalStatus();
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->getScore(), 4242);
    EXPECT_EQ(data->getBossRushTableNum(), 2);
    EXPECT_EQ(data->getGrazeCount(), 17);
    EXPECT_EQ(data->getHitCount(), 3);
    EXPECT_EQ(data->getBombCount(), 4);
    EXPECT_EQ(data->getRemainLifeCount(), 2);
    EXPECT_EQ(data->getRemainBombCount(), 1);
}

TEST_F(BossRush, InfinityNeverRepeatsAndStartsAtALegalPhase) {
    startRush(kBossRushModeInf);
    int previous = show->bossRushTableNum;
    for (int i = 0; i < 3000; ++i) {
        show->setBossRushBossNormalStatus();
        const int e = show->bossRushTableNum;
        ASSERT_GE(e, 1);
        ASSERT_LE(e, 74);
        ASSERT_NE(e, previous);
        ASSERT_EQ(show->bossRushLastTableNum, e);
        const int phase = show->getSelectPhaseNum();
        const int top = e <= 40 ? 13 : e <= 72 ? 15 : 25;
        ASSERT_TRUE(phase >= 11 && phase <= top && phase % 2 == 1) << e << " " << phase;
        previous = e;
    }
}

TEST_F(BossRush, SpellChoiceFollowsTheModeTable) {
    startRush(kBossRushModeAll);
    struct Case {
        int stage, boss, phase;
    } all[] = {{13, 17, 12}, {11, 11, 14}, {14, 14, 14}, {15, 13, 15}, {11, 16, 16}, {15, 17, 14},
               {18, 15, 16}, {12, 18, 17}, {13, 18, 17}, {21, 11, 28}, {11, 18, 0},  {21, 12, 0}};
    for (const Case& c : all) EXPECT_EQ(show->getBossRushBossSpellStatus(c.stage, c.boss), c.phase) << c.stage << c.boss;

    show->setBossRushMode(kBossRushModeInf);
    for (int i = 0; i < 200; ++i) {
        const int road = show->getBossRushBossSpellStatus(21, 11);
        EXPECT_TRUE(road == 12 || road == 14 || road == 16 || road == 18 || road == 20 || road == 22 || road == 24 ||
                    road == 26 || road == 27 || road == 28);
        const int early = show->getBossRushBossSpellStatus(11, 12);
        EXPECT_TRUE(early == 12 || early == 14);
    }
    EXPECT_EQ(show->getBossRushBossSpellStatus(11, 18), 0);
}

}  // namespace
}  // namespace playtest

namespace playtest {
namespace {

// The rush reads the portraits and backgrounds of all its fights as it
// starts and holds them while it runs, through the upkeep that lets unshown
// pictures go; a stage keeps only what it shows.
TEST_F(BossRush, EveryFightsPicturesAreReadAtTheStartAndHeldWhileTheRushRuns) {
    const char* files[] = {"boss_01_11.png", "boss_02_43.png", "boss_10_52.png", "boss_20_11.png",
                           "boss_30_11.png", "bg_20_02.png",   "bg_30_01.png"};
    for (int mode : {kBossRushModeInf, kBossRushModeAll}) {
        startRush(mode);
        eng::TextureCache::shared().removeUnusedTextures();
        for (const char* f : files) EXPECT_NE(eng::TextureCache::shared().getTextureForKey(f), nullptr) << f;
    }
    set("BossRushFlg", 0);
    set("SelectStage", 11);
    startShow();
    eng::TextureCache::shared().removeUnusedTextures();
    EXPECT_EQ(eng::TextureCache::shared().getTextureForKey("boss_30_11.png"), nullptr);
}

}  // namespace
}  // namespace playtest

namespace {

// A real "Infinity Mode" rush, fought with the finger under each boss: at
// no frame does the play scene hold two spell-name banners (label or
// plate), through a boss group, whose bosses start their card in the same
// frame, and the cards that follow it.
TEST(BossRushBanner, TheSceneNeverHoldsTwoSpellNames) {
    if (testbuild::kSanitized) GTEST_SKIP() << "a long rush; the plain build plays it";
    playthrough::Options o;
    o.mode = sim::Mode::BossRush;
    o.rushMode = kBossRushModeInf;
    o.level = kLevelNormal;
    o.chara = 11;
    o.seed = 60;
    o.maxFrames = 42000;
    o.keepTrace = false;
    int most[2] = {0, 0};
    uint64_t firstTwo = 0;
    std::set<std::pair<int, int>> fought;
    o.afterFrame = [&](GameLayer& game, uint64_t frame) {
        int count[2] = {0, 0};
        game.forEachChild([&](eng::Node* c) {
            if (c->getTag() == GameLayer::kTagSpellName) ++count[0];
            if (c->getTag() == GameLayer::kTagSpellNamePlate) ++count[1];
        });
        for (int i : {0, 1}) most[i] = std::max(most[i], count[i]);
        if (!firstTwo && (count[0] > 1 || count[1] > 1)) firstTwo = frame;
        fought.insert({game.getSelectStageNum(), game.getSelectBossNum()});
    };
    const playthrough::Result r = playthrough::play(o);
    ASSERT_EQ(r.frames, o.maxFrames);
    // The fights of this run include the cards a stale banner was seen
    // behind, and a boss group (stage 20's), whose card came up twice and
    // whose second banner stayed behind every card after it.
    for (std::pair<int, int> fight : {std::pair{16, 11}, {16, 15}, {19, 13}, {20, 15}, {15, 13}}) {
        EXPECT_TRUE(fought.count(fight)) << "stage " << fight.first << " boss " << fight.second << " not fought";
    }
    EXPECT_EQ(most[0], 1) << "two names from frame " << firstTwo;
    EXPECT_EQ(most[1], 1) << "two plates from frame " << firstTwo;
}

}  // namespace
