// An asset pack is checked at launch, before the first frame, whatever
// screen the game opens on: a pack that lacks or breaks a frame list, font or
// picture of the play scene or of its pause menu is refused (exit 1), each
// such file named with what is wrong with it, at once even where a pipe
// stands in a file's place; a missing sound or particle definition is only
// said, once, and the game plays. A pack passes exactly when the game can use
// every file of it: files only code nothing calls would open are not asked
// for, and pictures are held to what the game's decoder makes of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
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
using testing_support::replaceByPipe;
using testing_support::TempDir;

// One finished run of the game, as the checks read it. The status starts at -1, which neither
// expected exit status (0 or 1) equals, so a run that was never filled in cannot pass as a result.
struct GameRun {
    int status = -1;
    std::vector<std::string> said;  // what it says, line by line
};

// velmora on SDL's dummy drivers (it writes nothing on stdout), started
// after `before` (a command line's start). A run that waits on a pipe is
// cut off long before the test's own time is up.
GameRun run(const std::string& args, const std::string& before = {}) {
    // The shell expands "$V", which stands for the program to run, and `before` goes in front of
    // `timeout` so that it governs the whole command. After 30 seconds `timeout` sends SIGTERM,
    // and SIGKILL 5 seconds later. It then gives a status of its own (124, or 137 after the kill),
    // so a hang fails a check for 0 or 1 and is not mistaken for a refusal.
    const gameprocess::ShellRun shell = gameprocess::runShell(before + "timeout -k 5 30 \"$V\" " + args);
    GameRun r{shell.status, {}};
    std::istringstream lines(shell.output);
    // getline drops the newline and still yields a last line that lacks one. No output leaves
    // `said` empty, while a blank line counts as an entry, so the size checks notice that too.
    for (std::string line; std::getline(lines, line);) r.said.push_back(line);
    return r;
}

// Single quotes keep the shell from splitting the path at spaces or expanding anything in it. The
// path must not hold a single quote itself, since that would end the quoting.
std::string quoted(const std::string& path) { return "'" + path + "'"; }

// `count` bytes that are no file format: the same at every run.
std::string noise(size_t count) {
    // The standard fixes the output of mt19937 for a given seed, and no distribution is used, as
    // its results may differ between libraries. A failure with these bytes can therefore be
    // repeated anywhere.
    std::mt19937 random(65);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xff);
    return bytes;
}

// The built font with its line of character `id` changed by `edit`, or gone
// when it gives "" (the count of characters it lists follows).
std::string fontWith(const std::vector<int>& ids, const std::function<std::string(std::string)>& edit) {
    // The font is text with one record to a line, so it is copied line by line. Lines that match
    // no id go through unchanged, and the header is put right at the end, once the number of
    // removed characters is known.
    std::istringstream in(builtFile("fonts/ascii01.fnt"));
    std::string out;
    int removed = 0;
    for (std::string line; std::getline(in, line);) {
        // The space after the number makes the match exact: id 4 gives "char id=4 ", which does
        // not match "char id=48 ". rfind with position 0 tests the start of the line alone. A line
        // edited to "" matches no later id.
        for (int id : ids)
            if (line.rfind("char id=" + std::to_string(id) + " ", 0) == 0) line = edit(line);
        // An empty line is what marks a removed character, so the built font must have no blank
        // lines of its own, or they would be taken off the count as well.
        if (line.empty()) ++removed;
        if (!line.empty()) out += line + "\n";
    }
    // The built font is expected to list 96 characters. This has to change with the font, as the
    // new count is worked out from the same number. EXPECT is used because ASSERT cannot stand in
    // a function that returns a value.
    const std::string count = "chars count=96";
    EXPECT_NE(out.find(count), std::string::npos);
    // Without its ten digits the font says "chars count=86". If the count stayed at 96, the game
    // would have a different complaint, that the font holds fewer characters than it lists, and
    // the cases about particular characters would not reach their own check.
    return out.replace(out.find(count), count.size(), "chars count=" + std::to_string(96 - removed));
}

// Gives every line its newline back, for failure messages and for the check that nothing was said:
// no lines give "", while one blank line gives "\n" and fails it.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

// Each case gets a fresh pack, breaks one thing in it and starts the game from both the title and
// the play scene. The exit status and the lines said must be the same from both, which shows that
// the check does not depend on the opening screen. To add a case, add a row to the table: the loop
// below derives its expectations from the fields.
TEST(LauncherPack, APackIsRefusedExactlyWhenThePlaySceneCannotUseAFileOfIt) {
    // The last three fields have defaults, so a row gives them only when it needs them. They are
    // positional: a row that wants `untilTheMusic` must also spell out `window` and
    // `closedToRoot`.
    struct Case {
        const char* what;
        // Called once for each case, on a complete pack and before any game starts. All the runs
        // of that case then share the broken pack.
        std::function<void(const fs::path& pack)> breakIt;
        // The file said (in the pack) and the start of what is said of it;
        // none for a pack the game uses whole.
        const char* file;
        // Compared as a prefix of what is said, so it may stop where the wording comes from a
        // decoder or varies, as in "the sound does not decode (".
        std::string reason;
        // True expects exit status 1 and two lines, the file and then the refusal. False expects
        // status 0 and a single line, or silence when `file` is null.
        bool refused;
        // Run in a window too, where the mixer opens the sounds (the title
        // preloads every effect) as well as the launch check.
        bool window = false;
        // A file of mode 000 in the pack: the run gives up the superuser's
        // right to read it anyway.
        bool closedToRoot = false;
        // The play scene runs until it has started the stage's music.
        bool untilTheMusic = false;
    };
    // Keeps the first `keep` bytes of the built file, with 0 giving an empty one. The inner lambda
    // copies its captures because it runs long after this call has returned. The names are string
    // literals, so the copied pointers stay valid.
    const auto cut = [](const char* name, size_t keep) {
        return [=](const fs::path& pack) { replace(pack / name, builtFile(name).substr(0, keep)); };
    };
    // fs::remove takes away a link rather than what it points to, and returns false without
    // throwing when there is nothing under the name.
    const auto remove = [](std::vector<const char*> names) {
        return [=](const fs::path& pack) {
            for (const char* name : names) fs::remove(pack / name);
        };
    };
    // `how` receives the whole content of the built file and returns the whole new content, so a
    // picture can be changed in its structure and not just shortened.
    const auto rebuilt = [](const char* name, std::string (*how)(const std::string&)) {
        return [=](const fs::path& pack) { replace(pack / name, how(builtFile(name))); };
    };
    const auto pipe = [](const char* name) { return [=](const fs::path& pack) { replaceByPipe(pack / name); }; };
    // Unlike the helpers that read the built file when the case runs, this one takes content made
    // while the table is being filled. A failed expectation inside fontWith is thus reported
    // before any case's trace is in force.
    const auto bytes = [](const char* name, std::string what) {
        return [=](const fs::path& pack) { replace(pack / name, what); };
    };
    // Makes two links that point at each other, so that opening either fails with ELOOP, the
    // source of "Too many levels of symbolic links". The old entry is removed first because
    // create_symlink fails on an existing name. The targets are relative to the links' own folder,
    // so this works for names at the top of the pack and not for those under fonts/.
    const auto loop = [](const char* name) {
        return [=](const fs::path& pack) {
            fs::remove(pack / name);
            fs::create_symlink(std::string(name) + ".loop", pack / name);
            fs::create_symlink(name, pack / (std::string(name) + ".loop"));
        };
    };
    // The music case cuts the file here and expects the sizes without a 44-byte header. For a file
    // of 1044 bytes, half is 522, and the message gives 478 of 1000 bytes. The full size is
    // rebuilt as 2 * half, so the file's size must be even.
    const size_t half = builtFile("bgm_stage_01_11.wav").size() / 2;
    const Case cases[] = {
        // Packs the game plays whole: nothing is said.
        {"the whole built pack", [](const fs::path&) {}, nullptr, "", false},
        {"without the two files only code nothing calls opens", remove({"fonts/arial.ttf", "e_life_bar.png"}),
         nullptr, "", false},
        {"a picture with a damaged comment", rebuilt("img_score.png", testing_support::withDamagedComment), nullptr,
         "", false},
        {"a picture without its end chunk", rebuilt("bg_05_01.png", testing_support::withoutEndChunk), nullptr,
         "", false},
        {"a second font page, missing, that no label draws from",
         [](const fs::path& pack) {
             // The header must announce two pages and the new page line must follow that of page
             // 0. Each position is searched for again after the edit before it. The characters all
             // stay on page 0, so nothing needs the second picture.
             std::string font = builtFile("fonts/ascii01.fnt");
             const std::string page = "page id=0 file=\"ascii01.png\"\n";
             // A failed ASSERT in a lambda leaves the lambda and not the test: the pack stays
             // unbroken and the runs go on, but the test is already marked as failed.
             ASSERT_NE(font.find("pages=1"), std::string::npos);
             font.replace(font.find("pages=1"), 7, "pages=2");
             font.insert(font.find(page) + page.size(), "page id=1 file=\"ascii01_2.png\"\n");
             replace(pack / "fonts/ascii01.fnt", font);
         },
         nullptr, "", false},

        // Frame lists, fonts and pictures of the play scene and its pause menu: refused.
        {"a character's frame list empty", cut("ply_shot_01.plist", 0), "ply_shot_01.plist", "the file is empty", true},
        {"a character's frame list missing", remove({"ply_shot_01.plist"}), "ply_shot_01.plist", "the file is missing",
         true},
        {"an enemy frame list replaced by a folder",
         [](const fs::path& pack) { replaceByFolder(pack / "enemylist01.plist"); },
         "enemylist01.plist", "it is a folder, not a frame list", true},
        {"an enemy frame list replaced by a pipe", pipe("enemylist02.plist"), "enemylist02.plist",
         "it is a pipe, not a frame list", true},
        {"a frame list nested past any sheet",
         [](const fs::path& pack) {
             // The tags are balanced, so the text is well-formed, and what sets it apart is its
             // depth of 5000 arrays and its lack of frames. The game must come back from it with
             // an ordinary refusal, the same as for a list cut short.
             std::string deep = "<plist>";
             for (int i = 0; i < 5000; ++i) deep += "<array>";
             for (int i = 0; i < 5000; ++i) deep += "</array>";
             replace(pack / "ply_shot_13.plist", deep + "</plist>");
         },
         "ply_shot_13.plist", "the file is not a sprite-sheet frame list", true},
        {"a frame list cut short", cut("bulletlist02.plist", 4000), "bulletlist02.plist",
         "the file is not a sprite-sheet frame list", true},
        {"a bullet sheet's texture cut short", cut("ebullet_1.png", 2000), "ebullet_1.png",
         "the picture is cut short: it ends after 2000 bytes", true},
        {"the bitmap font cut after its first character",
         [](const fs::path& pack) {
             // Five lines are the four header lines (info, common, page and the character count)
             // and one character. The count line still says 96, hence "holds only 1".
             std::istringstream font(builtFile("fonts/ascii01.fnt"));
             std::string head, line;
             for (int i = 0; i < 5 && std::getline(font, line); ++i) head += line + "\n";
             replace(pack / "fonts/ascii01.fnt", head);
         },
         "fonts/ascii01.fnt", "the font lists 96 characters but holds only 1", true},
        {"the bitmap font's page picture missing", remove({"fonts/ascii01.png"}), "fonts/ascii01.png",
         "the file is missing", true},
        {"a stage background cut short", cut("bg_05_01.png", 3000), "bg_05_01.png", "the picture is cut short", true},
        {"a HUD picture damaged inside",
         [](const fs::path& pack) {
             std::string bytes = builtFile("img_score.png");
             // A PNG has 8 bytes of signature and 25 of IHDR chunk. With IDAT next, its data
             // begins after 8 more bytes, at 41, so byte 60 lies inside it. XOR with a nonzero
             // value is sure to change the byte, while the file's length and chunk sizes stay as
             // they were.
             bytes[60] = static_cast<char>(bytes[60] ^ 0x5a);  // in its image data
             replace(pack / "img_score.png", bytes);
         },
         "img_score.png", "the picture does not decode (IDAT: ", true},
        {"a HUD picture whose rows do not decode", rebuilt("img_graze.png", testing_support::withUndecodableRows),
         "img_graze.png", "the picture does not decode (bad adaptive filter value)", true},
        {"a boss portrait replaced by a folder",
         [](const fs::path& pack) { replaceByFolder(pack / "boss_30_11.png"); },
         "boss_30_11.png", "it is a folder, not a picture", true},
        {"a HUD button replaced by a pipe", pipe("btn_pause.png"), "btn_pause.png", "it is a pipe, not a picture",
         true},
        {"a Russian caption not a picture", [](const fs::path& pack) { replace(pack / "img_graze_rs.png", "GIF89a"); },
         "img_graze_rs.png", "the file is not a picture that can be decoded", true},
        {"the pause menu's backdrop missing", remove({"bg_menu.png"}), "bg_menu.png", "the file is missing", true},
        {"the title's backdrop a link round in a loop", loop("bg_title.png"), "bg_title.png",
         "the file cannot be read (Too many levels of symbolic links)", true},
        {"the particles' picture cut short", cut("particle_dot.png", 100), "particle_dot.png",
         "the picture is cut short", true},
        {"a character's frame list without the frame of its main shot",
         [](const fs::path& pack) {
             // The frame is renamed rather than cut out, so the list still parses with as many
             // entries as before and the one thing wrong is the absent name.
             std::string list = builtFile("ply_shot_01.plist");
             const std::string key = "<key>myshot_tolvieA_11.png</key>";
             ASSERT_NE(list.find(key), std::string::npos);
             replace(pack / "ply_shot_01.plist", list.replace(list.find(key), key.size(), "<key>myshot_renamed.png</key>"));
         },
         "ply_shot_01.plist", "the frame list holds no frame myshot_tolvieA_11.png", true},
        {"an enemy sheet without a boss of its stage and that boss's flash",
         [](const fs::path& pack) {
             std::string list = builtFile("enemylist02.plist");
             for (const std::string frame : {"stage_boss_05_41.png", "stage_boss_damage_05_41.png"}) {
                 // The tags are part of the search, so a whole key is matched and not a piece of a
                 // longer name. Both frames go from the same list, and the game is expected to
                 // name them together in one line, as one broken file.
                 const std::string key = "<key>" + frame + "</key>";
                 ASSERT_NE(list.find(key), std::string::npos);
                 list.replace(list.find(key), key.size(), "<key>x" + frame + "</key>");
             }
             replace(pack / "enemylist02.plist", list);
         },
         "enemylist02.plist",
         "the frame list holds none of 2 frames the game draws from it: stage_boss_05_41.png, "
         "stage_boss_damage_05_41.png",
         true},
        {"the bitmap font without its digits",
         bytes("fonts/ascii01.fnt", fontWith({48, 49, 50, 51, 52, 53, 54, 55, 56, 57}, [](std::string) { return ""; })),
         "fonts/ascii01.fnt", "the font lacks the characters 0123456789, which its labels write", true},
        {"the bitmap font without its point",
         bytes("fonts/ascii01.fnt", fontWith({46}, [](std::string) { return ""; })), "fonts/ascii01.fnt",
         "the font lacks the character ., which its labels write", true},
        {"a digit on a second page, which labels do not draw from",
         [](const fs::path& pack) {
             // The spaces around " page=0 " keep the match to that whole field, 8 characters long.
             // No line is removed, so the count stays at 96.
             std::string font = fontWith({48}, [](std::string line) { return line.replace(line.find(" page=0 "), 8, " page=1 "); });
             font.replace(font.find("pages=1"), 7, "pages=2");
             const std::string page = "page id=0 file=\"ascii01.png\"\n";
             // Both pages name the same picture, which exists. The page number of the character 0
             // is then the sole fault, and no absent picture can be reported in its place.
             font.insert(font.find(page) + page.size(), "page id=1 file=\"ascii01.png\"\n");
             replace(pack / "fonts/ascii01.fnt", font);
         },
         "fonts/ascii01.fnt", "the character 0 is on page 1, but labels draw only from page 0", true},
        {"a digit outside the font's page",
         bytes("fonts/ascii01.fnt", fontWith({48}, [](std::string line) { return line.replace(line.find(" x=386 "), 7, " x=500 "); })),
         "fonts/ascii01.fnt", "the character 0 at 500,46 (30x32) lies outside its 512x256 page picture", true},

        // Particle definitions and sounds: said, and the game plays without them.
        {"a particle definition missing", remove({"boss_break_effect_02.plist"}), "boss_break_effect_02.plist",
         "the file is missing", false},
        {"the menus' sparkles missing", remove({"title_particle_texture.plist"}), "title_particle_texture.plist",
         "the file is missing", false, true},
        {"a particle definition that is a link round in a loop", loop("ply_dead_particle_01.plist"),
         "ply_dead_particle_01.plist", "the file cannot be read (Too many levels of symbolic links)", false, true},
        {"a numbered sound missing", remove({"se_p_dead.wav"}), "se_p_dead.wav",
         "the file is missing, and so is se_p_dead.ogg", false},
        {"a sound played by name missing", remove({"se_graze.wav"}), "se_graze.wav",
         "the file is missing, and so is se_graze.ogg", false, true},
        {"a sound played by name replaced by a pipe", pipe("se_graze.wav"), "se_graze.wav",
         "it is a pipe, not a sound", false, true},
        {"a sound cut short", cut("se_e_charge.wav", 100), "se_e_charge.wav", "the sound does not decode", false},
        {"a sound that is no sound file", bytes("se_e_scale_up.wav", noise(3000)), "se_e_scale_up.wav",
         "the sound does not decode (Unrecognized audio format)", false, true},
        {"a sound that is a link round in a loop", loop("se_graze.wav"), "se_graze.wav",
         "the file cannot be read (Too many levels of symbolic links)", false, true},
        {"the first fight's music as noise", bytes("bgm_stage_01_11.wav", noise(3000)), "bgm_stage_01_11.wav",
         "the sound does not decode (Unrecognized audio format)", false, true, false, true},
        {"the first fight's music cut in half", cut("bgm_stage_01_11.wav", half), "bgm_stage_01_11.wav",
         "the sound does not decode (it is cut short: its samples end after " + std::to_string(half - 44) + " of the " +
             std::to_string(2 * half - 44) + " bytes its header gives)",
         false, true, false, true},
        {"the first fight's music that cannot be read",
         [](const fs::path& pack) {
             // The content is written anew before the mode is changed, because fs::permissions
             // follows links and would otherwise act on whatever the pack's entry points to. The
             // bytes are those of the good file, so permission is the one thing wrong.
             replace(pack / "bgm_stage_01_11.wav", builtFile("bgm_stage_01_11.wav"));
             fs::permissions(pack / "bgm_stage_01_11.wav", fs::perms::none);
         },
         "bgm_stage_01_11.wav", "the file cannot be read (Permission denied)", false, true, true, true},
        {"a stage's music with a damaged header", 
         [](const fs::path& pack) {
             // In a WAV file the "fmt " chunk follows the 12 bytes of RIFF header, and its own
             // 8-byte header puts the format tag at byte 20. The tag is little-endian, so 0x34
             // then 0x12 reads as 0x1234. The samples are untouched.
             std::string music = builtFile("bgm_stage_05_41.wav");
             ASSERT_EQ(music.substr(12, 4), "fmt ");
             music[20] = 0x34;  // a format tag SDL has no decoder for
             music[21] = 0x12;
             replace(pack / "bgm_stage_05_41.wav", music);
         },
         "bgm_stage_05_41.wav", "the sound does not decode (", false},
        {"a stage's music missing", remove({"bgm_stage_05_41.wav"}), "bgm_stage_05_41.wav",
         "the file is missing, and so is bgm_stage_05_41.ogg", false},
        {"the first fight's music replaced by a pipe", pipe("bgm_stage_01_11.wav"), "bgm_stage_01_11.wav",
         "it is a pipe, not a sound", false, true, false, true},
    };
    // The start of a command line that gives up the right to read every file, or nothing where
    // that cannot be done. It is asked for once and used by the cases that set `closedToRoot`.
    const std::optional<std::string> closing = gameprocess::withoutReadingEverything();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Mode 000 does not stop the superuser from reading, so without the prefix the game would
        // find nothing wrong and the case would fail. It is left out with a note instead. This
        // test also makes it valid to dereference `closing` further down.
        if (c.closedToRoot && !closing) {
            std::printf("left out as the superuser, who cannot give up reading every file here (setpriv): %s\n",
                        c.what);
            continue;
        }
        // Made inside the loop so that the pack and data folders of one case cannot affect the
        // next.
        TempDir dir;
        const fs::path pack = fs::path(dir.path()) / "pack";
        linkPack(pack);
        c.breakIt(pack);
        // The game names a file by its full path in the pack. `file` has to be tested first, as a
        // path cannot be built from a null pointer.
        const std::string named = c.file ? (pack / c.file).string() : "";
        // Every case runs headless. Those with `window` set run with --software as well, making
        // four runs instead of two, and the sound must still be named just once although the mixer
        // opens it too.
        std::vector<const char*> ways = {"--headless"};
        if (c.window) ways.push_back("--software");
        for (const char* way : ways) {
            for (const char* start : {"title", "play"}) {
                SCOPED_TRACE(std::string(way) + " " + start);
                // Each run has its own data folder, such as "data-title--headless", so nothing
                // saved by one run can change another.
                const std::string data = dir.file(std::string("data-") + start + way);
                // Three frames are enough for the launch check. The music cases need 70 in the
                // play scene so that the track is really started, and the title keeps to 3 even
                // there.
                const char* frames = c.untilTheMusic && std::string(start) == "play" ? " --frames 70" : " --frames 3";
                const GameRun r = run(std::string(way) + frames + " --seed 4 --start " + start + " --assets " +
                                          quoted(pack.string()) + " --data-dir " + quoted(data),
                                      c.closedToRoot ? *closing : "");
                EXPECT_EQ(r.status, c.refused ? 1 : 0) << joined(r.said);
                // A null `file` means that the game must be completely silent: any warning at all
                // would be a false alarm about a usable pack.
                if (!c.file) {
                    EXPECT_EQ(joined(r.said), "") << "the game uses every file of the pack";
                    continue;
                }
                // The file, once, then (when refused) the launcher's last word.
                EXPECT_EQ(r.said.size(), c.refused ? 2u : 1u) << joined(r.said);
                // The size check above does not stop the test, so this guard keeps said[0] from
                // being read when nothing was said. The size test below does the same for said[1].
                if (r.said.empty()) continue;
                const std::string line = "assets: cannot use " + named + ": " + c.reason;
                EXPECT_EQ(r.said[0].substr(0, line.size()), line) << joined(r.said);
                if (c.refused && r.said.size() > 1) {
                    // The number counts files and not faults, so it is 1 even for the enemy sheet
                    // that lacks two frames. This line is compared whole, unlike the one before
                    // it.
                    EXPECT_EQ(r.said[1], "velmora: " + pack.string() +
                                             " cannot be played with: 1 file of the play scene missing or broken "
                                             "(named above)");
                }
            }
        }
    }
}

// Every file at fault is named, each once, before the one refusal.
TEST(LauncherPack, EveryBrokenFileIsNamedOnce) {
    // Four faults of different kinds go into one pack, so a single run shows that the check
    // carries on after the first fault and counts correctly.
    TempDir dir;
    const fs::path pack = fs::path(dir.path()) / "pack";
    linkPack(pack);
    replace(pack / "ply_shot_01.plist", "");
    replaceByFolder(pack / "enemylist01.plist");
    fs::remove(pack / "btn_bomb.png");
    fs::remove(pack / "se_e_charge.wav");
    const GameRun r = run("--headless --frames 3 --assets " + quoted(pack.string()) + " --data-dir " + quoted(dir.file("data")));
    EXPECT_EQ(r.status, 1);
    const std::string at = "assets: cannot use " + pack.string() + "/";
    // The order is part of the expectation: frame lists, then the picture, then the sound,
    // whatever order they were broken in above. The sound is named but not counted, since it does
    // not prevent play, hence 3 files and not 4.
    const std::vector<std::string> want = {
        at + "enemylist01.plist: it is a folder, not a frame list",
        at + "ply_shot_01.plist: the file is empty",
        at + "btn_bomb.png: the file is missing",
        at + "se_e_charge.wav: the file is missing, and so is se_e_charge.ogg",
        "velmora: " + pack.string() +
            " cannot be played with: 3 files of the play scene missing or broken (named above)",
    };
    // Comparing the whole list at once fixes the wording, the order and the number of lines, so a
    // file named twice or an extra line fails here.
    EXPECT_EQ(r.said, want) << joined(r.said);
}

}  // namespace
