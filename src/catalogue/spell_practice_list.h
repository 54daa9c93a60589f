#pragma once

#include <array>
#include <functional>
#include <string>

// The spell list of the spell-practice screen: up to five rows naming the
// cards of the selected boss fight (on the extra and phantasm stages, of the
// selected spell page), or "????????????" for a card never met. This is the
// data of the list; the screen turns each row into a label menu item.

inline constexpr int kSpellListRowCount = 5;
inline constexpr const char* kSpellUnknownText = "????????????";

// Layout of the list. Each row's item is anchored at (0, 0.5) and placed at
// (kSpellListRowX x window width, window height x kSpellRowPosY[r] + kSpellListRowYOffset).
inline constexpr const char* kSpellListFont = "Arial-BoldMT";
inline constexpr float kSpellListFontSize = 16.0f;
inline constexpr float kSpellListSmallFontSize = 12.0f;  // Russian and Spanish
inline constexpr float kSpellListOutline = 1.0f;
inline constexpr float kSpellListAnchorX = 0.0f;
inline constexpr float kSpellListAnchorY = 0.5f;
inline constexpr float kSpellListRowX = 0.08f;
inline constexpr float kSpellListRowYOffset = 2.0f;
inline constexpr float kSpellRowPosY[kSpellListRowCount] = {0.64f, 0.59f, 0.54f, 0.49f, 0.44f};
inline constexpr int kSpellListZOrder = 3;
inline constexpr int kSpellListTag = 3;

namespace velmora {

// Reads an integer record from the store (default 0) by its key.
using SpellRecordReader = std::function<int(const std::string&)>;

// The boss of a stage's records for a boss or spell page: stage 21 always 11,
// stage 22 11 for pages 11 and 12 and 12 for page 13, else the boss itself.
int spellPracticeKeyBoss(int stageId, int bossOrPage);

// The kPhaseId of the card on a kSpellRow (11..15) of a boss or page, or 0
// when the row has no card.
int spellPracticePhase(int stageId, int bossOrPage, int spellRow);

// "SpellRetryCount" followed by level, stage, character, key boss and phase.
std::string spellRetryCountKey(int levelId, int stageId, int charaId, int keyBoss, int phaseId);

float spellListFontSize(int textLang);

struct SpellListRow {
    int phaseId = 0;      // 0: the row has no card
    std::string text;     // the card's name, the placeholder, or empty
    bool knownFlg = false;  // the card has been met
};

// The five rows, top to bottom. A row's record is read only when the row has a card.
std::array<SpellListRow, kSpellListRowCount> spellPracticeRows(int textLang, int levelId, int stageId, int bossOrPage,
                                                               int charaId, const SpellRecordReader& readRecord);

}  // namespace velmora
