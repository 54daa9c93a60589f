#pragma once
// Files of the asset pack that cannot be used (a picture that does not
// decode, an empty font description, a sound the mixer refuses): each is said
// once on stderr, with the reason, however often the game asks for it again.
// The game goes on without the file, as it always has.
#include <optional>
#include <string>

namespace eng {

// Says "assets: cannot use FILE: REASON" the first time FILE fails.
void reportLoadFailure(const std::string& file, const std::string& reason);
// The reason a file that was found gives nothing usable: its bytes (none when
// it could not be read) are missing, empty, or not `what`.
std::string unusableContentReason(const std::optional<std::string>& bytes, const char* what);
// Why there is no file at `path` to read as `what` ("a picture"): "the file is
// missing", or "it is a folder, not a picture"; "" when a file is there.
std::string noFileReason(const std::string& path, const char* what);
// What is said of a folder that stands where a file `what` should be.
std::string folderReason(const char* what);
// Says that no asset folder holds `name`, a `kind` of file ("picture",
// "font", "frame list"): with the folder's path when a folder of that name
// stands in its place, else by the name alone.
void reportMissingAsset(const std::string& name, const char* kind);
// Forgets what was said (tests).
void resetLoadFailureReports();

}  // namespace eng
