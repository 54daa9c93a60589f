// The launcher as real processes, started side by side: one game per data
// folder, and a run asked to end by a signal that still saves its writes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using Clock = std::chrono::steady_clock;

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// One velmora process on SDL's dummy drivers, its stderr in a file.
class Game {
public:
    Game(const TempDir& dir, const std::string& name, const std::vector<std::string>& args)
        : errFile_(dir.file(name + ".err")) {
        std::vector<std::string> argv = {std::string(VELMORA_BINARY_DIR) + "/velmora"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargv;
        for (std::string& a : argv) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e; ++e) {
            const std::string var = *e;
            if (var.rfind("SDL_VIDEODRIVER=", 0) != 0 && var.rfind("SDL_AUDIODRIVER=", 0) != 0) env.push_back(var);
        }
        std::vector<char*> cenv;
        for (std::string& e : env) cenv.push_back(e.data());
        cenv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The test's own signal mask and dispositions are not the game's.
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &all);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        if (posix_spawn(&pid_, cargv[0], &actions, &attr, cargv.data(), cenv.data()) != 0) pid_ = -1;
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Game() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    pid_t pid() const { return pid_; }
    std::string err() const { return slurp(errFile_); }
    // Waits for the end; the wait status.
    int wait() {
        int status = -1;
        if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) pid_ = -1;
        return status;
    }
    // Waits up to `limit` for pred(); whether it held.
    template <class Pred>
    static bool waitFor(Pred pred, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto deadline = Clock::now() + limit;
        while (!pred()) {
            if (Clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    // Whether the game has the data folder: it writes its process number
    // into the lock file once it holds the lock.
    bool holds(const std::string& dataDir) const {
        return std::atol(slurp(dataDir + "/store.lock").c_str()) == static_cast<long>(pid_);
    }

private:
    std::string errFile_;
    pid_t pid_ = -1;
};

std::vector<std::string> runArgs(const std::string& mode, const std::string& data, const char* frames) {
    return {mode, "--frames", frames, "--seed", "1", "--data-dir", data};
}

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
            ASSERT_TRUE(Game::waitFor([&] { return holder.holds(data); })) << holder.err();

            Game refused(dir, "refused", runArgs(second, data, "30"));
            const int status = refused.wait();
            ASSERT_TRUE(WIFEXITED(status)) << refused.err();
            EXPECT_EQ(WEXITSTATUS(status), 1) << refused.err();
            const std::string said = "store: another game (process " + std::to_string(holder.pid()) +
                                     ") is using the data folder " + data;
            EXPECT_NE(refused.err().find(said), std::string::npos) << refused.err();

            ::kill(holder.pid(), SIGKILL);
            holder.wait();
            Game next(dir, "next", runArgs(second, data, "30"));
            const int nextStatus = next.wait();
            EXPECT_TRUE(WIFEXITED(nextStatus) && WEXITSTATUS(nextStatus) == 0) << next.err();
        }
    }
}

// Another program holds the store's write lock, so the run's --set write is
// waiting when SIGTERM or SIGINT comes. The run finishes its frame, waits
// for the store as at any other end (the lock goes meanwhile), and then ends
// by the signal.
TEST(LauncherProcesses, ASignalEndsTheRunWithItsWritesSaved) {
    struct Case {
        const char* mode;
        int signal;
    };
    const Case cases[] = {{"--headless", SIGTERM}, {"--headless", SIGINT}, {"--software", SIGTERM}, {"--software", SIGINT}};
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
        const bool waiting = Game::waitFor([&] { return game.err().find("will retry") != std::string::npos; });
        EXPECT_TRUE(waiting) << game.err();
        ::kill(game.pid(), c.signal);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(lock);
        const int status = game.wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status << ": " << game.err();
        EXPECT_NE(game.err().find("nothing was lost"), std::string::npos) << game.err();
        EXPECT_FALSE(fs::exists(data + "/store.sqlite3-wal")) << "the store was closed before the end";

        sqlite3* db = nullptr;
        sqlite3_stmt* st = nullptr;
        int stage = -1;
        if (sqlite3_open((data + "/store.sqlite3").c_str(), &db) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'SelectStage'", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            stage = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        EXPECT_EQ(stage, 14) << "the write that was waiting is saved";
    }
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
