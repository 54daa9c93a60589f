// The asset folder as the player gives it: a relative folder plays as the
// same folder given from the root, and files of the pack that are broken are
// each said once while the game goes on without them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/built_pack.h"
#include "engine/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::linkPack;
using testing_support::replace;
using testing_support::slurp;
using testing_support::TempDir;

struct GameRun {
    int status = -1;
    std::string output;  // stdout and stderr
};

// velmora run in `dir` on SDL's dummy drivers.
GameRun runIn(const TempDir& dir, const std::string& args) {
    const std::string out = dir.file("output.txt");
    const std::string cmd = "cd '" + dir.path() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 '" +
                            VELMORA_BINARY_DIR + "/velmora' " + args + " >'" + out + "' 2>&1";
    GameRun r;
    const int st = std::system(cmd.c_str());
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.output = slurp(out);
    return r;
}

const std::string kPlay = "--start play --frames 90 --seed 2 --set SelectStage=11";

TEST(AssetFolder, ARelativeFolderPlaysAsTheSameFolderFromTheRoot) {
    TempDir dir;
    linkPack(fs::path(dir.path()) / "pack");
    struct Spelling {
        const char* name;
        std::string folder;
    };
    const Spelling spellings[] = {{"root", dir.file("pack")}, {"relative", "pack"}, {"dotted", "./pack/"}};
    for (const Spelling& s : spellings) {
        SCOPED_TRACE(s.name);
        const std::string name = s.name;
        GameRun r = runIn(dir, "--headless " + kPlay + " --assets " + s.folder + " --data-dir data-" + name +
                               " --screenshot " + name + ".png --trace " + name + ".txt");
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.output, "") << "nothing of the pack is missing";
    }
    const std::string shot = slurp(dir.file("root.png")), trace = slurp(dir.file("root.txt"));
    ASSERT_GT(shot.size(), 1000u);
    for (const char* other : {"relative", "dotted"}) {
        EXPECT_TRUE(slurp(dir.file(std::string(other) + ".png")) == shot) << other << ": the same picture, HUD numbers too";
        EXPECT_EQ(slurp(dir.file(std::string(other) + ".txt")), trace) << other;
    }
}

// A sound cut to 100 bytes: one line, and the run still ends well. (A broken
// frame list, font or picture of the play scene refuses the pack at launch:
// see launcher_pack_test.cpp.)
TEST(AssetFolder, BrokenFilesOfThePackAreSaidOnceAndTheGameGoesOn) {
    TempDir dir;
    const fs::path pack = fs::path(dir.path()) / "pack";
    linkPack(pack);
    replace(pack / "se_p_item_get.wav", slurp(pack / "se_p_item_get.wav").substr(0, 100));

    // In a window, so that the sounds are decoded too.
    GameRun r = runIn(dir, "--software " + kPlay + " --assets pack --data-dir data");
    EXPECT_EQ(r.status, 0) << r.output;
    std::vector<std::string> said;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);) said.push_back(line);
    std::sort(said.begin(), said.end());
    const std::vector<std::string> want = {
        "assets: cannot use pack/se_p_item_get.wav: the sound does not decode (Could not read data of WAVE data chunk)",
    };
    EXPECT_EQ(said, want) << r.output;
}

}  // namespace
