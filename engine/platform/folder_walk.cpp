#include "engine/platform/folder_walk.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace eng {

namespace fs = std::filesystem;

FolderWalk walkTo(const std::string& path) {
    FolderWalk walk;
    std::error_code ec;
    const fs::path given = path;
    // `at` is always a folder by a name with no link in it: one that is
    // there, or one the walk makes, so that its `..` is its parent.
    fs::path at = given.is_absolute() ? given.root_path() : fs::current_path(ec);
    fs::path named = given.root_path();  // how the path names `at`
    for (const fs::path& part : given.relative_path()) {
        if (part.empty() || part == ".") {
            named /= part;
            continue;
        }
        if (part == "..") {
            at = at.parent_path();
            named /= part;
            continue;
        }
        const fs::path next = at / part;
        struct stat st {};
        if (std::find(walk.made.begin(), walk.made.end(), next) != walk.made.end()) {
            // made already on the way, as in `a/../a`
        } else if (::lstat(next.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                // Not to be looked into: what tries it says why.
                if (errno == EACCES) walk.closed = named.empty() ? "." : named.string();
                walk.reached = next;
                return walk;
            }
            walk.made.push_back(next);
        } else if (S_ISLNK(st.st_mode)) {
            const fs::path target = fs::canonical(next, ec);
            if (ec) {  // a link to nothing, or round in a loop: said by what uses it
                walk.reached = next;
                return walk;
            }
            at = target;
            named /= part;
            continue;
        }
        at = next;
        named /= part;
    }
    walk.reached = at;
    return walk;
}

std::error_code makeFolders(const FolderWalk& walk, std::vector<fs::path>* madeHere) {
    for (const fs::path& folder : walk.made) {
        if (::mkdir(folder.c_str(), 0777) == 0) {
            if (madeHere) madeHere->push_back(folder);
        } else if (errno != EEXIST) {
            return {errno, std::generic_category()};
        }
    }
    return {};
}

}  // namespace eng
