#pragma once
// The phantasm bodies: the first boss's eighteen cards (phases 11 to 20 in
// stage22_boss1.cpp, 21 to 28 in stage22_boss1_late.cpp) and the second boss's
// single card of five life steps (stage22_boss2.cpp).
#include "patterns/pattern_kit.h"

void stage22Boss1(PatternCall& c);
void stage22Boss2(PatternCall& c);

namespace stage22 {

// The first boss's drift on her ordinary attacks and on phase 20.
constexpr WanderRule kWander{.period = 300, .moveFrames = 50, .step = 30, .xLow = 0.2, .xHigh = 0.8, .yLow = 0.65,
                             .yHigh = 0.9};

// Phases 21 to 28 of the first boss.
void phase21(PatternCall& c);
void phase22(PatternCall& c);
void phase23(PatternCall& c);
void phase24(PatternCall& c);
void phase25(PatternCall& c);
void phase26(PatternCall& c);
void phase27(PatternCall& c);
void phase28(PatternCall& c);


// The second boss's life steps. A step is entered only from the step just
// above it: when her life falls past a whole step between two frames (say
// from above 0.85 straight to 0.5), the skipped step's entry never runs, and
// neither does any later one, since the marker stays behind; the screen is
// not cleared and the lower step's body plays on the running clock. The
// game keeps this as it is.
inline bool entersLifeStep(int marker, int step) { return step >= 1 && step <= 4 && marker == step - 1; }
// The step for a life ratio: 0 above 0.85, 1 above 0.7, 2 above 0.55, 3
// above 0.4, else 4.
int lifeStepOf(float ratio);

}  // namespace stage22
