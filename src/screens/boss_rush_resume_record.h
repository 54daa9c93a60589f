#pragma once
// The saved "All Mode" run of one difficulty: twelve integer keys
// "BossRushAllRetryData" + field + level and the flag "...SetFlg", all written
// in one transaction, so that a stored record is always one save, whole.

struct BossRushResumeRecord {
    int score = 0;
    int chara = 11;
    int clearBoss = 0;  // table entries finished before the boss being fought
    int challengeStage = 11;
    int challengeBoss = 11;
    int spell = 0;
    int graze = 0;
    int hit = 0;
    int bomb = 0;
    int remainLife = 0;
    int remainBomb = 0;
};

// The keys in the order they are written, the flag last.
extern const char* const kBossRushResumeKeys[12];

void writeBossRushResumeRecord(int level, const BossRushResumeRecord& record);
// The stored record of a difficulty. A count of finished entries outside the
// table (0..tableSize - 1) is not trusted: the run starts at its first entry.
BossRushResumeRecord readBossRushResumeRecord(int level, int tableSize = 74);
