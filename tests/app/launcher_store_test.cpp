// The launcher and the player's records: a run never writes a file of its
// own over the store, a run refused at its start leaves the store as it was
// and needs no free folder, a folder the store cannot use is said for what
// it is, and a folder lost while the game runs fails the run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game_process.h"

namespace {

namespace fs = std::filesystem;
using namespace gameprocess;
using testing_support::TempDir;

// The trace, a screenshot or a file of a screenshot series named as one of
// the store's files, by its name or through a link, would write over the
// records: the run is refused before its first frame, and the store is
// kept byte for byte.
TEST(LauncherStore, NoOutputIsWrittenOverTheStore) {
    struct Case {
        const char* what;
        // Makes whatever the case needs beside the store and gives the options.
        std::function<std::vector<std::string>(const TempDir& dir, const std::string& data)> options;
        const char* storeFile;  // the one named
        bool fromTheDataFolder = false;  // the game is started in it
    };
    const Case cases[] = {
        {"the trace as the store",
         [](const TempDir&, const std::string& data) {
             return std::vector<std::string>{"--trace", data + "/store.sqlite3"};
         },
         "store.sqlite3"},
        {"a screenshot as the store",
         [](const TempDir&, const std::string& data) {
             return std::vector<std::string>{"--screenshot", data + "/store.sqlite3"};
         },
         "store.sqlite3"},
        {"the trace through a link to the store",
         [](const TempDir& dir, const std::string& data) {
             fs::create_symlink(data + "/store.sqlite3", dir.file("trace.txt"));
             return std::vector<std::string>{"--trace", dir.file("trace.txt")};
         },
         "store.sqlite3"},
        {"a screenshot as a hard link to the store",
         [](const TempDir& dir, const std::string& data) {
             fs::create_hard_link(data + "/store.sqlite3", dir.file("shot.png"));
             return std::vector<std::string>{"--screenshot", dir.file("shot.png")};
         },
         "store.sqlite3"},
        {"the trace through a link to the journal the store will make",
         [](const TempDir& dir, const std::string& data) {
             fs::create_symlink(data + "/store.sqlite3-wal", dir.file("trace.txt"));
             return std::vector<std::string>{"--trace", dir.file("trace.txt")};
         },
         "store.sqlite3-wal"},
        {"the trace as the store's index", [](const TempDir&, const std::string& data) {
             return std::vector<std::string>{"--trace", data + "/store.sqlite3-shm"};
         },
         "store.sqlite3-shm"},
        {"the trace named by its bare name from inside the data folder",
         [](const TempDir&, const std::string&) { return std::vector<std::string>{"--trace", "store.sqlite3-wal"}; },
         "store.sqlite3-wal", true},
        {"a file of a screenshot series linked to the store",
         [](const TempDir& dir, const std::string& data) {
             fs::create_directories(dir.file("shots"));
             fs::create_symlink(data + "/store.sqlite3", dir.file("shots/frame_000002.png"));
             return std::vector<std::string>{"--screenshot-every", "2", dir.file("shots")};
         },
         "store.sqlite3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string data = dir.file("data");
        makeStore(dir, data);
        const std::string before = slurp(data + "/store.sqlite3");
        std::vector<std::string> args = runArgs("--headless", data, "3");
        const std::vector<std::string> options = c.options(dir, data);
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {"--set", "SelectLevel=13"});

        Game game(dir, "game", args, -1, c.fromTheDataFolder ? data : std::string());
        EXPECT_EQ(exitWithin(game), 1) << game.err();
        EXPECT_NE(game.err().find("is the store's file " + data + "/" + c.storeFile + ": writing it would lose every record"),
                  std::string::npos)
            << game.err();
        EXPECT_EQ(slurp(data + "/store.sqlite3"), before) << "the store is kept byte for byte";
        EXPECT_EQ(storedValue(data, "SelectStage"), 14);
        EXPECT_EQ(storedValue(data, "SelectLevel"), -1) << "the refused run wrote nothing";
    }
}

// Whatever a run is refused for at its start, it is refused before it
// claims the data folder: the player's store is left exactly as it was, and
// the folder may be in use by another game meanwhile.
TEST(LauncherStore, ARefusedRunLeavesTheStoreAsItWas) {
    TempDir dir;
    const std::string data = dir.file("data");
    makeStore(dir, data);
    fs::create_directories(dir.file("no-pictures"));
    ASSERT_EQ(::mkfifo(dir.file("shot-pipe").c_str(), 0600), 0);

    struct Case {
        const char* what;
        std::vector<std::string> options;
        std::string said;
    };
    const Case cases[] = {
        {"a folder without the game's pictures", {"--assets", dir.file("no-pictures")}, "none of the game's pictures"},
        {"a touch script that is not there", {"--touch-script", dir.file("missing.txt")}, "cannot read the touch script"},
        {"a screenshot into a folder that is not there", {"--screenshot", dir.file("missing/shot.png")},
         "there is no folder " + dir.file("missing")},
        {"a screenshot onto a pipe", {"--screenshot", dir.file("shot-pipe")}, "it is a pipe, not a file"},
        {"a screenshot onto a device", {"--screenshot", "/dev/null"}, "it is a device, not a file"},
        {"a screenshot onto a folder", {"--screenshot", dir.file("no-pictures")}, "it is a folder, not a file"},
        {"a screenshot series under a store name", {"--screenshot-every", "2", data + "/store.sqlite3-wal"},
         "would make a folder in the place of the store's file"},
        {"a trace over the store", {"--trace", data + "/store.sqlite3"}, "is the store's file"},
    };
    Game holder(dir, "holder", runArgs("--headless", data, "100000000"));
    ASSERT_TRUE(waitFor([&] { return holder.holds(data); })) << holder.err();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = runArgs("--headless", data, "3");
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {"--set", "SelectLevel=13"});
        Game refused(dir, "refused", args);
        EXPECT_EQ(exitWithin(refused, std::chrono::seconds(20)), 1) << refused.err();
        EXPECT_NE(refused.err().find(c.said), std::string::npos) << refused.err();
        EXPECT_EQ(refused.err().find("is using the data folder"), std::string::npos)
            << "refused for its own fault, not for the folder in use: " << refused.err();
    }
    holder.signal(SIGKILL);
    holder.wait();
    EXPECT_EQ(storedValue(data, "SelectStage"), 14);
    EXPECT_EQ(storedValue(data, "SelectLevel"), -1) << "no refused run wrote its --set key";
}

// A data folder the store cannot be kept in is said for what it is, and
// no folder is made for a store that could not then be opened in it.
TEST(LauncherStore, AFolderTheStoreCannotUseIsSaidForWhatItIs) {
    struct Case {
        const char* what;
        // Makes the case in `dir` and gives the --data-dir.
        std::function<std::string(const TempDir& dir)> make;
        std::function<std::string(const TempDir& dir, const std::string& data)> said;
    };
    const Case cases[] = {
        {"a link to nothing",
         [](const TempDir& dir) {
             fs::create_symlink(dir.file("gone"), dir.file("data"));
             return dir.file("data");
         },
         [](const TempDir& dir, const std::string& data) {
             return "the data folder " + data + " is a link to nothing (it points to " + dir.file("gone") + ")";
         }},
        {"a link that loops",
         [](const TempDir& dir) {
             fs::create_symlink(dir.file("other"), dir.file("data"));
             fs::create_symlink(dir.file("data"), dir.file("other"));
             return dir.file("data");
         },
         [](const TempDir& dir, const std::string& data) {
             return "the data folder " + data + " is a link that loops (it points to " + dir.file("other") +
                    ", and following it never reaches a folder)";
         }},
        {"a path too long for the store",
         [](const TempDir& dir) { return dir.file(std::string(200, 'a') + "/" + std::string(200, 'b') + "/" + std::string(100, 'c')); },
         [](const TempDir&, const std::string& data) {
             return "cannot use the data folder " + data + ": the path is too long for the store (" +
                    std::to_string(data.size() + std::strlen("/store.sqlite3")) + " bytes; at most 504)";
         }},
        {"a folder of the system's own", [](const TempDir&) { return std::string("/proc"); },
         [](const TempDir&, const std::string&) {
             return std::string("the data folder /proc is not a folder the game can keep files in");
         }},
        {"a pipe as the store",
         [](const TempDir& dir) {
             fs::create_directories(dir.file("data"));
             ::mkfifo(dir.file("data/store.sqlite3").c_str(), 0600);
             return dir.file("data");
         },
         [](const TempDir&, const std::string& data) {
             return "cannot open the store in " + data + ": store.sqlite3: it is a pipe, not a file the store can use";
         }},
        {"a device", [](const TempDir&) { return std::string("/dev/null"); },
         [](const TempDir&, const std::string&) { return std::string("/dev/null is a device, not a folder"); }},
        {"a pipe as the store's journal",
         [](const TempDir& dir) {
             fs::create_directories(dir.file("data"));
             ::mkfifo(dir.file("data/store.sqlite3-journal").c_str(), 0600);
             return dir.file("data");
         },
         [](const TempDir&, const std::string& data) {
             return "cannot open the store in " + data +
                    ": store.sqlite3-journal: it is a pipe, not a file the store can use";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string data = c.make(dir);
        std::vector<std::string> listed;
        for (const auto& e : fs::recursive_directory_iterator(dir.path())) listed.push_back(e.path().string());
        Game game(dir, "game", runArgs("--headless", data, "3"));
        EXPECT_EQ(exitWithin(game, std::chrono::seconds(10)), 1) << "exits at once, saying why: " << game.err();
        const std::string err = game.err();
        EXPECT_NE(err.find(c.said(dir, data)), std::string::npos) << err;
        EXPECT_EQ(err.rfind("velmora: ", 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line, with the cause: " << err;
        std::vector<std::string> after;
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            if (e.path().extension() != ".err") after.push_back(e.path().string());
        EXPECT_EQ(after, listed) << "nothing is made";
    }
}

// A data folder whose store path is exactly as long as the store takes is
// used; one byte longer is refused, before anything is made.
TEST(LauncherStore, APathAsLongAsTheStoreTakesIsUsedAndNoLonger) {
    for (const size_t length : {size_t{504}, size_t{505}}) {
        SCOPED_TRACE(length);
        TempDir dir;
        // Folders of at most 150 bytes each, so that no one name is too long.
        std::string data = dir.path();
        for (size_t rest = length - data.size() - std::strlen("/store.sqlite3"); rest > 0;) {
            const size_t name = std::min<size_t>(rest - 1, 150);
            data += "/" + std::string(name, 'd');
            rest -= name + 1;
        }
        ASSERT_EQ(data.size() + std::strlen("/store.sqlite3"), length);
        Game game(dir, "game", runArgs("--headless", data, "3"));
        if (length == 504) {
            EXPECT_EQ(exitWithin(game), 0) << game.err();
            EXPECT_TRUE(fs::exists(data + "/store.sqlite3"));
        } else {
            EXPECT_EQ(exitWithin(game), 1) << game.err();
            EXPECT_NE(game.err().find("the path is too long for the store (505 bytes; at most 504)"), std::string::npos)
                << game.err();
            EXPECT_FALSE(fs::exists(dir.file(std::string(150, 'd')))) << "nothing is made";
        }
    }
}

// A data folder its user may not read or enter, one inside a folder its
// user may not enter, and a store file its user may not write are each said
// for what they are, not as a folder in use by another game or a read-only
// one. The run is refused before it makes anything: no journal is left
// beside a store it could not write, and the records are as they were.
TEST(LauncherStore, AFolderClosedToItsUserIsSaidForWhatItIs) {
    const std::optional<std::string> asUser = withoutReadingEverything();
    if (!asUser) GTEST_SKIP() << "the superuser cannot give up reading every folder here";
    struct Case {
        const char* what;
        const char* data;    // in the test's folder
        const char* closed;  // the folder or file closed to the user
        fs::perms perms;
        std::function<std::string(const TempDir& dir)> said;
    };
    const Case cases[] = {
        {"the data folder closed", "closed", "closed", fs::perms::none,
         [](const TempDir& dir) {
             return "velmora: cannot open the data folder " + dir.file("closed") +
                    " (Permission denied): this user may not read or enter it\n";
         }},
        {"a folder above it closed", "P/inner/d", "P/inner", fs::perms::none,
         [](const TempDir& dir) {
             return "velmora: cannot open the data folder " + dir.file("P/inner/d") +
                    ": this user may not enter the folder " + dir.file("P/inner") + " on the way to it\n";
         }},
        {"the store file read-only", "data", "data/store.sqlite3",
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
         [](const TempDir& dir) {
             return "velmora: cannot open " + dir.file("data/store.sqlite3") + ": the store file " +
                    dir.file("data/store.sqlite3") + " is read-only\n";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string data = dir.file(c.data);
        makeStore(dir, data);
        fs::permissions(dir.file(c.closed), c.perms);
        ShellRun r = runShell(*asUser + "\"$V\" --headless --frames 3 --set A1=1 --data-dir " + quoted(data));
        fs::permissions(dir.file(c.closed), fs::perms::owner_all);
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_EQ(r.output, c.said(dir));
        std::vector<std::string> files;
        for (const auto& e : fs::directory_iterator(data)) files.push_back(e.path().filename().string());
        EXPECT_EQ(files, std::vector<std::string>{"store.sqlite3"}) << "no journal is left beside it";
        EXPECT_EQ(storedValue(data, "SelectStage"), 14);
        EXPECT_EQ(storedValue(data, "A1"), -1) << "the refused run wrote nothing";
    }
}

// The data folder removed or moved while a game runs, or the store file in
// it replaced: what the run saves goes to files no later game reads, so
// the run says so at its end and fails. The trace is a pipe read here, so
// that the run waits mid-way for the folder to go.
TEST(LauncherStore, AFolderLostWhileTheGameRunsFailsTheRun) {
    struct Case {
        const char* what;
        void (*lose)(const TempDir& dir, const std::string& data);
        const char* said;
        // The folder is still there, with another store file: the game left
        // no journal of its own in it, and the next game keeps this key of
        // that store's (when one is named).
        bool replaced = false;
        const char* keptKey = nullptr;
    };
    const Case cases[] = {
        {"the folder removed", [](const TempDir&, const std::string& data) { fs::remove_all(data); },
         "the data folder {data} was removed or moved while the game ran"},
        {"the folder moved",
         [](const TempDir& dir, const std::string& data) { fs::rename(data, dir.file("moved")); },
         "the data folder {data} was removed or moved while the game ran"},
        {"the store file replaced",
         [](const TempDir&, const std::string& data) {
             fs::rename(data + "/store.sqlite3", data + "/old.sqlite3");
             fs::copy_file(data + "/old.sqlite3", data + "/store.sqlite3");
         },
         "the store file {data}/store.sqlite3 was removed or replaced while the game ran", true},
        {"another folder's store moved over it",
         [](const TempDir& dir, const std::string& data) {
             fs::rename(dir.file("other/store.sqlite3"), data + "/store.sqlite3");
         },
         "the store file {data}/store.sqlite3 was removed or replaced while the game ran", true, "Own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string data = dir.file("data"), pipe = dir.file("trace");
        {
            Game other(dir, "other", {"--headless", "--frames", "1", "--data-dir", dir.file("other"), "--set", "Own=7"});
            ASSERT_EQ(other.wait(), 0) << other.err();
        }
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        std::vector<std::string> args = runArgs("--headless", data, "3000");
        args.insert(args.end(), {"--set", "SelectStage=14", "--trace", pipe});
        Game game(dir, "game", args);
        ASSERT_TRUE(waitFor([&] { return storedValue(data, "SelectStage") == 14; })) << game.err();
        c.lose(dir, data);
        // Read the trace to its end: the run goes on and ends.
        ::fcntl(reader, F_SETFL, 0);
        char buf[4096];
        while (::read(reader, buf, sizeof buf) > 0) {
        }
        ::close(reader);
        EXPECT_EQ(exitWithin(game), 1) << game.err();
        std::string said = c.said;
        said.replace(said.find("{data}"), 6, data);
        EXPECT_NE(game.err().find("store: " + said + ": the settings and records of this run are not in it"),
                  std::string::npos)
            << game.err();
        if (!c.replaced) continue;
        // A journal of the old file's, applied to the new one by the next
        // open, would lose that store's records.
        EXPECT_FALSE(fs::exists(data + "/store.sqlite3-wal"));
        EXPECT_FALSE(fs::exists(data + "/store.sqlite3-shm"));
        Game next(dir, "next", {"--headless", "--frames", "1", "--data-dir", data, "--set", "A1=1"});
        EXPECT_EQ(exitWithin(next), 0) << next.err();
        EXPECT_EQ(storedValue(data, "A1"), 1);
        if (c.keptKey) {
            EXPECT_EQ(storedValue(data, c.keptKey), 7) << "the store moved in keeps its own records";
        }
    }
}

}  // namespace
