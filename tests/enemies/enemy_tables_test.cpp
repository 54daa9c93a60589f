// The enemy tables as data: fan directions, shot placements, spell phases,
// vitality, spawn placements and pictures.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/boss_phases.h"
#include "enemies/enemy.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_shot_tags.h"
#include "enemies/fan.h"

namespace {

// Collects the callback's directions in the order they arrive, so a case checks count, order and
// wrapping together.
std::vector<float> fan(int n, float spread, float centre) {
    std::vector<float> out;
    forEachFanDirection(n, spread, centre, [&](float d) { out.push_back(d); });
    return out;
}

TEST(EnemyFan, DirectionsByTable) {
    struct Case {
        int n;
        float spread, centre;
        std::vector<float> want;
    };
    // A spread of -1 asks for a full ring. With 6 ways the step is 360 / 6 = 60, and the first
    // direction lies two whole steps before the centre: 90 - 120 = -30, wrapped to 330. Later
    // directions just add the step and may pass 360. With 2 ways 15 apart, half of 15 is cut to 7,
    // giving 100 - 7 = 93.
    const Case cases[] = {
        {4, -1, 90, {0, 90, 180, 270}},       // a full ring has no half step
        {3, 20, 10, {350, 370, 390}},         // only the first direction wraps
        {2, 15, 100, {93, 108}},              // the half step is cut to whole degrees
        {1, 30, 45, {45}},
        {3, -1, 0, {240, 360, 480}},          // odd ring: -120 wraps once
        {6, -1, 90, {330, 390, 450, 510, 570, 630}},
        {0, 10, 0, {}},
        {-2, 10, 0, {}},
    };
    for (const Case& c : cases) {
        // Exact float comparison works here because the expected directions are whole degrees.
        EXPECT_EQ(fan(c.n, c.spread, c.centre), c.want) << c.n << " x " << c.spread << " at " << c.centre;
    }
}

TEST(EnemyShotTags, PlacementsAndWarningColours) {
    EXPECT_EQ(bulletPlacement(9).tag, 178);
    EXPECT_EQ(bulletPlacement(9).z, 47);
    EXPECT_EQ(bulletPlacement(143).tag, 193);
    EXPECT_EQ(bulletPlacement(205).tag, 12);  // a look without a bullet
    EXPECT_EQ(bulletPlacement(224).z, 25);
    EXPECT_EQ(laserPlacement(28).shot.tag, 216);
    EXPECT_EQ(laserPlacement(28).marker.tag, 217);
    EXPECT_EQ(laserPlacement(0).marker.tag, 15);
    EXPECT_EQ(beamPlacement(28).shot.tag, 221);
    // Beam kind 28 has a shot tag of its own, but its marker shares tag 15 with the marker of
    // laser kind 0.
    EXPECT_EQ(beamPlacement(28).marker.tag, 15);
    EXPECT_EQ(beamPlacement(5).marker.tag, 222);
    EXPECT_EQ(itemPlacement(3).tag, 27);
    // Kinds 0 to 3 get 24 + kind, so 3 gives 27; -1 means the item is not added.
    EXPECT_EQ(itemPlacement(4).tag, -1);
    EXPECT_EQ(laserWarningColour(1), 0);
    // Nine colours repeat through the kinds: (36 - 1) % 9 = 8. Kind 37 is past the last family and
    // falls back to 0.
    EXPECT_EQ(laserWarningColour(36), 8);
    EXPECT_EQ(laserWarningColour(37), 0);
    EXPECT_EQ(beamWarningColour(27), 8);
    EXPECT_EQ(beamWarningColour(28), 0);
}

TEST(BossPhases, SpellSetsAndEnds) {
    EXPECT_TRUE(isBossSpellPhase(10, 12));
    EXPECT_FALSE(isBossSpellPhase(10, 13));
    // Phase 15 is where boss 10 ends, as checked below, so it is not a spell.
    EXPECT_FALSE(isBossSpellPhase(10, 15));
    EXPECT_TRUE(isBossSpellPhase(26, 18));
    EXPECT_TRUE(isBossSpellPhase(87, 27));
    EXPECT_TRUE(isBossSpellPhase(89, 11));
    EXPECT_FALSE(isBossSpellPhase(0, 12));
    EXPECT_EQ(bossEndPhase(10), 15);
    EXPECT_EQ(bossEndPhase(12), 16);
    EXPECT_EQ(bossEndPhase(14), 18);
    EXPECT_EQ(bossEndPhase(26), 19);
    EXPECT_EQ(bossEndPhase(88), 29);
    EXPECT_EQ(bossEndPhase(89), 12);
    // A kind without an entry yields 0.
    EXPECT_EQ(bossEndPhase(9), 0);
}

// Both keys matter: phase 12 differs between bosses 14 and 10, and boss 14 differs between phases
// 12 and 13.
TEST(BossPhases, VitalityTable) {
    EXPECT_EQ(bossPhaseVitality(14, 12), 45000);
    EXPECT_EQ(bossPhaseVitality(14, 13), 40000);
    EXPECT_EQ(bossPhaseVitality(26, 17), 90000);
    EXPECT_EQ(bossPhaseVitality(87, 28), 120000);
    EXPECT_EQ(bossPhaseVitality(88, 19), 25000);
    EXPECT_EQ(bossPhaseVitality(10, 12), 40000);
}

TEST(EnemySpawn, PlacementByKind) {
    EXPECT_EQ(enemySpawnPlacement(0, false).tag, 59);
    EXPECT_EQ(enemySpawnPlacement(8, false).tag, 67);
    // Tags do not follow one offset: kind 8 gives 59 + 8, but kind 9 gives 60 + 9.
    EXPECT_EQ(enemySpawnPlacement(9, false).tag, 69);
    EXPECT_EQ(enemySpawnPlacement(89, false).tag, 149);
    EXPECT_EQ(enemySpawnPlacement(95, false).tag, 151);
    EXPECT_EQ(enemySpawnPlacement(90, false).tag, 19);
    EXPECT_EQ(enemySpawnPlacement(10, true).z, 3);
    // With the flag set, kind 10 gets the same tag as kind 90 without it.
    EXPECT_EQ(enemySpawnPlacement(10, true).tag, 19);
}

// The frame names are C strings, so they need STREQ; EXPECT_EQ would compare pointers.
TEST(EnemyLooks, FramesAndRadii) {
    EXPECT_STREQ(Enemy::lookOf(15, 0).frame, "stage_boss_01_61.png");
    EXPECT_STREQ(Enemy::lookOf(88, 0).frame, "stage_boss_30_11.png");
    EXPECT_STREQ(Enemy::lookOf(87, 0).frame, "stage_boss_20_11.png");
    EXPECT_STREQ(Enemy::lookOf(84, 0).frame, "stage_boss_10_52.png");
    EXPECT_STREQ(Enemy::lookOf(0, 140).frame, "");  // kind 0 lacks this look
    EXPECT_EQ(Enemy::lookOf(2, 140).hitDis, 7);
    EXPECT_STREQ(Enemy::lookOf(0, 236).frame, "stage_boss_06_71.png");
    EXPECT_EQ(Enemy::lookOf(0, 236).hitDis, 30);
    EXPECT_STREQ(Enemy::lookOf(1, 220).frame, "poison_01.png");
    EXPECT_STREQ(Enemy::lookOf(9, 0).frame, "enemy_boss_01.png");
}

}  // namespace
