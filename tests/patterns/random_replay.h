#pragma once
// The game's random stream replayed beside a body: the same seed gives the
// draws the body must have made, bound by bound, in its order.
#include <cstdint>

#include "engine/base/random.h"

struct RandomReplay {
    eng::Random r;
    explicit RandomReplay(uint64_t seed) : r(seed) { eng::Random::game().seed(seed); }
    int draw(int low, int high) {
        const uint32_t span = static_cast<uint32_t>(high - low) + 1u;
        return low + static_cast<int>(r.next() % span);
    }
    // Every draw the body made was replayed, and no more.
    bool inStep() const { return eng::Random::game().drawCount() == r.drawCount(); }
};

// A speed drawn in tenths, base + 0.1 x draw, worked in double as the bodies
// work it and stored as a float.
inline float tenths(double base, int draw) { return static_cast<float>(base + 0.1 * draw); }
