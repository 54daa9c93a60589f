/*
 * Builds the rows of the spell-practice list for one selection. Each row number becomes a phase
 * id, and that phase together with the boss used for records finds both the card's name and its
 * retry count. The count decides whether the name or the placeholder is shown.
 */
#include "catalogue/spell_practice_list.h"

#include "app/record_key.h"

#include "catalogue/spell_names.h"
#include "catalogue/text_lang.h"

namespace velmora {

namespace {

constexpr int kPhases2[] = {12, 14};
constexpr int kPhases3[] = {12, 14, 15};
constexpr int kPhases4[] = {12, 14, 16, 17};
constexpr int kPhases5[] = {12, 14, 16, 17, 18};
constexpr int kPageFirst[] = {12, 14, 16, 18, 20};
constexpr int kPageSecond[] = {22, 24, 26, 27, 28};
constexpr int kPageLast[] = {11};

template <size_t N>
int pick(const int (&phases)[N], int index)
{
    // Past the end of a shorter list the answer is 0, which callers read as "no card on this row".
    return index < static_cast<int>(N) ? phases[index] : 0;
}

}  // namespace

int spellPracticeKeyBoss(int stageId, int bossOrPage)
{
    if (stageId == 21) return 11;
    // Pages 11 and 12 can share boss 11 because their phase ids do not overlap (12 to 20 and 22 to
    // 28), so their record keys stay distinct.
    if (stageId == 22) return bossOrPage == 13 ? 12 : 11;
    return bossOrPage;
}

int spellPracticePhase(int stageId, int bossOrPage, int spellRow)
{
    // Row ids run from 11 to 15; this check also keeps the index from going negative.
    if (spellRow < 11 || spellRow >= 11 + kSpellListRowCount) return 0;
    const int index = spellRow - 11;
    if (stageId >= 11 && stageId <= 20) {
        switch (bossOrPage) {
        case 11:
        case 12: return pick(kPhases2, index);
        case 13:
        case 14: return pick(kPhases3, index);
        case 15:
        case 16:
        case 17: return pick(kPhases4, index);
        case 18:
            // In kBossQueue too, stages 12 and 13 are the only ones with a boss 18. On stage 12,
            // row 15 gives index 4 and so phase 18; on stage 13 that row is empty.
            if (stageId == 12) return pick(kPhases5, index);
            if (stageId == 13) return pick(kPhases4, index);
            return 0;
        default: return 0;
        }
    }
    if (stageId == 21 || stageId == 22) {
        if (bossOrPage == 11) return pick(kPageFirst, index);
        if (bossOrPage == 12) return pick(kPageSecond, index);
        if (bossOrPage == 13 && stageId == 22) return pick(kPageLast, index);
    }
    return 0;
}

std::string spellRetryCountKey(int levelId, int stageId, int charaId, int keyBoss, int phaseId)
{
    return makeRecordKey("SpellRetryCount", {levelId, stageId, charaId, keyBoss, phaseId});
}

float spellListFontSize(int textLang)
{
    return textLang == kTextLangRussian || textLang == kTextLangSpanish ? kSpellListSmallFontSize
                                                                         : kSpellListFontSize;
}

std::array<SpellListRow, kSpellListRowCount> spellPracticeRows(int textLang, int levelId, int stageId, int bossOrPage,
                                                               int charaId, const SpellRecordReader& readRecord)
{
    std::array<SpellListRow, kSpellListRowCount> rows;
    const int keyBoss = spellPracticeKeyBoss(stageId, bossOrPage);
    for (int r = 0; r < kSpellListRowCount; ++r) {
        SpellListRow& row = rows[r];
        // The phase comes from the page, but names and records use keyBoss: stage 22 page 13 row
        // 11 is boss 12, phase 11.
        row.phaseId = spellPracticePhase(stageId, bossOrPage, 11 + r);
        if (row.phaseId == 0) continue;
        if (const char* name = spellCardName(textLang, stageId, keyBoss, row.phaseId, charaId, levelId)) {
            row.text = name;
        }
        // A zero count replaces the name just fetched with the placeholder. A card that was met
        // but has no name keeps empty text with knownFlg set.
        if (readRecord(spellRetryCountKey(levelId, stageId, charaId, keyBoss, row.phaseId)) != 0) {
            row.knownFlg = true;
        } else {
            row.text = kSpellUnknownText;
        }
    }
    return rows;
}

}  // namespace velmora
