// Kind 0: ordinary enemies and familiars. Every one runs the same frame (a
// fade-in from double size, then its script by pattern id); an id without a
// script stands and never fires.
#include <algorithm>

#include "enemies/stage_script_kit.h"

void Enemy01::update2() {
    if (age == 0) {
        moveCommandList.clear();
        eOldPoint = getPosition();
    }
    if (patternId == 1957) {
        // Grows out of nothing while it winds out from its centre.
        const int w = bulletVariable[11].i;
        if (w <= 70) setScale(std::min(0.015f * static_cast<float>(w), 1.0f));
    } else if (age <= 14) {
        setScale(2.0f - static_cast<float>(age) / 14.0f);
        setOpacity(static_cast<uint8_t>(115 + 10 * age));
    }
    if (!finishSetFlg) {
        if (Enemy01Script run = findEnemy01Script(patternId)) run(*this);
    }
    ++phaseFrame;
}
