#pragma once
// Named frame animations. The play scene throws the shared cache away and
// fills a fresh one each time it is built; animations already handed out
// live on while something holds them.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/sprite.h"

namespace eng {

class AnimationCache : public Ref {
public:
    // The shared cache, made on first use (and again after destroyInstance).
    static AnimationCache* getInstance();
    static void destroyInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // From frames of the sprite-frame cache; names it does not know are left
    // out, so a missing frame shortens the animation.
    Animation* addAnimationWithFrameNames(const std::string& name, const std::vector<std::string>& frameNames,
                                          float delayPerUnit, unsigned loops = 1);
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name) { animations_.erase(name); }
    size_t animationCount() const { return animations_.size(); }

private:
    std::unordered_map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace eng
