#include "engine/platform/pipe_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/stop_signals.h"

namespace eng {

PipeReader::~PipeReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool PipeReader::open(const std::string& path, std::string& error) {
    // Without O_NONBLOCK a FIFO's open would wait for its writer where no
    // stop signal ends the wait; with it, the open is at once and the first
    // read waits instead (a FIFO shows nothing to read until a writer came).
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
        error = path + " is a folder, not a file";
        return false;
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    return true;
}

PipeReader::int_type PipeReader::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    while (fd_ >= 0 && error_ == 0) {
        if (!StopSignals::waitFor(fd_, POLLIN)) {
            error_ = EINTR;
            break;
        }
        const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
        if (n == 0) break;
        if (n > 0) {
            setg(buffer_, buffer_, buffer_ + n);
            return traits_type::to_int_type(*gptr());
        }
        if (errno != EINTR) error_ = errno;
    }
    return traits_type::eof();
}

}  // namespace eng
