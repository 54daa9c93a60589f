#pragma once
// Pieces the pause, continue, game-over and ending screens share: the
// character and difficulty texts of their result rows, the caption/value
// rows, text buttons, the in-place "Are you sure？" confirmation, the run
// totals every lost or restarted run adds to the records, and the ways out.
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/menu.h"
#include "screens/screen_common.h"

// --- texts -----------------------------------------------------------------

// The character's name in the text language and ":A" (odd id) or ":B" (even
// id); empty for an id outside 11..36.
std::string charaLabelText(int chara, int textLang);
// The character's name in the text language: the given name in English and
// Spanish, each other language's own form; empty for an id outside 11..36.
std::string charaName(int chara, int textLang);
// The character's given name as the boss-rush screens show it: the English
// given name in English and Spanish, the same name in Japanese, Chinese or
// Russian script in those languages; empty for an id outside 11..36.
std::string rushCharaName(int chara, int textLang);
// "A" for an odd character id (shot type A), "B" for an even one.
const char* shotTypeLetter(int chara);
// "Easy" .. "Lunatic" for 11..14 in every language; empty otherwise.
const char* levelNameText(int level);

extern const LangText kTextDoAllOverAgain;
extern const LangText kTextBackToMenu;
extern const LangText kTextBackToTitle;

// --- rows and buttons --------------------------------------------------------

// A result row: the caption at (0.1w, y) anchored left and the value at
// (0.9w, y) anchored right, size 16, white. Returns the value label.
eng::Node* addResultRow(eng::Node* parent, float rowY, const std::string& caption, const std::string& value,
                        float captionSize = 16, int z = 0);
// A left-anchored caption label (size, colour) at (fx w, fy h).
eng::Node* addCaption(eng::Node* parent, const std::string& text, float size, float fx, float fy, int z = 0,
                      int tag = -1, eng::Color3B colour = eng::Color3B(255, 255, 255));
// A text button centred at (fx w, fy h) in a menu of its own at the origin.
eng::Menu* addTextButton(eng::Node* parent, const std::string& text, float size, eng::Vec2 pos, int z, int tag,
                         eng::MenuItem::Callback cb, eng::Color3B colour = eng::Color3B(255, 255, 255));

// --- in-place confirmation ---------------------------------------------------

// One row that asks before it acts: the button's menu is base + 1, the
// question base + 2, "[No]" base + 3 and "[Yes]" base + 4, all at rowY.
struct ConfirmRow {
    int base;
    float rowY;
};
// Removes the row's nodes and puts the button back.
void showConfirmButton(eng::Node* parent, ConfirmRow row, const std::string& text, eng::MenuItem::Callback open);
// Removes the row's nodes and shows the question with its two answers.
void showConfirmQuestion(eng::Node* parent, ConfirmRow row, int textLang, eng::MenuItem::Callback no,
                         eng::MenuItem::Callback yes);
// The opener's sound: "se_decide.m4a" through the simple effect player at full gain.
void playDecideFullGain();

// --- the run and the ways out ---------------------------------------------------

// Adds GameData's frames played, bombs and hits to "TotalPlayTime" and to
// "PlayTime", "BombUseCount" and "HitCount" + level + stage + character.
void saveRunTotals();

// The screen the run was chosen on: spell practice, boss practice, boss rush
// (each when its flag reads 1) or the stage select.
eng::RefPtr<eng::Scene> sceneRunWasChosenOn(bool withBossPractice = true);

// Fades to the scene, discarding every scene on the stack.
void changeSceneDiscardingStack(eng::Scene* next);

// "CheatFlg" 1 or more goes back to 0.
void clearSpecialMode();

// The result screens' header bar: the picture (its "_rs" one in Russian)
// centred at pos; nothing when the picture is missing.
void addResultHeader(eng::Node* parent, const std::string& file, const std::string& russianFile, int textLang,
                     eng::Vec2 pos, float scale, int z);
