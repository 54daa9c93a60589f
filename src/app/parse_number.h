#pragma once
// A whole number given on a command line: the whole text and nothing else,
// in range for T.
#include <charconv>
#include <string_view>
#include <system_error>

namespace velmora {

template <class T>
bool parseNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace velmora
