#pragma once
// The stage-10 bodies, one file per fight, and the few idioms only this
// stage uses: its drifts, the ring of records set out round the boss and the
// two beats of a spread.
#include "patterns/pattern_kit.h"

void stage10Boss1(PatternCall& c);
void stage10Boss2(PatternCall& c);
void stage10Boss3(PatternCall& c);
void stage10Boss4(PatternCall& c);
// The fifth fight is a pair: both kinds run this body, told apart by their
// member number.
void stage10Pair(PatternCall& c);
void stage10Boss6(PatternCall& c);
void stage10Boss7(PatternCall& c);

namespace stage10 {

// The drifts of this stage; every one keeps the boss between 0.65 and 0.9
// of the height. 300 frames, 30 units: a 250-frame wait and a 50-frame move.
constexpr WanderRule kCentreWander{.period = 300, .moveFrames = 50, .step = 30, .xLow = 0.3, .xHigh = 0.7};
constexpr WanderRule kWideWander{.period = 300, .moveFrames = 50, .step = 30, .xLow = 0.2, .xHigh = 0.8};
// The same with 20-unit steps.
constexpr WanderRule kNarrowWander{.period = 300, .moveFrames = 50, .step = 20, .xLow = 0.3, .xHigh = 0.7};
// A long 600-frame drift: 500 frames still, 100 moving.
constexpr WanderRule kLongWander{.period = 600, .moveFrames = 100, .step = 30, .xLow = 0.3, .xHigh = 0.7};
// Quick drifts of 150 frames: a 100-frame wait and a 50-frame move.
constexpr WanderRule kQuickWander{.period = 150, .moveFrames = 50, .step = 30, .xLow = 0.3, .xHigh = 0.7};
constexpr WanderRule kQuickShortWander{.period = 150, .moveFrames = 50, .step = 20, .xLow = 0.3, .xHigh = 0.7};
// The slow glides: a short wait, then most of the period moving.
constexpr WanderRule kGlide300{.period = 300, .moveFrames = 250, .step = 30, .xLow = 0.3, .xHigh = 0.7};
constexpr WanderRule kGlide200{.period = 200, .moveFrames = 150, .step = 30, .xLow = 0.3, .xHigh = 0.7};
// Every 300 frames a 150-frame glide first, then as long a rest.
constexpr WanderRule kGlideThenRest{
    .period = 300, .moveFrames = 150, .step = 30, .xLow = 0.2, .xHigh = 0.8, .moveFirst = true, .waitFrames = 150};


// K records of the model round the boss: record k at direction
// base + step k, set out r units along it and flying along it.
void ringAround(PatternCall& c, const BulletRecord& model, float base, float step, int count, float r);

// The two beats of a spread: an even record is made at once and stands still
// a frame, an odd one is made a frame later, so the shots are made over two
// frames and set off together.
inline void alternateBeat(BulletRecord& r, int k) {
    r.waitFrames = static_cast<int16_t>(k % 2 == 0 ? 1 : 0);
    r.volleyWait = static_cast<int16_t>(k % 2 == 0 ? 0 : 1);
}

}  // namespace stage10
