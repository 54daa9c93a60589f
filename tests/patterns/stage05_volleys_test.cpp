// The first volleys of the stage-5 boss phases at every level, as numbers:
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

using Stage05VolleyTest = VolleyTest<&Enemy::setBossBullet15>;

// Builds the table by value, one Row for each stream of shots at one level. A phase that fires
// several patterns has a row per pattern under the same boss, phase and level, told apart by shot
// type or kind: "b6p13 hail E" starts at frame 0 and repeats at 18, "b6p13 aimed E" starts at 100
// and repeats at 300. The label is typed apart from the columns, so copying a row to another level
// means changing both. Where the kind is -1, a list near the end of the row names the kind
// instead, as in phases that change colour between bursts or periods.
std::vector<Row> rows() {
    // Short names for the boss kinds, local to this function, so they hide any same-named
    // identifier that the using-directives bring in. Phase numbers start again at 11 for each
    // boss, so a phase means nothing without its boss: b1 and b2 run from 11 to 14, b3 and b4 to
    // 15, b5, b6 and b7 to 17. The rows are grouped by boss in the order 6, 7, 4, 5, 1, 2, 3, and
    // each becomes a separate test, so regrouping them changes no expectation.
    const int b1 = kEnemyBossS05B1, b2 = kEnemyBossS05B2, b3 = kEnemyBossS05B3, b4 = kEnemyBossS05B4, b5 = kEnemyBossS05B5, b6 = kEnemyBossS05B6, b7 = kEnemyBossS05B7;
    // Columns are positional, so an empty {} in mid-row keeps later values in place. Angle steps
    // can be checked by hand: 10 records 36 apart close a circle, and the 7.5 in "b7p11 L" is half
    // the 15-degree spacing of a 24-way ring, so its two rings interleave. The pair of frames near
    // a row's end marks a pause: "b3p12 E" fires every 15 frames up to 75, is quiet from 76 and
    // resumes at 150. In "b3p11 arc E", frames 0 to 44 in steps of 4 give the twelve familiars,
    // then 45 opens the pause and 252 ends it.
    return {
        // Boss 6, phase 11: hail rings round the boss on growing radii, blue in the first burst.
        {"b6p11 E", b6, 11, E, B, -1, 0, 18, 20, {0, 0.02f, 1.5f}, {1, 0}, drawn(), {18, 0}, drawn(), {}, {kEnemyBulletHailBlue}},
        {"b6p11 N", b6, 11, N, B, -1, 0, 12, 30, {0, 0.03f, 2}, {1, 0}, drawn(), {12, 0}, drawn(), {}, {kEnemyBulletHailBlue}},
        {"b6p11 H", b6, 11, H, B, -1, 0, 9, 48, {0, 0.04f, 2.5f}, {1, 0}, drawn(), {15, 0}, drawn(), {}, {kEnemyBulletHailBlue}},
        {"b6p11 L", b6, 11, L, B, -1, 0, 6, 60, {0, 0.05f, 3}, {1, 0}, drawn(), {12, 0}, drawn(), {}, {kEnemyBulletHailBlue}},
        // Phase 12: a rolling wheel of rice drawn step by step from a drawn point near the top.
        {"b6p12 E", b6, 12, E, B, kEnemyBulletRiceRed, 0, 300, 1000, {0, 0, 0}, {1, 0}, drawn(), {72, 0}, drawn(), {}},
        {"b6p12 N", b6, 12, N, B, kEnemyBulletRiceRed, 0, 200, 1200, {0, 0, 0}, {1, 0}, drawn(), {60, 0}, drawn(), {}},
        {"b6p12 H", b6, 12, H, B, kEnemyBulletRiceRed, 0, 150, 1600, {0, 0, 0}, {1, 0}, drawn(), {45, 0}, drawn(), {}},
        {"b6p12 L", b6, 12, L, B, kEnemyBulletRiceRed, 0, 100, 1600, {0, 0, 0}, {1, 0}, drawn(), {45, 0}, drawn(), {}},
        // Phase 13: blue hail ring bursts; aimed ring groups beside the boss from 100.
        {"b6p13 hail E", b6, 13, E, B, kEnemyBulletHailBlue, 0, 18, 10, {0, 0.02f, 1.2f}, {1, 0}, drawn(), {36, 0}, drawn(), {}},
        {"b6p13 hail N", b6, 13, N, B, kEnemyBulletHailBlue, 0, 12, 15, {0, 0.02f, 1.8f}, {1, 0}, drawn(), {24, 0}, drawn(), {}},
        {"b6p13 hail H", b6, 13, H, B, kEnemyBulletHailBlue, 0, 9, 24, {0, 0.02f, 2}, {1, 0}, drawn(), {15, 0}, drawn(), {}},
        {"b6p13 hail L", b6, 13, L, B, kEnemyBulletHailBlue, 0, 6, 30, {0, 0.02f, 2.5f}, {1, 0}, drawn(), {12, 0}, drawn(), {}},
        {"b6p13 aimed E", b6, 13, E, B, kEnemyBulletRingBlue, 100, 300, 2, {2, 0, 0}, {8, -1, 8, 2, 0, -0.2f}, drawn(), {}, drawn(), {}},
        {"b6p13 aimed N", b6, 13, N, B, kEnemyBulletRingBlue, 100, 300, 4, {3, 0, 0}, {8, -1, 8, 2, 0, -0.3f}, drawn(), {}, drawn(), {}},
        {"b6p13 aimed H", b6, 13, H, B, kEnemyBulletRingBlue, 100, 300, 6, {4, 0, 0}, {8, -1, 8, 2, 0, -0.3f}, drawn(), {}, drawn(), {}},
        {"b6p13 aimed L", b6, 13, L, B, kEnemyBulletRingBlue, 100, 300, 8, {5, 0, 0}, {8, -1, 8, 2, 0, -0.3f}, drawn(), {}, drawn(), {}},
        // Phase 14: interleaved walls from both edges every 6; a slow aimed shot from 61.
        {"b6p14 walls E", b6, 14, E, B, kEnemyBulletRice2Red, 0, 6, 8, {3.6f, -0.036f, -3.6f}, {1, 0}, at(180), {0, 0}, at(180), {{370, 480}, {370, 370}, {370, 260}, {370, 150}, {-50, 425}}},
        {"b6p14 walls N", b6, 14, N, B, kEnemyBulletRice2Red, 0, 6, 8, {3.6f, -0.036f, -3.6f}, {1, 0}, at(180), {0, 0}, at(180), {{360, 480}, {360, 370}, {360, 260}, {360, 150}, {-60, 425}}},
        {"b6p14 walls H", b6, 14, H, B, kEnemyBulletRice2Red, 0, 6, 8, {3.6f, -0.036f, -3.6f}, {1, 0}, at(180), {0, 0}, at(180), {{355, 480}, {355, 370}, {355, 260}, {355, 150}, {-35, 425}}},
        {"b6p14 walls L", b6, 14, L, B, kEnemyBulletRice2Red, 0, 6, 8, {3.6f, -0.036f, -3.6f}, {1, 0}, at(180), {0, 0}, at(180), {{350, 480}, {350, 370}, {350, 260}, {350, 150}, {-30, 425}}},
        {"b6p14 aimed E", b6, 14, E, B, kEnemyBulletMidBallRed, 61, 161, 1, {1.5f, 0, 0}, {1, 0}, aim()},
        {"b6p14 aimed N", b6, 14, N, B, kEnemyBulletBigBallRed, 61, 141, 1, {1.6f, 0, 0}, {1, 0}, aim()},
        {"b6p14 aimed H", b6, 14, H, B, kEnemyBulletMidBallRed, 61, 121, 1, {1.8f, 0, 0}, {1, 0}, aim()},
        {"b6p14 aimed L", b6, 14, L, B, kEnemyBulletMidBallRed, 61, 161, 1, {2, 0, 0}, {1, 0}, aim()},
        // Phase 15: twelve points on a widening circle, each firing a small even fan.
        {"b6p15 E", b6, 15, E, B, kEnemyBulletRingBlue, 0, 20, 12, {1.5f, 0, 0}, {2, -1}, drawn(), {30, 0}, drawn(), {}},
        {"b6p15 N", b6, 15, N, B, kEnemyBulletRingBlue, 0, 20, 12, {2, 0, 0}, {3, -1}, drawn(), {30, 0}, drawn(), {}},
        {"b6p15 H", b6, 15, H, B, kEnemyBulletRingBlue, 0, 20, 12, {2.5f, 0, 0}, {5, -1}, drawn(), {30, 0}, drawn(), {}},
        {"b6p15 L", b6, 15, L, B, kEnemyBulletRingBlue, 0, 20, 12, {3, 0, 0}, {7, -1}, drawn(), {30, 0}, drawn(), {}},
        // Phase 16: two opposed arcs of rice sweeping across, slow drawn ones and a fast line.
        {"b6p16 E", b6, 16, E, B, kEnemyBulletRiceRed, 0, 6, 34, {X, 0, 0}, {1, 0}, at(135), {0, X}, at(135), {}},
        {"b6p16 N", b6, 16, N, B, kEnemyBulletRiceRed, 0, 6, 36, {X, 0, 0}, {1, 0}, at(135), {0, X}, at(135), {}},
        {"b6p16 H", b6, 16, H, B, kEnemyBulletRiceRed, 0, 6, 42, {X, 0, 0}, {1, 0}, at(135), {0, X}, at(135), {}},
        {"b6p16 L", b6, 16, L, B, kEnemyBulletRiceRed, 0, 6, 46, {X, 0, 0}, {1, 0}, at(135), {0, X}, at(135), {}},
        // Phase 17: drawn rings of braking white flames 20 out; tiny rings from 1.
        {"b6p17 flames E", b6, 17, E, B, kEnemyBulletFlameWhite, 0, 36, 10, {3, -0.05f, 0}, {1, 0}, drawn(), {36, 0}, drawn(), {}},
        {"b6p17 flames N", b6, 17, N, B, kEnemyBulletFlameWhite, 0, 24, 15, {3, -0.05f, 0}, {1, 0}, drawn(), {24, 0}, drawn(), {}},
        {"b6p17 flames H", b6, 17, H, B, kEnemyBulletFlameWhite, 0, 18, 24, {3, -0.05f, 0}, {1, 0}, drawn(), {15, 0}, drawn(), {}},
        {"b6p17 flames L", b6, 17, L, B, kEnemyBulletFlameWhite, 0, 12, 30, {3, -0.05f, 0}, {1, 0}, drawn(), {12, 0}, drawn(), {}},
        {"b6p17 tiny E", b6, 17, E, B, kEnemyBulletTinyBall2Red, 1, 19, 1, {1, 0, 0}, {8, -1}, drawn()},
        {"b6p17 tiny N", b6, 17, N, B, kEnemyBulletTinyBall2Red, 1, 13, 1, {1.2f, 0, 0}, {10, -1}, drawn()},
        {"b6p17 tiny H", b6, 17, H, B, kEnemyBulletTinyBall2Red, 1, 10, 1, {1.8f, 0, 0}, {18, -1}, drawn()},
        {"b6p17 tiny L", b6, 17, L, B, kEnemyBulletTinyBall2Red, 1, 7, 1, {2, 0, 0}, {20, -1}, drawn()},

        // Boss 7, phase 11: spokes of yellow rings in the period's drawn direction.
        {"b7p11 E", b7, 11, E, B, kEnemyBulletMidBallYellow, 0, 12, 1, {1, 0.05f, 3}, {16, -1}, drawn()},
        {"b7p11 N", b7, 11, N, B, kEnemyBulletMidBallYellow, 0, 8, 1, {1.5f, 0.05f, 4}, {24, -1}, drawn()},
        {"b7p11 H", b7, 11, H, B, kEnemyBulletMidBallYellow, 0, 6, 1, {2, 0.1f, 5}, {30, -1}, drawn()},
        {"b7p11 L", b7, 11, L, B, kEnemyBulletMidBallYellow, 0, 4, 2, {2, 0.1f, 6}, {24, -1}, drawn(), {7.5f, 0}},
        // Phase 12: six suns 80 out that drift and curve; drawn braking red rings from 1.
        {"b7p12 suns E", b7, 12, E, B, kEnemyBulletSun, 0, 400, 6, {0.2f, 0, 0}, {1, -1}, drawn(), {60, 0}, drawn(), {}},
        {"b7p12 suns N", b7, 12, N, B, kEnemyBulletSun, 0, 300, 6, {0.2f, 0, 0}, {1, -1}, drawn(), {60, 0}, drawn(), {}},
        {"b7p12 suns H", b7, 12, H, B, kEnemyBulletSun, 0, 180, 6, {0.2f, 0, 0}, {1, -1}, drawn(), {60, 0}, drawn(), {}},
        {"b7p12 suns L", b7, 12, L, B, kEnemyBulletSun, 0, 140, 6, {0.2f, 0, 0}, {1, -1}, drawn(), {60, 0}, drawn(), {}},
        {"b7p12 rings E", b7, 12, E, B, kEnemyBulletMidBallRed, 1, 61, 1, {4, -0.1f, 1.2f}, {8, -1}, drawn()},
        {"b7p12 rings N", b7, 12, N, B, kEnemyBulletMidBallRed, 1, 41, 1, {4, -0.1f, 1.5f}, {12, -1}, drawn()},
        {"b7p12 rings H", b7, 12, H, B, kEnemyBulletMidBallRed, 1, 31, 1, {6, -0.2f, 1.8f}, {20, -1}, drawn()},
        {"b7p12 rings L", b7, 12, L, B, kEnemyBulletMidBallRed, 1, 21, 1, {6, -0.2f, 2}, {24, -1}, drawn()},
        // Phase 13: rings braiding between 90 and B, creeping by c per ring.
        {"b7p13 E", b7, 13, E, B, kEnemyBulletMidBallYellow, 0, 12, 1, {1, 0.1f, 3}, {8, -1}, at(90), {}, at(111.3f)},
        {"b7p13 N", b7, 13, N, B, kEnemyBulletMidBallYellow, 0, 8, 1, {2, 0.1f, 4}, {12, -1}, at(90), {}, at(103.8f)},
        {"b7p13 H", b7, 13, H, B, kEnemyBulletMidBallYellow, 0, 6, 1, {3, 0.2f, 6}, {15, -1}, at(90), {}, at(99.2f)},
        {"b7p13 L", b7, 13, L, B, kEnemyBulletMidBallYellow, 0, 4, 1, {3, 0.2f, 6}, {18, -1}, at(90), {}, at(99.5f)},
        // Phase 14: suns in a cross (a hexagon at Hard and Lunatic); drawn blue rings from 1 and 3.
        {"b7p14 suns E", b7, 14, E, B, kEnemyBulletSun, 0, 500, 4, {5, -0.05f, 0}, {1, 0}, at(45), {90, 0}, at(45)},
        {"b7p14 suns N", b7, 14, N, B, kEnemyBulletSun, 0, 500, 4, {5, -0.05f, 0}, {1, 0}, at(45), {90, 0}, at(45)},
        {"b7p14 suns H", b7, 14, H, B, kEnemyBulletSun, 0, 400, 6, {5, -0.05f, 0}, {1, 0}, at(0), {60, 0}, at(0)},
        {"b7p14 suns L", b7, 14, L, B, kEnemyBulletSun, 0, 400, 6, {5, -0.05f, 0}, {1, 0}, at(0), {60, 0}, at(0)},
        {"b7p14 rings E", b7, 14, E, B, kEnemyBulletSmallBallBlue, 1, 3, 1, {4, -0.1f, 0.8f}, {8, -1}, drawn()},
        {"b7p14 rings N", b7, 14, N, B, kEnemyBulletSmallBallBlue, 1, 3, 1, {4, -0.1f, 1}, {12, -1}, drawn()},
        {"b7p14 rings H", b7, 14, H, B, kEnemyBulletSmallBallBlue, 1, 3, 1, {4, -0.1f, 1.4f}, {18, -1}, drawn()},
        {"b7p14 rings L", b7, 14, L, B, kEnemyBulletSmallBallBlue, 1, 3, 1, {4, -0.1f, 1.6f}, {24, -1}, drawn()},
        // Phase 15: interleaved curving ring pairs at -4.
        {"b7p15 E", b7, 15, E, B, kEnemyBulletMidBallYellow, 0, 12, 2, {1, 0.05f, 2}, {8, -1}, at(-4), {22.5f, 0}, at(-4)},
        {"b7p15 N", b7, 15, N, B, kEnemyBulletMidBallYellow, 0, 8, 2, {1, 0.1f, 4}, {12, -1}, at(-4), {15, 0}, at(-4)},
        {"b7p15 H", b7, 15, H, B, kEnemyBulletMidBallYellow, 0, 5, 2, {2, 0.1f, 4.5f}, {20, -1}, at(-4), {9, 0}, at(-4)},
        {"b7p15 L", b7, 15, L, B, kEnemyBulletMidBallYellow, 0, 4, 2, {2, 0.1f, 5}, {24, -1}, at(-4), {7.5f, 0}, at(-4)},
        // Phase 16: three turning beams 50 out; slow suns through the boss along the aim from 151.
        {"b7p16 beams E", b7, 16, E, Bm, kEnemyBeamYellow, 0, 30, 3, {0, 0, 0}, {1, 0}, at(90), {120, 0}, at(108), {polar(50, 90), polar(50, 210)}},
        {"b7p16 beams N", b7, 16, N, Bm, kEnemyBeamYellow, 0, 20, 3, {0, 0, 0}, {1, 0}, at(90), {120, 0}, at(101), {polar(50, 90), polar(50, 210)}},
        {"b7p16 beams H", b7, 16, H, Bm, kEnemyBeamYellow, 0, 14, 3, {0, 0, 0}, {1, 0}, at(90), {120, 0}, at(98), {polar(50, 90), polar(50, 210)}},
        {"b7p16 beams L", b7, 16, L, Bm, kEnemyBeamYellow, 0, 10, 3, {0, 0, 0}, {1, 0}, at(90), {120, 0}, at(96), {polar(50, 90), polar(50, 210)}},
        {"b7p16 suns E", b7, 16, E, B, kEnemyBulletSun, 151, 751, 2, {0.6f, 0, 0}, {1, 0}, aim(), {180, 0}, aim(), {polar(-40, shipAim())}},
        {"b7p16 suns N", b7, 16, N, B, kEnemyBulletSun, 151, 751, 2, {0.6f, 0, 0}, {1, 0}, aim(), {180, 0}, aim(), {polar(-40, shipAim())}},
        {"b7p16 suns H", b7, 16, H, B, kEnemyBulletSun, 151, 651, 4, {0.6f, 0, 0}, {1, 0}, aim(), {90, 0}, aim(), {polar(-40, shipAim())}},
        {"b7p16 suns L", b7, 16, L, B, kEnemyBulletSun, 151, 551, 4, {0.6f, 0, 0}, {1, 0}, aim(), {90, 0}, aim(), {polar(-40, shipAim())}},
        // Phase 17: the rising small sun at 0, then the giant sun above the top at 120.
        {"b7p17 suns E", b7, 17, E, B, kEnemyBulletSun, 0, 120, 1, {1.5f, 0, 0}, {1, 0}, at(90), {}, at(270)},
        {"b7p17 suns N", b7, 17, N, B, kEnemyBulletSun, 0, 120, 1, {1.5f, 0, 0}, {1, 0}, at(90), {}, at(270)},
        {"b7p17 suns H", b7, 17, H, B, kEnemyBulletSun, 0, 120, 1, {1.5f, 0, 0}, {1, 0}, at(90), {}, at(270)},
        {"b7p17 suns L", b7, 17, L, B, kEnemyBulletSun, 0, 120, 1, {1.5f, 0, 0}, {1, 0}, at(90), {}, at(270)},

        // Boss 4, phase 11: triple spirals of red and blue rice widening from radius 10;
        // big-ball triple rings from straight up from 1.
        {"b4p11 spiral E", b4, 11, E, B, kEnemyBulletRiceRed, 0, 3, 3, {4, -0.1f, 1}, {1, 0}, at(90), {120, 0}, at(88.7f), {polar(10, 90), polar(10, 210), polar(10, 330)}},
        {"b4p11 spiral N", b4, 11, N, B, kEnemyBulletRiceRed, 0, 2, 3, {4, -0.1f, 1.2f}, {1, 0}, at(90), {120, 0}, at(88.8f), {polar(10, 90), polar(10, 210)}},
        {"b4p11 spiral H", b4, 11, H, B, kEnemyBulletRiceRed, 0, 2, 3, {5, -0.2f, 1.8f}, {1, 0}, at(90), {120, 0}, at(88.8f), {polar(10, 90), polar(10, 210)}},
        {"b4p11 spiral L", b4, 11, L, B, kEnemyBulletRiceRed, 0, 1, 3, {6, -0.2f, 2}, {1, 0}, at(90), {120, 0}, at(88.9f), {polar(10, 90), polar(10, 210)}},
        {"b4p11 blue E", b4, 11, E, B, kEnemyBulletRiceBlue, 0, 3, 3, {4, -0.1f, 1}, {1, 0}, at(90), {120, 0}, at(91.3f), {polar(10, 90)}},
        {"b4p11 pairs E", b4, 11, E, B, kEnemyBulletBigBallBlue, 1, 31, 1, {4, -0.1f, 0.8f}, {3, -1}, at(90), {}, at(144)},
        {"b4p11 pairs N", b4, 11, N, B, kEnemyBulletBigBallBlue, 1, 21, 1, {4, -0.1f, 0.9f}, {3, -1}, at(90), {}, at(126)},
        {"b4p11 pairs H", b4, 11, H, B, kEnemyBulletBigBallBlue, 1, 21, 1, {5, -0.2f, 1}, {3, -1}, at(90), {}, at(126)},
        {"b4p11 pairs L", b4, 11, L, B, kEnemyBulletBigBallBlue, 1, 11, 1, {5, -0.2f, 1.2f}, {3, -1}, at(90), {}, at(108)},
        // Phase 12: purple flames from drawn points along the top.
        {"b4p12 E", b4, 12, E, B, kEnemyBulletFlamePurple, 0, 30, 2, {4, -0.1f, X}, {1, 0}, at(270), {0, X}, at(270), {}},
        {"b4p12 N", b4, 12, N, B, kEnemyBulletFlamePurple, 0, 20, 3, {4, -0.1f, X}, {1, 0}, at(270), {0, X}, at(270), {}},
        {"b4p12 H", b4, 12, H, B, kEnemyBulletFlamePurple, 0, 15, 4, {6, -0.2f, X}, {1, 0}, at(270), {0, X}, at(270), {}},
        {"b4p12 L", b4, 12, L, B, kEnemyBulletFlamePurple, 0, 10, 6, {6, -0.2f, X}, {1, 0}, at(270), {0, X}, at(270), {}},
        // Phase 13: the widening spirals and the big-ball pairs of phase 11.
        {"b4p13 spiral E", b4, 13, E, B, kEnemyBulletRiceRed, 0, 3, 3, {4, -0.1f, 1}, {1, 0}, at(90), {120, 0}, at(88.7f), {polar(10, 90), polar(10, 210)}},
        {"b4p13 spiral N", b4, 13, N, B, kEnemyBulletRiceRed, 0, 2, 3, {4, -0.1f, 1.2f}, {1, 0}, at(90), {120, 0}, at(88.8f), {polar(10, 90)}},
        {"b4p13 spiral H", b4, 13, H, B, kEnemyBulletRiceRed, 0, 2, 3, {5, -0.2f, 1.5f}, {1, 0}, at(90), {120, 0}, at(88.8f), {polar(10, 90)}},
        {"b4p13 spiral L", b4, 13, L, B, kEnemyBulletRiceRed, 0, 1, 3, {6, -0.2f, 2}, {1, 0}, at(90), {120, 0}, at(88.9f), {polar(10, 90)}},
        {"b4p13 pairs E", b4, 13, E, B, kEnemyBulletBigBallBlue, 1, 31, 1, {4, -0.1f, 0.6f}, {3, -1}, at(90), {}, at(144)},
        {"b4p13 pairs N", b4, 13, N, B, kEnemyBulletBigBallBlue, 1, 21, 1, {4, -0.1f, 0.8f}, {3, -1}, at(90), {}, at(126)},
        {"b4p13 pairs H", b4, 13, H, B, kEnemyBulletBigBallBlue, 1, 21, 1, {5, -0.2f, 1}, {3, -1}, at(90), {}, at(126)},
        {"b4p13 pairs L", b4, 13, L, B, kEnemyBulletBigBallBlue, 1, 11, 1, {5, -0.2f, 1.2f}, {3, -1}, at(90), {}, at(108)},
        // Phase 14: drawn flowers of curving notes 30 out, green first.
        {"b4p14 E", b4, 14, E, B, -1, 0, 36, 5, {3, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletNoteGreen}},
        {"b4p14 N", b4, 14, N, B, -1, 0, 22, 8, {3, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletNoteGreen}},
        {"b4p14 H", b4, 14, H, B, -1, 0, 18, 10, {3, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletNoteGreen}},
        {"b4p14 L", b4, 14, L, B, -1, 0, 12, 12, {3, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletNoteGreen}},
        // Phase 15: pink clusters from 90, two groups about straight up.
        {"b4p15 E", b4, 15, E, B, kEnemyBulletRicePink, 90, 108, 6, {0.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b4p15 N", b4, 15, N, B, kEnemyBulletRicePink, 90, 102, 10, {0.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b4p15 H", b4, 15, H, B, kEnemyBulletRicePink, 90, 98, 14, {0.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b4p15 L", b4, 15, L, B, kEnemyBulletRicePink, 90, 96, 18, {0.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},

        // Boss 5, phase 11: rings along a line stepping out from the boss, green in odd periods.
        {"b5p11 E", b5, 11, E, B, -1, 0, 12, 1, {1.5f, 0, 0}, {15, -1}, at(270), {}, at(210), {{160, 340}}, {kEnemyBulletRiceGreen}},
        {"b5p11 N", b5, 11, N, B, -1, 0, 8, 1, {2.2f, 0, 0}, {20, -1}, at(270), {}, at(230), {{160, 340}}, {kEnemyBulletRiceGreen}},
        {"b5p11 H", b5, 11, H, B, -1, 0, 6, 1, {2.8f, 0, 0}, {24, -1}, at(270), {}, at(250), {{160, 340}}, {kEnemyBulletRiceGreen}},
        {"b5p11 L", b5, 11, L, B, -1, 0, 4, 1, {3, 0, 0}, {30, -1}, at(270), {}, at(250), {{160, 340}}, {kEnemyBulletRiceGreen}},
        // Phase 12: hearts where the ship's diagonals meet the field's edges; kunai from the edges in turn.
        {"b5p12 hearts E", b5, 12, E, B, kEnemyBulletHeartGreen, 0, 300, 4, {0.6f, 0, 0}, {3, 50, 2, 40}, at(180), {}, at(180), {{320, 280}, {0, 160}, {80, 40}, {120, 40}}},
        {"b5p12 hearts N", b5, 12, N, B, kEnemyBulletHeartGreen, 0, 200, 4, {0.6f, 0, 0}, {3, 40, 2, 40}, at(180), {}, at(180), {{320, 280}, {0, 160}, {80, 40}, {120, 40}}},
        {"b5p12 hearts H", b5, 12, H, B, kEnemyBulletHeartGreen, 0, 180, 4, {0.6f, 0, 0}, {5, 30, 2, 40}, at(180), {}, at(180), {{320, 280}, {0, 160}, {80, 40}, {120, 40}}},
        {"b5p12 hearts L", b5, 12, L, B, kEnemyBulletHeartGreen, 0, 160, 4, {0.6f, 0, 0}, {5, 30, 2, 40}, at(180), {}, at(180), {{320, 280}, {0, 160}, {80, 40}, {120, 40}}},
        {"b5p12 kunai E", b5, 12, E, B, kEnemyBulletKunaiPurple, 1, 13, 2, {0.6f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{320, X}, {320, X}}},
        {"b5p12 kunai N", b5, 12, N, B, kEnemyBulletKunaiPurple, 1, 8, 2, {0.6f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{320, X}, {320, X}}},
        {"b5p12 kunai H", b5, 12, H, B, kEnemyBulletKunaiPurple, 1, 4, 2, {0.6f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{320, X}, {320, X}}},
        {"b5p12 kunai L", b5, 12, L, B, kEnemyBulletKunaiPurple, 1, 3, 2, {0.6f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{320, X}, {320, X}}},
        // Phase 13: rice rings from straight up turning by -Q, five quick volleys each.
        {"b5p13 E", b5, 13, E, B, kEnemyBulletRiceRed, 0, 45, 1, {1.5f, 0, 0}, {8, -1, 5, 1, -2, 0.1f}, at(90), {}, at(63)},
        {"b5p13 N", b5, 13, N, B, kEnemyBulletRiceRed, 0, 30, 1, {2, 0, 0}, {10, -1, 5, 1, -1, 0.1f}, at(90), {}, at(73)},
        {"b5p13 H", b5, 13, H, B, kEnemyBulletRiceRed, 0, 20, 1, {3, 0, 0}, {12, -1, 5, 1, -1, 0.3f}, at(90), {}, at(77)},
        {"b5p13 L", b5, 13, L, B, kEnemyBulletRiceRed, 0, 15, 1, {3.5f, 0, 0}, {15, -1, 5, 1, -1, 0.3f}, at(90), {}, at(81)},
        // Phase 14: drawn rings of zigzagging hearts, red first.
        {"b5p14 E", b5, 14, E, B, -1, 0, 90, 10, {2, 0, 0, 2.4f}, {1, 0}, drawn(), {36, 0}, drawn(), {{-1, -1}}, {kEnemyBulletHeartRed}},
        {"b5p14 N", b5, 14, N, B, -1, 0, 60, 20, {2, 0, 0, 2.4f}, {1, 0}, drawn(), {24, 0}, drawn(), {{-1, -1}}, {kEnemyBulletHeartRed}},
        {"b5p14 H", b5, 14, H, B, -1, 0, 45, 24, {2, 0, 0, 2.4f}, {1, 0}, drawn(), {15, 0}, drawn(), {{-1, -1}}, {kEnemyBulletHeartRed}},
        {"b5p14 L", b5, 14, L, B, -1, 0, 30, 30, {2, 0, 0, 2.4f}, {1, 0}, drawn(), {12, 0}, drawn(), {{-1, -1}}, {kEnemyBulletHeartRed}},
        // Phase 15: bean rings from straight up turning by +Q.
        {"b5p15 E", b5, 15, E, B, kEnemyBulletBeanPurple, 0, 60, 1, {1.5f, 0, 0}, {6, -1, 6, 1, 3, 0.05f}, at(90), {}, at(129)},
        {"b5p15 N", b5, 15, N, B, kEnemyBulletBeanPurple, 0, 40, 1, {2, 0, 0}, {8, -1, 8, 1, 3, 0.05f}, at(90), {}, at(114)},
        {"b5p15 H", b5, 15, H, B, kEnemyBulletBeanPurple, 0, 30, 1, {2.5f, 0, 0}, {12, -1, 9, 1, 1, 0.05f}, at(90), {}, at(110)},
        {"b5p15 L", b5, 15, L, B, kEnemyBulletBeanPurple, 0, 20, 1, {3, 0, 0}, {15, -1, 10, 1, 1, 0.05f}, at(90), {}, at(103)},
        // Phase 16: curling heart ring pairs every 20; ring triplets 10 out from 1.
        {"b5p16 hearts E", b5, 16, E, B, kEnemyBulletHeartGreen, 0, 20, 2, {1.5f, 0, 0}, {9, -1}, drawn(), {0, 0}},
        {"b5p16 hearts N", b5, 16, N, B, kEnemyBulletHeartGreen, 0, 20, 2, {1.5f, 0, 0}, {12, -1}, drawn(), {0, 0}},
        {"b5p16 hearts H", b5, 16, H, B, kEnemyBulletHeartGreen, 0, 20, 2, {1.5f, 0, 0}, {15, -1}, drawn(), {0, 0}},
        {"b5p16 hearts L", b5, 16, L, B, kEnemyBulletHeartGreen, 0, 20, 2, {1.5f, 0, 0}, {18, -1}, drawn(), {0, 0}},
        {"b5p16 triplets E", b5, 16, E, B, kEnemyBulletRingBlue, 1, 19, 3, {X, 0, 0}, {1, 0}, drawn(), {120, X}, drawn(), {}},
        {"b5p16 triplets N", b5, 16, N, B, kEnemyBulletRingBlue, 1, 13, 4, {X, 0, 0}, {1, 0}, drawn(), {90, X}, drawn(), {}},
        {"b5p16 triplets H", b5, 16, H, B, kEnemyBulletRingBlue, 1, 10, 5, {X, 0, 0}, {1, 0}, drawn(), {72, X}, drawn(), {}},
        {"b5p16 triplets L", b5, 16, L, B, kEnemyBulletRingBlue, 1, 7, 6, {X, 0, 0}, {1, 0}, drawn(), {60, X}, drawn(), {}},
        // Phase 17: rings of roses and small balls 20 out, red roses first.
        {"b5p17 E", b5, 17, E, B, -1, 0, 120, 30, {1.2f, 0, 0}, {1, 0}, drawn(), {12, 0}, drawn(), {}, {kEnemyBulletSmallBallRed}},
        {"b5p17 N", b5, 17, N, B, -1, 0, 80, 40, {1.2f, 0, 0}, {1, 0}, drawn(), {9, 0}, drawn(), {}, {kEnemyBulletSmallBallRed}},
        {"b5p17 H", b5, 17, H, B, -1, 0, 60, 45, {1.2f, 0, 0}, {1, 0}, drawn(), {8, 0}, drawn(), {}, {kEnemyBulletSmallBallRed}},
        {"b5p17 L", b5, 17, L, B, -1, 0, 50, 45, {1.2f, 0, 0}, {1, 0}, drawn(), {8, 0}, drawn(), {}, {kEnemyBulletSmallBallRed}},

        // Boss 1, phase 11: a turning spiral of small rings from 90; the odd bursts stop and turn red.
        {"b1p11 E", b1, 11, E, B, kEnemyBulletSmallBallBlue, 0, 6, 4, {1.5f, 0, 0, 0}, {1, 0}, at(90), {90, 0}, at(102)},
        {"b1p11 N", b1, 11, N, B, kEnemyBulletSmallBallBlue, 0, 4, 4, {1.5f, 0, 0, 0}, {1, 0}, at(90), {90, 0}, at(98)},
        {"b1p11 H", b1, 11, H, B, kEnemyBulletSmallBallBlue, 0, 3, 6, {1.5f, 0, 0, 0}, {1, 0}, at(90), {60, 0}, at(96)},
        {"b1p11 L", b1, 11, L, B, kEnemyBulletSmallBallBlue, 0, 2, 8, {1.5f, 0, 0, 0}, {1, 0}, at(90), {45, 0}, at(94)},
        // Phase 12: lines of kunai drawn in from both edges at drawn heights and slants.
        {"b1p12 E", b1, 12, E, B, kEnemyBulletKunaiOrange, 0, 30, 60, {0, 0.01f, 1.2f}, {1, 0}, drawn(), {}, drawn(), {{-10, X}}},
        {"b1p12 N", b1, 12, N, B, kEnemyBulletKunaiOrange, 0, 20, 60, {0, 0.01f, 1.4f}, {1, 0}, drawn(), {}, drawn(), {{-10, X}}},
        {"b1p12 H", b1, 12, H, B, kEnemyBulletKunaiOrange, 0, 14, 60, {0, 0.02f, 1.6f}, {1, 0}, drawn(), {}, drawn(), {{-10, X}}},
        {"b1p12 L", b1, 12, L, B, kEnemyBulletKunaiOrange, 0, 10, 60, {0, 0.02f, 1.8f}, {1, 0}, drawn(), {}, drawn(), {{-10, X}}},
        // Phase 13: the spiral of phase 11 on a 300-frame cycle at the level's speed.
        {"b1p13 E", b1, 13, E, B, kEnemyBulletSmallBallBlue, 0, 9, 3, {1.5f, 0, 0, 0}, {1, 0}, at(90), {120, 0}, at(108)},
        {"b1p13 N", b1, 13, N, B, kEnemyBulletSmallBallBlue, 0, 6, 4, {2, 0, 0, 0}, {1, 0}, at(90), {90, 0}, at(102)},
        {"b1p13 H", b1, 13, H, B, kEnemyBulletSmallBallBlue, 0, 4, 6, {2.2f, 0, 0, 0}, {1, 0}, at(90), {60, 0}, at(99)},
        {"b1p13 L", b1, 13, L, B, kEnemyBulletSmallBallBlue, 0, 3, 8, {2.5f, 0, 0, 0}, {1, 0}, at(90), {45, 0}, at(96)},
        // Phase 14: breathing rings round (160, 260) with a moving gap; purple fans from 1.
        {"b1p14 rings E", b1, 14, E, B, kEnemyBulletRiceGreen, 0, 4, 4, {0, 0, 0}, {1, 0}, at(15), {60, 0}, at(11), {{160, 260}}},
        {"b1p14 rings N", b1, 14, N, B, kEnemyBulletRiceGreen, 0, 4, 4, {0, 0, 0}, {1, 0}, at(15), {60, 0}, at(11), {{160, 260}}},
        {"b1p14 rings H", b1, 14, H, B, kEnemyBulletRiceGreen, 0, 4, 4, {0, 0, 0}, {1, 0}, at(15), {60, 0}, at(11), {{160, 260}}},
        {"b1p14 rings L", b1, 14, L, B, kEnemyBulletRiceGreen, 0, 4, 5, {0, 0, 0}, {1, 0}, at(15), {60, 0}, at(11), {{160, 260}}},
        {"b1p14 fans E", b1, 14, E, B, kEnemyBulletTinyBall2Purple, 1, 19, 1, {3, -0.1f, 1.2f}, {2, -1}, drawn()},
        {"b1p14 fans N", b1, 14, N, B, kEnemyBulletTinyBall2Purple, 1, 13, 1, {3, -0.1f, 1.2f}, {6, -1}, drawn()},
        {"b1p14 fans H", b1, 14, H, B, kEnemyBulletTinyBall2Purple, 1, 9, 1, {3, -0.1f, 1.2f}, {8, -1}, drawn()},
        {"b1p14 fans L", b1, 14, L, B, kEnemyBulletTinyBall2Purple, 1, 7, 1, {3, -0.1f, 1.2f}, {10, -1}, drawn()},

        // Boss 2, phase 11: split rings of rice from a drawn direction, three a period.
        {"b2p11 E", b2, 11, E, B, kEnemyBulletRiceBlue, 0, 20, 30, {4.2f, -0.07f, 0, 1.5f}, {1, 0}, drawn(), {12, 0}, drawn(), {{-1, -1}}, {}, {60, 80}},
        {"b2p11 N", b2, 11, N, B, kEnemyBulletRiceBlue, 0, 20, 30, {4.2f, -0.07f, 0, 1.8f}, {1, 0}, drawn(), {12, 0}, drawn(), {{-1, -1}}, {}, {60, 80}},
        {"b2p11 H", b2, 11, H, B, kEnemyBulletRiceBlue, 0, 30, 120, {4.2f, -0.07f, 0, 2}, {1, 0}, drawn(), {}, drawn(), {{-1, -1}}, {}, {90, 120}},
        {"b2p11 L", b2, 11, L, B, kEnemyBulletRiceBlue, 0, 20, 120, {4.2f, -0.07f, 0, 2}, {1, 0}, drawn(), {}, drawn(), {{-1, -1}}, {}, {60, 80}},
        // Phase 12: laser spreads 30 out from the aim from 60; heart ring bursts on odd frames from 1.
        {"b2p12 lasers E", b2, 12, E, Lz, kEnemyLaserRiceGreen, 60, 260, 10, {1.5f, 0, 0}, {1, 0}, aim(), {36, 0}, aim(), {polar(30, shipAim())}},
        {"b2p12 lasers N", b2, 12, N, Lz, kEnemyLaserRiceGreen, 60, 210, 18, {2, 0, 0}, {1, 0}, aim(), {20, 0}, aim(), {polar(30, shipAim())}},
        {"b2p12 lasers H", b2, 12, H, Lz, kEnemyLaserRiceGreen, 60, 180, 24, {2, 0, 0}, {1, 0}, aim(), {15, 0}, aim(), {polar(30, shipAim())}},
        {"b2p12 lasers L", b2, 12, L, Lz, kEnemyLaserRiceGreen, 60, 160, 30, {2.5f, 0, 0}, {1, 0}, aim(), {12, 0}, aim(), {polar(30, shipAim())}},
        {"b2p12 hearts E", b2, 12, E, B, kEnemyBulletHeartBlue, 1, 3, 1, {1.8f, 0, 0}, {8, -1}, drawn(), {}, drawn(), {{-1, -1}}, {}, {11, 81}},
        {"b2p12 hearts N", b2, 12, N, B, kEnemyBulletHeartBlue, 1, 3, 1, {2, 0, 0}, {12, -1}, drawn(), {}, drawn(), {{-1, -1}}, {}, {11, 81}},
        {"b2p12 hearts H", b2, 12, H, B, kEnemyBulletHeartBlue, 1, 3, 1, {2.8f, 0, 0}, {15, -1}, drawn(), {}, drawn(), {{-1, -1}}, {}, {15, 81}},
        {"b2p12 hearts L", b2, 12, L, B, kEnemyBulletHeartBlue, 1, 3, 1, {3, 0, 0}, {18, -1}, drawn(), {}, drawn(), {{-1, -1}}, {}, {15, 81}},
        // Phase 13: split rings, yellow in the odd periods.
        {"b2p13 E", b2, 13, E, B, -1, 0, 20, 30, {4.2f, -0.07f, 0, 1.2f}, {1, 0}, drawn(), {12, 0}, drawn(), {{-1, -1}}, {kEnemyBulletRiceYellow}},
        {"b2p13 N", b2, 13, N, B, -1, 0, 20, 30, {4.2f, -0.07f, 0, 1.4f}, {1, 0}, drawn(), {12, 0}, drawn(), {{-1, -1}}, {kEnemyBulletRiceYellow}},
        {"b2p13 H", b2, 13, H, B, -1, 0, 30, 120, {4.2f, -0.07f, 0, 1.6f}, {1, 0}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletRiceYellow}},
        {"b2p13 L", b2, 13, L, B, -1, 0, 20, 120, {4.2f, -0.07f, 0, 2}, {1, 0}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletRiceYellow}},
        // Phase 14: drawn flame scatters 10 out; a four-record rice spiral from 21 turning by G.
        {"b2p14 flames E", b2, 14, E, B, kEnemyBulletFlameGreen, 0, 24, 8, {X, 0, 0}, {1, 0}, drawn(), {45, X}, drawn(), {}},
        {"b2p14 flames N", b2, 14, N, B, kEnemyBulletFlameGreen, 0, 16, 10, {X, 0, 0}, {1, 0}, drawn(), {36, X}, drawn(), {}},
        {"b2p14 flames H", b2, 14, H, B, kEnemyBulletFlameGreen, 0, 8, 12, {X, 0, 0}, {1, 0}, drawn(), {30, X}, drawn(), {}},
        {"b2p14 flames L", b2, 14, L, B, kEnemyBulletFlameGreen, 0, 8, 15, {X, 0, 0}, {1, 0}, drawn(), {24, X}, drawn(), {}},
        {"b2p14 spiral E", b2, 14, E, B, kEnemyBulletRiceRed, 21, 81, 4, {6, -0.2f, 2}, {6, -1, 7, 4, 2, 0}, at(90), {0, 0}, at(118)},
        {"b2p14 spiral N", b2, 14, N, B, kEnemyBulletRiceRed, 21, 81, 4, {6, -0.2f, 2}, {6, -1, 7, 4, 2, 0}, at(90), {0, 0}, at(118)},
        {"b2p14 spiral H", b2, 14, H, B, kEnemyBulletRiceRed, 21, 81, 4, {6, -0.2f, 2}, {8, -1, 7, 4, 2, 0}, at(90), {0, 0}, at(112)},
        {"b2p14 spiral L", b2, 14, L, B, kEnemyBulletRiceRed, 21, 81, 4, {6, -0.2f, 2}, {8, -1, 7, 4, 2, 0}, at(90), {0, 0}, at(112)},

        // Boss 3, phase 11 (one body for every level): an arc of twelve familiars 90 out, 20 apart, one
        // every 4 frames, from 0 turning clockwise first; from 180 the other way in the second period
        // (from 252: 250 is not a multiple of 4).
        {"b3p11 arc E", b3, 11, E, Fm, 1050301, 0, 4, 1, {X, 0, 0}, {1, 0}, at(0), {}, at(340), {polar(90, 0)}, {}, {45, 252, at(180)}, 1, 0, {1000, 10000, 300, 0, 0, kEnemyBulletOrb2}},
        {"b3p11 arc N", b3, 11, N, Fm, 1050301, 0, 4, 1, {X, 0, 0}, {1, 0}, at(0), {}, at(340), {polar(90, 0)}, {}, {}, 1, 0, {1000, 10000, 300, 0, 0, kEnemyBulletOrb2}},
        {"b3p11 arc H", b3, 11, H, Fm, 1050301, 0, 4, 1, {X, 0, 0}, {1, 0}, at(0), {}, at(340), {polar(90, 0)}, {}, {}, 1, 0, {1000, 10000, 300, 0, 0, kEnemyBulletOrb2}},
        {"b3p11 arc L", b3, 11, L, Fm, 1050301, 0, 4, 1, {X, 0, 0}, {1, 0}, at(0), {}, at(340), {polar(90, 0)}, {}, {}, 1, 0, {1000, 10000, 300, 0, 0, kEnemyBulletOrb2}},
        // Boss 3, phase 12: zigzagging wedge rings 10 out from a drawn start, red in the first period.
        {"b3p12 E", b3, 12, E, B, -1, 0, 15, 12, {3, 0, 0, 3}, {1, 0}, drawn(), {30, 0}, drawn(), {}, {kEnemyBulletWedgeRed}, {76, 150}},
        {"b3p12 N", b3, 12, N, B, -1, 0, 15, 20, {3, 0, 0, 3}, {1, 0}, drawn(), {18, 0}, drawn(), {}, {kEnemyBulletWedgeRed}, {76, 120}},
        {"b3p12 H", b3, 12, H, B, -1, 0, 15, 30, {3, 0, 0, 3}, {1, 0}, drawn(), {12, 0}, drawn(), {}, {kEnemyBulletWedgeRed}, {76, 105}},
        {"b3p12 L", b3, 12, L, B, -1, 0, 15, 40, {3, 0, 0, 3}, {1, 0}, drawn(), {9, 0}, drawn(), {}, {kEnemyBulletWedgeRed}, {76, 90}},
        // Phase 13: crosses of aimed rings from drawn sources round the boss.
        {"b3p13 E", b3, 13, E, B, kEnemyBulletRingBlue, 0, 18, 2, {X, 0, 0}, {4, -1}, drawn(), {}, drawn(), {}},
        {"b3p13 N", b3, 13, N, B, kEnemyBulletRingBlue, 0, 12, 3, {X, 0, 0}, {4, -1}, drawn(), {}, drawn(), {}},
        {"b3p13 H", b3, 13, H, B, kEnemyBulletRingBlue, 0, 9, 4, {X, 0, 0}, {4, -1}, drawn(), {}, drawn(), {}},
        {"b3p13 L", b3, 13, L, B, kEnemyBulletRingBlue, 0, 6, 5, {X, 0, 0}, {4, -1}, drawn(), {}, drawn(), {}},
        // Phase 14: ring bursts from a point 40 out; laser fans from 80 out from 1, turning by 52 (46).
        {"b3p14 bursts E", b3, 14, E, B, kEnemyBulletRingYellow, 0, 12, 4, {4, -0.1f, X}, {1, 0}, at(0), {90, 0}, drawn(), {polar(40, 0)}},
        {"b3p14 bursts N", b3, 14, N, B, kEnemyBulletRingYellow, 0, 8, 6, {4, -0.1f, X}, {1, 0}, at(0), {60, 0}, drawn(), {polar(40, 0)}},
        {"b3p14 bursts H", b3, 14, H, B, kEnemyBulletRingYellow, 0, 6, 8, {6, -0.2f, X}, {1, 0}, at(0), {45, 0}, drawn(), {polar(40, 0)}},
        {"b3p14 bursts L", b3, 14, L, B, kEnemyBulletRingYellow, 0, 4, 10, {6, -0.2f, X}, {1, 0}, at(0), {36, 0}, drawn(), {polar(40, 0)}},
        {"b3p14 fans E", b3, 14, E, Lz, kEnemyLaserRiceRed, 1, 10, 1, {3, 0, 0}, {3, -1}, at(120), {}, at(172), {polar(80, 0)}},
        {"b3p14 fans N", b3, 14, N, Lz, kEnemyLaserRiceRed, 1, 7, 1, {3, 0, 0}, {3, -1}, at(120), {}, at(166), {polar(80, 0)}},
        {"b3p14 fans H", b3, 14, H, Lz, kEnemyLaserRiceRed, 1, 5, 1, {3, 0, 0}, {4, -1}, at(120), {}, at(166), {polar(80, 0)}},
        {"b3p14 fans L", b3, 14, L, Lz, kEnemyLaserRiceRed, 1, 4, 1, {3, 0, 0}, {5, -1}, at(120), {}, at(166), {polar(80, 0)}},
        // Phase 15: curtains of 21 beams from the bottom edge at a drawn offset, G apart, fanned from 120 by -3.
        {"b3p15 E", b3, 15, E, Bm, kEnemyBeamWedgeRed, 0, 100, 21, {0, 0, 0}, {1, 0}, at(120), {-3, 0, 32}, at(120), {{X, 0}, {X, 0}}, {}, {201, 500, at(120)}},
        {"b3p15 N", b3, 15, N, Bm, kEnemyBeamWedgeRed, 0, 90, 21, {0, 0, 0}, {1, 0}, at(120), {-3, 0, 24}, at(120), {{X, 0}, {X, 0}}, {}, {181, 450, at(120)}},
        {"b3p15 H", b3, 15, H, Bm, kEnemyBeamWedgeRed, 0, 80, 21, {0, 0, 0}, {1, 0}, at(120), {-3, 0, 20}, at(120), {{X, 0}, {X, 0}}, {}, {241, 480, at(120)}},
        {"b3p15 L", b3, 15, L, Bm, kEnemyBeamWedgeRed, 0, 60, 21, {0, 0, 0}, {1, 0}, at(120), {-3, 0, 16}, at(120), {{X, 0}, {X, 0}}, {}, {181, 360, at(120)}},
    };
}

// The body is the same for the whole table, so whatever differs between cases has to come from the
// Row parameter. The fixture is VolleyTest bound to Enemy::setBossBullet15, which makes that
// member the one under test for every row here; phases driven by another member need a fixture
// alias of their own. gtest builds a new fixture object per row, so a mismatch in one phase or
// level is reported under that row and the remaining rows still run.
TEST_P(Stage05VolleyTest, FirstVolleysHaveThePhaseNumbers) { expectFirstVolleys(); }

// Without this the table would exist but none of its rows would run. ValuesIn copies the elements,
// so the temporary vector may die at the end of the expression. gtest generates the parameters
// while registering tests, before a fixture is constructed, so helpers called inside the table,
// such as aim() and shipAim(), cannot depend on state that a fixture sets up. The names from
// rowName must be unique within the suite and hold only letters, digits and underscores, while the
// row labels contain spaces; a new row needs a label that still leads to a distinct name.
INSTANTIATE_TEST_SUITE_P(Stage5, Stage05VolleyTest, ::testing::ValuesIn(rows()), rowName);

}  // namespace
