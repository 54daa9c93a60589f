// The first volleys of the stage-4 boss phases at every level, as numbers:
// frames of the first two emissions, records per emission, speeds, limits,
// fans, directions from the aim, and the points the bodies compute.
#include <gtest/gtest.h>

#include "enemies/enemy_kind.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"
#include "volley_table.h"

namespace {

using namespace volley;
using namespace volley::shorthand;

using Stage04VolleyTest = VolleyTest<&Enemy::setBossBullet14>;

// Builds the whole table by value, one element per weapon, phase and level, so each element
// becomes a test case of its own. Weapons that fire in the same phase are told apart by the bullet
// kind. b4p11 N names the red ring and expects 12 records at frame 0, although the boss appends 24
// there, because the other 12 are purple. b2p14 splits one emission of 18 into 3 purple and 15
// blue. Where the colour is drawn or changes by cycle the kind is -1, and some of those rows list
// the expected kinds near their end. Changing a body's colour therefore also changes which records
// a row finds.
std::vector<Row> rows() {
    // The digit in each short name agrees with the boss in the row labels, so a row labelled b4p12
    // goes with b4 and phase 12. The label is only text and the compiler ties it to nothing: a row
    // copied to another boss or phase needs its label, boss and phase changed together, or a
    // failure is reported under the wrong fight.
    const int b1 = kEnemyBossS04B1, b2 = kEnemyBossS04B2, b3 = kEnemyBossS04B3, b4 = kEnemyBossS04B4, b5 = kEnemyBossS04B5, b6 = kEnemyBossS04B6, b7 = kEnemyBossS04B7;
    // Second directions are worked out by hand from the body's step. In b7p17 E the spiral turns
    // 8.5 an emission and is cut toward zero, so 105 + 8.5 = 113.5 stands as 113. Ring steps close
    // the circle: b7p11 has 15 x 24 and 24 x 15, both 360. A late pair such as {91, 270} in b3p14
    // E checks the pause: familiars come every 30 frames at 0, 30, 60 and 90, 120 falls outside
    // the window, and the first multiple of 30 after 250 is 270. b1p12 gives -1 as its count
    // because candidates near the ship are dropped.
    return {
        // Boss 7, phase 11: drawn rice rings from 50 to the right (red) and then the left.
        {"b7p11 E", b7, 11, E, B, -1, 0, 27, 15, {1.5f, 0, 0}, {1, 0}, drawn(), {24, 0}, drawn(), {{210, 340}}, {kEnemyBulletRiceRed}},
        {"b7p11 N", b7, 11, N, B, -1, 0, 18, 24, {2, 0, 0}, {1, 0}, drawn(), {15, 0}, drawn(), {{210, 340}}, {kEnemyBulletRiceRed}},
        {"b7p11 H", b7, 11, H, B, -1, 0, 14, 30, {2.2f, 0, 0}, {1, 0}, drawn(), {12, 0}, drawn(), {{210, 340}}, {kEnemyBulletRiceRed}},
        {"b7p11 L", b7, 11, L, B, -1, 0, 9, 40, {2.2f, 0, 0}, {1, 0}, drawn(), {9, 0}, drawn(), {{210, 340}}, {kEnemyBulletRiceRed}},
        // Phase 12: rows of flames in columns from 25 in the first cycle; cyan balls in drawn columns from 1.
        {"b7p12 rows E", b7, 12, E, B, kEnemyBulletFlameBlue, 0, 18, 7, {0.4f, 0.02f, 2}, {1, 0}, at(270), {0, 0}, at(270), {{25, 500}, {75, 500}, {125, 500}}},
        {"b7p12 rows N", b7, 12, N, B, kEnemyBulletFlameBlue, 0, 12, 7, {0.4f, 0.02f, 2.5f}, {1, 0}, at(270), {0, 0}, at(270), {{25, 500}, {75, 500}}},
        {"b7p12 rows H", b7, 12, H, B, kEnemyBulletFlameBlue, 0, 8, 7, {0.4f, 0.02f, 2.8f}, {1, 0}, at(270), {0, 0}, at(270), {{25, 500}, {75, 500}}},
        {"b7p12 rows L", b7, 12, L, B, kEnemyBulletFlameBlue, 0, 6, 7, {0.4f, 0.03f, 3}, {1, 0}, at(270), {0, 0}, at(270), {{25, 500}, {75, 500}}},
        {"b7p12 balls E", b7, 12, E, B, kEnemyBulletSmallBallCyan, 1, 37, 3, {0.4f, 0.01f, X}, {1, 0}, at(270), {}, at(270), {{X, 500}}},
        {"b7p12 balls N", b7, 12, N, B, kEnemyBulletSmallBallCyan, 1, 25, 4, {0.4f, 0.03f, X}, {1, 0}, at(270), {}, at(270), {{X, 500}}},
        {"b7p12 balls H", b7, 12, H, B, kEnemyBulletSmallBallCyan, 1, 19, 6, {0.4f, 0.03f, X}, {1, 0}, at(270), {}, at(270), {{X, 500}}},
        {"b7p12 balls L", b7, 12, L, B, kEnemyBulletSmallBallCyan, 1, 13, 6, {0.4f, 0.03f, X}, {1, 0}, at(270), {}, at(270), {{X, 500}}},
        // Phase 13: hail fans up and outward from 30 either side (blue first); green fans down from 1.
        {"b7p13 hail E", b7, 13, E, B, kEnemyBulletHailBlue, 0, 10, 2, {3.6f, -0.06f, 0, 2}, {10, 16}, at(30), {120, 0}, at(30), {{190, -1}, {130, -1}}},
        {"b7p13 hail N", b7, 13, N, B, kEnemyBulletHailBlue, 0, 8, 2, {3.6f, -0.06f, 0, 4}, {10, 16}, at(30), {120, 0}, at(30), {{190, -1}, {130, -1}}},
        {"b7p13 hail H", b7, 13, H, B, kEnemyBulletHailBlue, 0, 4, 2, {3.6f, -0.06f, 0, 5}, {15, 11}, at(30), {120, 0}, at(30), {{190, -1}, {130, -1}}},
        {"b7p13 hail L", b7, 13, L, B, kEnemyBulletHailBlue, 0, 4, 2, {3.6f, -0.06f, 0, 6}, {15, 11}, at(30), {120, 0}, at(30), {{190, -1}, {130, -1}}},
        {"b7p13 green E", b7, 13, E, B, kEnemyBulletHailGreen, 1, 21, 2, {3, 0, 0}, {3, 6}, at(310), {-80, 0}, at(310)},
        {"b7p13 green N", b7, 13, N, B, kEnemyBulletHailGreen, 1, 21, 2, {3, 0, 0}, {3, 6}, at(310), {-80, 0}, at(310)},
        {"b7p13 green H", b7, 13, H, B, kEnemyBulletHailGreen, 1, 11, 2, {3, 0, 0}, {3, 6}, at(310), {-80, 0}, at(310)},
        {"b7p13 green L", b7, 13, L, B, kEnemyBulletHailGreen, 1, 11, 2, {3, 0, 0}, {3, 6}, at(310), {-80, 0}, at(310)},
        // Phase 14: knives in threes on drawn spokes 40 out, red first.
        {"b7p14 E", b7, 14, E, B, -1, 0, 15, 12, {2, 0, 0}, {1, 0}, drawn(), {4, 0}, drawn(), {}, {kEnemyBulletKnifeRed}},
        {"b7p14 N", b7, 14, N, B, -1, 0, 10, 15, {2.5f, 0, 0}, {1, 0}, drawn(), {4, 0}, drawn(), {}, {kEnemyBulletKnifeRed}},
        {"b7p14 H", b7, 14, H, B, -1, 0, 6, 18, {2.8f, 0, 0}, {1, 0}, drawn(), {4, 0}, drawn(), {}, {kEnemyBulletKnifeRed}},
        {"b7p14 L", b7, 14, L, B, -1, 0, 5, 24, {3, 0, 0}, {1, 0}, drawn(), {4, 0}, drawn(), {}, {kEnemyBulletKnifeRed}},
        // Phase 15: a turning hail stream from 45, eight quick volleys per emission.
        {"b7p15 E", b7, 15, E, B, kEnemyBulletHailBlue, 0, 30, 1, {1.5f, 0, 0}, {3, -1, 8, 1, -1, -0.02f}, at(45), {}, at(-5)},
        {"b7p15 N", b7, 15, N, B, kEnemyBulletHailBlue, 0, 20, 1, {2, 0, 0}, {3, -1, 8, 1, -1, -0.02f}, at(45), {}, at(-5)},
        {"b7p15 H", b7, 15, H, B, kEnemyBulletHailBlue, 0, 13, 1, {2.2f, 0, 0}, {4, -1, 8, 1, -1, -0.02f}, at(45), {}, at(19)},
        {"b7p15 L", b7, 15, L, B, kEnemyBulletHailBlue, 0, 10, 1, {2.5f, 0, 0}, {4, -1, 8, 1, -1, -0.02f}, at(45), {}, at(25)},
        // Phase 16: bean lasers falling from 540, the first cycle from x 320; bending rings from 1.
        {"b7p16 lasers E", b7, 16, E, Lz, kEnemyLaserBeanRed, 0, 20, 1, {2, 0, 0}, {1, 0}, at(270), {}, at(270), {{320, 540}}},
        {"b7p16 lasers N", b7, 16, N, Lz, kEnemyLaserBeanRed, 0, 20, 1, {3, 0, 0}, {1, 0}, at(270), {}, at(270), {{320, 540}}},
        {"b7p16 lasers H", b7, 16, H, Lz, kEnemyLaserBeanRed, 0, 15, 1, {3.5f, 0, 0}, {1, 0}, at(270), {}, at(270), {{320, 540}}},
        {"b7p16 lasers L", b7, 16, L, Lz, kEnemyLaserBeanRed, 0, 12, 1, {4, 0, 0}, {1, 0}, at(270), {}, at(270), {{320, 540}}},
        {"b7p16 rings E", b7, 16, E, B, kEnemyBulletTalismanBlue, 1, 91, 10, {3.6f, -0.06f, 0}, {1, 0}, drawn(), {36, 0}, drawn(), {}},
        {"b7p16 rings N", b7, 16, N, B, kEnemyBulletTalismanBlue, 1, 51, 12, {3.6f, -0.06f, 0}, {1, 0}, drawn(), {30, 0}, drawn(), {}},
        {"b7p16 rings H", b7, 16, H, B, kEnemyBulletTalismanBlue, 1, 41, 18, {3.6f, -0.06f, 0}, {1, 0}, drawn(), {20, 0}, drawn(), {}},
        {"b7p16 rings L", b7, 16, L, B, kEnemyBulletTalismanBlue, 1, 31, 20, {3.6f, -0.06f, 0}, {1, 0}, drawn(), {18, 0}, drawn(), {}},
        // Phase 17 at full life: twin talisman spirals from 105, 20 out; green rings from 61.
        {"b7p17 spirals E", b7, 17, E, B, kEnemyBulletTalismanPurple, 0, 12, 12, {0.1f, 0.01f, 2.5f}, {1, 0}, at(105), {60, 0}, at(113), {polar(20, 105), polar(20, 165)}},
        {"b7p17 spirals N", b7, 17, N, B, kEnemyBulletTalismanPurple, 0, 8, 12, {0.1f, 0.02f, 2.8f}, {1, 0}, at(105), {60, 0}, at(112), {polar(20, 105)}},
        {"b7p17 spirals H", b7, 17, H, B, kEnemyBulletTalismanPurple, 0, 6, 12, {0.1f, 0.02f, 3}, {1, 0}, at(105), {60, 0}, at(111), {polar(20, 105)}},
        {"b7p17 spirals L", b7, 17, L, B, kEnemyBulletTalismanPurple, 0, 4, 12, {0.1f, 0.02f, 3}, {1, 0}, at(105), {60, 0}, at(110), {polar(20, 105)}},
        {"b7p17 rings E", b7, 17, E, B, kEnemyBulletRingGreen, 61, 109, 1, {4, -0.1f, 1.5f}, {10, -1}, drawn()},
        {"b7p17 rings N", b7, 17, N, B, kEnemyBulletRingGreen, 61, 93, 1, {4, -0.1f, 1.5f}, {12, -1}, drawn()},
        {"b7p17 rings H", b7, 17, H, B, kEnemyBulletRingGreen, 61, 85, 1, {4, -0.2f, 1.6f}, {15, -1}, drawn()},
        {"b7p17 rings L", b7, 17, L, B, kEnemyBulletRingGreen, 61, 77, 1, {4, -0.2f, 1.6f}, {18, -1}, drawn()},

        // Boss 6, phase 11: drawn talisman rings in quick volleys turning +2 first.
        {"b6p11 E", b6, 11, E, B, kEnemyBulletTalismanBlue, 0, 60, 1, {2, 0, 0}, {12, -1, 2, 2, 2, -0.8f}, drawn()},
        {"b6p11 N", b6, 11, N, B, kEnemyBulletTalismanBlue, 0, 50, 1, {2.5f, 0, 0}, {18, -1, 2, 2, 2, -0.8f}, drawn()},
        {"b6p11 H", b6, 11, H, B, kEnemyBulletTalismanBlue, 0, 40, 1, {3, 0, 0}, {24, -1, 3, 2, 2, -0.5f}, drawn()},
        {"b6p11 L", b6, 11, L, B, kEnemyBulletTalismanBlue, 0, 30, 1, {3.5f, 0, 0}, {30, -1, 4, 2, 2, -0.25f}, drawn()},
        // Phase 12: blinking beams across the screen, descending from (-30, 540).
        {"b6p12 E", b6, 12, E, Bm, kEnemyBeamCyan, 0, 80, 1, {1, 0, 0}, {1, 0}, at(0), {}, at(0), {{-30, 540}}},
        {"b6p12 N", b6, 12, N, Bm, kEnemyBeamCyan, 0, 30, 1, {1.5f, 0, 0}, {1, 0}, at(0), {}, at(0), {{-30, 540}}},
        {"b6p12 H", b6, 12, H, Bm, kEnemyBeamCyan, 0, 20, 1, {2, 0, 0}, {1, 0}, at(0), {}, at(0), {{-30, 540}}},
        {"b6p12 L", b6, 12, L, Bm, kEnemyBeamCyan, 0, 15, 1, {2.5f, 0, 0}, {1, 0}, at(0), {}, at(0), {{-30, 540}}},
        // Phase 13: rings with the ship in a gap, half a gap off the aim.
        {"b6p13 E", b6, 13, E, B, kEnemyBulletTalismanBlue, 0, 160, 1, {1.5f, 0, 0}, {10, -1, 2, 4, 0, -0.3f}, aim(18)},
        {"b6p13 N", b6, 13, N, B, kEnemyBulletTalismanBlue, 0, 120, 1, {1.5f, 0, 0}, {18, -1, 2, 4, 0, -0.3f}, aim(10)},
        {"b6p13 H", b6, 13, H, B, kEnemyBulletTalismanBlue, 0, 100, 1, {2, 0, 0}, {24, -1, 2, 4, 0, -0.3f}, aim(7.5f)},
        {"b6p13 L", b6, 13, L, B, kEnemyBulletTalismanBlue, 0, 80, 1, {2, 0, 0}, {30, -1, 2, 4, 0, -0.3f}, aim(6)},
        // Phase 14: sheets of thirty rice 40 out, fanned round the cycle's aim from aim + A.
        {"b6p14 E", b6, 14, E, B, kEnemyBulletRiceRed, 0, 40, 30, {0, 0, 0}, {1, 0}, aim(48), {12, 0}, aim(0), {polar(40, shipAim() + 48), polar(40, shipAim() + 60)}, {}, {81, 600, aim(-48)}},
        {"b6p14 N", b6, 14, N, B, kEnemyBulletRiceRed, 0, 40, 30, {0, 0, 0}, {1, 0}, aim(48), {12, 0}, aim(0), {polar(40, shipAim() + 48)}, {}, {81, 480, aim(-48)}},
        {"b6p14 H", b6, 14, H, B, kEnemyBulletRiceRed, 0, 30, 30, {0, 0, 0}, {1, 0}, aim(36), {12, 0}, aim(12), {polar(40, shipAim() + 36)}, {}, {91, 360, aim(-36)}},
        {"b6p14 L", b6, 14, L, B, kEnemyBulletRiceRed, 0, 20, 30, {0, 0, 0}, {1, 0}, aim(60), {12, 0}, aim(36), {polar(40, shipAim() + 60)}, {}, {101, 360, aim(-60)}},
        // Phase 15: aimed rings in repeated volleys.
        {"b6p15 E", b6, 15, E, B, kEnemyBulletTalismanBlue, 0, 60, 1, {2, 0, 0}, {15, -1, 2, 2, 0, -0.5f}, aim(0)},
        {"b6p15 N", b6, 15, N, B, kEnemyBulletTalismanBlue, 0, 40, 1, {2.5f, 0, 0}, {20, -1, 2, 2, 0, -0.5f}, aim(9)},
        {"b6p15 H", b6, 15, H, B, kEnemyBulletTalismanBlue, 0, 35, 1, {3, 0, 0}, {24, -1, 3, 2, 0, -0.5f}, aim(7.5f)},
        {"b6p15 L", b6, 15, L, B, kEnemyBulletTalismanBlue, 0, 30, 1, {3.5f, 0, 0}, {30, -1, 4, 2, 0, -0.5f}, aim(6)},
        // Phase 16: drawn circles round (160, 260) closing by wave; big rings from 200.
        {"b6p16 circles E", b6, 16, E, B, -1, 0, 18, 8, {0.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletMidBallCyan, kEnemyBulletMidBallBlue}},
        {"b6p16 circles N", b6, 16, N, B, -1, 0, 12, 12, {0.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletMidBallCyan, kEnemyBulletMidBallBlue}},
        {"b6p16 circles H", b6, 16, H, B, -1, 0, 9, 18, {0.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletMidBallCyan, kEnemyBulletMidBallBlue}},
        {"b6p16 circles L", b6, 16, L, B, -1, 0, 6, 24, {0.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletMidBallCyan, kEnemyBulletMidBallBlue}},
        {"b6p16 big E", b6, 16, E, B, kEnemyBulletBigBallBlue, 200, 220, 1, {2, 0, 0}, {12, -1}, drawn()},
        {"b6p16 big N", b6, 16, N, B, kEnemyBulletBigBallBlue, 200, 220, 1, {2, 0, 0}, {15, -1}, drawn()},
        {"b6p16 big H", b6, 16, H, B, kEnemyBulletBigBallBlue, 200, 220, 1, {2, 0, 0}, {18, -1}, drawn()},
        {"b6p16 big L", b6, 16, L, B, kEnemyBulletBigBallBlue, 200, 220, 1, {2, 0, 0}, {18, -1}, drawn()},
        // Phase 17: still spokes round (160, 260) in layers; stars round the boss from 61.
        {"b6p17 spokes E", b6, 17, E, B, kEnemyBulletRiceGreen, 0, 6, 8, {0, 0, 0}, {1, 0}, at(45), {120, 0}, at(50), {{215, 260}, {132.5f, 307.6314f}}},
        {"b6p17 spokes N", b6, 17, N, B, kEnemyBulletRiceGreen, 0, 6, 12, {0, 0, 0}, {1, 0}, at(45), {120, 0}, at(50), {{230, 260}, {125, 320.6218f}}},
        {"b6p17 spokes H", b6, 17, H, B, kEnemyBulletRiceGreen, 0, 6, 18, {0, 0, 0}, {1, 0}, at(45), {120, 0}, at(50), {{215, 260}, {132.5f, 307.6314f}}},
        {"b6p17 spokes L", b6, 17, L, B, kEnemyBulletRiceGreen, 0, 6, 18, {0, 0, 0}, {1, 0}, at(45), {120, 0}, at(50), {{215, 260}, {132.5f, 307.6314f}}},
        {"b6p17 stars E", b6, 17, E, B, kEnemyBulletSmallStarBlue, 61, 79, 2, {0, 0.01f, 2}, {1, 0}, at(45), {180, 0}, at(39.5f), {}},
        {"b6p17 stars N", b6, 17, N, B, kEnemyBulletSmallStarBlue, 61, 71, 3, {0, 0.01f, 2}, {1, 0}, at(45), {120, 0}, at(40.5f), {}},
        {"b6p17 stars H", b6, 17, H, B, kEnemyBulletSmallStarBlue, 61, 69, 4, {0, 0.01f, 2}, {1, 0}, at(45), {90, 0}, at(41.5f), {}},
        {"b6p17 stars L", b6, 17, L, B, kEnemyBulletSmallStarBlue, 61, 67, 4, {0, 0.01f, 2}, {1, 0}, at(45), {90, 0}, at(42.5f), {}},

        // Boss 4, phase 11: sheets of 12 rings on a widening circle; series B from O.
        {"b4p11 E", b4, 11, E, B, kEnemyBulletRingRed, 0, 12, 12, {1, 0, 0}, {1, 0}, at(45), {0, 0}, at(81), {polar(16, 45), polar(16, 75)}, {}, {37, 161}},
        {"b4p11 N", b4, 11, N, B, kEnemyBulletRingRed, 0, 12, 12, {1, 0, 0}, {1, 0}, at(45), {0, 0}, at(81), {polar(16, 45), polar(16, 75)}, {}, {37, 81}},
        {"b4p11 H", b4, 11, H, B, kEnemyBulletRingRed, 0, 9, 12, {1, 0, 0}, {1, 0}, at(45), {0, 0}, at(63), {polar(16, 45), polar(16, 75)}},
        {"b4p11 L", b4, 11, L, B, kEnemyBulletRingRed, 0, 6, 12, {1, 0, 0}, {1, 0}, at(45), {0, 0}, at(63), {polar(16, 45), polar(16, 75)}, {}, {43, 81}},
        // Phase 12: a curtain of beams from the ship's x; aimed wedge fans to alternate sides from 1.
        {"b4p12 beams E", b4, 12, E, Bm, kEnemyBeamGreen, 0, 12, 1, {0, 0, 0}, {1, 0}, at(270), {}, at(270), {{kShipX, 520}}},
        {"b4p12 beams N", b4, 12, N, Bm, kEnemyBeamGreen, 0, 12, 1, {0, 0, 0}, {1, 0}, at(270), {}, at(270), {{kShipX, 520}}},
        {"b4p12 beams H", b4, 12, H, Bm, kEnemyBeamGreen, 0, 6, 1, {0, 0, 0}, {1, 0}, at(270), {}, at(270), {{kShipX, 520}}},
        {"b4p12 beams L", b4, 12, L, Bm, kEnemyBeamGreen, 0, 6, 1, {0, 0, 0}, {1, 0}, at(270), {}, at(270), {{kShipX, 520}}},
        {"b4p12 fan E", b4, 12, E, B, kEnemyBulletWedgeRed, 1, 101, 1, {1.5f, 0, 0}, {11, 20, 1, 4, 4, -0.3f}, aim(-60), {}, aim(60)},
        {"b4p12 fan N", b4, 12, N, B, kEnemyBulletWedgeRed, 1, 81, 1, {2, 0, 0}, {15, 16, 2, 4, 4, -0.5f}, aim(-48), {}, aim(48)},
        {"b4p12 fan H", b4, 12, H, B, kEnemyBulletWedgeRed, 1, 71, 1, {2.2f, 0, 0}, {17, 14, 3, 4, 4, -0.3f}, aim(-28), {}, aim(28)},
        {"b4p12 fan L", b4, 12, L, B, kEnemyBulletWedgeRed, 1, 61, 1, {2.5f, 0, 0}, {21, 12, 3, 4, 4, -0.3f}, aim(-4), {}, aim(4)},
        // Phase 13: red sheets from 18 out, blue opposed sheets 5 later, turning by burst.
        {"b4p13 red E", b4, 13, E, B, kEnemyBulletRingRed, 0, 30, 24, {1.8f, 0, 0}, {1, 0}, at(90), {0, 0}, at(36), {polar(18, 90), polar(18, 120)}},
        {"b4p13 red N", b4, 13, N, B, kEnemyBulletRingRed, 0, 20, 36, {2, 0, 0}, {1, 0}, at(90), {0, 0}, at(54), {polar(18, 90), polar(18, 120)}},
        {"b4p13 red H", b4, 13, H, B, kEnemyBulletRingRed, 0, 12, 48, {3.5f, 0, 0}, {1, 0}, at(90), {0, 0}, at(63), {polar(18, 90), polar(18, 120)}},
        {"b4p13 red L", b4, 13, L, B, kEnemyBulletRingRed, 0, 10, 60, {4.5f, 0, 0}, {1, 0}, at(90), {0, 0}, at(72), {polar(18, 90), polar(18, 120)}},
        {"b4p13 blue E", b4, 13, E, B, kEnemyBulletRingBlue, 5, 35, 24, {1, 0, 0}, {1, 0}, at(111), {0, 0}, at(153), {polar(24, 111), polar(24, 141)}},
        {"b4p13 blue N", b4, 13, N, B, kEnemyBulletRingBlue, 5, 25, 24, {1.5f, 0, 0}, {1, 0}, at(104), {0, 0}, at(132), {polar(24, 104)}},
        {"b4p13 blue H", b4, 13, H, B, kEnemyBulletRingBlue, 5, 17, 24, {2, 0, 0}, {1, 0}, at(97), {0, 0}, at(111), {polar(24, 97)}},
        {"b4p13 blue L", b4, 13, L, B, kEnemyBulletRingBlue, 5, 15, 24, {2, 0, 0}, {1, 0}, at(97), {0, 0}, at(111), {polar(24, 97)}},
        // Phase 14: stars of rice rays whose columns change speed; braking ring rings from 31.
        {"b4p14 stars E", b4, 14, E, B, kEnemyBulletRiceGreen, 0, 30, 15, {2.5f, 0, 0, 2}, {1, 0}, at(0), {0, 0}, at(16)},
        {"b4p14 stars N", b4, 14, N, B, kEnemyBulletRiceGreen, 0, 20, 18, {2.5f, 0, 0, 2.5f}, {1, 0}, at(0), {0, 0}, at(13)},
        {"b4p14 stars H", b4, 14, H, B, kEnemyBulletRiceGreen, 0, 14, 40, {2.5f, 0, 0, 3.4f}, {1, 0}, at(0), {0, 0}, at(7.5f)},
        {"b4p14 stars L", b4, 14, L, B, kEnemyBulletRiceGreen, 0, 12, 50, {2.5f, 0, 0, 3.5f}, {1, 0}, at(0), {0, 0}, at(8.5f)},
        {"b4p14 rings E", b4, 14, E, B, kEnemyBulletRingYellow, 31, 85, 1, {4, -0.1f, 1}, {12, -1}, at(90), {}, at(80.5f)},
        {"b4p14 rings N", b4, 14, N, B, kEnemyBulletRingYellow, 31, 67, 1, {5, -0.1f, 1.5f}, {15, -1}, at(90), {}, at(80.5f)},
        {"b4p14 rings H", b4, 14, H, B, kEnemyBulletRingYellow, 31, 55, 1, {6, -0.2f, 2}, {18, -1}, at(90), {}, at(77)},
        {"b4p14 rings L", b4, 14, L, B, kEnemyBulletRingYellow, 31, 51, 1, {6, -0.2f, 2}, {20, -1}, at(90), {}, at(80.5f)},
        // Phase 15: lanes entering from both sides, a beam and a laser each, at drawn heights.
        {"b4p15 beams E", b4, 15, E, Bm, kEnemyBeamGreen, 0, 30, 2, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{400, X}, {-80, X}}},
        {"b4p15 beams N", b4, 15, N, Bm, kEnemyBeamGreen, 0, 20, 2, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{400, X}, {-80, X}}},
        {"b4p15 beams H", b4, 15, H, Bm, kEnemyBeamGreen, 0, 15, 2, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{400, X}, {-80, X}}},
        {"b4p15 beams L", b4, 15, L, Bm, kEnemyBeamGreen, 0, 10, 2, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{400, X}, {-80, X}}},
        {"b4p15 lasers E", b4, 15, E, Lz, kEnemyLaserRiceGreen, 0, 30, 2, {2, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{400, X}, {-80, X}}},
        {"b4p15 lasers N", b4, 15, N, Lz, kEnemyLaserRiceGreen, 0, 20, 2, {3, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{400, X}, {-80, X}}},
        {"b4p15 lasers H", b4, 15, H, Lz, kEnemyLaserRiceGreen, 0, 15, 2, {3.5f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{400, X}, {-80, X}}},
        {"b4p15 lasers L", b4, 15, L, Lz, kEnemyLaserRiceGreen, 0, 10, 2, {3.5f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{400, X}, {-80, X}}},

        // Boss 5, phase 11: four drawn blue ring streams round the boss, turning by 2 a volley.
        {"b5p11 E", b5, 11, E, B, kEnemyBulletRingBlue, 0, 36, 4, {2, 0, 0}, {1, 0, 4, 1, 2, -0.02f}, drawn(), {}, drawn(), {}},
        {"b5p11 N", b5, 11, N, B, kEnemyBulletRingBlue, 0, 24, 4, {2, 0, 0}, {1, 0, 5, 1, 2, -0.02f}, drawn(), {}, drawn(), {}},
        {"b5p11 H", b5, 11, H, B, kEnemyBulletRingBlue, 0, 18, 4, {2.5f, 0, 0}, {1, 0, 6, 1, 2, -0.02f}, drawn(), {}, drawn(), {}},
        {"b5p11 L", b5, 11, L, B, kEnemyBulletRingBlue, 0, 12, 4, {3, 0, 0}, {1, 0, 8, 1, 2, -0.02f}, drawn(), {}, drawn(), {}},
        // Phase 12: rings of one drawn kind from drawn points 30 to 60 out.
        {"b5p12 E", b5, 12, E, B, -1, 0, 18, 12, {6, -0.2f, X}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p12 N", b5, 12, N, B, -1, 0, 12, 18, {6, -0.2f, X}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p12 H", b5, 12, H, B, -1, 0, 8, 24, {6, -0.2f, X}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p12 L", b5, 12, L, B, -1, 0, 6, 30, {6, -0.2f, X}, {1, 0}, drawn(), {}, drawn(), {}},
        // Phase 13: hail fans from 90 turning apart, blue by -18 and red from 91 by +18.
        {"b5p13 blue E", b5, 13, E, B, kEnemyBulletHailBlue, 0, 20, 1, {1.5f, 0, 0}, {4, -1, 4, 1, -2, -0.025f}, at(90), {}, at(72), {{-1, -1}}, {}, {141, 320}},
        {"b5p13 blue N", b5, 13, N, B, kEnemyBulletHailBlue, 0, 20, 1, {1.8f, 0, 0}, {5, -1, 5, 1, -2, -0.025f}, at(90), {}, at(72), {{-1, -1}}, {}, {141, 320}},
        {"b5p13 blue H", b5, 13, H, B, kEnemyBulletHailBlue, 0, 20, 1, {2.2f, 0, 0}, {6, -1, 7, 1, -2, -0.025f}, at(90), {}, at(72), {{-1, -1}}, {}, {141, 320}},
        {"b5p13 blue L", b5, 13, L, B, kEnemyBulletHailBlue, 0, 20, 1, {2.5f, 0, 0}, {8, -1, 8, 1, -2, -0.025f}, at(90), {}, at(72), {{-1, -1}}, {}, {141, 320}},
        {"b5p13 red E", b5, 13, E, B, kEnemyBulletHailRed, 91, 111, 1, {1.5f, 0, 0}, {4, -1, 4, 1, 2, -0.025f}, at(90), {}, at(108)},
        {"b5p13 red N", b5, 13, N, B, kEnemyBulletHailRed, 91, 111, 1, {1.8f, 0, 0}, {5, -1, 5, 1, 2, -0.025f}, at(90), {}, at(108)},
        {"b5p13 red H", b5, 13, H, B, kEnemyBulletHailRed, 91, 111, 1, {2.2f, 0, 0}, {6, -1, 7, 1, 2, -0.025f}, at(90), {}, at(108)},
        {"b5p13 red L", b5, 13, L, B, kEnemyBulletHailRed, 91, 111, 1, {2.5f, 0, 0}, {8, -1, 8, 1, 2, -0.025f}, at(90), {}, at(108)},
        // Phase 14: a spiral of wedge rays in drawn colours, once per cycle.
        {"b5p14 E", b5, 14, E, B, -1, 0, 10, 10, {5.4f, -0.09f, 0, 0}, {1, 0}, drawn(), {36, 0}, drawn(), {{-1, -1}}, {}, {100, 350}},
        {"b5p14 N", b5, 14, N, B, -1, 0, 8, 12, {5.4f, -0.09f, 0, 0}, {1, 0}, drawn(), {30, 0}, drawn(), {{-1, -1}}, {}, {100, 256}},
        {"b5p14 H", b5, 14, H, B, -1, 0, 6, 18, {5.4f, -0.09f, 0, 0}, {1, 0}, drawn(), {20, 0}, drawn(), {{-1, -1}}, {}, {100, 204}},
        {"b5p14 L", b5, 14, L, B, -1, 0, 4, 20, {5.4f, -0.09f, 0, 0}, {1, 0}, drawn(), {18, 0}, drawn(), {{-1, -1}}, {}, {100, 160}},
        // Phase 15: interleaved hail ring series turning against each other, B one frame after A.
        {"b5p15 red E", b5, 15, E, B, kEnemyBulletHailRed, 0, 45, 1, {2, 0, 0}, {8, -1, 5, 1, -1, -0.01f}, at(22.5f), {}, at(45)},
        {"b5p15 red N", b5, 15, N, B, kEnemyBulletHailRed, 0, 30, 1, {2, 0, 0}, {8, -1, 8, 1, -1, -0.01f}, at(22.5f), {}, at(45)},
        {"b5p15 red H", b5, 15, H, B, kEnemyBulletHailRed, 0, 22, 1, {2.5f, 0, 0}, {8, -1, 8, 1, -1, -0.01f}, at(22.5f), {}, at(45)},
        {"b5p15 red L", b5, 15, L, B, kEnemyBulletHailRed, 0, 15, 1, {3, 0, 0}, {8, -1, 8, 1, -1, -0.01f}, at(22.5f), {}, at(45)},
        {"b5p15 blue E", b5, 15, E, B, kEnemyBulletHailBlue, 1, 46, 1, {1.5f, 0, 0}, {8, -1, 5, 1, 1, -0.01f}, at(22.5f), {}, at(0)},
        {"b5p15 blue N", b5, 15, N, B, kEnemyBulletHailBlue, 1, 31, 1, {1.5f, 0, 0}, {8, -1, 8, 1, 1, -0.01f}, at(22.5f), {}, at(0)},
        {"b5p15 blue H", b5, 15, H, B, kEnemyBulletHailBlue, 1, 23, 1, {2, 0, 0}, {8, -1, 8, 1, 1, -0.01f}, at(22.5f), {}, at(0)},
        {"b5p15 blue L", b5, 15, L, B, kEnemyBulletHailBlue, 1, 16, 1, {2.5f, 0, 0}, {8, -1, 8, 1, 1, -0.01f}, at(22.5f), {}, at(0)},
        // Phase 16: weaving beans turning by a, cyan first; green rings in pairs of windows from 1.
        {"b5p16 beans E", b5, 16, E, B, kEnemyBulletBeanCyan, 0, 24, 1, {1.2f, 0, 0}, {1, 0, 6, 8}, at(0), {}, at(81)},
        {"b5p16 beans N", b5, 16, N, B, kEnemyBulletBeanCyan, 0, 16, 1, {1.2f, 0, 0}, {1, 0, 6, 8}, at(0), {}, at(54)},
        {"b5p16 beans H", b5, 16, H, B, kEnemyBulletBeanCyan, 0, 12, 1, {1.2f, 0, 0}, {1, 0, 6, 8}, at(0), {}, at(41)},
        {"b5p16 beans L", b5, 16, L, B, kEnemyBulletBeanCyan, 0, 8, 1, {1.2f, 0, 0}, {1, 0, 6, 8}, at(0), {}, at(27)},
        {"b5p16 rings E", b5, 16, E, B, kEnemyBulletRingGreen, 1, 25, 1, {1, 0, 0}, {10, -1}, at(90), {}, at(97), {{-1, -1}}, {}, {26, 121}},
        {"b5p16 rings N", b5, 16, N, B, kEnemyBulletRingGreen, 1, 17, 1, {1.2f, 0, 0}, {12, -1}, at(90), {}, at(97), {{-1, -1}}, {}, {34, 81}},
        {"b5p16 rings H", b5, 16, H, B, kEnemyBulletRingGreen, 1, 13, 1, {1.5f, 0, 0}, {15, -1}, at(90), {}, at(101), {{-1, -1}}, {}, {38, 73}},
        {"b5p16 rings L", b5, 16, L, B, kEnemyBulletRingGreen, 1, 9, 1, {2, 0, 0}, {20, -1}, at(90), {}, at(97), {{-1, -1}}, {}, {42, 73}},
        // Phase 17: a cloud of still green mines on three arms; slow cyan drifters.
        {"b5p17 mines E", b5, 17, E, B, kEnemyBulletRingGreen, 0, 5, 12, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p17 mines N", b5, 17, N, B, kEnemyBulletRingGreen, 0, 4, 12, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p17 mines H", b5, 17, H, B, kEnemyBulletRingGreen, 0, 3, 12, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p17 mines L", b5, 17, L, B, kEnemyBulletRingGreen, 0, 3, 12, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p17 drifters E", b5, 17, E, B, kEnemyBulletRingCyan, 0, 15, 3, {0.3f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p17 drifters N", b5, 17, N, B, kEnemyBulletRingCyan, 0, 8, 3, {0.5f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p17 drifters H", b5, 17, H, B, kEnemyBulletRingCyan, 0, 3, 3, {0.5f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p17 drifters L", b5, 17, L, B, kEnemyBulletRingCyan, 0, 3, 3, {0.5f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},

        // Boss 1, phase 11: aimed rice fans on a spiral from the boss; ring pairs from 90.
        {"b1p11 spiral E", b1, 11, E, B, kEnemyBulletRiceRed, 0, 4, 2, {4, -0.1f, 1.8f}, {3, 30}, aim(), {0, 0}, at(shipAim(polar(5, 114).x, polar(5, 114).y)), {{160, 340}, {160, 340}}},
        {"b1p11 spiral N", b1, 11, N, B, kEnemyBulletRiceRed, 0, 4, 2, {4, -0.1f, 1.8f}, {3, 30}, aim(), {0, 0}, at(shipAim(polar(5, 114).x, polar(5, 114).y)), {{160, 340}, {160, 340}}},
        {"b1p11 spiral H", b1, 11, H, B, kEnemyBulletRiceRed, 0, 2, 2, {6, -0.1f, 2.5f}, {5, 20}, aim(), {0, 0}, at(shipAim(polar(2, 102).x, polar(2, 102).y)), {{160, 340}, {160, 340}}},
        {"b1p11 spiral L", b1, 11, L, B, kEnemyBulletRiceRed, 0, 2, 2, {6, -0.1f, 3.5f}, {5, 20}, aim(), {0, 0}, at(shipAim(polar(2, 102).x, polar(2, 102).y)), {{160, 340}, {160, 340}}},
        {"b1p11 rings E", b1, 11, E, B, kEnemyBulletRingBlue, 90, 160, 2, {1.5f, 0, 0}, {10, -1}, drawn(), {-21, -0.5f}},
        {"b1p11 rings N", b1, 11, N, B, kEnemyBulletRingBlue, 90, 160, 3, {2, 0, 0}, {20, -1}, drawn(), {-14, -0.5f}},
        {"b1p11 rings H", b1, 11, H, B, kEnemyBulletRingBlue, 90, 160, 4, {2.5f, 0, 0}, {24, -1}, drawn(), {-10, -0.3f}},
        {"b1p11 rings L", b1, 11, L, B, kEnemyBulletRingBlue, 90, 160, 5, {3, 0, 0}, {30, -1}, drawn(), {-7, -0.25f}},
        // Phase 12: rows of rings climbing from y 40, amber in the first cycle.
        {"b1p12 E", b1, 12, E, B, -1, 0, 6, -1, {0.5f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletRingAmber}},
        {"b1p12 N", b1, 12, N, B, -1, 0, 6, -1, {0.5f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletRingAmber}},
        {"b1p12 H", b1, 12, H, B, -1, 0, 6, -1, {0.5f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletRingAmber}},
        {"b1p12 L", b1, 12, L, B, -1, 0, 6, -1, {0.5f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletRingAmber}},
        // Phase 13: layered rings from a drawn base; mirrored aimed spirals from 140.
        {"b1p13 layers E", b1, 13, E, B, kEnemyBulletRingBlue, 0, 70, 4, {2, 0, 0}, {10, -1}, drawn(), {-9, -0.4f}},
        {"b1p13 layers N", b1, 13, N, B, kEnemyBulletRingBlue, 0, 70, 6, {2.2f, 0, 0}, {18, -1}, drawn(), {-6, -0.3f}},
        {"b1p13 layers H", b1, 13, H, B, kEnemyBulletRingBlue, 0, 70, 8, {2.5f, 0, 0}, {24, -1}, drawn(), {-4, -0.2f}},
        {"b1p13 layers L", b1, 13, L, B, kEnemyBulletRingBlue, 0, 70, 9, {3, 0, 0}, {30, -1}, drawn(), {-3, -0.2f}},
        {"b1p13 spirals E", b1, 13, E, B, kEnemyBulletRiceRed, 140, 146, 2, {4, -0.1f, 1.5f}, {6, -1}, aim(), {150, 0}, drawn(), {{160, 340}, {160, 340}}},
        {"b1p13 spirals N", b1, 13, N, B, kEnemyBulletRiceRed, 140, 144, 2, {4, -0.1f, 1.8f}, {6, -1}, aim(), {150, 0}, drawn(), {{160, 340}, {160, 340}}},
        {"b1p13 spirals H", b1, 13, H, B, kEnemyBulletRiceRed, 140, 143, 2, {5, -0.1f, 3}, {6, -1}, aim(), {150, 0}, drawn(), {{160, 340}, {160, 340}}},
        {"b1p13 spirals L", b1, 13, L, B, kEnemyBulletRiceRed, 140, 142, 2, {6, -0.1f, 3.5f}, {6, -1}, aim(), {150, 0}, drawn(), {{160, 340}, {160, 340}}},
        // Phase 14: a five-arm spray from 10 out from 61; laser rings 60 out from 0.
        {"b1p14 spray E", b1, 14, E, B, kEnemyBulletRingRed, 61, 79, 5, {3, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {polar(10, 0)}},
        {"b1p14 spray N", b1, 14, N, B, kEnemyBulletRingRed, 61, 73, 5, {3, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {polar(10, 0)}},
        {"b1p14 spray H", b1, 14, H, B, kEnemyBulletRingRed, 61, 70, 10, {3, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {polar(10, 0), polar(10, 0)}},
        {"b1p14 spray L", b1, 14, L, B, kEnemyBulletRingRed, 61, 67, 10, {3, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {polar(10, 0), polar(10, 0)}},
        {"b1p14 lasers E", b1, 14, E, Lz, kEnemyLaserRiceYellow, 0, 336, 18, {2, 0, 0}, {1, 0}, at(180), {40, 0}, at(180), {polar(60, 90)}},
        {"b1p14 lasers N", b1, 14, N, Lz, kEnemyLaserRiceYellow, 0, 24, 20, {2, 0, 0}, {1, 0}, at(170), {36, 0}, at(154), {polar(60, 90)}},
        {"b1p14 lasers H", b1, 14, H, Lz, kEnemyLaserRiceYellow, 0, 16, 24, {2.5f, 0, 0}, {1, 0}, at(170), {30, 0}, at(160), {polar(60, 90)}},
        {"b1p14 lasers L", b1, 14, L, Lz, kEnemyLaserRiceYellow, 0, 16, 30, {2.5f, 0, 0}, {1, 0}, at(170), {24, 0}, at(162), {polar(60, 90)}},

        // Boss 2, phase 11: talisman ring pairs 40 out turning by m; aimed rings at Hard and Lunatic.
        {"b2p11 pair E", b2, 11, E, B, kEnemyBulletTalismanRed, 0, 12, 1, {1.8f, 0, 0}, {7, -1, 2, 1, 0, -0.2f}, at(186), {}, at(141), {polar(40, 0)}},
        {"b2p11 pair N", b2, 11, N, B, kEnemyBulletTalismanRed, 0, 8, 1, {2, 0, 0}, {7, -1, 2, 1, 0, -0.2f}, at(186), {}, at(156), {polar(40, 0)}},
        {"b2p11 pair H", b2, 11, H, B, kEnemyBulletTalismanRed, 0, 6, 1, {2.5f, 0, 0}, {7, -1, 2, 1, 0, -0.2f}, at(186), {}, at(166), {polar(40, 0)}},
        {"b2p11 pair L", b2, 11, L, B, kEnemyBulletTalismanRed, 0, 4, 1, {3, 0, 0}, {7, -1, 2, 1, 0, -0.2f}, at(186), {}, at(171), {polar(40, 0)}},
        {"b2p11 blue E", b2, 11, E, B, kEnemyBulletTalismanBlue, 0, 12, 1, {1.8f, 0, 0}, {7, -1, 2, 1, 0, -0.2f}, at(6), {}, at(-39), {polar(40, 180)}},
        {"b2p11 aimed H", b2, 11, H, B, kEnemyBulletMidBallPurple, 121, 271, 1, {6, -0.2f, 2}, {9, -1}, aim(-2)},
        {"b2p11 aimed L", b2, 11, L, B, kEnemyBulletMidBallPurple, 121, 241, 1, {6, -0.2f, 2}, {15, -1}, aim(-2)},
        // Phase 12: waving rows of tiny balls climbing from the left, purple in the first cycle.
        {"b2p12 E", b2, 12, E, B, -1, 0, 9, 8, {-2, 0.02f, X}, {1, 0}, at(270), {0, X}, at(270), {}, {kEnemyBulletTinyBall2Purple}},
        {"b2p12 N", b2, 12, N, B, -1, 0, 6, 10, {-2, 0.02f, X}, {1, 0}, at(270), {0, X}, at(270), {}, {kEnemyBulletTinyBall2Purple}},
        {"b2p12 H", b2, 12, H, B, -1, 0, 4, 10, {-2, 0.02f, X}, {1, 0}, at(270), {0, X}, at(270), {}, {kEnemyBulletTinyBall2Purple}},
        {"b2p12 L", b2, 12, L, B, -1, 0, 3, 12, {-2, 0.02f, X}, {1, 0}, at(270), {0, X}, at(270), {}, {kEnemyBulletTinyBall2Purple}},
        // Phase 13: the talisman pairs from 90; aimed talisman rings from 121.
        {"b2p13 pair E", b2, 13, E, B, kEnemyBulletTalismanRed, 0, 12, 1, {1.8f, 0, 0}, {7, -1, 2, 1, 0, -0.2f}, at(276), {}, at(231), {polar(40, 90)}},
        {"b2p13 pair N", b2, 13, N, B, kEnemyBulletTalismanRed, 0, 8, 1, {2, 0, 0}, {7, -1, 2, 1, 0, -0.2f}, at(276), {}, at(246), {polar(40, 90)}},
        {"b2p13 pair H", b2, 13, H, B, kEnemyBulletTalismanRed, 0, 6, 1, {2.5f, 0, 0}, {7, -1, 2, 1, 0, -0.2f}, at(276), {}, at(254), {polar(40, 90)}},
        {"b2p13 pair L", b2, 13, L, B, kEnemyBulletTalismanRed, 0, 4, 1, {3, 0, 0}, {7, -1, 2, 1, 0, -0.2f}, at(276), {}, at(261), {polar(40, 90)}},
        {"b2p13 aimed E", b2, 13, E, B, kEnemyBulletTalismanPurple, 121, 211, 1, {4, -0.1f, 1.5f}, {7, -1}, aim()},
        {"b2p13 aimed N", b2, 13, N, B, kEnemyBulletTalismanPurple, 121, 181, 1, {4, -0.1f, 1.8f}, {11, -1}, aim()},
        {"b2p13 aimed H", b2, 13, H, B, kEnemyBulletTalismanPurple, 121, 171, 1, {6, -0.2f, 2}, {15, -1}, aim()},
        {"b2p13 aimed L", b2, 13, L, B, kEnemyBulletTalismanPurple, 121, 151, 1, {6, -0.2f, 2.5f}, {15, -1}, aim()},
        // Phase 14: a shrinking circle of drawn tiny balls round the boss on its ellipse.
        {"b2p14 purple E", b2, 14, E, B, kEnemyBulletTinyBall2Purple, 0, 9, 3, {0.6f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b2p14 purple N", b2, 14, N, B, kEnemyBulletTinyBall2Purple, 0, 6, 3, {0.6f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b2p14 purple H", b2, 14, H, B, kEnemyBulletTinyBall2Purple, 0, 4, 3, {0.6f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b2p14 purple L", b2, 14, L, B, kEnemyBulletTinyBall2Purple, 0, 3, 3, {0.6f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b2p14 blue E", b2, 14, E, B, kEnemyBulletTinyBall2Blue, 0, 9, 15, {1, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b2p14 blue N", b2, 14, N, B, kEnemyBulletTinyBall2Blue, 0, 6, 15, {1, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b2p14 blue H", b2, 14, H, B, kEnemyBulletTinyBall2Blue, 0, 4, 15, {1, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b2p14 blue L", b2, 14, L, B, kEnemyBulletTinyBall2Blue, 0, 3, 15, {1, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},

        // Boss 3, phase 11: a widening spray of shell rings straight down; aimed bursts from 41.
        {"b3p11 spray E", b3, 11, E, B, kEnemyBulletShellBlue, 0, 6, 1, {2, 0, 0}, {3, -1, 5, 6}, at(270), {}, at(280.5f)},
        {"b3p11 spray N", b3, 11, N, B, kEnemyBulletShellBlue, 0, 4, 1, {2, 0, 0}, {3, -1, 7, 6}, at(270), {}, at(277)},
        {"b3p11 spray H", b3, 11, H, B, kEnemyBulletShellBlue, 0, 2, 1, {3.5f, 0, 0}, {3, -1, 10, 3}, at(270), {}, at(273.5f)},
        {"b3p11 spray L", b3, 11, L, B, kEnemyBulletShellBlue, 0, 2, 1, {4, 0, 0}, {3, -1, 15, 3}, at(270), {}, at(273.5f)},
        {"b3p11 aimed E", b3, 11, E, B, kEnemyBulletMidBallBlue, 41, 61, 1, {1.8f, 0, 0}, {3, 30, 1, 4, 0, -0.4f}, aim()},
        {"b3p11 aimed N", b3, 11, N, B, kEnemyBulletMidBallBlue, 41, 61, 1, {2, 0, 0}, {3, 30, 2, 4, 0, -0.4f}, aim()},
        {"b3p11 aimed H", b3, 11, H, B, kEnemyBulletMidBallBlue, 41, 61, 1, {2, 0, 0}, {5, 20, 2, 4, 0, -0.4f}, aim()},
        {"b3p11 aimed L", b3, 11, L, B, kEnemyBulletMidBallBlue, 41, 61, 1, {2, 0, 0}, {5, 20, 3, 4, 0, -0.4f}, aim()},
        // Phase 12: flame fans from the top corners in turn; an aimed ball from 121.
        {"b3p12 fans E", b3, 12, E, B, kEnemyBulletFlameBlue, 0, 54, 21, {1.5f, 0, 0}, {1, 0, 1, 3, 1, -0.1f}, drawn(), {2.4f, 0}, drawn(), {}},
        {"b3p12 fans N", b3, 12, N, B, kEnemyBulletFlameBlue, 0, 36, 21, {2, 0, 0}, {1, 0, 1, 3, 1, -0.1f}, drawn(), {2.4f, 0}, drawn(), {}},
        {"b3p12 fans H", b3, 12, H, B, kEnemyBulletFlameBlue, 0, 28, 28, {2.5f, 0, 0}, {1, 0, 1, 3, 1, -0.1f}, drawn(), {2.4f, 0}, drawn(), {}},
        {"b3p12 fans L", b3, 12, L, B, kEnemyBulletFlameBlue, 0, 20, 28, {2.5f, 0, 0}, {1, 0, 1, 3, 1, -0.1f}, drawn(), {2.4f, 0}, drawn(), {}},
        {"b3p12 ball E", b3, 12, E, B, kEnemyBulletMidBallBlue, 121, 421, 1, {1.8f, 0, 0}, {1, 0}, aim()},
        {"b3p12 ball N", b3, 12, N, B, kEnemyBulletMidBallBlue, 121, 361, 1, {1.8f, 0, 0}, {1, 0}, aim()},
        {"b3p12 ball H", b3, 12, H, B, kEnemyBulletMidBallBlue, 121, 301, 1, {1.8f, 0, 0}, {1, 0}, aim()},
        {"b3p12 ball L", b3, 12, L, B, kEnemyBulletMidBallBlue, 121, 301, 1, {1.8f, 0, 0}, {1, 0}, aim()},
        // Phase 13: layered spreads of shell rings mirrored about straight down; aimed bursts from 151.
        {"b3p13 spread E", b3, 13, E, B, kEnemyBulletShellBlue, 0, 50, 15, {2, 0, 0}, {3, -1, 4, 5, 1, 0}, at(270), {10, 0}, at(270)},
        {"b3p13 spread N", b3, 13, N, B, kEnemyBulletShellBlue, 0, 40, 19, {2, 0, 0}, {3, -1, 5, 3, 1, 0}, at(270), {8, 0}, at(270)},
        {"b3p13 spread H", b3, 13, H, B, kEnemyBulletShellBlue, 0, 40, 23, {2.5f, 0, 0}, {3, -1, 6, 3, 1, 0}, at(270), {6, 0}, at(270)},
        {"b3p13 spread L", b3, 13, L, B, kEnemyBulletShellBlue, 0, 40, 31, {3, 0, 0}, {3, -1, 8, 3, 1, 0}, at(270), {5, 0}, at(270)},
        {"b3p13 aimed E", b3, 13, E, B, kEnemyBulletMidBallBlue, 151, 351, 1, {1.8f, 0, 0}, {3, 30, 2, 4, 0, -0.4f}, aim()},
        {"b3p13 aimed N", b3, 13, N, B, kEnemyBulletMidBallBlue, 151, 351, 1, {1.8f, 0, 0}, {3, 30, 2, 4, 0, -0.4f}, aim()},
        {"b3p13 aimed H", b3, 13, H, B, kEnemyBulletMidBallBlue, 151, 351, 1, {1.8f, 0, 0}, {5, 20, 2, 4, 0, -0.4f}, aim()},
        {"b3p13 aimed L", b3, 13, L, B, kEnemyBulletMidBallBlue, 151, 351, 1, {1.8f, 0, 0}, {5, 20, 2, 4, 0, -0.4f}, aim()},
        // Phase 14: familiars 40 out along a drawn angle stepping by q, one per S frames in the first
        // 120 of every 250 (the first cycle's turning the other way, with parameter 0).
        {"b3p14 familiars E", b3, 14, E, Fm, 1040304, 0, 30, 1, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{X, X}}, {}, {91, 270, drawn()}, 1, 0, {2000, 10000, 300, 0, 0, kEnemyBulletOrb2}},
        {"b3p14 familiars N", b3, 14, N, Fm, 1040304, 0, 20, 1, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{X, X}}, {}, {101, 260, drawn()}, 1, 0, {2000, 10000, 300, 0, 0, kEnemyBulletOrb2}},
        {"b3p14 familiars H", b3, 14, H, Fm, 1040304, 0, 10, 1, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{X, X}}, {}, {111, 250, drawn()}, 1, 0, {2000, 10000, 300, 0, 0, kEnemyBulletOrb2}},
        {"b3p14 familiars L", b3, 14, L, Fm, 1040304, 0, 10, 1, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{X, X}}, {}, {111, 250, drawn()}, 1, 0, {2000, 10000, 300, 0, 0, kEnemyBulletOrb2}},
        // Phase 15: flame streams from a drawn source above the top; aimed spreads from 161.
        {"b3p15 flames E", b3, 15, E, B, kEnemyBulletFlameBlue, 0, 300, 16, {2, 0, 0}, {1, 0, 20, 10}, at(180), {22.5f, 0}, at(180), {}},
        {"b3p15 flames N", b3, 15, N, B, kEnemyBulletFlameBlue, 0, 220, 20, {2, 0, 0}, {1, 0, 20, 10}, at(180), {18, 0}, at(180), {}},
        {"b3p15 flames H", b3, 15, H, B, kEnemyBulletFlameBlue, 0, 180, 24, {2, 0, 0}, {1, 0, 20, 10}, at(180), {15, 0}, at(180), {}},
        {"b3p15 flames L", b3, 15, L, B, kEnemyBulletFlameBlue, 0, 150, 30, {2, 0, 0}, {1, 0, 20, 10}, at(180), {12, 0}, at(180), {}},
        {"b3p15 aimed E", b3, 15, E, B, kEnemyBulletMidBallGreen, 161, 561, 1, {1.8f, 0, 0}, {5, 15, 3, 4, 0, -0.35f}, aim()},
        {"b3p15 aimed N", b3, 15, N, B, kEnemyBulletMidBallGreen, 161, 461, 1, {2, 0, 0}, {5, 15, 3, 4, 0, -0.35f}, aim()},
        {"b3p15 aimed H", b3, 15, H, B, kEnemyBulletMidBallGreen, 161, 411, 1, {2.2f, 0, 0}, {5, 15, 4, 4, 0, -0.35f}, aim()},
        {"b3p15 aimed L", b3, 15, L, B, kEnemyBulletMidBallGreen, 161, 361, 1, {2.5f, 0, 0}, {5, 15, 5, 4, 0, -0.35f}, aim()},
    };
}

// Runs once for each row, with the check inherited from the fixture and no numbers of its own, so
// a new phase or level needs only a new row. The fixture alias fixes setBossBullet14 as the body
// for the whole suite, and the boss kind and phase in the row select the branch inside it; a boss
// driven by another body needs its own alias and table. Rows are separate cases, so a wrong number
// in one does not keep the others from running.
TEST_P(Stage04VolleyTest, FirstVolleysHaveThePhaseNumbers) { expectFirstVolleys(); }

// ValuesIn copies the elements out of the vector that rows() returns, so the temporary may die
// once the generator is made. The last argument supplies the case names. GoogleTest accepts only
// letters, digits and underscores there and stops on a duplicate, so a label with spaces, such as
// "b7p12 rows E", cannot serve as a name unchanged. Keep the labels distinct when adding rows:
// b7p12 needs "rows" and "balls" because both weapons share the boss, phase and level. A single
// case can be picked with a filter that starts with Stage4/Stage04VolleyTest.
INSTANTIATE_TEST_SUITE_P(Stage4, Stage04VolleyTest, ::testing::ValuesIn(rows()), rowName);

}  // namespace
