#pragma once
// The stage-6 bodies, one file per boss, and the few idioms only this stage
// uses: its wander variants and the rice laser of its laser boss (the
// tenth-step jitter and the "boon" sound are in the shared kit).
#include "patterns/pattern_kit.h"

void stage06Boss1(PatternCall& c);
void stage06Boss2(PatternCall& c);
void stage06Boss3(PatternCall& c);
void stage06Boss4(PatternCall& c);
void stage06Boss5(PatternCall& c);
void stage06Boss6(PatternCall& c);
void stage06Boss7(PatternCall& c);

namespace stage06 {

// The drifts of this stage. The centre band keeps the boss between 0.3 and
// 0.7 of the width, the wide band between 0.2 and 0.8; every variant stays
// between 0.65 and 0.9 of the height.
constexpr WanderRule kCentreWander{.period = 300, .step = 30, .xLow = 0.3, .xHigh = 0.7};
constexpr WanderRule kWideWander{.period = 300, .step = 30, .xLow = 0.2, .xHigh = 0.8};
constexpr WanderRule kQuickWander{.period = 200, .step = 30, .xLow = 0.3, .xHigh = 0.7};
constexpr WanderRule kQuickWideWander{.period = 200, .step = 30, .xLow = 0.2, .xHigh = 0.8};
constexpr WanderRule kQuickShortWander{.period = 200, .step = 20, .xLow = 0.3, .xHigh = 0.7};
// Waits 250 frames every 200, so its moves fall further behind the clock.
constexpr WanderRule kOverlappingWander{.period = 200, .step = 30, .xLow = 0.3, .xHigh = 0.7, .waitFrames = 250};
constexpr WanderRule kBriskWander{.period = 100, .step = 30, .xLow = 0.3, .xHigh = 0.7};
constexpr WanderRule kLongWaitWander{.period = 600, .step = 30, .xLow = 0.3, .xHigh = 0.7};

// The tenth steps and the direct "boon" are the kit's (tenthsOf, tenthsUpTo,
// boon).

// The stage's rice laser at the given colour, speed and grown length.
LaserRecord riceLaser(int laserType, float speed, float lengthTarget);

}  // namespace stage06
