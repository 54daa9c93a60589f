#pragma once
// Writing a whole file so that it is either all there or not changed at all:
// screenshots and other files the player asks for by name.
#include <string>
#include <string_view>

namespace eng {

// Writes bytes to path through a file of its own in the same folder: every
// write and the close are checked, and only a complete file takes the name,
// so a full disk leaves no truncated file behind (and an older file at path
// stays as it was). That file has no name while it is written, so a process
// ended meanwhile leaves nothing behind; where the folder's file system has
// no unnamed files it is a temporary file beside path. A path that names
// something other than a file (a folder, a pipe, a device) is refused,
// never opened. On failure returns false with the reason in `error`.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace eng
