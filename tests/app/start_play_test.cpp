// `velmora --headless --start play` runs a play scene set up from the store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include "engine/platform/temp_dir.h"

namespace {

using testing_support::slurp;

}  // namespace

TEST(StartPlay, TheLauncherRunsAPlaySceneFromTheSelectionKeys) {
    auto dir = std::filesystem::temp_directory_path() / ("velmora-play-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string trace = (dir / "trace.txt").string();
    const std::string cmd = std::string(VELMORA_BINARY_DIR) + "/velmora --headless --start play --frames 25 --seed 3" +
                            " --data-dir " + (dir / "data").string() +
                            " --set SelectChara=21 --set BossRushFlg=1 --set BossRushMode=11 --trace " + trace +
                            " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string text = slurp(trace);
    // An "All Mode" rush with the character who carries an extra bomb: 100 lives, 99 bombs.
    EXPECT_NE(text.find("play=1 score=110 lives=100 bombs=99"), std::string::npos) << text;
    EXPECT_NE(text.find("frame=25 play=1 score=330"), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}
