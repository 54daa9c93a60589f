// scripts/setup on a machine where it cannot install anything itself: run
// by a user without root, with no sudo to ask, it names the packages that
// are missing and the command root must run, and fails. And the Makefile's
// entry points, as `make -n` shows them: what each builds, and JOBS reaching
// every step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_process.h"
#include "engine/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A program of `dir` that runs the shell lines `body`.
void writeProgram(const fs::path& dir, const char* name, const std::string& body) {
    std::ofstream(dir / name) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(dir / name, fs::perms::owner_all);
}

TEST(Setup, WithoutRootOrSudoItSaysWhatRootMustRun) {
    testing_support::TempDir dir;
    const fs::path bin = fs::path(dir.path()) / "bin";
    fs::create_directory(bin);
    // Nothing but what the script asks of the system: a user who is not
    // root, and a package list that lacks two of its packages.
    writeProgram(bin, "id", "echo 1000");
    writeProgram(bin, "dpkg-query", "case \"$*\" in *' cmake'|*' xvfb') exit 1 ;; esac\necho 'install ok installed'");
    fs::create_symlink("/bin/grep", bin / "grep");
    const gameprocess::ShellRun r =
        gameprocess::runShell("PATH=" + gameprocess::quoted(bin.string()) + " /bin/sh " +
                              gameprocess::quoted(std::string(VELMORA_SOURCE_DIR) + "/scripts/setup"));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_EQ(r.output, "setup: these packages are missing: cmake xvfb\n"
                        "setup: installing them needs root, and there is no sudo here; as root, run:\n"
                        "  apt-get update && apt-get install -y --no-install-recommends cmake xvfb\n");
}

// `make play` builds the game and its asset pack and nothing else, so that
// the first game does not wait for the tests and the benchmarks to build;
// the other entry points build everything. JOBS=N reaches every build, test
// run and soak.
TEST(Makefile, PlayBuildsOnlyTheGameAndJobsReachEveryStep) {
    struct Case {
        const char* goal;
        std::vector<std::string> builds;  // the cmake --build lines, in order
    };
    const Case cases[] = {
        {"play", {"cmake --build build -j 3 --target velmora"}},
        {"test", {"cmake --build build-asan -j 3", "cmake --build build -j 3"}},
        {"soak", {"cmake --build build -j 3"}},
        {"bench", {"cmake --build build -j 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        const gameprocess::ShellRun r =
            gameprocess::runShell("make --no-print-directory -n -C " + gameprocess::quoted(VELMORA_SOURCE_DIR) + " " +
                                  c.goal + " JOBS=3 BUILD=build ASAN_BUILD=build-asan");
        ASSERT_EQ(r.status, 0) << r.output;
        std::vector<std::string> builds;
        std::istringstream lines(r.output);
        for (std::string line; std::getline(lines, line);) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            if (line.rfind("cmake --build", 0) == 0) builds.push_back(line);
            if (line.find("ctest") != std::string::npos) {
                EXPECT_NE(line.find(" -j 3"), std::string::npos) << line;
            }
            if (line.find("scripts/soak") != std::string::npos) {
                EXPECT_EQ(line.rfind("JOBS=3 ", 0), 0u) << line;
            }
        }
        EXPECT_EQ(builds, c.builds) << r.output;
    }
}

}  // namespace
