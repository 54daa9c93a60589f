/*
 * Declares the constant table of boss names for the lookups to scan.
 */
#pragma once

#include <array>

#include "catalogue/boss_names.h"

namespace velmora {

inline constexpr int kBossNameRowCount = 78;
extern const std::array<BossNameRow, kBossNameRowCount> kBossNameTable;

}  // namespace velmora
