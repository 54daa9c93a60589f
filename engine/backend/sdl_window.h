#pragma once
// The game in a window: titled with the director's view name, the design
// area letterboxed at any window size, the mouse as the finger, and exactly
// 60 logic frames a second (each drawn once) whatever the display's rate.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/mouse_touch.h"

namespace eng {

class OffscreenRenderer;
class SdlRenderer;

struct WindowConfig {
    int width = 640, height = 960;
    // A whole-number scale of the design size, which then sets width and
    // height: kLargestScale for the largest that fits the screen's usable
    // area; a scale larger than that is cut to it (notice() says so). 0
    // keeps width and height as given.
    static constexpr int kLargestScale = -1;
    int scale = 0;
    bool integerScale = true;
    bool resizable = true;
    bool forceSoftware = false;  // skip the GPU renderer
    std::optional<uint64_t> maxFrames;  // none: until the window is closed; 0 runs no frame
    bool fullscreen = false;
    // Called just before and just after each logic frame (scripted touches,
    // traces, screenshots); the argument is the director's frame count.
    std::function<void(uint64_t)> beforeStep;
    std::function<void(uint64_t)> afterStep;
    // Asked before each frame; true ends the run as closing the window does.
    std::function<bool()> stopRequested;
};

class SdlWindowRunner {
public:
    SdlWindowRunner();
    ~SdlWindowRunner();

    // False (with a message) when SDL cannot make the window or a renderer.
    bool open(const WindowConfig& config, std::string& error);
    // Steps and draws frames until the window closes, the director asks to
    // end, stopRequested() says so or maxFrames have run; returns the frames
    // run.
    uint64_t run();
    // Closes the window and gives back the text scale it drew at.
    void close();

    bool isSoftware() const { return softwareOutput_ != nullptr; }
    // What open() changed of the config and why ("" for nothing).
    const std::string& notice() const { return notice_; }
    SDL_Window* window() const { return window_; }

private:
    bool openWindow(const WindowConfig& config, std::string& error);
    // Whether SDL's video driver shows windows (or one that does not was asked for).
    static bool showsWindows();
    bool handleEvent(const SDL_Event& e);  // false: quit
    void updateLetterbox();
    // A fullscreen window the window system left at its own size: SDL is
    // given that size back (notice() says so).
    void followWindowSystemSize();
    // Without a GPU renderer the frame is drawn into a picture of the
    // window's size as screenshots are (the hand-drawn paths need a surface
    // they can reach) and copied onto the window; false if SDL cannot make it.
    bool fitSoftwareOutput(std::string* error);
    SdlRenderer& drawer();
    void present();

    WindowConfig config_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<OffscreenRenderer> softwareOutput_;
    MouseTouch mouse_;
    bool videoInit_ = false;
    // The text scale before the window set its own: given back as it closes,
    // so that what is drawn after it (screenshots) draws text as before.
    float labelScaleBefore_ = 1;
    std::string notice_;
};

}  // namespace eng
