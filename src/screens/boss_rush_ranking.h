#pragma once
// The boss-rush rankings (four places per difficulty, each a value and the
// character that set it) and the per-character bests.
#include <array>

struct BossRushRanking {
    const char* valueKey;  // + level + rank 11..14
    const char* charaKey;  // + level + rank 11..14
    std::array<int, 4> defaults;
};

extern const BossRushRanking kRankingAllScore;
extern const BossRushRanking kRankingAllGetCount;
extern const BossRushRanking kRankingInfScore;
extern const BossRushRanking kRankingInfGetCount;

// Enters value by chara at the first place it strictly beats; the places
// below move down and the fourth drops out. All eight keys are written back.
void enterBossRushRanking(const BossRushRanking& ranking, int level, int value, int chara);
// Raises prefix + level + chara to value when the stored best (default 0) is smaller.
void raiseBossRushBest(const char* prefix, int level, int chara, int value);
