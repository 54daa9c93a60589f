#include <vector>

#include "engine/scene/sprite.h"
#include "engine_test_util.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::UpdateNode;

namespace {
std::vector<int> tagsOf(Node* parent) {
    std::vector<int> tags;
    parent->forEachChild([&](Node* c) { tags.push_back(c->getTag()); });
    return tags;
}
}  // namespace

TEST_F(EngineTest, ChildOrderIsSettledByTheVisitNotByAdd) {
    RefPtr<Node> parent = Node::create();
    scene->addChild(parent);
    parent->addChild(Node::create(), 5, 1);
    parent->addChild(Node::create(), 0, 2);
    parent->addChild(Node::create(), 5, 3);
    parent->addChild(Node::create(), -1, 4);
    // Until the next visit, children keep their arrival order.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{1, 2, 3, 4}));
    step();
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 2, 1, 3}));
    // A late arrival goes to the end until the next frame, whatever its z.
    parent->addChild(Node::create(), -5, 5);
    parent->removeChildByTag(2);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{4, 1, 3, 5}));
    EXPECT_EQ(parent->getChildrenCount(), 4u);
    step();
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{5, 4, 1, 3}));
    // Reordering counts as a new arrival among equal z.
    parent->getChildByTag(1)->setLocalZOrder(5);
    step();
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{5, 4, 3, 1}));
}

// A headless frame goes only into children that have children of their own;
// a node that gains, loses or regains children, or moves to another parent,
// must still have its children put in order by the next frame.
TEST_F(EngineTest, HeadlessFramesOrderTheChildrenOfEveryDepth) {
    RefPtr<Node> layer = Node::create();
    scene->addChild(layer);
    RefPtr<Node> holder = Node::create();  // childless when it arrives
    layer->addChild(holder);
    for (int i = 0; i < 40; ++i) layer->addChild(Node::create(), 1, 100 + i);  // a childless crowd
    step();
    holder->addChild(Node::create(), 3, 1);
    holder->addChild(Node::create(), 1, 2);
    step();
    EXPECT_EQ(tagsOf(holder), (std::vector<int>{2, 1}));
    // Emptied, then given children again: still gone into.
    holder->removeAllChildren();
    step();
    holder->addChild(Node::create(), 2, 3);
    holder->addChild(Node::create(), 0, 4);
    step();
    EXPECT_EQ(tagsOf(holder), (std::vector<int>{4, 3}));
    // A grandchild that gains children while its parent already has some.
    RefPtr<Node> inner = Node::create();
    holder->addChild(inner, 5, 5);
    step();
    inner->addChild(Node::create(), 9, 6);
    inner->addChild(Node::create(), -9, 7);
    step();
    EXPECT_EQ(tagsOf(inner), (std::vector<int>{7, 6}));
    // Moved, with its children, to a parent that had none with children.
    inner->removeFromParent(false);
    RefPtr<Node> other = Node::create();
    scene->addChild(other);
    other->addChild(inner);
    inner->addChild(Node::create(), -20, 8);
    holder->addChild(Node::create(), -1, 9);
    step();
    EXPECT_EQ(tagsOf(inner), (std::vector<int>{8, 7, 6}));
    EXPECT_EQ(tagsOf(holder), (std::vector<int>{9, 4, 3}));
    // Children removed down to holes only, then a new one out of order.
    holder->removeChildByTag(3);
    holder->removeChildByTag(4);
    holder->removeChildByTag(9);
    holder->addChild(Node::create(), 7, 10);
    holder->addChild(Node::create(), 6, 11);
    step();
    EXPECT_EQ(tagsOf(holder), (std::vector<int>{11, 10}));
}

TEST_F(EngineTest, GetChildByTagReturnsFirstMatchAndRemoveByTagRemovesOne) {
    RefPtr<Node> a = Node::create(), b = Node::create();
    scene->addChild(a, 2, 9);
    scene->addChild(b, 1, 9);
    EXPECT_EQ(scene->getChildByTag(9), a.get());
    step();
    EXPECT_EQ(scene->getChildByTag(9), b.get());
    scene->removeChildByTag(9);
    EXPECT_EQ(scene->getChildByTag(9), a.get());
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(scene->getChildByTag(12345), nullptr);
}

TEST_F(EngineTest, WalkingChildrenWhileAddingAndRemovingIsSafe) {
    for (int i = 0; i < 100; ++i) scene->addChild(Node::create(), 0, i);
    std::vector<int> seen;
    scene->forEachChild([&](Node* c) {
        seen.push_back(c->getTag());
        if (c->getTag() % 2 == 0) {
            scene->removeChildByTag(c->getTag() + 1);  // a later sibling goes before its turn
            c->removeFromParent();                      // and the node itself
        }
        scene->addChild(Node::create(), 0, 1000 + c->getTag());  // not visited in this walk
    });
    EXPECT_EQ(seen.size(), 50u);
    for (int t : seen) EXPECT_EQ(t % 2, 0);
    EXPECT_EQ(scene->getChildrenCount(), 50u);
    step();
    EXPECT_EQ(scene->getChildrenCount(), 50u);
    EXPECT_EQ(scene->getChildByTag(1000)->getTag(), 1000);
}

TEST_F(EngineTest, NodeRemovingItselfInItsOwnUpdateSurvivesTheCallback) {
    RefPtr<UpdateNode> n = makeRef<UpdateNode>();
    bool destroyedTooEarly = false;
    struct Watch : Node {
        bool* flag;
        bool* inCallback;
        ~Watch() override {
            if (*inCallback) *flag = true;
        }
    };
    bool inCallback = false;
    RefPtr<Watch> child = makeRef<Watch>();
    child->flag = &destroyedTooEarly;
    child->inCallback = &inCallback;
    n->addChild(child);
    n->onUpdate = [&](UpdateNode* self) {
        inCallback = true;
        self->removeFromParent();
        self->setTag(77);  // still a live object
        inCallback = false;
    };
    scene->addChild(n);
    n->scheduleUpdate();
    child = nullptr;
    n = nullptr;  // the scene holds the only reference now
    step();
    EXPECT_FALSE(destroyedTooEarly);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    step();  // removed with cleanup: no more updates, nothing left to crash on
}

TEST_F(EngineTest, TransformsFollowAnchorScaleAndClockwiseRotation) {
    RefPtr<Sprite> s = Sprite::create();
    s->setContentSize(Size(40, 20));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    s->setPosition(100, 200);
    EXPECT_NEAR(s->convertToWorldSpace({0, 0}).x, 80, 1e-4);
    EXPECT_NEAR(s->convertToWorldSpace({0, 0}).y, 190, 1e-4);
    s->setRotation(90);  // clockwise: the node's +x points down the screen
    Vec2 right = s->convertToWorldSpace({40, 10});
    EXPECT_NEAR(right.x, 100, 1e-3);
    EXPECT_NEAR(right.y, 180, 1e-3);
    s->setRotation(0);
    s->setScale(-2, 0);  // negative and zero scales are legal
    Vec2 p = s->convertToWorldSpace({40, 20});
    EXPECT_NEAR(p.x, 60, 1e-4);
    EXPECT_NEAR(p.y, 200, 1e-4);

    RefPtr<Layer> layer = Layer::create();  // placed by its corner, turns about its centre
    layer->setPosition(10, 20);
    EXPECT_NEAR(layer->convertToWorldSpace({0, 0}).x, 10, 1e-4);
    layer->setRotation(180);
    EXPECT_NEAR(layer->convertToWorldSpace({160, 240}).x, 170, 1e-3);
    EXPECT_NEAR(layer->convertToWorldSpace({0, 0}).y, 500, 1e-3);
}

TEST_F(EngineTest, OpacityCascadesOnlyWhereEnabled) {
    RefPtr<Node> parent = Node::create(), child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(200);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
}

namespace {
struct KindA : Node {
    static constexpr int kNodeKind = 7;
    KindA() { setNodeKind(kNodeKind); }
};
struct KindASub : KindA {};
struct KindB : Node {
    static constexpr int kNodeKind = 8;
    KindB() { setNodeKind(kNodeKind); }
};
}  // namespace

TEST(NodeKind, NodeCastFindsTheKindAndItsSubclassesOnly) {
    RefPtr<Node> plain = Node::create();
    RefPtr<Node> a = makeRef<KindA>(), sub = makeRef<KindASub>(), b = makeRef<KindB>();
    struct Case { Node* n; bool isA, isB; };
    for (Case c : {Case{a.get(), true, false}, {sub.get(), true, false}, {b.get(), false, true},
                   {plain.get(), false, false}, {nullptr, false, false}}) {
        EXPECT_EQ(nodeCast<KindA>(c.n) != nullptr, c.isA) << (c.n ? c.n->getNodeKind() : -1);
        EXPECT_EQ(nodeCast<KindB>(c.n) != nullptr, c.isB) << (c.n ? c.n->getNodeKind() : -1);
        if (c.isA) {
            EXPECT_EQ(nodeCast<KindA>(c.n), dynamic_cast<KindA*>(c.n));
        }
    }
}

TEST_F(EngineTest, ChildByTagFollowsAddsRemovalsRetagsAndTheChildOrder) {
    // The first child with the tag in (z, arrival) order, through every change
    // that can alter the answer: a tag that is unique, shared, absent, moved.
    RefPtr<Node> parent = Node::create();
    scene->addChild(parent);
    RefPtr<Node> a = Node::create(), b = Node::create(), c = Node::create();
    parent->addChild(a, 5, 1);
    EXPECT_EQ(parent->getChildByTag(1), a.get());
    EXPECT_EQ(parent->getChildByTag(2), nullptr);
    parent->addChild(b, 3, 1);  // a lower z: first once the order is settled
    step();
    EXPECT_EQ(parent->getChildByTag(1), b.get());
    parent->removeChild(b);
    EXPECT_EQ(parent->getChildByTag(1), a.get());
    a->setTag(2);
    EXPECT_EQ(parent->getChildByTag(1), nullptr);
    EXPECT_EQ(parent->getChildByTag(2), a.get());
    parent->addChild(c, 9, 2);
    c->setTag(1);
    EXPECT_EQ(parent->getChildByTag(1), c.get());
    c->setTag(2);
    EXPECT_EQ(parent->getChildByTag(2), a.get());
    a->setLocalZOrder(10);
    step();
    EXPECT_EQ(parent->getChildByTag(2), c.get());
    parent->removeChild(c);
    EXPECT_EQ(parent->getChildByTag(2), a.get());
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildByTag(2), nullptr);
    // Out of the parent, a retag concerns nobody; back in, it counts again.
    a->setTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    parent->addChild(a);
    EXPECT_EQ(parent->getChildByTag(7), a.get());
}
