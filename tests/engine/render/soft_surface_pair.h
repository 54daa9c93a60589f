#pragma once
// Two output surfaces for the software drawing tests: one drawn by SDL's own
// software renderer, one by our hand-drawn path, filled with the same noise
// and compared pixel for pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace rendertest {

class SoftSurfacePair : public ::testing::Test {
protected:
    static constexpr int kW = 320, kH = 480;

    void SetUp() override {
        ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        theirs = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(ours && theirs);
        sdl = SDL_CreateSoftwareRenderer(theirs);
        ASSERT_TRUE(sdl) << SDL_GetError();
    }
    void TearDown() override {
        if (sdl) SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(theirs);
    }

    // w x h RGBA texels, clear, opaque and half-covered.
    std::vector<uint8_t> randomTexels(int w, int h) {
        std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            for (int k = 0; k < 3; ++k) rgba[i + size_t(k)] = static_cast<uint8_t>(rng() & 0xff);
            const unsigned pick = rng() % 4;
            rgba[i + 3] = pick == 0 ? 0 : pick == 1 ? 255 : static_cast<uint8_t>(rng() & 0xff);
        }
        return rgba;
    }

    void noiseBackground() {
        auto* a = static_cast<uint32_t*>(ours->pixels);
        auto* b = static_cast<uint32_t*>(theirs->pixels);
        for (int i = 0; i < kW * kH; ++i) a[i] = b[i] = static_cast<uint32_t>(rng());
    }

    // Pixels that differ, with the first one named in `where`.
    int differences(std::string& where) const {
        int n = 0;
        for (int y = 0; y < kH; ++y) {
            const auto* a = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(ours->pixels) + y * ours->pitch);
            const auto* b =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(theirs->pixels) + y * theirs->pitch);
            for (int x = 0; x < kW; ++x) {
                if (a[x] == b[x]) continue;
                if (n++ == 0)
                    where = std::to_string(x) + "," + std::to_string(y) + ": ours " + std::to_string(a[x]) + " SDL's " +
                            std::to_string(b[x]);
            }
        }
        return n;
    }

    std::mt19937 rng{20261227};
    SDL_Surface* ours = nullptr;
    SDL_Surface* theirs = nullptr;
    SDL_Renderer* sdl = nullptr;
};

}  // namespace rendertest
