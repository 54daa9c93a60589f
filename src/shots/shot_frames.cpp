/*
 * Passes sheet loading and frame lookup on to the PlayAssets registry, storing no frames itself.
 */
#include "shots/shot_frames.h"

#include "play/play_assets.h"
#include "play/play_files.h"

bool ShotFrames::loadShotSheets() {
    bool all = true;
    // The load stands left of &&, so one missing sheet does not keep the later ones from loading.
    for (const auto& sheet : playfiles::kShotSheets) all = PlayAssets::loadFrameList(sheet.list) && all;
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
