/*
 * Checks how a language is chosen from a locale name, from the three environment values, and from
 * a launcher code. It also pins the language numbers and tries the override that deviceLanguage()
 * obeys. The override is kept for the whole process, so the test that sets it clears it again.
 */
#include <gtest/gtest.h>

#include "engine/platform/device_language.h"

namespace {

using namespace eng;

// Only the whole part before the region, encoding or modifier counts, in either case: "EN_us" is
// English, but "jav_ID" is not Japanese. "C", "POSIX" and an empty name give English.
TEST(DeviceLanguage, LocaleTable) {
    struct Case {
        const char* locale;
        Language language;
    } cases[] = {
        {"ja_JP.UTF-8", kLanguageJapanese}, {"ja", kLanguageJapanese},
        {"zh_CN.UTF-8", kLanguageChinese},  {"zh_TW", kLanguageChinese},
        {"ru_RU.KOI8-R", kLanguageRussian}, {"es_ES@euro", kLanguageSpanish},
        {"es_MX.UTF-8", kLanguageSpanish},  {"en_GB.UTF-8", kLanguageEnglish},
        {"EN_us", kLanguageEnglish},        {"C", kLanguageEnglish},
        {"C.UTF-8", kLanguageEnglish},      {"POSIX", kLanguageEnglish},
        {"", kLanguageEnglish},             {"de_DE.UTF-8", kLanguageOther},
        {"pt_BR", kLanguageOther},          {"jav_ID", kLanguageOther},
    };
    for (const Case& c : cases) EXPECT_EQ(languageFromLocale(c.locale), c.language) << c.locale;
}

TEST(DeviceLanguage, OtherLanguagesUseANumberThatShowsEnglish) {
    // The text switches give Japanese 9, Chinese 1, Russian 7 and Spanish 5
    // their own texts and English to everything else.
    for (int own : {kLanguageJapanese, kLanguageChinese, kLanguageRussian, kLanguageSpanish})
        EXPECT_NE(kLanguageOther, own);
    // Written as plain numbers, so that renumbering a constant fails here.
    EXPECT_EQ(kLanguageEnglish, 0);
    EXPECT_EQ(kLanguageChinese, 1);
    EXPECT_EQ(kLanguageSpanish, 5);
    EXPECT_EQ(kLanguageRussian, 7);
    EXPECT_EQ(kLanguageJapanese, 9);
}

TEST(DeviceLanguage, LcAllThenLcMessagesThenLang) {
    EXPECT_EQ(languageFromEnvironment("ja_JP.UTF-8", "ru_RU", "es_ES"), kLanguageJapanese);
    EXPECT_EQ(languageFromEnvironment("", "ru_RU", "es_ES"), kLanguageRussian);
    EXPECT_EQ(languageFromEnvironment(nullptr, nullptr, "es_ES"), kLanguageSpanish);
    // Null and empty both count as not set; with nothing set the result is English.
    EXPECT_EQ(languageFromEnvironment(nullptr, "", ""), kLanguageEnglish);
}

TEST(DeviceLanguage, LauncherCodesAndOverride) {
    EXPECT_EQ(languageFromCode("en"), kLanguageEnglish);
    EXPECT_EQ(languageFromCode("ja"), kLanguageJapanese);
    EXPECT_EQ(languageFromCode("zh"), kLanguageChinese);
    EXPECT_EQ(languageFromCode("ru"), kLanguageRussian);
    EXPECT_EQ(languageFromCode("es"), kLanguageSpanish);
    EXPECT_EQ(languageFromCode("other"), kLanguageOther);
    // An unknown code gives no value, which differs from the code "other", a language choice of
    // its own.
    EXPECT_EQ(languageFromCode("fr"), std::nullopt);

    setDeviceLanguageOverride(kLanguageRussian);
    EXPECT_EQ(deviceLanguage(), kLanguageRussian);
    setDeviceLanguageOverride(std::nullopt);
}

}  // namespace
