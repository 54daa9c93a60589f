#pragma once
// The stage-4 bodies, one file per boss, and the few helpers they share.
#include "patterns/pattern_kit.h"

void stage04Boss1(PatternCall& c);
void stage04Boss2(PatternCall& c);
void stage04Boss3(PatternCall& c);
void stage04Boss4(PatternCall& c);
void stage04Boss5(PatternCall& c);
void stage04Boss6(PatternCall& c);
void stage04Boss7(PatternCall& c);

namespace stage04 {

// The stage's wander: a wait and an eased 30-unit move every period, kept
// inside x xLow..xHigh and y 0.65..0.9 of the field.
inline WanderRule wanderRule(int period = 300, double xLow = 0.2, double xHigh = 0.8) {
    WanderRule w;
    w.period = period;
    w.moveFrames = 50;
    w.step = 30;
    w.xLow = xLow;
    w.xHigh = xHigh;
    w.yLow = 0.65;
    w.yHigh = 0.9;
    return w;
}
// The middle of the field: x 0.3..0.7.
inline WanderRule wanderMiddle(int period = 300) { return wanderRule(period, 0.3, 0.7); }


// A bullet placed r units out from the boss along a, flying on along a.
inline BulletRecord outward(const PatternCall& c, int kind, float speed, float r, float a, int blend = 0) {
    BulletRecord b = singleShot(kind, speed, blend);
    c.placeAt(b, r, a);
    b.moveAngle = a;
    return b;
}

}  // namespace stage04
