/*
 * Drives the enemy spawns of the play scene one frame at a time. On a createEnemies call the
 * controller first asks its state for a successor, then lets the current state run. The stage
 * state has runStageScript queue records, and createEnemyByCommand counts them down and puts the
 * due ones on the scene and in the caller's list. Once the boss-destroyed flag is set, the idle
 * state takes over and has no successor. setEnemyStatus reads the selected stage, boss and
 * practice flag, so set those before calling it.
 */
#include "enemies/enemy_controller.h"

#include "enemies/enemy.h"
#include "engine/director/director.h"
#include "play/game_layer.h"

// Front-layer tags follow the kind in three runs: 0 to 8 give 59 to 67, 9 to 89 give 69 to 149,
// and 94 to 97 give 150 to 153. Kind 10 thus gets tag 70, and tag 68 is not handed out. Other
// kinds and the whole back layer share tag 19, so that tag does not identify a kind.
EnemySpawnPlacement enemySpawnPlacement(int kind, bool backLayerFlg) {
    constexpr int kTagEnemyOther = 19;
    if (backLayerFlg) return {3, kTagEnemyOther};
    if (kind >= 0 && kind <= 8) return {5, 59 + kind};
    if (kind >= 9 && kind <= 89) return {5, 60 + kind};
    if (kind >= 94 && kind <= 97) return {5, 150 + (kind - 94)};
    return {5, kTagEnemyOther};
}

EnemyControllerState::EnemyControllerState(kGameStage stage)
    : gameStage(stage), winSize(eng::Director::shared().getWinSize()) {}

namespace {

struct BossSetup {
    int vitality;
    int icons;  // remaining-spell icons; -1 sets none
    int group;  // bosses fought together; 1 for a single boss
};

// First-phase vitality, icons and group size by stage id and boss id; a
// vitality of 0 marks a boss the stage does not have.
constexpr BossSetup kNone{0, 0, 1};
constexpr BossSetup kBossSetup[12][8] = {
    // boss id 11 .. 18
    {{35000, 2, 1}, {40000, 2, 1}, {40000, 3, 1}, {40000, 3, 1}, {40000, 4, 1}, {40000, 4, 1}, {40000, 4, 1}, kNone},
    {{40000, 2, 1}, {40000, 2, 1}, {40000, 3, 1}, {40000, 3, 3}, {40000, 4, 1}, {40000, 4, 1}, {40000, 4, 1},
     {40000, 5, 1}},
    {{40000, 2, 1}, {40000, 2, 1}, {40000, 3, 1}, {40000, 3, 1}, {40000, 4, 1}, {40000, 4, 1}, {40000, 4, 1},
     {40000, 4, 1}},
    {{35000, 2, 1}, {35000, 2, 1}, {35000, 3, 1}, {40000, 3, 1}, {40000, 4, 1}, {40000, 4, 1}, {40000, 4, 1}, kNone},
    {{35000, 2, 1}, {40000, 2, 1}, {40000, 3, 1}, {40000, 3, 1}, {40000, 4, 1}, {40000, 4, 1}, {50000, 4, 1}, kNone},
    {{35000, 2, 1}, {35000, 2, 1}, {40000, 3, 1}, {40000, 3, 1}, {35000, 4, 1}, {40000, 4, 1}, {35000, 4, 1}, kNone},
    {{40000, 2, 1}, {40000, 2, 1}, {40000, 3, 1}, {40000, 3, 1}, {40000, 4, 1}, {40000, 4, 1}, {40000, 4, 1}, kNone},
    {{25000, 2, 1}, {40000, 2, 1}, {40000, 3, 1}, {40000, 3, 2}, {40000, 4, 1}, {40000, 4, 1}, {40000, 4, 1}, kNone},
    {{40000, 2, 1}, {40000, 2, 1}, {40000, 3, 1}, {40000, 3, 1}, {40000, 4, 1}, {40000, 4, 1}, {40000, 4, 1}, kNone},
    {{40000, 2, 1}, {40000, 2, 1}, {40000, 3, 1}, {40000, 3, 1}, {40000, 4, 2}, {40000, 4, 1}, {40000, 4, 1}, kNone},
    {{40000, 10, 1}, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
    {{40000, 10, 1}, {250000, -1, 1}, kNone, kNone, kNone, kNone, kNone, kNone},
};

// The score a boss pays for its first phase.
int bossScoreOf(int stage, int boss) {
    if (stage == 21) return 6000000;
    if (stage == 22) return 8000000;
    // The formula below would give 4000000 for this boss; boss 14, for comparison, gets (14 - 10)
    // * 500000 = 2000000.
    if (stage == 13 && boss == 18) return 3500000;
    return (boss - 10) * 500000;
}

}  // namespace

void EnemyControllerState::setEnemyStatus() {
    GameLayer* game = GameLayer::getGameLayer();
    selectPhaseNum = spellPracticeFlg ? game->getSelectPhaseNum() : 11;
    game->createEnemyLifeGage(0);
    game->setEnemyLifeGageOpacity(0, 0);
    // The ids are checked before they index the table. An early return leaves bossVitality and
    // bossScore at their previous values, with gauge 0 already made and hidden.
    if (selectStageNum < 11 || selectStageNum > 22) return;
    game->setBossExistCount(1);
    if (selectBossNum < 11 || selectBossNum > 18) return;
    // Stage 12 with boss 14 reads row 1, column 3: vitality 40000, three icons, group of 3. Gauges
    // 1 and 2 then join gauge 0 and the boss count becomes 3.
    const BossSetup& s = kBossSetup[selectStageNum - 11][selectBossNum - 11];
    if (s.vitality == 0) return;
    bossVitality = s.vitality;
    bossScore = bossScoreOf(selectStageNum, selectBossNum);
    if (s.icons >= 0) game->setSpellCountIcon(s.icons);
    // A boss group brings a gauge per member, their frames hidden until the
    // driver shows them.
    for (int slot = 1; slot < s.group; ++slot) {
        game->createEnemyLifeGage(slot);
        game->setEnemyLifeGageOpacity(slot, 0);
    }
    if (s.group > 1) game->setBossExistCount(s.group);
}

void EnemyControllerState::createEnemyByCommand(std::list<Enemy*>& enemyList) {
    GameLayer* game = GameLayer::getGameLayer();
    for (auto it = createEnemyCommandList.begin(); it != createEnemyCommandList.end();) {
        CreateEnemyCommand& c = *it;
        // A delay of 0 spawns in this very call; a delay of 3 is counted down by three calls and
        // spawns on the fourth.
        if (c.delay > 0) {
            --c.delay;
            ++it;
            continue;
        }
        // A spawn whose enemy cannot be built is dropped.
        if (eng::RefPtr<Enemy> e = Enemy::createEnemy(c.enemyType, c.patternId, c.x, c.y, c.moveAngle, c.vitality,
                                                      c.score, c.backLayerFlg, c.noVanishTime, c.scriptParam1,
                                                      c.scriptParam2, c.scriptParam3, c.scriptParam4, c.look)) {
            const EnemySpawnPlacement where = enemySpawnPlacement(c.enemyType, c.backLayerFlg);
            game->addChild(e.get(), where.z, where.tag);
            enemyList.push_back(e.get());
        }
        // c refers into this node, so the erase has to come after its last use; it also yields the
        // next record to visit.
        it = createEnemyCommandList.erase(it);
    }
}

void EnemyControllerState01::createEnemy(const EnemyController&, int, std::list<Enemy*>& enemyList) {
    runStageScript(*this);
    createEnemyByCommand(enemyList);
}

std::shared_ptr<EnemyControllerState> EnemyControllerState01::nextState(const EnemyController& controller) {
    if (!controller.getBossDestroyed()) return nullptr;
    return std::make_shared<EnemyControllerState02>(kGameStage02);
}

EnemyController::EnemyController() : state(std::make_shared<EnemyControllerState01>(kGameStage01)) {}

void EnemyController::createEnemies(std::list<Enemy*>& enemyList) {
    // The switch comes before the frame is run, so on the frame after a boss falls the old state's
    // script no longer runs and its queue goes unspawned.
    if (std::shared_ptr<EnemyControllerState> next = state->nextState(*this)) {
        bossDestroyed = false;
        state = std::move(next);
    }
    state->createEnemy(*this, updateCount, enemyList);
    ++updateCount;
}

// Between setBossDestroyed(true) and the next createEnemies call this already reports the idle
// stage although the old state is still held.
kGameStage EnemyController::getGameStage() const {
    // What nextState would hand over to, or else the current state.
    if (bossDestroyed) return kGameStage02;
    return state->getGameStage();
}

// The new idle state is given the current stage value, so getGameStage does not change through
// this call. Queued spawns stay behind with the replaced state.
void EnemyController::stopSpawning() { state = std::make_shared<EnemyControllerState02>(state->getGameStage()); }
