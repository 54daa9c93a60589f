#pragma once
// The music room's tables: the track counts of the thirteen music lists, the
// file of every track, and what the track information shows of it (name on
// one or two lines, and the arranger's credit) in each text language.
#include <string>

namespace musicroom {

constexpr int kTitleCount = 13;  // 0 the menu theme, 1..10 the main stages, 11 extra, 12 phantasm

// The tracks of a title; 0 for a title outside 0..12.
int trackCount(int title);

// The music file of a track, "bgm_menu.m4a" or "bgm_stage_TT_KV.m4a"; empty
// for a pair that has none.
std::string trackFile(int title, int track);

struct TrackText {
    const char* line1 = "";
    const char* line2 = "";   // empty where the name fits one line
    const char* credit = "";  // "Arrange by ..."
};

// The texts of a track in a text language (any language other than the four
// reads English). A track outside its title keeps the title's credit for
// titles 0 to 10 and shows nothing else.
TrackText trackText(int title, int track, int textLang);

}  // namespace musicroom
