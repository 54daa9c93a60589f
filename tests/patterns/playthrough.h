#pragma once
// A whole stage played headless, as a player would (see sim/sim_run.h): a
// fixed seed, the special mode on (the ship cannot be hit) and a finger that
// slides the ship under the boss and keeps it firing. The run records every
// phase each boss fought, how each phase ended (shot down, or its clock ran
// out) and a trace that two runs with the same seed must share.
#include <vector>

#include "sim/sim_run.h"

namespace playthrough {

using Options = sim::RunOptions;
using Result = sim::RunReport;
using PhaseEnd = sim::PhaseEnd;

// Runs with the generated asset pack of this build unless the options name one.
Result play(const Options& options);

using sim::describe;
using sim::phasesMissed;
using sim::timedOutFights;

// The checks every stage's playthrough makes: the stage is cleared, every
// phase of every listed boss is fought, every phase that is not a survival
// card is shot down before its clock runs out, and a second run with the same
// seed plays the same game. Returns the first run for further checks.
Result expectStagePlaysThrough(const Options& options, const std::vector<int>& kinds);

}  // namespace playthrough
