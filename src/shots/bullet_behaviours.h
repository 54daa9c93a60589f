#pragma once
// The numbered bullet behaviours. Each number owns a row of hooks into the
// bullet's frame step: the per-frame rule (after the turn), the spin rule, the
// velocity rule and the placement rule; most numbers fill only the first.
#include "shots/enemy_bullet.h"
#include "shots/shot_scene.h"

struct BulletBehaviours {
    using Rule = void (*)(EnemyBullet&, ShotScene&);
    struct Row {
        Rule frame = nullptr;     // after the turn
        Rule spin = nullptr;      // in place of the spin of spin mode 0
        Rule velocity = nullptr;  // in place of the velocity rule
        Rule place = nullptr;     // places the sprite itself instead of moving it
        bool keepsRotation = false;  // never turned to face its direction of travel
    };
    static constexpr int kCount = 86;
    // The row of a behaviour number; an empty row outside 1..85.
    static const Row& row(int funcNo);

    // Shared pieces of several behaviours.
    static void takeSecondSpeeds(EnemyBullet& b);
    static void takeSecondMotionSet(EnemyBullet& b);
    static void sideReflect(EnemyBullet& b);
    static void topBottomReflect(EnemyBullet& b);
    static float distSqToShip(const EnemyBullet& b, ShotScene& s);
    static void setLook(EnemyBullet& b, const char* frame, float hitDis);
    static eng::Vec2 pos(const EnemyBullet& b) { return b.framePos; }

    static const Row kRows[kCount];
};
