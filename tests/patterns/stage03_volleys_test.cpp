// The first volleys of the stage-3 boss phases at every level, as numbers:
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

using Stage03VolleyTest = VolleyTest<&Enemy::setBossBullet13>;

// Lists the expected first volleys, a row for one stream of shots in one phase at one level. A row
// reads from left to right: name, boss, phase, level, the sort of record, the kind to pick out,
// the frames of the first two emissions, the records in one, their speeds, their fan, the first
// direction, the step from record to record and the direction of the second emission. Points,
// kinds, a later emission and a share of life follow where a row needs them. Streams that run side
// by side in a phase have rows of their own.
std::vector<Row> rows() {
    // The fourth fight needs two names because its boss depends on the character group. Rows name
    // b4a or b4b directly, so both are covered without choosing a character.
    const int b1 = kEnemyBossS03B1, b2 = kEnemyBossS03B2, b3 = kEnemyBossS03B3, b4a = kEnemyBossS03B4A;
    // Each row carries its own boss, phase and level, so the order of the table does not matter:
    // boss 6 stands before boss 5, boss 4 comes last, and phases 12, 14, 16 and 17 of boss 8
    // follow its phase 15.
    const int b4b = kEnemyBossS03B4B, b5 = kEnemyBossS03B5, b6 = kEnemyBossS03B6, b7 = kEnemyBossS03B7, b8 = kEnemyBossS03B8;
    // The kinds of the five rings in record order, the same from either end with red in the
    // middle, shared by the eight rows of boss 6 for phases 11 and 13. The rings differ in speed
    // too: on Easy in phase 11 they go from 1.5 down by 0.2 a ring to 0.7.
    const std::vector<int> figure = {kEnemyBulletTalismanBlue, kEnemyBulletTalismanPurple, kEnemyBulletTalismanRed,
                                     kEnemyBulletTalismanPurple, kEnemyBulletTalismanBlue};
    // Row "b1p11 streams E" wants yellow balls at frames 301 and 361, one record each, at speed
    // 1.5 along the aim; its {422, 721, aim()} wants the next emission from frame 422 on at 721,
    // which pins the pause between windows. at() is a fixed direction, aim() one measured from the
    // ship and drawn() a random one. X fills a place with no fixed number, as in the drawn column
    // {X, 260}. A list of points or kinds may be shorter than the emission: the walls of b1p11
    // have 12 records but name the leading green alone.
    return {
        // Boss 1, phase 11: braking side walls (green from aim - 131 first, then yellow from aim + 49),
        // and three aimed slowing streams in each 400-frame window from 301 (301, 361, 421, then 721).
        {"b1p11 walls E", b1, 11, E, B, -1, 0, 51, 12, {1, -1.0f / 60, X}, {1, X, 1, 0, 0, 0, 0}, aim(-131), {16, 0}, aim(49), {{-1, -1}}, {kEnemyBulletRiceGreen}},
        {"b1p11 walls N", b1, 11, N, B, -1, 0, 51, 30, {1, -1.0f / 60, X}, {1, X, 1, 0, 0, 0, 0}, aim(-131), {12, 0}, aim(49), {{-1, -1}}, {kEnemyBulletRiceGreen}},
        {"b1p11 walls H", b1, 11, H, B, -1, 0, 51, 42, {1, -1.0f / 60, X}, {1, X, 1, 0, 0, 0, 0}, aim(-131), {8, 0}, aim(49), {{-1, -1}}, {kEnemyBulletRiceGreen}},
        {"b1p11 walls L", b1, 11, L, B, -1, 0, 51, 56, {0.9f, -0.9f / 60, X}, {1, X, 1, 0, 0, 0, 0}, aim(-131), {8, 0}, aim(49), {{-1, -1}}, {kEnemyBulletRiceGreen}},
        {"b1p11 streams E", b1, 11, E, B, kEnemyBulletSmallBallYellow, 301, 361, 1, {1.5f, 0, X}, {3, 40, 4, 4, 1, -0.15f}, aim(), {}, aim(), {{-1, -1}}, {}, {422, 721, aim()}},
        {"b1p11 streams N", b1, 11, N, B, kEnemyBulletSmallBallYellow, 301, 361, 1, {2, 0, X}, {3, 30, 6, 2, 1, -0.12f}, aim(), {}, aim(), {{-1, -1}}, {}, {422, 721, aim()}},
        {"b1p11 streams H", b1, 11, H, B, kEnemyBulletSmallBallYellow, 301, 361, 1, {2.5f, 0, X}, {3, 20, 8, 2, 1, -0.2f}, aim(), {}, aim(), {{-1, -1}}, {}, {422, 721, aim()}},
        {"b1p11 streams L", b1, 11, L, B, kEnemyBulletSmallBallYellow, 301, 361, 1, {3, 0, X}, {3, 20, 10, 2, 1, -0.2f}, aim(), {}, aim(), {{-1, -1}}, {}, {422, 721, aim()}},
        // Phase 12: six jittered points turning by -17 a burst, throwing curving rice; aimed rings from 201.
        {"b1p12 curves E", b1, 12, E, B, -1, 0, 18, 12, {1, 0, X}, {1, X}, at(-90), {110, 0.2f}, at(-107), {}, {kEnemyBulletRiceYellow, kEnemyBulletRiceYellow, kEnemyBulletRiceGreen}},
        {"b1p12 curves N", b1, 12, N, B, -1, 0, 12, 12, {1.2f, 0, X}, {1, X}, at(-90), {110, 0.3f}, at(-107), {}, {kEnemyBulletRiceYellow, kEnemyBulletRiceYellow, kEnemyBulletRiceGreen}},
        {"b1p12 curves H", b1, 12, H, B, -1, 0, 9, 24, {1.8f, 0, X}, {1, X}, at(-90), {10, 0}, at(-107), {}, {kEnemyBulletRiceYellow, kEnemyBulletRiceYellow, kEnemyBulletRiceYellow, kEnemyBulletRiceYellow, kEnemyBulletRiceGreen}},
        {"b1p12 curves L", b1, 12, L, B, -1, 0, 6, 24, {2.2f, 0, X}, {1, X}, at(-90), {10, 0}, at(-107), {}, {kEnemyBulletRiceYellow, kEnemyBulletRiceYellow, kEnemyBulletRiceYellow, kEnemyBulletRiceYellow, kEnemyBulletRiceGreen}},
        {"b1p12 rings E", b1, 12, E, B, kEnemyBulletSmallBallBlue, 201, 221, 1, {2, 0, X}, {10, -1, 3, 1, 0, -0.5f}, aim(9), {}, aim(9), {{-1, -1}}, {}, {242, 501, aim(9)}},
        {"b1p12 rings N", b1, 12, N, B, kEnemyBulletSmallBallBlue, 201, 221, 1, {2.5f, 0, X}, {12, -1, 3, 1, 0, -0.5f}, aim(9), {}, aim(9), {{-1, -1}}, {}, {242, 501, aim(9)}},
        {"b1p12 rings H", b1, 12, H, B, kEnemyBulletSmallBallBlue, 201, 216, 1, {3, 0, X}, {15, -1, 4, 1, 0, -0.5f}, aim(9), {}, aim(9), {{-1, -1}}, {}, {232, 501, aim(9)}},
        {"b1p12 rings L", b1, 12, L, B, kEnemyBulletSmallBallBlue, 201, 211, 1, {4, 0, X}, {20, -1, 5, 1, 0, -0.5f}, aim(9), {}, aim(9), {{-1, -1}}, {}, {222, 501, aim(9)}},
        // Phase 13: drawn rice rings from 1 every 60; a three-way spray of drawn speed.
        {"b1p13 rings E", b1, 13, E, B, kEnemyBulletRiceCyan, 1, 61, 1, {1.5f, 0, X}, {10, -1, 2, 4, 0, -0.6f}, drawn()},
        {"b1p13 rings N", b1, 13, N, B, kEnemyBulletRiceCyan, 1, 61, 1, {1.8f, 0, X}, {20, -1, 2, 4, 0, -0.6f}, drawn()},
        {"b1p13 rings H", b1, 13, H, B, kEnemyBulletRiceCyan, 1, 61, 1, {2, 0, X}, {24, -1, 3, 4, 0, -0.6f}, drawn()},
        {"b1p13 rings L", b1, 13, L, B, kEnemyBulletRiceCyan, 1, 61, 1, {2.5f, 0, X}, {30, -1, 3, 4, 0, -0.6f}, drawn()},
        {"b1p13 spray E", b1, 13, E, B, kEnemyBulletSmallBallYellow, 0, 18, 1, {X, 0, X}, {3, -1}, drawn()},
        {"b1p13 spray N", b1, 13, N, B, kEnemyBulletSmallBallYellow, 0, 12, 1, {X, 0, X}, {3, -1}, drawn()},
        {"b1p13 spray H", b1, 13, H, B, kEnemyBulletSmallBallYellow, 0, 9, 1, {X, 0, X}, {3, -1}, drawn()},
        {"b1p13 spray L", b1, 13, L, B, kEnemyBulletSmallBallYellow, 0, 6, 1, {X, 0, X}, {3, -1}, drawn()},
        // Phase 14: a drawn laser ring every 250; green butterflies on a circle of 20 from 1 (none near the ship).
        {"b1p14 lasers E", b1, 14, E, Lz, kEnemyLaserRiceYellow, 0, 250, 8, {2, 0, X}, {1, X}, drawn(), {45, 0}, drawn(), {}},
        {"b1p14 lasers N", b1, 14, N, Lz, kEnemyLaserRiceYellow, 0, 250, 12, {2, 0, X}, {1, X}, drawn(), {30, 0}, drawn(), {}},
        {"b1p14 lasers H", b1, 14, H, Lz, kEnemyLaserRiceYellow, 0, 250, 18, {2, 0, X}, {1, X}, drawn(), {20, 0}, drawn(), {}},
        {"b1p14 lasers L", b1, 14, L, Lz, kEnemyLaserRiceYellow, 0, 250, 24, {2, 0, X}, {1, X}, drawn(), {15, 0}, drawn(), {}},
        {"b1p14 butterflies E", b1, 14, E, B, -1, 1, 13, 8, {0.5f, 0, X}, {1, X}, drawn(), {}, drawn(), {}, {kEnemyBulletButterflyGreen}},
        {"b1p14 butterflies N", b1, 14, N, B, -1, 1, 13, 12, {0.6f, 0, X}, {1, X}, drawn(), {}, drawn(), {}, {kEnemyBulletButterflyGreen}},
        {"b1p14 butterflies H", b1, 14, H, B, -1, 1, 13, 18, {0.8f, 0, X}, {1, X}, drawn(), {}, drawn(), {}, {kEnemyBulletButterflyGreen}},
        {"b1p14 butterflies L", b1, 14, L, B, -1, 1, 13, 24, {0.8f, 0, X}, {1, X}, drawn(), {}, drawn(), {}, {kEnemyBulletButterflyGreen}},

        // Boss 2, phase 11: lines of seven braking balls sweeping from 215; aimed large-ball fans from 301.
        {"b2p11 lines E", b2, 11, E, B, kEnemyBulletSmallBallGreen, 0, 6, 7, {1, -1.0f / 60, X}, {1, X}, at(215), {0, 0.5f}, at(242)},
        {"b2p11 lines N", b2, 11, N, B, kEnemyBulletSmallBallGreen, 0, 4, 7, {1, -1.0f / 60, X}, {1, X}, at(215), {0, 0.5f}, at(233)},
        {"b2p11 lines H", b2, 11, H, B, kEnemyBulletSmallBallGreen, 0, 3, 7, {1, -1.0f / 60, X}, {1, X}, at(215), {0, 0.5f}, at(228)},
        {"b2p11 lines L", b2, 11, L, B, kEnemyBulletSmallBallGreen, 0, 2, 7, {1, -1.0f / 60, X}, {1, X}, at(215), {0, 0.5f}, at(224)},
        {"b2p11 fans E", b2, 11, E, B, kEnemyBulletMidBallCyan, 301, 451, 1, {4, -0.1f, 1.2f}, {5, 20, 3, 10}, aim()},
        {"b2p11 fans N", b2, 11, N, B, kEnemyBulletMidBallCyan, 301, 451, 1, {4, -0.1f, 1.5f}, {5, 20, 3, 10}, aim()},
        {"b2p11 fans H", b2, 11, H, B, kEnemyBulletMidBallCyan, 301, 451, 1, {4, -0.1f, 1.6f}, {5, 20, 4, 10}, aim()},
        {"b2p11 fans L", b2, 11, L, B, kEnemyBulletMidBallCyan, 301, 451, 1, {4, -0.1f, 1.6f}, {5, 20, 5, 10}, aim()},
        // Phase 12: yellow note rings on a circle of 10 round a drawn base angle, one note a slot.
        {"b2p12 E", b2, 12, E, B, -1, 0, 18, 8, {0.2f, 0, X, 0.2f}, {1, X}, drawn(), {45, 0}, drawn(), {}, {kEnemyBulletNoteYellow}},
        {"b2p12 N", b2, 12, N, B, -1, 0, 12, 12, {0.2f, 0, X, 0.2f}, {1, X}, drawn(), {30, 0}, drawn(), {}, {kEnemyBulletNoteYellow}},
        {"b2p12 H", b2, 12, H, B, -1, 0, 9, 18, {0.2f, 0, X, 0.2f}, {1, X}, drawn(), {20, 0}, drawn(), {}, {kEnemyBulletNoteYellow}},
        {"b2p12 L", b2, 12, L, B, -1, 0, 6, 24, {0.2f, 0, X, 0.2f}, {1, X}, drawn(), {15, 0}, drawn(), {}, {kEnemyBulletNoteYellow}},
        // Phase 13: the lines doubled 3.75 apart; a drawn large-ball spray near the boss from 301.
        {"b2p13 lines E", b2, 13, E, B, kEnemyBulletSmallBallGreen, 0, 6, 14, {1, -1.0f / 60, X}, {1, X}, at(215), {3.75f, 0}, at(248)},
        {"b2p13 lines N", b2, 13, N, B, kEnemyBulletSmallBallGreen, 0, 4, 14, {1, -1.0f / 60, X}, {1, X}, at(215), {3.75f, 0}, at(237)},
        {"b2p13 lines H", b2, 13, H, B, kEnemyBulletSmallBallGreen, 0, 3, 14, {1, -1.0f / 60, X}, {1, X}, at(215), {3.75f, 0}, at(232)},
        {"b2p13 lines L", b2, 13, L, B, kEnemyBulletSmallBallGreen, 0, 2, 14, {1, -1.0f / 60, X}, {1, X}, at(215), {3.75f, 0}, at(226)},
        {"b2p13 spray E", b2, 13, E, B, kEnemyBulletMidBallBlue, 301, 309, 1, {1.2f, 0, X}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b2p13 spray N", b2, 13, N, B, kEnemyBulletMidBallBlue, 301, 309, 1, {1.4f, 0, X}, {2, -1}, drawn(), {}, drawn(), {}},
        {"b2p13 spray H", b2, 13, H, B, kEnemyBulletMidBallBlue, 301, 309, 1, {1.6f, 0, X}, {3, -1}, drawn(), {}, drawn(), {}},
        {"b2p13 spray L", b2, 13, L, B, kEnemyBulletMidBallBlue, 301, 309, 1, {1.6f, 0, X}, {3, -1}, drawn(), {}, drawn(), {}},
        // Phase 14: wedge rings alternating red (+E) and blue (-E); green note rings from 61, then yellow.
        {"b2p14 red E", b2, 14, E, B, kEnemyBulletWedgeRed, 0, 180, 1, {4, -0.1f, 1}, {12, -1, 3, 6, 6, 0}, at(90)},
        {"b2p14 red N", b2, 14, N, B, kEnemyBulletWedgeRed, 0, 120, 1, {4, -0.1f, 1.2f}, {12, -1, 4, 4, 5, 0}, at(90)},
        {"b2p14 red H", b2, 14, H, B, kEnemyBulletWedgeRed, 0, 90, 1, {5, -0.2f, 1.4f}, {12, -1, 5, 3, 4, 0}, at(90)},
        {"b2p14 red L", b2, 14, L, B, kEnemyBulletWedgeRed, 0, 70, 1, {5, -0.2f, 1.5f}, {12, -1, 7, 2, 3, 0}, at(90)},
        {"b2p14 blue E", b2, 14, E, B, kEnemyBulletWedgeBlue, 90, 270, 1, {4, -0.1f, 1}, {12, -1, 3, 6, -6, 0}, at(90)},
        {"b2p14 blue L", b2, 14, L, B, kEnemyBulletWedgeBlue, 35, 105, 1, {5, -0.2f, 1.5f}, {12, -1, 7, 2, -3, 0}, at(90)},
        {"b2p14 notes E", b2, 14, E, B, kEnemyBulletNoteGreen, 61, 181, 1, {1.4f, 0, X}, {15, -1, 4, 4, 0, -0.2f}, at(90)},
        {"b2p14 notes N", b2, 14, N, B, kEnemyBulletNoteGreen, 61, 181, 1, {2, 0, X}, {15, -1, 4, 4, 0, -0.2f}, at(90)},
        {"b2p14 notes H", b2, 14, H, B, kEnemyBulletNoteGreen, 61, 181, 1, {2, 0, X}, {18, -1, 4, 4, 0, -0.3f}, at(90)},
        {"b2p14 notes L", b2, 14, L, B, kEnemyBulletNoteGreen, 61, 181, 1, {2, 0, X}, {20, -1, 4, 4, 0, -0.2f}, at(90)},
        {"b2p14 yellow E", b2, 14, E, B, kEnemyBulletNoteYellow, 121, 241, 1, {1.4f, 0, X}, {15, -1, 4, 4, 0, -0.2f}, at(90)},

        // Boss 3, phase 11: six-way rings from a hexagon 50 out, parallel for ten bursts, then turning by 10 K.
        {"b3p11 E", b3, 11, E, B, kEnemyBulletSmallBallRed, 0, 30, 6, {1.2f, 0, X}, {6, -1}, at(0), {120, 0}, at(0), {polar(50, 0), polar(50, 60)}, {}, {300, 300, at(180)}},
        {"b3p11 N", b3, 11, N, B, kEnemyBulletSmallBallRed, 0, 20, 6, {1.8f, 0, X}, {6, -1}, at(0), {120, 0}, at(0), {polar(50, 0), polar(50, 60)}, {}, {200, 200, at(120)}},
        {"b3p11 H", b3, 11, H, B, kEnemyBulletSmallBallRed, 0, 15, 6, {2.2f, 0, X}, {6, -1}, at(0), {120, 0}, at(0), {polar(50, 0), polar(50, 60)}, {}, {150, 150, at(90)}},
        {"b3p11 L", b3, 11, L, B, kEnemyBulletSmallBallRed, 0, 12, 6, {2.5f, 0, X}, {6, -1}, at(0), {120, 0}, at(0), {polar(50, 0), polar(50, 60)}, {}, {120, 120, at(60)}},
        // Phase 12: beam fans 100 each side every 400; accelerating wedge fans from the same points from 1.
        {"b3p12 beams E", b3, 12, E, Bm, kEnemyBeamWedgeRed, 0, 400, 2, {X, 0, X}, {15, -1}, at(270), {0, X}, at(270), {{60, 340}, {260, 340}}},
        {"b3p12 beams N", b3, 12, N, Bm, kEnemyBeamWedgeRed, 0, 400, 2, {X, 0, X}, {15, -1}, at(270), {0, X}, at(270), {{60, 340}, {260, 340}}},
        {"b3p12 beams H", b3, 12, H, Bm, kEnemyBeamWedgeRed, 0, 400, 2, {X, 0, X}, {15, -1}, at(270), {0, X}, at(270), {{60, 340}, {260, 340}}},
        {"b3p12 beams L", b3, 12, L, Bm, kEnemyBeamWedgeRed, 0, 400, 2, {X, 0, X}, {15, -1}, at(270), {0, X}, at(270), {{60, 340}, {260, 340}}},
        {"b3p12 fans E", b3, 12, E, B, kEnemyBulletWedgeBlue, 1, 19, 2, {0.1f, 0.05f, 1.2f}, {3, 25}, at(90), {180, 0}, at(73), {{60, 340}, {260, 340}}},
        {"b3p12 fans N", b3, 12, N, B, kEnemyBulletWedgeBlue, 1, 13, 2, {0.1f, 0.05f, 2}, {3, 25}, at(90), {180, 0}, at(73), {{60, 340}, {260, 340}}},
        {"b3p12 fans H", b3, 12, H, B, kEnemyBulletWedgeBlue, 1, 10, 2, {0.1f, 0.05f, 2.5f}, {5, 25}, at(90), {180, 0}, at(73), {{60, 340}, {260, 340}}},
        {"b3p12 fans L", b3, 12, L, B, kEnemyBulletWedgeBlue, 1, 7, 2, {0.1f, 0.05f, 3}, {5, 25}, at(90), {180, 0}, at(73), {{60, 340}, {260, 340}}},
        // Phase 13: phase 11 in blue, Easy 60 out, turning faster.
        {"b3p13 E", b3, 13, E, B, kEnemyBulletSmallBallBlue, 0, 30, 6, {1.2f, 0, X}, {6, -1}, at(0), {120, 0}, at(0), {polar(60, 0), polar(60, 60)}, {}, {300, 300, at(270)}},
        {"b3p13 N", b3, 13, N, B, kEnemyBulletSmallBallBlue, 0, 20, 6, {1.8f, 0, X}, {6, -1}, at(0), {120, 0}, at(0), {polar(50, 0), polar(50, 60)}, {}, {200, 200, at(180)}},
        {"b3p13 H", b3, 13, H, B, kEnemyBulletSmallBallBlue, 0, 15, 6, {2, 0, X}, {6, -1}, at(0), {120, 0}, at(0), {polar(50, 0), polar(50, 60)}, {}, {150, 150, at(120)}},
        {"b3p13 L", b3, 13, L, B, kEnemyBulletSmallBallBlue, 0, 12, 6, {2.4f, 0, X}, {6, -1}, at(0), {120, 0}, at(0), {polar(50, 0), polar(50, 60)}, {}, {120, 120, at(90)}},
        // Phase 14: wedge fans from two points circling in opposite senses; mirrored laser pairs 80 out from 1.
        {"b3p14 fans E", b3, 14, E, B, kEnemyBulletWedgeRed, 0, 18, 2, {0.8f, 0, X}, {3, 45}, at(160), {-140, 0}, at(147), {polar(50, 0), polar(50, 180)}},
        {"b3p14 fans N", b3, 14, N, B, kEnemyBulletWedgeRed, 0, 6, 2, {1.4f, 0, X}, {3, 35}, at(160), {-140, 0}, at(147), {polar(50, 0), polar(50, 180)}},
        {"b3p14 fans H", b3, 14, H, B, kEnemyBulletWedgeRed, 0, 6, 2, {1.6f, 0, X}, {5, 25}, at(160), {-140, 0}, at(147), {polar(50, 0), polar(50, 180)}},
        {"b3p14 fans L", b3, 14, L, B, kEnemyBulletWedgeRed, 0, 6, 2, {1.8f, 0, X}, {5, 25}, at(160), {-140, 0}, at(147), {polar(50, 0), polar(50, 180)}},
        {"b3p14 lasers E", b3, 14, E, Lz, kEnemyLaserWedgePurple, 1, 25, 2, {1.5f, 0, X}, {1, X}, at(120), {-60, 0}, at(144), {polar(80, 160), polar(80, 20)}},
        {"b3p14 lasers N", b3, 14, N, Lz, kEnemyLaserWedgePurple, 1, 17, 2, {1.5f, 0, X}, {1, X}, at(120), {-60, 0}, at(136), {polar(80, 160), polar(80, 20)}},
        {"b3p14 lasers H", b3, 14, H, Lz, kEnemyLaserWedgePurple, 1, 13, 2, {2, 0, X}, {1, X}, at(120), {-60, 0}, at(132), {polar(80, 160), polar(80, 20)}},
        {"b3p14 lasers L", b3, 14, L, Lz, kEnemyLaserWedgePurple, 1, 9, 2, {2, 0, X}, {1, X}, at(120), {-60, 0}, at(128), {polar(80, 160), polar(80, 20)}},
        // Phase 15: blue beam fans turning faster; slower, wider red wedge fans sweeping by K.
        {"b3p15 beams E", b3, 15, E, Bm, kEnemyBeamWedgeBlue, 0, 400, 2, {X, 0, X}, {10, -1}, at(270), {0, X}, at(270), {{60, 340}, {260, 340}}},
        {"b3p15 beams N", b3, 15, N, Bm, kEnemyBeamWedgeBlue, 0, 400, 2, {X, 0, X}, {12, -1}, at(270), {0, X}, at(270), {{60, 340}, {260, 340}}},
        {"b3p15 beams H", b3, 15, H, Bm, kEnemyBeamWedgeBlue, 0, 400, 2, {X, 0, X}, {15, -1}, at(270), {0, X}, at(270), {{60, 340}, {260, 340}}},
        {"b3p15 beams L", b3, 15, L, Bm, kEnemyBeamWedgeBlue, 0, 400, 2, {X, 0, X}, {15, -1}, at(270), {0, X}, at(270), {{60, 340}, {260, 340}}},
        {"b3p15 fans E", b3, 15, E, B, kEnemyBulletWedgeRed, 1, 19, 2, {0.1f, 0.02f, 0.8f}, {3, 55}, at(270), {180, 0}, at(309), {{60, 340}, {260, 340}}},
        {"b3p15 fans N", b3, 15, N, B, kEnemyBulletWedgeRed, 1, 13, 2, {0.1f, 0.02f, 1.2f}, {3, 45}, at(270), {180, 0}, at(296), {{60, 340}, {260, 340}}},
        {"b3p15 fans H", b3, 15, H, B, kEnemyBulletWedgeRed, 1, 10, 2, {0.1f, 0.02f, 1.5f}, {5, 35}, at(270), {180, 0}, at(289), {{60, 340}, {260, 340}}},
        {"b3p15 fans L", b3, 15, L, B, kEnemyBulletWedgeRed, 1, 7, 2, {0.1f, 0.02f, 1.5f}, {5, 35}, at(270), {180, 0}, at(283), {{60, 340}, {260, 340}}},

        // Boss 6, phases 11 and 13: the five-ring talisman figure, later rings slower and turned further.
        {"b6p11 E", b6, 11, E, B, -1, 0, 18, 5, {1.5f, 0, 0}, {3, -1}, at(0), {-2, -0.2f}, at(-24), {{-1, -1}}, figure},
        {"b6p11 N", b6, 11, N, B, -1, 0, 12, 5, {2, 0, 0}, {3, -1}, at(0), {-2, -0.2f}, at(-16), {{-1, -1}}, figure},
        {"b6p11 H", b6, 11, H, B, -1, 0, 9, 5, {2.5f, 0, 0}, {3, -1}, at(0), {-2, -0.3f}, at(-12), {{-1, -1}}, figure},
        {"b6p11 L", b6, 11, L, B, -1, 0, 6, 5, {2.8f, 0, 0}, {3, -1}, at(0), {-2, -0.3f}, at(-8), {{-1, -1}}, figure},
        {"b6p13 E", b6, 13, E, B, -1, 0, 24, 5, {1.5f, 0, 0}, {3, -1}, at(0), {-7, -0.1f}, at(63), {{-1, -1}}, figure},
        {"b6p13 N", b6, 13, N, B, -1, 0, 18, 5, {1.8f, 0, 0}, {3, -1}, at(0), {-7, -0.2f}, at(42), {{-1, -1}}, figure},
        {"b6p13 H", b6, 13, H, B, -1, 0, 10, 5, {2.4f, 0, 0}, {3, -1}, at(0), {-7, -0.3f}, at(31), {{-1, -1}}, figure},
        {"b6p13 L", b6, 13, L, B, -1, 0, 6, 5, {3, 0, 0}, {3, -1}, at(0), {-7, -0.3f}, at(21), {{-1, -1}}, figure},
        // Phase 12: a beam fan 60 out whose middle beam points at the ship; drawn beans from 1.
        {"b6p12 beams E", b6, 12, E, Bm, kEnemyBeamRiceRed, 0, 360, 9, {0, 0, 0}, {1, 0}, aim(-128), {32, 0}, aim(-128), {polar(60, shipAim() - 128), polar(60, shipAim() - 96)}},
        {"b6p12 beams N", b6, 12, N, Bm, kEnemyBeamRiceRed, 0, 240, 11, {0, 0, 0}, {1, 0}, aim(-135), {27, 0}, aim(-135), {polar(60, shipAim() - 135)}},
        {"b6p12 beams H", b6, 12, H, Bm, kEnemyBeamRiceRed, 0, 180, 15, {0, 0, 0}, {1, 0}, aim(-140), {20, 0}, aim(-140), {polar(60, shipAim() - 140)}},
        {"b6p12 beams L", b6, 12, L, Bm, kEnemyBeamRiceRed, 0, 120, 19, {0, 0, 0}, {1, 0}, aim(-144), {16, 0}, aim(-144), {polar(60, shipAim() - 144)}},
        {"b6p12 beans E", b6, 12, E, B, kEnemyBulletBeanRed, 1, 19, 2, {6, -0.2f, X}, {1, 0}, drawn()},
        {"b6p12 beans N", b6, 12, N, B, kEnemyBulletBeanRed, 1, 13, 2, {6, -0.2f, X}, {1, 0}, drawn()},
        {"b6p12 beans H", b6, 12, H, B, kEnemyBulletBeanRed, 1, 10, 2, {6, -0.2f, X}, {1, 0}, drawn()},
        {"b6p12 beans L", b6, 12, L, B, kEnemyBulletBeanRed, 1, 7, 2, {6, -0.2f, X}, {1, 0}, drawn()},
        // Phase 14: drawn talisman rings, red in the first cycle.
        {"b6p14 E", b6, 14, E, B, -1, 0, 15, 10, {1.5f, 0, 0}, {1, 0}, drawn(), {36, 0}, drawn(), {{-1, -1}}, {kEnemyBulletTalismanRed}},
        {"b6p14 N", b6, 14, N, B, -1, 0, 10, 20, {2, 0, 0}, {1, 0}, drawn(), {18, 0}, drawn(), {{-1, -1}}, {kEnemyBulletTalismanRed}},
        {"b6p14 H", b6, 14, H, B, -1, 0, 8, 24, {3, 0, 0}, {1, 0}, drawn(), {15, 0}, drawn(), {{-1, -1}}, {kEnemyBulletTalismanRed}},
        {"b6p14 L", b6, 14, L, B, -1, 0, 5, 30, {4, 0, 0}, {1, 0}, drawn(), {12, 0}, drawn(), {{-1, -1}}, {kEnemyBulletTalismanRed}},
        // Phase 15: large talisman rings from drawn points; Lunatic two half rings of 20.
        {"b6p15 E", b6, 15, E, B, kEnemyBulletTalismanPurple, 0, 30, 1, {X, 0, 0}, {15, -1}, drawn(), {}, drawn(), {}},
        {"b6p15 N", b6, 15, N, B, kEnemyBulletTalismanPurple, 0, 20, 1, {X, 0, 0}, {20, -1}, drawn(), {}, drawn(), {}},
        {"b6p15 H", b6, 15, H, B, kEnemyBulletTalismanPurple, 0, 15, 1, {X, 0, 0}, {30, -1}, drawn(), {}, drawn(), {}},
        {"b6p15 L", b6, 15, L, B, kEnemyBulletTalismanPurple, 0, 10, 2, {X, 0, 0}, {20, 9}, drawn(), {180, 0}, drawn(), {}},
        // Phase 16: sets of four drops on a shrinking circle.
        {"b6p16 E", b6, 16, E, B, -1, 0, 9, 4, {0.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletTalismanPurple, kEnemyBulletTinyBall2Blue}, {180, 405}},
        {"b6p16 N", b6, 16, N, B, -1, 0, 6, 8, {0.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletTalismanPurple, kEnemyBulletTinyBall2Blue}, {180, 402}},
        {"b6p16 H", b6, 16, H, B, -1, 0, 4, 12, {0.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletTalismanPurple, kEnemyBulletTinyBall2Blue}, {180, 400}},
        {"b6p16 L", b6, 16, L, B, -1, 0, 3, 16, {0.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletTalismanPurple, kEnemyBulletTinyBall2Blue}, {180, 402}},
        // Phase 17: mirrored wedge fans swinging with sin(4 n); flame emitters from 61.
        {"b6p17 wedges E", b6, 17, E, B, kEnemyBulletWedgeRed, 0, 8, 2, {2, 0, 0}, {5, 14}, at(180), {}, at(177.20974f)},
        {"b6p17 wedges N", b6, 17, N, B, kEnemyBulletWedgeRed, 0, 8, 2, {2, 0, 0}, {5, 14}, at(180), {}, at(177.20974f)},
        {"b6p17 wedges H", b6, 17, H, B, kEnemyBulletWedgeRed, 0, 4, 2, {4, 0, 0}, {5, 14}, at(180), {}, at(177.20974f)},
        {"b6p17 wedges L", b6, 17, L, B, kEnemyBulletWedgeRed, 0, 4, 2, {4, 0, 0}, {5, 14}, at(180), {}, at(177.20974f)},
        {"b6p17 flames E", b6, 17, E, B, kEnemyBulletFlameRed, 61, 79, 6, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {polar(100, 90), polar(100, 90), polar(100, 90), polar(100, 90), polar(150, 90)}},
        {"b6p17 flames N", b6, 17, N, B, kEnemyBulletFlameRed, 61, 73, 8, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {polar(100, 90)}},
        {"b6p17 flames H", b6, 17, H, B, kEnemyBulletFlameRed, 61, 70, 10, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {polar(100, 90)}},
        {"b6p17 flames L", b6, 17, L, B, kEnemyBulletFlameRed, 61, 67, 12, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {polar(100, 90)}},

        // Boss 5, phase 11: drawn shell rings, red first (turning by -20 later).
        {"b5p11 E", b5, 11, E, B, -1, 0, 18, 8, {3, 0, 0}, {1, 0}, drawn(), {45, 0}, drawn(), {{-1, -1}}, {kEnemyBulletShellRed}},
        {"b5p11 N", b5, 11, N, B, -1, 0, 12, 12, {3, 0, 0}, {1, 0}, drawn(), {30, 0}, drawn(), {{-1, -1}}, {kEnemyBulletShellRed}},
        {"b5p11 H", b5, 11, H, B, -1, 0, 9, 15, {3, 0, 0}, {1, 0}, drawn(), {24, 0}, drawn(), {{-1, -1}}, {kEnemyBulletShellRed}},
        {"b5p11 L", b5, 11, L, B, -1, 0, 6, 24, {3, 0, 0}, {1, 0}, drawn(), {15, 0}, drawn(), {{-1, -1}}, {kEnemyBulletShellRed}},
        // Phase 12: a four-arm spiral on even frames, turning 1.2 per emission; drawn double ball rings from 121.
        {"b5p12 spiral E", b5, 12, E, B, kEnemyBulletShellRed, 0, 2, 4, {X, 0, 0}, {1, 0}, at(1.2f), {90, X}, at(2.4f), {}},
        {"b5p12 spiral N", b5, 12, N, B, kEnemyBulletShellRed, 0, 2, 4, {X, 0, 0}, {1, 0}, at(1.2f), {90, X}, at(2.4f), {}},
        {"b5p12 spiral H", b5, 12, H, B, kEnemyBulletShellRed, 0, 2, 8, {X, 0, 0}, {1, 0}, at(1.2f), {90, X}, at(2.4f), {}},
        {"b5p12 spiral L", b5, 12, L, B, kEnemyBulletShellRed, 0, 2, 8, {X, 0, 0}, {1, 0}, at(1.2f), {90, X}, at(2.4f), {}},
        {"b5p12 balls E", b5, 12, E, B, kEnemyBulletMidBallBlue, 121, 271, 1, {1.2f, 0, 0}, {6, -1, 2, 2, 0, -0.3f}, drawn()},
        {"b5p12 balls N", b5, 12, N, B, kEnemyBulletMidBallBlue, 121, 241, 1, {2, 0, 0}, {12, -1, 2, 2, 0, -0.6f}, drawn()},
        {"b5p12 balls H", b5, 12, H, B, kEnemyBulletMidBallBlue, 121, 211, 1, {2, 0, 0}, {18, -1, 2, 2, 0, -0.6f}, drawn()},
        {"b5p12 balls L", b5, 12, L, B, kEnemyBulletMidBallBlue, 121, 181, 1, {2, 0, 0}, {24, -1, 2, 2, 0, -0.6f}, drawn()},
        // Phase 13: twin drawn rings from 60 out at 270 (red) and the opposite point (purple).
        {"b5p13 E", b5, 13, E, B, kEnemyBulletShellRed, 0, 24, 8, {3, 0, 0}, {1, 0}, drawn(), {45, 0}, drawn(), {polar(60, 270)}},
        {"b5p13 N", b5, 13, N, B, kEnemyBulletShellRed, 0, 16, 10, {3, 0, 0}, {1, 0}, drawn(), {36, 0}, drawn(), {polar(60, 270)}},
        {"b5p13 H", b5, 13, H, B, kEnemyBulletShellRed, 0, 12, 15, {3, 0, 0}, {1, 0}, drawn(), {24, 0}, drawn(), {polar(60, 270)}},
        {"b5p13 L", b5, 13, L, B, kEnemyBulletShellRed, 0, 10, 18, {3, 0, 0}, {1, 0}, drawn(), {20, 0}, drawn(), {polar(60, 270)}},
        {"b5p13 purple E", b5, 13, E, B, kEnemyBulletShellPurple, 0, 24, 8, {3, 0, 0}, {1, 0}, drawn(), {45, 0}, drawn(), {polar(60, 90)}},
        // Phase 14: rings round two points 80 out that circle the boss (the first at angle 0).
        {"b5p14 E", b5, 14, E, B, kEnemyBulletShellRed, 0, 18, 10, {2, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{240, 350}}},
        {"b5p14 N", b5, 14, N, B, kEnemyBulletShellRed, 0, 12, 15, {2, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{240, 350}}},
        {"b5p14 H", b5, 14, H, B, kEnemyBulletShellRed, 0, 9, 15, {2, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{240, 350}}},
        {"b5p14 L", b5, 14, L, B, kEnemyBulletShellRed, 0, 6, 20, {2, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{240, 350}}},
        {"b5p14 blue E", b5, 14, E, B, kEnemyBulletShellBlue, 0, 18, 10, {2, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{80, 350}}},
        // Phase 15: phase 11's rings from a drawn origin.
        {"b5p15 E", b5, 15, E, B, -1, 0, 18, 8, {3, 0, 0}, {1, 0}, drawn(), {45, 0}, drawn(), {}, {kEnemyBulletShellRed}},
        {"b5p15 N", b5, 15, N, B, -1, 0, 12, 12, {3, 0, 0}, {1, 0}, drawn(), {30, 0}, drawn(), {}, {kEnemyBulletShellRed}},
        {"b5p15 H", b5, 15, H, B, -1, 0, 9, 15, {3, 0, 0}, {1, 0}, drawn(), {24, 0}, drawn(), {}, {kEnemyBulletShellRed}},
        {"b5p15 L", b5, 15, L, B, -1, 0, 6, 24, {3, 0, 0}, {1, 0}, drawn(), {15, 0}, drawn(), {}, {kEnemyBulletShellRed}},
        // Phase 16: aimed fans of shells in bursts of five 4 apart, red first; braking bean rings from 1.
        {"b5p16 fans E", b5, 16, E, B, kEnemyBulletShellRed, 0, 4, 15, {1.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletShellRed}},
        {"b5p16 fans N", b5, 16, N, B, kEnemyBulletShellRed, 0, 4, 20, {1.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletShellRed}},
        {"b5p16 fans H", b5, 16, H, B, kEnemyBulletShellRed, 0, 4, 30, {1.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletShellRed}},
        {"b5p16 fans L", b5, 16, L, B, kEnemyBulletShellRed, 0, 4, 30, {1.2f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletShellRed}},
        {"b5p16 beans E", b5, 16, E, B, kEnemyBulletBeanPurple, 1, 31, 1, {6, -0.2f, 1.5f}, {8, -1}, at(90)},
        {"b5p16 beans N", b5, 16, N, B, kEnemyBulletBeanPurple, 1, 21, 1, {6, -0.2f, 1.5f}, {12, -1}, at(90)},
        {"b5p16 beans H", b5, 16, H, B, kEnemyBulletBeanPurple, 1, 15, 1, {6, -0.2f, 1.8f}, {15, -1}, at(90)},
        {"b5p16 beans L", b5, 16, L, B, kEnemyBulletBeanPurple, 1, 15, 1, {6, -0.2f, 2}, {18, -1}, at(90)},
        // Phase 17: counter-spirals from 80 (red) and 100 (blue) closing by G; slow drawn ball rings from 61.
        {"b5p17 spirals E", b5, 17, E, B, -1, 0, 18, 10, {1.5f, 0, 0}, {1, 0}, at(80), {72, 0}, at(70.5f), {{-1, -1}}, {kEnemyBulletShellRed, kEnemyBulletShellRed, kEnemyBulletShellRed, kEnemyBulletShellRed, kEnemyBulletShellRed, kEnemyBulletShellBlue}},
        {"b5p17 spirals N", b5, 17, N, B, -1, 0, 12, 16, {1.5f, 0, 0}, {1, 0}, at(80), {45, 0}, at(73)},
        {"b5p17 spirals H", b5, 17, H, B, -1, 0, 9, 24, {1.5f, 0, 0}, {1, 0}, at(80), {30, 0}, at(74.5f)},
        {"b5p17 spirals L", b5, 17, L, B, -1, 0, 6, 30, {1.5f, 0, 0}, {1, 0}, at(80), {24, 0}, at(75.5f)},
        {"b5p17 balls E", b5, 17, E, B, kEnemyBulletMidBallBlue, 61, 181, 1, {0.8f, 0, 0}, {5, -1, 1, 10, 0, 0.3f}, drawn()},
        {"b5p17 balls N", b5, 17, N, B, kEnemyBulletMidBallBlue, 61, 181, 1, {0.8f, 0, 0}, {12, -1, 1, 10, 0, 0.3f}, drawn()},
        {"b5p17 balls H", b5, 17, H, B, kEnemyBulletMidBallBlue, 61, 181, 1, {0.8f, 0, 0}, {12, -1, 2, 10, 0, 0.3f}, drawn()},
        {"b5p17 balls L", b5, 17, L, B, kEnemyBulletMidBallBlue, 61, 181, 1, {0.8f, 0, 0}, {15, -1, 2, 10, 0, 0.3f}, drawn()},

        // Boss 7, phase 11: rings of 40 round a centre 80 out that steps -20 a ring in the first
        // (blue) period.
        {"b7p11 E", b7, 11, E, B, -1, 0, 1, 8, {1.5f, -0.05f, 0}, {1, 0}, at(135), {45, 0}, at(115), {{160, 460}, {131.7157f, 448.2843f}}, {kEnemyBulletRiceBlue}},
        {"b7p11 N", b7, 11, N, B, -1, 0, 1, 10, {1.5f, -0.05f, 0}, {1, 0}, at(135), {36, 0}, at(115), {{160, 460}}, {kEnemyBulletRiceBlue}},
        {"b7p11 H", b7, 11, H, B, -1, 0, 1, 15, {1.5f, -0.05f, 0}, {1, 0}, at(135), {24, 0}, at(115), {{160, 460}}, {kEnemyBulletRiceBlue}},
        {"b7p11 L", b7, 11, L, B, -1, 0, 1, 20, {1.5f, -0.05f, 0}, {1, 0}, at(135), {18, 0}, at(115), {{160, 460}}, {kEnemyBulletRiceBlue}},
        // Phase 12: counter-rotating arrow sets stepping by A (Hard from 90).
        {"b7p12 E", b7, 12, E, B, -1, 0, 18, 8, {4, -0.05f, 0.8f}, {1, 0}, at(0), {90, 0}, at(10.5f), {{-1, -1}}, {kEnemyBulletArrowBlue}},
        {"b7p12 N", b7, 12, N, B, -1, 0, 12, 12, {4, -0.05f, 0.8f}, {1, 0}, at(0), {60, 0}, at(6.5f), {{-1, -1}}, {kEnemyBulletArrowBlue}},
        {"b7p12 H", b7, 12, H, B, -1, 0, 9, 18, {4, -0.05f, 0.8f}, {1, 0}, at(90), {40, 0}, at(95.5f), {{-1, -1}}, {kEnemyBulletArrowBlue}},
        {"b7p12 L", b7, 12, L, B, -1, 0, 6, 24, {4, -0.05f, 0.8f}, {1, 0}, at(0), {30, 0}, at(3.5f), {{-1, -1}}, {kEnemyBulletArrowBlue}},
        // Phase 13: drawn big-ball rings, blue in the first period, 12 apart; drawn rice rings from 151.
        {"b7p13 big E", b7, 13, E, B, -1, 0, 12, 8, {0, 0.05f, 1.2f}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletBigBallBlue}},
        {"b7p13 big N", b7, 13, N, B, -1, 0, 12, 10, {0, 0.05f, 1.5f}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletBigBallBlue}},
        {"b7p13 big H", b7, 13, H, B, -1, 0, 12, 15, {0, 0.05f, 2}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletBigBallBlue}},
        {"b7p13 big L", b7, 13, L, B, -1, 0, 12, 20, {0, 0.05f, 2}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletBigBallBlue}},
        {"b7p13 rice E", b7, 13, E, B, kEnemyBulletRice2Blue, 151, 301, 1, {2.5f, 0, 0}, {10, -1, 2, 6, 0, -0.3f}, drawn()},
        {"b7p13 rice N", b7, 13, N, B, kEnemyBulletRice2Blue, 151, 271, 1, {2.5f, 0, 0}, {20, -1, 2, 6, 0, -0.3f}, drawn()},
        {"b7p13 rice H", b7, 13, H, B, kEnemyBulletRice2Blue, 151, 241, 1, {2.5f, 0, 0}, {24, -1, 2, 6, 0, -0.3f}, drawn()},
        {"b7p13 rice L", b7, 13, L, B, kEnemyBulletRice2Blue, 151, 211, 1, {2.5f, 0, 0}, {30, -1, 2, 6, 0, -0.3f}, drawn()},
        // Phase 14: rows of balls at drawn columns from y 260, falling in jumps.
        {"b7p14 E", b7, 14, E, B, kEnemyBulletSmallBallBlue, 0, 15, 2, {16, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {{X, 260}, {X, 276}}},
        {"b7p14 N", b7, 14, N, B, kEnemyBulletSmallBallBlue, 0, 12, 2, {16, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {{X, 260}, {X, 276}}},
        {"b7p14 H", b7, 14, H, B, kEnemyBulletSmallBallBlue, 0, 12, 3, {16, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {{X, 260}, {X, 276}, {X, 292}}},
        {"b7p14 L", b7, 14, L, B, kEnemyBulletSmallBallBlue, 0, 10, 4, {16, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {{X, 260}, {X, 276}, {X, 292}, {X, 308}}},
        // Phase 15: bean spirals stepping by A against each other; drawn rice rings from 1.
        {"b7p15 beans E", b7, 15, E, B, kEnemyBulletBeanGreen, 0, 15, 4, {1.8f, 0, 0}, {1, 0}, at(0), {90, 0}, at(33)},
        {"b7p15 beans N", b7, 15, N, B, kEnemyBulletBeanGreen, 0, 10, 4, {1.8f, 0, 0}, {1, 0}, at(0), {90, 0}, at(29)},
        {"b7p15 beans H", b7, 15, H, B, kEnemyBulletBeanGreen, 0, 8, 4, {1.8f, 0, 0}, {1, 0}, at(0), {90, 0}, at(17)},
        {"b7p15 beans L", b7, 15, L, B, kEnemyBulletBeanGreen, 0, 5, 4, {1.8f, 0, 0}, {1, 0}, at(0), {90, 0}, at(11)},
        {"b7p15 blue E", b7, 15, E, B, kEnemyBulletBeanBlue, 0, 15, 4, {1.8f, 0, 0}, {1, 0}, at(0), {90, 0}, at(-33)},
        {"b7p15 rice E", b7, 15, E, B, kEnemyBulletRice2Green, 1, 61, 1, {1.5f, 0, 0}, {10, -1}, drawn()},
        {"b7p15 rice N", b7, 15, N, B, kEnemyBulletRice2Green, 1, 51, 1, {1.5f, 0, 0}, {20, -1}, drawn()},
        {"b7p15 rice H", b7, 15, H, B, kEnemyBulletRice2Green, 1, 41, 1, {1.5f, 0, 0}, {24, -1}, drawn()},
        {"b7p15 rice L", b7, 15, L, B, kEnemyBulletRice2Green, 1, 31, 1, {1.5f, 0, 0}, {30, -1}, drawn()},
        // Phase 16: arms of six spinning familiars (the first drifting slowest) in the first 75 of every 300.
        {"b7p16 arms E", b7, 16, E, Fm, 10306106, 0, 10, 6, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{X, X}}, {}, {71, 300, drawn()}, 1, 0, {100, 10000, 300, 4, 0, kEnemyBulletOrb2}},
        {"b7p16 arms N", b7, 16, N, Fm, 10306106, 0, 10, 6, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{X, X}}, {}, {}, 1, 0, {100, 10000, 300, 4, 0, kEnemyBulletOrb2}},
        {"b7p16 arms H", b7, 16, H, Fm, 10306106, 0, 8, 6, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{X, X}}, {}, {73, 304, drawn()}, 1, 0, {100, 10000, 300, 4, 0, kEnemyBulletOrb2}},
        {"b7p16 arms L", b7, 16, L, Fm, 10306106, 0, 5, 6, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{X, X}}, {}, {71, 300, drawn()}, 1, 0, {100, 10000, 300, 4, 0, kEnemyBulletOrb2}},
        // Phase 17: the cage on radius 200 round (160, 260), turning by 2 a ring; drawn inward shots from 121.
        {"b7p17 cage E", b7, 17, E, B, -1, 0, 6, 30, {1.5f, 0, 0}, {1, 0}, at(0), {24, 0}, at(2), {{360, 260}, {342.7091f, 341.3474f}}, {kEnemyBulletRiceBlue}},
        {"b7p17 inward E", b7, 17, E, B, kEnemyBulletRice2Blue, 121, 151, 1, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b7p17 inward N", b7, 17, N, B, kEnemyBulletRice2Blue, 121, 141, 1, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b7p17 inward H", b7, 17, H, B, kEnemyBulletRice2Blue, 121, 135, 2, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b7p17 inward L", b7, 17, L, B, kEnemyBulletRice2Blue, 121, 131, 3, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},

        // Boss 8, phase 11: twin five-bullet sprays from drawn points; aimed bean volleys from 301.
        {"b8p11 sprays E", b8, 11, E, B, kEnemyBulletRiceRed, 0, 12, 5, {3.6f, -0.06f, 0, 1.2f}, {1, 0}, drawn(), {2, 0}, drawn(), {}},
        {"b8p11 sprays N", b8, 11, N, B, kEnemyBulletRiceRed, 0, 9, 5, {3.6f, -0.06f, 0, 1.8f}, {1, 0}, drawn(), {2, 0}, drawn(), {}},
        {"b8p11 sprays H", b8, 11, H, B, kEnemyBulletRiceRed, 0, 6, 5, {3.6f, -0.06f, 0, 2}, {1, 0}, drawn(), {2, 0}, drawn(), {}},
        {"b8p11 sprays L", b8, 11, L, B, kEnemyBulletRiceRed, 0, 3, 5, {3.6f, -0.06f, 0, 2.5f}, {1, 0}, drawn(), {2, 0}, drawn(), {}},
        {"b8p11 beans E", b8, 11, E, B, kEnemyBulletBeanBlue, 301, 481, 1, {2, 0, 0}, {1, 0, 6, 4, 0, -0.2f}, aim()},
        {"b8p11 beans N", b8, 11, N, B, kEnemyBulletBeanBlue, 301, 421, 1, {2.2f, 0, 0}, {1, 0, 6, 4, 0, -0.2f}, aim()},
        {"b8p11 beans H", b8, 11, H, B, kEnemyBulletBeanBlue, 301, 391, 1, {3, 0, 0}, {1, 0, 8, 4, 0, -0.2f}, aim()},
        {"b8p11 beans L", b8, 11, L, B, kEnemyBulletBeanBlue, 301, 361, 1, {3, 0, 0}, {1, 0, 8, 4, 0, -0.2f}, aim()},
        // Phase 13: balls standing on the lower half-ring that accelerate from rest.
        {"b8p13 E", b8, 13, E, B, kEnemyBulletSmallBallBlue, 0, 18, 3, {0, 0.1f, X}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b8p13 N", b8, 13, N, B, kEnemyBulletSmallBallBlue, 0, 12, 5, {0, 0.1f, X}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b8p13 H", b8, 13, H, B, kEnemyBulletSmallBallBlue, 0, 9, 8, {0, 0.1f, X}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b8p13 L", b8, 13, L, B, kEnemyBulletSmallBallBlue, 0, 6, 10, {0, 0.1f, X}, {1, 0}, drawn(), {}, drawn(), {}},
        // Phase 15: two arms of balls of drawn size; drawn rice rings from 201.
        {"b8p15 arms E", b8, 15, E, B, -1, 0, 18, 12, {0, 0.02f, 1.5f}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b8p15 arms N", b8, 15, N, B, -1, 0, 18, 24, {0, 0.02f, 1.5f}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b8p15 arms H", b8, 15, H, B, -1, 0, 18, 36, {0, 0.02f, 1.5f}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b8p15 arms L", b8, 15, L, B, -1, 0, 12, 36, {0, 0.02f, 1.5f}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b8p15 rice E", b8, 15, E, B, kEnemyBulletRice2Blue, 201, 291, 1, {1.2f, 0, 0}, {10, -1}, drawn()},
        {"b8p15 rice N", b8, 15, N, B, kEnemyBulletRice2Blue, 201, 261, 1, {1.5f, 0, 0}, {20, -1}, drawn()},
        {"b8p15 rice H", b8, 15, H, B, kEnemyBulletRice2Blue, 201, 246, 1, {1.8f, 0, 0}, {24, -1}, drawn()},
        {"b8p15 rice L", b8, 15, L, B, kEnemyBulletRice2Blue, 201, 231, 1, {1.8f, 0, 0}, {30, -1}, drawn()},

        // Boss 8, phase 12: braking ring-bullet rings stepping by +A (first period odd), limit cycling by D;
        // aimed big-ball rings from 201.
        {"b8p12 rings E", b8, 12, E, B, kEnemyBulletRingCyan, 0, 18, 1, {3, -0.1f, 0.8f}, {10, -1}, at(0), {}, at(30)},
        {"b8p12 rings N", b8, 12, N, B, kEnemyBulletRingCyan, 0, 12, 1, {3, -0.1f, 1}, {15, -1}, at(0), {}, at(20)},
        {"b8p12 rings H", b8, 12, H, B, kEnemyBulletRingCyan, 0, 9, 1, {4, -0.1f, 1.2f}, {15, -1}, at(0), {}, at(10)},
        {"b8p12 rings L", b8, 12, L, B, kEnemyBulletRingCyan, 0, 6, 1, {4, -0.1f, 1.5f}, {20, -1}, at(0), {}, at(10)},
        {"b8p12 balls E", b8, 12, E, B, kEnemyBulletBigBallBlue, 201, 381, 1, {4, -0.1f, 1.2f}, {8, -1}, aim(10), {}, aim(10)},
        {"b8p12 balls N", b8, 12, N, B, kEnemyBulletBigBallBlue, 201, 321, 1, {4, -0.1f, 1.5f}, {12, -1}, aim(10), {}, aim(10)},
        {"b8p12 balls H", b8, 12, H, B, kEnemyBulletBigBallBlue, 201, 291, 1, {5, -0.2f, 2}, {15, -1}, aim(10), {}, aim(10)},
        {"b8p12 balls L", b8, 12, L, B, kEnemyBulletBigBallBlue, 201, 261, 1, {6, -0.2f, 2}, {18, -1}, aim(10), {}, aim(10)},
        // Phase 14: note streams from opposite points 30 out; stream 1 steps -11 (reversing at 300),
        // stream 2 -8 after its first -9, stream 3 -9.
        {"b8p14 yellow E", b8, 14, E, B, kEnemyBulletNoteYellow, 0, 18, 2, {1.6f, 0, X}, {1, X, 3, 4, -3, -0.2f}, at(-31), {180, 0}, at(-42), {polar(30, -11), polar(30, 169)}, {}, {289, 306, at(-196)}},
        {"b8p14 yellow N", b8, 14, N, B, kEnemyBulletNoteYellow, 0, 12, 2, {2, 0, X}, {1, X, 4, 4, -3, -0.3f}, at(-31), {180, 0}, at(-42), {polar(30, -11), polar(30, 169)}},
        {"b8p14 yellow H", b8, 14, H, B, kEnemyBulletNoteYellow, 0, 9, 2, {2.2f, 0, X}, {1, X, 3, 4, -3, -0.25f}, at(-31), {180, 0}, at(-42), {polar(30, -11), polar(30, 169)}},
        {"b8p14 yellow L", b8, 14, L, B, kEnemyBulletNoteYellow, 0, 6, 2, {2.6f, 0, X}, {1, X, 4, 4, -3, -0.25f}, at(-31), {180, 0}, at(-42), {polar(30, -11), polar(30, 169)}, {}, {300, 300, at(-559)}},
        {"b8p14 red E", b8, 14, E, B, kEnemyBulletNoteRed, 0, 18, 2, {1.4f, 0, X}, {1, X, 3, 4, -5, -0.2f}, at(-29), {180, 0}, at(-37), {polar(30, -9), polar(30, 171)}},
        {"b8p14 red N", b8, 14, N, B, kEnemyBulletNoteRed, 0, 12, 2, {1.8f, 0, X}, {1, X, 4, 4, -5, -0.3f}, at(-29), {180, 0}, at(-37), {polar(30, -9), polar(30, 171)}},
        {"b8p14 red H", b8, 14, H, B, kEnemyBulletNoteRed, 0, 9, 2, {2, 0, X}, {1, X, 3, 4, -5, -0.25f}, at(-29), {180, 0}, at(-37), {polar(30, -9), polar(30, 171)}},
        {"b8p14 red L", b8, 14, L, B, kEnemyBulletNoteRed, 0, 6, 2, {2.4f, 0, X}, {1, X, 4, 4, -5, -0.25f}, at(-29), {180, 0}, at(-37), {polar(30, -9), polar(30, 171)}},
        {"b8p14 purple H", b8, 14, H, B, kEnemyBulletNotePurple, 0, 9, 2, {1.8f, 0, X}, {1, X, 3, 4, -7, -0.25f}, at(-29), {180, 0}, at(-38), {polar(30, -9), polar(30, 171)}},
        {"b8p14 purple L", b8, 14, L, B, kEnemyBulletNotePurple, 0, 6, 2, {2.2f, 0, X}, {1, X, 4, 4, -7, -0.25f}, at(-29), {180, 0}, at(-38), {polar(30, -9), polar(30, 171)}},
        // Phase 16: rice pairs from opposite points of the circle of 200 round (160, 260), turning by 2,
        // silent for three even frames in ten; stars stepping round the circle on odd frames.
        {"b8p16 rice E", b8, 16, E, B, kEnemyBulletRiceRed, 0, 2, 4, {2, 0, X}, {1, X, 1, 6, 0, -0.5f}, at(-80), {180, 0}, at(-78), {{301.42136f, 401.42136f}, {18.57864f, 118.57864f}, {301.42136f, 401.42136f}}, {}, {13, 20, at(-60)}},
        {"b8p16 rice N", b8, 16, N, B, kEnemyBulletRiceRed, 0, 2, 4, {2, 0, X}, {1, X, 1, 6, 0, -0.5f}, at(-80), {180, 0}, at(-78), {{301.42136f, 401.42136f}, {18.57864f, 118.57864f}}, {}, {13, 20, at(-60)}},
        {"b8p16 rice H", b8, 16, H, B, kEnemyBulletRiceRed, 0, 2, 4, {2, 0, X}, {1, X, 2, 6, 0, -0.5f}, at(-80), {180, 0}, at(-78), {{301.42136f, 401.42136f}, {18.57864f, 118.57864f}}, {}, {13, 20, at(-60)}},
        {"b8p16 rice L", b8, 16, L, B, kEnemyBulletRiceRed, 0, 2, 4, {2, 0, X}, {1, X, 2, 6, 0, -0.5f}, at(-80), {180, 0}, at(-78), {{301.42136f, 401.42136f}, {18.57864f, 118.57864f}}, {}, {13, 20, at(-60)}},
        {"b8p16 stars E", b8, 16, E, B, kEnemyBulletSmallStarCyan, 1, 13, 2, {0.35f, 0, X}, {1, X}, drawn(), {}, drawn(), {{18.57864f, 401.42136f}, {301.42136f, 118.57864f}}},
        {"b8p16 stars N", b8, 16, N, B, kEnemyBulletSmallStarCyan, 1, 9, 2, {0.45f, 0, X}, {1, X}, drawn(), {}, drawn(), {{18.57864f, 401.42136f}, {301.42136f, 118.57864f}}},
        {"b8p16 stars H", b8, 16, H, B, kEnemyBulletSmallStarCyan, 1, 7, 2, {0.5f, 0, X}, {1, X}, drawn(), {}, drawn(), {{18.57864f, 401.42136f}, {301.42136f, 118.57864f}}},
        {"b8p16 stars L", b8, 16, L, B, kEnemyBulletSmallStarCyan, 1, 5, 2, {0.55f, 0, X}, {1, X}, drawn(), {}, drawn(), {{18.57864f, 401.42136f}, {301.42136f, 118.57864f}}},
        {"b8p16 purple H", b8, 16, H, B, kEnemyBulletSmallStarPurple, 1, 7, 2, {0.5f, 0, X}, {1, X}, drawn(), {}, drawn(), {{18.57864f, 401.42136f}, {301.42136f, 118.57864f}}},
        // Phase 17: coloured rice fans stepping by 12 (yellow, then orange); rice laser pairs 80 out from 1;
        // the life thresholds of the falling stars (3/4), ring bursts and upward star fans.
        {"b8p17 fans E", b8, 17, E, B, -1, 0, 18, 1, {1.5f, 0, X}, {2, -1, 2, 1, -7, -0.3f}, at(0), {}, at(12), {{-1, -1}}, {kEnemyBulletRiceYellow}},
        {"b8p17 fans N", b8, 17, N, B, -1, 0, 12, 1, {1.8f, 0, X}, {3, -1, 3, 1, -7, -0.3f}, at(0), {}, at(12), {{-1, -1}}, {kEnemyBulletRiceYellow}},
        {"b8p17 fans H", b8, 17, H, B, -1, 0, 9, 1, {2, 0, X}, {4, -1, 3, 1, -7, -0.15f}, at(0), {}, at(12), {{-1, -1}}, {kEnemyBulletRiceYellow}},
        {"b8p17 fans L", b8, 17, L, B, -1, 0, 6, 1, {2.5f, 0, X}, {4, -1, 4, 1, -7, -0.15f}, at(0), {}, at(12), {{-1, -1}}, {kEnemyBulletRiceYellow}},
        {"b8p17 lasers E", b8, 17, E, Lz, -1, 1, 17, 2, {1.5f, 0, X}, {1, X}, at(148), {-116, 0}, at(184), {polar(80, 108), polar(80, 72)}, {kEnemyLaserRiceRed, kEnemyLaserRiceRed}},
        {"b8p17 lasers N", b8, 17, N, Lz, -1, 1, 13, 2, {1.5f, 0, X}, {1, X}, at(154), {-128, 0}, at(178), {polar(80, 114), polar(80, 66)}, {kEnemyLaserRiceRed, kEnemyLaserRiceRed}},
        {"b8p17 lasers H", b8, 17, H, Lz, -1, 1, 9, 2, {2, 0, X}, {1, X}, at(148), {-116, 0}, at(166), {polar(80, 108), polar(80, 72)}, {kEnemyLaserRiceRed, kEnemyLaserRiceRed}},
        {"b8p17 lasers L", b8, 17, L, Lz, -1, 1, 9, 2, {2, 0, X}, {1, X}, at(148), {-116, 0}, at(166), {polar(80, 108), polar(80, 72)}, {kEnemyLaserRiceRed, kEnemyLaserRiceRed}},
        {"b8p17 stars at 3/4 E", b8, 17, E, B, -1, 0, 3, 1, {1.5f, 0, X}, {2, -1, 2, 1, -7, -0.3f}, at(0), {}, drawn(), {{-1, -1}}, {}, {}, 0.75f},
        {"b8p17 no stars above 3/4 E", b8, 17, E, B, -1, 0, 18, 1, {1.5f, 0, X}, {2, -1, 2, 1, -7, -0.3f}, at(0), {}, at(12), {{-1, -1}}, {}, {}, 0.76f},
        {"b8p17 rings E", b8, 17, E, B, kEnemyBulletRingGreen, 5, -1, 1, {4, -0.1f, 1.2f}, {8, -1}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 0.35f},
        {"b8p17 rings N", b8, 17, N, B, kEnemyBulletRingGreen, 5, -1, 1, {4, -0.1f, 1.5f}, {15, -1}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 0.35f},
        {"b8p17 rings H", b8, 17, H, B, kEnemyBulletRingGreen, 5, -1, 1, {4, -0.1f, 1.8f}, {15, -1}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 0.5f},
        {"b8p17 rings L", b8, 17, L, B, kEnemyBulletRingGreen, 5, -1, 1, {4, -0.1f, 2}, {20, -1}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 0.5f},
        {"b8p17 upward H", b8, 17, H, B, kEnemyBulletMidStarYellow, 7, -1, 1, {2, 0, X}, {15, 22, 2, 20, 0, -0.6f}, at(90), {}, drawn(), {{-1, -1}}, {}, {}, 0.29f},
        {"b8p17 upward L", b8, 17, L, B, kEnemyBulletMidStarYellow, 7, -1, 1, {2, 0, X}, {15, 22, 2, 20, 0, -0.6f}, at(90), {}, drawn(), {{-1, -1}}, {}, {}, 0.29f},

        // Boss 4 (even group), phase 11: drawn talisman rings, white (-2) first, in windows of the period.
        {"b4ap11 E", b4a, 11, E, B, -1, 0, 42, 1, {2, 0, X}, {10, -1, 4, 6, -2, -0.2f}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletTalismanWhite}, {43, 210, drawn()}},
        {"b4ap11 N", b4a, 11, N, B, -1, 0, 42, 1, {2.6f, 0, X}, {15, -1, 4, 6, -2, -0.2f}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletTalismanWhite}, {43, 210, drawn()}},
        {"b4ap11 H", b4a, 11, H, B, -1, 0, 21, 1, {3, 0, X}, {18, -1, 6, 6, -2, -0.2f}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletTalismanWhite}, {43, 210, drawn()}},
        {"b4ap11 L", b4a, 11, L, B, -1, 0, 21, 1, {3.6f, 0, X}, {24, -1, 8, 6, -2, -0.2f}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletTalismanWhite}, {64, 252, drawn()}},
        // Phase 12: the flying boss scatters small rings of drawn speed and throws talisman crosses turning by K.
        {"b4ap12 rings E", b4a, 12, E, B, kEnemyBulletRingBlue, 0, 24, 3, {X, 0, X}, {1, X}, drawn(), {120, X}, drawn(), {}},
        {"b4ap12 rings N", b4a, 12, N, B, kEnemyBulletRingBlue, 0, 16, 5, {X, 0, X}, {1, X}, drawn(), {72, X}, drawn(), {}},
        {"b4ap12 rings H", b4a, 12, H, B, kEnemyBulletRingBlue, 0, 12, 8, {X, 0, X}, {1, X}, drawn(), {45, X}, drawn(), {}},
        {"b4ap12 rings L", b4a, 12, L, B, kEnemyBulletRingBlue, 0, 8, 8, {X, 0, X}, {1, X}, drawn(), {45, X}, drawn(), {}},
        {"b4ap12 cross E", b4a, 12, E, B, kEnemyBulletTalismanRed, 1, 61, 4, {1.2f, 0, X}, {3, 2}, at(0), {90, 0}, at(54), {}},
        {"b4ap12 cross N", b4a, 12, N, B, kEnemyBulletTalismanRed, 1, 41, 5, {1.6f, 0, X}, {4, 2}, at(0), {72, 0}, at(54), {}},
        {"b4ap12 cross H", b4a, 12, H, B, kEnemyBulletTalismanRed, 1, 31, 6, {1.8f, 0, X}, {5, 2}, at(0), {60, 0}, at(26), {}},
        {"b4ap12 cross L", b4a, 12, L, B, kEnemyBulletTalismanRed, 1, 21, 6, {2, 0, X}, {5, 2}, at(0), {60, 0}, at(26), {}},
        // Phase 13: talisman rings every 50; uneven clusters of drawn ring-bullet rings from 61.
        {"b4ap13 talismans E", b4a, 13, E, B, -1, 0, 50, 1, {1.6f, 0, X}, {10, -1, 2, 6, -2, -0.2f}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletTalismanWhite}},
        {"b4ap13 talismans N", b4a, 13, N, B, -1, 0, 50, 1, {2, 0, X}, {12, -1, 2, 6, -2, -0.2f}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletTalismanWhite}},
        {"b4ap13 talismans H", b4a, 13, H, B, -1, 0, 50, 1, {2.6f, 0, X}, {18, -1, 3, 6, -2, -0.2f}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletTalismanWhite}},
        {"b4ap13 talismans L", b4a, 13, L, B, -1, 0, 50, 1, {3, 0, X}, {24, -1, 4, 6, -2, -0.2f}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletTalismanWhite}},
        {"b4ap13 rings E", b4a, 13, E, B, kEnemyBulletRingRed, 61, 117, 1, {1.2f, 0, X}, {10, -1}, drawn()},
        {"b4ap13 rings N", b4a, 13, N, B, kEnemyBulletRingRed, 61, 69, 1, {1.5f, 0, X}, {15, -1}, drawn()},
        {"b4ap13 rings H", b4a, 13, H, B, kEnemyBulletRingRed, 61, 69, 1, {1.8f, 0, X}, {24, -1}, drawn()},
        {"b4ap13 rings L", b4a, 13, L, B, kEnemyBulletRingRed, 61, 69, 1, {2, 0, X}, {30, -1}, drawn()},
        // Phase 14: braking glow bursts every Q (talisman rings at 1 come between); drawn talisman rings.
        {"b4ap14 glow E", b4a, 14, E, B, -1, 0, 1, 2, {3.6f, -0.06f, X}, {1, X}, drawn(), {}, drawn(), {}, {}, {2, 24, drawn()}},
        {"b4ap14 glow N", b4a, 14, N, B, -1, 0, 1, 3, {3.6f, -0.06f, X}, {1, X}, drawn(), {}, drawn(), {}, {}, {2, 16, drawn()}},
        {"b4ap14 glow H", b4a, 14, H, B, -1, 0, 1, 3, {3.6f, -0.06f, X}, {1, X}, drawn(), {}, drawn(), {}, {}, {2, 12, drawn()}},
        {"b4ap14 glow L", b4a, 14, L, B, -1, 0, 1, 3, {3.6f, -0.06f, X}, {1, X}, drawn(), {}, drawn(), {}, {}, {2, 8, drawn()}},
        {"b4ap14 talismans E", b4a, 14, E, B, kEnemyBulletTalismanRed, 1, 121, 1, {2, 0, X}, {8, -1, 3, 4, 0, -0.3f}, drawn()},
        {"b4ap14 talismans N", b4a, 14, N, B, kEnemyBulletTalismanRed, 1, 101, 1, {2, 0, X}, {10, -1, 3, 4, 0, -0.3f}, drawn()},
        {"b4ap14 talismans H", b4a, 14, H, B, kEnemyBulletTalismanRed, 1, 81, 1, {2, 0, X}, {12, -1, 4, 4, 0, -0.2f}, drawn()},
        {"b4ap14 talismans L", b4a, 14, L, B, kEnemyBulletTalismanRed, 1, 61, 1, {2, 0, X}, {20, -1, 4, 4, 0, -0.2f}, drawn()},
        // Phase 15: eight-armed wedge wheels 20 out turning by 16.5 (truncated below Lunatic), red for two
        // wheels, then purple; large balls.
        {"b4ap15 wheel E", b4a, 15, E, B, kEnemyBulletWedgeRed, 0, 33, 56, {1, 0, X, 1}, {1, X, 1, 1, 0, -0.06f, 0}, at(0), {3, -0.1f}, at(16), {polar(20, 0), polar(20, 0), polar(20, 0), polar(20, 0), polar(20, 45)}},
        {"b4ap15 wheel N", b4a, 15, N, B, kEnemyBulletWedgeRed, 0, 22, 56, {1.5f, 0, X, 1.5f}, {1, X, 1, 1, 0, -0.06f, 0}, at(0), {3, -0.1f}, at(16), {polar(20, 0), polar(20, 0), polar(20, 0), polar(20, 0), polar(20, 45)}},
        {"b4ap15 wheel H", b4a, 15, H, B, kEnemyBulletWedgeRed, 0, 18, 56, {1.8f, 0, X, 1.8f}, {1, X, 1, 1, 0, -0.06f, 0}, at(0), {3, -0.1f}, at(16), {polar(20, 0), polar(20, 0), polar(20, 0), polar(20, 0), polar(20, 45)}},
        {"b4ap15 wheel L", b4a, 15, L, B, kEnemyBulletWedgeRed, 0, 16, 56, {2, 0, X, 2}, {1, X, 1, 1, 0, -0.06f, 0}, at(0), {3, -0.1f}, at(16.5f), {polar(20, 0), polar(20, 0), polar(20, 0), polar(20, 0), polar(20, 45)}},
        {"b4ap15 purple E", b4a, 15, E, B, kEnemyBulletWedgePurple, 66, 99, 56, {1, 0, X, 1}, {1, X, 1, 1, 0, -0.06f, 0}, at(33), {3, -0.1f}, at(49), {}},
        {"b4ap15 purple L", b4a, 15, L, B, kEnemyBulletWedgePurple, 32, 48, 56, {2, 0, X, 2}, {1, X, 1, 1, 0, -0.06f, 0}, at(33), {3, -0.1f}, at(49.5f), {}},
        {"b4ap15 balls E", b4a, 15, E, B, kEnemyBulletBigBallBlue, 201, 401, 1, {8, -0.5f, 0.8f}, {5, -1}, aim(180), {}, aim(180)},
        {"b4ap15 balls N", b4a, 15, N, B, kEnemyBulletBigBallBlue, 201, 351, 1, {8, -0.5f, 0.8f}, {5, -1}, aim(180), {}, aim(180)},
        {"b4ap15 balls H", b4a, 15, H, B, kEnemyBulletBigBallBlue, 201, 301, 1, {8, -0.5f, 0.8f}, {7, -1}, aim(0), {}, aim(0)},
        {"b4ap15 balls L", b4a, 15, L, B, kEnemyBulletBigBallBlue, 1, 81, 1, {8, -0.5f, 0.8f}, {8, -1}, aim(22.5f), {}, aim(22.5f)},

        // Boss 4 (odd group), phase 11: curling star pairs from five points 50 out turning by 17.
        {"b4bp11 E", b4b, 11, E, B, -1, 0, 18, 10, {1.2f, 0, 0}, {1, 0}, at(-90), {110, 0}, at(-73), {}, {kEnemyBulletSmallStarRed, kEnemyBulletSmallStarRed, kEnemyBulletSmallStarYellow}},
        {"b4bp11 N", b4b, 11, N, B, -1, 0, 12, 10, {1.8f, 0, 0}, {1, 0}, at(-90), {110, 0}, at(-73), {}, {kEnemyBulletSmallStarRed, kEnemyBulletSmallStarRed, kEnemyBulletSmallStarYellow}},
        {"b4bp11 H", b4b, 11, H, B, -1, 0, 9, 20, {2, 0, 0}, {1, 0}, at(-90), {10, 0}, at(-73), {}, {kEnemyBulletSmallStarRed, kEnemyBulletSmallStarRed, kEnemyBulletSmallStarRed, kEnemyBulletSmallStarRed, kEnemyBulletSmallStarYellow}},
        {"b4bp11 L", b4b, 11, L, B, -1, 0, 6, 20, {2.6f, 0, 0}, {1, 0}, at(-90), {10, 0}, at(-73), {}, {kEnemyBulletSmallStarRed, kEnemyBulletSmallStarRed, kEnemyBulletSmallStarRed, kEnemyBulletSmallStarRed, kEnemyBulletSmallStarYellow}},
        // Phase 12: drawn star rings; a wheel of beams round (160, 260) from 121, red first.
        {"b4bp12 stars E", b4b, 12, E, B, -1, 0, 18, 1, {X, 0, 0}, {4, -1}, drawn()},
        {"b4bp12 stars N", b4b, 12, N, B, -1, 0, 12, 1, {X, 0, 0}, {5, -1}, drawn()},
        {"b4bp12 stars H", b4b, 12, H, B, -1, 0, 9, 1, {X, 0, 0}, {6, -1}, drawn()},
        {"b4bp12 stars L", b4b, 12, L, B, -1, 0, 6, 1, {X, 0, 0}, {8, -1}, drawn()},
        {"b4bp12 beams E", b4b, 12, E, Bm, -1, 121, 521, 10, {0, 0, 0}, {1, 0}, drawn(), {36, 0}, drawn(), {{-1, -1}}, {kEnemyBeamRiceRed}},
        {"b4bp12 beams N", b4b, 12, N, Bm, -1, 121, 521, 20, {0, 0, 0}, {1, 0}, drawn(), {18, 0}, drawn(), {{-1, -1}}, {kEnemyBeamRiceRed}},
        {"b4bp12 beams H", b4b, 12, H, Bm, -1, 121, 521, 24, {0, 0, 0}, {1, 0}, drawn(), {15, 0}, drawn(), {{-1, -1}}, {kEnemyBeamRiceRed}},
        {"b4bp12 beams L", b4b, 12, L, Bm, -1, 121, 521, 30, {0, 0, 0}, {1, 0}, drawn(), {12, 0}, drawn(), {{-1, -1}}, {kEnemyBeamRiceRed}},
        // Phase 13: mid stars from five points 50 out turning by -17, in drawn directions.
        {"b4bp13 E", b4b, 13, E, B, -1, 0, 18, 5, {1, 0, 0}, {1, 150}, drawn(), {}, drawn(), {polar(50, 0), polar(50, 72)}, {kEnemyBulletMidStarRed}},
        {"b4bp13 N", b4b, 13, N, B, -1, 0, 12, 5, {1.2f, 0, 0}, {2, 150}, drawn(), {}, drawn(), {polar(50, 0), polar(50, 72)}, {kEnemyBulletMidStarRed}},
        {"b4bp13 H", b4b, 13, H, B, -1, 0, 9, 5, {1.8f, 0, 0}, {2, 150}, drawn(), {}, drawn(), {polar(50, 0), polar(50, 72)}, {kEnemyBulletMidStarRed}},
        {"b4bp13 L", b4b, 13, L, B, -1, 0, 6, 5, {2.2f, 0, 0}, {2, 150}, drawn(), {}, drawn(), {polar(50, 0), polar(50, 72)}, {kEnemyBulletMidStarRed}},
        // Phase 14: star ring pairs turning apart by -7 and 11 from 1.
        {"b4bp14 E", b4b, 14, E, B, -1, 1, 25, 2, {1.2f, 0, 0}, {10, -1, 1, 0, 0, 0, 0}, at(0), {0, 0.2f}, at(-7), {{-1, -1}}, {kEnemyBulletSmallStarYellow, kEnemyBulletSmallStarYellow}},
        {"b4bp14 N", b4b, 14, N, B, -1, 1, 17, 2, {1.5f, 0, 0}, {15, -1, 1, 0, 0, 0, 0}, at(0), {0, 0.3f}, at(-7), {{-1, -1}}, {kEnemyBulletSmallStarYellow, kEnemyBulletSmallStarYellow}},
        {"b4bp14 H", b4b, 14, H, B, -1, 1, 13, 2, {1.8f, 0, 0}, {18, -1, 1, 0, 0, 0, 0}, at(0), {0, 0.2f}, at(-7), {{-1, -1}}, {kEnemyBulletSmallStarYellow, kEnemyBulletSmallStarYellow}},
        {"b4bp14 L", b4b, 14, L, B, -1, 1, 9, 2, {2.2f, 0, 0}, {20, -1, 1, 0, 0, 0, 0}, at(0), {0, 0.6f}, at(-7), {{-1, -1}}, {kEnemyBulletSmallStarYellow, kEnemyBulletSmallStarYellow}, {100, 105, at(-91)}},
        // The star salvo every 160 from 121, yellow first, its start swinging between two angles.
        {"b4bp14 salvo E", b4b, 14, E, B, kEnemyBulletMidStarYellow, 121, 1081, 1, {1, 0, 0}, {5, -1, 4, 6, 36, 0.3f}, at(108), {}, at(108)},
        {"b4bp14 salvo N", b4b, 14, N, B, kEnemyBulletMidStarYellow, 121, 1081, 1, {1, 0, 0}, {5, -1, 4, 6, 36, 0.3f}, at(108), {}, at(108)},
        {"b4bp14 salvo H", b4b, 14, H, B, kEnemyBulletMidStarYellow, 121, 1081, 1, {1, 0, 0}, {9, -1, 6, 6, 20, 0.4f}, at(100), {}, at(100)},
        {"b4bp14 salvo L", b4b, 14, L, B, kEnemyBulletMidStarYellow, 121, 1081, 1, {1, 0, 0}, {9, -1, 6, 6, 20, 0.4f}, at(100), {}, at(100)},
        {"b4bp14 green salvo E", b4b, 14, E, B, kEnemyBulletMidStarGreen, 281, 1241, 1, {1, 0, 0}, {5, -1, 4, 6, 36, 0.3f}, at(72), {}, at(72)},
        {"b4bp14 green salvo H", b4b, 14, H, B, kEnemyBulletMidStarGreen, 281, 1241, 1, {1, 0, 0}, {9, -1, 6, 6, 20, 0.4f}, at(80), {}, at(80)},
        // Phase 15: a giant beam 5 beside the aim every 540 from 120, alternating sides; braking
        // drawn star rings in short bursts from 1 (yellow first below Hard, red at Hard and Lunatic).
        {"b4bp15 beam E", b4b, 15, E, Bm, kEnemyBeamGiant, 120, 660, 1, {X, X, X}, {1, X}, aim(-5), {}, aim(5)},
        {"b4bp15 beam L", b4b, 15, L, Bm, kEnemyBeamGiant, 120, 660, 1, {X, X, X}, {1, X}, aim(-5), {}, aim(5)},
        {"b4bp15 stars E", b4b, 15, E, B, -1, 1, 21, 1, {4, -0.1f, 1.2f}, {6, -1}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletMidStarYellow}, {42, 121, drawn()}},
        {"b4bp15 stars N", b4b, 15, N, B, -1, 1, 21, 1, {4, -0.1f, 1.8f}, {9, -1}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletMidStarYellow}, {42, 101, drawn()}},
        {"b4bp15 stars H", b4b, 15, H, B, -1, 1, 11, 1, {6, -0.2f, 2.2f}, {15, -1}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletMidStarRed}, {32, 71, drawn()}},
        {"b4bp15 stars L", b4b, 15, L, B, -1, 1, 11, 1, {6, -0.2f, 2.5f}, {18, -1}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletMidStarRed}, {42, 71, drawn()}},
    };
}

// One body serves the whole table; the fixture supplies the row and expectFirstVolleys compares
// it. A kind of -1 takes records of any kind, and some rows rest on that: "b8p17 stars at 3/4 E"
// runs at a life share of 0.75 and sees its second emission at frame 3, from the falling stars,
// while its partner at 0.76 sees nothing before the next fan at frame 18. Giving either row a kind
// would hide the difference. Where the second frame is -1, as in the ring bursts of that phase, no
// second emission is given.
TEST_P(Stage03VolleyTest, FirstVolleysHaveThePhaseNumbers) { expectFirstVolleys(); }

// gtest calls rows() when it registers the tests, before a fixture is set up, so what the table
// calls, shipAim() among it, cannot lean on a game that a fixture has started. rowName turns the
// row into the test's name. gtest accepts letters, digits and underscores there and wants the
// names within the suite unique, so a new row needs a name of its own, which also lets a filter
// pick out a single phase and level.
INSTANTIATE_TEST_SUITE_P(Stage3, Stage03VolleyTest, ::testing::ValuesIn(rows()), rowName);

}  // namespace
