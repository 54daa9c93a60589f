#pragma once
// What every benchmark program shares: a folder of the run's own for the
// files a benchmark writes, and failures that fail the program.
//
// The folder is made under the system's temporary folder the first time a
// benchmark asks for a file in it, with a name no other run has, and it is
// removed with everything in it when the program ends: no file of another
// run, or of another user, stands in the way of a write, and none is left
// behind. A benchmark that cannot do what it measures (a file it cannot
// write, no asset pack) stops with the reason, and the program then exits
// with status 1 once every benchmark has run, so that no timing is taken
// for one that did not do its work.
#include <benchmark/benchmark.h>

#include <string>

namespace benchsupport {

// Stops `state`'s benchmark with `why`; the program will exit non-zero.
void fail(benchmark::State& state, const std::string& why);

// The path of a file or folder called `name` in the run's own folder. When
// no such folder can be made, fails `state` and returns an empty path.
std::string runFile(benchmark::State& state, const std::string& name);

}  // namespace benchsupport
