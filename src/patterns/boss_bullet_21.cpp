// The boss patterns of the extra stage (stage id 21): one boss, eighteen
// phases. Called once a frame by the boss phase driver from 120 frames after
// the phase start on. The movement of a phase runs before the level is
// looked at, so a boss on an unknown level still drifts and fires nothing.
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "patterns/stage21_kit.h"

namespace {

using namespace stage21;

// The phases whose boss drifts with the shared wander.
bool wanders(int phase) {
    switch (phase) {
    case 11: case 13: case 15: case 17: case 18: case 21: case 23: case 25: case 26: return true;
    default: return false;
    }
}

}  // namespace

void stage21Boss1(PatternCall& c) {
    static constexpr PhaseBody kPhases[] = {phase11, phase12, phase13, phase14, phase15, phase16,
                                            phase17, phase18, phase19, phase20, phase21, phase22,
                                            phase23, phase24, phase25, phase26, phase27, phase28};
    const int phase = c.boss.bossPhase;
    if (phase < 11 || phase > 28) return;
    if (wanders(phase)) c.wander(kWander);
    if (phase == 20) phase20Moves(c);
    if (c.level() < 11 || c.level() > 14) return;
    runPhase(c, kPhases);
}

void Enemy::setBossBullet21() {
    PatternCall c(*this);
    if (enemyType == kEnemyBossExB1) stage21Boss1(c);
}
