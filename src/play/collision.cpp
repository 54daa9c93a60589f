// The collision pass between the ship, its shots and bombs and the enemies
// and their shots; it comes with the enemy shots.
#include "play/game_layer.h"

void GameLayer::checkCollision() {}
