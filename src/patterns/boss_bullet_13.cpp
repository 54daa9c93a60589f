// The boss patterns of stage id 13: called once a frame by the boss phase
// driver from 120 frames after the phase start on. Each boss has its own
// file (stage03_boss*.cpp); this only picks the boss.
#include "enemies/enemy.h"
#include "patterns/stage03_kit.h"

void Enemy::setBossBullet13() {
    PatternCall c(*this);
    switch (enemyType) {
    case kEnemyBossS03B1: stage03Boss1(c); break;
    case kEnemyBossS03B2: stage03Boss2(c); break;
    case kEnemyBossS03B3: stage03Boss3(c); break;
    // The fourth fight depends on the player's character group.
    case kEnemyBossS03B4A: stage03Boss4Even(c); break;
    case kEnemyBossS03B4B: stage03Boss4Odd(c); break;
    case kEnemyBossS03B5: stage03Boss5(c); break;
    case kEnemyBossS03B6: stage03Boss6(c); break;
    case kEnemyBossS03B7: stage03Boss7(c); break;
    case kEnemyBossS03B8: stage03Boss8(c); break;
    default: break;
    }
}
