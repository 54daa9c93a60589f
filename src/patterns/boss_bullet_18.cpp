// The boss patterns of stage id 18: called once a frame by the boss phase
// driver from 120 frames after the phase start on. Each boss has its own
// file (stage08_*.cpp); this only picks the boss. The two sisters of the
// fourth fight run the same bodies and tell themselves apart by patternId.
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "patterns/stage08_kit.h"

void Enemy::setBossBullet18() {
    PatternCall c(*this);
    switch (enemyType) {
    case kEnemyBossS08B1: stage08Boss1(c); break;
    case kEnemyBossS08B2: stage08Boss2(c); break;
    case kEnemyBossS08B3: stage08Boss3(c); break;
    case kEnemyBossS08B4A:
    case kEnemyBossS08B4B: stage08Sisters(c); break;
    case kEnemyBossS08B5: stage08Boss5(c); break;
    case kEnemyBossS08B6: stage08Boss6(c); break;
    case kEnemyBossS08B7: stage08Boss7(c); break;
    default: break;
    }
}
