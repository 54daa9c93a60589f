/*
 * Keeps animations by name in one shared cache that can be dropped and made anew. The map holds a
 * reference to each animation, while callers get plain pointers and must take a reference to
 * outlast the entry.
 */
#include "engine/resources/animation_cache.h"

#include "engine/resources/sprite_frame_cache.h"

namespace eng {

namespace {
RefPtr<AnimationCache>& sharedSlot() {
    static RefPtr<AnimationCache> slot;
    return slot;
}
}  // namespace

AnimationCache* AnimationCache::getInstance() {
    RefPtr<AnimationCache>& slot = sharedSlot();
    if (!slot) slot = makeRef<AnimationCache>();
    return slot.get();
}

// The next getInstance() makes an empty cache, so a plain pointer to the old one must not be kept
// across this call.
void AnimationCache::destroyInstance() { sharedSlot() = nullptr; }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // A null animation leaves the entry already under that name in place; any other replaces it.
    if (animation) animations_[name] = animation;
}

Animation* AnimationCache::addAnimationWithFrameNames(const std::string& name,
                                                      const std::vector<std::string>& frameNames,
                                                      float delayPerUnit, unsigned loops) {
    std::vector<RefPtr<SpriteFrame>> frames;
    for (const auto& n : frameNames) frames.emplace_back(SpriteFrameCache::shared().getSpriteFrameByName(n));
    RefPtr<Animation> a = Animation::create(std::move(frames), delayPerUnit, loops);
    animations_[name] = a;
    return a.get();
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

}  // namespace eng
