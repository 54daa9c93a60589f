/*
 * Turns the number of a shot kind into the z-order and tag it joins the scene under. Bullets,
 * lasers and beams are looked up in tables of kind ranges, and a kind that no row covers gets the
 * table's fallback placement. Lasers and beams carry a second placement for their warning marker.
 * Items and marker colours are worked out by arithmetic instead. Nothing here keeps state, so the
 * order of calls does not matter.
 */
#include "enemies/enemy_shot_tags.h"

#include <cstddef>

namespace {

// Both ends of the range are inclusive. The tag stands before z here, the reverse of
// ShotPlacement, so keep to this order when adding a row.
struct BulletFamily {
    int first, last, tag, z;
};

// One row per bullet frame family.
constexpr BulletFamily kBulletFamilies[] = {
    {9, 17, 178, 47},    // wedge
    {18, 26, 179, 46},   // talisman
    {27, 35, 180, 45},   // ring
    {36, 44, 181, 44},   // small ball
    {45, 53, 182, 53},   // rice
    {54, 62, 183, 54},   // rice 2
    {63, 71, 184, 48},   // small star
    {72, 80, 185, 55},   // tiny ball
    {81, 89, 186, 56},   // tiny ball 2
    {90, 98, 187, 43},   // arrow
    {99, 107, 188, 51},  // drop
    {108, 116, 189, 49}, // hail
    {117, 125, 190, 50}, // shell
    {126, 134, 191, 52}, // kunai
    {135, 137, 192, 37}, // coin
    {138, 146, 193, 33}, // mid star
    {147, 155, 194, 34}, // mid ball
    {156, 164, 195, 42}, // butterfly
    {165, 173, 196, 35}, // bean
    {174, 182, 197, 32}, // heart
    {183, 191, 198, 36}, // knife
    {192, 196, 199, 28}, // big ball
    {197, 203, 200, 31}, // glow
    {204, 204, 201, 24}, // sun
    {206, 211, 203, 41}, // flame
    {212, 216, 204, 38}, // note
    {217, 217, 205, 39}, // bird
    {218, 218, 206, 40}, // human
    {219, 219, 207, 59}, // dark
    {220, 220, 208, 59}, // poison
    {221, 221, 209, 29}, // anchor
    {222, 223, 210, 26}, // spark
    {224, 224, 211, 25}, // giant
};
// Also catches gaps between the rows: kind 205 lies between 204 and 206 and so gets z 24, tag 12.
constexpr ShotPlacement kBulletOther{24, 12};

struct BeamFamily {
    int first, last;
    BeamPlacement placement;
};

constexpr int kTagUncleared = 15;  // markers no clear-all range reaches

constexpr BeamFamily kLaserFamilies[] = {
    {1, 9, {{20, 213}, {20, 217}}},
    {10, 18, {{22, 214}, {22, 217}}},
    {19, 27, {{23, 215}, {23, 217}}},
    {28, 36, {{21, 216}, {21, 217}}},
};
constexpr BeamPlacement kLaserOther{{20, 13}, {20, kTagUncleared}};

constexpr BeamFamily kBeamFamilies[] = {
    {1, 9, {{17, 218}, {17, 222}}},
    {10, 18, {{18, 219}, {18, 222}}},
    {19, 27, {{19, 220}, {19, 222}}},
    {28, 28, {{16, 221}, {16, kTagUncleared}}},
};
constexpr BeamPlacement kBeamOther{{16, 14}, {16, kTagUncleared}};

// The first row that holds the kind wins. Rows with a placement return it whole; bullet rows have
// none, so their z and tag are put in ShotPlacement order.
template <class Result, class Row, std::size_t N>
Result findFamily(const Row (&rows)[N], int kind, Result fallback) {
    for (const Row& r : rows) {
        if (kind >= r.first && kind <= r.last) {
            if constexpr (requires { r.placement; }) return r.placement;
            else return Result{r.z, r.tag};
        }
    }
    return fallback;
}

}  // namespace

ShotPlacement bulletPlacement(int kind) { return findFamily<ShotPlacement>(kBulletFamilies, kind, kBulletOther); }
BeamPlacement laserPlacement(int kind) { return findFamily<BeamPlacement>(kLaserFamilies, kind, kLaserOther); }
BeamPlacement beamPlacement(int kind) { return findFamily<BeamPlacement>(kBeamFamilies, kind, kBeamOther); }

ShotPlacement itemPlacement(int kind) {
    if (kind < 0 || kind > 3) return {15, -1};
    return {15, 24 + kind};
}

// Kind 12 gives (12 - 1) % 9 = 2, the third colour of the second family.
int laserWarningColour(int kind) { return kind >= 1 && kind <= 36 ? (kind - 1) % 9 : 0; }
int beamWarningColour(int kind) { return kind >= 1 && kind <= 27 ? (kind - 1) % 9 : 0; }
