#pragma once
// Headless drawing: SDL's software renderer into a surface of our own, so a
// frame can be looked at pixel by pixel or written to a PNG on a machine
// without a display.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl_renderer.h"

namespace eng {

class Node;

class OffscreenRenderer {
public:
    // An output of width x height pixels with the design area letterboxed in
    // it; null if SDL cannot make the surface or renderer.
    static std::unique_ptr<OffscreenRenderer> create(int width = 320, int height = 480, bool integerScale = true);
    ~OffscreenRenderer();

    // Clears, draws the tree, and finishes the frame.
    void render(Node* root);
    // The director's running scene (the transition while one runs).
    void renderRunningScene();

    SdlRenderer& renderer() { return *renderer_; }
    const Letterbox& letterbox() const { return renderer_->letterbox(); }
    SDL_Surface* surface() const { return surface_; }

    // Output pixel (y down); transparent black outside the output.
    Color4B pixel(int x, int y) const;
    // The pixel that shows a design point.
    Color4B designPixel(Vec2 p) const;
    // Writes the output as a PNG, whole or not at all; the reason in `error`
    // on failure.
    bool savePng(const std::string& path, std::string* error = nullptr) const;

private:
    OffscreenRenderer() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

// Screenshots taken one after another (every Nth frame of a run) through one
// offscreen renderer, so the pictures uploaded for one shot serve the next.
class ScreenshotSeries {
public:
    explicit ScreenshotSeries(int scale = 1) : scale_(scale < 1 ? 1 : scale) {}
    // Draws the running scene headless into a PNG of the design size times
    // scale, written whole or not at all; on failure says why in error.
    bool save(const std::string& path, std::string* error = nullptr);

private:
    int scale_;
    std::unique_ptr<OffscreenRenderer> out_;
};

// One screenshot of the running scene, as above.
bool saveScreenshot(const std::string& path, int scale = 1, std::string* error = nullptr);

}  // namespace eng
