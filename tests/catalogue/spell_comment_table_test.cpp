// The spell comments: the files built into the game pass the checks the
// screen relies on, and the lookup goes through the two fights that depend
// on the player's character.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/spell_comment_check.h"
#include "catalogue/spell_comment_table.h"
#include "catalogue/spell_practice_list.h"
#include "catalogue/text_lang.h"

using namespace velmora;

namespace {

std::string comment(int lang, int stage, int page, int phase, int level = 11, int chara = 11)
{
    const char* text = spellComment(lang, stage, page, phase, level, chara);
    return text ? text : "<none>";
}

// Whether a phase is one of the practice list's cards of the boss or page.
bool isCard(int stage, int page, int phase)
{
    // A page of the practice list has at most five rows, numbered 11 to 15. Phase 0 is refused
    // before the comparison, so it never counts as a card, whatever spellPracticePhase gives for a
    // row.
    for (int row = 11; row <= 15; ++row) {
        if (phase != 0 && spellPracticePhase(stage, page, row) == phase) return true;
    }
    return false;
}

constexpr int kLangs[] = {kTextLangJapanese, kTextLangEnglish, kTextLangChinese, kTextLangRussian, kTextLangSpanish};

std::string document(const std::string& cards)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<comments lang=\"en\">\n" + cards + "</comments>\n";
}

// Nothing is escaped, so the texts can carry markup such as <br/> and the attributes can be
// malformed on purpose. The default texts differ from each other, because equal texts within a
// card would count as repeats.
std::string card(const std::string& attributes, const std::string& easy, const std::string& normal = "n",
                 const std::string& hard = "h", const std::string& lunatic = "l")
{
    return "<card " + attributes + "><easy>" + easy + "</easy><normal>" + normal + "</normal><hard>" + hard +
           "</hard><lunatic>" + lunatic + "</lunatic></card>\n";
}

}  // namespace

// Widths with the game's fonts, line counts, repeats, and every card of the
// practice list there and no other, in each language.
TEST(SpellCommentTable, EveryLanguagePassesTheChecks)
{
    for (int column = 0; column < kTextLangColumns; ++column) {
        const SpellCommentFile file = parseSpellComments(builtInSpellComments(column));
        // The true asks for the check of a whole table, which also reports missing cards and cards
        // that should not be there.
        const auto faults = checkSpellComments(column, file, CommentCheck{true});
        EXPECT_TRUE(faults.empty()) << spellCommentLanguageName(column) << ": " << faults.size() << " faults, first: "
                                    << (faults.empty() ? "" : faults.front());
        int texts = 0;
        for (const SpellCommentCard& c : file.cards) {
            for (const std::string& text : c.text) texts += !text.empty();
        }
        // 255 keys at 4 levels. The 255 are the 250 spell cards, plus 3 because stage 13 page 14
        // has its three phases once for each group, plus 2 because stage 11 page 14 is written by
        // five bodies instead of three phases.
        EXPECT_EQ(texts, 1020) << spellCommentLanguageName(column);
    }
}

// A player sees seconds and rhythms, never the frames the game counts in:
// no comment in any language speaks of frames.
TEST(SpellCommentTable, NoCommentCountsInFrames)
{
    // The search compares bytes and knows no case, hence both spellings. Stems also catch longer
    // forms: "frame" is found in "frames".
    const char* const kFrameWords[] = {"frame", "Frame", "フレーム", "帧", "кадр", "Кадр", "fotograma", "Fotograma"};
    for (int column = 0; column < kTextLangColumns; ++column) {
        const SpellCommentFile file = parseSpellComments(builtInSpellComments(column));
        // Without cards the loops below would have nothing to search and the test would pass.
        ASSERT_FALSE(file.cards.empty());
        for (const SpellCommentCard& c : file.cards) {
            for (int level = 0; level < kCommentLevels; ++level) {
                for (const char* word : kFrameWords) {
                    EXPECT_EQ(c.text[level].find(word), std::string::npos)
                        << spellCommentLanguageName(column) << " line " << c.line << " " << kCommentLevelNames[level]
                        << ": " << c.text[level];
                }
            }
        }
    }
}

TEST(SpellCommentTable, EveryCardHasItsTextAtEveryLevelAndNothingElseHasOne)
{
    for (int lang : kLangs) {
        int found = 0;
        // The ranges reach past the valid numbers at both ends (stages 11 to 22, levels 11 to 14),
        // so a lookup that clamps a number instead of refusing it is caught.
        for (int stage = 10; stage <= 23; ++stage) {
            for (int page = 10; page <= 19; ++page) {
                for (int phase = 0; phase <= 30; ++phase) {
                    for (int level = 10; level <= 15; ++level) {
                        const bool has = spellComment(lang, stage, page, phase, level, 11) != nullptr;
                        found += has;
                        const bool card = level >= 11 && level <= 14 && isCard(stage, page, phase);
                        EXPECT_EQ(has, card) << lang << " " << stage << " " << page << " " << phase << " " << level;
                    }
                }
            }
        }
        // 250 and not 255, because the character is fixed at 11: one player meets three of the
        // five bodies on stage 11 page 14 and one of the two groups on stage 13 page 14.
        EXPECT_EQ(found, 250 * 4) << lang;
    }
    // The rows with the last phases, and the phantasm's one-card page.
    EXPECT_NE(comment(kTextLangEnglish, 12, 18, 18), "<none>");
    EXPECT_NE(comment(kTextLangEnglish, 13, 18, 17), "<none>");
    EXPECT_EQ(comment(kTextLangEnglish, 13, 18, 18), "<none>");
    // Stages 21 and 22 go by page here, not by boss: the card that spellKeys lists as boss 12
    // phase 11 is found on page 13.
    EXPECT_NE(comment(kTextLangEnglish, 22, 13, 11), "<none>");
    EXPECT_EQ(comment(kTextLangEnglish, 22, 12, 11), "<none>");
    EXPECT_EQ(comment(kTextLangEnglish, 21, 13, 11), "<none>");
}

TEST(SpellCommentTable, StageOneFourthBossSpeaksOfTheBodyTheCharacterMeets)
{
    for (int lang : kLangs) {
        for (int level = 11; level <= 14; ++level) {
            // Body 2: the second card of characters 23..28, the first of 11..16 and 31..36.
            EXPECT_EQ(comment(lang, 11, 14, 12, level, 23), comment(lang, 11, 14, 14, level, 11));
            // Guards the equality above: phases 12 and 14 must differ for one character, or a
            // lookup that gave the same text for every phase would pass.
            EXPECT_NE(comment(lang, 11, 14, 12, level, 11), comment(lang, 11, 14, 14, level, 11));
            for (int phase : {12, 14, 15}) {
                EXPECT_EQ(comment(lang, 11, 14, phase, level, 11), comment(lang, 11, 14, phase, level, 31));
                // Characters run from 11 to 36. Just outside, at 10 and 37, there is no body to
                // speak of and so no comment, rather than that of a neighbour.
                EXPECT_EQ(comment(lang, 11, 14, phase, level, 37), "<none>");
                EXPECT_EQ(comment(lang, 11, 14, phase, level, 10), "<none>");
            }
            EXPECT_EQ(comment(lang, 11, 14, 16, level, 11), "<none>");
        }
    }
}

TEST(SpellCommentTable, StageThreeFourthBossSpeaksOfTheBossOfTheCharacterGroup)
{
    for (int lang : kLangs) {
        for (int level = 11; level <= 14; ++level) {
            for (int phase : {12, 14, 15}) {
                // "Odd" and "even" name the groups, not the character's number: 12 has the text of
                // 11, and 14 that of 13.
                const std::string odd = comment(lang, 13, 14, phase, level, 11);
                const std::string even = comment(lang, 13, 14, phase, level, 13);
                EXPECT_NE(odd, "<none>");
                EXPECT_NE(odd, even);
                EXPECT_EQ(comment(lang, 13, 14, phase, level, 12), odd);
                EXPECT_EQ(comment(lang, 13, 14, phase, level, 14), even);
                EXPECT_EQ(comment(lang, 13, 14, phase, level, 36), odd);
                EXPECT_EQ(comment(lang, 13, 14, phase, level, 9), "<none>");
                // No other fight asks who plays.
                EXPECT_EQ(comment(lang, 13, 13, phase, level, 11), comment(lang, 13, 13, phase, level, 13));
            }
        }
    }
}

TEST(SpellCommentTable, LanguagesOutsideTheFiveReadEnglish)
{
    const std::string english = comment(kTextLangEnglish, 15, 16, 17, 13);
    // An unknown language, even a negative one, falls back to English instead of giving no
    // comment.
    for (int lang : {2, 3, 4, 6, 8, 10, -1, 99}) EXPECT_EQ(comment(lang, 15, 16, 17, 13), english) << lang;
    // Shows that the fallback is confined to unknown languages; a lookup that ignored the language
    // would pass the loop above.
    for (int lang : {kTextLangJapanese, kTextLangChinese, kTextLangRussian, kTextLangSpanish}) {
        EXPECT_NE(comment(lang, 15, 16, 17, 13), english) << lang;
    }
}

TEST(SpellCommentFile, FormatFaultsAreNamedAndTheRestIsKept)
{
    struct Case {
        std::string cards;
        // Part of the message expected as the first error; further errors may follow it.
        std::string fault;
    };
    // Each entry breaks one rule. The message "either phase or body" covers all faults of the
    // attributes: none or both of the two, an unknown group, or a stage that is no number. The
    // levels must be complete and in the order easy, normal, hard, lunatic, so swapping two is as
    // much a fault as leaving them out.
    const Case cases[] = {
        {card("stage=\"11\" page=\"11\" phase=\"12\"", "Ends in a break<br/>"), "empty line"},
        {card("stage=\"11\" page=\"11\" phase=\"12\"", "Two<br/><br/>breaks"), "empty line"},
        {card("stage=\"11\" page=\"11\" phase=\"12\"", "A literal\nbreak"), "literal line break"},
        {card("stage=\"11\" page=\"11\" phase=\"12\"", " Leading space"), "space"},
        {card("stage=\"11\" page=\"11\" phase=\"12\"", "Trailing <br/>space"), "space"},
        {card("stage=\"11\" page=\"11\" phase=\"12\"", "Bold <b>word</b>"), "other than text"},
        {card("stage=\"11\" page=\"11\" phase=\"12\"", ""), "is empty"},
        {card("stage=\"11\" page=\"11\"", "No phase"), "either phase or body"},
        {card("stage=\"11\" page=\"14\" phase=\"12\" body=\"1\"", "Both"), "either phase or body"},
        {card("stage=\"13\" page=\"14\" phase=\"12\" group=\"third\"", "Group"), "either phase or body"},
        {card("stage=\"x1\" page=\"11\" phase=\"12\"", "Stage"), "either phase or body"},
        {"<card stage=\"11\" page=\"11\" phase=\"12\"><easy>e</easy><hard>h</hard><normal>n</normal>"
         "<lunatic>l</lunatic></card>", "exactly <easy>"},
        {"<card stage=\"11\" page=\"11\" phase=\"12\"><easy>e</easy></card>", "exactly <easy>"},
        {"<note/>", "unknown element"},
        {card("stage=\"11\" page=\"11\" phase=\"12\"", "e") + card("stage=\"11\" page=\"11\" phase=\"12\"", "f"),
         "repeats the card of line 3"},
    };
    for (const Case& c : cases) {
        // A good card follows each faulty one, so the parser must go on after the fault and still
        // deliver this card last.
        const SpellCommentFile file = parseSpellComments(document(c.cards + card("stage=\"20\" page=\"17\" phase=\"17\"", "Kept")));
        ASSERT_FALSE(file.errors.empty()) << c.cards;
        EXPECT_NE(file.errors.front().find(c.fault), std::string::npos) << file.errors.front();
        ASSERT_FALSE(file.cards.empty());
        EXPECT_EQ(file.cards.back().text[0], "Kept");
    }
    // Broken XML and an empty document are reported through errors as well.
    EXPECT_FALSE(parseSpellComments("<comments><card").errors.empty());
    EXPECT_FALSE(parseSpellComments("").errors.empty());
    const SpellCommentFile good =
        parseSpellComments(document(card("stage=\"11\" page=\"14\" body=\"3\"", "One &amp; two<br/>lines")));
    ASSERT_TRUE(good.errors.empty()) << good.errors.front();
    EXPECT_EQ(good.cards.at(0).text[0], "One & two\nlines");
    // A card written by body keeps phase 0 in its key; 3 is the body. No real card has phase 0, so
    // the two kinds of key can't collide.
    EXPECT_EQ(good.cards.at(0).key, (SpellCommentKey{11, 14, 0, 3}));
}

TEST(SpellCommentCheck, FindsWideLinesTooManyLinesRepeatsAndMissingCards)
{
    const int english = textLangColumn(kTextLangEnglish);
    const int japanese = textLangColumn(kTextLangJapanese);
    // With whole left false the check doesn't ask for the rest of the table, so a document of one
    // card can come out without faults.
    auto faults = [](int column, const std::string& cards, bool whole = false) {
        return checkSpellComments(column, parseSpellComments(document(cards)), CommentCheck{whole});
    };
    auto mentions = [](const std::vector<std::string>& list, const std::string& what) {
        for (const auto& f : list) {
            if (f.find(what) != std::string::npos) return true;
        }
        return false;
    };
    const std::string wide(60, 'W');
    // The wide text is the second line, which shows that lines are measured one by one and not
    // just the first.
    EXPECT_TRUE(mentions(faults(english, card("stage=\"11\" page=\"11\" phase=\"12\"", "ok<br/>" + wide)), "wide"));
    EXPECT_TRUE(faults(english, card("stage=\"11\" page=\"11\" phase=\"12\"", "one<br/>two<br/>three")).empty());
    EXPECT_TRUE(mentions(faults(english, card("stage=\"11\" page=\"11\" phase=\"12\"", "1<br/>2<br/>3<br/>4")), "4 lines"));
    // The limit depends on the language: three lines pass in English above and are too many in
    // Japanese.
    EXPECT_TRUE(mentions(faults(japanese, card("stage=\"11\" page=\"11\" phase=\"12\"", "一<br/>二<br/>三")), "3 lines"));
    // Twenty-three full-width characters fit the line; twenty-six run off it.
    auto needles = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "針";
        return s;
    };
    EXPECT_TRUE(faults(japanese, card("stage=\"11\" page=\"11\" phase=\"12\"", needles(23))).empty());
    EXPECT_TRUE(mentions(faults(japanese, card("stage=\"11\" page=\"11\" phase=\"12\"", needles(26))), "wide"));
    // A repeat is a fault across cards and levels, but for the few shared texts.
    EXPECT_TRUE(mentions(faults(english, card("stage=\"11\" page=\"11\" phase=\"12\"", "same") +
                                             card("stage=\"11\" page=\"11\" phase=\"14\"", "same", "n2", "h2", "l2")),
                         "repeats the text"));
    // For this card English must have the same text at easy and normal: equal texts pass, and
    // different ones are themselves a fault. In Russian the same card falls under the ordinary
    // rule against repeats.
    EXPECT_TRUE(faults(english, card("stage=\"17\" page=\"11\" phase=\"12\"", "same", "same")).empty());
    EXPECT_TRUE(mentions(faults(english, card("stage=\"17\" page=\"11\" phase=\"12\"", "one", "two")), "shares one text"));
    EXPECT_TRUE(mentions(faults(textLangColumn(kTextLangRussian), card("stage=\"17\" page=\"11\" phase=\"12\"", "same", "same")),
                         "repeats the text"));
    // A whole table names the cards it lacks and the ones that are not cards.
    const auto whole = faults(english, card("stage=\"11\" page=\"11\" phase=\"13\"", "x"), true);
    // The only card given has phase 13, which is not a spell phase, so the table lacks every
    // expected card and also holds one too many.
    EXPECT_TRUE(mentions(whole, "no card for stage 11 page 11 phase 12"));
    EXPECT_TRUE(mentions(whole, "no card for stage 11 page 14 body 5"));
    EXPECT_TRUE(mentions(whole, "no card for stage 13 page 14 phase 15 (even group)"));
    EXPECT_TRUE(mentions(whole, "stage 11 page 11 phase 13 is not a card"));
    // 250 - 3 + 5 for the bodies of stage 11 page 14, then - 3 + 6 for the two groups of stage 13
    // page 14.
    EXPECT_EQ(expectedSpellCommentKeys().size(), 255u);
}
