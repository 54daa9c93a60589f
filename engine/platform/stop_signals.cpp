#include "engine/platform/stop_signals.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace eng {

namespace {

volatile std::sig_atomic_t caught = 0;

void onStopSignal(int signal) { caught = signal; }

}  // namespace

void StopSignals::install() {
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction sa {};
        sa.sa_handler = onStopSignal;
        sigemptyset(&sa.sa_mask);
        // The first is caught, the next one does what it always does.
        sa.sa_flags = SA_RESETHAND | SA_RESTART;
        ::sigaction(signal, &sa, nullptr);
    }
}

int StopSignals::received() { return caught; }

void StopSignals::endBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);  // not reached: the code a shell gives such an end
}

}  // namespace eng
