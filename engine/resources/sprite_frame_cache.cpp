/*
 * Keeps sprite frames by name and remembers which names each frame list brought in, so that a list
 * can be dropped again as a unit. Loading resolves the list to its full path, parses it, fetches
 * its texture and files each fitting frame under its name and aliases. The full path is the key
 * for lists, so loading, asking and removing must resolve a name to the same path to meet.
 */
#include "engine/resources/sprite_frame_cache.h"

#include <cstdio>

#include "engine/resources/asset_file.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/load_report.h"
#include "engine/resources/sprite_sheet.h"
#include "engine/resources/texture_cache.h"

namespace eng {

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache instance;
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return load(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return load(plist, &textureFile);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    std::string path = FileUtils::shared().fullPathForFilename(plist);
    return !path.empty() && namesByFile_.count(path) > 0;
}

bool SpriteFrameCache::load(const std::string& plist, const std::string* textureFile) {
    std::string path = FileUtils::shared().fullPathForFilename(plist);
    if (path.empty()) {
        reportMissingAsset(plist, "frame list");
        return false;
    }
    // A list already loaded is left as it is, even when this call names another texture; it has to
    // be removed first for that to take effect.
    if (namesByFile_.count(path)) return true;
    const auto sheet = parseAssetFile(path, "a frame list", "a sprite-sheet frame list", parseSpriteSheet);
    if (!sheet) return false;

    const std::string texName = textureFile ? *textureFile : sheetTextureFile(plist, *sheet);
    // The texture may be null. The frames are then filed without the bounds check, still carrying
    // the texture's name.
    Texture2D* texture = TextureCache::shared().addImage(texName);

    // Made only after parsing succeeded, so a failed list can be tried again, while a list whose
    // frames were all skipped still counts as loaded.
    std::vector<std::string>& names = namesByFile_[path];
    for (const SheetFrame& sf : sheet->frames) {
        if (texture && !frameFitsTexture(sf, texture->getPixelsWide(), texture->getPixelsHigh())) {
            std::fprintf(stderr, "%s: frame %s at {{%g,%g},{%g,%g}}%s lies outside its %dx%d texture; skipped\n",
                         plist.c_str(), sf.name.c_str(), sf.rect.origin.x, sf.rect.origin.y, sf.rect.size.width,
                         sf.rect.size.height, sf.rotated ? " turned" : "", texture->getPixelsWide(),
                         texture->getPixelsHigh());
            continue;
        }
        RefPtr<SpriteFrame> f = SpriteFrame::create(texName, sf.rect, sf.rotated, sf.offset, sf.originalSize);
        f->setTexture(texture);
        // The name and its aliases share one frame object, so a change made through one shows
        // under the others.
        frames_[sf.name] = f;
        names.push_back(sf.name);
        for (const auto& alias : sf.aliases) {
            frames_[alias] = f;
            names.push_back(alias);
        }
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // Replaces any frame of that name. The name is not noted under a list, so removal by list does
    // not look for it on this call's account.
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    // The cache keeps its own reference; a caller that needs the frame after removal must hold one
    // too.
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    // A name that resolves to nothing gives an empty path, under which load never files a list, so
    // the call does nothing.
    auto it = namesByFile_.find(FileUtils::shared().fullPathForFilename(plist));
    if (it == namesByFile_.end()) return;
    for (const auto& n : it->second) frames_.erase(n);
    namesByFile_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    namesByFile_.clear();
}

}  // namespace eng
