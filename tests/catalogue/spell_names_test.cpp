/*
 * Checks the spell-name lookup from two sides: through spellCardName, as a caller sees it, and
 * through the raw rows of spellNameRows. Per-language tables share one column index, so a single
 * number picks a language and its limits. The first tests settle which stage, boss and phase
 * triples have a name, which columns a row fills and what form a text takes; the later ones take
 * the cards whose text also hangs on character or difficulty. Null is the lookup's answer for no
 * name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/spell_keys.h"
#include "catalogue/spell_names.h"
#include "catalogue/text_lang.h"
#include "catalogue/utf8.h"
#include "catalogue/wenlo_spell_set.h"

namespace {

using Key = SpellKey;

// Cards whose Japanese and Chinese names carry no category word.
const std::set<Key> kBareNameKeys = {
    {11, 17, 17}, {12, 16, 17}, {12, 17, 17}, {12, 18, 18}, {13, 18, 17}, {14, 16, 17}, {14, 17, 17},
    {15, 15, 17}, {15, 17, 17}, {16, 15, 17}, {16, 17, 17}, {17, 16, 17}, {17, 17, 17}, {18, 15, 17},
    {18, 17, 17}, {19, 14, 15}, {19, 16, 17}, {19, 17, 12}, {19, 17, 14}, {19, 17, 16}, {19, 17, 17},
    {20, 17, 17}, {21, 11, 28}, {22, 11, 28}, {22, 12, 11},
};

// The order is that of the text columns in SpellNameRow: 0 Japanese, 1 English, 2 Chinese, 3
// Russian, 4 Spanish. kLimits, kMaxCategoryChars, allowedChar and the expected counts use the same
// index, so a reorder here must be made in all of them.
constexpr int kLangs[5] = {kTextLangJapanese, kTextLangEnglish, kTextLangChinese, kTextLangRussian,
                           kTextLangSpanish};

struct LengthLimit {
    size_t minChars, maxChars, minBytes, maxBytes;
};
// Characters are code points and bytes are UTF-8, both ends included. The two brackets take three
// bytes each, so an English text of 13 characters has 11 ASCII ones and 11 + 6 = 17 bytes, and one
// of 33 has 31 + 6 = 37.
constexpr LengthLimit kLimits[5] = {
    {6, 20, 18, 56}, {13, 33, 17, 37}, {6, 17, 18, 50}, {9, 38, 20, 75}, {12, 43, 16, 47},
};
// Most code points allowed before the opening bracket; 0 means the text must begin with the
// bracket.
constexpr size_t kMaxCategoryChars[5] = {5, 0, 3, 0, 0};

constexpr char32_t kOpen = U'\u300C';
constexpr char32_t kClose = U'\u300D';

// Every text the lookup can give for a key in one language (over all
// characters and difficulties).
std::set<std::string> textsOf(int lang, const Key& k)
{
    // The sweep runs past both ends of the valid codes, 11 to 36 and 11 to 14, and nulls are
    // dropped. The set folds equal answers, so a card with one text gives one element.
    std::set<std::string> out;
    for (int chara = 0; chara <= 40; ++chara) {
        for (int level = 10; level <= 15; ++level) {
            if (const char* t = spellCardName(lang, k.stage, k.boss, k.phase, chara, level)) out.insert(t);
        }
    }
    return out;
}

bool allowedChar(int column, char32_t c)
{
    if (isAsciiText(c) || c == kOpen || c == kClose) return true;
    switch (column) {
    // The ideographic space U+3000 and the iteration mark U+3005 lie outside both the kana and the
    // Han range, so they are named here.
    case 0: return isKana(c) || isHan(c) || c == U'\u3000' || c == U'\u3005';
    case 2: return isHan(c);
    case 3: return isCyrillic(c);
    case 4: return std::u32string_view(U"áéíóúüñÁÉÍÓÚÜÑ¡¿").find(c) != std::u32string_view::npos;
    default: return false;
    }
}

}  // namespace

TEST(SpellNameCatalogue, EveryCardHasAnEntryInEveryLanguageAndNothingElseHasOne)
{
    const std::vector<Key> keys = spellKeys();
    ASSERT_EQ(keys.size(), 250u);
    const std::set<Key> keySet(keys.begin(), keys.end());
    for (int lang : kLangs) {
        for (const Key& k : keys) {
            // Every character of either group and every difficulty meets a named card.
            for (int chara = 11; chara <= 36; ++chara) {
                for (int level = 11; level <= 14; ++level) {
                    EXPECT_NE(spellCardName(lang, k.stage, k.boss, k.phase, chara, level), nullptr)
                        << lang << " " << k.stage << "/" << k.boss << "/" << k.phase << " chara " << chara;
                }
            }
        }
        for (int stage = 10; stage <= 23; ++stage) {
            for (int boss = 10; boss <= 19; ++boss) {
                for (int phase = 0; phase <= 30; ++phase) {
                    if (keySet.count({stage, boss, phase})) continue;
                    EXPECT_EQ(spellCardName(lang, stage, boss, phase, 11, 11), nullptr)
                        << lang << " " << stage << "/" << boss << "/" << phase;
                }
            }
        }
    }
}

TEST(SpellNameCatalogue, TableRowsCoverExactlyTheCardKeys)
{
    const std::vector<Key> keys = spellKeys();
    const std::set<Key> keySet(keys.begin(), keys.end());
    std::set<std::tuple<int, int, int, int, int>> seen;
    int wenloBodies = 0;
    for (const SpellNameRow& row : spellNameRows()) {
        EXPECT_TRUE(seen.insert({row.stageId, row.bossId, row.phaseId, row.variant, row.body}).second)
            << "duplicate row " << row.stageId << "/" << row.bossId << "/" << row.phaseId;
        if (row.variant == kSpellNameWenloBody) {
            // 1114 packs stage 11 and boss 14 into one number, 11 * 100 + 14. The body number, 1
            // to 5, tells these rows apart, and they skip the key check below.
            EXPECT_EQ(row.stageId * 100 + row.bossId, 1114);
            EXPECT_GE(row.body, 1);
            EXPECT_LE(row.body, 5);
            ++wenloBodies;
        } else {
            EXPECT_TRUE(keySet.count({row.stageId, row.bossId, row.phaseId}))
                << row.stageId << "/" << row.bossId << "/" << row.phaseId;
        }
        const bool hasAllColumns = row.variant != kSpellNameHardLunatic;
        for (int col = 0; col < 5; ++col) {
            const bool jpOrCn = col == 0 || col == 2;
            // A row of the kSpellNameHardLunatic variant fills just columns 0 and 2; any other
            // fills all five. The equality works both ways, so a text in a column that should be
            // empty fails too.
            EXPECT_EQ(row.text[col] != nullptr, hasAllColumns || jpOrCn) << row.stageId << "/" << row.bossId;
        }
    }
    EXPECT_EQ(wenloBodies, 5);
}

TEST(SpellNameCatalogue, EveryEntryKeepsTheFormOfItsLanguage)
{
    for (const Key& k : spellKeys()) {
        for (int col = 0; col < 5; ++col) {
            for (const std::string& text : textsOf(kLangs[col], k)) {
                SCOPED_TRACE(text + " at " + std::to_string(k.stage) + "/" + std::to_string(k.boss) + "/"
                             + std::to_string(k.phase));
                const std::vector<char32_t> cps = codePoints(text);
                // back() below is undefined on an empty vector, so this has to stop the test.
                ASSERT_FALSE(cps.empty());
                EXPECT_EQ(std::count(cps.begin(), cps.end(), kOpen), 1);
                EXPECT_EQ(std::count(cps.begin(), cps.end(), kClose), 1);
                EXPECT_EQ(cps.back(), kClose);
                // The index of the opening bracket is the number of code points before it: three
                // characters and then the bracket give 3.
                const size_t category = std::find(cps.begin(), cps.end(), kOpen) - cps.begin();
                const bool wantsCategory = kMaxCategoryChars[col] > 0 && !kBareNameKeys.count(k);
                if (wantsCategory) {
                    EXPECT_GE(category, 1u);
                    EXPECT_LE(category, kMaxCategoryChars[col]);
                } else {
                    EXPECT_EQ(category, 0u);
                }
                const LengthLimit& lim = kLimits[col];
                EXPECT_GE(cps.size(), lim.minChars);
                EXPECT_LE(cps.size(), lim.maxChars);
                EXPECT_GE(text.size(), lim.minBytes);
                EXPECT_LE(text.size(), lim.maxBytes);
                for (char32_t c : cps) {
                    EXPECT_TRUE(allowedChar(col, c)) << "U+" << std::hex << static_cast<unsigned>(c);
                }
                // The name is written in the language's own script.
                const bool ownScript = std::any_of(cps.begin(), cps.end(), [&](char32_t c) {
                    switch (col) {
                    case 0: return isKana(c) || isHan(c);
                    case 2: return isHan(c);
                    case 3: return isCyrillic(c);
                    default: return c >= U'A' && c <= U'z';
                    }
                });
                // allowedChar lets ASCII through in every column, so a text left wholly in Latin
                // letters would pass the loop above; this catches it in the Japanese, Chinese and
                // Russian columns.
                EXPECT_TRUE(ownScript);
            }
        }
    }
}

TEST(SpellNameCatalogue, TextsAreDistinctWithinEachLanguage)
{
    // Entries per language: English, Russian and Spanish 255, Japanese and
    // Chinese one more for the second difficulty text of the last card.
    const size_t expected[5] = {256, 255, 256, 255, 255};
    for (int col = 0; col < 5; ++col) {
        std::vector<std::string> all;
        for (const SpellNameRow& row : spellNameRows()) {
            if (row.text[col]) all.push_back(row.text[col]);
        }
        // 255 follows from the 250 keys: stage 11 boss 14 swaps its three phases for five bodies,
        // and stage 13 boss 14 has two texts for each of three phases, 250 - 3 + 5 + 3.
        EXPECT_EQ(all.size(), expected[col]);
        std::set<std::string> unique(all.begin(), all.end());
        EXPECT_EQ(unique.size(), all.size()) << "column " << col;
    }
    // Spanish and Russian are translations, not copies of the English.
    for (const SpellNameRow& row : spellNameRows()) {
        // Rows without English lack Russian and Spanish too, and EXPECT_STRNE counts two nulls as
        // equal, so they would fail here.
        if (!row.text[1]) continue;
        EXPECT_STRNE(row.text[4], row.text[1]);
        EXPECT_STRNE(row.text[3], row.text[1]);
    }
}

TEST(SpellNameCatalogue, FirstStageFourthBossFollowsWenloSpellSet)
{
    for (int lang : kLangs) {
        // Character 29 at phase 12 and character 11 at phase 15 meet the same body.
        const char* a = spellCardName(lang, 11, 14, 12, 29, 11);
        const char* b = spellCardName(lang, 11, 14, 15, 11, 11);
        ASSERT_NE(a, nullptr);
        EXPECT_STREQ(a, b);
        // Character 31 starts the list of bodies over: it meets body 1 at phase 12, as character
        // 11 does, while 29 meets body 3 there.
        EXPECT_STRNE(spellCardName(lang, 11, 14, 12, 31, 11), a);
        EXPECT_STREQ(spellCardName(lang, 11, 14, 12, 31, 11), spellCardName(lang, 11, 14, 12, 11, 11));

        std::set<std::string> bodies;
        for (int phase : {12, 14, 15}) {
            for (int chara = 11; chara <= 36; ++chara) {
                const char* t = spellCardName(lang, 11, 14, phase, chara, 11);
                ASSERT_NE(t, nullptr);
                bodies.insert(t);
                // A body has one text whichever phase and character show it.
                for (int phase2 : {12, 14, 15}) {
                    for (int chara2 = 11; chara2 <= 36; ++chara2) {
                        if (wenloSpellSet(phase, chara) == wenloSpellSet(phase2, chara2)) {
                            // This lookup uses difficulty 14 against 11 for t, so the match also
                            // shows that difficulty does not alter these names.
                            EXPECT_STREQ(t, spellCardName(lang, 11, 14, phase2, chara2, 14));
                        }
                    }
                }
            }
            for (int chara : {0, 10, 37, 40}) {
                EXPECT_EQ(spellCardName(lang, 11, 14, phase, chara, 11), nullptr);
            }
        }
        // Phase 12 shows bodies 1 to 3, phase 14 shows 2 to 4 and phase 15 shows 3 to 5, so only
        // the union over the phases reaches five.
        EXPECT_EQ(bodies.size(), 5u);
    }
}

TEST(SpellNameCatalogue, ThirdStageFourthBossFollowsTheCharacterGroup)
{
    for (int lang : kLangs) {
        for (int phase : {12, 14, 15}) {
            EXPECT_STRNE(spellCardName(lang, 13, 14, phase, 11, 11), spellCardName(lang, 13, 14, phase, 13, 11));
            // With ids written as 11 + 2k or 12 + 2k, the matched characters share the parity of
            // k: 11 and 15 have 0 and 2, 13 and 34 have 1 and 11, 12 and 36 have 0 and 12.
            EXPECT_STREQ(spellCardName(lang, 13, 14, phase, 11, 11), spellCardName(lang, 13, 14, phase, 15, 11));
            EXPECT_STREQ(spellCardName(lang, 13, 14, phase, 13, 11), spellCardName(lang, 13, 14, phase, 34, 11));
            EXPECT_STREQ(spellCardName(lang, 13, 14, phase, 12, 11), spellCardName(lang, 13, 14, phase, 36, 11));
            for (int chara : {0, 10, 37, 40}) {
                EXPECT_EQ(spellCardName(lang, 13, 14, phase, chara, 11), nullptr);
            }
        }
        // The six cards of the two bosses are all different.
        std::set<std::string> six;
        for (int phase : {12, 14, 15}) {
            six.insert(spellCardName(lang, 13, 14, phase, 11, 11));
            six.insert(spellCardName(lang, 13, 14, phase, 13, 11));
        }
        EXPECT_EQ(six.size(), 6u);
    }
}

TEST(SpellNameCatalogue, PhantasmLastCardFollowsTheDifficulty)
{
    auto name = [](int lang, int level) { return spellCardName(lang, 22, 12, 11, 11, level); };
    for (int lang : {kTextLangJapanese, kTextLangChinese}) {
        EXPECT_STREQ(name(lang, 11), name(lang, 12));
        EXPECT_STREQ(name(lang, 13), name(lang, 14));
        EXPECT_STRNE(name(lang, 12), name(lang, 13));
    }
    for (int lang : {kTextLangRussian, kTextLangSpanish}) {
        for (int level : {12, 13, 14}) EXPECT_STREQ(name(lang, level), name(lang, 11));
    }
    for (int lang : {kTextLangJapanese, kTextLangChinese, kTextLangRussian, kTextLangSpanish}) {
        // Russian and Spanish have one text for this card but still get null outside 11 to 14, so
        // the range matters even where there is no choice to make.
        for (int level : {0, 10, 15}) EXPECT_EQ(name(lang, level), nullptr) << lang << " " << level;
    }
    // English never reads the difficulty.
    for (int level : {0, 11, 14, 99}) EXPECT_STREQ(name(kTextLangEnglish, level), name(kTextLangEnglish, 11));
    // The character plays no part in it.
    EXPECT_STREQ(spellCardName(kTextLangJapanese, 22, 12, 11, 0, 13), name(kTextLangJapanese, 13));
}

TEST(SpellNameCatalogue, OtherLanguagesReadTheEnglishColumn)
{
    // Language 2 must give English although column 2 holds Chinese: a language code is not a
    // column index.
    for (int lang : {2, 3, 4, 6, 8, 10, -1}) {
        EXPECT_STREQ(spellCardName(lang, 15, 17, 17, 11, 11), spellCardName(kTextLangEnglish, 15, 17, 17, 11, 11));
        // Difficulty 0 gives null in the four other named languages, so a match with English shows
        // that these codes ignore the difficulty as well.
        EXPECT_STREQ(spellCardName(lang, 22, 12, 11, 11, 0), spellCardName(kTextLangEnglish, 22, 12, 11, 11, 0));
    }
}
