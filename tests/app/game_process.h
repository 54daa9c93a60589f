#pragma once
// The velmora command as a real process of its own, on SDL's dummy drivers,
// for the launcher tests that start games side by side, signal them or take
// their pipes away.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/temp_dir.h"

extern char** environ;

namespace gameprocess {

using Clock = std::chrono::steady_clock;

using testing_support::slurp;

// An integer the store file in `dataDir` holds for `key`; `missing` when it
// holds none (or cannot be read).
inline int storedValue(const std::string& dataDir, const std::string& key, int missing = -1) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    int value = missing;
    if (sqlite3_open_v2((dataDir + "/store.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        value = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
}

// Every key and integer value the store file in `dataDir` holds.
inline std::map<std::string, long long> storedValues(const std::string& dataDir) {
    std::map<std::string, long long> values;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2((dataDir + "/store.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            values[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return values;
}

// Waits up to `limit` for pred(); whether it held.
template <class Pred>
bool waitFor(Pred pred, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto deadline = Clock::now() + limit;
    while (!pred()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Whether process `pid` has claimed the data folder: it has the folder open
// with a lock of its own on it, as the system shows its open files.
inline bool holdsFolder(pid_t pid, const std::string& dataDir) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::canonical(dataDir, ec);
    if (ec || pid <= 0) return false;
    const std::string proc = "/proc/" + std::to_string(pid);
    // A process that ends meanwhile ends the walk, not the test.
    for (std::filesystem::directory_iterator fd(proc + "/fd", ec), end; !ec && fd != end; fd.increment(ec)) {
        std::error_code gone;
        if (std::filesystem::read_symlink(fd->path(), gone) != folder || gone) continue;
        std::ifstream info(proc + "/fdinfo/" + fd->path().filename().string());
        for (std::string line; std::getline(info, line);)
            if (line.rfind("lock:", 0) == 0 && line.find("FLOCK") != std::string::npos) return true;
    }
    return false;
}

// One velmora process; its stderr goes into a file, or to `stderrFd` when
// one is given. It starts in `cwd` when one is given, and through the
// command line `before` (a program that execs its arguments) when one is.
class Game {
public:
    Game(const testing_support::TempDir& dir, const std::string& name, const std::vector<std::string>& args,
         int stderrFd = -1, const std::string& cwd = {}, const std::vector<std::string>& before = {})
        : errFile_(dir.file(name + ".err")) {
        std::vector<std::string> argv = before;
        argv.push_back(std::string(VELMORA_BINARY_DIR) + "/velmora");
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
        if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
        if (stderrFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, stderrFd, STDERR_FILENO);
        else
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0644);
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
    // Sends `signal` to the game while it runs; nothing once it has ended
    // (a pid of -1 would signal every process there is).
    void signal(int signal) const {
        if (pid_ > 0) ::kill(pid_, signal);
    }
    std::string err() const { return slurp(errFile_); }
    // Waits for the end; the wait status.
    int wait() {
        int status = -1;
        if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) pid_ = -1;
        return status;
    }
    // The wait status once the game has ended within `limit`; nothing when
    // it is still running then.
    std::optional<int> waitWithin(std::chrono::milliseconds limit) {
        int status = -1;
        if (!waitFor([&] { return pid_ <= 0 || ::waitpid(pid_, &status, WNOHANG) == pid_; }, limit)) return {};
        pid_ = -1;
        return status;
    }
    // Whether the game has claimed the data folder.
    bool holds(const std::string& dataDir) const { return holdsFolder(pid_, dataDir); }

private:
    std::string errFile_;
    pid_t pid_ = -1;
};

struct ShellRun {
    int status = -1;  // exit status; -1 when killed
    std::string output;
};

// A path as one word of a shell command line, whatever characters it holds.
inline std::string quoted(const std::string& path) {
    std::string word = "'";
    for (const char c : path) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// Runs a shell command line, its stdout and stderr caught together, with velmora as "$V", on SDL's dummy drivers.
inline ShellRun runShell(const std::string& line) {
    std::string cmd = "V=" + quoted(std::string(VELMORA_BINARY_DIR) + "/velmora") +
                      "; export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy; " + line + " 2>&1";
    ShellRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// The exit code of a run that ended by itself within `limit`; -1 when it
// hung or ended by a signal.
inline int exitWithin(Game& game, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const std::optional<int> status = game.waitWithin(limit);
    if (!status || !WIFEXITED(*status)) return -1;
    return WEXITSTATUS(*status);
}

// Put before a command line: runs it without the superuser's right to read
// and search every file, so that a file or folder of mode 000 is closed to
// it as to any other user (nothing when the test runs as another user).
// None when the superuser cannot give that right up here.
inline std::optional<std::string> withoutReadingEverything() {
    static const std::optional<std::string> prefix = []() -> std::optional<std::string> {
        if (::geteuid() != 0) return std::string();
        const std::string drop = "setpriv --bounding-set -dac_override,-dac_read_search -- ";
        testing_support::TempDir dir;
        const std::string closed = dir.file("closed");
        std::ofstream(closed) << "x";
        std::filesystem::permissions(closed, std::filesystem::perms::none);
        if (runShell(drop + "true").status != 0 || runShell(drop + "cat " + quoted(closed)).status == 0)
            return std::nullopt;
        return drop;
    }();
    return prefix;
}

inline std::vector<std::string> runArgs(const std::string& mode, const std::string& data, const char* frames) {
    return {mode, "--frames", frames, "--seed", "1", "--data-dir", data};
}

// A stage cleared headless, the ship unhittable: its records are written at
// its end, long after the start.
inline std::vector<std::string> stageClearArgs(const std::string& data) {
    return {"--headless", "--frames", "42000", "--seed", "3", "--data-dir", data,
            "--start", "play", "--set", "CheatFlg=1", "--set", "SelectLevel=12", "--set", "SelectStage=11",
            "--set", "SelectChara=11", "--set", "SelectBoss=11"};
}

// A first run's store in `data`, holding SelectStage=14.
inline void makeStore(const testing_support::TempDir& dir, const std::string& data) {
    std::vector<std::string> args = runArgs("--headless", data, "1");
    args.insert(args.end(), {"--set", "SelectStage=14"});
    Game first(dir, "first", args);
    ASSERT_EQ(first.wait(), 0) << first.err();
}

}  // namespace gameprocess
