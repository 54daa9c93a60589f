// The boss patterns of stage id 20: called once a frame by the boss phase
// driver from 120 frames after the phase start on. Each fight has its own
// file (stage10_boss*.cpp); this only picks the fight. The fifth fight is a
// pair whose two kinds share one body.
#include "enemies/enemy.h"
#include "patterns/stage10_kit.h"

void stage10::ringAround(PatternCall& c, const BulletRecord& model, float base, float step, int count, float r) {
    for (int k = 0; k < count; ++k) {
        BulletRecord rec = model;
        const float a = base + step * fl(k);
        c.placeAt(rec, r, a);
        rec.moveAngle = a;
        c.fire(rec);
    }
}

void Enemy::setBossBullet20() {
    PatternCall c(*this);
    switch (enemyType) {
    case kEnemyBossS10B1: stage10Boss1(c); break;
    case kEnemyBossS10B2: stage10Boss2(c); break;
    case kEnemyBossS10B3: stage10Boss3(c); break;
    case kEnemyBossS10B4: stage10Boss4(c); break;
    case kEnemyBossS10B5A:
    case kEnemyBossS10B5B: stage10Pair(c); break;
    case kEnemyBossS10B6: stage10Boss6(c); break;
    case kEnemyBossS10B7: stage10Boss7(c); break;
    default: break;
    }
}
