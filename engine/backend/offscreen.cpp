#include "engine/backend/offscreen.h"

#include <SDL_image.h>

#include <cmath>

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

// An SDL stream that appends to a string: the PNG is made in memory first,
// so that writing the file can check every step.
SDL_RWops* appendingStream(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        // Only "where am I" is answered: the stream only grows.
        if (offset != 0 || whence == RW_SEEK_SET) return -1;
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t num) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(p), size * num);
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

bool OffscreenRenderer::savePng(const std::string& path, std::string* error) const {
    std::string png, why;
    SDL_RWops* out = appendingStream(png);
    const bool encoded = out && IMG_SavePNG_RW(surface_, out, 1) == 0;
    if (!encoded) why = std::string("cannot encode the picture: ") + SDL_GetError();
    const bool written = encoded && writeWholeFile(path, png, why);
    if (!written && error) *error = why;
    return written;
}

bool saveScreenshot(const std::string& path, int scale, std::string* error) {
    if (scale < 1) scale = 1;
    auto o = OffscreenRenderer::create(static_cast<int>(kDesignSize.width) * scale,
                                       static_cast<int>(kDesignSize.height) * scale);
    if (!o) {
        if (error) *error = std::string("no offscreen renderer: ") + SDL_GetError();
        return false;
    }
    o->renderRunningScene();
    return o->savePng(path, error);
}

}  // namespace eng
