#include "engine/resources/image_decode.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

namespace eng {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1A\n";
constexpr const char* kNotAPicture = "the file is not a picture that can be decoded";

// One PNG being read from memory. libpng reports a failure by a long jump
// back to readPngRows; everything with a destructor that it touches lives
// here, outside the frame it jumps over.
struct PngRead {
    const uint8_t* bytes = nullptr;
    size_t size = 0, at = 0;
    bool cutShort = false;
    char message[160] = {};  // libpng's word on a failure
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_uint_32 width = 0, height = 0;
    std::vector<uint8_t>* pixels = nullptr;  // all the rows; null: one row's room, reused
    std::vector<uint8_t> row;
};

void readFromMemory(png_structp png, png_bytep out, size_t n) {
    auto& r = *static_cast<PngRead*>(png_get_io_ptr(png));
    if (r.size - r.at < n) {
        r.cutShort = true;
        png_error(png, "the data ends early");
    }
    std::memcpy(out, r.bytes + r.at, n);
    r.at += n;
}

void keepError(png_structp png, png_const_charp message) {
    auto& r = *static_cast<PngRead*>(png_get_error_ptr(png));
    std::snprintf(r.message, sizeof r.message, "%s", message);
    png_longjmp(png, 1);
}

// A warning (an ancillary chunk damaged and left out, data after the last
// row) changes nothing the game draws.
void ignoreWarning(png_structp, png_const_charp) {}

bool readPngRows(PngRead& r) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_set_read_fn(r.png, &r, readFromMemory);
    png_set_user_limits(r.png, kMaxImageSide, kMaxImageSide);
    png_read_info(r.png, r.info);
    int depth = 0, colour = 0;
    png_get_IHDR(r.png, r.info, &r.width, &r.height, &depth, &colour, nullptr, nullptr, nullptr);
    // Every kind of PNG to 8-bit RGBA: palettes and grey spread out, the
    // transparency chunk made alpha, 16-bit channels cut to their high byte,
    // opaque alpha added where there is none.
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_add_alpha(r.png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    const size_t rowBytes = png_get_rowbytes(r.png, r.info);
    if (r.pixels)
        r.pixels->resize(rowBytes * r.height);
    else
        r.row.resize(rowBytes);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < r.height; ++y)
            png_read_row(r.png, r.pixels ? r.pixels->data() + rowBytes * y : r.row.data(), nullptr);
    // The end chunk is not read: the image is whole without it.
    return true;
}

uint32_t readBigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Decodes a PNG, into `pixels` when given; "" or why it does not decode.
std::string decodePng(const uint8_t* bytes, size_t size, std::vector<uint8_t>* pixels, int& width, int& height) {
    // A size no picture has is said as the header gives it (libpng only
    // says the header is wrong).
    if (size >= 24 && std::memcmp(bytes + 12, "IHDR", 4) == 0) {
        const uint32_t w = readBigEndian32(bytes + 16), h = readBigEndian32(bytes + 20);
        if (w < 1 || h < 1 || w > uint32_t(kMaxImageSide) || h > uint32_t(kMaxImageSide))
            return "the picture's header gives the size " + std::to_string(w) + "x" + std::to_string(h);
    }
    PngRead r;
    r.bytes = bytes;
    r.size = size;
    r.pixels = pixels;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, keepError, ignoreWarning);
    r.info = r.png ? png_create_info_struct(r.png) : nullptr;
    bool read = false;
    try {
        read = r.info && readPngRows(r);
    } catch (const std::bad_alloc&) {
        r.message[0] = '\0';  // said as no memory below
    }
    png_destroy_read_struct(&r.png, &r.info, nullptr);
    if (read) {
        width = static_cast<int>(r.width);
        height = static_cast<int>(r.height);
        return {};
    }
    if (r.cutShort) return "the picture is cut short: it ends after " + std::to_string(size) + " bytes";
    if (!*r.message) return "the picture cannot be decoded (no memory for it)";
    return std::string("the picture does not decode (") + r.message + ")";
}

// SDL_image keeps its decoders' state without a lock, and pictures are
// decoded on several threads (the launch check, a screenshot series' writer).
std::mutex gSdlImageMutex;

// Any other format, through SDL_image; "" or why not.
std::string decodeOther(const uint8_t* bytes, size_t size, DecodedImage* keep, int& width, int& height) {
    if (size > size_t(INT32_MAX)) return kNotAPicture;
    SDL_Surface* rgba = nullptr;
    {
        std::lock_guard<std::mutex> lock(gSdlImageMutex);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
        SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
        if (!loaded) return kNotAPicture;
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba) return kNotAPicture;
    std::string why;
    if (rgba->w <= 0 || rgba->h <= 0 || rgba->w > kMaxImageSide || rgba->h > kMaxImageSide) {
        why = "the picture's size " + std::to_string(rgba->w) + "x" + std::to_string(rgba->h) + " is beyond " +
              std::to_string(kMaxImageSide) + " pixels";
    } else if (keep && SDL_LockSurface(rgba) != 0) {
        why = kNotAPicture;
    } else {
        width = rgba->w;
        height = rgba->h;
        if (keep) {
            const size_t rowBytes = size_t(width) * 4;
            keep->rgba.resize(rowBytes * size_t(height));
            const auto* src = static_cast<const uint8_t*>(rgba->pixels);
            for (int y = 0; y < height; ++y)
                std::memcpy(keep->rgba.data() + rowBytes * size_t(y), src + size_t(rgba->pitch) * size_t(y), rowBytes);
            SDL_UnlockSurface(rgba);
        }
    }
    SDL_FreeSurface(rgba);
    return why;
}

// The one decoder: into `keep` when given; "" or why the bytes do not decode.
std::string decode(const uint8_t* bytes, size_t size, DecodedImage* keep, int& width, int& height) {
    if (size == 0) return "the file is empty";
    if (hasPngSignature(std::string_view(reinterpret_cast<const char*>(bytes), size)))
        return decodePng(bytes, size, keep ? &keep->rgba : nullptr, width, height);
    return decodeOther(bytes, size, keep, width, height);
}

}  // namespace

bool hasPngSignature(const std::vector<uint8_t>& b) {
    return hasPngSignature(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

bool hasPngSignature(std::string_view b) { return b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0; }

std::optional<DecodedImage> decodeImage(const std::vector<uint8_t>& encoded, std::string* why) {
    DecodedImage img;
    std::string problem = decode(encoded.data(), encoded.size(), &img, img.width, img.height);
    if (problem.empty()) return img;
    if (why) *why = std::move(problem);
    return std::nullopt;
}

std::string imageDecodeProblem(std::string_view encoded, int* width, int* height) {
    int w = 0, h = 0;
    std::string problem = decode(reinterpret_cast<const uint8_t*>(encoded.data()), encoded.size(), nullptr, w, h);
    if (problem.empty()) {
        if (width) *width = w;
        if (height) *height = h;
    }
    return problem;
}

}  // namespace eng
