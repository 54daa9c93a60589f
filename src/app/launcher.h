#pragma once
// The velmora command: parses the options, opens the store, sets up audio and
// the device language, launches the game and runs its frame loop in a window
// or headless.
namespace velmora {
int runLauncher(int argc, char** argv);
}
