/*
 * Holds the rules that steer, bounce, wrap, fade or end an enemy bullet, chosen by a behaviour
 * number. kRows gives each number up to four functions, for the frame, spin, velocity and place,
 * plus a rotation switch; stepsOf turns each row into its own instance of
 * EnemyBullet::stepAfterTurn. The rules have no state of their own: counters, one-time latches and
 * remembered positions live in the bullet's funcParam fields and second motion values, whose
 * meaning therefore changes with the number. Several rules use funcParam1 as a budget and do
 * nothing once it falls below 1.
 */
#include "shots/bullet_behaviours.h"

#include <algorithm>
#include <cmath>

#include "app/my_math_util.h"
#include "engine/scene/scene.h"
#include "play/sound_effect.h"
#include "shots/bullet_rules_more.h"
#include "shots/enemy_bullet_step.h"
#include "shots/shot_frames.h"
#include "shots/shot_math.h"
#include "shots/shot_motion.h"

using B = BulletBehaviours;

// Replaces speed, acceleration and limit together but leaves the direction alone, so the bullet
// flies on along its path.
void B::takeSecondSpeeds(EnemyBullet& b) {
    b.speed = b.speed2;
    b.accel = b.accel2;
    b.speedLimit = b.speedLimit2;
}

// Also takes over the direction and the turning values, so the bullet may change course at once.
void B::takeSecondMotionSet(EnemyBullet& b) {
    b.moveAngle = b.moveAngle2;
    b.angleSpeed = b.angleSpeed2;
    b.angleRange = b.angleRange2;
    takeSecondSpeeds(b);
}

void B::sideReflect(EnemyBullet& b) {
    // Mirrors the horizontal part of the motion: 30 becomes 150, and 200 becomes -20 and then 340.
    // A single correction is enough for angles up to 540.
    b.moveAngle = 180.0f - b.moveAngle;
    if (b.moveAngle < 0) b.moveAngle += 360.0f;
}

void B::topBottomReflect(EnemyBullet& b) {
    // Mirrors the vertical part: 90 becomes 270. An angle of 0 gives 360, which is the same
    // direction.
    b.moveAngle = 360.0f - b.moveAngle;
    if (b.moveAngle < 0) b.moveAngle += 360.0f;
}

// The result is squared, so a caller must compare it with a squared radius.
float B::distSqToShip(const EnemyBullet& b, ShotScene& s) {
    return distSq(b.framePos, s.getMyShipPos());
}

void B::setLook(EnemyBullet& b, const char* frame, float hitDis) {
    b.showFrame(frame);
    b.hitDis = hitDis;
}

bool B::nearEnemy(const EnemyBullet& b, ShotScene& s, int patternId, int r) {
    return distSq(b.framePos, s.getEnemyPos(patternId)) < fp(r) * fp(r);
}

// The field spans 0 to 320 across and 40 to 480 up, widened by one frame size on each side. With a
// width of 16, x beyond 336 goes to -16; the strict comparisons keep it from wrapping straight
// back. Crossing both axes in one call still returns a single true.
bool B::wrapAll(EnemyBullet& b) {
    const eng::Size c = b.getContentSize();
    eng::Vec2& p = b.framePos;
    bool wrapped = false;
    if (p.x > 320 + c.width) p.x = -c.width, wrapped = true;
    else if (p.x < -c.width) p.x = 320 + c.width, wrapped = true;
    if (p.y > 480 + c.height) p.y = 40 - c.height, wrapped = true;
    else if (p.y < 40 - c.height) p.y = 480 + c.height, wrapped = true;
    return wrapped;
}

// With lastShake 10 the screen jumps at counts 0, 2 and so on to 10, and count 12 puts it back to
// zero offset. The caller must keep counting up to lastShake + 2, or the last random offset
// remains.
void B::quake(ShotScene& s, int count, int lastShake) {
    constexpr int kShake = 99;
    if (count == 0) s.ExeSoundEffect(kSeShot3);
    if (count >= 0 && count <= lastShake && count % 2 == 0) {
        const float dx = fp(MyMathUtil::random(-5, 5));
        const float dy = fp(MyMathUtil::random(-5, 5));
        s.BossChargeEffect({dx, dy}, kShake, 0, 0, 0, 0);
    } else if (count == lastShake + 2) {
        s.BossChargeEffect({0, 0}, kShake, 0, 0, 0, 0);
    }
}

// Sends the same zero offset that ends quake, without depending on a count.
void B::settleScreen(ShotScene& s) { s.BossChargeEffect({0, 0}, 99, 0, 0, 0, 0); }

eng::Vec2 B::dir(float angle) {
    float s, c;
    // sinCos fills the sine first, while the vector needs the cosine as its x.
    MyMathUtil::sinCos(angle, s, c);
    return {c, s};
}

// Clamped before the cast, because a plain cast would wrap: 300 would come out as 44 instead of
// 255.
uint8_t B::opacityOf(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// The behaviours reach into the bullet through BulletBehaviours; the rules
// themselves are plain functions below, one per number or family.
struct BulletRules : BulletBehaviours {
    // Runs after each bounce of func1, with funcParam2 choosing the new look. Cases 2 and 4 also
    // change the motion: 2 takes only the second speed, 4 all three second speed values. Any other
    // value leaves the bullet as it was.
    static void reflectWithLook(EnemyBullet& b) {
        switch (b.funcParam2) {
            case 1: b.setBulletType(kEnemyBulletRingYellow); break;
            case 2:
                b.setBulletType(kEnemyBulletTalismanRed);
                b.speed = b.speed2;
                break;
            case 3: b.setBulletType(kEnemyBulletHailRed); break;
            case 4:
                b.setBulletType(kEnemyBulletBeanYellow);
                takeSecondSpeeds(b);
                b.setAdditive();
                break;
            default: break;
        }
    }
    // 1: bounces off the sides and the top, each edge tested on the position
    // as it is now, so a corner gives two bounces in one frame.
    static void func1(EnemyBullet& b, ShotScene&) {
        if (b.funcParam1 < 1) return;
        const eng::Vec2 p = b.framePos;
        if (p.x > 320 || p.x < 0) {
            sideReflect(b);
            --b.funcParam1;
            reflectWithLook(b);
        }
        // The budget is tested again because the side bounce may just have spent it: with one
        // bounce left, a corner turns the bullet at the side only.
        if (b.funcParam1 >= 1 && p.y > 480) {
            topBottomReflect(b);
            --b.funcParam1;
            reflectWithLook(b);
        }
    }
    // 2: homing with a turn limit per frame for funcParam1 frames.
    static void func2(EnemyBullet& b, ShotScene& s) {
        if (b.funcParam1 < 1) return;
        --b.funcParam1;
        // The heading is read from moveAngle2 and written to both angles at the end; angleSpeed is
        // the largest turn in one frame.
        float h = b.moveAngle2;
        // While the turn is held at its limit the angle itself is not needed.
        int side = 0;
        if (s.shipInPlay()) {
            const eng::Vec2 ship = s.getMyShipPos();
            side = shotLimitedTurnSide(b.framePos.x, b.framePos.y, ship.x, ship.y, h, b.angleSpeed);
        }
        float next;
        if (side != 0) {
            next = side > 0 ? h + b.angleSpeed : h - b.angleSpeed;
        } else {
            float a = s.getAngleToMyShip(b.framePos.x, b.framePos.y);
            float d = a - h;
            if (d > 180) d -= 360;  // only this side is corrected: the long way round stays
            // Within the limit the bullet takes the exact angle. With h 10 and a limit of 3, an
            // angle of 50 gives 13, while 12 gives 12. The correction above works one way: h 10
            // with angle 350 turns by -20, but h 350 with angle 10 keeps -340 and turns downwards.
            next = d > b.angleSpeed ? h + b.angleSpeed : d < -b.angleSpeed ? h - b.angleSpeed : a;
        }
        b.moveAngle = b.moveAngle2 = next;
    }
    // 3: a constant pull toward funcParam1 degrees; the velocity is kept.
    static void vel3(EnemyBullet& b, ShotScene&) {
        // The pull adds up frame by frame, reaching 0.98 after 60 frames. Direction comes from the
        // growing velocity, not from moveAngle.
        const double g = 0.98 / 60.0;
        b.velocity.x = static_cast<float>(b.velocity.x + g * MyMathUtil::cos(fp(b.funcParam1)));
        b.velocity.y = static_cast<float>(b.velocity.y + g * MyMathUtil::sin(fp(b.funcParam1)));
    }
    // 4, 5: a grazed bullet changes speed.
    static void func4(EnemyBullet& b, ShotScene&) {
        // Nothing is spent before the graze. From then on funcParam1 counts frames, during which
        // speed is held at speed2.
        if (!b.grazeFlg || b.funcParam1 < 1) return;
        --b.funcParam1;
        b.speed = b.speed2;
    }
    static void func5(EnemyBullet& b, ShotScene&) {
        if (!b.grazeFlg || b.funcParam1 < 1) return;
        // Here funcParam1 is the number of frames the acceleration lasts after the graze.
        shotAccelerate(b.speed, b.accel2, b.speedLimit2);
        --b.funcParam1;
    }
    // 6: wraps round the sides.
    static void func6(EnemyBullet& b, ShotScene&) {
        if (b.funcParam1 < 1) return;
        // The bullet must be a full width outside before it is moved to the other side, so it does
        // not vanish or appear while partly in view.
        const float w = b.getContentSize().width;
        if (b.framePos.x > eng::kDesignSize.width + w) {
            b.framePos.x = -w;
            --b.funcParam1;
        } else if (b.framePos.x < -w) {
            b.framePos.x = eng::kDesignSize.width + w;
            --b.funcParam1;
        }
    }
    // 7: bounces off all four edges, tested on the position read once.
    static void func7(EnemyBullet& b, ShotScene&) {
        bounceOffEdges(b, [&b] {
            // funcParam2 is the largest random turn in whole degrees added to a bounce, either
            // way; below 1 the bounce stays exact.
            if (b.funcParam2 >= 1) b.moveAngle += fp(MyMathUtil::random(-b.funcParam2, b.funcParam2));
        });
    }
    // 8: wraps round all four sides with margins of one frame size.
    static void func8(EnemyBullet& b, ShotScene&) {
        // The budget is tested first because wrapAll moves the bullet: once it is spent, the
        // bullet is left to fly out.
        if (b.funcParam1 >= 1 && wrapAll(b)) --b.funcParam1;
    }
    // 11, 12: re-aim when beyond an edge (12 also at the bottom).
    static void reAimAtEdge(EnemyBullet& b, ShotScene& s, bool bottomToo) {
        if (b.funcParam1 < 1) return;
        const eng::Vec2 p = b.framePos;
        // The position is not pulled back inside, so a bullet still outside on the next frame aims
        // and pays again. funcParam1 thus counts frames of aiming, not crossings.
        if (!(p.x > 320 || p.x < 0 || p.y > 480 || (bottomToo && p.y < 40))) return;
        // 2 aims at the enemy numbered funcParam3, 1 at the ship. Any other value neither turns
        // the bullet nor spends the budget.
        if (b.funcParam2 == 2) {
            b.moveAngle = s.getAngleToEnemy(p.x, p.y, b.funcParam3, b.moveAngle);
            --b.funcParam1;
        } else if (b.funcParam2 == 1) {
            b.moveAngle = s.getAngleToMyShip(p.x, p.y);
            --b.funcParam1;
        }
    }
    static void func11(EnemyBullet& b, ShotScene& s) { reAimAtEdge(b, s, false); }
    static void func12(EnemyBullet& b, ShotScene& s) { reAimAtEdge(b, s, true); }
    // 13: near the ship it turns 2 degrees a frame toward it, wavering.
    static void func13(EnemyBullet& b, ShotScene& s) {
        // The heading is kept as a whole number in funcParam2. It is set before the distance test,
        // so a bullet that starts far away has a heading ready when it comes near.
        if (b.frameCount == 0) b.funcParam2 = saturatingToInt(b.moveAngle);
        const float r1 = fp(b.funcParam1);
        const eng::Vec2 ship = s.getMyShipPos();
        if (distSq(b.framePos, ship) >= r1 * r1) return;
        int r = shotRemainder(b.funcParam2, 360);
        // Only the side of heading + 2 the ship is on matters: the angle is
        // measured only when the ship is within a hair of that line.
        const int side = shotAngleSide(b.framePos.x, b.framePos.y, ship.x, ship.y, r + 2);
        const bool up = side != 0 ? side > 0
                                  : s.getAngleToPoint(b.framePos.x, b.framePos.y, ship.x, ship.y) - fp(r) >= 2;
        // The turn is always a full 2 degrees, which makes the bullet waver. With heading 90 and
        // the ship at 91 the difference is 1, so it goes to 88; next frame the difference is 3 and
        // it returns to 90.
        float heading = up ? fp(b.funcParam2) + 2 : fp(b.funcParam2) - 2;
        b.moveAngle = heading;
        b.funcParam2 = saturatingToInt(heading);
    }
    // 14: scale tween; a step count of 0 keeps the start scale.
    static void func14(EnemyBullet& b, ShotScene&) {
        // Scales are given in tenths: 5 and 20 mean from 0.5 to 2.0. A funcParam3 of 0 switches
        // the tween off and keeps the start scale.
        const float from = fp(b.funcParam1) * 0.1f, to = fp(b.funcParam3) * 0.1f;
        if (b.frameCount == 0) {
            b.bulletScale = from;
        } else if (b.funcParam3 != 0 && tweenStep(b.bulletScale, (fp(b.funcParam3) - fp(b.funcParam1)) * 0.1f,
                                                  b.funcParam2)) {
            // Holds the scale at its end value once a step passes it, for growing and shrinking
            // alike.
            if ((to >= from && b.bulletScale > to) || (to < from && b.bulletScale < to)) b.bulletScale = to;
        }
        b.setScale(b.bulletScale);
        // Always worked out from baseHitDis; scaling hitDis itself would multiply the factor in
        // again every frame.
        b.hitDis = b.baseHitDis * b.bulletScale;
    }
    // 15: once, within a squared radius of the ship: the second speeds.
    static void func15(EnemyBullet& b, ShotScene& s) {
        // funcParam1 is already squared, so 2500 means a distance of 50. funcParam3 is the latch
        // that keeps this from happening twice.
        if (b.funcParam3 != 0 || distSqToShip(b, s) > fp(b.funcParam1)) return;
        takeSecondSpeeds(b);
        b.funcParam3 = 1;
    }
    // 16: vanishes on reaching enemy funcParam2 after its phase change.
    static void func16(EnemyBullet& b, ShotScene& s) {
        // The wait keeps a bullet fired near that enemy from vanishing before its phase change is
        // over.
        if (b.finished || b.frameCount <= b.phaseDelay + b.phaseFrames) return;
        if (nearEnemy(b, s, b.funcParam2, b.funcParam1)) b.finished = true;
    }
    // 17: homing that always turns by moveAngle2 degrees a frame.
    static float alwaysTurn(float h, float a, float m) {
        float d = a - h;
        // Only a difference of exactly m lands on the target angle. With m 2, h 90 and a 91 the
        // result is 88 and then 90, so the bullet swings round its aim instead of settling.
        return d > m ? h + m : d < m ? h - m : a;
    }
    static void func17(EnemyBullet& b, ShotScene& s) {
        if (b.frameCount == b.funcParam1) {
            // This frame only records the aim in angleRange2; moveAngle first changes on the next
            // frame. Before that the rule leaves the bullet alone.
            b.angleRange2 = s.getAngleToMyShip(b.framePos.x, b.framePos.y);
        } else if (b.frameCount > b.funcParam1) {
            float a = s.getAngleToMyShip(b.framePos.x, b.framePos.y);
            b.moveAngle = b.angleRange2 = alwaysTurn(b.angleRange2, a, b.moveAngle2);
        }
    }
    static void func18(EnemyBullet& b, ShotScene& s) {
        if (b.frameCount == b.funcParam1) {
            // The first heading points at the enemy whose number is in moveAngle2; later frames
            // turn it toward the ship by funcParam2 degrees. It is stored as a whole number, so
            // fractions are lost from frame to frame.
            b.funcParam3 = saturatingToInt(
                s.getAngleToEnemy(b.framePos.x, b.framePos.y, saturatingToInt(b.moveAngle2), b.moveAngle));
        } else if (b.frameCount > b.funcParam1) {
            float a = s.getAngleToMyShip(b.framePos.x, b.framePos.y);
            b.moveAngle = alwaysTurn(fp(b.funcParam3), a, fp(b.funcParam2));
            b.funcParam3 = saturatingToInt(b.moveAngle);
        }
    }
    // 19: waits for the release flag.
    static void func19(EnemyBullet& b, ShotScene& s) {
        if (b.funcParam3 != 0 || !s.getEBulettFlg()) return;
        // The division is done in whole numbers: 25 multiplies the speed by 2, and a value from 0
        // to 9 stops the bullet.
        b.speed = b.speed * fp(b.funcParam1 / 10);
        b.setColor({255, 255, 255});
        b.funcParam3 = 1;
    }
    // 21, 22: slowed while a control effect lasts.
    static void speedUnderEffect(EnemyBullet& b, ShotScene& s, int effect, float factor) {
        // Speed is set anew each frame, so the bullet returns to speed2 as soon as the effect
        // ends; speed2 must hold its normal speed.
        b.speed = s.getGameEffect() == effect ? fp(b.funcParam1) * factor : b.speed2;
    }
    // The two rules scale funcParam1 differently: a speed of 3 needs 100 here but 30 in func22.
    static void func21(EnemyBullet& b, ShotScene& s) { speedUnderEffect(b, s, 3, 0.03f); }
    static void func22(EnemyBullet& b, ShotScene& s) { speedUnderEffect(b, s, 4, 0.1f); }
    // 23: under effect 5 a slow, harmless ghost drifting toward funcParam2.
    static void func23(EnemyBullet& b, ShotScene& s) {
        if (s.getGameEffect() == 5) {
            b.speed = fp(b.funcParam1) * 0.1f;
            b.hitHantei = false;
            b.setOpacity(static_cast<uint8_t>(b.funcParam3));
        } else {
            // Undoes all three changes on every frame without the effect, so nothing has to
            // remember that the bullet was a ghost.
            b.hitHantei = true;
            b.speed = b.speed2;
            b.setOpacity(255);
        }
    }
    static void vel23(EnemyBullet& b, ShotScene& s) {
        if (b.rotateFlg == 0) b.setRotation(shotRotationFor(b.moveAngle));
        // The drift direction replaces moveAngle only for the velocity. The sprite keeps facing
        // moveAngle, and the bullet takes up its old course when the effect ends.
        b.setVelocityFromAngle(s.getGameEffect() == 5 ? fp(b.funcParam2) : b.moveAngle);
    }
    // 24: once, on reaching the ship's column or row: the second motion set.
    static void func24(EnemyBullet& b, ShotScene& s) {
        if (b.funcParam3 != 0) return;
        eng::Vec2 ship = s.getMyShipPos();
        const float r = fp(b.funcParam1);
        // The trigger area is a cross centred on the ship, with arms r wide to each side, so a
        // distant bullet can trigger it too.
        if (std::fabs(b.framePos.x - ship.x) < r || std::fabs(b.framePos.y - ship.y) < r) {
            takeSecondMotionSet(b);
            b.funcParam3 = 1;
        }
    }
    // 25: pulsing speed.
    static void func25(EnemyBullet& b, ShotScene&) {
        // The speed swings by speedLimit2 around speed2, starting at phase moveAngle2 and moving
        // accel2 degrees a frame. With 3, 1, 0 and 6 it reaches 4 at frame 15 and repeats every 60
        // frames.
        b.speed = b.speed2 + b.speedLimit2 * MyMathUtil::sin(b.moveAngle2 + b.accel2 * fp(b.frameCount));
    }
    // 26: orbit of a fixed centre.
    static void place26(EnemyBullet& b, ShotScene&) {
        const float t = fp(b.frameCount);
        // The radius swings between funcParam3 and its negative; a negative radius puts the bullet
        // on the opposite side of the centre. Everything follows from frameCount, so no error
        // builds up, and speed means degrees per frame here.
        const float r = fp(b.funcParam3) * MyMathUtil::sin(b.speedLimit2 + b.accel2 * t);
        const float a = b.moveAngle + b.speed * t;
        b.setPosition(fp(b.funcParam1) + r * MyMathUtil::cos(a), fp(b.funcParam2) + r * MyMathUtil::sin(a));
    }
    // 28, 79: fade out / fade in after a delay.
    static void func28(EnemyBullet& b, ShotScene&) {
        const int t = b.frameCount;
        if (t < b.funcParam2) return b.setOpacity(0);
        // funcParam3 is the loss per frame and funcParam1 the floor. With a delay of 10, a loss of
        // 5 and a floor of 50, frame 20 gives 205 and frame 51 reaches 50.
        int v = 255 - (t - b.funcParam2) * b.funcParam3;
        b.setOpacity(static_cast<uint8_t>(std::clamp(std::max(b.funcParam1, v), 0, 255)));
    }
    static void func79(EnemyBullet& b, ShotScene&) {
        const int t = b.frameCount;
        if (t < b.funcParam2) return b.setOpacity(0);
        // funcParam1 is the ceiling here: with a delay of 10, a gain of 5 and a ceiling of 200,
        // frame 20 gives 50 and frame 50 reaches 200.
        int v = (t - b.funcParam2) * b.funcParam3;
        b.setOpacity(static_cast<uint8_t>(std::clamp(std::min(b.funcParam1, v), 0, 255)));
    }
    // 47: moves in steps; the sprite keeps the turn it was made with.
    static void vel47(EnemyBullet& b, ShotScene&) {
        // Frames are counted from funcParam1. On those shotEvery does not pick, the velocity is
        // zero, so the bullet stands still between its steps.
        const int since = b.frameCount - b.funcParam1;
        b.velocity = since >= 0 && shotEvery(since, b.funcParam2) ? EnemyBullet::velocityFor(b.speed, b.moveAngle)
                                                                  : eng::Vec2{0, 0};
    }
    // 49: own spin; 56: fixed drawing angle.
    static void spin49(EnemyBullet& b, ShotScene&) {
        // funcParam2 is in hundredths of a degree per frame, so 150 turns by 1.5. Modes other than
        // 0 and 1 hold the angle still.
        if (b.funcParam1 == 0) b.rotateAngle -= fp(b.funcParam2) / 100.0f;
        else if (b.funcParam1 == 1) b.rotateAngle += fp(b.funcParam2) / 100.0f;
        b.setRotation(shotRotationFor(b.rotateAngle));
    }
    static void spin56(EnemyBullet& b, ShotScene&) { b.setRotation(shotRotationFor(fp(b.funcParam1))); }
    // 80: vanishes after travelling speed2 in one of four directions.
    static void func80(EnemyBullet& b, ShotScene&) {
        if (b.funcParam3 != 0) return;
        if (b.frameCount == 0) {
            // The start position is kept in accel2 and speedLimit2, so behaviour 80 cannot use
            // these as second speed values.
            b.accel2 = b.framePos.x;
            b.speedLimit2 = b.framePos.y;
        }
        const eng::Vec2 p = b.framePos;
        // Directions 0 to 3 are right, up, left and down. Only the distance along that one axis
        // counts, not the length of the path.
        bool done = (b.funcParam1 == 0 && p.x > b.accel2 + b.speed2) ||
                    (b.funcParam1 == 1 && p.y > b.speedLimit2 + b.speed2) ||
                    (b.funcParam1 == 2 && p.x < b.accel2 - b.speed2) ||
                    (b.funcParam1 == 3 && p.y < b.speedLimit2 - b.speed2);
        if (done) {
            b.finished = true;
            b.funcParam3 = 1;
        }
    }
    // 30, 85: a ball that blooms into a rose.
    static void bloom(EnemyBullet& b, bool rose) {
        // Only the red and blue small balls change their picture; the hit distance below changes
        // for every bullet type.
        if (b.bulletType == kEnemyBulletSmallBallRed) b.showFrame(rose ? "rose_01.png" : "stama_02.png");
        if (b.bulletType == kEnemyBulletSmallBallBlue) b.showFrame(rose ? "rose_02.png" : "stama_07.png");
        b.hitDis = rose ? 20.0f : 4.0f;
    }
    static void func30(EnemyBullet& b, ShotScene&) {
        if (b.frameCount < b.funcParam1) return;
        // funcParam2 is the length of the cycle and funcParam3 the open time. With 60, 120 and 30
        // the rose opens at frame 60, folds at frame 89 and opens again at frame 180.
        const int r = shotRemainder(b.frameCount - b.funcParam1, b.funcParam2);
        if (r == 0) bloom(b, true);
        if (r == b.funcParam3 - 1) bloom(b, false);
        if (r < b.funcParam3) b.setRotation(shotRotationFor(fp(b.spinAngle)));
    }
    // There is no latch, so the rose folds again when the ship moves away. funcParam1 is a squared
    // distance.
    static void func85(EnemyBullet& b, ShotScene& s) { bloom(b, distSqToShip(b, s) < fp(b.funcParam1)); }
};

// clang-format off
namespace {
// The position in this table is the behaviour number, so a row must never be inserted in the
// middle. Columns are frame, spin, velocity, place and keepsRotation; those left out are null or
// false. It is constexpr because stepsOf passes the entries on as template arguments.
constexpr BulletBehaviours::Row kRows[BulletBehaviours::kCount] = {
    /* 0 */ {},
    /* 1 */ {BulletRules::func1},
    /* 2 */ {BulletRules::func2},
    /* 3 */ {nullptr, nullptr, BulletRules::vel3},
    /* 4 */ {BulletRules::func4},
    /* 5 */ {BulletRules::func5},
    /* 6 */ {BulletRules::func6},
    /* 7 */ {BulletRules::func7},
    /* 8 */ {BulletRules::func8},
    /* 9 */ {},
    /* 10 */ {},
    /* 11 */ {BulletRules::func11},
    /* 12 */ {BulletRules::func12},
    /* 13 */ {BulletRules::func13},
    /* 14 */ {BulletRules::func14},
    /* 15 */ {BulletRules::func15},
    /* 16 */ {BulletRules::func16},
    /* 17 */ {BulletRules::func17},
    /* 18 */ {BulletRules::func18},
    /* 19 */ {BulletRules::func19},
    /* 20 */ {BulletRulesMore::func20},
    /* 21 */ {BulletRules::func21},
    /* 22 */ {BulletRules::func22},
    /* 23 */ {BulletRules::func23, nullptr, BulletRules::vel23},
    /* 24 */ {BulletRules::func24},
    /* 25 */ {BulletRules::func25},
    /* 26 */ {nullptr, nullptr, nullptr, BulletRules::place26},
    /* 27 */ {},
    /* 28 */ {BulletRules::func28},
    /* 29 */ {nullptr, nullptr, BulletRulesMore::vel29},
    /* 30 */ {BulletRules::func30, nullptr, nullptr, nullptr, true},
    /* 31 */ {BulletRulesMore::func31},
    /* 32 */ {BulletRulesMore::func32},
    /* 33 */ {nullptr, nullptr, nullptr, BulletRulesMore::place33},
    /* 34 */ {BulletRulesMore::func34},
    /* 35 */ {BulletRulesMore::func35},
    /* 36 */ {BulletRulesMore::func36},
    /* 37 */ {nullptr, nullptr, nullptr, BulletRulesMore::place37},
    /* 38 */ {BulletRulesMore::func38},
    /* 39 */ {BulletRulesMore::func39},
    /* 40 */ {BulletRulesMore::func40},
    /* 41 */ {BulletRulesMore::func41},
    /* 42 */ {BulletRulesMore::func42},
    /* 43 */ {BulletRulesMore::func43},
    /* 44 */ {BulletRulesMore::func44},
    /* 45 */ {BulletRulesMore::func45},
    /* 46 */ {BulletRulesMore::func46},
    /* 47 */ {nullptr, nullptr, BulletRules::vel47},
    /* 48 */ {BulletRulesMore::func48},
    /* 49 */ {nullptr, BulletRules::spin49, nullptr, nullptr, true},
    /* 50 */ {BulletRulesMore::func50},
    /* 51 */ {nullptr, nullptr, nullptr, BulletRulesMore::place51},
    /* 52 */ {BulletRulesMore::func52},
    /* 53 */ {BulletRulesMore::func53},
    /* 54 */ {BulletRulesMore::func54},
    /* 55 */ {BulletRulesMore::func55},
    /* 56 */ {nullptr, BulletRules::spin56, nullptr, nullptr, true},
    /* 57 */ {BulletRulesMore::func57},
    /* 58 */ {BulletRulesMore::func58},
    /* 59 */ {nullptr, BulletRulesMore::spin59, nullptr, nullptr, true},
    /* 60 */ {BulletRulesMore::func60},
    /* 61 */ {BulletRulesMore::func61},
    /* 62 */ {BulletRulesMore::func62},
    /* 63 */ {BulletRulesMore::func63},
    /* 64 */ {BulletRulesMore::func64},
    /* 65 */ {BulletRulesMore::func65},
    /* 66 */ {nullptr, nullptr, nullptr, BulletRulesMore::place66},
    /* 67 */ {BulletRulesMore::func67},
    /* 68 */ {},
    /* 69 */ {},
    /* 70 */ {BulletRulesMore::func70},
    /* 71 */ {BulletRulesMore::func71},
    /* 72 */ {BulletRulesMore::func72},
    /* 73 */ {BulletRulesMore::func73},
    /* 74 */ {BulletRulesMore::func74},
    /* 75 */ {nullptr, nullptr, nullptr, BulletRulesMore::place75},
    /* 76 */ {BulletRulesMore::func76},
    /* 77 */ {BulletRulesMore::func77},
    /* 78 */ {BulletRulesMore::func78},
    /* 79 */ {BulletRules::func79},
    /* 80 */ {BulletRules::func80},
    /* 81 */ {nullptr, nullptr, nullptr, BulletRulesMore::place81},
    /* 82 */ {nullptr, nullptr, nullptr, BulletRulesMore::place82},
    /* 83 */ {nullptr, nullptr, nullptr, BulletRulesMore::place83},
    /* 84 */ {BulletRulesMore::func84},
    /* 85 */ {BulletRules::func85, nullptr, nullptr, nullptr, true},
};
// clang-format on

}  // namespace

// Expands N over 0 to kCount - 1, so each row becomes a separate function in which the missing
// parts are known at compile time and need no test while bullets move.
template <size_t... N>
constexpr std::array<BulletRule, B::kCount> B::stepsOf(std::index_sequence<N...>) {
    return {&EnemyBullet::stepAfterTurn<kRows[N].frame, kRows[N].spin, kRows[N].velocity, kRows[N].place,
                                        kRows[N].keepsRotation>...};
}

// Entry n is the complete step for behaviour n, in the same order as kRows.
constexpr std::array<BulletRule, B::kCount> B::kSteps = stepsOf(std::make_index_sequence<B::kCount>{});
