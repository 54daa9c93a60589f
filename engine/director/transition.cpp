#include "engine/director/transition.h"

#include <algorithm>

#include "engine/base/frame_time.h"
#include "engine/director/director.h"
#include "engine/scene/sprite.h"

namespace eng {

TransitionScene::TransitionScene(float seconds, Scene* in) : in_(in), frames_(framesFor(seconds)) {
    out_ = Director::shared().getRunningScene();
    if (!out_) out_ = Scene::create();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    out_->onExitTransitionDidStart();
    if (!in_->isRunning()) in_->onEnter();
    scheduleUpdate();
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (out_->isRunning()) out_->onExit();
    in_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    out_->cleanup();
}

void TransitionScene::update(float) {
    if (finished_) return;
    if (++elapsed_ >= frames_) {
        finished_ = true;
        Director::shared().transitionFinished(this);
    }
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                            Color3B parentColor) {
    out_->visit(renderer, parentTransform, parentOpacity, parentColor);
    in_->visit(renderer, parentTransform, parentOpacity, parentColor);
}

RefPtr<TransitionTiledFade> TransitionTiledFade::create(float seconds, Scene* in) {
    if (!in) return nullptr;
    return RefPtr<TransitionTiledFade>(new TransitionTiledFade(seconds, in));
}

float TransitionTiledFade::tileFade(int column, int row, float p) {
    // Distance of the tile from the top-right corner, 0 (that corner) .. 1 (bottom-left).
    float fromTopRight = (static_cast<float>(kColumns - 1 - column) + static_cast<float>(kRows - 1 - row)) /
                         static_cast<float>(kColumns - 1 + kRows - 1);
    // The front crosses the screen over the whole transition; each tile takes
    // a quarter of it to fade.
    constexpr float kWidth = 0.25f;
    float start = fromTopRight * (1.0f - kWidth);
    return std::clamp((p - start) / kWidth, 0.0f, 1.0f);
}

void TransitionTiledFade::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                                Color3B parentColor) {
    if (auto* tiles = dynamic_cast<TileRenderer*>(renderer)) {
        // Keep both scenes' child order current, then let the backend compose them.
        out_->visit(nullptr, parentTransform, parentOpacity, parentColor);
        in_->visit(nullptr, parentTransform, parentOpacity, parentColor);
        tiles->drawTiledFade(out_.get(), in_.get(), progress());
        return;
    }
    TransitionScene::visit(renderer, parentTransform, parentOpacity, parentColor);
}

}  // namespace eng
