#include "engine/platform/key_value_store.h"

#include <sqlite3.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/platform/file_identity.h"
#include "engine/platform/folder_claim.h"
#include "engine/platform/process_wide.h"
#include "engine/resources/load_report.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Journal in WAL mode with synchronous=NORMAL: a commit is one append to the
// WAL (no fsync), which the kernel keeps once write() returns, so a flushed
// value survives the game being killed at any moment; WAL frames carry
// checksums, so a torn append is simply ignored on the next open. Only a power
// loss can drop the last few flushes, and even that cannot corrupt the file.
//
// SQLite would copy the WAL back into the file inside whichever commit finds
// it long (9 to 16 ms at 100,000 keys, a dropped frame in a slider drag), so
// that is switched off and a thread of the store's own does the copying.
//
// The journal mode is set only once the file has passed its checks, so that
// a file set aside is kept exactly as it was found.
constexpr const char* kConnectionSql =
    "PRAGMA synchronous=NORMAL;"
    "PRAGMA wal_autocheckpoint=0;";
constexpr const char* kJournalSql = "PRAGMA journal_mode=WAL;";
constexpr const char* kCreateSql =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
// The WAL length, in pages, past which the checkpoint thread is woken
// (SQLite's own default for its automatic checkpoint).
constexpr int kCheckpointPages = 1000;
// Each connection is used by one thread only (the game's by the game's, the
// checkpoint thread's by that thread), so SQLite need not lock it around
// every call: reading every record at open makes five calls a record.
constexpr int kOneThreadOnly = SQLITE_OPEN_NOMUTEX;
// Opening and reading may wait this long for another program's lock; a flush
// never waits.
constexpr int kOpenBusyMillis = 2000;
constexpr auto kRetryInterval = std::chrono::milliseconds(250);
// A spell of writes that cannot be committed (another program holding the
// lock, most often) is said once as it starts; it is over, and said so with
// its count, once writes have gone through for this long without a failure.
// Two games sharing a store fail now and then for as long as both run: each
// of those is part of one spell, not a message of its own.
constexpr auto kTroubleQuiet = std::chrono::seconds(5);
// Less free space than this on the disk of a store that cannot be written
// is taken for a full disk.
constexpr uint64_t kNearlyFullBytes = 1 << 20;

int saturatingInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);  // truncates toward zero
}

bool isDamaged(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves `path` (and its -wal/-shm companions, which belong to it) to a name
// that no file has yet. Never replaces an existing file. Returns the new name
// of the store file, or empty when it could not be moved.
std::string moveAside(const std::string& path) {
    std::string base = path + ".corrupt-" + timestamp();
    for (int n = 1; n < 1000; ++n) {
        std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(aside, ec) || fs::exists(aside + "-wal", ec) || fs::exists(aside + "-shm", ec))
            continue;
        // link() refuses an existing target, so a file never gets replaced.
        if (::link(path.c_str(), aside.c_str()) != 0) {
            if (errno == EEXIST) continue;
            if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
        } else if (::unlink(path.c_str()) != 0) {
            return {};
        }
        for (const char* companion : {"-wal", "-shm"}) {
            if (fs::exists(path + companion, ec)) fs::rename(path + companion, aside + companion, ec);
        }
        return aside;
    }
    return {};
}

// Why files cannot be made or written in `folder` (an existing folder,
// named as `what`), in words a player can act on; empty when the folder and
// its disk look fine.
std::string folderTrouble(const std::string& folder, const char* what = "the data folder") {
    struct statvfs vfs {};
    if (::statvfs(folder.c_str(), &vfs) == 0) {
        // A folder of the system's own making, such as /proc, lies on no
        // disk at all.
        if (vfs.f_blocks == 0) return what + (" " + folder) + " is not a folder the game can keep files in";
        if (vfs.f_flag & ST_RDONLY) return what + (" " + folder) + " is read-only (its disk is mounted read-only)";
        // The superuser may also fill the blocks kept back for it.
        const uint64_t blocks = ::geteuid() == 0 ? vfs.f_bfree : vfs.f_bavail;
        if (blocks * vfs.f_frsize < kNearlyFullBytes) return "no space left on the disk holding " + folder;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0 && errno == EACCES)
        return what + (" " + folder) + " is read-only (no permission to write in it)";
    return {};
}

// The same for the store file at `path`, which may not exist yet.
std::string storageTrouble(const std::string& path) {
    std::string why = folderTrouble(fs::path(path).parent_path().string());
    if (!why.empty()) return why;
    if (::access(path.c_str(), W_OK) != 0 && errno == EACCES) return "the store file " + path + " is read-only";
    return {};
}

// Why the data folder could not be made: a file where it or a folder above
// it should be, or a folder above it that cannot take a new one.
std::string folderCreationTrouble(const std::string& directory, const std::error_code& failure) {
    for (fs::path p = fs::path(directory).lexically_normal(); !p.empty(); p = p.parent_path()) {
        std::error_code ec;
        const fs::file_status st = fs::status(p, ec);
        if (fs::exists(st) && !fs::is_directory(st)) {
            std::string why = p.string() + " is a file, not a folder";
            if (p != fs::path(directory).lexically_normal()) why += " (the data folder " + directory + " goes inside it)";
            return why;
        }
        if (fs::is_directory(st)) {
            std::string why = folderTrouble(p.string(), "the folder");
            if (!why.empty()) return "cannot create the data folder " + directory + ": " + why;
            break;
        }
        if (p == p.parent_path()) break;
    }
    return "cannot create the data folder " + directory + ": " + failure.message();
}

// The longest store path SQLite takes: its journal's name, the store's with
// "-journal" after it, must fit too.
size_t longestStorePath() {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return static_cast<size_t>(vfs ? vfs->mxPathname : 512) - std::strlen("-journal");
}

// Why no store can be opened in `directory`, found before any folder is
// made for it: a link to nothing where it or a folder above it should be,
// or a path longer than SQLite takes. Empty when neither.
std::string dataFolderTrouble(const std::string& directory) {
    const fs::path normal = fs::path(directory).lexically_normal();
    for (fs::path p = normal; !p.empty(); p = p.parent_path()) {
        std::error_code ec;
        const fs::file_status link = fs::symlink_status(p, ec);
        if (!fs::exists(link)) {
            if (p == p.parent_path()) break;
            continue;
        }
        if (fs::is_symlink(link) && !fs::exists(fs::status(p, ec))) {
            const std::string target = fs::read_symlink(p, ec).string();
            if (p == normal) return "the data folder " + directory + " is a link to nothing (it points to " + target + ")";
            return p.string() + " is a link to nothing (it points to " + target + "; the data folder " + directory +
                   " goes inside it)";
        }
        break;
    }
    std::error_code ec;
    fs::path store = fs::weakly_canonical(fs::absolute(directory, ec), ec) / KeyValueStore::kFileName;
    if (ec) store = fs::absolute(directory, ec) / KeyValueStore::kFileName;
    const size_t length = store.string().size(), longest = longestStorePath();
    if (length > longest)
        return "cannot use the data folder " + directory + ": the path is too long for the store (" +
               std::to_string(length) + " bytes; at most " + std::to_string(longest) + ")";
    return {};
}

// The folders made for a data folder that was not there: removed again,
// when empty, unless the store opens in it.
class MadeFolders {
public:
    // Makes `directory` and the folders above it that are missing; the
    // reason when that fails.
    std::error_code make(const std::string& directory) {
        for (fs::path p = fs::path(directory).lexically_normal(); !p.empty(); p = p.parent_path()) {
            std::error_code ec;
            if (fs::exists(fs::symlink_status(p, ec)) || p == p.parent_path()) break;
            made_.push_back(p);
        }
        std::error_code ec;
        fs::create_directories(directory, ec);
        return ec;
    }
    void keep() { made_.clear(); }
    ~MadeFolders() {
        for (const fs::path& p : made_) {
            std::error_code ec;
            fs::remove(p, ec);  // only an empty folder goes
        }
    }

private:
    std::vector<fs::path> made_;  // the deepest first
};

// Why the store cannot use the files it keeps under its names in the
// folder open as `folderFd`: one that is there and is not a plain file (a
// pipe would hold the game waiting on its first read). Empty when none.
std::string storeFileTrouble(int folderFd, const std::string& directory) {
    for (const char* suffix : KeyValueStore::kFileSuffixes) {
        const std::string name = std::string(KeyValueStore::kFileName) + suffix;
        struct stat st {};
        if (::fstatat(folderFd, name.c_str(), &st, 0) != 0 || S_ISREG(st.st_mode)) continue;
        return "cannot open the store in " + directory + ": " + name + ": " +
               notAFileReason(st.st_mode, "a file the store can use");
    }
    return {};
}

// Says why the data folder could not be claimed.
void reportClaim(FolderClaim::Result result, const FolderClaim& claim, const std::string& directory) {
    if (result == FolderClaim::Result::Failed) {
        std::fprintf(stderr,
                     "store: cannot claim the data folder %s for this game (%s); one game at a time can use a data "
                     "folder, and a folder that cannot be claimed is not used\n",
                     directory.c_str(), claim.why().c_str());
        return;
    }
    const long holder = FolderClaim::holderOf(directory);
    if (holder == ::getpid()) {
        std::fprintf(stderr, "store: the data folder %s is open already in this game\n", directory.c_str());
        return;
    }
    std::string who = "another game or program";
    if (holder > 0) {
        const std::string program = FolderClaim::programOf(holder);
        if (program == FolderClaim::programOf(::getpid()))
            who = "another game (process " + std::to_string(holder) + ")";
        else
            who = "another program (" + (program.empty() ? "" : program + ", ") + "process " + std::to_string(holder) + ")";
    }
    std::fprintf(stderr, "store: %s is using the data folder %s; one game at a time can use a data folder\n",
                 who.c_str(), directory.c_str());
}

}  // namespace

// Copies the WAL back into the store file on its own thread and connection,
// woken when a commit leaves the WAL long. Once everything is copied, the
// next commit would start the WAL over and wait for the disk to keep its new
// header (a millisecond or more); this thread makes that commit itself, a
// harmless one, so that no flush of the game's ever pays for it. While it
// works it holds commitLock(), and a flush that finds it held leaves its
// writes pending for the next flush or frame instead of waiting.
class KeyValueStore::Checkpointer {
public:
    // `db` is the thread's own connection, opened with the game's, so that
    // it is the file the game claimed, whatever is at the path since.
    explicit Checkpointer(sqlite3* db) : db_(db), thread_([this] { run(); }) {}
    ~Checkpointer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        sqlite3_close(db_);
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    void request() {
        {
            std::lock_guard lock(mutex_);
            requested_ = true;
        }
        wake_.notify_one();
    }

    std::mutex& commitLock() { return commitLock_; }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return requested_ || stop_; });
            if (stop_) return;
            requested_ = false;
            if (!db_) continue;
            lock.unlock();
            {
                std::lock_guard commits(commitLock_);
                checkpoint();
            }
            lock.lock();
        }
    }

    void checkpoint() {
        int walFrames = 0, copied = 0;
        if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames, &copied) != SQLITE_OK)
            return;
        if (walFrames <= 0 || copied != walFrames) return;  // a reader elsewhere keeps the rest
        // Write the user version back unchanged: one page, which starts the
        // WAL over.
        sqlite3_stmt* st = nullptr;
        int version = 0;
        if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            version = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        std::string sql = "PRAGMA user_version=" + std::to_string(version);
        sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);  // busy elsewhere: the game's commit restarts it
    }

    sqlite3* db_ = nullptr;  // the thread's own; none: the WAL just grows until exit
    std::mutex mutex_, commitLock_;
    std::condition_variable wake_;
    bool requested_ = false, stop_ = false;
    std::thread thread_;  // last: everything above exists before it starts
};

// Opening and reading the file; kept apart from the store's everyday work.
struct StoreOpener {
    enum class Result { Ok, Damaged, Failed };
    using LoadedEntryRef = KeyValueStore::LoadedEntry;

    // SQLite's words alone ("unable to open database file", "disk I/O
    // error") do not say what to do, so the folder is looked at first.
    static void reportError(const std::string& path, const char* what, sqlite3* db, int rc) {
        const char* sqliteSays = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        const std::string why = storageTrouble(path);
        if (why.empty())
            std::fprintf(stderr, "store: %s %s: %s\n", what, path.c_str(), sqliteSays);
        else
            std::fprintf(stderr, "store: %s %s: %s (%s)\n", what, path.c_str(), why.c_str(), sqliteSays);
    }

    static Result classify(int rc) { return isDamaged(rc) ? Result::Damaged : Result::Failed; }

    // PRAGMA integrity_check answers "ok" or rows naming what is wrong; the
    // first of those is the message.
    static Result integrityCheck(sqlite3* db, std::string& why) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &st, nullptr);
        if (rc != SQLITE_OK) return classify(rc);
        rc = sqlite3_step(st);
        Result r = Result::Ok;
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            std::string answer = text ? reinterpret_cast<const char*>(text) : "no answer";
            if (answer != "ok") {
                r = Result::Damaged;
                why = answer;
            }
        } else {
            r = classify(rc);
        }
        sqlite3_finalize(st);
        return r;
    }

    // The kv table must be the one the game creates: a table (not a view),
    // "key" text and the only primary key, so that a write replaces the row,
    // and "value" with no declared type and no NOT NULL, so that numbers stay
    // numbers and a NaN (kept as NULL) can be written; no index but the
    // primary key's and no trigger. Anything else would take writes and then
    // lose them. No kv at all is fine: it gets made.
    static Result checkSchema(sqlite3* db, bool& missing, std::string& why) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = 'kv' COLLATE NOCASE", -1, &st,
                                    nullptr);
        if (rc != SQLITE_OK) return classify(rc);
        std::string type;
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW && sqlite3_column_text(st, 0)) type = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return classify(rc);
        missing = rc == SQLITE_DONE;
        if (missing) return Result::Ok;
        if (type != "table") {
            why = "kv is a " + type + ", not a table";
            return Result::Damaged;
        }
        rc = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('kv')", -1, &st, nullptr);
        if (rc != SQLITE_OK) return classify(rc);
        int columns = 0;
        bool keyOk = false, valueOk = false;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            ++columns;
            auto text = [&](int i) {
                const unsigned char* t = sqlite3_column_text(st, i);
                return std::string(t ? reinterpret_cast<const char*>(t) : "");
            };
            std::string name = text(0), declared = text(1);
            std::transform(declared.begin(), declared.end(), declared.begin(), [](unsigned char c) { return std::toupper(c); });
            const int notNull = sqlite3_column_int(st, 2), pk = sqlite3_column_int(st, 3);
            if (name == "key") keyOk = declared == "TEXT" && pk == 1;
            if (name == "value") valueOk = declared.empty() && notNull == 0 && pk == 0;
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return classify(rc);
        if (columns != 2 || !keyOk || !valueOk) {
            why = "the kv table is not laid out as a store (key TEXT PRIMARY KEY, value)";
            return Result::Damaged;
        }
        // Nothing may act on a write behind the game's back: another unique
        // index makes a write fail or (with a replace) delete another key,
        // and a trigger can drop or change what is written. Only the primary
        // key's own index is ours.
        rc = sqlite3_prepare_v2(db,
                                "SELECT 'an index ' || name FROM pragma_index_list('kv') WHERE origin <> 'pk' "
                                "UNION ALL SELECT 'a trigger ' || name FROM sqlite_master "
                                "WHERE type = 'trigger' AND tbl_name = 'kv' COLLATE NOCASE LIMIT 1",
                                -1, &st, nullptr);
        if (rc != SQLITE_OK) return classify(rc);
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            why = "the kv table has " + std::string(t ? reinterpret_cast<const char*>(t) : "something") +
                  " of someone else's making";
        }
        sqlite3_finalize(st);
        if (rc == SQLITE_ROW) return Result::Damaged;
        if (rc != SQLITE_DONE) return classify(rc);
        return Result::Ok;
    }

    static Result load(sqlite3* db, KeyValueStore& store) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM kv ORDER BY key", -1, &st, nullptr);
        // A kv table without the expected columns is not a store we can read.
        if (rc != SQLITE_OK) return (rc & 0xff) == SQLITE_ERROR ? Result::Damaged : classify(rc);
        int skipped = 0;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* key = sqlite3_column_text(st, 0);
            if (!key) { ++skipped; continue; }
            KeyValueStore::Value v;
            switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 i = sqlite3_column_int64(st, 1);
                v.i = i > INT_MAX ? INT_MAX : i < INT_MIN ? INT_MIN : static_cast<int>(i);
                break;
            }
            case SQLITE_FLOAT:
                v.type = KeyValueStore::Value::Type::Float;
                v.f = static_cast<float>(sqlite3_column_double(st, 1));
                break;
            case SQLITE_NULL:  // SQLite keeps a NaN as NULL
                v.type = KeyValueStore::Value::Type::Float;
                v.f = std::numeric_limits<float>::quiet_NaN();
                break;
            default:  // text or blob: not written by the game
                ++skipped;
                continue;
            }
            const auto length = static_cast<uint32_t>(sqlite3_column_bytes(st, 0));
            store.loaded_.push_back({static_cast<uint32_t>(store.loadedKeys_.size()), length, v});
            store.loadedKeys_.append(reinterpret_cast<const char*>(key), length);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return classify(rc);
        store.loaded_.shrink_to_fit();
        // The table is kept in key order, which is byte order; sort only if
        // it was not (a key collation of someone else's making).
        auto byKey = [&](const LoadedEntryRef& a, const LoadedEntryRef& b) { return store.keyOf(a) < store.keyOf(b); };
        if (!std::is_sorted(store.loaded_.begin(), store.loaded_.end(), byKey))
            std::stable_sort(store.loaded_.begin(), store.loaded_.end(), byKey);
        if (skipped > 0)
            std::fprintf(stderr, "store: ignored %d entries that hold no number in %s\n", skipped,
                         store.path_.c_str());
        return Result::Ok;
    }
    static int prepare(sqlite3* db, const char* sql, sqlite3_stmt** st) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr);
    }

    static Result open(const std::string& path, KeyValueStore& store) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOneThreadOnly,
                                 nullptr);
        if (rc != SQLITE_OK) {
            reportError(path, "cannot open", db, rc);
            sqlite3_close(db);
            return classify(rc);
        }
        store.db_ = db;
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kOpenBusyMillis);
        const char* step = "cannot set up";
        std::string why;  // when the check itself names the fault
        rc = sqlite3_exec(db, kConnectionSql, nullptr, nullptr, nullptr);
        Result r = rc == SQLITE_OK ? Result::Ok : classify(rc);
        if (r == Result::Ok) {
            step = "integrity check failed for";
            r = integrityCheck(db, why);
        }
        bool missing = false;
        if (r == Result::Ok) {
            step = "no store table of ours in";
            r = checkSchema(db, missing, why);
        }
        if (r == Result::Ok) {
            step = "cannot set up";
            rc = sqlite3_exec(db, kJournalSql, nullptr, nullptr, nullptr);
            r = rc == SQLITE_OK ? Result::Ok : classify(rc);
        }
        if (r == Result::Ok && missing) {
            step = "cannot create the table in";
            rc = sqlite3_exec(db, kCreateSql, nullptr, nullptr, nullptr);
            r = rc == SQLITE_OK ? Result::Ok : classify(rc);
        }
        if (r == Result::Ok) {
            step = "cannot read";
            r = load(db, store);
        }
        if (r == Result::Ok) {
            step = "cannot prepare statements for";
            rc = prepare(db, "BEGIN IMMEDIATE", &store.begin_);
            if (rc == SQLITE_OK) rc = prepare(db, "COMMIT", &store.commit_);
            if (rc == SQLITE_OK) rc = prepare(db, "ROLLBACK", &store.rollback_);
            // An upsert changes the key's own row and never deletes another.
            if (rc == SQLITE_OK)
                rc = prepare(db,
                             "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                             &store.upsert_);
            r = rc == SQLITE_OK ? Result::Ok : classify(rc);
        }
        if (r != Result::Ok) {
            if (why.empty())
                reportError(path, step, db, rc);
            else
                std::fprintf(stderr, "store: %s %s: %s\n", step, path.c_str(), why.c_str());
            close(store);
            return r;
        }
        // From here on a flush never waits for another program's lock.
        sqlite3_busy_timeout(db, 0);
        sqlite3_wal_hook(db, &KeyValueStore::onWalCommit, &store);
        return r;
    }

    static void close(KeyValueStore& store) {
        // Its connection goes first: the last one closing cleans up the WAL.
        store.checkpointer_.reset();
        sqlite3_close(store.checkpointDb_);
        store.checkpointDb_ = nullptr;
        for (sqlite3_stmt** st : {&store.begin_, &store.commit_, &store.rollback_, &store.upsert_}) {
            sqlite3_finalize(*st);
            *st = nullptr;
        }
        sqlite3_close(store.db_);
        store.db_ = nullptr;
        store.loaded_.clear();
        store.loadedKeys_.clear();
        store.added_.clear();
        store.pending_.clear();
    }
};

KeyValueStore::KeyValueStore() = default;

// After each commit: a long WAL wakes the checkpoint thread, started the
// first time it is needed (most sessions never write that much).
int KeyValueStore::onWalCommit(void* self, sqlite3*, const char*, int walPages) {
    auto* store = static_cast<KeyValueStore*>(self);
    if (walPages < kCheckpointPages) return SQLITE_OK;
    if (!store->checkpointer_)
        store->checkpointer_ = std::make_unique<Checkpointer>(std::exchange(store->checkpointDb_, nullptr));
    store->checkpointer_->request();
    return SQLITE_OK;
}

std::unique_ptr<KeyValueStore> KeyValueStore::openInDirectory(const std::string& directory) {
    auto refuse = [](const std::string& why) {
        std::fprintf(stderr, "store: %s\n", why.c_str());
        return nullptr;
    };
    if (std::string why = dataFolderTrouble(directory); !why.empty()) return refuse(why);
    MadeFolders made;
    const std::error_code ec = made.make(directory);
    std::error_code isDir;
    if (!fs::is_directory(directory, isDir)) return refuse(folderCreationTrouble(directory, ec ? ec : isDir));
    std::unique_ptr<KeyValueStore> store(new KeyValueStore);
    const FolderClaim::Result claimed = store->claim_.claim(directory);
    if (claimed != FolderClaim::Result::Held) {
        reportClaim(claimed, store->claim_, directory);
        return nullptr;
    }
    if (std::string why = storeFileTrouble(store->claim_.descriptor(), directory); !why.empty()) return refuse(why);
    store->directory_ = directory;
    store->path_ = (fs::path(directory) / kFileName).string();
    StoreOpener::Result r = StoreOpener::open(store->path_, *store);
    if (r == StoreOpener::Result::Damaged) {
        std::string aside = moveAside(store->path_);
        if (aside.empty()) {
            std::fprintf(stderr, "store: %s is damaged and cannot be moved aside; not touching it\n",
                         store->path_.c_str());
            return nullptr;
        }
        std::fprintf(stderr, "store: %s could not be read; kept it as %s and started an empty store\n",
                     store->path_.c_str(), aside.c_str());
        r = StoreOpener::open(store->path_, *store);
    }
    if (r != StoreOpener::Result::Ok) return nullptr;
    // The checkpoint thread's connection is opened now, with the game's,
    // so that both are checked to be the claimed folder's store. SQLite
    // opens the journal by its name at a connection's first read: that
    // read is made now too, or a folder moved later would give the thread
    // another store's journal.
    if (sqlite3_open_v2(store->path_.c_str(), &store->checkpointDb_, SQLITE_OPEN_READWRITE | kOneThreadOnly,
                        nullptr) != SQLITE_OK ||
        sqlite3_exec(store->checkpointDb_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
        sqlite3_close(store->checkpointDb_);
        store->checkpointDb_ = nullptr;
    }
    // The store was opened by its path: a folder put in the claimed one's
    // place meanwhile would be used unclaimed.
    store->file_ = FileIdentity::of(store->path_);
    if (!store->claim_.isAt(directory) || !store->file_ ||
        store->file_ != FileIdentity::inFolder(store->claim_.descriptor(), kFileName))
        return refuse("the data folder " + directory + " was replaced while the game opened its store; not using it");
    made.keep();
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::inMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore);
}

KeyValueStore::~KeyValueStore() {
    if (db_) {
        checkpointer_.reset();
        flush();
        if (!pending_.empty()) reportLostWrites();
        endTrouble(true);
        StoreOpener::close(*this);
    }
    // The claim goes last, with the members: the next game may have the
    // folder once this one is done with it.
}

namespace {
ProcessWide<KeyValueStore> sharedStore([] {
    std::string dir = KeyValueStore::defaultDataDirectory();
    auto store = KeyValueStore::openInDirectory(dir);
    if (store) return store;
    std::fprintf(stderr, "store: no store in %s; settings and records are kept in memory for this run\n",
                 dir.c_str());
    return KeyValueStore::inMemory();
});
}  // namespace

KeyValueStore& KeyValueStore::shared() { return sharedStore.get(); }
void KeyValueStore::setShared(std::unique_ptr<KeyValueStore> store) { sharedStore.set(std::move(store)); }

std::string KeyValueStore::defaultDataDirectory() {
    // Relative values of XDG_DATA_HOME are to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "velmora").string();
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw && pw->pw_dir ? pw->pw_dir : ".";
    }
    return (fs::path(home) / ".local" / "share" / "velmora").string();
}

KeyValueStore::Slot KeyValueStore::findSlot(std::string_view key) {
    auto it = std::lower_bound(loaded_.begin(), loaded_.end(), key,
                               [&](const LoadedEntry& e, std::string_view k) { return keyOf(e) < k; });
    if (it != loaded_.end() && keyOf(*it) == key) return {keyOf(*it), &it->value};
    auto added = added_.find(key);
    if (added == added_.end()) return {};
    return {added->first, &added->second};
}

const KeyValueStore::Value* KeyValueStore::find(std::string_view key) const {
    return const_cast<KeyValueStore*>(this)->findSlot(key).value;
}

bool KeyValueStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

int KeyValueStore::getIntegerForKey(std::string_view key, int defaultValue) const {
    const Value* v = find(key);
    if (!v) return defaultValue;
    return v->type == Value::Type::Integer ? v->i : saturatingInt(v->f);
}

float KeyValueStore::getFloatForKey(std::string_view key, float defaultValue) const {
    const Value* v = find(key);
    if (!v) return defaultValue;
    return v->type == Value::Type::Float ? v->f : static_cast<float>(v->i);
}

void KeyValueStore::setIntegerForKey(std::string_view key, int value) {
    Value v;
    v.i = value;
    write(key, v);
}

void KeyValueStore::setFloatForKey(std::string_view key, float value) {
    Value v;
    v.type = Value::Type::Float;
    v.f = value;
    write(key, v);
}

void KeyValueStore::write(std::string_view key, const Value& v) {
    Slot slot = findSlot(key);
    if (!slot.value) {
        auto it = added_.emplace(std::string(key), v).first;
        slot = {it->first, &it->second};
    } else {
        Value& old = *slot.value;
        bool same = old.type == v.type &&
                    (v.type == Value::Type::Integer ? old.i == v.i
                                                    : std::bit_cast<uint32_t>(old.f) == std::bit_cast<uint32_t>(v.f));
        if (same) return;
        bool pending = old.pending;
        old = v;
        old.pending = pending;
    }
    if (!slot.value->pending) {
        slot.value->pending = true;
        pending_.push_back(slot);
    }
}

bool KeyValueStore::commitPending() {
    std::unique_lock<std::mutex> checkpointing;
    if (checkpointer_) {
        checkpointing = std::unique_lock(checkpointer_->commitLock(), std::try_to_lock);
        if (!checkpointing) return false;  // a few milliseconds at most: the next flush or frame writes them
    }
    auto run = [](sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc;
    };
    int rc = run(begin_);
    for (size_t i = 0; rc == SQLITE_DONE && i < pending_.size(); ++i) {
        const auto& [key, v] = pending_[i];
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (v->type == Value::Type::Integer)
            sqlite3_bind_int(upsert_, 2, v->i);
        else
            sqlite3_bind_double(upsert_, 2, v->f);
        rc = run(upsert_);
    }
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_DONE) rc = run(commit_);
    if (rc == SQLITE_DONE) return true;
    if (!sqlite3_get_autocommit(db_)) run(rollback_);
    lastFailedFlush_ = std::chrono::steady_clock::now();
    ++failedFlushes_;
    if (!troubled_) {
        troubled_ = true;
        troubleStart_ = lastFailedFlush_;
        failedFlushes_ = 1;
        std::string why = lostFolder();
        if (why.empty() && (rc & 0xff) != SQLITE_BUSY) why = storageTrouble(path_);
        std::fprintf(stderr, "store: cannot write %s: %s%s%s%s (kept in memory; will retry)\n", path_.c_str(),
                     why.c_str(), why.empty() ? "" : " (", sqlite3_errstr(rc), why.empty() ? "" : ")");
    }
    return false;
}

void KeyValueStore::endTrouble(bool closing) {
    if (!troubled_ || !pending_.empty()) return;
    if (!closing && std::chrono::steady_clock::now() - lastFailedFlush_ < kTroubleQuiet) return;
    troubled_ = false;
    const double seconds = std::chrono::duration<double>(lastFailedFlush_ - troubleStart_).count();
    std::fprintf(stderr,
                 "store: %s is written again; %d tries to write failed over %.1f s, and nothing was lost\n",
                 path_.c_str(), failedFlushes_, seconds);
}

void KeyValueStore::flush() {
    if (pending_.empty() || batchDepth_ > 0) return;
    if (db_ && !commitPending()) return;
    for (auto& [key, value] : pending_) value->pending = false;
    pending_.clear();
    endTrouble(false);
}

void KeyValueStore::retryPendingWrites() {
    if (pending_.empty()) {
        if (troubled_) endTrouble(false);
        return;
    }
    // After a database error (another program's lock) only a few times a second.
    if (troubled_ && std::chrono::steady_clock::now() - lastFailedFlush_ < kRetryInterval) return;
    flush();
}

bool KeyValueStore::finishWrites(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    flush();
    while (!pending_.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        flush();
    }
    if (!pending_.empty()) {
        reportLostWrites();
        return false;
    }
    endTrouble(true);
    if (std::string lost = lostFolder(); !lost.empty()) {
        std::fprintf(stderr, "store: %s: the settings and records of this run are not in it\n", lost.c_str());
        return false;
    }
    return true;
}

std::string KeyValueStore::lostFolder() const {
    if (!db_) return {};
    if (!claim_.isAt(directory_)) return "the data folder " + directory_ + " was removed or moved while the game ran";
    if (FileIdentity::of(path_) != file_) return "the store file " + path_ + " was removed or replaced while the game ran";
    return {};
}

std::string KeyValueStore::storeFileWrittenBy(const std::string& directory, const std::string& path) {
    const auto folder = FileIdentity::of(directory);
    if (!folder) return {};  // no folder yet, so no store file in it either
    // The file itself, where there is one (through any link to it) ...
    const auto file = FileIdentity::of(path);
    // ... and the name a write would create, where there is none.
    const fs::path landing = followLinks(path);
    const auto landingFolder = FileIdentity::of(landing.parent_path().empty() ? "." : landing.parent_path().string());
    for (const char* suffix : kFileSuffixes) {
        const std::string name = std::string(kFileName) + suffix;
        const std::string storeFile = (fs::path(directory) / name).string();
        const auto existing = FileIdentity::of(storeFile);
        if ((file && existing && file == existing) || (landingFolder == folder && landing.filename() == name))
            return storeFile;
    }
    return {};
}

void KeyValueStore::reportLostWrites() {
    if (reportedLostWrites_) return;
    reportedLostWrites_ = true;
    std::fprintf(stderr, "store: %zu changed settings or records could not be saved to %s and are lost\n",
                 pending_.size(), path_.c_str());
}

}  // namespace eng
