/*
 * Checks the five-row spell practice list: which phase each row stands for, which record decides
 * whether its card has been met, and what text it then shows. spellPracticePhase turns a stage, a
 * boss or page and a row into a phase, and spellPracticeKeyBoss turns the page into the boss under
 * which records and names are kept. spellPracticeRows gives the finished rows, asking a caller's
 * reader for the records. FakeRecords supplies that reader, so tests can set records and see what
 * was read.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalogue/spell_names.h"
#include "catalogue/spell_practice_list.h"
#include "catalogue/text_lang.h"

using velmora::spellPracticePhase;
using velmora::spellPracticeRows;

namespace {

// A store of spell records; remembers every key read.
struct FakeRecords {
    std::map<std::string, int> values;
    std::vector<std::string> reads;

    velmora::SpellRecordReader reader()
    {
        // The lambda keeps a pointer to this object, which must stay alive and in place as long as
        // the reader is used. Reads are logged before the lookup, so misses count, and find leaves
        // values unchanged where operator[] would add a key.
        return [this](const std::string& key) {
            reads.push_back(key);
            auto it = values.find(key);
            return it == values.end() ? 0 : it->second;
        };
    }
    // Takes the key boss, not the page, and the character comes before it, while spellPracticeRows
    // takes the boss or page before the character.
    void meet(int level, int stage, int chara, int keyBoss, int phase)
    {
        values[velmora::spellRetryCountKey(level, stage, chara, keyBoss, phase)] = 1;
    }
};

std::vector<int> phasesOf(int stage, int bossOrPage)
{
    std::vector<int> out;
    for (int row = 11; row <= 15; ++row) out.push_back(spellPracticePhase(stage, bossOrPage, row));
    return out;
}

}  // namespace

TEST(SpellPracticeList, RowsFollowTheCardsOfTheFight)
{
    struct Case {
        int stage, boss;
        std::vector<int> phases;
    };
    const std::vector<Case> cases = {
        {11, 11, {12, 14, 0, 0, 0}},      {20, 12, {12, 14, 0, 0, 0}},      {15, 13, {12, 14, 15, 0, 0}},
        {16, 17, {12, 14, 16, 17, 0}},    {12, 18, {12, 14, 16, 17, 18}},   {13, 18, {12, 14, 16, 17, 0}},
        {11, 18, {0, 0, 0, 0, 0}},        {14, 18, {0, 0, 0, 0, 0}},        {14, 19, {0, 0, 0, 0, 0}},
        {21, 11, {12, 14, 16, 18, 20}},   {21, 12, {22, 24, 26, 27, 28}},   {21, 13, {0, 0, 0, 0, 0}},
        {22, 11, {12, 14, 16, 18, 20}},   {22, 12, {22, 24, 26, 27, 28}},   {22, 13, {11, 0, 0, 0, 0}},
        {23, 11, {0, 0, 0, 0, 0}},        {10, 11, {0, 0, 0, 0, 0}},
    };
    // Stages 21 and 22 spread one boss over pages 11 and 12, phases 12 to 20 and then 22 to 28;
    // page 13 of stage 22 holds another boss's single card.
    for (const Case& c : cases) EXPECT_EQ(phasesOf(c.stage, c.boss), c.phases) << c.stage << "/" << c.boss;
    EXPECT_EQ(spellPracticePhase(11, 11, 10), 0);
    EXPECT_EQ(spellPracticePhase(11, 11, 16), 0);
    EXPECT_EQ(velmora::spellPracticeKeyBoss(21, 12), 11);
    EXPECT_EQ(velmora::spellPracticeKeyBoss(22, 12), 11);
    EXPECT_EQ(velmora::spellPracticeKeyBoss(22, 13), 12);
    EXPECT_EQ(velmora::spellPracticeKeyBoss(15, 16), 16);
}

TEST(SpellPracticeList, RecordKeyJoinsTheCodes)
{
    // The codes follow in the order of the arguments with no separators: difficulty 12, stage 21,
    // character 13, key boss 11, phase 16.
    EXPECT_EQ(velmora::spellRetryCountKey(12, 21, 13, 11, 16), "SpellRetryCount1221131116");
}

TEST(SpellPracticeList, MetCardsShowTheirNamesAndUnmetOnesThePlaceholder)
{
    FakeRecords store;
    store.meet(12, 11, 13, 11, 12);
    store.meet(12, 11, 13, 11, 14);
    auto rows = spellPracticeRows(kTextLangEnglish, 12, 11, 11, 13, store.reader());
    EXPECT_EQ(rows[0].text, spellCardName(kTextLangEnglish, 11, 11, 12, 13, 12));
    EXPECT_EQ(rows[1].text, spellCardName(kTextLangEnglish, 11, 11, 14, 13, 12));
    EXPECT_TRUE(rows[0].knownFlg);
    EXPECT_TRUE(rows[1].knownFlg);
    for (int r = 2; r < 5; ++r) {
        EXPECT_EQ(rows[r].text, "");
        EXPECT_FALSE(rows[r].knownFlg);
    }
    // Nothing is read for the rows without a card.
    EXPECT_EQ(store.reads.size(), 2u);

    // Another boss with no card met: placeholder, never the earlier names.
    rows = spellPracticeRows(kTextLangEnglish, 12, 11, 12, 13, store.reader());
    EXPECT_EQ(rows[0].text, kSpellUnknownText);
    EXPECT_EQ(rows[1].text, kSpellUnknownText);
    EXPECT_FALSE(rows[0].knownFlg);
    EXPECT_FALSE(rows[1].knownFlg);

    // A record of another difficulty or character does not count.
    rows = spellPracticeRows(kTextLangEnglish, 13, 11, 11, 13, store.reader());
    EXPECT_EQ(rows[0].text, kSpellUnknownText);
    rows = spellPracticeRows(kTextLangEnglish, 12, 11, 11, 14, store.reader());
    EXPECT_EQ(rows[0].text, kSpellUnknownText);
}

TEST(SpellPracticeList, PagesReadTheKeyBossRecords)
{
    FakeRecords store;
    store.meet(11, 21, 15, 11, 28);
    auto rows = spellPracticeRows(kTextLangJapanese, 11, 21, 12, 15, store.reader());
    // Page 12 of stage 21 reads under boss 11. Its fifth row is phase 28, and rows are read in
    // order, so the last key read is the one for that row.
    EXPECT_EQ(store.reads.back(), "SpellRetryCount1121151128");
    EXPECT_TRUE(rows[4].knownFlg);
    EXPECT_EQ(rows[4].text, spellCardName(kTextLangJapanese, 21, 11, 28, 15, 11));
    EXPECT_EQ(rows[0].text, kSpellUnknownText);

    // Phantasm page 13: one row, key boss 12, phase 11, named by the difficulty.
    store.reads.clear();
    store.meet(12, 22, 15, 12, 11);
    store.meet(13, 22, 15, 12, 11);
    const auto easy = spellPracticeRows(kTextLangChinese, 12, 22, 13, 15, store.reader());
    const auto hard = spellPracticeRows(kTextLangChinese, 13, 22, 13, 15, store.reader());
    // Each call reads one key, as the four empty rows read none; the clear above dropped the keys
    // of the first call.
    EXPECT_EQ(store.reads, (std::vector<std::string>{"SpellRetryCount1222151211", "SpellRetryCount1322151211"}));
    EXPECT_TRUE(easy[0].knownFlg);
    EXPECT_NE(easy[0].text, hard[0].text);
    EXPECT_EQ(hard[0].text, spellCardName(kTextLangChinese, 22, 12, 11, 15, 13));
    for (int r = 1; r < 5; ++r) EXPECT_EQ(easy[r].text, "");
}

TEST(SpellPracticeList, CharacterVariants)
{
    FakeRecords store;
    for (int chara : {11, 13, 29, 30, 31, 0}) {
        for (int phase : {12, 14, 15}) {
            store.meet(11, 11, chara, 14, phase);
            store.meet(11, 13, chara, 14, phase);
        }
    }
    auto texts = [&](int stage, int chara) {
        const auto rows = spellPracticeRows(kTextLangRussian, 11, stage, 14, chara, store.reader());
        return std::vector<std::string>{rows[0].text, rows[1].text, rows[2].text};
    };
    // Index 0 is a filler so that b can be used as it is: body 4 is found at phase 15 with
    // character 13.
    auto body = [](int b) {
        // Phases and characters that show body b.
        const int shownBy[6][2] = {{0, 0}, {12, 11}, {14, 11}, {15, 11}, {15, 13}, {15, 15}};
        return std::string(spellCardName(kTextLangRussian, 11, 14, shownBy[b][0], shownBy[b][1], 11));
    };
    EXPECT_EQ(texts(11, 29), (std::vector<std::string>{body(3), body(4), body(5)}));
    EXPECT_EQ(texts(11, 30), (std::vector<std::string>{body(3), body(4), body(5)}));
    EXPECT_EQ(texts(11, 31), (std::vector<std::string>{body(1), body(2), body(3)}));
    EXPECT_NE(texts(13, 11), texts(13, 13));

    // A character code outside the groups: no names, but met cards still count.
    for (int stage : {11, 13}) {
        const auto rows = spellPracticeRows(kTextLangRussian, 11, stage, 14, 0, store.reader());
        for (int r = 0; r < 3; ++r) {
            // spellCardName gives null here, and the row shows an empty text instead of the
            // placeholder; knownFlg follows the record alone.
            EXPECT_EQ(rows[r].text, "");
            EXPECT_TRUE(rows[r].knownFlg);
        }
        const auto unmet = spellPracticeRows(kTextLangRussian, 11, stage, 14, 40, store.reader());
        // Character 40 has no name either, but without a record the placeholder is shown, so the
        // record decides before the name does.
        for (int r = 0; r < 3; ++r) EXPECT_EQ(unmet[r].text, kSpellUnknownText);
    }
}

TEST(SpellPracticeList, ShowsTheSameNamesAsTheCatalogueForEveryFight)
{
    // Every key reads as met, so no row with a card can fall back to the placeholder.
    auto meetAll = [&](const std::string&) { return 1; };
    for (int stage = 11; stage <= 22; ++stage) {
        for (int page = 11; page <= 18; ++page) {
            const auto rows = spellPracticeRows(kTextLangSpanish, 14, stage, page, 12, meetAll);
            for (const auto& row : rows) {
                if (row.phaseId == 0) continue;
                const char* name =
                    spellCardName(kTextLangSpanish, stage, velmora::spellPracticeKeyBoss(stage, page), row.phaseId, 12, 14);
                // Stops before the next line, where comparing a std::string with a null pointer
                // would be undefined.
                ASSERT_NE(name, nullptr) << stage << "/" << page << "/" << row.phaseId;
                EXPECT_EQ(row.text, name);
            }
        }
    }
}

TEST(SpellPracticeList, RussianAndSpanishUseTheSmallerFont)
{
    EXPECT_EQ(velmora::spellListFontSize(kTextLangRussian), 12.0f);
    EXPECT_EQ(velmora::spellListFontSize(kTextLangSpanish), 12.0f);
    // The casts give the braced list one element type; 4 stands for a language without its own
    // column.
    for (int lang : {int(kTextLangJapanese), int(kTextLangEnglish), int(kTextLangChinese), 4}) {
        EXPECT_EQ(velmora::spellListFontSize(lang), 16.0f);
    }
}
