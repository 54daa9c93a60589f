/*
 * Keeps the scene stack and runs the logic frame. Scene requests change stack_ at once but leave
 * running_ alone; next_, cleanupOld_ and discarded_ carry them to applyPendingScene, which ends
 * the old scene and enters the new one at the start of the next stepFrame. When several requests
 * fall in one frame, the last one decides next_.
 */
#include "engine/director/director.h"

#include "engine/actions/action.h"
#include "engine/base/frame_time.h"
#include "engine/base/release_pool.h"
#include "engine/director/transition.h"
#include "engine/input/touch.h"
#include "engine/scene/scheduler.h"

namespace eng {

Director& Director::shared() {
    static Director* d = new Director;
    return *d;
}

// A request of zero or less falls back to kFrameDelta.
float Director::getAnimationInterval() const { return requestedInterval_ > 0 ? requestedInterval_ : kFrameDelta; }

bool Director::isInTransition() const { return dynamic_cast<TransitionScene*>(running_.get()) != nullptr; }

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    // With a scene already on the stack this acts as replaceScene, which in turn comes here only
    // for an empty stack, so the two cannot call each other endlessly.
    if (!stack_.empty()) {
        replaceScene(scene);
        return;
    }
    stack_.emplace_back(scene);
    next_ = scene;
    cleanupOld_ = true;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    // A top that is not running_ will not be met as the old scene in applyPendingScene. After
    // replaceScene(B) and replaceScene(C) in one frame, B is such a scene; discarded_ keeps it
    // referenced until it is cleaned up there.
    if (stack_.back() != running_) discarded_.push_back(stack_.back());
    stack_.back() = scene;
    next_ = scene;
    cleanupOld_ = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    stack_.emplace_back(scene);
    next_ = scene;
    cleanupOld_ = false;
}

void Director::popScene() {
    // The last scene is left on the stack and goes on running; only the flag tells the application
    // to end.
    if (stack_.size() <= 1) {
        endRequested_ = true;
        return;
    }
    if (stack_.back() != running_) discarded_.push_back(stack_.back());
    stack_.pop_back();
    next_ = stack_.back();
    cleanupOld_ = true;
}

void Director::replaceAllScenes(Scene* scene) {
    if (!scene) return;
    // The new scene is already built; now every scene on the stack goes.
    for (auto& s : stack_) {
        if (s != running_) discarded_.push_back(s);
    }
    stack_.clear();
    stack_.emplace_back(scene);
    next_ = scene;
    cleanupOld_ = true;
}

void Director::transitionFinished(TransitionScene* t) {
    // A transition that has been replaced, or covered by a pushed scene, is no longer the top, and
    // its end must not disturb the newer request.
    if (!t || stack_.empty() || stack_.back().get() != t) return;
    stack_.back() = t->getInScene();
    next_ = t->getInScene();
    cleanupOld_ = true;
}

void Director::applyPendingScene() {
    if (!next_) return;
    RefPtr<Scene> old = running_;
    RefPtr<Scene> incoming = next_;
    // Cleared before the callbacks below, so a scene change asked for in onEnter stays queued for
    // the next frame.
    next_ = nullptr;
    auto* oldTransition = dynamic_cast<TransitionScene*>(old.get());
    bool newIsTransition = dynamic_cast<TransitionScene*>(incoming.get()) != nullptr;

    // An incoming transition still shows the old scene, so that scene is not exited here; the
    // transition does it in its own onExit and cleanup.
    if (old && !newIsTransition) {
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        if (cleanupOld_) old->cleanup();
        // A transition cut short leaves its incoming scene behind: end it too.
        if (oldTransition && oldTransition->getInScene() != incoming.get()) {
            Scene* in = oldTransition->getInScene();
            if (in->isRunning()) in->onExit();
            in->cleanup();
        }
    }
    if (old && cleanupOld_ && old != incoming) ReleasePool::shared().hold(old.get());
    for (auto& s : discarded_) {
        // A scene dropped and then asked for again within one frame is both discarded and
        // incoming, and must not be ended.
        if (s == incoming) continue;
        if (s->isRunning()) s->onExit();
        s->cleanup();
        ReleasePool::shared().hold(s.get());
    }
    discarded_.clear();

    running_ = incoming;
    // After a transition its incoming scene is already running and has had both calls from the
    // transition, so they are not repeated.
    if (!running_->isRunning()) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
    TouchDispatcher::shared().setBlocked(isInTransition());
}

void Director::stepFrame(Renderer* renderer) {
    if (!animating_) return;
    ++frame_;
    applyPendingScene();
    ActionManager::shared().step(frame_);
    Scheduler::shared().step(frame_);
    if (running_) running_->visit(renderer, AffineTransform(), 255, Color3B());
    ReleasePool::shared().drain();
}

void Director::reset() {
    // These extra references keep the scenes alive through their callbacks. A scene may be listed
    // twice, as stack top and as running_, so cleanup can reach it more than once.
    std::vector<RefPtr<Scene>> all = stack_;
    if (running_) all.push_back(running_);
    if (next_) all.push_back(next_);
    for (auto& s : discarded_) all.push_back(s);
    for (auto& s : all) {
        if (s->isRunning()) s->onExit();
        s->cleanup();
    }
    stack_.clear();
    running_ = nullptr;
    next_ = nullptr;
    discarded_.clear();
    all.clear();
    Scheduler::shared().reset();
    ActionManager::shared().reset();
    TouchDispatcher::shared().removeAll();
    TouchDispatcher::shared().setBlocked(false);
    ReleasePool::shared().drain();
    frame_ = 0;
    animating_ = true;
    endRequested_ = false;
    cleanupOld_ = true;
}

}  // namespace eng
