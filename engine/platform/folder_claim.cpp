#include "engine/platform/folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/platform/file_identity.h"
#include "engine/platform/stop_signals.h"

namespace eng {

FolderClaim::~FolderClaim() {
    if (fd_ >= 0) ::close(fd_);
}

FolderClaim::Result FolderClaim::claim(const std::string& folder) {
    why_.clear();
    error_ = 0;
    if (fd_ >= 0) return Result::Held;
    // A folder opens at once, whatever it is; O_DIRECTORY refuses anything else.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        why_ = std::strerror(error_);
        return Result::Unopened;
    }
    // A call cut short is made again, but not once a stop signal asks the
    // run to end: a call cut short every time would keep it going for ever.
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR && !StopSignals::received());
    if (rc == 0) {
        fd_ = fd;
        return Result::Held;
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Result::InUse;
    error_ = error;
    why_ = std::strerror(error);
    return Result::Failed;
}

bool FolderClaim::isAt(const std::string& folder) const {
    if (fd_ < 0) return false;
    const auto held = FileIdentity::ofDescriptor(fd_);
    return held && held == FileIdentity::of(folder);
}

long FolderClaim::holderOf(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return 0;
    char id[64];
    std::snprintf(id, sizeof id, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    // Lines such as "1: FLOCK  ADVISORY  WRITE 4242 fe:00:10953602 0 EOF";
    // one waiting for the lock has "->" after its number and holds nothing.
    std::ifstream locks("/proc/locks");
    long holder = 0;
    for (std::string line; std::getline(locks, line);) {
        std::istringstream in(line);
        std::string number, kind, advisory, access, where;
        long pid = 0;
        if (!(in >> number >> kind) || kind == "->") continue;
        if (!(in >> advisory >> access >> pid >> where)) continue;
        if (kind != "FLOCK" || where != id) continue;
        if (holder != 0 && holder != pid) return 0;  // two holders: a lock shared between processes
        holder = pid;
    }
    return holder > 0 ? holder : 0;
}

std::string FolderClaim::programOf(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

}  // namespace eng
