/*
 * Finds a boss's display name by scanning the constant table for an exact match of stage, boss key
 * and character group, where the group is 0 except in the one fight that depends on the player's
 * character.
 */
#include "catalogue/boss_names.h"

#include "catalogue/boss_name_table.h"
#include "catalogue/chara_group.h"
#include "catalogue/text_lang.h"

std::span<const BossNameRow> bossNameRows()
{
    return velmora::kBossNameTable;
}

const char* bossName(int textLang, int stageId, int bossKey, int charaId)
{
    int group = kBossNameAnyChara;
    if (stageId == 13 && bossKey == 14) {
        if (velmora::isCharaGroupOdd(charaId)) {
            group = kBossNameOddGroup;
        } else if (velmora::isCharaGroupEven(charaId)) {
            group = kBossNameEvenGroup;
        } else {
            // A character in neither group, such as id 37, gets no name.
            return nullptr;
        }
    }
    const int column = velmora::textLangColumn(textLang);
    for (const BossNameRow& row : velmora::kBossNameTable) {
        if (row.stageId == stageId && row.bossKey == bossKey && row.charaGroup == group) {
            return row.text[column];
        }
    }
    return nullptr;
}

std::string bossNameLabelText(int textLang, int stageId, int bossKey, int charaId)
{
    const char* name = bossName(textLang, stageId, bossKey, charaId);
    // std::string must not be built from a null pointer.
    return name ? std::string(name) : std::string();
}
