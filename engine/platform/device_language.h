#pragma once
// The device language the game falls back to when its language setting says
// "follow the device". The numbers are the ones the text switches test:
// Japanese, Chinese, Russian and Spanish show their own texts, and every
// other number shows English.
#include <optional>
#include <string_view>

namespace eng {

enum Language : int {
    kLanguageEnglish = 0,
    kLanguageChinese = 1,
    kLanguageOther = 2,  // any language the game has no texts for: shows English
    kLanguageSpanish = 5,
    kLanguageRussian = 7,
    kLanguageJapanese = 9,
};

// "ja_JP.UTF-8" -> Japanese; "C", "POSIX" and empty -> English; unknown -> Other.
Language languageFromLocale(std::string_view locale);
// The first of LC_ALL, LC_MESSAGES, LANG that is set and not empty decides.
Language languageFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang);
// The launcher's --lang codes: en, ja, zh, ru, es, other.
std::optional<Language> languageFromCode(std::string_view code);

// The override if one is set, else the locale of this process's environment.
Language deviceLanguage();
// The launcher's --lang, or a test's choice; nullopt goes back to the locale.
void setDeviceLanguageOverride(std::optional<Language> language);

}  // namespace eng
