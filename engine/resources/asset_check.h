#pragma once
// Whether files of an asset pack can be used, found before the game asks for
// them and without loading them into its caches: each problem names the file
// at fault (a frame list's texture, a font's page picture) and what is wrong
// with it. Frame lists, fonts and particle definitions are parsed whole, with
// the loaders' parsers, and pictures decoded whole, with the game's decoder,
// so that a file passes exactly when the game can use it. No file is waited
// on: a pipe where a file should be is refused at once.
#include <cstddef>
#include <functional>
#include <optional>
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
// frames, among them every one of `frames` (by name or alias), its texture
// be a picture that decodes, and every frame lie within it.
std::vector<AssetProblem> frameListProblems(const std::string& path, const std::vector<std::string>& frames = {});
// What is said of a frame list that lacks the frames `missing` (in the order
// they were asked for; at least one), at launch as when the game asks for one.
std::string missingFramesReason(const std::vector<std::string>& missing);
// The bitmap font (.fnt) at `path` and the page picture its labels draw
// from: the font must parse and hold every character it lists, the picture
// decode, and each of `glyphs` (characters labels write in it) be in the
// font, drawn from that page and lie within it.
std::vector<AssetProblem> bitmapFontProblems(const std::string& path, const std::string& glyphs = {});

// The particle definition `name` in the folder `dir`, and the picture it draws with.
struct ParticleProblems {
    // Missing, or no definition: the game goes on without those particles.
    // Named as the particle system names it when it is asked for it (a
    // missing one by its name alone), so that it is said once.
    std::optional<AssetProblem> definition;
    // The picture file it names, missing or broken.
    std::optional<AssetProblem> picture;
};
ParticleProblems particleDefinitionProblems(const std::string& dir, const std::string& name);

// Runs check(0) .. check(count - 1), spread over the machine's cores (a
// launch check decodes a few hundred pictures), and returns when all have
// run. The checks above may run side by side; each is run once, on one of
// the threads.
void runChecksSideBySide(size_t count, const std::function<void(size_t)>& check);

}  // namespace eng
