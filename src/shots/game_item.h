#pragma once
// A pickup released by enemies and bosses: a life, a bomb, a point item or a
// small shower item. It drifts by the shared motion model and, once attracted
// (close flag), flies at the ship, accelerating. Attracting and collecting are
// the collision pass's work; the item only moves and takes itself away.
#include "app/node_kinds.h"
#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "shots/shot_motion.h"

enum kGameItem : int {
    kGameItemLife = 0,
    kGameItemBomb,
    kGameItemPoint,
    kGameItemShower,
};

class GameItem : public eng::Sprite, private ShotMotion, private ShotScript {
public:
    static constexpr int kNodeKind = static_cast<int>(NodeKind::GameItem);
    static eng::RefPtr<GameItem> spriteWithFile(kGameItem itemType, float x, float y, float moveAngle,
                                                float angleSpeed, float angleRange, float speed, float accel,
                                                float speedLimit, int waitFrames, int phaseDelay, int lifeFrames,
                                                int outCheckDelay, int funcNo, int funcParam1, int funcParam2,
                                                int funcParam3);

    GameItem(kGameItem itemType, float x, float y, float moveAngle, float angleSpeed, float angleRange,
             float speed, float accel, float speedLimit, int waitFrames, int phaseDelay, int lifeFrames,
             int outCheckDelay, int funcNo, int funcParam1, int funcParam2, int funcParam3);
    ~GameItem() override = default;

    // The per-frame step; the frame time is not used.
    void update(float dt) override;

    virtual float getRotateAngle() const { return rotateAngle; }
    virtual kGameItem getItemType() const { return itemType; }
    virtual bool getFinished() const { return finished; }
    virtual void setFinished(bool v) { finished = v; }
    virtual bool getCollectFlg() const { return collectFlg; }
    virtual void setCollectFlg(bool v) { collectFlg = v; }
    virtual bool getHitHantei() const { return hitHantei; }
    virtual void setHitHantei(bool v) { hitHantei = v; }
    virtual float getHitDis() const { return hitDis; }
    virtual void setHitDis(float v) { hitDis = v; }
    virtual bool getCloseFlg() const { return closeFlg; }
    virtual void setCloseFlg(bool v) { closeFlg = v; }

    // Homing toward the ship, and the two item behaviours.
    void setItemClose();
    void itemFunc1();
    void itemFunc2();

    // Read-outs for tests and tools.
    float getSpeed() const { return speed; }
    float getMoveAngle() const { return moveAngle; }
    int getFrameCount() const { return frameCount; }

private:
    float rotateAngle = 0;
    kGameItem itemType;
    bool finished = false;
    bool collectFlg = false;
    bool hitHantei = true;
    float hitDis = 10;
    bool closeFlg = false;
    eng::Size winSize;
    eng::Vec2 velocity;
    ShotHeading heading;
    int waitFrames, phaseDelay;
    int frameCount = 0;
};
