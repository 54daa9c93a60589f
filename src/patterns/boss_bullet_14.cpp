// The boss patterns of stage id 14: called once a frame by the boss phase
// driver from 120 frames after the phase start on. Each boss has its own
// file (stage04_boss*.cpp); this only picks the boss.
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "patterns/stage04_kit.h"

void Enemy::setBossBullet14() {
    PatternCall c(*this);
    switch (enemyType) {
    case kEnemyBossS04B1: stage04Boss1(c); break;
    case kEnemyBossS04B2: stage04Boss2(c); break;
    case kEnemyBossS04B3: stage04Boss3(c); break;
    case kEnemyBossS04B4: stage04Boss4(c); break;
    case kEnemyBossS04B5: stage04Boss5(c); break;
    case kEnemyBossS04B6: stage04Boss6(c); break;
    case kEnemyBossS04B7: stage04Boss7(c); break;
    default: break;
    }
}
