// The soak program's command line: a slip in a list or a trace it cannot
// write is refused before any run, never run as something else.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "app/game_process.h"
#include "engine/platform/temp_dir.h"

namespace {

struct SoakRun {
    int status = -1;
    std::string output;
};

// The soak with no runs at all, so that only its command line is looked at.
SoakRun soakWith(const std::string& args) {
    const std::string cmd = gameprocess::quoted(std::string(VELMORA_BINARY_DIR) + "/velmora_soak") +
                            " --no-stages --no-cards --rush-frames 0 " + args + " 2>&1";
    SoakRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) r.output.append(buf.data(), n);
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(SoakMain, BadListsAndTracesAreRefusedBeforeAnyRun) {
    testing_support::TempDir dir;
    struct Case {
        std::string args;
        int status;
        std::string said;
    };
    const Case cases[] = {
        {"--stages 11,x", 2, "--stages takes numbers from 11 to 22 between commas, not '11,x'"},
        {"--stages 11,,12", 2, "not '11,,12'"},
        {"--stages 11,23", 2, "not '11,23'"},
        {"--levels 14,", 2, "--levels takes numbers from 11 to 14 between commas, not '14,'"},
        {"--seed 12x", 2, "--seed takes a whole number, not '12x'"},
        {"--trace-out " + gameprocess::quoted(dir.file("missing/trace.txt")), 1,
         "cannot write the trace " + dir.file("missing/trace.txt") + ": No such file or directory"},
        {"--stages 11,22 --levels 11,14 --trace-out " + gameprocess::quoted(dir.file("trace.txt")), 0,
         "0 problem run(s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const SoakRun r = soakWith(c.args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    }
}

}  // namespace
