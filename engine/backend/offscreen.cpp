#include "engine/backend/offscreen.h"

#include <png.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/director/director.h"
#include "engine/resources/file_writer.h"

namespace eng {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height, bool integerScale) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<OffscreenRenderer> o(new OffscreenRenderer);
    o->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!o->surface_) return nullptr;
    o->sdl_ = SDL_CreateSoftwareRenderer(o->surface_);
    if (!o->sdl_) return nullptr;
    o->renderer_ = std::make_unique<SdlRenderer>(o->sdl_, o->surface_);
    o->renderer_->setLetterbox(Letterbox::fit(width, height, kDesignSize, integerScale));
    return o;
}

OffscreenRenderer::~OffscreenRenderer() {
    renderer_.reset();  // its textures belong to sdl_
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::render(Node* root) {
    renderer_->beginFrame();
    renderer_->renderNode(root);
    renderer_->endFrame();
}

void OffscreenRenderer::renderRunningScene() { render(Director::shared().getRunningScene()); }

Color4B OffscreenRenderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
    uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    Color4B c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

Color4B OffscreenRenderer::designPixel(Vec2 p) const {
    Vec2 px = letterbox().toPixels(p);
    return pixel(static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)));
}

namespace {

// libpng reports a failure by a long jump back here. The PNG is made in
// memory first, so that writing the file can check every step.
void appendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void flushNothing(png_structp) {}
bool writePngRows(png_structp png, png_infop info, std::string& out, int w, int h, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, appendToString, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_NO_COMPRESSION);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

// The output as an 8-bit RGBA PNG. Screenshots are taken many times a run,
// every frame if asked, so the file is stored rather than packed (no deflate
// and no row filters): packing took longer than drawing the frame. Any PNG
// reader sees the same pixels.
bool OffscreenRenderer::savePng(const std::string& path, std::string* error) const {
    const int w = surface_->w, h = surface_->h;
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    std::vector<png_bytep> rows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) rows[static_cast<size_t>(y)] = rgba.data() + size_t(y) * size_t(w) * 4;
    if (SDL_ConvertPixels(w, h, surface_->format->format, surface_->pixels, surface_->pitch, SDL_PIXELFORMAT_RGBA32,
                          rgba.data(), w * 4) != 0) {
        if (error) *error = std::string("cannot read the picture back: ") + SDL_GetError();
        return false;
    }
    std::string png, why;
    png.reserve(rgba.size() + rows.size() + (rgba.size() >> 10) + 1024);  // stored: the pixels and a little framing
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    const bool encoded = info && writePngRows(writer, info, png, w, h, rows.data());
    png_destroy_write_struct(&writer, &info);
    if (!encoded) why = "cannot encode the picture";
    const bool written = encoded && writeWholeFile(path, png, why);
    if (!written && error) *error = why;
    return written;
}

bool ScreenshotSeries::save(const std::string& path, std::string* error) {
    if (!out_) {
        out_ = OffscreenRenderer::create(static_cast<int>(kDesignSize.width) * scale_,
                                         static_cast<int>(kDesignSize.height) * scale_);
        if (!out_) {
            if (error) *error = std::string("no offscreen renderer: ") + SDL_GetError();
            return false;
        }
    }
    out_->renderRunningScene();
    return out_->savePng(path, error);
}

bool saveScreenshot(const std::string& path, int scale, std::string* error) {
    return ScreenshotSeries(scale).save(path, error);
}

}  // namespace eng
