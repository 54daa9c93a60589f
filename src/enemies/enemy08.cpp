// Kind 7: a slowly turning wheel that charges the ship every 400 frames and,
// between charges, throws out paired star rings.
#include "enemies/kind_script_helpers.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

void Enemy08::update2() {
    appear(*this);
    spin(*this, -0.25f);  // it keeps turning while it dies
    if (finishSetFlg || patternId != 3101) return;
    if (age % 400 == 0) {
        plainSe(playfiles::Sound::Boon);
        moveWithAngleSpeed(aim(*this), 2, 0, 400, 1, 0, 0, 0);
    }
    const int L = level(*this);
    if (L < 0 || !every(age % 400, 250, by(L, 280, 296, 312, 340), 8)) return;
    plainSe(playfiles::Sound::Kugiri1);
    const int n = by(L, 9, 12, 15, 18), v = word(*this, 0)++;
    const struct {
        int kind, turn;
        float speedLimit;
    } rings[] = {{kEnemyBulletMidStarBlue, 13, 0.4f}, {kEnemyBulletMidStarCyan, 11, 0.7f}};
    for (const auto& ring : rings) {
        const int r0 = r(0, 359);
        for (int k = 0; k < n; ++k) {
            const int a = k * 360 / n;
            auto c = bullet(ring.kind);
            c.blend = 1;
            at(c, out(getPosition(), 60, f(a + ring.turn * v)));
            c.moveAngle = f(a + r0);
            c.speed = 2.8f;
            c.accel = -0.02f;
            c.speedLimit = ring.speedLimit;
            push(*this, c);
        }
    }
}
