/*
 * Tries asset files as loading would and returns what is wrong as text, keeping nothing it
 * decodes. The checks of frame lists, fonts and particles go from bytes to a parsed description to
 * a picture, and stop where the next step would have nothing to work on. Missing frames or
 * characters do not stop them, so one call can return several problems. No state is kept between
 * calls; runChecksSideBySide() shares only a counter among its threads.
 */
#include "engine/resources/asset_check.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <unordered_set>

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
    // An empty file reads without error, so it is turned into a failure here and callers need test
    // only for a missing value.
    if (bytes && bytes->empty()) {
        why = unusableContentReason(bytes, what);
        bytes.reset();
    }
    return bytes;
}

// What is wrong with where the character `c` of a font is drawn from, in a
// first page of width x height pixels: labels draw every character from
// that page, whatever page it names. "" when nothing is.
std::string glyphPlaceProblem(const BMGlyph& g, char c, int width, int height) {
    const std::string character = std::string("the character ") + c;
    if (g.page != 0) return character + " is on page " + std::to_string(g.page) + ", but labels draw only from page 0";
    // The far edges may touch the picture's but not pass them: in a page 256 wide, a glyph 10 wide
    // fits at x 246 and not at 247.
    if (g.x >= 0 && g.y >= 0 && g.x + g.width <= width && g.y + g.height <= height) return {};
    return character + " at " + std::to_string(g.x) + "," + std::to_string(g.y) + " (" + std::to_string(g.width) + "x" +
           std::to_string(g.height) + ") lies outside its " + std::to_string(width) + "x" + std::to_string(height) +
           " page picture";
}

}  // namespace

// Width and height are left alone when the file cannot be read, so callers use them only after an
// empty answer.
std::string pictureProblem(const std::string& path, int* width, int* height) {
    std::string why;
    const auto bytes = readBytes(path, "a picture", why);
    if (!bytes) return why;
    return imageDecodeProblem(*bytes, width, height);
}

std::string missingFramesReason(const std::vector<std::string>& missing) {
    if (missing.size() == 1) return "the frame list holds no frame " + missing[0];
    // A few are named; a list that lacks dozens was not made for this game.
    constexpr size_t kNamed = 4;
    std::string names;
    // With six missing, the first four are named and " and 2 more" follows; with exactly four,
    // nothing is added.
    for (size_t i = 0; i < missing.size() && i < kNamed; ++i) names += (i ? ", " : "") + missing[i];
    if (missing.size() > kNamed) names += " and " + std::to_string(missing.size() - kNamed) + " more";
    return "the frame list holds none of " + std::to_string(missing.size()) + " frames the game draws from it: " + names;
}

std::vector<AssetProblem> frameListProblems(const std::string& path, const std::vector<std::string>& frames) {
    std::string why;
    const auto text = readBytes(path, "a frame list", why);
    if (!text) return {{path, why}};
    const auto sheet = parseSpriteSheet(*text);
    if (!sheet) return {{path, unusableContentReason(text, "a sprite-sheet frame list")}};
    if (sheet->frames.empty()) return {{path, "the frame list holds no frames"}};

    std::vector<AssetProblem> out;
    // These are views of the names inside the parsed sheet, not copies, so the sheet must stay
    // alive and unchanged while the set is used.
    std::unordered_set<std::string_view> held;
    for (const SheetFrame& f : sheet->frames) {
        held.insert(f.name);
        held.insert(f.aliases.begin(), f.aliases.end());
    }
    std::vector<std::string> missing;
    for (const std::string& frame : frames)
        if (!held.count(frame)) missing.push_back(frame);
    // Not a reason to stop: the texture named by the list can still be checked, and both faults
    // come back together.
    if (!missing.empty()) out.push_back({path, missingFramesReason(missing)});

    const std::string texture = sheetTextureFile(path, *sheet);
    int width = 0, height = 0;
    // The size is known only once the picture has decoded, so without it the frames cannot be
    // measured and the check ends here.
    if (std::string bad = pictureProblem(texture, &width, &height); !bad.empty()) {
        out.push_back({texture, bad});
        return out;
    }
    // Frames outside the texture are counted into one problem naming the first, since a texture of
    // the wrong size can put dozens outside at once.
    size_t outside = 0;
    const SheetFrame* first = nullptr;
    for (const SheetFrame& f : sheet->frames) {
        if (frameFitsTexture(f, width, height)) continue;
        if (!first) first = &f;
        ++outside;
    }
    if (first)
        out.push_back({path, std::to_string(outside) + " of its " + std::to_string(sheet->frames.size()) +
                                 " frames lie outside its " + std::to_string(width) + "x" + std::to_string(height) +
                                 " texture (the first: " + first->name + ")"});
    return out;
}

std::vector<AssetProblem> bitmapFontProblems(const std::string& path, const std::string& glyphs) {
    std::string why;
    const auto text = readBytes(path, "a font", why);
    if (!text) return {{path, why}};
    const auto font = parseBMFont(*text);
    if (!font) return {{path, unusableContentReason(text, "a bitmap font description")}};
    if (std::string bad = undrawableFontReason(*font); !bad.empty()) return {{path, bad}};

    std::vector<AssetProblem> out;
    std::string missing;
    for (const char c : glyphs)
        if (!font->glyph(static_cast<unsigned char>(c))) missing += c;
    if (!missing.empty())
        out.push_back({path, std::string("the font lacks ") + (missing.size() == 1 ? "the character " : "the characters ") +
                                 missing + ", which its labels write"});

    const std::string page = bitmapFontPicture(path, *font);
    int width = 0, height = 0;
    if (std::string bad = pictureProblem(page, &width, &height); !bad.empty()) {
        out.push_back({page, bad});
        return out;
    }
    // The loop below uses each glyph without testing for null, which holds only when none was
    // found missing.
    if (missing.empty()) {
        for (const char c : glyphs) {
            if (std::string bad = glyphPlaceProblem(*font->glyph(static_cast<unsigned char>(c)), c, width, height);
                !bad.empty()) {
                out.push_back({path, bad});
                break;  // the first is enough
            }
        }
    }
    return out;
}

ParticleProblems particleDefinitionProblems(const std::string& dir, const std::string& name) {
    constexpr const char* kWhat = "a particle definition";
    const std::string path = FileUtils::joinPath(dir, name);
    ParticleProblems out;
    std::string why;
    // Read without the test for emptiness that readBytes() makes, so an empty definition goes on
    // to the parser.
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
    std::error_code ec;
    // The error code keeps a failed look at the disk from throwing; it then counts as no such
    // file. Whether the file is there helps decide between the named picture and the embedded one.
    if (drawsNamedPicture(*config, std::filesystem::is_regular_file(named, ec))) {
        if (std::string bad = pictureProblem(named); !bad.empty()) out.picture = AssetProblem{named, bad};
    } else if (!config->textureImageData.empty()) {
        const std::string_view embedded(reinterpret_cast<const char*>(config->textureImageData.data()),
                                        config->textureImageData.size());
        // An embedded picture has no file of its own, so its fault is charged to the definition
        // that carries it.
        if (std::string bad = imageDecodeProblem(embedded); !bad.empty()) out.definition = AssetProblem{path, bad};
    }
    return out;
}

void runChecksSideBySide(size_t count, const std::function<void(size_t)>& check) {
    // Other work shares the machine: a few threads are enough.
    constexpr unsigned kMostThreads = 8;
    // hardware_concurrency() may return 0 when the count is not known, which the clamp makes 1.
    // Three checks on sixteen cores use three threads, the caller and two helpers; a hundred
    // checks use eight.
    const size_t threads = std::min<size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each fetch_add hands out a different index, so no check runs twice, and a thread held up
        // by a large picture does not delay the rest of the queue. The counter ends above count,
        // which is harmless.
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
    // The helpers use the counter, the work function and the check by reference, so they must all
    // finish before this returns.
    for (std::thread& t : helpers) t.join();
}

}  // namespace eng
