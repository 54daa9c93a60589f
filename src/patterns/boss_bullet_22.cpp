// The boss patterns of stage id 22, the phantasm: called once a frame by the
// boss phase driver from 120 frames after the phase start on. The first boss
// has eighteen cards, the second one card; each has its own file
// (stage22_boss*.cpp). The second boss's charge-up and entry belong to the
// stage script, not to her card.
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "patterns/stage22_kit.h"

void Enemy::setBossBullet22() {
    PatternCall c(*this);
    switch (enemyType) {
    case kEnemyBossPhB1: stage22Boss1(c); break;
    case kEnemyBossPhB2: stage22Boss2(c); break;
    default: break;
    }
}
