/*
 * Runs an outgoing and an incoming scene together for a set number of frames, then reports to the
 * director, which makes the incoming scene the running one. The transition holds both scenes as
 * members and enters, visits and exits them by hand. The frame count kept by update gives the
 * progress, from which each subclass's visit draws its effect.
 */
#include "engine/director/transition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/frame_time.h"
#include "engine/director/director.h"
#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"

namespace eng {

TransitionScene::TransitionScene(float seconds, Scene* in) : in_(in), frames_(framesFor(seconds)) {
    // The outgoing scene is whichever one runs at construction, not at onEnter, so build the
    // transition while the scene to leave is still running. With none running, an empty scene
    // takes the place, so the methods below use out_ without a null check.
    out_ = Director::shared().getRunningScene();
    if (!out_) out_ = Scene::create();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    out_->onExitTransitionDidStart();
    // The incoming scene is entered now so that it runs during the effect; its
    // onEnterTransitionDidFinish waits for onExit.
    if (!in_->isRunning()) in_->onEnter();
    scheduleUpdate();
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Only the outgoing scene is exited. The incoming one stays running for the director to take
    // over, and for the same reason cleanup leaves it alone.
    if (out_->isRunning()) out_->onExit();
    in_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    out_->cleanup();
}

void TransitionScene::update(float) {
    if (finished_) return;
    // With frames_ at 30, the 30th update reports the end; with 0, the first one does. finished_
    // keeps a later update from reporting again.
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

RefPtr<TransitionTiledFade> TransitionTiledFade::create(float seconds, Scene* in, FadeCorner from) {
    if (!in) return nullptr;
    return RefPtr<TransitionTiledFade>(new TransitionTiledFade(seconds, in, from));
}

float TransitionTiledFade::tileFade(int column, int row, float p, FadeCorner from) {
    // From the bottom-left corner the front is the same one, turned round.
    if (from == FadeCorner::BottomLeft) {
        column = kColumns - 1 - column;
        row = kRows - 1 - row;
    }
    // Distance of the tile from the top-right corner, 0 (that corner) .. 1 (bottom-left).
    float fromTopRight = (static_cast<float>(kColumns - 1 - column) + static_cast<float>(kRows - 1 - row)) /
                         static_cast<float>(kColumns - 1 + kRows - 1);
    // The front crosses the screen over the whole transition; each tile takes
    // a quarter of it to fade.
    constexpr float kWidth = 0.25f;
    // Starts are squeezed into 0 to 0.75 so the last tile is done exactly at p = 1. From the top
    // right, tile (7, 11) has distance 0 and fades over 0 to 0.25; tile (0, 0) has 18 / 18 = 1 and
    // fades over 0.75 to 1.
    float start = fromTopRight * (1.0f - kWidth);
    return std::clamp((p - start) / kWidth, 0.0f, 1.0f);
}

void TransitionTiledFade::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                                Color3B parentColor) {
    if (auto* tiles = dynamic_cast<TileRenderer*>(renderer)) {
        // Keep both scenes' child order current, then let the backend compose them.
        out_->visit(nullptr, parentTransform, parentOpacity, parentColor);
        in_->visit(nullptr, parentTransform, parentOpacity, parentColor);
        tiles->drawTiledFade(out_.get(), in_.get(), progress(), from_);
        return;
    }
    // A null renderer, or one that is no TileRenderer, gets both scenes visited in full, the
    // incoming one last.
    TransitionScene::visit(renderer, parentTransform, parentOpacity, parentColor);
}

RefPtr<TransitionFade> TransitionFade::create(float seconds, Scene* in) {
    if (!in) return nullptr;
    return RefPtr<TransitionFade>(new TransitionFade(seconds, in));
}

// Rises and falls in a straight line: 0 at p = 0, 0.5 at 0.25, 1 at 0.5 and 0 again at 1.
float TransitionFade::darkness(float p) { return std::clamp(1.0f - std::abs(2.0f * p - 1.0f), 0.0f, 1.0f); }

void TransitionFade::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                           Color3B parentColor) {
    // One scene shows at a time; the other keeps its child order current.
    const bool oldHalf = progress() < 0.5f;
    // The swap comes at progress 0.5, where the screen is fully black, so the change of scene is
    // not seen.
    Scene* shown = oldHalf ? out_.get() : in_.get();
    Scene* hidden = oldHalf ? in_.get() : out_.get();
    hidden->visit(nullptr, parentTransform, parentOpacity, parentColor);
    shown->visit(renderer, parentTransform, parentOpacity, parentColor);
    if (!renderer) return;
    // At progress 0.25 this is 255 * 0.5 = 127.5, rounded to 128. The quad is drawn after the
    // shown scene, so it lies over it.
    const uint8_t a = static_cast<uint8_t>(std::lround(255 * darkness(progress())));
    if (a == 0) return;
    const Color4B black{0, 0, 0, a};
    const Vertex corners[4] = {{{0, 0}, black},
                               {{kDesignSize.width, 0}, black},
                               {{0, kDesignSize.height}, black},
                               {{kDesignSize.width, kDesignSize.height}, black}};
    renderer->drawQuad(nullptr, corners, BlendFunc::alpha());
}

}  // namespace eng
