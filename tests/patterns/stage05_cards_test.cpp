// The stage-5 cards that move the boss, the ship or the field in ways a shot
// count cannot show, fought through the real phase driver: the first boss's
// dash, the second boss's wander that falls behind its own clock, the fourth
// boss's push, jolt and healers, the fifth boss's fade, and the sixth boss's
// rolling wheels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/enemy_kind.h"
#include "enemies/enemy_shot_tags.h"
#include "engine/base/random.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "shots/enemy_bullet.h"
#include "shots/enemy_bullet_kind.h"
#include "stage05_fight.h"

namespace {

class Stage05CardsTest : public Stage05Fight {
protected:
    eng::Node* shipNode() const { return game->getChildByTag(GameLayer::kTagMyShip); }
    // The live bullets of a kind on the field.
    std::vector<EnemyBullet*> bulletsOf(int kind) const {
        std::vector<EnemyBullet*> out;
        const int tag = bulletPlacement(kind).tag;
        game->forEachChildWithTagIn(tag, tag, [&](eng::Node* n) {
            auto* b = dynamic_cast<EnemyBullet*>(n);
            if (b && b->getBulletType() == kind) out.push_back(b);
        });
        return out;
    }
    // The ship holds its fire, so only the test changes the boss's life.
    void holdFire() {
        GameLayer* g = game;
        runner->setAfterStep([g](uint64_t) { g->setMyshipShotFlg(false); });
        game->setMyshipShotFlg(false);
    }
    static float distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(Stage05CardsTest, FirstBossDashesAtTheShipAndComesBack) {
    Enemy* boss = fight(kEnemyBossS05B1, 14, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    runTo(250);
    // Five waits at home first. (Every eased move of the driver leaves out its
    // last, smallest step: the boss stops a fraction of a unit short.)
    EXPECT_LT(distance(boss->getPosition(), {160, 260}), 0.5f);
    shipNode()->setPosition(100, 120);
    // The dash queued at f = 250 runs its whole 50 frames ...
    runTo(301);
    EXPECT_LT(distance(boss->getPosition(), {100, 120}), 1.0f);
    // ... the boss waits there, and the move queued at 350 takes it home.
    runTo(351);
    EXPECT_LT(distance(boss->getPosition(), {100, 120}), 1.0f);
    runTo(401);
    EXPECT_LT(distance(boss->getPosition(), {160, 260}), 1.0f);
    // The next cycle dashes again, after a warning at 530.
    shipNode()->setPosition(220, 100);
    runTo(701);
    EXPECT_LT(distance(boss->getPosition(), {220, 100}), 1.0f);
}

TEST_F(Stage05CardsTest, SecondBossWanderFallsBehindAndStops) {
    // Moves queued every 320 frames take 300 frames of the movement clock:
    // the first 13 run whole, the 14th and 15th in part, none from the 16th.
    Enemy* boss = fight(kEnemyBossS05B2, 11, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    std::vector<eng::Vec2> at;  // the boss after the call of each frame
    std::vector<eng::Vec2> queued;
    runTo(1);
    // The phase clock would run out first: give it the longest limit there is.
    game->setLimitTime_specify();
    for (int f = 1; f <= 16 * 320 + 100; ++f) {
        runTo(f, 1);
        ASSERT_EQ(boss->patternFrame, f);
        at.push_back(boss->getPosition());
        if ((f - 1) % 320 == 0) queued.push_back({boss->moveCommandList.back().dx, boss->moveCommandList.back().dy});
    }
    ASSERT_EQ(boss->bossPhase, 11);
    ASSERT_EQ(queued.size(), 17u);
    // Move k would run on the calls 250 + 300k .. 299 + 300k.
    auto moved = [&](int k) {
        const eng::Vec2 a = at[static_cast<size_t>(247 + 300 * k)];
        const eng::Vec2 b = at[static_cast<size_t>(301 + 300 * k)];
        return eng::Vec2{b.x - a.x, b.y - a.y};
    };
    for (int k = 0; k <= 12; ++k) {
        EXPECT_NEAR(moved(k).x, queued[static_cast<size_t>(k)].x, 0.01f) << k;
        EXPECT_NEAR(moved(k).y, queued[static_cast<size_t>(k)].y, 0.01f) << k;
    }
    for (int k = 13; k <= 14; ++k) {
        const float full = std::hypot(queued[static_cast<size_t>(k)].x, queued[static_cast<size_t>(k)].y);
        const float part = std::hypot(moved(k).x, moved(k).y);
        EXPECT_GT(part, 0.1f) << k;
        EXPECT_LT(part, full - 0.1f) << k;
    }
    // From the 15th move's end on the boss stands still, though moves are still queued.
    const eng::Vec2 still = at[4500];
    for (size_t f = 4500; f < at.size(); ++f) {
        ASSERT_LT(distance(at[f], still), 0.001f) << f;
    }
    EXPECT_GT(std::hypot(queued[15].x, queued[15].y), 1.0f);
}

TEST_F(Stage05CardsTest, FourthBossFlamesDriftWithTheLastDragOnly) {
    Enemy* boss = fight(kEnemyBossS05B4, 12, kLevelEasy);
    ASSERT_NE(boss, nullptr);
    runTo(31);
    EXPECT_EQ(game->getGameEffect(), 21);
    std::vector<EnemyBullet*> flames = bulletsOf(kEnemyBulletFlamePurple);
    ASSERT_FALSE(flames.empty());
    // No drag yet: the flames fall straight.
    const float x0 = flames.front()->getPositionX();
    runTo(33);
    EXPECT_FLOAT_EQ(flames.front()->getPositionX(), x0);
    // One drag event of 5 units to the right pushes them 1.5 a frame ...
    const eng::Vec2 ship = game->getMyShipPos();
    runner->touchDown(runner->frame() + 1, ship);
    runner->touchMove(runner->frame() + 2, {ship.x + 5, ship.y});
    runner->touchUp(runner->frame() + 3, {ship.x + 5, ship.y});
    runner->step(3);
    EXPECT_FLOAT_EQ(game->effectPushX, 5);
    flames = bulletsOf(kEnemyBulletFlamePurple);
    ASSERT_FALSE(flames.empty());
    const float x1 = flames.front()->getPositionX();
    // ... and keep doing so after the finger has lifted, until the next drag.
    runner->step(10);
    EXPECT_NEAR(flames.front()->getPositionX() - x1, 15, 0.01f);
    // Without the effect they stand still altogether.
    game->BossChargeEffect(boss->getPosition(), 21, 0, 0, 0, 0);
    const eng::Vec2 p = flames.front()->getPosition();
    runner->step(5);
    EXPECT_LT(distance(flames.front()->getPosition(), p), 0.001f);
}

TEST_F(Stage05CardsTest, FourthBossJoltsTheShipOnlyAfterLosingLife) {
    Enemy* boss = fight(kEnemyBossS05B4, 14, kLevelEasy, 100000);
    ASSERT_NE(boss, nullptr);
    holdFire();
    shipNode()->setPosition(160, 100);
    // Whole life: the checks at 0, 5, 10, 15 leave the ship alone.
    runTo(16);
    EXPECT_LT(distance(game->getMyShipPos(), {160, 100}), 0.001f);
    // A hit between two checks: one jolt of 0.15 x random(-50, 50) each way at f = 20.
    runTo(20);
    boss->vitality -= 100;
    eng::Random::game().seed(99);
    eng::Random replay(99);
    const int a = -50 + static_cast<int>(replay.next() % 101u);
    const int b = -50 + static_cast<int>(replay.next() % 101u);
    runTo(21);
    EXPECT_NEAR(game->getMyShipPos().x, 160 + 0.15 * a, 0.001);
    EXPECT_NEAR(game->getMyShipPos().y, 100 + 0.15 * b, 0.001);
    // The ratio is remembered: no second jolt without a new hit.
    const eng::Vec2 after = game->getMyShipPos();
    runTo(41);
    EXPECT_LT(distance(game->getMyShipPos(), after), 0.001f);
}

TEST_F(Stage05CardsTest, FourthBossHeartsHealWhileLifeIsLow) {
    struct Case { int start, setTo, low, high; };
    const Case cases[] = {
        // Below its starting life and below 40000: healed 40 per heart every
        // other frame, up to a hair above its starting life, then no more.
        {30000, 29990, 30001, 30150},
        // A high starting life: healed only while below 40000.
        {100000, 39000, 40000, 40159},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        TearDown();
        SetUp();
        Enemy* boss = fight(kEnemyBossS05B4, 15, kLevelEasy, c.start);
        ASSERT_NE(boss, nullptr);
        holdFire();
        runTo(61);
        int hearts = 0;
        for (Enemy* e : game->getEnemyList()) hearts += e->patternId == 1050405 ? 1 : 0;
        EXPECT_EQ(hearts, 4);
        boss->vitality = c.setTo;
        runTo(120);
        EXPECT_GE(boss->vitality, c.low);
        EXPECT_LE(boss->vitality, c.high);
        const int healed = boss->vitality;
        runTo(160);
        EXPECT_EQ(boss->vitality, healed);
    }
}

TEST_F(Stage05CardsTest, FifthBossFadesOutAndShowsAgainInItsNextPhase) {
    Enemy* boss = fight(kEnemyBossS05B5, 12, kLevelEasy, 100000);
    ASSERT_NE(boss, nullptr);
    runTo(1);
    EXPECT_EQ(boss->getOpacity(), 255);
    runTo(32);
    EXPECT_EQ(boss->getOpacity(), 7);
    runTo(33);
    EXPECT_EQ(boss->getOpacity(), 0);
    runTo(90);
    EXPECT_EQ(boss->getOpacity(), 0);
    // Shot down: phase 13 brings it back.
    boss->vitality = -1;
    for (int i = 0; i < 10 && boss->bossPhase == 12; ++i) runner->step();
    ASSERT_EQ(boss->bossPhase, 13);
    EXPECT_EQ(boss->getOpacity(), 255);
}

TEST_F(Stage05CardsTest, SixthBossWheelsKeepAbout7200StepsWaiting) {
    // Lunatic starts a wheel of 200 steps x 8 every 100 frames, one step
    // every 4 frames. After the call at f = 700 the wheels started at 0 ..
    // 700 have 24, 49, ..., 199 steps still to come: 892 steps, 7136 records.
    Enemy* boss = fight(kEnemyBossS05B6, 12, kLevelLunatic);
    ASSERT_NE(boss, nullptr);
    runTo(701);
    EXPECT_EQ(boss->bulletCommandList.size(), 7136u);
    // Each step's rice stands for 35 frames: at most nine steps of each
    // wheel are on the field at once (fewer where a wheel hangs off the side).
    const size_t rice = bulletsOf(kEnemyBulletRiceRed).size();
    EXPECT_GT(rice, 8u * 8u * 4u);
    EXPECT_LE(rice, 8u * 9u * 8u);
}

TEST_F(Stage05CardsTest, LastBossBuildsUpItsSunCard) {
    // A small sun at 0 and the giant sun at 120 alone until 240; then the sun
    // rings and the blue sprays, the red sprays from 1900 (1200 at Hard and
    // Lunatic) and the purple sprays from 2700 at Hard and Lunatic.
    struct Case { int level, sunRing, blue, red, purple; };
    const Case cases[] = {
        {kLevelEasy, 360, 245, 1911, -1},
        {kLevelNormal, 300, 241, 1923, -1},
        {kLevelHard, 240, 241, 1209, 2701},
        {kLevelLunatic, 270, 241, 1203, 2705},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        Enemy* boss = fight(kEnemyBossS05B7, 17, c.level);
        ASSERT_NE(boss, nullptr);
        runTo(1);
        game->setLimitTime_specify();
        runTo(2712);
        ASSERT_EQ(boss->bossPhase, 17);
        EXPECT_EQ(made(Shot::Bullet, kAnyKind, 240), (Emissions{{0, 1}, {120, 1}}));
        int ring = -1;
        for (const auto& [f, n] : made(Shot::Bullet, kEnemyBulletSun, 2712)) {
            if (f >= 240) {
                ring = f;
                EXPECT_EQ(n, 6);
                break;
            }
        }
        EXPECT_EQ(ring, c.sunRing);
        EXPECT_EQ(firstOf(Shot::Bullet, kEnemyBulletSmallBallBlue), c.blue);
        EXPECT_EQ(firstOf(Shot::Bullet, kEnemyBulletMidBallRed), c.red);
        EXPECT_EQ(firstOf(Shot::Bullet, kEnemyBulletSmallBallPurple), c.purple);
    }
}

}  // namespace
