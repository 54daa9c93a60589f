// The launcher and the player's records: a run never writes a file of its
// own over the store, a run refused at its start leaves the store as it was
// and needs no free folder, a folder the store cannot use is said for what
// it is, and a folder lost while the game runs fails the run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A first run's store in `data`, holding SelectStage=14.
void makeStore(const TempDir& dir, const std::string& data) {
    std::vector<std::string> args = runArgs("--headless", data, "1");
    args.insert(args.end(), {"--set", "SelectStage=14"});
    Game first(dir, "first", args);
    ASSERT_EQ(first.wait(), 0) << first.err();
}

// The exit code of a run that ended by itself within `limit`; -1 when it
// hung or ended by a signal.
int exitWithin(Game& game, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const std::optional<int> status = game.waitWithin(limit);
    if (!status || !WIFEXITED(*status)) return -1;
    return WEXITSTATUS(*status);
}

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

        Game game(dir, "game", args);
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
    ::kill(holder.pid(), SIGKILL);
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
        EXPECT_NE(game.err().find(c.said(dir, data)), std::string::npos) << game.err();
        std::vector<std::string> after;
        for (const auto& e : fs::recursive_directory_iterator(dir.path()))
            if (e.path().extension() != ".err") after.push_back(e.path().string());
        EXPECT_EQ(after, listed) << "nothing is made";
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
         "the store file {data}/store.sqlite3 was removed or replaced while the game ran"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string data = dir.file("data"), pipe = dir.file("trace");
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
    }
}

}  // namespace
