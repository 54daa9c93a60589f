#pragma once
// Base64 and deflate decoding for data embedded in resource files.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

// Standard base64 ("+/", "=" padding). Whitespace anywhere is skipped; missing
// padding is accepted. Any other character, or a dangling single symbol, fails.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

enum class Compression { None, Gzip, Zlib };

// Looks at the first bytes: gzip magic, a valid zlib header, or neither.
Compression detectCompression(const std::vector<uint8_t>& bytes);

inline constexpr size_t kMaxInflatedBytes = 16u << 20;

// Inflates one gzip or zlib stream (detected from its header). Fails on corrupt
// or truncated input and when the output would exceed maxOutput.
std::optional<std::vector<uint8_t>> inflateStream(const std::vector<uint8_t>& compressed,
                                                  size_t maxOutput = kMaxInflatedBytes);

}  // namespace eng
