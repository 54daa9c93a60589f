// The README as a player uses it. The command lines it gives as examples (its
// indented lines that start with `build/velmora`) run as written and leave
// the player's own store byte for byte as it was, and its table of the
// velmora command's options has a row for each option the help lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_process.h"
#include "app/launch_options.h"
#include "engine/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::vector<std::string> readmeLines() {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/README.md");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every file in `folder`, by name, with its bytes.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        files[e.path().filename().string()] = testing_support::slurp(e.path());
    return files;
}

// The first word of `text` that starts with "--", up to a space or a backtick.
std::string firstOption(const std::string& text) {
    const size_t start = text.find("--");
    if (start == std::string::npos) return {};
    return text.substr(start, text.find_first_of(" `", start) - start);
}

// Each example runs in a folder of its own, where `build` is the build the
// tests belong to, as a shell runs a line pasted from the README, in a home
// whose data folder holds a store of the player's (the default one: no
// XDG_DATA_HOME), with a temporary folder of the test's own for mktemp.
TEST(ReadMe, ExamplesLeaveThePlayersStoreAsItWas) {
    std::vector<std::string> examples;
    for (const std::string& line : readmeLines())
        if (line.rfind("    build/velmora ", 0) == 0) examples.push_back(line.substr(4));
    ASSERT_FALSE(examples.empty()) << "README.md gives no example of the velmora command";
    EXPECT_TRUE(std::any_of(examples.begin(), examples.end(),
                            [](const std::string& e) { return e.find("--set ") != std::string::npos; }))
        << "no example writes a key";

    TempDir dir;
    const fs::path home = fs::path(dir.path()) / "home";
    const fs::path data = home / ".local/share/velmora";
    gameprocess::makeStore(dir, data.string());
    const std::map<std::string, std::string> planted = filesIn(data);
    ASSERT_EQ(planted.count("store.sqlite3"), 1u);
    const fs::path work = fs::path(dir.path()) / "work";
    const fs::path temp = fs::path(dir.path()) / "tmp";
    fs::create_directories(work);
    fs::create_directories(temp);
    fs::create_directory_symlink(VELMORA_BINARY_DIR, work / "build");

    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        // A run with a window would wait for a player to close it.
        ASSERT_NE(example.find("--headless"), std::string::npos) << "an example the tests run must be headless";
        const gameprocess::ShellRun r = gameprocess::runShell(
            "cd " + gameprocess::quoted(work.string()) + " && HOME=" + gameprocess::quoted(home.string()) +
            " TMPDIR=" + gameprocess::quoted(temp.string()) + " env -u XDG_DATA_HOME /bin/sh -c " +
            gameprocess::quoted(example));
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_TRUE(filesIn(data) == planted) << "the example changed the player's data folder " << data;
    }
}

TEST(ReadMe, OptionTableHasARowForEveryOptionOfTheHelp) {
    std::set<std::string> help, table;
    std::istringstream helpLines(velmora::launchHelpText());
    for (std::string line; std::getline(helpLines, line);)
        if (line.rfind("  --", 0) == 0) help.insert(firstOption(line));
    for (const std::string& line : readmeLines())
        if (line.rfind("| `--", 0) == 0) table.insert(firstOption(line));
    EXPECT_FALSE(help.empty());
    EXPECT_EQ(table, help);
}

}  // namespace
