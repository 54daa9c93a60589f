// The collision pass in a running play scene: grazes, hits, the bomb and
// invulnerability rules, bodies, items and player shots.
#include "collision_test_util.h"
#include "player/my_bomb.h"

namespace collisiontest {
namespace {

TEST(CollisionShapes, BoundariesAndTheSeam) {
    // Circle and segment tests are strict: touching exactly is no contact.
    EXPECT_FALSE(GameLayer::point2circle(0, 0, 3, 4, 5));
    EXPECT_TRUE(GameLayer::point2circle(0, 0, 3, 4, 5.001f));
    EXPECT_FALSE(GameLayer::dis2pointline(0, 0, 10, 0, 5, 2, 2));
    EXPECT_TRUE(GameLayer::dis2pointline(0, 0, 10, 0, 5, 1.9f, 2));
    EXPECT_TRUE(GameLayer::dis2pointline(0, 0, 10, 0, 11.5f, 0, 2));   // past the end: nearest the end
    EXPECT_FALSE(GameLayer::dis2pointline(0, 0, 10, 0, -2.5f, 0, 2));  // before the start
    // A square with corners 1-2-3-4 clockwise; its edges count as inside.
    EXPECT_TRUE(GameLayer::angle2vector(0, 10, 0, 0, 10, 0, 10, 10, 5, 5));
    EXPECT_TRUE(GameLayer::angle2vector(0, 10, 0, 0, 10, 0, 10, 10, 0, 5));
    EXPECT_FALSE(GameLayer::angle2vector(0, 10, 0, 0, 10, 0, 10, 10, 15, 5));
    // Seen from corner 2, corner 1 lies just below the -x axis and the point
    // just above it: directions near -180 and +180 that differ by a little.
    EXPECT_TRUE(GameLayer::angle2vector(-100, -1, 100, 0, 100, 200, -100, 199, 0, 0.5f));
}

TEST_F(CollisionTest, GrazeAndHitDistances) {
    // hitDis 2 + graze 15 = 17: exactly there is a graze, a hair further is not.
    bullet({160, 117}, 2);
    bullet({160, 117.01f}, 2);
    g->grazeSparkWait = 4;
    g->checkCollision();
    EXPECT_EQ(g->grazeCount, 1);
    EXPECT_EQ(g->spellGrazeCount, 1);
    EXPECT_EQ(g->score, 100);
    EXPECT_EQ(g->grazeSparkWait, 0);  // one spark, and the wait starts again
    EXPECT_FALSE(g->getHitAcceptFlg());
    // hitDis 2 + hit 2 = 4: exactly there opens the window.
    bullet({164, 100}, 2);
    g->checkCollision();
    EXPECT_TRUE(g->getHitAcceptFlg());
}

TEST_F(CollisionTest, AGrazedBulletCountsAgainOnlyOnceItsFlagClears) {
    EnemyBullet* b = bullet({160, 110}, 2);
    g->checkCollision();
    g->checkCollision();
    EXPECT_EQ(g->grazeCount, 1);
    b->setGrazeFlg(false);  // what the bullet does ten frames on
    g->checkCollision();
    EXPECT_EQ(g->grazeCount, 2);
    EXPECT_EQ(g->score, 200);
}

TEST_F(CollisionTest, TwoGrazesInOneFrameMakeOneSparkAtMost) {
    bullet({160, 110}, 2);
    bullet({150, 100}, 2);
    g->grazeSparkWait = 3;  // too soon for a spark
    g->checkCollision();
    EXPECT_EQ(g->grazeCount, 2);
    EXPECT_EQ(g->grazeSparkWait, 3);
}

struct GuardCase {
    const char* name;
    bool invulnerable, bombing, bombProof;
    bool windowOpens, erased;
};

TEST_F(CollisionTest, InvulnerabilityAndBombOnABulletInTheHitZone) {
    const GuardCase cases[] = {
        {"open", false, false, false, true, false},
        {"invulnerable", true, false, false, false, false},
        {"bombing", false, true, false, false, true},
        {"bombing, bomb-proof", false, true, true, false, false},
        {"invulnerable and bombing", true, true, false, false, false},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.invulnerable) makeInvulnerable();
        ship->setBombNoDamageFlg(c.bombing);
        EnemyBullet* b = bullet(kShip, 2, GameLayer::kTagEnemyBulletRice, c.bombProof);
        g->checkCollision();
        EXPECT_EQ(g->getHitAcceptFlg(), c.windowOpens);
        EXPECT_EQ(b->getFinished(), c.erased);
        EXPECT_EQ(g->grazeCount, 1);  // the graze counts in every case
    }
}

TEST_F(CollisionTest, BulletsThatTakeNoPartOrAreOff) {
    // Poison bullets never touch the ship; a finished or harmless bullet neither.
    bullet(kShip, 2, GameLayer::kTagEnemyBulletPoison);
    bullet(kShip, 2)->setFinished(true);
    bullet(kShip, 2)->setHitHantei(false);
    // A node of another class under a bullet tag is skipped.
    g->addChild(eng::Sprite::create(), 44, GameLayer::kTagEnemyBulletRice);
    g->checkCollision();
    EXPECT_EQ(g->grazeCount, 0);
    EXPECT_FALSE(g->getHitAcceptFlg());
    // The bullet tag outside the families still counts.
    bullet(kShip, 2, GameLayer::kTagEnemyBulletOther);
    g->checkCollision();
    EXPECT_TRUE(g->getHitAcceptFlg());
}

TEST_F(CollisionTest, HazardsAreOffInTheSpecialModeAndAfterTheEnd) {
    bullet(kShip, 2);
    enemy(GameLayer::kTagEnemy03, kShip, 10);
    for (int which = 0; which < 4; ++which) {
        g->cheatNoHitFlg = which == 0;
        g->setGameEndFlg(which == 1);
        g->gameClearFlg = which == 2;
        g->setCheckHitToBossFlg(which == 3);
        g->checkCollision();
        EXPECT_EQ(g->grazeCount, 0) << which;
        EXPECT_FALSE(g->getHitAcceptFlg()) << which;
    }
}

TEST_F(CollisionTest, EnemyBodies) {
    g->lifeCount = 2;
    struct Case {
        int tag, gameMode;
        bool touches;
    } cases[] = {
        {GameLayer::kTagEnemyOther, 0, true}, {GameLayer::kTagEnemy01, 1, true}, {GameLayer::kTagEnemy03, 0, true},
        {68, 0, true}, {154, 0, true}, {228, 0, true}, {GameLayer::kTagBossMin + 1, 0, true},
        {GameLayer::kTagBossMin + 1, 1, false},  // a survival card's boss cannot ram the ship
        {GameLayer::kTagEnemy02, 0, false}, {GameLayer::kTagBossPlain, 0, false}, {150, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        ScoredEnemy* e = enemy(c.tag, {170, 100}, 8);  // 8 + 2 = 10: exactly touching
        g->setGameMode(c.gameMode);
        g->setHitAcceptFlg(false);
        g->checkCollision();
        EXPECT_EQ(g->getHitAcceptFlg(), c.touches);
        EXPECT_FALSE(e->getFinished());  // contact does not hurt the enemy
        e->removeFromParent();
        g->enemyList.clear();
    }
}

TEST_F(CollisionTest, BodiesNeedALifeAndAnUnguardedShip) {
    enemy(GameLayer::kTagEnemy03, kShip, 10);
    g->lifeCount = 0;
    g->checkCollision();
    EXPECT_FALSE(g->getHitAcceptFlg());
    g->lifeCount = 1;
    ship->setBombNoDamageFlg(true);
    g->checkCollision();
    EXPECT_FALSE(g->getHitAcceptFlg());
    ship->setBombNoDamageFlg(false);
    g->checkCollision();
    EXPECT_TRUE(g->getHitAcceptFlg());
}

TEST_F(CollisionTest, PlayerShotsWithAndWithoutPenetration) {
    ScoredEnemy* a = enemy(GameLayer::kTagEnemy01, {100, 300}, 10, 1000, 700);
    ScoredEnemy* b = enemy(GameLayer::kTagEnemy09, {104, 300}, 10, 0, 700);
    MyBullet* s = shot({102, 300}, 4, false);
    ASSERT_GT(s->getBulletDamage(), 0);
    g->checkCollision();
    // One shot that does not go through still meets both enemies this frame.
    EXPECT_TRUE(s->getFinished());
    EXPECT_FALSE(a->getFinishSetFlg());
    EXPECT_TRUE(b->getFinishSetFlg());
    EXPECT_EQ(g->score, 30 + 700);
    MyBullet* p = shot({100, 290}, 4, true);
    const int before = a->getVitality();
    g->checkCollision();
    g->checkCollision();
    EXPECT_FALSE(p->getFinished());
    EXPECT_EQ(a->getVitality(), before - 4 * s->getBulletDamage());  // both shots, both frames
}

TEST_F(CollisionTest, ShotsThatMeetNothing) {
    struct Case {
        const char* name;
        int enemyTag;
        eng::Vec2 at;
        int gameMode;
    } cases[] = {
        {"survival card", GameLayer::kTagBossMin + 1, {100, 300}, 1},
        {"counted-up phase", GameLayer::kTagEnemy01, {100, 300}, 2},
        {"untargetable tag", GameLayer::kTagEnemy03, {100, 300}, 0},
        {"kTagEnemyOther", GameLayer::kTagEnemyOther, {100, 300}, 0},
        {"below the field", GameLayer::kTagEnemy01, {100, 39}, 0},
        {"right of the field", GameLayer::kTagEnemy01, {321, 300}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoredEnemy* e = enemy(c.enemyTag, c.at, 10);
        MyBullet* s = shot(c.at, 4, false);
        g->setGameMode(c.gameMode);
        g->checkCollision();
        EXPECT_FALSE(s->getFinished());
        EXPECT_EQ(e->getVitality(), 1000);
        e->removeFromParent();
        s->removeFromParent();
        g->enemyList.clear();
    }
}

TEST_F(CollisionTest, ItemsFlyInAndAreCollected) {
    g->lifeCount = 2;
    g->bombCount = 1;
    GameItem* far = item(GameLayer::kTagItemPoint, {160, 157}, 5);  // 5 + 50 = 55: out of reach
    GameItem* near = item(GameLayer::kTagItemPoint, {160, 155}, 5);  // exactly in reach: flies in
    GameItem* point = item(GameLayer::kTagItemPoint, {167, 100}, 5);
    GameItem* life = item(GameLayer::kTagItemLife, {160, 93}, 5);
    GameItem* bomb = item(GameLayer::kTagItemBomb, {153, 100}, 5);
    GameItem* shower = item(GameLayer::kTagItemShower, kShip, 5);
    audio->logging = true;
    g->checkCollision();
    EXPECT_FALSE(far->getCloseFlg());
    EXPECT_TRUE(near->getCloseFlg());
    EXPECT_FALSE(near->getFinished());
    for (GameItem* i : {point, life, bomb, shower}) EXPECT_TRUE(i->getFinished());
    EXPECT_EQ(g->score, 10000);
    EXPECT_EQ(g->lifeCount, 3);
    EXPECT_EQ(g->bombCount, 2);
    EXPECT_EQ(playsOf("se_p_item_get.m4a"), 1);
    EXPECT_EQ(playsOf("se_p_spell_get.m4a"), 1);
    // Items are collected even after the game has ended.
    g->setGameEndFlg(true);
    item(GameLayer::kTagItemLife, kShip, 5);
    g->checkCollision();
    EXPECT_EQ(g->lifeCount, 4);
}

TEST_F(CollisionTest, OvlinScoresPointItemsOnlyDuringABomb) {
    g->setSelectCharaNum(kCharaOvlinB);
    GameItem* first = item(GameLayer::kTagItemPoint, kShip, 5);
    g->checkCollision();
    EXPECT_TRUE(first->getFinished());
    EXPECT_EQ(g->score, 0);
    ship->setBombFlg(true);
    item(GameLayer::kTagItemPoint, kShip, 5);
    g->checkCollision();
    EXPECT_EQ(g->score, 15000);
}

TEST_F(CollisionTest, BombPartsEraseBulletsAndDamageOnlyBosses) {
    auto part = eng::makeRef<MyBomb>(5000, 0.0f, 60, 0, 0, 0, 0);
    part->setPosition({100, 300});
    part->setHitBombDiag(20);
    g->addChild(part, GameLayer::kZOrderMyBomb, GameLayer::kTagMyBomb);
    EnemyBullet* near = bullet({100, 320}, 2);  // exactly at the radius: erased
    EnemyBullet* far = bullet({100, 321}, 2);
    EnemyBullet* proof = bullet({100, 300}, 2, GameLayer::kTagEnemyBulletRice, true);
    EnemyBullet* dark = bullet({100, 300}, 2, GameLayer::kTagEnemyBulletDark);
    ScoredEnemy* boss = enemy(GameLayer::kTagBossMin + 1, {110, 300}, 10, 100, 9000);
    ScoredEnemy* familiar = enemy(GameLayer::kTagEnemy01, {100, 300}, 10, 100);
    g->checkCollision();
    EXPECT_TRUE(near->getFinished());
    EXPECT_FALSE(far->getFinished());
    EXPECT_FALSE(proof->getFinished());
    EXPECT_FALSE(dark->getFinished());
    EXPECT_LT(boss->getVitality(), 100);
    EXPECT_EQ(familiar->getVitality(), 100);
    // While a boss is brought in, bomb parts touch nothing.
    EnemyBullet* later = bullet({100, 300}, 2);
    g->setCheckHitToMyshipFlg(true);
    g->checkCollision();
    EXPECT_FALSE(later->getFinished());
}

// A laser or beam stand-in: its four corners and flags.
struct FakeQuad {
    float x[4], y[4];
    bool hit = true, grazed = false;
    bool getHitHantei() const { return hit; }
    bool getGrazeFlg() const { return grazed; }
    void setGrazeFlg(bool v) { grazed = v; }
    float getStructX1() const { return x[0]; }
    float getStructX2() const { return x[1]; }
    float getStructX3() const { return x[2]; }
    float getStructX4() const { return x[3]; }
    float getStructY1() const { return y[0]; }
    float getStructY2() const { return y[1]; }
    float getStructY3() const { return y[2]; }
    float getStructY4() const { return y[3]; }
};

// A square of side 2s around c, corners clockwise from the top left.
FakeQuad square(eng::Vec2 c, float s) {
    return {{c.x - s, c.x - s, c.x + s, c.x + s}, {c.y + s, c.y - s, c.y - s, c.y + s}};
}

TEST_F(CollisionTest, LasersAndBeams) {
    // A corner exactly the hit radius away is not a hit (but is a graze).
    FakeQuad corner = square({kShip.x + 2 + 5, kShip.y + 5}, 5);  // corner 2 at (162, 100)
    CollisionPass::quadShot(*g, corner);
    EXPECT_TRUE(corner.grazed);
    EXPECT_FALSE(g->getHitAcceptFlg());
    EXPECT_EQ(g->score, 100);
    // A corner exactly the graze radius away is not a graze either.
    FakeQuad off = square({kShip.x + 15 + 5, kShip.y + 5}, 5);
    CollisionPass::quadShot(*g, off);
    EXPECT_FALSE(off.grazed);
    // The ship deep inside a wide beam whose edge 2-1 points just past -180
    // degrees while the ship, seen from corner 2, lies just short of +180.
    FakeQuad wide{{kShip.x - 300, kShip.x + 300, kShip.x + 300, kShip.x - 300},
                  {kShip.y - 31, kShip.y - 30, kShip.y + 200, kShip.y + 199}};
    g->setHitAcceptFlg(false);
    CollisionPass::quadShot(*g, wide);
    EXPECT_TRUE(g->getHitAcceptFlg());
    // A bomb or invulnerability stops the hit but not the graze; a faded shot does neither.
    FakeQuad onShip = square(kShip, 30);
    ship->setBombNoDamageFlg(true);
    g->setHitAcceptFlg(false);
    CollisionPass::quadShot(*g, onShip);
    EXPECT_TRUE(onShip.grazed);
    EXPECT_FALSE(g->getHitAcceptFlg());
    FakeQuad faded = square(kShip, 30);
    faded.hit = false;
    ship->setBombNoDamageFlg(false);
    CollisionPass::quadShot(*g, faded);
    EXPECT_FALSE(faded.grazed);
    EXPECT_FALSE(g->getHitAcceptFlg());
}

}  // namespace
}  // namespace collisiontest
