#pragma once
// The files of the asset pack the play scene reads, named here once: its
// frame lists, its fonts and its loose pictures. The scene loads them by
// these names, and the launch check of an asset pack (app/pack_check) goes
// through the same names, with the pictures and sounds each fight picks
// (fight_pictures.h, stage_codes.h, sound_effect.h).
#include <string>
#include <vector>

namespace playfiles {

// --- frame lists ---

// Loaded by every play scene: the bullet, vanish, laser, beam, marker and item frames.
inline constexpr const char* kShotSheets[] = {
    "bulletlist01.plist", "bulletlist02.plist", "bulletlist04.plist", "bulletlist05.plist",
    "bulletlist06.plist", "bulletvanish.plist", "ply_effect_01.plist",
};
// The enemy sheets 1..kEnemySheetCount: a stage loads one, a boss rush all.
inline constexpr int kEnemySheetCount = 4;
std::string enemySheet(int number);
// The enemy sheet of a stage: three stages share one, the extra and phantasm stages the last.
int enemySheetOfStage(int stage);
// Two-digit number of a character's sheets and ship frame ("01".."13").
std::string charaDigits(int chara);
// A character's sheet: its ship, its shots and its bomb's parts.
std::string shotSheet(int chara);

// --- fonts ---

// The HUD's numbers, and the text of a label whose font is missing.
inline constexpr const char* kNumberFont = "fonts/ascii01.fnt";
// The "Life:" of the ship's gauge.
inline constexpr const char* kGaugeFont = "fonts/arial.ttf";

// --- loose pictures ---

enum class Picture {
    // the HUD
    ScoreCaption,
    GrazeCaption,
    CountCaption,  // the cleared-card count of an "Infinity Mode" boss rush
    LifeIcon,
    BombIcon,
    SpellIcon,
    PauseButton,
    BombButton,
    BossGaugeRing,
    BossGaugeFill,
    EnemyLifeBar,
    EnemyMarker,
    // the field, its decorations and effects
    ControlArea,
    BombBackdrop,
    ReverseFlash,
    DarkSpot,
    DarkCover,
    TitleBackdrop,
    GradientLeft,
    GradientRight,
    InvertingBurst,
    GlowBurst,
    BossRing02,
    BossRing07,
    EnemyCircle01,
    EnemyCircle06,
    EnemyCircle07,
    // spell cards, their results and the bomb's cut-in
    CautionBand,
    CautionSign,
    SpellLine,
    SpellSeal,
    SpellNamePlate,
    CardCaptured,
    CardCapturedRussian,
    CardFailed,
    CardFailedRussian,
    End  // not a picture: the count
};

// The file of a picture.
const char* pictureFile(Picture picture);
// Whether the picture has a Russian form (see russianPicture) the game shows
// when the Russian pictures are in use.
bool hasRussianForm(Picture picture);
// "img_score.png" -> "img_score_rs.png".
std::string russianPicture(const std::string& plain);

// --- everything ---

// Every file the play scene may read, whatever the fight, character and
// language, each once, in name order.
struct Files {
    std::vector<std::string> frameLists;
    std::vector<std::string> bitmapFonts;
    std::vector<std::string> trueTypeFonts;
    std::vector<std::string> pictures;
    std::vector<std::string> soundEffects;
    std::vector<std::string> music;
};
Files everyFile();

}  // namespace playfiles
