// The tests' own home and language (see test_main.cpp): the test program,
// started with a player's home and locale, keeps to a home of its own and to
// English, leaves the player's files as they were and removes its home at
// its end.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/device_language.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::slurp;
using testing_support::TempDir;

constexpr const char* kHomeSaid = "the tests' home: ";

// Every file under `folder` with its bytes (a folder as its name alone).
std::map<std::string, std::string> filesUnder(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        files[e.path().string()] = e.is_directory() ? "" : slurp(e.path());
    return files;
}

struct TestsRun {
    int status = -1;
    std::string output;  // stdout and stderr
};

// This test program run with `args`, in this environment less the tests'
// own variables, with `set` added.
TestsRun runTests(const std::vector<std::string>& args, const std::vector<std::string>& set) {
    std::vector<std::string> env = set;
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        const std::string name = var.substr(0, var.find('='));
        const bool ours = name.rfind("GTEST_", 0) == 0 || name.rfind("XDG_", 0) == 0 || name.rfind("LC_", 0) == 0 ||
                          name == "HOME" || name == "LANG" || name == "LANGUAGE";
        if (!ours) env.push_back(var);
    }
    std::vector<std::string> argv = {"/proc/self/exe"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv, cenv;
    for (std::string& a : argv) cargv.push_back(a.data());
    for (std::string& e : env) cenv.push_back(e.data());
    cargv.push_back(nullptr);
    cenv.push_back(nullptr);

    TestsRun r;
    int out[2];
    if (::pipe(out) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = -1;
    const bool started = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char buf[4096];
    for (ssize_t n; started && (n = ::read(out[0], buf, sizeof buf)) > 0;) r.output.append(buf, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (started && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    return r;
}

// Run on its own by the test below, and in every run of the whole suite: the
// store the tests share lies in the tests' home, and the language is English.
TEST(TestHome, TheTestsStoreAndLanguageAreTheirOwn) {
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(eng::KeyValueStore::defaultDataDirectory().rfind(std::string(home) + "/", 0), 0u);
    eng::KeyValueStore::shared().setIntegerForKey("TestHomeVisited", 1);
    eng::KeyValueStore::shared().flush();
    EXPECT_EQ(eng::deviceLanguage(), eng::kLanguageEnglish);
    std::printf("%s%s\n", kHomeSaid, home);
}

TEST(TestHome, APlayersHomeAndLanguageAreLeftAlone) {
    TempDir player;
    const std::string data = player.file(".local/share/velmora");
    fs::create_directories(data);
    {
        auto store = eng::KeyValueStore::openInDirectory(data);
        ASSERT_TRUE(store);
        store->setIntegerForKey("SelectStage", 12);
        store->flush();
    }
    const auto before = filesUnder(player.path());

    const TestsRun r = runTests({"--gtest_filter=TestHome.TheTestsStoreAndLanguageAreTheirOwn"},
                           {"HOME=" + player.path(), "LANG=ru_RU.UTF-8", "LC_ALL=ru_RU.UTF-8", "LANGUAGE=ru"});
    EXPECT_EQ(r.status, 0) << r.output;
    const size_t said = r.output.find(kHomeSaid);
    ASSERT_NE(said, std::string::npos) << r.output;
    const size_t from = said + std::string(kHomeSaid).size();
    const std::string home = r.output.substr(from, r.output.find('\n', from) - from);
    EXPECT_NE(fs::path(home), fs::path(player.path()));
    EXPECT_FALSE(fs::exists(home)) << "the tests' home is removed at their end";
    EXPECT_EQ(filesUnder(player.path()), before) << "the player's files are as they were, byte for byte";
}

}  // namespace
