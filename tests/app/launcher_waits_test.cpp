// A first stop signal ends each wait of the game for someone else: a pipe
// whose other end has gone quiet, a lock call cut short again and again. The
// run's records are kept and it ends by the signal. Pipes and standard
// streams whose other end does its part work as they always have.
#include <gtest/gtest.h>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>

#include "game_process.h"

namespace {

namespace fs = std::filesystem;
using namespace gameprocess;
using testing_support::TempDir;

constexpr auto kStopWithin = std::chrono::seconds(5);
constexpr int kChildCannotSetUp = 125;

// A velmora process started as Game starts one (SDL's dummy drivers, the
// game's own signal mask and dispositions, stderr into a file), with its
// stdout where the test says, and with every flock() failing with EINTR when
// `locksCutShort`: a lock call cut short by a signal each time it is made.
class Velmora {
public:
    Velmora(const TempDir& dir, const std::vector<std::string>& args, bool locksCutShort = false, int stdoutFd = -1)
        : errFile_(dir.file("velmora.err")) {
        std::vector<std::string> argv = {std::string(VELMORA_BINARY_DIR) + "/velmora"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e; ++e) {
            const std::string var = *e;
            if (var.rfind("SDL_VIDEODRIVER=", 0) != 0 && var.rfind("SDL_AUDIODRIVER=", 0) != 0) env.push_back(var);
        }
        std::vector<char*> cargv, cenv;
        for (std::string& a : argv) cargv.push_back(a.data());
        for (std::string& e : env) cenv.push_back(e.data());
        cargv.push_back(nullptr);
        cenv.push_back(nullptr);
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_flock, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINTR),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
        // Only calls a forked child may make from here to exec.
        pid_ = ::fork();
        if (pid_ != 0) return;
        if (locksCutShort &&
            (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0))
            ::_exit(kChildCannotSetUp);
        const int out = stdoutFd >= 0 ? stdoutFd : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        const int err = ::open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0)
            ::_exit(kChildCannotSetUp);
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &dfl, nullptr);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execve(cargv[0], cargv.data(), cenv.data());
        ::_exit(kChildCannotSetUp);
    }
    ~Velmora() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Velmora(const Velmora&) = delete;
    Velmora& operator=(const Velmora&) = delete;

    pid_t pid() const { return pid_; }
    std::string err() const { return slurp(errFile_); }
    // The wait status once the game has ended within `limit`.
    std::optional<int> waitWithin(std::chrono::milliseconds limit) {
        int status = -1;
        if (pid_ <= 0 || !waitFor([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, limit)) return {};
        pid_ = -1;
        return status;
    }
    // Whether the game catches SIGTERM by now (its handlers are set).
    bool catchesStops() const { return termIn("/proc/" + std::to_string(pid_) + "/status", "SigCgt:"); }
    // A thread of the game other than its main thread that SIGTERM can come
    // to (SDL's hold it back); 0 when it has none.
    pid_t anotherThread() const {
        std::error_code ec;
        for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid_) + "/task", ec)) {
            const pid_t tid = std::stoi(task.path().filename().string());
            if (tid != pid_ && !termIn(task.path() / "status", "SigBlk:")) return tid;
        }
        return 0;
    }

private:
    // Whether the signal set on the `field` line of a status file holds SIGTERM.
    static bool termIn(const fs::path& status, const std::string& field) {
        std::ifstream in(status);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(field, 0) == 0) return (std::stoull(line.substr(field.size()), nullptr, 16) >> (SIGTERM - 1)) & 1;
        return false;
    }

    std::string errFile_;
    pid_t pid_ = -1;
};

// Bytes waiting in a pipe, whichever end `fd` is.
int queued(int fd) {
    int n = -1;
    return ::ioctl(fd, FIONREAD, &n) == 0 ? n : -1;
}

// The test's end of a pipe, closed however the case ends.
struct PipeEnd {
    int fd = -1;
    ~PipeEnd() {
        if (fd >= 0) ::close(fd);
    }
};

// Each wait is ended by a first SIGTERM within a few seconds, and the run
// ends by it. What it had written of its own is saved; one stopped before it
// had the store (reading its touch script, claiming the folder) leaves the
// store as an earlier run left it.
TEST(LauncherWaits, AFirstStopSignalEndsEachWait) {
    enum class Other {
        QuietWriter,     // of a touch-script pipe: a line written, then nothing, the pipe kept open
        StalledReader,   // of a trace pipe: it has stopped reading, as `| less` does when its screen is full
        LockCutShort,    // no pipe: the claim's lock call is cut short each time it is made
    };
    struct Case {
        const char* what;
        const char* option;  // the option the pipe is given to
        Other other;
        bool signalToAnotherThread;  // sent to a thread of the game's other than the main one
        bool hasTheStore;  // the wait comes once the store is open (everything a run may be refused for comes before)
    };
    const Case cases[] = {
        {"a touch-script pipe whose writer has gone quiet", "--touch-script", Other::QuietWriter, false, false},
        {"a trace pipe whose reader stopped reading", "--trace", Other::StalledReader, false, true},
        {"a trace pipe whose reader stopped reading, the signal caught by the screenshot writer's thread", "--trace",
         Other::StalledReader, true, true},
        {"a claim whose lock call is cut short each time", nullptr, Other::LockCutShort, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string data = dir.file("data"), pipe = dir.file("pipe"), store = data + "/store.sqlite3";
        {
            std::vector<std::string> args = runArgs("--headless", data, "1");
            args.insert(args.end(), {"--set", "SelectStage=14"});
            Velmora earlier(dir, args);
            ASSERT_EQ(earlier.waitWithin(std::chrono::seconds(60)), 0) << earlier.err();
        }
        const std::string storeBefore = slurp(store);

        if (c.option) {
            ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        }
        PipeEnd end;
        if (c.other == Other::StalledReader) {
            end.fd = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(::fcntl(end.fd, F_SETPIPE_SZ, 8192), 0);
        }
        std::vector<std::string> args = runArgs("--headless", data, "100000000");
        args.insert(args.end(), {"--set", "SelectLevel=13"});
        if (c.option) args.insert(args.end(), {c.option, pipe});
        // A series' writer thread waits for shots all the run long.
        if (c.signalToAnotherThread) args.insert(args.end(), {"--screenshot-every", "100000000", dir.file("shots")});
        Velmora game(dir, args, c.other == Other::LockCutShort);

        switch (c.other) {
            case Other::QuietWriter: {
                ASSERT_TRUE(waitFor([&] { return (end.fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0; }))
                    << game.err();
                const std::string line = "5 down 160 200\n";
                ASSERT_EQ(::write(end.fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
                ASSERT_TRUE(waitFor([&] { return queued(end.fd) == 0; })) << "the line was never read";
                break;
            }
            case Other::StalledReader:
                ASSERT_TRUE(waitFor([&] { return queued(end.fd) == ::fcntl(end.fd, F_GETPIPE_SZ); })) << game.err();
                break;
            case Other::LockCutShort:
                ASSERT_TRUE(waitFor([&] { return game.catchesStops(); })) << game.err();
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const bool hadTheStore = gameprocess::holdsFolder(game.pid(), data);
        EXPECT_EQ(hadTheStore, c.hasTheStore) << game.err();
        if (c.signalToAnotherThread) {
            const pid_t thread = game.anotherThread();
            ASSERT_NE(thread, 0) << "the game runs no other thread";
            ASSERT_EQ(::syscall(SYS_tgkill, game.pid(), thread, SIGTERM), 0);
        } else {
            ASSERT_EQ(::kill(game.pid(), SIGTERM), 0);
        }
        const std::optional<int> status = game.waitWithin(kStopWithin);
        if (!status) {
            ADD_FAILURE() << "the first SIGTERM did not end the wait";
            continue;
        }
        ASSERT_FALSE(WIFEXITED(*status) && WEXITSTATUS(*status) == kChildCannotSetUp) << "could not set up the child";
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << "status " << *status << ": " << game.err();
        EXPECT_FALSE(fs::exists(store + "-wal")) << "the store was closed before the end";
        if (hadTheStore) {
            EXPECT_EQ(storedValue(data, "SelectLevel"), 13) << "the run's own record is saved";
        } else {
            EXPECT_EQ(slurp(store), storeBefore) << "a run stopped before it had the store leaves it as it was";
        }
        EXPECT_EQ(storedValue(data, "SelectStage"), 14) << "the earlier run's record is kept";
    }
}

// Pipes for the touch script and the trace, read and written as they
// should be, and standard streams the game was started without: the run
// plays to its end as before, and no file of the game's takes the place of
// a closed stream.
TEST(LauncherWaits, PipesAndStandardStreamsWorkAsBefore) {
    struct Case {
        const char* what;
        const char* line;  // bash; `run` is a run of 30 frames headless
        const char* said;
    };
    const Case cases[] = {
        {"the trace into a pipe, read as it comes", "run --trace /dev/stdout | wc -l; echo \"exit ${PIPESTATUS[0]}\"",
         "30\nexit 0\n"},
        {"the touch script from a pipe written bit by bit",
         "run --touch-script <(printf '5 down 160 '; sleep 0.3; printf '200\\n6 up 160 200\\n') --trace /dev/stdout | "
         "wc -l; echo \"exit ${PIPESTATUS[0]}\"",
         "30\nexit 0\n"},
        {"the trace to stdout, closed", "run --trace /dev/stdout >&-; echo \"exit $?\"", "exit 0\n"},
        {"the touch script from stdin, closed", "run --touch-script /dev/stdin <&-; echo \"exit $?\"", "exit 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string script = dir.file("run.sh");
        std::ofstream(script) << "data=\"$1\"\nrun() { \"$V\" --headless --frames 30 --seed 1 --data-dir \"$data\" \"$@\"; }\n"
                              << c.line << "\n";
        const ShellRun r =
            runShell("V=\"$V\" bash " + gameprocess::quoted(script) + " " + gameprocess::quoted(dir.file("data")));
        EXPECT_EQ(r.output, c.said);
    }
}

// Help asked for by a reader that has gone (`velmora --help | true`) is
// help with no one to read it: nothing went wrong.
TEST(LauncherWaits, HelpForAReaderThatHasGoneEndsWell) {
    TempDir dir;
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ::close(ends[0]);
    Velmora help(dir, {"--help"}, false, ends[1]);
    ::close(ends[1]);
    const std::optional<int> status = help.waitWithin(std::chrono::seconds(30));
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status << ": " << help.err();
}

}  // namespace
