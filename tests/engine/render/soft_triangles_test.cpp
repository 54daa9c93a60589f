// The hand-drawn turned quads must give exactly the pixels SDL's software
// renderer gives: the same quads, pictures, tints, blends and clips drawn
// both ways onto the same busy background, compared byte for byte.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/backend/soft_triangles.h"
#include "engine/render/soft_surface_pair.h"

namespace {

struct Case {
    SDL_Vertex v[4];
    SDL_Rect clip;
    eng::SoftBlend blend;
};

class SoftTrianglesTest : public rendertest::SoftSurfacePair {
protected:
    void TearDown() override {
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        SoftSurfacePair::TearDown();
    }

    // A picture with clear, opaque and half-covered texels.
    SDL_Texture* picture(int w, int h, std::vector<uint8_t>& rgba) {
        rgba = randomTexels(w, h);
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
        textures.push_back(t);
        return t;
    }

    // A quad of size w x h (output pixels) turned by `angle` about (cx, cy),
    // showing the texture rectangle [u0, u1] x [v0, v1].
    Case turnedQuad(float cx, float cy, float w, float h, float angle, float u0, float v0, float u1, float v1) {
        Case c{};
        const float cs = std::cos(angle), sn = std::sin(angle);
        const float corner[4][2] = {{-w / 2, h / 2}, {w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}};
        const float uv[4][2] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
        for (int i = 0; i < 4; ++i) {
            c.v[i].position = {cx + corner[i][0] * cs - corner[i][1] * sn, cy + corner[i][0] * sn + corner[i][1] * cs};
            c.v[i].tex_coord = {uv[i][0], uv[i][1]};
            c.v[i].color = {255, 255, 255, 255};
        }
        c.clip = {0, 0, kW, kH};
        c.blend = eng::SoftBlend::Alpha;
        return c;
    }

    // Draws the case both ways; false when the hand path declined it.
    bool drawBoth(const Case& c, SDL_Texture* tex, const std::vector<uint8_t>& rgba, int tw, int th) {
        static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
        eng::SoftTexels texels{rgba.data(), tw, th};
        // Every other quad of one colour draws from texels tinted beforehand.
        std::vector<uint32_t> tinted;
        if (withTinted && c.v[0].color.r == c.v[1].color.r && c.v[0].color.a == c.v[3].color.a) {
            tinted.resize(size_t(tw) * size_t(th));
            eng::premultiplyTexels(rgba.data(), tinted.size(), c.v[0].color, tinted.data());
            texels.premultiplied = tinted.data();
            texels.tint = c.v[0].color;
        }
        withTinted = !withTinted;
        const bool drawn = eng::drawSoftTriangles(ours, c.clip, texels, c.blend, c.v, kQuad, 6);
        if (!drawn) return false;
        SDL_SetTextureBlendMode(tex, c.blend == eng::SoftBlend::Alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD);
        SDL_RenderSetClipRect(sdl, &c.clip);
        SDL_RenderGeometry(sdl, tex, c.v, 4, kQuad, 6);
        SDL_RenderFlush(sdl);
        return true;
    }

    std::vector<SDL_Texture*> textures;
    bool withTinted = false;
};

// The random quads below, drawn with the lanes the processor offers and
// then with the narrower ones.
class SoftTrianglesLanesTest : public SoftTrianglesTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SoftTrianglesTest::SetUp();
        wide = eng::useWideSoftLanes(GetParam());
    }
    void TearDown() override {
        eng::useWideSoftLanes(true);
        SoftTrianglesTest::TearDown();
    }
    bool wide = false;
};

INSTANTIATE_TEST_SUITE_P(Lanes, SoftTrianglesLanesTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Widest" : "Narrow"; });

TEST_P(SoftTrianglesLanesTest, RandomTurnedQuadsMatchSdlPixelForPixel) {
    if (GetParam() && !wide) GTEST_SKIP() << "no wider lanes on this processor";
    std::vector<uint8_t> sheet, small;
    SDL_Texture* sheetTex = picture(256, 128, sheet);
    SDL_Texture* smallTex = picture(16, 16, small);
    std::uniform_real_distribution<float> unit(0, 1);
    int drawn = 0;
    const int kCases = 400;
    for (int i = 0; i < kCases; ++i) {
        noiseBackground();
        const bool big = i % 5 == 0;  // the spell backgrounds: larger than the screen
        const float w = big ? 300 + 500 * unit(rng) : 3 + 60 * unit(rng);
        const float h = big ? 300 + 500 * unit(rng) : 3 + 60 * unit(rng);
        const float angle = 0.05f + 6.1f * unit(rng);
        float u0 = unit(rng), u1 = unit(rng), v0 = unit(rng), v1 = unit(rng);
        if (i % 3 == 0) u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        // Some in the surface's last corner, where a span's last pixels are
        // the surface's last.
        const bool corner = i % 11 == 5;
        const float cx = corner ? kW - 6 * unit(rng) : -40 + 400 * unit(rng);
        const float cy = corner ? kH - 6 * unit(rng) : -40 + 560 * unit(rng);
        Case c = turnedQuad(cx, cy, w, h, angle, u0, v0, u1, v1);
        if (i % 2) c.blend = eng::SoftBlend::Add;
        switch (i % 4) {
            case 0: break;  // white, fully opaque
            case 1:         // one tint and opacity
                for (SDL_Vertex& v : c.v) v.color = {0, 40, 255, 200};
                break;
            case 2:  // a different colour at each corner
                for (SDL_Vertex& v : c.v)
                    v.color = {static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                               static_cast<uint8_t>(rng())};
                break;
            case 3:  // fading in
                for (SDL_Vertex& v : c.v) v.color = {255, 255, 255, static_cast<uint8_t>(rng())};
                break;
        }
        if (i % 7 == 0) c.clip = {16, 24, 288, 432};  // a letterboxed design area
        const bool onSheet = i % 2 == 0;
        if (!drawBoth(c, onSheet ? sheetTex : smallTex, onSheet ? sheet : small, onSheet ? 256 : 16,
                      onSheet ? 128 : 16))
            continue;
        ++drawn;
        std::string where;
        ASSERT_EQ(differences(where), 0) << "case " << i << ", first at " << where;
    }
    // Nearly all of them are drawn by hand (the rest are left to SDL).
    EXPECT_GE(drawn, kCases * 9 / 10);
}

// Sprites turned by a hair (the corners line up to a thousandth of a pixel but
// not exactly), which SDL draws as two triangles rather than as a copy.
TEST_F(SoftTrianglesTest, QuadsNearlyAxisAlignedMatchSdlPixelForPixel) {
    std::vector<uint8_t> sheet;
    SDL_Texture* sheetTex = picture(256, 256, sheet);
    std::uniform_real_distribution<float> unit(0, 1);
    int drawn = 0, inLine = 0;
    const int kCases = 120;
    for (int i = 0; i < kCases; ++i) {
        noiseBackground();
        const float w = 8 + 200 * unit(rng), h = 8 + 200 * unit(rng);
        const float angle = (i % 2 ? 1.0f : -1.0f) * (i % 3 == 0 ? 1e-7f : i % 3 == 1 ? 1e-5f : 3e-4f) +
                            (i % 4 == 3 ? 3.14159265f : 0.0f);
        const float u0 = 0.5f * unit(rng), v0 = 0.5f * unit(rng);
        Case c = turnedQuad(-60 + 440 * unit(rng), -60 + 600 * unit(rng), w, h, angle, u0, v0,
                            u0 + 0.05f + 0.45f * unit(rng), v0 + 0.05f + 0.45f * unit(rng));
        if (i % 2) c.blend = eng::SoftBlend::Add;
        if (i % 5 == 1)
            for (SDL_Vertex& v : c.v) v.color = {200, 255, 90, static_cast<uint8_t>(rng())};
        // Corners that come out exactly in line make a copy to SDL, not triangles.
        const SDL_Vertex* q = c.v;
        if (q[0].position.x == q[2].position.x && q[1].position.x == q[3].position.x &&
            q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y) {
            ++inLine;
            continue;
        }
        if (!drawBoth(c, sheetTex, sheet, 256, 256)) continue;
        ++drawn;
        std::string where;
        ASSERT_EQ(differences(where), 0) << "case " << i << ", first at " << where;
    }
    EXPECT_GE(drawn, (kCases - inLine) * 9 / 10);
    EXPECT_GE(drawn, kCases / 2);
}

// Fans such as a radial progress ring: a centre and points around it.
TEST_F(SoftTrianglesTest, RandomTriangleFansMatchSdlPixelForPixel) {
    std::vector<uint8_t> px;
    SDL_Texture* tex = picture(104, 104, px);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < 60; ++i) {
        noiseBackground();
        const int points = 3 + i % 6;
        std::vector<SDL_Vertex> v(size_t(points) + 1);
        const float cx = 40 + 240 * unit(rng), cy = 40 + 400 * unit(rng), radius = 10 + 150 * unit(rng);
        const SDL_Color tint{255, static_cast<uint8_t>(rng()), 255, static_cast<uint8_t>(i % 2 ? 255 : rng())};
        v[0] = SDL_Vertex{{cx, cy}, tint, {0.5f, 0.5f}};
        float angle = unit(rng);
        for (int k = 1; k <= points; ++k, angle += 0.2f + unit(rng)) {
            const float c = std::cos(angle), s = std::sin(angle);
            v[size_t(k)] = SDL_Vertex{{cx + radius * c, cy + radius * s}, tint, {0.5f + 0.5f * c, 0.5f + 0.5f * s}};
        }
        std::vector<int> indices;
        for (int k = 1; k < points; ++k) indices.insert(indices.end(), {0, k, k + 1});
        const eng::SoftBlend blend = i % 3 ? eng::SoftBlend::Alpha : eng::SoftBlend::Add;
        const SDL_Rect clip{0, 0, kW, kH};
        ASSERT_TRUE(eng::drawSoftTriangles(ours, clip, eng::SoftTexels{px.data(), 104, 104}, blend, v.data(),
                                           indices.data(), static_cast<int>(indices.size())));
        SDL_SetTextureBlendMode(tex, blend == eng::SoftBlend::Alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD);
        SDL_RenderSetClipRect(sdl, &clip);
        SDL_RenderGeometry(sdl, tex, v.data(), points + 1, indices.data(), static_cast<int>(indices.size()));
        SDL_RenderFlush(sdl);
        std::string where;
        ASSERT_EQ(differences(where), 0) << "fan " << i << ", first at " << where;
    }
}

TEST_F(SoftTrianglesTest, QuadsBeyondWhatIsReproducedAreLeftToSdl) {
    std::vector<uint8_t> px;
    picture(8, 8, px);
    static constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};
    const eng::SoftTexels tex{px.data(), 8, 8};
    std::vector<uint32_t> before(static_cast<uint32_t*>(ours->pixels), static_cast<uint32_t*>(ours->pixels) + kW * kH);
    // Texture coordinates outside the picture, a position far off the output,
    // a position that is not a number.
    Case outside = turnedQuad(100, 100, 40, 40, 0.3f, 0, 0, 1, 1.5f);
    Case far = turnedQuad(100, 100, 40, 40, 0.3f, 0, 0, 1, 1);
    far.v[3].position.x = 1e7f;
    Case nan = turnedQuad(100, 100, 40, 40, 0.3f, 0, 0, 1, 1);
    nan.v[1].position.y = std::nanf("");
    for (const Case* c : {&outside, &far, &nan}) {
        EXPECT_FALSE(eng::drawSoftTriangles(ours, c->clip, tex, c->blend, c->v, kQuad, 6));
    }
    EXPECT_EQ(std::memcmp(before.data(), ours->pixels, before.size() * 4), 0) << "a declined quad drew something";
}

}  // namespace
