// The launcher under bad input and a hostile system: every failure is said
// and ends the run with a non-zero status; nothing half-written is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <sqlite3.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "assets/built_pack.h"
#include "engine/platform/temp_dir.h"
#include "game_process.h"
#include "test_build.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

using gameprocess::quoted;
using gameprocess::runShell;
using gameprocess::ShellRun;

using testing_support::slurp;

// Put before a command line: runs it with a file size limit, which stands in
// for a disk that fills up. The game does not die of the signal such a write
// brings: the write fails and is said, naming the limit.
const std::string kSmallFiles = "bash -c 'ulimit -f 40; exec \"$@\"' bash ";

bool anyPartFile(const TempDir& dir) {
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().find(".part-") != std::string::npos) return true;
    return false;
}

TEST(LauncherFailures, ScreenshotIsWrittenWholeOrFailsTheRun) {
    TempDir dir;
    const std::string common = "\"$V\" --headless --frames 5 --seed 1 --data-dir " + quoted(dir.file("data"));
    const std::string shot = dir.file("shot.png");
    std::ofstream(shot) << "the older picture";

    struct Case {
        const char* what;
        std::string line;
        const char* said;
    };
    const Case cases[] = {
        {"a device", common + " --screenshot /dev/full", "it is a device, not a file"},
        {"a disk that fills up", kSmallFiles + common + " --screenshot " + quoted(shot), "the file would pass the 40 KB that this game may write into one file (ulimit -f)"},
        {"a folder", common + " --screenshot " + quoted(dir.path()), "it is a folder, not a file"},
        {"no name at all", common + " --screenshot ''", "--screenshot needs a path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellRun r = runShell(c.line);
        EXPECT_NE(r.status, 0) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
        EXPECT_EQ(slurp(shot), "the older picture") << "the file at the path is untouched";
        EXPECT_FALSE(anyPartFile(dir)) << "no unfinished file is left behind";
    }

    // And when it can be written it replaces the older one, whole.
    ShellRun ok = runShell(common + " --screenshot " + quoted(shot));
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_EQ(slurp(shot).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_FALSE(anyPartFile(dir));
}

// The series is written behind the frames: the run still waits for every
// file before it ends, and a file that cannot be written fails the run with
// the reason, leaving no unfinished file in the folder.
TEST(LauncherFailures, AScreenshotSeriesThatCannotBeWrittenFailsTheRun) {
    TempDir dir;
    const std::string shots = dir.file("shots");
    // One shot, at the last frame: its failure can only be told once the
    // run has waited for the writer.
    const std::string common =
        "\"$V\" --headless --seed 1 --data-dir " + quoted(dir.file("data")) + " --screenshot-every 2 " + quoted(shots);
    fs::create_directories(shots);
    // A folder that cannot be written into; root writes into it anyway, so
    // that case is left out when the test runs as root.
    fs::permissions(shots, fs::perms::owner_read | fs::perms::owner_exec);
    const bool readOnlyHolds = !std::ofstream(dir.file("shots/probe"));
    fs::remove(dir.file("shots/probe"));
    fs::permissions(shots, fs::perms::owner_all);

    struct Case {
        const char* what;
        std::string line;
        const char* said;
        bool readOnly;
    };
    const Case cases[] = {
        {"a disk that fills up", kSmallFiles + common + " --frames 2", "the file would pass the 40 KB that this game may write into one file (ulimit -f)", false},
        {"a folder that cannot be written into", common + " --frames 2", "Permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.readOnly && !readOnlyHolds) continue;
        if (c.readOnly) fs::permissions(shots, fs::perms::owner_read | fs::perms::owner_exec);
        ShellRun r = runShell(c.line);
        fs::permissions(shots, fs::perms::owner_all);
        EXPECT_NE(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("could not write every screenshot into " + shots), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
        EXPECT_TRUE(fs::is_empty(shots)) << "no file, whole or unfinished, is left in the folder";
    }

    ShellRun ok = runShell(common + " --frames 6");
    EXPECT_EQ(ok.status, 0) << ok.output;
    for (const char* name : {"frame_000002.png", "frame_000004.png", "frame_000006.png"}) {
        EXPECT_EQ(slurp(fs::path(shots) / name).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name;
    }
}

TEST(LauncherFailures, NoFramesMeansNoFramesInAWindowAsHeadless) {
    TempDir dir;
    for (const char* mode : {"--headless", "--software"}) {
        SCOPED_TRACE(mode);
        const std::string trace = dir.file(std::string("trace") + mode);
        // `timeout` ends a run that would go on for ever.
        ShellRun r = runShell("timeout 60 \"$V\" " + std::string(mode) + " --frames 0 --data-dir " +
                              quoted(dir.file("data")) + " --trace " + quoted(trace));
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_TRUE(fs::exists(trace));
        EXPECT_EQ(slurp(trace), "") << "no frame ran";
    }
}

// With no display SDL would draw into nothing: a run that asked for a window
// says so and fails, one headless runs as ever.
// It is found before the store is opened: the refused run changes no
// setting (not even the menu music's), and the display library's own words
// (libwayland's on XDG_RUNTIME_DIR) are not put before the game's.
TEST(LauncherFailures, NoDisplayFailsAWindowedRunOnly) {
    TempDir dir;
    const std::string data = dir.file("data");
    ASSERT_EQ(runShell("\"$V\" --headless --frames 1 --data-dir " + quoted(data)).status, 0);
    const std::string before = slurp(data + "/store.sqlite3");
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 60 "
                                  "\"$V\" --frames 60 --set Precious=99 --data-dir " + quoted(data);
    ShellRun windowed = runShell(noDisplay);
    EXPECT_EQ(windowed.status, 1) << windowed.output;
    EXPECT_EQ(windowed.output.rfind("velmora: cannot open the window: no display to show a window on", 0), 0u)
        << windowed.output;
    EXPECT_EQ(std::count(windowed.output.begin(), windowed.output.end(), '\n'), 1) << windowed.output;
    EXPECT_EQ(slurp(data + "/store.sqlite3"), before) << "no key was written";
    ShellRun headless = runShell(noDisplay + " --headless");
    EXPECT_EQ(headless.status, 0) << headless.output;
    EXPECT_EQ(gameprocess::storedValue(data, "Precious"), 99);
}

// An X server that asks for a cookie the game was not given turns it away:
// that is said as the display's refusal, in the display's words, not as no
// display at all, which is what a display where nothing answers is. Either
// way the run is refused before the store is opened. The server is an Xvfb
// of the test's own, on the first free display, with a cookie of its own.
TEST(LauncherFailures, AnXDisplayThatRefusesTheGameIsSaidAsThat) {
#if !VELMORA_HAVE_X11
    GTEST_SKIP() << "built without X11";
#endif
    // The X client libraries keep memory to the end of the process, which
    // the leak checker would count.
    if (testbuild::kSanitized) GTEST_SKIP() << "the plain build asks the X server";
    if (runShell("command -v Xvfb >/dev/null").status != 0) GTEST_SKIP() << "no Xvfb to start an X server with";
    TempDir dir;
    const std::string data = dir.file("data");
    ASSERT_EQ(runShell("\"$V\" --headless --frames 1 --data-dir " + quoted(data)).status, 0);
    const std::string before = slurp(data + "/store.sqlite3");
    // The server's cookie file: one entry for any display, MIT-MAGIC-COOKIE-1.
    std::string cookie;
    auto field = [&](const std::string& bytes) {
        cookie += static_cast<char>(bytes.size() >> 8);
        cookie += static_cast<char>(bytes.size() & 0xff);
        cookie += bytes;
    };
    cookie = "\xff\xff";
    field("");
    field("");
    field("MIT-MAGIC-COOKIE-1");
    field("0123456789abcdef");
    std::ofstream(dir.file("cookie"), std::ios::binary) << cookie;
    // Xvfb writes its display number once it takes clients; the game runs
    // without the cookie, then once more after the server has gone.
    const std::string window = "env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER XAUTHORITY=" +
                               quoted(dir.file("no-cookie")) + " DISPLAY=:$n timeout 60 \"$V\" --frames 3 --set A1=1 --data-dir " +
                               quoted(data);
    const ShellRun r = runShell(
        "{ exec 3>" + quoted(dir.file("display")) + "; Xvfb -displayfd 3 -auth " + quoted(dir.file("cookie")) +
        " -nolisten tcp -screen 0 320x480x24 2>/dev/null & x=$!; exec 3>&-; "
        "for i in $(seq 100); do n=$(cat " + quoted(dir.file("display")) + "); [ -n \"$n\" ] && break; sleep 0.1; done; "
        "[ -n \"$n\" ] || exit 77; echo \"display :$n\"; " + window + "; echo \"status $?\"; kill $x; wait $x; " +
        window + "; echo \"status $?\"; }");
    if (r.status == 77) GTEST_SKIP() << "Xvfb did not start: " << r.output;
    std::istringstream lines(r.output);
    std::string display, refused, refusedStatus, absent, absentStatus;
    std::getline(lines, display);
    std::getline(lines, refused);
    std::getline(lines, refusedStatus);
    std::getline(lines, absent);
    std::getline(lines, absentStatus);
    display = display.substr(std::string("display ").size());
    // The server's own words follow (Xvfb's: "Authorization required, ...").
    EXPECT_EQ(refused.rfind("velmora: cannot open the window: the display " + display + " refused the connection (", 0),
              0u)
        << r.output;
    EXPECT_EQ(refusedStatus, "status 1") << r.output;
    EXPECT_EQ(absent.rfind("velmora: cannot open the window: no display to show a window on", 0), 0u) << r.output;
    EXPECT_EQ(absentStatus, "status 1") << r.output;
    EXPECT_EQ(slurp(data + "/store.sqlite3"), before) << "no key was written";
}

// Help that cannot be written (a full disk) is a failed run, said on stderr;
// help whose reader stops reading is help read.
TEST(LauncherFailures, HelpThatCannotBeWrittenFailsTheRun) {
    // Standard output alone goes to the full disk; what is said comes back.
    ShellRun full = runShell("{ \"$V\" --help >/dev/full; }");
    EXPECT_EQ(full.status, 1) << full.output;
    EXPECT_EQ(full.output, "velmora: cannot write the help: No space left on device\n");
    ShellRun soak = runShell("{ \"$(dirname \"$V\")/velmora_soak\" --help >/dev/full; }");
    EXPECT_EQ(soak.status, 1) << soak.output;
    EXPECT_EQ(soak.output, "velmora_soak: cannot write the help: No space left on device\n");
    EXPECT_EQ(runShell("\"$V\" --help | head -c 1 >/dev/null").status, 0);
}

// A machine without a sound device: the game tries SDL's drivers itself and
// says so in one line of its own, with nothing of the sound libraries' noise
// before it (and nothing at all where a device answers).
TEST(LauncherFailures, NoSoundDeviceIsSaidInOneLine) {
    TempDir dir;
    ShellRun r = runShell("env -u SDL_AUDIODRIVER timeout 60 \"$V\" --software --frames 30 --data-dir " +
                          quoted(dir.file("data")));
    EXPECT_EQ(r.status, 0) << r.output;
    if (!r.output.empty()) {
        EXPECT_EQ(r.output.rfind("audio: ", 0), 0u) << r.output;
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
    }
}

// A window scale the screen cannot hold is cut to the largest that fits,
// and the run says so (the dummy screen holds scale 1 only).
TEST(LauncherFailures, AScaleTooLargeForTheScreenIsCutAndSaid) {
    TempDir dir;
    for (const char* scale : {"3", "1"}) {
        SCOPED_TRACE(scale);
        ShellRun r = runShell("timeout 60 \"$V\" --software --scale " + std::string(scale) + " --frames 0 --data-dir " +
                              quoted(dir.file("data")));
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.output.find("scale 1 is used") != std::string::npos, std::string(scale) == "3") << r.output;
    }
}

TEST(LauncherFailures, WrongFoldersAndFilesAreNamed) {
    TempDir dir;
    fs::create_directories(dir.file("no-pictures"));
    std::ofstream(dir.file("no-pictures/readme.txt")) << "not a picture";
    fs::create_directories(dir.file("script-folder"));
    // The built pack's first picture in a folder no one may look into (the
    // superuser gives up the right to): the folder is said to be unreadable,
    // not to lack the game's pictures.
    const std::string closed = dir.file("closed");
    fs::create_directories(closed);
    fs::copy_file(testing_support::builtPack() / "bg_title.png", closed + "/bg_title.png");
    fs::permissions(closed, fs::perms::none);
    const std::optional<std::string> closing = gameprocess::withoutReadingEverything();
    // `timeout` ends a run that would read an endless script for ever.
    const std::string common = "timeout 60 \"$V\" --headless --frames 3 --data-dir " + quoted(dir.file("data"));

    struct Case {
        const char* what;
        std::string args;
        std::string said;
        bool closedToRoot = false;
    };
    const Case cases[] = {
        {"assets without the game's pictures", " --assets " + quoted(dir.file("no-pictures")),
         "none of the game's pictures"},
        {"assets in a folder its user cannot read", " --assets " + quoted(closed),
         "velmora: the asset folder " + closed + " cannot be read (Permission denied)\n", true},
        {"a folder as the touch script", " --touch-script " + quoted(dir.file("script-folder")), "is a folder"},
        {"an endless touch script", " --touch-script /dev/zero", "/dev/zero: line 1: longer than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.closedToRoot && !closing) {
            std::printf("left out as the superuser, who cannot give up reading every folder here (setpriv): %s\n",
                        c.what);
            continue;
        }
        ShellRun r = runShell((c.closedToRoot ? *closing : "") + common + c.args);
        EXPECT_NE(r.status, 0) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    }
    fs::permissions(closed, fs::perms::owner_all);  // for its removal
}

// A play scene started from the command line takes touches from frame 2: a
// tap on the pause button then pauses it, and a touch scripted earlier is
// refused with its line instead of being dropped unseen.
TEST(LauncherFailures, StartPlayTouchesBeforeThePlaySceneAreRefusedByLine) {
    TempDir dir;
    const std::string common = "\"$V\" --headless --start play --frames 25 --seed 3 --data-dir " +
                               quoted(dir.file("data")) + " --set BossRushFlg=1 --set BossRushMode=11";
    struct Case {
        const char* what;
        const char* script;
        bool accepted;
        const char* said;  // the message, or the last trace line's start
    };
    const Case cases[] = {
        {"pause tapped at frame 2", "# pause\n2 down 27 456\n3 up 27 456\n", true, "frame=25 play=0"},
        {"no touch", "", true, "frame=25 play=1 score=330"},
        {"pause tapped at frame 1", "# pause\n\n1 down 27 456\n2 up 27 456\n", false, "line 3: frame 1 comes before"},
        {"a touch at frame 0 late in the file", "5 down 27 456\n6 up 27 456\n0 move 10 10\n", false, "line 3: frame 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string script = dir.file("touch.txt"), trace = dir.file("trace.txt");
        std::ofstream(script, std::ios::trunc) << c.script;
        fs::remove(trace);
        ShellRun r = runShell(common + " --touch-script " + quoted(script) + " --trace " + quoted(trace));
        if (!c.accepted) {
            EXPECT_NE(r.status, 0);
            EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
            continue;
        }
        EXPECT_EQ(r.status, 0) << r.output;
        std::string text = slurp(trace);
        EXPECT_NE(text.find(c.said), std::string::npos) << text.substr(text.size() > 300 ? text.size() - 300 : 0);
    }
}

// Another program holds the store's write lock for the whole run: the run
// goes on, and at its end says that its writes were lost and fails.
TEST(LauncherFailures, StoreWritesThatCannotBeSavedFailTheRun) {
    TempDir dir;
    const std::string data = dir.file("data");
    ASSERT_EQ(runShell("\"$V\" --headless --frames 1 --data-dir " + quoted(data)).status, 0);

    sqlite3* lock = nullptr;
    ASSERT_EQ(sqlite3_open((data + "/store.sqlite3").c_str(), &lock), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ShellRun r = runShell("\"$V\" --headless --frames 120 --data-dir " + quoted(data) + " --set SelectStage=14");
    sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(lock);

    EXPECT_NE(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("could not be saved"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("were not saved"), std::string::npos) << r.output;

    // Without the lock the same run saves its writes and succeeds.
    ShellRun again = runShell("\"$V\" --headless --frames 120 --data-dir " + quoted(data) + " --set SelectStage=14");
    EXPECT_EQ(again.status, 0) << again.output;
}

}  // namespace
