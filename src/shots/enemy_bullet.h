#pragma once
// One enemy bullet: a sprite that carries its kind, its look mode (`blend`),
// its hit data, the full shared motion model and its life-cycle flags. Built
// only by EnemyBullet::spriteWithFile; the caller adds it to the play scene
// under its family's tag. From then on it moves, animates and ends itself.
#include "app/node_kinds.h"
#include "engine/base/ref.h"
#include "engine/base/slab_pool.h"
#include "engine/scene/sprite.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/shot_motion.h"

class EnemyBullet;
class ShotScene;
struct BulletBehaviours;
struct BulletRules;
struct BulletRulesMore;
struct ShotCommon;

// A behaviour's hook into a bullet's frame step.
using BulletRule = void (*)(EnemyBullet&, ShotScene&);

// What every frame's step of a bullet reads or writes besides its motion and
// script. A base of its own so that it comes right after them, ahead of the
// second motion and the looks; with them it fills the two cache lines after
// the sprite to the byte (the behaviour's step first, where the script's
// line has room for it).
struct BulletStepState {
    BulletStepState(kEnemyBullet bulletType_, float rotateAngle_, int waitFrames_, int phaseDelay_,
                    int phaseFrames_)
        : rotateAngle(rotateAngle_), bulletType(bulletType_), waitFrames(waitFrames_), phaseDelay(phaseDelay_),
          phaseFrames(phaseFrames_) {}
    // The rest of the step after the turn, made for the bullet's behaviour
    // number, which never changes.
    BulletRule afterTurn = nullptr;
    int rotateFlg = 0;
    float rotateAngle = 0;
    kEnemyBullet bulletType;
    bool finished = false;
    bool grazeFlg = false;
    bool hitHantei = true;
    bool firstStepDone = false;
    bool appearDone = false;  // the appear animation and the first step are over
    eng::Vec2 velocity;
    int waitFrames = 0;
    int phaseDelay = 0;
    int phaseFrames = 0;
    int frameCount = 0;
    // The position this frame's step works from (read at the start of the
    // move, changed by the wrap behaviours, moved by the velocity at the end).
    eng::Vec2 framePos;
    ShotHeading heading;
};
static_assert(sizeof(BulletStepState) == 72, "the step state ends where the second cache line after the sprite does");

// A frame's step reads the node's first cache line (its place, size and
// turn) and the two lines after the sprite: the motion, the script and the
// step state come there in that order, the second motion and the looks after
// them. Bullets come from a pool of their own, side by side and each starting
// on a cache line, so the step reads three lines of each.
class EnemyBullet final : public eng::Sprite,
                          public eng::Pooled<EnemyBullet>,
                          private ShotMotion,
                          private ShotScript,
                          private BulletStepState,
                          private ShotMotion2 {
public:
    static constexpr int kNodeKind = static_cast<int>(NodeKind::EnemyBullet);
    static eng::RefPtr<EnemyBullet> spriteWithFile(kEnemyBullet bulletType, int blend, float x, float y,
                                                   bool bombNoVanishFlg, float moveAngle, float angleSpeed,
                                                   float angleRange, float speed, float accel, float speedLimit,
                                                   int waitFrames, int phaseDelay, int phaseFrames,
                                                   float moveAngle2, float angleSpeed2, float angleRange2,
                                                   float speed2, float accel2, float speedLimit2, int lifeFrames,
                                                   int outCheckDelay, int funcNo, int funcParam1, int funcParam2,
                                                   int funcParam3);

    EnemyBullet(kEnemyBullet bulletType, float x, float y, bool bombNoVanishFlg, float moveAngle,
                float angleSpeed, float angleRange, float speed, float accel, float speedLimit, int waitFrames,
                int phaseDelay, int phaseFrames, float moveAngle2, float angleSpeed2, float angleRange2,
                float speed2, float accel2, float speedLimit2, int lifeFrames, int outCheckDelay, int funcNo,
                int funcParam1, int funcParam2, int funcParam3);
    ~EnemyBullet() override = default;

    // The per-frame step; the frame time is not used (the game counts frames).
    void update(float dt) override;
    // Asks for what the step reads: the node's first line, the two after the
    // sprite, and the second motion and looks that many behaviours read.
    void prefetchStep() const {
        __builtin_prefetch(this, 1);
        __builtin_prefetch(static_cast<const ShotMotion*>(this), 1);
        __builtin_prefetch(&framePos, 1);
        __builtin_prefetch(static_cast<const ShotMotion2*>(this), 1);
    }

    virtual bool getPenetrate() const { return penetrate; }
    virtual int getRotateFlg() const { return rotateFlg; }
    virtual float getRotateAngle() const { return rotateAngle; }
    virtual kEnemyBullet getBulletType() const { return bulletType; }
    virtual int getBlend() const { return blend; }
    virtual bool getFinished() const { return finished; }
    virtual void setFinished(bool v) { finished = v; }
    virtual bool getGrazeFlg() const { return grazeFlg; }
    virtual void setGrazeFlg(bool v) { grazeFlg = v; }
    virtual int getGrazeCount() const { return grazeCount; }
    virtual void setGrazeCount(int v) { grazeCount = v; }
    virtual bool getHitHantei() const { return hitHantei; }
    virtual void setHitHantei(bool v) { hitHantei = v; }
    virtual float getHitDis() const { return hitDis; }
    virtual void setHitDis(float v) { hitDis = v; }
    virtual bool getBombNoVanishFlg() const { return bombNoVanishFlg; }
    virtual void setBombNoVanishFlg(bool v) { bombNoVanishFlg = v; }

    // Bomb contact: the bullet finishes (once).
    void vanishFlgSet() {
        if (!finished) finished = true;
    }
    // One step of the break animation; the eighth call removes the bullet.
    void vanish();
    // Gives a flying bullet another kind's look and hit data.
    void setBulletType(kEnemyBullet kind);
    // One step of the appear animation.
    void delay();
    // Shows entry (n mod 4) + 1 of the kind's frame cycle.
    void trance(int n);
    // Takes the second motion values, each -1 kept.
    void bulletFunc0();

    // Read-outs for the play scene's tests and tools.
    float getMoveAngle() const { return moveAngle; }
    float getSpeed() const { return speed; }
    int getFrameCount() const { return frameCount; }
    int getVanishStep() const { return vanishStep; }
    int getColorNo() const { return colorNo; }
    int getSpinAngle() const { return spinAngle; }
    void setSpinAngle(int a) { spinAngle = a; }
    int getAppearCount() const { return appearCount; }
    int getFuncParam(int i) const { return i == 1 ? funcParam1 : i == 2 ? funcParam2 : funcParam3; }
    eng::Vec2 getVelocity() const { return velocity; }
    float getBulletScale() const { return bulletScale; }

private:
    friend struct BulletBehaviours;
    friend struct BulletRules;
    friend struct BulletRulesMore;
    friend struct ShotCommon;

    // What update does: nothing while the play scene holds every shot still
    // (the death-bomb freeze), else the frame step. The scheduler steps a run
    // of bullets the same way, asking held() once for the run and calling
    // the frame step directly, without a virtual call each.
    static bool held();
    void frameStep();
    // The rest of the step after the turn, for one behaviour's hooks.
    template <BulletRule Frame, BulletRule Spin, BulletRule Velocity, BulletRule Place, bool KeepsRotation>
    static void stepAfterTurn(EnemyBullet& b, ShotScene& scene);
    void finishedStep();
    void appearStep();
    void appearSteps();  // the appear animation's frames and the first step
    void hitAdjust27();
    void phaseChange(ShotScene& scene);
    void takeSecondTurn();
    void spinStep();
    void setVelocityFromAngle(float angle) { velocity = heading.velocity(speed, angle); }
    static eng::Vec2 velocityFor(float speed, float angle);
    void showFrame(const char* name);
    void setAdditive();

    // The rest: looks, hits, the appear and break animations.
    int blend = 0;
    int appearCount = 0;
    int grazeCount = 0;
    bool penetrate = false;
    bool bombNoVanishFlg = false;
    float hitDis = 0;
    float baseAngle2 = 0;
    float bulletScale = 1.0f;
    float baseHitDis = 0;
    float appearScaleFrom = 0, appearScale = 0, appearScaleTo = 0;
    int vanishStep = 0;
    int colorNo = 0;
    int spinAngle = 0;
    int vanishStart = 0;
    float vanishScale = 1.0f;
};
