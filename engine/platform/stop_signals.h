#pragma once
// SIGINT (Ctrl-C), SIGTERM (`kill`, a logout) and SIGHUP (the terminal the
// game was started from closing) asking a run to end. Once caught, the run
// finishes the frame under way and ends as at any other end, waiting for the
// store's writes, then ends itself by the same signal so that whoever
// started it sees why it ended. A second signal ends the process at once.
//
// A pipe closed at its other end (a trace read by `head`, stderr read by a
// pager that has quit) does not end the process: the write fails, and the
// run says so as for any other failed write.
namespace eng {

class StopSignals {
public:
    // Catches the three from now on; one that was being ignored (a run
    // started in the background by a shell, or under nohup) stays ignored.
    // Broken pipes are ignored from now on.
    static void install();
    // The signal caught, or 0.
    static int received();
    // Ends the process by `signal` as if it had never been caught.
    [[noreturn]] static void endBy(int signal);

    // While one lives, a caught signal cuts short a call of this thread that
    // waits for someone else (opening a pipe that has no other end yet,
    // reading from it): the call fails with EINTR, and received() tells why.
    // Elsewhere such calls go on once the signal is caught. The launcher
    // opens its files with only this thread running, so the signal comes
    // here.
    class Interruptible {
    public:
        Interruptible();
        ~Interruptible();
        Interruptible(const Interruptible&) = delete;
        Interruptible& operator=(const Interruptible&) = delete;
    };
};

}  // namespace eng
