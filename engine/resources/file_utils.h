#pragma once
// Finding the game's packaged files. Names are looked up in the search paths
// in order (an absolute name is used as is), and nowhere else: a file that
// happens to lie in the current folder is never picked up instead of a
// missing asset. The first directory that holds the file wins. Lookups are remembered until
// the search paths change.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& shared();

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The path to open for name, or "" when no search path holds it.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // Where no search path holds a file of that name: the first place where
    // something else of that name stands instead (a folder, a pipe, a link
    // to nothing or round in a loop), or ""
    // (nothing, or a file is there).
    std::string nonFileInPlaceOf(const std::string& name) const;
    // The whole file (looked up by name), or nullopt.
    std::optional<std::string> getStringFromFile(const std::string& name) const;

    // "a/b/c.png" -> "a/b/", "c.png" -> "".
    static std::string directoryOf(const std::string& path);
    // name relative to dir unless name is absolute.
    static std::string joinPath(const std::string& dir, const std::string& name);
    // "a/b.plist" with ".png" -> "a/b.png".
    static std::string replaceExtension(const std::string& path, const std::string& ext);

    void purgeCachedEntries() { cache_.clear(); }

private:
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> cache_;
};

}  // namespace eng
