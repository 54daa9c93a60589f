// scripts/setup on a machine where it cannot install anything itself: run
// by a user without root, with no sudo to ask, it names the packages that
// are missing and the command root must run, and fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
