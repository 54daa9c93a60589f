// The store must come through the game being killed at any moment: a child
// process writes and flushes without pause and is killed with SIGKILL; the
// store must then open, pass the integrity check and hold every value that
// was flushed before the kill.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/key_value_store.h"
#include "engine/platform/temp_dir.h"

namespace {

using eng::KeyValueStore;

constexpr int kKeys = 40;

std::string intKey(int j) { return "Count" + std::to_string(j); }
std::string floatKey(int j) { return "Volume" + std::to_string(j); }

// Cycle n writes the integer key n % kKeys and the float key n % kKeys with
// the value n, then "Seq" = n, and flushes; so after any committed cycle S,
// every key holds the latest cycle at or below S that wrote it.
[[noreturn]] void writeForever(const std::string& dir, int reportFd) {
    auto s = KeyValueStore::openInDirectory(dir);
    if (!s) _exit(3);
    for (int64_t n = s->getIntegerForKey("Seq", 0) + 1;; ++n) {
        int j = static_cast<int>(n % kKeys);
        s->setIntegerForKey(intKey(j), static_cast<int>(n));
        s->setFloatForKey(floatKey(j), static_cast<float>(n));
        s->setIntegerForKey("Seq", static_cast<int>(n));
        s->flush();
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

std::string integrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    else
        result = std::string("error: ") + sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return result;
}

TEST(KeyValueStoreKill, FlushedValuesSurviveSigkillAtAnyMoment) {
    testing_support::TempDir dir;
    std::mt19937 rng(20240611);
    int64_t flushedEver = 0;
    int killsWhileFlushing = 0;

    for (int round = 0; round < 200; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writeForever(dir.path(), fds[1]);
        }
        close(fds[1]);

        // Half the rounds kill at a random moment from the start (also while
        // the child opens the store), half once the child is flushing.
        int64_t reported = 0;
        if (round % 2 == 1) {
            ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);

        int64_t n;
        while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) reported = n;
        close(fds[0]);
        if (reported > 0) ++killsWhileFlushing;
        flushedEver = std::max(flushedEver, reported);

        SCOPED_TRACE("round " + std::to_string(round));
        // A child killed before it got to create the file leaves none.
        if (std::filesystem::exists(dir.file("store.sqlite3"))) {
            ASSERT_EQ(integrityCheck(dir.file("store.sqlite3")), "ok");
        } else {
            ASSERT_EQ(flushedEver, 0);
        }
        testing::internal::CaptureStderr();
        auto s = KeyValueStore::openInDirectory(dir.path());
        std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(s);
        ASSERT_EQ(err, "") << "the store was not opened as it stood";

        // Everything reported as flushed is there, and the file shows one
        // whole cycle: no cycle is half committed.
        int64_t seq = s->getIntegerForKey("Seq", 0);
        ASSERT_GE(seq, flushedEver);
        for (int j = 0; j < kKeys; ++j) {
            int64_t expected = seq - ((seq - j) % kKeys + kKeys) % kKeys;
            if (expected < 1) {
                EXPECT_FALSE(s->hasKey(intKey(j)));
                continue;
            }
            ASSERT_EQ(s->getIntegerForKey(intKey(j), -1), expected) << "key " << j;
            ASSERT_EQ(s->getFloatForKey(floatKey(j), -1), static_cast<float>(expected)) << "key " << j;
        }
        flushedEver = seq;
    }
    EXPECT_GT(flushedEver, 200);
    // The odd rounds wait for the child's first report, so at least half the
    // kills land in the middle of the write stream; how many of the others do
    // depends on how busy the machine is.
    EXPECT_GE(killsWhileFlushing, 100) << "the kills land in the middle of the write stream";
}

}  // namespace
