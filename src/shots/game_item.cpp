/*
 * Builds and steps pickup sprites that drift, may be drawn to the player's ship, and vanish once
 * finished. The factory takes picture, hit distance and glow from a small table. In each active
 * frame update turns and accelerates the item first and then lets setItemClose and the funcNo
 * scripts override angle and speed, so their values decide that frame's velocity. closeFlg starts
 * the attraction, and funcParam3 remembers that it has begun.
 */
#include "shots/game_item.h"

#include "app/my_math_util.h"
#include "engine/director/director.h"
#include "shots/shot_common.h"
#include "shots/shot_frames.h"
#include "shots/shot_motion.h"
#include "shots/shot_scene.h"

namespace {
// The control effect under which items hang in place.
constexpr int kEffectItemsHang = 4;

struct ItemLook {
    const char* frame;
    float hitDis;
    bool shower;  // spins at random and glows
};
// By kind: life, bomb, point, shower.
constexpr ItemLook kItemLooks[] = {
    {"item_01.png", 10, false},
    {"item_02.png", 10, false},
    {"item_03.png", 10, false},
    {"item_04.png", 26, true},
};
}  // namespace

eng::RefPtr<GameItem> GameItem::spriteWithFile(kGameItem itemType, float x, float y, float moveAngle,
                                               float angleSpeed, float angleRange, float speed, float accel,
                                               float speedLimit, int waitFrames, int phaseDelay, int lifeFrames,
                                               int outCheckDelay, int funcNo, int funcParam1, int funcParam2,
                                               int funcParam3) {
    if (itemType < kGameItemLife || itemType > kGameItemShower) return nullptr;
    // The kind is used directly as the index, so the rows must follow the order of kGameItem and
    // the range check must come first.
    const ItemLook& look = kItemLooks[itemType];
    eng::SpriteFrame* frame = ShotFrames::find(look.frame);
    if (!frame) return nullptr;
    eng::RefPtr<GameItem> item =
        eng::makeRef<GameItem>(itemType, x, y, moveAngle, angleSpeed, angleRange, speed, accel, speedLimit,
                               waitFrames, phaseDelay, lifeFrames, outCheckDelay, funcNo, funcParam1, funcParam2,
                               funcParam3);
    item->setSpriteFrame(frame);
    item->hitDis = look.hitDis;
    if (look.shower) {
        item->setBlendFunc(eng::BlendFunc::additive());
        item->setRotation(static_cast<float>(450 - MyMathUtil::random(1, 360)));
    } else {
        item->setRotation(360);
    }
    item->scheduleUpdate();
    return item;
}

GameItem::GameItem(kGameItem itemType_, float x, float y, float moveAngle_, float angleSpeed_, float angleRange_,
                   float speed_, float accel_, float speedLimit_, int waitFrames_, int phaseDelay_,
                   int lifeFrames_, int outCheckDelay_, int funcNo_, int funcParam1_, int funcParam2_,
                   int funcParam3_)
    : ShotMotion(moveAngle_, angleSpeed_, angleRange_, speed_, accel_, speedLimit_),
      ShotScript(lifeFrames_, outCheckDelay_, funcNo_, funcParam1_, funcParam2_, funcParam3_),
      itemType(itemType_),
      winSize(eng::Director::shared().getWinSize()),
      waitFrames(waitFrames_),
      phaseDelay(phaseDelay_) {
    setNodeKind(kNodeKind);
    velocity = shotVelocity(speed, moveAngle);
    setPosition(x, y);
}

void GameItem::update(float) {
    ShotScene& scene = ShotScene::current();
    // Nothing below runs while items hang, so life, wait and removal all pause too.
    if (scene.frozen() || scene.getGameEffect() == kEffectItemsHang) return;
    if (finished) {
        // Collected or timed out: gone at once.
        hitHantei = false;
        removeFromParent(true);
        return;
    }
    if (shotRemovedOffField(*this, outCheckDelay, winSize, 2)) return;
    // Only marks the item: the rest of this step still runs, and the item is removed on the next
    // one.
    if (shotLifeRunsOut(lifeFrames)) finished = true;
    if (shotWaiting(waitFrames)) return;
    shotTurn(moveAngle, angleSpeed, baseAngle, angleRange);
    shotAccelerate(speed, accel, speedLimit);
    if (closeFlg) setItemClose();
    if (funcNo == 1) itemFunc1();
    if (funcNo == 2) itemFunc2();
    velocity = heading.velocity(speed, moveAngle);
    setPosition(getPosition() + velocity);
    if (phaseDelay > 0) --phaseDelay;
    ++frameCount;
}

void GameItem::setItemClose() {
    // funcParam3 doubles as the started flag, so an item created with a nonzero value keeps its
    // own speeds and only has its heading refreshed. From rest, 12 is thirty steps of 0.4.
    if (funcParam3 == 0) {
        // First attracted frame: start from rest and speed up to 12.
        speed = 0;
        accel = 0.4f;
        speedLimit = 12;
        funcParam3 = 1;
    }
    moveAngle = ShotScene::current().getAngleToMyShip(getPositionX(), getPositionY());
}

// Pops out, slows to a stop, then homes.
void GameItem::itemFunc1() {
    // frameCount grows by one per full step, so each branch is taken at most once: with funcParam1
    // 20 the item pops on frame 20 and turns to the ship on frame 30. As update tests closeFlg
    // before this call, setItemClose takes over from the following frame.
    if (frameCount == funcParam1) {
        speed = 1.5f;
        accel = -0.05f;
        speedLimit = 0;
    } else if (frameCount == funcParam1 + 10) {
        closeFlg = true;
        speed = 0;
        accel = 0.8f;
        speedLimit = 12;
        moveAngle = ShotScene::current().getAngleToMyShip(getPositionX(), getPositionY());
    }
}

// Stops, waits, then homes gently.
void GameItem::itemFunc2() {
    // setItemClose sets funcParam3, so an item already being drawn in is not stopped by this
    // script.
    if (funcParam3 != 0) return;
    // With funcParam1 40 the item stops on frame 40 and closeFlg is set on frame 70.
    if (frameCount == funcParam1) {
        speed = accel = speedLimit = 0;
    } else if (frameCount == funcParam1 + 30) {
        closeFlg = true;
        speed = 0;
        accel = 0.08f;
        speedLimit = 5;
        moveAngle = ShotScene::current().getAngleToMyShip(getPositionX(), getPositionY());
    }
}
