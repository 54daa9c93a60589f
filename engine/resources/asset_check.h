#pragma once
// Whether files of an asset pack can be used, found before the game asks for
// them and without loading them into its caches: each problem names the file
// at fault (a frame list's texture, a font's page picture) and what is wrong
// with it. Frame lists and fonts are parsed whole, with the loaders' parsers;
// a PNG picture is read as far as its chunks say it is whole, with their
// checksums (its pixels are not decoded), a picture in another format is
// decoded.
#include <string>
#include <vector>

namespace eng {

struct AssetProblem {
    std::string file;
    std::string reason;
};

// What is wrong with the picture at `path`: "" when nothing is; its size in
// width and height when given.
std::string pictureProblem(const std::string& path, int* width = nullptr, int* height = nullptr);
// The frame list at `path` and its texture: the list must parse and hold
// frames, its texture be a whole picture, and every frame lie within it.
std::vector<AssetProblem> frameListProblems(const std::string& path);
// The bitmap font (.fnt) at `path` and its page pictures: the font must parse
// and hold every character it lists, its pages be whole pictures.
std::vector<AssetProblem> bitmapFontProblems(const std::string& path);

}  // namespace eng
