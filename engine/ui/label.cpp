/*
 * Turns a string into something the renderer can draw, by one of two routes chosen when the label
 * is created. A bitmap-font label keeps a quad for each glyph, all cut from one page texture, and
 * rebuilds them at once on a change of text or alignment. System-font and TrueType labels are only
 * measured on a change; their picture is rendered when first asked for or drawn, at the shared
 * render scale, and stretched over the size measured at scale 1. Texts can be preloaded so that
 * their font faces, and optionally their finished pictures, exist before a label needs them. The
 * font cache, render scale, preload list and prepared pictures are shared by the labels and have
 * no locking.
 */
#include "engine/ui/label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/resources/asset_file.h"
#include "engine/resources/bmfont.h"
#include "engine/resources/image_decode.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/load_report.h"
#include "engine/resources/text_util.h"
#include "engine/resources/texture_cache.h"
#include "engine/ui/font_library.h"

namespace eng {

namespace {

// There is at least one line even for empty text, and a trailing break adds an empty one:
// "a\r\nb\n" gives "a", "b" and "". Working byte by byte does not split a UTF-8 character, since
// the bytes of a multi-byte sequence are all 0x80 or above.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char ch : text) {
        if (ch == '\n')
            lines.emplace_back();
        else if (ch != '\r')
            lines.back().push_back(ch);
    }
    return lines;
}

// Non-premultiplied "over" of an SDL surface onto RGBA pixels.
void compositeOver(SDL_Surface* src, std::vector<uint8_t>& dst, int dstW, int dstH, int x, int y) {
    // The converted copy has its bytes in the order r, g, b, a on any machine, which the indexing
    // below relies on. It is freed here, while src stays with the caller.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int sy = 0; sy < rgba->h; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dstH) continue;
        // Rows are found through the pitch, because a surface may pad its rows beyond width * 4
        // bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(sy) * size_t(rgba->pitch);
        for (int sx = 0; sx < rgba->w; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dstW) continue;
            const uint8_t* s = row + size_t(sx) * 4;
            const int sa = s[3];
            // Besides saving work, this keeps oa above zero for the division below.
            if (sa == 0) continue;
            uint8_t* d = &dst[(size_t(dy) * size_t(dstW) + size_t(dx)) * 4];
            // What remains of the old pixel's alpha under the new one. With sa 128 over an opaque
            // pixel, da is 255 * 127 / 255 = 127 and oa is 255; a source channel of 200 over 0
            // then gives 200 * 128 / 255 = 100.
            const int da = d[3] * (255 - sa) / 255;
            const int oa = sa + da;
            for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * sa + d[k] * da) / oa);
            d[3] = static_cast<uint8_t>(oa);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

// A parsed font description with its page picture. Labels take their own references to both, so
// they do not depend on the cache entry staying.
struct LoadedBMFont {
    std::shared_ptr<const BMFontData> data;
    RefPtr<Texture2D> page;
};

std::map<std::string, LoadedBMFont>& bitmapFonts() {
    static std::map<std::string, LoadedBMFont> fonts;
    return fonts;
}

// Returns a pointer into the cache, good until forgetBitmapFonts() clears it; later insertions do
// not move map entries. The key is the resolved path, so two names for one file share an entry.
// Failures are not stored, so a font that failed is tried again on the next call.
const LoadedBMFont* loadBitmapFont(const std::string& fntFile) {
    std::map<std::string, LoadedBMFont>& cache = bitmapFonts();
    std::string path = FileUtils::shared().fullPathForFilename(fntFile);
    if (path.empty()) {
        reportMissingAsset(fntFile, "font");
        return nullptr;
    }
    if (auto it = cache.find(path); it != cache.end()) return &it->second;
    auto data = parseAssetFile(path, "a font", "a bitmap font description", parseBMFont);
    if (!data) return nullptr;
    if (const std::string why = undrawableFontReason(*data); !why.empty()) {
        reportLoadFailure(path, why);
        return nullptr;
    }
    Texture2D* page = TextureCache::shared().addImage(bitmapFontPicture(fntFile, *data));
    if (!page) return nullptr;  // said by the cache
    // The description is moved away only here, after the picture's name has been read from it. The
    // RefPtr made from page keeps the texture alive with the entry.
    LoadedBMFont f{std::make_shared<const BMFontData>(std::move(*data)), page};
    return &cache.emplace(path, std::move(f)).first->second;
}

}  // namespace

// Labels already made keep drawing, since they hold the description and page themselves; the next
// label with the font loads it anew.
void Label::forgetBitmapFonts() { bitmapFonts().clear(); }

// Null when no candidate file exists or the chosen one does not open. The requested name is kept
// beside the chosen file so that setString() can choose again for other text.
RefPtr<Label> Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                          TextHAlignment alignment) {
    RefPtr<Label> l(new Label);
    l->kind_ = Kind::SystemFont;
    l->fontName_ = fontName;
    l->fontSize_ = fontSize;
    l->alignment_ = alignment;
    l->text_ = text;
    l->fontFile_ = FontLibrary::shared().systemFontFile(fontName, text);
    if (l->fontFile_.empty() || !FontLibrary::shared().open(l->fontFile_, static_cast<int>(fontSize))) return nullptr;
    l->refresh();
    return l;
}

// Unlike a system font, the file is fixed for the label's life: text with glyphs it lacks does not
// move to another font. Both ways of failing are reported before null is returned.
RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                   TextHAlignment alignment) {
    RefPtr<Label> l(new Label);
    l->kind_ = Kind::TrueType;
    l->fontName_ = fontFile;
    l->fontFile_ = FileUtils::shared().fullPathForFilename(fontFile);
    l->fontSize_ = fontSize;
    l->alignment_ = alignment;
    l->text_ = text;
    if (l->fontFile_.empty()) {
        reportMissingAsset(fontFile, "font");
        return nullptr;
    }
    if (!FontLibrary::shared().open(l->fontFile_, static_cast<int>(fontSize))) {
        reportLoadFailure(l->fontFile_, std::string("the font does not open (") + TTF_GetError() + ")");
        return nullptr;
    }
    l->refresh();
    return l;
}

RefPtr<Label> Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment alignment) {
    const LoadedBMFont* f = loadBitmapFont(fntFile);
    if (!f) return nullptr;
    RefPtr<Label> l(new Label);
    l->kind_ = Kind::BitmapFont;
    l->fontName_ = fntFile;
    l->bmfont_ = f->data;
    l->page_ = f->page;
    l->alignment_ = alignment;
    l->text_ = text;
    l->refresh();
    return l;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    // New text may need glyphs the present file lacks, so the choice is made again. If no
    // candidate is found the old file stays in use.
    if (kind_ == Kind::SystemFont) {
        std::string file = FontLibrary::shared().systemFontFile(fontName_, text_);
        if (!file.empty()) fontFile_ = file;
    }
    refresh();
}

void Label::setTextColor(const Color4B& c) {
    textColor_ = c;
    // Bitmap glyphs come ready-made from the page, so their colour is applied as the node's tint.
    // In the other kinds the colour is part of the rendered pixels, so the picture has to be made
    // again.
    if (kind_ == Kind::BitmapFont)
        setColor(Color3B(c.r, c.g, c.b));
    else
        refresh();
}

void Label::enableOutline(const Color4B& color, int width) {
    outlineColor_ = color;
    // A negative width counts as no outline. The outline widens the content size of a rendered
    // label, hence the refresh; a bitmap font's layout does not read it.
    outline_ = std::max(0, width);
    if (kind_ != Kind::BitmapFont) refresh();
}

void Label::setSystemFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    if (kind_ != Kind::BitmapFont) refresh();
}

void Label::setAlignment(TextHAlignment a) {
    alignment_ = a;
    refresh();
}

void Label::refresh() {
    if (kind_ == Kind::BitmapFont) {
        layoutBitmap();
    } else {
        // Only the size now: the picture is drawn when it is first wanted, so
        // a label set up in several steps (text, outline, colour) or never
        // drawn at all (headless) pays for one picture or none.
        texture_ = nullptr;
        // Zero width means empty text or a font that did not open. There is then nothing to draw,
        // and leaving the flag false stops the getters from trying.
        pictureStale_ = measureTrueType().width > 0;
    }
}

// Lets const getters make the picture on first use. It looks only at the stale flag, not at the
// render scale, so a getter can return a picture of the previous scale until draw() replaces it.
void Label::ensurePicture() const {
    if (pictureStale_) const_cast<Label*>(this)->layoutTrueType();
}

Texture2D* Label::getTexture() const {
    ensurePicture();
    return texture_.get();
}

namespace {
// Picture pixels per design unit for rendered text. setRenderScale() keeps it above zero.
float gRenderScale = 1;
}  // namespace

float Label::getRenderScale() { return gRenderScale; }

namespace {

// The widest of the lines in the font, and each line's width.
int measureLines(TTF_Font* f, const std::vector<std::string>& lines, std::vector<int>& widths) {
    int maxW = 0;
    widths.clear();
    for (const auto& line : lines) {
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(f, line.c_str(), &w, &h);
        // One entry is pushed per line, empty ones included, so that widths[i] belongs to lines[i]
        // when the lines are aligned.
        widths.push_back(w);
        maxW = std::max(maxW, w);
    }
    return maxW;
}

// The point sizes a label's text is measured and drawn at: the design size
// for its content size, and at the render scale k the drawing size and the
// outline's width in pixels.
struct TextSizes {
    int size;
    int designPad;
    int drawSize;
    int pad;
};

// Sizes are rounded to the nearest whole number and kept at 1 or more. Font size 20 with outline 2
// at k = 1.5 gives size 20, designPad 2, drawSize 30 and pad 3. An outline of 1 at k = 0.25 would
// round to 1 only through the lower limit, which keeps a thin outline visible in small windows.
TextSizes textSizes(float fontSize, int outline, float k) {
    TextSizes t;
    t.size = std::max(1, static_cast<int>(fontSize + 0.5f));
    t.designPad = outline > 0 ? outline : 0;
    t.drawSize = t.size;
    t.pad = t.designPad;
    if (k != 1) {
        t.drawSize = std::max(1, static_cast<int>(fontSize * k + 0.5f));
        t.pad = outline > 0 ? std::max(1, static_cast<int>(static_cast<float>(outline) * k + 0.5f)) : 0;
    }
    return t;
}

}  // namespace

namespace {

// The texts preloaded so far, in order, each once (a stage's card names).
struct PreloadedText {
    std::string text, fontName;
    float fontSize;
    int outline;
    bool operator==(const PreloadedText& o) const {
        return text == o.text && fontName == o.fontName && fontSize == o.fontSize && outline == o.outline;
    }
};
constexpr size_t kMostPreloadedTexts = 256;
std::vector<PreloadedText> gPreloadedTexts;
// Their pictures, once prepared, by everything a picture is drawn from.
std::unordered_map<std::string, RefPtr<Texture2D>> gPreparedPictures;

}  // namespace

// Builds each preloaded text as a real label and keeps its picture under the label's own key. The
// outline is opaque black and the text colour and alignment are the defaults, so a label that
// differs in any of these will not find the picture and renders its own.
void Label::preparePreloadedPictures() {
    for (const PreloadedText& p : gPreloadedTexts) {
        RefPtr<Label> label = createWithSystemFont(p.text, p.fontName, p.fontSize);
        if (!label) continue;
        if (p.outline > 0) label->enableOutline(Color4B{0, 0, 0, 255}, p.outline);
        // Not stale here means the text has no width, so there is no picture to keep.
        if (!label->pictureStale_) continue;
        const std::string key = label->pictureKey();
        if (gPreparedPictures.count(key)) continue;
        label->layoutTrueType();
        if (label->texture_) gPreparedPictures.emplace(key, label->texture_);
    }
}

// Labels showing one of these pictures hold their own reference to it. A change of render scale
// does not empty the map: pictures of the old scale merely stop matching and stay until this is
// called.
void Label::dropPreparedPictures() { gPreparedPictures.clear(); }

// Must cover everything layoutTrueType() draws from; a new field that alters the pixels has to be
// added here, or labels would share a wrong picture. The face index is part of it because the Han
// form can change the face within the same file. Numbers go in as raw bytes, so they must match
// exactly.
std::string Label::pictureKey() const {
    auto bytes = [](const auto& v) { return std::string(reinterpret_cast<const char*>(&v), sizeof v); };
    std::string key = fontFile_;
    key += '\0';
    key += std::to_string(FontLibrary::shared().faceIndex(fontFile_));  // a collection's face
    key += '\0';
    key += text_;
    key += '\0';
    key += bytes(fontSize_) + bytes(outline_) + bytes(textColor_.r) + bytes(textColor_.g) + bytes(textColor_.b) +
           bytes(textColor_.a) + bytes(outlineColor_.r) + bytes(outlineColor_.g) + bytes(outlineColor_.b) +
           bytes(outlineColor_.a) + bytes(alignment_) + bytes(gRenderScale);
    return key;
}

namespace {

// The faces a system-font label of the text uses at the current render
// scale, opened; its text measured in the design face.
void openFacesOf(const std::string& text, const std::string& fontName, float fontSize, int outline) {
    FontLibrary& fonts = FontLibrary::shared();
    const std::string file = fonts.systemFontFile(fontName, text);
    if (file.empty()) return;
    const std::vector<std::string> lines = splitLines(FontLibrary::displayForm(text));
    const TextSizes t = textSizes(fontSize, std::max(0, outline), gRenderScale);
    // The label measures its text in the design face as it is made; the
    // drawing faces load their glyphs as they draw them, so they are only
    // opened here.
    std::vector<int> widths;
    if (TTF_Font* font = fonts.open(file, t.size)) measureLines(font, lines, widths);
    fonts.open(file, t.drawSize);
    // The font library keeps a face with an outline apart from the plain one of the same size, so
    // it needs opening separately.
    if (t.pad > 0) fonts.open(file, t.drawSize, t.pad);
}

}  // namespace

void Label::preloadSystemFont(const std::string& text, const std::string& fontName, float fontSize, int outline) {
    // The outline is clamped before the comparison, so -1 and 0 count as the same text.
    const PreloadedText seen{text, fontName, fontSize, std::max(0, outline)};
    // A text preloaded again is the newest once more: the oldest go first
    // when the list is full, and a screen that preloads its texts each time
    // it opens keeps them however many others came in between.
    if (auto it = std::find(gPreloadedTexts.begin(), gPreloadedTexts.end(), seen); it != gPreloadedTexts.end())
        gPreloadedTexts.erase(it);
    else if (gPreloadedTexts.size() >= kMostPreloadedTexts)
        gPreloadedTexts.erase(gPreloadedTexts.begin());
    gPreloadedTexts.push_back(seen);
    openFacesOf(text, fontName, fontSize, std::max(0, outline));
}

// The texts preloaded at the old scale would open faces of the new one as
// they first draw: those are opened now, before any of them shows.
void Label::setRenderScale(float scale) {
    // Zero, negative and NaN scales all become 1, as the comparison is false for each.
    const float k = scale > 0 ? scale : 1;
    if (k == gRenderScale) return;
    // Has to be set before the loop, since openFacesOf() reads it. Existing labels are not touched
    // here; each notices the difference in draw().
    gRenderScale = k;
    for (const PreloadedText& p : gPreloadedTexts) openFacesOf(p.text, p.fontName, p.fontSize, p.outline);
}

// The size is measured at the design scale, so that layouts and touch areas
// are the same in every window; the picture is drawn at the window's scale,
// so that text stays sharp when the window is large.
Size Label::measureTrueType() {
    const std::vector<std::string> lines = splitLines(FontLibrary::displayForm(text_));
    lineCount_ = lines.size();
    const TextSizes t = textSizes(fontSize_, outline_, 1);
    TTF_Font* font = FontLibrary::shared().open(fontFile_, t.size);
    if (!font) {
        // The zero size also tells refresh() and layoutTrueType() that there is nothing to render.
        setContentSize(Size());
        return Size();
    }
    std::vector<int> widths;
    const int designW = measureLines(font, lines, widths);
    const int W = designW > 0 ? designW + 2 * t.designPad : 0;
    const int H = static_cast<int>(lines.size()) * TTF_FontLineSkip(font) + 2 * t.designPad;
    setContentSize(Size(static_cast<float>(W), static_cast<float>(H)));
    return getContentSize();
}

void Label::layoutTrueType() {
    texture_ = nullptr;
    // Cleared before the early returns below, so a label that yields no picture is not tried again
    // on each draw, only after a refresh or a new scale.
    pictureStale_ = false;
    renderedScale_ = gRenderScale;
    if (measureTrueType().width <= 0) return;
    // Checking for an empty map first saves building the key when nothing has been prepared.
    if (!gPreparedPictures.empty()) {
        if (auto it = gPreparedPictures.find(pictureKey()); it != gPreparedPictures.end()) {
            texture_ = it->second;
            return;
        }
    }
    const std::vector<std::string> lines = splitLines(FontLibrary::displayForm(text_));
    const TextSizes t = textSizes(fontSize_, outline_, renderedScale_);
    TTF_Font* font = FontLibrary::shared().open(fontFile_, t.size);
    int drawSize = t.drawSize, pad = t.pad;
    TTF_Font* drawFont = FontLibrary::shared().open(fontFile_, drawSize);
    // If the scaled face does not open, the design face is used with its own padding. That face
    // did open, or the measured width above would have been zero. The picture is then stretched to
    // the same content size, only less sharp.
    if (!drawFont) drawFont = font, drawSize = t.size, pad = t.designPad;
    std::vector<int> widths;
    const int maxW = measureLines(drawFont, lines, widths);
    const int skip = TTF_FontLineSkip(drawFont);
    const int pw = maxW + 2 * pad, ph = static_cast<int>(lines.size()) * skip + 2 * pad;
    // Uses pad rather than outline_, so the border matches the face really in use, including after
    // the fallback. If it cannot be opened the text is drawn without a border.
    TTF_Font* border = outline_ > 0 ? FontLibrary::shared().open(fontFile_, drawSize, pad) : nullptr;

    // Starts fully transparent, so pixels no glyph touches stay clear.
    std::vector<uint8_t> px(size_t(pw) * size_t(ph) * 4, 0);
    const SDL_Color text{textColor_.r, textColor_.g, textColor_.b, textColor_.a};
    const SDL_Color edge{outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a};
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        int x = 0;
        if (alignment_ == TextHAlignment::Center) x = (maxW - widths[i]) / 2;
        if (alignment_ == TextHAlignment::Right) x = maxW - widths[i];
        const int y = static_cast<int>(i) * skip;
        // The border goes down first so that the text covers its inner part. A surface from the
        // outlined face is larger by pad on each side, so it is placed at x, y and the plain text
        // at x + pad, y + pad to line up inside it.
        if (border) {
            if (SDL_Surface* sf = TTF_RenderUTF8_Blended(border, lines[i].c_str(), edge)) {
                compositeOver(sf, px, pw, ph, x, y);
                SDL_FreeSurface(sf);
            }
        }
        if (SDL_Surface* sf = TTF_RenderUTF8_Blended(drawFont, lines[i].c_str(), text)) {
            compositeOver(sf, px, pw, ph, x + pad, y + pad);
            SDL_FreeSurface(sf);
        }
    }
    texture_ = Texture2D::createWithPixels(pw, ph, std::move(px), "label:" + text_);
}

// Works in two passes, because a line can be aligned only once the widest is known: the first
// places glyphs from the line's left end and top, the second shifts them and turns y upward.
void Label::layoutBitmap() {
    glyphs_.clear();
    const BMFontData& f = *bmfont_;
    const std::vector<std::string> lines = splitLines(FontLibrary::displayForm(text_));
    lineCount_ = lines.size();
    const float lineH = f.common.lineHeight;
    const float tw = static_cast<float>(page_->getPixelsWide()), th = static_cast<float>(page_->getPixelsHigh());
    std::vector<float> widths;
    std::vector<std::vector<GlyphQuad>> perLine;
    float maxW = 0;
    for (const auto& line : lines) {
        perLine.emplace_back();
        float x = 0;
        char32_t prev = 0;
        for (char32_t cp : decodeUtf8(line)) {
            const BMGlyph* g = f.glyph(static_cast<uint32_t>(cp));
            // A character the font lacks takes no room, and prev is left alone, so kerning applies
            // between the glyphs on either side of it.
            if (!g) continue;
            if (prev) x += f.kerning(static_cast<uint32_t>(prev), static_cast<uint32_t>(cp));
            prev = cp;
            // A glyph without a picture, such as a space, makes no quad but still moves the pen by
            // its advance.
            if (g->width > 0 && g->height > 0) {
                GlyphQuad q;
                // y measured down from the line's top for now
                q.place = Rect(x + g->xoffset, g->yoffset, static_cast<float>(g->width), static_cast<float>(g->height));
                // Page pixels become fractions of the page: x = 64 on a page 256 wide gives 0.25.
                q.u0 = static_cast<float>(g->x) / tw;
                q.v0 = static_cast<float>(g->y) / th;
                q.u1 = static_cast<float>(g->x + g->width) / tw;
                q.v1 = static_cast<float>(g->y + g->height) / th;
                perLine.back().push_back(q);
            }
            x += g->xadvance;
        }
        // The width is where the pen ends, not where the last glyph's picture ends.
        widths.push_back(x);
        maxW = std::max(maxW, x);
    }
    const float H = lineH * static_cast<float>(lines.size());
    setContentSize(Size(maxW, H));
    for (size_t i = 0; i < perLine.size(); ++i) {
        float shift = 0;
        if (alignment_ == TextHAlignment::Center) shift = (maxW - widths[i]) * 0.5f;
        if (alignment_ == TextHAlignment::Right) shift = maxW - widths[i];
        // With two lines of height 20, H is 40 and the second line's top is 20. A glyph there with
        // yoffset 3 and height 12 gets its bottom edge at 20 - 3 - 12 = 5.
        const float top = H - lineH * static_cast<float>(i);
        for (GlyphQuad q : perLine[i]) {
            q.place.origin.x += shift;
            q.place.origin.y = top - q.place.origin.y - q.place.size.height;
            glyphs_.push_back(q);
        }
    }
}

// In the label's own space. For a bitmap font it is the union of the glyph rectangles, clear
// margins included; for the other kinds the picture's pixels are scanned on each call, which is
// costly for large text. Empty when nothing is drawn.
Rect Label::getInkBounds() const {
    if (kind_ == Kind::BitmapFont) {
        if (glyphs_.empty()) return Rect();
        float x0 = glyphs_[0].place.minX(), x1 = glyphs_[0].place.maxX();
        float y0 = glyphs_[0].place.minY(), y1 = glyphs_[0].place.maxY();
        for (const GlyphQuad& q : glyphs_) {
            x0 = std::min(x0, q.place.minX()), x1 = std::max(x1, q.place.maxX());
            y0 = std::min(y0, q.place.minY()), y1 = std::max(y1, q.place.maxY());
        }
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    ensurePicture();
    const DecodedImage* img = texture_ ? texture_->getImage() : nullptr;
    if (!img || img->width <= 0 || img->height <= 0) return Rect();
    // A faint edge of anti-aliasing does not count as drawn.
    constexpr uint8_t kFaint = 40;
    // The limits start inside out, so the first pixel found sets both ends, and x1 still at -1
    // afterwards means none was found.
    int x0 = img->width, x1 = -1, y0 = img->height, y1 = -1;
    for (int y = 0; y < img->height; ++y) {
        const uint8_t* row = &img->rgba[size_t(y) * size_t(img->width) * 4];
        for (int x = 0; x < img->width; ++x) {
            if (row[size_t(x) * 4 + 3] <= kFaint) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return Rect();
    const Size s = getContentSize();
    // Scales picture pixels back to design units, whatever scale the picture was drawn at. For a
    // picture 50 rows high on a label 25 high, sy is 0.5; if the lowest inked row is 39, the
    // bottom edge is 25 - 40 * 0.5 = 5.
    const float sx = s.width / static_cast<float>(img->width), sy = s.height / static_cast<float>(img->height);
    // Picture rows run top to bottom, the label's space bottom to top.
    return Rect(static_cast<float>(x0) * sx, s.height - static_cast<float>(y1 + 1) * sy,
                static_cast<float>(x1 + 1 - x0) * sx, static_cast<float>(y1 + 1 - y0) * sy);
}

void Label::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, Color3B color) {
    if (!renderer) return;
    // The window changed its scale since the text was drawn: draw it again.
    if (kind_ != Kind::BitmapFont && (pictureStale_ || renderedScale_ != gRenderScale)) layoutTrueType();
    const Color4B c = vertexColor(color, opacity);
    if (kind_ != Kind::BitmapFont) {
        if (!texture_) return;
        const Size s = getContentSize();
        // The whole picture is stretched over the content size. Its first row is the top of the
        // text, so the bottom corners take v = 1 and the top ones v = 0.
        Vertex v[4] = {{transform.apply({0, 0}), c, 0, 1}, {transform.apply({s.width, 0}), c, 1, 1},
                       {transform.apply({0, s.height}), c, 0, 0}, {transform.apply({s.width, s.height}), c, 1, 0}};
        renderer->drawQuad(texture_.get(), v, blend_);
        return;
    }
    if (glyphs_.empty()) return;
    scratch_.clear();
    scratchIndices_.clear();
    for (const GlyphQuad& q : glyphs_) {
        // Taken before the four corners are added, since the indices count from the glyph's first
        // vertex: the second glyph has base 4 and gets 4, 5, 6, 6, 5, 7.
        const int base = static_cast<int>(scratch_.size());
        const Rect& r = q.place;
        scratch_.push_back({transform.apply({r.minX(), r.minY()}), c, q.u0, q.v1});
        scratch_.push_back({transform.apply({r.maxX(), r.minY()}), c, q.u1, q.v1});
        scratch_.push_back({transform.apply({r.minX(), r.maxY()}), c, q.u0, q.v0});
        scratch_.push_back({transform.apply({r.maxX(), r.maxY()}), c, q.u1, q.v0});
        for (int k : {0, 1, 2, 2, 1, 3}) scratchIndices_.push_back(base + k);
    }
    // One call draws the whole label, which works because its glyphs share a single page and blend
    // mode.
    renderer->drawTriangles(page_.get(), scratch_.data(), scratch_.size(), scratchIndices_.data(),
                            scratchIndices_.size(), blend_);
}

}  // namespace eng
