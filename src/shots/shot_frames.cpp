#include "shots/shot_frames.h"

#include <unordered_map>

#include "engine/resources/sprite_sheet.h"

namespace {
std::unordered_map<std::string, eng::RefPtr<eng::SpriteFrame>>& registry() {
    static std::unordered_map<std::string, eng::RefPtr<eng::SpriteFrame>> frames;
    return frames;
}

// The sheets holding the bullet, vanish, laser, beam, marker and item frames.
constexpr const char* kShotSheets[] = {
    "bulletlist01.plist", "bulletlist02.plist", "bulletlist04.plist", "bulletlist05.plist",
    "bulletlist06.plist", "bulletvanish.plist", "ply_effect_01.plist",
};
}  // namespace

bool ShotFrames::loadSheet(const std::string& plistPath) {
    auto sheet = eng::loadSpriteSheet(plistPath);
    if (!sheet) return false;
    for (const auto& f : sheet->frames) {
        registry()[f.name] =
            eng::SpriteFrame::create(sheet->textureFileName, f.rect, f.rotated, f.offset, f.originalSize);
    }
    return true;
}

bool ShotFrames::loadShotSheets(const std::string& assetDir) {
    bool all = true;
    for (const char* s : kShotSheets) all = loadSheet(assetDir + "/" + s) && all;
    return all;
}

eng::SpriteFrame* ShotFrames::find(const char* name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second.get();
}

bool ShotFrames::show(eng::Sprite* sprite, const char* name) {
    eng::SpriteFrame* f = find(name);
    if (!f) return false;
    sprite->setSpriteFrame(f);
    return true;
}

void ShotFrames::clear() { registry().clear(); }
