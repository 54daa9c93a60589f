/*
 * Strict parsing of trimmed text into numbers, plus whole-file reading passed on to readAssetFile.
 * Both number parsers go through parseEntire, which accepts a value only if the complete text was
 * used up.
 */
#include "engine/resources/text_util.h"

#include <charconv>
#include <cmath>

#include "engine/resources/asset_file.h"

namespace eng {

std::string_view trimText(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n";
    size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(kSpace);
    return s.substr(first, last - first + 1);
}

namespace {

// Reads the whole of `s` (trimmed, a leading '+' allowed) as a T.
template <typename T>
std::optional<T> parseEntire(std::string_view s) {
    s = trimText(s);
    // std::from_chars takes a minus sign but no plus, so the plus is dropped here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check turns away "12px"; ec reports values too large for T.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parseDecimal(std::string_view s) {
    auto value = parseEntire<double>(s);
    // std::from_chars reads "inf" and "nan" as valid doubles.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int64_t> parseInteger(std::string_view s) { return parseEntire<int64_t>(s); }

std::optional<std::string> readFileText(const std::string& path, size_t maxBytes) {
    std::string why;
    return readAssetFile(path, "a file", why, maxBytes);
}

}  // namespace eng
