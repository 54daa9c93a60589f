/*
 * Checks one language's parsed comment file and returns its faults as lines of text, starting with
 * those the parser found. Each text is measured through a label, has its lines counted and is
 * compared with the texts before it. The listed shared pairs must then really be equal, and on
 * request the cards are compared with the expected keys in both directions. The check goes on
 * after a fault, so one run can report several.
 */
#include "catalogue/spell_comment_check.h"

#include <algorithm>
#include <map>
#include <set>

#include "catalogue/spell_comment_label.h"
#include "engine/ui/label.h"

namespace velmora {

eng::Size measureSpellComment(const std::string& text)
{
    eng::RefPtr<eng::Label> label = eng::Label::createWithSystemFont(text, kCommentFont, kCommentFontSize);
    if (!label) return {};
    label->enableOutline(eng::Color4B(0, 0, 0, 255), kCommentOutline);
    return label->getContentSize();
}

namespace {

int lineCount(const std::string& text)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Matches the two levels in either order.
bool shared(int column, const SpellCommentKey& key, int a, int b)
{
    for (const SharedCommentText& s : sharedCommentTexts()) {
        if (s.column == column && s.key == key && ((s.levelA == a && s.levelB == b) || (s.levelA == b && s.levelB == a))) {
            return true;
        }
    }
    return false;
}

}  // namespace

int maxCommentLines(int column)
{
    return column == textLangColumn(kTextLangJapanese) || column == textLangColumn(kTextLangChinese) ? 2 : 3;
}

// 320 x (1 - 0.12) gives about 281.6 units.
float commentWidthLimit() { return kCommentScreenWidth * (1 - kCommentX); }

const std::vector<SharedCommentText>& sharedCommentTexts()
{
    // Levels count from 0: the first entry lets stage 14, page 15, phase 14 use one Russian text
    // for levels 1 and 2.
    static const std::vector<SharedCommentText> kShared = {
        {textLangColumn(kTextLangRussian), {14, 15, 14}, 1, 2},
        {textLangColumn(kTextLangEnglish), {17, 11, 12}, 0, 1},
        {textLangColumn(kTextLangEnglish), {17, 13, 15}, 0, 1},
    };
    return kShared;
}

std::vector<std::string> checkSpellComments(int column, const SpellCommentFile& file, const CommentCheck& check)
{
    std::vector<std::string> faults = file.errors;
    const float widthLimit = commentWidthLimit();
    const int lineLimit = maxCommentLines(column);
    // Each text with the card and level that used it first. The pointers hold because file.cards
    // does not change during the check.
    std::map<std::string, std::pair<const SpellCommentCard*, int>> owner;
    for (const SpellCommentCard& card : file.cards) {
        const std::string where = "line " + std::to_string(card.line) + ": " + describeSpellCommentKey(card.key) + " ";
        for (int level = 0; level < kCommentLevels; ++level) {
            const std::string& text = card.text[level];
            if (text.empty()) continue;  // already reported by the parser
            const std::string at = where + kCommentLevelNames[level];
            const eng::Size size = measureSpellComment(text);
            if (size.width > widthLimit) {
                // The width is rounded up and the limit cut down, so a slight excess still reads
                // as one: 281.7 is reported as 282 over 281.
                faults.push_back(at + " is " + std::to_string(static_cast<int>(size.width + 0.99f)) +
                                 " units wide, over the " + std::to_string(static_cast<int>(widthLimit)) + " there are");
            }
            if (lineCount(text) > lineLimit) {
                faults.push_back(at + " has " + std::to_string(lineCount(text)) + " lines, over the " +
                                 std::to_string(lineLimit) + " there is room for");
            }
            // emplace leaves an existing entry alone, so a third use of a text is also reported
            // against the first.
            const auto [it, fresh] = owner.emplace(text, std::make_pair(&card, level));
            if (!fresh) {
                const auto& [first, firstLevel] = it->second;
                // A repeat passes only inside one card and for a listed pair of levels; the same
                // text on two cards is a fault.
                if (!(first == &card && shared(column, card.key, firstLevel, level))) {
                    faults.push_back(at + " repeats the text of line " + std::to_string(first->line) + " " +
                                     describeSpellCommentKey(first->key) + " " + kCommentLevelNames[firstLevel]);
                }
            }
        }
    }
    // The reverse of the test above: a listed pair whose texts have come to differ is a fault too,
    // so the list cannot go stale unnoticed.
    for (const SharedCommentText& s : sharedCommentTexts()) {
        if (s.column != column) continue;
        for (const SpellCommentCard& card : file.cards) {
            if (card.key == s.key && card.text[s.levelA] != card.text[s.levelB]) {
                faults.push_back("line " + std::to_string(card.line) + ": " + describeSpellCommentKey(card.key) +
                                 " shares one text between " + kCommentLevelNames[s.levelA] + " and " +
                                 kCommentLevelNames[s.levelB]);
            }
        }
    }
    if (check.wholeTable) {
        std::set<SpellCommentKey> present;
        for (const SpellCommentCard& card : file.cards) present.insert(card.key);
        std::set<SpellCommentKey> expected;
        for (const SpellCommentKey& key : expectedSpellCommentKeys()) {
            expected.insert(key);
            // A card the parser dropped is not in file.cards, so it can show up here as missing
            // besides its own parse error.
            if (!present.count(key)) faults.push_back("no card for " + describeSpellCommentKey(key));
        }
        for (const SpellCommentCard& card : file.cards) {
            if (!expected.count(card.key)) {
                faults.push_back("line " + std::to_string(card.line) + ": " + describeSpellCommentKey(card.key) +
                                 " is not a card of the practice list");
            }
        }
    }
    return faults;
}

}  // namespace velmora
