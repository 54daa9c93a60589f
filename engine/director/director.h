#pragma once
// The director runs one frame at a time: it applies a scene change asked for
// during the previous frame, steps every action, then every update and timer,
// visits the running scene (child order, and drawing when there is a renderer),
// and finally releases what was removed during the frame.
//
// Scene stack: runWithScene and replaceScene change the top, pushScene puts a
// scene over the running one (which then gets no updates, actions or touches
// and is not drawn, and resumes exactly where it stood on popScene), and
// replaceAllScenes puts a new scene (built before the call) in place of the
// whole stack, releasing every scene on it.
#include <cstdint>
#include <vector>

#include "engine/app/application.h"
#include "engine/base/ref.h"
#include "engine/scene/scene.h"

namespace eng {

class Renderer;
class TransitionScene;

class Director {
public:
    static Director& shared();

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void replaceAllScenes(Scene* scene);

    Scene* getRunningScene() const { return running_.get(); }
    size_t getSceneStackSize() const { return stack_.size(); }
    bool isInTransition() const;
    bool hasPendingScene() const { return next_ != nullptr; }

    // One logic frame. Does nothing while the animation is stopped.
    void stepFrame(Renderer* renderer = nullptr);
    uint64_t getFrameCount() const { return frame_; }

    // The app going to the background and coming back.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    Size getWinSize() const { return kDesignSize; }
    // The game asks for 60 frames a second; logic always steps 1/60 s a frame.
    void setAnimationInterval(float seconds) { requestedInterval_ = seconds; }
    float getAnimationInterval() const;
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    GLView* getOpenGLView() const { return view_.get(); }
    void setOpenGLView(GLView* v) { view_ = v; }

    // Drops every scene, action, timer and listener (tests, shutdown).
    void reset();
    // Set when the last scene was popped: the application should end.
    bool isEndRequested() const { return endRequested_; }

    // Transitions report their end through this.
    void transitionFinished(TransitionScene* t);

private:
    void applyPendingScene();

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    std::vector<RefPtr<Scene>> discarded_;
    bool cleanupOld_ = true;
    bool animating_ = true;
    bool endRequested_ = false;
    uint64_t frame_ = 0;
    float requestedInterval_ = 1.0f / 60;
    bool displayStats_ = false;
    RefPtr<GLView> view_;
};

}  // namespace eng
