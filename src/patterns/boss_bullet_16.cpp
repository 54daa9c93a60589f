// The boss patterns of stage id 16: called once a frame by the boss phase
// driver from 120 frames after the phase start on. Each boss has its own
// file (stage06_boss*.cpp); this only picks the boss. The fifth and sixth
// fights run against their kind numbers: kind 56 is the fifth boss, 54 the
// sixth.
#include "enemies/enemy.h"
#include "patterns/stage06_kit.h"

LaserRecord stage06::riceLaser(int laserType, float speed, float lengthTarget) {
    LaserRecord r = kit::riceLaser(laserType);
    r.speed = speed;
    r.lengthTarget = lengthTarget;
    return r;
}

void Enemy::setBossBullet16() {
    PatternCall c(*this);
    switch (enemyType) {
    case kEnemyBossS06B1: stage06Boss1(c); break;
    case kEnemyBossS06B2: stage06Boss2(c); break;
    case kEnemyBossS06B3: stage06Boss3(c); break;
    case kEnemyBossS06B4: stage06Boss4(c); break;
    case kEnemyBossS06B5: stage06Boss5(c); break;
    case kEnemyBossS06B6: stage06Boss6(c); break;
    case kEnemyBossS06B7: stage06Boss7(c); break;
    default: break;
    }
}
