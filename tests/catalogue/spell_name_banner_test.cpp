/*
 * Checks what spellNameBanner returns for a card: the layout, which varies with the language alone
 * in these cases, and the text, which comes from the spell-name catalogue. The arguments after the
 * language are stage, boss, phase, character and level. A key without a name gives an empty text.
 */
#include <gtest/gtest.h>

#include "catalogue/spell_name_banner.h"
#include "catalogue/spell_names.h"
#include "catalogue/text_lang.h"

using velmora::spellNameBanner;

TEST(SpellNameBanner, RussianUsesASmallerLabelAndALowerPlate)
{
    struct Case {
        int lang;
        float fontSize, plateStartY, plateEndY;
    };
    const Case cases[] = {
        {kTextLangRussian, 14, 53, 413}, {kTextLangJapanese, 16, 55, 415}, {kTextLangEnglish, 16, 55, 415},
        {kTextLangChinese, 16, 55, 415}, {kTextLangSpanish, 16, 55, 415},
    };
    for (const Case& c : cases) {
        const auto b = spellNameBanner(c.lang, 11, 11, 12, 11, 11);
        EXPECT_EQ(b.labelFontSize, c.fontSize) << c.lang;
        // Plate and label both travel 360 units (55 to 415, 68 to 428), so the gap between them
        // stays at 13, or 15 in Russian, where both ends of the plate are 2 lower.
        EXPECT_EQ(b.plateStart, eng::Vec2(304, c.plateStartY)) << c.lang;
        EXPECT_EQ(b.plateEnd, eng::Vec2(304, c.plateEndY)) << c.lang;
        // The label's path is the same in every language.
        EXPECT_EQ(b.labelStart, eng::Vec2(320, 68)) << c.lang;
        EXPECT_EQ(b.labelEnd, eng::Vec2(320, 428)) << c.lang;
    }
}

TEST(SpellNameBanner, TextIsTheCatalogueEntryOrEmpty)
{
    EXPECT_EQ(spellNameBanner(kTextLangJapanese, 11, 14, 12, 29, 11).text,
              spellNameBanner(kTextLangJapanese, 11, 14, 15, 11, 11).text);
    EXPECT_EQ(spellNameBanner(kTextLangEnglish, 11, 14, 15, 13, 11).text,
              spellNameBanner(kTextLangEnglish, 11, 14, 14, 21, 11).text);  // both the fourth body
    EXPECT_NE(spellNameBanner(kTextLangEnglish, 13, 14, 14, 11, 11).text,
              spellNameBanner(kTextLangEnglish, 13, 14, 14, 13, 11).text);
    EXPECT_EQ(spellNameBanner(kTextLangEnglish, 13, 14, 14, 0, 11).text, "");
    EXPECT_EQ(spellNameBanner(kTextLangEnglish, 13, 14, 14, 40, 11).text, "");
    // Phase 13 lies between this boss's spell phases, 12 and 14.
    EXPECT_EQ(spellNameBanner(kTextLangEnglish, 12, 11, 13, 11, 11).text, "");
    // This card's name changes with the level; an unknown level such as 0 reads as level 11 below.
    EXPECT_NE(spellNameBanner(kTextLangChinese, 22, 12, 11, 11, 11).text,
              spellNameBanner(kTextLangChinese, 22, 12, 11, 11, 14).text);
    EXPECT_EQ(spellNameBanner(kTextLangEnglish, 22, 12, 11, 11, 11).text,
              spellNameBanner(kTextLangEnglish, 22, 12, 11, 11, 0).text);
    EXPECT_EQ(spellNameBanner(kTextLangSpanish, 17, 15, 16, 11, 11).text,
              spellCardName(kTextLangSpanish, 17, 15, 16, 11, 11));
}
