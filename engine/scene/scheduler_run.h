#pragma once
// The scheduler's run of one final class's update entries (see
// Scheduler::setRunStep): each entry gets exactly the tests and the call of
// the one-by-one loop, only the call goes straight to the class's frame step.
//
// A class may also name the cache lines its step reads, with a member
// `void prefetchStep() const` that asks for them: the run then asks for them
// a few entries ahead, so that they are on their way while the steps between
// run. (The order of the entries is seldom the order of the nodes in memory.)
#include <type_traits>

#include "engine/base/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace eng {

namespace detail {
template <class T>
concept StepPrefetcher = requires(const T& t) { t.prefetchStep(); };
// Entries ahead of the step: far enough for a read from memory to arrive
// during the steps between, near enough that the lines are still there.
inline constexpr size_t kPrefetchAhead = 4;
}  // namespace detail

template <class T, void (T::*Step)(), bool (*Held)()>
size_t Scheduler::stepRun(Scheduler& s, size_t first, size_t end, uint64_t frame) {
    static_assert(std::is_final_v<T>, "the run calls T's own frame step, so T has no subclass");
    size_t i = first;
    if constexpr (Held != nullptr) {
        if (Held()) {
            // Every step would return at once: only the run's end is found.
            for (; i < end; ++i) {
                const Node* t = s.updates_[i].target;
                if (t && t->nodeKind_ != T::kNodeKind) break;
            }
            return i;
        }
    }
    const size_t prefetchEnd = end > detail::kPrefetchAhead ? end - detail::kPrefetchAhead : 0;
    for (; i < end; ++i) {
        if constexpr (detail::StepPrefetcher<T>) {
            if (i < prefetchEnd) {
                const Node* ahead = s.updates_[i + detail::kPrefetchAhead].target;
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
