#pragma once
// The built asset pack, for tests that break a copy of it: its files' bytes,
// a copy made of links to them, and a linked file replaced by other bytes or
// by a folder, leaving the built file as it is.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/temp_dir.h"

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

}  // namespace testing_support
