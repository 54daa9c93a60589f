/*
 * Sine and cosine of angles in degrees, and a ranged draw from the game's random source.
 */
#include "app/my_math_util.h"

#include <cmath>
#include <cstdint>

#include "engine/base/random.h"

float MyMathUtil::sin(float degrees) { return std::sin(toRadians(degrees)); }
float MyMathUtil::cos(float degrees) { return std::cos(toRadians(degrees)); }

int MyMathUtil::random(int low, int high) {
    if (high < low) {
        int t = low;
        low = high;
        high = t;
    }
    uint32_t r = eng::Random::game().next();
    // Unsigned, since high - low can overflow an int. From -2 to 3 the span is 6; a draw of 10
    // gives offset 4, so 2.
    uint32_t span = static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1u;
    // A span of 0 means the whole 32-bit range.
    uint32_t offset = span == 0 ? r : r % span;
    return static_cast<int>(static_cast<uint32_t>(low) + offset);
}
