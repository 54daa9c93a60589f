/*
 * Checks when the director carries out scene changes and what keeps running meanwhile. Requests
 * such as replaceScene, pushScene and popScene are only noted when called; the next step carries
 * them out before it updates the scene then running. Scenes that count their updates show which of
 * them were live, and a shared log shows the order in which they are destroyed. The last test
 * needs no director and checks the arithmetic of the tiled fade.
 */
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/director/transition.h"
#include "engine_test_util.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::UpdateNode;

namespace {
// A scene that counts its updates and notes when it is destroyed.
struct CountingScene : Scene {
    int updates = 0;
    // Not owned. The vector must outlive the scene, or this must be set to null first, because the
    // destructor writes to it.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void update(float) override { ++updates; }
    ~CountingScene() override {
        if (log) log->push_back("destroy " + name);
    }
};
RefPtr<CountingScene> makeScene(std::vector<std::string>* log, const std::string& name) {
    RefPtr<CountingScene> s = makeRef<CountingScene>();
    s->log = log;
    s->name = name;
    // Without this the scene's update is not called and its counter stays at 0.
    s->scheduleUpdate();
    return s;
}
}  // namespace

TEST_F(EngineTest, SceneChangesTakeEffectAtTheStartOfTheNextFrame) {
    auto next = makeScene(nullptr, "next");
    Director::shared().replaceScene(next);
    EXPECT_EQ(Director::shared().getRunningScene(), scene.get());
    step();
    EXPECT_EQ(Director::shared().getRunningScene(), next.get());
    // The new scene is updated in the same step that swaps it in, so the change costs no empty
    // frame.
    EXPECT_EQ(next->updates, 1);
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(EngineTest, PushFreezesTheSceneBelowAndPopResumesIt) {
    auto below = makeScene(nullptr, "below");
    RefPtr<Node> mover = Node::create();
    below->addChild(mover);
    // 60 points in 60 steps is one point a frame, so the position below reads directly as the
    // number of frames the mover has lived through.
    mover->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    int timer = 0;
    // An interval of 0 fires once a frame, which lets the timer be compared with the update count.
    mover->schedule([&](float) { ++timer; }, "t", 0.0f);
    Director::shared().replaceScene(below);
    step(10);
    float x = mover->getPositionX();
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_EQ(below->updates, 10);

    auto menu = makeScene(nullptr, "menu");
    Director::shared().pushScene(menu);
    step(25);
    EXPECT_EQ(Director::shared().getRunningScene(), menu.get());
    EXPECT_EQ(Director::shared().getSceneStackSize(), 2u);
    // Action, update and timer all stand at 10 after 25 steps under the menu; none of them may
    // catch up on those frames later.
    EXPECT_FLOAT_EQ(mover->getPositionX(), x);
    EXPECT_EQ(below->updates, 10);
    EXPECT_EQ(timer, 10);

    Director::shared().popScene();
    step(5);
    EXPECT_EQ(Director::shared().getRunningScene(), below.get());
    EXPECT_FLOAT_EQ(mover->getPositionX(), 15);  // carries on exactly where it stood
    EXPECT_EQ(below->updates, 15);
    EXPECT_EQ(timer, 15);
    EXPECT_FALSE(menu->isRunning());
}

TEST_F(EngineTest, ReplacingTheWholeStackBuildsTheNewSceneFirst) {
    std::vector<std::string> log;
    {
        // The inner block drops the test's references at its end, so from then on the scenes'
        // lifetime rests with the director and the log shows when it lets go.
        auto game = makeScene(&log, "game");
        Director::shared().replaceScene(game);
        step();
        auto pause = makeScene(&log, "pause");
        Director::shared().pushScene(pause);
        step();
        // "Do it all over again": the new game is built while the old one still exists.
        auto fresh = makeScene(&log, "fresh");
        log.push_back("built fresh");
        Director::shared().replaceAllScenes(fresh);
    }
    // The request is still waiting, so neither old scene has been destroyed yet.
    EXPECT_EQ(log, (std::vector<std::string>{"built fresh"}));
    step();
    EXPECT_EQ(Director::shared().getSceneStackSize(), 1u);
    // The stack is taken down from the top: the pushed scene goes before the one under it.
    EXPECT_EQ(log, (std::vector<std::string>{"built fresh", "destroy pause", "destroy game"}));
    auto* running = dynamic_cast<CountingScene*>(Director::shared().getRunningScene());
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->name, "fresh");
    EXPECT_EQ(running->updates, 1);
    // The log is a local variable and this scene is still running when the test returns, so its
    // destructor must not write there.
    running->log = nullptr;
}

TEST_F(EngineTest, StoppedAnimationFreezesEverything) {
    RefPtr<UpdateNode> n = makeRef<UpdateNode>();
    scene->addChild(n);
    n->scheduleUpdate();
    Director::shared().stopAnimation();
    step(10);
    EXPECT_EQ(n->updates, 0);
    Director::shared().startAnimation();
    step(10);
    // The 10 steps spent stopped are not made up: the count is 10, not 20.
    EXPECT_EQ(n->updates, 10);
}

TEST_F(EngineTest, TiledFadeRunsBothScenesAndBlocksTouch) {
    auto next = makeScene(nullptr, "next");
    // Both scenes' listeners add to this one counter, so a zero during the fade covers the
    // outgoing and the incoming scene.
    int touches = 0;
    auto listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*) { ++touches; return true; };
    TouchDispatcher::shared().addListener(listener, next);
    auto oldScene = makeScene(nullptr, "old");
    auto oldListener = TouchListener::create();
    oldListener->onTouchBegan = [&](Touch*) { ++touches; return true; };
    TouchDispatcher::shared().addListener(oldListener, oldScene);
    Director::shared().replaceScene(oldScene);
    step();

    Director::shared().replaceScene(TransitionTiledFade::create(0.5f, next));
    step();
    ASSERT_TRUE(Director::shared().isInTransition());
    // With the step above this makes 29 frames, one short of the 30 the fade lasts, so taps are
    // tried almost to its end.
    for (int i = 0; i < 14; ++i) {
        runner->tap(frame() + 1, Vec2(100, 100));
        step(2);
    }
    EXPECT_TRUE(Director::shared().isInTransition());
    EXPECT_EQ(touches, 0);
    EXPECT_GE(oldScene->updates, 28);  // the outgoing scene keeps running under the fade
    EXPECT_GE(next->updates, 28);
    runner->stepUntil([] { return !Director::shared().isInTransition(); }, 100);
    EXPECT_EQ(Director::shared().getRunningScene(), next.get());
    EXPECT_FALSE(oldScene->isRunning());
    runner->tap(frame() + 1, Vec2(100, 100));
    step(2);
    // Touches get through again once the fade is over, and the single tap is counted once.
    EXPECT_EQ(touches, 1);
}

TEST(TiledFade, FrontSweepsFromTopRightToBottomLeft) {
    using T = TransitionTiledFade;
    // The far corner is right + top = 18 steps away from tile (0, 0), the 18 used in the formula
    // below.
    const int right = T::kColumns - 1, top = T::kRows - 1;
    EXPECT_EQ(T::tileFade(right, top, 0), 0);
    // The corner tile starts at once and takes a quarter of the time: 0.2 / 0.25 = 0.8.
    EXPECT_GT(T::tileFade(right, top, 0.2f), 0.5f);
    // The last tile starts at 0.75, so it hasn't begun at 0.2 and is just done at 1.
    EXPECT_EQ(T::tileFade(0, 0, 0.2f), 0);
    EXPECT_EQ(T::tileFade(0, 0, 1), 1);
    EXPECT_EQ(T::tileFade(right, top, 0.5f), 1);  // a tile that has gone stays at 1
    // Tile (4, 6) is 8 of 18 steps from the top-right corner: it starts at
    // 8/18 of three quarters and takes a quarter.
    EXPECT_FLOAT_EQ(T::tileFade(4, 6, 0.4f), (0.4f - 8.0f / 18 * 0.75f) / 0.25f);
    // Along the diagonal the top-right tiles are always at least as far gone.
    for (float p = 0; p <= 1; p += 0.05f) {
        EXPECT_GE(T::tileFade(right, top, p), T::tileFade(4, 6, p));
        EXPECT_GE(T::tileFade(4, 6, p), T::tileFade(0, 0, p));
    }
}
