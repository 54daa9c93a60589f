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
// The frame pays only for drawing and copying the pixels out: a writer thread
// of the series makes the PNGs and writes the files, in the order taken.
class ScreenshotSeries {
public:
    // Up to `buffers` shots wait for the writer; when all are waiting, the
    // next save waits for the oldest file to be written, so a slow disk slows
    // the run rather than filling memory.
    explicit ScreenshotSeries(int scale = 1, int buffers = 3);
    // Writes every shot taken before it goes.
    ~ScreenshotSeries();
    ScreenshotSeries(const ScreenshotSeries&) = delete;
    ScreenshotSeries& operator=(const ScreenshotSeries&) = delete;

    // Makes the offscreen renderer and starts the writer, decodes and uploads
    // every picture loaded so far and draws the running scene once without
    // keeping it (labels laid out, stretched copies made), and draws the
    // pictures of the texts the scene preloaded (Label::preloadSystemFont,
    // such as its spell cards' names): the one-off work
    // of the first shot, done before the first frame of a run so that no
    // shot pays for it. From then on the writer's thread decodes each picture
    // the texture cache loads, and the next shot takes the pixels. save()
    // prepares itself when it was not done. False, with the reason in error,
    // when SDL cannot make the renderer.
    bool prepare(std::string* error = nullptr);
    // Draws the running scene headless and hands the picture to the writer,
    // which writes it as a PNG of the design size times scale at path, whole
    // or not at all. False, with the reason in error, when this shot could
    // not be taken or a file of the series has failed so far (the first
    // failure's reason); a later shot is still taken and written.
    bool save(const std::string& path, std::string* error = nullptr);
    // Waits until every shot taken is written (and the pictures loaded so far
    // decoded); false with the first failure's reason if any was not.
    bool finish(std::string* error = nullptr);

    // What the writer has spent so far: making the PNGs (the pixels turned
    // into RGBA and packed) and writing the files.
    struct WriterTimes {
        size_t files = 0;
        double encodeMs = 0;
        double writeMs = 0;
    };
    WriterTimes writerTimes() const;

private:
    struct Writer;
    int scale_;
    int buffers_;
    std::unique_ptr<OffscreenRenderer> out_;
    std::unique_ptr<Writer> writer_;
};

// One screenshot of the running scene, as above, written before it returns.
bool saveScreenshot(const std::string& path, int scale = 1, std::string* error = nullptr);

}  // namespace eng
