/*
 * Puts a failed write into words, looking up the process's file size limit when asked rather than
 * remembering it. Ignoring the signal is what leaves an errno to describe.
 */
#include "engine/platform/write_error.h"

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {

// The unit changes at ten of the next one and division rounds down: 10239 stays in bytes, 10240
// gives 10 KB, 20000 gives 19 KB.
std::string sizeInWords(uint64_t bytes) {
    if (bytes < 10 * 1024) return std::to_string(bytes) + " bytes";
    if (bytes < 10 * 1024 * 1024) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

}  // namespace

std::string writeErrorText(int error) {
    rlimit limit {};
    if (error == EFBIG && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return "the file would pass the " + sizeInWords(limit.rlim_cur) +
               " that this game may write into one file (ulimit -f)";
    return std::strerror(error);
}

void failWritesPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

std::string unwrittenStdout() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return {};
    return errno == EPIPE ? std::string() : writeErrorText(errno);
}

}  // namespace eng
