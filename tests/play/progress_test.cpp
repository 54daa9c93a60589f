// Time limits, boss progression and the boss-rush sequence.
#include "app/game_data.h"
#include "play_test_util.h"

namespace playtest {
namespace {

TEST(TimeLimit, SpotChecksOfTheTable) {
    struct Case {
        int stage, boss, phase, chara, frames;
    };
    // Rows that differ in one column show that the column counts: 11/14/12 gives 4200 for chara 23
    // but 3000 for 11, while 11/14/14 gives 3000 for 17 and 4200 for 11.
    const Case cases[] = {
        {11, 14, 12, 23, 4200},  // Nerth A
        {11, 14, 12, 11, 3000},  // Tolvie A
        {11, 14, 14, 17, 3000},  // Delphe A
        {11, 14, 14, 11, 4200},
        {11, 14, 15, 31, 3000},  // Murrow A
        {11, 14, 16, 11, 4200},
        {11, 11, 12, 11, 4200},
        {11, 11, 13, 11, 3000},
        {15, 13, 16, 11, 4200},
        {13, 17, 17, 11, 3000},
        {12, 17, 17, 11, 4200},
        {12, 18, 19, 11, 3900},
        {14, 18, 12, 11, 3000},  // stage 14 has no boss 18
        {16, 15, 14, 11, 2000},
        {19, 15, 12, 11, 2020},
        {21, 11, 27, 11, 2000},
        {21, 11, 28, 11, 4200},
        {21, 11, 29, 11, 3000},
        {22, 12, 11, 11, 7800},
        {22, 11, 13, 11, 3000},
        {11, 11, 40, 11, 3000},
        {30, 11, 12, 11, 3000},
    };
    for (Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << "/" << c.boss << "/" << c.phase << " chara " << c.chara);
        EXPECT_EQ(GameLayer::limitTimeFor(c.stage, c.boss, c.phase, c.chara), c.frames);
    }
}

class Progress : public PlayTest {};

TEST_F(Progress, SetUpAndPhaseChangesSetTheLimit) {
    set("BossPracticeFlg", 1);
    set("BossPracticeSelectStage", 22);
    set("BossPracticeSelectBoss", 12);
    // The store has to be filled before this call, since the scene reads its choices while it is
    // built. The 7800 expected next is the table's value for stage 22, boss 12, phase 11.
    ProbeLayer* g = startGame();
    EXPECT_EQ(g->getLimitTimeMax(), 7800);
    g->setSelectStageNum(11);
    g->setSelectBossNum(11);
    // Steps the phase to 12, and setLimitTime then looks the limit up for the new numbers:
    // 11/11/12 gives 4200, where phase 13 would give 3000.
    g->setGameBossPhaseNext();
    g->setLimitTime();
    EXPECT_EQ(g->limitTime, 4200);
    EXPECT_EQ(g->getLimitTimeMax(), 4200);
}

// Each case beats one boss and checks the end flag, the next boss and phase, and the bombs. The
// same boss 17 ends stage 11 but not stage 12, which goes on to 18.
TEST_F(Progress, BeatingABossAdvancesOrEndsTheStage) {
    struct Case {
        int chara, stage, boss;
        bool ends;
        int bombGain;
    };
    for (Case c : {Case{11, 11, 17, true, 0}, Case{11, 12, 17, false, 0}, Case{11, 12, 18, true, 0},
                   Case{36, 15, 12, false, 1}, Case{35, 21, 11, true, 1}, Case{11, 30, 17, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " boss " << c.boss);
        // Run by hand so that each case gets a new store and scene; the framework's own TearDown
        // then pairs with the last SetUp.
        TearDown();
        SetUp();
        set("SelectChara", c.chara);
        ProbeLayer* g = startGame();
        g->setSelectStageNum(c.stage);
        g->setSelectBossNum(c.boss);
        // A phase other than 11, so that going back to 11 for the next boss can be told from being
        // left alone when the stage ends.
        g->setSelectPhaseNum(15);
        const int bombs = g->bombCount;
        g->setStageBossCountNext();
        EXPECT_EQ(g->getGameEndFlg(), c.ends);
        // The boss number moves on even when the stage ends: 17 becomes 18 in stage 11 as well.
        EXPECT_EQ(g->getSelectBossNum(), c.boss + 1);
        EXPECT_EQ(g->getSelectPhaseNum(), c.ends ? 15 : 11);
        EXPECT_EQ(g->bombCount, bombs + c.bombGain);
    }
    // The group after boss 14 of stage 12 shares one gauge count.
    ProbeLayer* g = startGame();
    g->setSelectStageNum(12);
    g->setSelectBossNum(14);
    g->setStageBossCountNext();
    EXPECT_EQ(g->getBossExistCount(), 1);
}

TEST_F(Progress, PracticeEndsAfterOneBossAndTheRushFollowsItsTable) {
    set("BossPracticeFlg", 1);
    ProbeLayer* g = startGame();
    g->setStageBossCountNext();
    EXPECT_TRUE(g->getGameEndFlg());
    // Unlike a stage, practice ends without moving the boss number on.
    EXPECT_EQ(g->getSelectBossNum(), 11);

    // The new store drops BossPracticeFlg, which would otherwise still be set beside BossRushFlg.
    TearDown();
    SetUp();
    set("BossRushFlg", 1);
    g = startGame();
    const int boss = g->getSelectBossNum();
    // In the rush this call neither ends the game nor picks the next boss; the tests below move
    // along the table with setBossRushBossNormalStatus.
    g->setStageBossCountNext();
    EXPECT_FALSE(g->getGameEndFlg());
    EXPECT_EQ(g->getSelectBossNum(), boss);
}

TEST_F(Progress, AllModeWalksTheTableAndEndsAfter74) {
    set("BossRushFlg", 1);
    set("BossRushMode", 11);
    ProbeLayer* g = startGame();
    struct Stop {
        int entry, stage, boss, phase;
    };
    // The stops sit mostly where the table turns: entry 10 is boss 11 of stage 20 and entry 11
    // starts again at stage 11 with boss 12, and from 40 to 41 the phase also goes from 13 to 15.
    const Stop stops[] = {{1, 11, 11, 13}, {10, 20, 11, 13}, {11, 11, 12, 13}, {40, 20, 14, 13},
                          {41, 11, 15, 15}, {72, 12, 18, 15}, {73, 21, 11, 25}, {74, 22, 11, 25}};
    // startGame has already loaded entry 1, so reaching entry 10 takes nine calls.
    int entry = 1;
    for (Stop s : stops) {
        while (entry < s.entry) {
            g->setBossRushBossNormalStatus();
            ++entry;
        }
        SCOPED_TRACE(s.entry);
        EXPECT_EQ(g->bossRushTableNum, s.entry);
        EXPECT_EQ(g->getSelectStageNum(), s.stage);
        EXPECT_EQ(g->getSelectBossNum(), s.boss);
        EXPECT_EQ(g->getSelectPhaseNum(), s.phase);
        EXPECT_EQ(GameData::getInstance()->getBossRushTableNum(), s.entry);
    }
    // A value unlike the 100 expected below, so a hand-over of lives on the final call would show.
    g->lifeCount = 77;
    EXPECT_FALSE(g->getGameEndFlg());
    g->setBossRushBossNormalStatus();
    EXPECT_TRUE(g->getGameEndFlg());
    EXPECT_EQ(g->getSelectStageNum(), 22);
    EXPECT_EQ(GameData::getInstance()->getRemainLifeCount(), 100);  // no hand-over after the last
}

// What is ruled out is the same entry twice running; 300 choices among 74 entries must come back
// to some of them.
TEST_F(Progress, InfinityModeNeverRepeatsAnEntry) {
    set("BossRushFlg", 1);
    set("BossRushMode", 12);
    ProbeLayer* g = startGame();
    for (int i = 0; i < 300; ++i) {
        const int last = g->bossRushTableNum;
        g->setBossRushBossNormalStatus();
        ASSERT_NE(g->bossRushTableNum, last);
        ASSERT_GE(g->bossRushTableNum, 1);
        ASSERT_LE(g->bossRushTableNum, 74);
        // Both numbers hold the new entry once a choice is made.
        ASSERT_EQ(g->bossRushLastTableNum, g->bossRushTableNum);
        const int phase = g->getSelectPhaseNum();
        ASSERT_TRUE(phase % 2 == 1 && phase >= 11 && phase <= 25) << phase;
    }
}

TEST_F(Progress, SpellCardChoiceOfTheRush) {
    set("BossRushFlg", 1);
    set("BossRushMode", 11);
    ProbeLayer* g = startGame();
    struct Case {
        int stage, boss, phase;
    };
    // In this mode each pair has one fixed answer, and 11/18 and 21/12 answer 0.
    for (Case c : {Case{13, 17, 12}, Case{11, 16, 16}, Case{14, 14, 14}, Case{15, 14, 15}, Case{12, 18, 17},
                   Case{21, 11, 28}, Case{18, 15, 16}, Case{11, 18, 0}, Case{21, 12, 0}}) {
        SCOPED_TRACE(testing::Message() << c.stage << "/" << c.boss);
        EXPECT_EQ(g->getBossRushBossSpellStatus(c.stage, c.boss), c.phase);
    }
    // Changes the mode on the running layer. The answer may now differ from call to call, so 50
    // calls are held to a set of allowed phases: even ones from 12 to 28, and 27 as the one odd
    // phase.
    g->setBossRushMode(12);
    for (int i = 0; i < 50; ++i) {
        const int p = g->getBossRushBossSpellStatus(22, 11);
        ASSERT_TRUE(p == 27 || (p % 2 == 0 && p >= 12 && p <= 28)) << p;
    }
}

TEST_F(Progress, ABossGroupChangesPhaseTogether) {
    ProbeLayer* g = startGame();
    TestEnemy* a = g->addEnemy(80, {100, 300}, 0);
    TestEnemy* b = g->addEnemy(81, {200, 300}, 1);
    TestEnemy* plain = g->addEnemy(75, {200, 300}, 2);
    // The boss matching the first argument is passed over: a keeps 0 and b takes 3. The enemy with
    // tag 75 is in the same list but keeps 0, as it is not one of the group.
    g->setBossRushPhaseByBossCnt(0, 3);
    EXPECT_EQ(a->bossRushPhaseCnt, 0);
    EXPECT_EQ(b->bossRushPhaseCnt, 3);
    EXPECT_EQ(plain->bossRushPhaseCnt, 0);
    // Starts from a nonzero effect so that the reset to 0 can be seen.
    g->setGameEffect(5);
    g->resetAllBossVitality(0);
    EXPECT_EQ(g->getGameEffect(), 0);  // the others' spell objects went, effects with them
}

}  // namespace
}  // namespace playtest
