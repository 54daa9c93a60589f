// The boss patterns of stage id 17: called once a frame by the boss phase
// driver from 120 frames after the phase start on. Each boss has its own
// file (stage07_boss*.cpp); this only picks the boss.
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "patterns/stage07_kit.h"

void Enemy::setBossBullet17() {
    PatternCall c(*this);
    switch (enemyType) {
    case kEnemyBossS07B1: stage07Boss1(c); break;
    case kEnemyBossS07B2: stage07Boss2(c); break;
    case kEnemyBossS07B3: stage07Boss3(c); break;
    case kEnemyBossS07B4: stage07Boss4(c); break;
    case kEnemyBossS07B5: stage07Boss5(c); break;
    case kEnemyBossS07B6: stage07Boss6(c); break;
    case kEnemyBossS07B7: stage07Boss7(c); break;
    default: break;
    }
}
