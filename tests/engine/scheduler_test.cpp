#include <functional>
#include <string>
#include <vector>

#include "engine/base/frame_time.h"
#include "engine/scene/scheduler_run.h"
#include "engine_test_util.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::UpdateNode;

TEST(FrameTime, OneRoundingRuleForSeconds) {
    struct Case { float seconds; int frames; };
    for (Case c : {Case{1.0f, 60}, {1.5f, 90}, {0.5f, 30}, {0.42f, 25}, {0.8f, 48}, {0.2f, 12}, {0.6f, 36},
                   {1.0f / 60, 1}, {0.0f, 0}, {-1.0f, 0}, {0.0083f, 0}, {0.0084f, 1}}) {
        EXPECT_EQ(framesFor(c.seconds), c.frames) << c.seconds;
    }
}

TEST_F(EngineTest, ScheduleOnceFiresOnTheFrameItsDelayNames) {
    RefPtr<Node> n = Node::create();
    scene->addChild(n);
    std::vector<uint64_t> fired;
    uint64_t start = frame();
    n->scheduleOnce([&](float) { fired.push_back(frame() - start); }, 1.0f, "one");
    n->scheduleOnce([&](float) { fired.push_back(frame() - start); }, 1.5f, "onehalf");
    n->scheduleOnce([&](float) { fired.push_back(frame() - start); }, 0.0f, "now");
    step(200);
    EXPECT_EQ(fired, (std::vector<uint64_t>{1, 60, 90}));
    EXPECT_FALSE(n->isScheduled("one"));
}

TEST_F(EngineTest, RepeatingTimersKeepTheirIntervalAndCount) {
    RefPtr<Node> n = Node::create();
    scene->addChild(n);
    std::vector<uint64_t> fired;
    uint64_t start = frame();
    // Delay 0.5 s, then every 0.25 s, 2 repeats: three calls.
    n->schedule([&](float) { fired.push_back(frame() - start); }, "t", 0.25f, 2, 0.5f);
    int everyFrame = 0;
    n->schedule([&](float) { ++everyFrame; }, "each", 0.0f);
    step(100);
    EXPECT_EQ(fired, (std::vector<uint64_t>{30, 45, 60}));
    EXPECT_EQ(everyFrame, 100);
    n->unschedule("each");
    step(5);
    EXPECT_EQ(everyFrame, 100);
}

TEST_F(EngineTest, UpdatesRunInSchedulingOrderAndNewOnesWaitAFrame) {
    std::vector<std::string> log;
    RefPtr<UpdateNode> a = makeRef<UpdateNode>(), b = makeRef<UpdateNode>(), late = makeRef<UpdateNode>();
    scene->addChild(b);
    scene->addChild(a);
    scene->addChild(late);
    late->onUpdate = [&](UpdateNode*) { log.push_back("late"); };
    b->onUpdate = [&](UpdateNode*) {
        log.push_back("b");
        if (!late->isUpdateScheduled()) late->scheduleUpdate();
    };
    a->onUpdate = [&](UpdateNode*) { log.push_back("a"); };
    a->scheduleUpdate();
    b->scheduleUpdate();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "late"}));
}

// A timer scheduled during a frame first runs on the next, whether its key
// is new or already there (scheduling it again re-times it), and whether an
// update or an earlier timer's callback schedules it.
TEST_F(EngineTest, TimersScheduledDuringAFrameFirstRunOnTheNext) {
    struct Case {
        const char* what;
        bool fromUpdate;  // else from the callback of a timer scheduled before it
        bool again;       // the key is there already, called every frame
        std::vector<uint64_t> calls;
    };
    const Case cases[] = {
        {"a new key from an update", true, false, {4, 5}},
        {"a key scheduled again from an update", true, true, {1, 2, 4, 5}},
        {"a new key from an earlier timer", false, false, {4, 5}},
        {"a key scheduled again from an earlier timer", false, true, {1, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefPtr<UpdateNode> n = makeRef<UpdateNode>();
        scene->addChild(n);
        const uint64_t start = frame();
        std::vector<uint64_t> calls;
        auto scheduleKey = [&] { n->schedule([&](float) { calls.push_back(frame() - start); }, "key"); };
        // Frame 3 schedules the key.
        auto onThird = [&] {
            if (frame() - start == 3) scheduleKey();
        };
        if (c.fromUpdate) {
            n->onUpdate = [&](UpdateNode*) { onThird(); };
            n->scheduleUpdate();
        } else {
            n->schedule([&](float) { onThird(); }, "earlier");
        }
        if (c.again) scheduleKey();
        step(5);
        EXPECT_EQ(calls, c.calls);
        n->removeFromParent(true);
    }
}

TEST_F(EngineTest, NodesEndedDuringUpdatesLiveOutTheFrame) {
    // A node that ends its own update and leaves the scene in that update is
    // still whole while the update goes on, the updates after it still run,
    // and it and the others it ended go once the frame is over.
    std::vector<std::string> log;
    struct Logged : UpdateNode {
        std::vector<std::string>* log = nullptr;
        std::string name;
        ~Logged() override { log->push_back(name + " gone"); }
    };
    auto make = [&](const char* name) {
        RefPtr<Logged> n = makeRef<Logged>();
        n->log = &log;
        n->name = name;
        scene->addChild(n);
        n->scheduleUpdate();
        return n;
    };
    RefPtr<Logged> a = make("a"), b = make("b"), c = make("c");
    Logged* cRaw = c.get();
    a->onUpdate = [&](UpdateNode* self) {
        self->unscheduleUpdate();
        self->removeFromParent(true);
        cRaw->removeFromParent(true);
        log.push_back("a still here: " + std::to_string(self->updates));
    };
    b->onUpdate = [&](UpdateNode*) { log.push_back("b"); };
    a = nullptr;
    c = nullptr;
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"a still here: 1", "b", "a gone", "c gone"}));
    step();
    EXPECT_EQ(b->updates, 2);
    b->removeFromParent(true);
    b = nullptr;
    step();
    EXPECT_EQ(log.back(), "b gone");
}

TEST_F(EngineTest, CallbacksWaitForTheRunningSceneAndPauseWithTheirTarget) {
    RefPtr<UpdateNode> n = makeRef<UpdateNode>();
    n->scheduleUpdate();
    int timer = 0;
    n->schedule([&](float) { ++timer; }, "t", 0.0f);
    step(3);
    EXPECT_EQ(n->updates, 0);  // not in the running scene yet
    scene->addChild(n);
    step(3);
    EXPECT_EQ(n->updates, 3);
    EXPECT_EQ(timer, 3);
    n->pause();
    step(3);
    EXPECT_EQ(n->updates, 3);
    n->resume();
    step();
    EXPECT_EQ(n->updates, 4);
    n->removeFromParent(true);  // cleanup ends its update and timers for good
    scene->addChild(n);
    step(3);
    EXPECT_EQ(n->updates, 4);
    EXPECT_EQ(timer, 4);
}

namespace {
// A kind of node stepped in runs: its frame step logs its name; its update,
// which the runs must not need, logs it marked.
class RunNode final : public Node {
public:
    static constexpr int kNodeKind = 90;
    RunNode(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {
        setNodeKind(kNodeKind);
    }
    ~RunNode() override { log_->push_back(name_ + " gone"); }
    void update(float) override { log_->push_back("virtual " + name_); }
    void frameStep() {
        log_->push_back(name_);
        if (onStep) onStep(this);
    }
    std::function<void(RunNode*)> onStep;
    // Whether the whole kind stands still, and how often a run asked.
    static bool held() {
        ++heldAsked;
        return holding;
    }
    static inline bool holding = false;
    static inline int heldAsked = 0;
    // Asked by the run a few entries ahead of the step; counts who was asked.
    void prefetchStep() const { prefetched.push_back(name_); }
    static inline std::vector<std::string> prefetched;

private:
    std::vector<std::string>* log_;
    std::string name_;
};
// Run nodes and plain updates scheduled in turn, all logging to one log.
class RunTest : public EngineTest {
protected:
    void TearDown() override {
        Scheduler::shared().setRunStep(RunNode::kNodeKind, &Scheduler::stepRun<RunNode, &RunNode::frameStep>);
        EngineTest::TearDown();
    }
    RefPtr<RunNode> run(const char* name) {
        RefPtr<RunNode> n = makeRef<RunNode>(&log, name);
        scene->addChild(n);
        n->scheduleUpdate();
        return n;
    }
    // A plain update between runs; it logs "plain", then does `also`.
    RefPtr<UpdateNode> plain(std::function<void()> also = {}) {
        RefPtr<UpdateNode> p = makeRef<UpdateNode>();
        scene->addChild(p);
        p->onUpdate = [this, also](UpdateNode*) {
            log.push_back("plain");
            if (also) also();
        };
        p->scheduleUpdate();
        return p;
    }
    std::vector<std::string> log;
};
}  // namespace

TEST_F(RunTest, RunsOfOneKindKeepTheOrderPausesAndEndsOfOneByOne) {
    Scheduler::shared().setRunStep(RunNode::kNodeKind, &Scheduler::stepRun<RunNode, &RunNode::frameStep>);
    RefPtr<RunNode> r1 = run("r1"), r2 = run("r2");
    plain();
    RefPtr<RunNode> r3 = run("r3"), r4 = run("r4"), late = run("late");
    late->unscheduleUpdate();  // leaves a hole in the middle of a run
    RefPtr<RunNode> r5 = run("r5");
    RunNode::prefetched.clear();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"r1", "r2", "plain", "r3", "r4", "r5"}));
    static_assert(detail::kPrefetchAhead == 4, "the names below are those four entries ahead");
    // Asked four entries ahead, run nodes only: r1's turn asks for r4, r2's
    // finds the empty entry, the plain update's (which ends the run) asks for
    // r5; the second run ends within four entries of the last.
    EXPECT_EQ(RunNode::prefetched, (std::vector<std::string>{"r4", "r5"}));

    // Paused nodes are skipped; one scheduled during a run waits a frame; one
    // that ends itself in its step lives out that step and the frame.
    log.clear();
    r2->pause();
    r3->onStep = [&](RunNode* self) {
        if (!late->isUpdateScheduled()) late->scheduleUpdate();
        self->unscheduleUpdate();
        self->removeFromParent(true);
    };
    r3 = nullptr;
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"r1", "plain", "r3", "r4", "r5", "r3 gone"}));
    log.clear();
    r2->resume();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"r1", "r2", "plain", "r4", "r5", "late"}));
    // The nodes go while the log they write to is still there.
    scene->removeAllChildren();
    r1 = r2 = r4 = r5 = late = nullptr;
    step();
}

TEST_F(RunTest, AHeldKindIsAskedOncePerRunAndStepsNoneOfItsNodes) {
    Scheduler::shared().setRunStep(RunNode::kNodeKind,
                                   &Scheduler::stepRun<RunNode, &RunNode::frameStep, &RunNode::held>);
    RefPtr<RunNode> r1 = run("r1"), r2 = run("r2");
    // The node between the runs lets the kind go, so the second run steps.
    plain([] { RunNode::holding = false; });
    RefPtr<RunNode> r3 = run("r3");
    r2->unscheduleUpdate();  // a hole inside the first run

    RunNode::holding = true;
    RunNode::heldAsked = 0;
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"plain", "r3"}));
    EXPECT_EQ(RunNode::heldAsked, 2);
    log.clear();
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"r1", "plain", "r3"}));

    scene->removeAllChildren();
    r1 = r2 = r3 = nullptr;
    step();
}
