// The boss patterns of stage id 12: called once a frame by the boss phase
// driver from 120 frames after the phase start on. Each boss has its own
// file (stage02_boss*.cpp); this only picks the boss.
#include "enemies/enemy.h"
#include "patterns/stage02_kit.h"

void Enemy::setBossBullet12() {
    PatternCall c(*this);
    switch (enemyType) {
    case kEnemyBossS02B1: stage02Boss1(c); break;
    case kEnemyBossS02B2: stage02Boss2(c); break;
    case kEnemyBossS02B3: stage02Boss3(c); break;
    // The three sisters share one body and tell themselves apart by patternId.
    case kEnemyBossS02B4A:
    case kEnemyBossS02B4B:
    case kEnemyBossS02B4C: stage02Boss4(c); break;
    case kEnemyBossS02B5: stage02Boss5(c); break;
    case kEnemyBossS02B6: stage02Boss6(c); break;
    case kEnemyBossS02B7: stage02Boss7(c); break;
    case kEnemyBossS02B8: stage02Boss8(c); break;
    default: break;
    }
}
