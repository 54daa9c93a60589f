// The store's own files as a hostile or a new player would leave them: a
// store file that is another folder's, a store file replaced under a running
// game, a folder made under a store name, a limit on the size of the files
// the game may write, a small disk, and a store of the game's own layout
// made by a tool of the player's. Every case ends with every record whole,
// and the run's exit says whether it did.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game_process.h"

namespace {

namespace fs = std::filesystem;
using namespace gameprocess;
using testing_support::TempDir;

// Every file under `dir` with its bytes, but the runs' own stderr files.
std::map<std::string, std::string> snapshot(const TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
        if (e.path().extension() == ".err") continue;
        files[e.path().string()] = e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string()
                                   : e.is_regular_file() ? slurp(e.path())
                                                         : "(folder)";
    }
    return files;
}

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A store file that is not the data folder's own (a link to a file
// elsewhere, a file with a name in another folder as well) would have its
// journals beside the other name, where neither the claim nor the check of a
// run's outputs reaches: two games would write one file with two journals.
// A journal's name that is another name of the store, or of a file of the
// player's, would have the database write its journal over that file. Every
// such run is refused before it writes anything, and every file is left as
// it was, the outputs named after the link's target's journal too.
TEST(LauncherStoreFiles, AStoreFileSharedWithAnotherNameIsNotUsed) {
    struct Case {
        const char* what;
        // Makes the folders in `dir` and gives the runs to start at once.
        std::function<std::vector<std::vector<std::string>>(const TempDir& dir)> make;
        const char* said;
    };
    // A store in S named real.db, and data folders whose store file is a
    // link to it.
    auto linkedTo = [](const TempDir& dir, std::initializer_list<const char*> folders) {
        makeStore(dir, dir.file("made"));
        fs::create_directories(dir.file("S"));
        fs::rename(dir.file("made/store.sqlite3"), dir.file("S/real.db"));
        fs::remove_all(dir.file("made"));
        for (const char* folder : folders) {
            fs::create_directories(dir.file(folder));
            fs::create_symlink("../S/real.db", dir.file(std::string(folder) + "/store.sqlite3"));
        }
    };
    // A store in D, and one of its journals' names given to the file
    // `other` (the store, or a file of the player's made for it), in a game
    // of a few frames.
    auto journalLinkedTo = [](const char* other, const char* journal) {
        return [=](const TempDir& dir) {
            makeStore(dir, dir.file("D"));
            if (!fs::exists(dir.file(other))) std::ofstream(dir.file(other)) << std::string(8893, 'n');
            fs::create_hard_link(dir.file(other), dir.file(std::string("D/store.sqlite3") + journal));
            return std::vector<std::vector<std::string>>{with(runArgs("--headless", dir.file("D"), "5"), {"--set", "A1=1"})};
        };
    };
    const char* aLink = "store.sqlite3 is a link to ../S/real.db, and the store is kept only in a file of the data "
                        "folder's own";
    const Case cases[] = {
        {"a symbolic link",
         [&](const TempDir& dir) {
             linkedTo(dir, {"D"});
             return std::vector<std::vector<std::string>>{
                 with(runArgs("--headless", dir.file("D"), "30"), {"--set", "SelectLevel=13"})};
         },
         aLink},
        {"a trace on the journal of the link's target",
         [&](const TempDir& dir) {
             linkedTo(dir, {"D"});
             return std::vector<std::vector<std::string>>{
                 with(runArgs("--headless", dir.file("D"), "30"), {"--trace", dir.file("S/real.db-wal")})};
         },
         aLink},
        {"a trace on the index beside the link's target",
         [&](const TempDir& dir) {
             linkedTo(dir, {"D"});
             return std::vector<std::vector<std::string>>{
                 with(runArgs("--headless", dir.file("D"), "30"), {"--trace", dir.file("S/real.db-shm")})};
         },
         aLink},
        {"two folders linking one file, played at once",
         [&](const TempDir& dir) {
             linkedTo(dir, {"D1", "D2"});
             return std::vector<std::vector<std::string>>{
                 with(runArgs("--headless", dir.file("D1"), "300"), {"--set", "A1=1"}),
                 with(runArgs("--headless", dir.file("D2"), "300"), {"--set", "B2=2"})};
         },
         aLink},
        {"a hard link in another folder, both played at once",
         [](const TempDir& dir) {
             makeStore(dir, dir.file("D1"));
             fs::create_directories(dir.file("D2"));
             fs::create_hard_link(dir.file("D1/store.sqlite3"), dir.file("D2/store.sqlite3"));
             return std::vector<std::vector<std::string>>{
                 with(runArgs("--headless", dir.file("D1"), "300"), {"--set", "A1=1"}),
                 with(runArgs("--headless", dir.file("D2"), "300"), {"--set", "B2=2"})};
         },
         "store.sqlite3 has another name in another folder (it is a hard link)"},
        {"the journal's name a hard link to the store", journalLinkedTo("D/store.sqlite3", "-wal"),
         "store.sqlite3-wal is another name of store.sqlite3 (a hard link)"},
        {"the index's name a hard link to the store", journalLinkedTo("D/store.sqlite3", "-shm"),
         "store.sqlite3-shm is another name of store.sqlite3 (a hard link)"},
        {"the journal's name a hard link to a file of the player's", journalLinkedTo("D/notes.txt", "-wal"),
         "store.sqlite3-wal is another name of notes.txt (a hard link)"},
        {"the rollback journal's name a hard link to a file in another folder",
         journalLinkedTo("notes.txt", "-journal"),
         "store.sqlite3-journal is another name of a file in another folder (a hard link)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::vector<std::vector<std::string>> runs = c.make(dir);
        const auto before = snapshot(dir);
        std::vector<std::unique_ptr<Game>> games;
        for (size_t i = 0; i < runs.size(); ++i)
            games.push_back(std::make_unique<Game>(dir, "game" + std::to_string(i), runs[i]));
        for (auto& game : games) {
            EXPECT_EQ(exitWithin(*game), 1) << game->err();
            EXPECT_NE(game->err().find(c.said), std::string::npos) << game->err();
        }
        EXPECT_EQ(snapshot(dir), before) << "every file is as it was, and nothing is made";
        if (fs::exists(dir.file("D/store.sqlite3"))) {
            // Once the journal's name is taken away, as the refusal says.
            for (const char* journal : {"-wal", "-shm", "-journal"}) fs::remove(dir.file(std::string("D/store.sqlite3") + journal));
            EXPECT_EQ(storedValue(dir.file("D"), "SelectStage"), 14) << "the records are all there";
        }
    }
}

// The data folder itself may be a link (a player who keeps it on another
// disk): the store in the folder it names is used, and an output over that
// store's journal is refused through the link as by the folder's own name.
TEST(LauncherStoreFiles, ADataFolderThatIsALinkIsUsed) {
    TempDir dir;
    fs::create_directories(dir.file("elsewhere/velmora"));
    fs::create_directory_symlink(dir.file("elsewhere/velmora"), dir.file("data"));
    Game game(dir, "game", with(runArgs("--headless", dir.file("data"), "3"), {"--set", "SelectLevel=13"}));
    EXPECT_EQ(exitWithin(game), 0) << game.err();
    EXPECT_EQ(storedValue(dir.file("elsewhere/velmora"), "SelectLevel"), 13);
    Game over(dir, "over",
              with(runArgs("--headless", dir.file("data"), "3"), {"--trace", dir.file("elsewhere/velmora/store.sqlite3-wal")}));
    EXPECT_EQ(exitWithin(over), 1) << over.err();
    EXPECT_NE(over.err().find("is the store's file"), std::string::npos) << over.err();
}

// A folder made for a screenshot series under one of the store's names would
// keep the store from opening, in that run and every later one: it is
// refused before anything is made, and the store opens as before. So is a
// folder made on the way to the series or the data folder only to be left
// again by a `..`, which the system must make to go through it.
TEST(LauncherStoreFiles, NothingIsMadeUnderAStoreName) {
    struct Case {
        const char* what;
        const char* series;  // in the data folder; none: the data folder is named through `series` below
        bool storeMade;      // the data folder holds a store already
        const char* named;   // the store file named
        const char* through = nullptr;  // the data folder, named through this folder of its own and `..`
    };
    const Case cases[] = {
        {"the journal's name", "store.sqlite3-wal", true, "store.sqlite3-wal"},
        {"the index's name", "store.sqlite3-shm", true, "store.sqlite3-shm"},
        {"the rollback journal's name", "store.sqlite3-journal", true, "store.sqlite3-journal"},
        {"a folder inside one", "store.sqlite3-wal/shots", true, "store.sqlite3-wal"},
        {"before the data folder is made", "store.sqlite3-wal", false, "store.sqlite3-wal"},
        {"one made only to be left by ..", "store.sqlite3-wal/../shots", true, "store.sqlite3-wal"},
        {"one made only to be left, before the data folder is made", "store.sqlite3-journal/../shots", false,
         "store.sqlite3-journal"},
        {"the data folder named through one", nullptr, false, "store.sqlite3-shm", "store.sqlite3-shm"},
        {"the data folder of a store named through one", nullptr, true, "store.sqlite3-wal", "store.sqlite3-wal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string data = dir.file("data");
        if (c.storeMade) makeStore(dir, data);
        const auto before = snapshot(dir);
        const std::string named = c.through ? data + "/" + c.through + "/.." : data;
        std::vector<std::string> args = runArgs("--headless", named, "10");
        if (c.series) args = with(args, {"--screenshot-every", "5", data + "/" + c.series});
        Game game(dir, "game", args);
        EXPECT_EQ(exitWithin(game), 1) << game.err();
        const std::string said =
            c.through ? "cannot use the data folder " + named +
                            ": reaching it would make a folder in the place of its store's file " + c.named
                      : "would make a folder in the place of the store's file " + data + "/" + c.named;
        EXPECT_NE(game.err().find(said), std::string::npos) << game.err();
        EXPECT_EQ(snapshot(dir), before) << "nothing is made";

        Game next(dir, "next", with(runArgs("--headless", data, "1"), {"--set", "SelectLevel=13"}));
        EXPECT_EQ(exitWithin(next), 0) << next.err();
        EXPECT_EQ(storedValue(data, "SelectLevel"), 13);
        if (c.storeMade) {
            EXPECT_EQ(storedValue(data, "SelectStage"), 14);
        }
    }
}

struct Command {
    int status = -1;  // the exit code; -1 when it ended by a signal
    std::string err;
};

// Put before a command line's words: runs them with files limited to `kb` KB.
std::vector<std::string> limitedTo(int kb, const std::vector<std::string>& args) {
    std::vector<std::string> line = {"bash", "-c", "ulimit -f " + std::to_string(kb) + "; exec \"$@\"", "bash",
                                     std::string(VELMORA_BINARY_DIR) + "/velmora"};
    line.insert(line.end(), args.begin(), args.end());
    return line;
}

// A run of a command line (not of velmora by itself), what it says caught.
Command runCommand(const std::vector<std::string>& line) {
    std::string shell;
    for (const std::string& word : line) shell += quoted(word) + " ";
    ShellRun r = runShell(shell);
    return {r.status, r.output};
}

// A boss rush, the ship unhittable and a finger holding it under the bosses:
// it writes a record at every card, from its first seconds to its end.
std::vector<std::string> bossRush(const TempDir& dir, const std::string& data) {
    const std::string touches = dir.file("touches.txt");
    std::ofstream(touches) << "2 down 160 400\n3 move 160 390\n";
    return {"--headless", "--frames", "10000", "--seed", "3", "--start", "play", "--set", "CheatFlg=1",
            "--set", "SelectLevel=12", "--set", "BossRushFlg=1", "--set", "BossRushMode=12", "--set", "SelectChara=11",
            "--data-dir", data, "--touch-script", touches};
}

// Every record the same rush writes on a large disk with no limit.
std::map<std::string, long long> rushedRecords(const TempDir& dir) {
    Game reference(dir, "reference", bossRush(dir, dir.file("reference")));
    EXPECT_EQ(exitWithin(reference), 0) << reference.err();
    std::map<std::string, long long> records = storedValues(dir.file("reference"));
    EXPECT_GE(std::count_if(records.begin(), records.end(), [](const auto& r) { return r.first.rfind("Spell", 0) == 0; }),
              10)
        << "the rush wrote its records";
    return records;
}

// A write past the size this game may write into one file (ulimit -f) is
// a failed write, as one to a full disk is: the game is not killed by the
// signal such a write brings. The store's own journal is folded back into
// the store and the write goes through; a trace or a screenshot is named
// with the limit, every record of the run is saved, and the run fails.
// Where the store itself is what the limit stops, that is said and the run
// fails.
TEST(LauncherStoreFiles, AFileSizeLimitFailsOnlyTheWriteItStops) {
    TempDir dir;
    const std::map<std::string, long long> rushed = rushedRecords(dir);
    struct Case {
        const char* what;
        int kb;
        std::vector<std::string> options;
        int status;
        std::string said;  // "": nothing is said
        bool recordsSaved;
    };
    const Case cases[] = {
        {"the store's journal", 100, {}, 0, "", true},
        {"the trace", 100, {"--trace", dir.file("trace.txt")}, 1,
         "could not write the whole trace " + dir.file("trace.txt") +
             ": the file would pass the 100 KB that this game may write into one file (ulimit -f)",
         true},
        {"a screenshot series", 100, {"--screenshot-every", "5000", dir.file("shots")}, 1,
         "could not write every screenshot into " + dir.file("shots") + ": cannot write " +
             dir.file("shots/frame_005000.png") + ": the file would pass the 100 KB",
         true},
        {"the store itself", 8, {"--frames", "100"}, 1,
         "the file would pass the 8192 bytes that this game may write into one file", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string data = dir.file(std::string("data-") + std::to_string(&c - cases));
        const Command run = runCommand(limitedTo(c.kb, with(bossRush(dir, data), c.options)));
        EXPECT_EQ(run.status, c.status) << "a failed write, not a process killed: " << run.err;
        if (c.said.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        }
        if (c.recordsSaved) {
            EXPECT_EQ(storedValues(data), rushed) << "every record of the rush is saved";
            const Command next =
                runCommand(limitedTo(c.kb, with(runArgs("--headless", data, "1"), {"--set", "A1=1"})));
            EXPECT_EQ(next.status, 0) << next.err;
            EXPECT_EQ(storedValue(data, "A1"), 1) << "and the next game's";
        }
    }
}

// A disk too small for the store's journal: once the disk is full the
// journal is folded back into the store and the rush goes on, keeping every
// record the same rush keeps on a large disk, and the next game plays and
// saves. The disk is a file system of the test's own, in a namespace of its
// own; where none can be made, the test is skipped.
TEST(LauncherStoreFiles, ASmallDiskKeepsEveryRecord) {
    TempDir dir;
    const std::map<std::string, long long> rushed = rushedRecords(dir);
    const std::string disk = dir.file("disk"), copy = dir.file("copy");
    fs::create_directories(disk);
    fs::create_directories(copy);
    // The rush, the next game, and a copy of the store after each, all
    // inside the namespace that has the small disk: 160 KB, of which the
    // store file and the journal's index take some 40.
    std::string line;
    for (const std::string& word : bossRush(dir, disk + "/D")) line += " " + quoted(word);
    const std::string script =
        "mount -t tmpfs -o size=160k tmpfs " + quoted(disk) + " || exit 77; V=" +
        quoted(std::string(VELMORA_BINARY_DIR) + "/velmora") + "; \"$V\"" + line + " || exit 1; mkdir " +
        quoted(copy + "/rush") + " && cp " + quoted(disk + "/D/store.sqlite3") + " " + quoted(copy + "/rush") +
        " && \"$V\" --headless --frames 1 --data-dir " + quoted(disk + "/D") + " --set A1=1 || exit 2; mkdir " +
        quoted(copy + "/next") + " && cp " + quoted(disk + "/D/store.sqlite3") + " " + quoted(copy + "/next");
    // As root a namespace of mounts alone will do; a user without root
    // makes one of users too, in which it may mount.
    const std::string unshare = ::geteuid() == 0 ? "unshare -m" : "unshare -rm";
    const Command run = runCommand({"sh", "-c", unshare + " sh -c " + quoted(script) + " || exit $?"});
    if (run.status == 77 || run.err.find("unshare: ") != std::string::npos)
        GTEST_SKIP() << "no file system of the test's own can be made here: " << run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "nothing said: no write failed";
    EXPECT_EQ(storedValues(copy + "/rush"), rushed) << "every record of the rush";
    EXPECT_EQ(storedValues(copy + "/next")["A1"], 1) << "and the next game's";
}

// A player who wrote a few keys with a small script of their own made the
// value column typed (INTEGER): the table is still the game's, so the game
// uses it, keeping every key, and says nothing.
TEST(LauncherStoreFiles, AStoreOfTheGamesLayoutMadeByAnotherToolIsUsed) {
    TempDir dir;
    const std::string data = dir.file("data");
    fs::create_directories(data);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data + "/store.sqlite3").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER);"
                           "INSERT INTO kv VALUES('SelectStage', 14), ('Precious', 5);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Game game(dir, "game", with(runArgs("--headless", data, "3"), {"--set", "SelectLevel=13"}));
    EXPECT_EQ(exitWithin(game), 0) << game.err();
    EXPECT_EQ(game.err(), "");
    EXPECT_EQ(storedValue(data, "SelectStage"), 14);
    EXPECT_EQ(storedValue(data, "Precious"), 5);
    EXPECT_EQ(storedValue(data, "SelectLevel"), 13);
    for (const auto& e : fs::directory_iterator(data))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos) << "nothing set aside";
}

}  // namespace
