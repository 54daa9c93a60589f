/*
 * Saves an interrupted All Mode run and loads it again, one record per difficulty. Writing and
 * reading walk kBossRushResumeKeys and kFields in parallel, so both lists must keep the same
 * order. The last key has no field: it marks that a record exists.
 */
#include "screens/boss_rush_resume_record.h"

#include "screens/screen_common.h"

// Entries 0 to 10 pair with kFields by index and entry 11 is the set flag. A new field needs a key
// before the flag, an entry in kFields, and new array sizes and loop limits.
const char* const kBossRushResumeKeys[12] = {
    "BossRushAllRetryDataScore",           "BossRushAllRetryDataChara",  "BossRushAllRetryDataClearBoss",
    "BossRushAllRetryDataChallengeBossSt", "BossRushAllRetryDataChallengeBossBs",
    "BossRushAllRetryDataSpell",           "BossRushAllRetryDataGraze",  "BossRushAllRetryDataHit",
    "BossRushAllRetryDataBomb",            "BossRushAllRetryDataRemainLife",
    "BossRushAllRetryDataRemainBomb",      "BossRushAllRetryDataSetFlg",
};

namespace {

// The record's fields in the order of the keys (the flag has none).
constexpr int BossRushResumeRecord::*kFields[11] = {
    &BossRushResumeRecord::score,      &BossRushResumeRecord::chara,         &BossRushResumeRecord::clearBoss,
    &BossRushResumeRecord::challengeStage, &BossRushResumeRecord::challengeBoss, &BossRushResumeRecord::spell,
    &BossRushResumeRecord::graze,      &BossRushResumeRecord::hit,           &BossRushResumeRecord::bomb,
    &BossRushResumeRecord::remainLife, &BossRushResumeRecord::remainBomb,
};

}  // namespace

void writeBossRushResumeRecord(int level, const BossRushResumeRecord& record)
{
    // One transaction: a run stopped mid-save keeps the old record whole,
    // never new fields under an old set flag.
    eng::KeyValueStore::Batch batch;
    // kFields[i] is a pointer to a member, so record.*kFields[i] picks the field: i = 0 stores
    // score and i = 10 stores remainBomb.
    for (int i = 0; i < 11; ++i) writeStoreInt(makeRecordKey(kBossRushResumeKeys[i], {level}), record.*kFields[i]);
    writeStoreInt(makeRecordKey(kBossRushResumeKeys[11], {level}), 1);
}

BossRushResumeRecord readBossRushResumeRecord(int level, int tableSize)
{
    BossRushResumeRecord record;
    // Does not look at the set flag; with nothing saved, all eleven fields read as 0, so the
    // caller has to test the flag itself.
    for (int i = 0; i < 11; ++i) record.*kFields[i] = readStoreInt(makeRecordKey(kBossRushResumeKeys[i], {level}), 0);
    // Keeps clearBoss usable as an index into a table of tableSize entries: both -1 and tableSize
    // become 0. The other fields are returned as stored.
    if (record.clearBoss < 0 || record.clearBoss >= tableSize) record.clearBoss = 0;
    return record;
}
