#pragma once
// Small text and file helpers shared by the resource loaders.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Strips spaces, tabs, CR and LF at both ends.
std::string_view trimText(std::string_view s);

// A decimal number ("12", "-3.5", "+1e3", " 7 "), surrounding whitespace allowed.
// Anything else (empty, trailing junk, nan/inf) gives nullopt.
std::optional<double> parseDecimal(std::string_view s);

// A whole decimal number that fits in 64 bits, read exactly ("12", "-7", " +3 ").
std::optional<int64_t> parseInteger(std::string_view s);

// A whole file's bytes, or nullopt if it cannot be read, is larger than
// maxBytes or is no regular file (see asset_file.h: a pipe is never waited on).
std::optional<std::string> readFileText(const std::string& path, size_t maxBytes = 64u << 20);

}  // namespace eng
