/*
 * Works out the device language from an override if one is set, otherwise from the locale
 * variables. Locale names and launcher codes share one table, but differ on a miss: a locale falls
 * back to Other, a code gives nullopt.
 */
#include "engine/platform/device_language.h"

#include <cstdlib>
#include <string>

namespace eng {

namespace {

struct LanguageCode {
    std::string_view code;  // ISO 639-1, as in locale names and --lang
    Language language;
};

constexpr LanguageCode kLanguageCodes[] = {
    {"en", kLanguageEnglish},
    {"zh", kLanguageChinese},
    {"es", kLanguageSpanish},
    {"ru", kLanguageRussian},
    {"ja", kLanguageJapanese},
};

std::optional<Language> overrideLanguage;

std::optional<Language> lookUp(std::string_view code) {
    for (const LanguageCode& c : kLanguageCodes)
        if (c.code == code) return c.language;
    return std::nullopt;
}

bool isSet(const char* v) { return v && *v; }

}  // namespace

Language languageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string_view lang = locale.substr(0, locale.find_first_of("_.@-"));
    // The cut above also reduces "C.UTF-8" to "C", which lands here.
    if (lang.empty() || lang == "C" || lang == "POSIX") return kLanguageEnglish;
    std::string lower(lang);
    // Folds ASCII letters by hand, so the result does not depend on the C locale.
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return lookUp(lower).value_or(kLanguageOther);
}

Language languageFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
    // The first set variable decides even if its language is unknown: LC_ALL=fr_FR with LANG=ja_JP
    // gives Other, not Japanese.
    for (const char* v : {lcAll, lcMessages, lang})
        if (isSet(v)) return languageFromLocale(v);
    return kLanguageEnglish;
}

std::optional<Language> languageFromCode(std::string_view code) {
    if (code == "other") return kLanguageOther;
    return lookUp(code);
}

Language deviceLanguage() {
    if (overrideLanguage) return *overrideLanguage;
    return languageFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

void setDeviceLanguageOverride(std::optional<Language> language) { overrideLanguage = language; }

}  // namespace eng
