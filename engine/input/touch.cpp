/*
 * Routes touch events to listeners in two stages. A began event asks the listeners front to back
 * and notes the touch id in claimed_ of each one that accepts; later events go straight to those
 * claimants without another look at the scene. Both stages share touches_, which holds one Touch
 * per live id from began until ended or cancelled. While dispatching_ is above zero, removals only
 * mark listeners, and sweep() erases them once the outermost dispatch has finished.
 */
#include "engine/input/touch.h"

#include <algorithm>
#include <unordered_set>

#include "engine/director/director.h"
#include "engine/scene/node.h"

namespace eng {

TouchDispatcher& TouchDispatcher::shared() {
    // Allocated once and never deleted, so code running during static destruction can still reach
    // it.
    static TouchDispatcher* d = new TouchDispatcher;
    return *d;
}

void TouchDispatcher::addListener(TouchListener* listener, Node* node) {
    // A listener serves one node at a time: adding it again while it has a node does nothing.
    if (!listener || !node || listener->node_) return;
    listener->node_ = node;
    listener->removed_ = false;
    listeners_.emplace_back(listener);
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    if (!listener || listener->removed_) return;
    listener->removed_ = true;
    listener->node_ = nullptr;
    listener->claimed_.clear();
    // May release the last reference, so the listener must not be used after this.
    sweep();
}

void TouchDispatcher::removeListenersForNode(Node* node) {
    if (!node || listeners_.empty()) return;
    for (auto& l : listeners_) {
        if (l->node_ == node) {
            l->removed_ = true;
            l->node_ = nullptr;
        }
    }
    sweep();
}

void TouchDispatcher::removeListenersUnder(Node* root) {
    for (auto& l : listeners_) {
        // Climbs from the listener's node towards the top, so root's own listeners match as well
        // as those of its descendants.
        for (Node* n = l->node_; n; n = n->getParent()) {
            if (n == root) {
                l->removed_ = true;
                l->node_ = nullptr;
                break;
            }
        }
    }
    sweep();
}

void TouchDispatcher::removeAll() {
    for (auto& l : listeners_) {
        l->removed_ = true;
        l->node_ = nullptr;
    }
    sweep();
    touches_.clear();
}

void TouchDispatcher::sweep() {
    // touchBegan() and deliver() call this again after lowering the count, which picks up whatever
    // their handlers marked.
    if (dispatching_ > 0) return;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const RefPtr<TouchListener>& l) { return l->removed_; }),
                     listeners_.end());
}

Touch* TouchDispatcher::touchFor(int id, Vec2 location, bool begin) {
    for (auto& t : touches_) {
        if (t->id_ != id) continue;
        if (begin) {
            // A known id that begins again reuses its Touch, with all three points reset so that
            // the delta starts at zero.
            t->start_ = t->previous_ = t->location_ = location;
        } else {
            // Down at (10,10) and then a move to (14,10) leaves previous_ at (10,10), a delta of
            // (4,0).
            t->previous_ = t->location_;
            t->location_ = location;
        }
        return t.get();
    }
    // A move or end whose began was never recorded, for instance because events were blocked,
    // yields null and deliver() drops it.
    if (!begin) return nullptr;
    RefPtr<Touch> t = makeRef<Touch>();
    t->id_ = id;
    t->start_ = t->previous_ = t->location_ = location;
    touches_.push_back(t);
    return t.get();
}

namespace {
// Back-to-front drawing order of the nodes in `wanted`, found under root.
void collectInDrawOrder(Node* node, const std::unordered_set<Node*>& wanted, std::vector<Node*>& out) {
    auto children = node->getChildrenSnapshot();
    std::stable_sort(children.begin(), children.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    size_t i = 0;
    // Children with negative z are drawn before their parent, the rest after it: z values -1, 0
    // and 2 under P give -1, P, 0, 2.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectInDrawOrder(children[i], wanted, out);
    if (wanted.count(node)) out.push_back(node);
    for (; i < children.size(); ++i) collectInDrawOrder(children[i], wanted, out);
}
}  // namespace

std::vector<TouchListener*> TouchDispatcher::listenersFrontToBack() {
    std::vector<TouchListener*> result;
    Node* scene = Director::shared().getRunningScene();
    if (!scene || listeners_.empty()) return result;
    std::unordered_set<Node*> wanted;
    for (auto& l : listeners_) {
        // enabled_ is left to touchBegan(), which tests it just before each call, so a handler can
        // still switch off a listener behind it.
        if (!l->removed_ && l->node_ && l->node_->isRunning() && !l->node_->isPaused()) wanted.insert(l->node_);
    }
    if (wanted.empty()) return result;
    std::vector<Node*> order;
    collectInDrawOrder(scene, wanted, order);
    // Front-most first; listeners of one node in the order they were added.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        for (auto& l : listeners_) {
            if (l->node_ == *it && !l->removed_) result.push_back(l.get());
        }
    }
    return result;
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    if (blocked_) return;
    Touch* touch = touchFor(id, location, true);
    // Keeps the Touch alive if a handler calls removeAll(), which empties touches_.
    RefPtr<Touch> holdTouch(touch);
    // Drops claims left from an earlier touch with this id whose end never arrived; otherwise a
    // listener would get moves of a touch it did not accept.
    for (auto& l : listeners_) l->claimed_.erase(std::remove(l->claimed_.begin(), l->claimed_.end(), id), l->claimed_.end());
    ++dispatching_;
    auto order = listenersFrontToBack();
    std::vector<RefPtr<TouchListener>> hold(order.begin(), order.end());
    for (TouchListener* l : order) {
        if (l->removed_ || !l->enabled_ || !l->onTouchBegan) continue;
        if (l->onTouchBegan(touch)) {
            // The handler may have removed its own listener, which must not gain a claim then,
            // though its swallowing still counts.
            if (!l->removed_) l->claimed_.push_back(id);
            if (l->swallow_) break;
        }
    }
    --dispatching_;
    sweep();
}

void TouchDispatcher::deliver(int id, Vec2 location, Phase phase) {
    if (blocked_) return;
    Touch* touch = touchFor(id, location, false);
    if (!touch) return;
    RefPtr<Touch> holdTouch(touch);
    ++dispatching_;
    // Collected before any handler runs, in the order the listeners were added rather than front
    // to back.
    std::vector<RefPtr<TouchListener>> claimants;
    for (auto& l : listeners_) {
        if (!l->removed_ && std::find(l->claimed_.begin(), l->claimed_.end(), id) != l->claimed_.end()) claimants.push_back(l);
    }
    for (auto& l : claimants) {
        // An earlier claimant's handler may have removed this one.
        if (l->removed_) continue;
        // The claim ends before the handler runs and even for a disabled listener, which gets no
        // end event but keeps no stale claim.
        if (phase != Phase::Moved) l->claimed_.erase(std::remove(l->claimed_.begin(), l->claimed_.end(), id), l->claimed_.end());
        if (!l->enabled_) continue;
        auto& handler = phase == Phase::Moved ? l->onTouchMoved : phase == Phase::Ended ? l->onTouchEnded : l->onTouchCancelled;
        if (handler) handler(touch);
    }
    --dispatching_;
    sweep();
    if (phase != Phase::Moved) {
        touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [id](const RefPtr<Touch>& t) { return t->id_ == id; }),
                       touches_.end());
    }
}

void TouchDispatcher::touchMoved(int id, Vec2 location) { deliver(id, location, Phase::Moved); }
void TouchDispatcher::touchEnded(int id, Vec2 location) { deliver(id, location, Phase::Ended); }
void TouchDispatcher::touchCancelled(int id, Vec2 location) { deliver(id, location, Phase::Cancelled); }

}  // namespace eng
