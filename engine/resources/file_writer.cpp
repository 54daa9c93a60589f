#include "engine/resources/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/platform/write_error.h"
#include "engine/resources/load_report.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string reason(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + writeErrorText(errno);
}

// Writes and closes fd; closes it on failure too.
bool writeAndClose(int fd, std::string_view bytes, const std::string& path, std::string& error) {
    if (!writeAll(fd, bytes)) {
        error = reason("cannot write", path);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = reason("cannot finish writing", path);
        return false;
    }
    return true;
}

// Calls make(name) with names beside `path` that no file has yet until it
// returns a descriptor (or 0) instead of failing with EEXIST; its result.
template <class Make>
int makeUnique(const std::string& path, Make make) {
    static std::atomic<unsigned> counter{0};
    int rc = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        rc = make(path + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        if (rc >= 0 || errno != EEXIST) break;
    }
    return rc;
}

bool moveIntoPlace(const std::string& temp, const std::string& path, std::string& error) {
    if (std::rename(temp.c_str(), path.c_str()) == 0) return true;
    error = reason("cannot move the finished file to", path);
    ::unlink(temp.c_str());
    return false;
}

}  // namespace

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
    if (path.empty()) {
        error = "no file name";
        return false;
    }
    // Only a file is written: a pipe would hold the writer waiting for a
    // reader, and a device or a folder cannot take the file's place.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "cannot write " + path + ": " + notAFileReason(st.st_mode, "a file");
        return false;
    }

    // Best, an unnamed file in the folder that gets its name only once it is
    // whole: however the process ends meanwhile (a second Ctrl-C, a kill -9),
    // nothing is left behind under any name.
    const std::string folder = fs::path(path).parent_path().empty() ? "." : fs::path(path).parent_path().string();
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        if (!writeAll(fd, bytes)) {
            error = reason("cannot write", path);
            ::close(fd);
            return false;
        }
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            if (::close(fd) == 0) return true;
            error = reason("cannot finish writing", path);
            ::unlink(path.c_str());
            return false;
        }
        const bool replacing = errno == EEXIST;
        std::string temp;
        // An older file at path is replaced in one step, from a name of the
        // moment's own.
        if (replacing && makeUnique(path, [&](const std::string& name) {
                temp = name;
                return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : -1;
            }) == 0) {
            // A failure told only at close is a file not written whole.
            if (::close(fd) != 0) {
                error = reason("cannot finish writing", path);
                ::unlink(temp.c_str());
                return false;
            }
            return moveIntoPlace(temp, path, error);
        }
        ::close(fd);  // no /proc to name it by: written again below, the old way
    }

    // Otherwise a named file beside it, renamed into place once whole.
    std::string temp;
    fd = makeUnique(path, [&](const std::string& name) {
        temp = name;
        return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
    if (fd < 0) {
        error = reason("cannot create", temp);
        return false;
    }
    if (!writeAndClose(fd, bytes, path, error)) {
        ::unlink(temp.c_str());
        return false;
    }
    return moveIntoPlace(temp, path, error);
}

}  // namespace eng
