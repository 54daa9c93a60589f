#pragma once
// A text file written a line at a time for the length of a run (the
// launcher's --trace, the soak's --trace-out). It is opened before the run,
// so that a path that cannot be written fails at once, and every write is
// checked, not only the close: a disk that fills part-way through and has
// room again by the end would otherwise leave a file with lines missing in
// its middle, and the run would call it written.
//
// It may be a pipe. Opening one waits for its reader and writing waits while
// it is full, as pipes do, but a first stop signal ends either wait: the
// trace is then not whole, and the run is ending by the signal. After that
// signal what is left is written only where it goes without waiting.
#include <string>

namespace velmora {

class TraceFile {
public:
    TraceFile() = default;
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    // Creates or empties the file; false with the reason when it cannot.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return fd_ >= 0; }
    // Adds the line and a line break. A failure is kept for close().
    void writeLine(const std::string& line);
    // Closes the file; false with the reason of the first failure when a
    // line or the close could not be written. True when none was open.
    bool close(std::string& error);

private:
    // Writes what is buffered: all of it, or only whole writes' worth.
    void flush(bool all);
    void failed(int error);

    int fd_ = -1;
    bool eachLine_ = false;  // a terminal shows each line as it comes
    std::string buffered_;
    int firstError_ = 0;  // errno of the first write that failed
};

}  // namespace velmora
