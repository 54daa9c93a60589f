#pragma once

#include <span>
#include <string>

// Display names of the boss fights, keyed by stage and boss key (the boss on
// the main stages, the boss or spell page on the extra and phantasm stages).
// The fourth fight of the third stage names one of two bosses, by the
// player's character group.

enum kBossNameGroup {
    kBossNameAnyChara = 0,
    kBossNameOddGroup = 1,   // kCharaGroupOdd
    kBossNameEvenGroup = 2,  // kCharaGroupEven
};

struct BossNameRow {
    int stageId;
    int bossKey;
    int charaGroup;  // kBossNameGroup
    const char* text[5];  // Japanese, English, Chinese, Russian, Spanish
};

std::span<const BossNameRow> bossNameRows();

// The boss name in the text language, or nullptr when the key has no row.
const char* bossName(int textLang, int stageId, int bossKey, int charaId);

// The label of the practice screens: the name, or empty when there is none.
std::string bossNameLabelText(int textLang, int stageId, int bossKey, int charaId);

// Layout of that label (the same in every language). The label is centred
// horizontally at kBossNameLabelX x window width and the screen's boss-name
// row height (0.71 of the window height) with a black outline.
inline constexpr const char* kBossNameFont = "Arial-BoldMT";
inline constexpr float kBossNameFontSize = 18.0f;
inline constexpr float kBossNameOutline = 1.0f;
inline constexpr float kBossNameLabelX = 0.5f;
inline constexpr float kBossNameLabelY = 0.71f;
inline constexpr int kBossNameZOrder = 2;
inline constexpr int kBossNameTag = 2;
