#pragma once
// Where enemies get their pictures: sprite frames from the loaded sheets and
// whole image files for the boss decorations. One place to change when the
// drawing layer takes over from the play scene's asset adapter.
#include <string>

#include "engine/base/ref.h"
#include "engine/resources/animation_cache.h"
#include "engine/scene/sprite.h"
#include "play/play_assets.h"
#include "play/play_files.h"

inline eng::RefPtr<eng::SpriteFrame> enemyFrame(const std::string& name) {
    if (name.empty()) return nullptr;
    return PlayAssets::findFrame(name);
}

inline eng::RefPtr<eng::Sprite> enemyImage(const std::string& file) {
    return PlayAssets::createSpriteFromFile(file);
}

// A named frame animation the play scene built into the animation cache
// (the hit flashes), or null.
inline eng::Animation* enemyAnimation(const std::string& name) {
    return eng::AnimationCache::getInstance()->getAnimation(name);
}
