// The pattern kit's clock predicates, tables and alternation helpers.
#include <gtest/gtest.h>

#include <vector>

#include "patterns/pattern_kit.h"

namespace {

// Both ends count: frame 0 is tried and so is upTo itself, which is how 420 can stand last in the
// first burst row. The frames come out ascending, so the expected lists must be written in that
// order.
std::vector<int> framesOf(bool (*rule)(int), int upTo) {
    std::vector<int> out;
    for (int f = 0; f <= upTo; ++f) {
        if (rule(f)) out.push_back(f);
    }
    return out;
}

}  // namespace

TEST(PatternKit, ClockPredicatesFireOnTheirFrames) {
    // The rule is a plain function pointer, so each lambda must capture nothing and carry its
    // numbers as literals.
    struct Case { const char* name; bool (*rule)(int); int upTo; std::vector<int> frames; };
    const Case cases[] = {
        {"every 100", [](int f) { return every(f, 100); }, 250, {0, 100, 200}},
        {"every 20 from 3", [](int f) { return everyFrom(f, 3, 20); }, 70, {3, 23, 43, 63}},
        // The step divides f itself, so the second window starts at 210.
        {"burst 200/59/15", [](int f) { return burst(f, 200, 59, 15); }, 420,
         {0, 15, 30, 45, 210, 225, 240, 255, 405, 420}},
        {"burst 85/74/15", [](int f) { return burst(f, 85, 74, 15); }, 260,
         {0, 15, 30, 45, 60, 90, 105, 120, 135, 150, 180, 195, 210, 225, 240, 255}},
        {"hail threes", [](int f) { return windowFrom(f, 183, 30, 300, 89); }, 560, {183, 213, 243, 483, 513, 543}},
        {"rings from 101", [](int f) { return windowFrom(f, 101, 30, 200, 59); }, 560, {101, 131, 311, 341, 521, 551}},
        {"crosses", [](int f) { return burst(f, 400, 239, 120); }, 1000, {0, 120, 480, 600, 840, 960}},
        // Frame 40 of each 100 from frame 250 on: never 40 or 140, whose
        // shifted remainders are negative.
        {"offset clock", [](int f) { return atFrom(f, 250, 100, 40); }, 600, {290, 390, 490, 590}},
        {"offset window", [](int f) { return sinceFrom(f, 250, 100) >= 0 && sinceFrom(f, 250, 100) < 2; }, 400,
         {250, 251, 350, 351}},
    };
    // Comparing whole lists catches an extra frame as well as a missing one, and EXPECT lets the
    // remaining rows run after a mismatch.
    for (const Case& c : cases) EXPECT_EQ(framesOf(c.rule, c.upTo), c.frames) << c.name;
}

// A bare remainder by 0 is undefined in C++, so a zero cadence needs its own answer: here it fires
// on frame 0 and not on frame 5. Cadence -1 fires on frame 7. Frame 2 stays silent before a start
// of 3, although a step of 1 divides every offset.
TEST(PatternKit, ZeroAndMinusOneCadencesNeverTrap) {
    EXPECT_TRUE(every(0, 0));
    EXPECT_FALSE(every(5, 0));
    EXPECT_TRUE(every(7, -1));
    EXPECT_FALSE(everyFrom(2, 3, 1));
}

TEST(PatternKit, LevelTablesAreNullOutsideTheFourLevels) {
    static constexpr int kRows[4] = {1, 2, 3, 4};
    for (int level = 11; level <= 14; ++level) ASSERT_EQ(*levelRow(kRows, level), level - 10);
    // 10 and 15 sit directly beside the valid range 11 to 14, so an off-by-one bound at either end
    // shows up here.
    for (int level : {0, 10, 15, -1}) EXPECT_EQ(levelRow(kRows, level), nullptr) << level;
}

TEST(PatternKit, AlternationTakesTheEvenVariantFirst) {
    EXPECT_EQ(byParity(0, 'e', 'o'), 'e');
    EXPECT_EQ(byParity(3, 'e', 'o'), 'o');
    // In C++ -3 % 2 is -1, not 1, so a parity test that compares the remainder with 1 would take
    // this odd number for even.
    EXPECT_EQ(byParity(-3, 'e', 'o'), 'o');
    EXPECT_EQ(paritySign(0), 1);
    EXPECT_EQ(paritySign(1), -1);
    EXPECT_EQ(paritySign(4), 1);
}

TEST(PatternKit, TemplatesCarryTheRecordDefaults) {
    const BulletRecord s = singleShot(31, 2.5f, 1);
    EXPECT_EQ(s.x, -1);
    EXPECT_EQ(s.y, -1);
    EXPECT_EQ(s.wayCount, 1);
    EXPECT_EQ(s.waySpread, 0);
    EXPECT_EQ(s.phaseDelay, -1);
    EXPECT_EQ(s.outCheckDelay, 1);
    EXPECT_EQ(s.volleyCount, 1);
    EXPECT_EQ(s.blend, 1);
    EXPECT_EQ(s.accel, 0);
    const BulletRecord ring = ringShot(31, 2, 12);
    EXPECT_EQ(ring.wayCount, 12);
    // A ring differs from the single shot above in its spread, -1 instead of 0, besides its way
    // count.
    EXPECT_EQ(ring.waySpread, -1);
    const LaserRecord l = standardLaser(kEnemyLaserRiceBlue, 3, 9, 8);
    // The literal pins the number behind the named constant, so renumbering it fails here.
    EXPECT_EQ(l.laserType, 25);
    EXPECT_EQ(l.lengthTarget, 9);
    EXPECT_EQ(l.lengthScale2, 8);
    EXPECT_EQ(l.outCheckDelay, 60);
    EXPECT_EQ(l.waySpread, -1);
    const BeamRecord b = standardBeam(kEnemyBeamRiceRed, 60, 30, 90, 1.5f, 30);
    EXPECT_EQ(b.beamType, 20);
    EXPECT_EQ(b.outCheckDelay, 240);
    EXPECT_EQ(b.wayCount, 1);
    EXPECT_EQ(b.fullFrames, 90);
}
