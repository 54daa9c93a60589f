#pragma once

// The five spell bodies of stage 1's fourth boss. Each character meets three
// of them, one in each of the spell phases 12, 14 and 15.
enum kWenloSpell {
    kWenloSpellNone = 0,
    kWenloSpell1 = 1,
    kWenloSpell2 = 2,
    kWenloSpell3 = 3,
    kWenloSpell4 = 4,
    kWenloSpell5 = 5,
};

// The body the character (kCharaId 11..36) meets in the spell phase (12, 14
// or 15); kWenloSpellNone for any other phase or character id.
int wenloSpellSet(int phase, int charaId);
