/*
 * Turns the text form of a bitmap font into a BMFontData and answers lookups on the result.
 * parseBMFont takes one line at a time: splitLine cuts it into a tag and fields, a FieldReader
 * converts the values that tag calls for, and addGlyph and addKerning file them under their lookup
 * keys. Order matters in the text: a page line needs a common line before it, and a char line
 * needs its page line before it. One bad number or broken reference gives up the whole font, so
 * callers get no half-filled one.
 */
#include "engine/resources/bmfont.h"

#include <cmath>

#include "engine/resources/file_utils.h"
#include "engine/resources/text_util.h"

namespace eng {

namespace {

// Bounds common.pages and so the page ids, which keeps the vectors sized from an id in the text to
// 256 entries.
constexpr int kMaxPages = 256;

// Both views point into the text being parsed and are good only while it lives; what BMFontData
// keeps is copied into its own strings.
struct Field {
    std::string_view key;
    std::string_view value;
};

// One line: a tag followed by key=value pairs; a value may be quoted and hold spaces.
struct Line {
    std::string_view tag;
    std::vector<Field> fields;

    // The first field wins when a line repeats a key. Null means the key is missing, which differs
    // from a key with an empty value.
    const std::string_view* get(std::string_view key) const {
        for (const Field& f : fields)
            if (f.key == key) return &f.value;
        return nullptr;
    }
};

// Carriage return counts as blank so that a line ending in CR LF leaves none on its last value.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Walks the line once with i. From: page id=0 file="my font.png" come the tag page, id with 0, and
// file with my font.png, without its quotes. An empty line gives an empty tag, which parseBMFont
// matches to nothing.
Line splitLine(std::string_view s) {
    Line line;
    size_t i = 0;
    auto skipBlank = [&] {
        while (i < s.size() && isBlank(s[i])) ++i;
    };
    skipBlank();
    size_t start = i;
    while (i < s.size() && !isBlank(s[i])) ++i;
    line.tag = s.substr(start, i - start);
    while (true) {
        skipBlank();
        if (i >= s.size()) break;
        start = i;
        while (i < s.size() && s[i] != '=' && !isBlank(s[i])) ++i;
        Field f{s.substr(start, i - start), {}};
        if (i < s.size() && s[i] == '=') {
            ++i;
            if (i < s.size() && s[i] == '"') {
                size_t close = s.find('"', i + 1);
                // A quote left open takes the rest of the line.
                if (close == std::string_view::npos) close = s.size();
                f.value = s.substr(i + 1, close - i - 1);
                // After an open quote this is one past the end of s, so the tests on i must stay <
                // and >=, not equality.
                i = close + 1;
            } else {
                start = i;
                while (i < s.size() && !isBlank(s[i])) ++i;
                f.value = s.substr(start, i - start);
            }
        }
        line.fields.push_back(f);
    }
    return line;
}

// Reads fields of one line into typed targets; remembers whether any value was bad.
struct FieldReader {
    const Line& line;
    bool ok = true;

    // A missing key gives nothing and leaves ok alone, so the caller's default stands. A value
    // that is present but unusable clears ok, which parseBMFont checks once after the line's
    // fields are read.
    std::optional<double> number(std::string_view key) {
        const auto* v = line.get(key);
        if (!v) return std::nullopt;
        auto n = parseDecimal(*v);
        // 1e9 lies below the largest 32-bit int, about 2.147e9, so whole can convert the rounded
        // value.
        if (!n || std::fabs(*n) > 1e9) {
            ok = false;
            return std::nullopt;
        }
        return n;
    }
    void real(std::string_view key, float& out) {
        if (auto n = number(key)) out = static_cast<float>(*n);
    }
    void whole(std::string_view key, int& out) {
        if (auto n = number(key)) out = static_cast<int>(std::lround(*n));
    }
    void flag(std::string_view key, bool& out) {
        // Starts from the current value so that a missing key changes nothing.
        int n = out ? 1 : 0;
        whole(key, n);
        out = n != 0;
    }
    void text(std::string_view key, std::string& out) {
        if (const auto* v = line.get(key)) out = *v;
    }
    // "1,1,1,1"
    template <size_t N>
    void list(std::string_view key, std::array<int, N>& out) {
        // Needs exactly N items. With N = 4, "1,2,3,4" returns at k = 3 with no comma left; "1,2"
        // runs out at k = 1, and a fifth item falls out of the loop, both clearing ok.
        const auto* v = line.get(key);
        if (!v) return;
        std::string_view rest = *v;
        for (size_t k = 0; k < N; ++k) {
            size_t comma = rest.find(',');
            auto n = parseDecimal(rest.substr(0, comma));
            if (!n || std::fabs(*n) > 1e6) {
                ok = false;
                return;
            }
            out[k] = static_cast<int>(std::lround(*n));
            if (comma == std::string_view::npos) {
                if (k + 1 != N) ok = false;
                return;
            }
            rest.remove_prefix(comma + 1);
        }
        ok = false;  // more items than expected
    }
};

}  // namespace

// The pointer leads into glyphs, so an addGlyph that grows the vector can invalidate it.
const BMGlyph* BMFontData::glyph(uint32_t id) const {
    auto it = glyphIndex_.find(id);
    return it == glyphIndex_.end() ? nullptr : &glyphs[it->second];
}

float BMFontData::kerning(uint32_t first, uint32_t second) const {
    // first fills the upper 32 bits and second the lower, so (65, 86) and (86, 65) are different
    // pairs. addKerning must build the key the same way.
    auto it = kernings_.find((uint64_t(first) << 32) | second);
    return it == kernings_.end() ? 0.0f : it->second;
}

void BMFontData::addGlyph(const BMGlyph& g) {
    // glyphs.size() is the position a new glyph is about to get. For a known id try_emplace
    // changes nothing and hands back the old position, so the index stays right in both cases.
    auto [it, inserted] = glyphIndex_.try_emplace(g.id, glyphs.size());
    if (inserted) glyphs.push_back(g);
    else glyphs[it->second] = g;
}

void BMFontData::addKerning(uint32_t first, uint32_t second, float amount) {
    kernings_[(uint64_t(first) << 32) | second] = amount;
}

std::optional<BMFontData> parseBMFont(std::string_view text) {
    BMFontData font;
    bool haveCommon = false;
    // Tells listed pages from gaps: if page 2 comes first, pageFiles grows to 3 entries, and only
    // this shows that 0 and 1 have not been listed.
    std::vector<bool> pageSeen;
    // Left in, the mark would join the first tag, and that line would be skipped as unknown.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // UTF-8 byte-order mark

    while (!text.empty()) {
        size_t nl = text.find('\n');
        Line line = splitLine(text.substr(0, nl));
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        FieldReader r{line};

        if (line.tag == "info") {
            BMFontInfo& i = font.info;
            r.text("face", i.face);
            r.real("size", i.size);
            r.flag("bold", i.bold);
            r.flag("italic", i.italic);
            r.text("charset", i.charset);
            r.flag("unicode", i.unicode);
            r.whole("stretchH", i.stretchH);
            r.flag("smooth", i.smooth);
            r.whole("aa", i.aa);
            r.list("padding", i.padding);
            r.list("spacing", i.spacing);
            r.whole("outline", i.outline);
        } else if (line.tag == "common") {
            BMFontCommon& c = font.common;
            r.real("lineHeight", c.lineHeight);
            r.real("base", c.base);
            r.whole("scaleW", c.scaleW);
            r.whole("scaleH", c.scaleH);
            r.whole("pages", c.pages);
            r.flag("packed", c.packed);
            if (c.pages < 0 || c.pages > kMaxPages) return std::nullopt;
            haveCommon = true;
        } else if (line.tag == "page") {
            // -1 stands for a missing id and fails the range check below. A missing file only
            // leaves the name empty, which undrawableFontReason reports for page 0.
            int id = -1;
            std::string file;
            r.whole("id", id);
            r.text("file", file);
            if (!haveCommon || id < 0 || id >= font.common.pages) return std::nullopt;
            if (font.pageFiles.size() <= size_t(id)) {
                font.pageFiles.resize(size_t(id) + 1);
                pageSeen.resize(size_t(id) + 1);
            }
            font.pageFiles[size_t(id)] = file;
            pageSeen[size_t(id)] = true;
        } else if (line.tag == "chars") {
            r.whole("count", font.declaredCharCount);
        } else if (line.tag == "char") {
            BMGlyph g;
            int id = -1;
            r.whole("id", id);
            r.whole("x", g.x);
            r.whole("y", g.y);
            r.whole("width", g.width);
            r.whole("height", g.height);
            r.real("xoffset", g.xoffset);
            r.real("yoffset", g.yoffset);
            r.real("xadvance", g.xadvance);
            r.whole("page", g.page);
            r.whole("chnl", g.chnl);
            if (id < 0 || g.width < 0 || g.height < 0 || g.page < 0 ||
                size_t(g.page) >= pageSeen.size() || !pageSeen[size_t(g.page)])
                return std::nullopt;
            g.id = uint32_t(id);
            font.addGlyph(g);
        } else if (line.tag == "kernings") {
            r.whole("count", font.declaredKerningCount);
        } else if (line.tag == "kerning") {
            int first = -1, second = -1;
            float amount = 0;
            r.whole("first", first);
            r.whole("second", second);
            r.real("amount", amount);
            if (first < 0 || second < 0) return std::nullopt;
            font.addKerning(uint32_t(first), uint32_t(second), amount);
        }
        if (!r.ok) return std::nullopt;
    }
    // A font without glyphs still passes here; undrawableFontReason is the test for that.
    if (!haveCommon || font.pageFiles.empty()) return std::nullopt;
    return font;
}

std::optional<BMFontData> loadBMFont(const std::string& path) {
    auto text = readFileText(path);
    return text ? parseBMFont(*text) : std::nullopt;
}

// The checks run in order and the first that applies is told. Glyphs are counted after repeated
// ids have merged, so a header saying 95 with 40 distinct characters read is reported as short.
std::string undrawableFontReason(const BMFontData& font) {
    if (font.glyphs.empty()) return "the font holds no characters";
    if (font.glyphs.size() < size_t(font.declaredCharCount))
        return "the font lists " + std::to_string(font.declaredCharCount) + " characters but holds only " +
               std::to_string(font.glyphs.size());
    if (font.pageFiles.empty() || font.pageFiles[0].empty()) return "the font names no picture for its page 0";
    return {};
}

// For "fonts/a.fnt" with page file "a.png" this gives "fonts/a.png"; an absolute page name is used
// as it stands.
std::string bitmapFontPicture(const std::string& fntFile, const BMFontData& font) {
    return font.pageFiles.empty() ? std::string()
                                  : FileUtils::joinPath(FileUtils::directoryOf(fntFile), font.pageFiles[0]);
}

}  // namespace eng
