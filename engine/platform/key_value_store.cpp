#include "engine/platform/key_value_store.h"

#include <sqlite3.h>
#include <pwd.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/platform/process_wide.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Journal in WAL mode with synchronous=NORMAL: a commit is one append to the
// WAL (no fsync), which the kernel keeps once write() returns, so a flushed
// value survives the game being killed at any moment; WAL frames carry
// checksums, so a torn append is simply ignored on the next open. Only a power
// loss can drop the last few flushes, and even that cannot corrupt the file.
constexpr const char* kSetupSql =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;";
constexpr const char* kCreateSql =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID;";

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

}  // namespace

// Opening and reading the file; kept apart from the store's everyday work.
struct StoreOpener {
    enum class Result { Ok, Damaged, Failed };

    static void reportError(const std::string& path, const char* what, sqlite3* db, int rc) {
        std::fprintf(stderr, "store: %s %s: %s\n", what, path.c_str(),
                     db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }

    static Result classify(int rc) { return isDamaged(rc) ? Result::Damaged : Result::Failed; }

    static Result integrityCheck(sqlite3* db) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &st, nullptr);
        if (rc != SQLITE_OK) return classify(rc);
        rc = sqlite3_step(st);
        Result r = Result::Ok;
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            if (!text || std::string_view(reinterpret_cast<const char*>(text)) != "ok") r = Result::Damaged;
        } else {
            r = classify(rc);
        }
        sqlite3_finalize(st);
        return r;
    }

    static Result load(sqlite3* db, KeyValueStore& store) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &st, nullptr);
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
            store.values_.emplace(reinterpret_cast<const char*>(key), v);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return classify(rc);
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
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            reportError(path, "cannot open", db, rc);
            sqlite3_close(db);
            return classify(rc);
        }
        store.db_ = db;
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        const char* step = "cannot set up";
        rc = sqlite3_exec(db, kSetupSql, nullptr, nullptr, nullptr);
        Result r = rc == SQLITE_OK ? Result::Ok : classify(rc);
        if (r == Result::Ok) {
            step = "integrity check failed for";
            r = integrityCheck(db);
        }
        if (r == Result::Ok) {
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
            if (rc == SQLITE_OK) rc = prepare(db, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", &store.upsert_);
            r = rc == SQLITE_OK ? Result::Ok : classify(rc);
        }
        if (r != Result::Ok) {
            reportError(path, step, db, rc);
            close(store);
        }
        return r;
    }

    static void close(KeyValueStore& store) {
        for (sqlite3_stmt** st : {&store.begin_, &store.commit_, &store.rollback_, &store.upsert_}) {
            sqlite3_finalize(*st);
            *st = nullptr;
        }
        sqlite3_close(store.db_);
        store.db_ = nullptr;
        store.values_.clear();
        store.pending_.clear();
    }
};

std::unique_ptr<KeyValueStore> KeyValueStore::openInDirectory(const std::string& directory) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (!fs::is_directory(directory, ec)) {
        std::fprintf(stderr, "store: cannot create the data directory %s\n", directory.c_str());
        return nullptr;
    }
    std::unique_ptr<KeyValueStore> store(new KeyValueStore);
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
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::inMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore);
}

KeyValueStore::~KeyValueStore() {
    if (db_) {
        flush();
        StoreOpener::close(*this);
    }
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

const KeyValueStore::Value* KeyValueStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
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
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), v).first;
    } else {
        Value& old = it->second;
        bool same = old.type == v.type &&
                    (v.type == Value::Type::Integer ? old.i == v.i
                                                    : std::bit_cast<uint32_t>(old.f) == std::bit_cast<uint32_t>(v.f));
        if (same) return;
        bool pending = old.pending;
        old = v;
        old.pending = pending;
    }
    if (!it->second.pending) {
        it->second.pending = true;
        pending_.push_back(&*it);
    }
}

bool KeyValueStore::commitPending() {
    auto run = [](sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc;
    };
    int rc = run(begin_);
    for (size_t i = 0; rc == SQLITE_DONE && i < pending_.size(); ++i) {
        const auto& [key, v] = *pending_[i];
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (v.type == Value::Type::Integer)
            sqlite3_bind_int(upsert_, 2, v.i);
        else
            sqlite3_bind_double(upsert_, 2, v.f);
        rc = run(upsert_);
    }
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_DONE) rc = run(commit_);
    if (rc == SQLITE_DONE) return true;
    if (!sqlite3_get_autocommit(db_)) run(rollback_);
    if (!reportedFlushError_) {
        std::fprintf(stderr, "store: cannot write %s: %s (will retry)\n", path_.c_str(), sqlite3_errstr(rc));
        reportedFlushError_ = true;
    }
    return false;
}

void KeyValueStore::flush() {
    if (pending_.empty()) return;
    if (db_ && !commitPending()) return;
    for (auto* node : pending_) node->second.pending = false;
    pending_.clear();
}

}  // namespace eng
