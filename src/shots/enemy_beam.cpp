/*
 * Builds enemy beams from a table of shapes and steps them once a frame: turn, run the behaviour,
 * move the origin, set the width, then rebuild the hit rectangle from the results. The width
 * follows a clock of warning line, growth, full width and shrinking, which some behaviours replace
 * or run on a clock of their own. funcNo picks the behaviour at three points of the frame:
 * behaviourFirstPart, moveOrigin and widthSchedule. Behaviours borrow the second-motion fields and
 * funcParam1 to 3 as settings, so what such a field means depends on funcNo. frameCount advances
 * only when a frame runs to its end.
 */
#include "shots/enemy_beam.h"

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
// Beam shapes: the hit rectangle runs from the origin to twice the half length
// (times the length scale), twice the half width wide (times the width scale).
constexpr ShotFamily kBeamFamilies[] = {
    //   kinds     frame     halfLen halfWid           thin width
    {0, 0, "beam", 8, 5, 0, 0, 0.1f},
    {1, 9, "beam", 8, 5, 0, 0, 0.1f},
    {10, 18, "kusabi", 6, 3, 0, 0, 0.1f},
    {19, 27, "kome", 6, 2.5f, 0, 0, 0.1f},
    {28, 28, "zandrel", 480, 72, 0, 0, 0.05f},
};

inline float sinDeg(float degrees) { return MyMathUtil::sin(degrees); }
inline float tf(int t) { return static_cast<float>(t); }
}  // namespace

// Reads the same table as the factory, so a kind added to the enum without a row there has colour
// 0 and cannot be built.
int enemyBeamColour(int kind) {
    ShotFamilyKind k;
    return shotFamilyKind(kBeamFamilies, kind, k) ? k.colour : 0;
}

// Returns null when the kind has no table row or its sprite frame is not found. The constructor
// leaves the base half sizes at 0, so a beam made without this step would have an empty hit
// rectangle.
eng::RefPtr<EnemyBeam> EnemyBeam::spriteWithFile(
    kEnemyBeam beamType, int blend, float x, float y, float moveAngle, float angleSpeed, float angleRange,
    float speed, float accel, float speedLimit, float aimAngle, float aimAngleSpeed, float aimAngleRange,
    int startDelay, int growFrames, int fullFrames, float widthFull, float beamLength, int waitFrames,
    int phaseDelay, int phaseFrames, float moveAngle2, float angleSpeed2, float angleRange2, float speed2,
    float accel2, float speedLimit2, float aimAngle2, float aimAngleSpeed2, float aimAngleRange2, float width2,
    float spareFloat2, float widthFull2, float beamLength2, int lifeFrames, int outCheckDelay, int funcNo,
    int funcParam1, int funcParam2, int funcParam3) {
    ShotFamilyKind k;
    if (!shotFamilyKind(kBeamFamilies, beamType, k)) return nullptr;
    eng::SpriteFrame* frame = ShotFrames::find(k.frame);
    if (!frame) return nullptr;
    eng::RefPtr<EnemyBeam> b = eng::makeRef<EnemyBeam>(
        beamType, x, y, moveAngle, angleSpeed, angleRange, speed, accel, speedLimit, aimAngle, aimAngleSpeed,
        aimAngleRange, startDelay, growFrames, fullFrames, widthFull, beamLength, waitFrames, phaseDelay,
        phaseFrames, moveAngle2, angleSpeed2, angleRange2, speed2, accel2, speedLimit2, aimAngle2,
        aimAngleSpeed2, aimAngleRange2, width2, spareFloat2, widthFull2, beamLength2, lifeFrames, outCheckDelay,
        funcNo, funcParam1, funcParam2, funcParam3);
    b->setSpriteFrame(frame);
    // The origin sits at the middle of the sprite's short near edge, so scaling the length
    // stretches the beam away from the origin, as the hit rectangle does.
    b->setAnchorPoint({0.5f, 0.0f});
    b->baseHalfLength = k.family->halfLength;
    b->baseHalfWidth = k.family->halfWidth;
    // Growth is measured from thinWidthScale and starts at curWidthScale, so both must begin at
    // the same value.
    b->thinWidthScale = b->curWidthScale = k.family->thinWidth;
    b->setScaleX(b->curWidthScale);
    b->setScaleY(beamLength);
    if (blend == 1 || blend == 3) b->setBlendFunc(eng::BlendFunc::additive());
    b->setRotation(shotRotationFor(aimAngle));
    b->scheduleUpdate();
    return b;
}

EnemyBeam::EnemyBeam(kEnemyBeam beamType_, float x, float y, float moveAngle_, float angleSpeed_,
                     float angleRange_, float speed_, float accel_, float speedLimit_, float aimAngle_,
                     float aimAngleSpeed_, float aimAngleRange_, int startDelay_, int growFrames_,
                     int fullFrames_, float widthFull_, float beamLength_, int waitFrames_, int phaseDelay_,
                     int phaseFrames_, float moveAngle2_, float angleSpeed2_, float angleRange2_, float speed2_,
                     float accel2_, float speedLimit2_, float aimAngle2_, float aimAngleSpeed2_,
                     float aimAngleRange2_, float width2_, float spareFloat2_, float widthFull2_,
                     float beamLength2_, int lifeFrames_, int outCheckDelay_, int funcNo_, int funcParam1_,
                     int funcParam2_, int funcParam3_)
    : StretchedShot(false),
      ShotMotion(moveAngle_, angleSpeed_, angleRange_, speed_, accel_, speedLimit_),
      ShotMotion2(moveAngle2_, angleSpeed2_, angleRange2_, speed2_, accel2_, speedLimit2_),
      ShotScript(lifeFrames_, outCheckDelay_, funcNo_, funcParam1_, funcParam2_, funcParam3_),
      beamType(beamType_),
      winSize(eng::Director::shared().getWinSize()),
      aimAngle(aimAngle_),
      baseAimAngle(aimAngle_),
      aimAngleSpeed(aimAngleSpeed_),
      aimAngleRange(aimAngleRange_),
      startDelay(startDelay_),
      growFrames(growFrames_),
      fullFrames(fullFrames_),
      widthFull(widthFull_),
      beamLength(beamLength_),
      waitFrames(waitFrames_),
      phaseDelay(phaseDelay_),
      phaseFrames(phaseFrames_),
      aimAngle2(aimAngle2_),
      aimAngleSpeed2(aimAngleSpeed2_),
      aimAngleRange2(aimAngleRange2_),
      width2(width2_),
      spareFloat2(spareFloat2_),
      widthFull2(widthFull2_),
      beamLength2(beamLength2_) {
    setNodeKind(kNodeKind);
    velocity = shotVelocity(speed, moveAngle);
    setPosition(x, y);
}

void EnemyBeam::update(float) {
    ShotScene& scene = ShotScene::current();
    // A frozen scene stops the whole beam, its closing fade included.
    if (scene.frozen()) return;
    if (finished) {
        fadeFrame();
        return;
    }
    // Waiting comes before the field and life checks, so neither can end a beam that has not
    // started yet.
    if (shotWaiting(waitFrames)) return;
    // Taken before anything moves; behaviours that place the origin themselves build their hit
    // area from this point.
    const eng::Vec2 framePos = getPosition();
    // An off-screen delay of 9999 keeps the beam whatever its position.
    if (outCheckDelay != 9999 && shotRemovedOffField(*this, outCheckDelay, winSize, 2)) return;
    if (shotLifeRunsOut(lifeFrames)) {
        removeFromParent(true);
        return;
    }
    // A held frame ends here: no turn, no move, and neither phaseDelay nor frameCount changes
    // below.
    if (ShotCommon::phaseHold(*this, scene)) return;

    shotTurnBySpeed(moveAngle, angleSpeed, baseAngle, angleRange);
    shotTurnBySpeed(aimAngle, aimAngleSpeed, baseAimAngle, aimAngleRange);
    // Runs after the ordinary turns so that a behaviour's own aim overrides them, and before the
    // rotation is set so that the new aim is drawn this frame.
    behaviourFirstPart();
    setRotation(shotRotationFor(aimAngle));
    shotAccelerate(speed, accel, speedLimit);
    velocity = shotVelocity(speed, moveAngle);
    moveOrigin();
    const eng::Vec2 origin = behaviourPlacesOrigin() ? framePos : getPosition();

    // False means the beam has just left its parent, so the rest of the frame is skipped.
    if (!widthSchedule()) return;
    // Worked out afresh so that sprite and hit area share the same scales: a base half length of 8
    // at beamLength 20 gives 160, a rectangle 320 long.
    halfLength = baseHalfLength * beamLength;
    halfWidth = baseHalfWidth * curWidthScale;
    setScaleX(curWidthScale);
    setScaleY(beamLength);
    beamFunc0(origin);
    if (phaseDelay > 0) --phaseDelay;
    shotGrazeCooldown(grazeFlg, grazeCount);
    ++frameCount;
}

void EnemyBeam::phaseChange(ShotScene& scene) {
    // In moveAngle2, width2 and beamLength2 a value of -1 means keep the present setting;
    // moveAngle2 decides for the whole group of move and aim angles.
    if (moveAngle2 != -1) {
        if (funcNo == 10) {
            // The division is between integers: funcParam1 25 adds 2 degrees, while 0 and 1, the
            // axis choices of beamFunc10, add nothing. The aim itself is left as it is.
            moveAngle = scene.getAngleToMyShip(getPositionX(), getPositionY()) +
                        static_cast<float>(funcParam1 / 10);
        } else {
            moveAngle = moveAngle2;
            aimAngle = aimAngle2;  // taken as it stands, -1 included
        }
        baseAngle = moveAngle2;
        angleSpeed = angleSpeed2;
        angleRange = angleRange2;
        baseAimAngle = aimAngle2;
        aimAngleSpeed = aimAngleSpeed2;
        aimAngleRange = aimAngleRange2;
    }
    if (width2 != -1) {
        curWidthScale = width2;
        widthFull = widthFull2;
    }
    if (beamLength2 != -1) beamLength = beamLength2;
    ShotCommon::takeSecondSpeed(*this);
    velocity = shotVelocity(speed, moveAngle);
}

// Behaviours that set the origin themselves; their hit area is drawn from
// the origin the frame started with.
bool EnemyBeam::behaviourPlacesOrigin() const {
    switch (funcNo) {
        case 3: case 4: case 11: case 13: case 14: return true;
        default: return false;
    }
}

void EnemyBeam::behaviourFirstPart() {
    switch (funcNo) {
        case 2: beamFunc2(); break;
        case 3: if (frameCount == 0) beamFunc3(); break;
        case 4: beamFunc4(); break;
        case 7: beamFunc7(); break;
        case 8: beamFunc8(); break;
        case 11: beamFunc11(); break;
        case 12: beamFunc12(); break;
        case 13: beamFunc13(); break;
        // As with 3, moveOrigin repeats the orbit each frame but only after the rotation is set.
        // This extra call gives frame 0 a proper aim to draw.
        case 14: if (frameCount == 0) beamFunc14(); break;
        default: break;
    }
}

void EnemyBeam::moveOrigin() {
    switch (funcNo) {
        // 4, 11 and 13 were already placed in behaviourFirstPart; 1, 2 and 5 stay where they are,
        // whatever their speed.
        case 1: case 2: case 4: case 5: case 11: case 13: break;  // fixed origin
        case 3: beamFunc3(); break;
        case 14: beamFunc14(); break;
        default: setPosition(getPosition() + velocity); break;
    }
}

bool EnemyBeam::widthSchedule() {
    const int S = startDelay, G = growFrames;
    // This test comes first, so with fullFrames -1 behaviours 6, 9 and 10 do not run their width
    // step at all.
    if (fullFrames == -1) {
        // Widens once and stays at full width.
        if (frameCount >= S && frameCount < S + G) widen();
        return true;
    }
    switch (funcNo) {
        case 6: beamFunc6(); return true;
        case 9: beamFunc9(); return true;
        case 10: beamFunc10(); return true;
        default: break;
    }
    if (scheduleFrame(frameCount)) {
        hitHantei = false;
        removeFromParent(true);
        return false;
    }
    return true;
}

// Keeps no clock, so callers may pass frameCount, a private counter or a repeating one. With S 30,
// G 10 and F 60 the beam is thin for t 0 to 29, widens to 39, stays full to 99, narrows to 109,
// and 110 returns true.
bool EnemyBeam::scheduleFrame(int t) {
    const int S = startDelay, G = growFrames, F = fullFrames;
    if (t < S) return false;  // the thin warning line
    if (t < S + G) {
        widen();
        return false;
    }
    if (t < S + G + F) return false;  // full width
    if (t < S + 2 * G + F) {
        narrow();
        return false;
    }
    return true;
}

// From 0.1 to 1 in 9 frames the step is 0.1; the clamp catches rounding. Callers get here only
// inside a span of growFrames frames, so the divisor is not 0, but a beam with growFrames 0 does
// not widen either.
void EnemyBeam::widen() {
    hitHantei = true;
    curWidthScale += (widthFull - thinWidthScale) / static_cast<float>(growFrames);
    if (curWidthScale > widthFull) curWidthScale = widthFull;
}

// Leaves hitHantei alone, so the beam still hits while it shrinks.
void EnemyBeam::narrow() {
    curWidthScale += (thinWidthScale - widthFull) / static_cast<float>(growFrames);
    if (curWidthScale < thinWidthScale) curWidthScale = thinWidthScale;
}

// Uses the half sizes as they stand, so update must refresh them first.
void EnemyBeam::beamFunc0(eng::Vec2 p) {
    ShotCorners c = shotRectCorners(p.x, p.y, aimAngle, 2 * halfLength, 0, halfWidth);
    setCorners(c);
}

// Swing about moveAngle2.
void EnemyBeam::beamFunc2() { aimAngle = moveAngle2 + angleSpeed2 * sinDeg(speed2 + angleRange2 * tf(frameCount)); }

// Orbit round (p1, p2) at radius p3, pointing out at the orbit angle + speed2.
void EnemyBeam::beamFunc3() { aimAngle = ShotCommon::orbit(*this, 0, 0) + speed2; }

// Sways sideways while its aim swings.
void EnemyBeam::beamFunc4() {
    // Here moveAngle2 is the middle x, angleSpeed2 the reach and angleRange2 the degrees per
    // frame: 3 makes a full sway in 120 frames. y is untouched.
    setPositionX(moveAngle2 + angleSpeed2 * sinDeg(angleRange2 * tf(frameCount)));
    aimAngle = speed2 + accel2 * sinDeg(speedLimit2 * tf(frameCount));
}

// Pulse: hurts while the wave is above zero, brighter as it rises.
void EnemyBeam::beamFunc6() {
    float s = sinDeg(speed2 + accel2 * tf(frameCount));
    hitHantei = s > 0;
    // The wave from -1 to 1 maps to an opacity of 135 to 255, with 195 at zero, so the result fits
    // the byte.
    setOpacity(static_cast<uint8_t>(saturatingToInt(60 * s + 195)));
    curWidthScale = widthFull;
}

// Aims from the point (speed2, accel2) at the ship until frame p1.
void EnemyBeam::beamFunc7() {
    // Once frame p1 is reached the last aim stays, and aimAngleSpeed can turn it from there.
    if (frameCount < funcParam1)
        aimAngle = ShotScene::current().getAngleToMyShip(speed2, accel2) + moveAngle2;
}

// Invisible (but hitting) from frame p1 to frame p2.
void EnemyBeam::beamFunc8() {
    if (frameCount == funcParam1) setOpacity(0);
    if (frameCount == funcParam2) setOpacity(255);
}

// Trap: waits until the ship crosses its line, then runs its schedule on its
// own clock and fades out at the end.
void EnemyBeam::beamFunc9() {
    // funcParam2 is the sprung flag and funcParam3 the clock, which stands still until then. A
    // ship exactly level with the origin does not spring it, nor does a funcParam1 outside 0 to 3.
    if (funcParam2 == 0) {
        eng::Vec2 o = getPosition(), ship = ShotScene::current().getMyShipPos();
        bool fire = (funcParam1 == 0 && o.x > ship.x) || (funcParam1 == 1 && o.x < ship.x) ||
                    (funcParam1 == 2 && o.y > ship.y) || (funcParam1 == 3 && o.y < ship.y);
        if (!fire) return;
        funcParam2 = 1;
        // The origin has already moved this frame, so the new speed shows from the next one.
        speed = speed2;
        accel = accel2;
        speedLimit = speedLimit2;
    }
    if (scheduleFrame(funcParam3)) {
        hitHantei = false;
        // The beam is not removed here; from the next update on, the finished branch fades it
        // instead.
        finished = true;
    }
    ++funcParam3;
}

// Tracking: slides toward the ship along one axis and repeats its schedule
// every p2 frames.
void EnemyBeam::beamFunc10() {
    eng::Vec2 o = getPosition(), ship = ShotScene::current().getMyShipPos();
    // Only the tracked axis is replaced; the other keeps the part that speed and moveAngle gave
    // it.
    if (funcParam1 == 0) velocity.x = o.x > ship.x ? -speed2 : speed2;
    if (funcParam1 == 1) velocity.y = o.y > ship.y ? -speed2 : speed2;
    setPosition(o + velocity);
    int t = shotRemainder(frameCount, funcParam2);
    // widen turns hitting on and scheduleFrame does not turn it off, so each repeat must clear it
    // for its warning line.
    if (t < startDelay) hitHantei = false;
    // The end result is ignored, so the beam outlives each run. A period shorter than S + 2G + F
    // cuts the narrowing off, and the next run starts from the width left over.
    scheduleFrame(t);
}

// Rides on the enemy with pattern id p1, offset by (speed2, accel2).
void EnemyBeam::beamFunc11() { ShotCommon::rideOnEnemy(*this); }

// Takes its second motion at frame p1.
void EnemyBeam::beamFunc12() { ShotCommon::secondMotionAt(*this); }

// Swings its aim while it sways sideways.
void EnemyBeam::beamFunc13() {
    // beamFunc4 with the two field groups swapped: the moveAngle2 group drives the aim and the
    // speed2 group the x position.
    aimAngle = moveAngle2 + angleSpeed2 * sinDeg(angleRange2 * tf(frameCount));
    setPositionX(speed2 + accel2 * sinDeg(speedLimit2 * tf(frameCount)));
}

// Orbit round a centre drifting at speed2 toward accel2 degrees.
void EnemyBeam::beamFunc14() { aimAngle = ShotCommon::orbit(*this, speed2, accel2) + speedLimit2; }
