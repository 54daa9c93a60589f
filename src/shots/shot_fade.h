#pragma once
// The end of lasers, beams and markers, and the hit rectangle of the stretched
// shots.
#include "engine/base/types.h"
#include "engine/scene/node.h"
#include "shots/shot_math.h"

// One step of the fade-out: the opacity drops by 32, and the step after the
// eighth removes the shot. True when the shot has removed itself.
inline bool shotFadeStep(eng::Node& shot, int& vanishStep) {
    if (vanishStep == 8) {
        shot.removeFromParent(true);
        return true;
    }
    shot.setOpacity(static_cast<uint8_t>(255 - 32 * vanishStep));
    ++vanishStep;
    return false;
}

// One frame of the fade-out: every third frame the opacity drops by 32; the
// frame after the eighth drop (22 frames after the fade began) the shot
// removes itself. The frame counter stands still once the last drop is made.
// Returns true when the shot has removed itself.
inline bool shotFadeFrame(eng::Node& shot, int& frameCount, int& vanishStep, int& vanishStart) {
    if (vanishStep == 0) vanishStart = frameCount;
    if (shotEvery(frameCount - vanishStart, 3) && shotFadeStep(shot, vanishStep)) return true;
    if (vanishStep != 8) ++frameCount;
    return false;
}

// The four corners of a rectangle lying along `angle` from `back` to `front`
// units ahead of (px, py), `halfWidth` to each side: 1 front right, 2 front
// left, 3 back left, 4 back right (counter-clockwise).
struct ShotCorners {
    float x[4], y[4];
};
ShotCorners shotRectCorners(float px, float py, float angle, float front, float back, float halfWidth);

// Turn with the limit governed by the sign of the turn rate (beams, markers):
// a rising angle is capped at base + range, a falling one floored there, so a
// range of 0 allows no turn at all.
inline void shotTurnBySpeed(float& angle, float angleSpeed, float baseAngle, float angleRange) {
    angle += angleSpeed;
    if (angleSpeed > 0 && angle > baseAngle + angleRange) angle = baseAngle + angleRange;
    if (angleSpeed < 0 && angle < baseAngle + angleRange) angle = baseAngle + angleRange;
}

// Orbit angle of the orbiting beams and their markers at frame t: starts at
// `start`, turns by `rate` a frame and is held at start + range once it passes
// it (a range of 9999 never stops).
inline float shotOrbitAngle(float start, float rate, float range, int t) {
    float c = start + rate * static_cast<float>(t);
    if (range == 9999.0f) return c;
    float stop = start + range;
    if (rate > 0 && c > stop) c = stop;
    if (rate < 0 && c < stop) c = stop;
    return c;
}

// Point on an orbit of `radius` at angle c round a centre that drifts at
// `drift` units a frame toward `driftAngle` (drift 0 for a fixed centre).
eng::Vec2 shotOrbitPoint(float cx, float cy, float radius, float c, float drift, float driftAngle, int t);
