/*
 * Keeps the list of nodes that have actions and gives each running action one frame per step.
 * Adding an action puts its node on the list once and starts the action at once, but it first
 * advances on a later frame. Removal only marks an action stopped while a step is running; the
 * marked ones are erased in the sweep that ends the step, so indexes stay valid throughout.
 */
#include "engine/actions/action.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace eng {

ActionManager& ActionManager::shared() {
    // Allocated and never deleted, so it outlives static objects whose destructors may still use
    // it.
    static ActionManager* m = new ActionManager;
    return *m;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    // An action added during step 7 is stamped 7 and skipped by that step; step 8 is the first to
    // advance it.
    action->addedFrame_ = frame_;
    action->stopped_ = false;
    target->actions_.emplace_back(action);
    if (!target->inActionList_) {
        target->inActionList_ = true;
        targets_.emplace_back(target);
    }
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action, Node* target) {
    if (!action || !target) return;
    for (auto& a : target->actions_) {
        if (a.get() == action && !a->stopped_) {
            a->stopped_ = true;
            a->stop();
            break;
        }
    }
    compactTarget(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (!target) return;
    for (auto& a : target->actions_) {
        if (a->getTag() == tag && !a->stopped_) {
            a->stopped_ = true;
            a->stop();
            break;
        }
    }
    compactTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target || target->actions_.empty()) return;
    // The size is read again on each pass, so an action added by a stop() call is stopped too. The
    // RefPtr keeps the current one alive if the vector reallocates.
    for (size_t i = 0; i < target->actions_.size(); ++i) {
        RefPtr<Action> a = target->actions_[i];
        if (a->stopped_) continue;
        a->stopped_ = true;
        a->stop();
    }
    compactTarget(target);
}

void ActionManager::compactTarget(Node* target) {
    // While stepping, stopped actions are swept at the end of the frame.
    if (stepping_) return;
    auto& v = target->actions_;
    v.erase(std::remove_if(v.begin(), v.end(), [](const RefPtr<Action>& a) { return a->stopped_; }), v.end());
}

void ActionManager::step(uint64_t frame) {
    frame_ = frame;
    stepping_ = true;
    // The count is taken up front, so nodes joining the list during this step wait for the next.
    const size_t n = targets_.size();
    for (size_t i = 0; i < n; ++i) {
        Node* target = targets_[i].get();
        if (target->paused_) continue;
        const size_t m = target->actions_.size();
        for (size_t j = 0; j < m; ++j) {
            Action* a = target->actions_[j].get();
            if (a->stopped_ || a->addedFrame_ >= frame) continue;
            RefPtr<Action> hold(a);
            int budget = 1;
            // The action may have been removed from inside its own advance; checking stopped_
            // again keeps stop() from running twice.
            if (a->advance(budget) && !a->stopped_) {
                a->stopped_ = true;
                a->stop();
            }
        }
    }
    stepping_ = false;
    // Sweep finished actions and let go of targets that have none left, in
    // place. Releasing may destroy nodes, so it happens after the list is whole.
    size_t w = 0;
    for (size_t i = 0; i < targets_.size(); ++i) {
        RefPtr<Node>& t = targets_[i];
        compactTarget(t.get());
        if (t->actions_.empty()) {
            t->inActionList_ = false;
            dropped_.push_back(std::move(t));
        } else {
            if (w != i) targets_[w] = std::move(t);
            ++w;
        }
    }
    targets_.resize(w);
    dropped_.clear();
}

// Empties the member list before releasing anything, so code run by a node's destructor sees no
// targets. The actions are dropped without a stop() call.
void ActionManager::reset() {
    std::vector<RefPtr<Node>> targets;
    targets.swap(targets_);
    for (auto& t : targets) {
        t->actions_.clear();
        t->inActionList_ = false;
    }
    frame_ = 0;
}

}  // namespace eng
