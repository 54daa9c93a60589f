// Files written whole or not at all, even when the process writing one is
// killed in the middle of it.
#include "engine/resources/file_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

using testing_support::slurp;

// A writer killed with -9 half-way through a large file leaves no part of it
// under any name, beside a new file's path as beside an older file's.
TEST(FileWriter, AWriterKilledMidWayLeavesNothingBehind) {
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "over an older file" : "a new file");
        TempDir dir;
        const std::string path = dir.file("shot.png");
        if (older) std::ofstream(path) << "the older picture";
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            const std::string bytes(256u << 20, 'x');
            if (::write(ready[1], "1", 1) != 1) _exit(3);
            std::string error;
            eng::writeWholeFile(path, bytes, error);
            _exit(0);
        }
        ::close(ready[1]);
        char ok = 0;
        ASSERT_EQ(::read(ready[0], &ok, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it was killed";
        if (older) {
            EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"shot.png"});
            EXPECT_EQ(slurp(path), "the older picture");
        } else {
            EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{});
        }
    }
}

// Whole files take their place, a new one as one over an older file, and
// leave no other name in the folder.
TEST(FileWriter, AFinishedFileTakesItsPlace) {
    TempDir dir;
    const std::string path = dir.file("shot.png");
    std::string error;
    ASSERT_TRUE(eng::writeWholeFile(path, "first", error)) << error;
    ASSERT_TRUE(eng::writeWholeFile(path, "second", error)) << error;
    EXPECT_EQ(slurp(path), "second");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"shot.png"});
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_read, fs::perms::owner_read);
}

}  // namespace
