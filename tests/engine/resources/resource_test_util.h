/*
 * Builds loader inputs in memory by running the loaders' steps backwards: bytes are deflated,
 * written as base64 text and set inside a plist document. The functions are inline so that several
 * test files can include them without duplicate definitions.
 */
#pragma once
// Helpers for the loader tests: fixture paths and encoders that build inputs.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace restest {

// The directory macro has to be defined for the build as a string.
inline std::string fixture(const char* name) { return std::string(VELMORA_FIXTURES_DIR) + "/" + name; }

inline std::vector<uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

inline std::string base64(const std::vector<uint8_t>& in) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < in.size(); i += 3) {
        // Three bytes form 24 bits, read out as four 6-bit digits. A lone last byte gives two
        // digits and two = signs: 0xFF becomes /w==.
        uint32_t n = uint32_t(in[i]) << 16;
        if (i + 1 < in.size()) n |= uint32_t(in[i + 1]) << 8;
        if (i + 2 < in.size()) n |= in[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < in.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < in.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

// windowBits 15 writes a zlib stream, 15 + 16 a gzip one.
inline std::vector<uint8_t> deflateBytes(const std::vector<uint8_t>& in, int windowBits) {
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream, since the bound depends on its settings. With
    // that much room, one Z_FINISH call can write the whole stream.
    std::vector<uint8_t> out(deflateBound(&zs, uLong(in.size())) + 32);
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = uInt(in.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}
inline std::vector<uint8_t> zlibBytes(const std::vector<uint8_t>& in) { return deflateBytes(in, 15); }
inline std::vector<uint8_t> gzipBytes(const std::vector<uint8_t>& in) { return deflateBytes(in, 15 + 16); }

// A plist document around the given inner XML.
inline std::string plistDoc(std::string_view body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + std::string(body) + "\n</plist>\n";
}

}  // namespace restest
