/*
 * Plays a stage through the simulator and holds the result to the checks shared by the stage
 * tests, playing it twice from the same options to show that the run repeats.
 */
#include "playthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace playthrough {

Result play(const Options& options) {
    Options o = options;
    // The options are copied first because the caller's are const; a directory the caller did set
    // is kept.
    if (o.assetDir.empty()) o.assetDir = VELMORA_BINARY_DIR "/assets";
    return sim::run(o);
}

Result expectStagePlaysThrough(const Options& o, const std::vector<int>& kinds) {
    const Result a = play(o);
    // The trace may be empty, and back() on an empty vector is undefined, hence the fallback text.
    EXPECT_TRUE(a.cleared) << "level " << o.level << ": no clear after " << a.frames << " frames; last: "
                           << (a.trace.empty() ? std::string("nothing") : a.trace.back());
    EXPECT_EQ(phasesMissed(a, kinds), std::vector<std::string>{}) << "level " << o.level;
    EXPECT_EQ(describe(timedOutFights(a)), "") << "level " << o.level;
    const Result b = play(o);
    EXPECT_EQ(a.frames, b.frames) << "level " << o.level;
    EXPECT_EQ(a.traceHash, b.traceHash) << "level " << o.level;
    // The first line the two runs part at, rather than both traces whole.
    size_t i = 0;
    while (i < a.trace.size() && i < b.trace.size() && a.trace[i] == b.trace[i]) ++i;
    // Stopping at the end of just one trace still fails: with 5 and 7 equal-so-far lines, i is 5
    // and the shorter run prints (end).
    EXPECT_TRUE(i == a.trace.size() && i == b.trace.size())
        << "level " << o.level << ": the runs part at trace line " << i << ": "
        << (i < a.trace.size() ? a.trace[i] : std::string("(end)")) << " | "
        << (i < b.trace.size() ? b.trace[i] : std::string("(end)"));
    return a;
}

}  // namespace playthrough
