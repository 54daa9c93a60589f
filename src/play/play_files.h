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
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "play/selection.h"

namespace playfiles {

// --- frame lists ---

// Names of frames a frame list holds for the play scene: `format` numbered by
// each of `numbers` ("kome_%02d.png" with 1..9: kome_01.png .. kome_09.png),
// or, with no numbers, the name itself.
struct FrameNames {
    const char* format;
    std::initializer_list<int> numbers = {};
};
// The nine shot colours, which end most shots' frame names.
inline constexpr std::initializer_list<int> kColours = {1, 2, 3, 4, 5, 6, 7, 8, 9};

struct FrameListRow {
    const char* list;
    std::initializer_list<FrameNames> frames;
};

// Loaded by every play scene, and the frames the scene draws from them: the
// bullets (every kind of every colour), their vanish, the lasers, beams,
// appear markers and items, the ship's graze spark, hit markers and shot
// breaks.
inline constexpr FrameListRow kShotSheets[] = {
    {"bulletlist01.plist",
     {{"kusabi_%02d.png", kColours}, {"fuda_%02d.png", kColours}, {"ring_%02d.png", kColours},
      {"stama_%02d.png", kColours}, {"kome_%02d.png", kColours}, {"dkome_%02d.png", kColours},
      {"shoshi_%02d.png", kColours}, {"sstama_%02d.png", kColours}, {"dsstama_%02d.png", kColours},
      {"arrow_%02d.png", kColours}}},
    {"bulletlist02.plist",
     {{"sizuku_%02d.png", kColours}, {"hyou_%02d.png", kColours}, {"dangan_%02d.png", kColours},
      {"kunai_%02d.png", kColours}, {"zeni_%02d.png", {1, 2, 3}}, {"mhoshi_%02d.png", kColours},
      {"mtama_%02d.png", kColours}, {"chou_%02d.png", kColours}, {"bean_%02d.png", kColours},
      {"heart_%02d.png", kColours}, {"knife_%02d.png", kColours}, {"rose_%02d.png", {1, 2}}}},
    {"bulletlist04.plist",
     {{"ltama_%02d.png", {2, 4, 5, 7, 8}}, {"kou_%02d.png", {1, 2, 4, 5, 6, 7, 8}}, {"delay_%02d.png", kColours},
      {"en_01_%02d.png", {1, 2, 3, 4}}, {"en_02_%02d.png", {1, 2, 3, 4}}, {"en_04_%02d.png", {1, 2, 3, 4}},
      {"en_05_%02d.png", {1, 2, 3, 4}}, {"en_07_%02d.png", {1, 2, 3, 4}}, {"en_08_%02d.png", {1, 2, 3, 4}},
      {"onpu_02_%02d.png", {1, 2, 3}}, {"onpu_04_%02d.png", {1, 2, 3}}, {"onpu_05_%02d.png", {1, 2, 3}},
      {"onpu_07_%02d.png", {1, 2, 3}}, {"onpu_08_%02d.png", {1, 2, 3}}, {"bird_%02d.png", {1, 2, 3, 4}},
      {"human_%02d.png", {1, 2, 3, 4}}, {"dark_01.png"}, {"poison_01.png"}, {"anchor_01.png"},
      {"spark_%02d.png", {1, 2}}}},
    {"bulletlist05.plist", {{"enemy_bullet_01.png"}, {"beam_%02d.png", kColours}}},
    {"bulletlist06.plist", {{"sun_02.png"}, {"bolderon_01.png"}, {"zandrel_01.png"}}},
    {"bulletvanish.plist", {{"eb_break_%02d.png", {1, 2, 3, 4, 5, 6, 7, 8}}, {"ms_break_%02d.png", {1, 2, 3, 4, 5, 6, 7, 8}}}},
    {"ply_effect_01.plist",
     {{"item_%02d.png", {1, 2, 3, 4}}, {"player_graze.png"}, {"ply_border_%02d.png", {1, 2}}}},
};

// The enemy sheets 1..kEnemySheetCount: a stage loads one, a boss rush all.
inline constexpr int kEnemySheetCount = 4;
std::string enemySheet(int number);
// The enemy sheet of a stage: three stages share one, the extra and phantasm stages the last.
int enemySheetOfStage(int stage);
// The frames every enemy sheet holds: the ordinary enemies and their damage
// flashes, the familiars, the bosses some ordinary enemies look like, and the
// first boss picture with its flash. (The enemy circles are drawn from their
// pictures when no sheet holds them.)
inline constexpr FrameNames kEnemySheetFrames[] = {
    {"enemy_%02d.png", {1, 4, 8, 9}}, {"damage_enemy_%02d.png", {1, 4, 8, 9}}, {"enemy_05_%d.png", {1, 2}},
    {"damage_enemy_05_%d.png", {1, 2}}, {"spirit_circle_01.png"}, {"spirit_circle_damage_01.png"},
    {"diffusion_%02d.png", {2, 7}}, {"doll_%02d.png", {1, 2}}, {"onmyo_%02d.png", {1, 2}},
    {"fairy_%02d.png", {1, 2, 3, 4}}, {"sf_fairy_01.png"}, {"moon_01.png"},
    {"stage_boss_06_71.png"}, {"stage_boss_07_31.png"}, {"stage_boss_07_71.png"}, {"stage_boss_10_31.png"},
    {"stage_boss_10_41.png"}, {"enemy_boss_01.png"}, {"stage_boss_01_damege.png"},
};
// The boss pictures of each stage, in the sheet of their stage: the picture
// "stage_boss_SS_CC.png" and its damage flash "stage_boss_damage_SS_CC.png",
// SS the row's picture stage and CC each of its codes.
struct BossPictureRow {
    int stage;
    int pictureStage;  // 01..10, 20 the extra stage, 30 the phantasm stage
    std::initializer_list<int> codes;
};
inline constexpr BossPictureRow kBossPictures[] = {
    {kStage01, 1, {11, 21, 31, 41, 51, 61, 71}},
    {kStage02, 2, {11, 21, 31, 41, 42, 43, 51, 61, 71, 81}},
    {kStage03, 3, {11, 21, 31, 41, 42, 51, 61, 62, 71}},
    {kStage04, 4, {11, 21, 31, 41, 51, 61, 71}},
    {kStage05, 5, {11, 21, 31, 41, 51, 61, 71}},
    {kStage06, 6, {11, 21, 31, 41, 51, 61, 71}},
    {kStage07, 7, {11, 21, 31, 41, 51, 61, 71}},
    {kStage08, 8, {11, 21, 31, 41, 42, 51, 61, 71}},
    {kStage09, 9, {11, 21, 31, 41, 51, 61, 71}},
    {kStage10, 10, {11, 21, 31, 41, 51, 52, 61, 71}},
    {kStageEx, 20, {11}},
    {kStagePh, 30, {11, 21}},
};
// "SS_CC" of a boss picture, as its frames and its flash are named.
std::string bossPictureCode(const BossPictureRow& row, int code);

// Two-digit number of a character's sheets and ship frame ("01".."13").
std::string charaDigits(int chara);
// A character's sheet: its ship, its shots and its bomb's parts.
std::string shotSheet(int chara);
// The frames of each character's sheet, by character number 1..13 (A and B
// share one): its ship, its shots of both types and its bomb's parts. (Murrow
// B fires no main shot, and nothing makes the lock-on laser: the frames only
// they would draw are not asked for.)
inline constexpr std::initializer_list<const char*> kCharaSheetFrames[] = {
    {"player_01.png", "myshot_tolvieA_11.png", "myshot_tolvieA_21.png", "myshot_tolvieB_11.png",
     "mybomb_tolvie_01.png"},
    {"player_02.png", "myshot_grendaA_11.png", "myshot_grendaA_21.png", "myshot_grendaA_22.png",
     "myshot_grendaA_23.png", "myshot_grendaA_24.png", "myshot_grendaB_11.png", "myshot_grendaB_21.png",
     "mybomb_grenda_01.png", "mybomb_grenda_02.png"},
    {"player_03.png", "myshot_ovlinA_11.png", "myshot_ovlinA_12.png", "myshot_ovlinA_13.png", "myshot_ovlinA_14.png",
     "myshot_ovlinA_15.png", "myshot_ovlinA_16.png", "myshot_ovlinA_21.png", "myshot_ovlinB_11.png",
     "mybomb_ovlin_01.png"},
    {"player_04.png", "myshot_delpheA_11.png", "myshot_delpheA_21.png", "myshot_delpheB_11.png",
     "mybomb_delphe_01.png", "mybomb_delphe_02.png"},
    {"player_05.png", "myshot_quillaA_11.png", "myshot_quillaA_21.png", "myshot_quillaB_11.png",
     "mybomb_quilla_01.png", "mybomb_quilla_02.png", "mybomb_quilla_03.png"},
    {"player_06.png", "myshot_bastreA_11.png", "myshot_bastreA_21.png", "myshot_bastreA_22.png",
     "myshot_bastreA_23.png", "myshot_bastreA_24.png", "myshot_bastreA_25.png", "myshot_bastreA_26.png",
     "myshot_bastreA_27.png", "myshot_bastreA_28.png", "myshot_bastreB_11.png", "mybomb_bastre_01.png"},
    {"player_07.png", "myshot_nerthA_11.png", "myshot_nerthA_21.png", "myshot_nerthB_11.png", "myshot_nerthB_21.png",
     "mybomb_nerth_01.png"},
    {"player_08.png", "myshot_valkoA_11.png", "myshot_valkoB_11.png", "mybomb_valko_01.png"},
    {"player_09.png", "myshot_himbelA_11.png", "myshot_himbelB_11.png", "myshot_himbelB_21.png",
     "mybomb_himbel_01.png", "mybomb_himbel_02.png"},
    {"player_10.png", "myshot_ostridA_11.png", "myshot_ostridA_12.png", "myshot_ostridA_21.png",
     "myshot_ostridB_11.png", "mybomb_ostrid_01.png", "mybomb_ostrid_02.png"},
    {"player_11.png", "myshot_murrowA_11.png", "myshot_murrowA_12.png", "myshot_murrowA_13.png",
     "myshot_murrowA_14.png", "myshot_murrowB_21.png", "mybomb_murrow_01.png"},
    {"player_12.png", "myshot_pellaneA_11.png", "myshot_pellaneA_21.png", "myshot_pellaneB_11.png",
     "myshot_pellaneB_21.png", "mybomb_pellane_01.png"},
    {"player_13.png", "myshot_drossaA_11.png", "myshot_drossaA_21.png", "myshot_drossaB_11.png",
     "myshot_drossaB_21.png", "mybomb_drossa_01.png", "mybomb_drossa_02.png"},
};
static_assert(std::size(kCharaSheetFrames) == (kCharaDrossaB - 9) / 2, "one row per character");

// The frame lists of the play scene that should hold the frame `name`, any
// of which does (the enemy sheets share some frames); none for a frame no
// list holds for the play scene.
std::vector<std::string> frameListsOf(const std::string& name);

// --- fonts ---

// The HUD's numbers, and the text of a label whose font is missing.
inline constexpr const char* kNumberFont = "fonts/ascii01.fnt";
// Every character the play scene's labels write in it: the score, graze,
// count, lives and bombs ("%d" of counts that never fall below 0), the time
// ("%3.2f" of what is left, "%04.0f" of the seconds played) and a captured
// card's bonus.
inline constexpr const char* kNumberGlyphs = "0123456789.";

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
struct FrameList {
    std::string file;
    std::vector<std::string> frames;  // those the play scene draws from it, in name order
};
struct BitmapFont {
    std::string file;
    std::string glyphs;  // the characters its labels write
};
struct Files {
    std::vector<FrameList> frameLists;
    std::vector<BitmapFont> bitmapFonts;
    std::vector<std::string> pictures;
    std::vector<std::string> particleDefinitions;
    std::vector<std::string> soundEffects;  // numbered or played by name
    std::vector<std::string> music;
};
Files everyFile();

}  // namespace playfiles
