#pragma once
// Actions change a node over whole frames. Each step gives a running action one
// frame; an action of n frames applies progress k/n on its k-th step, so a
// 0.5 s fade (30 frames) completes on its 30th step. Instant actions take no
// frame: in a sequence they run in the same step as the action before them.
#include <cstdint>
#include <vector>

#include "engine/base/ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called once the action is done or removed.
    virtual void stop() {}
    // Gives the action up to `budget` frames (0 or 1) and takes what it used.
    // Returns true once the action is done.
    virtual bool advance(int& budget) = 0;
    // The action's length in frames (0 for instant actions).
    virtual int durationFrames() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    bool isStopped() const { return stopped_; }

protected:
    Node* target_ = nullptr;

private:
    friend class ActionManager;
    int tag_ = kInvalidTag;
    bool stopped_ = false;
    uint64_t addedFrame_ = 0;
};

// Steps the actions of every node, once per frame, before the node updates.
class ActionManager {
public:
    static ActionManager& shared();

    void addAction(Action* action, Node* target);
    void removeAction(Action* action, Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);

    void step(uint64_t frame);
    void reset();
    size_t targetCount() const { return targets_.size(); }

    // The frame now being stepped (actions added during it start on the next).
    uint64_t currentFrame() const { return frame_; }

private:
    void compactTarget(Node* target);
    std::vector<RefPtr<Node>> targets_;
    std::vector<RefPtr<Node>> dropped_;  // reused every frame
    uint64_t frame_ = 0;
    bool stepping_ = false;
};

}  // namespace eng
