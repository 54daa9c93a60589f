#pragma once
// XML property lists read into a small value tree, plus the "{x,y}" and
// "{{x,y},{w,h}}" geometry strings that sprite-sheet and UI files use.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types.h"

namespace eng {

class PlistValue {
public:
    enum class Kind { String, Integer, Real, Boolean, Data, Date, Array, Dict };
    struct Entry;

    Kind kind = Kind::String;
    std::string string;          // String, Date (as written)
    int64_t integer = 0;         // Integer
    double real = 0;             // Real
    bool boolean = false;        // Boolean
    std::vector<uint8_t> data;   // Data, base64 already decoded
    std::vector<PlistValue> array;
    std::vector<Entry> dict;     // in file order

    bool isDict() const { return kind == Kind::Dict; }
    bool isArray() const { return kind == Kind::Array; }

    // Dict lookup; null when this is not a dict or the key is absent.
    // With a repeated key the last one wins.
    const PlistValue* find(std::string_view key) const;

    // Lenient readers for files whose authors were loose about types.
    // Number: real, integer, bool (0/1) or a string holding a decimal number.
    std::optional<double> asNumber() const;
    // Integer: as asNumber, but only whole values (500.0 is 500, 0.5 is nullopt).
    std::optional<int64_t> asInteger() const;
    // Bool: boolean, number (non-zero is true), or "true"/"false"/"yes"/"no"/"1"/"0".
    std::optional<bool> asBool() const;
    // String text; null unless kind is String.
    const std::string* asString() const;

    // Shortcuts for dict members with a fallback.
    double numberAt(std::string_view key, double fallback) const;
    const std::string* stringAt(std::string_view key) const;
};

struct PlistValue::Entry {
    std::string key;
    PlistValue value;
};

// The root object of an XML plist, or nullopt for malformed XML, unknown
// elements, bad integers/reals/base64, a dict key without a value, or nesting
// deeper than 256 levels.
std::optional<PlistValue> parsePlist(std::string_view xml);
std::optional<PlistValue> loadPlist(const std::string& path);

// "{x,y}" and "{{x,y},{w,h}}", spaces allowed anywhere between tokens.
std::optional<Vec2> parseVec2String(std::string_view s);
std::optional<Size> parseSizeString(std::string_view s);
std::optional<Rect> parseRectString(std::string_view s);

}  // namespace eng
