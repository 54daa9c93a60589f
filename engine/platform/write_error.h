#pragma once
// What is said of a write that failed, by its errno: the system's own words,
// but for a file grown past the size this process may write (ulimit -f),
// whose words ("File too large") do not say that the limit is the player's
// own setting and not the file's.
#include <string>

namespace eng {

std::string writeErrorText(int error);

}  // namespace eng
