// Kind 3: a large round shooter, picked by pattern id.
#include "enemies/kind_script_helpers.h"
#include "shots/enemy_bullet_kind.h"

using namespace kit;

namespace {

// Sinks down the screen throwing a talisman into each eighth of the circle.
void talismanSink(Enemy& e) {
    if (e.age == 0) straight(e, 270, 2, 1000);
    if (!lunatic(e) || !every(e.age, 2, e.age, 60)) return;
    plainSe(playfiles::Sound::Jingle);
    for (int j = 0; j < 8; ++j) {
        auto c = bullet(kEnemyBulletTalismanRed);
        c.moveAngle = f(45 * j + r(0, 44));
        c.speed = 1.2f;
        push(e, c);
    }
}

// Rises into place, then a slowly curling star ring every second.
void starRings(Enemy& e) {
    if (e.age == 0) {
        ease(e, 0, 280, 200);
        wait(e, 10000);
    }
    if (level(e) < 0 || e.age < 210 || e.age % 60 != 0) return;
    if (e.patternId == 8109) plainSe(playfiles::Sound::Jingle);
    const int r0 = r(0, 359);
    for (int k = 0; k < 20; ++k) {
        const float d = f(r0 + 18 * k);
        auto c = bullet(kEnemyBulletMidStarRed);
        c.blend = 1;
        at(c, out(e.getPosition(), 70, d));
        c.moveAngle = d;
        c.speed = 1;
        c.angleSpeed = 0.25f;
        c.angleRange = 360;
        push(e, c);
    }
}

// Lunges at the ship now and then, shedding five red balls every ten frames.
void lunger(Enemy& e) {
    if (e.age % 260 == 0) {
        const float d = aim(e);
        ease(e, 200 * cosd(d), 200 * sind(d), 200);
        wait(e, 60);
    }
    if (level(e) < 0 || e.age % 10 != 0) return;
    for (int j = 0; j < 5; ++j) {
        const float d = f(72 * j + r(0, 71));
        auto c = bullet(kEnemyBulletSmallBallRed);
        c.blend = 1;
        at(c, out(e.getPosition(), 80, d));
        c.moveAngle = d;
        c.speed = 0.6f;
        push(e, c);
    }
}

}  // namespace

void Enemy04::update2() {
    appear(*this);
    if (finishSetFlg) return;
    switch (patternId) {
        case 2602: case 2603: talismanSink(*this); break;
        case 8109: case 8110: starRings(*this); break;
        case 8301: lunger(*this); break;
        default: break;
    }
}
