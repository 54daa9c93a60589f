/*
 * Looks up a spell card's name by scanning one table of rows and then taking the text of the
 * language's column. Most cards match on stage, boss and phase alone, while three special cases
 * first turn the character or the difficulty into a variant or body.
 */
#include "catalogue/spell_names.h"

#include "catalogue/chara_group.h"
#include "catalogue/spell_name_table.h"
#include "catalogue/text_lang.h"
#include "catalogue/wenlo_spell_set.h"

namespace {

const SpellNameRow* findRow(int stageId, int bossId, int phaseId, int variant, int body)
{
    for (const SpellNameRow& row : velmora::kSpellNameTable) {
        if (row.stageId == stageId && row.bossId == bossId && row.phaseId == phaseId
            && row.variant == variant && row.body == body) {
            return &row;
        }
    }
    return nullptr;
}

bool isLevel(int levelId)
{
    return levelId >= 11 && levelId <= 14;
}

}  // namespace

std::span<const SpellNameRow> spellNameRows()
{
    return velmora::kSpellNameTable;
}

const char* spellCardName(int textLang, int stageId, int bossId, int phaseId, int charaId, int levelId)
{
    const int column = velmora::textLangColumn(textLang);
    const SpellNameRow* row = nullptr;

    if (stageId == 11 && bossId == 14) {
        // Character 13 in phase 14 picks set 1, {1, 2, 4}, and slot 1, so body 2.
        const int body = wenloSpellSet(phaseId, charaId);
        if (body == kWenloSpellNone) {
            return nullptr;
        }
        // Body rows are stored under phase 0, so the real phase would match nothing here.
        row = findRow(11, 14, 0, kSpellNameWenloBody, body);
    } else if (stageId == 13 && bossId == 14) {
        // A character in neither group leaves row null.
        if (velmora::isCharaGroupOdd(charaId)) {
            row = findRow(13, 14, phaseId, kSpellNameOddGroup, 0);
        } else if (velmora::isCharaGroupEven(charaId)) {
            row = findRow(13, 14, phaseId, kSpellNameEvenGroup, 0);
        }
    } else if (stageId == 22 && bossId == 12 && phaseId == 11) {
        // Hard-lunatic rows hold text in columns 0 and 2 alone, so the other languages must stay
        // on the easy-normal row.
        const bool splitsByLevel = column == 0 || column == 2;
        if (column == 1) {
            row = findRow(22, 12, 11, kSpellNameEasyNormal, 0);
        } else if (!isLevel(levelId)) {
            return nullptr;
        } else if (splitsByLevel && levelId >= 13) {
            row = findRow(22, 12, 11, kSpellNameHardLunatic, 0);
        } else {
            row = findRow(22, 12, 11, kSpellNameEasyNormal, 0);
        }
    } else {
        row = findRow(stageId, bossId, phaseId, kSpellNamePlain, 0);
    }
    return row ? row->text[column] : nullptr;
}
