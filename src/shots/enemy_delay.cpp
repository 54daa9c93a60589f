/*
 * Builds and steps the small marker sprite that stands where a shot starts. The factory constructs
 * it, picks its colour frame and schedules it, after which update does the work. A chain of early
 * returns there handles freezing, fading, waiting, removal and the phase hold; only a frame that
 * passes them all moves and scales the marker. Until the marker is finished, frameCount advances
 * on those full frames alone.
 */
#include "shots/enemy_delay.h"

#include <cstdio>

#include "app/my_math_util.h"
#include "engine/director/director.h"
#include "shots/shot_common.h"
#include "shots/shot_fade.h"
#include "shots/shot_frames.h"
#include "shots/shot_math.h"
#include "shots/shot_motion.h"
#include "shots/shot_scene.h"

namespace {
// Kinds 0 to 8 map to frames numbered from one, so kind 1 shows delay_02.png.
bool showDelayFrame(eng::Sprite* s, int kind) {
    if (kind < kEnemyDelayWhite || kind > kEnemyDelayPink) return false;
    char name[16];
    std::snprintf(name, sizeof name, "delay_%02d.png", kind + 1);
    return ShotFrames::show(s, name);
}
inline float tf(int t) { return static_cast<float>(t); }
}  // namespace

eng::RefPtr<EnemyDelay> EnemyDelay::spriteWithFile(
    kEnemyDelay delayType, int rotateMode, int blend, float x, float y, float moveAngle, float angleSpeed,
    float angleRange, float speed, float accel, float speedLimit, int scaleDelay, int scaleFrames,
    float scaleStart, float scaleEnd, int waitFrames, int phaseDelay, int phaseFrames, float moveAngle2,
    float angleSpeed2, float angleRange2, float speed2, float accel2, float speedLimit2, int lifeFrames,
    int outCheckDelay, int funcNo, int funcParam1, int funcParam2, int funcParam3) {
    eng::RefPtr<EnemyDelay> d = eng::makeRef<EnemyDelay>(
        rotateMode, x, y, moveAngle, angleSpeed, angleRange, speed, accel, speedLimit, scaleDelay, scaleFrames,
        scaleStart, scaleEnd, waitFrames, phaseDelay, phaseFrames, moveAngle2, angleSpeed2, angleRange2, speed2,
        accel2, speedLimit2, lifeFrames, outCheckDelay, funcNo, funcParam1, funcParam2, funcParam3);
    if (!showDelayFrame(d.get(), delayType)) return nullptr;
    // scaleStep does not run while the marker waits, so the first scale has to be set here.
    d->setScale(scaleStart);
    // Markers glow in modes 1 and 4 (lasers and beams in 1 and 3).
    if (blend == 1 || blend == 4) d->setBlendFunc(eng::BlendFunc::additive());
    d->setRotation(shotRotationFor(moveAngle));
    d->scheduleUpdate();
    return d;
}

EnemyDelay::EnemyDelay(int rotateMode_, float x, float y, float moveAngle_, float angleSpeed_, float angleRange_,
                       float speed_, float accel_, float speedLimit_, int scaleDelay_, int scaleFrames_,
                       float scaleStart_, float scaleEnd_, int waitFrames_, int phaseDelay_, int phaseFrames_,
                       float moveAngle2_, float angleSpeed2_, float angleRange2_, float speed2_, float accel2_,
                       float speedLimit2_, int lifeFrames_, int outCheckDelay_, int funcNo_, int funcParam1_,
                       int funcParam2_, int funcParam3_)
    : ShotMotion(moveAngle_, angleSpeed_, angleRange_, speed_, accel_, speedLimit_),
      ShotMotion2(moveAngle2_, angleSpeed2_, angleRange2_, speed2_, accel2_, speedLimit2_),
      ShotScript(lifeFrames_, outCheckDelay_, funcNo_, funcParam1_, funcParam2_, funcParam3_),
      winSize(eng::Director::shared().getWinSize()),
      rotateMode(rotateMode_),
      scaleDelay(scaleDelay_),
      scaleFrames(scaleFrames_),
      scaleStart(scaleStart_),
      curScale(scaleStart_),
      scaleEnd(scaleEnd_),
      waitFrames(waitFrames_),
      phaseDelay(phaseDelay_),
      phaseFrames(phaseFrames_),
      spinRotation(moveAngle_) {
    velocity = shotVelocity(speed, moveAngle);
    setPosition(x, y);
}

void EnemyDelay::update(float) {
    ShotScene& scene = ShotScene::current();
    if (scene.frozen()) return;
    if (finished) {
        shotFadeFrame(*this, frameCount, vanishStep, vanishStart);
        return;
    }
    // The wait comes before the life count below, so waiting frames use up none of the marker's
    // life.
    if (shotWaiting(waitFrames)) return;
    if (shotRemovedOffField(*this, outCheckDelay, winSize, 2)) return;
    // Life n keeps the marker for n frames and removes it on the next.
    if (lifeFrames == 0) {
        removeFromParent(true);
        return;
    }
    // A negative life is left alone and never reaches 0, so such a marker has no time limit.
    if (lifeFrames > 0) --lifeFrames;
    // The hold begins once phaseDelay has run down to 0. With phaseFrames 3 the marker stands
    // still for three frames, the third applies the phase change, and motion resumes on the
    // fourth. Life goes on counting meanwhile, but frameCount does not.
    if (phaseDelay == 0 && phaseFrames >= 1) {
        if (--phaseFrames == 0) phaseChange();
        return;
    }
    if (rotateMode == 3) {
        spinRotation += 1;
        setRotation(spinRotation);
    }
    shotTurnBySpeed(moveAngle, angleSpeed, baseAngle, angleRange);
    if (funcNo == 12) delayFunc12();
    if (funcNo == 11) delayFunc11();
    shotAccelerate(speed, accel, speedLimit);
    velocity = shotVelocity(speed, moveAngle);
    switch (funcNo) {
        case 14: delayFunc14(); break;
        case 3: delayFunc3(); break;
        case 11: break;  // rides on its enemy
        default: setPosition(getPosition() + velocity); break;
    }
    scaleStep();
    if (phaseDelay > 0) --phaseDelay;
    ++frameCount;
}

// A second angle of -1 keeps the current turn, and angleSpeed2 and angleRange2 are then ignored
// too. Otherwise baseAngle moves with moveAngle, so later turning has the new heading as its base.
void EnemyDelay::phaseChange() {
    if (moveAngle2 != -1) {
        moveAngle = baseAngle = moveAngle2;
        angleSpeed = angleSpeed2;
        angleRange = angleRange2;
    }
    ShotCommon::takeSecondSpeed(*this);
    velocity = shotVelocity(speed, moveAngle);
}

// The scale is computed afresh from frameCount, so scaleDelay hides the early part of the change
// without postponing it. From 1 to 3 over 20 frames with a delay of 10, the scale stays 1 on
// frames 0 to 9, is 2 on frame 10 and reaches 3 on frame 20. A negative scaleDelay keeps the first
// scale.
void EnemyDelay::scaleStep() {
    if (scaleDelay > 0) {
        --scaleDelay;
    } else if (scaleDelay == 0) {
        // Counted from the marker's first active frame. No change frames
        // leaves the first scale.
        curScale = scaleStart + guardedDivide(scaleEnd - scaleStart, tf(scaleFrames), 0) * tf(frameCount);
        if (scaleEnd > 0) {
            if (scaleEnd > scaleStart && curScale > scaleEnd) curScale = scaleEnd;
            if (scaleEnd < scaleStart && curScale < scaleEnd) curScale = scaleEnd;
        }
    }
    setScale(curScale);
}

void EnemyDelay::setDelayType(kEnemyDelay kind) { showDelayFrame(this, kind); }

void EnemyDelay::delayFunc5() {
    if (shotRemainder(frameCount, funcParam1) != -funcParam2) return;
    // funcParam3 counts the changes: 0 to 6 give kinds 1 to 7, then the cycle starts over, so
    // white and pink are left out.
    int r = funcParam3 % 7;
    if (r >= 0) setDelayType(static_cast<kEnemyDelay>(1 + r));
    ++funcParam3;
}

void EnemyDelay::delayFunc3() { ShotCommon::orbit(*this, 0, 0); }

void EnemyDelay::delayFunc11() { ShotCommon::rideOnEnemy(*this); }

void EnemyDelay::delayFunc12() { ShotCommon::secondMotionAt(*this); }

void EnemyDelay::delayFunc14() { ShotCommon::orbit(*this, speed2, accel2); }

void EnemyDelay::vanish() { shotFadeStep(*this, vanishStep); }
