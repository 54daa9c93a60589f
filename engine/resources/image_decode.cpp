#include "engine/resources/image_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace eng {

namespace {

uint32_t readBigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// For a PNG, refuse absurd dimensions before the decoder allocates for them.
bool pngHeaderAcceptable(const std::vector<uint8_t>& b) {
    if (!hasPngSignature(b)) return true;  // left to the other decoders
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
    uint32_t w = readBigEndian32(b.data() + 16), h = readBigEndian32(b.data() + 20);
    return w >= 1 && h >= 1 && w <= uint32_t(kMaxImageSide) && h <= uint32_t(kMaxImageSide);
}

}  // namespace

bool hasPngSignature(const std::vector<uint8_t>& b) {
    return b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1A\n", 8) == 0;
}

std::optional<DecodedImage> decodeImage(const std::vector<uint8_t>& encoded) {
    if (encoded.empty() || encoded.size() > size_t(INT32_MAX) || !pngHeaderAcceptable(encoded))
        return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    if (!rw) return std::nullopt;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;

    std::optional<DecodedImage> result;
    if (rgba->w > 0 && rgba->h > 0 && rgba->w <= kMaxImageSide && rgba->h <= kMaxImageSide &&
        SDL_LockSurface(rgba) == 0) {
        DecodedImage img;
        img.width = rgba->w;
        img.height = rgba->h;
        const size_t rowBytes = size_t(img.width) * 4;
        img.rgba.resize(rowBytes * size_t(img.height));
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        for (int y = 0; y < img.height; ++y)
            std::memcpy(img.rgba.data() + rowBytes * size_t(y), src + size_t(rgba->pitch) * size_t(y), rowBytes);
        SDL_UnlockSurface(rgba);
        result = std::move(img);
    }
    SDL_FreeSurface(rgba);
    return result;
}

}  // namespace eng
