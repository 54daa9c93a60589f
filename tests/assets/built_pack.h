#pragma once
// The built asset pack, for tests that break a copy of it: its files' bytes,
// a copy made of links to them, and a linked file replaced by other bytes, a
// folder or a pipe, leaving the built file as it is; and its pictures broken
// inside, chunk by chunk, with every checksum right unless told otherwise.
#include <sys/stat.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/temp_dir.h"
#include "engine/resources/codec.h"
#include "engine/resources/resource_test_util.h"

namespace testing_support {

inline std::filesystem::path builtPack() { return std::filesystem::path(VELMORA_BINARY_DIR) / "assets"; }

// The bytes of the built pack's file.
inline std::string builtFile(const std::string& name) { return slurp(builtPack() / name); }

// The built pack at `to`, made of links to its files.
inline void linkPack(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    const fs::path from = builtPack();
    fs::create_directories(to);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
        const fs::path at = to / fs::relative(e.path(), from);
        if (e.is_directory())
            fs::create_directories(at);
        else
            fs::create_symlink(e.path(), at);
    }
}

// A file of a linked pack replaced by `bytes`.
inline void replace(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file of a linked pack replaced by a folder of its name.
inline void replaceByFolder(const std::filesystem::path& file) {
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
}

// A file of a linked pack replaced by a named pipe (one nothing writes to:
// a reader that opened it the ordinary way would wait for ever).
inline void replaceByPipe(const std::filesystem::path& file) {
    std::filesystem::remove(file);
    ::mkfifo(file.c_str(), 0644);
}

// --- PNG chunks ---

struct PngChunk {
    std::string type, data;
    uint32_t checksum;
};

inline uint32_t pngChecksum(const std::string& type, const std::string& data) {
    const std::string both = type + data;
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(both.data()), static_cast<uInt>(both.size())));
}

inline PngChunk pngChunk(const std::string& type, const std::string& data) {
    return {type, data, pngChecksum(type, data)};
}

// The chunks of a whole PNG, as they stand.
inline std::vector<PngChunk> pngChunks(const std::string& png) {
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(png[at + i]);
        return v;
    };
    std::vector<PngChunk> out;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = be32(at);
        out.push_back({png.substr(at + 4, 4), png.substr(at + 8, length), be32(at + 8 + length)});
        at += 12 + size_t(length);
    }
    return out;
}

// A PNG of these chunks, each with the checksum it holds.
inline std::string pngBytes(const std::vector<PngChunk>& chunks) {
    std::string out = "\x89PNG\r\n\x1A\n";
    auto put32 = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
    };
    for (const PngChunk& c : chunks) {
        put32(static_cast<uint32_t>(c.data.size()));
        out += c.type + c.data;
        put32(c.checksum);
    }
    return out;
}

// The PNG with a comment chunk after its header whose checksum is wrong: an
// ancillary chunk the picture does without.
inline std::string withDamagedComment(const std::string& png) {
    std::vector<PngChunk> chunks = pngChunks(png);
    PngChunk comment = pngChunk("tEXt", std::string("Comment\0damaged on the way", 26));
    comment.checksum ^= 1;
    chunks.insert(chunks.begin() + 1, comment);
    return pngBytes(chunks);
}

// The PNG without its end chunk: every row is still there.
inline std::string withoutEndChunk(const std::string& png) {
    std::vector<PngChunk> chunks = pngChunks(png);
    if (!chunks.empty() && chunks.back().type == "IEND") chunks.pop_back();
    return pngBytes(chunks);
}

// The PNG with image data that inflates whole, checksums right, but does not
// decode: its first row names a filter there is none of.
inline std::string withUndecodableRows(const std::string& png) {
    std::vector<PngChunk> kept;
    std::string data;
    for (const PngChunk& c : pngChunks(png)) {
        if (c.type == "IDAT")
            data += c.data;
        else
            kept.push_back(c);
    }
    auto rows = eng::inflateStream(std::vector<uint8_t>(data.begin(), data.end()));
    if (!rows || rows->empty()) return png;
    (*rows)[0] = 9;  // filter types go from 0 to 4
    const std::vector<uint8_t> packed = restest::zlibBytes(*rows);
    kept.insert(kept.end() - 1, pngChunk("IDAT", std::string(packed.begin(), packed.end())));
    return pngBytes(kept);
}

}  // namespace testing_support
