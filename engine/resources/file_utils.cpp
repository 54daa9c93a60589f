/*
 * Resolves asset names to paths by trying the search paths in order, and holds the small path
 * helpers used for that. Both the file lookup and getStringFromFile go through
 * fullPathForFilename, which keeps what it finds in cache_. Since a cached path depends on the
 * list of directories, each change to that list empties the cache.
 */
#include "engine/resources/file_utils.h"

#include <filesystem>
#include <system_error>

#include "engine/resources/text_util.h"

namespace eng {

namespace {

bool isRegularFile(const std::string& p) {
    // With an error code, a missing or unreachable path counts as no file instead of throwing.
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
    cache_.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    // A path put in front wins over the others for names that several directories hold.
    if (front)
        searchPaths_.insert(searchPaths_.begin(), path);
    else
        searchPaths_.push_back(path);
    cache_.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    // A remembered path is not checked on disk again; purgeCachedEntries makes the next lookup
    // search afresh.
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    std::string found;
    if (name.front() == '/') {
        if (isRegularFile(name)) found = name;
    } else {
        for (const auto& dir : searchPaths_) {
            std::string candidate = joinPath(dir.empty() || dir.back() == '/' ? dir : dir + "/", name);
            if (isRegularFile(candidate)) {
                found = candidate;
                break;
            }
        }
    }
    if (!found.empty()) cache_.emplace(name, found);  // misses are not remembered: files may appear
    return found;
}

std::string FileUtils::nonFileInPlaceOf(const std::string& name) const {
    // A real file in any search path settles it, even if a folder of that name stands in an
    // earlier one.
    if (name.empty() || !fullPathForFilename(name).empty()) return {};
    std::error_code ec;
    // A link counts, whether it leads to nothing or round in a loop.
    auto standsThere = [&](const std::string& p) {
        // symlink_status looks at the link itself, where status would follow it and miss a link to
        // nothing.
        return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
    };
    if (name.front() == '/') return standsThere(name) ? name : std::string();
    for (const auto& dir : searchPaths_) {
        std::string candidate = joinPath(dir.empty() || dir.back() == '/' ? dir : dir + "/", name);
        if (standsThere(candidate)) return candidate;
    }
    return {};
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    return readFileText(path);
}

std::string FileUtils::directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // Keeps the slash, so joinPath can append a name directly.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileUtils::joinPath(const std::string& dir, const std::string& name) {
    // An absolute name ignores dir, and an empty name stays empty rather than becoming the
    // folder's path.
    if (name.empty() || name.front() == '/' || dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string FileUtils::replaceExtension(const std::string& path, const std::string& ext) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder: "a.b/c" with ".png" becomes "a.b/c.png".
    // Otherwise only the part from the last dot is replaced, so "a.b.c" becomes "a.b.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ext;
    return path.substr(0, dot) + ext;
}

}  // namespace eng
