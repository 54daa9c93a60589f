/*
 * Says on stderr why an asset cannot be used, once for each file or frame name. The report
 * functions share one set of what was already said, guarded by a mutex, while the reason functions
 * only build text and take no lock. For a missing asset the two meet: a path is chosen, its stat
 * result gives the reason, and the failure report prints it unless that path was named before.
 */
#include "engine/resources/load_report.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_set>

#include "engine/resources/file_utils.h"

namespace eng {

namespace {

// Pictures are decoded on the screenshot writer's thread too.
std::mutex gMutex;
std::unordered_set<std::string> gReported;

}  // namespace

void reportLoadFailure(const std::string& file, const std::string& reason) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gReported.insert(file).second) return;
    std::fprintf(stderr, "assets: cannot use %s: %s\n", file.c_str(), reason.c_str());
}

void reportMissingFrame(const std::string& name) {
    std::lock_guard<std::mutex> lock(gMutex);
    // The prefix keeps frames and files apart in the one set, so a frame and a file both called
    // hero.png are each reported.
    if (!gReported.insert("\nframe " + name).second) return;  // no file is named so
    std::fprintf(stderr, "assets: no frame list loaded holds the frame %s\n", name.c_str());
}

std::string unusableContentReason(const std::optional<std::string>& bytes, const char* what) {
    if (!bytes) return "the file cannot be read";
    if (bytes->empty()) return "the file is empty";
    return std::string("the file is not ") + what;
}

std::string cannotReadReason(int error) {
    return std::string("the file cannot be read (") + std::strerror(error) + ")";
}

std::string noFileReason(const std::string& path, const char* what) {
    struct stat st {};
    // ENOTDIR means a parent in the path is itself a file, so nothing can stand there. stat
    // follows links, so a link to nothing also counts as missing.
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? "the file is missing" : cannotReadReason(errno);
    return S_ISREG(st.st_mode) ? std::string() : notAFileReason(st.st_mode, what);
}

std::string notAFileReason(mode_t mode, const char* what) {
    const char* is = S_ISDIR(mode) ? "a folder" : S_ISFIFO(mode) ? "a pipe" : S_ISSOCK(mode) ? "a socket" : "a device";
    return std::string("it is ") + is + ", not " + what;
}

std::string missingAssetReason(const char* kind) { return "no such " + std::string(kind) + " in the asset folders"; }

// Runs without gMutex held, because reportLoadFailure locks it and a std::mutex must not be locked
// twice by one thread.
void reportMissingAsset(const std::string& name, const char* kind) {
    std::string at = FileUtils::shared().nonFileInPlaceOf(name);
    // In the one asset folder there is, it is named by where it was looked
    // for, as the launch check names it.
    const std::vector<std::string>& folders = FileUtils::shared().getSearchPaths();
    if (at.empty() && folders.size() == 1) at = FileUtils::joinPath(folders[0], name);
    if (at.empty()) return reportLoadFailure(name, missingAssetReason(kind));
    const std::string why = noFileReason(at, ("a " + std::string(kind)).c_str());
    // An empty reason means stat found a regular file at that path; the lookup still failed, so
    // the line says missing.
    reportLoadFailure(at, why.empty() ? "the file is missing" : why);
}

void resetLoadFailureReports() {
    std::lock_guard<std::mutex> lock(gMutex);
    gReported.clear();
}

}  // namespace eng
