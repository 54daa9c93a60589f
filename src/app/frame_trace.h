#pragma once
// The launcher's --trace: one line per frame with the state of the running
// game, so two runs with the same seed, store and touches can be compared.
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

struct FrameTraceCounts {
    long long score = 0;
    int lives = 0;
    int bombs = 0;
    int enemies = 0;
    int enemyBullets = 0;
    int lasers = 0;
    int beams = 0;
    int items = 0;
    int playerShots = 0;
};

// The running play scene fills the counts and returns true; with no game
// running it returns false.
using TraceProvider = std::function<bool(FrameTraceCounts&)>;
void setTraceProvider(TraceProvider provider);
std::string traceLine(uint64_t frame);
// The counts of the running game; false (and the counts untouched) when none runs.
bool readTraceCounts(FrameTraceCounts& counts);

}  // namespace velmora
