/*
 * Turns the XML text of a sprite-sheet frame list into plain SheetFrame records, without touching
 * the texture itself. Control runs from loadSpriteSheet (file to text) through parseSpriteSheet
 * (text to plist tree) to readSheet, which takes the format number from the metadata and hands the
 * frame entries to the reader for that format. The readers differ in key names and in what they
 * require, but fill the same fields, so callers need not care about the format. Failure travels up
 * as nullopt, and one bad frame rejects the whole sheet. No state is kept between calls.
 */
#include "engine/resources/sprite_sheet.h"

#include <cmath>

#include "engine/resources/file_utils.h"
#include "engine/resources/plist.h"
#include "engine/resources/text_util.h"

namespace eng {

namespace {

// A missing key and a string that does not parse both come back as nullopt, so with value_or a
// malformed optional field is treated like an absent one.
std::optional<Rect> rectAt(const PlistValue& d, std::string_view key) {
    const std::string* s = d.stringAt(key);
    return s ? parseRectString(*s) : std::nullopt;
}

std::optional<Vec2> vecAt(const PlistValue& d, std::string_view key) {
    const std::string* s = d.stringAt(key);
    return s ? parseVec2String(*s) : std::nullopt;
}

std::optional<Size> sizeAt(const PlistValue& d, std::string_view key) {
    const std::string* s = d.stringAt(key);
    return s ? parseSizeString(*s) : std::nullopt;
}

bool boolAt(const PlistValue& d, std::string_view key) {
    const PlistValue* v = d.find(key);
    return v && v->asBool().value_or(false);
}

// Where the trimmed image lies in the untrimmed one, from the centre offset.
Rect colorRectFromOffset(Size trimmed, Size original, Vec2 offset) {
    // The y offset is subtracted because offsets count y up while this rectangle counts y down. A
    // 20x10 image trimmed from 32x32 with offset (2, 3) lies at x = 6 + 2 = 8, y = 11 - 3 = 8.
    return Rect((original.width - trimmed.width) / 2 + offset.x,
                (original.height - trimmed.height) / 2 - offset.y, trimmed.width, trimmed.height);
}

// Format 0 keeps the rectangle as four separate numbers. Each must be present and numeric, while
// offsets default to 0 and the original size to the frame's own, meaning untrimmed.
std::optional<SheetFrame> readFormat0(const PlistValue& d) {
    auto x = d.find("x"), y = d.find("y"), w = d.find("width"), h = d.find("height");
    if (!x || !y || !w || !h) return std::nullopt;
    auto xv = x->asNumber(), yv = y->asNumber(), wv = w->asNumber(), hv = h->asNumber();
    if (!xv || !yv || !wv || !hv) return std::nullopt;
    SheetFrame f;
    f.rect = Rect(float(*xv), float(*yv), float(*wv), float(*hv));
    f.offset = Vec2(float(d.numberAt("offsetX", 0)), float(d.numberAt("offsetY", 0)));
    // Old writers sometimes stored the original size negated.
    f.originalSize = Size(std::fabs(float(d.numberAt("originalWidth", *wv))),
                          std::fabs(float(d.numberAt("originalHeight", *hv))));
    f.sourceColorRect = colorRectFromOffset(f.rect.size, f.originalSize, f.offset);
    return f;
}

// Formats 1 and 2 share their keys; the rotated flag is honoured for format 2 alone. Only "frame"
// is required.
std::optional<SheetFrame> readFormat1or2(const PlistValue& d, int format) {
    auto rect = rectAt(d, "frame");
    if (!rect) return std::nullopt;
    SheetFrame f;
    f.rect = *rect;
    f.rotated = format == 2 && boolAt(d, "rotated");
    f.offset = vecAt(d, "offset").value_or(Vec2());
    f.originalSize = sizeAt(d, "sourceSize").value_or(rect->size);
    // A stored rectangle wins over the computed one, so f.offset and f.originalSize must be filled
    // in before this line.
    f.sourceColorRect = rectAt(d, "sourceColorRect")
                            .value_or(colorRectFromOffset(rect->size, f.originalSize, f.offset));
    return f;
}

std::optional<SheetFrame> readFormat3(const PlistValue& d) {
    auto rect = rectAt(d, "textureRect");
    if (!rect) return std::nullopt;
    SheetFrame f;
    f.rect = *rect;
    f.rotated = boolAt(d, "textureRotated");
    f.offset = vecAt(d, "spriteOffset").value_or(Vec2());
    f.originalSize = sizeAt(d, "spriteSourceSize").value_or(rect->size);
    f.sourceColorRect = rectAt(d, "spriteColorRect")
                            .value_or(colorRectFromOffset(rect->size, f.originalSize, f.offset));
    // Entries that are not strings are skipped rather than failing the sheet. Aliases stay on
    // their frame and get no SheetFrame of their own, so findFrame does not match them.
    if (const PlistValue* aliases = d.find("aliases"); aliases && aliases->isArray())
        for (const PlistValue& a : aliases->array)
            if (const std::string* s = a.asString()) f.aliases.push_back(*s);
    return f;
}

std::optional<SpriteSheetData> readSheet(const PlistValue& root) {
    const PlistValue* frames = root.find("frames");
    if (!frames || !frames->isDict()) return std::nullopt;

    SpriteSheetData sheet;
    const PlistValue* meta = root.find("metadata");
    if (meta && meta->isDict()) {
        if (const PlistValue* fmt = meta->find("format")) {
            auto n = fmt->asInteger();
            // A missing format leaves the default 0, but one that is present and not an integer
            // fails the sheet.
            if (!n) return std::nullopt;
            sheet.format = static_cast<int>(*n);
        }
        const std::string* tex = meta->stringAt("realTextureFileName");
        // An empty real name counts as absent and falls back to the other key.
        if (!tex || tex->empty()) tex = meta->stringAt("textureFileName");
        if (tex) sheet.textureFileName = *tex;
        sheet.textureSize = sizeAt(*meta, "size").value_or(Size());
    }
    // This has to come before the switch below, whose default branch takes whatever is not 0, 1 or
    // 2 as format 3.
    if (sheet.format < 0 || sheet.format > 3) return std::nullopt;

    sheet.frames.reserve(frames->dict.size());
    for (const PlistValue::Entry& entry : frames->dict) {
        if (!entry.value.isDict()) return std::nullopt;
        std::optional<SheetFrame> frame;
        switch (sheet.format) {
            case 0: frame = readFormat0(entry.value); break;
            case 1:
            case 2: frame = readFormat1or2(entry.value, sheet.format); break;
            default: frame = readFormat3(entry.value); break;
        }
        if (!frame || frame->rect.size.width < 0 || frame->rect.size.height < 0) return std::nullopt;
        frame->name = entry.key;
        sheet.frames.push_back(std::move(*frame));
    }
    return sheet;
}

}  // namespace

// A linear search that returns the first match when names repeat. The pointer goes into the frames
// vector, so it is valid only while that vector is neither changed nor destroyed.
const SheetFrame* SpriteSheetData::findFrame(std::string_view name) const {
    for (const SheetFrame& f : frames)
        if (f.name == name) return &f;
    return nullptr;
}

bool frameFitsTexture(const SheetFrame& f, int width, int height) {
    // A rotated frame of 30x10 covers 10 across and 30 down, so the sides are swapped before the
    // test. Touching the far edge exactly still fits.
    const float w = f.rotated ? f.rect.size.height : f.rect.size.width;
    const float h = f.rotated ? f.rect.size.width : f.rect.size.height;
    const float x = f.rect.origin.x, y = f.rect.origin.y;
    // Written as "inside" so that NaN fails.
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= static_cast<float>(width) &&
           y + h <= static_cast<float>(height);
}

std::string sheetTextureFile(const std::string& plist, const SpriteSheetData& sheet) {
    if (sheet.textureFileName.empty()) return FileUtils::replaceExtension(plist, ".png");
    return FileUtils::joinPath(FileUtils::directoryOf(plist), sheet.textureFileName);
}

std::optional<SpriteSheetData> parseSpriteSheet(std::string_view plistXml) {
    auto root = parsePlist(plistXml);
    if (!root) return std::nullopt;
    return readSheet(*root);
}

std::optional<SpriteSheetData> loadSpriteSheet(const std::string& path) {
    auto text = readFileText(path);
    return text ? parseSpriteSheet(*text) : std::nullopt;
}

}  // namespace eng
