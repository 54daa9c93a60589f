// Re-entry after a hit, bombs, graze sparks and freezing, in a running play scene.
#include <cmath>

#include "player_test_util.h"

namespace {

using playertest::PlayerGame;

class ShipState : public PlayerGame {};

TEST_F(ShipState, ReentryPathShotsBombsOpacityAndIgnoredHits) {
    start(11);
    // Going past frame 120, where this type starts firing, means the ship is hit in mid-fire.
    // After the hit the test moves on with step(), because stepShipThrough would put the ship back
    // at its fixed point each frame and hide the re-entry path.
    stepShipThrough(200);
    EXPECT_TRUE(ship->damage(1));
    EXPECT_EQ(ship->getSinceDamaged(), 240);
    EXPECT_TRUE(ship->getNoBombInReturnFlg());
    EXPECT_EQ(ship->getOpacity(), 128);
    EXPECT_FALSE(ship->damage(1)) << "a second hit during the sequence is ignored";
    EXPECT_EQ(ship->getSinceDamaged(), 240);

    const float h = ship->getContentSize().height;
    step();  // sd 240: no placement yet
    // The height follows (240 - sd) * 0.5 + h / 2 - 15, with the sd the frame started from, so sd
    // 239 gives the 0.5 checked below.
    step();  // sd 239
    EXPECT_FLOAT_EQ(ship->getPositionX(), 160.0f);
    EXPECT_FLOAT_EQ(ship->getPositionY(), 0.5f + h * 0.5f - 15.0f);
    // shots() returns a vector of its own, so removing children does not disturb this loop.
    for (MyBullet* b : shots()) b->removeFromParent();
    // Until sd reaches 59 nothing fires; bombs are refused until sd 120.
    while (ship->getSinceDamaged() > 120) {
        EXPECT_TRUE(ship->getNoBombInReturnFlg());
        step();
    }
    // The getter already reads 120, but the last placement was made with 121, which gives 119 *
    // 0.5 = 59.5.
    EXPECT_FLOAT_EQ(ship->getPositionY(), (240 - 121) * 0.5f + h * 0.5f - 15.0f);
    // This frame runs with sd 120 and is the one that clears the refusal of bombs.
    step();
    EXPECT_FALSE(ship->getNoBombInReturnFlg());
    while (ship->getSinceDamaged() > 60) {
        EXPECT_TRUE(newShots().empty());
        step();
    }
    while (ship->getSinceDamaged() > 0) {
        EXPECT_EQ(ship->getOpacity(), 128);
        step();
    }
    EXPECT_EQ(ship->getOpacity(), 255);
    EXPECT_EQ(ship->getShotCounter(), 0);
    // The count loses one per frame over the 240 frames of the sequence, so 480 remain.
    EXPECT_EQ(ship->getAfterDamagedCnt(), 720 - 240);
}

TEST_F(ShipState, BombRunsItsLengthPlusOneAndInvulnerabilityOutlastsIt) {
    start(11);
    ship->setPosition(100, 150);
    ship->createBomb();
    EXPECT_TRUE(ship->getBombFlg());
    EXPECT_TRUE(ship->getBombNoDamageFlg());
    EXPECT_EQ(ship->getBombMutekiCnt(), 440);
    EXPECT_EQ(ship->getBombPos(), eng::Vec2(100, 150));
    step(10);
    ship->createBomb();  // a second bomb changes nothing
    EXPECT_EQ(ship->getBombDurationCnt(), 10);
    EXPECT_EQ(ship->getBombMutekiCnt(), 430);
    // With the 10 frames above this makes 320, and the bomb ends only on the 321st.
    step(310);
    EXPECT_TRUE(ship->getBombFlg()) << "the schedule runs 0..320";
    step();
    EXPECT_FALSE(ship->getBombFlg());
    EXPECT_EQ(ship->getBombSubCount(), 8) << "eight waves at d = 0, 3, .., 21";
    // The strike point is the ship's own position (no enemy), kept off the edges.
    EXPECT_EQ(ship->getEOldPoint0(), eng::Vec2(100, 150));
    EXPECT_TRUE(ship->getBombNoDamageFlg());
    // 321 of the 440 frames are spent, so 119 more use up the rest.
    step(440 - 321);
    EXPECT_FALSE(ship->getBombNoDamageFlg());
}

TEST_F(ShipState, BombTimingsPerCharacter) {
    struct Case {
        int chara, remain, muteki;
    };
    // Invulnerability outlasts the bomb by 120 frames in these cases, except for 29, where it is
    // 440 - 200 = 240.
    for (const Case c : {Case{11, 320, 440}, Case{14, 200, 320}, Case{19, 400, 520}, Case{29, 200, 440},
                         Case{36, 300, 420}}) {
        SCOPED_TRACE(c.chara);
        start(c.chara);
        EXPECT_EQ(ship->getBombRemainTime(), c.remain);
        ship->createBomb();
        EXPECT_EQ(ship->getBombMutekiCnt(), c.muteki);
        // The next start() builds a new scene, so the old one is dropped first.
        TearDown();
    }
}

TEST_F(ShipState, GrazeThrowsThreeSparksThatLiveTenFrames) {
    start(11);
    ship->setPosition(160, 200);
    ship->createGraze();
    auto sparks = shots(playertest::kTagGrazeSpark);
    ASSERT_EQ(sparks.size(), 3u);
    for (MyBullet* s : sparks) {
        EXPECT_EQ(s->getBulletType(), kMyBulletGrazeSpark);
        EXPECT_EQ(s->getMoveType(), MyBullet::kMoveSpark);
        EXPECT_LE((s->getPosition() - eng::Vec2(160, 200)).length(), 20.001f);
        EXPECT_EQ(s->getBlendFunc(), eng::BlendFunc::additive());
    }
    step(10);
    EXPECT_EQ(shots(playertest::kTagGrazeSpark).size(), 3u);
    // The eleventh frame removes them, so a spark is still present after ten full frames.
    step();
    EXPECT_TRUE(shots(playertest::kTagGrazeSpark).empty());
}

TEST_F(ShipState, DeathBombWindowFreezesShipAndShotsEffectFourOnlyShots) {
    start(11);
    stepShipThrough(125);
    auto flying = shots();
    ASSERT_FALSE(flying.empty());
    MyBullet* shot = flying.front();
    const int shipClock = ship->getShotFrameCount();
    const int age = shot->getAge();
    const eng::Vec2 at = shot->getPosition();
    game->setHitAcceptFlg(true);
    game->setHitAcceptTime(30);
    // The ship's clock stands still here, so a loop such as stepShipThrough would never end; a
    // fixed number of frames is run instead.
    runner->step(5);
    EXPECT_EQ(ship->getShotFrameCount(), shipClock);
    EXPECT_EQ(shot->getAge(), age);
    EXPECT_EQ(shot->getPosition(), at);
    game->setHitAcceptFlg(false);
    game->setHitAcceptTime(0);

    game->setGameEffect(4);
    step(3);
    // Under effect 4 the ship's clock goes on while the shot's age stays where it was.
    EXPECT_EQ(ship->getShotFrameCount(), shipClock + 3);
    EXPECT_EQ(shot->getAge(), age);
    game->setGameEffect(0);
}

}  // namespace
