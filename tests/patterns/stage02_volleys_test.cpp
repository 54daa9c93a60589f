// The first volleys of the stage-2 boss phases at every level, as numbers:
// frames of the first two emissions, records per emission, speeds, limits,
// fans, directions from the aim, and the points the bodies compute.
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

using Stage02VolleyTest = VolleyTest<&Enemy::setBossBullet12>;

std::vector<Row> rows() {
    const int b1 = kEnemyBossS02B1, b2 = kEnemyBossS02B2, b3 = kEnemyBossS02B3, b5 = kEnemyBossS02B5;
    return {
        // Boss 1, phase 11: drawn sprays from three points 80 out turning by the step.
        {"b1p11 E", b1, 11, E, B, -1, 0, 15, 6, {4, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {polar(80, 0), polar(80, 0), polar(80, 120)}},
        {"b1p11 N", b1, 11, N, B, -1, 0, 10, 6, {4, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {polar(80, 0), polar(80, 0), polar(80, 120)}},
        {"b1p11 H", b1, 11, H, B, -1, 0, 8, 9, {4, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {polar(80, 0), polar(80, 0), polar(80, 0), polar(80, 120)}},
        {"b1p11 L", b1, 11, L, B, -1, 0, 5, 12, {4, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {polar(80, 0), polar(80, 0), polar(80, 0), polar(80, 0), polar(80, 120)}},
        // Phase 12: bullets across the field from both edges; tiny balls at full life.
        {"b1p12 E", b1, 12, E, B, -1, 0, 18, 2, {X, 0, 0}, {1, 0}, at(0), {180, X}, at(0), {{-20, X}, {340, X}}, {kEnemyBulletTinyBallBlue, kEnemyBulletTinyBallBlue}},
        {"b1p12 N", b1, 12, N, B, -1, 0, 12, 2, {X, 0, 0}, {1, 0}, at(0), {180, X}, at(0), {{-20, X}, {340, X}}, {kEnemyBulletTinyBallBlue, kEnemyBulletTinyBallBlue}},
        {"b1p12 H", b1, 12, H, B, -1, 0, 9, 4, {X, 0, 0}, {1, 0}, at(0), {0, X}, at(0), {{-20, X}, {-20, X}, {340, X}}, {kEnemyBulletTinyBallBlue}},
        {"b1p12 L", b1, 12, L, B, -1, 0, 6, 4, {X, 0, 0}, {1, 0}, at(0), {0, X}, at(0), {{-20, X}, {-20, X}, {340, X}}, {kEnemyBulletTinyBallBlue}},
        // Phase 13: jittered pairs of points 30 out, blue then cyan.
        {"b1p13 E", b1, 13, E, B, -1, 0, 15, 4, {3, -0.05f, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletSmallBallBlue, kEnemyBulletSmallBallBlue, kEnemyBulletSmallBallCyan}},
        {"b1p13 N", b1, 13, N, B, -1, 0, 10, 6, {3, -0.05f, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletSmallBallBlue, kEnemyBulletSmallBallBlue, kEnemyBulletSmallBallBlue, kEnemyBulletSmallBallCyan}},
        {"b1p13 H", b1, 13, H, B, -1, 0, 8, 8, {3, -0.05f, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletSmallBallBlue}},
        {"b1p13 L", b1, 13, L, B, -1, 0, 5, 12, {3, -0.05f, 0}, {1, 0}, drawn(), {}, drawn(), {}, {kEnemyBulletSmallBallBlue}},
        // Phase 14: laser rings at two drawn mirrored points; hail rings from 1 stepping by 8.
        {"b1p14 lasers E", b1, 14, E, Lz, kEnemyLaserRiceBlue, 0, 75, 2, {1.5f, 0, 0}, {6, -1}, at(30), {0, 0}, at(30), {}},
        {"b1p14 lasers N", b1, 14, N, Lz, kEnemyLaserRiceBlue, 0, 50, 2, {1.5f, 0, 0}, {6, -1}, at(30), {0, 0}, at(30), {}},
        {"b1p14 lasers H", b1, 14, H, Lz, kEnemyLaserRiceBlue, 0, 35, 2, {2, 0, 0}, {6, -1}, at(30), {0, 0}, at(30), {}},
        {"b1p14 lasers L", b1, 14, L, Lz, kEnemyLaserRiceBlue, 0, 25, 2, {2.5f, 0, 0}, {6, -1}, at(30), {0, 0}, at(30), {}},
        {"b1p14 hail E", b1, 14, E, B, kEnemyBulletHailBlue, 1, 19, 1, {4, -0.1f, 1.2f}, {8, -1}, at(-20), {}, at(8)},
        {"b1p14 hail N", b1, 14, N, B, kEnemyBulletHailBlue, 1, 13, 1, {4, -0.1f, 1.5f}, {12, -1}, at(-20), {}, at(8)},
        {"b1p14 hail H", b1, 14, H, B, kEnemyBulletHailBlue, 1, 10, 1, {6, -0.2f, 1.8f}, {18, -1}, at(-20), {}, at(8)},
        {"b1p14 hail L", b1, 14, L, B, kEnemyBulletHailBlue, 1, 7, 1, {6, -0.2f, 2.2f}, {24, -1}, at(-20), {}, at(8)},

        // Boss 2, phase 11: drawn curling arms every 120, blue first, each record slower by 0.2.
        {"b2p11 E", b2, 11, E, B, -1, 0, 120, 50, {3.6f, -0.06f, 0}, {1, 0}, drawn(), {10, -0.2f}, drawn(), {{-1, -1}}, {kEnemyBulletWedgeBlue}},
        {"b2p11 N", b2, 11, N, B, -1, 0, 120, 75, {3.6f, -0.06f, 0}, {1, 0}, drawn(), {10, -0.2f}, drawn(), {{-1, -1}}, {kEnemyBulletWedgeBlue}},
        {"b2p11 H", b2, 11, H, B, -1, 0, 120, 192, {3.6f, -0.06f, 0}, {1, 0}, drawn(), {6, -0.2f}, drawn(), {{-1, -1}}, {kEnemyBulletWedgeBlue}},
        {"b2p11 L", b2, 11, L, B, -1, 0, 120, 300, {3.6f, -0.06f, 0}, {1, 0}, drawn(), {5, -0.2f}, drawn(), {{-1, -1}}, {kEnemyBulletWedgeBlue}},
        // Phase 12: paired fans opening from straight up by 16; drawn wheels from 121.
        {"b2p12 fans E", b2, 12, E, B, kEnemyBulletRiceYellow, 0, 24, 2, {4, -0.1f, X}, {4, -1}, at(90), {0, X}, at(106)},
        {"b2p12 fans N", b2, 12, N, B, kEnemyBulletRiceYellow, 0, 16, 2, {4, -0.1f, X}, {4, -1}, at(90), {0, X}, at(106)},
        {"b2p12 fans H", b2, 12, H, B, kEnemyBulletRiceYellow, 0, 12, 2, {6, -0.2f, X}, {4, -1}, at(90), {0, X}, at(106)},
        {"b2p12 fans L", b2, 12, L, B, kEnemyBulletRiceYellow, 0, 8, 2, {6, -0.2f, X}, {4, -1}, at(90), {0, X}, at(106)},
        {"b2p12 wheel E", b2, 12, E, B, kEnemyBulletWedgeRed, 121, 421, 8, {1.2f, 0, 0}, {1, 0, 2, 4, 12, -0.1f}, drawn(), {45, 0}},
        {"b2p12 wheel N", b2, 12, N, B, kEnemyBulletWedgeRed, 121, 361, 12, {1.5f, 0, 0}, {1, 0, 2, 4, 8, -0.1f}, drawn(), {30, 0}},
        {"b2p12 wheel H", b2, 12, H, B, kEnemyBulletWedgeRed, 121, 301, 18, {2.5f, 0, 0}, {1, 0, 6, 4, 6, -0.22f}, drawn(), {20, 0}},
        {"b2p12 wheel L", b2, 12, L, B, kEnemyBulletWedgeRed, 121, 241, 24, {3, 0, 0}, {1, 0, 6, 4, 4, -0.25f}, drawn(), {15, 0}},
        // Phase 13: drawn rice rings at 0 and 60 of each 240 (blue first); wedge pairs from 61.
        {"b2p13 rings E", b2, 13, E, B, -1, 0, 60, 1, {1.5f, 0, 0}, {10, -1, 2, 4, 10, -0.3f}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletRiceBlue}},
        {"b2p13 rings N", b2, 13, N, B, -1, 0, 60, 1, {2.4f, 0, 0}, {20, -1, 3, 4, 8, -0.5f}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletRiceBlue}},
        {"b2p13 rings H", b2, 13, H, B, -1, 0, 60, 1, {3.5f, 0, 0}, {24, -1, 4, 4, 7, -0.5f}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletRiceBlue}},
        {"b2p13 rings L", b2, 13, L, B, -1, 0, 60, 1, {4, 0, 0}, {30, -1, 6, 4, 5, -0.3f}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletRiceBlue}},
        {"b2p13 pair E", b2, 13, E, B, kEnemyBulletWedgeBlue, 61, 301, 2, {3.6f, -0.06f, 0}, {10, -1}, drawn(), {X, -0.6f}},
        {"b2p13 pair N", b2, 13, N, B, kEnemyBulletWedgeBlue, 61, 301, 2, {3.6f, -0.06f, 0}, {12, -1}, drawn(), {X, -0.6f}},
        {"b2p13 pair H", b2, 13, H, B, kEnemyBulletWedgeBlue, 61, 301, 2, {3.6f, -0.06f, 0}, {15, -1}, drawn(), {X, -0.6f}},
        {"b2p13 pair L", b2, 13, L, B, kEnemyBulletWedgeBlue, 61, 301, 2, {3.6f, -0.06f, 0}, {20, -1}, drawn(), {X, -0.6f}},
        // Phase 14: drawn half-circle sprays from 20 out; aimed wedge fans at Hard and Lunatic from 21.
        {"b2p14 spray E", b2, 14, E, B, kEnemyBulletWedgeBlue, 0, 30, 5, {X, 0, 0}, {1, 0, 1, 4, 0, -0.6f}, drawn(), {45, X}, drawn(), {}},
        {"b2p14 spray N", b2, 14, N, B, kEnemyBulletWedgeBlue, 0, 20, 10, {X, 0, 0}, {1, 0, 1, 4, 0, -0.6f}, drawn(), {22, X}, drawn(), {}},
        {"b2p14 spray H", b2, 14, H, B, kEnemyBulletWedgeBlue, 0, 15, 12, {X, 0, 0}, {1, 0, 1, 4, 0, -0.6f}, drawn(), {18, X}, drawn(), {}},
        {"b2p14 spray L", b2, 14, L, B, kEnemyBulletWedgeBlue, 0, 10, 15, {X, 0, 0}, {1, 0, 1, 4, 0, -0.6f}, drawn(), {15, X}, drawn(), {}},
        {"b2p14 aimed H", b2, 14, H, B, kEnemyBulletWedgeRed, 21, 101, 1, {2, 0, 0}, {9, -1, 3, 2}, aim(10)},
        {"b2p14 aimed L", b2, 14, L, B, kEnemyBulletWedgeRed, 21, 101, 1, {2.5f, 0, 0}, {9, -1, 4, 2}, aim(10)},

        // Boss 3, phase 11: curling pairs from four points on a shrinking circle, blue first.
        {"b3p11 E", b3, 11, E, B, -1, 0, 12, 8, {2, 0, 0}, {1, 0}, at(0), {0, -0.3f}, at(-24), {polar(100, 0), polar(100, 0), polar(100, 90)}, {kEnemyBulletRingBlue}},
        {"b3p11 N", b3, 11, N, B, -1, 0, 8, 16, {2, 0, 0}, {1, 0}, at(0), {0, -0.4f}, at(-16), {polar(100, 0)}, {kEnemyBulletRingBlue}},
        {"b3p11 H", b3, 11, H, B, -1, 0, 6, 16, {2, 0, 0}, {1, 0}, at(0), {0, -0.4f}, at(-12), {polar(100, 0)}, {kEnemyBulletRingBlue}},
        {"b3p11 L", b3, 11, L, B, -1, 0, 4, 16, {2, 0, 0}, {1, 0}, at(0), {0, -0.4f}, at(-8), {polar(100, 0)}, {kEnemyBulletRingBlue}},
        // Phase 13: fast and slow rings from a point 60 out at 10 (blue first), aimed 1.2 times its angle.
        {"b3p13 E", b3, 13, E, B, -1, 0, 12, 2, {1.2f, 0, 0}, {6, -1}, at(12), {0, -0.7f}, at(-31.2f), {polar(60, 10), polar(60, 10)}, {kEnemyBulletWedgeBlue, kEnemyBulletWedgeBlue}},
        {"b3p13 N", b3, 13, N, B, -1, 0, 8, 2, {2, 0, 0}, {6, -1}, at(12), {0, -1.5f}, at(-16.8f), {polar(60, 10)}, {kEnemyBulletWedgeBlue}},
        {"b3p13 H", b3, 13, H, B, -1, 0, 6, 2, {2.6f, 0, 0}, {8, -1}, at(12), {0, -1.6f}, at(-9.6f), {polar(60, 10)}, {kEnemyBulletWedgeBlue}},
        {"b3p13 L", b3, 13, L, B, -1, 0, 4, 2, {2.8f, 0, 0}, {12, -1}, at(12), {0, -1.3f}, at(-2.4f), {polar(60, 10)}, {kEnemyBulletWedgeBlue}},
        // Phase 15: drawn tiny rings from 1.
        {"b3p15 E", b3, 15, E, B, kEnemyBulletTinyBall2Blue, 1, 19, 1, {4, -0.1f, X}, {8, -1}, drawn()},
        {"b3p15 N", b3, 15, N, B, kEnemyBulletTinyBall2Blue, 1, 13, 1, {4, -0.1f, X}, {12, -1}, drawn()},
        {"b3p15 H", b3, 15, H, B, kEnemyBulletTinyBall2Blue, 1, 10, 1, {4, -0.1f, X}, {18, -1}, drawn()},
        {"b3p15 L", b3, 15, L, B, kEnemyBulletTinyBall2Blue, 1, 7, 1, {4, -0.1f, X}, {24, -1}, drawn()},

        // Boss 5, phase 11: two fans on a circle round the stored aim, swinging by 30 sin(swing n).
        {"b5p11 E", b5, 11, E, B, -1, 0, 30, 2, {1.5f, 0, 0}, {1, 30}, aim(), {0, 0}, aim(-15), {polar(70, shipAim()), polar(70, shipAim())}, {kEnemyBulletSmallBallCyan, kEnemyBulletSmallBallYellow}},
        {"b5p11 N", b5, 11, N, B, -1, 0, 15, 2, {1.8f, 0, 0}, {1, 20}, aim(), {0, 0}, aim(-10.26060f), {polar(100, shipAim())}, {kEnemyBulletSmallBallCyan, kEnemyBulletSmallBallYellow}},
        {"b5p11 H", b5, 11, H, B, -1, 0, 12, 2, {2, 0, 0}, {1, 15}, aim(), {0, 0}, aim(-7.76457f), {polar(140, shipAim())}, {kEnemyBulletSmallBallCyan, kEnemyBulletSmallBallYellow}},
        {"b5p11 L", b5, 11, L, B, -1, 0, 10, 2, {2, 0, 0}, {1, 10}, aim(), {0, 0}, aim(-5.20945f), {polar(140, shipAim())}, {kEnemyBulletSmallBallCyan, kEnemyBulletSmallBallYellow}},
        // Phase 12: horizontal beams from the right first; gliding rice from the right edge from 11.
        {"b5p12 beams E", b5, 12, E, Bm, kEnemyBeamRiceBlue, 0, 6, 1, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{640, X}}},
        {"b5p12 beams N", b5, 12, N, Bm, kEnemyBeamRiceBlue, 0, 6, 1, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{640, X}}},
        {"b5p12 beams H", b5, 12, H, Bm, kEnemyBeamRiceBlue, 0, 3, 1, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{640, X}}},
        {"b5p12 beams L", b5, 12, L, Bm, kEnemyBeamRiceBlue, 0, 3, 1, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{640, X}}},
        {"b5p12 rice E", b5, 12, E, B, kEnemyBulletRiceBlue, 11, 26, 2, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{320, X}, {320, X}}},
        {"b5p12 rice N", b5, 12, N, B, kEnemyBulletRiceBlue, 11, 21, 4, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{320, X}, {320, X}}},
        {"b5p12 rice H", b5, 12, H, B, kEnemyBulletRiceBlue, 11, 19, 4, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{320, X}, {320, X}}},
        {"b5p12 rice L", b5, 12, L, B, kEnemyBulletRiceBlue, 11, 16, 6, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{320, X}, {320, X}}},
        // Phase 13: a fan aimed from a point sliding across above the boss, every frame of 16.
        {"b5p13 E", b5, 13, E, B, -1, 0, 1, 1, {1.5f, 0, 0}, {3, 30, 2, 2, 0, -0.8f}, at(shipAim(280, 320)), {}, at(shipAim(265, 320)), {{280, 320}}, {kEnemyBulletWedgeBlue}},
        {"b5p13 N", b5, 13, N, B, -1, 0, 1, 1, {3, 0, 0}, {3, 30, 3, 2, 0, -0.8f}, at(shipAim(280, 320)), {}, at(shipAim(265, 320)), {{280, 320}}, {kEnemyBulletWedgeBlue}},
        {"b5p13 H", b5, 13, H, B, -1, 0, 1, 1, {4, 0, 0}, {3, 30, 4, 2, 0, -1}, at(shipAim(280, 320)), {}, at(shipAim(265, 320)), {{280, 320}}, {kEnemyBulletWedgeBlue}},
        {"b5p13 L", b5, 13, L, B, -1, 0, 1, 1, {4, 0, 0}, {3, 30, 4, 2, 0, -1}, at(shipAim(280, 320)), {}, at(shipAim(265, 320)), {{280, 320}}, {kEnemyBulletWedgeBlue}},
        // Phase 14: aimed ring pairs opening by the step; drawn flower rings 50 out.
        {"b5p14 pairs E", b5, 14, E, B, kEnemyBulletBigBallBlue, 0, 40, 2, {1.8f, 0, 0}, {6, -1}, aim(34), {-8, 0}, aim(58)},
        {"b5p14 pairs N", b5, 14, N, B, kEnemyBulletBigBallBlue, 0, 40, 2, {2.2f, 0, 0}, {6, -1}, aim(34), {-8, 0}, aim(58)},
        {"b5p14 pairs H", b5, 14, H, B, kEnemyBulletBigBallBlue, 0, 20, 2, {2.6f, 0, 0}, {6, -1}, aim(34), {-8, 0}, aim(46)},
        {"b5p14 pairs L", b5, 14, L, B, kEnemyBulletBigBallBlue, 0, 20, 2, {2.8f, 0, 0}, {6, -1}, aim(34), {-8, 0}, aim(46)},
        {"b5p14 flowers E", b5, 14, E, B, kEnemyBulletRiceCyan, 1, 19, 8, {1, 0, 0}, {1, 0}, drawn(), {45, 0}, drawn(), {}},
        {"b5p14 flowers N", b5, 14, N, B, kEnemyBulletRiceCyan, 7, 19, 12, {1.2f, 0, 0}, {1, 0}, drawn(), {30, 0}, drawn(), {}},
        {"b5p14 flowers H", b5, 14, H, B, kEnemyBulletRiceCyan, 1, 10, 18, {1.4f, 0, 0}, {1, 0}, drawn(), {20, 0}, drawn(), {}},
        {"b5p14 flowers L", b5, 14, L, B, kEnemyBulletRiceCyan, 1, 7, 24, {1.5f, 0, 0}, {1, 0}, drawn(), {15, 0}, drawn(), {}},
        // Phase 15: phase 11's fans in red and blue.
        {"b5p15 E", b5, 15, E, B, -1, 0, 30, 2, {1.6f, 0, 0}, {1, 30}, aim(), {0, 0}, aim(-15), {polar(70, shipAim())}, {kEnemyBulletSmallBallRed, kEnemyBulletSmallBallBlue}},
        {"b5p15 N", b5, 15, N, B, -1, 0, 15, 2, {2, 0, 0}, {1, 20}, aim(), {0, 0}, aim(-10.26060f), {polar(100, shipAim())}, {kEnemyBulletSmallBallRed, kEnemyBulletSmallBallBlue}},
        {"b5p15 H", b5, 15, H, B, -1, 0, 12, 2, {2.2f, 0, 0}, {1, 15}, aim(), {0, 0}, aim(-7.76457f), {polar(140, shipAim())}, {kEnemyBulletSmallBallRed, kEnemyBulletSmallBallBlue}},
        {"b5p15 L", b5, 15, L, B, -1, 0, 10, 2, {2.2f, 0, 0}, {1, 10}, aim(), {0, 0}, aim(-5.20945f), {polar(140, shipAim())}, {kEnemyBulletSmallBallRed, kEnemyBulletSmallBallBlue}},
        // Phase 16: beams crossing near the stored ship; drawn braking rings from 61.
        {"b5p16 beams E", b5, 16, E, Bm, kEnemyBeamRiceBlue, 0, 10, 1, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p16 beams N", b5, 16, N, Bm, kEnemyBeamRiceBlue, 0, 8, 1, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p16 beams H", b5, 16, H, Bm, kEnemyBeamRiceBlue, 0, 5, 1, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p16 beams L", b5, 16, L, Bm, kEnemyBeamRiceBlue, 0, 3, 1, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p16 rings E", b5, 16, E, B, kEnemyBulletMidBallBlue, 61, 151, 8, {6, -0.2f, X}, {1, 0}, drawn(), {45, 0}},
        {"b5p16 rings N", b5, 16, N, B, kEnemyBulletMidBallBlue, 61, 121, 10, {6, -0.2f, X}, {1, 0}, drawn(), {36, 0}},
        {"b5p16 rings H", b5, 16, H, B, kEnemyBulletMidBallBlue, 61, 105, 12, {6, -0.2f, X}, {1, 0}, drawn(), {30, 0}},
        {"b5p16 rings L", b5, 16, L, B, kEnemyBulletMidBallBlue, 61, 91, 15, {6, -0.2f, X}, {1, 0}, drawn(), {24, 0}},
        // Phase 17: two columns of drawn bursts from (60, 20) and (260, 20), climbing.
        {"b5p17 wedges E", b5, 17, E, B, kEnemyBulletWedgeWhite, 0, 4, 4, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{60, 20}, {260, 20}}},
        {"b5p17 wedges N", b5, 17, N, B, kEnemyBulletWedgeWhite, 0, 3, 8, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{60, 20}, {260, 20}}},
        {"b5p17 wedges H", b5, 17, H, B, kEnemyBulletWedgeWhite, 0, 2, 10, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{60, 20}, {260, 20}}},
        {"b5p17 wedges L", b5, 17, L, B, kEnemyBulletWedgeWhite, 0, 2, 12, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{60, 20}, {260, 20}}},
        {"b5p17 flames E", b5, 17, E, B, kEnemyBulletFlameWhite, 0, 4, 4, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{60, 20}, {260, 20}}},
        {"b5p17 flames N", b5, 17, N, B, kEnemyBulletFlameWhite, 0, 3, 4, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{60, 20}, {260, 20}}},
        {"b5p17 flames H", b5, 17, H, B, kEnemyBulletFlameWhite, 0, 2, 6, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{60, 20}, {260, 20}}},
        {"b5p17 flames L", b5, 17, L, B, kEnemyBulletFlameWhite, 0, 2, 6, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{60, 20}, {260, 20}}},
    };
}

TEST_P(Stage02VolleyTest, FirstVolleysHaveThePhaseNumbers) { expectFirstVolleys(); }

INSTANTIATE_TEST_SUITE_P(Stage2, Stage02VolleyTest, ::testing::ValuesIn(rows()), rowName);

}  // namespace
