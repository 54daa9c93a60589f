#include "engine/ui/font_library.h"

#include <filesystem>
#include <system_error>

#include "engine/resources/asset_file.h"

namespace eng {

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + size_t(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + size_t(k)]);
            ok = (c >> 6) == 2;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(len);
    }
    return out;
}

namespace {
// Liberation Sans has the widths of the face the screens were laid out for;
// DejaVu, wider, stands in on machines without it. Noto Sans CJK Bold keeps
// Japanese and Chinese labels (and any label with one CJK mark in it) bold.
constexpr const char* kLatinBold = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
constexpr const char* kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

bool exists(const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// A face of the font file, opened without waiting on what is not a file.
TTF_Font* openFace(const std::string& file, int pointSize, long face) {
    std::string why;
    SDL_RWops* rw = openAssetStream(file, "a font", why);
    if (!rw) {
        TTF_SetError("%s", why.c_str());
        return nullptr;
    }
    return TTF_OpenFontIndexRW(rw, 1, pointSize, face);
}
}  // namespace

FontLibrary& FontLibrary::shared() {
    static FontLibrary instance;
    return instance;
}

FontLibrary::FontLibrary() {
    // Bold names try every bold face before a regular one, so a label whose
    // text needs a fallback glyph keeps its weight.
    candidates_["Arial-BoldMT"] = {kLatinBold, kCjkBold, kSansBold, kCjk, kSans};
    candidates_["HiraKakuProN-W6"] = {kCjkBold, kLatinBold, kSansBold, kCjk};
    candidates_[""] = {kSans, kCjk, kSansBold};
}

// Fonts stay open for the whole run and are closed as the process ends.
FontLibrary::~FontLibrary() {
    closeAll();
    if (TTF_WasInit()) TTF_Quit();
}

void FontLibrary::setCandidates(const std::string& fontName, std::vector<std::string> files) {
    candidates_[fontName] = std::move(files);
}

std::string FontLibrary::displayForm(std::string_view text) {
    static constexpr std::string_view kWaveDash = "\xE3\x80\x9C", kFullwidthTilde = "\xEF\xBD\x9E";
    std::string out(text);
    for (size_t at = out.find(kWaveDash); at != std::string::npos; at = out.find(kWaveDash, at + kFullwidthTilde.size())) {
        out.replace(at, kWaveDash.size(), kFullwidthTilde);
    }
    return out;
}

std::string FontLibrary::systemFontFile(const std::string& fontName, std::string_view rawText) {
    const std::string text = displayForm(rawText);
    auto it = candidates_.find(fontName);
    if (it == candidates_.end()) it = candidates_.find("");
    std::string firstExisting;
    for (const auto& f : it->second) {
        if (!exists(f)) continue;
        if (firstExisting.empty()) firstExisting = f;
        if (missingGlyphs(f, text).empty()) return f;
    }
    return firstExisting;
}

int FontLibrary::faceIndex(const std::string& file) {
    const auto key = std::make_pair(file, hanForm_);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    int index = 0;
    if (exists(file) && (TTF_WasInit() || TTF_Init() == 0)) {
        const std::string region = hanForm_ == HanForm::SimplifiedChinese ? " SC" : " JP";
        // A plain font file has one face; a collection ends where no face opens.
        for (long face = 0; face < 64; ++face) {
            TTF_Font* f = openFace(file, 8, face);
            if (!f) break;
            const char* family = TTF_FontFaceFamilyName(f);
            const std::string name = family ? family : "";
            TTF_CloseFont(f);
            const bool mono = name.find("Mono") != std::string::npos;
            if (!mono && name.size() > region.size() && name.compare(name.size() - region.size(), region.size(), region) == 0) {
                index = static_cast<int>(face);
                break;
            }
        }
    }
    faces_.emplace(key, index);
    return index;
}

TTF_Font* FontLibrary::open(const std::string& file, int pointSize, int outline) {
    if (pointSize < 1) pointSize = 1;
    const int face = faceIndex(file);
    auto key = std::make_tuple(file, face, pointSize, outline);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    TTF_Font* f = exists(file) ? openFace(file, pointSize, face) : nullptr;
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    if (f) open_.emplace(key, f), ++facesOpened_;
    return f;
}

std::u32string FontLibrary::missingGlyphs(const std::string& file, std::string_view text) {
    std::u32string missing;
    TTF_Font* f = open(file, 16);
    for (char32_t cp : decodeUtf8(text)) {
        if (cp == U'\n' || cp == U'\r') continue;
        if (!f || !TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) missing.push_back(cp);
    }
    return missing;
}

void FontLibrary::closeAll() {
    for (auto& [key, f] : open_) TTF_CloseFont(f);
    open_.clear();
}

}  // namespace eng
