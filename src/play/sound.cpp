// Numbered sound effects and the stage music; they come with the audio tables.
#include "play/game_layer.h"

void GameLayer::ExeSoundEffect(int /*id*/) {}
void GameLayer::setGameBGM(int /*stage*/, int /*boss*/) {}
