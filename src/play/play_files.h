#pragma once
// The files of the asset pack the play scene reads, and the pause and
// continue menus over it, named here once: its frame lists, its font, its
// loose pictures, its particle definitions and the sounds it plays by name.
// The scene loads them by these names, and the launch check of an asset pack
// (app/pack_check) goes through the same names, with the pictures and sounds
// each fight picks (fight_pictures.h, stage_codes.h, sound_effect.h). A file
// only code no fight reaches would open (an effect no fight asks for, an
// enemy kind no stage sends) is named here for that code, but not checked.
#include <cstddef>
#include <iterator>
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
    // the pause and continue menus
    MenuBackdrop,
    PauseHeader,
    ContinueHeader,
    MenuArrow,
    SliderTrack,
    SliderProgress,
    SliderThumb,
    End  // not a picture: the count
};

// The file of a picture.
const char* pictureFile(Picture picture);
// Whether the picture has a Russian form (see russianPicture) the game shows
// when the Russian pictures are in use.
bool hasRussianForm(Picture picture);
// "img_score.png" -> "img_score_rs.png".
std::string russianPicture(const std::string& plain);

// --- particle definitions ---

// The ship's and a boss's bursts as they break.
inline constexpr const char* kShipBurst = "ply_dead_particle_01.plist";
inline constexpr const char* kBossBurst = "boss_break_effect_02.plist";
// A boss's charges before an attack (only the boss's own is asked for by a
// fight; the field's and the point's are charge effects none asks for).
inline constexpr const char* kBossCharge = "boos_charge_effect_07.plist";
inline constexpr const char* kFieldCharge = "game_effect_01.plist";
inline constexpr const char* kPointCharge = "game_charge_effect_01.plist";
// The sparkles of the menus, the pause and continue menus' among them.
inline constexpr const char* kMenuSparkles = "title_particle_texture.plist";
// Those some fight shows.
inline constexpr const char* kParticleDefinitions[] = {kShipBurst, kBossBurst, kBossCharge, kMenuSparkles};

// --- sounds played by name ---

// The play scene's sounds that are played by their file rather than through
// the numbered effects (sound_effect.h; some files are both), and the pause
// and continue menus'.
enum class Sound {
    Boon,
    Laser1,
    Laser3,
    Shot3,
    Kugiri1,
    Kugiri3,
    Jingle,
    Zandrel,
    Aooon,
    ScaleUp,
    Charge,
    GameEffect,
    CountDown,
    NonCardAlert,
    SpellStart,
    EnemyBreak,
    EnemyBreak2,
    MoveEdge,
    Graze,
    ItemGet,
    SpellGet,
    ShotLow,
    Pause,
    MenuSelect,
    MenuDecide,
    End  // not a sound: the count
};

struct SoundRow {
    Sound sound;
    const char* file;
    // Whether some fight plays it: those only the enemy kinds no stage sends
    // (enemy06, enemy08) or the charge effects no fight asks for play are not.
    bool played;
};

// In the order of Sound.
inline constexpr SoundRow kSounds[] = {
    {Sound::Boon, "se_e_boon.m4a", true},
    {Sound::Laser1, "se_e_laser_1.m4a", true},
    {Sound::Laser3, "se_e_laser_3.m4a", false},
    {Sound::Shot3, "se_e_shot_03.m4a", true},
    {Sound::Kugiri1, "se_e_kugiri_1.m4a", false},
    {Sound::Kugiri3, "se_e_kugiri_3.m4a", false},
    {Sound::Jingle, "se_e_jingle.m4a", true},
    {Sound::Zandrel, "se_e_zandrel.m4a", true},
    {Sound::Aooon, "se_e_aooon.m4a", true},
    {Sound::ScaleUp, "se_e_scale_up.m4a", true},
    {Sound::Charge, "se_e_charge.m4a", true},
    {Sound::GameEffect, "se_gameeffect_1.m4a", false},
    {Sound::CountDown, "se_e_count_down.m4a", true},
    {Sound::NonCardAlert, "se_e_nc_alert.m4a", true},
    {Sound::SpellStart, "se_e_spell_start.m4a", true},
    {Sound::EnemyBreak, "se_e_break.m4a", true},
    {Sound::EnemyBreak2, "se_e_break_2.m4a", true},
    {Sound::MoveEdge, "se_move_edge.m4a", true},
    {Sound::Graze, "se_graze.m4a", true},
    {Sound::ItemGet, "se_p_item_get.m4a", true},
    {Sound::SpellGet, "se_p_spell_get.m4a", true},
    {Sound::ShotLow, "se_p_shot_low1.m4a", true},
    {Sound::Pause, "se_pause.m4a", true},
    {Sound::MenuSelect, "se_select.m4a", true},
    {Sound::MenuDecide, "se_decide.m4a", true},
};

constexpr bool rowsFollowTheSounds() {
    if (std::size(kSounds) != static_cast<size_t>(Sound::End)) return false;
    for (size_t i = 0; i < std::size(kSounds); ++i)
        if (static_cast<size_t>(kSounds[i].sound) != i || !kSounds[i].file) return false;
    return true;
}
static_assert(rowsFollowTheSounds(), "one row per sound, in the order of Sound");

// The file of a sound, as the audio engine is asked for it.
constexpr const char* soundFile(Sound sound) { return kSounds[static_cast<size_t>(sound)].file; }

// --- everything ---

// Every file the play scene and the menus over it read in some fight,
// whatever the fight, character and language, each once, in name order.
struct Files {
    std::vector<std::string> frameLists;
    std::vector<std::string> bitmapFonts;
    std::vector<std::string> pictures;
    std::vector<std::string> particleDefinitions;
    std::vector<std::string> soundEffects;  // numbered or played by name
    std::vector<std::string> music;
};
Files everyFile();

}  // namespace playfiles
