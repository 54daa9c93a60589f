#include "engine/resources/load_report.h"

#include <cstdio>
#include <filesystem>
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
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) return folderReason(what);
    if (!std::filesystem::exists(status)) return "the file is missing";
    return {};
}

std::string folderReason(const char* what) { return std::string("it is a folder, not ") + what; }

void reportMissingAsset(const std::string& name, const char* kind) {
    if (std::string folder = FileUtils::shared().folderInPlaceOf(name); !folder.empty())
        reportLoadFailure(folder, folderReason(("a " + std::string(kind)).c_str()));
    else
        reportLoadFailure(name, "no such " + std::string(kind) + " in the asset folders");
}

void resetLoadFailureReports() {
    std::lock_guard<std::mutex> lock(gMutex);
    gReported.clear();
}

}  // namespace eng
