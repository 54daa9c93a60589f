/*
 * Checks the table of boss names and the lookup over it, in five languages. The first two tests
 * sweep the whole table: one asks bossName for keys in and around the valid range, the other reads
 * the texts straight from the rows. The later tests pin single names, the fight whose name depends
 * on the character, and the step from language setting to text language. A key without a name
 * gives null from bossName and an empty text from bossNameLabelText.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "catalogue/boss_names.h"
#include "catalogue/text_lang.h"
#include "catalogue/utf8.h"

namespace {

constexpr int kLangs[5] = {kTextLangJapanese, kTextLangEnglish, kTextLangChinese, kTextLangRussian,
                           kTextLangSpanish};

// Gives 17 even for stages that have no bosses, such as 10 or 23, so the caller must check the
// stage range itself.
int lastBoss(int stage)
{
    if (stage == 12 || stage == 13) return 18;
    if (stage == 21) return 12;
    if (stage == 22) return 13;
    return 17;
}

}  // namespace

TEST(BossNames, EveryKeyHasARowInEveryLanguageAndNoOtherKeyDoes)
{
    // By lastBoss there are 8 * 7 + 2 * 8 + 2 + 3 = 77 keys; stage 13 boss 14 has a name for each
    // of two character groups, which makes 78 rows.
    EXPECT_EQ(bossNameRows().size(), 78u);
    for (int lang : kLangs) {
        for (int stage = 10; stage <= 23; ++stage) {
            for (int boss = 10; boss <= 19; ++boss) {
                const bool hasRow = stage >= 11 && stage <= 22 && boss >= 11 && boss <= lastBoss(stage);
                EXPECT_EQ(bossName(lang, stage, boss, 11) != nullptr, hasRow) << lang << " " << stage << "/" << boss;
                // Character 13 is in the other group than 11, so both rows of stage 13 boss 14 are
                // reached.
                EXPECT_EQ(bossName(lang, stage, boss, 13) != nullptr, hasRow) << lang << " " << stage << "/" << boss;
            }
        }
    }
}

TEST(BossNames, TextsAreOneBareLineInTheirOwnScript)
{
    for (const BossNameRow& row : bossNameRows()) {
        for (int col = 0; col < 5; ++col) {
            const std::string text = row.text[col];
            SCOPED_TRACE(text);
            const auto cps = codePoints(text);
            // Must stop here: on an empty text the all_of check below would pass without having
            // looked at anything.
            ASSERT_FALSE(cps.empty());
            for (char32_t c : cps) {
                EXPECT_NE(c, U'\n');
                EXPECT_NE(c, U'\t');
                EXPECT_NE(c, U'\u300C');
                EXPECT_NE(c, U'\u300D');
            }
            auto any = [&](auto pred) { return std::any_of(cps.begin(), cps.end(), pred); };
            if (col == 0) {
                EXPECT_TRUE(any(isKana));
            }
            if (col == 2) {
                EXPECT_TRUE(any(isHan));
                EXPECT_FALSE(any(isKana));
            }
            if (col == 3) {
                EXPECT_TRUE(any(isCyrillic));
            }
            if (col == 1 || col == 4) {
                // Below U+0180 lie ASCII and the accented Latin letters, so U+00F1 passes while
                // Cyrillic, kana and Han fail.
                EXPECT_TRUE(std::all_of(cps.begin(), cps.end(), [](char32_t c) { return c < 0x180; }));
            }
        }
    }
}

TEST(BossNames, ThirdStageFourthFightFollowsTheCharacterGroup)
{
    // The samples fit pairs of numbers counted from 11 that alternate between the groups: 24 is in
    // pair (24 - 11) / 2 = 6, even like that of 11, and 30 is in pair 9, odd like that of 13.
    for (int chara : {11, 36, 15, 24}) EXPECT_STREQ(bossName(kTextLangEnglish, 13, 14, chara), "Ashwendle Grenda");
    for (int chara : {13, 34, 17, 30}) EXPECT_STREQ(bossName(kTextLangEnglish, 13, 14, chara), "Fenwarde Tolvie");
    for (int lang : kLangs) {
        EXPECT_STRNE(bossName(lang, 13, 14, 11), bossName(lang, 13, 14, 13));
        for (int chara : {0, 10, 37}) {
            EXPECT_EQ(bossName(lang, 13, 14, chara), nullptr);
            EXPECT_EQ(bossNameLabelText(lang, 13, 14, chara), "");
        }
        // Every other key ignores the character.
        EXPECT_STREQ(bossName(lang, 13, 15, 0), bossName(lang, 13, 15, 36));
    }
}

TEST(BossNames, EdgeKeys)
{
    EXPECT_EQ(bossNameLabelText(kTextLangEnglish, 12, 18, 11), "Vantrel Ostrid");
    EXPECT_EQ(bossNameLabelText(kTextLangEnglish, 11, 18, 11), "");
    EXPECT_EQ(bossNameLabelText(kTextLangEnglish, 14, 18, 11), "");
    for (int lang : kLangs) {
        // EXPECT_STREQ also accepts two null pointers; that these keys have names at all is
        // settled by the first test.
        EXPECT_STREQ(bossName(lang, 21, 11, 11), bossName(lang, 21, 12, 11));
        EXPECT_EQ(bossName(lang, 21, 13, 11), nullptr);
        EXPECT_STREQ(bossName(lang, 22, 11, 11), bossName(lang, 22, 12, 11));
        EXPECT_STREQ(bossName(lang, 22, 11, 11), bossName(lang, 22, 13, 11));
        EXPECT_EQ(bossName(lang, 22, 14, 11), nullptr);
        // The same boss fights again in stage 7.
        EXPECT_STREQ(bossName(lang, 12, 16, 11), bossName(lang, 17, 11, 11));
    }
    EXPECT_STREQ(bossName(kTextLangEnglish, 21, 11, 11), "Murrow");
    EXPECT_STREQ(bossName(kTextLangEnglish, 22, 13, 11), "Orsabel");
    EXPECT_STREQ(bossName(kTextLangEnglish, 20, 17, 11), "Hethersall Idrenne(True)");
}

TEST(BossNames, LanguageResolution)
{
    // "SystemLangVal" 2 is English whatever the device says.
    for (int device : {int(kTextLangJapanese), int(kTextLangRussian), 4}) {
        EXPECT_STREQ(bossName(velmora::resolveTextLang(2, device), 11, 11, 11), "Solvane");
    }
    // 0 and 6 follow the device; a device language outside the five reads English.
    EXPECT_EQ(velmora::resolveTextLang(0, kTextLangRussian), kTextLangRussian);
    EXPECT_EQ(velmora::resolveTextLang(6, kTextLangSpanish), kTextLangSpanish);
    EXPECT_STREQ(bossName(velmora::resolveTextLang(0, 4), 11, 11, 11), "Solvane");
    EXPECT_STRNE(bossName(velmora::resolveTextLang(0, kTextLangRussian), 11, 11, 11), "Solvane");
    const int expected[5] = {kTextLangJapanese, kTextLangEnglish, kTextLangChinese, kTextLangRussian,
                             kTextLangSpanish};
    // The device stays English, so for every value but 2 the result can only come from the
    // setting; 3 must give expected[2], Chinese.
    for (int v = 1; v <= 5; ++v) EXPECT_EQ(velmora::resolveTextLang(v, kTextLangEnglish), expected[v - 1]);
}
