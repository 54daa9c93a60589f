// Stage backgrounds and the spell-card overlays; they come with the
// background code.
#include "play/game_layer.h"

void GameLayer::setBackground() {}
void GameLayer::createBackGround() {}
void GameLayer::resetBackGround() {}
void GameLayer::updateImage() {}
