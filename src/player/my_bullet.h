#pragma once
// One player shot (and the graze spark): moves itself once per frame by its
// movement mode, leaves when it flies off the screen or its mode's time is up,
// and breaks over eight frames once the collision pass has marked it finished.
#include "app/node_kinds.h"
#include "engine/scene/sprite.h"
#include "player/my_bullet_kind.h"

class MyBullet : public eng::Sprite {
public:
    static constexpr int kNodeKind = static_cast<int>(NodeKind::MyBullet);
    // Movement modes.
    enum : int {
        kMoveStraight = 0,
        kMoveHoming = 1,
        kMoveLockedToShip = 2,
        kMoveSideTurn = 3,
        kMoveDelayedAim = 4,
        kMoveGrowAndFade = 5,
        kMoveFollowShipX = 6,
        kMoveRainbow = 7,
        kMoveSweep = 8,
        kMoveWobble = 9,
        kMoveSlash = 10,
        kMoveSpark = 99,
    };

    // A shot of the kind, not yet added anywhere; null for a kind that is no
    // shot or whose frame is not loaded.
    static eng::RefPtr<MyBullet> spriteWithFile(kMyBullet kind, float moveAngle, float speed, float accel,
                                                float speedLimit, int moveType, int variant, int tintStep,
                                                int stepCount);
    MyBullet(kMyBullet kind, float moveAngle, float speed, float accel, float speedLimit, int moveType,
             int variant, int tintStep, int stepCount);
    ~MyBullet() override = default;

    void update(float dt) override;
    // One step of the break animation.
    void vanish();
    // One step of the rainbow tint (0..15).
    void modify(int step);
    // Re-reads the base damage of the kind (the ship's hurt bonus for a few kinds).
    void setBullet(kMyBullet kind);

    virtual int getBulletDamage() const { return bulletDamage; }
    virtual bool getPenetrate() const { return penetrate; }
    virtual void setPenetrate(bool p) { penetrate = p; }
    virtual int getPenetrateCnt() const { return penetrateCnt; }
    virtual void setPenetrateCnt(int c) { penetrateCnt = c; }
    virtual float getHitDis() const { return hitDis; }
    virtual void setHitDis(float d) { hitDis = d; }
    virtual bool getFinished() const { return finished; }
    virtual void setFinished(bool f) { finished = f; }
    virtual bool getHitHantei() const { return hitHantei; }
    virtual void setHitHantei(bool h) { hitHantei = h; }
    virtual eng::Vec2 getOldPoint1() const { return oldPoint1; }
    virtual void setOldPoint1(eng::Vec2 p) { oldPoint1 = p; }
    virtual kMyBullet getBulletType() const { return bulletType; }
    virtual void setBulletType(kMyBullet k) { bulletType = k; }

    // Read-outs for tests and tools.
    float getMoveAngle() const { return moveAngle; }
    float getSpeed() const { return speed; }
    int getMoveType() const { return moveType; }
    int getVariant() const { return variant; }
    int getAge() const { return age; }
    int getBreakColour() const { return breakColour; }
    int getVanishStep() const { return vanishStep; }

private:
    // Where the mode puts the shot this frame; false when it removed itself.
    bool applyMode(eng::Vec2& next);
    void moveStraight(eng::Vec2& next);
    bool offScreen(eng::Vec2 p) const;
    bool lifeOver() const;

    int bulletDamage;
    bool penetrate = false;
    int penetrateCnt = 0;
    float hitDis = 1.0f;
    bool finished = false;
    bool hitHantei = true;
    eng::Vec2 oldPoint1;
    kMyBullet bulletType;

    float moveAngle;
    float speed;
    float accel;
    float speedLimit;
    int moveType;
    int variant;
    int tintStep;
    int stepCount;
    eng::Size winSize;
    int age = 0;
    float prevAngle;
    float spinOffset = 0;
    int breakRotation = 0;
    int breakColour = 0;
    int vanishStep = 0;
    int vanishStart = 0;
};

// Rotation that turns an upward-drawn picture to fly at `angle` degrees.
inline float rotationForAngle(float angle) { return 360.0f - angle + 90.0f; }
