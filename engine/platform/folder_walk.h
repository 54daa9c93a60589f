#pragma once
// The folders a path takes to reach, looked at as the system resolves the
// name: one folder at a time, each link on the way followed and each `..`
// taken from the folder it follows. A folder named only to be left again
// (`shots/../x`) must still be there to be left, so it is among the folders
// made. Looking only; makeFolders() makes them.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace eng {

struct FolderWalk {
    // The folders missing on the way, by their full paths, in the order they
    // would be made.
    std::vector<std::filesystem::path> made;
    // The folder the path names once they are made, by its full path.
    std::filesystem::path reached;
    // A folder on the way that this user may not enter, as the path names
    // it; the walk stops there. Empty when there is none.
    std::string closed;
};

FolderWalk walkTo(const std::string& path);

// Makes the walk's missing folders, in order; the first failure, if any.
// `madeHere` gets each folder this call made.
std::error_code makeFolders(const FolderWalk& walk, std::vector<std::filesystem::path>* madeHere = nullptr);

}  // namespace eng
