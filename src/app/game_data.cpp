/*
 * Creates the one totals object on first use, all zeros.
 */
#include "app/game_data.h"

GameData* GameData::getInstance() {
    static GameData* instance = new GameData();
    return instance;
}
