// The character-dependent spell cards of one stage-1 boss.
#include "enemies/enemy.h"

void Enemy::setBossBulletWenlo() {}
