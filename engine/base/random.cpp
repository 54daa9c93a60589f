/*
 * Steps a 64-bit state to give 32-bit numbers that repeat for the same seed and stream.
 */
#include "engine/base/random.h"

#include <chrono>
#include <random>

namespace eng {

void Random::seed(uint64_t seed, uint64_t stream) {
    state_ = 0;
    // Kept odd so the state runs through all 2^64 values.
    inc_ = (stream << 1u) | 1u;
    draws_ = 0;
    next();
    state_ += seed;
    next();
    draws_ = 0;
}

uint32_t Random::next() {
    ++draws_;
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // With rot 0 the mask makes the left shift 0, not an undefined 32.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

Random& Random::game() {
    static Random instance(seedFromOs());
    return instance;
}

uint64_t Random::seedFromOs() {
    std::random_device rd;
    uint64_t s = (static_cast<uint64_t>(rd()) << 32) ^ rd();
    return s ^ static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace eng
