// The first main and sub volley of every shot type: which shots, in which
// order, where and in which direction, with the ship at (160, 100) and its
// counters fresh. Random parts are given as the range they may take.
#include <cmath>

#include "player_test_util.h"

namespace {

using playertest::PlayerGame;

// The ship and the anchor are kept apart so that a shot placed from the wrong one of the two fails
// the position check.
constexpr eng::Vec2 kShip{160, 100};
constexpr eng::Vec2 kAnchor{100, 50};  // EOldPoint1, where a type reads it

// One expected shot. The kind is the plain number of a kMyBullet value, so renumbering that enum
// means renumbering this table. The position is in scene coordinates, not relative to the ship.
struct Shot {
    int kind;
    float angle;
    eng::Vec2 at;
    float angleSpread = 0;  // random(-spread, spread) added to the angle
    float atSpread = 0;     // random(-spread, spread) added to each coordinate
};

// Takes an offset from the ship and leaves atSpread at 0; shots placed from another point are
// written out as plain Shot values. Inside the TEST_F bodies the fixture's member of the same name
// hides this function.
Shot ship(int kind, float angle, float dx, float dy, float angleSpread = 0) {
    return {kind, angle, kShip + eng::Vec2(dx, dy), angleSpread};
}
// Offset at radius r, with degrees counted from the positive x axis towards positive y: polar(40,
// 90) is about (0, 40). The result carries rounding, which the 1e-3 tolerance of the checks
// absorbs.
eng::Vec2 polar(float r, float degrees) {
    const double a = degrees * M_PI / 180.0;
    return {float(r * std::cos(a)), float(r * std::sin(a))};
}

// The shots stand in the order the ship creates them, because the test compares them index by
// index.
struct Volley {
    int type;
    bool main;
    std::vector<Shot> shots;
};

// Holds one row per type and volley. Each row assumes a ship whose shot counter is 0, so types
// that change kind or spacing from volley to volley appear here only with their first one.
std::vector<Volley> volleys() {
    std::vector<Volley> v;
    // Puts the shot at -dx first. pair(0, 10, 5) gives (150, 105) and then (170, 105), both at 90
    // degrees.
    auto pair = [](int kind, float dx, float dy) { return std::vector<Shot>{ship(kind, 90, -dx, dy), ship(kind, 90, dx, dy)}; };
    // Each entry is the angle first and then dx, the reverse of what the argument order of ship()
    // might suggest.
    auto row = [](int kind, float dy, std::initializer_list<std::pair<float, float>> angleAtDx) {
        std::vector<Shot> out;
        for (auto [angle, dx] : angleAtDx) out.push_back(ship(kind, angle, dx, dy));
        return out;
    };
    // --- main shots ---
    v.push_back({11, true, pair(0, 10, 5)});
    v.push_back({12, true, pair(0, 10, 5)});
    v.push_back({13, true, pair(3, 10, 5)});
    v.push_back({14, true, pair(8, 10, 5)});
    // The two offsets are not mirror images: the shots land at x 148 and 170, 22 apart.
    v.push_back({15, true, {ship(10, 90, -12, 0), ship(10, 90, 10, 0)}});
    v.push_back({16, true, {ship(10, 90, -12, 0), ship(10, 90, 10, 0)}});
    v.push_back({17, true, pair(18, 10, 5)});
    v.push_back({18, true, pair(18, 10, 5)});
    v.push_back({19, true, pair(21, 10, 5)});
    v.push_back({20, true, pair(21, 10, 5)});
    v.push_back({21, true, pair(24, 10, 5)});
    v.push_back({22, true, pair(33, 10, 5)});
    v.push_back({23, true, {ship(35, 90, 10, 20), ship(35, 270, 10, -20), ship(35, 90, -10, 20), ship(35, 270, -10, -20)}});
    // The shot at +10 comes first here, so pair(), which starts at -dx, would give the wrong
    // order.
    v.push_back({24, true, {ship(37, 90, 10, 20), ship(37, 90, -10, 20)}});
    // Mirrored shots have angles that add up to 180, here 93 and 87, which is a quick check when
    // editing such a row.
    v.push_back({25, true, row(39, 15, {{93, -10}, {90, -6}, {90, 6}, {87, 10}})});
    v.push_back({26, true, row(40, 15, {{93, -10}, {90, -6}, {90, 6}, {87, 10}})});
    v.push_back({27, true, row(41, -10, {{94, -10}, {91, -5}, {89, 5}, {86, 10}})});
    v.push_back({28, true, {ship(42, 90, 10, 0), ship(42, 90, -10, 0)}});
    // No enemy on the field: the nearest is number 0, whose position reads (0, 0).
    v.push_back({29, true, {{44, 90, {0, -60}}}});
    {
        // Four pairs, each 12 wide, around points 40 away from the ship. For theta 0 the centre is
        // (200, 100) and the shots stand at x 194 and 206. With the ship at x 160 no pair reaches
        // a side edge, so wrapping plays no part here.
        std::vector<Shot> ring;
        for (float theta : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const eng::Vec2 c = kShip + polar(40, theta);
            ring.push_back({47, 90, c + eng::Vec2(-6, 0)});
            ring.push_back({47, 90, c + eng::Vec2(6, 0)});
        }
        v.push_back({30, true, ring});
    }
    v.push_back({31, true, {ship(48, 90, 0, 0)}});
    v.push_back({33, true, {ship(54, 90, 10, 0), ship(54, 90, -10, 0)}});
    v.push_back({34, true, {ship(56, 90, 10, 0), ship(56, 90, -10, 0)}});
    v.push_back({35, true, {ship(58, 90, 0, 20), ship(58, 90, 0, -5), ship(58, 87, 10, -10), ship(58, 93, -10, -10)}});
    v.push_back({36, true, {ship(60, 78, 20, 0), ship(60, 102, -20, 0), ship(60, 72, 30, -20), ship(60, 108, -30, -20)}});

    // --- sub shots ---
    v.push_back({11, false, {ship(1, 140, -20, -20), ship(1, 100, -10, 20), ship(1, 80, 10, 20), ship(1, 40, 20, -20)}});
    // Three shots at y 105 and then four at y 95, whose x values 130, 150, 170 and 190 fall
    // between and outside the 140, 160 and 180 of the first three.
    v.push_back({12, false, {ship(2, 90, -20, 5), ship(2, 90, 0, 5), ship(2, 90, 20, 5), ship(2, 90, -30, -5),
                             ship(2, 90, -10, -5), ship(2, 90, 10, -5), ship(2, 90, 30, -5)}});
    v.push_back({13, false, {ship(4, 90, -18, 0), ship(4, 90, -6, 0), ship(4, 90, 6, 0), ship(4, 90, 18, 0)}});
    v.push_back({14, false, row(9, 10, {{90, -36}, {90, -12}, {90, 12}, {90, 36}})});
    v.push_back({15, false, {ship(16, 90, -38, -25), ship(16, 90, -28, -25), ship(16, 90, -15, 5), ship(16, 90, -5, 5),
                             ship(16, 90, 5, 5), ship(16, 90, 15, 5), ship(16, 90, 28, -25), ship(16, 90, 38, -25)}});
    v.push_back({16, false, {ship(17, 111, -32, -5), ship(17, 100, -32, 5), ship(17, 90, -28, 0), ship(17, 90, -11, -20),
                             ship(17, 90, 11, -20), ship(17, 90, 28, 0), ship(17, 80, 32, 5), ship(17, 69, 32, -5)}});
    v.push_back({17, false, {ship(19, 85, -20, -5), ship(19, 95, 20, -5)}});
    // The angles are 90 because no frame runs between placing the ship and firing; the lean with
    // the drift is tested in ship_cadence_test.cpp.
    v.push_back({18, false, {ship(20, 90, -7, 0), ship(20, 90, -27, 0), ship(20, 90, -47, -20), ship(20, 90, -57, -20),
                             ship(20, 90, 7, 0), ship(20, 90, 27, 0), ship(20, 90, 47, -20), ship(20, 90, 57, -20)}});
    // The spread of 12 accepts angles from 78 to 102, while the positions are exact.
    v.push_back({19, false, {ship(22, 90, 0, 40, 12), ship(22, 90, 0, -40, 12), ship(22, 90, -40, 0, 12),
                             ship(22, 90, 40, 0, 12)}});
    v.push_back({20, false, {ship(23, 90, -30, 0), ship(23, 90, -14, 30), ship(23, 90, 14, 30), ship(23, 90, 30, 0)}});
    {
        // The first slash runs left to right from 128 left of the anchor, 60 above it.
        const float arc[8] = {78, 94, 108, 113, 114, 112, 92, 72};
        std::vector<Shot> slash;
        for (int i = 0; i < 8; ++i) {
            // Each segment has its own kind, 25 to 32 from left to right.
            slash.push_back({25 + i, 90, {kAnchor.x - 128 + 32.0f * float(i), kAnchor.y + 60 + arc[i] - 70}});
        }
        v.push_back({21, false, slash});
    }
    {
        // The trailing point stands on the ship, within 10 of it: it stays.
        std::vector<Shot> trail;
        // Here the position varies and the angle does not: x may be 140 to 180 and y 80 to 120.
        for (float angle : {90.0f, 90.0f, 90.0f, 75.0f, 105.0f}) trail.push_back({34, angle, kShip, 0, 20});
        v.push_back({22, false, trail});
    }
    v.push_back({23, false, {ship(36, 105, -5, 20, 15), ship(36, 75, 5, 20, 15), ship(36, 90, 5, 20, 15),
                             ship(36, 255, -5, -20, 15), ship(36, 285, 5, -20, 15), ship(36, 270, 5, 20, 15)}});
    v.push_back({24, false, {ship(38, 90, 0, 0)}});
    v.push_back({25, false, row(39, 15, {{102, -15}, {100, -12}, {80, 12}, {78, 15}})});
    v.push_back({26, false, row(40, 15, {{102, -15}, {100, -12}, {80, 12}, {78, 15}})});
    v.push_back({27, false, row(41, 0, {{97, -15}, {104, -20}, {83, 15}, {76, 20}})});
    // Two arms, each listed from the outside in: 124 down to 94, then 56 up to 86. Both end at dx
    // 0, so two shots share that point with different angles.
    v.push_back({28, false, row(43, -15, {{124, -15}, {114, -10}, {104, -5}, {94, 0}, {56, 15}, {66, 10}, {76, 5}, {86, 0}})});
    // The first three start around the same target point as the main shot, the other four at the
    // ship.
    v.push_back({29, false, {{45, 86, {10, -60}}, {45, 90, {0, -60}}, {45, 94, {-10, -60}}, ship(46, 90, 25, 0),
                             ship(46, 93, 10, 0), ship(46, 87, -10, 0), ship(46, 90, -25, 0)}});
    {
        std::vector<Shot> rainbow;
        // Each entry is the place on a circle of radius 28 around the ship, then the direction of
        // flight. {180, 90} starts at (132, 100) and flies at 90 degrees.
        const float pairs[8][2] = {{0, 90}, {180, 90}, {335, 112}, {205, 68}, {310, 100}, {230, 80}, {285, 94}, {255, 86}};
        for (const auto& p : pairs) rainbow.push_back({53, p[1], kShip + polar(28, p[0])});
        v.push_back({32, false, rainbow});
    }
    // The circling four at turn 0.
    v.push_back({33, false, {ship(55, 90, 15, 40), ship(55, 90, -15, 40), ship(55, 90, 40, 5), ship(55, 90, -40, 5)}});
    // These four are placed from the anchor, the first at (140, 60), and do not depend on where
    // the ship is.
    v.push_back({34, false, {{57, 92, kAnchor + eng::Vec2(40, 10)}, {57, 88, kAnchor + eng::Vec2(-40, 10)},
                             {57, 84, kAnchor + eng::Vec2(20, -20)}, {57, 96, kAnchor + eng::Vec2(-20, -20)}}});
    v.push_back({35, false, row(59, 0, {{72, 25}, {81, 25}, {99, -25}, {108, -25}})});
    v.push_back({36, false, {ship(61, 90, 40, 30, 15), ship(61, 90, 20, -10, 15), ship(61, 90, -20, -10, 15),
                             ship(61, 90, -40, 30, 15)}});
    return v;
}

class VolleyGeometry : public PlayerGame {};

TEST_F(VolleyGeometry, EveryTypesMainAndSubVolley) {
    const std::vector<Volley> table = volleys();
    // Types 11 to 36 are 26 in all; one lacks a main shot and two lack a sub shot, which leaves 25
    // and 24 rows. The count catches a row that gets lost.
    EXPECT_EQ(table.size(), 25u + 24u);  // Murrow B has no main shot; Ostrid B and Murrow A no sub shot
    for (const Volley& v : table) {
        SCOPED_TRACE(std::to_string(v.type) + (v.main ? " main" : " sub"));
        // A new scene for every row gives a ship with fresh counters, so no volley depends on the
        // one before it.
        start(v.type);
        ASSERT_EQ(ship->getShotCounter(), 0);
        ship->setPosition(kShip);
        // Must follow start(), which replaces the ship. Type 22 gets the ship's own position so
        // that its trailing point does not move.
        ship->setEOldPoint1(v.type == 22 ? kShip : kAnchor);
        // Calling the volley directly skips the cadence, so there is no wait for frame 120.
        if (v.main) {
            ship->createMainShot();
        } else {
            ship->createSubShot();
        }
        // No frame may run between the volley and this call, since newShots() keeps only shots of
        // age 0.
        const std::vector<MyBullet*> made = newShots();
        // Stops the test on a wrong count, because the loop below indexes made by the table's
        // size.
        ASSERT_EQ(made.size(), v.shots.size());
        for (size_t i = 0; i < made.size(); ++i) {
            const Shot& want = v.shots[i];
            const MyBullet* b = made[i];
            EXPECT_EQ(int(b->getBulletType()), want.kind) << "shot " << i;
            EXPECT_NEAR(b->getMoveAngle(), want.angle, want.angleSpread + 1e-3f) << "shot " << i;
            EXPECT_NEAR(b->getPositionX(), want.at.x, want.atSpread + 1e-3f) << "shot " << i;
            EXPECT_NEAR(b->getPositionY(), want.at.y, want.atSpread + 1e-3f) << "shot " << i;
        }
        TearDown();
    }
}

// A type without a main or a sub shot fires nothing for it.
TEST_F(VolleyGeometry, TypesWithoutAVolleyFireNothing) {
    struct Case { int type; bool main; };
    for (const Case c : {Case{32, true}, Case{30, false}, Case{31, false}}) {
        SCOPED_TRACE(c.type);
        start(c.type);
        ship->setPosition(kShip);
        if (c.main) ship->createMainShot(); else ship->createSubShot();
        // The first volleys are due around frame 120 and the scene has just started, so a shot
        // found here could only come from the call above.
        EXPECT_TRUE(newShots().empty());
        TearDown();
    }
}

}  // namespace
