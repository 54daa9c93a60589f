#pragma once
// Decoding of encoded image bytes (PNG and whatever else SDL_image reads) to RGBA.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
bool hasPngSignature(std::string_view bytes);

// What is wrong with the bytes of a PNG file as a whole, read as far as its
// chunks and not its pixels: a header chunk first with a size from 1 to
// kMaxImageSide each way, then chunks that follow one another whole, each
// with its checksum right, image data among them, up to the end chunk. ""
// when nothing is; the size in width and height when given.
std::string pngWholenessProblem(std::string_view bytes, int* width = nullptr, int* height = nullptr);

// Fails on bytes SDL_image cannot decode and on images wider or taller than
// kMaxImageSide (checked from the PNG header before anything is allocated).
std::optional<DecodedImage> decodeImage(const std::vector<uint8_t>& encoded);

}  // namespace eng
