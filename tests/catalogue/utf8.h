/*
 * Decodes UTF-8 into code points and sorts them into scripts by fixed ranges, so tests can count
 * characters and check alphabets.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Code points of a UTF-8 string, for the text-form checks of the catalogue tests.
inline std::vector<char32_t> codePoints(std::string_view s)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // Bytes E3 80 8C have extra 2 and give 3, then C0, then 300C. The size bound keeps a
        // cut-off sequence at the end from reading past the string.
        for (int k = 1; k <= extra && i + k < s.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

inline bool isKana(char32_t c) { return c >= 0x3040 && c <= 0x30FF; }
inline bool isHan(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
inline bool isCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x04FF; }
inline bool isAsciiText(char32_t c) { return c >= 0x20 && c < 0x7F; }
