// Bullets that stop and set off again: held by a control effect, braking
// near the ship or at an edge, pausing mid-flight, quaking the screen when
// they land, turning into a flame, fading in near the ship.
#include <algorithm>

#include "app/my_math_util.h"
#include "shots/bullet_rules_more.h"
#include "shots/shot_math.h"

using R = BulletRulesMore;

// 34: frozen into a ring while effect 7 lasts; funcParam2 counts from the
// first frozen frame and the bullet sets off again only once it reaches
// funcParam1 after the effect has ended.
void R::func34(EnemyBullet& b, ShotScene& s) {
    const bool held = s.getGameEffect() == 7;
    if (held) {
        b.speed = 0;
        setLook(b, "ring_01.png", 4);
        b.funcParam3 = 1;
    }
    if (b.funcParam3 != 1) return;
    ++b.funcParam2;
    if (held) return;
    if (b.funcParam2 < b.funcParam1) {
        b.speed = 0;
    } else if (b.funcParam2 == b.funcParam1) {
        b.moveAngle = b.moveAngle2;
        b.accel = b.accel2;
        b.speedLimit = b.speedLimit2;
        face(b, fp(b.spinAngle));
    }
}

// 35: brakes to a stop near the ship, then after funcParam2 counts sets off
// with the second speeds (re-aimed at the ship when moveAngle2 > 1).
void R::func35(EnemyBullet& b, ShotScene& s) {
    if (b.funcParam3 == 0 && distSqToShip(b, s) <= fp(b.funcParam1)) b.funcParam3 = 1;
    if (b.funcParam3 == 1) {
        b.accel = b.speed * -0.1f;
        b.speedLimit = 0;
        b.funcParam3 = 2;
    } else if (b.funcParam3 >= 2) {
        if (++b.funcParam3 != b.funcParam2) return;
        takeSecondSpeeds(b);
        if (b.moveAngle2 > 1) b.moveAngle = s.getAngleToMyShip(b.framePos.x, b.framePos.y);
    }
}

// 39: bounces once off a side or the top, brakes to a stop over funcParam1
// frames, then leaves on the second motion set, perhaps in a new kind. A
// braking time of 0 stops the bullet at once.
void R::func39(EnemyBullet& b, ShotScene&) {
    if (b.funcParam3 == 0) {
        const eng::Vec2 p = b.framePos;
        bool bounced = false;
        if (p.x > 320 || p.x < 0) sideReflect(b), bounced = true;
        if (p.y > 480) topBottomReflect(b), bounced = true;
        if (!bounced) return;
        b.speedLimit = 0;
        b.accel = guardedDivide(-b.speed, fp(b.funcParam1), -b.speed);
        b.funcParam3 = 1;
    }
    if (++b.funcParam3 != b.funcParam1) return;
    takeSecondMotionSet(b);
    switch (b.funcParam2) {
        case 2: b.setBulletType(kEnemyBulletSmallBallBlue); break;
        case 3: b.setBulletType(kEnemyBulletSmallBallRed); break;
        case 4: b.setBulletType(kEnemyBulletRingYellow); break;
        default: break;
    }
}

// 48: halts for 30 frames from funcParam1, then relaunches on the second
// values as a white flame or a red ball.
void R::func48(EnemyBullet& b, ShotScene& s) {
    const long long since = static_cast<long long>(b.frameCount) - b.funcParam1;
    if (since >= 0 && since < 30) {
        b.speed = 0;
        return;
    }
    if (since != 30) return;
    if (b.funcParam3 == 1) b.moveAngle = b.moveAngle2;
    if (b.funcParam3 == 0) b.moveAngle = s.getAngleToMyShip(b.framePos.x, b.framePos.y);
    b.angleSpeed = b.angleSpeed2;
    b.angleRange = b.angleRange2;
    takeSecondSpeeds(b);
    if (b.funcParam2 == 1) {
        b.setBulletType(kEnemyBulletFlameWhite);
        b.setAdditive();
    } else if (b.funcParam2 == 0) {
        b.setBulletType(kEnemyBulletSmallBallRed);
    }
}

// 50: lands near an edge with a quake; 30 frames after the screen settles it
// leaves on the second motion set.
void R::func50(EnemyBullet& b, ShotScene& s) {
    if (b.funcParam1 == 0) {
        const eng::Vec2 p = b.framePos;
        if (!(p.x > 280 || p.x < 40 || p.y > 440 || p.y < 80)) return;
        b.speed = b.accel = b.speedLimit = 0;
        b.funcParam1 = 1;
    }
    if (b.funcParam1 == 1) {
        quake(s, b.funcParam2, 10);
        if (b.funcParam2 == 12) b.funcParam1 = 2;
        ++b.funcParam2;
    } else if (b.funcParam1 == 2) {
        if (++b.funcParam3 == 30) takeSecondMotionSet(b);
    }
}

// 53: once below the ship it turns into a slowing blue flame, and after
// funcParam1 frames leaves on the second motion set.
void R::func53(EnemyBullet& b, ShotScene& s) {
    if (b.funcParam2 == 0 && b.framePos.y < s.getMyShipPos().y) b.funcParam2 = 1;
    if (b.funcParam2 != 1) return;
    if (b.funcParam3 == 0) {
        // The kind number alone: the frame cycle shows the blue flame.
        b.bulletType = kEnemyBulletFlameBlue;
        b.blend = 1;
        b.accel = -0.1f;
        b.speedLimit = 0;
    }
    if (b.funcParam3 == b.funcParam1) takeSecondMotionSet(b);
    ++b.funcParam3;
}

// 67: bounces off the edges; its first bounce shakes the screen for ten
// frames, after which it glows red and takes the second turn and speeds.
void R::func67(EnemyBullet& b, ShotScene& s) {
    bounceOffEdges(b, [&b] { ++b.funcParam2; });
    if (b.funcParam2 != 1) return;
    quake(s, b.funcParam3, 8);
    if (b.funcParam3 == 10) {
        b.setBulletType(kEnemyBulletGlowRed);
        b.angleSpeed = b.angleSpeed2;
        b.angleRange = b.angleRange2;
        takeSecondSpeeds(b);
    }
    ++b.funcParam3;
}

// 74: shown at funcParam1 from t = 11; once near the ship it fades by
// funcParam3 a frame toward funcParam2, counting in phaseFrames.
void R::func74(EnemyBullet& b, ShotScene& s) {
    int& k = b.phaseFrames;
    if (k == 0) {
        if (b.frameCount == 11) b.setOpacity(opacityOf(b.funcParam1));
        if (distSqToShip(b, s) <= b.speed2) k = 1;
    }
    if (k < 1) return;
    const int o = saturatingToInt(static_cast<double>(b.funcParam1) + static_cast<double>(k) * b.funcParam3);
    b.setOpacity(opacityOf(b.funcParam3 < 1 ? std::max(o, b.funcParam2) : std::min(o, b.funcParam2)));
    if (k < 0x7fffffff) ++k;
}
