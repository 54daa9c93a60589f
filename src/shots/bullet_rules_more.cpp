#include "shots/bullet_rules_more.h"

#include <algorithm>
#include <cmath>

#include "app/my_math_util.h"
#include "shots/shot_math.h"

using R = BulletRulesMore;

namespace {
float sinD(float a) { return MyMathUtil::sin(a); }
float cosD(float a) { return MyMathUtil::cos(a); }

// The looks behaviour 31 can switch to at its moment, by funcParam1. A row
// with a kind calls the kind change (which keeps the creation kind's number);
// one with a frame changes only the frame and the hit radius; `setsType`
// writes the kind number as well.
struct Look {
    int kind;            // kind change, or 0
    const char* frame;   // frame change, or null
    float hitDis;
    int setsType;        // bulletType written with a frame change, or 0
    bool additive;
    float scale;         // 0 keeps the scale
    bool spinsBack;      // rotateFlg 2 from the current direction
};
constexpr Look kLooks31[] = {
    /*  0 */ {},
    /*  1 */ {0, "kusabi_02.png", 2.4f, 0, false, 0, false},
    /*  2 */ {0, "chou_05.png", 3, 0, false, 0, false},
    /*  3 */ {0, "chou_06.png", 3, 0, false, 0, false},
    /*  4 */ {0, "sun_02.png", 43, 0, true, 0.5f, false},
    /*  5 */ {0, "dkome_02.png", 2.4f, 0, false, 0, false},
    /*  6 */ {0, "dkome_07.png", 2.4f, 0, false, 0, false},
    /*  7 */ {0, "en_02_01.png", 4, 207, true, 0, false},
    /*  8 */ {0, "en_07_01.png", 4, 210, true, 0, false},
    /*  9 */ {135, nullptr, 0, 0, false, 0, false},
    /* 10 */ {0, "en_01_01.png", 4, 206, true, 0, false},
    /* 11 */ {10, nullptr, 0, 0, false, 0, false},
    /* 12 */ {186, nullptr, 0, 0, false, 0, false},
    /* 13 */ {91, nullptr, 0, 0, false, 0, false},
    /* 14 */ {184, nullptr, 0, 0, false, 0, false},
    /* 15 */ {187, nullptr, 0, 0, false, 0, false},
    /* 16 */ {189, nullptr, 0, 0, false, 0, false},
    /* 17 */ {184, nullptr, 0, 0, false, 0, true},
    /* 18 */ {189, nullptr, 0, 0, false, 0, true},
    /* 19 */ {189, nullptr, 0, 0, false, 0, false},
    /* 20 */ {175, nullptr, 0, 0, false, 0, false},
    /* 21 */ {150, nullptr, 0, 0, false, 0, false},
    /* 22 */ {169, nullptr, 0, 0, false, 0, false},
    /* 23 */ {217, nullptr, 0, 0, false, 0, false},
    /* 24 */ {218, nullptr, 0, 0, false, 0, false},
    /* 25 */ {199, nullptr, 0, 0, true, 0, false},
    /* 26 */ {0, "en_08_01.png", 4, 211, true, 0, false},
    /* 27 */ {213, nullptr, 0, 213, false, 0, false},
    /* 28 */ {215, nullptr, 0, 215, false, 0, false},
    /* 29 */ {64, nullptr, 0, 0, false, 0, false},
    /* 30 */ {69, nullptr, 0, 0, false, 0, false},
    /* 31 */ {70, nullptr, 0, 0, false, 0, false},
};
}  // namespace

void R::face(EnemyBullet& b, float angle) { b.setRotation(shotRotationFor(angle)); }

// 20: a warp box: leaving the middle sends the bullet to an edge and back,
// re-entering sends it to the bottom row.
void R::func20(EnemyBullet& b, ShotScene&) {
    eng::Vec2& p = b.framePos;
    if (b.funcParam1 == 0) {
        if (p.x > 240) {
            p.x = 320, b.moveAngle += 180, b.funcParam1 = 1;
        } else if (p.x < 80) {
            p.x = 0, b.moveAngle += 180, b.funcParam1 = 2;
        }
        if (p.y > 340) {
            p.y = 420, b.moveAngle += 180, b.funcParam1 = 3;
        } else if (p.y < 180) {
            p.y = 100, b.moveAngle += 180, b.funcParam1 = 4;
        }
        return;
    }
    if (b.funcParam1 > 4 || !(p.x > 80 && p.x < 240 && p.y > 180 && p.y < 340)) return;
    static constexpr float kTurn[] = {0, 720, 540, 360, 180};
    if (b.funcParam1 <= 2) p.x = 0;
    p.y = 100;
    b.moveAngle += kTurn[b.funcParam1];
    b.funcParam1 = 5;
}

// 29: flies at its first speed (angleRange2), stops, turns and goes on.
void R::vel29(EnemyBullet& b, ShotScene&) {
    const int t = b.frameCount, stop = b.funcParam1, go = b.funcParam1 + b.funcParam2;
    if (t < stop) {
        b.velocity = EnemyBullet::velocityFor(b.angleRange2, b.moveAngle);
    } else if (t < go) {
        b.velocity = {0, 0};
        if (t == stop + 1) b.moveAngle = b.moveAngle2;
    } else if (t == go) {
        b.moveAngle = b.moveAngle2;
        b.angleSpeed = b.angleSpeed2;
        takeSecondSpeeds(b);
        b.velocity = EnemyBullet::velocityFor(b.speed2, b.moveAngle2);
    } else {
        b.velocity = EnemyBullet::velocityFor(b.speed, b.moveAngle);
    }
    face(b, b.moveAngle);
}

// 31: a new look at one moment.
void R::func31(EnemyBullet& b, ShotScene&) {
    if (b.frameCount != b.funcParam2 || b.funcParam1 < 1 || b.funcParam1 > 31) return;
    const Look& l = kLooks31[b.funcParam1];
    if (l.kind != 0) b.setBulletType(static_cast<kEnemyBullet>(l.kind));
    if (l.frame) setLook(b, l.frame, l.hitDis);
    if (l.setsType != 0) b.bulletType = static_cast<kEnemyBullet>(l.setsType);
    if (l.scale != 0) b.setScale(l.scale);
    if (l.additive) b.setAdditive();
    if (l.spinsBack) {
        b.rotateFlg = 2;
        b.rotateAngle = b.moveAngle;
    }
}

// 32: zigzag about funcParam3 degrees.
void R::func32(EnemyBullet& b, ShotScene&) {
    if (!shotEvery(b.frameCount, b.funcParam1)) return;
    takeSecondSpeeds(b);
    b.moveAngle = b.funcParam2 % 2 == 0 ? fp(b.funcParam3) - b.moveAngle2 : fp(b.funcParam3) + b.moveAngle2;
    face(b, b.moveAngle);
    ++b.funcParam2;
}

// 33: a circle whose centre drifts; the sprite faces the way it went.
void R::place33(EnemyBullet& b, ShotScene&) {
    const float t = fp(b.frameCount);
    const eng::Vec2 p = eng::Vec2(b.moveAngle2, b.angleRange2) + dir(b.moveAngle) * (b.speed * t) +
                        dir(b.angleSpeed2 * t) * b.speed2;
    face(b, shotAngleTo(b.accel2, b.speedLimit2, p.x, p.y));
    b.accel2 = p.x;
    b.speedLimit2 = p.y;
    b.setPosition(p);
}

// 36: blinks, hitting only while bright.
void R::func36(EnemyBullet& b, ShotScene&) {
    if (b.frameCount < b.funcParam1) {
        b.setOpacity(255);
        return;
    }
    const float s = sinD(fp(b.funcParam2) * fp(b.frameCount - b.funcParam1) + 90);
    const int o = std::clamp(saturatingToInt(s * 128) + 128, 0, 255);
    b.setOpacity(opacityOf(o));
    b.hitHantei = o > 127;
}

// 40: the turn rate wavers after a delay.
void R::func40(EnemyBullet& b, ShotScene&) {
    ++b.funcParam3;
    if (b.funcParam3 < b.funcParam1) return;
    b.angleSpeed = b.moveAngle2 + b.angleSpeed2 * sinD(b.angleRange2 * fp(b.funcParam3 - b.funcParam1) + b.speed2);
}

// 43: the size pulses after a delay.
void R::func43(EnemyBullet& b, ShotScene&) {
    ++b.funcParam3;
    if (b.funcParam3 < b.funcParam1) return;
    const float s = b.speed2 + b.accel2 * sinD(b.speedLimit2 * fp(b.funcParam3 - b.funcParam1));
    b.setScale(s);
    b.hitDis = s * b.baseHitDis;
}

// 44: once, below a height: the second motion set.
void R::func44(EnemyBullet& b, ShotScene&) {
    if (b.funcParam3 != 0 || b.funcParam1 != 1 || !(b.framePos.y < fp(b.funcParam2))) return;
    takeSecondMotionSet(b);
    b.funcParam3 = 1;
}

// 45: once: a set opacity and size.
void R::func45(EnemyBullet& b, ShotScene&) {
    if (b.funcParam3 != 0) return;
    b.setOpacity(opacityOf(b.funcParam1));
    b.setScale(b.speed2);
    b.funcParam3 = 1;
}

// 52: a random heading every funcParam1 frames. The product is taken in
// double: a large multiplier would overflow an int.
void R::func52(EnemyBullet& b, ShotScene&) {
    if (shotEvery(b.frameCount, b.funcParam1))
        b.moveAngle = static_cast<float>(static_cast<double>(b.funcParam2) *
                                         MyMathUtil::random(-b.funcParam3, b.funcParam3));
}

// 55: absorbed by the boss, which regains funcParam2 vitality.
void R::func55(EnemyBullet& b, ShotScene& s) {
    if (!nearEnemy(b, s, 0, b.funcParam1)) return;
    s.BossChargeEffect(b.framePos, 22, 0, b.funcParam2, 0, 0);
    b.finished = true;
}

// 57: steered one way while effect 23 lasts, back the other way without it.
void R::func57(EnemyBullet& b, ShotScene& s) {
    if (s.getGameEffect() == 23) {
        b.moveAngle = std::min(b.moveAngle + b.angleSpeed2, b.moveAngle2 + b.angleRange2);
    } else {
        b.moveAngle = std::max(b.moveAngle - b.angleSpeed2, b.moveAngle2 - b.angleRange2);
    }
}

// 58: every funcParam1 frames the heading and turn swing one way, then back.
void R::func58(EnemyBullet& b, ShotScene&) {
    if (!shotEvery(b.frameCount, b.funcParam1)) return;
    const float sign = b.funcParam2 % 2 == 0 ? 1.0f : -1.0f;
    b.moveAngle += sign * b.moveAngle2;
    b.angleSpeed += sign * b.angleSpeed2;
    face(b, b.moveAngle);
    ++b.funcParam2;
}

// 63: from funcParam1, every funcParam2 frames: back to moveAngle2 with the
// turn reversed.
void R::func63(EnemyBullet& b, ShotScene&) {
    if (b.frameCount < b.funcParam1 || !shotEvery(b.frameCount - b.funcParam1, b.funcParam2)) return;
    b.moveAngle = b.moveAngle2;
    b.angleSpeed = -b.angleSpeed2;
    b.angleRange = -b.angleRange2;
}

// 64: every funcParam2 frames, first a shot at the ship, then the second way.
void R::func64(EnemyBullet& b, ShotScene& s) {
    if (!shotEvery(b.frameCount, b.funcParam2)) return;
    if (b.funcParam1 == 1) {
        b.moveAngle = s.getAngleToMyShip(b.framePos.x, b.framePos.y);
        takeSecondSpeeds(b);
    } else if (b.funcParam1 == 0) {
        b.moveAngle = b.moveAngle2;
        b.speed = b.speed2;
        b.accel = b.speedLimit = 0;
    }
    --b.funcParam1;
}

// 72: the second speeds while effect 28 lasts.
void R::func72(EnemyBullet& b, ShotScene& s) {
    if (s.getGameEffect() == 28) takeSecondSpeeds(b);
}

// 73: the size pulses on its own counter.
void R::func73(EnemyBullet& b, ShotScene&) {
    b.bulletScale = b.moveAngle2 + b.angleSpeed2 * sinD(b.angleRange2 * fp(b.funcParam3) + b.speed2);
    b.setScale(b.bulletScale);
    b.hitDis = b.baseHitDis * b.bulletScale;
    ++b.funcParam3;
}

// 76: bounces off the top, scattered, with the second speeds.
void R::func76(EnemyBullet& b, ShotScene&) {
    if (b.funcParam1 < 1 || !(b.framePos.y > 480)) return;
    b.moveAngle = 360 - b.moveAngle + fp(MyMathUtil::random(-b.funcParam3, b.funcParam3));
    takeSecondSpeeds(b);
    if (b.funcParam2 == 0) b.setBulletType(kEnemyBulletWedgePink);
    --b.funcParam1;
}

// 78: bounces off the bottom.
void R::func78(EnemyBullet& b, ShotScene&) {
    if (b.funcParam1 < 1 || !(b.framePos.y < 40)) return;
    topBottomReflect(b);
    --b.funcParam1;
}

// 81: a ray from (speed2, accel2) whose direction waves.
void R::place81(EnemyBullet& b, ShotScene&) {
    const float n = fp(b.funcParam3);
    const float a = b.moveAngle2 + b.angleSpeed2 * sinD(b.angleRange2 * n);
    b.setPosition(eng::Vec2(b.speed2, b.accel2) + dir(a) * (b.speedLimit2 * n));
    face(b, a);
    ++b.funcParam3;
}

// 83: one point of a rigid figure swaying round a centre that circles
// (160, 260) on a growing radius.
void R::place83(EnemyBullet& b, ShotScene&) {
    if (b.frameCount < b.funcParam3) {
        b.setPosition(b.framePos);
        return;
    }
    const float u = fp(b.frameCount - b.funcParam3);
    const eng::Vec2 centre = eng::Vec2(160, 260) + dir(u) * std::min(0.2f * u, 60.0f);
    const float th = 30 * sinD(u), x = fp(b.funcParam1), y = fp(b.funcParam2);
    b.setPosition(centre + eng::Vec2(x * cosD(th) - y * sinD(th), x * sinD(th) + y * cosD(th)));
    face(b, th);
}

// 84: hidden until it is away from a point, then fades in 16 a frame.
void R::func84(EnemyBullet& b, ShotScene&) {
    if (b.funcParam3 == 0) {
        b.setOpacity(0);
        if (distSq(b.framePos, eng::Vec2(b.speed2, b.accel2)) > fp(b.funcParam1)) b.funcParam3 = 1;
    }
    if (b.funcParam3 == 1) {
        b.setOpacity(opacityOf(std::min(b.funcParam2 * 16, 255)));
        ++b.funcParam2;
    }
}
