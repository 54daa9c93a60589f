/*
 * Turns the XML comment files into cards and finds the text for a language, card key and level.
 * The parser collects errors with line numbers instead of stopping at the first bad card, and the
 * lookup table is built with that same parser. The first lookup parses the built-in XML of every
 * language into one map per column; later ones only read the maps. Lookups, files and the expected
 * list must form equal keys, so a change to the special pages in spellCommentKey must also be made
 * in expectedSpellCommentKeys.
 */
#include "catalogue/spell_comment_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include <pugixml.hpp>

#include "catalogue/chara_group.h"
#include "catalogue/spell_practice_list.h"
#include "catalogue/text_lang.h"
#include "catalogue/wenlo_spell_set.h"

namespace velmora {

namespace generated {
// Written at build time from spell_comments/<lang>.xml, in table-column order.
extern const std::string_view kSpellCommentXml[kTextLangColumns];
}  // namespace generated

namespace {

// Indexed by table column, so the order must match kSpellCommentXml.
constexpr const char* kLanguageNames[kTextLangColumns] = {"ja", "en", "zh", "ru", "es"};

// The whole value must be one int: "12a", " 12", an empty value and a number too large for int all
// fail. On such a failure out keeps the value it had.
bool readInt(const pugi::xml_node& card, const char* name, int& out)
{
    const pugi::xml_attribute a = card.attribute(name);
    if (!a) return false;
    const char* s = a.value();
    const char* end = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, end, out);
    return ec == std::errc() && p == end;
}

// A text's lines, joined by "\n": the element's character data, with a
// <br/> wherever a line ends.
bool readText(const pugi::xml_node& element, std::string& text, std::string& problem)
{
    text.clear();
    for (const pugi::xml_node& part : element.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) {
            // The label breaks a line at each "\n", so line breaks from the XML's own layout must
            // not get into the text.
            if (std::strpbrk(part.value(), "\n\t")) {
                problem = "has a literal line break or tab (break lines with <br/>)";
                return false;
            }
            text += part.value();
        } else if (part.type() == pugi::node_element && std::strcmp(part.name(), "br") == 0 && !part.first_child()) {
            text += '\n';
        } else if (part.type() != pugi::node_comment) {
            problem = "holds something other than text and <br/>";
            return false;
        }
    }
    if (text.empty()) {
        problem = "is empty";
        return false;
    }
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        // With no further break, end is npos and substr takes the rest. "a\n" therefore gives "a"
        // and then an empty line, which is refused.
        const std::string_view line = std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
        if (line.empty()) {
            problem = "has an empty line (a <br/> at an end, or two in a row)";
            return false;
        }
        // front() and back() need at least one character, so the empty line has to be ruled out
        // first.
        if (line.front() == ' ' || line.back() == ' ') {
            problem = "has a line starting or ending with a space";
            return false;
        }
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

// The parsed cards of all languages, never changed once built. Parse errors are not kept here; a
// card the parser dropped is simply not found.
class Table {
public:
    Table()
    {
        for (int c = 0; c < kTextLangColumns; ++c) {
            for (SpellCommentCard& card : parseSpellComments(generated::kSpellCommentXml[c]).cards) {
                columns_[c].emplace(card.key, std::move(card));
            }
        }
    }

    // The caller must pass a valid column and a level of 0 to 3, as neither is checked. The
    // returned pointer stays good because the maps do not change.
    const char* find(int column, const SpellCommentKey& key, int level) const
    {
        const auto it = columns_[column].find(key);
        return it == columns_[column].end() ? nullptr : it->second.text[level].c_str();
    }

private:
    std::array<std::map<SpellCommentKey, SpellCommentCard>, kTextLangColumns> columns_;
};

const Table& table()
{
    // Built on the first call, and only once even if several threads ask together.
    static const Table t;
    return t;
}

}  // namespace

SpellCommentFile parseSpellComments(std::string_view xml)
{
    SpellCommentFile file;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        file.errors.push_back(std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                              std::to_string(parsed.offset));
        return file;
    }
    const pugi::xml_node root = doc.child("comments");
    if (!root) {
        file.errors.push_back("no <comments> element");
        return file;
    }
    std::map<SpellCommentKey, int> seen;
    // pugixml keeps no line numbers: they are counted on from the last card's offset.
    size_t counted = 0;
    int line = 1;
    for (const pugi::xml_node& card : root.children()) {
        if (card.type() != pugi::node_element) continue;
        const size_t offset = std::clamp(static_cast<size_t>(card.offset_debug()), counted, xml.size());
        line += static_cast<int>(std::count(xml.begin() + counted, xml.begin() + offset, '\n'));
        counted = offset;
        const std::string where = "line " + std::to_string(line) + ": ";
        if (std::strcmp(card.name(), "card") != 0) {
            file.errors.push_back(where + "unknown element <" + card.name() + ">");
            continue;
        }
        SpellCommentCard c;
        c.line = line;
        bool ok = readInt(card, "stage", c.key.stage) && readInt(card, "page", c.key.page);
        const bool hasPhase = readInt(card, "phase", c.key.phase);
        const bool hasBody = readInt(card, "body", c.key.body);
        const std::string group = card.attribute("group").value();
        if (group == "odd") c.key.group = kCommentGroupOdd;
        else if (group == "even") c.key.group = kCommentGroupEven;
        else if (!group.empty()) ok = false;
        // Equal flags mean that both phase and body were given, or neither. One that is not a
        // number counts as not given.
        if (!ok || hasPhase == hasBody) {
            file.errors.push_back(where + "a card needs stage, page and either phase or body (group odd|even optional)");
            continue;
        }
        const std::string name = describeSpellCommentKey(c.key);
        int level = 0;
        for (const pugi::xml_node& element : card.children()) {
            if (element.type() != pugi::node_element) continue;
            // level is both the count of texts read and the index of the name due next, so a wrong
            // order, an unknown element or a fifth one ends the card.
            if (level >= kCommentLevels || std::strcmp(element.name(), kCommentLevelNames[level]) != 0) {
                ok = false;
                break;
            }
            std::string problem;
            if (!readText(element, c.text[level], problem)) {
                // The card is still kept after a bad text, so that it is not also reported as
                // missing.
                file.errors.push_back(where + name + " " + kCommentLevelNames[level] + " " + problem);
            }
            ++level;
        }
        if (!ok || level != kCommentLevels) {
            file.errors.push_back(where + name + " needs exactly <easy>, <normal>, <hard>, <lunatic> in that order");
            continue;
        }
        // The first card with a key wins; a later one is reported and dropped.
        if (const auto [it, fresh] = seen.emplace(c.key, line); !fresh) {
            file.errors.push_back(where + name + " repeats the card of line " + std::to_string(it->second));
            continue;
        }
        file.cards.push_back(std::move(c));
    }
    return file;
}

std::string_view builtInSpellComments(int column)
{
    return column >= 0 && column < kTextLangColumns ? generated::kSpellCommentXml[column] : std::string_view();
}

const char* spellCommentLanguageName(int column)
{
    return column >= 0 && column < kTextLangColumns ? kLanguageNames[column] : "";
}

// Builds the key under which a fight's card is filed. It returns false when the character has no
// card there, and key has been written to even then.
bool spellCommentKey(int stageId, int page, int phaseId, int charaId, SpellCommentKey& key)
{
    key = SpellCommentKey{stageId, page, phaseId};
    if (stageId == 11 && page == 14) {
        // These cards are told apart by body, not phase. The phase must be 0, as in the expected
        // list, or the keys would not compare equal.
        key.phase = 0;
        key.body = wenloSpellSet(phaseId, charaId);
        return key.body != kWenloSpellNone;
    }
    if (stageId == 13 && page == 14) {
        key.group = isCharaGroupOdd(charaId) ? kCommentGroupOdd : isCharaGroupEven(charaId) ? kCommentGroupEven : kCommentGroupNone;
        return key.group != kCommentGroupNone;
    }
    return true;
}

const char* spellComment(int textLang, int stageId, int page, int phaseId, int levelId, int charaId)
{
    // Level ids 11 to 14 become indexes 0 to 3, so 13 reads the third text, <hard>. This test is
    // what keeps the index inside the card.
    if (levelId < 11 || levelId > 14) return nullptr;
    SpellCommentKey key;
    if (!spellCommentKey(stageId, page, phaseId, charaId, key)) return nullptr;
    return table().find(textLangColumn(textLang), key, levelId - 11);
}

// Walks the practice list in stage, page and row order, and gives the keys a complete file must
// have.
std::vector<SpellCommentKey> expectedSpellCommentKeys()
{
    std::vector<SpellCommentKey> keys;
    for (int stage = 11; stage <= 22; ++stage) {
        for (int page = 11; page <= 18; ++page) {
            if (stage == 11 && page == 14) {
                for (int body = kWenloSpell1; body <= kWenloSpell5; ++body) keys.push_back({stage, page, 0, body});
                continue;
            }
            for (int row = 11; row <= 15; ++row) {
                const int phase = spellPracticePhase(stage, page, row);
                // A phase of 0 marks a row without a card.
                if (phase == 0) continue;
                // Either of two bosses can appear here, so each phase needs a card for both
                // groups.
                if (stage == 13 && page == 14) {
                    keys.push_back({stage, page, phase, 0, kCommentGroupOdd});
                    keys.push_back({stage, page, phase, 0, kCommentGroupEven});
                } else {
                    keys.push_back({stage, page, phase});
                }
            }
        }
    }
    return keys;
}

std::string describeSpellCommentKey(const SpellCommentKey& key)
{
    std::string s = "stage " + std::to_string(key.stage) + " page " + std::to_string(key.page);
    // A nonzero body marks a key that has no phase to name.
    if (key.body != 0) return s + " body " + std::to_string(key.body);
    s += " phase " + std::to_string(key.phase);
    if (key.group == kCommentGroupOdd) s += " (odd group)";
    if (key.group == kCommentGroupEven) s += " (even group)";
    return s;
}

}  // namespace velmora
