// Kind 4: flies off past the player firing arrow fans that turn 22 degrees
// from one volley to the next.
#include "enemies/stage_script_kit.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

void Enemy05::update2() {
    appear(*this);
    if (finishSetFlg || patternId < 9901 || patternId > 9903) return;
    if (age == 0) straight(*this, aim(*this) + (patternId == 9901 ? -30.0f : 30.0f), 2, 1000);
    const int L = level(*this);
    if (L < 0 || age % by(L, 36, 24, 21, 18) != 0) return;
    auto c = bullet(kEnemyBulletArrowCyan);
    c.blend = 1;
    c.speed = 2;
    c.accel = -0.02f;
    c.speedLimit = by(L, 0.4f, 0.5f, 0.6f, 0.7f);
    c.wayCount = static_cast<int16_t>(3 + L);
    c.waySpread = by(L, 120.0f, 90.0f, 72.0f, 60.0f);
    c.moveAngle = f(22 * word(*this, 0)++);
    push(*this, c);
}
