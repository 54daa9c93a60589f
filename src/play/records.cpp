// Play records kept in the store, and the spell-card capture bonus; they come
// with the records code.
#include "play/game_layer.h"

void GameLayer::setSpellBonus() {}
void GameLayer::savePlayCount() {}
void GameLayer::saveBossRetryCount() {}
void GameLayer::saveBossRushRetryCount() {}
void GameLayer::saveSpellRetryCount() {}
void GameLayer::saveSpellHighScore(int /*value*/) {}
void GameLayer::saveBossHighScore(int /*value*/) {}
void GameLayer::saveBossGetCount() {}
void GameLayer::saveGameHighScore() {}
void GameLayer::saveLowPlayTime() {}
void GameLayer::saveHitCount() {}
void GameLayer::saveLowHitCount() {}
void GameLayer::saveBombUseCount() {}
void GameLayer::saveLowBombUseCount() {}
void GameLayer::saveClearCountNoCont() {}
void GameLayer::saveClearCountCont() {}
void GameLayer::saveBossRushAllTotalHighScore() {}
void GameLayer::saveBossRushAllTotalHighGetCount() {}
void GameLayer::saveBossRushInfTotalHighScore() {}
void GameLayer::saveBossRushInfTotalHighGetCount() {}
void GameLayer::saveBossRushHighScore(int /*value*/) {}
void GameLayer::saveBossRushGetCount() {}
void GameLayer::saveBossRushClearCnt() {}
void GameLayer::saveTotalPlayTime() {}
void GameLayer::savePlayTime() {}
