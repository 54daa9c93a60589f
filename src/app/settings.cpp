/*
 * Reads and writes the player's settings in the shared key-value store and turns their values into
 * label texts. Keys, defaults and ranges come from kSettingRules, which the setting's own number
 * indexes. Plain reads hand back what is stored and ranged reads clamp it, while writes store the
 * value as given and flush at once. Resolving the text language also changes the shared font
 * library, so asking for the current language has a side effect.
 */
#include "app/settings.h"

#include <algorithm>

#include "catalogue/text_lang.h"
#include "engine/platform/device_language.h"
#include "engine/platform/key_value_store.h"
#include "engine/ui/font_library.h"

namespace {

static_assert(std::size(kSettingRules) == 11);
// settingRule() indexes the table by the enum's number, so a row out of place would give a setting
// another's key, default and range. Checked at compile time.
constexpr bool rulesInSettingOrder()
{
    for (int i = 0; i < 11; ++i) {
        if (static_cast<int>(kSettingRules[i].setting) != i) return false;
    }
    return true;
}
static_assert(rulesInSettingOrder(), "kSettingRules is indexed by Setting");

// Value names, first value first, in Japanese, English, Chinese, Russian, Spanish.
struct ValueNames {
    Setting setting;
    // The value that names[0] stands for: with first 1, IconPos 4 takes names[3], the upper right.
    int first;
    int count;
    const LangText* names;
};

constexpr LangText kBombStyleNames[] = {
    {"ダブルタップ", "Double Tap", "双击", "Двойное нажатие", "Doble-Tap"},
    {"ボムボタン", "Bomb Button", "Bomb按钮", "Кнопка", "Botón"},
    {"ボム無効", "Bomb Invalid", "Bomb无效", "Бомбы не будет", "Bomba Inválida"},
};
constexpr LangText kBombButtonPosNames[] = {
    {"左下", "Bottom Left", "左下", "Внизу Слева", "Abajo-Izquierda"},
    {"右下", "Bottom Right", "右下", "Внизу Справа", "Abajo-Derecha"},
    {"右上", "Upper Right", "右上", "Вверху Право", "Arriba-Derecha"},
};
constexpr LangText kBombButtonOpaNames[] = {
    {"通常", "Normal", "通常", "Обычная", "Normal"},
    {"半透明", "Semitransparent", "半透明", "Полупрозрачная", "Semitransparente"},
    {"透明", "Transparence", "透明", "Прозрачная", "Transparente"},
};
constexpr LangText kIconPosNames[] = {
    {"左下", "Bottom Left", "左下", "Внизу Слева", "Abajo-Izquierda"},
    {"右下", "Bottom Right", "右下", "Внизу Справа", "Abajo-Derecha"},
    {"左上", "Upper Left", "左上", "Вверху Слева", "Arriba-Izquierda"},
    {"右上", "Upper Right", "右上", "Вверху Справа", "Arriba-Derecha"},
};
constexpr LangText kSystemLangNames[] = {
    {"デフォルト", "DEFAULT", "默认", "ПО УМОЛЧАНИЮ", "POR DEFECTO"},
    {"日本語", "JAPANESE", "日语", "ЯПОНСКИЙ", "JAPONÉS"},
    {"英語", "ENGLISH", "英语", "АНГЛИЙСКИЙ", "INGLÉS"},
    {"中国語", "CHINESE", "中文", "КИТАЙСКИЙ", "CHINO"},
    {"ロシア語", "RUSSIA", "俄罗斯", "РУССКИЙ", "RUSO"},
    {"スペイン語", "SPANISH", "西班牙语", "Испания", "ESPAÑOL"},
};
constexpr LangText kMyShotNames[] = {
    {"ショット有り", "Shot ON", "开启射击", "С выстрелами", "Disparos ON"},
    {"ショット無し", "Shot OFF", "关闭射击", "Без выстрелов", "Disparos OFF"},
};
constexpr LangText kBombCutInNames[] = {
    {"カットイン無し", "Cut-In OFF", "关闭显示", "Отображение Спрайтов ВЫКЛ", "Imagen OFF"},
    {"カットイン有り", "Cut-In ON", "开启显示", "Отображение Спрайтов ВКЛ", "Imagen ON"},
};

// The volumes, DoubleTap and Slide have no row, so settingValueText gives "" for them. Each count
// must equal its array's length, as it bounds the index.
constexpr ValueNames kValueNames[] = {
    {Setting::BombStyle, 1, 3, kBombStyleNames},
    {Setting::BombButtonPos, 1, 3, kBombButtonPosNames},
    {Setting::BombButtonOpa, 1, 3, kBombButtonOpaNames},
    {Setting::IconPos, 1, 4, kIconPosNames},
    {Setting::SystemLang, 0, 6, kSystemLangNames},
    {Setting::MyShotValid, 0, 2, kMyShotNames},
    {Setting::BombCutInValid, 0, 2, kBombCutInNames},
};

eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }

}  // namespace

int readSetting(Setting s) { return store().getIntegerForKey(settingKey(s), settingRule(s).defaultValue); }

int readSettingInRange(Setting s)
{
    const SettingRule& r = settingRule(s);
    // For BgmVolume a stored 500 comes back as 100 and -3 as 0; the store itself is left
    // unchanged.
    return std::clamp(readSetting(s), r.lower, r.upper);
}

void writeSetting(Setting s, int value)
{
    store().setIntegerForKey(settingKey(s), value);
    store().flush();
}

// The clamp comes before the scaling, which keeps the gain within 0..1: a stored 50 gives 0.5.
float readSettingVolume(Setting volume) { return static_cast<float>(readSettingInRange(volume)) * 0.01f; }

int readVolumeSliderPercent(Setting volume)
{
    // The cast drops the fraction, so 49.9 gives 49. Unlike readSettingVolume, this does not
    // clamp.
    return static_cast<int>(store().getFloatForKey(settingKey(volume), static_cast<float>(settingRule(volume).defaultValue)));
}

void writeVolumePercent(Setting volume, int percent)
{
    store().setFloatForKey(settingKey(volume), static_cast<float>(percent));
    store().flush();
}

int textLangOfSetting(int systemLangVal)
{
    const int textLang = velmora::resolveTextLang(systemLangVal, eng::deviceLanguage());
    // Han characters take the shapes of the language that shows them.
    eng::FontLibrary::shared().setHanForm(textLang == kTextLangChinese ? eng::HanForm::SimplifiedChinese
                                                                       : eng::HanForm::Japanese);
    return textLang;
}

// The stored value is passed on unclamped, so resolveTextLang can be given numbers outside 0..5.
int currentTextLang() { return textLangOfSetting(readSetting(Setting::SystemLang)); }

const char* settingValueText(Setting s, int value, int textLang)
{
    for (const ValueNames& v : kValueNames) {
        if (v.setting != s) continue;
        // Checked before indexing, since callers may pass a stored value that was never clamped.
        if (value < v.first || value >= v.first + v.count) return "";
        return v.names[value - v.first].in(textLang);
    }
    return "";
}

// 25 gives "2", ".", "5", and 7 gives "0", ".", "7".
SlideDigits slideDigits(int value) { return {std::to_string(value / 10), ".", std::to_string(value % 10)}; }
