#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/key_value_store.h"
#include "engine/platform/temp_dir.h"

namespace {

using eng::KeyValueStore;
using testing_support::slurp;
using testing_support::TempDir;
namespace fs = std::filesystem;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One write, then what an integer read and a float read give back.
struct TypeRule {
    const char* what;
    std::optional<int> asInt;
    std::optional<float> asFloat;
    int intRead;
    float floatRead;
};

const TypeRule kTypeRules[] = {
    {"integer", 37, {}, 37, 37.0f},
    {"negative integer", -5, {}, -5, -5.0f},
    {"largest integer", INT_MAX, {}, INT_MAX, 2147483648.0f},
    {"integer beyond float precision", 16777217, {}, 16777217, 16777216.0f},
    {"slider volume", {}, 37.0f, 37, 37.0f},
    {"fraction dropped", {}, 37.9f, 37, 37.9f},
    {"negative truncates toward zero", {}, -2.7f, -2, -2.7f},
    {"below one", {}, 0.5f, 0, 0.5f},
    {"too large saturates", {}, 3e9f, INT_MAX, 3e9f},
    {"too small saturates", {}, -3e9f, INT_MIN, -3e9f},
    {"infinity saturates", {}, kInf, INT_MAX, kInf},
    {"minus infinity saturates", {}, -kInf, INT_MIN, -kInf},
    {"NaN reads as zero", {}, kNaN, 0, kNaN},
};

void write(KeyValueStore& s, const TypeRule& r) {
    if (r.asInt) s.setIntegerForKey("key", *r.asInt);
    if (r.asFloat) s.setFloatForKey("key", *r.asFloat);
    s.flush();
}

void expectReads(const KeyValueStore& s, const TypeRule& r, const char* where) {
    SCOPED_TRACE(std::string(r.what) + " / " + where);
    EXPECT_EQ(s.getIntegerForKey("key", 99), r.intRead);
    float f = s.getFloatForKey("key", 99.0f);
    if (std::isnan(r.floatRead))
        EXPECT_TRUE(std::isnan(f));
    else
        EXPECT_EQ(f, r.floatRead);
}

// What the store file holds for `key`, read through a connection of its
// own while the store may still be open: -1 when the key is missing, -2 when
// the file cannot be read.
double storedValue(const TempDir& dir, const char* key) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    double value = -2;
    if (sqlite3_open_v2(dir.file("store.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        const int rc = sqlite3_step(st);
        value = rc == SQLITE_ROW ? sqlite3_column_double(st, 0) : rc == SQLITE_DONE ? -1 : -2;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
}

TEST(KeyValueStore, TypeRulesHoldInMemoryAndAfterReopening) {
    for (const TypeRule& r : kTypeRules) {
        auto mem = KeyValueStore::inMemory();
        write(*mem, r);
        expectReads(*mem, r, "in memory");

        TempDir dir;
        {
            auto file = KeyValueStore::openInDirectory(dir.path());
            ASSERT_TRUE(file);
            write(*file, r);
            expectReads(*file, r, "same run");
        }
        auto reopened = KeyValueStore::openInDirectory(dir.path());
        ASSERT_TRUE(reopened);
        expectReads(*reopened, r, "after reopening");
    }
}

TEST(KeyValueStore, MissingKeyGivesDefaultAndWritesNothing) {
    TempDir dir;
    {
        auto s = KeyValueStore::openInDirectory(dir.path());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->getIntegerForKey("SlideVal", 10), 10);
        EXPECT_EQ(s->getFloatForKey("BGMVolume", 50.0f), 50.0f);
        EXPECT_FALSE(s->hasKey("SlideVal"));
        EXPECT_EQ(s->size(), 0u);
        s->flush();
    }
    auto s = KeyValueStore::openInDirectory(dir.path());
    EXPECT_EQ(s->size(), 0u);
}

TEST(KeyValueStore, LastWriteDecidesTheType) {
    auto s = KeyValueStore::inMemory();
    s->setIntegerForKey("BGMVolume", 80);
    s->setFloatForKey("BGMVolume", 12.5f);
    EXPECT_EQ(s->getIntegerForKey("BGMVolume", 0), 12);
    EXPECT_EQ(s->getFloatForKey("BGMVolume", 0), 12.5f);
    s->setIntegerForKey("BGMVolume", 7);
    EXPECT_EQ(s->getFloatForKey("BGMVolume", 0), 7.0f);
}

TEST(KeyValueStore, FlushCommitsOnlyWhatWasWrittenSoFar) {
    TempDir dir;
    auto s = KeyValueStore::openInDirectory(dir.path());
    ASSERT_TRUE(s);
    s->setIntegerForKey("a", 1);
    s->setIntegerForKey("b", 2);
    s->flush();
    s->setIntegerForKey("a", 3);
    s->setFloatForKey("c", 4.5f);

    // A second connection sees the committed state only.
    EXPECT_EQ(storedValue(dir, "a"), 1);
    EXPECT_EQ(storedValue(dir, "b"), 2);
    EXPECT_EQ(storedValue(dir, "c"), -1);

    s->flush();
    EXPECT_EQ(storedValue(dir, "a"), 3);
    EXPECT_EQ(storedValue(dir, "c"), 4.5);
}

TEST(KeyValueStore, ClosingFlushesPendingWrites) {
    TempDir dir;
    KeyValueStore::openInDirectory(dir.path())->setIntegerForKey("CheatFlg", 1);
    EXPECT_EQ(KeyValueStore::openInDirectory(dir.path())->getIntegerForKey("CheatFlg", 0), 1);
}

TEST(KeyValueStore, FileIsATableOfNumbersInWalMode) {
    TempDir dir;
    {
        auto s = KeyValueStore::openInDirectory(dir.path());
        s->setIntegerForKey("SelectLevel", 13);
        s->setFloatForKey("SEVolume", 25.0f);
        s->flush();
        EXPECT_EQ(s->path(), dir.file("store.sqlite3"));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file("store.sqlite3").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM kv ORDER BY key", -1, &st, nullptr), SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + " " +
                       reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::string>{"SEVolume real", "SelectLevel integer"}));
}

TEST(KeyValueStore, SharedStoreCanBeReplaced) {
    auto mem = KeyValueStore::inMemory();
    KeyValueStore* raw = mem.get();
    KeyValueStore::setShared(std::move(mem));
    KeyValueStore::setShared(nullptr);
    EXPECT_EQ(&KeyValueStore::shared(), raw);
    EXPECT_TRUE(KeyValueStore::shared().isInMemory());
}

TEST(KeyValueStore, DataDirectoryFollowsXdgThenHome) {
    struct Env {
        const char* name;
        std::optional<std::string> saved;
        explicit Env(const char* n) : name(n) {
            if (const char* v = std::getenv(n)) saved = v;
        }
        ~Env() { saved ? setenv(name, saved->c_str(), 1) : unsetenv(name); }
    } xdg("XDG_DATA_HOME"), home("HOME");

    setenv("HOME", "/home/pilot", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(KeyValueStore::defaultDataDirectory(), "/data/xdg/velmora");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(KeyValueStore::defaultDataDirectory(), "/home/pilot/.local/share/velmora");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(KeyValueStore::defaultDataDirectory(), "/home/pilot/.local/share/velmora");
}

TEST(KeyValueStore, CreatesAMissingDataDirectoryAndFailsWhereItCannot) {
    TempDir dir;
    std::string nested = dir.file("a/b/velmora");
    auto s = KeyValueStore::openInDirectory(nested);
    ASSERT_TRUE(s);
    EXPECT_TRUE(fs::exists(fs::path(nested) / "store.sqlite3"));

    // A file where the folder, or a folder above it, should be is named.
    std::ofstream(dir.file("plain-file")) << "x";
    const std::pair<std::string, std::string> inTheWay[] = {
        {dir.file("plain-file"), dir.file("plain-file") + " is a file, not a folder"},
        {dir.file("plain-file/velmora"),
         dir.file("plain-file") + " is a file, not a folder (the data folder " + dir.file("plain-file/velmora") +
             " goes inside it)"},
        {"/dev/null", "/dev/null is a device, not a folder"},
    };
    for (const auto& [folder, said] : inTheWay) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(KeyValueStore::openInDirectory(folder), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "store: " + said + "\n");
    }
}

// Runs `body` in a child process and returns its exit code and what it said
// on stderr (-1 when it did not exit by itself).
template <class Body>
std::pair<int, std::string> inChild(Body body) {
    int fds[2];
    if (pipe(fds) != 0) return {-1, "no pipe"};
    const pid_t pid = fork();
    if (pid < 0) return {-1, "no fork"};
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        _exit(body());
    }
    close(fds[1]);
    std::string err;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) err.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return {-1, err};
    return {WEXITSTATUS(status), err};
}

constexpr int kChildCannotSetUp = 77;

// A folder the game may not write in: the message says so, not SQLite's
// "unable to open database file". The superuser may write anywhere, so then
// a child that has given up the superuser's rights tries.
TEST(KeyValueStore, ReadOnlyDataFolderIsSaidInPlainWords) {
    TempDir dir;
    const std::string folder = dir.file("velmora"), nested = dir.file("velmora/more");
    fs::create_directory(folder);
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const auto [code, err] = inChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return kChildCannotSetUp;
        const bool opened = KeyValueStore::openInDirectory(folder) != nullptr;
        const bool nestedOpened = KeyValueStore::openInDirectory(nested) != nullptr;
        return opened || nestedOpened ? 1 : 0;
    });
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_NE(code, kChildCannotSetUp) << "could not give up the superuser's rights";
    EXPECT_EQ(code, 0) << "a read-only folder holds no store";
    const std::string said = folder + " is read-only (no permission to write in it)";
    EXPECT_EQ(err, "store: cannot open " + folder + "/store.sqlite3: the data folder " + said +
                       " (unable to open database file)\n" + "store: cannot create the data folder " + nested +
                       ": the folder " + said + "\n");
}

// A full disk and a disk mounted read-only, made as a small file system in
// a mount namespace of the child's own (gone with the child). Where the
// test may not mount (no superuser, a locked-down container) it is skipped.
TEST(KeyValueStore, FullAndReadOnlyDisksAreSaidInPlainWords) {
    TempDir dir;
    const std::string disk = dir.file("disk"), data = dir.file("disk/velmora");
    fs::create_directory(disk);
    const auto mountDisk = [&](unsigned long flags) {
        return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", disk.c_str(), "tmpfs", flags, "size=256k") == 0;
    };
    // A store that was fine, then a disk filled by something else.
    auto [code, err] = inChild([&] {
        if (!mountDisk(0)) return kChildCannotSetUp;
        auto s = KeyValueStore::openInDirectory(data);
        if (!s) return 2;
        std::ofstream(disk + "/filler", std::ios::binary) << std::string(512 * 1024, 'x');
        for (int i = 0; i < 200; ++i) s->setIntegerForKey("Record" + std::to_string(i), i);
        s->flush();
        if (s->pendingCount() == 0) return 3;
        s.reset();
        return KeyValueStore::openInDirectory(dir.file("disk/other")) ? 4 : 0;
    });
    if (code == kChildCannotSetUp) GTEST_SKIP() << "no file system of our own can be mounted here";
    EXPECT_EQ(code, 0) << err;
    const std::string full = "no space left on the disk holding ";
    EXPECT_EQ(err, "store: cannot write " + data + "/store.sqlite3: " + full + data +
                       " (database or disk is full) (kept in memory; will retry)\n"
                       "store: 200 changed settings or records could not be saved to " + data +
                       "/store.sqlite3 and are lost\n"
                       "store: cannot create the table in " + dir.file("disk/other") + "/store.sqlite3: " + full +
                       dir.file("disk/other") + " (disk I/O error)\n");

    std::tie(code, err) = inChild([&] {
        if (!mountDisk(MS_RDONLY)) return kChildCannotSetUp;
        return KeyValueStore::openInDirectory(disk) ? 1 : 0;
    });
    ASSERT_NE(code, kChildCannotSetUp);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(err, "store: cannot open " + disk + "/store.sqlite3: the data folder " + disk +
                       " is read-only (its disk is mounted read-only) (unable to open database file)\n");
}

// However long a game writes, the journal is cut back to a few hundred KB,
// all the room a store needs beyond its own size. The checkpoint thread does
// that beside the writes; on a busy machine it may come late to a game
// writing without pause, as this one does, so the journal is given a few
// seconds to be cut back once the writes stop. Without the cut it would stay
// at the longest it ever was, some 4 MB here.
TEST(KeyValueStore, TheJournalIsCutBackHoweverLongTheGameWrites) {
    TempDir dir;
    auto s = KeyValueStore::openInDirectory(dir.path());
    ASSERT_TRUE(s);
    for (int i = 0; i < 3000; ++i) {
        s->setIntegerForKey("SpellRetryCount" + std::to_string(i % 300), i);
        s->flush();
    }
    const auto journal = [&] {
        std::error_code ec;
        return fs::file_size(dir.file("store.sqlite3-wal"), ec);
    };
    for (int wait = 0; wait < 500 && journal() >= 512u * 1024; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(journal(), 0u);
    EXPECT_LT(journal(), 512u * 1024) << "the journal is " << journal() << " bytes";
    s.reset();
    EXPECT_FALSE(fs::exists(dir.file("store.sqlite3-wal"))) << "and goes at the end";
}

// A journal an earlier game left long (one killed before it could copy it
// back, or one whose disk filled up) is folded into the store and cut back
// when the store opens: nothing of it is lost, and it takes no more space.
TEST(KeyValueStore, AJournalLeftLongIsFoldedBackOnOpening) {
    TempDir dir;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A writer that never copies its journal back, killed mid-way.
        sqlite3* db = nullptr;
        if (sqlite3_open(dir.file("store.sqlite3").c_str(), &db) != SQLITE_OK ||
            sqlite3_exec(db,
                         "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                         "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID;",
                         nullptr, nullptr, nullptr) != SQLITE_OK)
            _exit(3);
        for (int i = 0; i < 2000; ++i) {
            const std::string sql = "INSERT OR REPLACE INTO kv VALUES('Record" + std::to_string(i % 50) + "', " +
                                    std::to_string(i) + ")";
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) _exit(4);
        }
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer could not write: " << WEXITSTATUS(status);
    ASSERT_GT(fs::file_size(dir.file("store.sqlite3-wal")), 1u << 20) << "a long journal was left";

    auto s = KeyValueStore::openInDirectory(dir.path());
    ASSERT_TRUE(s);
    EXPECT_EQ(fs::file_size(dir.file("store.sqlite3-wal")), 0u) << "cut back";
    EXPECT_EQ(s->getIntegerForKey("Record49", -1), 1999);
    EXPECT_EQ(s->getIntegerForKey("Record0", -1), 1950);
    s.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(dir.file("store.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "SELECT 1 FROM kv WHERE key = 'Record49' AND value = 1999", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// --- one store per data folder -------------------------------------------

// Two stores on one folder would each write back their own totals over the
// other's: the second is refused, whether in this process or another, until
// the first is gone, however it went.
TEST(KeyValueStore, ADataFolderHasOneStoreAtATime) {
    TempDir dir;
    auto first = KeyValueStore::openInDirectory(dir.path());
    ASSERT_TRUE(first);
    testing::internal::CaptureStderr();
    EXPECT_EQ(KeyValueStore::openInDirectory(dir.path()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "store: the data folder " + dir.path() + " is open already in this game\n");
    first.reset();

    // Another process holds it, and is then killed without a chance to let go.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        close(ready[0]);
        auto s = KeyValueStore::openInDirectory(dir.path());
        const char ok = s ? '1' : '0';
        if (::write(ready[1], &ok, 1) != 1) _exit(3);
        for (;;) pause();
    }
    close(ready[1]);
    char ok = 0;
    EXPECT_EQ(::read(ready[0], &ok, 1), 1);
    close(ready[0]);
    EXPECT_EQ(ok, '1');
    testing::internal::CaptureStderr();
    EXPECT_EQ(KeyValueStore::openInDirectory(dir.path()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "store: another game (process " + std::to_string(holder) + ") is using the data folder " + dir.path() +
                  "; one game at a time can use a data folder\n");
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    testing::internal::CaptureStderr();
    auto after = KeyValueStore::openInDirectory(dir.path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(after) << "a killed game leaves the folder free";
}

// A folder that cannot be claimed is not used: two games there could not
// tell each other apart. A file system without locks is stood in for by a
// filter on the child's lock calls; a folder that cannot be opened for the
// claim, though files can be made in it, by a folder without read
// permission for a child that is no superuser.
TEST(KeyValueStore, AFolderThatCannotBeClaimedIsNotUsed) {
    const std::string claim = "store: cannot claim the data folder {} for this game (";
    const std::string onlyOne =
        "); one game at a time can use a data folder, and a folder that cannot be claimed is not used\n";
    struct Case {
        const char* what;
        int lockError;  // what the lock call fails with; 0: it works
        std::string said;  // {} for the folder
    };
    const Case cases[] = {
        {"no lock daemon", ENOLCK, claim + "No locks available" + onlyOne},
        {"locks not supported", EOPNOTSUPP, claim + "Operation not supported" + onlyOne},
        // No other game is in it: the folder is simply closed to this user.
        {"a folder that cannot be read", 0,
         "store: cannot open the data folder {} (Permission denied): this user may not read or enter it\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string folder = dir.file("velmora");
        fs::create_directory(folder);
        // A folder files can be made in but that cannot be opened for reading,
        // for its owner as for everyone else: root, who may read anything,
        // tries as another user.
        if (!c.lockError) {
            fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec);
            fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec | fs::perms::others_write |
                                        fs::perms::others_exec);
        }
        const auto [code, err] = inChild([&] {
            if (c.lockError) {
                // Every flock() fails with the error, as on such a file system.
                sock_filter filter[] = {
                    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_flock, 0, 1),
                    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(c.lockError) & SECCOMP_RET_DATA)),
                    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
                };
                sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
                if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
                    return kChildCannotSetUp;
            } else if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
                return kChildCannotSetUp;
            }
            return KeyValueStore::openInDirectory(folder) ? 1 : 0;
        });
        fs::permissions(folder, fs::perms::owner_all);  // for its removal
        ASSERT_NE(code, kChildCannotSetUp) << "could not set up the child";
        EXPECT_EQ(code, 0) << "the folder was used unclaimed";
        std::string said = c.said;
        said.replace(said.find("{}"), 2, folder);
        EXPECT_EQ(err, said);
        EXPECT_FALSE(fs::exists(folder + "/store.sqlite3")) << "nothing is made in it";
    }
}

// --- damaged files -------------------------------------------------------

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> asideFiles(const TempDir& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        std::string name = e.path().filename().string();
        if (name.rfind("store.sqlite3.corrupt-", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm"))
            out.push_back(e.path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Opens the store over a damaged file and checks that the file is kept
// aside untouched, that the store starts empty and says so, and that it
// works afterwards.
// Returns what the store said.
std::string expectSetAside(const TempDir& dir, const std::string& damaged, size_t asideBefore) {
    testing::internal::CaptureStderr();
    auto s = KeyValueStore::openInDirectory(dir.path());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(s);
    if (!s) return err;
    EXPECT_EQ(s->size(), 0u);
    EXPECT_NE(err.find("kept it as"), std::string::npos) << err;

    auto aside = asideFiles(dir);
    EXPECT_EQ(aside.size(), asideBefore + 1);
    bool kept = false;
    for (const auto& a : aside) kept |= readAll(a) == damaged;
    EXPECT_TRUE(kept) << "the damaged bytes are kept in one of the aside files";

    s->setIntegerForKey("after", 5);
    s->flush();
    s.reset();
    EXPECT_EQ(KeyValueStore::openInDirectory(dir.path())->getIntegerForKey("after", 0), 5);
    return err;
}

TEST(KeyValueStore, FileThatIsNotADatabaseIsSetAsideNeverOverwritten) {
    TempDir dir;
    std::string junk(8192, 'J');
    std::ofstream(dir.file("store.sqlite3"), std::ios::binary) << junk;
    expectSetAside(dir, junk, 0);

    // A second damaged file gets a name of its own; the first stays as it was.
    std::string first = readAll(asideFiles(dir)[0]);
    std::string junk2(4096, 'K');
    fs::remove(dir.file("store.sqlite3-wal"));
    fs::remove(dir.file("store.sqlite3-shm"));
    std::ofstream(dir.file("store.sqlite3"), std::ios::binary | std::ios::trunc) << junk2;
    expectSetAside(dir, junk2, 1);
    EXPECT_EQ(readAll(asideFiles(dir)[0]), first);
}

TEST(KeyValueStore, FileFailingTheIntegrityCheckIsSetAside) {
    TempDir dir;
    {
        auto s = KeyValueStore::openInDirectory(dir.path());
        for (int i = 0; i < 3000; ++i) s->setIntegerForKey("Record" + std::to_string(i), i);
        s->flush();
    }  // closing checkpoints the WAL into the main file
    ASSERT_FALSE(fs::exists(dir.file("store.sqlite3-wal")));
    std::string bytes = readAll(dir.file("store.sqlite3"));
    ASSERT_GT(bytes.size(), 4u * 4096);
    // Scribble over the middle of the third page: a b-tree page of the table.
    for (size_t i = 2 * 4096 + 100; i < 2 * 4096 + 900; ++i) bytes[i] = static_cast<char>(i * 7);
    std::ofstream(dir.file("store.sqlite3"), std::ios::binary | std::ios::trunc) << bytes;
    std::string err = expectSetAside(dir, bytes, 0);
    // The check's own finding is reported, not SQLite's "no error" message.
    EXPECT_EQ(err.find("not an error"), std::string::npos) << err;
    EXPECT_NE(err.find("integrity check failed"), std::string::npos) << err;
}

// --- files of someone else's making --------------------------------------

// Runs SQL on a store file with a plain connection (a rollback journal, so
// the file alone holds it afterwards).
void runSql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "") << "\n" << sql;
    sqlite3_free(msg);
    sqlite3_close(db);
}

struct ForeignSchema {
    const char* what;
    const char* sql;  // creates kv and puts SelectLevel = 13 in it
    bool ours;        // a store the game can use as it is
};

const ForeignSchema kForeignSchemas[] = {
    {"the game's own table", "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                             "INSERT INTO kv VALUES('SelectLevel', 13);", true},
    {"the same table with row ids", "CREATE TABLE kv(key TEXT PRIMARY KEY, value);"
                                    "INSERT INTO kv VALUES('SelectLevel', 13);", true},
    {"no primary key: writes would add rows", "CREATE TABLE kv(key TEXT, value);"
                                              "INSERT INTO kv VALUES('SelectLevel', 13);", false},
    {"primary key on the value", "CREATE TABLE kv(key TEXT, value PRIMARY KEY);"
                                 "INSERT INTO kv VALUES('SelectLevel', 13);", false},
    // A table a player made with a small script of their own: the game's,
    // whatever its values were declared as, and made over as the game's so
    // that a float stays a float and a large integer stays exact.
    {"integer values", "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER);"
                       "INSERT INTO kv VALUES('SelectLevel', 13);", true},
    {"text values: numbers become text", "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT);"
                                         "INSERT INTO kv VALUES('SelectLevel', 13);", true},
    {"text values: a whole-number float becomes text with a point",
     "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT);"
     "INSERT INTO kv VALUES('SelectLevel', 13), ('BGMVolume', 30.0), ('SEVolume', 1.0e20);", true},
    {"real values: integers become reals", "CREATE TABLE kv(key TEXT PRIMARY KEY, value REAL);"
                                           "INSERT INTO kv VALUES('SelectLevel', 13);", true},
    {"a strict table of integers", "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER) STRICT;"
                                   "INSERT INTO kv VALUES('SelectLevel', 13);", true},
    {"typed values and a view of the player's on them",
     "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER);"
     "INSERT INTO kv VALUES('SelectLevel', 13);"
     "CREATE VIEW scores AS SELECT value FROM kv;", false},
    {"values that refuse a NaN", "CREATE TABLE kv(key TEXT PRIMARY KEY, value NOT NULL);"
                                 "INSERT INTO kv VALUES('SelectLevel', 13);", false},
    {"a third column", "CREATE TABLE kv(key TEXT PRIMARY KEY, value, extra NOT NULL);"
                       "INSERT INTO kv VALUES('SelectLevel', 13, 1);", false},
    {"a generated column that refuses a NaN",
     "CREATE TABLE kv(key TEXT PRIMARY KEY, value, copy AS (value) NOT NULL);"
     "INSERT INTO kv VALUES('SelectLevel', 13);", false},
    // Constraints that refuse some of the game's writes ("constraint failed"),
    // and what only looks like one: a default, a collation, a conflict clause
    // and the word in a name, a text or a comment refuse nothing.
    {"a check on the values", "CREATE TABLE kv(key TEXT PRIMARY KEY, value CHECK(value < 100000));"
                              "INSERT INTO kv VALUES('SelectLevel', 13);", false},
    {"a check of the table's own", "CREATE TABLE kv(key TEXT PRIMARY KEY, value, CONSTRAINT short CHECK (length(key) < 12));"
                                   "INSERT INTO kv VALUES('SelectLevel', 13);", false},
    {"a default, a collation and a conflict clause",
     "CREATE TABLE kv(key TEXT COLLATE NOCASE PRIMARY KEY ON CONFLICT IGNORE, value DEFAULT 0);"
     "INSERT INTO kv VALUES('SelectLevel', 13);", true},
    {"the word check in a name, a text and a comment",
     "CREATE TABLE kv(key TEXT PRIMARY KEY /* check (key) */, \"value\" DEFAULT 'check(value < 1)' -- check\n);"
     "INSERT INTO kv VALUES('SelectLevel', 13);", true},
    {"kv is a view", "CREATE TABLE t(key TEXT PRIMARY KEY, value);"
                     "INSERT INTO t VALUES('SelectLevel', 13);"
                     "CREATE VIEW kv AS SELECT key, value FROM t;", false},
    // Layouts whose columns are right but which take writes and lose them.
    {"a unique index on the values: a replace deletes the other key",
     "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
     "CREATE UNIQUE INDEX kv_value ON kv(value);"
     "INSERT INTO kv VALUES('SelectLevel', 13);", false},
    {"unique values declared with the column", "CREATE TABLE kv(key TEXT PRIMARY KEY, value UNIQUE);"
                                               "INSERT INTO kv VALUES('SelectLevel', 13);", false},
    {"a plain index of someone else's", "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                                        "CREATE INDEX kv_value ON kv(value);"
                                        "INSERT INTO kv VALUES('SelectLevel', 13);", false},
    {"a trigger that drops every insert", "CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                                          "INSERT INTO kv VALUES('SelectLevel', 13);"
                                          "CREATE TRIGGER swallow BEFORE INSERT ON kv BEGIN SELECT RAISE(IGNORE); END;",
     false},
    {"a trigger that undoes updates", "CREATE TABLE kv(key TEXT PRIMARY KEY, value);"
                                      "INSERT INTO kv VALUES('SelectLevel', 13);"
                                      "CREATE TRIGGER undo AFTER UPDATE ON KV BEGIN "
                                      "UPDATE kv SET value = old.value WHERE key = old.key; END;", false},
};

TEST(KeyValueStore, StoreOfAnotherSchemaIsSetAsideAndAFreshOneStarts) {
    for (const ForeignSchema& c : kForeignSchemas) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        runSql(dir.file("store.sqlite3"), c.sql);
        if (c.ours) {
            testing::internal::CaptureStderr();
            auto s = KeyValueStore::openInDirectory(dir.path());
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "used as it is, with nothing to say";
            ASSERT_TRUE(s);
            EXPECT_EQ(s->getIntegerForKey("SelectLevel", 0), 13);
            if (s->hasKey("BGMVolume")) {
                EXPECT_EQ(s->getFloatForKey("BGMVolume", 0), 30.0f);
                EXPECT_EQ(s->getFloatForKey("SEVolume", 0), 1.0e20f);
            }
            s->setIntegerForKey("SelectLevel", 14);
            s->setIntegerForKey("HighScore", 123456789);
            s->setFloatForKey("SEVolume", 37.5f);
            s->flush();
            EXPECT_EQ(s->pendingCount(), 0u);
            s.reset();
            auto reopened = KeyValueStore::openInDirectory(dir.path());
            EXPECT_EQ(reopened->getIntegerForKey("SelectLevel", 0), 14);
            EXPECT_EQ(reopened->getIntegerForKey("HighScore", 0), 123456789);
            EXPECT_EQ(reopened->getFloatForKey("SEVolume", 0), 37.5f);
            EXPECT_EQ(reopened->getIntegerForKey("SEVolume", 0), 37) << "still a float";
            EXPECT_TRUE(asideFiles(dir).empty());
            continue;
        }
        std::string err = expectSetAside(dir, readAll(dir.file("store.sqlite3")), 0);
        EXPECT_NE(err.find("is not laid out as the game's store"), std::string::npos) << err;
        EXPECT_EQ(err.find("could not be read"), std::string::npos) << "it was read: " << err;
        // Writes after the fresh start come back as written, twice over,
        // and two keys of one value both stay.
        auto s = KeyValueStore::openInDirectory(dir.path());
        ASSERT_TRUE(s);
        for (int v : {21, 22}) {
            s->setIntegerForKey("SelectLevel", v);
            s->setIntegerForKey("SelectStage", v);
            s->flush();
        }
        s.reset();
        auto reopened = KeyValueStore::openInDirectory(dir.path());
        EXPECT_EQ(reopened->getIntegerForKey("SelectLevel", 0), 22);
        EXPECT_EQ(reopened->getIntegerForKey("SelectStage", 0), 22);
    }
}

// --- another program holding the write lock ------------------------------

// A second connection that holds the store's write lock until released.
class LockHolder {
public:
    explicit LockHolder(const std::string& file) {
        sqlite3_open(file.c_str(), &db_);
        // The store's checkpoint thread may hold the lock for a moment.
        sqlite3_busy_timeout(db_, 2000);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~LockHolder() { release(); }
    void release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST(KeyValueStore, HeldWriteLockKeepsWritesPendingUntilItIsFree) {
    TempDir dir;
    auto s = KeyValueStore::openInDirectory(dir.path());
    ASSERT_TRUE(s);
    LockHolder lock(dir.file("store.sqlite3"));

    testing::internal::CaptureStderr();
    for (int step = 1; step <= 30; ++step) {  // a slider drag: no flush waits for the lock
        s->setFloatForKey("BGMVolume", static_cast<float>(step));
        s->setIntegerForKey("SelectLevel", 12);
        s->flush();
        s->retryPendingWrites();
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s->pendingCount(), 2u);
    EXPECT_EQ(s->getIntegerForKey("BGMVolume", 0), 30) << "the game reads what it wrote";
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "said once: " << err;
    EXPECT_NE(err.find("will retry"), std::string::npos) << err;

    // Once the lock is gone a later frame writes them.
    lock.release();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    s->retryPendingWrites();
    EXPECT_EQ(s->pendingCount(), 0u);
    EXPECT_EQ(storedValue(dir, "BGMVolume"), 30);
    EXPECT_EQ(storedValue(dir, "SelectLevel"), 12);
}

// Another program that takes the lock again and again (a second game on the
// same data folder): one spell of failures, said as it starts and, with its
// count, as it ends; never a line for each failure.
TEST(KeyValueStore, WritesFailingOnAndOffAreSaidOnceWithTheirCount) {
    TempDir dir;
    auto s = KeyValueStore::openInDirectory(dir.path());
    ASSERT_TRUE(s);
    testing::internal::CaptureStderr();
    // Few enough commits that the journal never grows long enough to wake
    // the checkpoint thread, which would keep some tries from being made.
    for (int i = 1; i <= 50; ++i) {
        {
            LockHolder lock(dir.file("store.sqlite3"));
            s->setIntegerForKey("PlayCount", i);
            s->flush();
        }
        s->setIntegerForKey("HitCount", i);
        s->flush();
        s->retryPendingWrites();
    }
    EXPECT_EQ(s->pendingCount(), 0u);
    s.reset();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_NE(err.find("cannot write " + dir.file("store.sqlite3") + ": database is locked"), std::string::npos) << err;
    EXPECT_NE(err.find("is written again; 50 tries to write failed over"), std::string::npos) << err;
    EXPECT_EQ(storedValue(dir, "PlayCount"), 50);
}

// A batch holds its keys back until its end, then commits them together.
TEST(KeyValueStore, BatchCommitsItsKeysTogetherAtItsEnd) {
    TempDir dir;
    auto s = KeyValueStore::openInDirectory(dir.path());
    ASSERT_TRUE(s);
    {
        KeyValueStore::Batch outer(*s);
        s->setIntegerForKey("Score", 1);
        s->flush();
        {
            KeyValueStore::Batch inner(*s);
            s->setIntegerForKey("Graze", 2);
            s->flush();
        }
        s->retryPendingWrites();
        EXPECT_EQ(s->pendingCount(), 2u) << "nothing is written before the outermost batch ends";
        EXPECT_EQ(storedValue(dir, "Score"), -1);
        EXPECT_EQ(s->getIntegerForKey("Graze", 0), 2) << "the game reads what it wrote";
    }
    EXPECT_EQ(s->pendingCount(), 0u);
    EXPECT_EQ(storedValue(dir, "Score"), 1);
    EXPECT_EQ(storedValue(dir, "Graze"), 2);
}

TEST(KeyValueStore, FinishingWaitsABoundedTimeAndSaysWhatIsLost) {
    TempDir dir;
    auto s = KeyValueStore::openInDirectory(dir.path());
    ASSERT_TRUE(s);
    {
        // The lock goes away while the store waits: nothing is lost.
        LockHolder lock(dir.file("store.sqlite3"));
        testing::internal::CaptureStderr();
        s->setIntegerForKey("PlayCount", 3);
        s->flush();
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            lock.release();
        });
        EXPECT_TRUE(s->finishWrites(std::chrono::seconds(10)));
        releaser.join();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(storedValue(dir, "PlayCount"), 3);
    }
    // The lock outlives the wait: the writes are reported lost.
    LockHolder lock(dir.file("store.sqlite3"));
    testing::internal::CaptureStderr();
    s->setIntegerForKey("PlayCount", 4);
    s->setIntegerForKey("ClearCount", 1);
    EXPECT_FALSE(s->finishWrites(std::chrono::milliseconds(100)));
    s.reset();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("2 changed settings or records could not be saved"), std::string::npos) << err;
    EXPECT_EQ(err.find("lost", err.find("lost") + 1), std::string::npos) << "reported once: " << err;
    lock.release();
    EXPECT_EQ(storedValue(dir, "PlayCount"), 3);
}

// The data folder moved while a game runs, and another game started on the
// old path: the first game's checkpoint thread, started only now by a long
// journal, copies the first game's journal into the first game's store, and
// never touches the other game's.
TEST(KeyValueStore, TheCheckpointThreadWritesOnlyTheStoreThatWasClaimed) {
    TempDir dir;
    const std::string data = dir.file("data"), moved = dir.file("moved");
    auto first = KeyValueStore::openInDirectory(data);
    ASSERT_TRUE(first);
    fs::rename(data, moved);
    auto other = KeyValueStore::openInDirectory(data);
    ASSERT_TRUE(other);
    other->setIntegerForKey("PlayCount", 7);
    other->flush();
    auto bytes = [&](const std::string& folder) {
        return slurp(folder + "/store.sqlite3") + "|" + slurp(folder + "/store.sqlite3-wal");
    };
    const std::string otherBefore = bytes(data);
    const auto storeSize = [&] { return fs::file_size(moved + "/store.sqlite3"); };
    const auto sizeBefore = storeSize();

    // Some 1,500 pages of the journal in one commit: the thread is woken.
    for (int i = 0; i < 100000; ++i)
        first->setIntegerForKey("BossRushInfTotalHighScore-filler-for-a-long-journal-" + std::to_string(i), i);
    first->flush();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (storeSize() == sizeBefore && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(storeSize(), sizeBefore) << "the first game's journal was copied into its own store";
    EXPECT_EQ(bytes(data), otherBefore) << "the other game's store was written";
    first.reset();
    other.reset();
    EXPECT_EQ(KeyValueStore::openInDirectory(moved)->getIntegerForKey(
                  "BossRushInfTotalHighScore-filler-for-a-long-journal-99999"),
              99999);
}

}  // namespace
