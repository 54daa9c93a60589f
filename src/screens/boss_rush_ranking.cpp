/*
 * Keeps the boss rush rankings and personal bests in the key-value store. Each ranking is
 * described by two key prefixes and four default values, and enterBossRushRanking() reads a whole
 * list, inserts the new result and writes it back. raiseBossRushBest() handles a single number
 * that can only grow.
 */
#include "screens/boss_rush_ranking.h"

#include "screens/screen_common.h"

// Defaults must run from high to low, because the search for a place stops at the first smaller
// value.
const BossRushRanking kRankingAllScore = {"BossRushAllTotalHighScore", "BossRushAllTotalHighScoreChara",
                                          {100000000, 75000000, 50000000, 25000000}};
const BossRushRanking kRankingAllGetCount = {"BossRushAllTotalHighGetCount", "BossRushAllTotalHighGetCountChara",
                                             {40, 30, 20, 10}};
const BossRushRanking kRankingInfScore = {"BossRushInfTotalHighScore", "BossRushInfTotalHighScoreChara",
                                          {50000000, 25000000, 5000000, 2500000}};
const BossRushRanking kRankingInfGetCount = {"BossRushInfTotalHighGetCount", "BossRushInfTotalHighGetCountChara",
                                             {20, 15, 10, 5}};

void enterBossRushRanking(const BossRushRanking& ranking, int level, int value, int chara)
{
    eng::KeyValueStore::Batch batch;  // the list and its characters change together
    std::array<int, 4> values{}, charas{};
    for (int i = 0; i < 4; ++i) {
        values[i] = readStoreInt(makeRecordKey(ranking.valueKey, {level, 11 + i}), ranking.defaults[i]);
        charas[i] = readStoreInt(makeRecordKey(ranking.charaKey, {level, 11 + i}), 11);
    }
    for (int place = 0; place < 4; ++place) {
        // A tie ranks below the earlier result: 30 entered into 40, 30, 20, 10 passes the first
        // two places and gives 40, 30, 30, 20.
        if (value <= values[place]) continue;
        // Shifts from the bottom up, so each place is copied before it is overwritten.
        for (int i = 3; i > place; --i) {
            values[i] = values[i - 1];
            charas[i] = charas[i - 1];
        }
        values[place] = value;
        charas[place] = chara;
        break;
    }
    // Written even when the value took no place, which also stores the defaults on first use.
    for (int i = 0; i < 4; ++i) writeStoreInt(makeRecordKey(ranking.valueKey, {level, 11 + i}), values[i]);
    for (int i = 0; i < 4; ++i) writeStoreInt(makeRecordKey(ranking.charaKey, {level, 11 + i}), charas[i]);
}

void raiseBossRushBest(const char* prefix, int level, int chara, int value)
{
    const std::string key = makeRecordKey(prefix, {level, chara});
    if (readStoreInt(key, 0) < value) writeStoreInt(key, value);
}
