#pragma once
// What is said of a write that failed, by its errno: the system's own words,
// but for a file grown past the size this process may write (ulimit -f),
// whose words ("File too large") do not say that the limit is the player's
// own setting and not the file's.
#include <string>

namespace eng {

std::string writeErrorText(int error);
// Makes a write past the size this process may write into one file fail with
// EFBIG, which writeErrorText() names with the limit, instead of ending the
// process by SIGXFSZ with no word and nothing saved. First thing in main().
void failWritesPastFileSizeLimit();
// Why what went to standard output so far was not all written (a full disk);
// empty when it was, or when its reader stopped reading (`| head -1`), which
// has read what it wanted.
std::string unwrittenStdout();

}  // namespace eng
