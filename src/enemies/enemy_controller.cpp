#include "enemies/enemy_controller.h"

void EnemyController::createEnemies(std::list<Enemy*>& /*enemyList*/) { ++frameCount; }
