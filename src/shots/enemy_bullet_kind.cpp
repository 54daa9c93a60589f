/*
 * Turns a bullet kind number into picture names, hit radius, spin, scales and tint. kFamilies
 * describes the kinds by range, and buildBulletKind works out a single kind from its row. The
 * first call of enemyBulletKind does this for 256 numbers and keeps the results, so later calls
 * just copy an entry. Appear scales, frame cycles and tints have lookups of their own, which do
 * not use that stored table.
 */
#include "shots/enemy_bullet_kind.h"

#include <cstdio>

namespace {

// One row per family. `format` takes the family member's frame number; a row
// without `frameNos` numbers its frames by colour 1..9, otherwise frameNos and
// colours list each kind in order.
struct BulletFamily {
    // Both ends are inclusive.
    int first, last;
    // Must hold exactly one integer conversion. The flame and note rows spell out their second
    // number, so they name the first picture of the cycle.
    const char* format;
    // When set, this and colours need last - first + 1 entries, because they are indexed by kind -
    // first without a bounds check.
    const int* frameNos;
    const int* colours;
    float hitDis;
    int spinMode;
    float vanishScale;
    float anchorX, anchorY;  // negative: the engine's default anchor
};

// Picture and colour numbers differ here: kind 135 shows zeni_01.png but has colour 4, so it
// appears with delay_04.png.
constexpr int kCoinFrames[] = {1, 2, 3}, kCoinColours[] = {4, 1, 3};
// One array serves as both lists when the pictures are numbered by colour: kind 193 is the second
// entry, ltama_04.png with colour 4.
constexpr int kBigBall[] = {2, 4, 5, 7, 8};
constexpr int kGlow[] = {1, 2, 4, 5, 6, 7, 8};
constexpr int kFlame[] = {1, 2, 4, 5, 7, 8};
constexpr int kNote[] = {2, 4, 5, 7, 8};
constexpr int kOne[] = {1}, kTwo[] = {2}, kSeven[] = {7};
constexpr int kSparkFrames[] = {1, 2}, kSparkColours[] = {2, 4};

// The ranges do not overlap, so the order of rows does not matter. They have to match
// isEnemyBulletKind, which is asked first: a row outside its ranges is never reached.
constexpr BulletFamily kFamilies[] = {
    // first last  frame              frames       colours        radius spin vanish anchor
    {9, 17, "kusabi_%02d.png", nullptr, nullptr, 2.4f, 0, 1.0f, -1, -1},
    {18, 26, "fuda_%02d.png", nullptr, nullptr, 3.44f, 0, 1.0f, -1, -1},
    {27, 35, "ring_%02d.png", nullptr, nullptr, 4, 0, 1.0f, -1, -1},
    {36, 44, "stama_%02d.png", nullptr, nullptr, 4, 0, 1.0f, -1, -1},
    {45, 53, "kome_%02d.png", nullptr, nullptr, 2.4f, 0, 1.0f, -1, -1},
    {54, 62, "dkome_%02d.png", nullptr, nullptr, 2.4f, 0, 1.0f, -1, -1},
    {63, 71, "shoshi_%02d.png", nullptr, nullptr, 2.4f, 2, 1.0f, -1, -1},
    {72, 80, "sstama_%02d.png", nullptr, nullptr, 2, 0, 1.0f, -1, -1},
    {81, 89, "dsstama_%02d.png", nullptr, nullptr, 2, 2, 1.0f, -1, -1},
    {90, 98, "arrow_%02d.png", nullptr, nullptr, 2, 0, 1.0f, -1, -1},
    {99, 107, "sizuku_%02d.png", nullptr, nullptr, 2.4f, 0, 1.0f, -1, -1},
    {108, 116, "hyou_%02d.png", nullptr, nullptr, 2.4f, 0, 1.0f, -1, -1},
    {117, 125, "dangan_%02d.png", nullptr, nullptr, 2.4f, 0, 1.0f, -1, -1},
    {126, 134, "kunai_%02d.png", nullptr, nullptr, 2.4f, 0, 1.0f, -1, -1},
    {135, 137, "zeni_%02d.png", kCoinFrames, kCoinColours, 4, 0, 1.0f, -1, -1},
    {138, 146, "mhoshi_%02d.png", nullptr, nullptr, 2.4f, 2, 1.5f, -1, -1},
    {147, 155, "mtama_%02d.png", nullptr, nullptr, 8, 0, 1.5f, -1, -1},
    {156, 164, "chou_%02d.png", nullptr, nullptr, 3, 0, 1.5f, -1, -1},
    {165, 173, "bean_%02d.png", nullptr, nullptr, 3.6f, 0, 1.5f, -1, -1},
    {174, 182, "heart_%02d.png", nullptr, nullptr, 8, 0, 1.5f, -1, -1},
    {183, 191, "knife_%02d.png", nullptr, nullptr, 2, 0, 1.5f, -1, -1},
    {192, 196, "ltama_%02d.png", kBigBall, kBigBall, 14.14f, 3, 2.0f, -1, -1},
    {197, 203, "kou_%02d.png", kGlow, kGlow, 8, 0, 1.5f, -1, -1},
    {204, 204, "sun_%02d.png", kTwo, kTwo, 86, 3, 5.0f, -1, -1},
    {206, 211, "en_%02d_01.png", kFlame, kFlame, 4, 0, 1.0f, -1, -1},
    {212, 216, "onpu_%02d_01.png", kNote, kNote, 3, 4, 1.0f, 0.5f, 0.1875f},
    {217, 217, "bird_%02d.png", kOne, kTwo, 3, 0, 1.0f, -1, -1},
    {218, 218, "human_%02d.png", kOne, kSeven, 2.4f, 4, 1.0f, -1, -1},
    {219, 219, "dark_%02d.png", kOne, kTwo, 0, 3, 2.0f, -1, -1},
    {220, 220, "poison_%02d.png", kOne, kOne, 28, 3, 2.0f, -1, -1},
    {221, 221, "anchor_%02d.png", kOne, kSeven, 37, 0, 3.0f, -1, -1},
    {222, 223, "spark_%02d.png", kSparkFrames, kSparkColours, 43, 0, 3.0f, -1, -1},
    {224, 224, "bolderon_%02d.png", kOne, kTwo, 66, 0, 3.0f, 0.5f, 0.75f},
};

// The pointer leads into a constant table, so it stays valid for the whole run. Null means the
// number is no bullet.
const BulletFamily* familyOf(int kind) {
    if (!isEnemyBulletKind(kind)) return nullptr;
    for (const auto& f : kFamilies) {
        if (kind >= f.first && kind <= f.last) return &f;
    }
    return nullptr;
}

// Appear scales by kind range.
struct AppearRow {
    int first, last;
    float from, to;
};
// Ranges again do not overlap and need no order. Most kinds shrink into place, while 204 and 223
// grow from 0.2.
constexpr AppearRow kAppear[] = {
    {9, 137, 2.5f, 0.5f},  {138, 191, 4, 1}, {192, 196, 2, 1}, {206, 218, 2, 1}, {221, 221, 2, 1},
    {197, 203, 3, 1},      {204, 204, 0.2f, 1}, {223, 223, 0.2f, 1}, {219, 220, 2, 1},
    {222, 222, 1, 1},      {224, 224, 1, 1},
};

struct Tint {
    uint8_t r, g, b;
};
// Vanish tints by colour number 2..9 (White keeps the frame's colours).
constexpr Tint kTints[] = {
    {255, 36, 78}, {255, 129, 25}, {254, 251, 60}, {64, 249, 68},
    {0, 255, 255}, {0, 0, 255},    {248, 35, 251}, {239, 117, 152},
};

}  // namespace

namespace {

// Kind 47 is entry 2 of the family starting at 45: picture kome_03.png, colour 3, appear picture
// delay_03.png. On failure out is left untouched.
bool buildBulletKind(int kind, EnemyBulletKind& out) {
    const BulletFamily* f = familyOf(kind);
    if (!f) return false;
    int i = kind - f->first;
    int frameNo = f->frameNos ? f->frameNos[i] : i + 1;
    // Clears what a reused out may hold, since the anchor fields are written only for rows that
    // have an anchor.
    out = EnemyBulletKind{};
    out.kind = kind;
    out.colorNo = f->colours ? f->colours[i] : i + 1;
    std::snprintf(out.frame, sizeof out.frame, f->format, frameNo);
    // The same limit of 191 decides in EnemyBullet::delay whether the picture is swapped at the
    // end of appearing, so change both together.
    if (kind <= 191) {
        std::snprintf(out.appearFrame, sizeof out.appearFrame, "delay_%02d.png", out.colorNo);
    } else {
        std::snprintf(out.appearFrame, sizeof out.appearFrame, "%s", out.frame);
    }
    out.hitDis = f->hitDis;
    out.spinMode = f->spinMode;
    out.vanishScale = f->vanishScale;
    // anchorX alone is tested, so a row must give both coordinates or neither.
    if (f->anchorX >= 0) {
        out.hasAnchor = true;
        out.anchorX = f->anchorX;
        out.anchorY = f->anchorY;
    }
    return true;
}

// Every kind's data, formatted once: a bullet asks for it when it is made and
// again when it has appeared, thousands of times a second in a dense card.
struct KindTable {
    // Large enough for the highest bullet kind, 224. Numbers in between that are no bullets keep
    // known at false.
    static constexpr int kSize = 256;
    EnemyBulletKind kinds[kSize];
    bool known[kSize] = {};
    KindTable() {
        for (int k = 0; k < kSize; ++k) known[k] = buildBulletKind(k, kinds[k]);
    }
};

}  // namespace

bool enemyBulletKind(int kind, EnemyBulletKind& out) {
    // Built on the first call and constant from then on; C++ makes the initialisation happen once
    // even with several threads.
    static const KindTable table;
    // Keeps the index inside the table. Numbers out here are no bullets, so the builder answers
    // false.
    if (kind < 0 || kind >= KindTable::kSize) return buildBulletKind(kind, out);
    if (!table.known[kind]) return false;
    out = table.kinds[kind];
    return true;
}

AppearScales enemyBulletAppearScales(int kind) {
    for (const auto& r : kAppear) {
        if (kind >= r.first && kind <= r.last) return {r.from, r.to};
    }
    // Equal ends mean no change of size.
    return {1, 1};
}

bool enemyBulletCycleFrame(int kind, int entry, char (&name)[24]) {
    // Besides limiting the entry, this check ensures that familyOf finds a row and that the row
    // has frameNos, both of which are used below without a test.
    if (kind < 206 || kind > 218 || entry < 1 || entry > 4) return false;
    const BulletFamily* f = familyOf(kind);
    int colourFrame = f->frameNos[kind - f->first];
    if (kind <= 211) {
        // Kind 208 with entry 3 gives en_04_03.png: the colour comes first, then the cycle entry.
        std::snprintf(name, sizeof name, "en_%02d_%02d.png", colourFrame, entry);
    } else if (kind <= 216) {
        // The notes have three frames and swing back: 1, 2, 3, 2.
        std::snprintf(name, sizeof name, "onpu_%02d_%02d.png", colourFrame, entry == 4 ? 2 : entry);
    } else {
        // These two have a single colour, so their pictures are numbered by entry alone.
        std::snprintf(name, sizeof name, kind == 217 ? "bird_%02d.png" : "human_%02d.png", entry);
    }
    return true;
}

bool shotColorTint(int colorNo, uint8_t& r, uint8_t& g, uint8_t& b) {
    // On false the three outputs stay unwritten, so the caller must not use them.
    if (colorNo < 2 || colorNo > 9) return false;
    // The first row belongs to colour 2, so 2 to 9 map to rows 0 to 7.
    const Tint& t = kTints[colorNo - 2];
    r = t.r;
    g = t.g;
    b = t.b;
    return true;
}
