#pragma once

// Text languages as the engine's device-language query reports them. Every
// text switch of the game tests one of these; any other value reads English.
enum kTextLang {
    kTextLangEnglish = 0,
    kTextLangChinese = 1,
    kTextLangSpanish = 5,
    kTextLangRussian = 7,
    kTextLangJapanese = 9,
};

// The "SystemLangVal" setting: 0 follows the device, 1..5 pick a language.
enum kSystemLang {
    kSystemLangDevice = 0,
    kSystemLangJapanese = 1,
    kSystemLangEnglish = 2,
    kSystemLangChinese = 3,
    kSystemLangRussian = 4,
    kSystemLangSpanish = 5,
};

// kSystemLang 1..5 to kTextLang.
inline constexpr int langTypeTable[5] = {
    kTextLangJapanese, kTextLangEnglish, kTextLangChinese, kTextLangRussian, kTextLangSpanish,
};

namespace velmora {

// The text language for a "SystemLangVal" value and the device language:
// 1..5 go through langTypeTable, anything else follows the device.
constexpr int resolveTextLang(int systemLangVal, int deviceLang)
{
    if (systemLangVal >= 1 && systemLangVal <= 5) {
        return langTypeTable[systemLangVal - 1];
    }
    return deviceLang;
}

// Column of a five-language table (Japanese, English, Chinese, Russian,
// Spanish); every language other than the four named ones reads English.
constexpr int textLangColumn(int textLang)
{
    switch (textLang) {
    case kTextLangJapanese: return 0;
    case kTextLangChinese: return 2;
    case kTextLangRussian: return 3;
    case kTextLangSpanish: return 4;
    default: return 1;
    }
}

inline constexpr int kTextLangColumns = 5;

}  // namespace velmora

// Picks the entry of the text language from a five-language row written in
// the order Japanese, English, Chinese, Russian, Spanish.
template <class T>
struct InLang {
    T ja, en, zh, ru, es;
    constexpr T in(int textLang) const
    {
        switch (textLang) {
        case kTextLangJapanese: return ja;
        case kTextLangChinese: return zh;
        case kTextLangRussian: return ru;
        case kTextLangSpanish: return es;
        default: return en;
        }
    }
};
using LangText = InLang<const char*>;
