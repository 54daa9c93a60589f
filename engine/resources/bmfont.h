#pragma once
// Bitmap fonts in the BMFont text layout (.fnt).
//
// Texture coordinates (x, y, width, height, page) are whole pixels; a value
// written as a float is rounded. Placement metrics (offsets, advance, line
// height, base, kerning) keep their fractions as float.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

struct BMFontInfo {
    std::string face;
    float size = 0;
    bool bold = false, italic = false;
    std::string charset;
    bool unicode = false;
    int stretchH = 100;
    bool smooth = false;
    int aa = 0;
    std::array<int, 4> padding{};  // up, right, down, left
    std::array<int, 2> spacing{};  // horizontal, vertical; may be negative
    int outline = 0;
};

struct BMFontCommon {
    float lineHeight = 0;
    float base = 0;
    int scaleW = 0, scaleH = 0;
    int pages = 0;
    bool packed = false;
};

struct BMGlyph {
    uint32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    float xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
    int chnl = 0;
};

struct BMFontData {
    BMFontInfo info;
    BMFontCommon common;
    std::vector<std::string> pageFiles;  // indexed by page id
    std::vector<BMGlyph> glyphs;         // in file order, a repeated id replaced in place
    int declaredCharCount = 0;           // "chars count", as written
    int declaredKerningCount = 0;        // "kernings count", as written

    const BMGlyph* glyph(uint32_t id) const;
    float kerning(uint32_t first, uint32_t second) const;  // 0 for an unlisted pair
    size_t kerningCount() const { return kernings_.size(); }

    void addGlyph(const BMGlyph& g);
    void addKerning(uint32_t first, uint32_t second, float amount);

private:
    std::unordered_map<uint32_t, size_t> glyphIndex_;
    std::unordered_map<uint64_t, float> kernings_;
};

// Fails without a "common" line or a page, on a page id beyond 255 or not
// below common.pages, on a glyph with a negative size or an unknown page, and
// on numbers that do not parse. Unknown tags and keys are skipped.
std::optional<BMFontData> parseBMFont(std::string_view text);
std::optional<BMFontData> loadBMFont(const std::string& path);

// Why a font that parses cannot draw text: it holds no characters, or fewer
// than it lists (a file cut short keeps its header), or it names no picture
// for its first page; "" when it can.
std::string undrawableFontReason(const BMFontData& font);

// The picture a label of the font `fntFile` (a name or a path) draws from:
// its first page's, beside it. Other pages are never read.
std::string bitmapFontPicture(const std::string& fntFile, const BMFontData& font);

}  // namespace eng
