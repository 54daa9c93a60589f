#pragma once
// One-by-one touch: a listener attached to a node claims a touch by returning
// true from its began handler and then receives that touch's moves and its end.
// Listeners are asked front-most first (the reverse of drawing order), only
// while their node is running in the running scene; a claiming listener that
// swallows keeps the touch from those behind it. While a scene transition runs
// no touch reaches any scene.
#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace eng {

class Node;

class Touch : public Ref {
public:
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Movement since the previous event of this touch, in design points.
    Vec2 getDelta() const { return location_ - previous_; }

private:
    friend class TouchDispatcher;
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

class TouchListener : public Ref {
public:
    static RefPtr<TouchListener> create() { return makeRef<TouchListener>(); }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }

private:
    friend class TouchDispatcher;
    Node* node_ = nullptr;  // not held: the node removes its listeners when it goes
    bool swallow_ = false;
    bool enabled_ = true;
    bool removed_ = false;
    std::vector<int> claimed_;
};

class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    // The listener is asked in the node's place in the scene graph.
    void addListener(TouchListener* listener, Node* node);
    void removeListener(TouchListener* listener);
    void removeListenersForNode(Node* node);
    // Every listener whose node lies in the subtree of root (the play scene
    // drops all of its touch handling at a clear).
    void removeListenersUnder(Node* root);
    void removeAll();
    size_t listenerCount() const { return listeners_.size(); }

    // Events in design points, for touch `id`.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);

    // Blocks every event (the director sets this while a transition runs).
    void setBlocked(bool b) { blocked_ = b; }
    bool isBlocked() const { return blocked_; }

private:
    enum class Phase { Moved, Ended, Cancelled };
    Touch* touchFor(int id, Vec2 location, bool begin);
    std::vector<TouchListener*> listenersFrontToBack();
    void deliver(int id, Vec2 location, Phase phase);
    void sweep();

    std::vector<RefPtr<TouchListener>> listeners_;
    std::vector<RefPtr<Touch>> touches_;
    int dispatching_ = 0;
    bool blocked_ = false;
};

}  // namespace eng
