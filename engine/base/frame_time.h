#pragma once
// Game time is counted in frames: exactly 60 logic frames per second, and every
// action and timer advances by exactly one frame per step. Durations given in
// seconds are turned into whole frames by one rounding rule, framesFor():
// round to the nearest frame, halves up (1.0 s = 60, 1.5 s = 90, 0.42 s = 25).
#include <cmath>

namespace eng {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameDelta = 1.0f / kFramesPerSecond;

inline int framesFor(float seconds) {
    if (!(seconds > 0)) return 0;  // zero, negative and NaN durations are instant
    double f = std::floor(static_cast<double>(seconds) * kFramesPerSecond + 0.5);
    return f > 1e9 ? 1000000000 : static_cast<int>(f);
}

}  // namespace eng
