#pragma once
// Files of the asset pack that cannot be used (a picture that does not
// decode, an empty font description, a sound the mixer refuses): each is said
// once on stderr, with the reason, however often the game asks for it again.
// The game goes on without the file, as it always has.
#include <sys/types.h>

#include <optional>
#include <string>

namespace eng {

// Says "assets: cannot use FILE: REASON" the first time FILE fails.
void reportLoadFailure(const std::string& file, const std::string& reason);
// The reason a file that was found gives nothing usable: its bytes (none when
// it could not be read) are missing, empty, or not `what`.
std::string unusableContentReason(const std::optional<std::string>& bytes, const char* what);
// What is said of a file that cannot be read, by the error that said so.
std::string cannotReadReason(int error);
// Why there is no file at `path` to read as `what` ("a picture"): "the file is
// missing", what stands there instead ("it is a folder, not a picture"), or
// why it cannot be looked at (a link that loops); "" when a file is there.
// Looks, never opens.
std::string noFileReason(const std::string& path, const char* what);
// What is said of something other than a file standing where a file `what`
// should be, by its mode as stat gives it: "it is a folder, not a picture",
// "it is a pipe, ...", "it is a socket, ...", "it is a device, ...".
std::string notAFileReason(mode_t mode, const char* what);
// What is said of a `kind` of file ("picture", "font") that no asset folder holds.
std::string missingAssetReason(const char* kind);
// Says that no asset folder holds `name`, a `kind` of file ("picture",
// "font", "frame list"): with the path of what stands in its place (a
// folder, a pipe, a link that loops) when something does, by its path in the
// asset folder when there is one, else by the name alone.
void reportMissingAsset(const std::string& name, const char* kind);
// Says, the first time, that no frame list loaded holds the frame `name`.
void reportMissingFrame(const std::string& name);
// Forgets what was said (tests).
void resetLoadFailureReports();

}  // namespace eng
