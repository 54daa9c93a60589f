#pragma once

#include <string>
#include <vector>

#include "catalogue/spell_comment_table.h"
#include "engine/base/types.h"

// The checks every comment file must pass: each text fits the comment label
// (measured with the fonts the game draws it with), keeps to the lines the
// block has room for, is unique in its language but for the few texts a
// card shares between two levels, and, for a whole file, every card of the
// practice list is there and nothing else.

namespace velmora {

// Width and height of a text as the comment label draws it (empty without fonts).
eng::Size measureSpellComment(const std::string& text);

// Lines a text may have in a table column: the block sits between the
// heading and the start button, and the Japanese and Chinese face stands taller.
int maxCommentLines(int column);

// The width the comment label may take: from its x to the screen's right edge.
float commentWidthLimit();

struct CommentCheck {
    bool wholeTable = false;  // also check that every expected card is there, and no other
};

// Every fault of one language's file, one line each; empty when it passes.
std::vector<std::string> checkSpellComments(int column, const SpellCommentFile& file, const CommentCheck& check);

// The two levels of a card that share one text in a column, if any.
struct SharedCommentText {
    int column;
    SpellCommentKey key;
    int levelA, levelB;  // 0..3
};
const std::vector<SharedCommentText>& sharedCommentTexts();

}  // namespace velmora
