// The clear rank in single precision, the rank texts and the ending screen's records.
#include "result_test_util.h"
#include "screens/boss_rush.h"
#include "screens/clear_rank.h"
#include "screens/ending_layer.h"
#include "screens/stage_select.h"

using resulttest::ResultTest;

// Grades captured against met spell counts with no hits or bombs, so each expected figure depends
// on the rate alone. The same pair can earn more on the boss-rush scale: 4 of 5 is 80%, worth 3
// points in the main game and 4 in the boss rush.
TEST(ClearRank, RatePointsOnBothScales)
{
    struct Case {
        int captured, met, mainPoints, rushPoints;
    };
    // 67/74 is about 90.5% and 66/74 about 89.2%: the main game gives both 4, while the boss rush
    // drops from 5 to 4. Capturing none of 5 still earns 1 point; only 0 of 0 earns none.
    const Case cases[] = {
        {2, 3, 3, 3}, {4, 5, 3, 4}, {7, 10, 3, 3}, {9, 10, 4, 5}, {1, 2, 2, 2}, {3, 10, 2, 2},
        {74, 74, 5, 5}, {67, 74, 4, 5}, {66, 74, 4, 4}, {0, 5, 1, 1}, {0, 0, 0, 0}, {9, 5, 5, 5},  // clamped at 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.captured) + "/" + std::to_string(c.met));
        EXPECT_EQ(gradeClear(ClearScale::MainGame, c.captured, c.met, 0, 0).ratePoints, c.mainPoints);
        EXPECT_EQ(gradeClear(ClearScale::BossRush, c.captured, c.met, 0, 0).ratePoints, c.rushPoints);
    }
    float rate = 0;
    // The rate is compared exactly, not within a tolerance, so a change of precision or of the
    // order of operations in captureRate can fail here.
    ASSERT_TRUE(captureRate(3, 10, rate));
    EXPECT_EQ(rate, 30.000002f);  // a double 30.0 would give only 1 point
    ASSERT_TRUE(captureRate(2, 3, rate));
    EXPECT_EQ(rate, 66.66667f);
    // With nothing met there is no rate to give, and the return value says so.
    EXPECT_FALSE(captureRate(1, 0, rate));
}

TEST(ClearRank, HitAndBombStepsAndRankTexts)
{
    struct Case {
        int count, mainHits, rushHits, mainBombs, rushBombs;
    };
    // Neighbouring counts sit on both sides of a step: from 8 to 9 three columns lose a point
    // while boss-rush bombs stay at 5, and from 80 to 81 only boss-rush bombs drop, from 2 to 1.
    const Case cases[] = {{0, 5, 5, 5, 5},    {1, 4, 5, 4, 5},   {8, 3, 5, 4, 5},   {9, 2, 4, 3, 5},
                          {13, 1, 4, 3, 5},   {24, 1, 3, 2, 4},  {25, 1, 2, 1, 4},  {33, 1, 1, 1, 4},
                          {80, 1, 1, 1, 2},   {81, 1, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(gradeClear(ClearScale::MainGame, 0, 0, c.count, 0).hitPoints, c.mainHits);
        EXPECT_EQ(gradeClear(ClearScale::BossRush, 0, 0, c.count, 0).hitPoints, c.rushHits);
        EXPECT_EQ(gradeClear(ClearScale::MainGame, 0, 0, 0, c.count).bombPoints, c.mainBombs);
        EXPECT_EQ(gradeClear(ClearScale::BossRush, 0, 0, 0, c.count).bombPoints, c.rushBombs);
    }
    // Indexed by the sum of the three grades; sums below 3 or above 15 have no text.
    const char* texts[] = {"", "", "", "C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+", "S", "SS", "SSS", "SSSS", ""};
    for (int sum = 0; sum <= 16; ++sum) EXPECT_STREQ(clearRankText(sum), texts[sum]) << sum;
    EXPECT_EQ(gradeClear(ClearScale::MainGame, 5, 5, 0, 0).sum(), 15);
    EXPECT_EQ(gradeClear(ClearScale::MainGame, 5, 5, 1, 1).sum(), 13);
    // Nothing met gives 0, and 13 hits and 25 bombs give 1 each.
    EXPECT_EQ(gradeClear(ClearScale::MainGame, 0, 0, 13, 25).sum(), 2);
}

TEST_F(ResultTest, EndingMainLayoutWritesTheBestsAndShowsTheRank)
{
    set("SelectLevel", 12), set("SelectStage", 13), set("SelectChara", 16), set("CheatFlg", 1);
    GameData* d = GameData::getInstance();
    d->setScore(123), d->initSpellGetCount(2), d->initSpellTotalCount(3), d->setGrazeCount(400);
    d->setHitCount(1), d->setBombCount(0);
    set("HighGrazeCount121316", 900);
    EndingLayer* ending = open<EndingLayer>();
    ASSERT_NE(ending, nullptr);
    // 2 of 3 is 66.67%, stored without its fraction. The key ends in level 12, stage 13 and
    // character 16.
    EXPECT_EQ(get("HighSpellGetRate121316"), 66);
    // This run's 400 does not replace the higher stored 900.
    EXPECT_EQ(get("HighGrazeCount121316"), 900);
    EXPECT_EQ(get("HighClearRank121316"), 12);  // 3 + 4 + 5
    EXPECT_EQ(get("CheatFlg"), 0);
    for (const char* t : {"S", "20000000", "Dauvo", "Normal", "Ovlin:B", "2", "/", "3", "123"}) {
        EXPECT_TRUE(shows(ending, t)) << t;
    }
    tapAt(0.5f, 0.30f);  // Back To Menu
    EXPECT_NE(screen<StageSelect>(), nullptr);
    EXPECT_EQ(count(eng::RecordingAudioEngine::Call::Play, "bgm_menu.m4a"), 1u);  // "BGMTitle" was 0
}

TEST_F(ResultTest, EndingBossRushLayoutEndsTheSavedRunAndWritesNoBests)
{
    set("BossRushFlg", 1), set("BossRushMode", 11), set("SelectLevel", 14), set("BossRushAllRetryDataSetFlg14", 1);
    GameData* d = GameData::getInstance();
    d->initSpellGetCount(67), d->initSpellTotalCount(80);
    EndingLayer* ending = open<EndingLayer>();
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(get("BossRushAllRetryDataSetFlg14"), 0);
    EXPECT_EQ(get("HighClearRank141111", -1), -1);
    // The total shown is 74 although 80 were met. The rank still uses 80: 67/80 is 83.75%, worth
    // 4, whereas 67/74 would earn 5 and show "SSSS".
    EXPECT_TRUE(shows(ending, "74"));
    EXPECT_TRUE(shows(ending, "Boss Rush All"));
    EXPECT_TRUE(shows(ending, "100000000"));
    EXPECT_TRUE(shows(ending, "SSS"));  // 67 of 80 met: 4 + 5 + 5 on the boss-rush scales
    ending->backToMenu(nullptr);
    ending->backToTitle(nullptr);  // the second tap changes nothing
    finishFade();
    EXPECT_NE(screen<BossRush>(), nullptr);
}
