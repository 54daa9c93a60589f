// The test program's main. Every run of it, one test under ctest as the
// whole suite, a shard or a listing of the tests, plays in a home of its own:
// a fresh folder for HOME and the XDG folders, made before the first test and
// removed after the last. Nothing a test starts (the game, the soak program;
// children inherit the environment) can reach the player's own data folder or
// settings. The language is pinned too, so that the player's locale cannot
// change what a test sees: the game reads the device language from LC_ALL,
// LC_MESSAGES and LANG, and C.UTF-8 is English. A test about a language names
// the one it tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class TestHome {
public:
    // False when no folder could be made; then no test may run.
    bool make() {
        std::error_code ec;
        const fs::path temp = fs::temp_directory_path(ec);
        std::string pattern = ((ec ? fs::path("/tmp") : temp) / "velmora-home-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror(("tests: cannot make a home for the tests at " + pattern).c_str());
            return false;
        }
        path_ = pattern;
        owner_ = ::getpid();
        const fs::path home = path_;
        ::setenv("HOME", path_.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (home / ".local/state").c_str(), 1);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::setenv("LANG", "C.UTF-8", 1);
        ::unsetenv("LC_MESSAGES");
        ::unsetenv("LANGUAGE");
        return true;
    }
    // Removed by the process that made it only: a forked child that ends
    // through exit() leaves it to its parent.
    ~TestHome() {
        if (path_.empty() || ::getpid() != owner_) return;
        std::error_code ec;
        fs::remove_all(path_, ec);
    }

private:
    std::string path_;
    pid_t owner_ = 0;
};

// Static, so that a test ending the process with exit() removes it too.
TestHome home;

}  // namespace

int main(int argc, char** argv) {
    if (!home.make()) return 1;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
