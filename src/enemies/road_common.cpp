/*
 * Queues the curved entry of a swooping enemy and, frame by frame, fires its aimed fans.
 */
#include "enemies/road_scripts.h"
#include "play/sound_effect.h"

using namespace kit;

void swoopIn(Enemy& e) {
    wait(e, 1);
    if (e.scriptParam1 != 0 && e.scriptParam1 != 1) return;
    curve(e, e.moveAngle, 3, e.scriptParam1 == 1 ? 0.3f : -0.3f, 100);
    straight(e, e.moveAngle, 3, 3000);
}

void swoopFire(Enemy& e, int L, int kind0, int kindOther, float speed, int waysEasyNormal, int waysHardLunatic) {
    // Fires through 240 of each 300 frames; the step counts from age 0, so with step 9 the second
    // burst starts at 306.
    if (e.age % by(L, 18, 12, 9, 6) != 0 || e.age % 300 > 239) return;
    se(kSeShot2);
    auto c = bullet(e.scriptParam1 == 0 ? kind0 : kindOther);
    c.speed = speed;
    c.wayCount = static_cast<int16_t>(L < 2 ? waysEasyNormal : waysHardLunatic);
    c.waySpread = by(L, 50.0f, 50.0f, 40.0f, 30.0f);
    c.moveAngle = aim(e);
    push(e, c);
}
