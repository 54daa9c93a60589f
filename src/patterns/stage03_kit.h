#pragma once
// The stage-3 bodies, one file per boss, and what they share.
#include "patterns/pattern_kit.h"

void stage03Boss1(PatternCall& c);
void stage03Boss2(PatternCall& c);
void stage03Boss3(PatternCall& c);
void stage03Boss4Even(PatternCall& c);
void stage03Boss4Odd(PatternCall& c);
void stage03Boss5(PatternCall& c);
void stage03Boss6(PatternCall& c);
void stage03Boss7(PatternCall& c);
void stage03Boss8(PatternCall& c);

// The stage-3 wander: a 30-unit step inside x 0.2 .. 0.8 and y 0.65 .. 0.9 of
// the field; the period, the wait before the move and the move's length vary
// by boss.
inline WanderRule stage03Wander(int period = 300, int waitFrames = 250, int moveFrames = 50) {
    WanderRule w;
    w.period = period;
    w.moveFrames = moveFrames;
    w.step = 30;
    w.xLow = 0.2;
    w.xHigh = 0.8;
    w.yLow = 0.65;
    w.yHigh = 0.9;
    w.waitFrames = waitFrames;
    return w;
}


// A ring at a random heading (its one draw), fired `volleys` times,
// `interval` + 1 frames apart, each volley `speedStep` faster.
inline BulletRecord randomRing(int kind, float speed, int ways, int volleys = 1, int interval = 0,
                               float speedStep = 0) {
    BulletRecord r = ringShot(kind, speed, ways);
    r.moveAngle = randomAngle();
    r.volleyCount = static_cast<int16_t>(volleys);
    r.volleyInterval = static_cast<int16_t>(interval);
    r.volleySpeedStep = speedStep;
    return r;
}
