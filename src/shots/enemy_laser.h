#pragma once
// An enemy laser: a stretched shot whose tail is its position and whose body
// extends forward along its direction. The tail waits while the body shoots
// out to full length, then the whole laser flies on. It may change its width,
// length, speed and direction once, change colour in flight, and it carries a
// four-cornered hit area for the collision pass. Built only by
// EnemyLaser::spriteWithFile; the volley adds it under a laser tag.
#include "app/node_kinds.h"
#include "engine/base/ref.h"
#include "shots/shot_motion.h"
#include "shots/stretched_shot.h"

class ShotScene;
struct ShotCommon;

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

class EnemyLaser : public StretchedShot, private ShotScript {
public:
    static constexpr int kNodeKind = static_cast<int>(NodeKind::EnemyLaser);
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

    virtual kEnemyLaser getLaserType() const { return laserType; }

    // Gives the laser another kind's look and hit dimensions (kinds 1..36);
    // the creation kind, the scales and the position stay.
    void setLaserType(kEnemyLaser kind);
    // Recomputes the hit rectangle for a tail at `position`.
    void laserFunc0(eng::Vec2 position);
    // Colour change at one moment, and the rainbow cycle.
    void laserFunc4();
    void laserFunc5();

    // Read-outs for tests and tools.
    float getMoveAngle() const { return moveAngle; }
    float getSpeed() const { return speed; }
    int getMoveDelay() const { return moveDelay; }
    float getCurWidthScale() const { return curWidthScale; }
    float getCurLengthScale() const { return curLengthScale; }

private:
    friend struct ShotCommon;

    bool setKindLook(int kind);
    void phaseChange(ShotScene& scene);
    void growthStep();
    void motionStep();

    kEnemyLaser laserType;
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
    float baseHalfLength = 0, baseHalfWidth = 0;
    float halfLength = 0, halfWidth = 0;
    float baseOffset = 0, centreOffset = 0;
    int moveDelay = 0;
};
