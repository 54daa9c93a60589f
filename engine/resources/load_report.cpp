#include "engine/resources/load_report.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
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

std::string unusableContentReason(const std::optional<std::string>& bytes, const char* what) {
    if (!bytes) return "the file cannot be read";
    if (bytes->empty()) return "the file is empty";
    return std::string("the file is not ") + what;
}

std::string noFileReason(const std::string& path, const char* what) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? "the file is missing" : "";
    return S_ISREG(st.st_mode) ? std::string() : notAFileReason(st.st_mode, what);
}

std::string notAFileReason(mode_t mode, const char* what) {
    const char* is = S_ISDIR(mode) ? "a folder" : S_ISFIFO(mode) ? "a pipe" : S_ISSOCK(mode) ? "a socket" : "a device";
    return std::string("it is ") + is + ", not " + what;
}

std::string missingAssetReason(const char* kind) { return "no such " + std::string(kind) + " in the asset folders"; }

void reportMissingAsset(const std::string& name, const char* kind) {
    const std::string instead = FileUtils::shared().nonFileInPlaceOf(name);
    if (!instead.empty())
        reportLoadFailure(instead, noFileReason(instead, ("a " + std::string(kind)).c_str()));
    else
        reportLoadFailure(name, missingAssetReason(kind));
}

void resetLoadFailureReports() {
    std::lock_guard<std::mutex> lock(gMutex);
    gReported.clear();
}

}  // namespace eng
