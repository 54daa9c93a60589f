// The store must come through the game being killed at any moment: a child
// process writes and flushes without pause and is killed with SIGKILL; the
// store must then open, pass the integrity check and hold every value that
// was flushed before the kill, and a record of several keys whole.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "app/record_key.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/temp_dir.h"
#include "screens/boss_rush_resume_record.h"

namespace {

using eng::KeyValueStore;

constexpr int kKeys = 40;

std::string intKey(int j) { return "Count" + std::to_string(j); }
std::string floatKey(int j) { return "Volume" + std::to_string(j); }

// Cycle n writes the integer key n % kKeys and the float key n % kKeys with
// the value n, then "Seq" = n, and flushes; so after any committed cycle S,
// every key holds the latest cycle at or below S that wrote it. Each cycle
// whose flush reached the file is reported.
[[noreturn]] void writeForever(const std::string& dir, int reportFd) {
    auto s = KeyValueStore::openInDirectory(dir);
    if (!s) _exit(3);
    for (int64_t n = s->getIntegerForKey("Seq", 0) + 1;; ++n) {
        int j = static_cast<int>(n % kKeys);
        s->setIntegerForKey(intKey(j), static_cast<int>(n));
        s->setFloatForKey(floatKey(j), static_cast<float>(n));
        s->setIntegerForKey("Seq", static_cast<int>(n));
        s->flush();
        // A flush that met the checkpoint thread at work leaves its writes
        // for the next one: only a cycle that reached the file is reported.
        if (s->pendingCount() == 0 && write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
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

// Kills a child that runs `writer` (which opens the store in the directory,
// writes without pause and reports on the pipe the number of each cycle it
// has flushed) at random moments, `rounds` times over. After each kill the
// file must be intact and open as it stands, and `check` gets the reopened
// store and the highest cycle reported so far; it returns the cycle the
// store holds. Returns how many kills landed after the child's first report.
template <class Writer, class Check>
int killRepeatedly(int rounds, unsigned seed, Writer writer, Check check) {
    testing_support::TempDir dir;
    std::mt19937 rng(seed);
    int64_t flushedEver = 0;
    int killsWhileFlushing = 0;

    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        EXPECT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writer(dir.path(), fds[1]);
            _exit(5);
        }
        close(fds[1]);

        // Half the rounds kill at a random moment from the start (also while
        // the child opens the store), half once the child is flushing.
        int64_t reported = 0;
        if (round % 2 == 1) {
            EXPECT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
        kill(pid, SIGKILL);
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);

        int64_t n;
        while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) reported = n;
        close(fds[0]);
        if (reported > 0) ++killsWhileFlushing;
        flushedEver = std::max(flushedEver, reported);

        SCOPED_TRACE("round " + std::to_string(round));
        // A child killed before it got to create the file leaves none.
        if (std::filesystem::exists(dir.file("store.sqlite3"))) {
            EXPECT_EQ(integrityCheck(dir.file("store.sqlite3")), "ok");
        } else {
            EXPECT_EQ(flushedEver, 0);
        }
        testing::internal::CaptureStderr();
        auto s = KeyValueStore::openInDirectory(dir.path());
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(s);
        EXPECT_EQ(err, "") << "the store was not opened as it stood";
        if (!s || testing::Test::HasFailure()) return killsWhileFlushing;

        const int64_t held = check(*s, flushedEver);
        EXPECT_GE(held, flushedEver) << "everything reported as flushed is there";
        if (testing::Test::HasFailure()) return killsWhileFlushing;
        flushedEver = held;
    }
    EXPECT_GT(flushedEver, rounds) << "the children got to write";
    return killsWhileFlushing;
}

TEST(KeyValueStoreKill, FlushedValuesSurviveSigkillAtAnyMoment) {
    // Everything reported as flushed is there, and the file shows one whole
    // cycle: no cycle is half committed.
    const int killsWhileFlushing = killRepeatedly(200, 20240611, writeForever, [](KeyValueStore& s, int64_t) {
        int64_t seq = s.getIntegerForKey("Seq", 0);
        for (int j = 0; j < kKeys; ++j) {
            int64_t expected = seq - ((seq - j) % kKeys + kKeys) % kKeys;
            if (expected < 1) {
                EXPECT_FALSE(s.hasKey(intKey(j)));
                continue;
            }
            EXPECT_EQ(s.getIntegerForKey(intKey(j), -1), expected) << "key " << j;
            EXPECT_EQ(s.getFloatForKey(floatKey(j), -1), static_cast<float>(expected)) << "key " << j;
        }
        return seq;
    });
    // The odd rounds wait for the child's first report, so at least half the
    // kills land in the middle of the write stream; how many of the others do
    // depends on how busy the machine is.
    EXPECT_GE(killsWhileFlushing, 100) << "the kills land in the middle of the write stream";
}

// The game's records of several keys, written as the game writes them: the
// boss-rush resume record, saved again and again with every field the
// number of the save. Whenever the game is killed, the stored record is one
// save, whole.
[[noreturn]] void saveResumeRecordsForever(const std::string& dir, int reportFd) {
    auto store = KeyValueStore::openInDirectory(dir);
    if (!store) _exit(3);
    KeyValueStore::setShared(std::move(store));
    for (int64_t n = readBossRushResumeRecord(12, INT_MAX).score + 1;; ++n) {
        const int v = static_cast<int>(n);
        writeBossRushResumeRecord(12, {v, v, v, v, v, v, v, v, v, v, v});
        if (KeyValueStore::shared().pendingCount() == 0 && write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

TEST(KeyValueStoreKill, RecordOfSeveralKeysIsAllOldOrAllNewAfterSigkill) {
    const int killsWhileFlushing = killRepeatedly(100, 20261227, saveResumeRecordsForever, [](KeyValueStore& s, int64_t) {
        const auto key = [](int i) { return makeRecordKey(kBossRushResumeKeys[i], {12}); };
        const int64_t score = s.getIntegerForKey(key(0), 0);
        for (int i = 1; i < 11; ++i)
            EXPECT_EQ(s.getIntegerForKey(key(i), 0), score) << kBossRushResumeKeys[i] << " is of another save";
        EXPECT_EQ(s.getIntegerForKey(key(11), 0), score > 0 ? 1 : 0) << "the set flag";
        return score;
    });
    EXPECT_GE(killsWhileFlushing, 50) << "the kills land in the middle of the saves";
}

// A store that has written enough to wake its checkpoint thread (a first
// session filling a large store): what it flushes afterwards still reaches
// the file, where a second connection reads it while the game runs, and it
// is there after the game is killed.
TEST(KeyValueStoreKill, WritesAfterTheCheckpointThreadStartsAreKept) {
    testing_support::TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        auto s = KeyValueStore::openInDirectory(dir.path());
        if (!s) _exit(3);
        // Some 1,500 pages of the journal in one commit: the thread is woken.
        for (int i = 0; i < 100000; ++i)
            s->setIntegerForKey("BossRushInfTotalHighScore-filler-for-a-long-journal-" + std::to_string(i), i);
        s->flush();
        for (int n = 1; n <= 50; ++n) {
            s->setIntegerForKey("PlayCount", n);
            s->flush();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A flush that met a checkpoint under way leaves its write for the
        // next frame, a few milliseconds later.
        for (int frame = 0; frame < 600 && s->pendingCount() > 0; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            s->retryPendingWrites();
        }
        const char flushed = s->pendingCount() == 0 ? '1' : '0';
        if (write(fds[1], &flushed, 1) != 1) _exit(4);
        for (;;) pause();
    }
    close(fds[1]);
    char flushed = 0;
    EXPECT_EQ(read(fds[0], &flushed, 1), 1);
    close(fds[0]);
    EXPECT_EQ(flushed, '1') << "the last writes stayed pending";

    // A second connection, while the game still runs.
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    int seen = -1;
    if (sqlite3_open_v2(dir.file("store.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'PlayCount'", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        seen = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_EQ(seen, 50);

    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(integrityCheck(dir.file("store.sqlite3")), "ok");
    auto s = KeyValueStore::openInDirectory(dir.path());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getIntegerForKey("PlayCount", 0), 50);
    EXPECT_EQ(s->getIntegerForKey("BossRushInfTotalHighScore-filler-for-a-long-journal-99999", 0), 99999);
}

}  // namespace
