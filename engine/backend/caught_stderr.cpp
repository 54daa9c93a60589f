/*
 * Points descriptor 2 at a file in memory, and release() points it back and returns what was
 * written, flushing stderr at both switches so that buffered text lands on the right side.
 */
#include "engine/backend/caught_stderr.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

namespace eng {

CaughtStderr::CaughtStderr() {
    std::fflush(stderr);
    // A file of memory, never full: nothing written there waits or fails.
    caught_ = ::memfd_create("velmora-stderr", MFD_CLOEXEC);
    if (caught_ < 0) return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (saved_ < 0 || ::dup2(caught_, STDERR_FILENO) < 0) {
        if (saved_ >= 0) ::close(saved_);
        ::close(caught_);
        // -1 marks that nothing is caught, which makes release() return an empty string.
        saved_ = caught_ = -1;
    }
}

std::string CaughtStderr::release() {
    if (caught_ < 0) return {};
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    std::string text;
    char buf[4096];
    ssize_t n;
    // pread() has its own offset, since the writes left the file's position at the end.
    for (off_t at = 0; (n = ::pread(caught_, buf, sizeof buf, at)) > 0; at += n) text.append(buf, static_cast<size_t>(n));
    ::close(caught_);
    saved_ = caught_ = -1;
    return text;
}

}  // namespace eng
