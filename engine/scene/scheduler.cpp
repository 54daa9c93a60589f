/*
 * Runs node updates and timers from two lists, each walked by index up to the length it had when
 * its walk began, so callbacks can append to them. Unscheduling empties an update entry or marks a
 * timer dead, and the end of the step closes the gaps. A live update entry and its node refer to
 * each other through updateSlot_, and timerCount_ on the node counts its live timers, so both
 * sides must change together.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/frame_time.h"
#include "engine/scene/node.h"

namespace eng {

Scheduler& Scheduler::shared() {
    static Scheduler* s = new Scheduler;
    return *s;
}

void Scheduler::scheduleUpdate(Node* target) {
    if (!target || target->updateSlot_ >= 0) return;
    target->retain();
    target->updateSlot_ = static_cast<int>(updates_.size());
    // The entry carries the current frame number: one added while frame 7 is being stepped fails
    // the addedFrame test there and first runs in frame 8.
    updates_.push_back({target, frame_});
}

void Scheduler::unscheduleUpdate(Node* target) {
    if (!target || target->updateSlot_ < 0) return;
    UpdateEntry& e = updates_[target->updateSlot_];
    e.target = nullptr;
    target->updateSlot_ = -1;
    ++deadUpdates_;
    // Closing holes moves entries, so it waits until no step is walking them and more than half
    // are holes: with 5 entries, two removals leave them in place and the third compacts.
    if (!stepping_ && deadUpdates_ * 2 > updates_.size()) compactUpdates();
    // A node that unschedules itself in its own update lives until that update returns.
    if (target == updating_) {
        releaseUpdating_ = true;
        return;
    }
    target->release();
}

void Scheduler::compactUpdates() {
    size_t w = 0;
    for (auto& e : updates_) {
        if (!e.target) continue;
        e.target->updateSlot_ = static_cast<int>(w);
        updates_[w++] = e;
    }
    updates_.resize(w);
    deadUpdates_ = 0;
}

Scheduler::Timer* Scheduler::findTimer(const Node* target, const std::string& key) const {
    // The count spares a node without timers the scan of the whole list.
    if (!target || target->timerCount_ == 0) return nullptr;
    for (Timer* t : timers_) {
        if (!t->dead && t->target.get() == target && t->key == key) return t;
    }
    return nullptr;
}

void Scheduler::schedule(Node* target, std::function<void(float)> fn, const std::string& key, float interval,
                         unsigned repeat, float delay) {
    if (!target || !fn) return;
    int intervalFrames = framesFor(interval);
    int delayFrames = framesFor(delay);
    // A positive delay sets the first call, otherwise the interval does; a countdown of 1 means
    // the next step that counts this timer.
    int first = std::max(1, delay > 0 ? delayFrames : intervalFrames);
    if (Timer* t = findTimer(target, key)) {
        // Scheduling a key that is already there re-times it.
        t->fn = std::move(fn);
        t->intervalFrames = intervalFrames;
        t->countdown = first;
        t->remaining = repeat;
        t->addedFrame = frame_;
        t->framesSinceCall = 0;
        return;
    }
    ++target->timerCount_;
    timers_.push_back(new Timer{target, key, std::move(fn), intervalFrames, first, repeat, frame_, 0, false});
}

void Scheduler::scheduleOnce(Node* target, std::function<void(float)> fn, const std::string& key, float delay) {
    schedule(target, std::move(fn), key, 0, 0, delay);
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* t = findTimer(target, key)) {
        // The timer is freed at the end of a step, and until then its reference still holds the
        // node.
        t->dead = true;
        --target->timerCount_;
    }
}

void Scheduler::unscheduleAllTimers(Node* target) {
    if (!target || target->timerCount_ == 0) return;
    for (Timer* t : timers_) {
        if (!t->dead && t->target.get() == target) t->dead = true;
    }
    target->timerCount_ = 0;
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::step(uint64_t frame) {
    frame_ = frame;
    stepping_ = true;
    const float dt = kFrameDelta;

    const size_t n = updates_.size();
    for (size_t i = 0; i < n; ++i) {
        Node* t = updates_[i].target;
        if (!t) continue;
        if (const auto kind = static_cast<size_t>(t->nodeKind_); kind < runSteps_.size() && runSteps_[kind]) {
            // The run returns the first index it did not handle, so the -1 cancels the loop's own
            // ++i.
            i = runSteps_[kind](*this, i, n, frame) - 1;  // it steps at least entry i
            continue;
        }
        if (t->paused_ || updates_[i].addedFrame >= frame) continue;
        // The entry's own reference keeps the node alive through its update,
        // unless the update unschedules it: then the release waits till it returns.
        updating_ = t;
        t->update(dt);
        updating_ = nullptr;
        if (releaseUpdating_) {
            releaseUpdating_ = false;
            t->release();
        }
    }

    const size_t m = timers_.size();
    for (size_t i = 0; i < m; ++i) {
        Timer* t = timers_[i];
        // A paused frame changes neither counter, so the timer resumes with the wait it had left
        // and the elapsed time leaves the pause out.
        if (t->dead || t->target->paused_ || t->addedFrame >= frame) continue;
        ++t->framesSinceCall;
        if (--t->countdown > 0) continue;
        float elapsed = dt * static_cast<float>(t->framesSinceCall);
        t->framesSinceCall = 0;
        // With repeat 2, remaining is 2, 1 and then 0 at three successive calls, and the third is
        // the last.
        bool last = t->remaining == 0;
        if (!last && t->remaining != Node::kRepeatForever) --t->remaining;
        t->countdown = std::max(1, t->intervalFrames);
        // Marked dead before the call, so a callback that schedules the same key again gets a new
        // timer instead of re-timing this finished one.
        if (last) {
            t->dead = true;
            --t->target->timerCount_;
        }
        // The callback may schedule or unschedule anything, this timer included.
        auto fn = t->fn;
        // fn is a copy because re-timing this key from inside the callback assigns t->fn, which
        // would destroy the function while it runs.
        RefPtr<Node> hold = t->target;
        fn(elapsed);
    }

    stepping_ = false;
    if (deadUpdates_ > 0) compactUpdates();
    // The predicate also frees the dead timers, which relies on remove_if testing each element
    // exactly once.
    auto dead = std::remove_if(timers_.begin(), timers_.end(), [](Timer* t) {
        if (!t->dead) return false;
        delete t;
        return true;
    });
    timers_.erase(dead, timers_.end());
}

void Scheduler::reset() {
    for (auto& e : updates_) {
        if (!e.target) continue;
        e.target->updateSlot_ = -1;
        if (e.target == updating_) {
            releaseUpdating_ = true;
            continue;
        }
        e.target->release();
    }
    updates_.clear();
    deadUpdates_ = 0;
    // The list is emptied before the timers are deleted, so whatever a released node sets off
    // finds no half-deleted list.
    std::vector<Timer*> timers;
    timers.swap(timers_);
    for (Timer* t : timers) {
        // A dead timer was already taken off its node's count when it was marked.
        if (!t->dead) --t->target->timerCount_;
        delete t;
    }
    frame_ = 0;
}

void Scheduler::setRunStep(int nodeKind, RunStep step) {
    // Kind 0 is shared by nodes of unrelated classes, so it cannot have a run step; slots that the
    // resize adds hold null, which step() reads as one-by-one.
    if (nodeKind <= 0) return;
    const auto kind = static_cast<size_t>(nodeKind);
    if (runSteps_.size() <= kind) runSteps_.resize(kind + 1);
    runSteps_[kind] = step;
}

size_t Scheduler::updateCount() const { return updates_.size() - deadUpdates_; }

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](Timer* t) { return !t->dead; }));
}

}  // namespace eng
