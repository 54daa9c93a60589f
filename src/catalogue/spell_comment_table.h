#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The comments of the spell-practice screen: a short remark on every card of
// the practice list at each difficulty, in each of the five text languages.
// The texts live in one XML file per language (spell_comments/<lang>.xml),
// built into the game. A card is keyed by stage, boss page and phase; two
// fights depend on the player:
//  - stage 11 boss 14: the character meets three of five spell bodies, and
//    the text belongs to the body (<card stage="11" page="14" body="N">);
//  - stage 13 boss 14: a different boss by character group
//    (<card ... phase="12" group="odd|even">).

namespace velmora {

enum kCommentGroup { kCommentGroupNone = 0, kCommentGroupOdd = 1, kCommentGroupEven = 2 };

struct SpellCommentKey {
    int stage = 0;
    int page = 0;
    int phase = 0;  // 0 on the body cards
    int body = 0;   // kWenloSpell on the body cards, else 0
    int group = kCommentGroupNone;
    auto operator<=>(const SpellCommentKey&) const = default;
};

inline constexpr int kCommentLevels = 4;  // kLevelId 11..14
inline constexpr const char* kCommentLevelNames[kCommentLevels] = {"easy", "normal", "hard", "lunatic"};

struct SpellCommentCard {
    SpellCommentKey key;
    std::string text[kCommentLevels];  // "\n" between lines
    int line = 0;                      // where the card stands in its file
};

// One language's file, parsed. Everything that does not read as the format
// (a missing level, an unknown element, a repeated card, a line with spaces
// at its ends) is listed in errors; the cards that did read are kept.
struct SpellCommentFile {
    std::vector<SpellCommentCard> cards;
    std::vector<std::string> errors;
};

SpellCommentFile parseSpellComments(std::string_view xml);

// The built-in file of a table column (0..4: Japanese, English, Chinese,
// Russian, Spanish) and its short language name ("ja", "en", ...).
std::string_view builtInSpellComments(int column);
const char* spellCommentLanguageName(int column);

// The key of a selection: the body or the group chosen from the character at
// the two fights that depend on it. False when the character gives none there.
bool spellCommentKey(int stageId, int page, int phaseId, int charaId, SpellCommentKey& key);

// The comment of the selection, or null when there is none (a phase that is
// not one of the page's cards, a level outside 11..14, an unknown character
// at the two fights above, ...). Any text language but the four named ones
// reads the English column.
const char* spellComment(int textLang, int stageId, int page, int phaseId, int levelId, int charaId);

// Every key the table must hold: the practice list's cards with the two
// fights above split into their bodies and groups.
std::vector<SpellCommentKey> expectedSpellCommentKeys();

std::string describeSpellCommentKey(const SpellCommentKey& key);

}  // namespace velmora
