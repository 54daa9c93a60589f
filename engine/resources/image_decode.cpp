#include "engine/resources/image_decode.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace eng {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1A\n";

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
    return hasPngSignature(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

bool hasPngSignature(std::string_view b) { return b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0; }

std::string pngWholenessProblem(std::string_view b, int* width, int* height) {
    if (!hasPngSignature(b)) return "the file is not a PNG picture";
    const auto* bytes = reinterpret_cast<const uint8_t*>(b.data());
    bool imageData = false;
    for (size_t at = 8;;) {
        // Each chunk: its length, its type, its data and the checksum of type and data.
        if (b.size() - at < 12)
            return "the picture is cut short: it ends after " + std::to_string(b.size()) +
                   " bytes, before its end chunk";
        const uint32_t length = readBigEndian32(bytes + at);
        const std::string type(b.substr(at + 4, 4));
        if (!std::all_of(type.begin(), type.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            return "the picture is damaged: the chunk at byte " + std::to_string(at) + " has no chunk type";
        if (length > b.size() - at - 12)
            return "the picture is cut short: its " + type + " chunk needs " +
                   std::to_string(at + 12 + uint64_t(length)) + " bytes, the file has " + std::to_string(b.size());
        if (at == 8) {
            if (type != "IHDR" || length != 13) return "the picture does not start with its header chunk";
            const uint32_t w = readBigEndian32(bytes + 16), h = readBigEndian32(bytes + 20);
            if (w < 1 || h < 1 || w > uint32_t(kMaxImageSide) || h > uint32_t(kMaxImageSide))
                return "the picture's header gives the size " + std::to_string(w) + "x" + std::to_string(h);
            if (width) *width = static_cast<int>(w);
            if (height) *height = static_cast<int>(h);
        }
        const uLong sum = crc32(crc32(0, nullptr, 0), bytes + at + 4, static_cast<uInt>(length) + 4);
        if (sum != readBigEndian32(bytes + at + 8 + length))
            return "the picture is damaged: the checksum of its " + type + " chunk at byte " + std::to_string(at) +
                   " is wrong";
        imageData = imageData || type == "IDAT";
        at += 12 + size_t(length);
        if (type == "IEND") return imageData ? std::string() : "the picture holds no image data";
    }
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
