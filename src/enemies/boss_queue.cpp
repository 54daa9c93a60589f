#include "enemies/boss_queue.h"

#include "catalogue/chara_group.h"
#include "enemies/enemy_kind.h"

namespace {

// Stand-ins in the table for the entries that are not one plain boss.
constexpr int kNo = -1;
constexpr int kGroupS02 = 1000;  // three bosses at once
constexpr int kGroupS08 = 1001;  // two bosses at once
constexpr int kGroupS10 = 1002;  // two bosses at once
constexpr int kByChara = 1003;   // stage 3's fourth fight depends on the character

// Boss kind by stage id (rows 11..22) and boss id (columns 11..18).
constexpr int kBossQueue[12][8] = {
    {kEnemyBossS01B1, kEnemyBossS01B2, kEnemyBossS01B3, kEnemyBossS01B4, kEnemyBossS01B5, kEnemyBossS01B6,
     kEnemyBossS01B7, kNo},
    {kEnemyBossS02B1, kEnemyBossS02B2, kEnemyBossS02B3, kGroupS02, kEnemyBossS02B5, kEnemyBossS02B6,
     kEnemyBossS02B7, kEnemyBossS02B8},
    {kEnemyBossS03B1, kEnemyBossS03B2, kEnemyBossS03B3, kByChara, kEnemyBossS03B5, kEnemyBossS03B6,
     kEnemyBossS03B7, kEnemyBossS03B8},
    {kEnemyBossS04B1, kEnemyBossS04B2, kEnemyBossS04B3, kEnemyBossS04B4, kEnemyBossS04B5, kEnemyBossS04B6,
     kEnemyBossS04B7, kNo},
    {kEnemyBossS05B1, kEnemyBossS05B2, kEnemyBossS05B3, kEnemyBossS05B4, kEnemyBossS05B5, kEnemyBossS05B6,
     kEnemyBossS05B7, kNo},
    {kEnemyBossS06B1, kEnemyBossS06B2, kEnemyBossS06B3, kEnemyBossS06B4, kEnemyBossS06B5, kEnemyBossS06B6,
     kEnemyBossS06B7, kNo},
    {kEnemyBossS07B1, kEnemyBossS07B2, kEnemyBossS07B3, kEnemyBossS07B4, kEnemyBossS07B5, kEnemyBossS07B6,
     kEnemyBossS07B7, kNo},
    {kEnemyBossS08B1, kEnemyBossS08B2, kEnemyBossS08B3, kGroupS08, kEnemyBossS08B5, kEnemyBossS08B6,
     kEnemyBossS08B7, kNo},
    {kEnemyBossS09B1, kEnemyBossS09B2, kEnemyBossS09B3, kEnemyBossS09B4, kEnemyBossS09B5, kEnemyBossS09B6,
     kEnemyBossS09B7, kNo},
    {kEnemyBossS10B1, kEnemyBossS10B2, kEnemyBossS10B3, kEnemyBossS10B4, kGroupS10, kEnemyBossS10B6,
     kEnemyBossS10B7, kNo},
    {kEnemyBossExB1, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
    {kEnemyBossPhB1, kNo, kNo, kNo, kNo, kNo, kNo, kNo},  // the second boss arrives by its own entry
};

}  // namespace

std::vector<QueuedBoss> bossQueueFor(int stage, int boss, int chara) {
    // Both ids start at 11, so this check must come before they are used as table indexes. Stage
    // 13 with boss 14 reads row 2, column 3, which is kByChara.
    if (stage < 11 || stage > 22 || boss < 11 || boss > 18) return {};
    const int entry = kBossQueue[stage - 11][boss - 11];
    switch (entry) {
    case kNo:
        return {};
    case kGroupS02:
        // Group members have fixed spawn points, 80 apart, so randomX is false. The list follows
        // patternId, not the position on screen: member 0 stands at 240, member 1 at 80 and member
        // 2 at 160.
        return {{kEnemyBossS02B4A, 0, 240, false}, {kEnemyBossS02B4B, 1, 80, false}, {kEnemyBossS02B4C, 2, 160, false}};
    case kGroupS08:
        return {{kEnemyBossS08B4A, 0, 240, false}, {kEnemyBossS08B4B, 1, 80, false}};
    case kGroupS10:
        return {{kEnemyBossS10B5A, 0, 240, false}, {kEnemyBossS10B5B, 1, 80, false}};
    case kByChara:
        // Either way a single boss is queued; a character in neither group gets an empty list.
        if (velmora::isCharaGroupEven(chara)) return {{kEnemyBossS03B4A, 0, 0, true}};
        if (velmora::isCharaGroupOdd(chara)) return {{kEnemyBossS03B4B, 0, 0, true}};
        return {};
    default:
        // The entry is itself the boss kind. Its x of 0 is only a filler, as randomX asks for a
        // random one.
        return {{entry, 0, 0, true}};
    }
}
