// The first volleys of the stage-6 boss phases at every level, as numbers:
// frames of the first two emissions, records per emission, speeds, limits,
// fans, directions, and the points the bodies compute.
#include <gtest/gtest.h>

#include "enemies/enemy_kind.h"
#include "play/selection.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"
#include "volley_table.h"

namespace {

using namespace volley;
constexpr int E = kLevelEasy, N = kLevelNormal, H = kLevelHard, L = kLevelLunatic;
constexpr Sort B = Sort::Bullet, Lz = Sort::Laser, Bm = Sort::Beam;
constexpr float X = kAny;

using Stage06VolleyTest = VolleyTest<&Enemy::setBossBullet16>;

std::vector<Row> rows() {
    const int b1 = kEnemyBossS06B1, b3 = kEnemyBossS06B3;
    const std::vector<int> blue4 = {kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, kEnemyBulletRiceBlue,
                                    kEnemyBulletRiceBlue, kEnemyBulletRicePurple};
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
    };
}

TEST_P(Stage06VolleyTest, FirstVolleysHaveThePhaseNumbers) { expectFirstVolleys(); }

INSTANTIATE_TEST_SUITE_P(Stage6, Stage06VolleyTest, ::testing::ValuesIn(rows()), rowName);

}  // namespace
