// Volleys whose geometry is easy to get wrong, at a fixed ship position.
#include "player_test_util.h"

namespace {

using playertest::PlayerGame;

class Volley : public PlayerGame {
protected:
    struct Seen {
        int kind;
        float angle;
        eng::Vec2 at;
        int mode;
        int variant;
    };
    std::vector<Seen> volleyAt(int frame, eng::Vec2 shipAt) {
        stepShipThrough(frame - 1, shipAt);
        for (MyBullet* b : shots()) b->removeFromParent();
        stepShipThrough(frame, shipAt);
        std::vector<Seen> out;
        for (MyBullet* b : newShots())
            out.push_back({b->getBulletType(), b->getMoveAngle(), b->getPosition(), b->getMoveType(), b->getVariant()});
        return out;
    }
};

// Ostrid B's ring wraps around the side edges: a pair beyond 320 comes in from the left.
TEST_F(Volley, OstridBRingWrapsAtTheSides) {
    start(30);
    const auto v = volleyAt(120, {300, 200});
    ASSERT_EQ(v.size(), 8u);
    // First pair at angle 0: x 300 + 40 -+ 6 = 334 and 346, wrapped to 14 and 26.
    EXPECT_FLOAT_EQ(v[0].at.x, 14.0f);
    EXPECT_FLOAT_EQ(v[1].at.x, 26.0f);
    EXPECT_FLOAT_EQ(v[0].at.y, 200.0f);
    for (const Seen& s : v) {
        EXPECT_GE(s.at.x, 0.0f);
        EXPECT_LE(s.at.x, 320.0f);
    }
}

// Bastre A's first slash: eight segments from the cycle's anchor, left to right.
TEST_F(Volley, BastreASlashFromTheAnchor) {
    start(21);
    const auto v = volleyAt(301, {160, 100});
    ASSERT_EQ(v.size(), 8u);
    const float arc[8] = {78, 94, 108, 113, 114, 112, 92, 72};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(v[i].kind, kMyBulletBastreASub1 + i);
        EXPECT_EQ(v[i].mode, MyBullet::kMoveSlash);
        EXPECT_EQ(v[i].variant, 0);
        EXPECT_FLOAT_EQ(v[i].at.x, 160 - 128 + 32.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(v[i].at.y, 100 + 60 + arc[i] - 70);
    }
}

// Ovlin's main shot cycles six pictures and alternates its stance 22 / 18 wide.
TEST_F(Volley, OvlinMainCyclesKindsAndSpacing) {
    start(15);
    auto first = volleyAt(120, {160.7f, 100});
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].kind, kMyBulletOvlinAMain1);
    EXPECT_FLOAT_EQ(first[0].at.x, 148.0f);
    EXPECT_FLOAT_EQ(first[1].at.x, 170.0f);
    auto second = volleyAt(128, {160.7f, 100});
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].kind, kMyBulletOvlinAMain2);
    EXPECT_FLOAT_EQ(second[1].at.x - second[0].at.x, 18.0f);
}

// Grenda A's beams: one picture per volley, four slots locked to the ship.
TEST_F(Volley, GrendaALockedBeams) {
    start(13);
    const auto v = volleyAt(121, {160, 100});
    ASSERT_EQ(v.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].kind, kMyBulletGrendaASub1);
        EXPECT_EQ(v[i].mode, MyBullet::kMoveLockedToShip);
        EXPECT_EQ(v[i].variant, i + 1);
        EXPECT_FLOAT_EQ(v[i].at.x, 142.0f + 12.0f * static_cast<float>(i));
    }
}

// Tolvie A's homing sub shots fan out from four points.
TEST_F(Volley, TolvieAHomingFan) {
    start(11);
    const auto v = volleyAt(121, {160, 100});
    ASSERT_EQ(v.size(), 4u);
    const float angles[4] = {140, 100, 80, 40};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].kind, kMyBulletTolvieASub);
        EXPECT_EQ(v[i].mode, MyBullet::kMoveHoming);
        EXPECT_FLOAT_EQ(v[i].angle, angles[i]);
    }
    EXPECT_EQ(v[0].at, eng::Vec2(140, 80));
}

}  // namespace
