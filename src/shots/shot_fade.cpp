/*
 * Turns angles and distances into field points: the hit rectangle's corners and a spot on a
 * drifting orbit.
 */
#include "shots/shot_fade.h"

#include "app/my_math_util.h"

// At angle 0 from (0, 0) with front 10, back 2 and w 3 the corners are (10, -3), (10, 3), (2, 3),
// (2, -3).
ShotCorners shotRectCorners(float px, float py, float a, float front, float back, float w) {
    float c = MyMathUtil::cos(a), s = MyMathUtil::sin(a);
    ShotCorners r;
    r.x[0] = px + front * c + w * s;
    r.y[0] = py + front * s - w * c;
    r.x[1] = px + front * c - w * s;
    r.y[1] = py + front * s + w * c;
    r.x[2] = px + back * c - w * s;
    r.y[2] = py + back * s + w * c;
    r.x[3] = px + back * c + w * s;
    r.y[3] = py + back * s - w * c;
    return r;
}

eng::Vec2 shotOrbitPoint(float cx, float cy, float radius, float c, float drift, float driftAngle, int t) {
    float run = drift * static_cast<float>(t);
    return {cx + run * MyMathUtil::cos(driftAngle) + radius * MyMathUtil::cos(c),
            cy + run * MyMathUtil::sin(driftAngle) + radius * MyMathUtil::sin(c)};
}
