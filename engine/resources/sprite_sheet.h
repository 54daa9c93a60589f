#pragma once
// Sprite-sheet frame lists (plist formats 0 to 3) as plain data.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types.h"

namespace eng {

struct SheetFrame {
    std::string name;
    // Where the frame sits in the texture, in texture pixels with y down, as
    // the file stores it: for a rotated frame the size is the unrotated one and
    // the pixels occupy size.height x size.width, turned 90 degrees clockwise.
    Rect rect;
    bool rotated = false;
    // Centre of the trimmed image relative to the centre of the untrimmed one (y up).
    Vec2 offset;
    // Untrimmed size: the sprite's content size.
    Size originalSize;
    // The trimmed image's place inside the untrimmed one (y down). Formats that
    // do not store it get it from the offset and the sizes.
    Rect sourceColorRect;
    // Other names for the same frame (format 3 only).
    std::vector<std::string> aliases;
};

struct SpriteSheetData {
    int format = 0;
    // metadata.realTextureFileName when present, otherwise metadata.textureFileName;
    // empty when the file names no texture.
    std::string textureFileName;
    Size textureSize;  // metadata.size; zero when absent
    std::vector<SheetFrame> frames;  // in file order

    const SheetFrame* findFrame(std::string_view name) const;
};

// Whether a frame lies within a texture of width x height pixels; a turned
// frame keeps its size unturned, so it covers height x width there.
bool frameFitsTexture(const SheetFrame& frame, int width, int height);

// The texture file of the frame list `plist` (a name or path): the one it
// names, beside it, else the list's own name with ".png".
std::string sheetTextureFile(const std::string& plist, const SpriteSheetData& sheet);

// Fails on malformed XML, an unknown format, a missing "frames" dict, or a
// frame without its rectangle or with a negative size.
std::optional<SpriteSheetData> loadSpriteSheet(const std::string& path);
std::optional<SpriteSheetData> parseSpriteSheet(std::string_view plistXml);

}  // namespace eng
