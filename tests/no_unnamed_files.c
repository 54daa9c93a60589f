// Preloaded into the test program (see CMakeLists.txt): the file system seen
// as one without unnamed files (O_TMPFILE), such as the overlay file systems
// of many containers before Linux 6.6. Every open that asks for one fails as
// it does there; every other open goes through to the system as it is.
#undef _FORTIFY_SOURCE
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/syscall.h>
#include <unistd.h>

int __open_2(const char* path, int flags);
int __open64_2(const char* path, int flags);
int __openat_2(int dir, const char* path, int flags);
int __openat64_2(int dir, const char* path, int flags);

static int openIn(int dir, const char* path, int flags, int mode) {
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return (int)syscall(SYS_openat, dir, path, flags, mode);
}

// The mode comes only with O_CREAT and O_TMPFILE.
#define MODE_OF(flags, last)                                                  \
    int mode = 0;                                                             \
    if ((flags) & O_CREAT || ((flags) & O_TMPFILE) == O_TMPFILE) {            \
        va_list more;                                                         \
        va_start(more, last);                                                 \
        mode = va_arg(more, int);                                             \
        va_end(more);                                                         \
    }

int open(const char* path, int flags, ...) {
    MODE_OF(flags, flags);
    return openIn(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    MODE_OF(flags, flags);
    return openIn(AT_FDCWD, path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
    MODE_OF(flags, flags);
    return openIn(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
    MODE_OF(flags, flags);
    return openIn(dir, path, flags, mode);
}

// The checked forms the compiler calls for opens without a mode.
int __open_2(const char* path, int flags) { return openIn(AT_FDCWD, path, flags, 0); }
int __open64_2(const char* path, int flags) { return openIn(AT_FDCWD, path, flags, 0); }
int __openat_2(int dir, const char* path, int flags) { return openIn(dir, path, flags, 0); }
int __openat64_2(int dir, const char* path, int flags) { return openIn(dir, path, flags, 0); }
