// Record keys, update rules and rankings, written through a real store.
#include "app/stored_values.h"
#include "collision_test_util.h"
#include "play/records.h"

namespace collisiontest {
namespace {

// Saves records through the play scene and checks what lands in the key-value store, with the
// expected keys spelled out in full. Most tests pick a selection with select(), put run values
// such as frameCount, score or hit counts on the scene g, call a save method and read the result
// back with stored(). The selection supplies the digits at the end of a key, so it has to be made
// before the save. The boss practice test works the other way round: it fills the store first and
// lets a new scene write the record.
TEST(RecordKeys, CodesFollowThePrefixInOrder) {
    // Level, stage, character, boss and phase, in that order; each code set picks some of them, so
    // kLC skips the stage and joins 14 and 21 to 1421.
    const RecordSelection sel{14, 11, 21, 11, 12};
    EXPECT_EQ(makeRecordKey("SpellRetryCount", RecordCodes::kLSCBP, sel), "SpellRetryCount1411211112");
    EXPECT_EQ(makeRecordKey("BossHighScore", RecordCodes::kLSCB, sel), "BossHighScore14112111");
    EXPECT_EQ(makeRecordKey("PlayCount", RecordCodes::kLSC, sel), "PlayCount141121");
    EXPECT_EQ(makeRecordKey("BossRushAllEachClearCount", RecordCodes::kLC, sel), "BossRushAllEachClearCount1421");
    EXPECT_EQ(makeRecordKey("TotalPlayTime", RecordCodes::kNone, sel), "TotalPlayTime");
}

class RecordsTest : public CollisionTest {
protected:
    // Boss and phase default to 11 because many keys end at the character and never show them.
    void select(int level, int stage, int chara, int boss = 11, int phase = 11) {
        g->setSelectLevelNum(level);
        g->setSelectStageNum(stage);
        g->setSelectCharaNum(chara);
        g->setSelectBossNum(boss);
        g->setSelectPhaseNum(phase);
    }
    // Tells a missing key from a stored 0: the fallback -999 comes back only when nothing was
    // written, as long as no test stores -999 itself.
    bool written(const std::string& key) { return stored(key, -999) != -999; }
};

TEST_F(RecordsTest, AFirstMainGameClearAndASlowerSecond) {
    select(12, 13, 17);
    g->frameCount = 5400;
    g->setMyShipHitCnt(2);
    g->setMyBombUsedCnt(1);
    g->setGameRetryCount(3);
    // This key carries no selection digits, so the test measures growth from whatever the store
    // held before.
    const int totalBefore = stored("TotalPlayTime", 0);
    g->gameClear();
    EXPECT_EQ(stored("LowPlayTime121317"), 5400);
    EXPECT_EQ(stored("LowHitCount121317"), 2);
    EXPECT_EQ(stored("LowBombUseCount121317"), 1);
    EXPECT_EQ(stored("HitCount121317"), 2);
    EXPECT_EQ(stored("BombUseCount121317"), 1);
    // With the retry count at 3, the clear is counted under ClearCountNoCont and the
    // ClearCountCont key is not even created.
    EXPECT_EQ(stored("ClearCountNoCont121317"), 1);
    EXPECT_FALSE(written("ClearCountCont121317"));
    EXPECT_EQ(stored("PlayTime121317"), 5400);
    EXPECT_EQ(stored("TotalPlayTime"), totalBefore + 5400);

    // A slower clear adds to the sums but leaves the bests unwritten.
    eng::KeyValueStore::shared().setIntegerForKey("LowPlayTime121317", 5400);
    g->frameCount = 6000;
    g->setMyShipHitCnt(5);
    g->saveLowPlayTime();
    g->saveLowHitCount();
    g->saveHitCount();
    EXPECT_EQ(stored("LowPlayTime121317"), 5400);
    EXPECT_EQ(stored("LowHitCount121317"), 2);
    // The sum takes the whole count of the run: 2 from the first clear plus 5 from this one.
    EXPECT_EQ(stored("HitCount121317"), 7);
}

TEST_F(RecordsTest, CountsAddWithoutWrapping) {
    // A hand-edited or long-lived store: a full count stays full, a negative
    // one starts again from 0, and neither wraps round.
    select(12, 13, 17);
    // The second case would pass the limit by 5300 and stops at it; the third holds the lowest
    // int, is taken as 0 and ends at 5400.
    struct Case {
        int stored, added, want;
    } cases[] = {{2147483647, 5400, velmora::kStoredCountMax},
                 {velmora::kStoredCountMax - 100, 5400, velmora::kStoredCountMax},
                 {-2147483647 - 1, 5400, 5400},
                 {10, 5400, 5410}};
    // Both counts are overwritten before each save, so no case builds on the one before.
    for (const Case& c : cases) {
        eng::KeyValueStore::shared().setIntegerForKey("TotalPlayTime", c.stored);
        eng::KeyValueStore::shared().setIntegerForKey("PlayTime121317", c.stored);
        g->frameCount = c.added;
        g->saveTotalPlayTime();
        g->savePlayTime();
        EXPECT_EQ(stored("TotalPlayTime"), c.want) << c.stored;
        EXPECT_EQ(stored("PlayTime121317"), c.want) << c.stored;
    }
}

TEST_F(RecordsTest, BestsWriteOnlyWhenTheyImprove) {
    select(11, 11, 17, 12, 13);
    g->saveSpellHighScore(0);  // not above the default: nothing written
    EXPECT_FALSE(written("SpellHighScore1111171213"));
    g->saveSpellHighScore(500);
    // 400 is below the stored 500, so the second call must leave the key alone.
    g->saveSpellHighScore(400);
    EXPECT_EQ(stored("SpellHighScore1111171213"), 500);
    g->saveSpellRetryCount();
    g->saveSpellRetryCount();
    g->saveSpellGetCount();
    EXPECT_EQ(stored("SpellRetryCount1111171213"), 2);
    EXPECT_EQ(stored("SpellGetCount1111171213"), 1);
    // For times lower is better and the comparison is strict, so an equal time creates no key.
    g->frameCount = 215940;  // the default itself is no improvement
    g->saveLowPlayTime();
    EXPECT_FALSE(written("LowPlayTime111117"));
}

TEST_F(RecordsTest, BossPracticeRecordsNameThePracticedBoss) {
    // The fixture's own scene has to go first, because the selection is taken from the store while
    // a scene is being set up.
    TearDown();
    set("BossPracticeFlg", 1);
    set("SelectStage", 11);
    set("SelectBoss", 11);
    set("BossPracticeSelectStage", 15);
    set("BossPracticeSelectBoss", 13);
    set("SelectLevel", 12);
    startScene();
    // Starting the scene is enough to count one try. The digits are level 12, practiced stage 15,
    // character 17 and practiced boss 13; the ordinary SelectStage and SelectBoss would have given
    // 12111711.
    EXPECT_EQ(stored("BossRetryCount12151713"), 1);
    EXPECT_FALSE(written("BossRetryCount12111711"));
}

TEST_F(RecordsTest, MainGameRankingAnEqualScoreEntersBelow) {
    select(11, 11, 17);
    g->score = 12000000;
    g->saveGameHighScore();
    // The new score takes third place, between 15000000 and 10000000. The last two digits of the
    // key, 11 to 16, are the place.
    const int expected[6] = {20000000, 15000000, 12000000, 10000000, 5000000, 1000000};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(stored("GameHighScore111117" + std::to_string(11 + i)), expected[i]) << i;
    g->score = 100;  // below every place: the list is written back unchanged
    g->saveGameHighScore();
    EXPECT_EQ(stored("GameHighScore11111716"), 1000000);
}

TEST_F(RecordsTest, BossRushRankingMovesTheCharactersWithTheScores) {
    select(13, 11, 25);
    g->setBossRushMode(kBossRushModeAll);
    // Gives the four places the characters 30 to 33, so that a shift of the names can be told from
    // a shift of the scores.
    for (int i = 0; i < 4; ++i) set("BossRushAllTotalHighScoreChara13" + std::to_string(11 + i), 30 + i);
    g->score = 100000000;  // equal to first place: goes in second
    g->saveBossRushAllTotalHighScore();
    const int scores[4] = {100000000, 100000000, 75000000, 50000000};
    // Character 25 enters second, 31 and 32 move down one place with their scores, and 33 drops
    // off the list.
    const int charas[4] = {30, 25, 31, 32};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(stored("BossRushAllTotalHighScore13" + std::to_string(11 + i)), scores[i]) << i;
        EXPECT_EQ(stored("BossRushAllTotalHighScoreChara13" + std::to_string(11 + i)), charas[i]) << i;
    }
}

TEST_F(RecordsTest, BossRushKeysFollowTheMode) {
    select(12, 11, 19);
    // The two counters get different values so the test can see which one a mode saves: infinity
    // mode takes this 17, all mode the 23 captured cards in GameData.
    g->setBossRushInfScoreCnt(17);
    GameData::getInstance()->initSpellGetCount(23);  // cards captured in this run
    struct Case {
        int mode;
        const char* retry;
        const char* high;
        const char* count;
        int countValue;
    } cases[] = {
        {kBossRushModeAll, "BossRushAllEachRetryCount1219", "BossRushAllEachHighScore1219",
         "BossRushAllEachHighGetCount1219", 23},
        {kBossRushModeInf, "BossRushInfEachRetryCount1219", "BossRushInfEachHighScore1219",
         "BossRushInfEachHighGetCount1219", 17},
    };
    for (const Case& c : cases) {
        g->setBossRushMode(c.mode);
        g->saveBossRushRetryCount();
        g->saveBossRushHighScore(9000);
        g->saveBossRushGetCount();
        EXPECT_EQ(stored(c.retry), 1);
        EXPECT_EQ(stored(c.high), 9000);
        EXPECT_EQ(stored(c.count), c.countValue) << c.count;
    }
    // Both retry counts are read again, since a stray write could have gone to the keys of either
    // mode.
    g->setBossRushMode(0);  // no boss rush: nothing
    g->saveBossRushRetryCount();
    EXPECT_EQ(stored("BossRushAllEachRetryCount1219"), 1);
    EXPECT_EQ(stored("BossRushInfEachRetryCount1219"), 1);
}

}  // namespace
}  // namespace collisiontest
