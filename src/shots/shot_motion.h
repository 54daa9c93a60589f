#pragma once
// The shared motion model of enemy shots and items: turning within a signed
// limit, accelerating toward a bound, the graze cooldown and the off-screen
// test. Bullets, lasers, beams, markers and items all move by these.
#include <bit>
#include <cstdint>

#include "app/my_math_util.h"
#include "engine/base/types.h"

// Per-frame displacement of a shot flying at `speed` toward `angle` degrees.
inline eng::Vec2 shotVelocity(float speed, float angle) {
    float s, c;
    MyMathUtil::sinCos(angle, s, c);
    return {speed * c, speed * s};
}

// The sine and cosine of the direction a shot last flew, kept by that
// direction's bits: a shot flying straight on works them out once, and every
// velocity is exactly shotVelocity's.
class ShotHeading {
public:
    eng::Vec2 velocity(float speed, float angle) {
        const uint32_t bits = std::bit_cast<uint32_t>(angle);
        if (bits != bits_) {
            MyMathUtil::sinCos(angle, sin_, cos_);
            bits_ = bits;
        }
        return {speed * cos_, speed * sin_};
    }

private:
    // No direction yet: a signalling NaN, which no arithmetic gives.
    uint32_t bits_ = 0x7f800001u;
    float sin_ = 0, cos_ = 0;
};

// Adds the turn rate; a positive range caps the direction at base + range, a
// negative one floors it there, 0 leaves it free.
inline void shotTurn(float& moveAngle, float angleSpeed, float baseAngle, float angleRange) {
    moveAngle += angleSpeed;
    if (angleRange > 0 && moveAngle > baseAngle + angleRange) moveAngle = baseAngle + angleRange;
    if (angleRange < 0 && moveAngle < baseAngle + angleRange) moveAngle = baseAngle + angleRange;
}

// Drives the speed toward its bound: a positive accel only raises a speed
// below the bound, a negative one only lowers a speed above it.
inline void shotAccelerate(float& speed, float accel, float speedLimit) {
    if (accel > 0 && speed < speedLimit) {
        speed += accel;
        if (speed > speedLimit) speed = speedLimit;
    } else if (accel < 0 && speed > speedLimit) {
        speed += accel;
        if (speed < speedLimit) speed = speedLimit;
    }
}

// A grazed shot can be grazed again after 10 of its own steps.
inline void shotGrazeCooldown(bool& grazeFlg, int& grazeCount) {
    if (!grazeFlg) return;
    if (grazeCount == 9) {
        grazeFlg = false;
        grazeCount = 0;
    } else {
        ++grazeCount;
    }
}

// Outside the field with margins of `times` the shot's frame size; the
// bottom edge is the top of the control area (y 40).
inline bool shotOutside(eng::Vec2 p, eng::Size content, eng::Size win, float times) {
    float mw = times * content.width, mh = times * content.height;
    return p.x > win.width + mw || p.x < -mw || p.y > win.height + mh || p.y < 40 - mh;
}

// Counts the off-screen delay down; true when the test runs this frame.
inline bool shotOutCheckDue(int& outCheckDelay) {
    if (outCheckDelay > 0) {
        --outCheckDelay;
        return false;
    }
    return outCheckDelay == 0;
}

// The start-up wait: while frames remain, counts one down and the shot does
// nothing else this frame (true).
inline bool shotWaiting(int& waitFrames) {
    if (waitFrames < 1) return false;
    --waitFrames;
    return true;
}

// Counts a positive life down; true on the frame it reaches 0. A life of 0 or
// less never runs out.
inline bool shotLifeRunsOut(int& lifeFrames) { return lifeFrames > 0 && --lifeFrames == 0; }

// The turn and speed a pattern gives a shot or item: direction, turn rate and
// limit (the limit measured from the first direction), speed, acceleration
// and bound. Shot classes inherit it privately, so its fields read as their own.
struct ShotMotion {
    ShotMotion(float moveAngle_, float angleSpeed_, float angleRange_, float speed_, float accel_,
               float speedLimit_)
        : moveAngle(moveAngle_), baseAngle(moveAngle_), angleSpeed(angleSpeed_), angleRange(angleRange_),
          speed(speed_), accel(accel_), speedLimit(speedLimit_) {}
    float moveAngle, baseAngle, angleSpeed, angleRange;
    float speed, accel, speedLimit;
};

// The tail of every shot's and item's parameters: its life (0 for none), the
// off-screen delay, and the numbered behaviour with its three parameters.
struct ShotScript {
    ShotScript(int lifeFrames_, int outCheckDelay_, int funcNo_, int funcParam1_, int funcParam2_, int funcParam3_)
        : lifeFrames(lifeFrames_), outCheckDelay(outCheckDelay_), funcNo(funcNo_), funcParam1(funcParam1_),
          funcParam2(funcParam2_), funcParam3(funcParam3_) {}
    int lifeFrames, outCheckDelay;
    int funcNo, funcParam1, funcParam2, funcParam3;
};

// The second turn and speed, taken at a phase change or by a behaviour; -1
// marks a value the pattern left out.
struct ShotMotion2 {
    ShotMotion2(float moveAngle2_, float angleSpeed2_, float angleRange2_, float speed2_, float accel2_,
                float speedLimit2_)
        : moveAngle2(moveAngle2_), angleSpeed2(angleSpeed2_), angleRange2(angleRange2_), speed2(speed2_),
          accel2(accel2_), speedLimit2(speedLimit2_) {}
    float moveAngle2, angleSpeed2, angleRange2;
    float speed2, accel2, speedLimit2;
};
