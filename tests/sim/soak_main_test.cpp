// The soak program's command line: a slip in a list or a trace it cannot
// write is refused before any run, never run as something else, and a trace
// that could not be written whole fails the soak with the reason.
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

// The soak without its cards and its boss rush, so that only its command
// line and the stages it is given are looked at; `before` is put in front
// (a program that execs its arguments).
SoakRun soakWith(const std::string& args, const std::string& before = {}) {
    const std::string cmd = before + gameprocess::quoted(std::string(VELMORA_BINARY_DIR) + "/velmora_soak") +
                            " --no-cards --rush-frames 0 " + args + " 2>&1";
    SoakRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) r.output.append(buf.data(), n);
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(SoakMain, BadOptionsAndUnwritableTracesFailTheSoak) {
    testing_support::TempDir dir;
    // Files of at most 10 KB, as `ulimit -f 10` leaves them; stage 1's trace is larger.
    const std::string smallFiles = "bash -c 'ulimit -f 10; exec \"$@\"' bash ";
    struct Case {
        std::string args;
        int status;
        std::string said;
        std::string before = {};
    };
    const Case cases[] = {
        {"--no-stages --stages 11,x", 2, "--stages takes numbers from 11 to 22 between commas, not '11,x'"},
        {"--no-stages --stages 11,,12", 2, "not '11,,12'"},
        {"--no-stages --stages 11,23", 2, "not '11,23'"},
        {"--no-stages --levels 14,", 2, "--levels takes numbers from 11 to 14 between commas, not '14,'"},
        {"--no-stages --seed 12x", 2, "--seed takes a whole number, not '12x'"},
        {"--no-stages --seed", 2, "velmora_soak: --seed needs a value\nusage: velmora_soak"},
        {"--no-stages --bogus", 2, "velmora_soak: unknown option '--bogus'\nusage: velmora_soak"},
        {"--no-stages --trace-out " + gameprocess::quoted(dir.file("missing/trace.txt")), 1,
         "cannot write the trace " + dir.file("missing/trace.txt") + ": No such file or directory"},
        {"--no-stages --stages 11,22 --levels 11,14 --trace-out " + gameprocess::quoted(dir.file("trace.txt")), 0,
         "0 problem run(s)"},
        {"--stages 11 --levels 11 --trace-out " + gameprocess::quoted(dir.file("big.txt")), 1,
         "velmora_soak: could not write the whole trace " + dir.file("big.txt") +
             ": the file would pass the 10 KB that this game may write into one file (ulimit -f)",
         smallFiles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + c.args);
        const SoakRun r = soakWith(c.args, c.before);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    }
}

}  // namespace
