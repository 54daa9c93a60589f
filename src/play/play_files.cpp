/*
 * Gathers the names of the files the play scene reads, from fixed tables and from the pickers that
 * choose files by stage, boss and character. frameListsAndFrames builds the frame lists with their
 * frames; everyFile returns them beside the other files, and frameListsOf turns them round to find
 * the lists that hold a frame. Names are collected in sets, because many fights share files, and
 * then sorted so the result does not depend on hash order. Pictures are looked up by enum value as
 * an index, which the compile-time check on the table's order makes valid.
 */
#include "play/play_files.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "catalogue/chara_group.h"
#include "catalogue/spell_name_banner.h"
#include "catalogue/text_lang.h"
#include "play/fight_pictures.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "play/stage_codes.h"

namespace playfiles {

namespace {

struct PictureRow {
    Picture picture;
    const char* file;
    // Set only where russianPicture gives the right name. The card results have rows of their own
    // instead, since their "_rs" stands before the number: img_bonus_rs_01.png, not
    // img_bonus_01_rs.png.
    bool russianForm;
    bool shown = true;  // false: only the charge effects no fight asks for show it
};

// In the order of Picture.
constexpr PictureRow kPictures[] = {
    {Picture::ScoreCaption, "img_score.png", true},
    {Picture::GrazeCaption, "img_graze.png", true},
    {Picture::CountCaption, "img_count.png", true},
    {Picture::LifeIcon, "img_remain_life.png", false},
    {Picture::BombIcon, "img_remain_bomb.png", false},
    {Picture::SpellIcon, "img_remain_spell.png", false},
    {Picture::PauseButton, "btn_pause.png", false},
    {Picture::BombButton, "btn_bomb.png", false},
    {Picture::BossGaugeRing, "e_life_bar_1.png", false},
    {Picture::BossGaugeFill, "e_life_bar_2.png", false},
    {Picture::EnemyMarker, "enemy_marker.png", false},
    {Picture::ControlArea, "control_area_01.png", false},
    {Picture::BombBackdrop, "bg_bomb_base.png", false},
    {Picture::ReverseFlash, "img_reverse_effect.png", false},
    {Picture::DarkSpot, "img_dark_effect.png", false},
    {Picture::DarkCover, "img_dark_effect_2.png", false},
    {Picture::TitleBackdrop, "bg_title.png", false},
    {Picture::GradientLeft, "img_grad_effect_01.png", false},
    {Picture::GradientRight, "img_grad_effect_02.png", false},
    {Picture::InvertingBurst, "img_charge_3.png", false, false},
    {Picture::GlowBurst, "img_charge_04.png", false, false},
    {Picture::BossRing02, "boss_effect_02.png", false, false},
    {Picture::BossRing07, "boss_effect_07.png", false},
    {Picture::EnemyCircle01, "enemy_circle_01.png", false},
    {Picture::EnemyCircle06, "enemy_circle_06.png", false},
    {Picture::EnemyCircle07, "enemy_circle_07.png", false},
    {Picture::CautionBand, "spell_effect_caution_1.png", false},
    {Picture::CautionSign, "spell_effect_caution_2.png", false},
    {Picture::SpellLine, "spell_effect_line_1.png", false},
    {Picture::SpellSeal, "spell_effect_line_2.png", false},
    {Picture::SpellNamePlate, kSpellBannerPlateImage, false},
    {Picture::CardCaptured, "img_bonus_01.png", false},
    {Picture::CardCapturedRussian, "img_bonus_rs_01.png", false},
    {Picture::CardFailed, "img_bonus_02.png", false},
    {Picture::CardFailedRussian, "img_bonus_rs_02.png", false},
    {Picture::MenuBackdrop, "bg_menu.png", false},
    {Picture::PauseHeader, "bar_pause_menu.png", true},
    {Picture::ContinueHeader, "bar_retry_menu.png", true},
    {Picture::MenuArrow, "img_menu_arrow_02.png", false},
    {Picture::SliderTrack, "sliderTrack.png", false},
    {Picture::SliderProgress, "sliderProgress.png", false},
    {Picture::SliderThumb, "sliderThumb.png", false},
};

// pictureFile and hasRussianForm index the table without looking at the row's picture, so a row
// missing or out of place would give another picture's file. The size is compared first; then each
// row must sit at its own enum value and name a file.
constexpr bool rowsFollowThePictures() {
    if (std::size(kPictures) != static_cast<size_t>(Picture::End)) return false;
    for (size_t i = 0; i < std::size(kPictures); ++i)
        if (static_cast<size_t>(kPictures[i].picture) != i || !kPictures[i].file) return false;
    return true;
}
static_assert(rowsFollowThePictures(), "one row per picture, in the order of Picture");

// The numbered effects no pattern, record or bomb asks for (the title still
// preloads them, with every other effect of the game).
constexpr int kEffectsNoFightPlays[] = {kSeKugiri1, kSeKugiri3, kSeLaser2, kSeLaser3, kSeBomb4};

constexpr int kFirstStage = kStage01, kLastStage = kStagePh;
constexpr int kFirstBoss = 11, kLastBoss = 18;
// A fight's portraits and music differ between the two character groups
// only (stage 13's fourth boss): one character of each group stands for all.
constexpr int kGroupCharas[] = {kCharaTolvieA, kCharaGrendaA};
// Were both characters of one group, everyFile would miss the portraits and music only the other
// group gets.
static_assert(velmora::isCharaGroupOdd(kGroupCharas[0]) && velmora::isCharaGroupEven(kGroupCharas[1]));

// Copies into strings before sorting, so an array of char pointers is ordered by its text and not
// by address. Duplicates are kept: the caller passes a set or a table without repeats.
template <typename Names>
std::vector<std::string> sorted(const Names& names) {
    std::vector<std::string> out(std::begin(names), std::end(names));
    std::sort(out.begin(), out.end());
    return out;
}

template <typename Rows>
void addFrameNames(const Rows& rows, std::unordered_set<std::string>& out) {
    for (const FrameNames& names : rows) {
        // Without numbers the format is itself the name and is not passed through snprintf. With
        // them, "zeni_%02d.png" and 1, 2, 3 give zeni_01.png to zeni_03.png; a numbered name must
        // stay under 64 characters or it is cut short.
        if (names.numbers.size() == 0) out.insert(names.format);
        for (int n : names.numbers) {
            char name[64];
            std::snprintf(name, sizeof name, names.format, n);
            out.insert(name);
        }
    }
}

// Every frame list the play scene loads, with the frames it draws from each.
std::vector<FrameList> frameListsAndFrames() {
    std::vector<FrameList> out;
    auto add = [&](std::string list, const std::unordered_set<std::string>& frames) {
        out.push_back({std::move(list), sorted(frames)});
    };
    for (const FrameListRow& row : kShotSheets) {
        std::unordered_set<std::string> frames;
        addFrameNames(row.frames, frames);
        add(row.list, frames);
    }
    for (int n = 1; n <= kEnemySheetCount; ++n) {
        // A set, because the common frames and the boss rows overlap: stage_boss_06_71.png is in
        // kEnemySheetFrames and comes again from stage 6's row for sheet 2.
        std::unordered_set<std::string> frames;
        addFrameNames(kEnemySheetFrames, frames);
        for (const BossPictureRow& row : kBossPictures) {
            if (enemySheetOfStage(row.stage) != n) continue;
            for (int code : row.codes) {
                frames.insert("stage_boss_" + bossPictureCode(row, code) + ".png");
                frames.insert("stage_boss_damage_" + bossPictureCode(row, code) + ".png");
            }
        }
        add(enemySheet(n), frames);
    }
    // Steps by two because the A and B forms of a character share one sheet. The frame table
    // starts at character number 1, hence the minus one.
    for (int chara = kCharaTolvieA; chara <= kCharaDrossaB; chara += 2) {
        const auto& names = kCharaSheetFrames[static_cast<size_t>(charaNumber(chara) - 1)];
        add(shotSheet(chara), std::unordered_set<std::string>(names.begin(), names.end()));
    }
    // frameListsOf keeps this order, so findFrame tries the lists that share a frame by file name.
    std::sort(out.begin(), out.end(), [](const FrameList& a, const FrameList& b) { return a.file < b.file; });
    return out;
}

}  // namespace

// The zero is part of the text, so the number must have one digit: 3 gives enemylist03.plist.
std::string enemySheet(int number) { return "enemylist0" + std::to_string(number) + ".plist"; }

int enemySheetOfStage(int stage) { return stage <= kStage03 ? 1 : stage <= kStage06 ? 2 : stage <= kStage09 ? 3 : 4; }

std::string charaDigits(int chara) {
    const int n = charaNumber(chara);
    // Starts with one '0' below ten and empty otherwise: 7 becomes "07" and 13 stays "13".
    std::string digits(n < 10 ? 1 : 0, '0');
    return digits += std::to_string(n);
}

std::string shotSheet(int chara) { return "ply_shot_" + charaDigits(chara) + ".plist"; }

std::string bossPictureCode(const BossPictureRow& row, int code) {
    // Two digits, an underscore, two digits and the end mark take six of the eight characters:
    // picture stage 2 with code 42 gives "02_42".
    char name[8];
    std::snprintf(name, sizeof name, "%02d_%02d", row.pictureStage, code);
    return name;
}

std::vector<std::string> frameListsOf(const std::string& name) {
    // Built once, on the first call, and only read afterwards. A list names each of its frames
    // once, so no list is entered twice under a frame.
    static const std::unordered_map<std::string, std::vector<std::string>> lists = [] {
        std::unordered_map<std::string, std::vector<std::string>> out;
        for (const FrameList& list : frameListsAndFrames())
            for (const std::string& frame : list.frames) out[frame].push_back(list.file);
        return out;
    }();
    const auto it = lists.find(name);
    return it == lists.end() ? std::vector<std::string>() : it->second;
}

// Picture::End is the count and has no row, so it must not be passed here or to hasRussianForm.
const char* pictureFile(Picture picture) { return kPictures[static_cast<size_t>(picture)].file; }

bool hasRussianForm(Picture picture) { return kPictures[static_cast<size_t>(picture)].russianForm; }

std::string russianPicture(const std::string& plain) {
    // The last dot starts the extension. The name must have one, as substr throws when given the
    // position of a dot that was not found.
    const size_t dot = plain.rfind('.');
    return plain.substr(0, dot) + "_rs" + plain.substr(dot);
}

Files everyFile() {
    std::unordered_set<std::string> pictures;
    for (const PictureRow& row : kPictures) {
        if (!row.shown) continue;
        pictures.insert(row.file);
        if (row.russianForm) pictures.insert(russianPicture(row.file));
    }
    std::unordered_set<std::string> music;
    auto addTrack = [&](std::string file) {
        if (!file.empty()) music.insert(std::move(file));
    };
    for (int stage = kFirstStage; stage <= kLastStage; ++stage) {
        for (std::string& f : velmora::stageBackgroundFiles(stage)) pictures.insert(std::move(f));
        for (int boss = kFirstBoss; boss <= kLastBoss; ++boss) {
            for (int chara : kGroupCharas) {
                for (std::string& f : velmora::bossPortraitFiles(stage, boss, chara)) pictures.insert(std::move(f));
                for (bool practice : {false, true}) addTrack(stageMusicFile(stage, boss, chara, practice, false));
                // A road stage plays its road's track from its start to its first fight.
                if (boss == kFirstBoss) addTrack(stageMusicFile(stage, boss, chara, false, true));
            }
        }
    }
    // Goes through A and B forms alike, unlike the sheets, as the cut-in is asked for by the full
    // character code; a shared file is still listed once.
    for (int chara = kCharaTolvieA; chara <= kCharaDrossaB; ++chara)
        pictures.insert(velmora::bombCutInPortraitFile(chara));
    for (int stage : {kStageEx, kStagePh})
        for (int n = 1; n <= velmora::kRoadStageLogos; ++n)
            for (int lang : langTypeTable) pictures.insert(velmora::roadStageLogoFile(stage, n, lang));

    std::unordered_set<std::string> effects;
    // Numbers run from 1 until the first one without a file, so a gap in the numbering would end
    // the loop early.
    for (int id = 1; const char* file = soundEffectFile(id); ++id)
        if (std::count(std::begin(kEffectsNoFightPlays), std::end(kEffectsNoFightPlays), id) == 0) effects.insert(file);
    // Some files are both numbered and played by name, and the set keeps one of each. A file left
    // out above by its number still enters here if a played row names it.
    for (const SoundRow& row : kSounds)
        if (row.played) effects.insert(row.file);

    // The values must follow the order of the fields of Files: the last four are all string lists,
    // so swapping two would still compile.
    return {frameListsAndFrames(), {{kNumberFont, kNumberGlyphs}}, sorted(pictures), sorted(kParticleDefinitions),
            sorted(effects),       sorted(music)};
}

}  // namespace playfiles
