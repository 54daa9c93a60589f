#pragma once
// Every ordinary enemy, familiar and boss. An enemy's behaviour is data: its
// script (update2) and, for a boss, the stage pattern function append command
// records to its lists, and the shared per-frame step moves it along its
// movement timeline and fires the volleys that come due.
#include <array>
#include <cstdint>
#include <list>

#include "app/node_kinds.h"
#include "enemies/enemy_commands.h"
#include "enemies/enemy_kind.h"
#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "player/my_bullet_kind.h"

class Enemy : public eng::Sprite {
public:
    static constexpr int kNodeKind = static_cast<int>(NodeKind::Enemy);
    using MoveCommand = EnemyMoveCommand;
    using CreateBulletCommand = EnemyCreateBulletCommand;
    using CreateLaserCommand = EnemyCreateLaserCommand;
    using CreateBeamCommand = EnemyCreateBeamCommand;
    using CreateItemCommand = EnemyCreateItemCommand;
    using CreateDelayCommand = EnemyCreateDelayCommand;

    // A scratch word of the running script or boss phase: an int or a float
    // with the same bits, as the code owning the phase decides.
    union Word {
        int32_t i;
        float f;
    };

    // The enemy of the kind, showing the picture of its kind (kinds 0 and 2 by
    // look), with its per-frame step scheduled; a boss also gets its four
    // decorations on the play scene's shadow layer. Null for a kind above 89 or
    // a picture that is not loaded. backLayerFlg only matters to the spawner.
    static eng::RefPtr<Enemy> spriteWithFile(int enemyType, int patternId, float x, float y, float moveAngle,
                                             int vitality, int score, bool backLayerFlg, int noVanishTime,
                                             int scriptParam1, int scriptParam2, int scriptParam3,
                                             int scriptParam4, int look);
    static eng::RefPtr<Enemy> createEnemy(int enemyType, int patternId, float x, float y, float moveAngle,
                                          int vitality, int score, bool backLayerFlg, int noVanishTime,
                                          int scriptParam1, int scriptParam2, int scriptParam3,
                                          int scriptParam4, int look);

    Enemy(int enemyType, int patternId, float x, float y, float moveAngle, int vitality, int score,
          bool backLayerFlg, int noVanishTime, int scriptParam1, int scriptParam2, int scriptParam3,
          int scriptParam4, int look);
    // A bare kind-0 enemy with no picture, for code that builds its own
    // (the play scene's tests).
    Enemy();
    ~Enemy() override;

    virtual bool init() { return true; }
    // The per-frame step; the frame time is not used.
    void update(float dt) override;

    virtual bool getFinished() const { return finished; }
    virtual bool getFinishSetFlg() const { return finishSetFlg; }
    virtual int getFinishCount() const { return finishCount; }
    virtual int getEnemyType() const { return enemyType; }
    virtual int getVitality() const { return vitality; }
    virtual int getVitalityIni() const { return vitalityIni; }
    virtual int getScore() const { return score; }
    virtual int getNoVanishTime() const { return noVanishTime; }
    virtual eng::Sprite* getShadow() const { return shadow.get(); }
    virtual eng::Sprite* getShadow2() const { return shadow2.get(); }
    virtual eng::Sprite* getShadow3() const { return shadow3.get(); }
    virtual eng::Sprite* getEnemyMarker() const { return enemyMarker.get(); }
    virtual bool getLaserLocked() const { return laserLocked; }
    virtual void setLaserLocked(bool l) { laserLocked = l; }
    virtual eng::Vec2 getDistroyPoint() const { return distroyPoint; }
    virtual void setDistroyPoint(eng::Vec2 p) { distroyPoint = p; }
    virtual eng::Sprite* getLaserLockMark() const { return laserLockMark; }
    virtual void setLaserLockMark(eng::Sprite* s) { laserLockMark = s; }
    virtual eng::Vec2 getEOldPoint() const { return eOldPoint; }
    virtual void setEOldPoint(eng::Vec2 p) { eOldPoint = p; }
    virtual float getHitDis() const { return hitDis; }
    virtual void setHitDis(float d) { hitDis = d; }
    virtual bool getHitIs() const { return hitIs; }
    virtual void setHitIs(bool b) { hitIs = b; }
    virtual bool getHitByShotIs() const { return hitByShotIs; }
    virtual void setHitByShotIs(bool b) { hitByShotIs = b; }
    virtual bool getHitByBombIs() const { return hitByBombIs; }
    virtual void setHitByBombIs(bool b) { hitByBombIs = b; }

    // Applies a hit; true when the enemy is, or has just become, destroyed.
    virtual bool damage(int power, kMyBullet kind);
    // The phase clock ran out: the boss takes the time-out kill even while
    // its body has it shielded from shots, so no phase can outlast its clock.
    bool timeOutKill();
    // The kind's script, run by the step before the enemy moves; every kind
    // overrides it, a bare enemy has none.
    virtual void update2() {}

    // --- damage, phases and drops ---
    void setBossNextPhase();
    bool checkBossSpellPhase() const;
    bool checkBossNomalPhase() const;
    void resetBulletVariable();
    void deleteAllSpellObject();
    void FinishSelf();
    void setBossNextVitality();
    void emitItemDravik(int kind);
    void emitItemLumsk();
    void emitItemBounus();
    void emitBulletLast();

    // --- the step's parts ---
    void setDxDyByMoveCommand();
    void createBulletsByCommand();
    void createLasersByCommand();
    void createBeamsByCommand();
    void createItemsByCommand();
    void setBossLifeGage();
    void createBullets1(const CreateBulletCommand& c);
    void createLasers1(const CreateLaserCommand& c);
    void createBeams1(const CreateBeamCommand& c);
    void createItems1(const CreateItemCommand& c);

    // An older life bar along the top of the field, added to the play scene
    // and returned (null when its picture is missing). Nothing calls it.
    eng::Sprite* createLifeGage();
    // Timeline helpers kept with the class; each appends a segment and returns it.
    MoveCommand& moveBy(float dx, float dy, int duration, bool easeFlg, int wallMode, int wallCount,
                        int extraParam, int stopFlg);
    MoveCommand& moveTo(float x, float y, int duration, bool easeFlg, int wallMode, int wallCount,
                        int extraParam, int stopFlg);
    MoveCommand& stopMove(int duration, int wallMode, int wallCount, int extraParam, int stopFlg);
    MoveCommand& moveWithAngleSpeed(float moveAngle, float speed, float angleStep, int duration, int wallMode,
                                    int wallCount, int extraParam, int stopFlg);
    MoveCommand& moveSineCurve(float moveAngle, float speed, float dx, float dy, float angleStep, int duration,
                               int wallMode, int wallCount, int extraParam, int stopFlg);

    // --- stage pattern functions (one source file each under patterns/) ---
    void setBossBullet11();
    void setBossBullet12();
    void setBossBullet13();
    void setBossBullet14();
    void setBossBullet15();
    void setBossBullet16();
    void setBossBullet17();
    void setBossBullet18();
    void setBossBullet19();
    void setBossBullet20();
    void setBossBullet21();
    void setBossBullet22();
    void setBossBulletWenlo();

    // The picture frame name and hit radius of a kind and look; an empty name
    // when the kind or look has no picture.
    struct Look {
        const char* frame;
        float hitDis;
    };
    static Look lookOf(int enemyType, int look);

    // --- state; read and written directly by the play scene and the patterns ---
    bool finished = false;
    bool finishSetFlg = false;
    int finishCount = 0;
    int enemyType = kEnemy01;
    int vitality = 1000;
    int vitalityIni = 1000;
    int score = 0;
    int noVanishTime = 0;
    // The boss decorations are held strongly: a restarted game may leave the
    // play scene they were added to gone while this enemy is still alive.
    eng::RefPtr<eng::Sprite> shadow;
    eng::RefPtr<eng::Sprite> shadow2;
    eng::RefPtr<eng::Sprite> shadow3;
    eng::RefPtr<eng::Sprite> enemyMarker;
    bool laserLocked = false;
    eng::Vec2 distroyPoint;
    eng::Sprite* laserLockMark = nullptr;
    eng::Vec2 eOldPoint;
    float hitDis = 0;
    bool hitIs = true;
    bool hitByShotIs = true;
    bool hitByBombIs = true;
    int patternId = 0;
    int bossRushPhaseCnt = 0;
    std::list<MoveCommand> moveCommandList;
    std::list<CreateBulletCommand> bulletCommandList;
    std::list<CreateLaserCommand> laserCommandList;
    std::list<CreateBeamCommand> beamCommandList;
    std::list<CreateDelayCommand> delayCommandList;
    std::list<CreateItemCommand> itemCommandList;
    eng::Size winSize;
    int look = 0;
    float moveAngle = 270;
    float speed = 0;
    int age = 0;
    eng::Vec2 velocity;
    int wallMode = 0;
    int wallCount = 0;
    int moveExtraParam = 0;
    int moveStopFlg = 0;
    int selectLevelNum = 11;
    int selectStageNum = 11;
    int selectCharaNum = 11;
    int selectBossNum = 11;
    int selectPhaseNum = 11;
    bool spellPracticeFlg = false;
    bool bossPracticeFlg = false;
    bool bossRushFlg = false;
    int bossRushMode = 11;
    std::array<Word, 20> bulletVariable{};
    float rotateAngle = 0;
    int scriptParam1 = 0;
    int scriptParam2 = 0;
    int scriptParam3 = 0;
    int scriptParam4 = 0;
    int phaseFrame = 0;
    int patternFrame = 0;
    int bossPhase = 11;
    bool lastPhaseFlg = false;
    int dispVitality = 100;
    int phaseStartDelay = 0;
    int limitTimeStart = 0;
    bool damageCutFlg = false;
    float seVolume = 0.5f;

protected:
    void stepDeathCountdown();
    void stepDecorations();
    void stepSpellCircles();
    template <class Command, class Fire>
    void runVolleys(std::list<Command>& list, Fire fire);
    void addDecorations();
    // Clears the field of enemy shots, the pending shot volleys and the
    // ordinary enemies and familiars.
    void sweepField();
    void hideWithDecorations();

    size_t movesSeen_ = 0;  // movement segments already checked against the clock
};

// Kind 0: ordinary enemies and familiars, scripted by their pattern id.
class Enemy01 : public Enemy {
public:
    using Enemy::Enemy;
    void update2() override;
};

// Kind 8 and the ground enemy exist but do nothing.
#define VELMORA_QUIET_ENEMY(Name)      \
    class Name : public Enemy {        \
    public:                            \
        using Enemy::Enemy;            \
        void update2() override {}     \
    };
VELMORA_QUIET_ENEMY(Enemy09)
VELMORA_QUIET_ENEMY(EnemyGround01)
#undef VELMORA_QUIET_ENEMY

// --- familiars branch: the kinds with scripts of their own (enemy02.cpp ..) ---
#define VELMORA_SCRIPTED_ENEMY(Name)   \
    class Name : public Enemy {        \
    public:                            \
        using Enemy::Enemy;            \
        void update2() override;       \
    };
VELMORA_SCRIPTED_ENEMY(Enemy02)
VELMORA_SCRIPTED_ENEMY(Enemy03)
VELMORA_SCRIPTED_ENEMY(Enemy04)
VELMORA_SCRIPTED_ENEMY(Enemy05)
VELMORA_SCRIPTED_ENEMY(Enemy06)
VELMORA_SCRIPTED_ENEMY(Enemy07)
VELMORA_SCRIPTED_ENEMY(Enemy08)
#undef VELMORA_SCRIPTED_ENEMY
// --- end of the familiars branch's block ---

// Kinds 9..89: the boss phase driver.
class EnemyBoss01 : public Enemy {
public:
    using Enemy::Enemy;
    void update2() override;
};
