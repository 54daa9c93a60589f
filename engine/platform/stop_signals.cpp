#include "engine/platform/stop_signals.h"

#include <pthread.h>

#include <csignal>
#include <cstdlib>

namespace eng {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t caught = 0;

void onStopSignal(int signal) { caught = signal; }

// The first is caught, the next one does what it always does. A call that
// is waiting when it comes goes on (`restart`) or fails with EINTR.
void catchSignal(int signal, bool restart) {
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND | (restart ? SA_RESTART : 0);
    ::sigaction(signal, &sa, nullptr);
}

bool caughtHere(int signal) {
    struct sigaction now {};
    return ::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == onStopSignal;
}

// Switches every stop signal still waited for between going on and cutting
// calls short, holding the signals back meanwhile so that none comes between
// looking at a handler and replacing it.
void setRestart(bool restart) {
    sigset_t held, before;
    sigemptyset(&held);
    for (int signal : kStopSignals) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &before);
    for (int signal : kStopSignals)
        if (caughtHere(signal)) catchSignal(signal, restart);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace

void StopSignals::install() {
    std::signal(SIGPIPE, SIG_IGN);
    for (int signal : kStopSignals) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        catchSignal(signal, true);
    }
}

int StopSignals::received() { return caught; }

void StopSignals::endBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);  // not reached: the code a shell gives such an end
}

StopSignals::Interruptible::Interruptible() { setRestart(false); }
StopSignals::Interruptible::~Interruptible() { setRestart(true); }

}  // namespace eng
