#pragma once
// Writing a whole file so that it is either all there or not changed at all:
// screenshots and other files the player asks for by name.
#include <string>
#include <string_view>

namespace eng {

// Writes bytes to path through a temporary file beside it: every write and
// the close are checked, and only a complete file is renamed into place, so
// a full disk leaves no truncated file behind (and an older file at path
// stays as it was). A path that exists and is not a regular file (a device
// such as /dev/stdout) is written in place, with the same checks. On failure
// returns false with the reason in `error`.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace eng
