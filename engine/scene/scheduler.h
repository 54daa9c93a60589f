#pragma once
// Per-frame updates and timed callbacks, stepped once per frame by the director.
// Updates run in the order they were scheduled; anything scheduled during a
// frame first runs on the next one. A target's entries are skipped while the
// target is paused (it is paused until it enters the running scene).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace eng {

class Node;

class Scheduler {
public:
    static Scheduler& shared();

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    void schedule(Node* target, std::function<void(float)> fn, const std::string& key, float interval,
                  unsigned repeat, float delay);
    void scheduleOnce(Node* target, std::function<void(float)> fn, const std::string& key, float delay);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAllTimers(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;

    // One frame: every update in scheduling order, then every due timer.
    void step(uint64_t frame);
    // Drops every entry (tests and shutdown).
    void reset();

    size_t updateCount() const;
    size_t timerCount() const;

    // A class whose nodes are updated by the thousand (bullets) can have a run
    // of consecutive update entries of its kind stepped by one loop that calls
    // its frame step directly: the same entries, in the same order, with the
    // same tests as one by one. It registers, once, with
    //   setRunStep(T::kNodeKind, &Scheduler::stepRun<T, &T::frameStep>)
    // where T is final and T::frameStep is what T's update does. A class
    // whose nodes all stand still at times (a freeze of the whole field)
    // passes a third argument, a `static bool held()`: a run asks it once, and
    // while it holds the run steps none of its nodes. Then T's update is
    // `if (!held()) frameStep();`, and no frame step changes what held() says.
    using RunStep = size_t (*)(Scheduler&, size_t first, size_t end, uint64_t frame);
    void setRunStep(int nodeKind, RunStep step);
    // Steps entries from `first` while they are of T's kind (or empty); returns
    // where it stopped. Defined in engine/scene/scheduler_run.h.
    template <class T, void (T::*Step)(), bool (*Held)() = nullptr>
    static size_t stepRun(Scheduler& s, size_t first, size_t end, uint64_t frame);

private:
    struct UpdateEntry {
        Node* target;  // retained; null once unscheduled
        uint64_t addedFrame;
    };
    struct Timer {
        RefPtr<Node> target;
        std::string key;
        std::function<void(float)> fn;
        int intervalFrames;
        int countdown;      // frames until the next call
        unsigned remaining;  // calls left after the next one (kRepeatForever: endless)
        uint64_t addedFrame;
        int framesSinceCall;
        bool dead;
    };
    Timer* findTimer(const Node* target, const std::string& key) const;
    void compactUpdates();

    std::vector<UpdateEntry> updates_;
    std::vector<RunStep> runSteps_;  // by node kind
    size_t deadUpdates_ = 0;
    std::vector<Timer*> timers_;
    bool stepping_ = false;
    Node* updating_ = nullptr;      // the node whose update is running
    bool releaseUpdating_ = false;  // its entry's reference is dropped once that update returns
    uint64_t frame_ = 0;
};

}  // namespace eng
