// Enemy shots and items inside a running play scene: they ask the real
// scene for the ship and stop with its death-bomb window.
#include "../play/play_test_util.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet.h"
#include "shots/enemy_laser.h"
#include "shots/game_item.h"

namespace playtest {
namespace {

class ShotsInPlay : public PlayTest {};

TEST_F(ShotsInPlay, ShotsAimAndItemsHomeAtTheRealShip) {
    ProbeLayer* g = startGame();
    g->myShip->setPosition(60, 100);
    // A beam aimed from its own origin at the ship until frame 100.
    auto beam = EnemyBeam::spriteWithFile(
        kEnemyBeamRed, 0, 160, 400, /*move*/ 0, 0, 0, 0, 0, 0, /*aim*/ 270, 0, 0, /*S G F*/ 0, 5, -1,
        /*width, length*/ 1, 1, /*wait, phase*/ 0, 0, 0, /*moveAngle2..speedLimit2*/ 0, 0, 0, 160, 400, 0,
        /*aim2*/ -1, 0, 0, /*width2, spare, full2, length2*/ -1, 0, 0, -1, /*life, out*/ 0, -1,
        /*func*/ 7, 100, 0, 0);
    auto item = GameItem::spriteWithFile(kGameItemPoint, 160, 300, 90, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0);
    // A bullet that homes with a 5-degree limit.
    auto bullet = EnemyBullet::spriteWithFile(kEnemyBulletRiceBlue, 2, 160, 300, false, 270, 5, 0, 0, 0, 0, 0, 0,
                                              0, 270, -1, -1, -1, -1, -1, 0, -1, 2, 100, 0, 0);
    ASSERT_TRUE(beam && item && bullet);
    g->addChild(beam, 16, GameLayer::kTagEnemyBeam);
    g->addChild(item, GameLayer::kZOrderItem, GameLayer::kTagItemPoint);
    g->addChild(bullet, 30, 30);
    item->setCloseFlg(true);
    step(10);
    const float toShipFromBeam = g->getAngleToMyShip(160, 400);
    EXPECT_NEAR(beam->getAimAngle(), toShipFromBeam, 1e-3);
    EXPECT_TRUE(beam->getHitHantei());
    EXPECT_LT(item->getPositionX(), 160);  // drawn toward the ship on its left
    EXPECT_LT(item->getPositionY(), 300);
    EXPECT_NEAR(bullet->getMoveAngle(), g->getAngleToMyShip(bullet->getPositionX(), bullet->getPositionY()), 6);

    // The death-bomb window holds every shot and item still.
    g->setHitAcceptFlg(true);
    g->setHitAcceptTime(30);
    const eng::Vec2 itemAt = item->getPosition();
    const int beamFrame = beam->getFrameCount();
    step(5);
    EXPECT_EQ(item->getPosition(), itemAt);
    EXPECT_EQ(beam->getFrameCount(), beamFrame);
}

}  // namespace
}  // namespace playtest
