#pragma once
// Named sprite frames for enemy shots and items, from the frame lists the play
// scene registers through PlayAssets. A name that is not registered gives null,
// and the caller leaves the sprite as it is.
#include <string>

#include "engine/scene/sprite.h"

class ShotFrames {
public:
    // Registers the sheets every enemy shot and item needs (the play scene
    // loads them at set-up; tests and tools call this). False if one is missing.
    static bool loadShotSheets();
    static eng::SpriteFrame* find(const char* name);
    // Shows the named frame on the sprite; false (and no change) without it.
    static bool show(eng::Sprite* sprite, const char* name);
    // Forgets every registered frame (tests).
    static void clear();
};
