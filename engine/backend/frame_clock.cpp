/*
 * Keeps the time at which the next frame is due and moves it on whenever a frame begins; the first
 * call is due at once.
 */
#include "engine/backend/frame_clock.h"

namespace eng {

bool FrameClock::beginFrame(double now) {
    if (!started_) {
        started_ = true;
        next_ = now;
    }
    if (now < next_) return false;
    // With an interval of 10 and next_ at 100, a call at 104 sets 110, but one at 115 sets 125.
    if (now - next_ >= interval_)
        next_ = now + interval_;  // stalled: no catch-up burst
    else
        next_ += interval_;
    return true;
}

double FrameClock::secondsUntilDue(double now) const {
    if (!started_ || now >= next_) return 0;
    return next_ - now;
}

}  // namespace eng
