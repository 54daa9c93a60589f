#pragma once
// The scheduler's run of one final class's update entries (see
// Scheduler::setRunStep): each entry gets exactly the tests and the call of
// the one-by-one loop, only the call goes straight to the class's frame step.
//
// The run walks its nodes in the order they were scheduled, which is seldom
// their order in memory, so it asks for each node's memory a few entries
// before its step: first the node's head (its kind, pause flag and place),
// then, once the head is there, whatever else the class's step reads, when
// the class says so with a member `void prefetchStep() const`.
#include <type_traits>

#include "engine/base/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace eng {

namespace detail {
template <class T>
concept StepPrefetcher = requires(const T& t) { t.prefetchStep(); };
// Entries ahead of the step: far enough to hide a read from memory behind
// the steps between, near enough that the lines are still there.
inline constexpr size_t kHeadAhead = 8;
inline constexpr size_t kBodyAhead = 4;
}  // namespace detail

template <class T, void (T::*Step)()>
size_t Scheduler::stepRun(Scheduler& s, size_t first, size_t end, uint64_t frame) {
    static_assert(std::is_final_v<T>, "the run calls T's own frame step, so T has no subclass");
    size_t i = first;
    for (; i < end; ++i) {
        if (i + detail::kHeadAhead < end) {
            if (const Node* ahead = s.updates_[i + detail::kHeadAhead].target) __builtin_prefetch(ahead, 1);
        }
        if constexpr (detail::StepPrefetcher<T>) {
            if (i + detail::kBodyAhead < end) {
                const Node* ahead = s.updates_[i + detail::kBodyAhead].target;
                if (ahead && ahead->nodeKind_ == T::kNodeKind) static_cast<const T*>(ahead)->prefetchStep();
            }
        }
        Node* t = s.updates_[i].target;
        if (!t) continue;
        if (t->nodeKind_ != T::kNodeKind) break;
        if (t->paused_ || s.updates_[i].addedFrame >= frame) continue;
        s.updating_ = t;
        (static_cast<T*>(t)->*Step)();
        if (s.releaseUpdating_) {
            s.releaseUpdating_ = false;
            t->release();
        }
    }
    // Nothing runs between two steps of the run, so the node in its update
    // is cleared once, at its end.
    s.updating_ = nullptr;
    return i;
}

}  // namespace eng
