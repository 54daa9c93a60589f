#pragma once
// The window's fixed-step pacing: one logic frame every interval, never
// faster, whatever the display does. Lateness below one interval is made up
// by the next frame coming sooner; after a longer stall the clock starts over
// from now instead of running a burst of catch-up frames.
namespace eng {

class FrameClock {
public:
    explicit FrameClock(double intervalSeconds = 1.0 / 60) : interval_(intervalSeconds) {}

    // Whether a frame is due at `now` (seconds, monotonic); if so it is counted as begun.
    bool beginFrame(double now);
    // Seconds from now until the next frame is due (0 when it is due).
    double secondsUntilDue(double now) const;
    double interval() const { return interval_; }

private:
    double interval_;
    double next_ = 0;
    bool started_ = false;
};

}  // namespace eng
