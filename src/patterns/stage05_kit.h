#pragma once
// The stage-5 bodies, one file per boss, and the few helpers they share.
#include "patterns/pattern_kit.h"
#include "play/game_layer.h"

void stage05Boss1(PatternCall& c);
void stage05Boss2(PatternCall& c);
void stage05Boss3(PatternCall& c);
void stage05Boss4(PatternCall& c);
void stage05Boss5(PatternCall& c);
void stage05Boss6(PatternCall& c);
void stage05Boss7(PatternCall& c);

// A wander of this stage with every number given: a wait of `wait` frames and
// an eased move of `step` units over `move` frames, every `period` frames,
// pushed back inside x xLow..xHigh and y yLow..yHigh of the field.
constexpr WanderRule roam(int period, int wait, int move, float step, double xLow, double xHigh,
                          double yLow = 0.65, double yHigh = 0.9) {
    WanderRule w;
    w.period = period;
    w.moveFrames = move;
    w.step = step;
    w.xLow = xLow;
    w.xHigh = xHigh;
    w.yLow = yLow;
    w.yHigh = yHigh;
    w.waitFrames = wait;
    return w;
}


// A charge effect at a point of the screen other than the boss.
inline void chargeEffectAt(PatternCall& c, eng::Vec2 at, int type, int a, int b, float f1, float f2) {
    if (c.game) c.game->BossChargeEffect(at, type, a, b, f1, f2);
}


