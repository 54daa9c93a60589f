#pragma once
// Opening a file of the asset pack. Nothing here ever waits: a pipe, socket
// or device standing where a file should be is refused at once, by what it
// is ("it is a pipe, not a picture"), before anything is read from it; a
// pipe opened for reading would otherwise wait for a writer for ever.
#include <SDL_rwops.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/resources/load_report.h"

namespace eng {

// Files larger than this are no asset of a pack.
inline constexpr size_t kMaxAssetBytes = size_t(64) << 20;

// The descriptor of the regular file at `path`, opened for reading (the
// caller closes it); -1 with the reason in `why` when there is none there,
// something else stands there, or it cannot be opened. `what` names what
// the file should be ("a picture").
int openAssetFile(const std::string& path, const char* what, std::string& why);

// The whole of the file at `path` (empty for an empty file); nothing, with
// the reason in `why`, when it cannot be opened as above, is larger than
// maxBytes, or cannot be read to its end.
std::optional<std::string> readAssetFile(const std::string& path, const char* what, std::string& why,
                                         size_t maxBytes = kMaxAssetBytes);

// The file at `path` read as above and made into what `parse` makes of its
// bytes (an optional: nothing when they are not what it reads); nothing,
// said once with the reason, when it cannot be read or parsed. `content`
// names what the bytes should be ("a bitmap font description").
template <class Parse>
auto parseAssetFile(const std::string& path, const char* what, const char* content, Parse parse)
    -> decltype(parse(std::string())) {
    std::string why;
    const std::optional<std::string> text = readAssetFile(path, what, why);
    decltype(parse(std::string())) parsed;
    if (text) parsed = parse(*text);
    if (!parsed) reportLoadFailure(path, text ? unusableContentReason(text, content) : why);
    return parsed;
}

// The file opened as above, as a stream for SDL's loaders (SDL_RWclose
// closes it); null with the reason in `why`.
SDL_RWops* openAssetStream(const std::string& path, const char* what, std::string& why);

// Called with the path of every file opened as above from then on, on the
// thread that opens it (none: no call). For tests that ask which files a
// scene reads; set it while nothing else loads.
void setAssetOpenListener(std::function<void(const std::string& path)> listener);

}  // namespace eng
