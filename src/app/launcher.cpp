#include "app/launcher.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/frame_trace.h"
#include "app/game_application.h"
#include "app/launch_options.h"
#include "app/start_scene.h"
#include "engine/base/random.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/sdl_audio_engine.h"
#include "engine/platform/simple_audio.h"

#ifndef VELMORA_DEFAULT_ASSETS_DIR
#define VELMORA_DEFAULT_ASSETS_DIR "assets"
#endif

namespace velmora {

namespace {

constexpr uint64_t kDefaultHeadlessFrames = 3600;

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

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace

int runLauncher(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    LaunchOptions opt;
    std::string error;
    if (!parseLaunchOptions(args, opt, error)) return fail(error, 2);
    if (opt.help) {
        std::fputs(launchHelpText(), stdout);
        return 0;
    }

    // Store: the player's own, or the one --data-dir names.
    std::string dataDir = opt.dataDir.empty() ? eng::KeyValueStore::defaultDataDirectory() : opt.dataDir;
    auto store = eng::KeyValueStore::openInDirectory(dataDir);
    if (!store) return fail("cannot open the store in " + dataDir);
    eng::KeyValueStore::setShared(std::move(store));
    eng::KeyValueStore& kv = eng::KeyValueStore::shared();
    for (const auto& [key, value] : opt.storeSets) {
        kv.setIntegerForKey(key, value);
        kv.flush();
    }

    std::string assets = opt.assetsDir.empty() ? defaultAssetsDir(argv[0]) : opt.assetsDir;
    std::error_code ec;
    if (!opt.assetsDir.empty() && !std::filesystem::is_directory(assets, ec)) {
        return fail("no asset folder at " + assets);
    }
    if (opt.language) eng::setDeviceLanguageOverride(opt.language);

    std::vector<eng::ScriptedTouch> script;
    if (!opt.touchScript.empty()) {
        std::string text;
        if (!readFile(opt.touchScript, text)) return fail("cannot read the touch script " + opt.touchScript);
        if (!eng::HeadlessRunner::parseTouchScript(text, script, error)) return fail(opt.touchScript + ": " + error);
    }

    std::FILE* trace = nullptr;
    if (!opt.trace.empty()) {
        trace = std::fopen(opt.trace.c_str(), "w");
        if (!trace) return fail("cannot write the trace " + opt.trace);
    }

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

    if (!opt.headless) {
        if (trace) std::fclose(trace);
        return fail("the window backend is not available in this build; use --headless");
    }

    eng::HeadlessRunner runner(opt.seed ? *opt.seed : eng::Random::seedFromOs());
    runner.addScript(script);
    GameApplication app;
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) {
        if (trace) std::fclose(trace);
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
            if (trace) std::fclose(trace);
            return fail("the play scene could not be built");
        }
        eng::Director::shared().replaceScene(play);
    }

    runner.setAfterStep([&](uint64_t frame) {
        if (trace) std::fprintf(trace, "%s\n", traceLine(frame).c_str());
    });
    runner.step(opt.frames ? *opt.frames : kDefaultHeadlessFrames);

    int status = 0;
    if (trace && std::fclose(trace) != 0) status = fail("could not finish the trace " + opt.trace);
    eng::Director::shared().reset();
    eng::KeyValueStore::shared().flush();
    return status;
}

}  // namespace velmora
