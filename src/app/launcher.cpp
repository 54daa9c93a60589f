#include "app/launcher.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "app/frame_trace.h"
#include "app/game_application.h"
#include "app/launch_options.h"
#include "app/pack_check.h"
#include "app/picture_upkeep.h"
#include "app/start_scene.h"
#include "app/trace_file.h"
#include "engine/backend/offscreen.h"
#include "engine/backend/sdl_window.h"
#include "engine/base/random.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/folder_walk.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/sdl_audio_engine.h"
#include "engine/platform/simple_audio.h"
#include "engine/platform/stop_signals.h"
#include "engine/platform/write_error.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/load_report.h"
#include "engine/resources/texture_cache.h"
#include "engine/ui/label.h"
#include "play/play_assets.h"

#ifndef VELMORA_DEFAULT_ASSETS_DIR
#define VELMORA_DEFAULT_ASSETS_DIR "assets"
#endif

namespace velmora {

namespace {

constexpr uint64_t kDefaultHeadlessFrames = 3600;
// The play scene of --start play comes in during frame 1 and takes touches
// from the frame after.
constexpr uint64_t kFirstPlayTouchFrame = 2;
// How long the end of a run waits for store writes that another program's
// lock holds back.
constexpr auto kStoreExitWait = std::chrono::seconds(3);
// Pictures every asset pack has (the title's); a folder with none of them is
// not the game's.
constexpr const char* kPackPictures[] = {"bg_title.png", "title_logo.png", "title_logo_en_2.png"};

int fail(const std::string& message, int status = 1) {
    std::fprintf(stderr, "velmora: %s\n", message.c_str());
    return status;
}

std::string defaultAssetsDir(const char* argv0) {
    // Next to the executable first (an installed copy), then the build's pack.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = argv0;
    std::filesystem::path beside = exe.parent_path() / "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
    return VELMORA_DEFAULT_ASSETS_DIR;
}

// Why `path`, which exists, cannot take a written file: it is something
// else (a pipe would hold the run waiting for a reader). Empty otherwise.
std::string notAFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return eng::notAFileReason(st.st_mode, "a file");
}

// Names the option whose file would be one of the store's in `dataDir`:
// the trace, the screenshot or a file of the screenshot series. Empty when
// none is.
std::string outputOverStore(const LaunchOptions& opt, const std::string& dataDir) {
    auto refusal = [&](const char* option, const std::string& path) -> std::string {
        const std::string storeFile = eng::KeyValueStore::storeFileWrittenBy(dataDir, path);
        if (storeFile.empty()) return {};
        return std::string(option) + " " + path + " is the store's file " + storeFile +
               ": writing it would lose every record; name another file";
    };
    std::string why;
    if (!opt.trace.empty()) why = refusal("--trace", opt.trace);
    if (why.empty() && !opt.screenshot.empty()) why = refusal("--screenshot", opt.screenshot);
    // The series' folder, and each folder made on the way to it (one named
    // only to be left by a `..` too): a folder under one of the store's
    // names keeps the store from opening, in this run and every later one.
    std::error_code ec;
    if (why.empty() && !opt.screenshotDir.empty()) {
        const eng::FolderWalk walk = eng::walkTo(opt.screenshotDir);
        std::vector<std::filesystem::path> folders = walk.made;
        folders.push_back(walk.reached);
        for (const std::filesystem::path& folder : folders) {
            const std::string storeFile = eng::KeyValueStore::storeFileWrittenBy(dataDir, folder.string());
            if (!storeFile.empty())
                return "--screenshot-every " + opt.screenshotDir + " would make a folder in the place of the store's file " +
                       storeFile + ", and no game could open the store again; name another folder";
        }
    }
    // A series' files are frame_NNNNNN.png: one of those already in the
    // folder may be a link to the store.
    if (why.empty() && !opt.screenshotDir.empty())
        for (const auto& entry : std::filesystem::directory_iterator(opt.screenshotDir, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("frame_", 0) != 0 || entry.path().extension() != ".png") continue;
            why = refusal("--screenshot-every", entry.path().string());
            if (!why.empty()) break;
        }
    return why;
}

// Why `dir` is not the game's asset folder: it holds none of the game's
// pictures, or it cannot be looked into. "" when it holds one.
std::string notAnAssetFolder(const std::string& dir) {
    // A picture that is there but cannot be looked at (a link round in a
    // loop) is the file's fault, not the folder's: it is said by its name,
    // when the game comes to draw it, as every other picture is.
    std::string unusable;
    for (const char* name : kPackPictures) {
        const std::filesystem::path picture = std::filesystem::path(dir) / name;
        struct stat st {};
        if (::stat(picture.c_str(), &st) == 0) {
            if (S_ISREG(st.st_mode)) return {};
        } else if (errno == ELOOP) {
            if (unusable.empty()) unusable = "cannot use " + picture.string() + ": " + eng::noFileReason(picture, "a picture");
        } else if (errno != ENOENT && errno != ENOTDIR) {
            return "the asset folder " + dir + " cannot be read (" + std::strerror(errno) + ")";
        }
    }
    if (!unusable.empty()) return unusable;
    return dir + " holds none of the game's pictures (no " + kPackPictures[0] +
           "); --assets takes the folder of the built asset pack";
}

}  // namespace

int runLauncher(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    LaunchOptions opt;
    std::string error;
    if (!parseLaunchOptions(args, opt, error)) return fail(error, 2);
    if (opt.help) {
        // Help that could not be written (a full disk) is a failed run.
        std::fputs(launchHelpText(), stdout);
        if (const std::string why = eng::unwrittenStdout(); !why.empty()) return fail("cannot write the help: " + why);
        return 0;
    }

    // From here on Ctrl-C, SIGTERM and SIGHUP end the run after its frame,
    // with the store's writes saved as at any other end, and a closed pipe
    // fails the write to it instead of ending the game.
    eng::StopSignals::install();

    // Everything a run can be refused for is looked at before the data
    // folder is claimed: a refused run leaves the player's records as they
    // were, and needs no folder that is free.
    std::string assets = opt.assetsDir.empty() ? defaultAssetsDir(argv[0]) : opt.assetsDir;
    std::error_code ec;
    if (!opt.assetsDir.empty() && !std::filesystem::is_directory(assets, ec)) {
        return fail("no asset folder at " + assets);
    }
    if (const std::string why = notAnAssetFolder(assets); !why.empty()) return fail(why);
    if (int broken = checkPlayPack(assets))
        return fail(assets + " cannot be played with: " + std::to_string(broken) +
                    (broken == 1 ? " file" : " files") + " of the play scene missing or broken (named above)");
    // The last frame's picture is written after the whole run: a folder that
    // is not there, or something other than a file in its place, is found
    // now, not then.
    if (!opt.screenshot.empty()) {
        std::filesystem::path folder = std::filesystem::path(opt.screenshot).parent_path();
        if (folder.empty()) folder = ".";
        if (!std::filesystem::is_directory(folder, ec))
            return fail("cannot write the screenshot " + opt.screenshot + ": there is no folder " + folder.string());
        if (std::string why = notAFile(opt.screenshot); !why.empty())
            return fail("cannot write the screenshot " + opt.screenshot + ": " + why);
    }
    // A pipe given for the touch script or the trace waits for its other
    // end, as pipes do; a stop signal meanwhile ends the run there, before
    // the store is opened.
    std::vector<eng::ScriptedTouch> script;
    if (!opt.touchScript.empty()) {
        const bool read = eng::HeadlessRunner::readTouchScript(opt.touchScript, script, error);
        if (eng::StopSignals::received()) return 1;
        if (!read) return fail(error);
        if (opt.start == StartScreen::Play) {
            for (const eng::ScriptedTouch& t : script) {
                if (t.frame >= kFirstPlayTouchFrame) continue;
                return fail(opt.touchScript + ": line " + std::to_string(t.line) + ": frame " + std::to_string(t.frame) +
                            " comes before the play scene takes touches; with --start play they start at frame " +
                            std::to_string(kFirstPlayTouchFrame));
            }
        }
    }

    // Store: the player's own, or the one --data-dir names. No file the run
    // writes may be one of the store's: a trace or a screenshot written over
    // it would lose every record.
    std::string dataDir = opt.dataDir.empty() ? eng::KeyValueStore::defaultDataDirectory() : opt.dataDir;
    if (std::string why = outputOverStore(opt, dataDir); !why.empty()) return fail(why);
    if (std::string why = eng::KeyValueStore::troubleBeforeOpening(dataDir); !why.empty()) return fail(why);
    if (!opt.screenshotDir.empty()) {
        eng::makeFolders(eng::walkTo(opt.screenshotDir));
        if (!std::filesystem::is_directory(opt.screenshotDir, ec)) return fail("cannot make the folder " + opt.screenshotDir);
    }

    TraceFile trace;
    if (!opt.trace.empty()) {
        const bool opened = trace.open(opt.trace, error);
        if (eng::StopSignals::received()) return 1;
        if (!opened) return fail("cannot write the trace " + opt.trace + ": " + error);
    }

    // The window, or the word that none can be opened, before the store:
    // a run that cannot show itself changes no setting and no record.
    std::function<void(uint64_t)> beforeStep, afterStep;
    eng::SdlWindowRunner window;
    if (!opt.headless) {
        eng::WindowConfig config;
        config.forceSoftware = opt.software;
        config.fullscreen = opt.fullscreen;
        // The scale asked for, or the largest that fits; one too large for
        // the screen is cut to the largest that fits.
        config.scale = opt.scale > 0 ? opt.scale : eng::WindowConfig::kLargestScale;
        config.maxFrames = opt.frames;
        config.beforeStep = [&](uint64_t frame) { beforeStep(frame); };
        config.afterStep = [&](uint64_t frame) { afterStep(frame); };
        config.stopRequested = [] { return eng::StopSignals::received() != 0; };
        if (!window.open(config, error)) return fail("cannot open the window: " + error + " (try --headless)");
        if (!window.notice().empty()) std::fprintf(stderr, "velmora: %s\n", window.notice().c_str());
    }

    // A folder another game is using is refused, with the reason, in one line.
    auto store = eng::KeyValueStore::openInDirectory(dataDir, &error);
    if (!store) return fail(error);
    eng::KeyValueStore::setShared(std::move(store));
    eng::KeyValueStore& kv = eng::KeyValueStore::shared();
    // However the run ends, the store file is closed before the launcher
    // returns, not at exit: a run ended by a signal ends by it on return,
    // and the next game may have the folder at once.
    struct CloseStore {
        ~CloseStore() { eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory()); }
    } closeStore;
    for (const auto& [key, value] : opt.storeSets) {
        kv.setIntegerForKey(key, value);
        kv.flush();
    }
    if (opt.language) eng::setDeviceLanguageOverride(opt.language);
    eng::FileUtils::shared().setSearchPaths({assets});
    PlayAssets::setAssetDirectory(assets);

    // Audio: silent and deterministic headless, the sound device in a window.
    if (opt.headless) {
        eng::AudioEngine::setCurrent(std::make_unique<eng::NullAudioEngine>());
        eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(std::make_unique<eng::NullAudioEngine>()));
    } else {
        eng::AudioEngine::setCurrent(std::make_unique<eng::SdlAudioEngine>());
        eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(std::make_unique<eng::SdlAudioEngine>()));
    }
    eng::AudioEngine::current().setAssetDirectory(assets);
    eng::SimpleAudio::shared().backend().setAssetDirectory(assets);

    eng::HeadlessRunner runner(opt.seed ? *opt.seed : eng::Random::seedFromOs());
    runner.addScript(script);
    GameApplication app;
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) {
        return fail("the game did not start");
    }
    if (opt.start == StartScreen::Play) {
        // The title built by the launch resets the mode flags; write the --set
        // keys again so the play scene reads exactly what was asked for.
        for (const auto& [key, value] : opt.storeSets) {
            kv.setIntegerForKey(key, value);
            kv.flush();
        }
        auto play = makePlayScene();
        if (!play) {
            return fail("the play scene could not be built");
        }
        eng::Director::shared().replaceScene(play);
    }

    std::string shotError;
    PictureUpkeep pictures;
    eng::ScreenshotSeries shots;
    // The series' one-off work (the renderer, every picture loaded so far
    // decoded and uploaded) before the first frame, so that no shot pays it.
    if (opt.screenshotEvery > 0) {
        std::string why;
        if (!shots.prepare(&why)) shotError = why;
    }
    beforeStep = [&](uint64_t frame) { runner.deliverTouchesDue(frame); };
    afterStep = [&](uint64_t frame) {
        pictures.afterFrame(frame);
        if (trace.isOpen()) trace.writeLine(traceLine(frame));
        if (opt.screenshotEvery > 0 && frame % static_cast<uint64_t>(opt.screenshotEvery) == 0) {
            char name[32];
            std::snprintf(name, sizeof name, "frame_%06llu.png", static_cast<unsigned long long>(frame));
            std::string why;
            if (!shots.save((std::filesystem::path(opt.screenshotDir) / name).string(), &why) && shotError.empty())
                shotError = why;
        }
        // Writes a held lock kept back go out on a later frame.
        kv.retryPendingWrites();
    };

    if (opt.headless) {
        runner.setAfterStep(afterStep);
        const uint64_t frames = opt.frames ? *opt.frames : kDefaultHeadlessFrames;
        const eng::Director& director = eng::Director::shared();
        for (uint64_t i = 0; i < frames && !eng::StopSignals::received() && !director.isEndRequested(); ++i)
            runner.step(1);
    } else {
        // The texts the screens so far preloaded (the options screen's) are
        // drawn at the window's scale now, not on the frame their screen opens.
        eng::Label::preparePreloadedPictures();
        window.run();
        window.close();
    }

    // The series' files are written behind the frames: wait for the last.
    std::string why;
    if (!shots.finish(&why) && shotError.empty()) shotError = why;
    int status = 0;
    if (!opt.screenshot.empty() && !eng::saveScreenshot(opt.screenshot, 1, &error)) {
        status = fail("could not write the screenshot: " + error);
    }
    if (!shotError.empty()) status = fail("could not write every screenshot into " + opt.screenshotDir + ": " + shotError);
    if (!trace.close(error)) status = fail("could not write the whole trace " + opt.trace + ": " + error);
    eng::Director::shared().reset();
    if (!kv.finishWrites(kStoreExitWait)) status = fail("settings and records of this run were not saved");
    return status;
}

}  // namespace velmora
