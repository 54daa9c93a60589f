#pragma once
// The stage-8 bodies, one file per boss (the sisters share one), and the few
// helpers they share.
#include "patterns/pattern_kit.h"

void stage08Boss1(PatternCall& c);
void stage08Boss2(PatternCall& c);
void stage08Boss3(PatternCall& c);
void stage08Sisters(PatternCall& c);
void stage08Boss5(PatternCall& c);
void stage08Boss6(PatternCall& c);
void stage08Boss7(PatternCall& c);

namespace stage08 {

// The stage's wanders: a wait, then an eased move in a random direction,
// kept inside x xLow..xHigh and y 0.65..0.9 of the field.
inline WanderRule wanderRule(int period, int moveFrames, float step, double xLow, double xHigh) {
    WanderRule w;
    w.period = period;
    w.moveFrames = moveFrames;
    w.step = step;
    w.xLow = xLow;
    w.xHigh = xHigh;
    w.yLow = 0.65;
    w.yHigh = 0.9;
    return w;
}
inline WanderRule standardWander() { return wanderRule(300, 50, 30, 0.3, 0.7); }
inline WanderRule wideWander() { return wanderRule(300, 50, 30, 0.2, 0.8); }
inline WanderRule quickWander() { return wanderRule(200, 50, 30, 0.3, 0.7); }
inline WanderRule slowWander() { return wanderRule(600, 100, 30, 0.3, 0.7); }
inline WanderRule shortStepWander() { return wanderRule(300, 50, 20, 0.3, 0.7); }

// base + 0.1 x random(0, top): the random speeds and speed limits of the stage.
inline float tenths(float base, int top) { return randomStep(base, 0.1f, 0, top); }

// Bullets of a ring that start moving together: the even ones are made at
// once and rest a frame, the odd ones are made a frame later.
inline void pairedStart(BulletRecord& b, int i) {
    b.waitFrames = static_cast<int16_t>(1 - i % 2);
    b.volleyWait = static_cast<int16_t>(i % 2);
}

// The angles 0, step, 2 step, ... below 360 of a ring laid out by hand.
template <class Body>
void aroundRing(float step, Body body) {
    for (float k = 0; k < 360.0f; k += step) body(k);
}

}  // namespace stage08
