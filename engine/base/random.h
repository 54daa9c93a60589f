#pragma once
// The engine's seedable 32-bit random source (PCG-XSH-RR 64/32).
// The game draws from Random::game(); engine effects (particles) keep their own
// streams so that effects never change what the game draws.
#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t stream = 0xda3e39cb94b95bdbULL) {
        this->seed(seed, stream);
    }

    void seed(uint64_t seed, uint64_t stream = 0xda3e39cb94b95bdbULL);
    uint32_t next();
    // Uniform float in [0, 1).
    float nextFloat() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    uint64_t drawCount() const { return draws_; }

    // The game's stream. Seeded from the operating system at launch; tests and
    // headless runs seed it explicitly.
    static Random& game();
    static uint64_t seedFromOs();

private:
    uint64_t state_ = 0, inc_ = 1, draws_ = 0;
};

}  // namespace eng
