#pragma once
// The steps that open the frame of every enemy shot and item.
#include "engine/base/types.h"
#include "engine/scene/node.h"
#include "shots/shot_motion.h"

// Counts the off-screen delay down and, when the test is due and the shot is
// outside the field (margins of `times` its frame size), removes it. True
// when the shot has removed itself.
inline bool shotRemovedOffField(eng::Node& shot, int& outCheckDelay, eng::Size win, float times) {
    if (!shotOutCheckDue(outCheckDelay) || !shotOutside(shot.getPosition(), shot.getContentSize(), win, times))
        return false;
    shot.removeFromParent(true);
    return true;
}
