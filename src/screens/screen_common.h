#pragma once
// Pieces every menu screen shares: the store idioms (write then flush), the
// volumes, the menu music, menu sounds, the text language, record keys and
// the progress tests, the screen fade and leave guard, and the few nodes that
// every menu screen builds the same way (control strip, header bar, arrows,
// system-font labels).
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/record_key.h"
#include "app/settings.h"
#include "catalogue/text_lang.h"  // LangText
#include "engine/base/types.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "play/play_files.h"  // the sounds the pause menu shares with every menu
#include "screens/simple_screen.h"  // makeScreenScene<L>(): the scene of one new screen

// --- store ---------------------------------------------------------------

int readStoreInt(std::string_view key, int defaultValue = 0);
// Every write of the game is followed by a flush. A record of several keys
// is written under one eng::KeyValueStore::Batch, so that it is stored whole.
void writeStoreInt(std::string_view key, int value);

// Progress tests on the play records.
// The spell card of that difficulty, stage, character, boss and phase has been met.
bool isSpellMet(int level, int stage, int chara, int boss, int phase);
// ... and captured at least once.
bool isSpellCaptured(int level, int stage, int chara, int boss, int phase);
// The character cleared the stage at the difficulty, with or without continues.
bool isStageCleared(int level, int stage, int chara);

// --- language --------------------------------------------------------------

// The "SystemLangVal" setting as stored (default 0).
int readLangSetting();
// The kTextLang of a setting value: 1..5 pick a language, anything else
// follows the device, and a device language without texts reads English.
int textLangOf(int langSetting);
// The kTextLang the screens show now.
int screenTextLang();

// A text in the five languages and the size it is drawn at: in every
// language, in Russian, in Spanish.
struct SizedText {
    LangText text;
    float size, russian, spanish;
    float sizeIn(int textLang) const
    {
        return textLang == kTextLangRussian ? russian : textLang == kTextLangSpanish ? spanish : size;
    }
};

// The one-word mark a stage shows as its title, the same in every language
// ("Vrask" for stage 11 .. "Zorhen" for 22); empty for any other code.
const char* stageMark(int stage);

// --- audio -------------------------------------------------------------------

// How the menu music is started when a screen opens: the title and the stage
// select stop only the id of the music last started, the difficulty and
// character selects stop every sound first.
enum class MenuBgmStop { OnlyMenuId, All };

// While "BGMTitle" reads 0: writes it 1, stops (as asked), plays
// "bgm_menu.m4a" looped at bgmVolume and keeps its id in menuBgmId and
// "BGMMenuId". Otherwise the playing music goes on untouched.
void startMenuBgm(int& menuBgmId, float bgmVolume, MenuBgmStop stop);

// What every menu screen reads as it opens: "BGMVolume" and "SEVolume" as
// volumes and "BGMMenuId", the id of the music playing.
void readScreenAudio(float& bgmVolume, float& seVolume, int& menuBgmId);

inline constexpr const char* kSeDecide = playfiles::soundFile(playfiles::Sound::MenuDecide);
inline constexpr const char* kSeCancel = "se_cansel.m4a";
inline constexpr const char* kSeSelect = playfiles::soundFile(playfiles::Sound::MenuSelect);

// A menu sound, once, at the screen's effect volume.
void playSe(const char* file, float seVolume);

// --- moving between screens ----------------------------------------------

// Replaces the running scene under the 0.5-second tiled fade. A null scene
// changes nothing.
void changeScene(eng::Scene* next, float seconds = 0.5f);

// The leave guard: true only the first time, and the flag is 1 afterwards
// whichever way it went.
bool takeLeave(int& sceneChangeFlg);

// --- nodes ---------------------------------------------------------------

// A sprite from an image file added to parent, or null when the image is
// missing (nothing else fails).
eng::Sprite* addSprite(eng::Node* parent, const std::string& file, eng::Vec2 pos, int z, int tag = -1);

// The control strip under the play field: anchored at its top middle at (160, 40).
void addControlArea(eng::Node* parent, int z);

// A header bar at (140, 455); Russian shows its "_rs" picture.
eng::Sprite* addHeaderBar(eng::Node* parent, const std::string& file, const std::string& russianFile, int textLang);

// The menus' drifting sparkles, "title_particle_texture.plist", removing
// themselves when they finish.
void addMenuParticles(eng::Node* parent, eng::Vec2 pos, int z = 0);

// The backdrop of the set-up screens: "bg_menu.png" behind everything, the
// control strip at controlZ, the header bar and the sparkles. Returns the
// header bar.
eng::Sprite* addMenuBackdrop(eng::Node* parent, int controlZ, const std::string& header,
                             const std::string& russianHeader, int textLang, eng::Vec2 particlePos);

// The two arrows of the top corners: back to the title (top right) and one
// screen back (left, turned a quarter to the left).
struct BackArrows {
    eng::RefPtr<eng::MenuItemSprite> toTitle, toPrevious;
};
BackArrows makeBackArrows(eng::MenuItem::Callback toTitle, eng::MenuItem::Callback toPrevious);

// An image button showing the same picture normal and selected, at opacity 190.
eng::RefPtr<eng::MenuItemSprite> makeArrowItem(const std::string& file, eng::Vec2 pos, float rotation,
                                               eng::MenuItem::Callback cb);
// An image button showing the same picture normal and selected.
eng::RefPtr<eng::MenuItemSprite> makeImageItem(const std::string& file, eng::MenuItem::Callback cb);

// A menu at the origin holding the items.
eng::RefPtr<eng::Menu> makeMenuAtOrigin(std::initializer_list<eng::MenuItem*> items);

inline constexpr const char* kSystemFont = "Arial-BoldMT";
inline constexpr int kSystemLabelOutline = 1;
// A system-font label (by default "Arial-BoldMT") with a black outline of width 1.
eng::RefPtr<eng::Node> makeSystemLabel(const std::string& text, float fontSize,
                                       eng::Color3B color = eng::Color3B(255, 255, 255),
                                       const char* fontName = kSystemFont);
void setLabelFontSize(eng::Node* label, float fontSize);
// Makes a label's font smaller, as little as needed, until its text is at
// most maxWidth wide (a long translation on a screen laid out for a short
// one). A text that would have to go below kSmallestTextShare of its size
// takes one line more first (aligned by its anchor), then is set smaller
// as needed.
inline constexpr float kSmallestTextShare = 0.8f;
void fitLabelWidth(eng::Node* label, float maxWidth);
// Only makes the font smaller, for a row with no room for a second line.
void shrinkLabelWidth(eng::Node* label, float maxWidth);
// The same with the width the label has from its place and anchor to the
// screen's edges, less a margin each side.
void fitLabelOnScreen(eng::Node* label, float margin = 2);
// A row of a caption anchored at its left and a value anchored at its right:
// when the two would come closer than `gap`, both are set smaller by the same
// share, rather than run into each other.
void fitCaptionAndValue(eng::Node* caption, eng::Node* value, float gap = 6);
// The same for a label centred between two row arrows at fx w and
// (1 - fx) w (their pictures 32 units wide), keeping clear of both.
void fitLabelBetweenArrows(eng::Node* label, float fx);
// What a label shows; empty and 0 for a node that is no label.
std::string labelText(const eng::Node* label);
float labelFontSize(const eng::Node* label);

// Removes (with clean-up) every child whose tag lies in low..high.
void removeChildrenTagged(eng::Node* parent, int low, int high);

// The window size the screens lay out in (the design size).
eng::Size screenSize();
// The point (fx w, fy h).
eng::Vec2 screenPoint(float fx, float fy);
