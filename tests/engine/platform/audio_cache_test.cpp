// The mixer keeps every effect it has read: an effect played again, or
// preloaded and then played, is read from its file once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/sdl_audio_engine.h"
#include "engine/platform/temp_dir.h"
#include "engine/resources/asset_file.h"

namespace {

using eng::SdlAudioEngine;
using testing_support::TempDir;

// Counts, by path, the files the engine opens while it lives.
class OpenCount {
public:
    OpenCount() {
        eng::setAssetOpenListener([this](const std::string& path) { ++opened_[path]; });
    }
    ~OpenCount() { eng::setAssetOpenListener(nullptr); }
    int of(const std::string& path) const { return opened_.count(path) ? opened_.at(path) : 0; }

private:
    std::map<std::string, int> opened_;
};

// SDL's silent device, unless the run names another; the name is taken back
// after (the device, once open, stays open for the process).
class SilentDevice {
public:
    SilentDevice() : named_(std::getenv("SDL_AUDIODRIVER") != nullptr) { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    ~SilentDevice() {
        if (!named_) unsetenv("SDL_AUDIODRIVER");
    }

private:
    bool named_;
};

TEST(SdlAudioCache, AnEffectIsReadOnceHoweverOftenItPlays) {
    const SilentDevice device;
    if (!SdlAudioEngine::deviceAvailable()) GTEST_SKIP() << "no SDL audio driver";
    TempDir dir;
    const std::filesystem::path sound = std::filesystem::path(VELMORA_BINARY_DIR) / "assets" / "se_decide.wav";
    for (const char* name : {"played.wav", "preloaded.wav"}) std::filesystem::copy_file(sound, dir.file(name));
    SdlAudioEngine audio;
    audio.setAssetDirectory(dir.path());

    const OpenCount opens;
    audio.play("played.m4a", false, 0.5f);
    audio.play("played.m4a", false, 0.5f);
    EXPECT_EQ(opens.of(dir.file("played.wav")), 1) << "played twice";
    audio.preload("preloaded.m4a");
    EXPECT_EQ(opens.of(dir.file("preloaded.wav")), 1) << "preloading reads it";
    audio.play("preloaded.m4a", false, 0.5f);
    EXPECT_EQ(opens.of(dir.file("preloaded.wav")), 1) << "preloaded, then played";
    audio.stopAll();
}

}  // namespace
