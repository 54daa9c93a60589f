#pragma once
// SIGINT (Ctrl-C), SIGTERM (`kill`, a logout) and SIGHUP (the terminal the
// game was started from closing) asking a run to end. Once caught, the run
// finishes the frame under way and ends as at any other end, waiting for the
// store's writes, then ends itself by the same signal so that whoever
// started it sees why it ended. A second signal ends the process at once.
//
// The first one also ends every wait for someone else: waitFor() below
// returns, and a call of the main thread that waits (opening a pipe that has
// no other end yet, writing to one that is full) fails with EINTR, whichever
// thread the signal came to. Nothing else is cut short: only these signals
// do that, and only once, when the run is ending anyway.
//
// A pipe closed at its other end (a trace read by `head`, stderr read by a
// pager that has quit) does not end the process: main() ignores SIGPIPE
// before anything is written, the write fails, and the run says so as for
// any other failed write.
#include <chrono>

namespace eng {

class StopSignals {
public:
    // Catches the three from now on; one that was being ignored (a run
    // started in the background by a shell, or under nohup) stays ignored.
    // The calling thread is the main thread, the one whose waiting calls a
    // stop signal caught on another thread cuts short.
    static void install();
    // The signal caught, or 0.
    static int received();
    // Ends the process by `signal` as if it had never been caught.
    [[noreturn]] static void endBy(int signal);

    // Waits until `fd` is ready for `events` (POLLIN: there is something to
    // read, or its end; POLLOUT: there is room to write). False when a stop
    // signal has been caught, before the call or during the wait, on any
    // thread: no signal is missed between looking for one and waiting.
    // True also when the descriptor is in error, for the read or write after
    // it to say why.
    static bool waitFor(int fd, short events);
    // Waits `time`; false as soon as a stop signal is caught.
    static bool sleepFor(std::chrono::milliseconds time);
};

}  // namespace eng
