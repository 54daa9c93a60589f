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
#include <utility>
#include <vector>

namespace eng {

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

// The letter forms Han characters are drawn in: a font collection that
// holds one face per region (Japanese, Simplified Chinese, ...) is opened at
// the face of the form chosen; the same character differs between them.
enum class HanForm { Japanese, SimplifiedChinese };

class FontLibrary {
public:
    static FontLibrary& shared();

    // Japanese until set. Faces opened from now on follow the form.
    void setHanForm(HanForm form) { hanForm_ = form; }
    HanForm hanForm() const { return hanForm_; }
    // The face of the file that open() uses for the form now chosen: in a
    // collection the face whose family name ends in the form's region
    // ("... JP", "... SC"; not a monospaced one), else 0.
    int faceIndex(const std::string& file);

    // The font file a system font name draws text with: the first candidate
    // for the name that has every glyph of text, else the first that exists.
    // "" when no candidate exists on this machine.
    std::string systemFontFile(const std::string& fontName, std::string_view text);
    // The text as it is drawn: the wave dash, which none of our fonts has,
    // becomes the full-width tilde that looks the same.
    static std::string displayForm(std::string_view text);
    // Candidate files, tried in order, for a font name ("" for any other name).
    void setCandidates(const std::string& fontName, std::vector<std::string> files);

    // Opened once (at the face faceIndex gives); null when the file is
    // missing or no font.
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
    std::map<std::tuple<std::string, int, int, int>, TTF_Font*> open_;  // file, face, size, outline
    std::map<std::pair<std::string, HanForm>, int> faces_;
    HanForm hanForm_ = HanForm::Japanese;
    size_t facesOpened_ = 0;
};

}  // namespace eng
