#pragma once
// A whole stage played headless, as a player would: a fixed seed, the special
// mode on (the ship cannot be hit) and a finger that slides the ship under the
// boss and keeps it firing. The run records every phase each boss fought, how
// each phase ended (shot down, or its clock ran out) and a trace that two runs
// with the same seed must share.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace playthrough {

struct Options {
    int stage = 11;
    int level = 12;
    int chara = 11;
    uint64_t seed = 20240611;
    uint64_t maxFrames = 400000;
    // With the fire off no finger touches the field and the ship's shots are
    // switched off before every frame, so only the clocks end the phases.
    bool shipFires = true;
};

// One phase as it ended.
struct PhaseEnd {
    int bossNum = 0;  // the stage's boss code, 11 on
    int kind = 0;     // the first boss's kind
    int phase = 0;
    bool timedOut = false;  // the phase clock had run out
    bool survival = false;  // a survival card: lasting it out is the win
};

struct Result {
    bool cleared = false;
    uint64_t frames = 0;
    std::map<int, std::set<int>> phasesSeen;  // boss kind -> phases fought with life left
    std::vector<PhaseEnd> ends;
    std::vector<std::string> trace;  // phase changes and a periodic field summary
    double worstStepMs = 0;
};

Result play(const Options& options);

// The phases that were not survival cards and still ended by their clock:
// a body that cannot be fought, or a ship that cannot hit it.
std::vector<PhaseEnd> timedOutFights(const Result& result);

// Every phase from 11 to the fight's end of each kind listed, less those the
// run fought; empty when every phase was met. Lines read "kind K phase P".
std::vector<std::string> phasesMissed(const Result& result, const std::vector<int>& kinds);

// A printable list of phase ends, for failure messages.
std::string describe(const std::vector<PhaseEnd>& ends);

}  // namespace playthrough
