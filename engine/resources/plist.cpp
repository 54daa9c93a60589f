/*
 * Converts plist XML into a tree of PlistValue by walking the parsed document recursively, and
 * reads geometry strings with a small cursor. Parsing is strict: one bad element anywhere discards
 * the whole tree. Reading the finished tree is lenient, as the accessors convert between numbers,
 * booleans and text on request. The tree copies its text out of the XML document, so it outlives
 * both the document and the input buffer.
 */
#include "engine/resources/plist.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstring>

#include "engine/resources/codec.h"
#include "engine/resources/text_util.h"

namespace eng {

namespace {

// Bounds the recursion between convert and convertDict, so that a deeply nested file is refused
// instead of using up the stack. The top value is at depth 0 and each dict or array adds one.
constexpr int kMaxDepth = 256;

// The limits lie just inside the int64_t range, whose end is about 9.223e18, so a double that
// passes can be cast without overflow. NaN fails, as it never equals itself, and infinity fails
// the limits.
bool isWholeNumber(double v) {
    return std::trunc(v) == v && v >= -9.2e18 && v <= 9.2e18;
}

// Declared ahead because dicts and convert call each other.
bool convert(const pugi::xml_node& node, int depth, PlistValue& v);

// Counts elements only, leaving out text between the tags; it serves just to reserve room.
size_t elementCount(const pugi::xml_node& node) {
    size_t n = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        n += child.type() == pugi::node_element;
    return n;
}

// Keys and values are siblings in the XML and must alternate, starting with a key. For key a,
// integer 1, key b, integer 2, the loop runs twice, each round taking one key and the element
// after it.
bool convertDict(const pugi::xml_node& node, int depth, PlistValue& out) {
    out.dict.reserve(elementCount(node) / 2);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") != 0) return false;
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
        if (!valueNode) return false;
        // This reference stays good while the value is converted, because nested values grow their
        // own vectors and not this one.
        PlistValue::Entry& entry = out.dict.emplace_back();
        entry.key = child.child_value();
        if (!convert(valueNode, depth + 1, entry.value)) return false;
        // Steps onto the value, so that the loop's next_sibling moves past it; otherwise the value
        // would be taken for the next key and refused.
        child = valueNode;
    }
    return true;
}

// Fills v, made empty, from node; false when node is no plist value.
bool convert(const pugi::xml_node& node, int depth, PlistValue& v) {
    if (depth > kMaxDepth) return false;
    std::string_view name = node.name();
    std::string_view text = node.child_value();
    if (name == "dict") {
        v.kind = PlistValue::Kind::Dict;
        return convertDict(node, depth, v);
    }
    if (name == "array") {
        v.kind = PlistValue::Kind::Array;
        v.array.reserve(elementCount(node));
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            // The element is built in place inside the array, and a failure below it fails the
            // array too.
            if (!convert(child, depth + 1, v.array.emplace_back())) return false;
        }
        return true;
    }
    if (name == "string") {
        v.kind = PlistValue::Kind::String;
        v.string = text;
    } else if (name == "date") {
        v.kind = PlistValue::Kind::Date;
        v.string = trimText(text);
    } else if (name == "integer") {
        v.kind = PlistValue::Kind::Integer;
        // The exact parse comes first because a double holds whole numbers exactly only up to
        // 2^53, so a longer integer would lose its last digits on the other route.
        if (auto exact = parseInteger(text)) {
            v.integer = *exact;
        } else {
            // Some writers put "500.0" into an <integer>; keep it if it is whole.
            auto n = parseDecimal(text);
            if (!n || !isWholeNumber(*n)) return false;
            v.integer = static_cast<int64_t>(*n);
        }
    } else if (name == "real") {
        auto n = parseDecimal(text);
        if (!n) return false;
        v.kind = PlistValue::Kind::Real;
        v.real = *n;
    } else if (name == "true" || name == "false") {
        v.kind = PlistValue::Kind::Boolean;
        v.boolean = name == "true";
    } else if (name == "data") {
        auto bytes = decodeBase64(text);
        if (!bytes) return false;
        v.kind = PlistValue::Kind::Data;
        v.data = std::move(*bytes);
    } else {
        // An unknown element is an error rather than skipped, which also refuses a key element
        // standing where a value should be.
        return false;
    }
    return true;
}

// Cursor over a geometry string such as "{{1, 2}, {3, 4}}".
struct GeometryReader {
    // A view only: the text must outlive the reader.
    std::string_view s;
    size_t pos = 0;

    void skipSpace() {
        while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\r' || s[pos] == '\n')) ++pos;
    }
    // Consumes the character only when it matches; on failure at most the spaces before it have
    // been passed.
    bool expect(char c) {
        skipSpace();
        if (pos >= s.size() || s[pos] != c) return false;
        ++pos;
        return true;
    }
    // A number runs up to the next comma or closing brace, which is left for expect to consume. In
    // "{1, 2}" the first call reads "1" and stops at position 2, on the comma; the second starts
    // at 4 and stops at 5, on the brace. Text with neither ahead fails.
    std::optional<float> number() {
        skipSpace();
        size_t end = s.find_first_of(",}", pos);
        if (end == std::string_view::npos) return std::nullopt;
        auto n = parseDecimal(s.substr(pos, end - pos));
        if (!n) return std::nullopt;
        pos = end;
        return static_cast<float>(*n);
    }
    std::optional<Vec2> pair() {
        if (!expect('{')) return std::nullopt;
        auto a = number();
        if (!a || !expect(',')) return std::nullopt;
        auto b = number();
        if (!b || !expect('}')) return std::nullopt;
        return Vec2(*a, *b);
    }
    bool atEnd() {
        skipSpace();
        return pos == s.size();
    }
};

}  // namespace

const PlistValue* PlistValue::find(std::string_view key) const {
    if (kind != Kind::Dict) return nullptr;
    // Searches from the back, so a later entry hides an earlier one with the same key. The pointer
    // refers into this dict and lasts only while the dict is unchanged.
    for (auto it = dict.rbegin(); it != dict.rend(); ++it)
        if (it->key == key) return &it->value;
    return nullptr;
}

std::optional<double> PlistValue::asNumber() const {
    switch (kind) {
        case Kind::Real: return real;
        case Kind::Integer: return static_cast<double>(integer);
        case Kind::Boolean: return boolean ? 1.0 : 0.0;
        case Kind::String: return parseDecimal(string);
        default: return std::nullopt;
    }
}

std::optional<int64_t> PlistValue::asInteger() const {
    // Returned directly, since going through asNumber would round large integers to the nearest
    // double.
    if (kind == Kind::Integer) return integer;
    auto n = asNumber();
    if (!n || !isWholeNumber(*n)) return std::nullopt;
    return static_cast<int64_t>(*n);
}

// Words are tried before numbers, so the text "1" matches none of them and falls through to
// asNumber, giving true. Only the spellings listed count as words.
std::optional<bool> PlistValue::asBool() const {
    if (kind == Kind::Boolean) return boolean;
    if (kind == Kind::String) {
        std::string_view t = trimText(string);
        if (t == "true" || t == "TRUE" || t == "YES" || t == "yes") return true;
        if (t == "false" || t == "FALSE" || t == "NO" || t == "no") return false;
    }
    auto n = asNumber();
    if (!n) return std::nullopt;
    return *n != 0;
}

const std::string* PlistValue::asString() const {
    return kind == Kind::String ? &string : nullptr;
}

double PlistValue::numberAt(std::string_view key, double fallback) const {
    const PlistValue* v = find(key);
    if (!v) return fallback;
    // The fallback covers a value that is no number as well as an absent key.
    return v->asNumber().value_or(fallback);
}

const std::string* PlistValue::stringAt(std::string_view key) const {
    const PlistValue* v = find(key);
    return v ? v->asString() : nullptr;
}

std::optional<PlistValue> parsePlist(std::string_view xml) {
    pugi::xml_document doc;
    // The added flag keeps white space that is an element's only content, so a string of one space
    // stays a space. The default alone would drop it and give an empty string.
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                       pugi::encoding_utf8)) return std::nullopt;
    pugi::xml_node root = doc.child("plist");
    if (!root) return std::nullopt;
    pugi::xml_node top = root.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) return std::nullopt;
    // Built inside the optional, so the tree is filled where it will be returned from.
    std::optional<PlistValue> value(std::in_place);
    if (!convert(top, 0, *value)) return std::nullopt;
    return value;
}

std::optional<PlistValue> loadPlist(const std::string& path) {
    auto text = readFileText(path);
    return text ? parsePlist(*text) : std::nullopt;
}

std::optional<Vec2> parseVec2String(std::string_view s) {
    GeometryReader r{s};
    auto p = r.pair();
    // The whole text must be used up: "{1,2} x" is refused although its pair reads well.
    if (!p || !r.atEnd()) return std::nullopt;
    return p;
}

std::optional<Size> parseSizeString(std::string_view s) {
    auto p = parseVec2String(s);
    if (!p) return std::nullopt;
    return Size(p->x, p->y);
}

// The outer braces are matched here and the inner ones by pair, so "{{1,2},{3,4}}" gives origin
// 1,2 and size 3,4. Spaces may follow the last brace, but nothing else.
std::optional<Rect> parseRectString(std::string_view s) {
    GeometryReader r{s};
    if (!r.expect('{')) return std::nullopt;
    auto origin = r.pair();
    if (!origin || !r.expect(',')) return std::nullopt;
    auto size = r.pair();
    if (!size || !r.expect('}') || !r.atEnd()) return std::nullopt;
    return Rect(origin->x, origin->y, size->x, size->y);
}

}  // namespace eng
