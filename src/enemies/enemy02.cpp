// Kind 1. Of its patterns only the short spinning flight is scripted so far;
// the others stand and never fire.
#include "enemies/stage_script_kit.h"

using namespace kit;

void Enemy02::update2() {
    appear(*this);
    if (finishSetFlg) return;
    if (patternId == 1201) {
        // Spins off along its given direction and is gone after 75 frames.
        spin(*this, -2);
        if (age == 0) {
            straight(*this, f(scriptParam1), 2, 70);
            wait(*this, 3000);
        }
        if (age == 75) vanish(*this);
    }
}
