// Which picture each enemy kind shows and how large its body is.
#include <cstdio>

#include "enemies/enemy.h"

namespace {

// One row of a picture table, shared by tables with different keys.
struct LookRow {
    // The key that findRow compares: the look in the tables for kinds 0 and 2, but the enemy kind
    // itself in kFixedKinds.
    int look;
    const char* frame;
    // The body size handed out with the picture; lookOf returns it unchanged.
    float hitDis;
};

// Kind 0: the familiar and road-enemy looks.
constexpr LookRow kKind0Looks[] = {
    {139, "mhoshi_02.png", 7}, {141, "mhoshi_04.png", 7}, {142, "mhoshi_05.png", 7},
    {144, "mhoshi_07.png", 7}, {145, "mhoshi_08.png", 7},
    {175, "heart_02.png", 8},  {178, "heart_05.png", 8},  {181, "heart_08.png", 8},
    {205, "moon_01.png", 52},
    {227, "doll_01.png", 14},  {228, "doll_02.png", 14},
    {229, "onmyo_01.png", 16}, {230, "onmyo_02.png", 16},
    {231, "fairy_01.png", 16}, {232, "fairy_02.png", 16}, {233, "fairy_03.png", 16},
    {234, "fairy_04.png", 16},
    {235, "sf_fairy_01.png", 25},
    {236, "stage_boss_06_71.png", 30}, {237, "stage_boss_07_31.png", 30},
    {238, "stage_boss_07_71.png", 30}, {239, "stage_boss_10_31.png", 30},
    {240, "stage_boss_10_41.png", 30},
};

// Kind 2: the bullet frame of the same bullet kind.
constexpr LookRow kKind2Looks[] = {
    {138, "mhoshi_01.png", 7}, {139, "mhoshi_02.png", 7}, {140, "mhoshi_03.png", 7},
    {141, "mhoshi_04.png", 7}, {142, "mhoshi_05.png", 7}, {143, "mhoshi_06.png", 7},
    {144, "mhoshi_07.png", 7}, {145, "mhoshi_08.png", 7}, {146, "mhoshi_09.png", 7},
    {147, "mtama_01.png", 8},  {148, "mtama_02.png", 8},  {149, "mtama_03.png", 8},
    {150, "mtama_04.png", 8},  {151, "mtama_05.png", 8},  {152, "mtama_06.png", 8},
    {153, "mtama_07.png", 8},  {154, "mtama_08.png", 8},  {155, "mtama_09.png", 8},
    {165, "bean_01.png", 3.6f}, {166, "bean_02.png", 3.6f}, {167, "bean_03.png", 3.6f},
    {168, "bean_04.png", 3.6f}, {169, "bean_05.png", 3.6f}, {170, "bean_06.png", 3.6f},
    {171, "bean_07.png", 3.6f}, {172, "bean_08.png", 3.6f}, {173, "bean_09.png", 3.6f},
    {174, "heart_01.png", 8},  {175, "heart_02.png", 8},  {176, "heart_03.png", 8},
    {177, "heart_04.png", 8},  {178, "heart_05.png", 8},  {179, "heart_06.png", 8},
    {180, "heart_07.png", 8},  {181, "heart_08.png", 8},  {182, "heart_09.png", 8},
    {183, "knife_01.png", 2},  {184, "knife_02.png", 2},  {185, "knife_03.png", 2},
    {186, "knife_04.png", 2},  {187, "knife_05.png", 2},  {188, "knife_06.png", 2},
    {189, "knife_07.png", 2},  {190, "knife_08.png", 2},  {191, "knife_09.png", 2},
    {192, "ltama_02.png", 14.14f}, {193, "ltama_04.png", 14.14f}, {194, "ltama_05.png", 14.14f},
    {195, "ltama_07.png", 14.14f}, {196, "ltama_08.png", 14.14f},
    {197, "kou_01.png", 8}, {198, "kou_02.png", 8}, {199, "kou_04.png", 8}, {200, "kou_05.png", 8},
    {201, "kou_06.png", 8}, {202, "kou_07.png", 8}, {203, "kou_08.png", 8},
    {204, "sun_02.png", 86},
    {221, "anchor_01.png", 37},
    {222, "spark_01.png", 43}, {223, "spark_02.png", 43},
};

// Kinds 1 and 3..9: one fixed picture each (kind 1 by look).
constexpr LookRow kFixedKinds[] = {
    {3, "ltama_02.png", 30}, {4, "ltama_04.png", 30}, {5, "ltama_05.png", 30},
    {6, "ltama_07.png", 30}, {7, "ltama_08.png", 30}, {8, "enemy_boss_01.png", 30},
    {9, "enemy_boss_01.png", 30},
};

// Bosses 10..89: the picture code of each kind, in kind order. The picture's
// stage is that of the kind's range.
constexpr int kBossPictureCode[80] = {
    11, 21, 31, 41, 51, 61, 71,              // stage 1 (kinds 10..16)
    11, 21, 31, 41, 42, 43, 51, 61, 71, 81,  // stage 2 (17..26)
    11, 21, 31, 41, 42, 51, 61, 62, 71,      // stage 3 (27..35)
    11, 21, 31, 41, 51, 61, 71,              // stage 4 (36..42)
    11, 21, 31, 41, 51, 61, 71,              // stage 5 (43..49)
    11, 21, 31, 41, 51, 61, 71,              // stage 6 (50..56)
    11, 21, 31, 41, 51, 61, 71,              // stage 7 (57..63)
    11, 21, 31, 41, 42, 51, 61, 71,          // stage 8 (64..71)
    11, 21, 31, 41, 51, 61, 71,              // stage 9 (72..78)
    11, 21, 31, 41, 51, 52, 61, 71,          // stage 10 (79..86)
    11,                                      // extra (87)
    11, 21,                                  // phantasm (88, 89)
};

// The two-digit picture stage of a boss kind: 01..10, 20 extra, 30 phantasm.
int bossPictureStage(int kind) {
    // First kind of each stage's run, in rising order. The closing 90 is no stage: it gives the
    // last run an upper bound, so reading entry i + 1 stays inside the array when i is 11.
    constexpr int kFirstKind[] = {10, 17, 27, 36, 43, 50, 57, 64, 72, 79, 87, 88, 90};
    constexpr int kPictureStage[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30};
    for (int i = 0; i < 12; ++i) {
        // The first run whose successor starts above the kind is the right one. Kind 20 is not
        // below 17 but is below 27, so it gets stage 2; kind 88 is below 90 and gets 30. This
        // relies on the kind being at least 10, as a smaller one would also land in stage 1.
        if (kind < kFirstKind[i + 1]) return kPictureStage[i];
    }
    return 0;
}

// Takes the table by reference so that its length comes from the type and a table can grow without
// a count to update. The first row with the key wins.
template <size_t N>
Enemy::Look findRow(const LookRow (&rows)[N], int key) {
    for (const LookRow& r : rows) {
        if (r.look == key) return {r.frame, r.hitDis};
    }
    // An unknown key is not an error: it gives an empty frame name and a size of 0, which callers
    // have to expect.
    return {"", 0};
}

}  // namespace

// Maps a kind, and for kinds 0 to 2 also a look, to a picture and body size. From kind 3 up the
// look is ignored, which is why hitFlashOf can pass 0 for a boss.
Enemy::Look Enemy::lookOf(int enemyType, int look) {
    switch (enemyType) {
        case 0: return findRow(kKind0Looks, look);
        case 1:
            // Kind 1 has two looks, both with a body size of 0.
            if (look == 219) return {"dark_01.png", 0};
            if (look == 220) return {"poison_01.png", 0};
            return {"", 0};
        case 2: return findRow(kKind2Looks, look);
        default: break;
    }
    // The kind is passed as the key here, not the look.
    if (enemyType >= 3 && enemyType <= 9) return findRow(kFixedKinds, enemyType);
    if (isBossKind(enemyType)) {
        // 80 names of the form stage_boss_SS_CC.png, made once.
        static char names[80][24];
        // The names are built on the first boss lookup and kept in static storage, so a frame
        // taken from them stays valid after the call returns.
        static bool built = false;
        if (!built) {
            for (int k = 10; k <= 89; ++k) {
                // Kind 21 is index 11: stage 2 and code 42 give "stage_boss_02_42.png". Such a
                // name has 20 characters and a terminator, which fits the 24 reserved. hitFlashOf
                // cuts the digits out by position, so a change of format has to be made there too.
                std::snprintf(names[k - 10], sizeof names[0], "stage_boss_%02d_%02d.png", bossPictureStage(k),
                              kBossPictureCode[k - 10]);
            }
            built = true;
        }
        // isBossKind limits the kind to 10 to 89, so the index runs from 0 to 79. Bosses share one
        // body size, whatever their picture.
        return {names[enemyType - 10], 30};
    }
    // Reached by negative kinds and those from 90 up.
    return {"", 0};
}
