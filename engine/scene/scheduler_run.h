#pragma once
// The scheduler's run of one final class's update entries (see
// Scheduler::setRunStep): each entry gets exactly the tests and the call of
// the one-by-one loop, only the call goes straight to the class's frame step.
#include <type_traits>

#include "engine/base/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace eng {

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
    for (; i < end; ++i) {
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
