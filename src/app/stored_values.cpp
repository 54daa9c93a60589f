#include "app/stored_values.h"

#include <algorithm>

#include "engine/platform/key_value_store.h"

namespace velmora {

namespace {

struct SettingRow {
    Setting setting;
    const char* key;
    int byDefault, low, high;
};

constexpr SettingRow kSettings[] = {
    {Setting::BgmVolume, "BGMVolume", 50, 0, 100},
    {Setting::SeVolume, "SEVolume", 50, 0, 100},
    {Setting::BombStyle, "BombStyleVal", 2, 1, 3},
    {Setting::DoubleTap, "DoubleTapVal", 10, 1, 60},
    {Setting::BombButtonPos, "BombButtonPosVal", 2, 1, 3},
    {Setting::BombButtonOpa, "BombButtonOpaVal", 1, 1, 3},
    {Setting::Slide, "SlideVal", 10, 1, 30},
    {Setting::IconPos, "IconPosVal", 1, 1, 4},
    {Setting::SystemLang, "SystemLangVal", 0, 0, 5},
    {Setting::MyShotValid, "MyShotValidVal", 0, 0, 1},
    {Setting::BombCutInValid, "BombCutInValidVal", 0, 0, 1},
};

}  // namespace

int readStoredClamped(const std::string& key, int defaultValue, int low, int high) {
    return std::clamp(eng::KeyValueStore::shared().getIntegerForKey(key, defaultValue), low, high);
}

int readSetting(Setting setting) {
    for (const SettingRow& row : kSettings)
        if (row.setting == setting) return readStoredClamped(row.key, row.byDefault, row.low, row.high);
    return 0;
}

int readStoredCode(const std::string& key, int low, int high) {
    const int v = eng::KeyValueStore::shared().getIntegerForKey(key, low);
    return v >= low && v <= high ? v : low;
}

int readStoredCount(const std::string& key) { return readStoredClamped(key, 0, 0, kStoredCountMax); }

}  // namespace velmora
