#pragma once
// The clear rank of a cleared run: points for the share of spell cards
// captured, for the hits and for the bombs, summed to 2..15; sums 3..15 have
// a rank text from "C-" to "SSSS". A main game and an "All Mode" boss rush
// are graded on scales of their own.

enum class ClearScale { MainGame, BossRush };

struct ClearRank {
    bool hasRate = false;  // false when no spell card was met
    float rate = 0;        // single precision, captured / met * 100
    int ratePoints = 0;
    int hitPoints = 0;
    int bombPoints = 0;
    int sum() const { return ratePoints + hitPoints + bombPoints; }
};

// captured / met * 100 in single precision (never above 100); false when met is 0.
bool captureRate(int captured, int met, float& rate);
ClearRank gradeClear(ClearScale scale, int captured, int met, int hits, int bombs);
// The rank text of a sum; empty outside 3..15.
const char* clearRankText(int sum);

// The main game's three bests per difficulty, stage and character:
// "HighSpellGetRate", "HighGrazeCount" and "HighClearRank".
void saveEndingRecords(int level, int stage, int chara, const ClearRank& rank, int grazes);
