#pragma once
// A warning marker: the small spinning sprite at the source of a laser or a
// beam, so the player sees where the shot comes from while it extends or
// warns. It never hits and is never grazed; it moves with its shot by the
// shared motion model and ends by its life, off screen, or by fading when the
// laser or beam clear finishes it.
#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "shots/shot_motion.h"

enum kEnemyDelay : int {
    kEnemyDelayWhite = 0, kEnemyDelayRed, kEnemyDelayOrange, kEnemyDelayYellow, kEnemyDelayGreen,
    kEnemyDelayCyan, kEnemyDelayBlue, kEnemyDelayPurple, kEnemyDelayPink,
};

// The marker of a shot of colour number 1..9 (White for anything else).
inline kEnemyDelay enemyDelayForColour(int colour) {
    return colour >= 1 && colour <= 9 ? static_cast<kEnemyDelay>(colour - 1) : kEnemyDelayWhite;
}

struct ShotCommon;

class EnemyDelay : public eng::Sprite, private ShotMotion, private ShotMotion2, private ShotScript {
public:
    static eng::RefPtr<EnemyDelay> spriteWithFile(
        kEnemyDelay delayType, int rotateMode, int blend, float x, float y, float moveAngle, float angleSpeed,
        float angleRange, float speed, float accel, float speedLimit, int scaleDelay, int scaleFrames,
        float scaleStart, float scaleEnd, int waitFrames, int phaseDelay, int phaseFrames, float moveAngle2,
        float angleSpeed2, float angleRange2, float speed2, float accel2, float speedLimit2, int lifeFrames,
        int outCheckDelay, int funcNo, int funcParam1, int funcParam2, int funcParam3);

    EnemyDelay(int rotateMode, float x, float y, float moveAngle, float angleSpeed, float angleRange, float speed,
               float accel, float speedLimit, int scaleDelay, int scaleFrames, float scaleStart, float scaleEnd,
               int waitFrames, int phaseDelay, int phaseFrames, float moveAngle2, float angleSpeed2,
               float angleRange2, float speed2, float accel2, float speedLimit2, int lifeFrames,
               int outCheckDelay, int funcNo, int funcParam1, int funcParam2, int funcParam3);
    ~EnemyDelay() override = default;

    // The per-frame step; the frame time is not used.
    void update(float dt) override;

    virtual bool getFinished() const { return finished; }
    virtual void setFinished(bool v) { finished = v; }

    // Shows another colour's frame (0..8; other values do nothing).
    void setDelayType(kEnemyDelay kind);
    // Rainbow cycling of the colour (not run by the step).
    void delayFunc5();
    // The orbits, the rider and the second motion at a set frame.
    void delayFunc3();
    void delayFunc11();
    void delayFunc12();
    void delayFunc14();
    void vanish();
    void vanishFlgSet() {
        if (!finished) finished = true;
    }

    // Read-outs for tests and tools.
    float getCurScale() const { return curScale; }
    int getFrameCount() const { return frameCount; }
    float getMoveAngle() const { return moveAngle; }

private:
    friend struct ShotCommon;

    void phaseChange();
    void scaleStep();

    bool finished = false;
    eng::Size winSize;
    eng::Vec2 velocity;
    int rotateMode;
    int scaleDelay, scaleFrames;
    float scaleStart, curScale, scaleEnd;
    int waitFrames, phaseDelay, phaseFrames;
    int frameCount = 0, vanishStep = 0, vanishStart = 0;
    float spinRotation;
};
