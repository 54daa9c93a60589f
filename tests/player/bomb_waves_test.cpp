// Each character's bomb: on which frames its waves of parts come, how many,
// which of them collide, and the damage that depends on the state of the game.
#include <algorithm>
#include <map>

#include "bomb_test_util.h"
#include "engine/base/random.h"
#include "shots/enemy_bullet.h"

namespace {

using bombtest::BombGame;

// Waves from `from` every `every` frames up to `to` (inclusive), `perWave`
// parts each, plus `atStart` parts more on the bomb's first frame.
struct WavePlan {
    int chara;
    int atStart;
    int from, every, to, perWave;
    int colliding;  // colliding parts over the whole bomb
};

constexpr WavePlan kWavePlans[] = {
    {11, 1, 0, 3, 21, 3, 1},      // Tolvie: the blast, then eight waves of three orbs
    {13, 8, 0, 20, 160, 1, 6},    // Grenda: six hit zones and two beams, then streaks
    {15, 3, 0, 0, 0, 0, 1},       // Ovlin: three spheres
    {17, 1, 0, 3, 177, 8, 1},     // Delphe: the blast, eight knives every third frame
    {19, 3, 0, 0, 0, 0, 1},       // Quilla: three wheels
    {21, 0, 0, 8, 256, 1, 33},    // Bastre: one slash every eighth frame
    {23, 1, 0, 0, 0, 0, 1},       // Nerth: one aura
    {25, 0, 0, 30, 90, 1, 4},     // Valko: four blasts
    {27, 2, 0, 0, 0, 0, 1},       // Himbel: two circles
    {29, 4, 30, 20, 190, 1, 1},   // Ostrid: four rings, then nine sparks
    {31, 1, 60, 20, 120, 1, 5},   // Murrow: the first pulse, then four more
    {33, 1, 0, 3, 198, 12, 1},    // Pellane: the zone, twelve crosses every third frame
    {35, 1, 0, 50, 100, 24, 1},   // Drossa: the blast, three flights of 24 butterflies
};

TEST_F(BombGame, EveryCharacterBuildsItsWavesOnItsFrames) {
    for (const WavePlan& plan : kWavePlans) {
        SCOPED_TRACE(plan.chara);
        start(plan.chara);
        std::map<int, int> expected;
        if (plan.perWave > 0)
            for (int d = plan.from; d <= plan.to; d += plan.every) expected[d] += plan.perWave;
        if (plan.atStart > 0) expected[0] += plan.atStart;

        lastArrival = 0;
        countNewParts();  // nothing of a bomb is on the field yet
        ship->createBomb();
        std::map<int, int> seen;
        int colliding = 0;
        for (int d = 0; d <= ship->getBombRemainTime(); ++d) {
            step();
            for (MyBomb* b : parts(GameLayer::kTagMyBomb))
                if (b->getOrderOfArrival() > lastArrival) colliding += 1;
            if (const int n = countNewParts()) seen[d] = n;
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(colliding, plan.colliding);
        TearDown();
    }
}

TEST_F(BombGame, TolvieOrbsComeInThreeColourGroupsAndRepeatEveryEightWaves) {
    start(11);
    ship->setPosition({100, 150});
    ship->createBomb();
    step();  // d = 0: the blast and the first wave
    auto orbs = parts(GameLayer::kTagMyBombEffect);
    ASSERT_EQ(orbs.size(), 3u);
    const eng::Color3B groups[3][3] = {{{239, 117, 152}, {255, 36, 78}, {255, 129, 25}},
                                       {{254, 251, 60}, {64, 249, 68}, {161, 211, 74}},
                                       {{0, 255, 255}, {0, 0, 255}, {248, 35, 251}}};
    for (int i = 0; i < 3; ++i) {
        const eng::Color3B c = orbs[static_cast<size_t>(i)]->getColor();
        EXPECT_TRUE(std::any_of(std::begin(groups[i]), std::end(groups[i]),
                                [&](eng::Color3B g) { return g.r == c.r && g.g == c.g && g.b == c.b; }))
            << "orb " << i;
        EXPECT_FLOAT_EQ(orbs[static_cast<size_t>(i)]->getBombAngle(), 90.0f);
    }
    auto blast = parts(GameLayer::kTagMyBomb);
    ASSERT_EQ(blast.size(), 1u);
    EXPECT_FALSE(blast[0]->isVisible());
    // Wave angles 90, 39, -12, -63, ... then round again after eight waves.
    step(3);
    EXPECT_FLOAT_EQ(parts(GameLayer::kTagMyBombEffect).back()->getBombAngle(), 39.0f);
    step(3);
    EXPECT_FLOAT_EQ(parts(GameLayer::kTagMyBombEffect).back()->getBombAngle(), -12.0f);
}

TEST_F(BombGame, OstridRingsGoFromBlueToRedAndOnlyTheRedOneCollides) {
    start(29);
    ship->createBomb();
    step();
    auto rings = parts(GameLayer::kTagMyBombEffect);
    auto red = parts(GameLayer::kTagMyBomb);
    ASSERT_EQ(rings.size(), 3u);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(rings[0]->getColor().b, 255);
    EXPECT_EQ(red[0]->getColor().r, 255);
    EXPECT_EQ(red[0]->getColor().b, 0);
    EXPECT_EQ(red[0]->getBombDamage(), 60);
    EXPECT_FLOAT_EQ(red[0]->getScale(), 1.2f);
}

TEST_F(BombGame, DamageThatDependsOnTheGame) {
    // Pellane hits harder the more often the player was hit.
    const struct {
        int hits, damage;
    } pellane[] = {{0, 60}, {1, 66}, {2, 72}, {5, 90}, {8, 108}, {20, 108}};
    for (const auto& c : pellane) {
        SCOPED_TRACE(c.hits);
        start(33);
        game->setMyShipHitCnt(c.hits);
        ship->createBomb();
        step();
        auto zone = parts(GameLayer::kTagMyBomb);
        ASSERT_EQ(zone.size(), 1u);
        EXPECT_EQ(zone[0]->getBombDamage(), c.damage);
        TearDown();
    }
    // Delphe's blast is stronger when fired high on the field.
    const struct {
        float y;
        int damage;
    } delphe[] = {{261, 81}, {260, 63}, {100, 63}};
    for (const auto& c : delphe) {
        SCOPED_TRACE(c.y);
        start(17);
        ship->setPosition({160, c.y});
        ship->createBomb();
        step();
        auto blast = parts(GameLayer::kTagMyBomb);
        ASSERT_EQ(blast.size(), 1u);
        EXPECT_EQ(blast[0]->getBombDamage(), c.damage);
        TearDown();
    }
}

// The seventh character's bomb makes its one part itself; its builder, which
// nothing calls, makes the very same part from the same random draw.
TEST_F(BombGame, NerthBuilderMakesThePartItsBombMakes) {
    start(23);
    ship->setPosition({120, 150});
    ship->createBomb();
    game->setMyshipShotFlg(false);  // the bomb's is then the frame's only draw
    const eng::Random before = eng::Random::game();
    runner->step();
    ASSERT_EQ(eng::Random::game().drawCount(), before.drawCount() + 1);
    const auto own = parts(GameLayer::kTagMyBomb);
    ASSERT_EQ(own.size(), 1u);
    ASSERT_TRUE(parts(GameLayer::kTagMyBombEffect).empty());
    const eng::RefPtr<MyBomb> fromBomb(own[0]);
    game->removeChild(own[0]);

    ship->setPosition({40, 400});  // the part stands where the bomb began, not at the ship
    eng::Random::game() = before;
    ship->createBombNerth(3, 7);
    const auto built = parts(GameLayer::kTagMyBomb);
    ASSERT_EQ(built.size(), 1u);
    ASSERT_TRUE(parts(GameLayer::kTagMyBombEffect).empty());
    const MyBomb& a = *fromBomb;
    const MyBomb& b = *built[0];
    EXPECT_EQ(b.getBombType(), kMyBulletNerthBomb);
    EXPECT_EQ(b.getBombType(), a.getBombType());
    EXPECT_EQ(b.getBombDamage(), 12);
    EXPECT_EQ(b.getBombDamage(), a.getBombDamage());
    EXPECT_FLOAT_EQ(b.getBombAngle(), a.getBombAngle());
    EXPECT_GE(b.getBombAngle(), 1);
    EXPECT_LE(b.getBombAngle(), 360);
    EXPECT_EQ(b.getBombRemainTime(), ship->getBombRemainTime());
    EXPECT_EQ(b.getBombRemainTime(), a.getBombRemainTime());
    EXPECT_EQ(b.getVariant(), 0);
    EXPECT_EQ(b.getVariant(), a.getVariant());
    EXPECT_EQ(b.getBombParam1(), a.getBombParam1());
    EXPECT_EQ(b.getBombParam2(), a.getBombParam2());
    EXPECT_EQ(b.getPosition(), eng::Vec2(120, 150));
    EXPECT_EQ(b.getPosition(), a.getPosition());
    EXPECT_EQ(b.getLocalZOrder(), a.getLocalZOrder());
    EXPECT_EQ(b.isVisible(), a.isVisible());
    EXPECT_EQ(b.getColor(), a.getColor());
    EXPECT_EQ(b.getOpacity(), a.getOpacity());
    EXPECT_FLOAT_EQ(b.getScale(), a.getScale());
}

// The bomb button in a running game: the colliding parts sweep away the enemy
// bullets they cover (not those made to outlast bombs, not those far away),
// and the ship stays invulnerable for the bomb's whole schedule.
TEST_F(BombGame, FiredBombClearsWhatItCoversAndShieldsTheShip) {
    start(25);
    ship->setPosition({160, 100});
    ASSERT_GE(game->getMyShipBombNum(), 1);
    auto bullet = [&](float x, float y, bool outlasts) {
        auto b = EnemyBullet::spriteWithFile(kEnemyBulletRiceBlue, 2, x, y, outlasts, 270, 0, 0, 0, 0, 0, 0, 0, 0,
                                             -1, -1, -1, -1, -1, -1, 0, -1, 0, 0, 0, 0);
        if (b) game->addChild(b, 30, GameLayer::kTagEnemyBulletOther);
        return b;
    };
    auto near = bullet(160, 180, false);
    auto tough = bullet(170, 170, true);
    auto far = bullet(160, 460, false);
    ASSERT_TRUE(near && tough && far);

    game->bombFireButton(nullptr);
    EXPECT_TRUE(ship->getBombFlg());
    step(40);
    EXPECT_TRUE(near->getFinished()) << "within the blast";
    EXPECT_FALSE(tough->getFinished()) << "made to outlast bombs";
    EXPECT_FALSE(far->getFinished()) << "out of reach";
    EXPECT_TRUE(ship->getBombNoDamageFlg());
    step(320 - 40 - 1);
    EXPECT_TRUE(ship->getBombNoDamageFlg()) << "the shield outlasts the bomb";
    step(2);
    EXPECT_FALSE(ship->getBombNoDamageFlg());
}

}  // namespace
