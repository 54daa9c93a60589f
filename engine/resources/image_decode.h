#pragma once
// Decoding of encoded image bytes to RGBA: PNG through libpng, whatever else
// SDL_image reads through SDL_image. The same decoder serves the pictures the
// game draws and the launch check of a pack, so that a pack passes exactly
// when every picture of it can be drawn.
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

// The pixels, or nothing when the bytes do not decode or the image is wider
// or taller than kMaxImageSide (a PNG's header is checked before anything is
// allocated), with the reason in `why` when given. A PNG is taken as libpng
// reads it: a damaged ancillary chunk is left out and the end chunk is not
// looked for, as the image is whole without them; a damaged header or image
// data, or image data that does not inflate to every row, fails. libpng's
// messages go into the reason, never to stderr.
std::optional<DecodedImage> decodeImage(const std::vector<uint8_t>& encoded, std::string* why = nullptr);

// Decodes the bytes as decodeImage does, keeping no pixels (a PNG's rows go
// one by one through the room of one row): "" when they decode, else why
// not; the size in width and height when they do.
std::string imageDecodeProblem(std::string_view encoded, int* width = nullptr, int* height = nullptr);

}  // namespace eng
