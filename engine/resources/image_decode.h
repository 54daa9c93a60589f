#pragma once
// Decoding of encoded image bytes (PNG and whatever else SDL_image reads) to RGBA.
#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

inline constexpr int kMaxImageSide = 8192;

// True when the bytes start with the PNG signature.
bool hasPngSignature(const std::vector<uint8_t>& bytes);

// Fails on bytes SDL_image cannot decode and on images wider or taller than
// kMaxImageSide (checked from the PNG header before anything is allocated).
std::optional<DecodedImage> decodeImage(const std::vector<uint8_t>& encoded);

}  // namespace eng
