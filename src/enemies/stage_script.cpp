// The stage script: the boss queue of the main stages and the road timelines
// of the extra and phantasm stages. Until it is written, the state only keeps
// the play scene's selections and queues nothing.
#include "enemies/enemy_controller.h"
#include "play/game_layer.h"

void runStageScript(EnemyControllerState01& state) {
    GameLayer* game = GameLayer::getGameLayer();
    if (state.initCount == 0) {
        state.selectStageNum = game->getSelectStageNum();
        state.spellPracticeFlg = game->getSpellPracticeFlg();
        state.bossPracticeFlg = game->getBossPracticeFlg();
        state.bossRushFlg = game->getBossRushFlg();
        state.bossRushMode = game->getBossRushMode();
        state.initCount = 1;
    }
    state.selectBossNum = game->getSelectBossNum();
}
