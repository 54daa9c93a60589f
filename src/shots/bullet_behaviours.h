#pragma once
// The numbered bullet behaviours. Each number owns a row of hooks into the
// bullet's frame step: the per-frame rule (after the turn), the spin rule, the
// velocity rule and the placement rule; most numbers fill only the first. A
// bullet keeps the rest of its step after the turn, compiled for its row.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "shots/enemy_bullet.h"
#include "shots/shot_scene.h"

// The hooks of one behaviour number.
struct BulletRuleRow {
    BulletRule frame = nullptr;     // after the turn
    BulletRule spin = nullptr;      // in place of the spin of spin mode 0
    BulletRule velocity = nullptr;  // in place of the velocity rule
    BulletRule place = nullptr;     // places the sprite itself instead of moving it
    bool keepsRotation = false;  // never turned to face its direction of travel
};

struct BulletBehaviours {
    using Row = BulletRuleRow;
    static constexpr int kCount = 86;
    // The step after the turn of a behaviour number, made for its row's
    // hooks: each called directly, the ones the row leaves out not asked
    // about. The empty row's outside 1..85.
    static BulletRule stepAfterTurn(int funcNo) {
        return funcNo >= 1 && funcNo < kCount ? kSteps[funcNo] : kSteps[0];
    }

    // Shared pieces of several behaviours.
    static void takeSecondSpeeds(EnemyBullet& b);
    static void takeSecondMotionSet(EnemyBullet& b);
    static void sideReflect(EnemyBullet& b);
    static void topBottomReflect(EnemyBullet& b);
    static float distSqToShip(const EnemyBullet& b, ShotScene& s);
    static void setLook(EnemyBullet& b, const char* frame, float hitDis);
    static eng::Vec2 pos(const EnemyBullet& b) { return b.framePos; }
    static float distSq(eng::Vec2 a, eng::Vec2 b) {
        const eng::Vec2 d = a - b;
        return d.x * d.x + d.y * d.y;
    }
    // Within r of enemy `patternId` (strictly).
    static bool nearEnemy(const EnemyBullet& b, ShotScene& s, int patternId, int r);
    // Wraps the frame position round all four sides with margins of one
    // frame size; true when it wrapped.
    static bool wrapAll(EnemyBullet& b);
    // One frame of a screen quake counted by `count`: the shot sound at 0,
    // a random shake on the even counts up to `lastShake`, and the scene put
    // back two counts later.
    static void quake(ShotScene& s, int count, int lastShake);
    // True while the bullet's quake (behaviours 50 and 67) has moved the play
    // scene and not yet put it back; a bullet that goes then puts it back
    // through settleScreen.
    static bool screenShaken(const EnemyBullet& b) {
        if (b.funcNo == 50) return b.funcParam1 == 1 && b.funcParam2 >= 1;  // counts 1..12 of its quake
        if (b.funcNo == 67) return b.funcParam2 >= 1 && b.funcParam3 >= 1 && b.funcParam3 <= 10;
        return false;
    }
    static void settleScreen(ShotScene& s);
    // Bounces off all four edges, tested on the frame position as read, while
    // funcParam1 allows; `after` runs after each bounce.
    template <class After>
    static void bounceOffEdges(EnemyBullet& b, After after) {
        const eng::Vec2 p = b.framePos;
        auto bounce = [&](bool side) {
            if (b.funcParam1 < 1) return;
            side ? sideReflect(b) : topBottomReflect(b);
            --b.funcParam1;
            after();
        };
        if (p.x > 320 || p.x < 0) bounce(true);
        if (p.y > 480 || p.y < 40) bounce(false);
    }
    static float fp(int v) { return static_cast<float>(v); }
    static eng::Vec2 dir(float angle);
    static uint8_t opacityOf(int v);

    template <size_t... N>
    static constexpr std::array<BulletRule, kCount> stepsOf(std::index_sequence<N...>);
    static const std::array<BulletRule, kCount> kSteps;
};
