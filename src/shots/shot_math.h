#pragma once
// Small arithmetic rules shared by every enemy shot, item and pattern. Patterns
// hand us cadences, divisors and huge values freely, so these never trap.
#include <cmath>
#include <cstdint>
#include <limits>

// Remainder for "every n frames" rules. A cadence of 0 gives the dividend back
// (so such a rule fires only at 0) and -1 gives 0 (fires every frame); any
// other n is the truncating remainder, negative for a negative dividend.
inline int shotRemainder(int a, int n) {
    if (n == 0) return a;
    if (n == -1) return 0;
    return a % n;
}

// True on the frames an "every n frames" rule fires.
inline bool shotEvery(int a, int n) { return shotRemainder(a, n) == 0; }

// Float to int toward zero, saturating: NaN gives 0, values beyond the int
// range give its nearest end.
inline int saturatingToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(v);
}

// One step of a tween of `span` spread over `frames` steps. A step count of 0
// would divide by zero: the value then keeps what it has and the step is
// skipped. Returns whether the value moved.
inline bool tweenStep(float& value, float span, int frames) {
    if (frames == 0) return false;
    value += span / static_cast<float>(frames);
    return true;
}

// The same guard for a plain quotient: `fallback` when the divisor is 0.
inline float guardedDivide(float num, float den, float fallback) {
    return den == 0.0f ? fallback : num / den;
}

// Angle in degrees from one point to another, in [0, 360), as the play scene
// measures it: single-precision atan2 times 57.29578.
inline float shotAngleTo(float x1, float y1, float x2, float y2) {
    float a = std::atan2(y2 - y1, x2 - x1) * 57.29578f;
    if (a < 0) a += 360.0f;
    return a;
}

// Which side of a whole number of degrees the angle from one point to another
// lies on, told without measuring it: 1 when it is at or beyond `degrees`
// (within [0, 360)), -1 when it falls short, 0 when it is within a hair
// (about 0.01 degree) of it or of the turn at 0 degrees, or the points are
// not apart by a finite distance. Past the hair the measured angle (its float
// error is below 0.0001 degree) is surely on the same side, so a caller that
// gets 0 measures, and one that gets 1 or -1 needs no atan2.
int shotAngleSide(float x1, float y1, float x2, float y2, int degrees);

// Which way a homing turn of at most `limit` degrees goes from heading
// `heading` toward the angle a from one point to another, told without atan2:
// with d = a - heading, less a turn when over 180, 1 when d > limit (it turns
// by +limit), -1 when d < -limit, and 0 when the turn reaches a itself or d is
// too near a bound, a near 0 degrees, or the points not apart (the caller
// then measures a). The float differences are bounded as they round.
int shotLimitedTurnSide(float x1, float y1, float x2, float y2, float heading, float limit);

// Drawing rotation of a sprite drawn pointing up that travels at `angle`.
inline float shotRotationFor(float angle) { return (360.0f - angle) + 90.0f; }
