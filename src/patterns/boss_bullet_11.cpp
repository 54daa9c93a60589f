// The boss patterns of stage id 11: called once a frame by the boss phase
// driver from 120 frames after the phase start on. Each boss has its own
// file (stage01_boss*.cpp); this only picks the boss.
#include "enemies/enemy.h"
#include "patterns/pattern_kit.h"

void Enemy::setBossBullet11() {
    // The fourth boss's spell cards depend on the player's character.
    if (enemyType == kEnemyBossS01B4 && (bossPhase == 12 || bossPhase == 14 || bossPhase == 15)) {
        setBossBulletWenlo();
        return;
    }
    PatternCall c(*this);
    switch (enemyType) {
    case kEnemyBossS01B1: stage01Boss1(c); break;
    case kEnemyBossS01B2: stage01Boss2(c); break;
    case kEnemyBossS01B3: stage01Boss3(c); break;
    case kEnemyBossS01B4: stage01Boss4(c); break;
    case kEnemyBossS01B5: stage01Boss5(c); break;
    case kEnemyBossS01B6: stage01Boss6(c); break;
    case kEnemyBossS01B7: stage01Boss7(c); break;
    default: break;
    }
}
