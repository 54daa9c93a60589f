#pragma once
// Files of the asset pack that cannot be used (a picture that does not
// decode, an empty font description, a sound the mixer refuses): each is said
// once on stderr, with the reason, however often the game asks for it again.
// The game goes on without the file, as it always has.
#include <cstddef>
#include <string>

namespace eng {

// Says "assets: cannot use FILE: REASON" the first time FILE fails.
void reportLoadFailure(const std::string& file, const std::string& reason);
// The reason for a file's bytes that hold nothing usable: empty or not.
std::string unreadableContentReason(size_t bytes, const char* what);
// Forgets what was said (tests).
void resetLoadFailureReports();

}  // namespace eng
