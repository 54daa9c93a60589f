// Clearing and counting the objects on the field; these come with the enemy
// shots and items.
#include "play/game_layer.h"

void GameLayer::bulletAllItemClose() {}
void GameLayer::bulletAllClear() {}
void GameLayer::bulletAllClearOnlyFalse() {}
void GameLayer::laserAllClear() {}
void GameLayer::beamAllClear() {}
void GameLayer::EnemyAllClear() {}
void GameLayer::BossAllClear() {}
bool GameLayer::EnemySerchNum(int /*n*/) { return false; }
