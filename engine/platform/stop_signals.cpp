#include "engine/platform/stop_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iterator>

namespace eng {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
// Sent by a stop signal caught on another thread (SDL's, the store's
// checkpoint thread, the screenshot writer) to the main thread, only to cut
// short the call it waits in. Nothing else uses it, and it is ignored by
// default, so one that comes when nothing catches it does nothing.
constexpr int kWakeSignal = SIGURG;

volatile std::sig_atomic_t caught = 0;
// Which of the three this process catches: one that was ignored when the
// game started stays ignored after the first, too.
bool catching[std::size(kStopSignals)] = {};
pthread_t mainThread;
// Written once when a stop signal is caught and never read: a wait watches
// its reading end beside what it waits for, so a signal that comes just
// before the wait begins ends it as well as one that comes during it.
int stopPipe[2] = {-1, -1};

void onWake(int) {}

void onStopSignal(int signal) {
    const int saved = errno;
    if (caught == 0) caught = signal;
    // From now on the next one of the three ends the process at once.
    for (size_t i = 0; i < std::size(kStopSignals); ++i) {
        if (!catching[i]) continue;
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        ::sigaction(kStopSignals[i], &dfl, nullptr);
    }
    if (stopPipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(stopPipe[1], &byte, 1);
    }
    if (!::pthread_equal(::pthread_self(), mainThread)) ::pthread_kill(mainThread, kWakeSignal);
    errno = saved;
}

// No SA_RESTART: a call that waits when the handler has run fails with EINTR
// instead of waiting on. The other stop signals are held back while the
// handler runs, so the first is caught whole.
void catchSignal(int signal, void (*handler)(int), int flags) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    for (int stop : kStopSignals) sigaddset(&sa.sa_mask, stop);
    sa.sa_flags = flags;
    ::sigaction(signal, &sa, nullptr);
}

// 1 when `fd` is ready (or, with fd -1, the time is up), 0 when `timeoutMs`
// passed first, -1 when a stop signal was caught.
int waitOrStop(int fd, short events, int timeoutMs) {
    pollfd fds[2] = {{stopPipe[0], POLLIN, 0}, {fd, events, 0}};
    pollfd* const from = stopPipe[0] >= 0 ? fds : fds + 1;
    const nfds_t count = static_cast<nfds_t>((fds + (fd >= 0 ? 2 : 1)) - from);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (int left = timeoutMs;;) {
        if (caught) return -1;
        const int n = ::poll(from, count, left);
        if (caught || (from == fds && fds[0].revents != 0)) return -1;
        if (n > 0) return 1;
        if (n == 0) return fd >= 0 ? 0 : 1;
        if (errno != EINTR) return 1;  // for the read or write after it to say what is wrong
        if (timeoutMs >= 0) {
            const auto rest = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            left = rest.count() > 0 ? static_cast<int>(rest.count()) : 0;
        }
    }
}

}  // namespace

void StopSignals::install() {
    mainThread = ::pthread_self();
    if (stopPipe[0] < 0 && ::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) stopPipe[0] = stopPipe[1] = -1;
    catchSignal(kWakeSignal, onWake, 0);
    for (size_t i = 0; i < std::size(kStopSignals); ++i) {
        struct sigaction old {};
        if (::sigaction(kStopSignals[i], nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        catching[i] = true;
        catchSignal(kStopSignals[i], onStopSignal, SA_RESETHAND);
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

bool StopSignals::waitFor(int fd, short events) { return waitOrStop(fd, events, -1) > 0; }

bool StopSignals::sleepFor(std::chrono::milliseconds time) {
    return waitOrStop(-1, 0, static_cast<int>(time.count())) > 0;
}

}  // namespace eng
