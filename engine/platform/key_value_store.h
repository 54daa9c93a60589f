#pragma once
// The game's persistent key-value store: settings, selections, records.
//
// Reads come from an in-memory map loaded when the store opens; writes change
// the map and are remembered until the next flush(), which commits them to
// "store.sqlite3" in one transaction. Every caller flushes after every write
// (the options sliders flush on every step of a drag), so a flush only touches
// the keys written since the last one, and never waits: when another program
// holds the file's write lock the writes stay pending and the next flush (or
// retryPendingWrites() on a later frame) tries again. The journal is copied
// back into the file on a thread of the store's own, never inside a flush.
//
// Integers and floats may share a key: an integer read of a float returns it
// truncated toward zero (NaN gives 0, out-of-range values saturate), a float
// read of an integer returns the nearest float (exact up to 2^24). A missing
// key returns the caller's default and writes nothing.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/file_identity.h"
#include "engine/platform/folder_claim.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "store.sqlite3";
    // The store's files are named kFileName followed by these: the store
    // itself, then the journals SQLite keeps beside it.
    static constexpr const char* kFileSuffixes[] = {"", "-wal", "-shm", "-journal"};
    // The journals SQLite keeps open beside the store while it is open.
    static constexpr const char* kJournalSuffixes[] = {"-wal", "-shm"};

    // Opens (or creates) the store file in `directory`, creating the directory
    // if needed (and only when the store then opens in it: a link to nothing
    // or a path too long for the store is said before anything is made). A
    // file that is not a readable, intact database, or whose kv table is not
    // laid out as the game's (a view, no primary key on key, another index,
    // a trigger, a CHECK or another column), is renamed aside (kept as it
    // was) and an empty store is started; that is reported on stderr. A kv
    // table whose value column was given a type is the game's: it is made
    // over as the game's, keeping every key and its number. A journal left
    // long is folded into the store and cut back. A store file this user
    // may not write is refused before anything is made beside it.
    // The store claims the folder for as long as it lives (one game at a
    // time uses a data folder: see FolderClaim). Returns null when another
    // store (another game, another program, or this one) has the folder,
    // when the folder cannot be opened or claimed (no permission to read it,
    // a file system without locks), or when no store can be created there at
    // all (no permission, I/O error, one of the store's names taken by
    // something that is not a file of the folder's own: a pipe, a link, a
    // store file with a name in another folder, a journal's name that is
    // another name of any file). Why is put in `failure` when it is given,
    // else said on stderr.
    static std::unique_ptr<KeyValueStore> openInDirectory(const std::string& directory,
                                                          std::string* failure = nullptr);
    // Why openInDirectory() would refuse `directory`, as far as can be told
    // by looking, before anything is made or claimed (see openInDirectory);
    // empty when nothing is seen.
    static std::string troubleBeforeOpening(const std::string& directory);
    // A store with no file: flush() does nothing. For tests and headless runs.
    static std::unique_ptr<KeyValueStore> inMemory();

    // The store file in `directory` (the store or one of its journals) that
    // writing `path` would write over or replace, whether by its name or
    // through a link; empty when none. For the files a run writes, which
    // must never be the store.
    static std::string storeFileWrittenBy(const std::string& directory, const std::string& path);

    // The process-wide store. Unless set, the first call opens the store in
    // defaultDataDirectory(), falling back to an in-memory store (with a
    // message on stderr) when that cannot be opened.
    static KeyValueStore& shared();
    // Replaces the process-wide store (the launcher's --data-dir, headless
    // runs). Null is ignored.
    static void setShared(std::unique_ptr<KeyValueStore> store);

    // $XDG_DATA_HOME/velmora, else $HOME/.local/share/velmora.
    static std::string defaultDataDirectory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int getIntegerForKey(std::string_view key, int defaultValue = 0) const;
    void setIntegerForKey(std::string_view key, int value);
    float getFloatForKey(std::string_view key, float defaultValue = 0.0f) const;
    void setFloatForKey(std::string_view key, float value);

    // Holds back every flush while it lives and flushes once at its end, so
    // that the keys written in between reach the file in one transaction: a
    // record of several keys is then found whole, old or new, whenever the
    // game is stopped. Batches nest; the outermost one flushes.
    class Batch {
    public:
        explicit Batch(KeyValueStore& store = KeyValueStore::shared()) : store_(store) { ++store_.batchDepth_; }
        ~Batch() {
            if (--store_.batchDepth_ == 0) store_.flush();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore& store_;
    };

    // Commits every write since the last flush in one transaction (inside a
    // Batch, at the Batch's end). On a
    // database error, or when another program holds the write lock, the
    // writes stay pending (and in memory) and the next flush tries again.
    // A spell of such failures is said on stderr once as it starts, and once
    // with its count when writes have gone through again for a few seconds.
    void flush();
    // Once per frame: flushes writes that an earlier flush could not commit,
    // at most a few times a second. Costs nothing when none are pending.
    void retryPendingWrites();
    // At exit: keeps trying to commit pending writes for up to `limit`. When
    // some still cannot be written, says on stderr how many were lost and
    // returns false; so it does, saying so, when the data folder was lost
    // meanwhile (see lostFolder()).
    bool finishWrites(std::chrono::milliseconds limit);
    // Empty while the data folder at its path is the one the store claimed
    // and the store file in it the one it opened; otherwise what became of
    // them (removed, moved, replaced), in a player's words. Writes then go
    // to files no later game will read.
    std::string lostFolder() const;
    size_t pendingCount() const { return pending_.size(); }

    bool hasKey(std::string_view key) const;
    size_t size() const { return loaded_.size() + added_.size(); }
    bool isInMemory() const { return db_ == nullptr; }
    // The full path of the store file; empty in memory.
    const std::string& path() const { return path_; }

private:
    struct Value {
        enum class Type : uint8_t { Integer, Float } type = Type::Integer;
        bool pending = false;  // written since the last flush
        int i = 0;
        float f = 0.0f;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    // A key read from the file: its characters lie in loadedKeys_.
    struct LoadedEntry {
        uint32_t keyOffset = 0, keyLength = 0;
        Value value;
    };
    // Where a key's value lives, and the key's characters as the store keeps them.
    struct Slot {
        std::string_view key;
        Value* value = nullptr;
    };
    class Checkpointer;

    KeyValueStore();
    std::string_view keyOf(const LoadedEntry& e) const { return {loadedKeys_.data() + e.keyOffset, e.keyLength}; }
    Slot findSlot(std::string_view key);
    const Value* find(std::string_view key) const;
    void write(std::string_view key, const Value& v);
    bool commitPending();
    // Whether the store file in the claimed folder is no longer the one the
    // store opened (removed, or another moved over it).
    bool storeReplaced() const;
    // Removes the journals this store kept beside a store file that is no
    // longer there, while they are still its own: a later open would apply
    // them to whatever file now has the store's name, and lose its records.
    void dropJournals();
    // Folds the WAL into the store file and cuts it to nothing: after a
    // write failed for lack of space, the space the WAL took is the store's
    // to write with again. Whether it did.
    bool foldJournal();
    static int onWalCommit(void* self, sqlite3* db, const char* name, int walPages);
    void reportLostWrites();
    // Says that a spell of failed writes is over, once nothing is pending
    // and no write has failed for a while (at once when closing).
    void endTrouble(bool closing);

    // The file's keys, sorted, kept flat so that a large store opens fast;
    // keys first written after opening go to added_.
    std::string loadedKeys_;
    std::vector<LoadedEntry> loaded_;
    Map added_;
    std::vector<Slot> pending_;  // keys and values never move once stored
    std::chrono::steady_clock::time_point lastFailedFlush_{};
    std::string directory_, path_;
    std::optional<FileIdentity> file_;  // the store file opened
    std::optional<FileIdentity> journals_[std::size(kJournalSuffixes)];  // and its journals, as opened
    // The store file was found replaced: nothing more is written, and the
    // run's writes are lost (said at its end).
    bool detached_ = false;
    sqlite3* checkpointDb_ = nullptr;  // the checkpoint thread's, until it starts
    std::unique_ptr<Checkpointer> checkpointer_;
    FolderClaim claim_;  // the data folder's, for as long as the store lives
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    int batchDepth_ = 0;  // open Batches
    // A spell of failed writes: said once as it starts and once as it ends.
    bool troubled_ = false;
    int failedFlushes_ = 0;
    std::chrono::steady_clock::time_point troubleStart_{};
    bool reportedLostWrites_ = false;

    friend struct StoreOpener;
};

}  // namespace eng
