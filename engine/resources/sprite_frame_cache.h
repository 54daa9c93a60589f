#pragma once
// Named sprite frames from sprite-sheet frame lists. Loading a list also
// loads (the size of) its texture, so frames give the same content sizes in
// headless and windowed runs; a list whose texture is missing still gives
// its frames, which then draw nothing.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/sprite.h"

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // The texture is the one the list names, else the list's name with ".png".
    // False when the list cannot be read. A list already loaded is not read again.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    size_t frameCount() const { return frames_.size(); }

private:
    bool load(const std::string& plist, const std::string* textureFile);
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    std::unordered_map<std::string, std::vector<std::string>> namesByFile_;  // by full path
};

}  // namespace eng
