#pragma once
// The built asset pack copied for a test as links to its files, so that a
// test replaces only the files it breaks.
#include <filesystem>

namespace testing_support {

inline void linkPack(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(VELMORA_BINARY_DIR) / "assets";
    fs::create_directories(to);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
        const fs::path at = to / fs::relative(e.path(), from);
        if (e.is_directory())
            fs::create_directories(at);
        else
            fs::create_symlink(e.path(), at);
    }
}

}  // namespace testing_support
