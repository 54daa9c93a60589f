#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <algorithm>
#include "engine/platform/temp_dir.h"
#include "game_process.h"

namespace {

using testing_support::slurp;
using testing_support::TempDir;

// The game's exit status, or -1 when it did not exit by itself.
int run(const TempDir& dir, const std::vector<std::string>& args) {
    gameprocess::Game game(dir, "game", args);
    const int status = game.wait();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Launcher, HeadlessRunsAreRepeatableAndBadOptionsFail) {
    TempDir dir;
    const std::string data = dir.file("data");
    std::ofstream(dir.file("touch.txt")) << "3 down 160 100\n4 move 170 120\n5 up 170 120\n";
    const std::vector<std::string> common = {"--headless", "--frames", "30", "--seed", "5", "--data-dir", data,
                                             "--touch-script", dir.file("touch.txt"), "--set", "SelectStage=12"};
    const auto with = [](std::vector<std::string> args, const std::vector<std::string>& more) {
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    ASSERT_EQ(run(dir, with(common, {"--trace", dir.file("a.txt")})), 0);
    ASSERT_EQ(run(dir, with(common, {"--trace", dir.file("b.txt")})), 0);
    std::string a = slurp(dir.file("a.txt"));
    EXPECT_EQ(a, slurp(dir.file("b.txt")));
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 30);
    EXPECT_TRUE(std::filesystem::exists(data + "/store.sqlite3"));

    // Screenshots of the last frame and of every tenth, made with no display.
    ASSERT_EQ(run(dir, {"--headless", "--frames", "20", "--seed", "5", "--data-dir", data, "--screenshot",
                        dir.file("last.png"), "--screenshot-every", "10", dir.file("shots")}),
              0);
    EXPECT_GT(std::filesystem::file_size(dir.file("last.png")), 1000u);
    EXPECT_TRUE(std::filesystem::exists(dir.file("shots/frame_000010.png")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("shots/frame_000020.png")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("shots/frame_000015.png")));
    // The series' last file, written behind the frames, is the same picture
    // as the shot taken on the spot after the run's last frame.
    EXPECT_EQ(slurp(dir.file("shots/frame_000020.png")), slurp(dir.file("last.png")));

    EXPECT_NE(run(dir, {"--headless", "--data-dir", data, "--frames", "x"}), 0);
    EXPECT_NE(run(dir, {"--headless", "--data-dir", data, "--touch-script", dir.file("missing.txt")}), 0);
    std::ofstream(dir.file("bad.txt")) << "3 press 1 2\n";
    EXPECT_NE(run(dir, {"--headless", "--data-dir", data, "--touch-script", dir.file("bad.txt")}), 0);
    EXPECT_EQ(run(dir, {"--data-dir", data, "--help"}), 0);
    // The help names both places the store lives by default.
    const gameprocess::ShellRun help = gameprocess::runShell("\"$V\" --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("(default: $XDG_DATA_HOME/velmora, else ~/.local/share/velmora)"), std::string::npos)
        << help.output;
}
