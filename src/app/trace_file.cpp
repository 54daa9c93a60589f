#include "app/trace_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "engine/platform/stop_signals.h"
#include "engine/platform/write_error.h"

namespace velmora {

namespace {

// Lines go out in writes of this much (the rest waits for more lines, or
// the close): a pipe that says it has room takes that much without waiting.
constexpr size_t kWriteSize = PIPE_BUF;
// How often opening a pipe that nobody reads yet looks again for a reader.
constexpr auto kLookForReader = std::chrono::milliseconds(50);

bool isPipe(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

bool writableNow(int fd) {
    pollfd p{fd, POLLOUT, 0};
    return ::poll(&p, 1, 0) > 0;
}

}  // namespace

TraceFile::~TraceFile() {
    std::string ignored;
    close(ignored);
}

bool TraceFile::open(const std::string& path, std::string& error) {
    std::string ignored;
    close(ignored);
    firstError_ = 0;
    // Opened without waiting, so that a pipe is waited for here, where a stop
    // signal ends the wait: opening a pipe without a reader fails with ENXIO.
    for (;;) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd_ >= 0) break;
        const int why = errno;
        if (why == ENXIO && isPipe(path) && eng::StopSignals::sleepFor(kLookForReader)) continue;
        error = std::strerror(why == ENXIO && eng::StopSignals::received() ? EINTR : why);
        return false;
    }
    // The open file is the trace's own, even for /dev/stdout: its writes may wait.
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    eachLine_ = ::isatty(fd_);
    return true;
}

void TraceFile::failed(int error) {
    if (firstError_ == 0) firstError_ = error ? error : EIO;
}

void TraceFile::writeLine(const std::string& line) {
    // After a failed write the trace is not whole: the run goes on without it
    // (a pipe closed at its other end fails every write) and fails at its end.
    if (fd_ < 0 || firstError_ != 0) return;
    buffered_ += line;
    buffered_ += '\n';
    if (eachLine_ || buffered_.size() >= kWriteSize) flush(eachLine_);
}

void TraceFile::flush(bool all) {
    const size_t end = all ? buffered_.size() : buffered_.size() - buffered_.size() % kWriteSize;
    size_t done = 0;
    while (done < end && firstError_ == 0) {
        // Once a stop signal has come, what cannot be written at once is dropped.
        if (!eng::StopSignals::waitFor(fd_, POLLOUT) && !writableNow(fd_)) {
            failed(EINTR);
            continue;
        }
        const ssize_t n = ::write(fd_, buffered_.data() + done, std::min(kWriteSize, end - done));
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n == 0 || errno != EINTR)
            failed(n == 0 ? EIO : errno);
    }
    if (firstError_ != 0)
        buffered_.clear();
    else
        buffered_.erase(0, done);
}

bool TraceFile::close(std::string& error) {
    if (fd_ < 0) return true;
    if (firstError_ == 0) flush(true);
    if (::close(fd_) != 0) failed(errno);
    fd_ = -1;
    buffered_.clear();
    if (firstError_ == 0) return true;
    error = eng::writeErrorText(firstError_);
    return false;
}

}  // namespace velmora
