#include "engine/platform/key_value_store.h"

#include <sqlite3.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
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
#include <string_view>
#include <utility>

#include "engine/platform/file_identity.h"
#include "engine/platform/folder_claim.h"
#include "engine/platform/process_wide.h"
#include "engine/platform/store_folder.h"
#include "engine/resources/load_report.h"

namespace eng {

namespace fs = std::filesystem;
using namespace store_folder;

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
// The WAL is kept short: the thread is woken once it holds kCheckpointPages
// pages, and once copied it is cut back to that length. So a store needs
// about 0.3 MB of free space beyond its own size (the WAL's pages and the
// index SQLite keeps beside it), whatever the game writes, and a disk that
// fills up still leaves the WAL that long at most.
//
// The journal mode is set only once the file has passed its checks, so that
// a file set aside is kept exactly as it was found.
constexpr int kCheckpointPages = 64;
// Each WAL page takes a 24-byte header besides its 4096 bytes; the file has
// a 32-byte header of its own.
constexpr int kWalLimitBytes = 32 + kCheckpointPages * (4096 + 24);
// How each connection works: the game's and the checkpoint thread's.
const std::string kConnectionSql = "PRAGMA synchronous=NORMAL;"
                                   "PRAGMA wal_autocheckpoint=0;"
                                   "PRAGMA journal_size_limit=" + std::to_string(kWalLimitBytes) + ";";
constexpr const char* kJournalSql = "PRAGMA journal_mode=WAL;";
constexpr const char* kCreateSql =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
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

// Whether the SQL that made a table declares a CHECK constraint: the word
// outside quoted texts and names and outside comments.
bool declaresCheck(std::string_view sql) {
    auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; };
    for (size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        size_t skipTo = std::string_view::npos;
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            // A doubled quote inside reads as two quoted runs, which is the same here.
            const size_t close = sql.find(c == '[' ? ']' : c, i + 1);
            skipTo = close == std::string_view::npos ? sql.size() : close + 1;
        } else if (sql.substr(i, 2) == "--") {
            skipTo = std::min(sql.find('\n', i), sql.size());
        } else if (sql.substr(i, 2) == "/*") {
            const size_t close = sql.find("*/", i + 2);
            skipTo = close == std::string_view::npos ? sql.size() : close + 2;
        } else if (wordChar(c)) {
            size_t end = i;
            while (end < sql.size() && wordChar(sql[end])) ++end;
            std::string word(sql.substr(i, end - i));
            std::transform(word.begin(), word.end(), word.begin(), [](unsigned char ch) { return std::toupper(ch); });
            if (word == "CHECK") return true;
            skipTo = end;
        }
        i = skipTo == std::string_view::npos ? i + 1 : skipTo;
    }
    return false;
}

// The number a text reads as, whole: an integer where it is written as one
// and fits in 64 bits, else a real ("30.0", "1.0e+20"); any other value as
// it is. What a typed column of text made of the game's numbers.
void textAsNumber(sqlite3_context* context, int, sqlite3_value** args) {
    sqlite3_value* value = args[0];
    if (sqlite3_value_type(value) == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const char* end = text + sqlite3_value_bytes(value);
        long long whole = 0;
        double real = 0;
        if (const auto r = std::from_chars(text, end, whole); r.ec == std::errc() && r.ptr == end)
            return sqlite3_result_int64(context, whole);
        if (const auto r = std::from_chars(text, end, real); r.ec == std::errc() && r.ptr == end && !std::isnan(real))
            return sqlite3_result_double(context, real);
    }
    sqlite3_result_value(context, value);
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
    // Damaged: the file cannot be read as a database. Foreign: it reads,
    // but its table is not laid out as the game's store.
    enum class Result { Ok, Damaged, Foreign, Failed };
    using LoadedEntryRef = KeyValueStore::LoadedEntry;

    // SQLite's words alone ("unable to open database file", "disk I/O
    // error") do not say what to do, so the folder is looked at first.
    static std::string errorText(const std::string& path, const char* what, sqlite3* db, int rc) {
        const std::string sqliteSays = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        const std::string why = storageTrouble(path, db ? sqlite3_system_errno(db) : 0);
        if (why.empty()) return std::string(what) + " " + path + ": " + sqliteSays;
        return std::string(what) + " " + path + ": " + why + " (" + sqliteSays + ")";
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

    // The kv table must be laid out as the game's: a table (not a view),
    // "key" text and the only primary key, so that a write replaces the row,
    // and "value" with no NOT NULL, so that a NaN (kept as NULL) can be
    // written; no index but the primary key's and no trigger. Anything else
    // would take writes and then lose them. No kv at all is fine: it gets
    // made. A "value" declared with a type (a table a player made with a
    // script of their own) is the game's too, but would turn the numbers
    // written into its type: `retyped` says so, and the table is then made
    // over as the game's (see adopt()).
    static Result checkSchema(sqlite3* db, bool& missing, bool& retyped, std::string& why) {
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
            return Result::Foreign;
        }
        // Generated columns too, which a plain table_info leaves out.
        rc = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_xinfo('kv')", -1, &st, nullptr);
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
            if (name == "value") {
                valueOk = notNull == 0 && pk == 0;
                retyped = !declared.empty();
            }
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return classify(rc);
        if (columns != 2 || !keyOk || !valueOk) {
            why = "its kv table is not (key TEXT PRIMARY KEY, value)";
            return Result::Foreign;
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
            why = "its kv table has " + std::string(t ? reinterpret_cast<const char*>(t) : "something") +
                  " of someone else's making";
        }
        sqlite3_finalize(st);
        if (rc == SQLITE_ROW) return Result::Foreign;
        if (rc != SQLITE_DONE) return classify(rc);
        // A CHECK refuses the writes it does not like ("constraint
        // failed"), and the game would lose every record it tries. A
        // default, a collation or a conflict clause refuses nothing.
        rc = sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'kv' COLLATE NOCASE",
                                -1, &st, nullptr);
        if (rc != SQLITE_OK) return classify(rc);
        rc = sqlite3_step(st);
        const unsigned char* sql = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
        const bool checked = sql && declaresCheck(reinterpret_cast<const char*>(sql));
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return classify(rc);
        if (checked) {
            why = "its kv table has a CHECK constraint of someone else's making, which would refuse some of the game's "
                  "writes";
            return Result::Foreign;
        }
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

    // Makes the kv table over as the game's own, keeping every key: its
    // numbers as numbers, where a typed column had turned them into text
    // (a text that reads whole as a number, integer or real, is that
    // number) or into reals (a whole number, which every int is, comes back
    // an integer).
    static int adopt(sqlite3* db) {
        const int rc = sqlite3_create_function(db, "velmora_number", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                               textAsNumber, nullptr, nullptr);
        if (rc != SQLITE_OK) return rc;
        return sqlite3_exec(
            db,
            "BEGIN IMMEDIATE;"
            "CREATE TABLE kv_adopted(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
            "INSERT INTO kv_adopted(key, value) SELECT key, CASE"
            " WHEN typeof(value) = 'text' THEN velmora_number(value)"
            " WHEN typeof(value) = 'real' AND value = CAST(value AS INTEGER) AND abs(value) < 2147483648.0"
            "  THEN CAST(value AS INTEGER)"
            " ELSE value END FROM kv;"
            "DROP TABLE kv;"
            "ALTER TABLE kv_adopted RENAME TO kv;"
            "COMMIT;",
            nullptr, nullptr, nullptr);
    }

    // Opens the file at `path` into `store`; when it cannot, says why in
    // `failure` (Damaged and Foreign too, for the message that sets it aside).
    static Result open(const std::string& path, KeyValueStore& store, std::string& failure) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOneThreadOnly,
                                 nullptr);
        if (rc != SQLITE_OK) {
            failure = errorText(path, "cannot open", db, rc);
            sqlite3_close(db);
            return classify(rc);
        }
        store.db_ = db;
        // A store file this user may not write is opened for reading only;
        // such a store could keep nothing, and reading it in WAL mode would
        // leave a journal and an index beside it. Refused before the first
        // read, with nothing made.
        if (sqlite3_db_readonly(db, "main") == 1) {
            const std::string why = storageTrouble(path);
            failure = "cannot open " + path + ": " + (why.empty() ? "the file is open for reading only" : why);
            close(store);
            return Result::Failed;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kOpenBusyMillis);
        const char* step = "cannot set up";
        std::string why;  // when the check itself names the fault
        rc = sqlite3_exec(db, kConnectionSql.c_str(), nullptr, nullptr, nullptr);
        Result r = rc == SQLITE_OK ? Result::Ok : classify(rc);
        if (r == Result::Ok) {
            step = "integrity check failed for";
            r = integrityCheck(db, why);
        }
        bool missing = false, retyped = false;
        if (r == Result::Ok) {
            step = "no store table of ours in";
            r = checkSchema(db, missing, retyped, why);
        }
        if (r == Result::Ok && retyped) {
            step = "cannot make the table over in";
            rc = adopt(db);
            r = rc == SQLITE_OK ? Result::Ok : classify(rc);
            // Something else of the player's hangs on the table (a view on
            // it): the file is not the game's to make over, and is kept as
            // it was found (its journal mode is set only after this).
            if ((rc & 0xff) == SQLITE_ERROR) {
                why = std::string("its kv table cannot be made over as the game's (") + sqlite3_errmsg(db) + ")";
                r = Result::Foreign;
            }
            if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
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
            failure = why.empty() ? errorText(path, step, db, rc) : std::string(step) + " " + path + ": " + why;
            if (r == Result::Foreign) failure = why;
            close(store);
            return r;
        }
        // From here on a flush never waits for another program's lock.
        sqlite3_busy_timeout(db, 0);
        sqlite3_wal_hook(db, &KeyValueStore::onWalCommit, &store);
        // A journal an earlier game left long (one killed, or one whose
        // disk filled up) is folded into the store and cut back now, so
        // that it takes no space from this game's writes.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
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

std::string KeyValueStore::troubleBeforeOpening(const std::string& directory) { return dataFolderTrouble(directory); }

std::unique_ptr<KeyValueStore> KeyValueStore::openInDirectory(const std::string& directory, std::string* failure) {
    auto refuse = [failure](const std::string& why) {
        if (failure)
            *failure = why;
        else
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
    if (claimed != FolderClaim::Result::Held) return refuse(claimTrouble(claimed, store->claim_, directory));
    const int folder = store->claim_.descriptor();
    if (std::string why = storeFileTrouble(folder, directory); !why.empty()) return refuse(why);
    store->directory_ = directory;
    store->path_ = (fs::path(directory) / kFileName).string();
    std::string why;
    StoreOpener::Result r = StoreOpener::open(store->path_, *store, why);
    if (r == StoreOpener::Result::Damaged || r == StoreOpener::Result::Foreign) {
        std::string aside = moveAside(store->path_);
        if (aside.empty())
            return refuse(store->path_ + " is damaged and cannot be moved aside; not touching it");
        if (r == StoreOpener::Result::Foreign)
            std::fprintf(stderr, "store: %s is not laid out as the game's store (%s); kept it as %s and started an empty store\n",
                         store->path_.c_str(), why.c_str(), aside.c_str());
        else
            std::fprintf(stderr, "store: %s\nstore: %s could not be read; kept it as %s and started an empty store\n",
                         why.c_str(), store->path_.c_str(), aside.c_str());
        r = StoreOpener::open(store->path_, *store, why);
    }
    if (r != StoreOpener::Result::Ok) return refuse(why);
    // The checkpoint thread's connection is opened now, with the game's,
    // so that both are checked to be the claimed folder's store. SQLite
    // opens the journal by its name at a connection's first read: that
    // read is made now too, or a folder moved later would give the thread
    // another store's journal.
    if (sqlite3_open_v2(store->path_.c_str(), &store->checkpointDb_, SQLITE_OPEN_READWRITE | kOneThreadOnly,
                        nullptr) != SQLITE_OK ||
        sqlite3_exec(store->checkpointDb_, (kConnectionSql + "SELECT count(*) FROM sqlite_master").c_str(), nullptr,
                     nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(store->checkpointDb_);
        store->checkpointDb_ = nullptr;
    }
    // The store was opened by its path: a folder put in the claimed one's
    // place meanwhile would be used unclaimed, and a link put in the store
    // file's would be another folder's store.
    store->file_ = FileIdentity::of(store->path_);
    if (!store->claim_.isAt(directory) || !store->file_ || store->file_ != FileIdentity::inFolder(folder, kFileName))
        return refuse("the data folder " + directory + " was replaced while the game opened its store; not using it");
    if (std::string late = storeFileTrouble(folder, directory); !late.empty()) return refuse(late);
    // The journals now open beside the store: the ones to take away if the
    // store file is replaced under the game (see dropJournals()).
    for (size_t i = 0; i < std::size(store->journals_); ++i)
        store->journals_[i] = FileIdentity::inFolder(folder, std::string(kFileName) + kJournalSuffixes[i]);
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
        const bool replaced = storeReplaced();
        StoreOpener::close(*this);
        if (replaced) dropJournals();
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

bool KeyValueStore::storeReplaced() const {
    return db_ && FileIdentity::inFolder(claim_.descriptor(), kFileName) != file_;
}

void KeyValueStore::dropJournals() {
    const int folder = claim_.descriptor();
    for (size_t i = 0; i < std::size(journals_); ++i) {
        const std::string name = std::string(kFileName) + kJournalSuffixes[i];
        if (journals_[i] && FileIdentity::inFolder(folder, name) == journals_[i]) ::unlinkat(folder, name.c_str(), 0);
    }
}

bool KeyValueStore::foldJournal() {
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

bool KeyValueStore::commitPending() {
    std::unique_lock<std::mutex> checkpointing;
    if (checkpointer_) {
        checkpointing = std::unique_lock(checkpointer_->commitLock(), std::try_to_lock);
        if (!checkpointing) return false;  // a few milliseconds at most: the next flush or frame writes them
    }
    // A store file replaced under the game is another store now: this
    // game's journal is taken away at once and nothing more is written, so
    // that no later open applies it to the file that has the name now.
    if (!detached_ && storeReplaced()) {
        detached_ = true;
        dropJournals();
    }
    if (detached_) return false;  // said at the end of the run, with what became of the file
    auto run = [](sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc;
    };
    auto commit = [&] {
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
        if (rc != SQLITE_DONE && !sqlite3_get_autocommit(db_)) run(rollback_);
        return rc;
    };
    int rc = commit();
    // A full disk, or a file grown to the size this process may write:
    // what the WAL holds goes into the store file, the WAL is cut back, and
    // the writes are tried once more in the space that freed.
    const int primary = rc & 0xff;
    if ((primary == SQLITE_FULL || primary == SQLITE_IOERR) && foldJournal()) rc = commit();
    if (rc == SQLITE_DONE) return true;
    lastFailedFlush_ = std::chrono::steady_clock::now();
    ++failedFlushes_;
    if (!troubled_) {
        troubled_ = true;
        troubleStart_ = lastFailedFlush_;
        failedFlushes_ = 1;
        std::string why = lostFolder();
        if (why.empty() && (rc & 0xff) != SQLITE_BUSY) why = storageTrouble(path_, sqlite3_system_errno(db_));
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
    // Writes that went to a store file replaced since are not waited for:
    // no later game would read them.
    while (!pending_.empty() && !detached_ && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        flush();
    }
    const std::string lost = lostFolder();
    if (!lost.empty()) {
        std::fprintf(stderr, "store: %s: the settings and records of this run are not in it\n", lost.c_str());
        reportedLostWrites_ = true;  // that says it all
    }
    if (!pending_.empty()) {
        reportLostWrites();
        return false;
    }
    endTrouble(true);
    return lost.empty();
}

std::string KeyValueStore::lostFolder() const {
    if (!db_) return {};
    if (!claim_.isAt(directory_)) return "the data folder " + directory_ + " was removed or moved while the game ran";
    if (FileIdentity::of(path_) != file_) return "the store file " + path_ + " was removed or replaced while the game ran";
    return {};
}

void KeyValueStore::reportLostWrites() {
    if (reportedLostWrites_) return;
    reportedLostWrites_ = true;
    std::fprintf(stderr, "store: %zu changed settings or records could not be saved to %s and are lost\n",
                 pending_.size(), path_.c_str());
}

}  // namespace eng
