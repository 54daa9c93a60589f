/*
 * Lets go of unused textures after a frame: all of them when the running scene has changed,
 * otherwise every 60th frame down to a budget.
 */
#include "app/picture_upkeep.h"

#include "engine/director/director.h"
#include "engine/resources/texture_cache.h"

namespace velmora {

void PictureUpkeep::afterFrame(uint64_t frame) {
    const eng::Scene* running = eng::Director::shared().getRunningScene();
    // Only the address is compared; the kept pointer is never dereferenced.
    if (running != shownScene_) {
        shownScene_ = running;
        eng::TextureCache::shared().removeUnusedTextures();
    } else if (frame % kTrimFrames == 0) {
        eng::TextureCache::shared().trimUnusedTextures(kUnusedBudget);
    }
}

}  // namespace velmora
