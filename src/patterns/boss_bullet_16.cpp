// The boss patterns of stage id 16: called once a frame by the boss phase
// driver from 120 frames after the phase start on. Filled stage by stage.
#include "enemies/enemy.h"

void Enemy::setBossBullet16() {}
