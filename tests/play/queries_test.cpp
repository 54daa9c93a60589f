// What the game objects ask the play scene: angles, enemy positions, the
// nearest enemy and the ship.
#include "play/selection.h"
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

// The operations nothing in the game calls, kept with the play scene: the
// bomb count rule, the rectangle shrink, the score, the weapon steps, the
// boss kill and parking, the nearest target of the tenth character, a
// particle added to the effect layer and the music preload.
TEST_F(Queries, TheOperationsNothingCallsDoWhatTheySay) {
    ProbeLayer* g = startGame();
    const struct {
        int n, before, after;
    } bombs[] = {{-1, 0, 0}, {-1, 2, 1}, {1, 2, 3}, {0, 7, 3}, {4, 2, 2}};
    for (const auto& b : bombs) {
        g->bombCount = b.before;
        g->setMyShipBombNum(b.n);
        EXPECT_EQ(g->bombCount, b.after) << b.n << " from " << b.before;
    }

    EXPECT_EQ(GameLayer::shrinkRect(eng::Rect(10, 20, 100, 40), 0.5f), eng::Rect(35, 30, 50, 20));
    EXPECT_EQ(GameLayer::shrinkRect(eng::Rect(10, 20, 100, 40), 1.5f), eng::Rect(10, 20, 100, 40));

    g->score = 10;
    g->addScore(5);
    EXPECT_EQ(g->score, 15);

    // The ship's weapon does not change: its setter ignores what it is given.
    g->powerupWeapon();
    EXPECT_EQ(g->getMyShipBullet(), kMyBulletNone);
    g->resetWeapon();
    EXPECT_EQ(g->getMyShipBullet(), g->myShip->getBullet());

    Log first, second, familiar;
    g->addEnemy(GameLayer::kTagEnemy01, {100, 300}, 0, 1000, &familiar);
    TestEnemy* a = g->addEnemy(75, {100, 400}, 0, 1000, &first);
    TestEnemy* b = g->addEnemy(81, {200, 400}, 1, 1000, &second);
    TestEnemy* c = g->addEnemy(127, {250, 400}, 2, 1000);
    g->setBossDamage();
    EXPECT_EQ(first, Log{"damage 1000000"}) << "the first boss of the list";
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(familiar.empty());
    g->setBossPosition();
    EXPECT_EQ(b->getPosition(), eng::Vec2(160, 600)) << "the first of the group bosses";
    EXPECT_EQ(c->getPosition(), eng::Vec2(250, 400));
    EXPECT_EQ(a->getPosition(), eng::Vec2(100, 400));

    for (eng::Vec2 p : {eng::Vec2(90, 290), eng::Vec2(240, 390), eng::Vec2(0, 2000)})
        EXPECT_EQ(g->getShortestEnemyForShotForOstridPos(p), g->getShortestEnemyForShotPos(p));

    eng::Node* effects = g->getChildByTag(GameLayer::kTagParticleLayer);
    ASSERT_NE(effects, nullptr);
    const size_t shown = effects->getChildrenCount();
    g->addParticle(eng::Node::create().get());
    EXPECT_EQ(effects->getChildrenCount(), shown + 1);

    audio->clearEvents();
    g->preloadGameBGM(kStage01);
    const auto preloads = audio->eventsOf(eng::RecordingAudioEngine::Call::Preload);
    ASSERT_FALSE(preloads.empty());
    for (const auto& e : preloads) EXPECT_EQ(e.file.rfind("bgm_stage_01", 0), 0u) << e.file;
}

}  // namespace
}  // namespace playtest
