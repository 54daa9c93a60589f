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

std::vector<Row> rows() {
    const int b4b = kEnemyBossS03B4B, b5 = kEnemyBossS03B5, b6 = kEnemyBossS03B6, b7 = kEnemyBossS03B7, b8 = kEnemyBossS03B8;
    const std::vector<int> figure = {kEnemyBulletTalismanBlue, kEnemyBulletTalismanPurple, kEnemyBulletTalismanRed,
                                     kEnemyBulletTalismanPurple, kEnemyBulletTalismanBlue};
    return {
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
    };
}

TEST_P(Stage03VolleyTest, FirstVolleysHaveThePhaseNumbers) { expectFirstVolleys(); }

INSTANTIATE_TEST_SUITE_P(Stage3, Stage03VolleyTest, ::testing::ValuesIn(rows()), rowName);

}  // namespace
