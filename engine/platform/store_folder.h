#pragma once
// The data folder and the files the store keeps in it, looked at before and
// while the store opens: what keeps a folder from holding the store, said in
// words a player can act on. Nothing here opens the store itself.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/folder_claim.h"

namespace eng::store_folder {

// Whether `name` is one of the store's files: the store or a journal.
bool isStoreName(const std::string& name);
// Why files cannot be made or written in `folder` (an existing folder,
// named as `what`): a folder of the system's own, a read-only disk or
// folder, a full disk. Empty when the folder and its disk look fine.
std::string folderTrouble(const std::string& folder, const char* what = "the data folder");
// The same for the store file at `path`, which may not exist yet, when a
// write to it failed with `systemError` (an errno; 0 when not known): a
// file grown to the limit on the size of the files this process may write
// is said too.
std::string storageTrouble(const std::string& path, int systemError = 0);
// Why the data folder could not be made: something other than a folder where
// it or a folder above it should be, or a folder above it that cannot take
// a new one.
std::string folderCreationTrouble(const std::string& directory, const std::error_code& failure);
// The longest store path the database takes (its journals' names too).
size_t longestStorePath();
// Why no store can be opened in `directory`, found by looking only, before
// anything is made or claimed: a link to nothing or a link that loops where
// it or a folder above it should be, a folder on the way this user may not
// enter, a folder the way would make under a store's name, a path too long
// for the store, or a store file that is not one file of the folder's own
// (see storeFileTrouble). Empty when none.
std::string dataFolderTrouble(const std::string& directory);
// Why the store cannot use a file it keeps under one of its names in the
// folder open as `folderFd` (looked up through it, so that the folder the
// game claimed is the one looked at): something that is not a plain file (a
// pipe would hold the game waiting on its first read), a link (the database
// would keep its journals beside the link's target, where the claim and the
// check of a run's outputs do not reach), or a file with another name as
// well (a hard link: another folder's store, with journals of its own).
// Empty when none.
std::string storeFileTrouble(int folderFd, const std::string& directory);
// Why `directory` could not be claimed by this game (`result` is not Held).
std::string claimTrouble(FolderClaim::Result result, const FolderClaim& claim, const std::string& directory);

// The folders made for a data folder that was not there: removed again,
// when empty, unless the store opens in it.
class MadeFolders {
public:
    // Makes `directory` and the folders above it that are missing; the
    // reason when that fails.
    std::error_code make(const std::string& directory);
    void keep() { made_.clear(); }
    ~MadeFolders();

private:
    std::vector<std::filesystem::path> made_;  // the deepest first
};

}  // namespace eng::store_folder
