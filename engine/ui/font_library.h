#pragma once
// TrueType fonts for labels: system font names mapped to the free fonts of
// the machine, opened once per file, size and outline. Every text language
// of the game (Latin with accents, Cyrillic, Japanese, Chinese) is covered:
// a text the preferred font lacks glyphs for goes to a font that has them.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace eng {

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

class FontLibrary {
public:
    static FontLibrary& shared();

    // The font file a system font name draws text with: the first candidate
    // for the name that has every glyph of text, else the first that exists.
    // "" when no candidate exists on this machine.
    std::string systemFontFile(const std::string& fontName, std::string_view text);
    // The text as it is drawn: the wave dash, which none of our fonts has,
    // becomes the full-width tilde that looks the same.
    static std::string displayForm(std::string_view text);
    // Candidate files, tried in order, for a font name ("" for any other name).
    void setCandidates(const std::string& fontName, std::vector<std::string> files);

    // Opened once; null when the file is missing or no font.
    TTF_Font* open(const std::string& file, int pointSize, int outline = 0);
    // Code points of text the font file lacks (line breaks do not count).
    std::u32string missingGlyphs(const std::string& file, std::string_view text);

    void closeAll();
    // Faces opened so far (each file, size and outline once; a large face
    // takes milliseconds to open, so a frame of play should open none).
    size_t facesOpened() const { return facesOpened_; }

private:
    FontLibrary();
    ~FontLibrary();
    std::map<std::string, std::vector<std::string>> candidates_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
    size_t facesOpened_ = 0;
};

}  // namespace eng
