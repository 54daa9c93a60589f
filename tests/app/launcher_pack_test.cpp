// An asset pack is checked at launch, before the first frame, whatever
// screen the game opens on: a pack that lacks or breaks a frame list, font or
// picture of the play scene is refused (exit 1), each such file named with
// what is wrong with it; a missing sound is only said, and the game plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/built_pack.h"
#include "engine/platform/temp_dir.h"
#include "game_process.h"

namespace {

namespace fs = std::filesystem;
using testing_support::builtFile;
using testing_support::linkPack;
using testing_support::replace;
using testing_support::replaceByFolder;
using testing_support::TempDir;

struct GameRun {
    int status = -1;
    std::vector<std::string> said;  // what it says, line by line
};

// velmora on SDL's dummy drivers (it writes nothing on stdout).
GameRun run(const std::string& args) {
    const gameprocess::ShellRun shell = gameprocess::runShell("timeout 120 \"$V\" " + args);
    GameRun r{shell.status, {}};
    std::istringstream lines(shell.output);
    for (std::string line; std::getline(lines, line);) r.said.push_back(line);
    return r;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

TEST(LauncherPack, APackThePlaySceneCannotUseIsRefusedWithEachFileNamed) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& pack)> breakIt;
        // The file said, in the pack (a missing sound: by the name the game plays it by),
        // and the start of what is said of it; none for the whole pack.
        const char* file;
        const char* reason;
        bool refused;
        bool inPack = true;
    };
    const auto cut = [](const char* name, size_t keep) {
        return [=](const fs::path& pack) { replace(pack / name, builtFile(name).substr(0, keep)); };
    };
    const Case cases[] = {
        {"the whole built pack", [](const fs::path&) {}, nullptr, nullptr, false},
        {"a character's frame list empty", cut("ply_shot_01.plist", 0), "ply_shot_01.plist", "the file is empty", true},
        {"a character's frame list missing", [](const fs::path& pack) { fs::remove(pack / "ply_shot_01.plist"); },
         "ply_shot_01.plist", "the file is missing", true},
        {"an enemy frame list replaced by a folder",
         [](const fs::path& pack) { replaceByFolder(pack / "enemylist01.plist"); },
         "enemylist01.plist", "it is a folder, not a frame list", true},
        {"a frame list nested past any sheet",
         [](const fs::path& pack) {
             std::string deep = "<plist>";
             for (int i = 0; i < 5000; ++i) deep += "<array>";
             for (int i = 0; i < 5000; ++i) deep += "</array>";
             replace(pack / "ply_shot_13.plist", deep + "</plist>");
         },
         "ply_shot_13.plist", "the file is not a sprite-sheet frame list", true},
        {"a frame list cut short", cut("bulletlist02.plist", 4000), "bulletlist02.plist",
         "the file is not a sprite-sheet frame list", true},
        {"a bullet sheet's texture cut short", cut("ebullet_1.png", 2000), "ebullet_1.png",
         "the picture is cut short: its IDAT chunk needs", true},
        {"the bitmap font cut after its first character",
         [](const fs::path& pack) {
             std::istringstream font(builtFile("fonts/ascii01.fnt"));
             std::string head, line;
             for (int i = 0; i < 5 && std::getline(font, line); ++i) head += line + "\n";
             replace(pack / "fonts/ascii01.fnt", head);
         },
         "fonts/ascii01.fnt", "the font lists 96 characters but holds only 1", true},
        {"the bitmap font's page picture missing", [](const fs::path& pack) { fs::remove(pack / "fonts/ascii01.png"); },
         "fonts/ascii01.png", "the file is missing", true},
        {"the gauge's TrueType font no font", cut("fonts/arial.ttf", 20000), "fonts/arial.ttf",
         "the font does not open", true},
        {"a stage background cut short", cut("bg_05_01.png", 3000), "bg_05_01.png", "the picture is cut short", true},
        {"a HUD picture damaged inside",
         [](const fs::path& pack) {
             std::string bytes = builtFile("img_score.png");
             bytes[60] = static_cast<char>(bytes[60] ^ 0x5a);  // in its image data
             replace(pack / "img_score.png", bytes);
         },
         "img_score.png", "the picture is damaged: the checksum of its IDAT chunk", true},
        {"a boss portrait replaced by a folder",
         [](const fs::path& pack) { replaceByFolder(pack / "boss_30_11.png"); },
         "boss_30_11.png", "it is a folder, not a picture", true},
        {"a Russian caption not a picture", [](const fs::path& pack) { replace(pack / "img_graze_rs.png", "GIF89a"); },
         "img_graze_rs.png", "the file is not a picture that can be decoded", true},
        {"a sound missing", [](const fs::path& pack) { fs::remove(pack / "se_p_dead.wav"); }, "se_p_dead.m4a",
         "no such sound in the asset folder", false, false},
        {"a sound cut short", cut("se_e_charge.wav", 100), "se_e_charge.wav", "the sound does not decode", false},
        {"a stage's music missing", [](const fs::path& pack) { fs::remove(pack / "bgm_stage_05_41.wav"); },
         "bgm_stage_05_41.m4a", "no such sound in the asset folder", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path pack = fs::path(dir.path()) / "pack";
        linkPack(pack);
        c.breakIt(pack);
        const std::string named = !c.file ? "" : c.inPack ? (pack / c.file).string() : c.file;
        for (const char* start : {"title", "play"}) {
            SCOPED_TRACE(start);
            const GameRun r = run("--headless --frames 3 --seed 4 --start " + std::string(start) + " --assets " +
                                  pack.string() + " --data-dir " + dir.file(std::string("data-") + start));
            EXPECT_EQ(r.status, c.refused ? 1 : 0) << joined(r.said);
            if (!c.file) {
                EXPECT_EQ(joined(r.said), "") << "the built pack has every file whole";
                continue;
            }
            // The file, once, then (when refused) the launcher's last word.
            EXPECT_EQ(r.said.size(), c.refused ? 2u : 1u) << joined(r.said);
            if (r.said.empty()) continue;
            const std::string line = "assets: cannot use " + named + ": " + c.reason;
            EXPECT_EQ(r.said[0].substr(0, line.size()), line) << joined(r.said);
            if (c.refused && r.said.size() > 1) {
                EXPECT_EQ(r.said[1], "velmora: " + pack.string() +
                                         " cannot be played with: 1 file of the play scene missing or broken "
                                         "(named above)");
            }
        }
    }
}

// Every file at fault is named, each once, before the one refusal.
TEST(LauncherPack, EveryBrokenFileIsNamedOnce) {
    TempDir dir;
    const fs::path pack = fs::path(dir.path()) / "pack";
    linkPack(pack);
    replace(pack / "ply_shot_01.plist", "");
    replaceByFolder(pack / "enemylist01.plist");
    fs::remove(pack / "btn_bomb.png");
    fs::remove(pack / "se_e_charge.wav");
    const GameRun r = run("--headless --frames 3 --assets " + pack.string() + " --data-dir " + dir.file("data"));
    EXPECT_EQ(r.status, 1);
    const std::string at = "assets: cannot use " + pack.string() + "/";
    const std::vector<std::string> want = {
        at + "enemylist01.plist: it is a folder, not a frame list",
        at + "ply_shot_01.plist: the file is empty",
        at + "btn_bomb.png: the file is missing",
        "assets: cannot use se_e_charge.m4a: no such sound in the asset folder",
        "velmora: " + pack.string() +
            " cannot be played with: 3 files of the play scene missing or broken (named above)",
    };
    EXPECT_EQ(r.said, want) << joined(r.said);
}

}  // namespace
