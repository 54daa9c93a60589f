/*
 * Supplies static rules that a bullet's frame step calls through its behaviour row, some steering
 * or restyling the bullet, others setting its velocity or position outright. The struct holds no
 * data: delays, counters and flags live in the bullet's funcParam fields. The second motion fields
 * are often reused as centres, radii or wave sizes, so what a field means depends on the behaviour
 * number.
 */
#pragma once
// Further bullet behaviours: looks at a time, zigzags, fades and pulses,
// effect-driven turns, edge rules and the placed figures. Rows of the
// behaviour table point here.
#include "shots/bullet_behaviours.h"

struct BulletRulesMore : BulletBehaviours {
    // Both axes are tested in one frame, so leaving past a corner turns the bullet 360 degrees in
    // all and the vertical side's number wins.
    static void func20(EnemyBullet& b, ShotScene& s);
    static void vel29(EnemyBullet& b, ShotScene& s);
    static void func31(EnemyBullet& b, ShotScene& s);
    static void func32(EnemyBullet& b, ShotScene& s);
    // accel2 and speedLimit2 hold the previous position here and are overwritten each frame.
    static void place33(EnemyBullet& b, ShotScene& s);
    static void func36(EnemyBullet& b, ShotScene& s);
    static void func40(EnemyBullet& b, ShotScene& s);
    static void func43(EnemyBullet& b, ShotScene& s);
    static void func44(EnemyBullet& b, ShotScene& s);
    static void func45(EnemyBullet& b, ShotScene& s);
    static void func52(EnemyBullet& b, ShotScene& s);
    static void func55(EnemyBullet& b, ShotScene& s);
    static void func57(EnemyBullet& b, ShotScene& s);
    static void func58(EnemyBullet& b, ShotScene& s);
    static void func63(EnemyBullet& b, ShotScene& s);
    // funcParam1 counts down: 1 aims, 0 takes the second way, and below 0 nothing more changes.
    static void func64(EnemyBullet& b, ShotScene& s);
    static void func72(EnemyBullet& b, ShotScene& s);
    static void func73(EnemyBullet& b, ShotScene& s);
    static void func76(EnemyBullet& b, ShotScene& s);
    static void func78(EnemyBullet& b, ShotScene& s);
    static void place81(EnemyBullet& b, ShotScene& s);
    static void place83(EnemyBullet& b, ShotScene& s);
    // funcParam1 is compared with a squared distance, so 900 means 30 units.
    static void func84(EnemyBullet& b, ShotScene& s);

    // Stops, relaunches, quakes and fades (bullet_rules_stops.cpp).
    static void func34(EnemyBullet& b, ShotScene& s);
    static void func35(EnemyBullet& b, ShotScene& s);
    static void func39(EnemyBullet& b, ShotScene& s);
    static void func48(EnemyBullet& b, ShotScene& s);
    // screenShaken reads this rule's funcParam1 and funcParam2, so their meanings must stay in
    // step with it.
    static void func50(EnemyBullet& b, ShotScene& s);
    static void func53(EnemyBullet& b, ShotScene& s);
    static void func67(EnemyBullet& b, ShotScene& s);
    static void func74(EnemyBullet& b, ShotScene& s);

    // Turns, edges and looks (bullet_rules_turns.cpp).
    static void func38(EnemyBullet& b, ShotScene& s);
    static void func41(EnemyBullet& b, ShotScene& s);
    static void func42(EnemyBullet& b, ShotScene& s);
    static void func46(EnemyBullet& b, ShotScene& s);
    static void func54(EnemyBullet& b, ShotScene& s);
    static void func60(EnemyBullet& b, ShotScene& s);
    static void func61(EnemyBullet& b, ShotScene& s);
    static void func62(EnemyBullet& b, ShotScene& s);
    static void func65(EnemyBullet& b, ShotScene& s);
    static void func70(EnemyBullet& b, ShotScene& s);
    static void func71(EnemyBullet& b, ShotScene& s);
    static void func77(EnemyBullet& b, ShotScene& s);

    // Placed paths and the curl (bullet_rules_paths.cpp).
    static void place37(EnemyBullet& b, ShotScene& s);
    static void place51(EnemyBullet& b, ShotScene& s);
    // With turn 3 and slowing -1 the curl adds 2, 1, 0 degrees, then stops.
    static void spin59(EnemyBullet& b, ShotScene& s);
    static void place66(EnemyBullet& b, ShotScene& s);
    static void place75(EnemyBullet& b, ShotScene& s);
    static void place82(EnemyBullet& b, ShotScene& s);

private:
    static void face(EnemyBullet& b, float angle);
};
