#include "engine/backend/offscreen.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/director/director.h"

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

bool OffscreenRenderer::savePng(const std::string& path) const { return IMG_SavePNG(surface_, path.c_str()) == 0; }

bool ScreenshotSeries::save(const std::string& path) {
    if (!out_) {
        out_ = OffscreenRenderer::create(static_cast<int>(kDesignSize.width) * scale_,
                                         static_cast<int>(kDesignSize.height) * scale_);
        if (!out_) return false;
    }
    out_->renderRunningScene();
    return out_->savePng(path);
}

bool saveScreenshot(const std::string& path, int scale) { return ScreenshotSeries(scale).save(path); }

}  // namespace eng
