// The first volleys of the stage-6 boss phases at every level, as numbers:
// frames of the first two emissions, records per emission, speeds, limits,
// fans, directions, and the points the bodies compute.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/enemy_kind.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"
#include "volley_table.h"

namespace {

using namespace volley;
using namespace volley::shorthand;

using Stage06VolleyTest = VolleyTest<&Enemy::setBossBullet16>;

// Builds the whole expectation table, one row for each bullet, laser or beam stream at one level,
// and the single test below runs once per row. A phase that fires two streams gets separate rows,
// as boss 1 phase 14 does for its coins and its beams, so that each stream keeps its own pair of
// frames. A stream that a level does not fire has no row: the red notes of boss 7 phase 12 appear
// for H and L only. The rows are built before any fixture exists, so helpers used here such as
// shipAim() and polar() cannot depend on a test's own setup.
std::vector<Row> rows() {
    // Short names keep each row on one line. The blocks below run in the order 1, 3, 5, 6, 7, 4,
    // 2, so look for a boss by its b-number and not by its position. The boss and the phase are
    // separate values in a row, and the text label repeats both only for reading: a copied row
    // needs its label, boss and phase changed together, or a failure is reported under the wrong
    // phase.
    const int b1 = kEnemyBossS06B1, b2 = kEnemyBossS06B2, b3 = kEnemyBossS06B3, b4 = kEnemyBossS06B4, b5 = kEnemyBossS06B5, b6 = kEnemyBossS06B6, b7 = kEnemyBossS06B7;
    // Shared by the Easy and Normal rows of boss 3 phase 13, whose volleys hold eight records. The
    // five entries line up with the five points in those rows: records 0 to 3 are blue at
    // polar(40, 110), and record 4 is purple at polar(40, 70), which pins the place where the
    // second group starts. The Hard and Lunatic rows have twelve records and write out nine kinds
    // instead, because their ninth record opens a third, cyan group.
    const std::vector<int> blue4 = {kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, kEnemyBulletRiceBlue,
                                    kEnemyBulletRiceBlue, kEnemyBulletRicePurple};
    // Both frames in a row are absolute, so a stream that starts late carries its start in each:
    // boss 5 phase 12's Lunatic ring has 1 and 36, a gap of 35. Angles can be checked against
    // those gaps: boss 4 phase 11 goes from 0 to 18 in 6 frames on Easy and from 0 to 6 in 2 on
    // Lunatic, 3 degrees a frame at both. Literal points assume a fixed boss position: (bx - 120,
    // by - 40) written as (40, 300) puts the boss at (160, 340), so moving it invalidates them.
    return {
        // Boss 1, phases 11 and 13: wedge pairs from jittered points stepping out from the boss.
        {"b1p11 E", b1, 11, E, B, kEnemyBulletWedgePurple, 0, 6, 6, {3.5f, -0.05f, 1.5f}, {2, -1}, at(0), {0, 0}, at(0), {}},
        {"b1p11 N", b1, 11, N, B, kEnemyBulletWedgePurple, 0, 4, 6, {3.5f, -0.05f, 2}, {2, -1}, at(0), {0, 0}, at(0), {}},
        {"b1p11 H", b1, 11, H, B, kEnemyBulletWedgePurple, 0, 3, 6, {4.5f, -0.05f, 2.5f}, {2, -1}, at(0), {0, 0}, at(0), {}},
        {"b1p11 L", b1, 11, L, B, kEnemyBulletWedgePurple, 0, 2, 6, {5.5f, -0.05f, 3}, {2, -1}, at(0), {0, 0}, at(0), {}},
        {"b1p13 E", b1, 13, E, B, kEnemyBulletWedgePurple, 0, 6, 8, {3.5f, -0.05f, 1.5f}, {2, -1}, at(0), {0, 0}, at(0), {}},
        {"b1p13 N", b1, 13, N, B, kEnemyBulletWedgePurple, 0, 4, 8, {3.5f, -0.05f, 2}, {2, -1}, at(0), {0, 0}, at(0), {}},
        {"b1p13 H", b1, 13, H, B, kEnemyBulletWedgePurple, 0, 3, 8, {4.5f, -0.05f, 2.5f}, {2, -1}, at(0), {0, 0}, at(0), {}},
        {"b1p13 L", b1, 13, L, B, kEnemyBulletWedgePurple, 0, 2, 8, {5.5f, -0.05f, 3}, {2, -1}, at(0), {0, 0}, at(0), {}},
        // Phase 12: drawn curving rice rings (Hard and Lunatic two records a direction).
        {"b1p12 E", b1, 12, E, B, kEnemyBulletRiceYellow, 0, 18, 10, {1, 0, 0}, {1, 0}, drawn()},
        {"b1p12 N", b1, 12, N, B, kEnemyBulletRiceYellow, 0, 12, 18, {1.5f, 0, 0}, {1, 0}, drawn()},
        {"b1p12 H", b1, 12, H, B, kEnemyBulletRiceYellow, 0, 10, 20, {1.8f, 0, 0}, {1, 0}, drawn(), {X, -0.8f}},
        {"b1p12 L", b1, 12, L, B, kEnemyBulletRiceYellow, 0, 9, 24, {2, 0, 0}, {1, 0}, drawn(), {X, -0.8f}},
        // Phase 14: coin rings from a circle of 20; a beam pair every B frames.
        {"b1p14 coins E", b1, 14, E, B, -1, 0, 18, 3, {4, -0.2f, 1.2f}, {3, 3}, drawn(), {120, 0}, drawn(), {}},
        {"b1p14 coins N", b1, 14, N, B, -1, 0, 12, 4, {4, -0.2f, 1.4f}, {3, 3}, drawn(), {90, 0}, drawn(), {}},
        {"b1p14 coins H", b1, 14, H, B, -1, 0, 6, 4, {5, -0.2f, 1.6f}, {3, 3}, drawn(), {90, 0}, drawn(), {}},
        {"b1p14 coins L", b1, 14, L, B, -1, 0, 6, 5, {6, -0.2f, 1.8f}, {3, 3}, drawn(), {72, 0}, drawn(), {}},
        {"b1p14 beams E", b1, 14, E, Bm, kEnemyBeamPurple, 0, 400, 2, {0, 0, 0}, {1, 0}, drawn(), {40, 0}},
        {"b1p14 beams N", b1, 14, N, Bm, kEnemyBeamPurple, 0, 400, 2, {0, 0, 0}, {1, 0}, drawn(), {40, 0}},
        {"b1p14 beams H", b1, 14, H, Bm, kEnemyBeamPurple, 0, 350, 2, {0, 0, 0}, {1, 0}, drawn(), {40, 0}},
        {"b1p14 beams L", b1, 14, L, Bm, kEnemyBeamPurple, 0, 300, 2, {0, 0, 0}, {1, 0}, drawn(), {40, 0}},

        // Boss 3, phase 11: laser pairs from 40 out, turning apart by k per volley.
        {"b3p11 E", b3, 11, E, Lz, -1, 0, 3, 2, {1.5f, 0, 0}, {1, 0}, at(80), {20, 0}, at(95), {polar(40, 110), polar(40, 70)}, {kEnemyLaserRiceBlue, kEnemyLaserRicePurple}},
        {"b3p11 N", b3, 11, N, Lz, -1, 0, 2, 2, {2, 0, 0}, {1, 0}, at(80), {20, 0}, at(90), {polar(40, 110), polar(40, 70)}, {kEnemyLaserRiceBlue, kEnemyLaserRicePurple}},
        {"b3p11 H", b3, 11, H, Lz, -1, 0, 1, 3, {3, 0, 0}, {1, 0}, at(80), {20, 0}, at(87.5f), {polar(40, 110), polar(40, 70), polar(40, 270)}, {kEnemyLaserRiceBlue, kEnemyLaserRicePurple, kEnemyLaserRiceGreen}},
        {"b3p11 L", b3, 11, L, Lz, -1, 0, 1, 3, {3, 0, 0}, {1, 0}, at(80), {20, 0}, at(85), {polar(40, 110), polar(40, 70), polar(40, 272.5f)}, {kEnemyLaserRiceBlue, kEnemyLaserRicePurple, kEnemyLaserRiceGreen}},
        // Phase 12: giants from beyond the sides, 100 above the ship; drawn blue rings 10 out.
        {"b3p12 giants E", b3, 12, E, B, kEnemyBulletGiant, 0, 300, 2, {3, -0.05f, 0}, {1, 0}, at(210), {120, 0}, at(210), {{400, 160}, {-80, 160}}},
        {"b3p12 giants N", b3, 12, N, B, kEnemyBulletGiant, 0, 60, 2, {3, -0.05f, 0}, {1, 0}, at(210), {120, 0}, at(210), {{400, 160}, {-80, 160}}},
        {"b3p12 giants H", b3, 12, H, B, kEnemyBulletGiant, 0, 60, 2, {3, -0.05f, 0}, {1, 0}, at(210), {120, 0}, at(210), {{400, 160}, {-80, 160}}},
        {"b3p12 giants L", b3, 12, L, B, kEnemyBulletGiant, 0, 60, 2, {3, -0.05f, 0}, {1, 0}, at(210), {120, 0}, at(210), {{400, 160}, {-80, 160}}},
        {"b3p12 balls E", b3, 12, E, B, kEnemyBulletSmallBallBlue, 0, 30, 8, {3.5f, -0.1f, 0.5f}, {1, 0}, drawn(), {45, 0}, drawn(), {}},
        {"b3p12 balls N", b3, 12, N, B, kEnemyBulletSmallBallBlue, 0, 20, 10, {3.5f, -0.1f, 0.5f}, {1, 0}, drawn(), {36, 0}, drawn(), {}},
        {"b3p12 balls H", b3, 12, H, B, kEnemyBulletSmallBallBlue, 0, 10, 12, {3.5f, -0.1f, 0.5f}, {1, 0}, drawn(), {30, 0}, drawn(), {}},
        {"b3p12 balls L", b3, 12, L, B, kEnemyBulletSmallBallBlue, 0, 10, 15, {3.5f, -0.1f, 0.5f}, {1, 0}, drawn(), {24, 0}, drawn(), {}},
        // Phase 13: groups of four rice of falling speed from 40 out, turning apart by k per volley.
        {"b3p13 E", b3, 13, E, B, -1, 0, 3, 8, {2, 0, 0}, {1, 0}, at(70), {0, -0.2f}, at(90), {polar(40, 110), polar(40, 110), polar(40, 110), polar(40, 110), polar(40, 70)}, blue4},
        {"b3p13 N", b3, 13, N, B, -1, 0, 2, 8, {2, 0, 0}, {1, 0}, at(70), {0, -0.12f}, at(86), {polar(40, 110), polar(40, 110), polar(40, 110), polar(40, 110), polar(40, 70)}, blue4},
        {"b3p13 H", b3, 13, H, B, -1, 0, 1, 12, {3.5f, 0, 0}, {1, 0}, at(70), {0, -0.12f}, at(82), {polar(40, 110), polar(40, 110), polar(40, 110), polar(40, 110), polar(40, 70), polar(40, 70), polar(40, 70), polar(40, 70), polar(40, 276)}, {kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, kEnemyBulletRicePurple, kEnemyBulletRicePurple, kEnemyBulletRicePurple, kEnemyBulletRicePurple, kEnemyBulletRiceCyan}},
        {"b3p13 L", b3, 13, L, B, -1, 0, 1, 12, {4, 0, 0}, {1, 0}, at(70), {0, -0.15f}, at(78), {polar(40, 110), polar(40, 110), polar(40, 110), polar(40, 110), polar(40, 70), polar(40, 70), polar(40, 70), polar(40, 70), polar(40, 274)}, {kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, kEnemyBulletRicePurple, kEnemyBulletRicePurple, kEnemyBulletRicePurple, kEnemyBulletRicePurple, kEnemyBulletRiceCyan}},
        // Phase 14: giant pairs entering from both sides, shifted by one drawn offset; drawn purple rings.
        {"b3p14 giants E", b3, 14, E, B, kEnemyBulletGiant, 0, 120, 2, {3.6f, -0.04f, 0}, {1, 0}, at(180), {}, at(180), {{X, 400}, {X, 400}}},
        {"b3p14 giants N", b3, 14, N, B, kEnemyBulletGiant, 0, 80, 2, {3.6f, -0.04f, 0}, {1, 0}, at(180), {}, at(180), {{X, 400}, {X, 400}}},
        {"b3p14 giants H", b3, 14, H, B, kEnemyBulletGiant, 0, 70, 2, {4.5f, -0.05f, 0}, {1, 0}, at(180), {}, at(180), {{X, 400}, {X, 400}}},
        {"b3p14 giants L", b3, 14, L, B, kEnemyBulletGiant, 0, 60, 2, {4.5f, -0.05f, 0}, {1, 0}, at(180), {}, at(180), {{X, 400}, {X, 400}}},
        {"b3p14 balls E", b3, 14, E, B, kEnemyBulletSmallBallPurple, 0, 45, 10, {X, 0, 0}, {1, 0}, drawn(), {36, X}, drawn(), {}},
        {"b3p14 balls N", b3, 14, N, B, kEnemyBulletSmallBallPurple, 0, 25, 12, {X, 0, 0}, {1, 0}, drawn(), {30, X}, drawn(), {}},
        {"b3p14 balls H", b3, 14, H, B, kEnemyBulletSmallBallPurple, 0, 20, 15, {X, 0, 0}, {1, 0}, drawn(), {24, X}, drawn(), {}},
        {"b3p14 balls L", b3, 14, L, B, kEnemyBulletSmallBallPurple, 0, 16, 20, {X, 0, 0}, {1, 0}, drawn(), {18, X}, drawn(), {}},
        // Phase 15: giants from alternate sides stepping down; red rings round alternate top corners.
        {"b3p15 giant E", b3, 15, E, B, kEnemyBulletGiant, 0, 120, 1, {3, -0.05f, 0}, {1, 0}, at(210), {}, at(330), {{400, 500}}},
        {"b3p15 giant N", b3, 15, N, B, kEnemyBulletGiant, 0, 90, 1, {3, -0.05f, 0}, {1, 0}, at(210), {}, at(330), {{400, 500}}},
        {"b3p15 giant H", b3, 15, H, B, kEnemyBulletGiant, 0, 70, 1, {3, -0.05f, 0}, {1, 0}, at(210), {}, at(330), {{400, 500}}},
        {"b3p15 giant L", b3, 15, L, B, kEnemyBulletGiant, 0, 60, 1, {3, -0.05f, 0}, {1, 0}, at(210), {}, at(330), {{400, 500}}},
        {"b3p15 rings E", b3, 15, E, B, kEnemyBulletSmallBallRed, 0, 120, 8, {0, 0.02f, 1.2f}, {1, 0}, at(0), {45, 0}, at(180), {{420, 460}, {320 + 100 * 0.70710678f, 460 + 100 * 0.70710678f}}},
        {"b3p15 rings N", b3, 15, N, B, kEnemyBulletSmallBallRed, 0, 90, 24, {0, 0.02f, 1.5f}, {1, 0}, at(0), {0, 0}, at(180), {{420, 460}, {400, 460}}},
        {"b3p15 rings H", b3, 15, H, B, kEnemyBulletSmallBallRed, 0, 70, 36, {0, 0.02f, 1.8f}, {1, 0}, at(0), {0, 0}, at(180), {{420, 460}, {400, 460}}},
        {"b3p15 rings L", b3, 15, L, B, kEnemyBulletSmallBallRed, 0, 60, 72, {0, 0.02f, 2}, {1, 0}, at(0), {0, 0}, at(180), {{420, 460}, {400, 460}, {380, 460}}},

        // Boss 5, phase 11: four curved arms of talismans, slower along each arm.
        {"b5p11 E", b5, 11, E, B, kEnemyBulletTalismanPurple, 0, 30, 24, {3.5f, 0, 0}, {1, 0}, drawn(), {-16, -0.5f}},
        {"b5p11 N", b5, 11, N, B, kEnemyBulletTalismanPurple, 0, 20, 28, {4.5f, 0, 0}, {1, 0}, drawn(), {-14, -0.5f}},
        {"b5p11 H", b5, 11, H, B, kEnemyBulletTalismanPurple, 0, 10, 36, {6.5f, 0, 0}, {1, 0}, drawn(), {-11, -0.3f}},
        {"b5p11 L", b5, 11, L, B, kEnemyBulletTalismanPurple, 0, 10, 44, {6.5f, 0, 0}, {1, 0}, drawn(), {-9, -0.3f}},
        // Phase 12: a red and a blue beam pointing down from above the top; big purple rings from 1.
        {"b5p12 beams E", b5, 12, E, Bm, -1, 0, 60, 2, {1.5f, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {{X, 500}, {X, 500}}, {kEnemyBeamRed, kEnemyBeamBlue}},
        {"b5p12 beams N", b5, 12, N, Bm, -1, 0, 40, 2, {1.5f, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {{X, 500}, {X, 500}}, {kEnemyBeamRed, kEnemyBeamBlue}},
        {"b5p12 beams H", b5, 12, H, Bm, -1, 0, 35, 2, {1.5f, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {{X, 500}, {X, 500}}, {kEnemyBeamRed, kEnemyBeamBlue}},
        {"b5p12 beams L", b5, 12, L, Bm, -1, 0, 20, 2, {1.5f, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {{X, 500}, {X, 500}}, {kEnemyBeamRed, kEnemyBeamBlue}},
        {"b5p12 ring E", b5, 12, E, B, kEnemyBulletBigBallPurple, 1, 386, 1, {4, -0.1f, 1.5f}, {6, -1}, at(0)},
        {"b5p12 ring N", b5, 12, N, B, kEnemyBulletBigBallPurple, 1, 246, 1, {4, -0.1f, 1.5f}, {6, -1}, at(0)},
        {"b5p12 ring H", b5, 12, H, B, kEnemyBulletBigBallPurple, 1, 36, 1, {6, -0.2f, 2}, {6, -1}, at(0)},
        {"b5p12 ring L", b5, 12, L, B, kEnemyBulletBigBallPurple, 1, 36, 1, {6, -0.2f, 2}, {6, -1}, at(0)},
        // Phase 13: the four arms in blue from a point 60 out, starting on the boss's left.
        {"b5p13 E", b5, 13, E, B, kEnemyBulletTalismanBlue, 0, 30, 16, {2, 0, 0}, {1, 0}, drawn(), {-26, -0.4f}, drawn(), {polar(60, 180)}},
        {"b5p13 N", b5, 13, N, B, kEnemyBulletTalismanBlue, 0, 20, 16, {3, 0, 0}, {1, 0}, drawn(), {-26, -0.3f}, drawn(), {polar(60, 180)}},
        {"b5p13 H", b5, 13, H, B, kEnemyBulletTalismanBlue, 0, 15, 32, {3.5f, 0, 0}, {1, 0}, drawn(), {-13, -0.2f}, drawn(), {polar(60, 180)}},
        {"b5p13 L", b5, 13, L, B, kEnemyBulletTalismanBlue, 0, 10, 32, {4, 0, 0}, {1, 0}, drawn(), {-13, -0.2f}, drawn(), {polar(60, 180)}},
        // Phase 14: a red and a blue ball walking round the border from opposite corners.
        {"b5p14 E", b5, 14, E, B, -1, 0, 45, 2, {0, 0, 0}, {1, 0}, at(0), {0, 0}, at(0), {{0, 480}, {320, 40}}, {kEnemyBulletMidBallRed, kEnemyBulletMidBallBlue}},
        {"b5p14 N", b5, 14, N, B, -1, 0, 30, 2, {0, 0, 0}, {1, 0}, at(0), {0, 0}, at(0), {{0, 480}, {320, 40}}, {kEnemyBulletMidBallRed, kEnemyBulletMidBallBlue}},
        {"b5p14 H", b5, 14, H, B, -1, 0, 24, 2, {0, 0, 0}, {1, 0}, at(0), {0, 0}, at(0), {{0, 480}, {320, 40}}, {kEnemyBulletMidBallRed, kEnemyBulletMidBallBlue}},
        {"b5p14 L", b5, 14, L, B, -1, 0, 18, 2, {0, 0, 0}, {1, 0}, at(0), {0, 0}, at(0), {{0, 480}, {320, 40}}, {kEnemyBulletMidBallRed, kEnemyBulletMidBallBlue}},
        // Phase 15: big red balls falling from drawn points in the top band.
        {"b5p15 E", b5, 15, E, B, kEnemyBulletBigBallRed, 0, 15, 1, {X, 0, 0}, {1, 0}, at(270), {}, at(270), {}},
        {"b5p15 N", b5, 15, N, B, kEnemyBulletBigBallRed, 0, 8, 1, {X, 0, 0}, {1, 0}, at(270), {}, at(270), {}},
        {"b5p15 H", b5, 15, H, B, kEnemyBulletBigBallRed, 0, 6, 1, {X, 0, 0}, {1, 0}, at(270), {}, at(270), {}},
        {"b5p15 L", b5, 15, L, B, kEnemyBulletBigBallRed, 0, 4, 1, {X, 0, 0}, {1, 0}, at(270), {}, at(270), {}},
        // Phase 16: four figures round the field's centre 30 apart, blue in the first cycle.
        {"b5p16 E", b5, 16, E, B, -1, 0, 30, 6, {0, 0.01f, 0.8f}, {1, 0}, drawn(), {60, 0}, drawn(), {}, {kEnemyBulletBigBallBlue}},
        {"b5p16 N", b5, 16, N, B, -1, 0, 30, 6, {0, 0.01f, 0.8f}, {1, 0}, drawn(), {60, 0}, drawn(), {}, {kEnemyBulletBigBallBlue}},
        {"b5p16 H", b5, 16, H, B, -1, 0, 30, 6, {0, 0.01f, 0.8f}, {1, 0}, drawn(), {60, 0}, drawn(), {}, {kEnemyBulletBigBallBlue}},
        {"b5p16 L", b5, 16, L, B, -1, 0, 30, 6, {0, 0.01f, 0.8f}, {1, 0}, drawn(), {60, 0}, drawn(), {}, {kEnemyBulletBigBallBlue}},
        // Phase 17: curling note rings from 20 out, red first.
        {"b5p17 E", b5, 17, E, B, -1, 0, 18, 2, {3, -0.1f, X}, {1, 0, 2, 20}, drawn(), {}, drawn(), {}, {kEnemyBulletNoteRed}},
        {"b5p17 N", b5, 17, N, B, -1, 0, 12, 4, {3, -0.1f, X}, {1, 0, 2, 14}, drawn(), {}, drawn(), {}, {kEnemyBulletNoteRed}},
        {"b5p17 H", b5, 17, H, B, -1, 0, 8, 6, {3, -0.1f, X}, {1, 0, 2, 10}, drawn(), {}, drawn(), {}, {kEnemyBulletNoteRed}},
        {"b5p17 L", b5, 17, L, B, -1, 0, 6, 8, {3, -0.1f, X}, {1, 0, 2, 8}, drawn(), {}, drawn(), {}, {kEnemyBulletNoteRed}},

        // Boss 6, phase 11: drawn laser rings on circles beside the jittered boss; ball rings from 91.
        {"b6p11 lasers E", b6, 11, E, Lz, -1, 0, 30, 10, {1.5f, 0, 0}, {1, 0}, drawn(), {36, 0}, drawn(), {}, {kEnemyLaserRiceYellow}},
        {"b6p11 lasers N", b6, 11, N, Lz, -1, 0, 30, 15, {2.5f, 0, 0}, {1, 0}, drawn(), {24, 0}, drawn(), {}, {kEnemyLaserRiceYellow}},
        {"b6p11 lasers H", b6, 11, H, Lz, -1, 0, 30, 20, {3.5f, 0, 0}, {1, 0}, drawn(), {18, 0}, drawn(), {}, {kEnemyLaserRiceYellow}},
        {"b6p11 lasers L", b6, 11, L, Lz, -1, 0, 30, 30, {4.5f, 0, 0}, {1, 0}, drawn(), {12, 0}, drawn(), {}, {kEnemyLaserRiceYellow}},
        {"b6p11 balls E", b6, 11, E, B, kEnemyBulletMidBallPurple, 91, 99, 1, {1.8f, 0, 0}, {10, -1}, drawn()},
        {"b6p11 balls N", b6, 11, N, B, kEnemyBulletMidBallPurple, 91, 99, 1, {2.5f, 0, 0}, {15, -1}, drawn()},
        {"b6p11 balls H", b6, 11, H, B, kEnemyBulletMidBallPurple, 91, 99, 1, {3.5f, 0, 0}, {20, -1}, drawn()},
        {"b6p11 balls L", b6, 11, L, B, kEnemyBulletMidBallPurple, 91, 99, 1, {4.5f, 0, 0}, {30, -1}, drawn()},
        // Phase 12: a lattice of green beams every 200; orange wedges from the edges in turn from 1.
        {"b6p12 lattice E", b6, 12, E, Bm, kEnemyBeamGreen, 0, 200, 14, {0, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {{0, 520}, {64, 520}}},
        {"b6p12 lattice N", b6, 12, N, Bm, kEnemyBeamGreen, 0, 200, 19, {0, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {{-8, 520}, {40, 520}}},
        {"b6p12 lattice H", b6, 12, H, Bm, kEnemyBeamGreen, 0, 200, 22, {0, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {{0, 520}, {40, 520}}},
        {"b6p12 lattice L", b6, 12, L, Bm, kEnemyBeamGreen, 0, 200, 25, {0, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {{0, 520}, {32, 520}}},
        {"b6p12 edges E", b6, 12, E, B, kEnemyBulletWedgeOrange, 1, 51, 1, {0.8f, 0, 0}, {1, 0}, at(270), {}, at(180), {{kShipX, 520}}},
        {"b6p12 edges N", b6, 12, N, B, kEnemyBulletWedgeOrange, 1, 21, 1, {0.8f, 0, 0}, {1, 0}, at(270), {}, at(180), {{kShipX, 520}}},
        {"b6p12 edges H", b6, 12, H, B, kEnemyBulletWedgeOrange, 1, 15, 1, {0.8f, 0, 0}, {1, 0}, at(270), {}, at(180), {{kShipX, 520}}},
        {"b6p12 edges L", b6, 12, L, B, kEnemyBulletWedgeOrange, 1, 11, 1, {0.8f, 0, 0}, {1, 0}, at(270), {}, at(180), {{kShipX, 520}}},
        // Phase 13: laser fans on arcs round the jittered boss every 40; a ball ring from 61.
        {"b6p13 lasers E", b6, 13, E, Lz, kEnemyLaserRiceYellow, 0, 40, 8, {1.5f, 0, 0}, {1, 0}, drawn(), {-22.5f, 0}, drawn(), {}},
        {"b6p13 lasers N", b6, 13, N, Lz, kEnemyLaserRiceYellow, 0, 40, 10, {2.5f, 0, 0}, {1, 0}, drawn(), {-18, 0}, drawn(), {}},
        {"b6p13 lasers H", b6, 13, H, Lz, kEnemyLaserRiceYellow, 0, 40, 12, {3, 0, 0}, {1, 0}, drawn(), {-15, 0}, drawn(), {}},
        {"b6p13 lasers L", b6, 13, L, Lz, kEnemyLaserRiceYellow, 0, 40, 15, {3.5f, 0, 0}, {1, 0}, drawn(), {-12, 0}, drawn(), {}},
        {"b6p13 balls E", b6, 13, E, B, kEnemyBulletMidBallPurple, 61, 311, 1, {1.8f, 0, 0}, {10, -1, 2, 8, 0, -0.6f}, drawn()},
        {"b6p13 balls N", b6, 13, N, B, kEnemyBulletMidBallPurple, 61, 311, 1, {2.5f, 0, 0}, {15, -1, 2, 8, 0, -0.8f}, drawn()},
        {"b6p13 balls H", b6, 13, H, B, kEnemyBulletMidBallPurple, 61, 311, 1, {4, 0, 0}, {20, -1, 3, 8, 0, -0.3f}, drawn()},
        {"b6p13 balls L", b6, 13, L, B, kEnemyBulletMidBallPurple, 61, 311, 1, {4.5f, 0, 0}, {30, -1, 4, 8, 0, -0.3f}, drawn()},
        // Phase 14: gates of yellow beams, a vertical pair at x 350 and a horizontal pair at y 510.
        {"b6p14 E", b6, 14, E, Bm, kEnemyBeamYellow, 0, 90, 4, {1.5f, 0, 0}, {1, 0}, at(90), {180, 0}, at(90), {{350, X}, {350, X}, {X, 510}, {X, 510}}},
        {"b6p14 N", b6, 14, N, Bm, kEnemyBeamYellow, 0, 60, 4, {1.5f, 0, 0}, {1, 0}, at(90), {180, 0}, at(90), {{350, X}, {350, X}, {X, 510}, {X, 510}}},
        {"b6p14 H", b6, 14, H, Bm, kEnemyBeamYellow, 0, 45, 4, {2, 0, 0}, {1, 0}, at(90), {180, 0}, at(90), {{350, X}, {350, X}, {X, 510}, {X, 510}}},
        {"b6p14 L", b6, 14, L, Bm, kEnemyBeamYellow, 0, 30, 4, {2.5f, 0, 0}, {1, 0}, at(90), {180, 0}, at(90), {{350, X}, {350, X}, {X, 510}, {X, 510}}},

        // Phase 15: a laser wheel 60 out turning by K (the fourth arm by J); a red sweep from aim - 160.
        {"b6p15 wheel E", b6, 15, E, Lz, kEnemyLaserRiceYellow, 0, 24, 4, {1.5f, 0, 0}, {1, 0}, at(45), {120, 0}, at(78), {polar(60, 0), polar(60, 120), polar(60, 240), polar(60, 0)}},
        {"b6p15 wheel N", b6, 15, N, Lz, kEnemyLaserRiceYellow, 0, 16, 4, {2.5f, 0, 0}, {1, 0}, at(45), {120, 0}, at(67), {polar(60, 0)}},
        {"b6p15 wheel H", b6, 15, H, Lz, kEnemyLaserRiceYellow, 0, 12, 4, {3, 0, 0}, {1, 0}, at(45), {120, 0}, at(61.5f), {polar(60, 0)}},
        {"b6p15 wheel L", b6, 15, L, Lz, kEnemyLaserRiceYellow, 0, 8, 4, {3.5f, 0, 0}, {1, 0}, at(45), {120, 0}, at(56), {polar(60, 0)}},
        {"b6p15 sweep E", b6, 15, E, Lz, kEnemyLaserRiceRed, 0, 18, 1, {1.5f, 0, 0}, {1, 0}, aim(-160), {}, aim(-115), {polar(30, shipAim() - 160)}},
        {"b6p15 sweep N", b6, 15, N, Lz, kEnemyLaserRiceRed, 0, 12, 1, {2.5f, 0, 0}, {1, 0}, aim(-160), {}, aim(-130), {polar(30, shipAim() - 160)}},
        {"b6p15 sweep H", b6, 15, H, Lz, kEnemyLaserRiceRed, 0, 9, 1, {3, 0, 0}, {1, 0}, aim(-160), {}, aim(-137.5f), {polar(30, shipAim() - 160)}},
        {"b6p15 sweep L", b6, 15, L, Lz, kEnemyLaserRiceRed, 0, 6, 1, {3.5f, 0, 0}, {1, 0}, aim(-160), {}, aim(-145), {polar(30, shipAim() - 160)}},
        // Phase 16: rings of still orbs at growing radii.
        {"b6p16 E", b6, 16, E, B, kEnemyBulletGlowYellow, 0, 60, 20, {0, 0.01f, 0.8f}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p16 N", b6, 16, N, B, kEnemyBulletGlowYellow, 0, 50, 20, {0, 0.01f, 0.8f}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p16 H", b6, 16, H, B, kEnemyBulletGlowYellow, 0, 40, 20, {0, 0.01f, 0.8f}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p16 L", b6, 16, L, B, kEnemyBulletGlowYellow, 0, 30, 20, {0, 0.01f, 0.8f}, {1, 0}, drawn(), {}, drawn(), {}},
        // Phase 17: grids of three horizontal and two vertical beams at drawn places, yellow first.
        {"b6p17 E", b6, 17, E, Bm, -1, 0, 30, 5, {0, 0, 0}, {1, 0}, at(0), {0, 0}, at(0), {{-40, X}, {-40, X}, {-40, X}, {X, 0}, {X, 0}}, {kEnemyBeamYellow}},
        {"b6p17 N", b6, 17, N, Bm, -1, 0, 15, 5, {0, 0, 0}, {1, 0}, at(0), {0, 0}, at(0), {{-40, X}, {-40, X}, {-40, X}, {X, 0}, {X, 0}}, {kEnemyBeamYellow}},
        {"b6p17 H", b6, 17, H, Bm, -1, 0, 12, 5, {0, 0, 0}, {1, 0}, at(0), {0, 0}, at(0), {{-40, X}, {-40, X}, {-40, X}, {X, 0}, {X, 0}}, {kEnemyBeamYellow}},
        {"b6p17 L", b6, 17, L, Bm, -1, 0, 10, 5, {0, 0, 0}, {1, 0}, at(0), {0, 0}, at(0), {{-40, X}, {-40, X}, {-40, X}, {X, 0}, {X, 0}}, {kEnemyBeamYellow}},

        // Boss 7, phase 11: comet rings of falling size from a drawn base, stepping 2 a record.
        {"b7p11 E", b7, 11, E, B, -1, 0, 15, 6, {1.5f, 0, 0}, {5, -1}, drawn(), {2, 0}, drawn(), {{-1, -1}}, {kEnemyBulletBigBallBlue, kEnemyBulletMidBallBlue, kEnemyBulletSmallBallBlue, kEnemyBulletTinyBallBlue, kEnemyBulletTinyBallBlue}},
        {"b7p11 N", b7, 11, N, B, -1, 0, 15, 6, {2.5f, 0, 0}, {7, -1}, drawn(), {2, 0}, drawn(), {{-1, -1}}, {kEnemyBulletBigBallBlue, kEnemyBulletMidBallBlue}},
        {"b7p11 H", b7, 11, H, B, -1, 0, 15, 6, {3, 0, 0}, {10, -1}, drawn(), {2, 0}, drawn(), {{-1, -1}}, {kEnemyBulletBigBallBlue, kEnemyBulletMidBallBlue}},
        {"b7p11 L", b7, 11, L, B, -1, 0, 15, 6, {3.5f, 0, 0}, {14, -1}, drawn(), {2, 0}, drawn(), {{-1, -1}}, {kEnemyBulletBigBallBlue, kEnemyBulletMidBallBlue}},
        // Phase 12: a hexagon of talismans 100 out turning by -2.5 in the first cycle; note spirals from 1.
        {"b7p12 hexagon E", b7, 12, E, B, kEnemyBulletTalismanPurple, 0, 3, 6, {1.5f, 0, 0}, {1, 0, 1, 8}, at(277.5f), {60, 0}, at(275), {polar(100, 277.5f), polar(100, 337.5f)}},
        {"b7p12 hexagon N", b7, 12, N, B, kEnemyBulletTalismanPurple, 0, 3, 6, {1.5f, 0, 0}, {1, 0, 1, 8}, at(277.5f), {60, 0}, at(275), {polar(100, 277.5f)}},
        {"b7p12 hexagon H", b7, 12, H, B, kEnemyBulletTalismanPurple, 0, 3, 6, {1.5f, 0, 0}, {1, 0, 2, 8}, at(277.5f), {60, 0}, at(275), {polar(100, 277.5f)}},
        {"b7p12 hexagon L", b7, 12, L, B, kEnemyBulletTalismanPurple, 0, 3, 6, {1.5f, 0, 0}, {1, 0, 2, 8}, at(277.5f), {60, 0}, at(275), {polar(100, 277.5f)}},
        {"b7p12 notes E", b7, 12, E, B, kEnemyBulletNoteYellow, 1, 19, 2, {1.5f, 0, 0}, {3, -1}, at(90), {0, 0}, at(109.5f)},
        {"b7p12 notes N", b7, 12, N, B, kEnemyBulletNoteYellow, 1, 13, 2, {1.5f, 0, 0}, {4, -1}, at(90), {0, 0}, at(105.5f)},
        {"b7p12 notes H", b7, 12, H, B, kEnemyBulletNoteYellow, 1, 10, 2, {1.5f, 0, 0}, {5, -1}, at(90), {0, 0}, at(97.5f)},
        {"b7p12 notes L", b7, 12, L, B, kEnemyBulletNoteYellow, 1, 7, 2, {1.5f, 0, 0}, {5, -1}, at(90), {0, 0}, at(96.5f)},
        {"b7p12 red H", b7, 12, H, B, kEnemyBulletNoteRed, 63, 107, 1, {1.2f, 0, 0}, {20, -1}, drawn()},
        {"b7p12 red L", b7, 12, L, B, kEnemyBulletNoteRed, 63, 93, 1, {1.2f, 0, 0}, {30, -1}, drawn()},
        // Phase 13: flame fans round a jittered aim; beams from the four emitter offsets from 121.
        {"b7p13 flames E", b7, 13, E, B, kEnemyBulletFlamePurple, 0, 80, 4, {5.4f, -0.09f, 0}, {1, 0}, drawn(), {52, 0}},
        {"b7p13 flames N", b7, 13, N, B, kEnemyBulletFlamePurple, 0, 60, 6, {5.4f, -0.09f, 0}, {1, 0}, drawn(), {28, 0}},
        {"b7p13 flames H", b7, 13, H, B, kEnemyBulletFlamePurple, 0, 50, 9, {5.4f, -0.09f, 0}, {1, 0}, drawn(), {21, 0}},
        {"b7p13 flames L", b7, 13, L, B, kEnemyBulletFlamePurple, 0, 36, 12, {5.4f, -0.09f, 0}, {1, 0}, drawn(), {14, 0}},
        {"b7p13 beams E", b7, 13, E, Bm, kEnemyBeamRiceRed, 121, 181, 4, {0, 0, 0}, {1, 0}, at(shipAim(220, 400)), {shipAim(100, 400) - shipAim(220, 400), 0}, at(shipAim(220, 400)), {{220, 400}, {100, 400}, {280, 280}, {40, 280}}},
        {"b7p13 beams N", b7, 13, N, Bm, kEnemyBeamRiceRed, 121, 161, 4, {0, 0, 0}, {1, 0}, at(shipAim(220, 400)), {shipAim(100, 400) - shipAim(220, 400), 0}, at(shipAim(220, 400)), {{220, 400}, {100, 400}, {280, 280}, {40, 280}}},
        {"b7p13 beams H", b7, 13, H, Bm, kEnemyBeamRiceRed, 121, 151, 4, {0, 0, 0}, {1, 0}, at(shipAim(220, 400)), {shipAim(100, 400) - shipAim(220, 400), 0}, at(shipAim(220, 400)), {{220, 400}, {100, 400}, {280, 280}, {40, 280}}},
        {"b7p13 beams L", b7, 13, L, Bm, kEnemyBeamRiceRed, 121, 141, 4, {0, 0, 0}, {1, 0}, at(shipAim(220, 400)), {shipAim(100, 400) - shipAim(220, 400), 0}, at(shipAim(220, 400)), {{220, 400}, {100, 400}, {280, 280}, {40, 280}}},
        // Phase 14: two seven-colour star figures on a turning arm, every N frames.
        {"b7p14 E", b7, 14, E, B, -1, 0, 6, 14, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletSmallStarRed, kEnemyBulletSmallStarOrange}},
        {"b7p14 N", b7, 14, N, B, -1, 0, 4, 14, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletSmallStarRed, kEnemyBulletSmallStarOrange}},
        {"b7p14 H", b7, 14, H, B, -1, 0, 3, 14, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletSmallStarRed, kEnemyBulletSmallStarOrange}},
        {"b7p14 L", b7, 14, L, B, -1, 0, 2, 14, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletSmallStarRed, kEnemyBulletSmallStarOrange}},
        // Phase 15: rice streams of three speeds from small circles round the emitters.
        {"b7p15 E", b7, 15, E, B, -1, 0, 3, 12, {1.5f, 0, 0}, {1, 0}, drawn(), {0, -0.2f}, drawn(), {}, {kEnemyBulletRiceRed, kEnemyBulletRiceRed, kEnemyBulletRiceRed, kEnemyBulletRiceRed}},
        {"b7p15 N", b7, 15, N, B, -1, 0, 2, 12, {2, 0, 0}, {1, 0}, drawn(), {0, -0.2f}, drawn(), {}, {kEnemyBulletRiceRed}},
        {"b7p15 H", b7, 15, H, B, -1, 0, 1, 15, {2.5f, 0, 0}, {1, 0}, drawn(), {0, -0.1f}, drawn(), {}, {kEnemyBulletRiceRed}},
        {"b7p15 L", b7, 15, L, B, -1, 0, 1, 15, {2.5f, 0, 0}, {1, 0}, drawn(), {0, -0.1f}, drawn(), {}, {kEnemyBulletRiceRed}},
        // Phase 16: knife curtains from a zigzag row across the top; beam fans from the emitters.
        {"b7p16 knives E", b7, 16, E, B, kEnemyBulletKnifeYellow, 0, 140, 6, {1.8f, 0, 0}, {1, 0, 2, 6, 0, -0.3f}, at(270), {0, 0}, at(270), {{0, 440}, {60, 520}}},
        {"b7p16 knives N", b7, 16, N, B, kEnemyBulletKnifeYellow, 0, 100, 7, {2, 0, 0}, {1, 0, 3, 6, 0, -0.2f}, at(270), {0, 0}, at(270), {{0, 440}, {50, 520}}},
        {"b7p16 knives H", b7, 16, H, B, kEnemyBulletKnifeYellow, 0, 80, 9, {2.2f, 0, 0}, {1, 0, 4, 6, 0, -0.25f}, at(270), {0, 0}, at(270), {{0, 440}, {40, 520}}},
        {"b7p16 knives L", b7, 16, L, B, kEnemyBulletKnifeYellow, 0, 60, 9, {2.5f, 0, 0}, {1, 0, 4, 6, 0, -0.3f}, at(270), {0, 0}, at(270), {{0, 440}, {40, 520}}},
        {"b7p16 beams E", b7, 16, E, Bm, kEnemyBeamRiceYellow, 0, 300, 4, {0, 0, 0}, {5, -1}, at(shipAim(220, 400) - 20), {}, at(shipAim(220, 400) + 20), {{220, 400}, {100, 400}}},
        {"b7p16 beams N", b7, 16, N, Bm, kEnemyBeamRiceYellow, 0, 260, 4, {0, 0, 0}, {5, -1}, at(shipAim(220, 400) - 20), {}, at(shipAim(220, 400) + 20), {{220, 400}, {100, 400}}},
        {"b7p16 beams H", b7, 16, H, Bm, kEnemyBeamRiceYellow, 0, 220, 4, {0, 0, 0}, {5, -1}, at(shipAim(220, 400) - 20), {}, at(shipAim(220, 400) + 20), {{220, 400}, {100, 400}}},
        {"b7p16 beams L", b7, 16, L, Bm, kEnemyBeamRiceYellow, 0, 200, 4, {0, 0, 0}, {5, -1}, at(shipAim(220, 400) - 20), {}, at(shipAim(220, 400) + 20), {{220, 400}, {100, 400}}},
        // Phase 17: two flowers of star rings round emitter offsets, every 60 in the cycle's first 120.
        {"b7p17 E", b7, 17, E, B, -1, 0, 60, 192, {0, 0.02f, 0.6f}, {1, 0}, at(std::trunc(shipAim())), {60, 0}, drawn(), {}, {kEnemyBulletSmallStarRed}},
        {"b7p17 N", b7, 17, N, B, -1, 0, 60, 192, {0, 0.02f, 0.6f}, {1, 0}, at(std::trunc(shipAim())), {60, 0}, drawn(), {}, {kEnemyBulletSmallStarRed}},
        {"b7p17 H", b7, 17, H, B, -1, 0, 60, 384, {0, 0.02f, 0.6f}, {1, 0}, at(std::trunc(shipAim())), {60, 0}, drawn(), {}, {kEnemyBulletSmallStarRed}},
        {"b7p17 L", b7, 17, L, B, -1, 0, 60, 384, {0, 0.02f, 0.6f}, {1, 0}, at(std::trunc(shipAim())), {60, 0}, drawn(), {}, {kEnemyBulletSmallStarRed}},

        // Boss 4, phase 11: drops from a point sliding from (bx - 120, by - 40), cyan and blue groups.
        {"b4p11 cyan E", b4, 11, E, B, kEnemyBulletDropCyan, 0, 6, 4, {1, 0, 0}, {1, 0}, at(0), {180, 0}, at(18), {{40, 300}, {40, 300}}},
        {"b4p11 cyan N", b4, 11, N, B, kEnemyBulletDropCyan, 0, 4, 4, {1.5f, 0, 0}, {1, 0}, at(0), {180, 0}, at(12), {{40, 300}, {40, 300}}},
        {"b4p11 cyan H", b4, 11, H, B, kEnemyBulletDropCyan, 0, 3, 6, {1.8f, 0, 0}, {1, 0}, at(0), {120, 0}, at(9), {{40, 300}, {40, 300}}},
        {"b4p11 cyan L", b4, 11, L, B, kEnemyBulletDropCyan, 0, 2, 8, {1.8f, 0, 0}, {1, 0}, at(0), {60, 0}, at(6), {{40, 300}, {40, 300}}},
        {"b4p11 blue E", b4, 11, E, B, kEnemyBulletDropBlue, 0, 6, 5, {1.5f, 0, 0}, {1, 0}, at(0), {}, at(18), {{40, 300}}},
        {"b4p11 blue N", b4, 11, N, B, kEnemyBulletDropBlue, 0, 4, 8, {2, 0, 0}, {1, 0}, at(0), {180, 0}, at(12), {{40, 300}}},
        {"b4p11 blue H", b4, 11, H, B, kEnemyBulletDropBlue, 0, 3, 10, {2.8f, 0, 0}, {1, 0}, at(0), {180, 0}, at(9), {{40, 300}}},
        {"b4p11 blue L", b4, 11, L, B, kEnemyBulletDropBlue, 0, 2, 10, {3, 0, 0}, {1, 0}, at(0), {180, 0}, at(6), {{40, 300}}},
        // Phase 12: four anchors 50 out from the aim; aimed double ball rings from 31.
        {"b4p12 anchors E", b4, 12, E, B, kEnemyBulletAnchor, 0, 240, 4, {0, 0.02f, 2}, {1, 0}, aim(), {90, 0}, aim(), {polar(50, shipAim()), polar(50, shipAim() + 90)}},
        {"b4p12 anchors N", b4, 12, N, B, kEnemyBulletAnchor, 0, 160, 4, {0, 0.03f, 3}, {1, 0}, aim(), {90, 0}, aim(), {polar(50, shipAim())}},
        {"b4p12 anchors H", b4, 12, H, B, kEnemyBulletAnchor, 0, 120, 4, {0, 0.04f, 3.5f}, {1, 0}, aim(), {90, 0}, aim(), {polar(50, shipAim())}},
        {"b4p12 anchors L", b4, 12, L, B, kEnemyBulletAnchor, 0, 120, 4, {0, 0.04f, 4}, {1, 0}, aim(), {90, 0}, aim(), {polar(50, shipAim())}},
        {"b4p12 rings E", b4, 12, E, B, kEnemyBulletSmallBallCyan, 31, 111, 1, {4, -0.1f, 1}, {8, -1, 2, 8}, aim()},
        {"b4p12 rings N", b4, 12, N, B, kEnemyBulletSmallBallCyan, 31, 91, 1, {4, -0.1f, 1.5f}, {12, -1, 2, 8}, aim()},
        {"b4p12 rings H", b4, 12, H, B, kEnemyBulletSmallBallCyan, 31, 71, 1, {6, -0.2f, 1.8f}, {15, -1, 2, 8}, aim()},
        {"b4p12 rings L", b4, 12, L, B, kEnemyBulletSmallBallCyan, 31, 57, 1, {6, -0.2f, 2}, {20, -1, 2, 8}, aim()},
        // Phase 13: the drops of phase 11 in bursts of two halves.
        {"b4p13 cyan E", b4, 13, E, B, kEnemyBulletDropCyan, 0, 6, 8, {1, 0, 0}, {1, 0}, at(0), {60, 0}, at(18), {{40, 300}}},
        {"b4p13 cyan N", b4, 13, N, B, kEnemyBulletDropCyan, 0, 4, 8, {1.5f, 0, 0}, {1, 0}, at(0), {60, 0}, at(12), {{40, 300}}},
        {"b4p13 cyan H", b4, 13, H, B, kEnemyBulletDropCyan, 0, 3, 8, {1.8f, 0, 0}, {1, 0}, at(0), {60, 0}, at(9), {{40, 300}}},
        {"b4p13 cyan L", b4, 13, L, B, kEnemyBulletDropCyan, 0, 2, 8, {2, 0, 0}, {1, 0}, at(0), {60, 0}, at(6), {{40, 300}}},
        {"b4p13 blue E", b4, 13, E, B, kEnemyBulletDropBlue, 0, 6, 8, {2, 0, 0}, {1, 0}, at(0), {180, 0}, at(18), {{40, 300}}},
        {"b4p13 blue N", b4, 13, N, B, kEnemyBulletDropBlue, 0, 4, 8, {1.5f, 0, 0}, {1, 0}, at(0), {180, 0}, at(12), {{40, 300}}},
        {"b4p13 blue H", b4, 13, H, B, kEnemyBulletDropBlue, 0, 3, 8, {1.8f, 0, 0}, {1, 0}, at(0), {180, 0}, at(9), {{40, 300}}},
        {"b4p13 blue L", b4, 13, L, B, kEnemyBulletDropBlue, 0, 2, 8, {2.2f, 0, 0}, {1, 0}, at(0), {180, 0}, at(6), {{40, 300}}},
        // Phase 14: balls falling from drawn points, one middle ball first.
        {"b4p14 E", b4, 14, E, B, -1, 0, 27, 2, {X, 0, 0}, {1, 0}, at(270), {0, X}, at(270), {}, {kEnemyBulletMidBallCyan, kEnemyBulletSmallBallBlue}},
        {"b4p14 N", b4, 14, N, B, -1, 0, 18, 3, {X, 0, 0}, {1, 0}, at(270), {0, X}, at(270), {}, {kEnemyBulletMidBallCyan, kEnemyBulletSmallBallBlue}},
        {"b4p14 H", b4, 14, H, B, -1, 0, 14, 4, {X, 0, 0}, {1, 0}, at(270), {0, X}, at(270), {}, {kEnemyBulletMidBallCyan, kEnemyBulletSmallBallBlue}},
        {"b4p14 L", b4, 14, L, B, -1, 0, 9, 4, {X, 0, 0}, {1, 0}, at(270), {0, X}, at(270), {}, {kEnemyBulletMidBallCyan, kEnemyBulletSmallBallBlue}},
        // Phase 15: drawn flame rings from a point jumping 170 round a 30 circle; anchors from 61.
        {"b4p15 flames E", b4, 15, E, B, kEnemyBulletFlameBlue, 0, 42, 1, {4, -0.1f, 1}, {10, -1}, drawn(), {}, drawn(), {polar(30, 0)}},
        {"b4p15 flames N", b4, 15, N, B, kEnemyBulletFlameBlue, 0, 28, 1, {4, -0.1f, 1.5f}, {20, -1}, drawn(), {}, drawn(), {polar(30, 0)}},
        {"b4p15 flames H", b4, 15, H, B, kEnemyBulletFlameBlue, 0, 20, 1, {4, -0.2f, 1.8f}, {24, -1}, drawn(), {}, drawn(), {polar(30, 0)}},
        {"b4p15 flames L", b4, 15, L, B, kEnemyBulletFlameBlue, 0, 18, 1, {4, -0.2f, 1.8f}, {30, -1}, drawn(), {}, drawn(), {polar(30, 0)}},
        {"b4p15 anchors E", b4, 15, E, B, kEnemyBulletAnchor, 61, 111, 1, {1, 0.05f, 4}, {1, 0}, aim(70), {}, aim(0), {{-1, -1}}, {}, {162, 461, aim(-70)}},
        {"b4p15 anchors N", b4, 15, N, B, kEnemyBulletAnchor, 61, 91, 1, {1, 0.05f, 4}, {1, 0}, aim(70), {}, aim(0), {{-1, -1}}, {}, {122, 361, aim(-70)}},
        {"b4p15 anchors H", b4, 15, H, B, kEnemyBulletAnchor, 61, 71, 1, {1, 0.05f, 4}, {1, 0}, aim(100), {}, aim(50), {{-1, -1}}, {}, {112, 361, aim(-100)}},
        {"b4p15 anchors L", b4, 15, L, B, kEnemyBulletAnchor, 61, 71, 1, {1, 0.05f, 4}, {1, 0}, aim(120), {}, aim(80), {{-1, -1}}, {}, {132, 361, aim(-120)}},

        // Boss 2, phase 11: ring fans from 180 turning by k per volley in the first cycle.
        {"b2p11 E", b2, 11, E, B, kEnemyBulletRingRed, 0, 3, 1, {4, -0.1f, 1.5f}, {4, 55}, at(180), {}, at(197.4f), {{-1, -1}}, {}, {60, 120}},
        {"b2p11 N", b2, 11, N, B, kEnemyBulletRingRed, 0, 2, 1, {4, -0.1f, 2.5f}, {5, 35}, at(180), {}, at(192.5f), {{-1, -1}}, {}, {60, 120}},
        {"b2p11 H", b2, 11, H, B, kEnemyBulletRingRed, 0, 1, 1, {5, -0.1f, 2.8f}, {6, 30}, at(180), {}, at(187.8f), {{-1, -1}}, {}, {60, 120}},
        {"b2p11 L", b2, 11, L, B, kEnemyBulletRingRed, 0, 1, 1, {5, -0.1f, 3}, {8, 25}, at(180), {}, at(187.8f), {{-1, -1}}, {}, {60, 120}},
        // Phase 12: drops falling from drawn points; bean fans from drawn points from 181.
        {"b2p12 drops E", b2, 12, E, B, -1, 0, 6, 2, {X, 0, 0}, {1, 0}, at(270), {0, X}, at(270), {}},
        {"b2p12 drops N", b2, 12, N, B, -1, 0, 4, 3, {X, 0, 0}, {1, 0}, at(270), {0, X}, at(270), {}},
        {"b2p12 drops H", b2, 12, H, B, -1, 0, 2, 4, {X, 0, 0}, {1, 0}, at(270), {0, X}, at(270), {}},
        {"b2p12 drops L", b2, 12, L, B, -1, 0, 2, 4, {X, 0, 0}, {1, 0}, at(270), {0, X}, at(270), {}},
        {"b2p12 beans E", b2, 12, E, B, kEnemyBulletBeanCyan, 181, 241, 1, {1, 0.02f, 2}, {3, 40}, drawn(), {}, drawn(), {}},
        {"b2p12 beans N", b2, 12, N, B, kEnemyBulletBeanCyan, 181, 211, 1, {1, 0.02f, 2}, {3, 40}, drawn(), {}, drawn(), {}},
        {"b2p12 beans H", b2, 12, H, B, kEnemyBulletBeanCyan, 181, 199, 1, {1, 0.03f, 3}, {5, 30}, drawn(), {}, drawn(), {}},
        {"b2p12 beans L", b2, 12, L, B, kEnemyBulletBeanCyan, 181, 193, 1, {1, 0.03f, 3}, {5, 30}, drawn(), {}, drawn(), {}},
        // Phase 13: two sets of purple rings from a drawn base, the second speeding up later.
        {"b2p13 E", b2, 13, E, B, kEnemyBulletRingPurple, 0, 12, 30, {1.5f, 0, 0}, {1, 0}, drawn(), {24, 0}},
        {"b2p13 N", b2, 13, N, B, kEnemyBulletRingPurple, 0, 8, 40, {2, 0, 0}, {1, 0}, drawn(), {18, 0}},
        {"b2p13 H", b2, 13, H, B, kEnemyBulletRingPurple, 0, 6, 48, {3, 0, 0}, {1, 0}, drawn(), {15, 0}},
        {"b2p13 L", b2, 13, L, B, kEnemyBulletRingPurple, 0, 4, 60, {4, 0, 0}, {1, 0}, drawn(), {12, 0}},
        // Phase 14: drops from drawn points; two arms of rice in rainbow order from 1.
        {"b2p14 drops E", b2, 14, E, B, kEnemyBulletDropBlue, 0, 6, 1, {X, 0, 0}, {1, 0}, at(270), {}, at(270), {}},
        {"b2p14 drops N", b2, 14, N, B, kEnemyBulletDropBlue, 0, 6, 2, {X, 0, 0}, {1, 0}, at(270), {}, at(270), {}},
        {"b2p14 drops H", b2, 14, H, B, kEnemyBulletDropBlue, 0, 5, 2, {X, 0, 0}, {1, 0}, at(270), {}, at(270), {}},
        {"b2p14 drops L", b2, 14, L, B, kEnemyBulletDropBlue, 0, 4, 2, {X, 0, 0}, {1, 0}, at(270), {}, at(270), {}},
        {"b2p14 arms E", b2, 14, E, B, kEnemyBulletRiceRed, 1, 3, 2, {0, 0, 0}, {1, 0}, at(90), {0, 0}, at(84), {polar(100, 90), polar(300, 90)}},
        {"b2p14 arms N", b2, 14, N, B, kEnemyBulletRiceRed, 1, 3, 2, {0, 0, 0}, {1, 0}, at(90), {0, 0}, at(84), {polar(100, 90), polar(280, 90)}},
        {"b2p14 arms H", b2, 14, H, B, kEnemyBulletRiceRed, 1, 3, 2, {0, 0, 0}, {1, 0}, at(90), {0, 0}, at(84), {polar(100, 90), polar(270, 90)}},
        {"b2p14 arms L", b2, 14, L, B, kEnemyBulletRiceRed, 1, 3, 2, {0, 0, 0}, {1, 0}, at(90), {0, 0}, at(84), {polar(100, 90), polar(260, 90)}},
    };
}

// One body serves the whole table; the row arrives as the fixture's test parameter, which is why
// the call takes no arguments. The macro pastes the suite name into a class name, so it needs the
// plain alias Stage06VolleyTest and could not take the template with its angle brackets. The alias
// also binds the fixture to setBossBullet16, so rows for bosses driven by another member function
// would need a fixture of their own.
TEST_P(Stage06VolleyTest, FirstVolleysHaveThePhaseNumbers) { expectFirstVolleys(); }

// ValuesIn copies the rows, so the temporary vector may die once the cases are generated. Passing
// rowName makes a failure show the row's label instead of a bare index, and adding or moving rows
// then does not rename the other cases. GoogleTest requires these names to be unique and free of
// spaces, while the labels do contain spaces, so the label cannot be used unchanged. Two streams
// of one phase and level therefore need a distinguishing word, as in "b3p12 giants E" and "b3p12
// balls E".
INSTANTIATE_TEST_SUITE_P(Stage6, Stage06VolleyTest, ::testing::ValuesIn(rows()), rowName);

}  // namespace
