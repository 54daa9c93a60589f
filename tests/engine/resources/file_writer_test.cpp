// Files written whole or not at all, even when the process writing one is
// killed in the middle of it.
#include "engine/resources/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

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

// Whether files in `folder` can be made unnamed (O_TMPFILE). Many
// containers' overlay file systems before Linux 6.6 have no such files.
bool unnamedFilesIn(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

// Whether process `pid` has a file in `folder` open that has bytes in it,
// as the system shows its open files (an unnamed file as a removed one).
bool writingIn(pid_t pid, const std::string& folder) {
    std::error_code ec;
    const std::string prefix = fs::canonical(folder, ec).string() + "/";
    // A process that ends meanwhile ends the walk, not the test.
    for (fs::directory_iterator fd("/proc/" + std::to_string(pid) + "/fd", ec), end; !ec && fd != end;
         fd.increment(ec)) {
        std::error_code gone;
        struct stat st {};
        if (fs::read_symlink(fd->path(), gone).string().rfind(prefix, 0) == 0 &&
            ::stat(fd->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
            return true;
    }
    return false;
}

// A writer killed with -9 half-way through a large file leaves no part of it
// under any name, beside a new file's path as beside an older file's. Where
// the folder has no unnamed files, the fallback's own promise holds: the
// path keeps the older file or nothing, and only files of its own beside it.
TEST(FileWriter, AWriterKilledMidWayLeavesNothingBehind) {
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "over an older file" : "a new file");
        TempDir dir;
        const std::string path = dir.file("shot.png");
        if (older) std::ofstream(path) << "the older picture";
        const bool unnamed = unnamedFilesIn(dir.path());
        if (std::getenv("VELMORA_NO_UNNAMED_FILES")) {
            ASSERT_FALSE(unnamed) << "unnamed files were not taken away";
        }
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            const std::string bytes(256u << 20, 'x');
            std::string error;
            eng::writeWholeFile(path, bytes, error);
            _exit(0);
        }
        // The kill lands while the file is being written.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int status = 0;
        bool writing = false;
        while (!(writing = writingIn(writer, dir.path())) && ::waitpid(writer, &status, WNOHANG) == 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(writing) << "the writer was not seen writing";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it was killed";
        if (older) {
            EXPECT_EQ(slurp(path), "the older picture");
        } else {
            EXPECT_FALSE(fs::exists(path));
        }
        std::set<std::string> names = namesIn(dir.path());
        names.erase("shot.png");
        if (unnamed) {
            EXPECT_EQ(names, std::set<std::string>{}) << "the file had no name while it was written";
        } else {
            for (const std::string& name : names) EXPECT_EQ(name.rfind("shot.png.part-", 0), 0u) << name;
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

// A failure the system tells only when the file is closed (a disk quota, a
// network file system) is a file not written: the write fails, and an older
// file at the path stays as it was. The child makes every close fail.
TEST(FileWriter, AFailedCloseIsAFailedWrite) {
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "over an older file" : "a new file");
        TempDir dir;
        const std::string path = dir.file("shot.png");
        if (older) std::ofstream(path) << "the older picture";
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            sock_filter filter[] = {
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_close, 0, 1),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            };
            sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
            if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
                ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
                _exit(3);
            std::string error;
            if (eng::writeWholeFile(path, "the new picture", error)) _exit(1);
            _exit(error.find("cannot finish writing " + path + ": Input/output error") == 0 ? 0 : 2);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 3) << "no filter could be set";
        EXPECT_EQ(WEXITSTATUS(status), 0) << (WEXITSTATUS(status) == 1 ? "the write counted as done" : "another reason");
        if (older) {
            EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"shot.png"});
            EXPECT_EQ(slurp(path), "the older picture");
        } else {
            EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{});
        }
    }
}

// Only files are written: a pipe (which would hold the writer until
// someone reads it), a device or a folder at the path is refused without
// being opened, and left as it is.
TEST(FileWriter, WhatIsNotAFileIsRefusedUnopened) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    fs::create_directory(dir.file("folder"));
    const std::pair<std::string, std::string> cases[] = {
        {dir.file("pipe"), "a pipe"}, {"/dev/null", "a device"}, {dir.file("folder"), "a folder"}};
    for (const auto& [path, kind] : cases) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(eng::writeWholeFile(path, "bytes", error));
        EXPECT_EQ(error, "cannot write " + path + ": it is " + kind + ", not a file");
    }
    EXPECT_EQ(fs::status(dir.file("pipe")).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_empty(dir.file("folder")));
}

}  // namespace
