#include "engine/platform/store_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/platform/file_identity.h"
#include "engine/platform/folder_walk.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/write_error.h"
#include "engine/resources/load_report.h"

namespace eng::store_folder {

namespace fs = std::filesystem;

namespace {

// Less free space than this on the disk of a store that cannot be written
// is taken for a full disk.
constexpr uint64_t kNearlyFullBytes = 1 << 20;

// The store's files in the folder `path` names, looked at without following
// anything and without waiting: a folder opened only as a place.
std::string storeFileTroubleAt(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};  // not there yet, or not to be looked into: the claim says why
    std::string why = storeFileTrouble(fd, directory);
    ::close(fd);
    return why;
}

// The names the folder open as `folderFd` has for the file `file`; null
// when the folder cannot be read (a folder the claim then refuses for that).
std::optional<std::vector<std::string>> namesInFolder(int folderFd, const struct stat& file) {
    const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0) ::close(fd);
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st {};
        if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_ino == file.st_ino &&
            st.st_dev == file.st_dev)
            names.push_back(entry->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

bool isStoreName(const std::string& name) {
    for (const char* suffix : KeyValueStore::kFileSuffixes)
        if (name == std::string(KeyValueStore::kFileName) + suffix) return true;
    return false;
}

std::string folderTrouble(const std::string& folder, const char* what) {
    struct statvfs vfs {};
    if (::statvfs(folder.c_str(), &vfs) == 0) {
        // A folder of the system's own making, such as /proc, lies on no
        // disk at all.
        if (vfs.f_blocks == 0) return what + (" " + folder) + " is not a folder the game can keep files in";
        if (vfs.f_flag & ST_RDONLY) return what + (" " + folder) + " is read-only (its disk is mounted read-only)";
        // The superuser may also fill the blocks kept back for it.
        const uint64_t blocks = ::geteuid() == 0 ? vfs.f_bfree : vfs.f_bavail;
        if (blocks * vfs.f_frsize < kNearlyFullBytes) return "no space left on the disk holding " + folder;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0 && errno == EACCES)
        return what + (" " + folder) + " is read-only (no permission to write in it)";
    return {};
}

std::string storageTrouble(const std::string& path, int systemError) {
    // A write past the limit on the size of the files this process may
    // write fails as a write to a full disk does.
    if (systemError == EFBIG) return writeErrorText(systemError);
    std::string why = folderTrouble(fs::path(path).parent_path().string());
    if (!why.empty()) return why;
    if (::access(path.c_str(), W_OK) != 0 && errno == EACCES) return "the store file " + path + " is read-only";
    return {};
}

std::string folderCreationTrouble(const std::string& directory, const std::error_code& failure) {
    for (fs::path p = fs::path(directory).lexically_normal(); !p.empty(); p = p.parent_path()) {
        struct stat st {};
        const bool there = ::stat(p.c_str(), &st) == 0;
        if (there && !S_ISDIR(st.st_mode)) {
            // "is a file", "is a device", "is a pipe": what stands there.
            std::string why = p.string() + " " +
                              (S_ISREG(st.st_mode) ? std::string("is a file, not a folder")
                                                   : notAFileReason(st.st_mode, "a folder").substr(3));
            if (p != fs::path(directory).lexically_normal()) why += " (the data folder " + directory + " goes inside it)";
            return why;
        }
        if (there) {
            std::string why = folderTrouble(p.string(), "the folder");
            if (!why.empty()) return "cannot create the data folder " + directory + ": " + why;
            break;
        }
        if (p == p.parent_path()) break;
    }
    return "cannot create the data folder " + directory + ": " + failure.message();
}

size_t longestStorePath() {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return static_cast<size_t>(vfs ? vfs->mxPathname : 512) - std::strlen("-journal");
}

std::string dataFolderTrouble(const std::string& directory) {
    const fs::path normal = fs::path(directory).lexically_normal();
    for (fs::path p = normal; !p.empty(); p = p.parent_path()) {
        std::error_code ec;
        const fs::file_status link = fs::symlink_status(p, ec);
        if (!fs::exists(link)) {
            if (p == p.parent_path()) break;
            continue;
        }
        struct stat st {};
        if (fs::is_symlink(link) && ::stat(p.c_str(), &st) != 0) {
            const bool loops = errno == ELOOP;
            const std::string what = loops ? "a link that loops" : "a link to nothing";
            std::string points = "it points to " + fs::read_symlink(p, ec).string();
            if (loops) points += ", and following it never reaches a folder";
            if (p == normal) return "the data folder " + directory + " is " + what + " (" + points + ")";
            return p.string() + " is " + what + " (" + points + "; the data folder " + directory + " goes inside it)";
        }
        break;
    }
    // The folders on the way, as the system will go through them: one this
    // user may not enter, and a folder that would be made under one of the
    // store's names (as `D/store.sqlite3-shm/..` makes one) to be left again.
    const FolderWalk walk = walkTo(directory);
    if (!walk.closed.empty())
        return "cannot open the data folder " + directory + ": this user may not enter the folder " + walk.closed +
               " on the way to it";
    for (const fs::path& folder : walk.made)
        if (folder.parent_path() == walk.reached && isStoreName(folder.filename().string()))
            return "cannot use the data folder " + directory + ": reaching it would make a folder in the place of its "
                   "store's file " + folder.filename().string() +
                   ", and no game could open the store again; name the folder without it";
    std::error_code ec;
    fs::path store = fs::weakly_canonical(fs::absolute(directory, ec), ec) / KeyValueStore::kFileName;
    if (ec) store = fs::absolute(directory, ec) / KeyValueStore::kFileName;
    const size_t length = store.string().size(), longest = longestStorePath();
    if (length > longest)
        return "cannot use the data folder " + directory + ": the path is too long for the store (" +
               std::to_string(length) + " bytes; at most " + std::to_string(longest) + ")";
    return storeFileTroubleAt(directory);
}

std::string storeFileTrouble(int folderFd, const std::string& directory) {
    for (const char* suffix : KeyValueStore::kFileSuffixes) {
        const std::string name = std::string(KeyValueStore::kFileName) + suffix;
        struct stat st {};
        if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        const std::string start = "cannot open the store in " + directory + ": " + name;
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            const ssize_t n = ::readlinkat(folderFd, name.c_str(), target, sizeof target - 1);
            const std::string to = n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string("elsewhere");
            return start + " is a link to " + to +
                   ", and the store is kept only in a file of the data folder's own (put the file itself there, or "
                   "make the whole data folder the link)";
        }
        if (!S_ISREG(st.st_mode)) return start + ": " + notAFileReason(st.st_mode, "a file the store can use");
        if (st.st_nlink == 1) continue;
        // A file with other names (hard links). The store file may have
        // names of the player's beside it (a backup made with ln): the
        // store writes only the file itself. Each of its other files must
        // be a file of its own: the database would write its journal or
        // its index over whatever file shares the name, or read that file
        // as its journal and lose every record.
        const auto names = namesInFolder(folderFd, st);
        const bool elsewhere = names && names->size() < st.st_nlink;
        if (!*suffix) {
            if (!elsewhere) continue;
            return start + " has another name in another folder (it is a hard link), and a store file is used by "
                   "one data folder only (copy it rather than link it)";
        }
        // When the folder cannot be read, where the other name is is not known.
        std::string other = names ? "a file in another folder" : "another file";
        if (names)
            for (const std::string& n : *names)
                if (n != name) {
                    other = n;
                    break;
                }
        return start + " is another name of " + other + " (a hard link), and the store keeps a file of its own " +
               "under that name, which would be written over it (take the name " + name +
               " away: the store makes its own)";
    }
    return {};
}

std::string claimTrouble(FolderClaim::Result result, const FolderClaim& claim, const std::string& directory) {
    if (result == FolderClaim::Result::Unopened)
        return "cannot open the data folder " + directory + " (" + claim.why() + ")" +
               (claim.error() == EACCES ? ": this user may not read or enter it" : "");
    if (result == FolderClaim::Result::Failed)
        return "cannot claim the data folder " + directory + " for this game (" + claim.why() +
               "); one game at a time can use a data folder, and a folder that cannot be claimed is not used";
    const long holder = FolderClaim::holderOf(directory);
    if (holder == ::getpid()) return "the data folder " + directory + " is open already in this game";
    std::string who = "another game or program";
    if (holder > 0) {
        const std::string program = FolderClaim::programOf(holder);
        if (program == FolderClaim::programOf(::getpid()))
            who = "another game (process " + std::to_string(holder) + ")";
        else
            who = "another program (" + (program.empty() ? "" : program + ", ") + "process " + std::to_string(holder) + ")";
    }
    return who + " is using the data folder " + directory + "; one game at a time can use a data folder";
}

std::error_code MadeFolders::make(const std::string& directory) {
    std::vector<fs::path> made;
    const std::error_code ec = makeFolders(walkTo(directory), &made);
    made_.assign(made.rbegin(), made.rend());
    return ec;
}

MadeFolders::~MadeFolders() {
    for (const fs::path& p : made_) {
        std::error_code ec;
        fs::remove(p, ec);  // only an empty folder goes
    }
}

}  // namespace eng::store_folder

namespace eng {

std::string KeyValueStore::storeFileWrittenBy(const std::string& directory, const std::string& path) {
    namespace fs = std::filesystem;
    // The name a write would create, where there is no file yet.
    const fs::path landing = followLinks(path);
    const auto folder = FileIdentity::of(directory);
    if (!folder) {
        // No folder yet, so no store file in it either; but a name that
        // would be one of them once the folder is made (a folder made for
        // a screenshot series, say, that the store then finds in its place).
        std::error_code ec;
        const fs::path where = fs::weakly_canonical(fs::absolute(landing, ec), ec);
        const fs::path store = fs::weakly_canonical(fs::absolute(directory, ec), ec);
        for (const char* suffix : kFileSuffixes)
            if (where == store / (std::string(kFileName) + suffix))
                return (fs::path(directory) / (std::string(kFileName) + suffix)).string();
        return {};
    }
    // The file itself, where there is one (through any link to it) ...
    const auto file = FileIdentity::of(path);
    // ... and the name a write would create, where there is none.
    const auto landingFolder = FileIdentity::of(landing.parent_path().empty() ? "." : landing.parent_path().string());
    for (const char* suffix : kFileSuffixes) {
        const std::string name = std::string(kFileName) + suffix;
        const std::string storeFile = (fs::path(directory) / name).string();
        const auto existing = FileIdentity::of(storeFile);
        if ((file && existing && file == existing) || (landingFolder == folder && landing.filename() == name))
            return storeFile;
    }
    return {};
}

}  // namespace eng
