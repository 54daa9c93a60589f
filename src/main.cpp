#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "app/launcher.h"
#include "engine/platform/stop_signals.h"
#include "engine/platform/write_error.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Gives /dev/null to each of standard input, output and error that the game
// was started without. A file opens on the lowest number free, so otherwise
// the first the game opened (the data folder it claims) would become one of
// them: `--trace /dev/stdout` would name that folder, and messages for
// stderr would go to a file of the game's.
void keepStandardStreamsTaken() {
    for (;;) {
        const int fd = ::open("/dev/null", O_RDWR);
        if (fd < 0) return;
        if (fd > STDERR_FILENO) {
            ::close(fd);
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything is written: a reader that has gone (`velmora --help |
    // head -1`, a pager that has quit) fails the writes to it and ends nothing.
    std::signal(SIGPIPE, SIG_IGN);
    // A write past the size a file may have (ulimit -f) fails as a write to
    // a full disk does, named and said, instead of ending the game unsaved.
    eng::failWritesPastFileSizeLimit();
    keepStandardStreamsTaken();
#ifdef __GLIBC__
    // Pictures and their copies (hundreds of kilobytes to megabytes each)
    // come and go for as long as a window stays open. The C library would
    // raise its threshold for giving such blocks their own mappings after the
    // first few are freed, and then carve them from the heap, where the holes
    // they leave keep the process growing; a fixed threshold keeps every one
    // in a mapping of its own that goes back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    const int status = velmora::runLauncher(argc, argv);
    // A run that SIGINT, SIGTERM or SIGHUP ended has saved what it had to; it ends
    // as the signal would have ended it.
    if (const int signal = eng::StopSignals::received()) eng::StopSignals::endBy(signal);
    return status;
}
