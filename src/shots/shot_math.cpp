#include "shots/shot_math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The direction of each whole degree of a turn, in double.
struct DegreeDirections {
    std::array<double, 360> cos{}, sin{};
    DegreeDirections() {
        const double toRadians = std::acos(-1.0) / 180.0;
        for (int d = 0; d < 360; ++d) {
            cos[d] = std::cos(d * toRadians);
            sin[d] = std::sin(d * toRadians);
        }
    }
};
const DegreeDirections kDegrees;

// The sine of the hair: about 0.0115 degree.
constexpr double kHair = 2e-4;

// atan on [0, 1] as an odd polynomial, a least-squares fit within 2.4e-6
// degree of it.
constexpr double kAtan[] = {0.9999994366394098,   -0.3333010570831386,  0.19948496607101476,
                            -0.1391573486931811,  0.09656071901128407,  -0.056060507127893344,
                            0.021944665024856754, -0.004072746677286552};
// What the fit and the measured angle's float error can be off by, with a
// wide allowance, and the hair of the turn at 0 degrees, in degrees.
constexpr double kApproxError = 1e-3;
constexpr double kTurnHair = 0.01;

// The angle from one point to another in degrees in (-180, 180], from the same
// float differences atan2 gets; NaN for no distance or none finite.
double approxAngle(float x1, float y1, float x2, float y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double ax = std::fabs(dx), ay = std::fabs(dy);
    const double big = std::max(ax, ay);
    if (!(big > 0 && big < HUGE_VAL)) return NAN;
    const double t = std::min(ax, ay) / big, t2 = t * t;
    double p = kAtan[7];
    for (int i = 6; i >= 0; --i) p = p * t2 + kAtan[i];
    double a = p * t * (180.0 / 3.141592653589793);
    if (ay > ax) a = 90.0 - a;
    if (dx < 0) a = 180.0 - a;
    return dy < 0 ? -a : a;
}
}  // namespace

int shotAngleSide(float x1, float y1, float x2, float y2, int degrees) {
    // The same float differences the measured angle starts from.
    const double dx = x2 - x1, dy = y2 - y1;
    const double len2 = dx * dx + dy * dy;
    if (!(len2 > 0 && len2 < HUGE_VAL)) return 0;
    if (degrees <= 0) return 1;
    if (degrees > 360) return -1;
    if (degrees == 360) return 0;  // only a rounded-up full turn reaches it
    const double hair2 = kHair * kHair * len2;
    // Off the turn at 0 degrees: which half the direction is in is certain.
    if (dy * dy <= hair2) return 0;
    // Off `degrees` itself: which side of that direction it points to is certain.
    const double cross = kDegrees.cos[degrees] * dy - kDegrees.sin[degrees] * dx;
    if (cross * cross <= hair2) return 0;
    // Short of `degrees` is the arc from 0 up to it: above the x axis and
    // clockwise of `degrees` for an arc of half a turn or less, either one
    // for a longer arc.
    const bool upper = dy > 0, clockwise = cross < 0;
    const bool shortOf = degrees <= 180 ? upper && clockwise : upper || clockwise;
    return shortOf ? -1 : 1;
}

int shotLimitedTurnSide(float x1, float y1, float x2, float y2, float heading, float limit) {
    double a = approxAngle(x1, y1, x2, y2);
    if (a < 0) a += 360.0;
    // Off the turn at 0 degrees, where the measured angle may be 0 or 360.
    if (!(a > kTurnHair && a < 360.0 - kTurnHair)) return 0;
    const double h = heading, m = limit;
    // a - heading and the turn taken off it each round to within 2^-24 of
    // their size, both below 720 + |heading|.
    const double e = kApproxError + (720.0 + std::fabs(h)) * 0x1p-23;
    double d = a - h;
    if (!(std::fabs(d - 180.0) > e)) return 0;
    if (d > 180.0) d -= 360.0;
    if (!(std::fabs(d - m) > e && std::fabs(d + m) > e)) return 0;
    if (d > m) return 1;
    if (d < -m) return -1;
    return 0;
}
