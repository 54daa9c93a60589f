/*
 * Turns the counts of a finished run into points and keeps the best results in the store.
 * gradeClear gets the capture rate from captureRate, grades it with ratePoints and looks up hits
 * and bombs in step tables chosen by scale. saveEndingRecords then takes the finished ClearRank
 * and raises the stored bests where the run beats them.
 */
#include "screens/clear_rank.h"

#include <algorithm>

#include "screens/screen_common.h"

namespace {

// Points by the first step the value reaches, best first.
struct Step {
    int upTo;  // a count no more than this earns the points
    int points;
};

// Steps must rise in upTo, since the first match wins: 5 hits in a main game pass 0 and 4, stop at
// 8 and earn 3.
int pointsForCount(int count, const Step (&steps)[4])
{
    for (const Step& s : steps) {
        if (count <= s.upTo) return s.points;
    }
    return 1;
}

//                                    5        4        3        2   (else 1)
constexpr Step kHitsMain[4] = {{0, 5}, {4, 4}, {8, 3}, {12, 2}};
constexpr Step kHitsRush[4] = {{8, 5}, {16, 4}, {24, 3}, {32, 2}};
constexpr Step kBombsMain[4] = {{0, 5}, {8, 4}, {16, 3}, {24, 2}};
constexpr Step kBombsRush[4] = {{20, 5}, {40, 4}, {60, 3}, {80, 2}};

int ratePoints(ClearScale scale, float rate)
{
    if (scale == ClearScale::MainGame) {
        if (rate == 100.0f) return 5;
        if (rate > 80.0f) return 4;
    } else {
        if (rate >= 90.0f) return 5;
        if (rate > 70.0f) return 4;
    }
    if (rate > 50.0f) return 3;
    if (rate > 30.0f) return 2;
    return 1;
}

constexpr const char* kRankTexts[13] = {"C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+", "S", "SS", "SSS", "SSSS"};

void keepLarger(const std::string& key, int value) { writeStoreInt(key, std::max(readStoreInt(key, 0), value)); }

}  // namespace

bool captureRate(int captured, int met, float& rate)
{
    // rate is left untouched here, so gradeClear gives 0 rate points and the sum can fall to 2,
    // which has no text.
    if (met == 0) return false;
    // Single precision throughout, as the rank steps are drawn on it.
    volatile float quotient = static_cast<float>(captured) / static_cast<float>(met);
    // Rounding to float can decide a step: 3 of 10 gives about 30.000002, which passes "> 30" and
    // earns 2 points.
    volatile float percent = quotient * 100.0f;
    rate = std::min(static_cast<float>(percent), 100.0f);
    return true;
}

ClearRank gradeClear(ClearScale scale, int captured, int met, int hits, int bombs)
{
    const bool main = scale == ClearScale::MainGame;
    ClearRank r;
    r.hasRate = captureRate(captured, met, r.rate);
    r.ratePoints = r.hasRate ? ratePoints(scale, r.rate) : 0;
    r.hitPoints = pointsForCount(hits, main ? kHitsMain : kHitsRush);
    r.bombPoints = pointsForCount(bombs, main ? kBombsMain : kBombsRush);
    return r;
}

const char* clearRankText(int sum) { return sum >= 3 && sum <= 15 ? kRankTexts[sum - 3] : ""; }

void saveEndingRecords(int level, int stage, int chara, const ClearRank& rank, int grazes)
{
    eng::KeyValueStore::Batch batch;
    // The cast drops the fraction, so 99.9 is kept as 99; a run without a rate offers 0.
    keepLarger(makeRecordKey("HighSpellGetRate", {level, stage, chara}), rank.hasRate ? static_cast<int>(rank.rate) : 0);
    keepLarger(makeRecordKey("HighGrazeCount", {level, stage, chara}), grazes);
    keepLarger(makeRecordKey("HighClearRank", {level, stage, chara}), rank.sum());
}
