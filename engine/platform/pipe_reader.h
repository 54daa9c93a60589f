#pragma once
// A file read as a stream through a descriptor of its own, for files that
// may be pipes written as the game goes (a touch script from `<(…)` or a
// FIFO). Reading waits for the writer, as pipes do, but only until a first
// stop signal; opening never waits, not even for a FIFO with no writer yet.
#include <streambuf>
#include <string>

namespace eng {

class PipeReader : public std::streambuf {
public:
    PipeReader() = default;
    ~PipeReader() override;
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    // False with the reason when `path` cannot be opened, or is a folder.
    bool open(const std::string& path, std::string& error);
    // Why reading stopped before the end: the errno of the read that failed,
    // EINTR when a stop signal ended a wait; 0 at the end or before it.
    int error() const { return error_; }

protected:
    int_type underflow() override;

private:
    int fd_ = -1;
    int error_ = 0;
    char buffer_[4096];
};

}  // namespace eng
