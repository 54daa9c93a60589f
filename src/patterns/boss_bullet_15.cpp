// The boss patterns of stage id 15: called once a frame by the boss phase
// driver from 120 frames after the phase start on. Each boss has its own
// file (stage05_boss*.cpp); this only picks the boss. The kinds are not in
// the order the bosses come: the fifth boss is kind 49.
#include "enemies/enemy.h"
#include "patterns/stage05_kit.h"

void Enemy::setBossBullet15() {
    PatternCall c(*this);
    switch (enemyType) {
    case kEnemyBossS05B1: stage05Boss1(c); break;
    case kEnemyBossS05B2: stage05Boss2(c); break;
    case kEnemyBossS05B3: stage05Boss3(c); break;
    case kEnemyBossS05B4: stage05Boss4(c); break;
    case kEnemyBossS05B5: stage05Boss5(c); break;
    case kEnemyBossS05B6: stage05Boss6(c); break;
    case kEnemyBossS05B7: stage05Boss7(c); break;
    default: break;
    }
}
