#pragma once
// The scene-graph node: position in design points (origin bottom-left, y up),
// content size, normalised anchor point, scale, clockwise rotation in degrees,
// visibility, opacity and tint, tag and local z-order, children, actions and
// scheduled callbacks.
//
// Children are kept in a stable order by (z, arrival). The order is
// re-established once per frame by the visit pass, not on every add, so code
// that walks the children during a frame sees the order of the last visit with
// new arrivals at the end. Removing a child leaves a hole that walks skip and
// the next visit closes, so adds and removes are O(1) and walking is safe while
// callbacks add or remove children.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace eng {

class Action;
class Scheduler;

class Node : public Ref {
public:
    static RefPtr<Node> create();
    Node();
    ~Node() override;

    // --- hierarchy ---
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    // First child with the tag in the current child order, or null.
    Node* getChildByTag(int tag) const;
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return parent_; }
    size_t getChildrenCount() const { return liveChildren_; }
    // Live children in the current order, each held for the caller.
    std::vector<RefPtr<Node>> getChildrenSnapshot() const;

    // Calls f(Node*) for every child in the current order. Safe while f adds or
    // removes children: children added meanwhile are not visited, children
    // removed before their turn are skipped.
    template <class F>
    void forEachChild(F&& f) {
        ++iterating_;
        const size_t n = children_.size();
        for (size_t i = 0; i < n; ++i) {
            if (Node* c = children_[i]) f(c);
        }
        --iterating_;
    }
    // The same, for children whose tag lies in [lowTag, highTag].
    template <class F>
    void forEachChildWithTagIn(int lowTag, int highTag, F&& f) {
        forEachChild([&](Node* c) {
            if (c->tag_ >= lowTag && c->tag_ <= highTag) f(c);
        });
    }

    int getLocalZOrder() const { return zOrder_; }
    void setLocalZOrder(int z);
    void reorderChild(Node* child, int zOrder);
    // Puts the children in (z, arrival) order and closes holes. The visit pass
    // calls it once per frame.
    void sortAllChildren();

    int getTag() const { return tag_; }
    void setTag(int tag);
    // What sort of game object the node is (0: none), set once by the class
    // that makes it, so that a pass over many children tells them apart
    // without a cast (see nodeCast).
    int getNodeKind() const { return nodeKind_; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& n) { name_ = n; }

    // --- geometry ---
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Not virtual: every moving object sets its place each frame.
    void setPosition(const Vec2& p) { position_ = p; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& s);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(const Vec2& a);
    Vec2 getAnchorPointInPoints() const {
        return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    }
    // Layers and scenes are placed by their bottom-left corner while scaling and
    // turning about their anchor.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    void setIgnoreAnchorPointForPosition(bool v) { ignoreAnchorForPosition_ = v; }

    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }

    // Degrees, clockwise on screen.
    float getRotation() const { return rotation_; }
    void setRotation(float r) { rotation_ = r; }

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }

    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    // Opacity as drawn: own opacity times that of every ancestor that cascades.
    uint8_t getDisplayedOpacity() const;
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool v) { cascadeOpacity_ = v; }

    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    Color3B getDisplayedColor() const;
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool v) { cascadeColor_ = v; }

    // Bounding box of the content in the parent's space.
    Rect getBoundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

    // --- life in the running scene ---
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this node's and its children's actions and scheduled callbacks.
    virtual void cleanup();

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduling (60 steps a second; the dt passed is 1/60 s per frame) ---
    virtual void update(float dt);
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return updateSlot_ >= 0; }
    // Calls fn every interval seconds (0: every frame), repeat+1 times
    // (kRepeatForever: until unscheduled), the first call after delay seconds
    // (or after one interval when delay is 0). A key already scheduled on this
    // node is re-timed.
    void schedule(std::function<void(float)> fn, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    // Calls fn once, delay seconds from now (never sooner than the next step).
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses or resumes this node's actions, update and timers (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    static constexpr unsigned kRepeatForever = 0xfffffffeu;

    // --- drawing hooks (the renderer visits the graph after the frame step) ---
    // Sorts children and calls draw() in back-to-front order.
    virtual void visit(class Renderer* renderer, const AffineTransform& parentTransform,
                       uint8_t parentOpacity, Color3B parentColor);
    virtual void draw(class Renderer* renderer, const AffineTransform& transform, uint8_t opacity,
                      Color3B color);

    // Global arrival counter, exposed for tests of the child order.
    uint64_t getOrderOfArrival() const { return arrival_; }

protected:
    friend class Scheduler;
    friend class ActionManager;

private:
    // Read for every node each frame (the scheduler's pause test), so kept on
    // the node's first cache line, next to its place.
    bool running_ = false;
    bool paused_ = true;  // not running yet: actions and callbacks wait for onEnter
    int nodeKind_ = 0;

protected:
    Vec2 position_;
    Size contentSize_;
    Vec2 anchorPoint_;
    bool ignoreAnchorForPosition_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    Color3B color_;

    void setNodeKind(int kind) { nodeKind_ = kind; }

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    void compactChildren();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // retained; null marks a hole left by a removal
    // How many children carry each tag, and the one that does when it is the
    // only one (null until a lookup finds it), so that finding a child by a
    // tag that is absent or unique costs no scan of the children.
    struct TagEntry {
        int count = 0;
        Node* only = nullptr;
    };
    // Made with the first child: most nodes (a field of bullets) have none.
    mutable std::unique_ptr<std::unordered_map<int, TagEntry>> tags_;
    void countTag(Node* child, int delta);
    size_t liveChildren_ = 0;
    // How many slots of children_ hold a child whose own children_ is not
    // empty: the only children a headless visit has to go into. A dense field
    // of childless bullets then costs its parent's visit nothing.
    size_t parentChildren_ = 0;
    void childrenBecame(bool empty);
    int indexInParent_ = -1;
    int iterating_ = 0;
    // The child order: sorted by (z, arrival); or sorted up to tailStart_, with
    // only the arrivals from there on to place (a merge, not a full sort); or
    // wholly unsorted after a reorder.
    bool reorderDirty_ = false;
    bool tailOnly_ = false;
    size_t tailStart_ = 0;
    int zOrder_ = 0;
    int tag_ = -1;
    uint64_t arrival_ = 0;
    std::string name_;

    int updateSlot_ = -1;
    int timerCount_ = 0;
    std::vector<RefPtr<Action>> actions_;
    bool inActionList_ = false;
};

inline constexpr int kNodeTagInvalid = -1;

// The node as a T when it is of T's kind (T::kNodeKind, which T's constructor
// sets and its subclasses keep), else null.
template <class T>
T* nodeCast(Node* n) {
    return n && n->getNodeKind() == T::kNodeKind ? static_cast<T*>(n) : nullptr;
}

}  // namespace eng
