#include "engine/resources/asset_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/resources/bmfont.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/image_decode.h"
#include "engine/resources/load_report.h"
#include "engine/resources/sprite_sheet.h"

namespace eng {

namespace {

// Files larger than this are no asset of a pack.
constexpr off_t kMaxAssetBytes = off_t(64) << 20;

// The bytes of the file at `path`, or nothing with the reason there are none
// (missing, a folder, unreadable, empty) in `why`. One open, one size and one
// read: the check reads a few hundred files at every launch.
std::optional<std::string> readBytes(const std::string& path, const char* what, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        why = error == ENOENT || error == ENOTDIR
                  ? noFileReason(path, what)
                  : std::string("the file cannot be read (") + std::strerror(error) + ")";
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat st {};
    const bool stated = ::fstat(fd, &st) == 0;
    if (stated && S_ISDIR(st.st_mode)) {
        why = folderReason(what);
    } else if (stated && st.st_size <= kMaxAssetBytes) {
        bytes.emplace(static_cast<size_t>(st.st_size), '\0');
        size_t got = 0;
        while (got < bytes->size()) {
            const ssize_t n = ::read(fd, bytes->data() + got, bytes->size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        if (got < bytes->size()) bytes.reset();
    }
    ::close(fd);
    if (why.empty() && (!bytes || bytes->empty())) {
        why = unusableContentReason(bytes, what);  // unreadable or empty
        bytes.reset();
    }
    return bytes;
}

}  // namespace

std::string pictureProblem(const std::string& path, int* width, int* height) {
    std::string why;
    const auto bytes = readBytes(path, "a picture", why);
    if (!bytes) return why;
    if (hasPngSignature(std::string_view(*bytes))) return pngWholenessProblem(*bytes, width, height);
    // Not a PNG: only decoding tells whether it is a picture, and its size.
    const auto image = decodeImage(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    if (!image) return unusableContentReason(bytes, "a picture that can be decoded");
    if (width) *width = image->width;
    if (height) *height = image->height;
    return {};
}

std::vector<AssetProblem> frameListProblems(const std::string& path) {
    std::string why;
    const auto text = readBytes(path, "a frame list", why);
    if (!text) return {{path, why}};
    const auto sheet = parseSpriteSheet(*text);
    if (!sheet) return {{path, unusableContentReason(text, "a sprite-sheet frame list")}};
    if (sheet->frames.empty()) return {{path, "the frame list holds no frames"}};

    const std::string texture = sheetTextureFile(path, *sheet);
    int width = 0, height = 0;
    if (std::string bad = pictureProblem(texture, &width, &height); !bad.empty()) return {{texture, bad}};
    size_t outside = 0;
    const SheetFrame* first = nullptr;
    for (const SheetFrame& f : sheet->frames) {
        if (frameFitsTexture(f, width, height)) continue;
        if (!first) first = &f;
        ++outside;
    }
    if (!first) return {};
    return {{path, std::to_string(outside) + " of its " + std::to_string(sheet->frames.size()) +
                       " frames lie outside its " + std::to_string(width) + "x" + std::to_string(height) +
                       " texture (the first: " + first->name + ")"}};
}

std::vector<AssetProblem> bitmapFontProblems(const std::string& path) {
    std::string why;
    const auto text = readBytes(path, "a font", why);
    if (!text) return {{path, why}};
    const auto font = parseBMFont(*text);
    if (!font) return {{path, unusableContentReason(text, "a bitmap font description")}};
    if (std::string missing = missingCharactersReason(*font); !missing.empty()) return {{path, missing}};
    std::vector<AssetProblem> problems;
    for (size_t id = 0; id < font->pageFiles.size(); ++id) {
        const std::string& page = font->pageFiles[id];
        if (page.empty()) {
            problems.push_back({path, "the font names no picture for its page " + std::to_string(id)});
            continue;
        }
        const std::string file = FileUtils::joinPath(FileUtils::directoryOf(path), page);
        if (std::string bad = pictureProblem(file); !bad.empty()) problems.push_back({file, bad});
    }
    return problems;
}

}  // namespace eng
