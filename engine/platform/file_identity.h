#pragma once
// Which file a name stands for: two names are the same file when their
// device and inode are, however many links lie between them. The data
// folder's claim and the store are checked against the files themselves,
// not against their names, which links, moves and removals can change
// under a running game.
#include <sys/types.h>

#include <optional>
#include <string>

namespace eng {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;

    // The file `path` names, following links; nothing when there is none.
    static std::optional<FileIdentity> of(const std::string& path);
    // The file an open descriptor holds.
    static std::optional<FileIdentity> ofDescriptor(int fd);
    // The file `name` names inside the folder open as `folderFd`.
    static std::optional<FileIdentity> inFolder(int folderFd, const std::string& name);
};

// `path` with every link at its end followed, as an open that creates the
// file would follow them: the name a write to `path` lands on. A link to
// nothing gives the name it points to, which such an open would create.
std::string followLinks(const std::string& path);

}  // namespace eng
