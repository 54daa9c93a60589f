/*
 * Turns base64 text into bytes and unpacks gzip or zlib data held in memory. The two steps are
 * independent: decodeBase64 yields a byte vector, which can be given to inflateStream, and that
 * relies on detectCompression to choose the wrapper zlib should expect. Failure is an empty
 * optional, never partial output.
 */
#include "engine/resources/codec.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace eng {

namespace {

constexpr std::array<int8_t, 256> makeBase64Table() {
    std::array<int8_t, 256> t{};
    // 0 is the value of 'A', so characters outside the alphabet need -1 as their mark.
    t.fill(-1);
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}

constexpr auto kBase64 = makeBase64Table();

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// Collects 6 bits per symbol and emits a byte whenever 8 are there. For "TWFu", T (19) and W (22)
// make 1238 in 12 bits; shifted right by 4 that is 77, 'M', and 4 bits wait for the next symbol.
// Old bits shifted out of acc have already been emitted.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int bits = 0;
    size_t symbols = 0;
    bool padded = false;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        int8_t v = kBase64[static_cast<unsigned char>(c)];
        if (v < 0 || padded) return std::nullopt;  // bad symbol, or data after padding
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        ++symbols;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // One symbol over a group of four carries 6 bits, too few for a byte. Two or three leave 4 or
    // 2 spare bits, which are dropped.
    if (symbols % 4 == 1) return std::nullopt;
    return out;
}

Compression detectCompression(const std::vector<uint8_t>& bytes) {
    if (bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B) return Compression::Gzip;
    // The low four bits 8 mean deflate, the high four give a window of at most 32 KB, and the two
    // bytes as one number must divide by 31: 0x78 0x9C is 30876, or 31 * 996.
    if (bytes.size() >= 2 && (bytes[0] & 0x0F) == 8 && (bytes[0] >> 4) <= 7 &&
        ((bytes[0] << 8) | bytes[1]) % 31 == 0)
        return Compression::Zlib;
    return Compression::None;
}

std::optional<std::vector<uint8_t>> inflateStream(const std::vector<uint8_t>& compressed,
                                                  size_t maxOutput) {
    Compression kind = detectCompression(compressed);
    if (kind == Compression::None) return std::nullopt;
    // avail_in is a uInt, so a larger size would be cut by the cast below.
    if (compressed.size() > UINT32_MAX) return std::nullopt;

    z_stream zs{};
    // 15 window bits; +16 reads a gzip wrapper, plain 15 a zlib one.
    if (inflateInit2(&zs, kind == Compression::Gzip ? 15 + 16 : 15) != Z_OK) return std::nullopt;
    zs.next_in = const_cast<Bytef*>(compressed.data());
    zs.avail_in = static_cast<uInt>(compressed.size());

    std::vector<uint8_t> out;
    std::array<uint8_t, 16384> chunk;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk.data();
        zs.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;  // corrupt, or truncated (Z_BUF_ERROR)
        size_t produced = chunk.size() - zs.avail_out;
        // Tested before the append, so out never grows past maxOutput. The code set here only has
        // to differ from Z_STREAM_END, so that the shared exit frees zlib's state and then fails.
        if (out.size() + produced > maxOutput) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace eng
