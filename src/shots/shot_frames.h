#pragma once
// Named sprite frames for enemy shots and items. Frames come from the sprite
// sheets the play scene loads when it sets up; a name that is not loaded gives
// null, and the caller leaves the sprite as it is.
#include <string>

#include "engine/scene/sprite.h"

class ShotFrames {
public:
    // Registers every frame of a frame list; false when it cannot be read.
    static bool loadSheet(const std::string& plistPath);
    // Registers the sheets every enemy shot and item needs, from a folder.
    static bool loadShotSheets(const std::string& assetDir);
    static eng::SpriteFrame* find(const char* name);
    static eng::SpriteFrame* find(const std::string& name) { return find(name.c_str()); }
    // Shows the named frame on the sprite; false (and no change) without it.
    static bool show(eng::Sprite* sprite, const char* name);
    static void clear();
};
