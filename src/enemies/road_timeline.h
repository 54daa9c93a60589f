#pragma once
// The roads of the extra and phantasm stages: waves of ordinary enemies queued
// on the stage clock before the first boss.
#include <list>

#include "enemies/enemy_controller.h"

enum class RoadEvent {
    kNothing,  // an ordinary clock value
    kWave,     // records were queued
    kTitle,    // the stage title is due
    kEnd,      // the road is over
};

// What the road of the stage (21 or 22) does at the clock value; the wave
// records are appended to the list in the order they spawn.
RoadEvent roadTimeline(int stage, int clock, std::list<CreateEnemyCommand>& out);

// The clock value at which the road of the stage ends (0 for a stage without).
int roadEndClock(int stage);
