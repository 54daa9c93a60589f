// `velmora --headless --start play` runs a play scene set up from the store.
#include <gtest/gtest.h>

#include <string>
#include "engine/platform/temp_dir.h"
#include "game_process.h"

namespace {

using testing_support::slurp;

}  // namespace

TEST(StartPlay, TheLauncherRunsAPlaySceneFromTheSelectionKeys) {
    testing_support::TempDir dir;
    const std::string trace = dir.file("trace.txt");
    gameprocess::Game game(dir, "game",
                           {"--headless", "--start", "play", "--frames", "25", "--seed", "3", "--data-dir",
                            dir.file("data"), "--set", "SelectChara=21", "--set", "BossRushFlg=1", "--set",
                            "BossRushMode=11", "--trace", trace});
    ASSERT_EQ(game.wait(), 0) << game.err();
    const std::string text = slurp(trace);
    // An "All Mode" rush with the character who carries an extra bomb: 100 lives, 99 bombs.
    EXPECT_NE(text.find("play=1 score=110 lives=100 bombs=99"), std::string::npos) << text;
    EXPECT_NE(text.find("frame=25 play=1 score=330"), std::string::npos) << text;
}
