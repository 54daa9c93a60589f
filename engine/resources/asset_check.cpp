#include "engine/resources/asset_check.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/resources/asset_file.h"
#include "engine/resources/bmfont.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/image_decode.h"
#include "engine/resources/load_report.h"
#include "engine/resources/particle_config.h"
#include "engine/resources/sprite_sheet.h"

namespace eng {

namespace {

// The bytes of the file at `path`, or nothing with the reason there are none
// (missing, not a file, unreadable, empty) in `why`.
std::optional<std::string> readBytes(const std::string& path, const char* what, std::string& why) {
    auto bytes = readAssetFile(path, what, why);
    if (bytes && bytes->empty()) {
        why = unusableContentReason(bytes, what);
        bytes.reset();
    }
    return bytes;
}

}  // namespace

std::string pictureProblem(const std::string& path, int* width, int* height) {
    std::string why;
    const auto bytes = readBytes(path, "a picture", why);
    if (!bytes) return why;
    return imageDecodeProblem(*bytes, width, height);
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
    if (std::string bad = undrawableFontReason(*font); !bad.empty()) return {{path, bad}};
    const std::string page = bitmapFontPicture(path, *font);
    if (std::string bad = pictureProblem(page); !bad.empty()) return {{page, bad}};
    return {};
}

ParticleProblems particleDefinitionProblems(const std::string& dir, const std::string& name) {
    constexpr const char* kWhat = "a particle definition";
    const std::string path = FileUtils::joinPath(dir, name);
    ParticleProblems out;
    std::string why;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // The particle system names one it does not find by the name it was asked for.
        out.definition = AssetProblem{name, missingAssetReason("particle definition")};
        return out;
    }
    const auto text = readAssetFile(path, kWhat, why);
    if (!text) {
        out.definition = AssetProblem{path, why};
        return out;
    }
    const auto config = parseParticleConfig(*text);
    if (!config) {
        out.definition = AssetProblem{path, unusableContentReason(text, kWhat)};
        return out;
    }
    const std::string named = FileUtils::joinPath(FileUtils::directoryOf(path), config->textureFileName);
    if (drawsNamedPicture(*config, std::filesystem::is_regular_file(named, ec))) {
        if (std::string bad = pictureProblem(named); !bad.empty()) out.picture = AssetProblem{named, bad};
    } else if (!config->textureImageData.empty()) {
        const std::string_view embedded(reinterpret_cast<const char*>(config->textureImageData.data()),
                                        config->textureImageData.size());
        if (std::string bad = imageDecodeProblem(embedded); !bad.empty()) out.definition = AssetProblem{path, bad};
    }
    return out;
}

void runChecksSideBySide(size_t count, const std::function<void(size_t)>& check) {
    // Other work shares the machine: a few threads are enough.
    constexpr unsigned kMostThreads = 8;
    const size_t threads = std::min<size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < count;) check(i);
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back([&] {
            work();
            // SDL keeps an error text per thread (a picture that fails to
            // decode sets one); a thread SDL did not start lets it go itself.
            SDL_TLSCleanup();
        });
    work();
    for (std::thread& t : helpers) t.join();
}

}  // namespace eng
