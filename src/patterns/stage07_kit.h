#pragma once
// The stage-7 bodies, one file per boss, and the few helpers they share.
#include "patterns/pattern_kit.h"

void stage07Boss1(PatternCall& c);
void stage07Boss2(PatternCall& c);
void stage07Boss3(PatternCall& c);
void stage07Boss4(PatternCall& c);
void stage07Boss5(PatternCall& c);
void stage07Boss6(PatternCall& c);
void stage07Boss7(PatternCall& c);

namespace stage07 {

// The stage's wander: every period a wait, then an eased 30-unit move of
// moveFrames, kept inside x 0.2..0.8 and y 0.65..0.9 of the field.
inline WanderRule wanderRule(int period, int moveFrames) {
    WanderRule w;
    w.period = period;
    w.moveFrames = moveFrames;
    w.step = 30;
    w.xLow = 0.2;
    w.xHigh = 0.8;
    w.yLow = 0.65;
    w.yHigh = 0.9;
    return w;
}


// A record placed r units out from the boss along a and flying along a.
// Points around the boss keep the executor's rule that an x or y of exactly
// -1 is the boss's own: that can only happen for a point pushed one unit off
// the left or bottom edge (the third boss's kunai around a boss near the
// left edge); the stage keeps it.
inline BulletRecord outward(const PatternCall& c, BulletRecord r, float radius, float a) {
    c.placeAt(r, radius, a);
    r.moveAngle = a;
    return r;
}

// True when (px, py) lies more than 30 units from the ship: records that
// would start on the ship are left out.
inline bool clearOfShip(eng::Vec2 ship, float px, float py) { return shipDistance2(ship, px, py) > 900.0f; }

}  // namespace stage07
