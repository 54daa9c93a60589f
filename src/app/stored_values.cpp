/*
 * Reads stored numbers into a range: quantities are clamped to the nearest bound, selection codes
 * fall back to the first.
 */
#include "app/stored_values.h"

#include <algorithm>
#include <cstdint>

#include "engine/platform/key_value_store.h"

namespace velmora {

int readStoredClamped(const std::string& key, int defaultValue, int low, int high) {
    return std::clamp(eng::KeyValueStore::shared().getIntegerForKey(key, defaultValue), low, high);
}

int readStoredCode(const std::string& key, int low, int high) {
    const int v = eng::KeyValueStore::shared().getIntegerForKey(key, low);
    // For 1..4 a stored 9 reads as 1, not 4.
    return v >= low && v <= high ? v : low;
}

int readStoredCount(const std::string& key) { return readStoredClamped(key, 0, 0, kStoredCountMax); }

int addToStoredCount(int count, int amount) {
    // Summed in 64 bits, so the addition cannot overflow before the clamp.
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, 0, kStoredCountMax));
}

}  // namespace velmora
