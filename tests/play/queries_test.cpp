// What the game objects ask the play scene: angles, enemy positions, the
// nearest enemy and the ship.
#include "play_test_util.h"

namespace playtest {
namespace {

class Queries : public PlayTest {};

TEST_F(Queries, AnglesLieInZeroTo360) {
    ProbeLayer* g = startGame();
    g->myShip->setPosition(160, 100);
    EXPECT_FLOAT_EQ(g->getAngleToMyShip(160, 50), 90);
    EXPECT_FLOAT_EQ(g->getAngleToMyShip(160, 150), 270);
    EXPECT_FLOAT_EQ(g->getAngleToMyShip(160, 100), 0);
    EXPECT_FLOAT_EQ(g->getAngleToPoint(0, 0, -1, 0), 180);
    for (float dy : {-1e-6f, -1.0f, 1.0f, 0.0f}) {
        for (float dx : {-1.0f, 1.0f, 1e-7f}) {
            const float a = g->getAngleToPoint(0, 0, dx, dy);
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f) << dx << "," << dy;
        }
    }
}

TEST_F(Queries, AnEmptyFieldGivesTheFallbacks) {
    ProbeLayer* g = startGame();
    const eng::Vec2 p(50, 60);
    EXPECT_EQ(g->getShortestEnemyNum(p), 0);
    EXPECT_FLOAT_EQ(g->getAngleToShortestEnemy(p, 33), 33);
    EXPECT_FLOAT_EQ(g->getAngleToEnemy(0, 0, 0, 44), 44);
    EXPECT_EQ(g->getShortestEnemyForShotPos(p), p);
    EXPECT_EQ(g->getShortestEnemyForBombPos(p), p);
    EXPECT_EQ(g->getEnemyPos(0), eng::Vec2(0, 0));
    EXPECT_FLOAT_EQ(g->getEnemyvitality(0), -10000);
    EXPECT_FALSE(g->getEnemyFinishFlg(0));
    EXPECT_EQ(g->getMyBombPos(), eng::Vec2(0, 0));
}

TEST_F(Queries, NearestEnemyTakesTheEarlierOnATie) {
    ProbeLayer* g = startGame();
    g->addEnemy(59, {100, 200}, 4);
    g->addEnemy(59, {200, 200}, 5);  // as far from (150, 200)
    EXPECT_EQ(g->getShortestEnemyNum({150, 200}), 4);
    EXPECT_EQ(g->getShortestEnemyForShotPos({150, 200}), eng::Vec2(100, 200));
    EXPECT_EQ(g->getShortestEnemyNum({151, 200}), 5);
    // Nothing farther than the search limit counts.
    EXPECT_EQ(g->getShortestEnemyForShotPos({100, 200 + 1000}), eng::Vec2(100, 1200));
}

TEST_F(Queries, EachSearchHasItsOwnTargets) {
    ProbeLayer* g = startGame();
    TestEnemy* extra = g->addEnemy(150, {10, 300}, 7);
    g->addEnemy(75, {300, 300}, 0, 0);                       // a boss with no vitality left
    TestEnemy* above = g->addEnemy(59, {160, 900}, 8);       // still above the field
    TestEnemy* bossAbove = g->addEnemy(76, {160, 1000}, 9);  // bosses count anywhere
    (void)extra;
    (void)above;
    (void)bossAbove;
    EXPECT_FLOAT_EQ(g->getAngleToEnemy(0, 300, 7, -1), 0);  // tag 150 is a target here
    EXPECT_EQ(g->getEnemyPos(7), eng::Vec2(0, 0));           // but not for the position search
    EXPECT_EQ(g->getEnemyPos(0), eng::Vec2(0, 0));           // no vitality: skipped
    EXPECT_FLOAT_EQ(g->getAngleToEnemy(0, 300, 0, -1), 0);   // yet still answered here
    EXPECT_EQ(g->getShortestEnemyNum({160, 880}), 9);        // the enemy above the field is left out
    EXPECT_EQ(g->getShortestEnemyForShotPos({160, 880}), eng::Vec2(160, 900));
    // Bombs go for a boss even when an ordinary enemy is much nearer.
    EXPECT_EQ(g->getShortestEnemyForBombPos({10, 305}), eng::Vec2(300, 300));
    EXPECT_FLOAT_EQ(g->getEnemyvitality(0), 0);
    EXPECT_FLOAT_EQ(g->getEnemyvitality(8), 1000);
}

TEST_F(Queries, WithoutAShipTheLastPositionAnswers) {
    ProbeLayer* g = startGame();
    g->myShip->setPosition(120, 140);
    step();
    g->myShip->removeFromParent();
    g->myShip = nullptr;
    EXPECT_EQ(g->getMyShipPos(), eng::Vec2(120, 140));
    EXPECT_FLOAT_EQ(g->getAngleToMyShip(0, 0), 0);
    EXPECT_FLOAT_EQ(g->getAngleToEnemy(0, 0, 0, 12), 12);
    step(5);  // the game runs on
    EXPECT_EQ(g->getMyShipSinceDamaged(), 0);
}

}  // namespace
}  // namespace playtest
