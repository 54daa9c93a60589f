// The first volleys of the stage-2 boss phases at every level, as numbers:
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

using Stage02VolleyTest = VolleyTest<&Enemy::setBossBullet12>;

// Each row states one kind of emission of one phase at one level, so a phase that fires several
// things takes several rows: phase 14 of b1 has lasers from frame 0 and hail from frame 1, each
// with its own second frame. Rows become separate tests, which makes their order free; b3 lists
// phase 12 after 15. A combination without a row is simply not tested, so silence has to be stated
// by a row of its own, as for b4b and b4c in phase 14, with frame -1 and zero records.
std::vector<Row> rows() {
    // The second frame and the second direction are tied by the phase's turning speed, so a
    // changed cadence changes both. In b3 phase 11 the points turn 2 degrees a frame: 12 frames
    // give -24, 4 frames give -8. In b3 phase 13 the point starts at 10 and falls 3 a frame, and
    // the aim is 1.2 times that: after 12 frames 10 - 36 = -26, times 1.2 is -31.2. In b5 phases
    // 11 and 15 the second fan sits at 30 sin(swing): 30 sin 20 = 10.26060 for the swing of 20.
    const int b1 = kEnemyBossS02B1, b2 = kEnemyBossS02B2, b3 = kEnemyBossS02B3, b5 = kEnemyBossS02B5;
    // The fourth fight is three enemies, so it needs three constants, and its rows also end in an
    // index that must agree with the kind: b4a goes with 0, b4b with 1, b4c with 2. A row copied
    // from one sister to another needs both changed. The laser sweeps of phase 11 mirror each
    // other about the vertical, so b4b's angle is 180 minus b4a's: 30 and -6 become 150 and 186.
    // Both turn 1.5 degrees a frame, which is 36 over the 24 frames from 121 to 145.
    const int b4a = kEnemyBossS02B4A, b4b = kEnemyBossS02B4B, b4c = kEnemyBossS02B4C;
    // The long decimals of b8 phase 18 are points 220 out from (160, 260). At 45 degrees each axis
    // moves 220 cos 45 = 155.56349, giving (315.56349, 415.56349), and the opposite point is
    // (4.43651, 104.43651); the red emitters lie level with the centre at 160 + 220 = 380 and 160
    // - 220 = -60. Points are listed in record order: two plain shots for each emitter, then one
    // aimed shot for each, so the red row reads 380, 380, -60, -60, 380, -60. Moving the centre or
    // the radius changes all of these together.
    const int b6 = kEnemyBossS02B6, b7 = kEnemyBossS02B7, b8 = kEnemyBossS02B8;
    // Fields are filled by position and a row may stop early, leaving the rest at their defaults.
    // A late field can therefore be reached only by writing out the ones before it: the phase 17
    // rows of b8 for a tenth of the life carry empty braces ahead of the 0.1f, and dropping one
    // pair would shift that number into the wrong field. Where records form a full wheel, their
    // count and step must still multiply to 360: b2's phase 12 has 8 at 45, 12 at 30, 18 at 20 and
    // 24 at 15.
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
        {"b2p11 E", b2, 11, E, B, -1, 0, 120, 50, {3.6f, -0.06f, 0, 1.0f}, {1, 0}, drawn(), {10, -0.2f}, drawn(), {{-1, -1}}, {kEnemyBulletWedgeBlue}},
        {"b2p11 N", b2, 11, N, B, -1, 0, 120, 75, {3.6f, -0.06f, 0, 1.6f}, {1, 0}, drawn(), {10, -0.2f}, drawn(), {{-1, -1}}, {kEnemyBulletWedgeBlue}},
        {"b2p11 H", b2, 11, H, B, -1, 0, 120, 192, {3.6f, -0.06f, 0, 2.5f}, {1, 0}, drawn(), {6, -0.2f}, drawn(), {{-1, -1}}, {kEnemyBulletWedgeBlue}},
        {"b2p11 L", b2, 11, L, B, -1, 0, 120, 300, {3.6f, -0.06f, 0, 3.0f}, {1, 0}, drawn(), {5, -0.2f}, drawn(), {{-1, -1}}, {kEnemyBulletWedgeBlue}},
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
        {"b2p13 pair E", b2, 13, E, B, kEnemyBulletWedgeBlue, 61, 301, 2, {3.6f, -0.06f, 0}, {10, -1, 1, 0, 0, 0, 0}, drawn(), {X, -0.6f}},
        {"b2p13 pair N", b2, 13, N, B, kEnemyBulletWedgeBlue, 61, 301, 2, {3.6f, -0.06f, 0}, {12, -1, 1, 0, 0, 0, 0}, drawn(), {X, -0.6f}},
        {"b2p13 pair H", b2, 13, H, B, kEnemyBulletWedgeBlue, 61, 301, 2, {3.6f, -0.06f, 0}, {15, -1, 1, 0, 0, 0, 0}, drawn(), {X, -0.6f}},
        {"b2p13 pair L", b2, 13, L, B, kEnemyBulletWedgeBlue, 61, 301, 2, {3.6f, -0.06f, 0}, {20, -1, 1, 0, 0, 0, 0}, drawn(), {X, -0.6f}},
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
        // Phase 12: dolls from the right edge first, the sides alternating, one per cadence frame in
        // the first 100 of each 300; phase 14: dolls near the top, right of the boss first.
        {"b3p12 dolls E", b3, 12, E, Fm, 1020302, 0, 15, 1, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{350, X}}, {}, {91, 300, drawn()}, 1, 0, {10, 10000, 300, 0, 0, kEnemyBulletDoll2}},
        {"b3p12 dolls N", b3, 12, N, Fm, 1020302, 0, 10, 1, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{350, X}}, {}, {}, 1, 0, {10, 10000, 300, 0, 0, kEnemyBulletDoll2}},
        {"b3p12 dolls H", b3, 12, H, Fm, 1020302, 0, 5, 1, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{350, X}}, {}, {}, 1, 0, {10, 10000, 300, 0, 0, kEnemyBulletDoll2}},
        {"b3p12 dolls L", b3, 12, L, Fm, 1020302, 0, 5, 1, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{350, X}}, {}, {}, 1, 0, {10, 10000, 300, 0, 0, kEnemyBulletDoll2}},
        {"b3p14 dolls E", b3, 14, E, Fm, 1020304, 0, 41, 1, {X, 0, 0}, {1, 0}, at(290), {}, at(250), {{X, X}}, {}, {}, 1, 0, {10, 10000, 300, 0, 0, kEnemyBulletDoll2}},
        {"b3p14 dolls N", b3, 14, N, Fm, 1020304, 0, 21, 1, {X, 0, 0}, {1, 0}, at(290), {}, at(250), {{X, X}}, {}, {}, 1, 0, {10, 10000, 300, 0, 0, kEnemyBulletDoll2}},
        {"b3p14 dolls H", b3, 14, H, Fm, 1020304, 0, 19, 1, {X, 0, 0}, {1, 0}, at(290), {}, at(250), {{X, X}}, {}, {}, 1, 0, {10, 10000, 300, 0, 0, kEnemyBulletDoll2}},
        {"b3p14 dolls L", b3, 14, L, Fm, 1020304, 0, 17, 1, {X, 0, 0}, {1, 0}, at(290), {}, at(250), {{X, X}}, {}, {40, 51, at(250)}, 1, 0, {10, 10000, 300, 0, 0, kEnemyBulletDoll2}},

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

        // Boss 6, phase 11: rice fans turning by k (the first cycle from 0); drawn ball volleys.
        {"b6p11 rice E", b6, 11, E, B, -1, 0, 18, 1, {1.5f, 0, 0}, {6, 18}, at(0), {}, at(-33), {{-1, -1}}, {kEnemyBulletRiceCyan}},
        {"b6p11 rice N", b6, 11, N, B, -1, 0, 12, 1, {2, 0, 0}, {9, 12}, at(0), {}, at(-22), {{-1, -1}}, {kEnemyBulletRiceCyan}},
        {"b6p11 rice H", b6, 11, H, B, -1, 0, 9, 1, {2.5f, 0, 0}, {12, 9}, at(0), {}, at(-11), {{-1, -1}}, {kEnemyBulletRiceCyan}},
        {"b6p11 rice L", b6, 11, L, B, -1, 0, 6, 1, {3, 0, 0}, {18, 6}, at(0), {}, at(-11), {{-1, -1}}, {kEnemyBulletRiceCyan}},
        {"b6p11 balls E", b6, 11, E, B, kEnemyBulletMidBallYellow, 30, 60, 2, {X, 0, 0}, {1, 0}, drawn()},
        {"b6p11 balls N", b6, 11, N, B, kEnemyBulletMidBallYellow, 20, 40, 2, {X, 0, 0}, {1, 0}, drawn()},
        {"b6p11 balls H", b6, 11, H, B, kEnemyBulletMidBallYellow, 15, 30, 3, {X, 0, 0}, {1, 0}, drawn()},
        {"b6p11 balls L", b6, 11, L, B, kEnemyBulletMidBallYellow, 10, 20, 4, {X, 0, 0}, {1, 0}, drawn()},
        // Phase 12: butterfly columns from the left edge first; a big ball ring from 121.
        {"b6p12 columns E", b6, 12, E, B, kEnemyBulletButterflyBlue, 0, 40, -1, {0.6f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p12 columns N", b6, 12, N, B, kEnemyBulletButterflyBlue, 0, 40, -1, {0.6f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p12 columns H", b6, 12, H, B, kEnemyBulletButterflyBlue, 0, 30, -1, {0.6f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p12 columns L", b6, 12, L, B, kEnemyBulletButterflyBlue, 0, 20, -1, {0.6f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p12 ring E", b6, 12, E, B, kEnemyBulletBigBallBlue, 121, 361, 1, {1.5f, 0, 0}, {10, -1, 1, 4, 18, -0.4f}, at(90)},
        {"b6p12 ring N", b6, 12, N, B, kEnemyBulletBigBallBlue, 121, 361, 1, {2.2f, 0, 0}, {10, -1, 2, 4, 18, -1}, at(90)},
        {"b6p12 ring H", b6, 12, H, B, kEnemyBulletBigBallBlue, 121, 361, 1, {3, 0, 0}, {10, -1, 4, 4, 18, -0.4f}, at(90)},
        {"b6p12 ring L", b6, 12, L, B, kEnemyBulletBigBallBlue, 121, 361, 1, {3.5f, 0, 0}, {10, -1, 6, 4, 18, -0.4f}, at(90)},
        // Phase 13: butterfly fans aimed from drawn points, red first; aimed big fans from 181.
        {"b6p13 fans E", b6, 13, E, B, -1, 0, 24, 1, {1.5f, 0, 0}, {5, 25}, drawn(), {}, drawn(), {}, {kEnemyBulletButterflyRed}},
        {"b6p13 fans N", b6, 13, N, B, -1, 0, 18, 1, {1.8f, 0, 0}, {5, 25}, drawn(), {}, drawn(), {}, {kEnemyBulletButterflyRed}},
        {"b6p13 fans H", b6, 13, H, B, -1, 0, 9, 1, {2, 0, 0}, {5, 25}, drawn(), {}, drawn(), {}, {kEnemyBulletButterflyRed}},
        {"b6p13 fans L", b6, 13, L, B, -1, 0, 6, 1, {2, 0, 0}, {5, 25}, drawn(), {}, drawn(), {}, {kEnemyBulletButterflyRed}},
        {"b6p13 big E", b6, 13, E, B, kEnemyBulletBigBallBlue, 181, 361, 1, {1.5f, 0, 0}, {7, 22}, aim()},
        {"b6p13 big N", b6, 13, N, B, kEnemyBulletBigBallBlue, 181, 301, 1, {2, 0, 0}, {9, 17}, aim()},
        {"b6p13 big H", b6, 13, H, B, kEnemyBulletBigBallBlue, 181, 271, 1, {2.2f, 0, 0}, {11, 14}, aim()},
        {"b6p13 big L", b6, 13, L, B, kEnemyBulletBigBallBlue, 181, 241, 1, {2.4f, 0, 0}, {13, 12}, aim()},
        // Phase 14: double wedge spirals from 5 out (purple in the first cycle).
        {"b6p14 E", b6, 14, E, B, -1, 0, 12, 12, {X, 0, 0}, {1, 0}, drawn(), {60, X}, drawn(), {}, {kEnemyBulletWedgePurple}},
        {"b6p14 N", b6, 14, N, B, -1, 0, 9, 20, {X, 0, 0}, {1, 0}, drawn(), {36, X}, drawn(), {}, {kEnemyBulletWedgePurple}},
        {"b6p14 H", b6, 14, H, B, -1, 0, 6, 24, {X, 0, 0}, {1, 0}, drawn(), {30, X}, drawn(), {}, {kEnemyBulletWedgePurple}},
        {"b6p14 L", b6, 14, L, B, -1, 0, 4, 30, {X, 0, 0}, {1, 0}, drawn(), {24, X}, drawn(), {}, {kEnemyBulletWedgePurple}},
        // Phase 15: swirling butterflies from drawn points; aimed big fans from 181.
        {"b6p15 E", b6, 15, E, B, -1, 0, 30, 1, {1.5f, 0, 0}, {3, -1, 3, 8}, drawn(), {}, drawn(), {}},
        {"b6p15 N", b6, 15, N, B, -1, 0, 20, 1, {1.8f, 0, 0}, {4, -1, 3, 8}, drawn(), {}, drawn(), {}},
        {"b6p15 H", b6, 15, H, B, -1, 0, 15, 1, {2.2f, 0, 0}, {5, -1, 4, 8}, drawn(), {}, drawn(), {}},
        {"b6p15 L", b6, 15, L, B, -1, 0, 10, 1, {2.5f, 0, 0}, {6, -1, 4, 8}, drawn(), {}, drawn(), {}},
        {"b6p15 big E", b6, 15, E, B, kEnemyBulletBigBallBlue, 181, 421, 1, {1.5f, 0, 0}, {7, 22}, aim()},
        {"b6p15 big N", b6, 15, N, B, kEnemyBulletBigBallBlue, 181, 361, 1, {1.5f, 0, 0}, {9, 17}, aim()},
        {"b6p15 big H", b6, 15, H, B, kEnemyBulletBigBallBlue, 181, 331, 1, {1.5f, 0, 0}, {11, 14}, aim()},
        {"b6p15 big L", b6, 15, L, B, kEnemyBulletBigBallBlue, 181, 301, 1, {1.5f, 0, 0}, {13, 12}, aim()},
        // Phase 16: a falling corridor of butterflies; aimed balls from 201.
        {"b6p16 walls E", b6, 16, E, B, kEnemyBulletButterflyPurple, 0, 6, 14, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p16 walls N", b6, 16, N, B, kEnemyBulletButterflyPurple, 0, 6, 14, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p16 walls H", b6, 16, H, B, kEnemyBulletButterflyPurple, 0, 6, 14, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p16 walls L", b6, 16, L, B, kEnemyBulletButterflyPurple, 0, 6, 14, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p16 aimed E", b6, 16, E, B, kEnemyBulletMidBallCyan, 201, 401, 1, {1.2f, 0, 0}, {3, 50}, aim()},
        {"b6p16 aimed N", b6, 16, N, B, kEnemyBulletMidBallCyan, 201, 351, 1, {1.2f, 0, 0}, {3, 50}, aim()},
        {"b6p16 aimed H", b6, 16, H, B, kEnemyBulletMidBallCyan, 201, 321, 1, {1.2f, 0, 0}, {5, 30}, aim()},
        // Phase 17: butterfly bursts 60 out splitting into streams; big fans from 120.
        {"b6p17 bursts E", b6, 17, E, B, -1, 0, 18, 12, {3.6f, -0.09f, 0}, {1, 0}, at(90), {0, 0}, at(134), {polar(60, 90), polar(60, 90), polar(60, 30)}, {kEnemyBulletButterflyCyan, kEnemyBulletButterflyCyan, kEnemyBulletButterflyPurple}},
        {"b6p17 bursts N", b6, 17, N, B, -1, 0, 12, 12, {3.6f, -0.09f, 0}, {1, 0}, at(90), {0, 0}, at(123), {polar(60, 90), polar(60, 90), polar(60, 30)}},
        {"b6p17 bursts H", b6, 17, H, B, -1, 0, 9, 18, {3.6f, -0.09f, 0}, {1, 0}, at(90), {0, 0}, at(103), {polar(60, 90), polar(60, 90), polar(60, 90), polar(60, 30)}},
        {"b6p17 bursts L", b6, 17, L, B, -1, 0, 6, 18, {3.6f, -0.09f, 0}, {1, 0}, at(90), {0, 0}, at(101), {polar(60, 90), polar(60, 90), polar(60, 90), polar(60, 30)}},
        {"b6p17 big E", b6, 17, E, B, kEnemyBulletBigBallBlue, 120, 180, 1, {4, -0.2f, 1}, {5, 65}, at(0), {}, at(-28)},
        {"b6p17 big N", b6, 17, N, B, kEnemyBulletBigBallBlue, 120, 160, 1, {4, -0.2f, 1.2f}, {5, 65}, at(0), {}, at(-28)},
        {"b6p17 big H", b6, 17, H, B, kEnemyBulletBigBallBlue, 120, 150, 1, {4, -0.2f, 1.4f}, {7, 45}, at(0), {}, at(-28)},
        {"b6p17 big L", b6, 17, L, B, kEnemyBulletBigBallBlue, 120, 140, 1, {4, -0.2f, 1.5f}, {7, 45}, at(0), {}, at(-28)},

        // Boss 7, phase 11: drawn kunai rings.
        {"b7p11 E", b7, 11, E, B, kEnemyBulletKunaiPurple, 0, 90, 1, {1.5f, 0, 0}, {10, -1, 2, 4, 6, -0.4f}, drawn()},
        {"b7p11 N", b7, 11, N, B, kEnemyBulletKunaiPurple, 0, 60, 1, {2, 0, 0}, {20, -1, 2, 4, 6, -0.4f}, drawn()},
        {"b7p11 H", b7, 11, H, B, kEnemyBulletKunaiPurple, 0, 45, 1, {2.2f, 0, 0}, {24, -1, 3, 4, 6, -0.4f}, drawn()},
        {"b7p11 L", b7, 11, L, B, kEnemyBulletKunaiPurple, 0, 30, 1, {2.5f, 0, 0}, {30, -1, 3, 4, 6, -0.4f}, drawn()},
        // Phase 12: fans from drawn points near the falling boss.
        {"b7p12 E", b7, 12, E, B, kEnemyBulletMidBallBlue, 0, 24, 1, {5, -0.2f, 1}, {3, 70}, drawn(), {}, drawn(), {}},
        {"b7p12 N", b7, 12, N, B, kEnemyBulletMidBallBlue, 0, 16, 1, {5, -0.2f, 1}, {3, 70}, drawn(), {}, drawn(), {}},
        {"b7p12 H", b7, 12, H, B, kEnemyBulletMidBallBlue, 0, 12, 1, {5, -0.2f, 1}, {4, 50}, drawn(), {}, drawn(), {}},
        {"b7p12 L", b7, 12, L, B, kEnemyBulletMidBallBlue, 0, 8, 1, {5, -0.2f, 1}, {5, 40}, drawn(), {}, drawn(), {}},
        // Phase 13: three staggered drawn kunai rings.
        {"b7p13 E", b7, 13, E, B, -1, 0, 75, 30, {1.5f, 0, 0}, {1, 0}, drawn(), {36, 0}, drawn(), {{-1, -1}}, {kEnemyBulletKunaiCyan}},
        {"b7p13 N", b7, 13, N, B, -1, 0, 50, 60, {1.8f, 0, 0}, {1, 0}, drawn(), {18, 0}, drawn(), {{-1, -1}}, {kEnemyBulletKunaiCyan}},
        {"b7p13 H", b7, 13, H, B, -1, 0, 35, 72, {2.2f, 0, 0}, {1, 0}, drawn(), {15, 0}, drawn(), {{-1, -1}}, {kEnemyBulletKunaiCyan}},
        {"b7p13 L", b7, 13, L, B, -1, 0, 25, 90, {2.8f, 0, 0}, {1, 0}, drawn(), {12, 0}, drawn(), {{-1, -1}}, {kEnemyBulletKunaiCyan}},
        // Phase 14: flames standing on a breathing ring, red and blue by k.
        {"b7p14 E", b7, 14, E, B, -1, 0, 12, 6, {0, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {}, {kEnemyBulletFlameRed, kEnemyBulletFlameRed, kEnemyBulletFlameBlue}},
        {"b7p14 N", b7, 14, N, B, -1, 0, 8, 6, {0, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {}, {kEnemyBulletFlameRed, kEnemyBulletFlameRed, kEnemyBulletFlameBlue}},
        {"b7p14 H", b7, 14, H, B, -1, 0, 6, 8, {0, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {}, {kEnemyBulletFlameRed, kEnemyBulletFlameRed, kEnemyBulletFlameBlue}},
        {"b7p14 L", b7, 14, L, B, -1, 0, 4, 8, {0, 0, 0}, {1, 0}, at(270), {0, 0}, at(270), {}, {kEnemyBulletFlameRed, kEnemyBulletFlameRed, kEnemyBulletFlameBlue}},
        // Phase 15: kunai rings turning by -k.
        {"b7p15 E", b7, 15, E, B, kEnemyBulletKunaiCyan, 0, 30, 1, {1.8f, 0, 0}, {8, -1, 2, 2, -4, -0.6f}, at(0), {}, at(-33)},
        {"b7p15 N", b7, 15, N, B, kEnemyBulletKunaiCyan, 0, 20, 1, {2, 0, 0}, {8, -1, 2, 2, -4, -0.6f}, at(0), {}, at(-22)},
        {"b7p15 H", b7, 15, H, B, kEnemyBulletKunaiCyan, 0, 15, 1, {2.5f, 0, 0}, {8, -1, 3, 2, -4, -0.6f}, at(0), {}, at(-17)},
        {"b7p15 L", b7, 15, L, B, kEnemyBulletKunaiCyan, 0, 10, 1, {3, 0, 0}, {8, -1, 3, 2, -4, -0.6f}, at(0), {}, at(-11)},
        // Phase 16: talisman crosses from drawn points; aimed balls from 151.
        {"b7p16 talismans E", b7, 16, E, B, kEnemyBulletTalismanBlue, 0, 18, 2, {0, 0.02f, X}, {4, -1}, at(45), {}, at(45), {}},
        {"b7p16 talismans N", b7, 16, N, B, kEnemyBulletTalismanBlue, 0, 12, 2, {0, 0.02f, X}, {4, -1}, at(45), {}, at(45), {}},
        {"b7p16 talismans H", b7, 16, H, B, kEnemyBulletTalismanBlue, 0, 8, 2, {0, 0.02f, X}, {4, -1}, at(45), {}, at(45), {}},
        {"b7p16 talismans L", b7, 16, L, B, kEnemyBulletTalismanBlue, 0, 6, 2, {0, 0.02f, X}, {4, -1}, at(45), {}, at(45), {}},
        {"b7p16 aimed E", b7, 16, E, B, kEnemyBulletMidBallRed, 151, 271, 1, {1, 0, 0}, {1, 0}, aim()},
        {"b7p16 aimed N", b7, 16, N, B, kEnemyBulletMidBallRed, 151, 271, 1, {1.4f, 0, 0}, {1, 0}, aim()},
        {"b7p16 aimed H", b7, 16, H, B, kEnemyBulletMidBallRed, 151, 211, 1, {1.8f, 0, 0}, {1, 0}, aim()},
        {"b7p16 aimed L", b7, 16, L, B, kEnemyBulletMidBallRed, 151, 211, 1, {1.8f, 0, 0}, {1, 0}, aim()},
        // Phase 17 at full life: talisman rain and aimed big fans.
        {"b7p17 rain E", b7, 17, E, B, kEnemyBulletTalismanBlue, 0, 10, 1, {4, -0.2f, X}, {1, 0}, at(270), {}, at(270), {}},
        {"b7p17 rain N", b7, 17, N, B, kEnemyBulletTalismanBlue, 0, 8, 1, {4, -0.2f, X}, {1, 0}, at(270), {}, at(270), {}},
        {"b7p17 rain H", b7, 17, H, B, kEnemyBulletTalismanBlue, 0, 4, 1, {4, -0.2f, X}, {1, 0}, at(270), {}, at(270), {}},
        {"b7p17 rain L", b7, 17, L, B, kEnemyBulletTalismanBlue, 0, 3, 1, {4, -0.2f, X}, {1, 0}, at(270), {}, at(270), {}},
        {"b7p17 big E", b7, 17, E, B, kEnemyBulletBigBallBlue, 61, 361, 1, {5, -0.2f, 1.2f}, {5, 30}, aim()},
        {"b7p17 big N", b7, 17, N, B, kEnemyBulletBigBallBlue, 61, 201, 1, {5, -0.2f, 1.6f}, {5, 30}, aim()},
        {"b7p17 big H", b7, 17, H, B, kEnemyBulletBigBallBlue, 61, 261, 1, {5, -0.2f, 1.8f}, {5, 30}, aim()},
        {"b7p17 big L", b7, 17, L, B, kEnemyBulletBigBallBlue, 61, 241, 1, {5, -0.2f, 1.5f}, {5, 30}, aim()},

        // Boss 8, phase 11: kunai rings straight up with a drawn jitter.
        {"b8p11 E", b8, 11, E, B, kEnemyBulletKunaiPurple, 0, 30, 1, {1.5f, 0, 0}, {12, -1, 2, 2, 0, -0.5f}, drawn()},
        {"b8p11 N", b8, 11, N, B, kEnemyBulletKunaiPurple, 0, 20, 1, {1.8f, 0, 0}, {15, -1, 2, 2, 0, -0.5f}, drawn()},
        {"b8p11 H", b8, 11, H, B, kEnemyBulletKunaiPurple, 0, 15, 1, {2, 0, 0}, {18, -1, 2, 2, 0, -0.8f}, drawn()},
        {"b8p11 L", b8, 11, L, B, kEnemyBulletKunaiPurple, 0, 10, 1, {2.5f, 0, 0}, {24, -1, 2, 2, 0, -1}, drawn()},
        // Phase 12: talismans on a shrinking square round the ship's mark, blue in the first cycle.
        {"b8p12 E", b8, 12, E, B, -1, 0, 9, 8, {0, 0.02f, 1.5f}, {1, 0}, at(225), {0, 0}, at(225), {}, {kEnemyBulletTalismanBlue}},
        {"b8p12 N", b8, 12, N, B, -1, 0, 6, 8, {0, 0.02f, 1.5f}, {1, 0}, at(225), {0, 0}, at(225), {}, {kEnemyBulletTalismanBlue}},
        {"b8p12 H", b8, 12, H, B, -1, 0, 3, 8, {0, 0.02f, 1.5f}, {1, 0}, at(225), {0, 0}, at(225), {}, {kEnemyBulletTalismanBlue}},
        {"b8p12 L", b8, 12, L, B, -1, 0, 3, 8, {0, 0.02f, 1.5f}, {1, 0}, at(225), {0, 0}, at(225), {}, {kEnemyBulletTalismanBlue}},
        // Phase 13: two counter-rotating kunai fans, green then cyan.
        {"b8p13 E", b8, 13, E, B, -1, 0, 12, 2, {1.2f, 0, 0}, {4, -1}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletKunaiGreen, kEnemyBulletKunaiCyan}},
        {"b8p13 N", b8, 13, N, B, -1, 0, 8, 2, {1.8f, 0, 0}, {5, -1}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletKunaiGreen, kEnemyBulletKunaiCyan}},
        {"b8p13 H", b8, 13, H, B, -1, 0, 6, 2, {2.2f, 0, 0}, {6, -1}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletKunaiGreen, kEnemyBulletKunaiCyan}},
        {"b8p13 L", b8, 13, L, B, -1, 0, 4, 2, {2.4f, 0, 0}, {8, -1}, drawn(), {}, drawn(), {{-1, -1}}, {kEnemyBulletKunaiGreen, kEnemyBulletKunaiCyan}},
        // Phase 14: rice streams from the four edges; single rice from three edges at Hard and Lunatic.
        {"b8p14 streams E", b8, 14, E, B, kEnemyBulletRice2Blue, 0, 24, 4, {1.4f, 0, 0}, {1, 0, 2, 6}, at(270), {-90, 0}, at(270), {{X, 500}, {340, X}, {X, 20}, {-20, X}}},
        {"b8p14 streams N", b8, 14, N, B, kEnemyBulletRice2Blue, 0, 8, 4, {1.8f, 0, 0}, {1, 0, 2, 6}, at(270), {-90, 0}, at(270), {{X, 500}, {340, X}, {X, 20}, {-20, X}}},
        {"b8p14 streams H", b8, 14, H, B, kEnemyBulletRice2Blue, 0, 8, 4, {2, 0, 0}, {1, 0, 2, 6}, at(270), {-90, 0}, at(270), {{X, 500}, {340, X}, {X, 20}, {-20, X}}},
        {"b8p14 streams L", b8, 14, L, B, kEnemyBulletRice2Blue, 0, 8, 4, {2, 0, 0}, {1, 0, 2, 6}, at(270), {-90, 0}, at(270), {{X, 500}, {340, X}, {X, 20}, {-20, X}}},
        {"b8p14 edges H", b8, 14, H, B, kEnemyBulletRice2Red, 121, 151, 3, {1, 0, 0}, {1, 0}, at(180), {90, 0}, at(180), {{320, X}, {X, 480}, {0, X}}},
        {"b8p14 edges L", b8, 14, L, B, kEnemyBulletRice2Red, 121, 141, 3, {1, 0, 0}, {1, 0}, at(180), {90, 0}, at(180), {{320, X}, {X, 480}, {0, X}}},
        // Phase 15: the swinging spiral from 0.1, its step falling by s.
        {"b8p15 E", b8, 15, E, B, kEnemyBulletKunaiPurple, 0, 6, 1, {1.5f, 0, 0}, {5, -1}, at(0.1f), {}, at(-0.7f)},
        {"b8p15 N", b8, 15, N, B, kEnemyBulletKunaiPurple, 0, 4, 1, {2, 0, 0}, {5, -1}, at(0.1f), {}, at(-0.4f)},
        {"b8p15 H", b8, 15, H, B, kEnemyBulletKunaiPurple, 0, 3, 1, {2.5f, 0, 0}, {5, -1}, at(0.1f), {}, at(-0.25f)},
        {"b8p15 L", b8, 15, L, B, kEnemyBulletKunaiPurple, 0, 2, 1, {2.8f, 0, 0}, {5, -1}, at(0.1f), {}, at(-0.1f)},
        // Phase 16: rings of six fixed beams from 180, blue in the first cycle.
        {"b8p16 E", b8, 16, E, Bm, kEnemyBeamBlue, 180, 210, 6, {0, 0, 0}, {1, 0}, drawn(), {60, 0}, drawn(), {}},
        {"b8p16 N", b8, 16, N, Bm, kEnemyBeamBlue, 180, 200, 6, {0, 0, 0}, {1, 0}, drawn(), {60, 0}, drawn(), {}},
        {"b8p16 H", b8, 16, H, Bm, kEnemyBeamBlue, 180, 195, 6, {0, 0, 0}, {1, 0}, drawn(), {60, 0}, drawn(), {}},
        {"b8p16 L", b8, 16, L, Bm, kEnemyBeamBlue, 180, 190, 6, {0, 0, 0}, {1, 0}, drawn(), {60, 0}, drawn(), {}},
        // Phase 17 at full life: the first stream, pairs 30 out on opposite sides.
        {"b8p17 E", b8, 17, E, B, kEnemyBulletTalismanBlue, 0, 18, 2, {1.2f, 0, 0}, {1, 0, 2, 2, -17, -0.5f}, at(0), {180, 0}, at(33), {polar(30, 0), polar(30, 180)}},
        {"b8p17 N", b8, 17, N, B, kEnemyBulletTalismanBlue, 0, 12, 2, {1.8f, 0, 0}, {1, 0, 3, 2, -17, -0.5f}, at(0), {180, 0}, at(22), {polar(30, 0), polar(30, 180)}},
        {"b8p17 H", b8, 17, H, B, kEnemyBulletTalismanBlue, 0, 8, 2, {2.2f, 0, 0}, {1, 0, 4, 2, -17, -0.5f}, at(0), {180, 0}, at(17), {polar(30, 0), polar(30, 180)}},
        {"b8p17 L", b8, 17, L, B, kEnemyBulletTalismanBlue, 0, 6, 2, {2.5f, 0, 0}, {1, 0, 4, 2, -17, -0.5f}, at(0), {180, 0}, at(11), {polar(30, 0), polar(30, 180)}},

        // Phase 17 with a tenth of the life left: every stream of the level runs.
        {"b8p17 wedges E", b8, 17, E, B, kEnemyBulletWedgePurple, 1, 25, 2, {1.1f, 0, 0}, {1, 0, 2, 2, 8, -0.3f}, at(0), {180, 0}, at(38), {polar(5, 0), polar(5, 180)}, {}, {}, 0.1f},
        {"b8p17 balls E", b8, 17, E, B, kEnemyBulletMidBallRed, 3, 57, 2, {1, 0, 0}, {1, 0, 2, 2, 16, -0.3f}, at(0), {180, 0}, at(41), {polar(50, 0), polar(50, 180)}, {}, {}, 0.1f},
        {"b8p17 glow E", b8, 17, E, B, kEnemyBulletGlowPurple, 7, 43, 2, {0.9f, 0, 0}, {1, 0, 2, 42, 11, 0}, at(0), {180, 0}, at(48), {polar(60, 0), polar(60, 180)}, {}, {}, 0.1f},
        {"b8p17 wedges N", b8, 17, N, B, kEnemyBulletWedgePurple, 1, 17, 2, {1.5f, 0, 0}, {1, 0, 3, 2, 8, -0.3f}, at(0), {180, 0}, at(42), {polar(5, 0), polar(5, 180)}, {}, {}, 0.1f},
        {"b8p17 balls N", b8, 17, N, B, kEnemyBulletMidBallRed, 3, 39, 2, {1.4f, 0, 0}, {1, 0, 3, 2, 16, -0.3f}, at(0), {180, 0}, at(54), {polar(50, 0), polar(50, 180)}, {}, {}, 0.1f},
        {"b8p17 glow N", b8, 17, N, B, kEnemyBulletGlowPurple, 7, 31, 2, {1, 0, 0}, {1, 0, 2, 42, 11, 0}, at(0), {180, 0}, at(52), {polar(60, 0), polar(60, 180)}, {}, {}, 0.1f},
        {"b8p17 wedges H", b8, 17, H, B, kEnemyBulletWedgePurple, 1, 13, 2, {2, 0, 0}, {1, 0, 4, 2, 8, -0.3f}, at(0), {180, 0}, at(31), {polar(5, 0), polar(5, 180)}, {}, {}, 0.1f},
        {"b8p17 balls H", b8, 17, H, B, kEnemyBulletMidBallRed, 3, 29, 2, {1.8f, 0, 0}, {1, 0, 4, 2, 16, -0.3f}, at(0), {180, 0}, at(41), {polar(50, 0), polar(50, 180)}, {}, {}, 0.1f},
        {"b8p17 glow H", b8, 17, H, B, kEnemyBulletGlowPurple, 7, 25, 2, {1.6f, 0, 0}, {1, 0, 2, 42, 11, 0}, at(0), {180, 0}, at(39), {polar(60, 0), polar(60, 180)}, {}, {}, 0.1f},
        {"b8p17 big H", b8, 17, H, B, kEnemyBulletBigBallBlue, 9, 39, 2, {1.5f, 0, 0}, {1, 0, 2, 10, 0, -1}, at(0), {180, 0}, at(34), {polar(70, 0), polar(70, 180)}, {}, {}, 0.1f},
        {"b8p17 wedges L", b8, 17, L, B, kEnemyBulletWedgePurple, 1, 9, 2, {2.2f, 0, 0}, {1, 0, 4, 2, 8, -0.3f}, at(0), {180, 0}, at(21), {polar(5, 0), polar(5, 180)}, {}, {}, 0.1f},
        {"b8p17 balls L", b8, 17, L, B, kEnemyBulletMidBallRed, 3, 21, 2, {2, 0, 0}, {1, 0, 4, 2, 16, -0.3f}, at(0), {180, 0}, at(27), {polar(50, 0), polar(50, 180)}, {}, {}, 0.1f},
        {"b8p17 glow L", b8, 17, L, B, kEnemyBulletGlowPurple, 7, 19, 2, {1.8f, 0, 0}, {1, 0, 2, 42, 11, 0}, at(0), {180, 0}, at(26), {polar(60, 0), polar(60, 180)}, {}, {}, 0.1f},
        {"b8p17 big L", b8, 17, L, B, kEnemyBulletBigBallBlue, 9, 29, 2, {1.9f, 0, 0}, {1, 0, 2, 10, 0, -1}, at(0), {180, 0}, at(23), {polar(70, 0), polar(70, 180)}, {}, {}, 0.1f},
        // Phase 18: a timeline of windows on even frames round (160, 260); at f = 0 windows 1 and 2
        // fire with every cadence holding: two plain talismans per emitter, then one aimed per emitter.
        {"b8p18 window 1 blue E", b8, 18, E, B, kEnemyBulletTalismanBlue, 0, 2, 3, {0.5f, 0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{315.56349f, 415.56349f}, {315.56349f, 415.56349f}, {315.56349f, 415.56349f}}},
        {"b8p18 window 1 blue N", b8, 18, N, B, kEnemyBulletTalismanBlue, 0, 2, 3, {0.5f, 0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{315.56349f, 415.56349f}, {315.56349f, 415.56349f}, {315.56349f, 415.56349f}}},
        {"b8p18 window 1 blue H", b8, 18, H, B, kEnemyBulletTalismanBlue, 0, 2, 3, {0.5f, 0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{315.56349f, 415.56349f}, {315.56349f, 415.56349f}, {315.56349f, 415.56349f}}},
        {"b8p18 window 1 blue L", b8, 18, L, B, kEnemyBulletTalismanBlue, 0, 2, 3, {0.5f, 0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{315.56349f, 415.56349f}, {315.56349f, 415.56349f}, {315.56349f, 415.56349f}}},
        {"b8p18 window 1 purple E", b8, 18, E, B, kEnemyBulletTalismanPurple, 0, 2, 3, {0.5f, 0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{4.43651f, 104.43651f}, {4.43651f, 104.43651f}, {4.43651f, 104.43651f}}},
        // Window 2 (red), and on Normal to Lunatic window 10's aimed pairs from 2880, aimed inward at 225.
        {"b8p18 window 2 red E", b8, 18, E, B, kEnemyBulletTalismanRed, 0, 2, 6, {0.5f, 0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{380, 260}, {380, 260}, {-60, 260}, {-60, 260}, {380, 260}, {-60, 260}}},
        {"b8p18 window 2 red N", b8, 18, N, B, kEnemyBulletTalismanRed, 0, 2, 6, {0.5f, 0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{380, 260}, {380, 260}, {-60, 260}, {-60, 260}, {380, 260}, {-60, 260}}, {}, {2880, 2880, at(225)}},
        {"b8p18 window 2 red H", b8, 18, H, B, kEnemyBulletTalismanRed, 0, 2, 6, {0.5f, 0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{380, 260}, {380, 260}, {-60, 260}, {-60, 260}, {380, 260}, {-60, 260}}, {}, {2880, 2880, at(225)}},
        {"b8p18 window 2 red L", b8, 18, L, B, kEnemyBulletTalismanRed, 0, 2, 6, {0.5f, 0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {{380, 260}, {380, 260}, {-60, 260}, {-60, 260}, {380, 260}, {-60, 260}}, {}, {2880, 2880, at(225)}},

        // Boss 4 (three sisters, each with its own clock): phase 11, the third's aimed note sprays
        // and the first two's mirrored laser sweeps from 121.
        {"b4p11 sprays E", b4c, 11, E, B, kEnemyBulletNoteYellow, 0, 45, 8, {4, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 2},
        {"b4p11 sprays N", b4c, 11, N, B, kEnemyBulletNoteYellow, 0, 30, 10, {4, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 2},
        {"b4p11 sprays H", b4c, 11, H, B, kEnemyBulletNoteYellow, 0, 20, 15, {4, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 2},
        {"b4p11 sprays L", b4c, 11, L, B, kEnemyBulletNoteYellow, 0, 15, 20, {4, -0.1f, X}, {1, 0}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 2},
        {"b4p11 red E", b4a, 11, E, Lz, kEnemyLaserRiceRed, 121, 145, 1, {2, 0, 0}, {1, 0}, at(30), {}, at(-6), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p11 red N", b4a, 11, N, Lz, kEnemyLaserRiceRed, 121, 137, 1, {2, 0, 0}, {1, 0}, at(30), {}, at(6), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p11 red H", b4a, 11, H, Lz, kEnemyLaserRiceRed, 121, 133, 1, {2, 0, 0}, {1, 0}, at(30), {}, at(12), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p11 red L", b4a, 11, L, Lz, kEnemyLaserRiceRed, 121, 129, 1, {2, 0, 0}, {1, 0}, at(30), {}, at(18), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p11 blue E", b4b, 11, E, Lz, kEnemyLaserRiceBlue, 121, 145, 1, {2, 0, 0}, {1, 0}, at(150), {}, at(186), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p11 blue N", b4b, 11, N, Lz, kEnemyLaserRiceBlue, 121, 137, 1, {2, 0, 0}, {1, 0}, at(150), {}, at(174), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p11 blue H", b4b, 11, H, Lz, kEnemyLaserRiceBlue, 121, 133, 1, {2, 0, 0}, {1, 0}, at(150), {}, at(168), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p11 blue L", b4b, 11, L, Lz, kEnemyLaserRiceBlue, 121, 129, 1, {2, 0, 0}, {1, 0}, at(150), {}, at(162), {{-1, -1}}, {}, {}, 1, 1},
        // Phase 12: aimed curving note fans, each sister in her colour.
        {"b4p12 E", b4a, 12, E, B, kEnemyBulletNoteRed, 0, 90, 1, {6, -0.2f, 1.2f}, {3, 70, 3, 6}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p12 N", b4a, 12, N, B, kEnemyBulletNoteRed, 0, 60, 1, {6, -0.2f, 1.5f}, {5, 40, 3, 6}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p12 H", b4b, 12, H, B, kEnemyBulletNoteYellow, 0, 40, 1, {6, -0.2f, 1.6f}, {7, 30, 4, 6}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p12 L", b4c, 12, L, B, kEnemyBulletNoteBlue, 0, 30, 1, {6, -0.2f, 1.8f}, {7, 30, 4, 6}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 2},
        {"b4p12 first H", b4a, 12, H, B, kEnemyBulletNoteRed, 0, 40, 1, {6, -0.2f, 1.6f}, {7, 30, 4, 6}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p12 first L", b4a, 12, L, B, kEnemyBulletNoteRed, 0, 30, 1, {6, -0.2f, 1.8f}, {7, 30, 4, 6}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p12 second E", b4b, 12, E, B, kEnemyBulletNoteYellow, 0, 90, 1, {6, -0.2f, 1.2f}, {3, 70, 3, 6}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p12 second N", b4b, 12, N, B, kEnemyBulletNoteYellow, 0, 60, 1, {6, -0.2f, 1.5f}, {5, 40, 3, 6}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p12 second L", b4b, 12, L, B, kEnemyBulletNoteYellow, 0, 30, 1, {6, -0.2f, 1.8f}, {7, 30, 4, 6}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p12 third E", b4c, 12, E, B, kEnemyBulletNoteBlue, 0, 90, 1, {6, -0.2f, 1.2f}, {3, 70, 3, 6}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 2},
        {"b4p12 third N", b4c, 12, N, B, kEnemyBulletNoteBlue, 0, 60, 1, {6, -0.2f, 1.5f}, {5, 40, 3, 6}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 2},
        {"b4p12 third H", b4c, 12, H, B, kEnemyBulletNoteBlue, 0, 40, 1, {6, -0.2f, 1.6f}, {7, 30, 4, 6}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 2},
        // Phase 13: the third's turning three-way star; the first's drawn note rings from 31.
        {"b4p13 star E", b4c, 13, E, B, kEnemyBulletRiceYellow, 0, 30, 3, {1, 0, 0}, {3, 1.5f, 1, 2, 0, -0.4f}, at(0), {120, 0}, at(33), {{-1, -1}}, {}, {}, 1, 2},
        {"b4p13 star N", b4c, 13, N, B, kEnemyBulletRiceYellow, 0, 20, 3, {1.6f, 0, 0}, {3, 1.5f, 1, 2, 0, -0.4f}, at(0), {120, 0}, at(22), {{-1, -1}}, {}, {}, 1, 2},
        {"b4p13 star H", b4c, 13, H, B, kEnemyBulletRiceYellow, 0, 14, 3, {1.8f, 0, 0}, {3, 1.5f, 2, 2, 0, -0.4f}, at(0), {120, 0}, at(17), {{-1, -1}}, {}, {}, 1, 2},
        {"b4p13 star L", b4c, 13, L, B, kEnemyBulletRiceYellow, 0, 10, 3, {2, 0, 0}, {3, 1.5f, 2, 2, 0, -0.4f}, at(0), {120, 0}, at(11), {{-1, -1}}, {}, {}, 1, 2},
        {"b4p13 rings E", b4a, 13, E, B, kEnemyBulletNoteRed, 31, 81, 1, {3, -0.1f, 1.2f}, {6, -1, 2, 2, 0, -0.4f}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p13 rings N", b4a, 13, N, B, kEnemyBulletNoteRed, 31, 61, 1, {3, -0.1f, 1.8f}, {6, -1, 2, 2, 0, -0.4f}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p13 rings H", b4a, 13, H, B, kEnemyBulletNoteRed, 31, 51, 1, {4, -0.1f, 1.8f}, {6, -1, 2, 2, 0, -0.4f}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p13 rings L", b4a, 13, L, B, kEnemyBulletNoteRed, 31, 46, 1, {4, -0.1f, 1.8f}, {6, -1, 2, 2, 0, -0.4f}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p13 blue rings E", b4b, 13, E, B, kEnemyBulletNoteBlue, 31, 81, 1, {3, -0.1f, 1.2f}, {6, -1, 2, 2, 0, -0.4f}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p13 blue rings N", b4b, 13, N, B, kEnemyBulletNoteBlue, 31, 61, 1, {3, -0.1f, 1.8f}, {6, -1, 2, 2, 0, -0.4f}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p13 blue rings H", b4b, 13, H, B, kEnemyBulletNoteBlue, 31, 51, 1, {4, -0.1f, 1.8f}, {6, -1, 2, 2, 0, -0.4f}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p13 blue rings L", b4b, 13, L, B, kEnemyBulletNoteBlue, 31, 46, 1, {4, -0.1f, 1.8f}, {6, -1, 2, 2, 0, -0.4f}, drawn(), {}, drawn(), {{-1, -1}}, {}, {}, 1, 1},
        // Phase 14: the first sister's sweeps from the four corners.
        {"b4p14 E", b4a, 14, E, B, -1, 0, 12, 4, {0.2f, 0.01f, 0.5f}, {1, 0}, drawn(), {}, drawn(), {{0, 480}, {0, 40}, {320, 480}, {320, 40}}, {kEnemyBulletNoteRed, kEnemyBulletNoteBlue, kEnemyBulletNoteBlue, kEnemyBulletNoteRed}, {}, 1, 0},
        {"b4p14 N", b4a, 14, N, B, -1, 0, 9, 4, {0.2f, 0.01f, 0.6f}, {1, 0}, drawn(), {}, drawn(), {{0, 480}, {0, 40}, {320, 480}, {320, 40}}, {kEnemyBulletNoteRed, kEnemyBulletNoteBlue, kEnemyBulletNoteBlue, kEnemyBulletNoteRed}, {}, 1, 0},
        {"b4p14 H", b4a, 14, H, B, -1, 0, 6, 4, {0.3f, 0.01f, 0.8f}, {1, 0}, drawn(), {}, drawn(), {{0, 480}, {0, 40}, {320, 480}, {320, 40}}, {kEnemyBulletNoteRed, kEnemyBulletNoteBlue, kEnemyBulletNoteBlue, kEnemyBulletNoteRed}, {}, 1, 0},
        {"b4p14 L", b4a, 14, L, B, -1, 0, 6, 4, {0.4f, 0.01f, 1}, {1, 0}, drawn(), {}, drawn(), {{0, 480}, {0, 40}, {320, 480}, {320, 40}}, {kEnemyBulletNoteRed, kEnemyBulletNoteBlue, kEnemyBulletNoteBlue, kEnemyBulletNoteRed}, {}, 1, 0},
        // ... while the second and the third fire nothing at all.
        {"b4p14 second silent E", b4b, 14, E, Any, -1, -1, 400, 0, {X, X, X}, {0, X}, drawn(), {}, drawn(), {}, {}, {}, 1, 1},
        {"b4p14 second silent N", b4b, 14, N, Any, -1, -1, 400, 0, {X, X, X}, {0, X}, drawn(), {}, drawn(), {}, {}, {}, 1, 1},
        {"b4p14 second silent H", b4b, 14, H, Any, -1, -1, 400, 0, {X, X, X}, {0, X}, drawn(), {}, drawn(), {}, {}, {}, 1, 1},
        {"b4p14 second silent L", b4b, 14, L, Any, -1, -1, 400, 0, {X, X, X}, {0, X}, drawn(), {}, drawn(), {}, {}, {}, 1, 1},
        {"b4p14 third silent E", b4c, 14, E, Any, -1, -1, 400, 0, {X, X, X}, {0, X}, drawn(), {}, drawn(), {}, {}, {}, 1, 2},
        {"b4p14 third silent N", b4c, 14, N, Any, -1, -1, 400, 0, {X, X, X}, {0, X}, drawn(), {}, drawn(), {}, {}, {}, 1, 2},
        {"b4p14 third silent H", b4c, 14, H, Any, -1, -1, 400, 0, {X, X, X}, {0, X}, drawn(), {}, drawn(), {}, {}, {}, 1, 2},
        {"b4p14 third silent L", b4c, 14, L, Any, -1, -1, 400, 0, {X, X, X}, {0, X}, drawn(), {}, drawn(), {}, {}, {}, 1, 2},
        // Phase 15: mirrored three-way bursts from straight up; the third's rain at Hard and Lunatic.
        {"b4p15 red E", b4a, 15, E, B, kEnemyBulletNoteRed, 0, 35, 1, {1, 0, 0}, {3, -1, 1, 2, 3, -0.2f}, at(90), {}, at(58), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p15 red N", b4a, 15, N, B, kEnemyBulletNoteRed, 0, 18, 1, {1.2f, 0, 0}, {3, -1, 1, 2, 3, -0.2f}, at(90), {}, at(74), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p15 red H", b4a, 15, H, B, kEnemyBulletNoteRed, 0, 14, 1, {1.2f, 0, 0}, {3, -1, 1, 2, 3, -0.2f}, at(90), {}, at(79), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p15 red L", b4a, 15, L, B, kEnemyBulletNoteRed, 0, 10, 1, {1.2f, 0, 0}, {3, -1, 1, 2, 3, -0.2f}, at(90), {}, at(81), {{-1, -1}}, {}, {}, 1, 0},
        {"b4p15 yellow E", b4b, 15, E, B, kEnemyBulletNoteYellow, 0, 35, 1, {1, 0, 0}, {3, -1, 1, 2, -3, -0.2f}, at(90), {}, at(122), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p15 yellow N", b4b, 15, N, B, kEnemyBulletNoteYellow, 0, 18, 1, {1.2f, 0, 0}, {3, -1, 1, 2, -3, -0.2f}, at(90), {}, at(106), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p15 yellow H", b4b, 15, H, B, kEnemyBulletNoteYellow, 0, 14, 1, {1.2f, 0, 0}, {3, -1, 1, 2, -3, -0.2f}, at(90), {}, at(101), {{-1, -1}}, {}, {}, 1, 1},
        {"b4p15 yellow L", b4b, 15, L, B, kEnemyBulletNoteYellow, 0, 10, 1, {1.2f, 0, 0}, {3, -1, 1, 2, -3, -0.2f}, at(90), {}, at(99), {{-1, -1}}, {}, {95, 100, at(180)}, 1, 1},
        // The third fires no rain at Easy and Normal.
        {"b4p15 third silent E", b4c, 15, E, Any, -1, -1, 400, 0, {X, X, X}, {0, X}, drawn(), {}, drawn(), {}, {}, {}, 1, 2},
        {"b4p15 third silent N", b4c, 15, N, Any, -1, -1, 400, 0, {X, X, X}, {0, X}, drawn(), {}, drawn(), {}, {}, {}, 1, 2},
        {"b4p15 rain H", b4c, 15, H, B, kEnemyBulletRingBlue, 121, 133, 2, {X, 0, 0}, {1, 0}, at(270), {}, at(270), {}, {}, {}, 1, 2},
        {"b4p15 rain L", b4c, 15, L, B, kEnemyBulletRingBlue, 121, 129, 2, {X, 0, 0}, {1, 0}, at(270), {}, at(270), {}, {}, {}, 1, 2},
    };
}

// The body runs once for each row and names none, because the row reaches the check through the
// fixture as the test parameter. The fixture is used through its alias since TEST_P pastes the
// suite name into identifiers, which a template name with its argument in angle brackets would
// break. That argument, a member of Enemy, ties the whole table to one stage's boss shots, so rows
// for another stage need another alias and not just more entries here.
TEST_P(Stage02VolleyTest, FirstVolleysHaveThePhaseNumbers) { expectFirstVolleys(); }

// GoogleTest calls rows() while it registers the tests, before any fixture exists, so helpers used
// inside the table, such as shipAim() and polar(), must not depend on anything a test sets up.
// ValuesIn copies the elements, so the temporary vector need not outlive the call. The names from
// rowName replace the default running numbers, which lets one phase and level be picked with a
// filter. GoogleTest stops the program on a repeated name or one with characters such as spaces,
// so labels that would lead to the same name cannot stand side by side.
INSTANTIATE_TEST_SUITE_P(Stage2, Stage02VolleyTest, ::testing::ValuesIn(rows()), rowName);

}  // namespace
