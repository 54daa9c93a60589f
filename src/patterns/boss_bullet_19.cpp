// The boss patterns of stage id 19: called once a frame by the boss phase
// driver from 120 frames after the phase start on. Each boss has its own
// file (stage09_boss*.cpp); this only picks the boss. The sixth and seventh
// fights run against their kind numbers: kind 78 is the sixth boss, 77 the
// seventh.
#include "enemies/enemy.h"
#include "patterns/stage09_kit.h"
#include "play/game_layer.h"

float stage09::angleBetween(const PatternCall& c, float x1, float y1, float x2, float y2) {
    return c.game ? c.game->getAngleToPoint(x1, y1, x2, y2) : 0.0f;
}

void Enemy::setBossBullet19() {
    PatternCall c(*this);
    switch (enemyType) {
    case kEnemyBossS09B1: stage09Boss1(c); break;
    case kEnemyBossS09B2: stage09Boss2(c); break;
    case kEnemyBossS09B3: stage09Boss3(c); break;
    case kEnemyBossS09B4: stage09Boss4(c); break;
    case kEnemyBossS09B5: stage09Boss5(c); break;
    case kEnemyBossS09B6: stage09Boss6(c); break;
    case kEnemyBossS09B7: stage09Boss7(c); break;
    default: break;
    }
}
