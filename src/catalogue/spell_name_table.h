#pragma once

#include <array>

#include "catalogue/spell_names.h"

namespace velmora {

// 250 cards: 243 plain keys, stage 11 boss 14 as five bodies, stage 13 boss 14
// as three phases for each group, and the two difficulty rows of the
// phantasm stage's last card.
inline constexpr int kSpellNameRowCount = 256;
extern const std::array<SpellNameRow, kSpellNameRowCount> kSpellNameTable;

}  // namespace velmora
