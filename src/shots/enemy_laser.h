#pragma once
// An enemy laser: a stretched shot whose tail is its position and whose body
// extends forward along its direction. The tail waits while the body shoots
// out to full length, then the whole laser flies on. It may change its width,
// length, speed and direction once, change colour in flight, and it carries a
// four-cornered hit area for the collision pass. Built only by
// EnemyLaser::spriteWithFile; the volley adds it under a laser tag.
#include "engine/base/ref.h"
#include "engine/scene/sprite.h"

class ShotScene;

enum kEnemyLaser : int {
    kEnemyLaserPlain = 0,
    kEnemyLaserWhite, kEnemyLaserRed, kEnemyLaserOrange, kEnemyLaserYellow, kEnemyLaserGreen,
    kEnemyLaserCyan, kEnemyLaserBlue, kEnemyLaserPurple, kEnemyLaserPink,
    kEnemyLaserWedgeWhite, kEnemyLaserWedgeRed, kEnemyLaserWedgeOrange, kEnemyLaserWedgeYellow,
    kEnemyLaserWedgeGreen, kEnemyLaserWedgeCyan, kEnemyLaserWedgeBlue, kEnemyLaserWedgePurple,
    kEnemyLaserWedgePink,
    kEnemyLaserRiceWhite, kEnemyLaserRiceRed, kEnemyLaserRiceOrange, kEnemyLaserRiceYellow,
    kEnemyLaserRiceGreen, kEnemyLaserRiceCyan, kEnemyLaserRiceBlue, kEnemyLaserRicePurple,
    kEnemyLaserRicePink,
    kEnemyLaserBeanWhite, kEnemyLaserBeanRed, kEnemyLaserBeanOrange, kEnemyLaserBeanYellow,
    kEnemyLaserBeanGreen, kEnemyLaserBeanCyan, kEnemyLaserBeanBlue, kEnemyLaserBeanPurple,
    kEnemyLaserBeanPink,
};

// Colour number 1..9 of a laser kind (the plain laser counts as White); 0 for
// an invalid kind.
int enemyLaserColour(int kind);
// Frames the tail of a laser waits while its body extends: half the growth
// of the body (in units of the kind's frame height) over the laser's speed,
// both truncated. Equal lengths give 0; speed 0 with growth the largest int.
int enemyLaserMoveDelay(int kind, float lengthScale, float lengthTarget, float speed);

class EnemyLaser : public eng::Sprite {
public:
    static eng::RefPtr<EnemyLaser> spriteWithFile(
        kEnemyLaser laserType, int blend, float x, float y, float moveAngle, int scaleStartAge,
        float widthScale, int widthFrames, float widthTarget, float lengthScale, int lengthFrames,
        float lengthTarget, float speed, float accel, float speedLimit, int waitFrames, int phaseDelay,
        int phaseFrames, float moveAngle2, float widthScale2, int widthFrames2, float widthTarget2,
        float lengthScale2, int lengthFrames2, float lengthTarget2, float speed2, float accel2,
        float speedLimit2, int lifeFrames, int outCheckDelay, int funcNo, int funcParam1, int funcParam2,
        int funcParam3);

    EnemyLaser(kEnemyLaser laserType, float x, float y, float moveAngle, int scaleStartAge, float widthScale,
               int widthFrames, float widthTarget, float lengthScale, int lengthFrames, float lengthTarget,
               float speed, float accel, float speedLimit, int waitFrames, int phaseDelay, int phaseFrames,
               float moveAngle2, float widthScale2, int widthFrames2, float widthTarget2, float lengthScale2,
               int lengthFrames2, float lengthTarget2, float speed2, float accel2, float speedLimit2,
               int lifeFrames, int outCheckDelay, int funcNo, int funcParam1, int funcParam2, int funcParam3);
    ~EnemyLaser() override = default;

    // The per-frame step; the frame time is not used.
    void update(float dt) override;

    virtual bool getFinished() const { return finished; }
    virtual void setFinished(bool v) { finished = v; }
    virtual kEnemyLaser getLaserType() const { return laserType; }
    virtual bool getGrazeFlg() const { return grazeFlg; }
    virtual void setGrazeFlg(bool v) { grazeFlg = v; }
    virtual int getGrazeCount() const { return grazeCount; }
    virtual void setGrazeCount(int v) { grazeCount = v; }
    virtual float getStructX1() const { return structX1; }
    virtual void setStructX1(float v) { structX1 = v; }
    virtual float getStructX2() const { return structX2; }
    virtual void setStructX2(float v) { structX2 = v; }
    virtual float getStructX3() const { return structX3; }
    virtual void setStructX3(float v) { structX3 = v; }
    virtual float getStructX4() const { return structX4; }
    virtual void setStructX4(float v) { structX4 = v; }
    virtual float getStructY1() const { return structY1; }
    virtual void setStructY1(float v) { structY1 = v; }
    virtual float getStructY2() const { return structY2; }
    virtual void setStructY2(float v) { structY2 = v; }
    virtual float getStructY3() const { return structY3; }
    virtual void setStructY3(float v) { structY3 = v; }
    virtual float getStructY4() const { return structY4; }
    virtual void setStructY4(float v) { structY4 = v; }
    virtual bool getHitHantei() const { return hitHantei; }
    virtual void setHitHantei(bool v) { hitHantei = v; }

    // Gives the laser another kind's look and hit dimensions (kinds 1..36);
    // the creation kind, the scales and the position stay.
    void setLaserType(kEnemyLaser kind);
    // Recomputes the hit rectangle for a tail at `position`.
    void laserFunc0(eng::Vec2 position);
    // Colour change at one moment, and the rainbow cycle.
    void laserFunc4();
    void laserFunc5();
    // One fade step, and the clear's finish; the step does its own fading.
    void vanish();
    void vanishFlgSet() {
        if (!finished) finished = true;
    }

    // Read-outs for tests and tools.
    float getMoveAngle() const { return moveAngle; }
    float getSpeed() const { return speed; }
    int getFrameCount() const { return frameCount; }
    int getMoveDelay() const { return moveDelay; }
    float getCurWidthScale() const { return curWidthScale; }
    float getCurLengthScale() const { return curLengthScale; }
    int getVanishStep() const { return vanishStep; }

private:
    bool setKindLook(int kind);
    void phaseChange(ShotScene& scene);
    void growthStep();
    void motionStep();

    bool finished = false;
    kEnemyLaser laserType;
    bool grazeFlg = false;
    int grazeCount = 0;
    float structX1 = 0, structX2 = 0, structX3 = 0, structX4 = 0;
    float structY1 = 0, structY2 = 0, structY3 = 0, structY4 = 0;
    bool hitHantei = true;
    eng::Size winSize;
    float moveAngle;
    int scaleStartAge;
    float widthScale, curWidthScale;
    int widthFrames;
    float widthTarget;
    float lengthScale, curLengthScale;
    int lengthFrames;
    float lengthTarget;
    float speed, accel, speedLimit;
    eng::Vec2 velocity;
    int waitFrames, phaseDelay, phaseFrames;
    float moveAngle2;
    float widthScale2;
    int widthFrames2;
    float widthTarget2;
    float lengthScale2;
    int lengthFrames2;
    float lengthTarget2;
    float speed2, accel2, speedLimit2;
    int lifeFrames, outCheckDelay;
    int funcNo, funcParam1, funcParam2, funcParam3;
    int frameCount = 0;
    int vanishStep = 0;
    int vanishStart = 0;
    float baseHalfLength = 0, baseHalfWidth = 0;
    float halfLength = 0, halfWidth = 0;
    float baseOffset = 0, centreOffset = 0;
    int moveDelay = 0;
};
