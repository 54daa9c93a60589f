/*
 * Builds and steps a shot that stretches forward from its tail, and works out its hit rectangle. A
 * family table gives each kind its frame and unscaled hit sizes; setKindLook copies them,
 * growthStep multiplies them by the current scales, and motionStep moves the tail and turns the
 * result into corners. The order in update matters: kind changes first, then growth, then motion,
 * so the corners use this frame's sizes. Growth and motion are timed by frameCount, which stands
 * still while the laser waits or holds.
 */
#include "shots/enemy_laser.h"

#include "app/my_math_util.h"
#include "engine/director/director.h"
#include "shots/shot_common.h"
#include "shots/shot_fade.h"
#include "shots/shot_family.h"
#include "shots/shot_frames.h"
#include "shots/shot_math.h"
#include "shots/shot_motion.h"
#include "shots/shot_scene.h"

namespace {
// Laser shapes. The hit rectangle covers the whole body of the beam shape and
// the middle of the others (times the length scale).
constexpr ShotFamily kLaserFamilies[] = {
    //  kinds    frame            halfLen halfWid offset height
    {0, 0, "enemy_bullet", 5, 3, 8, 16, 0},
    {1, 9, "beam", 8, 5, 8, 16, 0},
    {10, 18, "kusabi", 4, 3, 8, 16, 0},
    {19, 27, "kome", 4, 2.5f, 8, 16, 0},
    {28, 36, "bean", 7, 3, 16, 32, 0},
};
// These must stay in step with the 19 to 27 row above and with kEnemyLaser, because laserFunc4 and
// laserFunc5 compute kinds from them.
constexpr int kRiceWhite = 19;
constexpr int kRiceRed = 20;
}  // namespace

int enemyLaserColour(int kind) {
    ShotFamilyKind k;
    return shotFamilyKind(kLaserFamilies, kind, k) ? k.colour : 0;
}

// For a kind of height 16 growing from scale 1 to 11 at speed 4, the growth is 160 and the wait
// 160 / 8 = 20 frames. A shrinking body gives a negative wait, which motionStep treats as none. At
// speed 0 the division can give infinity, and a plain cast of that to int would be undefined.
int enemyLaserMoveDelay(int kind, float lengthScale, float lengthTarget, float speed) {
    ShotFamilyKind k;
    if (!shotFamilyKind(kLaserFamilies, kind, k)) return 0;
    int growth = saturatingToInt((lengthTarget - lengthScale) * k.family->height);
    return saturatingToInt(static_cast<float>(growth) / (2.0f * speed));
}

// The lengthFrames argument is replaced by the computed move delay, while lengthFrames2 is used as
// given if the phase change brings a new length. The result is null when the kind has no family or
// its frame can't be shown.
eng::RefPtr<EnemyLaser> EnemyLaser::spriteWithFile(
    kEnemyLaser laserType, int blend, float x, float y, float moveAngle, int scaleStartAge, float widthScale,
    int widthFrames, float widthTarget, float lengthScale, int lengthFrames, float lengthTarget, float speed,
    float accel, float speedLimit, int waitFrames, int phaseDelay, int phaseFrames, float moveAngle2,
    float widthScale2, int widthFrames2, float widthTarget2, float lengthScale2, int lengthFrames2,
    float lengthTarget2, float speed2, float accel2, float speedLimit2, int lifeFrames, int outCheckDelay,
    int funcNo, int funcParam1, int funcParam2, int funcParam3) {
    eng::RefPtr<EnemyLaser> l = eng::makeRef<EnemyLaser>(
        laserType, x, y, moveAngle, scaleStartAge, widthScale, widthFrames, widthTarget, lengthScale,
        lengthFrames, lengthTarget, speed, accel, speedLimit, waitFrames, phaseDelay, phaseFrames, moveAngle2,
        widthScale2, widthFrames2, widthTarget2, lengthScale2, lengthFrames2, lengthTarget2, speed2, accel2,
        speedLimit2, lifeFrames, outCheckDelay, funcNo, funcParam1, funcParam2, funcParam3);
    if (!l->setKindLook(laserType)) return nullptr;
    // The anchor sits at the middle of the y = 0 edge, so scaling in y stretches the body away
    // from the position and leaves the tail in place.
    l->setAnchorPoint({0.5f, 0.0f});
    l->setScaleX(widthScale);
    l->setScaleY(lengthScale);
    // The body reaches its length on the frame the tail starts to move.
    l->moveDelay = l->lengthFrames = enemyLaserMoveDelay(laserType, lengthScale, lengthTarget, speed);
    if (blend == 1 || blend == 3) l->setBlendFunc(eng::BlendFunc::additive());
    l->setRotation(shotRotationFor(moveAngle));
    l->scheduleUpdate();
    return l;
}

EnemyLaser::EnemyLaser(kEnemyLaser laserType_, float x, float y, float moveAngle_, int scaleStartAge_,
                       float widthScale_, int widthFrames_, float widthTarget_, float lengthScale_,
                       int lengthFrames_, float lengthTarget_, float speed_, float accel_, float speedLimit_,
                       int waitFrames_, int phaseDelay_, int phaseFrames_, float moveAngle2_, float widthScale2_,
                       int widthFrames2_, float widthTarget2_, float lengthScale2_, int lengthFrames2_,
                       float lengthTarget2_, float speed2_, float accel2_, float speedLimit2_, int lifeFrames_,
                       int outCheckDelay_, int funcNo_, int funcParam1_, int funcParam2_, int funcParam3_)
    : StretchedShot(true),
      ShotScript(lifeFrames_, outCheckDelay_, funcNo_, funcParam1_, funcParam2_, funcParam3_),
      laserType(laserType_),
      winSize(eng::Director::shared().getWinSize()),
      moveAngle(moveAngle_),
      scaleStartAge(scaleStartAge_),
      widthScale(widthScale_),
      curWidthScale(widthScale_),
      widthFrames(widthFrames_),
      widthTarget(widthTarget_),
      lengthScale(lengthScale_),
      curLengthScale(lengthScale_),
      lengthFrames(lengthFrames_),
      lengthTarget(lengthTarget_),
      speed(speed_),
      accel(accel_),
      speedLimit(speedLimit_),
      waitFrames(waitFrames_),
      phaseDelay(phaseDelay_),
      phaseFrames(phaseFrames_),
      moveAngle2(moveAngle2_),
      widthScale2(widthScale2_),
      widthFrames2(widthFrames2_),
      widthTarget2(widthTarget2_),
      lengthScale2(lengthScale2_),
      lengthFrames2(lengthFrames2_),
      lengthTarget2(lengthTarget2_),
      speed2(speed2_),
      accel2(accel2_),
      speedLimit2(speedLimit2_) {
    setNodeKind(kNodeKind);
    velocity = shotVelocity(speed, moveAngle);
    setPosition(x, y);
}

// The frame is tried first, so a failure leaves the old hit sizes untouched. New sizes take effect
// at the next growthStep.
bool EnemyLaser::setKindLook(int kind) {
    ShotFamilyKind k;
    if (!shotFamilyKind(kLaserFamilies, kind, k) || !ShotFrames::show(this, k.frame)) return false;
    baseHalfLength = k.family->halfLength;
    baseHalfWidth = k.family->halfWidth;
    baseOffset = k.family->offset;
    return true;
}

void EnemyLaser::setLaserType(kEnemyLaser kind) {
    if (kind >= 1) setKindLook(kind);
}

void EnemyLaser::update(float) {
    ShotScene& scene = ShotScene::current();
    if (scene.frozen()) return;
    if (finished) {
        fadeFrame();
        return;
    }
    if (shotRemovedOffField(*this, outCheckDelay, winSize, 10)) return;
    // Life is checked before the wait, so unlike the warning marker a laser uses it up while still
    // waiting.
    if (shotLifeRunsOut(lifeFrames)) {
        removeFromParent(true);
        return;
    }
    if (shotWaiting(waitFrames)) return;
    if (ShotCommon::phaseHold(*this, scene)) return;

    switch (funcNo) {
        // Turns only the picture: velocity and the hit rectangle keep following moveAngle.
        case 2: setRotation(shotRotationFor(static_cast<float>(funcParam1))); break;
        case 4: laserFunc4(); break;
        case 5: laserFunc5(); break;
        default: break;
    }
    growthStep();
    shotAccelerate(speed, accel, speedLimit);
    motionStep();
    if (phaseDelay > 0) --phaseDelay;
    shotGrazeCooldown(grazeFlg, grazeCount);
    ++frameCount;
}

// A -1 keeps the current value, and for width and length a scale of -1 also leaves out that
// group's frames and target. With funcNo 10 the laser is aimed at the ship, and moveAngle2 only
// switches this on; funcParam1 is an offset in tenths cut to whole units, so 155 adds 15.
void EnemyLaser::phaseChange(ShotScene& scene) {
    if (moveAngle2 != -1) {
        moveAngle = funcNo == 10 ? scene.getAngleToMyShip(getPositionX(), getPositionY()) +
                                       static_cast<float>(funcParam1 / 10)
                                 : moveAngle2;
    }
    if (widthScale2 != -1) {
        // Both are reset, since growthStep takes the whole change from widthScale but applies it
        // to curWidthScale.
        widthScale = curWidthScale = widthScale2;
        widthFrames = widthFrames2;
        widthTarget = widthTarget2;
    }
    if (lengthScale2 != -1) {
        lengthScale = curLengthScale = lengthScale2;
        lengthFrames = lengthFrames2;
        lengthTarget = lengthTarget2;
    }
    if (speed2 != -1) speed = speed2;
    if (accel2 != -1) accel = accel2;
    if (speedLimit2 != -1) speedLimit = speedLimit2;
    velocity = shotVelocity(speed, moveAngle);
}

void EnemyLaser::growthStep() {
    if (frameCount >= scaleStartAge) {
        tweenStep(curWidthScale, widthTarget - widthScale, widthFrames);
        tweenStep(curLengthScale, lengthTarget - lengthScale, lengthFrames);
        // Nothing stays above its target: growth stops there, while a shrinking
        // value drops to it at once and then keeps shrinking past it.
        if (widthTarget > 0 && curWidthScale > widthTarget) curWidthScale = widthTarget;
        if (lengthTarget > 0 && curLengthScale > lengthTarget) curLengthScale = lengthTarget;
    }
    // Worked out from the unscaled sizes each time, so a kind changed earlier in this frame counts
    // at once. A beam (half length 8, offset 8) at length scale 10 has both at 80 and is hit from
    // 0 to 160 ahead of the tail; the next row, with half length 4, covers 40 to 120.
    halfLength = baseHalfLength * curLengthScale;
    halfWidth = baseHalfWidth * curWidthScale;
    centreOffset = baseOffset * curLengthScale;
    setScaleX(curWidthScale);
    setScaleY(curLengthScale);
}

void EnemyLaser::motionStep() {
    // With moveDelay 20 the tail stands on frames 0 to 19 and moves from frame 20. The speed step
    // runs during the wait too, so the laser may set off at a speed other than its first.
    if (frameCount < moveDelay) {
        velocity = {0, 0};
    } else {
        velocity = shotVelocity(speed, moveAngle);
    }
    eng::Vec2 p = getPosition() + velocity;
    setPosition(p);
    laserFunc0(p);
}

void EnemyLaser::laserFunc0(eng::Vec2 p) {
    ShotCorners c = shotRectCorners(p.x, p.y, moveAngle, centreOffset + halfLength, centreOffset - halfLength,
                                    halfWidth);
    setCorners(c);
}

void EnemyLaser::laserFunc4() {
    // Acts on one frame only: funcParam2 1 gives kind 19 and 9 gives kind 27, whatever shape the
    // laser had.
    if (frameCount == funcParam1 && funcParam2 >= 1 && funcParam2 <= 9)
        setLaserType(static_cast<kEnemyLaser>(kRiceWhite - 1 + funcParam2));
}

void EnemyLaser::laserFunc5() {
    if (!shotEvery(frameCount + funcParam2, funcParam1)) return;
    // Red, orange, yellow, green, cyan, blue, purple in turn.
    int r = funcParam3 % 7;
    // funcParam3 is the running count: 0 to 6 give kinds 20 to 26, and 7 starts again at 20. A
    // negative remainder changes nothing, but the count still climbs.
    if (r >= 0) setLaserType(static_cast<kEnemyLaser>(kRiceRed + r));
    ++funcParam3;
}
