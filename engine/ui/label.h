#pragma once
// Text nodes. System-font and TrueType labels draw their text into one
// picture whenever the text or its look changes (the fonts keep their
// rendered glyphs); bitmap-font labels place glyphs of the font's page
// picture, which is cheap enough for text that changes every frame. The
// content size follows the text in every kind, headless or not.
//
// Lines are separated by "\n" and a trailing "\n" adds an empty line.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace eng {

struct BMFontData;

enum class TextHAlignment { Left, Center, Right };

class Label : public Node {
public:
    enum class Kind { SystemFont, TrueType, BitmapFont };

    // Null when no font for the name exists on this machine.
    static RefPtr<Label> createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                              TextHAlignment alignment = TextHAlignment::Left);
    // Null when the font file (through the search paths) cannot be opened.
    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                       TextHAlignment alignment = TextHAlignment::Left);
    // Null when the .fnt file or its page picture cannot be read.
    static RefPtr<Label> createWithBMFont(const std::string& fntFile, const std::string& text,
                                          TextHAlignment alignment = TextHAlignment::Left);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    Kind getKind() const { return kind_; }

    // Text colour (system and TrueType; bitmap labels take it as their tint).
    void setTextColor(const Color4B& c);
    const Color4B& getTextColor() const { return textColor_; }
    // A border of width pixels around each glyph (system and TrueType).
    void enableOutline(const Color4B& color, int width);
    void disableOutline() { enableOutline(outlineColor_, 0); }
    int getOutlineWidth() const { return outline_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return fontSize_; }
    void setAlignment(TextHAlignment a);
    TextHAlignment getAlignment() const { return alignment_; }

    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }

    // The font file drawing the text now (system and TrueType).
    const std::string& getFontFile() const { return fontFile_; }
    // The text's picture (system and TrueType; null for empty text).
    Texture2D* getTexture() const;
    size_t getLineCount() const { return lineCount_; }
    // The part of the content box the text actually covers (glyph ink, its
    // outline included), in the label's own space; empty for empty text.
    Rect getInkBounds() const;

    void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, Color3B color) override;

    // Output pixels per design unit that system and TrueType text is drawn
    // at (the window's scale; 1 headless). Sizes stay in design units; a
    // label drawn at another scale is drawn again at its next draw. The faces
    // of the texts preloaded so far are opened at the new scale at once.
    static void setRenderScale(float scale);
    static float getRenderScale();

    // Opens the faces a system-font label of the text would use (its size,
    // and its drawing size and outline at the current render scale) and
    // measures the text, so that a label of it made later, such as one that
    // comes up in the middle of play, opens no font and measures its text
    // from loaded glyphs. Draws nothing; the label looks the same either way.
    static void preloadSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                  int outline = 0);
    // Draws now the pictures of the texts preloaded so far, as labels made
    // plainly of them would draw them (white text, a black outline, to the
    // left) at the current render scale, and keeps them, so that such a
    // label takes its picture rather than drawing it where it first shows
    // (the spell-name banner on the frame a card starts). For runs that
    // draw (a screenshot series, a window as it opens): headless runs that
    // draw nothing never pay for it.
    static void preparePreloadedPictures();
    // Lets the pictures prepared so far go.
    static void dropPreparedPictures();
    // Forgets the bitmap fonts read so far (each is read once, then kept):
    // the next label of each reads its files again. For tests that ask which
    // files a scene reads.
    static void forgetBitmapFonts();

private:
    Label() { anchorPoint_ = Vec2(0.5f, 0.5f); }
    void refresh();
    void layoutTrueType();
    // Everything the picture is drawn from.
    std::string pictureKey() const;
    // The content size of system and TrueType text, without drawing it.
    Size measureTrueType();
    void ensurePicture() const;
    void layoutBitmap();

    Kind kind_ = Kind::SystemFont;
    std::string text_;
    std::string fontName_;  // system font name, or the TrueType file as given
    std::string fontFile_;
    float fontSize_ = 12;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    int outline_ = 0;
    TextHAlignment alignment_ = TextHAlignment::Left;
    BlendFunc blend_;
    size_t lineCount_ = 0;
    float renderedScale_ = 1;

    RefPtr<Texture2D> texture_;
    bool pictureStale_ = false;  // the text changed since its picture was drawn
    // Bitmap fonts: the font and one quad per drawn glyph (node space, y up).
    std::shared_ptr<const BMFontData> bmfont_;
    RefPtr<Texture2D> page_;
    struct GlyphQuad {
        Rect place;
        float u0, v0, u1, v1;
    };
    std::vector<GlyphQuad> glyphs_;
    std::vector<Vertex> scratch_;
    std::vector<int> scratchIndices_;
};

}  // namespace eng
