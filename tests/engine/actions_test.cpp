/*
 * Runs actions on nodes one simulated frame at a time and checks both the end state and the frame
 * on which things happen. The tests attach nodes to the fixture's scene, hand them actions with
 * runAction, advance with step and then read node properties or a log filled by callbacks.
 * Expected numbers rest on 60 frames a second, so 0.5 s is 30 steps. An action takes its first
 * step on the frame after runAction, which is why an instant callback logs 1 and not 0.
 */
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "engine_test_util.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::UpdateNode;

TEST_F(EngineTest, SequenceStepsFrameByFrame) {
    // The stage-title idiom: fade in 0.8 s, wait 0.2 s, move over 0.42 s.
    RefPtr<Sprite> s = Sprite::create();
    s->setOpacity(0);
    s->setPosition(16, 300);
    scene->addChild(s);
    std::vector<uint64_t> done;
    // Logged frames are counted from here, so the expected values don't depend on how many frames
    // ran before the test.
    uint64_t start = frame();
    s->runAction(Sequence::create({FadeIn::create(0.8f), CallFunc::create([&] { done.push_back(frame() - start); }),
                                   DelayTime::create(0.2f), CallFunc::create([&] { done.push_back(frame() - start); }),
                                   MoveTo::create(0.42f, Vec2(16, 60)),
                                   CallFunc::create([&] { done.push_back(frame() - start); })}));
    step(24);
    // Halfway through the 48-step fade: 255 * 24 / 48 is 127.5, and the fraction is cut off.
    EXPECT_EQ(s->getOpacity(), 127);
    step(24);
    EXPECT_EQ(s->getOpacity(), 255);
    step(100);
    // The fade takes 48 steps and the wait 12 more. The move is 25.2 frames long yet ends on 85,
    // so the part frame costs no extra step. A callback fires in the same step that finishes the
    // action before it, so no frame is lost between members of a sequence.
    EXPECT_EQ(done, (std::vector<uint64_t>{48, 60, 85}));
    EXPECT_EQ(s->getPosition(), Vec2(16, 60));
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}

TEST_F(EngineTest, FadeCompletesOnItsLastStepAndActionsRunBeforeUpdates) {
    RefPtr<UpdateNode> n = makeRef<UpdateNode>();
    scene->addChild(n);
    std::vector<int> seenByUpdate;
    n->onUpdate = [&](UpdateNode* self) { seenByUpdate.push_back(self->getOpacity()); };
    n->scheduleUpdate();
    n->runAction(FadeOut::create(0.5f));
    // One step short of the 30, about 255 / 30 = 8.5 of the opacity is still left.
    step(29);
    EXPECT_GT(n->getOpacity(), 0);
    step();
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(seenByUpdate.back(), 0);  // the update of frame 30 already sees the finished fade
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(EngineTest, TimedActionsTable) {
    // One row of the table: make builds the action when its case runs, and check holds the end
    // state expected of a node that started at (100, 100).
    struct Case {
        const char* name;
        std::function<RefPtr<FiniteTimeAction>()> make;
        std::function<void(Node*)> check;
    };
    // Relative actions add to the start, so MoveBy (30, -60) ends at (130, 40) and three repeats
    // of 5 end at x = 115. RotateBy is expected to keep the full -720 and not wrap it to 0.
    std::vector<Case> cases = {
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(30, -60)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(130, 40)); }},
        {"ScaleTo per axis", [] { return ScaleTo::create(0.5f, 2, -1); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 2); EXPECT_FLOAT_EQ(n->getScaleY(), -1); }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 3); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleY(), 3); }},
        {"RotateTo", [] { return RotateTo::create(0.5f, -10); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -10); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, -720); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -720); }},
        {"TintTo", [] { return TintTo::create(0.5f, 98, 252, 36); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(98, 252, 36)); }},
        {"Blink restores visibility", [] { return Blink::create(1.8f, 5); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Spawn lasts as long as its longest", [] { return Spawn::create({FadeTo::create(0.1f, 7), MoveBy::create(0.5f, Vec2(1, 1))}); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 7); EXPECT_EQ(n->getPosition(), Vec2(101, 101)); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, Vec2(5, 0)), 3); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(115, 100)); }},
        {"Hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"Ease keeps the end point", [] { return EaseAction::create(MoveTo::create(0.5f, Vec2(0, 0)), EaseAction::Curve::InOut); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0, 0)); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Sprite> n = Sprite::create();
        n->setPosition(100, 100);
        n->setRotation(0);
        scene->addChild(n);
        n->runAction(c.make());
        step(29);
        // Together 229 steps, which outlast the longest case, the 1.8 s blink of 108 steps. The
        // surplus also shows that a finished action leaves the end state alone.
        step(200);
        c.check(n.get());
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

TEST_F(EngineTest, BlinkTogglesVisibilityWhileItRuns) {
    RefPtr<Node> n = Node::create();
    scene->addChild(n);
    n->runAction(Blink::create(1.0f, 2));  // 60 frames, two on-off cycles
    int hidden = 0;
    // Stops one step before the end, because step 60 restores visibility and is checked by itself
    // below.
    for (int i = 0; i < 59; ++i) {
        step();
        hidden += n->isVisible() ? 0 : 1;
    }
    // Half of the 60 frames are hidden; the slack of 2 leaves open on which exact frame a toggle
    // falls.
    EXPECT_NEAR(hidden, 30, 2);
    step();
    EXPECT_TRUE(n->isVisible());
}

TEST_F(EngineTest, RepeatForeverRunsOneLapPerIntervalUntilStopped) {
    RefPtr<Node> n = Node::create();
    scene->addChild(n);
    std::vector<uint64_t> calls;
    uint64_t start = frame();
    Action* a = n->runAction(RepeatForever::create(
        Sequence::create({CallFunc::create([&] { calls.push_back(frame() - start); }), DelayTime::create(1.0f)})));
    step(130);
    // The callback takes no time and the delay takes 60 steps, so laps begin at 1, 61 and 121. The
    // next would be due at 181, after the stop at 130.
    EXPECT_EQ(calls, (std::vector<uint64_t>{1, 61, 121}));
    n->stopAction(a);
    step(100);
    EXPECT_EQ(calls.size(), 3u);
    // An instant lap runs once a step, never in a loop within one step.
    int instant = 0;
    n->runAction(RepeatForever::create(CallFunc::create([&] { ++instant; })));
    step(10);
    EXPECT_EQ(instant, 10);
}

TEST_F(EngineTest, RemoveSelfAndStoppingFromCallbacks) {
    RefPtr<Node> n = Node::create();
    scene->addChild(n, 0, 5);
    // Removal falls on step 6. The second sequence given to this node runs alongside and fires its
    // callback on step 3, so both happen within the 10 steps below.
    n->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create()}));
    RefPtr<Node> other = Node::create();
    scene->addChild(other);
    other->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    // A callback of one node stops another node's actions mid-frame.
    n->runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] { other->stopAllActions(); })}));
    // The test lets go of its own reference, so the node is removed from inside its own action
    // with no local variable holding it.
    n = nullptr;
    step(10);
    EXPECT_EQ(scene->getChildByTag(5), nullptr);
    float x = other->getPositionX();
    // The move did run before it was stopped; without this check, an action that never started
    // would pass the comparison below too.
    EXPECT_GT(x, 0);
    step(10);
    EXPECT_EQ(other->getPositionX(), x);
}

TEST_F(EngineTest, ActionsAddedOrStoppedMidFrameWaitForTheNextStep) {
    // A boss's callback starts a familiar's action and stops another's in the
    // same frame: the new one first steps on the next frame, the stopped one
    // does not step again, not even later in that frame.
    RefPtr<Node> boss = Node::create();
    RefPtr<Node> familiar = Node::create();
    RefPtr<Node> doomed = Node::create();
    scene->addChild(boss);
    scene->addChild(familiar);
    scene->addChild(doomed);
    std::vector<uint64_t> familiarSteps;
    std::vector<uint64_t> doomedSteps;
    uint64_t cue = 0;
    // Captured by reference because it is set only after the callback has been built. The callback
    // reads it about three frames later, when it holds the action to stop.
    Action* doomedAction = nullptr;
    // The boss comes first in the engine's list, so both changes land on
    // nodes it has yet to visit in that frame.
    boss->runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] {
                                          cue = frame();
                                          familiar->runAction(RepeatForever::create(
                                              CallFunc::create([&] { familiarSteps.push_back(frame()); })));
                                          doomed->stopAction(doomedAction);
                                      })}));
    // Puts familiar in the list behind boss before the cue comes. The delay of 600 steps outlasts
    // the test, so familiar is still listed when the new action arrives.
    familiar->runAction(DelayTime::create(10.0f));
    doomedAction = doomed->runAction(RepeatForever::create(CallFunc::create([&] { doomedSteps.push_back(frame()); })));
    step(10);
    // These assertions end the test early if nothing was logged, since front() and back() must not
    // be called on an empty vector.
    ASSERT_GT(cue, 0u);
    ASSERT_FALSE(familiarSteps.empty());
    EXPECT_EQ(familiarSteps.front(), cue + 1);
    ASSERT_FALSE(doomedSteps.empty());
    // Boss is visited before doomed, so the stop at the cue already cancels that frame's step and
    // the last one logged is the frame before.
    EXPECT_EQ(doomedSteps.back(), cue - 1);
}

TEST_F(EngineTest, HundredsOfActionsOnOneNode) {
    // A boss hit by many shots starts a flash on every hit.
    RefPtr<Node> boss = Node::create();
    scene->addChild(boss);
    for (int i = 0; i < 500; ++i) boss->runAction(Sequence::create({TintTo::create(0.05f, 255, 0, 0), TintTo::create(0.05f, 255, 255, 255)}));
    EXPECT_EQ(boss->getNumberOfRunningActions(), 500u);
    // Two tints of 3 steps each: all 500 sequences end together on step 6, and the colour left is
    // that of the second tint.
    step(6);
    EXPECT_EQ(boss->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(boss->getColor(), Color3B(255, 255, 255));
}

TEST_F(EngineTest, AnimateShowsEachFrameAndSkipsMissingOnes) {
    auto f1 = SpriteFrame::create("t", Rect(0, 0, 10, 10));
    auto f2 = SpriteFrame::create("t", Rect(10, 0, 20, 10));
    auto anim = Animation::create({f1, nullptr, f2}, 0.1f);  // a missing frame shortens it
    EXPECT_EQ(anim->getFrames().size(), 2u);
    RefPtr<Sprite> s = Sprite::createWithSpriteFrame(f1);
    scene->addChild(s);
    s->runAction(Animate::create(anim));
    // Each picture lasts 6 steps, so step 7 is the first one past f1.
    step(7);
    EXPECT_EQ(s->getSpriteFrame(), f2.get());
    // The sprite takes its size from the frame shown, so it grows from 10 to 20 wide.
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
    // Step 17 is past the 12 steps of two pictures but short of the 18 that three would take, so
    // this also proves that the missing frame adds no time.
    step(10);
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}

TEST_F(EngineTest, RotateToTurnsTheShortWayRound) {
    RefPtr<Node> n = Node::create();
    scene->addChild(n);
    n->setRotation(350);
    // Going straight from 350 to 10 would be a turn of -340 degrees; the short way is +20.
    n->runAction(RotateTo::create(0.5f, 10));
    step(15);
    EXPECT_FLOAT_EQ(n->getRotation(), 360);  // halfway along a 20-degree turn
    step(15);
    // The angle is left at 370 and not brought back to 10, so code comparing rotations must allow
    // for values beyond 360.
    EXPECT_FLOAT_EQ(n->getRotation(), 370);
}
