/*
 * Gives the fixed data of a projectile kind: picture, base damage, break colour, hit radius and
 * penetration. A kind number passes two checks in turn: 0 to 61 pick a row of the shot table, 83
 * picks the graze spark, and whatever is left gets a neutral entry. The row position is the only
 * link between a kind and its data, so a row inserted in the middle hands the rows behind it to
 * the wrong kinds. All data is constant, so calls share no changing state and may come in any
 * order.
 */
#include "player/my_bullet_kind.h"

namespace {

// frame, base damage, break colour, hit radius, penetrates; indexed by kind.
constexpr MyBulletKindInfo kShotKinds[62] = {
    {"myshot_tolvieA_11.png",    100, 2,  1.0f, false},  //  0 kMyBulletTolvieAMain
    {"myshot_tolvieA_21.png",     65, 9,  1.0f, false},  //  1 kMyBulletTolvieASub
    {"myshot_tolvieB_11.png",     50, 2,  1.0f, false},  //  2 kMyBulletTolvieBSub
    {"myshot_grendaA_11.png",    100, 5,  1.0f, false},  //  3 kMyBulletGrendaAMain
    {"myshot_grendaA_21.png",     13, 0,  1.0f, true },  //  4 kMyBulletGrendaASub1
    {"myshot_grendaA_22.png",     13, 0,  1.0f, true },  //  5 kMyBulletGrendaASub2
    {"myshot_grendaA_23.png",     13, 0,  1.0f, true },  //  6 kMyBulletGrendaASub3
    {"myshot_grendaA_24.png",     13, 0,  1.0f, true },  //  7 kMyBulletGrendaASub4
    {"myshot_grendaB_11.png",    100, 7,  1.0f, false},  //  8 kMyBulletGrendaBMain
    {"myshot_grendaB_21.png",    120, 6,  1.0f, false},  //  9 kMyBulletGrendaBSub
    {"myshot_ovlinA_11.png",     100, 5,  1.0f, false},  // 10 kMyBulletOvlinAMain1
    {"myshot_ovlinA_12.png",     100, 5,  1.0f, false},  // 11 kMyBulletOvlinAMain2
    {"myshot_ovlinA_13.png",     100, 5,  1.0f, false},  // 12 kMyBulletOvlinAMain3
    {"myshot_ovlinA_14.png",     100, 5,  1.0f, false},  // 13 kMyBulletOvlinAMain4
    {"myshot_ovlinA_15.png",     100, 5,  1.0f, false},  // 14 kMyBulletOvlinAMain5
    {"myshot_ovlinA_16.png",     100, 5,  1.0f, false},  // 15 kMyBulletOvlinAMain6
    {"myshot_ovlinA_21.png",      40, 5,  1.0f, false},  // 16 kMyBulletOvlinASub
    {"myshot_ovlinB_11.png",     105, 5,  1.0f, false},  // 17 kMyBulletOvlinBSub
    {"myshot_delpheA_11.png",    100, 7,  1.0f, false},  // 18 kMyBulletDelpheAMain
    {"myshot_delpheA_21.png",    270, 5,  1.0f, false},  // 19 kMyBulletDelpheASub
    {"myshot_delpheB_11.png",     68, 8,  1.0f, false},  // 20 kMyBulletDelpheBSub
    {"myshot_quillaA_11.png",    100, 7,  1.0f, false},  // 21 kMyBulletQuillaAMain
    {"myshot_quillaA_21.png",    100, 8,  1.0f, false},  // 22 kMyBulletQuillaASub
    {"myshot_quillaB_11.png",     20, 0,  1.0f, true },  // 23 kMyBulletQuillaBSub
    {"myshot_bastreA_11.png",     80, 7,  1.0f, false},  // 24 kMyBulletBastreAMain
    {"myshot_bastreA_21.png",    110, 0, 16.0f, true },  // 25 kMyBulletBastreASub1
    {"myshot_bastreA_22.png",    110, 0, 16.0f, true },  // 26 kMyBulletBastreASub2
    {"myshot_bastreA_23.png",    110, 0, 16.0f, true },  // 27 kMyBulletBastreASub3
    {"myshot_bastreA_24.png",    110, 0, 16.0f, true },  // 28 kMyBulletBastreASub4
    {"myshot_bastreA_25.png",    110, 0, 16.0f, true },  // 29 kMyBulletBastreASub5
    {"myshot_bastreA_26.png",    110, 0, 16.0f, true },  // 30 kMyBulletBastreASub6
    {"myshot_bastreA_27.png",    110, 0, 16.0f, true },  // 31 kMyBulletBastreASub7
    {"myshot_bastreA_28.png",    110, 0, 16.0f, true },  // 32 kMyBulletBastreASub8
    {"myshot_bastreA_11.png",    100, 7,  1.0f, false},  // 33 kMyBulletBastreBMain
    {"myshot_bastreB_11.png",    105, 6,  1.0f, false},  // 34 kMyBulletBastreBSub
    {"myshot_nerthA_11.png",     100, 2,  1.0f, false},  // 35 kMyBulletNerthAMain
    {"myshot_nerthA_21.png",     140, 8,  1.0f, false},  // 36 kMyBulletNerthASub
    {"myshot_nerthB_11.png",     100, 1,  1.0f, false},  // 37 kMyBulletNerthBMain
    {"myshot_nerthB_21.png",      30, 2,  1.0f, true },  // 38 kMyBulletNerthBSub
    {"myshot_valkoA_11.png",     100, 7,  1.0f, false},  // 39 kMyBulletValkoAShot
    {"myshot_valkoB_11.png",     100, 8,  1.0f, false},  // 40 kMyBulletValkoBShot
    {"myshot_himbelA_11.png",    105, 6,  1.0f, false},  // 41 kMyBulletHimbelAShot
    {"myshot_himbelB_11.png",    100, 6,  1.0f, false},  // 42 kMyBulletHimbelBMain
    {"myshot_himbelB_21.png",    160, 6,  1.0f, false},  // 43 kMyBulletHimbelBSub
    {"myshot_ostridA_11.png",      6, 0,  1.0f, true },  // 44 kMyBulletOstridAMain
    {"myshot_ostridA_12.png",     27, 4,  1.0f, false},  // 45 kMyBulletOstridASub1
    {"myshot_ostridA_21.png",     60, 8,  1.0f, false},  // 46 kMyBulletOstridASub2
    {"myshot_ostridB_11.png",    100, 8,  1.0f, false},  // 47 kMyBulletOstridBMain
    {"myshot_murrowA_11.png",     84, 0,  1.0f, true },  // 48 kMyBulletMurrowAMain1
    {"myshot_murrowA_12.png",     84, 0,  1.0f, true },  // 49 kMyBulletMurrowAMain2
    {"myshot_murrowA_13.png",     84, 0,  1.0f, true },  // 50 kMyBulletMurrowAMain3
    {"myshot_murrowA_14.png",     84, 0,  1.0f, true },  // 51 kMyBulletMurrowAMain4
    {"myshot_murrowB_11.png",     50, 2,  1.0f, false},  // 52 kMyBulletMurrowBMain
    {"myshot_murrowB_21.png",     70, 3,  1.0f, false},  // 53 kMyBulletMurrowBSub
    {"myshot_pellaneA_11.png",   100, 2,  1.0f, false},  // 54 kMyBulletPellaneAMain
    {"myshot_pellaneA_21.png",   110, 2,  1.0f, false},  // 55 kMyBulletPellaneASub
    {"myshot_pellaneB_11.png",   100, 7,  1.0f, false},  // 56 kMyBulletPellaneBMain
    {"myshot_pellaneB_21.png",   170, 2,  1.0f, false},  // 57 kMyBulletPellaneBSub
    {"myshot_drossaA_11.png",    163, 2,  1.0f, false},  // 58 kMyBulletDrossaAMain
    {"myshot_drossaA_21.png",    163, 9,  1.0f, false},  // 59 kMyBulletDrossaASub
    {"myshot_drossaB_11.png",    250, 7,  1.0f, false},  // 60 kMyBulletDrossaBMain
    {"myshot_drossaB_21.png",    250, 9,  1.0f, false},  // 61 kMyBulletDrossaBSub
};

// The spark's kind is 83, so as a table row it would need filler rows for 62 to 82. Its base
// damage is 0 and it does not penetrate.
constexpr MyBulletKindInfo kGrazeSpark = {"player_graze.png", 0, 0, 1.0f, false};
// With this fallback a caller that asks for a kind without a row reads damage 0 instead of memory
// beyond the table. The hit radius is still 1, so the radius cannot tell it from a real shot.
constexpr MyBulletKindInfo kNoShot = {"", 0, 0, 1.0f, false};

}  // namespace

// Takes a plain int, so numbers outside the enum are legal input. The result refers to one of the
// constants above: it stays valid for the whole run and needs no release. Changes such as
// setPenetrate act on the shot's own field, not on this data.
const MyBulletKindInfo& myBulletKindInfo(int kind) {
    // Both bounds are tested before the index is used, since reading outside the array is
    // undefined. The 62 must follow the table size: raising only this number reads past the end,
    // raising only the table leaves the new rows unreachable. Kind 61 gives the last row, damage
    // 250; kind 62 falls through. kMyBulletNone has the value 0 and so gets the first row, damage
    // 100, not the fallback.
    if (kind >= 0 && kind < 62) return kShotKinds[kind];
    if (kind == kMyBulletGrazeSpark) return kGrazeSpark;
    // Negative numbers, the bomb parts 62 to 82 and numbers from 84 up end here, for example
    // kMyBulletNerthBomb with 72. The damage of a bomb part is passed in by the code that makes
    // it.
    return kNoShot;
}
