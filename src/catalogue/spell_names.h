#pragma once

#include <span>

// Names of the spell cards, keyed by stage, boss and spell phase (on the
// extra and phantasm stages the fight's real boss and phase). Each entry is
// one line holding a single pair of corner brackets around the name; the
// Japanese and Chinese entries put a short category word before it on most
// cards. A few keys hold several entries:
//  - stage 11 boss 14 names its five bodies; the character picks one per
//    phase through wenloSpellSet;
//  - stage 13 boss 14 has one entry per phase for each character group;
//  - stage 22 boss 12 phase 11 splits by difficulty in Japanese and Chinese.

enum kSpellNameVariant {
    kSpellNamePlain = 0,
    kSpellNameWenloBody,   // phaseId is 0; body holds the kWenloSpell
    kSpellNameOddGroup,    // kCharaGroupOdd
    kSpellNameEvenGroup,   // kCharaGroupEven
    kSpellNameEasyNormal,  // every language; the only text outside Japanese and Chinese
    kSpellNameHardLunatic, // Japanese and Chinese only; the other columns are null
};

struct SpellNameRow {
    int stageId;
    int bossId;
    int phaseId;
    int variant;  // kSpellNameVariant
    int body;     // kWenloSpell for kSpellNameWenloBody rows, else 0
    const char* text[5];  // Japanese, English, Chinese, Russian, Spanish
};

std::span<const SpellNameRow> spellNameRows();

// The entry for a card in the text language, or nullptr when there is none.
// The character is read only on stage 11 and stage 13 boss 14, the difficulty
// only on stage 22 boss 12 phase 11 (and never in English).
const char* spellCardName(int textLang, int stageId, int bossId, int phaseId, int charaId, int levelId);
