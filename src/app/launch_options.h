#pragma once
// The velmora launcher's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/device_language.h"

namespace velmora {

enum class StartScreen { Title, Play };

struct LaunchOptions {
    bool headless = false;
    std::optional<uint64_t> frames;  // quit after this many frames
    std::optional<uint64_t> seed;    // the game's random source
    std::string dataDir;
    std::string assetsDir;
    std::optional<eng::Language> language;
    bool software = false;
    int scale = 0;  // 0: the largest integer scale that fits
    bool fullscreen = false;
    std::vector<std::pair<std::string, int>> storeSets;  // --set KEY=VALUE, in order
    StartScreen start = StartScreen::Title;
    std::string touchScript;
    std::string screenshot;
    int screenshotEvery = 0;
    std::string screenshotDir;
    std::string trace;
    bool help = false;
};

// Reads the arguments after the program name. On a bad option returns false
// and a one-line message.
bool parseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& out, std::string& error);
const char* launchHelpText();

}  // namespace velmora
