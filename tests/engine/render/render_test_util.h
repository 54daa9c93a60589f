#pragma once
// Shared pieces of the drawing tests: the asset pack on the search path,
// empty caches around every test, solid pictures, an offscreen target, the
// stand-in for a GPU window's renderer and the difference of two pictures.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/offscreen.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/director/transition.h"
#include "engine/resources/animation_cache.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/engine_test_util.h"

namespace rendertest {

inline std::string assetDir() { return std::string(VELMORA_BINARY_DIR) + "/assets"; }
inline std::string fixture(const std::string& name) { return std::string(VELMORA_FIXTURES_DIR) + "/" + name; }

inline void resetResources() {
    eng::SpriteFrameCache::shared().removeSpriteFrames();
    eng::TextureCache::shared().removeAllTextures();
    eng::AnimationCache::destroyInstance();
    eng::FileUtils::shared().setSearchPaths({assetDir()});
}

// A w x h picture of one colour.
inline eng::RefPtr<eng::Texture2D> solidTexture(int w, int h, eng::Color4B c, const std::string& name = "solid") {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
    return eng::Texture2D::createWithPixels(w, h, std::move(px), name);
}

inline eng::RefPtr<eng::Sprite> solidSprite(float w, float h, eng::Color4B c) {
    return eng::Sprite::createWithTexture(solidTexture(static_cast<int>(w), static_cast<int>(h), c));
}

class RenderTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resetResources();
        out = eng::OffscreenRenderer::create();
        ASSERT_TRUE(out);
    }
    void TearDown() override {
        out.reset();
        EngineTest::TearDown();
        resetResources();
    }
    void draw() { out->render(scene.get()); }
    eng::Color4B at(float x, float y) const { return out->designPixel({x, y}); }

    std::unique_ptr<eng::OffscreenRenderer> out;
};

// A pixel of a surface (y down); transparent black outside it.
inline eng::Color4B surfacePixel(const SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
    eng::Color4B c;
    SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// The stand-in for a GPU window's renderer: SdlRenderer over SDL's software
// renderer and given no surface to reach, as a window gives it its renderer.
// SDL draws every triangle itself (none of the screenshot's hand-drawn
// paths), and the renderer keeps only SDL's copy of a picture.
class GpuStandIn {
public:
    // asOnAGpu: the renderer draws as on a GPU (see SdlRenderer::drawAsOnAGpu),
    // not down the paths it takes for SDL's software renderer.
    explicit GpuStandIn(int width = 320, int height = 480, bool asOnAGpu = false) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!sdl_) return;
        renderer_ = std::make_unique<eng::SdlRenderer>(sdl_);
        if (asOnAGpu) renderer_->drawAsOnAGpu();
        renderer_->setLetterbox(eng::Letterbox::fit(width, height, eng::kDesignSize));
    }
    ~GpuStandIn() {
        renderer_.reset();  // its textures belong to sdl_
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    GpuStandIn(const GpuStandIn&) = delete;
    GpuStandIn& operator=(const GpuStandIn&) = delete;

    bool ready() const { return renderer_ != nullptr; }
    // Clears, draws the tree, and finishes the frame, as a window's frame does.
    void render(eng::Node* root) {
        renderer_->beginFrame();
        renderer_->renderNode(root);
        renderer_->endFrame();
    }
    void renderRunningScene() { render(eng::Director::shared().getRunningScene()); }
    eng::SdlRenderer& renderer() { return *renderer_; }
    const SDL_Surface* surface() const { return surface_; }
    // The pixel that shows a design point.
    eng::Color4B designPixel(eng::Vec2 p) const {
        const eng::Vec2 px = renderer_->letterbox().toPixels(p);
        return surfacePixel(surface_, static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)));
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<eng::SdlRenderer> renderer_;
};

// How far two pictures of one size lie apart: the pixels whose colour
// differs, the largest difference in a channel, and the first such pixel.
struct PictureDifference {
    int differing = 0;
    int largest = 0;
    int firstX = -1, firstY = -1;
};

inline PictureDifference differenceBetween(const SDL_Surface* a, const SDL_Surface* b) {
    PictureDifference d;
    for (int y = 0; y < std::min(a->h, b->h); ++y) {
        for (int x = 0; x < std::min(a->w, b->w); ++x) {
            const eng::Color4B p = surfacePixel(a, x, y), q = surfacePixel(b, x, y);
            const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            if (most == 0) continue;
            if (d.differing++ == 0) d.firstX = x, d.firstY = y;
            d.largest = std::max(d.largest, most);
        }
    }
    return d;
}

// As differenceBetween, for pictures whose edges may lie a pixel or two
// apart: a pixel of `a` matches when a pixel of `b` at most `reach` pixels
// away in each direction lies within `tolerance` of it in every channel. The
// pixels of either picture with no match are counted (those of `a`, then
// those of `b`), and the largest difference is that to the nearest match.
inline PictureDifference nearDifference(const SDL_Surface* a, const SDL_Surface* b, int reach, int tolerance) {
    PictureDifference d;
    const int w = std::min(a->w, b->w), h = std::min(a->h, b->h);
    for (int pass = 0; pass < 2; ++pass) {
        const SDL_Surface* from = pass == 0 ? a : b;
        const SDL_Surface* to = pass == 0 ? b : a;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const eng::Color4B p = surfacePixel(from, x, y);
                int best = 256;
                for (int dy = -reach; dy <= reach && best > tolerance; ++dy) {
                    for (int dx = -reach; dx <= reach && best > tolerance; ++dx) {
                        const int qx = x + dx, qy = y + dy;
                        if (qx < 0 || qy < 0 || qx >= w || qy >= h) continue;
                        const eng::Color4B q = surfacePixel(to, qx, qy);
                        best = std::min(best, std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}));
                    }
                }
                if (best <= tolerance) continue;
                if (d.differing++ == 0) d.firstX = x, d.firstY = y;
                d.largest = std::max(d.largest, best);
            }
        }
    }
    return d;
}

// Pixels of a picture that are not black.
inline int litPixels(const SDL_Surface* s) {
    int lit = 0;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const eng::Color4B c = surfacePixel(s, x, y);
            lit += c.r + c.g + c.b > 0;
        }
    }
    return lit;
}

// Steps until the running fade has come that far; false if none does within
// two seconds.
inline bool stepIntoFade(eng::HeadlessRunner& runner, float progress) {
    return runner.stepUntil(
        [&] {
            auto* fade = dynamic_cast<eng::TransitionScene*>(eng::Director::shared().getRunningScene());
            return fade && fade->progress() >= progress;
        },
        120);
}

// Colour equality within a small tolerance, for blends that round.
inline ::testing::AssertionResult near(eng::Color4B got, eng::Color4B want, int tol = 2) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b)
                                         << ")";
}

}  // namespace rendertest
