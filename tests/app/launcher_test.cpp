#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <algorithm>
#include "engine/platform/temp_dir.h"

namespace {

std::string velmora() { return std::string(VELMORA_BINARY_DIR) + "/velmora"; }

using testing_support::slurp;

int run(const std::string& args) { return std::system((velmora() + " " + args + " >/dev/null 2>&1").c_str()); }

}  // namespace

TEST(Launcher, HeadlessRunsAreRepeatableAndBadOptionsFail) {
    auto dir = std::filesystem::temp_directory_path() / ("velmora-launch-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "touch.txt") << "3 down 160 100\n4 move 170 120\n5 up 170 120\n";
    std::string common = "--headless --frames 30 --seed 5 --data-dir " + (dir / "data").string() + " --touch-script " +
                         (dir / "touch.txt").string() + " --set SelectStage=12";
    ASSERT_EQ(run(common + " --trace " + (dir / "a.txt").string()), 0);
    ASSERT_EQ(run(common + " --trace " + (dir / "b.txt").string()), 0);
    std::string a = slurp(dir / "a.txt");
    EXPECT_EQ(a, slurp(dir / "b.txt"));
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 30);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "store.sqlite3"));

    // Screenshots of the last frame and of every tenth, made with no display.
    ASSERT_EQ(run("--headless --frames 20 --seed 5 --data-dir " + (dir / "data").string() + " --screenshot " +
                  (dir / "last.png").string() + " --screenshot-every 10 " + (dir / "shots").string()),
              0);
    EXPECT_GT(std::filesystem::file_size(dir / "last.png"), 1000u);
    EXPECT_TRUE(std::filesystem::exists(dir / "shots" / "frame_000010.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "shots" / "frame_000020.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "frame_000015.png"));
    // The series' last file, written behind the frames, is the same picture
    // as the shot taken on the spot after the run's last frame.
    EXPECT_EQ(slurp(dir / "shots" / "frame_000020.png"), slurp(dir / "last.png"));

    EXPECT_NE(run("--headless --frames x"), 0);
    EXPECT_NE(run("--headless --touch-script " + (dir / "missing.txt").string()), 0);
    std::ofstream(dir / "bad.txt") << "3 press 1 2\n";
    EXPECT_NE(run("--headless --data-dir " + (dir / "data").string() + " --touch-script " + (dir / "bad.txt").string()), 0);
    EXPECT_EQ(run("--help"), 0);
    std::filesystem::remove_all(dir);
}
