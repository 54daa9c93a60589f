// Bullets that place themselves on a path each frame (a swing in depth, a
// push from the player's finger, drifting circles, spirals, an orbit of the
// ship) and the curl that draws itself.
#include <algorithm>
#include <cmath>

#include "app/my_math_util.h"
#include "shots/bullet_rules_more.h"
#include "shots/shot_math.h"

using R = BulletRulesMore;

// 37: swings sideways while sinking; in the near half of the swing it is
// bright, hits and survives bombs not, in the far half the reverse.
void R::place37(EnemyBullet& b, ShotScene&) {
    const float t = fp(b.frameCount);
    const float phase = b.accel2 * t + fp(b.funcParam1);
    const float depth = MyMathUtil::sin(phase - 90);
    b.setOpacity(opacityOf(saturatingToInt(depth * 75 + 180)));
    b.setPosition(b.moveAngle2 + b.speedLimit2 * MyMathUtil::sin(phase), b.angleSpeed2 + b.speed2 * t);
    b.hitHantei = depth >= 0;
    b.bombNoVanishFlg = depth < 0;
}

// 51: moves only while effect 21 lasts, pushed along one axis by the
// player's last drag, limited to the size of speed2.
void R::place51(EnemyBullet& b, ShotScene& s) {
    eng::Vec2 p = b.framePos;
    const bool axisKnown = (b.funcParam1 == 0 || b.funcParam1 == 1) && (b.funcParam2 == 0 || b.funcParam2 == 1);
    if (s.getGameEffect() == 21 && axisKnown) {
        const float limit = std::fabs(b.speed2);
        const float push = b.funcParam1 == 1 ? s.getEffectPushY() : s.getEffectPushX();
        float e = std::min(std::max(push, -limit), limit);
        if (b.funcParam2 == 1) e = -e;
        p = p + dir(b.moveAngle) * b.speed;
        (b.funcParam1 == 1 ? p.y : p.x) += e;
    }
    b.setPosition(p);
}

// 59: turns 1 degree a frame for funcParam1 frames, then curls on with a
// turn that slows by angleRange2 each frame until it changes sign.
void R::spin59(EnemyBullet& b, ShotScene&) {
    const int t = b.frameCount;
    const float& turn = b.angleSpeed2;
    const float& slow = b.angleRange2;
    if (t >= 0 && t < b.funcParam1) {
        b.moveAngle += 1;
    } else if (t >= b.funcParam1 && ((turn < 0 && slow > 0) || (turn > 0 && slow < 0))) {
        b.angleSpeed2 += b.angleRange2;
        b.moveAngle += b.angleSpeed2;
    }
    face(b, b.moveAngle);
}

// 66: a circle of radius speed2 round a centre drifting from
// (angleRange2, speedLimit2) toward angleSpeed2; n counts in funcParam3.
void R::place66(EnemyBullet& b, ShotScene&) {
    const float n = fp(b.funcParam3);
    const float a = b.speedLimit + b.accel2 * n;
    b.setPosition(eng::Vec2(b.angleRange2, b.speedLimit2) + dir(b.angleSpeed2) * (b.moveAngle2 * n) +
                  dir(a) * b.speed2);
    face(b, a);
    ++b.funcParam3;
}

// 75: a spiral round (angleRange2, speedLimit2); angleRange offsets the
// drawing angle unless the sprite spins backward on its own.
void R::place75(EnemyBullet& b, ShotScene&) {
    const float n = fp(b.funcParam3);
    const float a = b.moveAngle2 + b.angleSpeed2 * n;
    b.setPosition(eng::Vec2(b.angleRange2, b.speedLimit2) + dir(a) * (b.speed2 + b.accel2 * n));
    if (b.rotateFlg != 2) face(b, b.angleRange + a);
    ++b.funcParam3;
}

// 82: orbits the ship on a radius that grows from funcParam3 on (never
// below speedLimit2); it ends on reaching enemy funcParam2.
void R::place82(EnemyBullet& b, ShotScene& s) {
    const int t = b.frameCount;
    const float a = b.moveAngle2 + b.angleSpeed2 * fp(t);
    float r = t >= b.funcParam3 ? b.speed2 + b.accel2 * fp(t - b.funcParam3) : b.speed2;
    r = std::max(r, b.speedLimit2);
    const eng::Vec2 p = s.getMyShipPos() + dir(a) * r;
    b.setPosition(p);
    face(b, a);
    const float reach = fp(b.funcParam1);
    if (!b.finished && distSq(p, s.getEnemyPos(b.funcParam2)) < reach * reach) b.finished = true;
}
