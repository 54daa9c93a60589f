// The launcher as real processes, started side by side: one game per data
// folder, and a run asked to end by a signal that still saves its writes.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "game_process.h"

namespace {

namespace fs = std::filesystem;
using namespace gameprocess;
using testing_support::TempDir;

// A second game on a folder in use is turned away with the folder named and
// exit status 1, whichever of the two has a window; a game killed with -9
// leaves the folder free for the next.
TEST(LauncherProcesses, OneGamePerDataFolder) {
    const char* modes[] = {"--headless", "--software"};
    for (const char* first : modes) {
        for (const char* second : modes) {
            SCOPED_TRACE(std::string(first) + " holds, " + second + " comes second");
            TempDir dir;
            const std::string data = dir.file("data");
            Game holder(dir, "holder", runArgs(first, data, "100000000"));
            ASSERT_TRUE(waitFor([&] { return holder.holds(data); })) << holder.err();

            Game refused(dir, "refused", runArgs(second, data, "30"));
            const int status = refused.wait();
            ASSERT_TRUE(WIFEXITED(status)) << refused.err();
            EXPECT_EQ(WEXITSTATUS(status), 1) << refused.err();
            const std::string said = "velmora: another game (process " + std::to_string(holder.pid()) +
                                     ") is using the data folder " + data;
            EXPECT_NE(refused.err().find(said), std::string::npos) << refused.err();

            holder.signal(SIGKILL);
            holder.wait();
            Game next(dir, "next", runArgs(second, data, "30"));
            const int nextStatus = next.wait();
            EXPECT_TRUE(WIFEXITED(nextStatus) && WEXITSTATUS(nextStatus) == 0) << next.err();
        }
    }
}

// Another program holds the store's write lock, so the run's --set write is
// waiting when SIGTERM, SIGINT or SIGHUP (its terminal closing) comes. The run finishes its frame, waits
// for the store as at any other end (the lock goes meanwhile), and then ends
// by the signal.
TEST(LauncherProcesses, ASignalEndsTheRunWithItsWritesSaved) {
    struct Case {
        const char* mode;
        int signal;
    };
    const Case cases[] = {{"--headless", SIGTERM}, {"--headless", SIGINT}, {"--headless", SIGHUP},
                          {"--software", SIGTERM}, {"--software", SIGINT}, {"--software", SIGHUP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + strsignal(c.signal));
        TempDir dir;
        const std::string data = dir.file("data");
        {
            Game first(dir, "first", runArgs("--headless", data, "1"));
            ASSERT_EQ(first.wait(), 0) << first.err();
        }
        sqlite3* lock = nullptr;
        ASSERT_EQ(sqlite3_open((data + "/store.sqlite3").c_str(), &lock), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

        std::vector<std::string> args = runArgs(c.mode, data, "100000000");
        args.insert(args.end(), {"--set", "SelectStage=14"});
        Game game(dir, "game", args);
        const bool waiting = waitFor([&] { return game.err().find("will retry") != std::string::npos; });
        EXPECT_TRUE(waiting) << game.err();
        game.signal(c.signal);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(lock);
        const int status = game.wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status << ": " << game.err();
        EXPECT_NE(game.err().find("nothing was lost"), std::string::npos) << game.err();
        EXPECT_FALSE(fs::exists(data + "/store.sqlite3-wal")) << "the store was closed before the end";

        const int stage = storedValue(data, "SelectStage");
        EXPECT_EQ(stage, 14) << "the write that was waiting is saved";
    }
}

// A game started with SIGHUP ignored, as under nohup, is not ended by one:
// it plays on, and a SIGTERM still ends it with its writes saved.
TEST(LauncherProcesses, ASignalIgnoredAtTheStartStaysIgnored) {
    TempDir dir;
    const std::string data = dir.file("data");
    std::vector<std::string> args = runArgs("--headless", data, "100000000");
    args.insert(args.end(), {"--set", "SelectStage=14"});
    Game game(dir, "game", args, -1, {}, {"/bin/sh", "-c", "trap '' HUP; exec \"$@\"", "sh"});
    ASSERT_TRUE(waitFor([&] { return game.holds(data) && storedValue(data, "SelectStage") == 14; })) << game.err();
    game.signal(SIGHUP);
    ASSERT_FALSE(game.waitWithin(std::chrono::seconds(1))) << "ended by a signal it was started ignoring";
    game.signal(SIGTERM);
    const int status = game.wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status << ": " << game.err();
    EXPECT_EQ(storedValue(data, "SelectStage"), 14);
}

// Whatever is found under the old lock file's name (links to the store or to
// a file elsewhere, a link to nothing, a pipe) is left as it is: the claim is
// made on the folder itself, so every record is kept and nothing outside the
// folder is written or made.
TEST(LauncherProcesses, WhateverIsNamedStoreLockIsLeftAlone) {
    struct Case {
        const char* what;
        void (*make)(const std::string& data, const std::string& elsewhere);
    };
    const Case cases[] = {
        {"a link to the store",
         [](const std::string& data, const std::string&) { fs::create_symlink("store.sqlite3", data + "/store.lock"); }},
        {"a hard link to the store",
         [](const std::string& data, const std::string&) {
             fs::create_hard_link(data + "/store.sqlite3", data + "/store.lock");
         }},
        {"a link to a file elsewhere",
         [](const std::string& data, const std::string& elsewhere) {
             std::ofstream(elsewhere + "/notes.txt") << "my notes";
             fs::create_symlink(elsewhere + "/notes.txt", data + "/store.lock");
         }},
        {"a link to nothing",
         [](const std::string& data, const std::string& elsewhere) {
             fs::create_symlink(elsewhere + "/made.txt", data + "/store.lock");
         }},
        {"a pipe no one reads",
         [](const std::string& data, const std::string&) { ASSERT_EQ(::mkfifo((data + "/store.lock").c_str(), 0444), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string data = dir.file("data"), elsewhere = dir.file("elsewhere");
        fs::create_directories(elsewhere);
        auto withSet = [&](const char* set) {
            std::vector<std::string> args = runArgs("--headless", data, "30");
            args.insert(args.end(), {"--set", set});
            return args;
        };
        {
            Game first(dir, "first", withSet("SelectStage=14"));
            ASSERT_EQ(first.wait(), 0) << first.err();
        }
        std::error_code ec;
        fs::remove(data + "/store.lock", ec);  // a lock file an older game left
        c.make(data, elsewhere);
        const fs::file_status before = fs::symlink_status(data + "/store.lock");

        Game second(dir, "second", withSet("SelectLevel=13"));
        const std::optional<int> status = second.waitWithin(std::chrono::seconds(60));
        ASSERT_TRUE(status) << "the game hangs before its first frame";
        EXPECT_EQ(*status, 0) << second.err();
        EXPECT_EQ(second.err(), "");
        EXPECT_EQ(storedValue(data, "SelectStage"), 14) << "the first game's records are kept";
        EXPECT_EQ(storedValue(data, "SelectLevel"), 13);
        EXPECT_EQ(fs::symlink_status(data + "/store.lock").type(), before.type());
        if (fs::exists(elsewhere + "/notes.txt")) {
            EXPECT_EQ(slurp(elsewhere + "/notes.txt"), "my notes");
        }
        EXPECT_FALSE(fs::exists(elsewhere + "/made.txt"));
    }
}

// The claim is the folder's own: no file to remove lets a second game in
// while the first plays, and a claim another program holds turns the game
// away naming that program, not a number left in a file.
TEST(LauncherProcesses, TheClaimCannotBeTakenAway) {
    TempDir dir;
    const std::string data = dir.file("data");
    {
        Game holder(dir, "holder", runArgs("--headless", data, "100000000"));
        ASSERT_TRUE(waitFor([&] { return holder.holds(data); })) << holder.err();
        std::error_code ec;
        fs::remove(data + "/store.lock", ec);
        Game second(dir, "second", stageClearArgs(data));
        const int status = second.wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << second.err();
        EXPECT_NE(second.err().find("velmora: another game (process " + std::to_string(holder.pid()) + ")"),
                  std::string::npos)
            << second.err();
    }

    // Another program: one that claims the folder and then becomes `sleep`,
    // keeping the claim.
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        const int folder = ::open(data.c_str(), O_RDONLY | O_DIRECTORY);
        if (folder < 0 || ::flock(folder, LOCK_EX | LOCK_NB) != 0) _exit(3);
        ::execlp("sleep", "sleep", "600", static_cast<char*>(nullptr));
        _exit(4);
    }
    const bool holding = waitFor([&] { return slurp("/proc/" + std::to_string(other) + "/comm") == "sleep\n"; });
    std::optional<Game> refused;
    if (holding) {
        std::ofstream(data + "/store.lock") << "1\n";  // what an older game, or anyone, may have left
        refused.emplace(dir, "refused", runArgs("--headless", data, "30"));
    }
    const int status = refused ? refused->wait() : -1;
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    ASSERT_TRUE(holding) << "the other program did not start";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << refused->err();
    const std::string said = "velmora: another program (sleep, process " + std::to_string(other) +
                             ") is using the data folder " + data;
    EXPECT_NE(refused->err().find(said), std::string::npos) << refused->err();
}

// A pipe named for the touch script or the trace waits for its other end, as
// pipes do; a first SIGTERM meanwhile ends the run, by that signal. The wait
// comes before the store is opened, so the store is not made. With someone
// at the other end the run goes on.
TEST(LauncherProcesses, AStopSignalEndsAWaitForAPipe) {
    for (const char* option : {"--touch-script", "--trace"}) {
        SCOPED_TRACE(option);
        TempDir dir;
        const std::string data = dir.file("data"), pipe = dir.file("pipe");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        std::vector<std::string> args = runArgs("--headless", data, "30");
        args.insert(args.end(), {"--set", "SelectStage=14", option, pipe});
        {
            Game waiting(dir, "waiting", args);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            waiting.signal(SIGTERM);
            const std::optional<int> status = waiting.waitWithin(std::chrono::seconds(10));
            ASSERT_TRUE(status) << "the first SIGTERM did not end the wait";
            EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status << " " << waiting.err();
            EXPECT_FALSE(fs::exists(data)) << "the store was opened before the pipe's other end came";
        }

        Game served(dir, "served", args);
        std::string read;
        if (std::string(option) == "--trace") {
            read = slurp(pipe);
        } else {
            std::ofstream(pipe) << "5 down 160 200\n6 up 160 200\n";
        }
        const std::optional<int> status = served.waitWithin(std::chrono::seconds(30));
        ASSERT_TRUE(status);
        EXPECT_EQ(*status, 0) << served.err();
        if (std::string(option) == "--trace") {
            EXPECT_EQ(std::count(read.begin(), read.end(), '\n'), 30);
        }
    }
}

// A pipe closed at its other end fails the writes to it and nothing else.
// The trace read by something that stops reading is a trace not written
// whole: the stage is played to its end, its records saved, and the run
// fails saying so. Stderr read by a pager that has quit loses its lines, and
// a write another program's lock held back is still saved.
TEST(LauncherProcesses, AClosedPipeFailsOnlyItsWrites) {
    TempDir dir;
    const std::string data = dir.file("data");
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const std::string trace = "/dev/fd/" + std::to_string(ends[1]);
    std::vector<std::string> args = stageClearArgs(data);
    args.insert(args.end(), {"--trace", trace});
    {
        Game game(dir, "trace", args);
        ::close(ends[1]);
        const int status = game.wait();
        ASSERT_TRUE(WIFEXITED(status)) << status << " " << game.err();
        EXPECT_EQ(WEXITSTATUS(status), 1) << game.err();
        EXPECT_NE(game.err().find("could not write the whole trace " + trace + ": Broken pipe"), std::string::npos)
            << game.err();
        EXPECT_GT(storedValue(data, "TotalPlayTime"), 0) << "the stage's records are saved";
        EXPECT_EQ(storedValue(data, "ClearCountNoCont121111"), 1);
    }

    sqlite3* lock = nullptr;
    ASSERT_EQ(sqlite3_open((data + "/store.sqlite3").c_str(), &lock), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    std::vector<std::string> held = runArgs("--headless", data, "100000000");
    held.insert(held.end(), {"--set", "SelectStage=14"});
    Game game(dir, "stderr", held, ends[1]);
    ::close(ends[1]);
    // It says at once that the write waits: that line goes nowhere.
    EXPECT_FALSE(game.waitWithin(std::chrono::milliseconds(1500))) << "the game ended when stderr was gone";
    sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(lock);
    EXPECT_TRUE(waitFor([&] { return storedValue(data, "SelectStage") == 14; }));
    game.signal(SIGTERM);
    const int status = game.wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
}

// A screenshot into a folder that is not there fails before the run: no
// frame runs, so the trace is never started.
TEST(LauncherProcesses, AScreenshotIntoNoFolderFailsAtTheStart) {
    TempDir dir;
    const std::string trace = dir.file("trace.txt");
    std::vector<std::string> args = runArgs("--headless", dir.file("data"), "30");
    args.insert(args.end(), {"--trace", trace, "--screenshot", dir.file("missing/shot.png")});
    Game game(dir, "game", args);
    const int status = game.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << game.err();
    EXPECT_NE(game.err().find("cannot write the screenshot " + dir.file("missing/shot.png") + ": there is no folder " +
                              dir.file("missing")),
              std::string::npos)
        << game.err();
    EXPECT_EQ(slurp(trace), "") << "no frame ran";
}

}  // namespace
