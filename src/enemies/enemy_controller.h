#pragma once
// The spawn script. The play scene owns one controller and calls
// createEnemies once a frame; the controller hands the frame to its current
// state, which queues spawns and turns the due ones into enemies.
#include <list>
#include <memory>

#include "engine/base/types.h"

class Enemy;
class EnemyController;

enum kGameStage : int {
    kGameStage01 = 0,  // the stage script
    kGameStage02 = 1,  // idle
};

// One pending spawn: a countdown, then the arguments of Enemy::createEnemy.
struct CreateEnemyCommand {
    int delay;
    int enemyType;
    int patternId;
    float x;
    float y;
    float moveAngle;
    int vitality;
    int score;
    bool backLayerFlg;
    int noVanishTime;
    int scriptParam1;
    int scriptParam2;
    int scriptParam3;
    int scriptParam4;
    int look;
};

// Where a spawned enemy joins the play scene.
struct EnemySpawnPlacement {
    int z;
    int tag;
};
EnemySpawnPlacement enemySpawnPlacement(int enemyType, bool backLayerFlg);

class EnemyControllerState {
public:
    explicit EnemyControllerState(kGameStage stage);

    virtual kGameStage getGameStage() const { return gameStage; }
    virtual void setGameStage(kGameStage s) { gameStage = s; }
    // One frame of the state's script.
    virtual void createEnemy(const EnemyController& controller, int count, std::list<Enemy*>& enemyList) = 0;
    // The state to switch to, or empty.
    virtual std::shared_ptr<EnemyControllerState> nextState(const EnemyController& controller) = 0;

    // Sets the play scene up for the boss about to be queued (gauges, boss
    // count, spell icons) and picks its first-phase vitality and score.
    void setEnemyStatus();
    // Spawns the due records, in queue order, onto the play scene and the list.
    void createEnemyByCommand(std::list<Enemy*>& enemyList);

    kGameStage gameStage;
    std::list<CreateEnemyCommand> createEnemyCommandList;
    eng::Size winSize;
    int nextBossIndex = 0;
    int initCount = 0;
    int stageClock = 0;
    int bossChargeClock = 0;
    int selectStageNum = 11;
    int selectBossNum = 11;
    int selectPhaseNum = 11;
    bool spellPracticeFlg = false;
    bool bossPracticeFlg = false;
    bool bossRushFlg = false;
    int bossRushMode = 11;
    int bossRushInfScoreCnt = 0;
    int bossRushReloadCnt = 0;
    int bossVitality = 1000;
    int bossScore = 1000;

protected:
    ~EnemyControllerState() = default;
};

// The stage script state: every game runs in it from start to end.
class EnemyControllerState01 final : public EnemyControllerState {
public:
    explicit EnemyControllerState01(kGameStage stage) : EnemyControllerState(stage) {}
    void createEnemy(const EnemyController& controller, int count, std::list<Enemy*>& enemyList) override;
    std::shared_ptr<EnemyControllerState> nextState(const EnemyController& controller) override;
};

// The idle state: spawns nothing, not even what the old state left queued.
class EnemyControllerState02 final : public EnemyControllerState {
public:
    explicit EnemyControllerState02(kGameStage stage) : EnemyControllerState(stage) {}
    void createEnemy(const EnemyController&, int, std::list<Enemy*>&) override {}
    std::shared_ptr<EnemyControllerState> nextState(const EnemyController&) override { return nullptr; }
};

// One frame of the stage script (the boss queue and the road timelines):
// queues records on the state. Filled by the stage-script code.
void runStageScript(EnemyControllerState01& state);

class EnemyController {
public:
    EnemyController();
    virtual ~EnemyController() = default;

    virtual bool getBossDestroyed() const { return bossDestroyed; }
    virtual void setBossDestroyed(bool b) { bossDestroyed = b; }

    // The per-frame entry; the list is the play scene's enemy list.
    virtual void createEnemies(std::list<Enemy*>& enemyList);
    kGameStage getGameStage() const;
    const EnemyControllerState& getState() const { return *state; }
    EnemyControllerState& getState() { return *state; }
    int getUpdateCount() const { return updateCount; }
    // Moves to the idle state for good: nothing more is spawned (tests that
    // need an empty field, simulations of a single object).
    void stopSpawning();

private:
    bool bossDestroyed = false;
    std::shared_ptr<EnemyControllerState> state;
    int updateCount = 0;
};
