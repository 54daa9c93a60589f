#pragma once
// Reading numbers the game keeps in the store where it loads them. A store
// can be hand-edited or damaged and hold any number (or a huge real, which
// reads as the largest integer), so each kind of value is brought into the
// range the game can hold here, in one place, before any arithmetic sees it.
#include <string>

namespace velmora {

// A count kept across games (graze, hits, bombs used, lives and bombs left
// of a saved run): never negative, and far enough below INT_MAX that a
// whole game of additions cannot overflow it.
constexpr int kStoredCountMax = 999999999;

// The settings are read in their ranges through readSettingInRange (app/settings.h).
// The stored count under key (0 when missing), clamped to 0..kStoredCountMax.
int readStoredCount(const std::string& key);
// count + amount, held in 0..kStoredCountMax (a total that is full stays full).
int addToStoredCount(int count, int amount);
// A stored selection code (character, level, stage, boss...): low..high, and
// low (the first code) for anything outside, as no set-up screen writes it.
int readStoredCode(const std::string& key, int low, int high);
// A stored integer clamped to low..high (default when missing).
int readStoredClamped(const std::string& key, int defaultValue, int low, int high);

}  // namespace velmora
