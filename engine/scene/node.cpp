/*
 * The scene tree: nodes that own ordered children, place themselves relative to their parent, and
 * pass enter, exit, cleanup and drawing down the tree. Removing a child leaves a null slot in
 * children_, and the holes are closed and the order restored later, mostly from visit(), so loops
 * by index survive removals made in callbacks. Three pieces of bookkeeping must follow each change
 * of the child list: the index each child keeps, the live count, and parentChildren_, the number
 * of children that have children_ entries themselves. Actions and timers are kept by shared
 * managers, with the node as their target.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/base/release_pool.h"
#include "engine/input/touch.h"
#include "engine/scene/scheduler.h"

namespace eng {

namespace {
// Shared by all nodes, so no two arrivals get the same stamp and children of equal z keep the
// order in which they came.
uint64_t gArrivalCounter = 0;
constexpr float kDegToRad = 0.017453292519943295f;
}  // namespace

RefPtr<Node> Node::create() { return makeRef<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Children can outlive this node when something else holds them, so their back links are
    // cleared before the reference taken in addChild is given up. No exit or cleanup callbacks run
    // here.
    TouchDispatcher::shared().removeListenersForNode(this);
    for (Node* c : children_) {
        if (!c) continue;
        c->parent_ = nullptr;
        c->indexInParent_ = -1;
        c->release();
    }
}

// ---------------------------------------------------------------- hierarchy

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : -1); }
void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that already has a parent is left where it is; it must be removed there before it
    // can be added here.
    if (!child || child->parent_ || child == this) return;
    // children_ holds raw pointers, so this is the parent's reference; detachChild or the
    // destructor gives it back.
    child->retain();
    child->tag_ = tag;
    insertChild(child, zOrder);
    // Under a parent that is not running yet, the child enters later, together with the parent.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    child->zOrder_ = z;
    child->arrival_ = ++gArrivalCounter;
    child->parent_ = this;
    child->indexInParent_ = static_cast<int>(children_.size());
    // Must run before the push below, while the list still shows as empty. Null slots count as
    // entries here, so a list of holes is not empty until it is compacted.
    if (children_.empty()) childrenBecame(false);
    if (!child->children_.empty()) ++parentChildren_;
    // A new arrival goes to the end; it only needs placing if it breaks the
    // order, and then only it and the arrivals after it are merged in.
    if (!children_.empty() && !reorderDirty_) {
        // Walks back over holes to the last live child. With z values 0 and 5 in place, adding z 3
        // meets 5 > 3 and marks the tail as starting at slot 2. Later arrivals join that tail
        // without a check, since the order is already marked dirty.
        for (size_t i = children_.size(); i-- > 0;) {
            if (Node* last = children_[i]) {
                if (last->zOrder_ > z) {
                    reorderDirty_ = true;
                    tailOnly_ = true;
                    tailStart_ = children_.size();
                }
                break;
            }
        }
    }
    children_.push_back(child);
    ++liveChildren_;
    countTag(child, 1);
}

// Keeps a count per tag and, while it is known, the one child that has it. When two children share
// a tag and one leaves, the count is 1 but the remaining child is unknown, so getChildByTag
// searches once and stores it.
void Node::countTag(Node* child, int delta) {
    if (!tags_) tags_ = std::make_unique<std::unordered_map<int, TagEntry>>();
    TagEntry& e = (*tags_)[child->tag_];
    e.count += delta;
    if (delta > 0) {
        e.only = e.count == 1 ? child : nullptr;
    } else if (e.only == child || e.count != 1) {
        e.only = nullptr;  // found again by the next lookup
    }
}

void Node::setTag(int tag) {
    if (tag == tag_) return;
    // countTag reads the child's current tag, so the old one has to be uncounted before tag_
    // changes and the new one counted after.
    if (parent_) parent_->countTag(this, -1);
    tag_ = tag;
    if (parent_) parent_->countTag(this, 1);
}

Node* Node::getChildByTag(int tag) const {
    if (!tags_) return nullptr;
    auto it = tags_->find(tag);
    if (it == tags_->end() || it->second.count == 0) return nullptr;
    TagEntry& e = it->second;
    if (e.only) return e.only;
    // Reached when several children share the tag or the single holder is not known. With several,
    // the first in the current child order is returned.
    for (Node* c : children_) {
        if (c && c->tag_ == tag) {
            if (e.count == 1) e.only = c;
            return c;
        }
    }
    return nullptr;
}

// The copies hold references, so a caller can remove children while walking the result without any
// of them being destroyed.
std::vector<RefPtr<Node>> Node::getChildrenSnapshot() const {
    std::vector<RefPtr<Node>> out;
    out.reserve(liveChildren_);
    for (Node* c : children_) {
        if (c) out.emplace_back(c);
    }
    return out;
}

void Node::detachChild(Node* child, bool cleanup) {
    // The exit callbacks and cleanup run while the child is still linked, so they can still reach
    // its parent.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // Clearing the slot instead of erasing it keeps the other children's indexes right and lets a
    // loop in progress go on.
    children_[child->indexInParent_] = nullptr;
    if (!child->children_.empty()) --parentChildren_;
    countTag(child, -1);
    child->parent_ = nullptr;
    child->indexInParent_ = -1;
    --liveChildren_;
    // Keep it alive to the end of the frame: it may be running its own callback.
    ReleasePool::shared().hold(child);
    child->release();
    // Compacts only when more than half the slots are holes: of 40 slots, 19 live children trigger
    // it and 20 do not. It waits while iterating_ is raised, because compacting moves children to
    // other slots.
    if (iterating_ == 0 && children_.size() > 32 && liveChildren_ * 2 < children_.size()) compactChildren();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildren(bool cleanup) {
    // Keeps detachChild from compacting under this loop. The size is read again on each pass, so
    // children appended by exit callbacks are removed as well.
    ++iterating_;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (Node* c = children_[i]) detachChild(c, cleanup);
    }
    --iterating_;
    if (iterating_ == 0) compactChildren();
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        // Without a parent there is no order to mend; addChild(child) picks this value up later.
        zOrder_ = z;
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    // A reordered child counts as a new arrival among its z peers.
    child->arrival_ = ++gArrivalCounter;
    child->zOrder_ = zOrder;
    // The moved child may sit anywhere in the list, so the part before tailStart_ can no longer be
    // taken as sorted and the next sort covers the whole list.
    reorderDirty_ = true;
    tailOnly_ = false;
}

void Node::compactChildren() {
    if (liveChildren_ == children_.size()) return;
    size_t w = 0;
    size_t tail = children_.size();
    for (size_t i = 0; i < children_.size(); ++i) {
        // Carries the tail's start over to the new numbering. For slots A, null, B, C with the
        // tail at 3, two children have been kept when i reaches 3, so the tail now starts at 2.
        if (i == tailStart_) tail = w;
        Node* c = children_[i];
        if (!c) continue;
        c->indexInParent_ = static_cast<int>(w);
        children_[w++] = c;
    }
    children_.resize(w);
    tailStart_ = std::min(tail, w);
    // An already empty list returned at the top, so this reports the change to empty just once.
    if (w == 0) childrenBecame(true);
}

// This node's children_ went from empty to not, or back: its parent's count
// of children to go into follows.
void Node::childrenBecame(bool empty) {
    // A node without a parent has no count to correct; insertChild and detachChild look at its
    // children_ when it is linked or unlinked.
    if (!parent_) return;
    if (empty) {
        --parent_->parentChildren_;
    } else {
        ++parent_->parentChildren_;
    }
}

void Node::sortAllChildren() {
    // Sorting would move children under a loop in progress. The dirty flag stays set, so a later
    // call does the work.
    if (iterating_ != 0) return;
    compactChildren();
    if (!reorderDirty_) return;
    // (z, arrival) is a total order, so any sort gives the one same order.
    const auto before = [](const Node* a, const Node* b) {
        if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
        return a->arrival_ < b->arrival_;
    };
    // Only arrivals since the order broke are out of place: they are sorted by themselves and
    // merged into the sorted front, which is cheaper than sorting a long list again.
    if (tailOnly_ && tailStart_ <= children_.size()) {
        const auto mid = children_.begin() + static_cast<long>(tailStart_);
        std::sort(mid, children_.end(), before);
        std::inplace_merge(children_.begin(), mid, children_.end(), before);
    } else {
        std::sort(children_.begin(), children_.end(), before);
    }
    // detachChild clears the slot named by indexInParent_, so a stale index would drop the wrong
    // child.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->indexInParent_ = static_cast<int>(i);
    reorderDirty_ = false;
    tailOnly_ = false;
}

// ---------------------------------------------------------------- geometry

void Node::setContentSize(const Size& s) { contentSize_ = s; }
void Node::setAnchorPoint(const Vec2& a) { anchorPoint_ = a; }

uint8_t Node::getDisplayedOpacity() const {
    float o = opacity_;
    // Climbs only as long as each ancestor cascades; the first that does not ends the chain, even
    // if nodes above it do. An opacity of 128 under a cascading parent of 128 gives 64.25,
    // returned as 64.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) o = o * p->opacity_ / 255.0f;
    return static_cast<uint8_t>(o);
}

Color3B Node::getDisplayedColor() const {
    float r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255.0f;
        g = g * p->color_.g / 255.0f;
        b = b * p->color_.b / 255.0f;
    }
    return Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

AffineTransform Node::nodeToParentTransform() const {
    // Translate to the position, turn clockwise, scale, then move the anchor to the origin.
    Vec2 anchor = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // Adding the anchor back puts the lower-left corner of an unscaled, unturned node at its
    // position. Scaling and turning still pivot on the anchor.
    if (ignoreAnchorForPosition_) {
        x += anchor.x;
        y += anchor.y;
    }
    // Rotation is in clockwise degrees, while cos and sin turn counter-clockwise with y up, hence
    // the minus.
    float rad = -rotation_ * kDegToRad;
    float c = 1, s = 0;
    if (rotation_ != 0) {
        c = std::cos(rad);
        s = std::sin(rad);
    }
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    // Chosen so that the anchor lands on the position: with anchor (10, 10), scale 2 and position
    // (100, 50), the translation is (80, 30), and 80 + 2 * 10 = 100.
    t.tx = x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through the node's own transform first and
    // the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
    AffineTransform t = nodeToParentTransform();
    // A turned or mirrored node can have any corner as its extreme, so all four are mapped. The
    // box is in the parent's space and covers this node's content size only, not its children.
    Vec2 p[4] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}), t.apply({0, contentSize_.height}),
                 t.apply({contentSize_.width, contentSize_.height})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// ---------------------------------------------------------------- lifecycle

void Node::onEnter() {
    // The node is marked running and resumed before its children enter, so parents come before
    // children.
    running_ = true;
    resume();
    forEachChild([](Node* c) { c->onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    forEachChild([](Node* c) { c->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node* c) { c->onExitTransitionDidStart(); });
}

void Node::onExit() {
    pause();
    running_ = false;
    forEachChild([](Node* c) { c->onExit(); });
}

void Node::cleanup() {
    // Goes through the whole subtree. A removal that passes cleanup as false skips this, and
    // leaves the actions and timers registered.
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild([](Node* c) { c->cleanup(); });
}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    ActionManager::shared().addAction(action, this);
    return action;
}

void Node::stopAllActions() { ActionManager::shared().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { ActionManager::shared().removeAction(action, this); }
void Node::stopActionByTag(int tag) { ActionManager::shared().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    for (const auto& a : actions_) {
        // A stopped action can still be in the list, so it is passed over here and in the count
        // below.
        if (a->getTag() == tag && !a->isStopped()) return a.get();
    }
    return nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const auto& a : actions_) n += a->isStopped() ? 0 : 1;
    return n;
}

// ---------------------------------------------------------------- scheduling

void Node::update(float) {}
void Node::scheduleUpdate() { Scheduler::shared().scheduleUpdate(this); }
void Node::unscheduleUpdate() { Scheduler::shared().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval, unsigned repeat,
                    float delay) {
    Scheduler::shared().schedule(this, std::move(fn), key, interval, repeat, delay);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    Scheduler::shared().scheduleOnce(this, std::move(fn), key, delay);
}

void Node::unschedule(const std::string& key) { Scheduler::shared().unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const { return Scheduler::shared().isScheduled(this, key); }

void Node::unscheduleAllCallbacks() {
    // The per-frame update and the keyed timers are separate registrations, so both have to be
    // dropped.
    unscheduleUpdate();
    Scheduler::shared().unscheduleAllTimers(this);
}

// Only sets a flag; actions and timers stay registered, so resume() has nothing to restore.
void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

// ---------------------------------------------------------------- visit

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                 Color3B parentColor) {
    // Hides the whole subtree, whose child order is then left alone until it is visible again.
    if (!visible_) return;
    sortAllChildren();
    if (!renderer) {
        // Headless runs keep the child order of every visible subtree current,
        // exactly as a drawn frame would.
        // A childless node has no order to keep: most of a dense field.
        if (parentChildren_ == 0) return;
        for (size_t i = 0; i < children_.size(); ++i) {
            Node* c = children_[i];
            // Only children with entries of their own are entered. The transform, opacity and
            // colour are passed on unchanged, as nothing is drawn.
            if (c && !c->children_.empty()) c->visit(nullptr, parentTransform, parentOpacity, parentColor);
        }
        return;
    }
    AffineTransform t = parentTransform.concat(nodeToParentTransform());
    uint8_t opacity = opacity_;
    Color3B color = color_;
    // parentOpacity already includes the ancestors, so one multiplication per level is enough. The
    // result is cut to a whole number at each level, whereas getDisplayedOpacity cuts once at the
    // end.
    if (parent_ && parent_->cascadeOpacity_) opacity = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    if (parent_ && parent_->cascadeColor_) {
        color = Color3B(static_cast<uint8_t>(color_.r * parentColor.r / 255),
                        static_cast<uint8_t>(color_.g * parentColor.g / 255),
                        static_cast<uint8_t>(color_.b * parentColor.b / 255));
    }
    size_t i = 0;
    // Children with negative z are drawn before the node, so they appear behind it: z values -1, 0
    // and 2 give -1, the node, 0, 2. The null tests matter because sortAllChildren leaves holes in
    // place while iterating_ is raised.
    for (; i < children_.size() && (!children_[i] || children_[i]->zOrder_ < 0); ++i) {
        if (children_[i]) children_[i]->visit(renderer, t, opacity, color);
    }
    draw(renderer, t, opacity, color);
    for (; i < children_.size(); ++i) {
        if (children_[i]) children_[i]->visit(renderer, t, opacity, color);
    }
}

void Node::draw(Renderer*, const AffineTransform&, uint8_t, Color3B) {}

}  // namespace eng
