// Bullets that turn or change their look at a moment, a distance or an edge:
// timed turns, square spirals, right-angle homing, looks near the ship or
// the boss, wraps that end in a scatter, and the effect-driven wall.
#include <algorithm>

#include "app/my_math_util.h"
#include "shots/bullet_rules_more.h"
#include "shots/shot_math.h"

using R = BulletRulesMore;

// 38: funcParam3 turns of moveAngle2, one every funcParam1 frames; with
// funcParam2 1 the last one is made as a talisman.
void R::func38(EnemyBullet& b, ShotScene&) {
    if (b.funcParam3 < 1) return;
    const int t = b.frameCount;
    if (t > b.funcParam1 && shotEvery(t - b.funcParam1, b.funcParam1)) {
        b.moveAngle += b.moveAngle2;
        --b.funcParam3;
    }
    if (b.funcParam3 == 1 && b.funcParam2 == 1) {
        b.showFrame("fuda_04.png");
        b.funcParam2 = 2;
    }
}

// 41: once, near the ship: a new look, and for 4 to 7 a new kind aimed at
// the ship on the second speeds.
void R::func41(EnemyBullet& b, ShotScene& s) {
    if (b.funcParam3 != 0 || distSqToShip(b, s) > fp(b.funcParam1)) return;
    b.funcParam3 = 1;
    struct Aimed {
        kEnemyBullet kind;
        float hitDis;
    };
    static constexpr Aimed kAimed[] = {
        /* 4 */ {kEnemyBulletKnifeRed, 2},
        /* 5 */ {kEnemyBulletMidBallYellow, 8},
        /* 6 */ {kEnemyBulletBeanGreen, 3.6f},
        /* 7 */ {kEnemyBulletButterflyBlue, 3},
    };
    if (b.funcParam2 == 1) {
        setLook(b, "mhoshi_07.png", 7);
        b.setAdditive();
    } else if (b.funcParam2 == 3) {
        b.setBulletType(kEnemyBulletMidBallPink);
    } else if (b.funcParam2 >= 4 && b.funcParam2 <= 7) {
        const Aimed& a = kAimed[b.funcParam2 - 4];
        b.setBulletType(a.kind);
        b.hitDis = b.baseHitDis = a.hitDis;
        b.bulletType = a.kind;
        b.hitHantei = true;
        b.rotateFlg = 0;
        b.moveAngle = s.getAngleToMyShip(b.framePos.x, b.framePos.y);
        takeSecondSpeeds(b);
    }
}

// 42: once, near the boss: perhaps a spinning dark ball, then the second
// motion set.
void R::func42(EnemyBullet& b, ShotScene& s) {
    if (b.funcParam3 != 0 || !nearEnemy(b, s, 0, b.funcParam1)) return;
    b.funcParam3 = 1;
    if (b.funcParam2 == 1) {
        setLook(b, "dsstama_07.png", 2);
        b.rotateFlg = 2;
    }
    takeSecondMotionSet(b);
}

// 46: a square spiral. phaseDelay is the next turn time and falls by one a
// frame while t rises, so turns come where the two meet; phaseFrames counts
// the turns and lengthens each side by funcParam3.
void R::func46(EnemyBullet& b, ShotScene&) {
    const int t = b.frameCount;
    if (t == 0) b.phaseDelay = b.funcParam2;
    if (t != b.phaseDelay) return;
    b.moveAngle += b.funcParam1 != 0 ? 90.0f : -90.0f;
    ++b.phaseFrames;
    b.phaseDelay = saturatingToInt(static_cast<double>(t) + b.funcParam2 +
                                   static_cast<double>(b.funcParam3) * b.phaseFrames);
}

// 54: every funcParam2 frames the kind steps along a sequence chosen by
// funcParam1, counted in funcParam3.
void R::func54(EnemyBullet& b, ShotScene&) {
    if (!shotEvery(b.frameCount, b.funcParam2)) return;
    const int n = b.funcParam3;
    switch (b.funcParam1) {
        case 0:
            if (n == 0 || n == 1) {
                b.setBulletType(n == 1 ? kEnemyBulletSun : kEnemyBulletMidBallRed);
                b.setAdditive();
            }
            break;
        case 1: {
            const int m = shotRemainder(n, 7);
            if (m == 0) b.setBulletType(kEnemyBulletButterflyPurple);
            if (m >= 1 && m <= 6) b.setBulletType(static_cast<kEnemyBullet>(kEnemyBulletButterflyRed + m - 1));
            break;
        }
        case 2: {
            static constexpr kEnemyBullet kShrink[] = {kEnemyBulletTinyBallOrange, kEnemyBulletSmallBallOrange,
                                                       kEnemyBulletMidBallOrange};
            if (n >= 0 && n <= 2) b.setBulletType(kShrink[n]);
            takeSecondSpeeds(b);
            break;
        }
        default: break;
    }
    ++b.funcParam3;
}

// 60: once after its phase change, near enemy funcParam2: a new heading and
// a turn that curls away from that enemy's side.
void R::func60(EnemyBullet& b, ShotScene& s) {
    if (b.funcParam3 != 0) return;
    if (static_cast<long long>(b.frameCount) <= static_cast<long long>(b.phaseDelay) + b.phaseFrames) return;
    if (!nearEnemy(b, s, b.funcParam2, b.funcParam1)) return;
    b.funcParam3 = 1;
    b.moveAngle = b.moveAngle2;
    const float side = b.framePos.x > s.getEnemyPos(b.funcParam2).x ? 1.0f : -1.0f;
    b.angleSpeed = side * b.angleSpeed2;
    b.angleRange = side * b.angleRange2;
}

// 61: homing in right angles, alternately up/down and across toward the ship.
void R::func61(EnemyBullet& b, ShotScene& s) {
    const int t = b.frameCount;
    if (t < b.funcParam1 || !shotEvery(t - b.funcParam1, b.funcParam2)) return;
    const eng::Vec2 ship = s.getMyShipPos();
    if (b.funcParam3 % 2 != 0) {
        b.moveAngle = b.framePos.y < ship.y ? 90.0f : 270.0f;
    } else {
        b.moveAngle = b.framePos.x < ship.x ? 0.0f : 180.0f;
    }
    takeSecondSpeeds(b);
    face(b, b.moveAngle);
    ++b.funcParam3;
}

// 62: wraps round the field funcParam1 times as an orange grain, then on
// its last pass bounces back in as a white grain in a scattered direction.
void R::func62(EnemyBullet& b, ShotScene&) {
    if (b.funcParam1 < 0) return;
    if (b.funcParam1 >= 1) {
        if (wrapAll(b)) {
            --b.funcParam1;
            b.setBulletType(kEnemyBulletRiceOrange);
        }
        return;
    }
    const eng::Size c = b.getContentSize();
    const eng::Vec2 p = b.framePos;
    float back;
    if (p.x > 320 + c.width) back = 180;
    else if (p.x < -c.width) back = 0;
    else if (p.y > 480 + c.height) back = 270;
    else if (p.y < 40 - c.height) back = 90;
    else return;
    b.setBulletType(kEnemyBulletRiceWhite);
    b.moveAngle = back + fp(MyMathUtil::random(-80, 80));
    b.speed = b.accel2;
    --b.funcParam1;
}

// 65: every funcParam2 frames a change of grain and speed, two at most.
void R::func65(EnemyBullet& b, ShotScene&) {
    if (!shotEvery(b.frameCount, b.funcParam2)) return;
    const int n = b.funcParam3;
    if (b.funcParam1 == 1) {
        if (n == 0 || n == 1) b.setBulletType(n == 1 ? kEnemyBulletRiceBlue : kEnemyBulletRiceRed);
        b.speed = b.speed2;
    } else if (b.funcParam1 == 0) {
        if (n == 0 || n == 1) b.setBulletType(n == 1 ? kEnemyBulletRice2Blue : kEnemyBulletRice2Red);
        b.speed = b.accel2;
    }
    --b.funcParam1;
}

// 70: scattered bounces off the sides and the top, each turning the bullet
// into the kind funcParam2 names (the green note re-aims at the ship).
void R::func70(EnemyBullet& b, ShotScene& s) {
    const eng::Vec2 p = b.framePos;
    auto scatter = [&b] { return fp(MyMathUtil::random(-b.funcParam3, b.funcParam3)); };
    auto after = [&] {
        switch (b.funcParam2) {
            case 0: b.setBulletType(kEnemyBulletButterflyGreen); break;
            case 1: b.setBulletType(kEnemyBulletButterflyCyan); break;
            case 2:
                b.setBulletType(kEnemyBulletMidBallYellow);
                b.setScale(b.moveAngle2);
                break;
            case 3: b.setBulletType(kEnemyBulletWedgePink); break;
            case 4:
                b.setBulletType(kEnemyBulletNoteGreen);
                b.moveAngle = s.getAngleToMyShip(p.x, p.y);
                break;
            default: break;
        }
        takeSecondSpeeds(b);
        --b.funcParam1;
    };
    if (b.funcParam1 >= 1 && (p.x > 320 || p.x < 0)) {
        b.moveAngle = 180 - b.moveAngle + scatter();
        if (b.moveAngle < 0) b.moveAngle += 360;
        after();
    }
    if (b.funcParam1 >= 1 && p.y > 480) {
        b.moveAngle = 360 - b.moveAngle + scatter();
        after();
    }
}

// 71: jitters every funcParam1 frames while effect 30 lasts, keeping where
// it went in (moveAngle2, angleSpeed2).
void R::func71(EnemyBullet& b, ShotScene& s) {
    if (s.getGameEffect() != 30 || !shotEvery(b.frameCount, b.funcParam1)) return;
    b.framePos.x += fp(MyMathUtil::random(-b.funcParam2, b.funcParam2));
    b.framePos.y += fp(MyMathUtil::random(-b.funcParam2, b.funcParam2));
    b.moveAngle2 = b.framePos.x;
    b.angleSpeed2 = b.framePos.y;
    ++b.funcParam3;
}

// 77: bounces off the boss's wall: under effect 34 on its left side, under
// 33 on its right.
void R::func77(EnemyBullet& b, ShotScene& s) {
    if (b.funcParam1 < 1) return;
    const int e = s.getGameEffect();
    const float wall = s.getEffectWallX();
    if ((e == 34 && b.framePos.x < wall) || (e == 33 && b.framePos.x > wall)) {
        sideReflect(b);
        --b.funcParam1;
    }
}
