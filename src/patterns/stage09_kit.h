#pragma once
// The stage-9 bodies, one file per boss, and the few idioms this stage's
// cards share: its wander variants, the staggered start of rings laid round
// the boss, and the angle between two points.
#include "patterns/pattern_kit.h"

void stage09Boss1(PatternCall& c);
void stage09Boss2(PatternCall& c);
void stage09Boss3(PatternCall& c);
void stage09Boss4(PatternCall& c);
void stage09Boss5(PatternCall& c);
void stage09Boss6(PatternCall& c);
void stage09Boss7(PatternCall& c);

namespace stage09 {

// The drifts of this stage. Every variant stays between 0.65 and 0.9 of the
// height; the centre bands keep the boss between 0.3 and 0.7 of the width,
// the wide ones between 0.2 and 0.8.
constexpr WanderRule kCentreWander{.period = 300, .moveFrames = 50, .step = 30, .xLow = 0.3, .xHigh = 0.7};
constexpr WanderRule kWideWander{.period = 300, .moveFrames = 50, .step = 30, .xLow = 0.2, .xHigh = 0.8};
constexpr WanderRule kQuickWideWander{.period = 200, .moveFrames = 50, .step = 30, .xLow = 0.2, .xHigh = 0.8};
constexpr WanderRule kBriskWander{.period = 240, .moveFrames = 40, .step = 30, .xLow = 0.3, .xHigh = 0.7};
// A short, slow step every 600 frames.
constexpr WanderRule kSlowWander{.period = 600, .moveFrames = 100, .step = 20, .xLow = 0.3, .xHigh = 0.7};
// A short, quick step every 600 frames after a 550-frame pause.
constexpr WanderRule kLongPauseWander{.period = 600, .moveFrames = 50, .step = 20, .xLow = 0.3, .xHigh = 0.7};


// Record i of a ring that appears over `layers` frames and sets off all at
// once: it shows i % layers frames late and waits the rest. With two layers
// the even records show at once and wait a frame, the odd ones a frame late.
template <class Record>
void stagger(Record& r, int i, int layers) {
    r.volleyWait = static_cast<int16_t>(i % layers);
    r.waitFrames = static_cast<int16_t>(layers - 1 - i % layers);
}

// A record `radius` units from her along a, flying outward along a.
template <class Record>
void fireOutward(PatternCall& c, Record r, float radius, float a) {
    c.placeAt(r, radius, a);
    r.moveAngle = a;
    c.fire(r);
}

// The direction from one point to another, as the play scene measures it.
float angleBetween(const PatternCall& c, float x1, float y1, float x2, float y2);

}  // namespace stage09
