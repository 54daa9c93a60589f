#pragma once
// The player's eleven settings: their store keys, defaults, ranges, the way
// the options screen steps them, and the texts that name their values. The
// options screen, the pause menu, the play scene, the ship and the enemies
// all read and write them through here.
#include <string>

enum class Setting {
    BgmVolume,       // "BGMVolume": music, 0..100 percent (stored as a float by the sliders)
    SeVolume,        // "SEVolume": effects, 0..100 percent (likewise)
    BombStyle,       // "BombStyleVal": 1 double tap, 2 bomb button, 3 no bomb input
    DoubleTap,       // "DoubleTapVal": the double-tap window, 1..60 frames
    BombButtonPos,   // "BombButtonPosVal": 1 bottom left, 2 bottom right, 3 upper right
    BombButtonOpa,   // "BombButtonOpaVal": 1 opaque, 2 half, 3 invisible
    Slide,           // "SlideVal": movement in tenths of the finger's, 1..30
    IconPos,         // "IconPosVal": lives and bombs counters, 1..4 corners
    SystemLang,      // "SystemLangVal": a kSystemLang, 0 follows the device
    MyShotValid,     // "MyShotValidVal": 0 the ship shoots, 1 it does not
    BombCutInValid,  // "BombCutInValidVal": 1 a bomb shows the cut-in
};

struct SettingRule {
    Setting setting;
    const char* key;
    int defaultValue;  // what a missing key reads as; never written back
    int lower, upper;  // the range the arrows step through
};

//                                      setting                 key                  default lower upper
inline constexpr SettingRule kSettingRules[] = {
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

constexpr const SettingRule& settingRule(Setting s) { return kSettingRules[static_cast<int>(s)]; }
constexpr const char* settingKey(Setting s) { return settingRule(s).key; }

// The arrows' steps. They wrap: down from the lowest value (or anything
// below it) gives the highest, up from the highest (or anything above it)
// the lowest; a value out of range elsewhere moves by one. The on/off
// settings are the range 0..1, so either arrow turns 0 into 1 and 1 into 0.
constexpr int stepSettingDown(Setting s, int v)
{
    const SettingRule& r = settingRule(s);
    return v <= r.lower ? r.upper : v - 1;
}
constexpr int stepSettingUp(Setting s, int v)
{
    const SettingRule& r = settingRule(s);
    return v >= r.upper ? r.lower : v + 1;
}

// The stored value, or the default when the key is missing. The volumes
// read back as whole percentages whichever type wrote them.
int readSetting(Setting s);
// The stored value brought into the setting's range, for values the game
// does arithmetic with (a hand-edited store can hold any number). The options
// screen shows and steps what is stored.
int readSettingInRange(Setting s);
// Writes and flushes at once.
void writeSetting(Setting s, int value);

// A volume setting as a 0..1 gain (the stored percentage kept within 0..100).
float readSettingVolume(Setting volume);
// Where a volume slider starts: the stored percentage read as a float
// (default 50.0), cut toward zero.
int readVolumeSliderPercent(Setting volume);
// A slider's percentage, stored as a float and flushed.
void writeVolumePercent(Setting volume, int percent);

// The text language (a kTextLang) the game shows now: "SystemLangVal"
// through langTypeTable, else the device language. Resolving it also sets
// the fonts to that language's letter forms (textLangOfSetting the same).
int currentTextLang();
// The text language a "SystemLangVal" value shows.
int textLangOfSetting(int systemLangVal);

// The name of a setting's value in a text language, "" for a value without
// a name. The languages' own names ("SystemLangVal") are named in the
// language of the label that draws them, as every other text is.
const char* settingValueText(Setting s, int value, int textLang);

// "SlideVal" is shown in three labels: the whole part, the point and the tenth.
struct SlideDigits {
    std::string whole, point, tenth;
};
SlideDigits slideDigits(int value);
