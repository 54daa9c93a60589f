#pragma once
// The extra stage's boss: eighteen phases of one fight, in three files
// (phases 11 to 16, 17 to 22 and 23 to 28), and the drift most of them share.
#include "patterns/pattern_kit.h"

void stage21Boss1(PatternCall& c);

namespace stage21 {

// The drift of the wandering phases: every 300 frames a 250-frame rest and a
// 50-frame glide of 30 units, kept between 0.2 and 0.8 of the width and 0.65
// and 0.9 of the height.
constexpr WanderRule kWander{.period = 300, .moveFrames = 50, .step = 30, .xLow = 0.2, .xHigh = 0.8,
                             .yLow = 0.65, .yHigh = 0.9};

// -1 in odd cycles, +1 in even ones: the turning sense of a card whose
// counter word starts its first cycle at 1.
inline float cycleSense(const PatternCall& c, int counter) { return c.odd(counter) ? -1.0f : 1.0f; }

// The phase bodies, run once the level is known to be 11..14.
void phase11(PatternCall& c);
void phase12(PatternCall& c);
void phase13(PatternCall& c);
void phase14(PatternCall& c);
void phase15(PatternCall& c);
void phase16(PatternCall& c);
void phase17(PatternCall& c);
void phase18(PatternCall& c);
void phase19(PatternCall& c);
void phase20Moves(PatternCall& c);  // the movement and upper ring of phase 20, for every level
void phase20(PatternCall& c);
void phase21(PatternCall& c);
void phase22(PatternCall& c);
void phase23(PatternCall& c);
void phase24(PatternCall& c);
void phase25(PatternCall& c);
void phase26(PatternCall& c);
void phase27(PatternCall& c);
void phase28(PatternCall& c);

}  // namespace stage21
