#pragma once
// One game at a time uses a data folder: each keeps the store's values in
// memory, so two would write their own totals and rankings over each
// other's. A game claims the folder itself with an exclusive lock on it,
// which lasts while the claim lives and goes with the process however it
// ends, so a game that was killed never keeps the folder. No file is made
// for the claim: there is none to link elsewhere, remove or replace, and
// nothing to open that could make the game wait.
#include <string>

namespace eng {

class FolderClaim {
public:
    enum class Result { Held, InUse, Unopened, Failed };

    FolderClaim() = default;
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    // Claims `folder`, an existing folder, without waiting. InUse when a
    // claim is held on it already (by another game, another program or this
    // process); Unopened when the folder cannot be opened (no permission to
    // read it); Failed when no claim can be made there (a file system
    // without locks). The reason is in why(), its errno in error().
    Result claim(const std::string& folder);
    const std::string& why() const { return why_; }
    int error() const { return error_; }

    // The claimed folder, open; -1 while nothing is claimed. Files looked
    // up through it are the claimed folder's, wherever it has been moved.
    int descriptor() const { return fd_; }
    // Whether `folder` still names the claimed folder (not one removed,
    // moved away or put in its place since).
    bool isAt(const std::string& folder) const;

    // The process holding the claim on `folder`, as the system's table of
    // locks names it; 0 when none is held or the holder cannot be told.
    static long holderOf(const std::string& folder);
    // A process's program name, as the system keeps it; empty when unknown.
    static std::string programOf(long pid);

private:
    int fd_ = -1;
    std::string why_;
    int error_ = 0;
};

}  // namespace eng
