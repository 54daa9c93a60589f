// The first volleys of every stage-1 boss phase at every level, as numbers:
// frames of the first two emissions, records per emission, speeds, limits,
// fans, volleys, directions from the aim, and the points the bodies compute.
#include <gtest/gtest.h>

#include "enemies/enemy_kind.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"
#include "volley_table.h"

namespace {

using namespace volley;
using namespace volley::shorthand;

using Stage01VolleyTest = VolleyTest<&Enemy::setBossBullet11>;

// The row for the player's character given (the fourth boss's cards are chosen by it).
Row as(int chara, Row r) {
    // The row arrives by value, so only this copy changes and the other slots stay as written. The
    // character matters because it picks the fourth boss's body in phases 12, 14 and 15: phase 14
    // meets body 2 by default, with its blue lasers and cyan balls, and body 4 with its amber
    // rings for character 21. A body 4 row left without this wrapper would be compared with body
    // 2's records and fail. The rows for bodies 1 to 3 need no wrapper, as they rely on the
    // default character.
    r.chara = chara;
    return r;
}

// A phase is split into streams, with a row for each stream and level, so the frames and counts in
// a row belong to its stream and not to the whole phase. In the first boss's phase 14 at Easy the
// dark rings come at 0 and 100, the flames at 3 and 15, and the red rings at 121 and 301, while
// the phase as a whole fires at 0, 3, 15, 27 and so on. Changing the clock of one stream therefore
// touches that stream's rows and leaves its neighbours alone.
std::vector<Row> rows() {
    // The computed points and turns of these bosses can be worked by hand. Boss 1's phase 12 goes
    // through the radii 40, 60, 80 and 100 and starts over, so the fifth point at Easy is back on
    // 40, four steps of 45 past the first: 90 + 180 = 270. Boss 2's phase 12 swings by a sine: its
    // second volley has k = 1, and 90 + 100 sin(9 degrees) = 105.6434. Its two start points, 260
    // and 60, lie 100 either side of the boss's home at x = 160.
    const int b1 = kEnemyBossS01B1, b2 = kEnemyBossS01B2, b3 = kEnemyBossS01B3, b4 = kEnemyBossS01B4;
    // Boss 5's ring rows tie the second frame to the second direction: in phase 11 the turn is 4
    // degrees per frame of the interval (18 gives -72, 12 gives -48, 9 gives -36, 6 gives -24),
    // and in phase 13 it is 2.4 (30 gives -72, 10 gives -24). A new interval with the same turning
    // rate changes both numbers. Boss 6's phase 17 fires three streams on one frame, so its rows
    // add up to a burst: 6 + 10 + 10 = 26 records at Easy, 8 + 15 + 15 = 38 at Hard.
    const int b5 = kEnemyBossS01B5, b6 = kEnemyBossS01B6, b7 = kEnemyBossS01B7;
    // Slots go by position, so an empty pair of braces has to hold the place of the points when
    // only the colours after them are given, as in boss 3's phase 14. For closed rings, records
    // times the step between them give a full circle: 8 x 45, 15 x 24, and 7 x 51.4 = 359.8 for
    // the rice wheels. Boss 7's phase 16 breaks this on purpose of its gaps: at Easy there are
    // eight places 45 apart, the fourth and eighth stay empty, six records remain, and the listed
    // points jump from 90 to 180.
    return {
        // Boss 1, phase 11: aimed sweeping fans (the sweep turns every fan), a drawn ring from 101.
        {"b1p11 fan E", b1, 11, E, B, kEnemyBulletRingGreen, 0, 15, 10, {1.8f, 0, 0}, {1, 0, 1, 2, 0, -0.5f}, aim(72), {-18, -0.1f}, aim(-72)},
        {"b1p11 fan N", b1, 11, N, B, kEnemyBulletRingGreen, 0, 15, 10, {2.0f, 0, 0}, {1, 0, 1, 2, 0, -0.5f}, aim(72), {-18, -0.1f}, aim(-72)},
        {"b1p11 fan H", b1, 11, H, B, kEnemyBulletRingGreen, 0, 15, 12, {3.6f, 0, 0}, {1, 0, 2, 2, 0, -0.5f}, aim(77), {-11, -0.15f}, aim(-77)},
        {"b1p11 fan L", b1, 11, L, B, kEnemyBulletRingGreen, 0, 15, 15, {3.6f, 0, 0}, {1, 0, 2, 2, 0, -0.5f}, aim(72), {-9, -0.15f}, aim(-72)},
        {"b1p11 ring E", b1, 11, E, B, kEnemyBulletSmallBallYellow, 101, 301, 1, {1.5f, 0, 0}, {12, -1, 1, 10, 6, -0.5f}, drawn()},
        {"b1p11 ring N", b1, 11, N, B, kEnemyBulletSmallBallYellow, 101, 301, 1, {2.0f, 0, 0}, {18, -1, 2, 10, 6, -0.5f}, drawn()},
        {"b1p11 ring H", b1, 11, H, B, kEnemyBulletSmallBallYellow, 101, 301, 1, {2.0f, 0, 0}, {24, -1, 2, 10, 6, -0.5f}, drawn()},
        {"b1p11 ring L", b1, 11, L, B, kEnemyBulletSmallBallYellow, 101, 301, 1, {2.0f, 0, 0}, {30, -1, 2, 10, 6, -0.5f}, drawn()},
        // Phase 12: rings on radii 40, 60, 80, 100 that turn by 10 per ring.
        {"b1p12 E", b1, 12, E, B, kEnemyBulletSmallBallYellow, 0, 15, 8, {3, -0.1f, 0}, {1, 0}, at(90), {45, 0}, at(100), {polar(40, 90), polar(60, 135), polar(80, 180), polar(100, 225), polar(40, 270)}},
        {"b1p12 N", b1, 12, N, B, kEnemyBulletSmallBallYellow, 0, 15, 12, {3, -0.1f, 0}, {1, 0}, at(90), {30, 0}, at(100), {polar(40, 90), polar(60, 120)}},
        {"b1p12 H", b1, 12, H, B, kEnemyBulletSmallBallYellow, 0, 15, 18, {3, -0.1f, 0}, {1, 0}, at(90), {20, 0}, at(100), {polar(40, 90), polar(60, 110)}},
        {"b1p12 L", b1, 12, L, B, kEnemyBulletSmallBallYellow, 0, 15, 24, {3, -0.1f, 0}, {1, 0}, at(90), {15, 0}, at(100), {polar(40, 90), polar(60, 105)}},
        // Phase 13: aimed fans every 10 in windows of 80; a turning ring from 101.
        {"b1p13 fan E", b1, 13, E, B, kEnemyBulletRingGreen, 0, 10, 10, {2.0f, 0, 0}, {1, 0}, aim(72), {-18, -0.1f}, aim(-72)},
        {"b1p13 fan N", b1, 13, N, B, kEnemyBulletRingGreen, 0, 10, 10, {2.5f, 0, 0}, {1, 0}, aim(72), {-18, -0.15f}, aim(-72)},
        {"b1p13 fan H", b1, 13, H, B, kEnemyBulletRingGreen, 0, 10, 12, {3.3f, 0, 0}, {1, 0}, aim(60), {-12, -0.15f}, aim(-60)},
        {"b1p13 fan L", b1, 13, L, B, kEnemyBulletRingGreen, 0, 10, 15, {3.6f, 0, 0}, {1, 0}, aim(63), {-9, -0.15f}, aim(-63)},
        {"b1p13 ring E", b1, 13, E, B, kEnemyBulletMidBallYellow, 101, 131, 1, {1.6f, 0, 0}, {6, -1}, at(0), {}, at(16)},
        {"b1p13 ring N", b1, 13, N, B, kEnemyBulletMidBallYellow, 101, 131, 1, {1.6f, 0, 0}, {8, -1}, at(0), {}, at(16)},
        {"b1p13 ring H", b1, 13, H, B, kEnemyBulletMidBallYellow, 101, 131, 1, {1.6f, 0, 0}, {10, -1}, at(0), {}, at(16)},
        {"b1p13 ring L", b1, 13, L, B, kEnemyBulletMidBallYellow, 101, 131, 1, {1.6f, 0, 0}, {12, -1}, at(0), {}, at(16)},
        // Phase 14: a drawn dark ring every 100, red rings from 121, flames from 3.
        {"b1p14 dark E", b1, 14, E, B, kEnemyBulletDark, 0, 100, 8, {X, 0, 0}, {1, 0}, drawn(), {45, X}},
        {"b1p14 dark N", b1, 14, N, B, kEnemyBulletDark, 0, 100, 8, {X, 0, 0}, {1, 0}, drawn(), {45, X}},
        {"b1p14 dark H", b1, 14, H, B, kEnemyBulletDark, 0, 100, 15, {X, 0, 0}, {1, 0}, drawn(), {24, X}},
        {"b1p14 dark L", b1, 14, L, B, kEnemyBulletDark, 0, 100, 15, {X, 0, 0}, {1, 0}, drawn(), {24, X}},
        {"b1p14 red E", b1, 14, E, B, kEnemyBulletMidBallRed, 121, 301, 1, {6, -0.2f, 1.0f}, {10, -1}, drawn()},
        {"b1p14 red N", b1, 14, N, B, kEnemyBulletMidBallRed, 121, 241, 1, {6, -0.2f, 1.5f}, {15, -1}, drawn()},
        {"b1p14 red H", b1, 14, H, B, kEnemyBulletMidBallRed, 121, 181, 1, {6, -0.2f, 1.5f}, {20, -1}, drawn()},
        {"b1p14 red L", b1, 14, L, B, kEnemyBulletMidBallRed, 121, 181, 1, {6, -0.2f, 1.5f}, {30, -1}, drawn()},
        {"b1p14 flame E", b1, 14, E, B, kEnemyBulletFlameRed, 3, 15, 1, {6, -0.2f, X}, {2, -1}, drawn()},
        {"b1p14 flame N", b1, 14, N, B, kEnemyBulletFlameRed, 3, 13, 1, {6, -0.2f, X}, {3, -1}, drawn()},
        {"b1p14 flame H", b1, 14, H, B, kEnemyBulletFlameRed, 3, 11, 1, {6, -0.2f, X}, {4, -1}, drawn()},
        {"b1p14 flame L", b1, 14, L, B, kEnemyBulletFlameRed, 3, 11, 1, {6, -0.2f, X}, {5, -1}, drawn()},

        // Boss 2, phase 11: drawn cyan rings every 40; hail rings in threes from 183.
        {"b2p11 cyan E", b2, 11, E, B, kEnemyBulletSmallBallCyan, 0, 40, 1, {1.6f, 0, 0}, {12, -1, 1, 4, 0, -0.8f}, drawn()},
        {"b2p11 cyan N", b2, 11, N, B, kEnemyBulletSmallBallCyan, 0, 40, 1, {1.8f, 0, 0}, {15, -1, 2, 4, 0, -0.8f}, drawn()},
        {"b2p11 cyan H", b2, 11, H, B, kEnemyBulletSmallBallCyan, 0, 40, 1, {2.2f, 0, 0}, {20, -1, 2, 4, 0, -0.8f}, drawn()},
        {"b2p11 cyan L", b2, 11, L, B, kEnemyBulletSmallBallCyan, 0, 40, 1, {2.6f, 0, 0}, {30, -1, 2, 4, 0, -0.8f}, drawn()},
        {"b2p11 hail E", b2, 11, E, B, kEnemyBulletHailBlue, 183, 213, 1, {3.6f, -0.06f, 0}, {10, -1}, drawn()},
        {"b2p11 hail N", b2, 11, N, B, kEnemyBulletHailBlue, 183, 213, 1, {3.6f, -0.06f, 0}, {15, -1}, drawn()},
        {"b2p11 hail H", b2, 11, H, B, kEnemyBulletHailBlue, 183, 213, 1, {3.6f, -0.06f, 0}, {20, -1}, drawn()},
        {"b2p11 hail L", b2, 11, L, B, kEnemyBulletHailBlue, 183, 213, 1, {3.6f, -0.06f, 0}, {24, -1}, drawn()},
        // Phase 12: two hail fans 100 either side, swinging by 100 sin(9 k); an aimed ring from 61.
        {"b2p12 hail E", b2, 12, E, B, kEnemyBulletHailCyan, 0, 9, 2, {1.2f, 0, 0}, {3, -1}, at(90), {0, 0}, at(105.6434f), {{260, 370}, {60, 370}}},
        {"b2p12 hail N", b2, 12, N, B, kEnemyBulletHailCyan, 0, 6, 2, {1.8f, 0, 0}, {5, -1}, at(90), {0, 0}, at(105.6434f), {{260, 370}, {60, 370}}},
        {"b2p12 hail H", b2, 12, H, B, kEnemyBulletHailCyan, 0, 6, 2, {2.0f, 0, 0}, {7, -1}, at(90), {0, 0}, at(105.6434f), {{260, 370}, {60, 370}}},
        {"b2p12 hail L", b2, 12, L, B, kEnemyBulletHailCyan, 0, 6, 2, {2.4f, 0, 0}, {9, -1}, at(90), {0, 0}, at(105.6434f), {{260, 370}, {60, 370}}},
        {"b2p12 ring E", b2, 12, E, B, kEnemyBulletRingBlue, 61, 261, 1, {4, -0.1f, 1.0f}, {8, 32}, aim()},
        {"b2p12 ring N", b2, 12, N, B, kEnemyBulletRingBlue, 61, 141, 1, {4, -0.1f, 1.5f}, {10, 26}, aim()},
        {"b2p12 ring H", b2, 12, H, B, kEnemyBulletRingBlue, 61, 126, 1, {5, -0.2f, 1.8f}, {16, 16}, aim()},
        {"b2p12 ring L", b2, 12, L, B, kEnemyBulletRingBlue, 61, 111, 1, {5, -0.2f, 1.8f}, {20, 13}, aim()},
        // Phase 13: drawn hail around the boss (its start drawn too); mid rings from 1.
        {"b2p13 hail E", b2, 13, E, B, kEnemyBulletHailBlue, 0, 10, 1, {1.5f, 0, 0}, {2, -1, 2, 2, 0, -0.2f}, drawn(), {}, drawn(), {}},
        {"b2p13 hail N", b2, 13, N, B, kEnemyBulletHailBlue, 0, 8, 1, {1.8f, 0, 0}, {3, -1, 2, 2, 0, -0.3f}, drawn(), {}, drawn(), {}},
        {"b2p13 hail H", b2, 13, H, B, kEnemyBulletHailBlue, 0, 5, 1, {2.0f, 0, 0}, {4, -1, 2, 2, 0, -0.4f}, drawn(), {}, drawn(), {}},
        {"b2p13 hail L", b2, 13, L, B, kEnemyBulletHailBlue, 0, 5, 1, {2.2f, 0, 0}, {6, -1, 2, 2, 0, -0.6f}, drawn(), {}, drawn(), {}},
        {"b2p13 mid E", b2, 13, E, B, kEnemyBulletMidBallBlue, 1, 201, 1, {1.6f, 0, 0}, {10, -1, 1, 2, 0, -0.6f}, drawn()},
        {"b2p13 mid N", b2, 13, N, B, kEnemyBulletMidBallBlue, 1, 201, 1, {1.6f, 0, 0}, {15, -1, 1, 2, 0, -0.6f}, drawn()},
        {"b2p13 mid H", b2, 13, H, B, kEnemyBulletMidBallBlue, 1, 201, 1, {1.6f, 0, 0}, {15, -1, 2, 2, 0, -0.6f}, drawn()},
        {"b2p13 mid L", b2, 13, L, B, kEnemyBulletMidBallBlue, 1, 201, 1, {1.6f, 0, 0}, {20, -1, 2, 2, 0, -0.6f}, drawn()},
        // Phase 14: mirrored fans opening from 0 by G per pair.
        {"b2p14 E", b2, 14, E, B, kEnemyBulletHailCyan, 0, 12, 2, {1.5f, 0, 0}, {6, -1, 1, 0, -4, 0}, at(0), {0, 0}, at(14)},
        {"b2p14 N", b2, 14, N, B, kEnemyBulletHailCyan, 0, 10, 2, {1.6f, 0, 0}, {6, -1, 2, 2, -4, -0.2f}, at(0), {0, 0}, at(8)},
        {"b2p14 H", b2, 14, H, B, kEnemyBulletHailCyan, 0, 10, 2, {1.8f, 0, 0}, {6, -1, 3, 2, -4, -0.25f}, at(0), {0, 0}, at(6)},
        {"b2p14 L", b2, 14, L, B, kEnemyBulletHailCyan, 0, 10, 2, {2.0f, 0, 0}, {6, -1, 3, 2, -4, -0.3f}, at(0), {0, 0}, at(6)},

        // Boss 3, phase 11: drawn rice, the last record a copy of the one before.
        {"b3p11 E", b3, 11, E, B, -1, 0, 6, 4, {X, 0, 0}, {1, 0}, drawn()},
        {"b3p11 N", b3, 11, N, B, -1, 0, 5, 7, {X, 0, 0}, {1, 0}, drawn()},
        {"b3p11 H", b3, 11, H, B, -1, 0, 4, 9, {X, 0, 0}, {1, 0}, drawn()},
        {"b3p11 L", b3, 11, L, B, -1, 0, 4, 11, {X, 0, 0}, {1, 0}, drawn()},
        // Phase 12: seven-colour wheels 5 out, turning by G per wheel.
        {"b3p12 E", b3, 12, E, B, -1, 0, 10, 7, {1.5f, 0, 0}, {1, 0, 2, 1, -9, -0.25f}, at(0), {51.4f, 0}, at(24), {polar(5, 0), polar(5, 51.4f), polar(5, 102.8f)}, {kEnemyBulletRiceRed, kEnemyBulletRiceOrange, kEnemyBulletRiceYellow, kEnemyBulletRiceGreen, kEnemyBulletRiceCyan, kEnemyBulletRiceBlue, kEnemyBulletRicePurple}},
        {"b3p12 N", b3, 12, N, B, -1, 0, 10, 7, {2.0f, 0, 0}, {1, 0, 3, 1, -9, -0.25f}, at(0), {51.4f, 0}, at(18), {polar(5, 0), polar(5, 51.4f)}},
        {"b3p12 H", b3, 12, H, B, -1, 0, 10, 7, {3.0f, 0, 0}, {1, 0, 4, 1, -9, -0.25f}, at(0), {51.4f, 0}, at(12), {polar(5, 0), polar(5, 51.4f)}},
        {"b3p12 L", b3, 12, L, B, -1, 0, 8, 7, {3.5f, 0, 0}, {1, 0, 5, 1, -9, -0.25f}, at(0), {51.4f, 0}, at(12), {polar(5, 0), polar(5, 51.4f)}},
        // Phase 13: drawn yellow rings every 4; aimed big rings from 181.
        {"b3p13 ring E", b3, 13, E, B, kEnemyBulletRingYellow, 0, 4, 3, {X, 0, 0}, {1, 0}, drawn()},
        {"b3p13 ring N", b3, 13, N, B, kEnemyBulletRingYellow, 0, 4, 4, {X, 0, 0}, {1, 0}, drawn()},
        {"b3p13 ring H", b3, 13, H, B, kEnemyBulletRingYellow, 0, 4, 5, {X, 0, 0}, {1, 0}, drawn()},
        {"b3p13 ring L", b3, 13, L, B, kEnemyBulletRingYellow, 0, 4, 7, {X, 0, 0}, {1, 0}, drawn()},
        {"b3p13 big E", b3, 13, E, B, kEnemyBulletBigBallRed, 181, 381, 1, {1.2f, 0, 0}, {6, -1}, aim()},
        {"b3p13 big N", b3, 13, N, B, kEnemyBulletBigBallRed, 181, 331, 1, {1.6f, 0, 0}, {10, -1}, aim()},
        {"b3p13 big H", b3, 13, H, B, kEnemyBulletBigBallRed, 181, 301, 1, {2.0f, 0, 0}, {12, -1}, aim()},
        {"b3p13 big L", b3, 13, L, B, kEnemyBulletBigBallRed, 181, 301, 1, {2.0f, 0, 0}, {15, -1}, aim()},
        // Phase 14: accelerating rice fans climbing 24 per emission, colour by the count.
        {"b3p14 E", b3, 14, E, B, -1, 0, 18, 3, {0.5f, 0.04f, 1.2f}, {2, -1}, at(90), {33, 0}, at(114), {}, {kEnemyBulletRiceOrange}},
        {"b3p14 N", b3, 14, N, B, -1, 0, 10, 5, {0.5f, 0.04f, 1.5f}, {3, -1}, at(90), {20, 0}, at(114), {}, {kEnemyBulletRiceOrange}},
        {"b3p14 H", b3, 14, H, B, -1, 0, 8, 6, {0.5f, 0.04f, 1.8f}, {3, -1}, at(90), {16, 0}, at(114), {}, {kEnemyBulletRiceOrange}},
        {"b3p14 L", b3, 14, L, B, -1, 0, 6, 7, {0.5f, 0.04f, 2.0f}, {3, -1}, at(90), {14, 0}, at(114), {}, {kEnemyBulletRiceOrange}},
        // Phase 15: laser rings turning 23 per ring; ring pairs opening about straight up.
        {"b3p15 laser E", b3, 15, E, Lz, -1, 0, 60, 1, {2.0f, 0, 0}, {6, -1}, at(90), {}, at(113), {{-1, -1}}, {kEnemyLaserRiceRed}},
        {"b3p15 laser N", b3, 15, N, Lz, -1, 0, 40, 1, {2.0f, 0, 0}, {6, -1}, at(90), {}, at(113), {{-1, -1}}, {kEnemyLaserRiceRed}},
        {"b3p15 laser H", b3, 15, H, Lz, -1, 0, 20, 1, {2.5f, 0, 0}, {6, -1}, at(90), {}, at(113), {{-1, -1}}, {kEnemyLaserRiceRed}},
        {"b3p15 laser L", b3, 15, L, Lz, -1, 0, 15, 1, {3.0f, 0, 0}, {6, -1}, at(90), {}, at(113), {{-1, -1}}, {kEnemyLaserRiceRed}},
        {"b3p15 rings E", b3, 15, E, B, -1, 1, 19, 2, {6, -0.2f, 1.2f}, {2, -1, 2, 30}, at(90), {0, 0}, at(115), {{-1, -1}}, {kEnemyBulletRingRed, kEnemyBulletRingRed}},
        {"b3p15 rings N", b3, 15, N, B, -1, 1, 13, 2, {6, -0.2f, 1.5f}, {2, -1, 2, 30}, at(90), {0, 0}, at(107)},
        {"b3p15 rings H", b3, 15, H, B, -1, 1, 10, 2, {6, -0.2f, 1.8f}, {4, -1, 2, 30}, at(90), {0, 0}, at(103)},
        {"b3p15 rings L", b3, 15, L, B, -1, 1, 7, 2, {6, -0.2f, 2.0f}, {4, -1, 2, 30}, at(90), {0, 0}, at(99)},

        // Boss 4, phases 11 and 13: diagonal beam crosses at 0 and 120 of each 400; aimed
        // pairs from four drawn points (phase 11), drawn mid rings (phase 13), from 301.
        {"b4p11 cross E", b4, 11, E, Bm, kEnemyBeamRiceBlue, 0, 120, 4, {0, 0, 0}, {1, 0}, at(45), {90, 0}, at(45)},
        {"b4p11 cross N", b4, 11, N, Bm, kEnemyBeamRiceBlue, 0, 120, 4, {0, 0, 0}, {1, 0}, at(45), {90, 0}, at(45)},
        {"b4p11 cross H", b4, 11, H, Bm, kEnemyBeamRiceBlue, 0, 120, 4, {0, 0, 0}, {1, 0}, at(45), {90, 0}, at(45)},
        {"b4p11 cross L", b4, 11, L, Bm, kEnemyBeamRiceBlue, 0, 120, 4, {0, 0, 0}, {1, 0}, at(45), {90, 0}, at(45)},
        {"b4p11 pairs E", b4, 11, E, B, kEnemyBulletSmallBallRed, 301, 421, 4, {1.5f, 0, 0}, {5, -1, 2, 6, 0, -0.5f}, drawn(), {}, drawn(), {}},
        {"b4p11 pairs N", b4, 11, N, B, kEnemyBulletSmallBallRed, 301, 361, 4, {2.0f, 0, 0}, {5, -1, 2, 6, 0, -0.8f}, drawn(), {}, drawn(), {}},
        {"b4p11 pairs H", b4, 11, H, B, kEnemyBulletSmallBallRed, 301, 346, 4, {2.4f, 0, 0}, {7, -1, 2, 6, 0, -0.8f}, drawn(), {}, drawn(), {}},
        {"b4p11 pairs L", b4, 11, L, B, kEnemyBulletSmallBallRed, 301, 331, 4, {2.8f, 0, 0}, {7, -1, 2, 6, 0, -0.8f}, drawn(), {}, drawn(), {}},
        {"b4p13 cross E", b4, 13, E, Bm, kEnemyBeamRiceRed, 0, 120, 4, {0, 0, 0}, {1, 0}, at(45), {90, 0}, at(45)},
        {"b4p13 cross N", b4, 13, N, Bm, kEnemyBeamRiceRed, 0, 120, 4, {0, 0, 0}, {1, 0}, at(45), {90, 0}, at(45)},
        {"b4p13 cross H", b4, 13, H, Bm, kEnemyBeamRiceRed, 0, 120, 4, {0, 0, 0}, {1, 0}, at(45), {90, 0}, at(45)},
        {"b4p13 cross L", b4, 13, L, Bm, kEnemyBeamRiceRed, 0, 120, 4, {0, 0, 0}, {1, 0}, at(45), {90, 0}, at(45)},
        {"b4p13 ring E", b4, 13, E, B, kEnemyBulletMidBallBlue, 301, 391, 1, {1.4f, 0, 0}, {8, -1, 2, 6, 0, -0.6f}, drawn()},
        {"b4p13 ring N", b4, 13, N, B, kEnemyBulletMidBallBlue, 301, 361, 1, {1.8f, 0, 0}, {10, -1, 2, 6, 0, -0.6f}, drawn()},
        {"b4p13 ring H", b4, 13, H, B, kEnemyBulletMidBallBlue, 301, 346, 1, {2.0f, 0, 0}, {15, -1, 2, 6, 0, -1.0f}, drawn()},
        {"b4p13 ring L", b4, 13, L, B, kEnemyBulletMidBallBlue, 301, 331, 1, {2.4f, 0, 0}, {20, -1, 2, 6, 0, -1.0f}, drawn()},
        // Phases 12, 14 and 15 are chosen by the character; the first (the default here)
        // meets body 1 in phase 12, body 2 in 14 and body 3 in 15. Body 1: rice rings 20 out,
        // turned 45 off their place (back while the count is even); flame rings 10 out from 8.
        {"b4p12 rice E", b4, 12, E, B, kEnemyBulletRiceRed, 0, 30, 6, {1.6f, 0, 0}, {1, 0, 3, 2, 0, -0.1f}, at(45), {60, 0}, at(156), {polar(20, 90), polar(20, 150)}},
        {"b4p12 rice N", b4, 12, N, B, kEnemyBulletRiceRed, 0, 30, 8, {2.4f, 0, 0}, {1, 0, 4, 2, 0, -0.1f}, at(45), {45, 0}, at(156), {polar(20, 90), polar(20, 135)}},
        {"b4p12 rice H", b4, 12, H, B, kEnemyBulletRiceRed, 0, 20, 10, {2.5f, 0, 0}, {1, 0, 5, 2, 0, -0.1f}, at(45), {36, 0}, at(146), {polar(20, 90), polar(20, 126)}},
        {"b4p12 rice L", b4, 12, L, B, kEnemyBulletRiceRed, 0, 16, 12, {3, 0, 0}, {1, 0, 6, 2, 0, -0.1f}, at(45), {30, 0}, at(146), {polar(20, 90), polar(20, 120)}, {}, {100, 112, at(212)}},
        {"b4p12 flames E", b4, 12, E, B, kEnemyBulletFlameRed, 8, 38, 5, {1.2f, 0, 0}, {1, 0, 1, 8, 0, -0.3f}, at(73), {72, 0}, at(56), {polar(10, 73), polar(10, 145)}},
        {"b4p12 flames N", b4, 12, N, B, kEnemyBulletFlameRed, 8, 38, 5, {1.4f, 0, 0}, {1, 0, 1, 8, 0, -0.3f}, at(73), {72, 0}, at(56), {polar(10, 73), polar(10, 145)}},
        {"b4p12 flames H", b4, 12, H, B, kEnemyBulletFlameRed, 8, 28, 8, {1.8f, 0, 0}, {1, 0, 2, 8, 0, -0.6f}, at(73), {45, 0}, at(56), {polar(10, 73), polar(10, 118)}},
        {"b4p12 flames L", b4, 12, L, B, kEnemyBulletFlameRed, 8, 24, 10, {2, 0, 0}, {1, 0, 2, 8, 0, -0.6f}, at(73), {36, 0}, at(56), {polar(10, 73), polar(10, 109)}},
        // Body 2: drawn laser rings 100 left of the boss first, drawn ball rings from 1, the same side first.
        {"b4p14 laser E", b4, 14, E, Lz, kEnemyLaserRiceBlue, 0, 40, 1, {2, 0, 0}, {6, -1}, drawn(), {}, drawn(), {{60, -1}}},
        {"b4p14 laser N", b4, 14, N, Lz, kEnemyLaserRiceBlue, 0, 30, 1, {2, 0, 0}, {6, -1}, drawn(), {}, drawn(), {{60, -1}}},
        {"b4p14 laser H", b4, 14, H, Lz, kEnemyLaserRiceBlue, 0, 22, 1, {3, 0, 0}, {8, -1}, drawn(), {}, drawn(), {{60, -1}}},
        {"b4p14 laser L", b4, 14, L, Lz, kEnemyLaserRiceBlue, 0, 16, 1, {3, 0, 0}, {8, -1}, drawn(), {}, drawn(), {{60, -1}}},
        {"b4p14 ring E", b4, 14, E, B, kEnemyBulletSmallBallCyan, 1, 41, 1, {1.5f, 0, 0}, {10, -1}, drawn(), {}, drawn(), {{60, -1}}},
        {"b4p14 ring N", b4, 14, N, B, kEnemyBulletSmallBallCyan, 1, 31, 1, {1.5f, 0, 0}, {15, -1}, drawn(), {}, drawn(), {{60, -1}}},
        {"b4p14 ring H", b4, 14, H, B, kEnemyBulletSmallBallCyan, 1, 23, 1, {1.6f, 0, 0}, {20, -1}, drawn(), {}, drawn(), {{60, -1}}},
        {"b4p14 ring L", b4, 14, L, B, kEnemyBulletSmallBallCyan, 1, 17, 1, {1.8f, 0, 0}, {24, -1}, drawn(), {}, drawn(), {{60, -1}}},
        // Body 3: flower bursts every 6 at rest, speeding up and curling (the two streams against each other),
        // in cycles (Hard's of 120 from 0, 3 later for the second stream).
        {"b4p15 big E", b4, 15, E, B, kEnemyBulletBigBallGreen, 0, 6, 5, {0, 0.05f, X, X, -0.15f}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b4p15 big N", b4, 15, N, B, kEnemyBulletBigBallGreen, 0, 6, 6, {0, 0.05f, X, X, -0.2f}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b4p15 big H", b4, 15, H, B, kEnemyBulletBigBallGreen, 0, 6, 9, {0, 0.05f, X, X, -0.3f}, {1, 0}, drawn(), {}, drawn(), {}, {}, {25, 120, drawn()}},
        {"b4p15 big L", b4, 15, L, B, kEnemyBulletBigBallGreen, 0, 6, 10, {0, 0.05f, X, X, -0.3f}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b4p15 mid E", b4, 15, E, B, kEnemyBulletMidBallGreen, 3, 9, 5, {0, 0.05f, X, X, 0.15f}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b4p15 mid N", b4, 15, N, B, kEnemyBulletMidBallGreen, 3, 9, 6, {0, 0.05f, X, X, 0.2f}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b4p15 mid H", b4, 15, H, B, kEnemyBulletMidBallGreen, 3, 9, 9, {0, 0.05f, X, X, 0.3f}, {1, 0}, drawn(), {}, drawn(), {}, {}, {45, 153, drawn()}},
        {"b4p15 mid L", b4, 15, L, B, kEnemyBulletMidBallGreen, 3, 9, 10, {0, 0.05f, X, X, 0.3f}, {1, 0}, drawn(), {}, drawn(), {}},
        // Body 4 (character 21's phase 14): drawn amber rings from the boss itself, the ring widening by q per volley.
        as(21, {"b4p14 body 4 E", b4, 14, E, B, -1, 0, 15, 8, {X, 0, 0, X, 0}, {1, 0}, drawn(), {}, drawn(), {{160, 340}, {160, 340}}, {kEnemyBulletRingAmber, kEnemyBulletRingAmber}, {136, 210, drawn()}}),
        as(21, {"b4p14 body 4 N", b4, 14, N, B, -1, 0, 10, 12, {X, 0, 0, X, 0}, {1, 0}, drawn(), {}, drawn(), {{160, 340}}, {kEnemyBulletRingAmber}}),
        as(21, {"b4p14 body 4 H", b4, 14, H, B, -1, 0, 6, 15, {X, 0, 0, X, 0}, {1, 0}, drawn(), {}, drawn(), {{160, 340}}, {kEnemyBulletRingAmber}}),
        as(21, {"b4p14 body 4 L", b4, 14, L, B, -1, 0, 6, 20, {X, 0, 0, X, 0}, {1, 0}, drawn(), {}, drawn(), {{160, 340}}, {kEnemyBulletRingAmber}}),
        // Body 5 (character 15's phase 15): drawn four-way scatter; bean bursts straight up from 91 every 150.
        as(15, {"b4p15 body 5 scatter E", b4, 15, E, B, kEnemyBulletMidBallPurple, 0, 18, 1, {X, 0, 0, X, 0}, {4, -1}, drawn()}),
        as(15, {"b4p15 body 5 scatter N", b4, 15, N, B, kEnemyBulletMidBallPurple, 0, 12, 1, {X, 0, 0, X, 0}, {4, -1}, drawn()}),
        as(15, {"b4p15 body 5 scatter H", b4, 15, H, B, kEnemyBulletMidBallPurple, 0, 9, 2, {X, 0, 0, X, 0}, {4, -1}, drawn()}),
        as(15, {"b4p15 body 5 scatter L", b4, 15, L, B, kEnemyBulletMidBallPurple, 0, 6, 2, {X, 0, 0, X, 0}, {4, -1}, drawn()}),
        as(15, {"b4p15 body 5 burst E", b4, 15, E, B, kEnemyBulletBeanPurple, 91, 241, 1, {2.5f, 0, 0}, {12, -1, 6, 4, 0, -0.3f}, at(90), {}, at(90)}),
        as(15, {"b4p15 body 5 burst N", b4, 15, N, B, kEnemyBulletBeanPurple, 91, 241, 1, {2.5f, 0, 0}, {18, -1, 6, 4, 0, -0.3f}, at(90), {}, at(90)}),
        as(15, {"b4p15 body 5 burst H", b4, 15, H, B, kEnemyBulletBeanPurple, 91, 241, 1, {4, 0, 0}, {20, -1, 8, 4, 0, -0.4f}, at(90), {}, at(90)}),
        as(15, {"b4p15 body 5 burst L", b4, 15, L, B, kEnemyBulletBeanPurple, 91, 241, 1, {5, 0, 0}, {25, -1, 10, 4, 0, -0.45f}, at(90), {}, at(90)}),

        // Boss 5, phase 11: rings of eight rice fans on a widening circle, turning by t per
        // ring; knife rings from 121 stepping by 12, 8, 6, 4 degrees.
        {"b5p11 ring E", b5, 11, E, B, -1, 0, 18, 8, {1.6f, 0, 0}, {5, 1.5f}, at(0), {90, 0}, at(-72), {polar(10, 195), polar(10, 245), polar(10, 295), polar(10, 345), polar(10, 345), polar(10, 295)}, {kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, kEnemyBulletRiceBlue, kEnemyBulletRiceGreen}},
        {"b5p11 ring N", b5, 11, N, B, -1, 0, 12, 8, {1.8f, 0, 0}, {5, 1.5f}, at(0), {90, 0}, at(-48), {polar(10, 195)}},
        {"b5p11 ring H", b5, 11, H, B, -1, 0, 9, 8, {2.2f, 0, 0}, {5, 1.5f}, at(0), {90, 0}, at(-36), {polar(10, 195)}},
        {"b5p11 ring L", b5, 11, L, B, -1, 0, 6, 8, {2.4f, 0, 0}, {5, 1.5f}, at(0), {90, 0}, at(-24), {polar(10, 195)}},
        {"b5p11 knives E", b5, 11, E, B, kEnemyBulletKnifeRed, 121, 141, 1, {4, -0.1f, 1.2f}, {8, -1, 1, 10, 9, 0}, at(0), {}, at(12)},
        {"b5p11 knives N", b5, 11, N, B, kEnemyBulletKnifeRed, 121, 141, 1, {4, -0.1f, 1.8f}, {12, -1, 1, 10, 9, 0}, at(0), {}, at(8)},
        {"b5p11 knives H", b5, 11, H, B, kEnemyBulletKnifeRed, 121, 141, 1, {5, -0.1f, 1.8f}, {16, -1, 2, 10, 9, 0}, at(0), {}, at(6)},
        {"b5p11 knives L", b5, 11, L, B, kEnemyBulletKnifeRed, 121, 141, 1, {5, -0.1f, 1.8f}, {24, -1, 2, 10, 9, 0}, at(0), {}, at(4)},
        // Phase 12: knives on a drawn circle round the marked ship, every 6.
        {"b5p12 E", b5, 12, E, B, kEnemyBulletKnifeRed, 0, 6, 2, {1, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p12 N", b5, 12, N, B, kEnemyBulletKnifeRed, 0, 6, 5, {1, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p12 H", b5, 12, H, B, kEnemyBulletKnifeRed, 0, 6, 8, {1, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p12 L", b5, 12, L, B, kEnemyBulletKnifeRed, 0, 6, 10, {1, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        // Phase 13: kunai rings built like phase 11's on a 350 cycle.
        {"b5p13 E", b5, 13, E, B, -1, 0, 30, 8, {2, 0, 0}, {3, 1.5f}, at(0), {90, 0}, at(-72), {polar(10, 35), polar(10, 125), polar(10, 215), polar(10, 305), polar(10, 55)}, {kEnemyBulletKunaiBlue, kEnemyBulletKunaiBlue, kEnemyBulletKunaiBlue, kEnemyBulletKunaiBlue, kEnemyBulletKunaiRed}},
        {"b5p13 N", b5, 13, N, B, -1, 0, 20, 8, {2, 0, 0}, {3, 1.5f}, at(0), {90, 0}, at(-48), {polar(10, 35)}},
        {"b5p13 H", b5, 13, H, B, -1, 0, 15, 8, {2, 0, 0}, {4, 1.5f}, at(0), {90, 0}, at(-36), {polar(10, 35)}},
        {"b5p13 L", b5, 13, L, B, -1, 0, 10, 8, {2, 0, 0}, {5, 1.5f}, at(0), {90, 0}, at(-24), {polar(10, 35)}},
        // Phase 14: drawn green bursts, slowing by 0.2 each; red knife squares round the mark from 101.
        {"b5p14 green E", b5, 14, E, B, kEnemyBulletKnifeGreen, 0, 12, 1, {2, 0, 0}, {5, -1}, drawn()},
        {"b5p14 green N", b5, 14, N, B, kEnemyBulletKnifeGreen, 0, 9, 1, {2.5f, 0, 0}, {8, -1}, drawn()},
        {"b5p14 green H", b5, 14, H, B, kEnemyBulletKnifeGreen, 0, 6, 1, {3, 0, 0}, {15, -1}, drawn()},
        {"b5p14 green L", b5, 14, L, B, kEnemyBulletKnifeGreen, 0, 6, 1, {3, 0, 0}, {20, -1}, drawn()},
        {"b5p14 red E", b5, 14, E, B, kEnemyBulletKnifeRed, 101, 106, 4, {1.5f, 0, 0}, {1, 0}, drawn(), {90, 0}, drawn(), {}},
        {"b5p14 red N", b5, 14, N, B, kEnemyBulletKnifeRed, 101, 106, 4, {2, 0, 0}, {1, 0}, drawn(), {90, 0}, drawn(), {}},
        {"b5p14 red H", b5, 14, H, B, kEnemyBulletKnifeRed, 101, 106, 4, {2.5f, 0, 0}, {1, 0}, drawn(), {90, 0}, drawn(), {}},
        {"b5p14 red L", b5, 14, L, B, kEnemyBulletKnifeRed, 101, 106, 4, {3, 0, 0}, {1, 0}, drawn(), {90, 0}, drawn(), {}},
        // Phase 15: knife fans sweeping by 10 (Hard, Lunatic 5), blue in the first cycle.
        {"b5p15 E", b5, 15, E, B, -1, 0, 12, 1, {1.2f, 0, 0}, {5, -1, 2, 10}, at(0), {}, at(10), {{-1, -1}}, {kEnemyBulletKnifeBlue}},
        {"b5p15 N", b5, 15, N, B, -1, 0, 12, 1, {1.5f, 0, 0}, {5, -1, 2, 10}, at(0), {}, at(10), {{-1, -1}}, {kEnemyBulletKnifeBlue}},
        {"b5p15 H", b5, 15, H, B, -1, 0, 6, 1, {1.8f, 0, 0}, {5, -1, 2, 10}, at(0), {}, at(5), {{-1, -1}}, {kEnemyBulletKnifeBlue}},
        {"b5p15 L", b5, 15, L, B, -1, 0, 6, 1, {2, 0, 0}, {5, -1, 2, 10}, at(0), {}, at(5), {{-1, -1}}, {kEnemyBulletKnifeBlue}},
        // Phase 16: white knives from drawn points near the boss.
        {"b5p16 E", b5, 16, E, B, kEnemyBulletKnifeWhite, 0, 6, 1, {1.8f, 0, 0}, {3, -1}, drawn(), {}, drawn(), {}},
        {"b5p16 N", b5, 16, N, B, kEnemyBulletKnifeWhite, 0, 6, 2, {2.5f, 0, 0}, {3, -1}, drawn(), {}, drawn(), {}},
        {"b5p16 H", b5, 16, H, B, kEnemyBulletKnifeWhite, 0, 6, 3, {3, 0, 0}, {4, -1}, drawn(), {}, drawn(), {}},
        {"b5p16 L", b5, 16, L, B, kEnemyBulletKnifeWhite, 0, 6, 3, {3.8f, 0, 0}, {5, -1}, drawn(), {}, drawn(), {}},
        // Phase 17: the field grid of slow knives; blue fans from the aim stored at 131.
        {"b5p17 grid E", b5, 17, E, B, kEnemyBulletKnifeRed, 0, 15, -1, {0.5f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p17 grid N", b5, 17, N, B, kEnemyBulletKnifeRed, 0, 10, -1, {0.8f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p17 grid H", b5, 17, H, B, kEnemyBulletKnifeRed, 0, 12, -1, {0.8f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p17 grid L", b5, 17, L, B, kEnemyBulletKnifeRed, 0, 5, -1, {0.8f, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b5p17 fans E", b5, 17, E, B, kEnemyBulletKnifeBlue, 131, 143, 3, {1.5f, 0, 0}, {3, 20}, aim(), {120, 0}, aim(-70)},
        {"b5p17 fans N", b5, 17, N, B, kEnemyBulletKnifeBlue, 131, 143, 3, {2, 0, 0}, {4, 15}, aim(), {120, 0}, aim(-70)},
        {"b5p17 fans H", b5, 17, H, B, kEnemyBulletKnifeBlue, 131, 140, 3, {2.4f, 0, 0}, {5, 12}, aim(), {120, 0}, aim(-50)},
        {"b5p17 fans L", b5, 17, L, B, kEnemyBulletKnifeBlue, 131, 137, 3, {3, 0, 0}, {7, 9}, aim(), {120, 0}, aim(-35)},

        // Boss 6, phase 11: drawn double rings.
        {"b6p11 E", b6, 11, E, B, kEnemyBulletRiceRed, 0, 90, 1, {2, 0, 0}, {12, -1, 2, 6, 0, -1}, drawn()},
        {"b6p11 N", b6, 11, N, B, kEnemyBulletRiceRed, 0, 60, 1, {2, 0, 0}, {18, -1, 2, 4, 0, -1}, drawn()},
        {"b6p11 H", b6, 11, H, B, kEnemyBulletRiceRed, 0, 45, 1, {2.2f, 0, 0}, {24, -1, 2, 3, 0, -1}, drawn()},
        {"b6p11 L", b6, 11, L, B, kEnemyBulletRiceRed, 0, 30, 1, {2.4f, 0, 0}, {30, -1, 2, 2, 0, -1}, drawn()},
        // Phase 12: beam pairs 50 out from 80 (the first cycle's odd set); drawn rice rings from 1.
        {"b6p12 beams E", b6, 12, E, Bm, kEnemyBeamRiceRed, 80, 86, 2, {0, 0, 0}, {1, 0}, at(306), {40, 0}, at(291), {polar(50, 306), polar(50, 286)}},
        {"b6p12 beams N", b6, 12, N, Bm, kEnemyBeamRiceRed, 80, 86, 2, {0, 0, 0}, {1, 0}, at(306), {40, 0}, at(291), {polar(50, 306), polar(50, 286)}},
        {"b6p12 beams H", b6, 12, H, Bm, kEnemyBeamRiceRed, 80, 86, 2, {0, 0, 0}, {1, 0}, at(306), {40, 0}, at(291), {polar(50, 306), polar(50, 286)}},
        {"b6p12 beams L", b6, 12, L, Bm, kEnemyBeamRiceRed, 80, 86, 2, {0, 0, 0}, {1, 0}, at(306), {40, 0}, at(291), {polar(50, 306), polar(50, 286)}},
        {"b6p12 rice E", b6, 12, E, B, kEnemyBulletRiceRed, 1, 25, 6, {4, -0.1f, X}, {1, 0}, drawn()},
        {"b6p12 rice N", b6, 12, N, B, kEnemyBulletRiceRed, 1, 16, 12, {4, -0.1f, X}, {1, 0}, drawn()},
        {"b6p12 rice H", b6, 12, H, B, kEnemyBulletRiceRed, 1, 10, 15, {4, -0.1f, X}, {1, 0}, drawn()},
        {"b6p12 rice L", b6, 12, L, B, kEnemyBulletRiceRed, 1, 7, 20, {4, -0.1f, X}, {1, 0}, drawn()},
        // Phase 13: drawn triple rings.
        {"b6p13 E", b6, 13, E, B, kEnemyBulletRiceRed, 0, 50, 1, {2, 0, 0}, {10, -1, 3, 2, 0, -0.3f}, drawn()},
        {"b6p13 N", b6, 13, N, B, kEnemyBulletRiceRed, 0, 32, 1, {2.2f, 0, 0}, {12, -1, 3, 2, 0, -0.3f}, drawn()},
        {"b6p13 H", b6, 13, H, B, kEnemyBulletRiceRed, 0, 24, 1, {2.4f, 0, 0}, {18, -1, 3, 2, 0, -0.4f}, drawn()},
        {"b6p13 L", b6, 13, L, B, kEnemyBulletRiceRed, 0, 16, 1, {2.6f, 0, 0}, {20, -1, 3, 2, 0, -0.6f}, drawn()},
        // Phase 14: arrows from drawn points above, straight down at full life.
        {"b6p14 E", b6, 14, E, B, kEnemyBulletArrowRed, 0, 18, 2, {1, 0.05f, 2}, {1, 0}, at(270), {0, 0}, at(270), {}},
        {"b6p14 N", b6, 14, N, B, kEnemyBulletArrowRed, 0, 12, 3, {1, 0.05f, 3}, {1, 0}, at(270), {0, 0}, at(270), {}},
        {"b6p14 H", b6, 14, H, B, kEnemyBulletArrowRed, 0, 9, 4, {1, 0.08f, 3.5f}, {1, 0}, at(270), {0, 0}, at(270), {}},
        {"b6p14 L", b6, 14, L, B, kEnemyBulletArrowRed, 0, 6, 5, {1, 0.1f, 4}, {1, 0}, at(270), {0, 0}, at(270), {}},
        // Phase 15: drawn triple rings twisting by 4.
        {"b6p15 E", b6, 15, E, B, kEnemyBulletRiceRed, 0, 60, 1, {1.5f, 0, 0}, {10, -1, 3, 2, 4, -0.3f}, drawn()},
        {"b6p15 N", b6, 15, N, B, kEnemyBulletRiceRed, 0, 40, 1, {2, 0, 0}, {20, -1, 3, 2, 4, -0.3f}, drawn()},
        {"b6p15 H", b6, 15, H, B, kEnemyBulletRiceRed, 0, 30, 1, {2.2f, 0, 0}, {24, -1, 3, 2, 4, -0.5f}, drawn()},
        {"b6p15 L", b6, 15, L, B, kEnemyBulletRiceRed, 0, 20, 1, {2.8f, 0, 0}, {30, -1, 3, 2, 4, -0.6f}, drawn()},
        // Phase 16: rings 50 left of the boss first; beams from the top corners from 101.
        {"b6p16 rings E", b6, 16, E, B, kEnemyBulletRingRed, 0, 30, 1, {3, -0.05f, 1.2f}, {5, -1}, drawn(), {}, drawn(), {{110, -1}}},
        {"b6p16 rings N", b6, 16, N, B, kEnemyBulletRingRed, 0, 20, 1, {3, -0.05f, 1.6f}, {8, -1}, drawn(), {}, drawn(), {{110, -1}}},
        {"b6p16 rings H", b6, 16, H, B, kEnemyBulletRingRed, 0, 15, 1, {3.5f, -0.05f, 1.8f}, {12, -1}, drawn(), {}, drawn(), {{110, -1}}},
        {"b6p16 rings L", b6, 16, L, B, kEnemyBulletRingRed, 0, 10, 1, {4, -0.05f, 2}, {15, -1}, drawn(), {}, drawn(), {{110, -1}}},
        {"b6p16 beam E", b6, 16, E, Bm, kEnemyBeamRiceRed, 101, 301, 1, {1.2f, 0, 0}, {1, 0}, at(270), {}, at(270), {{0, 480}}},
        {"b6p16 beam N", b6, 16, N, Bm, kEnemyBeamRiceRed, 101, 251, 1, {1.2f, 0, 0}, {1, 0}, at(270), {}, at(270), {{0, 480}}},
        {"b6p16 beam H", b6, 16, H, Bm, kEnemyBeamRiceRed, 101, 221, 1, {1.2f, 0, 0}, {1, 0}, at(270), {}, at(270), {{0, 480}}},
        {"b6p16 beam L", b6, 16, L, Bm, kEnemyBeamRiceRed, 101, 201, 1, {1.2f, 0, 0}, {1, 0}, at(270), {}, at(270), {{0, 480}}},
        // Phase 17: bursts of three drawn rings from one drawn point, on the first interval.
        {"b6p17 big E", b6, 17, E, B, kEnemyBulletMidBallRed, 0, 105, 6, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p17 big N", b6, 17, N, B, kEnemyBulletMidBallRed, 0, 70, 6, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p17 big H", b6, 17, H, B, kEnemyBulletMidBallRed, 0, 45, 8, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p17 big L", b6, 17, L, B, kEnemyBulletMidBallRed, 0, 40, 10, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p17 small E", b6, 17, E, B, kEnemyBulletSmallBallRed, 0, 105, 10, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p17 small N", b6, 17, N, B, kEnemyBulletSmallBallRed, 0, 70, 12, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p17 small H", b6, 17, H, B, kEnemyBulletSmallBallRed, 0, 45, 15, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p17 small L", b6, 17, L, B, kEnemyBulletSmallBallRed, 0, 40, 15, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p17 ring E", b6, 17, E, B, kEnemyBulletRingRed, 0, 105, 10, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p17 ring N", b6, 17, N, B, kEnemyBulletRingRed, 0, 70, 15, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p17 ring H", b6, 17, H, B, kEnemyBulletRingRed, 0, 45, 15, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b6p17 ring L", b6, 17, L, B, kEnemyBulletRingRed, 0, 40, 20, {X, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},

        // Boss 7, phase 11: big fans turning counter-clockwise, mid fans clockwise from 3.
        {"b7p11 big E", b7, 11, E, B, kEnemyBulletBigBallRed, 0, 30, 1, {2, 0, 0}, {4, -1}, at(0), {}, at(34)},
        {"b7p11 big N", b7, 11, N, B, kEnemyBulletBigBallRed, 0, 20, 1, {2.4f, 0, 0}, {6, -1}, at(0), {}, at(26)},
        {"b7p11 big H", b7, 11, H, B, kEnemyBulletBigBallRed, 0, 15, 1, {2.8f, 0, 0}, {6, -1}, at(0), {}, at(24)},
        {"b7p11 big L", b7, 11, L, B, kEnemyBulletBigBallRed, 0, 10, 1, {3, 0, 0}, {6, -1}, at(0), {}, at(18)},
        {"b7p11 mid E", b7, 11, E, B, kEnemyBulletMidBallBlue, 3, 33, 1, {1.5f, 0, 0}, {8, -1}, at(0), {}, at(-33)},
        {"b7p11 mid N", b7, 11, N, B, kEnemyBulletMidBallBlue, 3, 23, 1, {1.8f, 0, 0}, {8, -1}, at(0), {}, at(-17)},
        {"b7p11 mid H", b7, 11, H, B, kEnemyBulletMidBallBlue, 3, 18, 1, {2.2f, 0, 0}, {8, -1}, at(0), {}, at(-16)},
        {"b7p11 mid L", b7, 11, L, B, kEnemyBulletMidBallBlue, 3, 13, 1, {2.5f, 0, 0}, {8, -1}, at(0), {}, at(-11)},
        // Phase 12: twin knife fans from 40 and 140 with a drawn jitter; aimed big balls at Hard and Lunatic.
        {"b7p12 knives E", b7, 12, E, B, kEnemyBulletKnifeRed, 0, 18, 2, {3.5f, -0.05f, 0.8f}, {4, 36}, drawn()},
        {"b7p12 knives N", b7, 12, N, B, kEnemyBulletKnifeRed, 0, 12, 2, {3.5f, -0.05f, 1}, {4, 36}, drawn()},
        {"b7p12 knives H", b7, 12, H, B, kEnemyBulletKnifeRed, 0, 9, 2, {3.5f, -0.1f, 1.2f}, {6, 24}, drawn()},
        {"b7p12 knives L", b7, 12, L, B, kEnemyBulletKnifeRed, 0, 6, 2, {3.5f, -0.1f, 1.5f}, {8, 18}, drawn()},
        {"b7p12 big H", b7, 12, H, B, kEnemyBulletBigBallRed, 183, 433, 1, {1.6f, 0, 0}, {7, 45, 2, 2, 0, -0.5f}, aim()},
        {"b7p12 big L", b7, 12, L, B, kEnemyBulletBigBallRed, 183, 433, 1, {2, 0, 0}, {7, 45, 2, 2, 0, -0.8f}, aim()},
        // Phase 13: a steadily turning knife ring.
        {"b7p13 E", b7, 13, E, B, kEnemyBulletKnifeRed, 0, 12, 1, {2, 0, 0}, {6, -1}, at(0), {}, at(22)},
        {"b7p13 N", b7, 13, N, B, kEnemyBulletKnifeRed, 0, 8, 1, {2.5f, 0, 0}, {8, -1}, at(0), {}, at(16)},
        {"b7p13 H", b7, 13, H, B, kEnemyBulletKnifeRed, 0, 4, 1, {3, 0, 0}, {10, -1}, at(0), {}, at(13)},
        {"b7p13 L", b7, 13, L, B, kEnemyBulletKnifeRed, 0, 4, 1, {3.5f, 0, 0}, {12, -1}, at(0), {}, at(11)},
        // Phase 14: beam rings on the 70 x 140 oval from the aim; drawn three-way balls from 61.
        {"b7p14 beams E", b7, 14, E, Bm, kEnemyBeamRiceRed, 0, 300, 15, {0, 0, 0}, {1, 0}, aim(), {24, 0}, aim(), {oval(70, 140, shipAim()), oval(70, 140, shipAim() + 24)}},
        {"b7p14 beams N", b7, 14, N, Bm, kEnemyBeamRiceRed, 0, 300, 20, {0, 0, 0}, {1, 0}, aim(), {18, 0}, aim(), {oval(70, 140, shipAim())}},
        {"b7p14 beams H", b7, 14, H, Bm, kEnemyBeamRiceRed, 0, 300, 20, {0, 0, 0}, {1, 0}, aim(), {18, 0}, aim(), {oval(70, 140, shipAim())}},
        {"b7p14 beams L", b7, 14, L, Bm, kEnemyBeamRiceRed, 0, 300, 20, {0, 0, 0}, {1, 0}, aim(), {18, 0}, aim(), {oval(70, 140, shipAim())}},
        {"b7p14 balls E", b7, 14, E, B, kEnemyBulletSmallBallRed, 61, 79, 3, {3.2f, -0.1f, 0.8f}, {1, 0}, drawn(), {120, 0}},
        {"b7p14 balls N", b7, 14, N, B, kEnemyBulletSmallBallRed, 61, 73, 5, {3.2f, -0.1f, 0.8f}, {1, 0}, drawn(), {72, 0}},
        {"b7p14 balls H", b7, 14, H, B, kEnemyBulletSmallBallRed, 61, 70, 8, {3.2f, -0.1f, 0.8f}, {1, 0}, drawn(), {45, 0}},
        {"b7p14 balls L", b7, 14, L, B, kEnemyBulletSmallBallRed, 61, 67, 10, {3.2f, -0.1f, 0.8f}, {1, 0}, drawn(), {36, 0}},
        // Phase 15: big balls round the circle from 135; drawn sprays of mid balls and rings.
        {"b7p15 big E", b7, 15, E, B, kEnemyBulletBigBallRed, 0, 10, 1, {2, 0, 0}, {1, 0, 3, 14, 0, -0.4f}, at(135), {}, at(180)},
        {"b7p15 big N", b7, 15, N, B, kEnemyBulletBigBallRed, 0, 10, 1, {3, 0, 0}, {1, 0, 3, 14, 0, -0.4f}, at(135), {}, at(180)},
        {"b7p15 big H", b7, 15, H, B, kEnemyBulletBigBallRed, 0, 10, 1, {4, 0, 0}, {1, 0, 4, 14, 0, -0.4f}, at(135), {}, at(180)},
        {"b7p15 big L", b7, 15, L, B, kEnemyBulletBigBallRed, 0, 10, 1, {4, 0, 0}, {1, 0, 4, 14, 0, -0.4f}, at(135), {}, at(180)},
        {"b7p15 mid H", b7, 15, H, B, kEnemyBulletMidBallRed, 3, 18, 15, {X, 0, 0}, {1, 0}, drawn()},
        {"b7p15 mid L", b7, 15, L, B, kEnemyBulletMidBallRed, 3, 13, 15, {X, 0, 0}, {1, 0}, drawn()},
        {"b7p15 rings E", b7, 15, E, B, kEnemyBulletRingRed, 5, 35, 8, {X, 0, 0}, {1, 0}, drawn()},
        {"b7p15 rings N", b7, 15, N, B, kEnemyBulletRingRed, 5, 25, 10, {X, 0, 0}, {1, 0}, drawn()},
        {"b7p15 rings H", b7, 15, H, B, kEnemyBulletRingRed, 5, 20, 20, {X, 0, 0}, {1, 0}, drawn()},
        {"b7p15 rings L", b7, 15, L, B, kEnemyBulletRingRed, 5, 15, 20, {X, 0, 0}, {1, 0}, drawn()},
        // Phase 16 at full life: flame rings with every fourth place empty, turning clockwise.
        {"b7p16 E", b7, 16, E, B, kEnemyBulletFlameRed, 0, 20, 6, {1, 0.02f, 2}, {1, 0}, at(0), {45, 0}, at(-23), {polar(40, 0), polar(40, 45), polar(40, 90), polar(40, 180)}},
        {"b7p16 N", b7, 16, N, B, kEnemyBulletFlameRed, 0, 10, 9, {1, 0.02f, 2}, {1, 0}, at(0), {30, 0}, at(-16), {polar(40, 0), polar(40, 30)}},
        {"b7p16 H", b7, 16, H, B, kEnemyBulletFlameRed, 0, 10, 9, {1, 0.02f, 2.8f}, {1, 0}, at(0), {30, 0}, at(-16), {polar(30, 0), polar(30, 30)}},
        {"b7p16 L", b7, 16, L, B, kEnemyBulletFlameRed, 0, 10, 9, {1, 0.02f, 3}, {1, 0}, at(0), {30, 0}, at(-16), {polar(30, 0), polar(30, 30)}},
        // Phase 17: aimed knife pairs opening by the step; drawn big rings from 153; beam sweeps from 61.
        {"b7p17 pair E", b7, 17, E, B, kEnemyBulletKnifeRed, 0, 9, 2, {2, 0, 0}, {1, 0, 2, 1, 0, -0.6f}, aim(), {0, 0}, aim(27)},
        {"b7p17 pair N", b7, 17, N, B, kEnemyBulletKnifeRed, 0, 6, 2, {2.5f, 0, 0}, {1, 0, 3, 1, 0, -0.6f}, aim(), {0, 0}, aim(14)},
        {"b7p17 pair H", b7, 17, H, B, kEnemyBulletKnifeRed, 0, 5, 2, {3.5f, 0, 0}, {1, 0, 4, 1, 0, -0.8f}, aim(), {0, 0}, aim(12)},
        {"b7p17 pair L", b7, 17, L, B, kEnemyBulletKnifeRed, 0, 3, 2, {4, 0, 0}, {1, 0, 4, 1, 0, -1}, aim(), {0, 0}, aim(9)},
        {"b7p17 big E", b7, 17, E, B, kEnemyBulletBigBallRed, 153, 393, 1, {1.2f, 0, 0}, {10, -1, 1, 20, 0, -0.6f}, drawn()},
        {"b7p17 big N", b7, 17, N, B, kEnemyBulletBigBallRed, 153, 313, 1, {1.5f, 0, 0}, {12, -1, 1, 20, 0, -0.6f}, drawn()},
        {"b7p17 big H", b7, 17, H, B, kEnemyBulletBigBallRed, 153, 273, 1, {2, 0, 0}, {10, -1, 2, 20, 0, -0.6f}, drawn()},
        {"b7p17 big L", b7, 17, L, B, kEnemyBulletBigBallRed, 153, 233, 1, {2, 0, 0}, {12, -1, 2, 20, 0, -0.6f}, drawn()},
        {"b7p17 beams E", b7, 17, E, Bm, kEnemyBeamRiceRed, 61, 341, 30, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b7p17 beams N", b7, 17, N, Bm, kEnemyBeamRiceRed, 61, 341, 30, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b7p17 beams H", b7, 17, H, Bm, kEnemyBeamRiceRed, 61, 341, 30, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
        {"b7p17 beams L", b7, 17, L, Bm, kEnemyBeamRiceRed, 61, 341, 30, {0, 0, 0}, {1, 0}, drawn(), {}, drawn(), {}},
    };
}

// Runs once for each row, and the row is the only input. The stage function comes from the
// fixture's template argument, so this table fits setBossBullet11 alone and another stage needs
// its own alias and rows. The check is as wide as the table: a stream without a row goes unnoticed
// here, and where a row marks a value as drawn it gives no number for it, which leaves the exact
// draws to the replay tests. What happens later in a phase, such as resets and life steps, is
// mostly the business of the pattern tests.
TEST_P(Stage01VolleyTest, FirstVolleysHaveThePhaseNumbers) { expectFirstVolleys(); }

// Googletest calls rows() while it registers the tests, before any fixture exists, so nothing in
// the table may depend on a running play scene; that includes the aim used for the points of boss
// 7's phase 14. The rows are copied into the generator, so the temporary vector may go away
// afterwards. rowName has to give every row a different name made of letters, digits and
// underscores, because googletest aborts on a duplicate or invalid one; the labels contain spaces
// and cannot serve as names unchanged.
INSTANTIATE_TEST_SUITE_P(Stage1, Stage01VolleyTest, ::testing::ValuesIn(rows()), rowName);

}  // namespace
