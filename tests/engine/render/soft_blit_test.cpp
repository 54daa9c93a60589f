// Scaled copies hanging off the output, drawn from a kept stretched picture,
// must give exactly the pixels SDL's software renderer gives for the same
// quad: random rectangles of random pictures, sizes, positions, tints and
// blends drawn both ways onto the same busy background, compared byte for byte.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/soft_blit.h"
#include "engine/render/soft_surface_pair.h"

namespace {

constexpr int kQuad[6] = {0, 1, 2, 2, 1, 3};

class SoftBlitTest : public rendertest::SoftSurfacePair {
protected:
    void TearDown() override {
        for (Picture& p : pictures) SDL_DestroyTexture(p.texture);
        SoftSurfacePair::TearDown();
    }

    struct Picture {
        SDL_Texture* texture;
        std::vector<uint8_t> rgba;
        int w, h;
        eng::SoftScaledPictures kept;
    };

    // A picture with clear, opaque and half-covered texels.
    Picture& picture(int w, int h, SDL_ScaleMode scale) {
        std::vector<uint8_t> rgba = randomTexels(w, h);
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
        SDL_SetTextureScaleMode(t, scale);
        pictures.push_back(Picture{t, std::move(rgba), w, h, {}});
        return pictures.back();
    }

    // Corners as the renderer gives them: bottom-left, bottom-right, top-left, top-right.
    static void rectangle(SDL_Vertex* q, float x, float y, float w, float h, float u0, float v0, float u1, float v1,
                          SDL_Color c) {
        q[0] = {{x, y + h}, c, {u0, v1}};
        q[1] = {{x + w, y + h}, c, {u1, v1}};
        q[2] = {{x, y}, c, {u0, v0}};
        q[3] = {{x + w, y}, c, {u1, v0}};
    }

    // Draws the quad both ways; false when it is not a copy this path takes.
    bool drawBoth(Picture& p, const SDL_Vertex* q, SDL_BlendMode mode, const SDL_Rect& clip) {
        eng::SoftScaledCopy copy;
        if (!eng::softScaledCopyOf(q, p.w, p.h, kW, kH, copy)) return false;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(p.texture, &scale);
        SDL_Surface* stretched = p.kept.get(p.rgba.data(), p.w, p.h, scale, copy.src, copy.dst.w, copy.dst.h);
        EXPECT_NE(stretched, nullptr);
        if (!stretched) return false;
        SDL_Rect onOutput{0, 0, kW, kH};
        SDL_IntersectRect(&clip, &onOutput, &onOutput);
        EXPECT_TRUE(eng::drawSoftScaledCopy(ours, onOutput, stretched, copy, mode));
        SDL_SetTextureBlendMode(p.texture, mode);
        SDL_RenderSetClipRect(sdl, &clip);
        SDL_RenderGeometry(sdl, p.texture, q, 4, kQuad, 6);
        SDL_RenderFlush(sdl);
        return true;
    }

    std::vector<Picture> pictures;
};

TEST_F(SoftBlitTest, RandomScaledCopiesOffTheEdgeMatchSdlPixelForPixel) {
    pictures.reserve(4);
    Picture* pics[4] = {&picture(256, 128, SDL_ScaleModeNearest), &picture(256, 256, SDL_ScaleModeLinear),
                        &picture(17, 23, SDL_ScaleModeNearest), &picture(31, 9, SDL_ScaleModeLinear)};
    std::uniform_real_distribution<float> unit(0, 1);
    int drawn = 0, again = 0;
    const int kCases = 600;
    for (int i = 0; i < kCases; ++i) {
        noiseBackground();
        Picture& p = *pics[i % 4];
        // Up and down: a background tile twice its size, a sprite shrunk.
        const float scale = i % 3 == 0 ? 2.0f : 0.3f + 3.0f * unit(rng);
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (i % 5 >= 2) {  // part of a sheet, on texel edges or anywhere
            u0 = unit(rng) * 0.6f, v0 = unit(rng) * 0.6f;
            u1 = u0 + 0.05f + unit(rng) * (1 - u0 - 0.05f), v1 = v0 + 0.05f + unit(rng) * (1 - v0 - 0.05f);
            if (i % 5 == 2) {
                u0 = std::floor(u0 * float(p.w)) / float(p.w), u1 = std::ceil(u1 * float(p.w)) / float(p.w);
                v0 = std::floor(v0 * float(p.h)) / float(p.h), v1 = std::ceil(v1 * float(p.h)) / float(p.h);
            }
        }
        const float w = (u1 - u0) * float(p.w) * scale * (i % 7 == 0 ? 1.3f : 1.0f);
        const float h = (v1 - v0) * float(p.h) * scale;
        // Hanging off one or more edges, at a fraction of a pixel.
        const float x = -w + (kW + w) * unit(rng) + (i % 4 == 1 ? 0.0f : unit(rng));
        const float y = -h + (kH + h) * unit(rng) + (i % 4 == 2 ? 0.0f : unit(rng));
        SDL_Color c{255, 255, 255, 255};
        if (i % 4 == 1) c = {static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), 255};
        if (i % 4 == 2) c = {255, 255, 255, static_cast<uint8_t>(rng())};
        if (i % 4 == 3)
            c = {static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                 static_cast<uint8_t>(rng())};
        SDL_Vertex q[4];
        rectangle(q, x, y, w, h, u0, v0, u1, v1, c);
        const SDL_BlendMode mode = i % 2 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        const SDL_Rect clip = i % 6 == 0 ? SDL_Rect{16, 24, 288, 432} : SDL_Rect{0, 0, kW, kH};
        if (!drawBoth(p, q, mode, clip)) continue;
        ++drawn;
        std::string where;
        ASSERT_EQ(differences(where), 0) << "case " << i << ", first at " << where;
        // The same copy a little further on draws from the kept picture.
        noiseBackground();
        rectangle(q, x + 0.25f, y - 3.0f, w, h, u0, v0, u1, v1, c);
        if (!drawBoth(p, q, mode, clip)) continue;
        ++again;
        ASSERT_EQ(differences(where), 0) << "case " << i << " moved, first at " << where;
    }
    // Most hang off the output and are drawn here (the rest are left to SDL).
    EXPECT_GE(drawn, kCases / 2);
    EXPECT_GE(again, drawn / 2);
}

// What stays with SDL: copies inside the output, 1:1 copies, mirrored ones,
// corners that do not line up exactly, mixed colours, coordinates off the picture.
TEST_F(SoftBlitTest, LeavesOtherCopiesToSdl) {
    const SDL_Color white{255, 255, 255, 255};
    struct Row {
        const char* what;
        float x, y, w, h, u0, v0, u1, v1;
        bool taken;
    };
    const Row rows[] = {
        {"off the left, twice the size", -10.5f, 20, 128, 64, 0, 0, 1, 1, true},
        {"off the bottom, half the size", 10, 470.25f, 32, 16, 0, 0, 1, 1, true},
        {"inside, twice the size", 10, 20, 128, 64, 0, 0, 1, 1, false},
        {"off the edge, at its own size", -10, 20, 64, 32, 0, 0, 1, 1, false},
        {"mirrored", -10, 20, 128, 64, 1, 0, 0, 1, false},
        {"wholly off the output", -300, 20, 128, 64, 0, 0, 1, 1, false},
        {"texture coordinates past the picture", -10, 20, 128, 64, 0, 0, 1.5f, 1, false},
    };
    for (const Row& r : rows) {
        SDL_Vertex q[4];
        rectangle(q, r.x, r.y, r.w, r.h, r.u0, r.v0, r.u1, r.v1, white);
        eng::SoftScaledCopy copy;
        EXPECT_EQ(eng::softScaledCopyOf(q, 64, 32, kW, kH, copy), r.taken) << r.what;
    }
    SDL_Vertex q[4];
    rectangle(q, -10, 20, 128, 64, 0, 0, 1, 1, white);
    q[3].color.a = 200;
    eng::SoftScaledCopy copy;
    EXPECT_FALSE(eng::softScaledCopyOf(q, 64, 32, kW, kH, copy)) << "corners of different colours";
    rectangle(q, -10, 20, 128, 64, 0, 0, 1, 1, white);
    q[1].position.x += 1e-4f;
    EXPECT_FALSE(eng::softScaledCopyOf(q, 64, 32, kW, kH, copy)) << "corners a hair out of line";
}

}  // namespace
