// The shot cadence of every character and shot type, counted on the ship's own clock.
#include "player_test_util.h"

namespace {

using playertest::PlayerGame;

struct Cadence {
    int chara;
    int firstVolley;  // ship frame of the first volley
    int volleys;      // frames with a volley in the ship's first 600 frames
};

// Volleys per 600 frames, worked out by hand from the cadence rules (a main
// and a sub shot on the same frame count once).
const Cadence kCadences[] = {
    {11, 120, 100}, {12, 120, 120}, {13, 120, 120}, {14, 120, 140}, {15, 120, 100}, {16, 120, 100},
    {17, 120, 84},  {18, 120, 120}, {19, 120, 120}, {20, 120, 120}, {21, 120, 72},  {22, 120, 120},
    {23, 120, 120}, {24, 120, 180}, {25, 120, 120}, {26, 120, 120}, {27, 120, 120}, {28, 120, 100},
    {29, 121, 160}, {30, 120, 60},  {31, 120, 60},  {32, 121, 64},  {33, 120, 120}, {34, 120, 100},
    {35, 120, 80},  {36, 120, 80},
};

class ShipCadence : public PlayerGame, public ::testing::WithParamInterface<Cadence> {};

TEST_P(ShipCadence, FirstVolleyAndVolleysOver600Frames) {
    const Cadence c = GetParam();
    start(c.chara);
    int first = -1, volleys = 0;
    while (ship->getShotFrameCount() < 600) {
        const int n = ship->getShotFrameCount();
        ship->setPosition(160, 100);
        step();
        if (!newShots().empty()) {
            if (first < 0) first = n;
            ++volleys;
        }
    }
    EXPECT_EQ(first, c.firstVolley);
    EXPECT_EQ(volleys, c.volleys);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, ShipCadence, ::testing::ValuesIn(kCadences),
                         [](const auto& info) { return "chara" + std::to_string(info.param.chara); });

class ShipFirstShots : public PlayerGame {};

// Main shot at 120, sub shot at 121, the double-spaced sub of type 24 at 123.
TEST_F(ShipFirstShots, MainThenSubOnTheirFrames) {
    struct Case {
        int chara;
        int frame;
        kMyBullet kind;
    };
    for (const Case c : {Case{11, 120, kMyBulletTolvieAMain}, Case{11, 121, kMyBulletTolvieASub},
                         Case{24, 120, kMyBulletNerthBMain}, Case{24, 123, kMyBulletNerthBSub},
                         Case{29, 121, kMyBulletOstridAMain}}) {
        SCOPED_TRACE(c.chara);
        start(c.chara);
        stepShipThrough(c.frame - 1);
        bool seen = false;
        for (MyBullet* b : shots()) seen |= b->getBulletType() == c.kind;
        EXPECT_FALSE(seen) << "before frame " << c.frame;
        stepShipThrough(c.frame);
        seen = false;
        for (MyBullet* b : newShots()) seen |= b->getBulletType() == c.kind;
        EXPECT_TRUE(seen) << "at frame " << c.frame;
        TearDown();
    }
}

TEST_F(ShipFirstShots, ShotOptionOffFiresNothingButTheClockRuns) {
    start(11);
    ship->setMyShotValidFlg(1);
    stepShipThrough(300);
    EXPECT_TRUE(shots().empty());
    EXPECT_GT(ship->getShotFrameCount(), 300);
}

TEST_F(ShipFirstShots, NoShotsWhilePlayerShotsCannotHit) {
    start(11);
    stepShipThrough(110);
    for (int i = 0; i < 40; ++i) {
        game->setGameMode(1);
        runner->step();
    }
    EXPECT_TRUE(shots().empty());
}

// Type 18's sub shots lean against the ship's drift, 0.2 degree per unit, within 75..105.
TEST_F(ShipFirstShots, DelpheBSubShotsLeanWithTheDrift) {
    start(18);
    stepShipThrough(120, {160, 100});
    stepShipThrough(121, {170, 100});
    EXPECT_FLOAT_EQ(ship->getSubShotAngle(), 88.0f);
    for (MyBullet* b : newShots())
        if (b->getBulletType() == kMyBulletDelpheBSub) {
            EXPECT_FLOAT_EQ(b->getMoveAngle(), 88.0f);
        }
    stepShipThrough(129, {300, 100});
    EXPECT_FLOAT_EQ(ship->getSubShotAngle(), 75.0f);
}

}  // namespace
