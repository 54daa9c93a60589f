#include "app/trace_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/temp_dir.h"

namespace {

using testing_support::TempDir;
using velmora::TraceFile;

// A line about as long as a frame's.
const std::string kLine = "frame=1234 play=1 score=1234567 lives=2 bombs=3 enemies=12 bullets=345 draws=6789";

TEST(TraceFile, WritesItsLinesOrSaysWhyNot) {
    TempDir dir;
    TraceFile trace;
    std::string error;
    ASSERT_TRUE(trace.open(dir.file("trace.txt"), error)) << error;
    for (int i = 0; i < 3; ++i) trace.writeLine(kLine);
    EXPECT_TRUE(trace.close(error)) << error;
    EXPECT_EQ(std::filesystem::file_size(dir.file("trace.txt")), 3 * (kLine.size() + 1));

    EXPECT_FALSE(trace.open(dir.file("missing/trace.txt"), error));
    EXPECT_EQ(error, "No such file or directory");

    ASSERT_TRUE(trace.open("/dev/full", error)) << error;
    trace.writeLine(kLine);
    EXPECT_FALSE(trace.close(error));
    EXPECT_EQ(error, "No space left on device");
}

// The disk fills in the middle of the run and has room again by its end:
// the last lines and the close go through, the ones between are lost, and
// the file must not be called written. A file size limit stands in for the
// full disk; it is set in a child, the process it belongs to.
TEST(TraceFile, AWriteThatFailedPartWayFailsTheClose) {
    TempDir dir;
    const std::string path = dir.file("trace.txt");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        TraceFile trace;
        std::string error;
        if (!trace.open(path, error)) _exit(3);
        for (int i = 0; i < 100; ++i) trace.writeLine(kLine);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit full{static_cast<rlim_t>(std::filesystem::file_size(path)), limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        for (int i = 0; i < 100; ++i) trace.writeLine(kLine);
        setrlimit(RLIMIT_FSIZE, &limit);
        trace.writeLine(kLine);
        if (trace.close(error)) _exit(1);
        _exit(error == "File too large" ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the close said written; 2: another reason; 3: no file";
    EXPECT_LT(std::filesystem::file_size(path), 201 * (kLine.size() + 1)) << "lines were lost";
}

}  // namespace
