#pragma once
// The part of a bullet's frame step after the turn, made for one behaviour's
// hooks: its per-frame rule, its spin, the frame cycle, the speed, its
// velocity and its placement, then the counters. Compiled in with the
// behaviours, whose rules it calls directly.
#include "shots/enemy_bullet.h"
#include "shots/shot_math.h"

// Whether a row fills a hook. Told by which template the hook picks (a null
// hook is its own argument) rather than by a null test on a function's
// address, which the sanitizer build leaves to run time.
template <BulletRule Hook>
inline constexpr bool kHookFilled = true;
template <>
inline constexpr bool kHookFilled<nullptr> = false;

template <BulletRule Frame, BulletRule Spin, BulletRule Velocity, BulletRule Place, bool KeepsRotation>
void EnemyBullet::stepAfterTurn(EnemyBullet& b, ShotScene& scene) {
    if constexpr (kHookFilled<Frame>) Frame(b, scene);

    if (b.rotateFlg == 0) {
        if constexpr (kHookFilled<Spin>) Spin(b, scene);
    } else {
        b.spinStep();
    }

    if (b.bulletType >= 206 && b.bulletType <= 218 && shotEvery(b.frameCount, 8))
        b.trance(b.spinAngle + b.frameCount / 8);

    shotAccelerate(b.speed, b.accel, b.speedLimit);

    if constexpr (kHookFilled<Velocity>) {
        Velocity(b, scene);
    } else {
        if (!KeepsRotation && b.rotateFlg == 0) b.setRotation(shotRotationFor(b.moveAngle));
        b.setVelocityFromAngle(b.moveAngle);
    }

    if constexpr (kHookFilled<Place>) {
        Place(b, scene);
    } else {
        b.setPosition(b.framePos + b.velocity);
    }

    if (b.phaseDelay >= 1) --b.phaseDelay;
    if (b.grazeFlg && b.bulletType != kEnemyBulletDark) shotGrazeCooldown(b.grazeFlg, b.grazeCount);
    ++b.frameCount;
}
