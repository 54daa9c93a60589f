#include "shots/shot_frames.h"

#include "play/play_assets.h"

namespace {
// The sheets holding the bullet, vanish, laser, beam, marker and item frames.
constexpr const char* kShotSheets[] = {
    "bulletlist01.plist", "bulletlist02.plist", "bulletlist04.plist", "bulletlist05.plist",
    "bulletlist06.plist", "bulletvanish.plist", "ply_effect_01.plist",
};
}  // namespace

bool ShotFrames::loadShotSheets() {
    bool all = true;
    for (const char* s : kShotSheets) all = PlayAssets::loadFrameList(s) && all;
    return all;
}

eng::SpriteFrame* ShotFrames::find(const char* name) {
    // The registry keeps its frames, so the pointer outlives this reference.
    return PlayAssets::findFrame(name).get();
}

bool ShotFrames::show(eng::Sprite* sprite, const char* name) {
    eng::SpriteFrame* f = find(name);
    if (!f) return false;
    sprite->setSpriteFrame(f);
    return true;
}

void ShotFrames::clear() { PlayAssets::clear(); }
