/*
 * Maps a boss kind and a phase number to the path of a source file, so that a failing test can say
 * where to look. The data is one constant table of phase ranges, searched from the top. fileOf
 * does the search and gives back a bare path or null; inFile wraps that result as a suffix that
 * can be added to a message without a check by the caller. Nothing here keeps state or opens a
 * file, so the calls can come in any order and the table alone decides the answer.
 */
#pragma once
// The source file that holds a boss kind's pattern in a phase, for the pins'
// failure messages: the stage function of a kind calls the body of its file
// (a group's members share one), the fourth boss of stage 1 plays its spell
// phases from the character-dependent set, and the bosses of the extra and
// phantasm stages are split by phase.
#include <string>

#include "enemies/enemy_kind.h"

namespace patternfiles {

// One range of phases of one kind, with the file that answers for it. A kind may have several
// rows, and their ranges may overlap; the order of the rows in the table then settles which one
// counts.
struct Row {
    // Both ends of the range belong to it, so a row for a single phase has the same number twice,
    // as 12, 12 does.
    int kind, fromPhase, toPhase;  // phases 11 .. 28: the whole fight
    // Points at a string literal, which lives as long as the program, so the pointer can be handed
    // out without a copy. The path is plain text to this code: when a source file is renamed or
    // split, its rows have to be changed by hand.
    const char* file;              // from the top of the checkout
};

// Order matters where ranges overlap, as they do for kEnemyBossS01B4: its narrow rows (12 and 14
// to 15) must stay above its 11 to 28 row, which would otherwise answer for every phase. As it
// stands, phase 14 stops at the second narrow row, while phase 13 passes both and falls through to
// the wide one. The kinds split at 16/17, 22/23 or 20/21 have ranges that do not overlap, so their
// rows could stand in any order.
inline constexpr Row kRows[] = {
    {kEnemyBossS01B1, 11, 28, "src/patterns/stage01_boss1.cpp"},
    {kEnemyBossS01B2, 11, 28, "src/patterns/stage01_boss2.cpp"},
    {kEnemyBossS01B3, 11, 28, "src/patterns/stage01_boss3.cpp"},
    {kEnemyBossS01B4, 12, 12, "src/patterns/boss_bullet_wenlo.cpp"},
    {kEnemyBossS01B4, 14, 15, "src/patterns/boss_bullet_wenlo.cpp"},
    {kEnemyBossS01B4, 11, 28, "src/patterns/stage01_boss4.cpp"},
    {kEnemyBossS01B5, 11, 28, "src/patterns/stage01_boss5.cpp"},
    {kEnemyBossS01B6, 11, 28, "src/patterns/stage01_boss6.cpp"},
    {kEnemyBossS01B7, 11, 28, "src/patterns/stage01_boss7.cpp"},
    {kEnemyBossS02B1, 11, 28, "src/patterns/stage02_boss1.cpp"},
    {kEnemyBossS02B2, 11, 28, "src/patterns/stage02_boss2.cpp"},
    {kEnemyBossS02B3, 11, 28, "src/patterns/stage02_boss3.cpp"},
    {kEnemyBossS02B4A, 11, 28, "src/patterns/stage02_boss4.cpp"},
    {kEnemyBossS02B4B, 11, 28, "src/patterns/stage02_boss4.cpp"},
    {kEnemyBossS02B4C, 11, 28, "src/patterns/stage02_boss4.cpp"},
    {kEnemyBossS02B5, 11, 28, "src/patterns/stage02_boss5.cpp"},
    {kEnemyBossS02B6, 11, 28, "src/patterns/stage02_boss6.cpp"},
    {kEnemyBossS02B7, 11, 28, "src/patterns/stage02_boss7.cpp"},
    {kEnemyBossS02B8, 11, 28, "src/patterns/stage02_boss8.cpp"},
    {kEnemyBossS03B1, 11, 28, "src/patterns/stage03_boss1.cpp"},
    {kEnemyBossS03B2, 11, 28, "src/patterns/stage03_boss2.cpp"},
    {kEnemyBossS03B3, 11, 28, "src/patterns/stage03_boss3.cpp"},
    {kEnemyBossS03B4A, 11, 28, "src/patterns/stage03_boss4_even.cpp"},
    {kEnemyBossS03B4B, 11, 28, "src/patterns/stage03_boss4_odd.cpp"},
    {kEnemyBossS03B5, 11, 28, "src/patterns/stage03_boss5.cpp"},
    {kEnemyBossS03B6, 11, 28, "src/patterns/stage03_boss6.cpp"},
    {kEnemyBossS03B7, 11, 28, "src/patterns/stage03_boss7.cpp"},
    {kEnemyBossS03B8, 11, 28, "src/patterns/stage03_boss8.cpp"},
    {kEnemyBossS04B1, 11, 28, "src/patterns/stage04_boss1.cpp"},
    {kEnemyBossS04B2, 11, 28, "src/patterns/stage04_boss2.cpp"},
    {kEnemyBossS04B3, 11, 28, "src/patterns/stage04_boss3.cpp"},
    {kEnemyBossS04B4, 11, 28, "src/patterns/stage04_boss4.cpp"},
    {kEnemyBossS04B5, 11, 28, "src/patterns/stage04_boss5.cpp"},
    {kEnemyBossS04B6, 11, 28, "src/patterns/stage04_boss6.cpp"},
    {kEnemyBossS04B7, 11, 28, "src/patterns/stage04_boss7.cpp"},
    {kEnemyBossS05B1, 11, 28, "src/patterns/stage05_boss1.cpp"},
    {kEnemyBossS05B2, 11, 28, "src/patterns/stage05_boss2.cpp"},
    {kEnemyBossS05B3, 11, 28, "src/patterns/stage05_boss3.cpp"},
    {kEnemyBossS05B4, 11, 28, "src/patterns/stage05_boss4.cpp"},
    {kEnemyBossS05B5, 11, 28, "src/patterns/stage05_boss5.cpp"},
    {kEnemyBossS05B6, 11, 28, "src/patterns/stage05_boss6.cpp"},
    {kEnemyBossS05B7, 11, 28, "src/patterns/stage05_boss7.cpp"},
    {kEnemyBossS06B1, 11, 28, "src/patterns/stage06_boss1.cpp"},
    {kEnemyBossS06B2, 11, 28, "src/patterns/stage06_boss2.cpp"},
    {kEnemyBossS06B3, 11, 28, "src/patterns/stage06_boss3.cpp"},
    {kEnemyBossS06B4, 11, 28, "src/patterns/stage06_boss4.cpp"},
    {kEnemyBossS06B5, 11, 28, "src/patterns/stage06_boss5.cpp"},
    {kEnemyBossS06B6, 11, 28, "src/patterns/stage06_boss6.cpp"},
    {kEnemyBossS06B7, 11, 28, "src/patterns/stage06_boss7.cpp"},
    {kEnemyBossS07B1, 11, 28, "src/patterns/stage07_boss1.cpp"},
    {kEnemyBossS07B2, 11, 28, "src/patterns/stage07_boss2.cpp"},
    {kEnemyBossS07B3, 11, 28, "src/patterns/stage07_boss3.cpp"},
    {kEnemyBossS07B4, 11, 28, "src/patterns/stage07_boss4.cpp"},
    {kEnemyBossS07B5, 11, 28, "src/patterns/stage07_boss5.cpp"},
    {kEnemyBossS07B6, 11, 28, "src/patterns/stage07_boss6.cpp"},
    {kEnemyBossS07B7, 11, 28, "src/patterns/stage07_boss7.cpp"},
    {kEnemyBossS08B1, 11, 28, "src/patterns/stage08_boss1.cpp"},
    {kEnemyBossS08B2, 11, 28, "src/patterns/stage08_boss2.cpp"},
    {kEnemyBossS08B3, 11, 28, "src/patterns/stage08_boss3.cpp"},
    {kEnemyBossS08B4A, 11, 28, "src/patterns/stage08_sisters.cpp"},
    {kEnemyBossS08B4B, 11, 28, "src/patterns/stage08_sisters.cpp"},
    {kEnemyBossS08B5, 11, 28, "src/patterns/stage08_boss5.cpp"},
    {kEnemyBossS08B6, 11, 28, "src/patterns/stage08_boss6.cpp"},
    {kEnemyBossS08B7, 11, 28, "src/patterns/stage08_boss7.cpp"},
    {kEnemyBossS09B1, 11, 28, "src/patterns/stage09_boss1.cpp"},
    {kEnemyBossS09B2, 11, 28, "src/patterns/stage09_boss2.cpp"},
    {kEnemyBossS09B3, 11, 28, "src/patterns/stage09_boss3.cpp"},
    {kEnemyBossS09B4, 11, 28, "src/patterns/stage09_boss4.cpp"},
    {kEnemyBossS09B5, 11, 28, "src/patterns/stage09_boss5.cpp"},
    {kEnemyBossS09B6, 11, 28, "src/patterns/stage09_boss6.cpp"},
    {kEnemyBossS09B7, 11, 28, "src/patterns/stage09_boss7.cpp"},
    {kEnemyBossS10B1, 11, 28, "src/patterns/stage10_boss1.cpp"},
    {kEnemyBossS10B2, 11, 28, "src/patterns/stage10_boss2.cpp"},
    {kEnemyBossS10B3, 11, 28, "src/patterns/stage10_boss3.cpp"},
    {kEnemyBossS10B4, 11, 28, "src/patterns/stage10_boss4.cpp"},
    {kEnemyBossS10B5A, 11, 28, "src/patterns/stage10_boss5.cpp"},
    {kEnemyBossS10B5B, 11, 28, "src/patterns/stage10_boss5.cpp"},
    {kEnemyBossS10B6, 11, 28, "src/patterns/stage10_boss6.cpp"},
    {kEnemyBossS10B7, 11, 28, "src/patterns/stage10_boss7.cpp"},
    {kEnemyBossExB1, 11, 16, "src/patterns/stage21_boss1_opening.cpp"},
    {kEnemyBossExB1, 17, 22, "src/patterns/stage21_boss1_middle.cpp"},
    {kEnemyBossExB1, 23, 28, "src/patterns/stage21_boss1_closing.cpp"},
    {kEnemyBossPhB1, 11, 20, "src/patterns/stage22_boss1.cpp"},
    {kEnemyBossPhB1, 21, 28, "src/patterns/stage22_boss1_late.cpp"},
    {kEnemyBossPhB2, 11, 28, "src/patterns/stage22_boss2.cpp"},
};

// The first row that holds the phase; null for a kind without patterns.
inline const char* fileOf(int kind, int phase) {
    // A linear search from the top, which is what gives the earlier row precedence.
    for (const Row& r : kRows) {
        if (r.kind == kind && phase >= r.fromPhase && phase <= r.toPhase) return r.file;
    }
    // Reached for a kind with no row, and also for a listed kind when the phase lies outside its
    // ranges, such as 10 or 29.
    return nullptr;
}

// " (src/patterns/...)" for a message, or nothing.
inline std::string inFile(int kind, int phase) {
    // May be null, so it has to be tested before it is joined to a string: appending a null char
    // pointer to a std::string is undefined.
    const char* file = fileOf(kind, phase);
    // The leading space lets a caller append the result directly to its text, and the empty string
    // leaves that text unchanged. Starting from a std::string makes + join text, since two char
    // pointers cannot be added. Kind kEnemyBossExB1 in phase 17 gives "
    // (src/patterns/stage21_boss1_middle.cpp)".
    return file ? std::string(" (") + file + ")" : std::string();
}

}  // namespace patternfiles
