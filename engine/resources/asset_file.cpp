/*
 * Opens asset files so that only a regular file gets through, and puts any refusal into words in
 * `why`. openAssetFile() is the one way in: readAssetFile() reads its descriptor to a string, and
 * openAssetStream() wraps it for SDL. The open listener therefore hears of every file opened
 * through either.
 */
#include "engine/resources/asset_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/resources/load_report.h"

namespace eng {

namespace {

// Nothing locks the listener, and files may be opened from several threads at once, so set it
// while no other thread is opening any.
std::function<void(const std::string&)>& openListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

}  // namespace

int openAssetFile(const std::string& path, const char* what, std::string& why) {
    // Not blocking: a pipe opens at once, with or without a writer, and is
    // refused by what fstat says it is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Kept at once, because the calls that work out the reason may change errno.
        const int error = errno;
        why = noFileReason(path, what);  // missing, or a socket, which does not open
        if (why.empty()) why = cannotReadReason(error);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = cannotReadReason(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = notAFileReason(st.st_mode, what);
    } else {
        if (openListener()) openListener()(path);
        return fd;
    }
    ::close(fd);
    return -1;
}

std::optional<std::string> readAssetFile(const std::string& path, const char* what, std::string& why,
                                         size_t maxBytes) {
    const int fd = openAssetFile(path, what, why);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        why = cannotReadReason(errno);
    } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        // Refused before the buffer is made, so an oversized file costs no memory.
        why = "the file is larger than any asset (" + std::to_string(st.st_size) + " bytes)";
    } else {
        // The size is fixed here: bytes added to the file later are not read, and an empty file
        // gives an empty string, not a failure.
        bytes.emplace(static_cast<size_t>(st.st_size), '\0');
        size_t got = 0;
        while (got < bytes->size()) {
            const ssize_t n = ::read(fd, bytes->data() + got, bytes->size() - got);
            // A signal can interrupt a read before it brings anything; that is no error, and the
            // read is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) why = cannotReadReason(errno);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        // A part of a file is never returned, whether reading failed or the end came early.
        if (got < bytes->size()) {
            if (why.empty()) why = "the file cannot be read (it grew shorter while being read)";
            bytes.reset();
        }
    }
    ::close(fd);
    return bytes;
}

SDL_RWops* openAssetStream(const std::string& path, const char* what, std::string& why) {
    const int fd = openAssetFile(path, what, why);
    if (fd < 0) return nullptr;
    FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        why = cannotReadReason(errno);
        ::close(fd);
        return nullptr;
    }
    // Ownership moves one step at a time: the FILE took over the descriptor, and SDL_TRUE makes
    // closing the stream close the FILE. If SDL makes no stream, the FILE is still ours, and
    // fclose() closes the descriptor with it.
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);
    if (!rw) {
        why = std::string("the file cannot be read (") + SDL_GetError() + ")";
        std::fclose(file);
    }
    return rw;
}

void setAssetOpenListener(std::function<void(const std::string& path)> listener) {
    openListener() = std::move(listener);
}

}  // namespace eng
