#include "playthrough.h"

#include <gtest/gtest.h>

#include <string>

namespace playthrough {

Result play(const Options& options) {
    Options o = options;
    if (o.assetDir.empty()) o.assetDir = VELMORA_BINARY_DIR "/assets";
    return sim::run(o);
}

Result expectStagePlaysThrough(const Options& o, const std::vector<int>& kinds) {
    const Result a = play(o);
    EXPECT_TRUE(a.cleared) << "level " << o.level << ": no clear after " << a.frames << " frames; last: "
                           << (a.trace.empty() ? std::string("nothing") : a.trace.back());
    EXPECT_EQ(phasesMissed(a, kinds), std::vector<std::string>{}) << "level " << o.level;
    EXPECT_EQ(describe(timedOutFights(a)), "") << "level " << o.level;
    const Result b = play(o);
    EXPECT_EQ(a.frames, b.frames) << "level " << o.level;
    EXPECT_EQ(a.traceHash, b.traceHash) << "level " << o.level;
    EXPECT_EQ(a.trace, b.trace) << "level " << o.level;
    return a;
}

}  // namespace playthrough
