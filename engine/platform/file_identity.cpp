/*
 * Identifies files by device and inode through three stat variants that share one conversion, and
 * resolves the links at the end of a path by hand.
 */
#include "engine/platform/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

namespace eng {

namespace {

std::optional<FileIdentity> identity(int rc, const struct stat& st) {
    // Any failure of the call, not just a missing file, gives nullopt.
    if (rc != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

// The system follows at most this many links in one name.
constexpr int kMaxLinks = 40;

}  // namespace

std::optional<FileIdentity> FileIdentity::of(const std::string& path) {
    struct stat st {};
    return identity(::stat(path.c_str(), &st), st);
}

std::optional<FileIdentity> FileIdentity::ofDescriptor(int fd) {
    struct stat st {};
    return identity(::fstat(fd, &st), st);
}

std::optional<FileIdentity> FileIdentity::inFolder(int folderFd, const std::string& name) {
    struct stat st {};
    // Flag 0 makes fstatat follow links, matching of().
    return identity(::fstatat(folderFd, name.c_str(), &st, 0), st);
}

std::string followLinks(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p = path;
    // The bound ends a cycle of links, which would otherwise loop for ever.
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        // A relative target counts from the link's own folder: /data/a pointing to b becomes
        // /data/b.
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p.string();
}

}  // namespace eng
