#pragma once
// What the road enemies of both stages share.
#include "enemies/stage_script_kit.h"

// The swoop of the first waves: members 0 and 1 curve in from their side and
// fly on straight; another member stands.
void swoopIn(Enemy& e);
// The swoop's aimed fans (every 18, 12, 9 or 6 frames, silent for the last 60
// frames of every 300): member 0 in the first kind, the others in the second.
void swoopFire(Enemy& e, int L, int kind0, int kindOther, float speed, int waysEasyNormal, int waysHardLunatic);
