#pragma once
// Further bullet behaviours: looks at a time, zigzags, fades and pulses,
// effect-driven turns, edge rules and the placed figures. Rows of the
// behaviour table point here.
#include "shots/bullet_behaviours.h"

struct BulletRulesMore : BulletBehaviours {
    static void func20(EnemyBullet& b, ShotScene& s);
    static void vel29(EnemyBullet& b, ShotScene& s);
    static void func31(EnemyBullet& b, ShotScene& s);
    static void func32(EnemyBullet& b, ShotScene& s);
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
    static void func64(EnemyBullet& b, ShotScene& s);
    static void func72(EnemyBullet& b, ShotScene& s);
    static void func73(EnemyBullet& b, ShotScene& s);
    static void func76(EnemyBullet& b, ShotScene& s);
    static void func78(EnemyBullet& b, ShotScene& s);
    static void place81(EnemyBullet& b, ShotScene& s);
    static void place83(EnemyBullet& b, ShotScene& s);
    static void func84(EnemyBullet& b, ShotScene& s);

private:
    static void face(EnemyBullet& b, float angle);
};
