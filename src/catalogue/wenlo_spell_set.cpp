#include "catalogue/wenlo_spell_set.h"

namespace {

// The ten three-card sets of the five bodies, in lexicographic order; the
// character number (both shot types alike) picks one, wrapping after ten.
constexpr int kSpellSets[10][3] = {
    {1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5},
    {1, 4, 5}, {2, 3, 4}, {2, 3, 5}, {2, 4, 5}, {3, 4, 5},
};

}  // namespace

int wenloSpellSet(int phase, int charaId)
{
    if (charaId < 11 || charaId > 36) {
        return kWenloSpellNone;
    }
    int slot;
    switch (phase) {
    case 12: slot = 0; break;
    case 14: slot = 1; break;
    case 15: slot = 2; break;
    default: return kWenloSpellNone;
    }
    const int set = ((charaId - 11) / 2) % 10;
    return kSpellSets[set][slot];
}
