#pragma once
// SIGINT (Ctrl-C) and SIGTERM (a logout, `kill`) asking a run to end. Once
// caught, the run finishes the frame under way and ends as at any other end,
// waiting for the store's writes, then ends itself by the same signal so
// that whoever started it sees why it ended. A second signal ends the
// process at once.
namespace eng {

class StopSignals {
public:
    // Catches both from now on; one that was being ignored (a run started
    // in the background by a shell) stays ignored.
    static void install();
    // The signal caught, or 0.
    static int received();
    // Ends the process by `signal` as if it had never been caught.
    [[noreturn]] static void endBy(int signal);
};

}  // namespace eng
