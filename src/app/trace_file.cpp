#include "app/trace_file.h"

#include <cerrno>
#include <cstring>

namespace velmora {

TraceFile::~TraceFile() {
    std::string ignored;
    close(ignored);
}

bool TraceFile::open(const std::string& path, std::string& error) {
    std::string ignored;
    close(ignored);
    firstError_ = 0;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) error = std::strerror(errno);
    return file_ != nullptr;
}

void TraceFile::failed() {
    if (firstError_ == 0) firstError_ = errno ? errno : EIO;
}

void TraceFile::writeLine(const std::string& line) {
    // After a failed write the trace is not whole: the run goes on without it
    // (a pipe closed at its other end fails every write) and fails at its end.
    if (!file_ || firstError_ != 0) return;
    errno = 0;
    if (std::fputs(line.c_str(), file_) == EOF || std::fputc('\n', file_) == EOF) failed();
}

bool TraceFile::close(std::string& error) {
    if (!file_) return true;
    errno = 0;
    if (std::fflush(file_) != 0) failed();
    // A buffer the C library could not write and dropped leaves only this.
    if (std::ferror(file_) && firstError_ == 0) firstError_ = EIO;
    if (std::fclose(file_) != 0) failed();
    file_ = nullptr;
    if (firstError_ == 0) return true;
    error = std::strerror(firstError_);
    return false;
}

}  // namespace velmora
