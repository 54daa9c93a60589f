#pragma once
// Shared pieces of the drawing tests: the asset pack on the search path,
// empty caches around every test, solid pictures and an offscreen target.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/offscreen.h"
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
