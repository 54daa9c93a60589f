// The enemy kinds that no stage creates: built by the factory with their own
// scripts, run frame by frame on a real play scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_scene_fixture.h"
#include "enemies/enemy_shot_tags.h"
#include "enemies/shot_rule_table.h"
#include "play/game_layer.h"
#include "shots/enemy_bullet_kind.h"
#include "shots/enemy_laser.h"

namespace {

// The play scene with the spawn script stopped; the scripts run alone, without
// the step that would move their enemies.
class UnusedKindsTest : public EnemySceneTest {
protected:
    // Kind 1 wears the dark look, kind 2 a heart bullet's; the others'
    // pictures are fixed by kind.
    eng::RefPtr<Enemy> make(int kind, int id, int level, int sp1 = 0) {
        // Picked only for kinds 1 and 2; the other kinds fall through to the fairy look, which is
        // only a filler argument there because the kind fixes the picture.
        const int look = kind == kEnemy02   ? kEnemyBulletDark
                         : kind == kEnemy03 ? kEnemyBulletHeartRed
                                            : kEnemyBulletFairy1;
        // Only the first script parameter can go in here; the ones after it are passed as zero. A
        // test that needs the second sets scriptParam2 on the result before the first update2.
        eng::RefPtr<Enemy> e = Enemy::spriteWithFile(kind, id, 160, 300, 270, 1000, 0, false, 60, sp1, 0, 0, 0, look);
        // The level is written after construction, so it takes effect only because the scripts
        // read it as they run. The check lets a failed build come back as null, to be caught by
        // the caller's ASSERT_NE instead of crashing here.
        if (e) e->selectLevelNum = level;
        return e;
    }
    // The ages on which the script appended bullet records, with their records.
    std::vector<std::pair<int, std::vector<Enemy::CreateBulletCommand>>> run(Enemy& e, int frames) {
        // Gives one entry per firing frame, in rising age. Only bullet records are collected and
        // cleared: laser and beam records stay in their lists, so an empty result says nothing
        // about them. Tests that need those use volleys.
        std::vector<std::pair<int, std::vector<Enemy::CreateBulletCommand>>> out;
        // The loop counts frames and not ages, so a run on an enemy that has already aged goes on
        // from there: with age 75 and 10 frames it covers ages 75 to 84.
        for (int a = 0; a < frames; ++a) {
            // The script sees the age before it is advanced, so age 0 is the first frame it fires
            // on and the age stored below is the one it acted on.
            e.update2();
            if (!e.bulletCommandList.empty())
                out.push_back({e.age, {e.bulletCommandList.begin(), e.bulletCommandList.end()}});
            // Nothing here turns the records into shots, so they must be dropped by hand after
            // copying; otherwise each later frame would report them again.
            e.bulletCommandList.clear();
            // The age is the scripts' clock, and with no scene step running the test has to
            // advance it itself. Without this the script would repeat the same frame.
            ++e.age;
        }
        return out;
    }

    // What one frame of a script appended: bullets (every way of a record's
    // first volley), laser and beam records.
    struct Volley {
        // The zero defaults matter twice: Volley{} stands for a silent frame in volleys, and a
        // map's operator[] makes a zeroed entry that several series can add to.
        int bullets = 0, lasers = 0, beams = 0;
        bool operator==(const Volley&) const = default;
    };
    // The volleys by age over the first frames of a script; the enemy does
    // not move, since only its script runs.
    std::map<int, Volley> volleys(Enemy& e, int frames) {
        // Keyed by age, which grows by one per pass, so no frame can overwrite another's entry.
        std::map<int, Volley> out;
        for (int a = 0; a < frames; ++a) {
            e.update2();
            Volley v;
            // Sums ways, not records. Ten records of 4 ways count as 40, and one record of 10 ways
            // that repeats for 100 volleys counts as 10.
            for (const auto& c : e.bulletCommandList) v.bullets += c.wayCount;
            v.lasers = static_cast<int>(e.laserCommandList.size());
            v.beams = static_cast<int>(e.beamCommandList.size());
            // Silent frames are left out, so the size of the map is the number of firing frames
            // and can be compared with a list of expected ages.
            if (v != Volley{}) out[e.age] = v;
            // All three lists are emptied, since each is counted by its size or contents on the
            // next frame and leftovers would be counted twice.
            e.bulletCommandList.clear();
            e.laserCommandList.clear();
            e.beamCommandList.clear();
            ++e.age;
        }
        return out;
    }
    // The age at which the script finished the enemy, or -1.
    static int finishAge(Enemy& e, int frames) {
        // Starts from the enemy's present age, and frames is the age to stop at, not a number of
        // steps. A call that returns -1 leaves the age at that limit, so a second call with a
        // higher limit resumes exactly there.
        for (; e.age < frames; ++e.age) {
            e.update2();
            // Tested before the age moves on, so the result is the age the script saw when it set
            // the flag. The enemy keeps that age on return.
            if (e.finishSetFlg) return e.age;
        }
        return -1;
    }

};

TEST_F(UnusedKindsTest, FactoryBuildsEachKindWithItsScript) {
    // The temporary RefPtr keeps the enemy alive until the end of the statement, so the raw
    // pointer is valid for the cast. A failed build also fails here, as dynamic_cast of null gives
    // null.
    EXPECT_NE(dynamic_cast<Enemy02*>(make(kEnemy02, 1201, 14).get()), nullptr);
    EXPECT_NE(dynamic_cast<Enemy03*>(make(kEnemy03, 1801, 14).get()), nullptr);
    EXPECT_NE(dynamic_cast<Enemy04*>(make(kEnemy04, 8301, 14).get()), nullptr);
    EXPECT_NE(dynamic_cast<Enemy05*>(make(kEnemy05, 9901, 14).get()), nullptr);
    EXPECT_NE(dynamic_cast<Enemy06*>(make(kEnemy06, 151, 14).get()), nullptr);
    EXPECT_NE(dynamic_cast<Enemy07*>(make(kEnemy07, 0, 14).get()), nullptr);
    EXPECT_NE(dynamic_cast<Enemy08*>(make(kEnemy08, 3101, 14).get()), nullptr);
    EXPECT_NE(dynamic_cast<Enemy09*>(make(kEnemy09, 0, 14).get()), nullptr);
}

// Kind 6 only spins, a quarter degree per frame, and never fires.
TEST_F(UnusedKindsTest, Enemy07OnlySpins) {
    eng::RefPtr<Enemy> e = make(kEnemy07, 3101, 14);
    ASSERT_NE(e, nullptr);
    // 200 frames at a quarter degree give the 50 degrees checked below.
    EXPECT_TRUE(run(*e, 200).empty());
    EXPECT_TRUE(e->moveCommandList.empty());
    // The angle runs downwards from zero: 200 times -0.25 is -50.
    EXPECT_FLOAT_EQ(e->rotateAngle, -50.0f);
    // The drawn rotation has the opposite sign to the angle and is not wrapped: it must read 500
    // here, and the equivalent 140 would fail.
    EXPECT_FLOAT_EQ(e->getRotation(), 360.0f + 50.0f + 90.0f);
}

// Pattern 1201 flies off and finishes itself at 75 without a shot.
TEST_F(UnusedKindsTest, Enemy02FlightEndsAt75) {
    // The 45 is the first script parameter, which comes back below as the heading of the first
    // segment.
    eng::RefPtr<Enemy> e = make(kEnemy02, 1201, 14, 45);
    ASSERT_NE(e, nullptr);
    // Covers ages 0 to 74 and leaves the age at 75 without the script having seen it, which is why
    // the finish flag must still be down after the loop. The loop does not clear the bullet list,
    // so a record left there would show up in the first pass of run.
    for (int a = 0; a < 75; ++a) {
        e->update2();
        ++e->age;
    }
    EXPECT_FALSE(e->finishSetFlg);
    // Carries on from age 75, where the script takes its finishing step.
    EXPECT_TRUE(run(*e, 10).empty());
    EXPECT_TRUE(e->finishSetFlg);
    // Finishing hides the enemy as well as setting the flag.
    EXPECT_FALSE(e->isVisible());
    // The flight and a wait after it. The size is asserted first because front() on an empty list
    // is undefined.
    ASSERT_EQ(e->moveCommandList.size(), 2u);
    EXPECT_FLOAT_EQ(e->moveCommandList.front().moveAngle, 45.0f);
}

// Pattern 9901 fires a fan every 36, 24, 21 or 18 frames, each turned 22
// degrees from the one before, with 3 to 6 ways.
TEST_F(UnusedKindsTest, Enemy05FansTurnByVolley) {
    // Levels run from 11, Easy, to 14, Lunatic; a higher level shortens the period and adds a way.
    const struct {
        int level, period, ways;
    } cases[] = {{11, 36, 3}, {12, 24, 4}, {13, 21, 5}, {14, 18, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        eng::RefPtr<Enemy> e = make(kEnemy05, 9901, c.level);
        ASSERT_NE(e, nullptr);
        // Long enough for exactly four volleys. At level 11 the 144 frames cover ages 0 to 143, so
        // the fans fall on 0, 36, 72 and 108, and the fifth, due on 144, stays out.
        const auto shots = run(*e, 4 * c.period);
        ASSERT_EQ(shots.size(), 4u);
        for (size_t k = 0; k < shots.size(); ++k) {
            EXPECT_EQ(shots[k].first, static_cast<int>(k) * c.period);
            // A fan is a single record carrying its number of ways, not one record per bullet.
            ASSERT_EQ(shots[k].second.size(), 1u);
            EXPECT_EQ(shots[k].second[0].wayCount, c.ways);
            // The first fan points at 0, then 22, 44 and 66: the turn counts volleys, not frames,
            // so it is the same at each level whatever the period.
            EXPECT_FLOAT_EQ(shots[k].second[0].moveAngle, 22.0f * static_cast<float>(k));
        }
    }
}

// Every frame on which each script fires and how much it appends then, built
// from the scripts' firing series. A frame in two series appends both.
namespace fingerprint {
// It only has to exceed the longest run in the table; the test cuts each series off at the last
// frame of its case.
constexpr int kOn = 1 << 20;  // a series without end
// Fires on start and then once per period up to and including end. {250, 280, 8, 18} means ages
// 250, 258, 266 and 274 with 18 bullets each, as 282 is past the end. Bullets are counted in ways,
// as in Volley.
struct Series {
    int start, end, period;
    int bullets, lasers = 0, beams = 0;
};
// An empty series list states that the script must stay silent for all of its frames. Ages run
// from 0 to frames - 1, so a script that also fires on its finishing age needs one frame more: the
// grid diagonal fires and ends on 200 and is run for 201.
struct Case {
    const char* name;
    int kind, patternId, level, sp1, sp2, frames;
    std::vector<Series> series;
};
// Some cases have series that meet on a frame and add up. The Lunatic creeper fires 4 every 8
// frames and 1 every 10 from 160, so age 160 must show 5, and 360 too. The laser and flames share
// age 0, giving 3 bullets and a laser. The Lunatic corner lasers coincide with their arrows on 260
// and 290. When changing a period, work out such meetings again, although the sums themselves are
// made by the test.
const Case kCases[] = {
    // kind 1: most fire only at Lunatic
    {"rice ellipse", kEnemy02, 3701, 14, 0, 0, 240, {{0, 58, 2, 1}, {60, 118, 2, 1}, {120, 178, 2, 5}}},
    {"rice ellipse, Normal", kEnemy02, 3701, 12, 0, 0, 240, {}},
    {"spiral", kEnemy02, 5701, 14, 0, 0, 100, {{90, 90, 1, 30}}},
    {"flame cross", kEnemy02, 5801, 14, 0, 0, 120, {{0, kOn, 6, 4}}},
    {"falling balls", kEnemy02, 6101, 14, 0, 1, 61, {{0, 60, 6, 3}}},
    {"beam and column, Easy", kEnemy02, 7701, 11, 0, 0, 300, {{1, 1, 1, 0, 0, 1}, {91, 140, 6, 1}}},
    {"beam and column, Lunatic", kEnemy02, 7701, 14, 0, 0, 300, {{1, 1, 1, 0, 0, 1}, {91, 140, 2, 1}}},
    {"ring wake", kEnemy02, 8201, 14, 0, 0, 120, {{0, kOn, 3, 3}}},
    {"talisman post", kEnemy02, 8811, 14, 160, 300, 200, {{60, kOn, 30, 1}, {61, kOn, 10, 1}}},
    {"talisman post, Hard", kEnemy02, 8815, 13, 160, 300, 200, {}},
    {"rice flower", kEnemy02, 55011, 11, 0, 0, 108,
     {{0, 48, 3, 1}, {51, 51, 1, 20}, {54, 102, 3, 1}, {105, 105, 1, 20}}},
    {"rice drift", kEnemy02, 1020607, 14, 0, 0, 200, {{0, 195, 5, 4}}},
    {"grid diagonal", kEnemy02, 10306104, 14, 0, 0, 201, {{0, 200, 10, 4}}},
    {"laser and flames", kEnemy02, 101060704, 14, 0, 0, 200, {{0, 0, 1, 0, 1}, {0, 145, 5, 3}}},
    // kind 2
    {"orbit", kEnemy03, 1701, 14, 0, 0, 120, {{63, kOn, 7, 3}}},
    {"star pairs", kEnemy03, 1801, 14, 0, 0, 100, {{0, kOn, 15, 2}}},
    {"knives and hearts", kEnemy03, 2201, 14, 0, 0, 400, {{160, 161, 1, 10}, {244, 324, 80, 30}}},
    {"flame trail", kEnemy03, 2301, 14, 0, 0, 200, {{120, kOn, 30, 1}}},
    {"flame burst, Easy", kEnemy03, 3302, 11, 0, 0, 101, {{60, 100, 5, 1}}},
    {"flame burst, Lunatic", kEnemy03, 3302, 14, 0, 0, 101, {{60, 100, 5, 5}}},
    {"drift", kEnemy03, 3701, 14, 0, 0, 200, {}},
    {"rosette", kEnemy03, 5101, 14, 0, 0, 150, {{0, 0, 1, 13}, {1, 116, 5, 20}, {3, 113, 10, 36}}},
    {"arrow wheel", kEnemy03, 5301, 14, 0, 0, 200, {{1, kOn, 60, 40}}},
    {"turning flames", kEnemy03, 6101, 12, 0, 0, 100, {{0, kOn, 20, 1}}},
    {"ghost", kEnemy03, 6201, 14, 0, 3, 200, {}},
    {"bouncing sower", kEnemy03, 6501, 13, 0, 0, 100, {{0, kOn, 20, 1}}},
    {"flame rings, Easy", kEnemy03, 6801, 11, 0, 0, 100, {{25, kOn, 25, 6}}},
    {"flame rings, Lunatic", kEnemy03, 6801, 14, 0, 0, 100, {{10, kOn, 10, 12}}},
    {"star spokes, Easy", kEnemy03, 8501, 11, 0, 0, 101, {{60, 99, 12, 3}}},
    {"star spokes, Lunatic", kEnemy03, 8502, 14, 0, 0, 101, {{60, 99, 4, 3}}},
    {"stalker", kEnemy03, 8401, 14, 0, 0, 500, {}},
    // kind 3
    {"talisman sink", kEnemy04, 2602, 14, 0, 0, 200, {{2, kOn, 60, 8}}},
    {"talisman sink, Hard", kEnemy04, 2603, 13, 0, 0, 200, {}},
    {"star rings", kEnemy04, 8109, 11, 0, 0, 400, {{240, kOn, 60, 20}}},
    {"lunger", kEnemy04, 8301, 11, 0, 0, 100, {{0, kOn, 10, 5}}},
    // kind 5
    {"patrol", kEnemy06, 151, 11, 0, 0, 100, {{0, kOn, 20, 5}}},
    {"creeper, Easy", kEnemy06, 2601, 11, 0, 0, 420, {{0, kOn, 14, 1}, {160, 179, 10, 1}, {400, 419, 10, 1}}},
    {"creeper, Lunatic", kEnemy06, 2601, 14, 0, 0, 400, {{0, kOn, 8, 4}, {160, 199, 10, 1}, {340, 379, 10, 1}}},
    {"corner lasers, Easy", kEnemy06, 6801, 11, 0, 0, 300, {{120, kOn, 10, 0, 1}}},
    {"corner lasers, Hard", kEnemy06, 6803, 13, 0, 0, 300, {{120, kOn, 10, 0, 1}, {242, kOn, 10, 1}}},
    {"corner lasers, Lunatic", kEnemy06, 6804, 14, 0, 0, 300, {{120, kOn, 10, 0, 1}, {242, kOn, 6, 1}}},
    // kind 7: two rings a volley, in a window of every 400 frames
    {"wheel, Easy", kEnemy08, 3101, 11, 0, 0, 800, {{250, 280, 8, 18}, {650, 680, 8, 18}}},
    {"wheel, Lunatic", kEnemy08, 3101, 14, 0, 0, 400, {{250, 340, 8, 36}}},
    {"kind 8", kEnemy09, 0, 14, 0, 0, 100, {}},
};
}  // namespace fingerprint

TEST_F(UnusedKindsTest, EachScriptFiresOnItsFramesWithItsCounts) {
    for (const fingerprint::Case& c : fingerprint::kCases) {
        SCOPED_TRACE(c.name);
        eng::RefPtr<Enemy> e = make(c.kind, c.patternId, c.level, c.sp1);
        ASSERT_NE(e, nullptr);
        // Set before the first update2, because the factory call in make leaves it at zero.
        e->scriptParam2 = c.sp2;
        // The expected map is built in the same form as the result of volleys: one entry for each
        // age with something appended, none for silent ages.
        std::map<int, Volley> want;
        for (const fingerprint::Series& s : c.series) {
            // The smaller of the two ends wins, so an endless series stops at the last frame that
            // volleys will run.
            for (int a = s.start; a <= std::min(s.end, c.frames - 1); a += s.period) {
                // Creates a zero entry on first use and finds the same one when a second series
                // hits this age. A series whose counts were all zero would leave an entry that
                // volleys never produces, so each must append something.
                Volley& v = want[a];
                v.bullets += s.bullets;
                v.lasers += s.lasers;
                v.beams += s.beams;
            }
        }
        const std::map<int, Volley> got = volleys(*e, c.frames);
        // Together with the lookups below this rules out extra volleys: if each expected age is
        // present and the sizes agree, nothing else fired. For a case without series it is the
        // only check. It does not stop the test, so the loop can still name the missing ages.
        EXPECT_EQ(got.size(), want.size());
        for (const auto& [age, v] : want) {
            auto it = got.find(age);
            // Must be caught before the counts are read, since the end iterator may not be
            // dereferenced.
            if (it == got.end()) {
                ADD_FAILURE() << "nothing at age " << age;
                continue;
            }
            EXPECT_EQ(it->second.bullets, v.bullets) << "age " << age;
            EXPECT_EQ(it->second.lasers, v.lasers) << "age " << age;
            EXPECT_EQ(it->second.beams, v.beams) << "age " << age;
        }
    }
}

// The scripts that end themselves do so on their age at every level, firing
// or not; the others run on.
TEST_F(UnusedKindsTest, ScriptsFinishThemselvesOnTheirAge) {
    // An age of -1 means that the script is still going when the 600 frames are over, so a
    // finishing age listed here has to lie below 600.
    const struct {
        int kind, patternId, age;
    } cases[] = {
        {kEnemy02, 3701, 240},      {kEnemy02, 5701, 100},      {kEnemy02, 6101, 60},
        {kEnemy02, 7701, 300},      {kEnemy02, 8201, 300},      {kEnemy02, 1020607, 200},
        {kEnemy02, 10306104, 200},  {kEnemy02, 101060704, 200}, {kEnemy02, 5801, -1},
        {kEnemy02, 8813, -1},       {kEnemy02, 55011, -1},      {kEnemy03, 2201, 400},
        {kEnemy03, 3302, 100},      {kEnemy03, 5101, 150},      {kEnemy03, 8501, 100},
        {kEnemy03, 1801, -1},       {kEnemy03, 7301, -1},       {kEnemy04, 8301, -1},
        {kEnemy06, 2601, -1},       {kEnemy08, 3101, -1},
    };
    // The lowest and the highest level. At 11 a script such as 5701 appends nothing, yet it must
    // still end on 100, so the end may not hang on the firing branch.
    for (int level : {11, 14}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.patternId << " at " << level);
            eng::RefPtr<Enemy> e = make(c.kind, c.patternId, level);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(finishAge(*e, 600), c.age);
        }
    }
}

// The spiral turns 12 degrees a bullet: red one way for an even second
// parameter, blue the other for an odd one.
TEST_F(UnusedKindsTest, Enemy02SpiralTurnsByParity) {
    // One even and one odd value, neither 0 nor 1, so that a script testing for those values
    // instead of the parity would fail.
    for (int sp2 : {4, 7}) {
        eng::RefPtr<Enemy> e = make(kEnemy02, 5701, 14);
        ASSERT_NE(e, nullptr);
        e->scriptParam2 = sp2;
        // Ages 0 to 90: the volley comes on 90, the very last frame of the run.
        const auto shots = run(*e, 91);
        ASSERT_EQ(shots.size(), 1u);
        const auto& b = shots[0].second;
        // One record per bullet; 30 steps of 12 degrees make a full circle.
        ASSERT_EQ(b.size(), 30u);
        // Starts at 1 because each bullet is compared with the one before it. The angle of the
        // first is left free.
        for (size_t i = 1; i < b.size(); ++i) {
            EXPECT_EQ(b[i].bulletType, sp2 % 2 ? kEnemyBulletSmallBallBlue : kEnemyBulletSmallBallRed);
            EXPECT_FLOAT_EQ(b[i].moveAngle - b[i - 1].moveAngle, sp2 % 2 ? -12.0f : 12.0f);
            // Grows by 4 along the spiral, from 4 on the second bullet to 116 on the last, in the
            // same order for both colours.
            EXPECT_EQ(b[i].funcParam1, 4 * static_cast<int>(i));
        }
    }
}

// Kind 2's proximity burst fires once, the first time the ship is close on a
// multiple of 8, and never again.
TEST_F(UnusedKindsTest, Enemy03ProximityBurstFiresOnce) {
    // Read once: the scene is not stepped in this test, so the ship stays where it is.
    const eng::Vec2 ship = game->getMyShipPos();
    eng::RefPtr<Enemy> e = make(kEnemy03, 8101, 13);
    ASSERT_NE(e, nullptr);
    // About 28 units from the ship, inside the burst's reach; the far enemy below, at 42, is
    // outside it. The reach therefore lies between the two.
    e->setPosition(ship + eng::Vec2(20, 20));
    // The enemy stays close for all 100 frames, with thirteen multiples of 8 from 0 to 96, and
    // still only the first may fire.
    const auto shots = run(*e, 100);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].first, 0);
    EXPECT_EQ(shots[0].second.size(), 8u);

    // A fresh enemy is needed, as the first one has already spent its burst.
    eng::RefPtr<Enemy> far = make(kEnemy03, 8101, 13);
    far->setPosition(ship + eng::Vec2(30, 30));  // 42 units off
    EXPECT_TRUE(run(*far, 100).empty());
}

// Kind 2's movers without segments: one spirals in to a 210-unit circle about
// (160, 260); one leaves the screen, noting where, and is finished.
TEST_F(UnusedKindsTest, Enemy03SteersWithoutSegments) {
    // Ring is the number of records in one volley, one per bullet.
    const struct {
        int level, period;
        size_t ring;
    } levels[] = {{11, 20, 8}, {12, 16, 8}, {13, 12, 10}, {14, 8, 10}};
    for (const auto& l : levels) {
        eng::RefPtr<Enemy> ring = make(kEnemy03, 7301, l.level);
        ASSERT_NE(ring, nullptr);
        const auto shots = run(*ring, 400);
        // With no segments and no movement step in run, the change of position checked next can
        // only come from the script itself.
        EXPECT_TRUE(ring->moveCommandList.empty());
        EXPECT_NEAR((ring->getPosition() - eng::Vec2(160, 260)).length(), 210.0f, 0.01f);
        // At least two volleys are needed, or the search for neighbours below would have nothing
        // to compare.
        ASSERT_GE(shots.size(), 2u) << l.level;  // while it passes near the ship
        for (const auto& [age, b] : shots) {
            // The script skips volleys while the ship is far, so gaps between the ages are
            // allowed, but each must fall on a multiple of the period.
            EXPECT_EQ(age % l.period, 0) << l.level;
            EXPECT_EQ(b.size(), l.ring) << l.level;
        }
        // consecutive rings while the ship stays close
        bool adjacent = false;
        // One pair exactly one period apart is enough. It shows that the ring is not fired just
        // once per approach, while longer gaps remain allowed.
        for (size_t i = 1; i < shots.size(); ++i) adjacent |= shots[i].first - shots[i - 1].first == l.period;
        EXPECT_TRUE(adjacent) << l.level;
    }
    // The colour by member: red, blue, yellow, red for any other.
    const int colours[4] = {kEnemyBulletFlameRed, kEnemyBulletFlameBlue, kEnemyBulletFlameYellow, kEnemyBulletFlameRed};
    // Member 3 stands for the values without a colour of their own and must fall back to red.
    for (int sp1 = 0; sp1 < 4; ++sp1) {
        eng::RefPtr<Enemy> ring = make(kEnemy03, 7301, 14, sp1);
        ASSERT_NE(ring, nullptr);
        const auto shots = run(*ring, 800);
        // Stops the test when nothing was fired, because the first volley is read right after.
        ASSERT_FALSE(shots.empty()) << sp1;
        EXPECT_EQ(shots[0].second[0].bulletType, colours[sp1]) << sp1;
        EXPECT_EQ(shots[0].second[0].blend, 1) << sp1;
    }

    // The orbiters steer round the first enemy of their pattern, here
    // themselves: 1701 at t = sp1 and r = 60 + 50 sin t, 1702 at
    // t = 90 + sp1 and r = 60 + 60 sin t.
    for (auto [id, want] : {std::pair{1701, eng::Vec2(0, 110)}, std::pair{1702, eng::Vec2(-60, 0)}}) {
        // Added to the scene, unlike the enemies from make, so that the script's search for the
        // first enemy of the pattern finds this one.
        Enemy* orbiter = addEnemy(kEnemy03, id, 160, 300, 1000, kEnemyBulletHeartRed);
        ASSERT_NE(orbiter, nullptr);
        // With sp1 at 90, 1701 has t = 90 and r = 60 + 50 = 110, which is the offset (0, 110).
        // 1702 has t = 180 and r = 60 + 0 = 60, which is (-60, 0).
        orbiter->scriptParam1 = 90;
        orbiter->update2();
        // The velocity leads from the enemy to its point on the orbit. Since the centre is the
        // enemy's own position, it equals the bare offset. The tolerance takes up the rounding of
        // sine and cosine.
        EXPECT_NEAR(orbiter->velocity.x, want.x, 1e-3) << id;
        EXPECT_NEAR(orbiter->velocity.y, want.y, 1e-3) << id;
        // Taken out of both the node tree and the game's enemy list by hand, so that no orbiter is
        // left for a later search through the enemies.
        orbiter->removeFromParent();
        game->getEnemyList().remove(orbiter);
    }

    eng::RefPtr<Enemy> leaver = make(kEnemy03, 7199, 11);
    ASSERT_NE(leaver, nullptr);
    // On the screen it must not end. The call leaves the age at 50.
    EXPECT_EQ(finishAge(*leaver, 50), -1);
    // Moved by hand, because finishAge runs only the script and the enemy would not leave the
    // screen on its own.
    leaver->setPosition(330, 200);
    // The count goes on from 50, so this asks for the finish on the very first frame after the
    // move.
    EXPECT_EQ(finishAge(*leaver, 100), 50);
    // The place of leaving is kept in slots 12 (x) and 13 (y), read through their float member;
    // other code that uses these slots must keep that order.
    EXPECT_FLOAT_EQ(leaver->bulletVariable[12].f, 330.0f);
    EXPECT_FLOAT_EQ(leaver->bulletVariable[13].f, 200.0f);
}

// On the running play scene the records become real shots: the round
// shooter's star ring once it is in place, the corner turret's rice lasers.
TEST_F(UnusedKindsTest, RecordsBecomeShotsOnThePlayScene) {
    Enemy* shooter = addEnemy(kEnemy04, 8109, 160, 300);
    Enemy* turret = addEnemy(kEnemy06, 6801, 160, 300);
    ASSERT_NE(shooter, nullptr);
    ASSERT_NE(turret, nullptr);
    // The level has to be set before the first step. At 11 the star ring has 20 bullets.
    shooter->selectLevelNum = turret->selectLevelNum = 11;
    const int stars = bulletPlacement(kEnemyBulletMidStarRed).tag;
    // Stops just short of the star volley on age 240, but well after the lasers start on 120. The
    // few frames of margin on both sides spare the test from depending on the exact step on which
    // an enemy's age begins.
    for (int i = 0; i < 235; ++i) runner->step();
    EXPECT_EQ(countTagged(stars), 0);
    // Only their presence is checked, since the turret goes on firing and lasers may already have
    // gone.
    EXPECT_GT(countTagged(laserPlacement(kEnemyLaserRiceBlue).shot.tag), 0);
    // Passes 240 and stays far from the second ring on 300, so the count must be exactly one ring
    // of 20.
    for (int i = 0; i < 10; ++i) runner->step();
    EXPECT_EQ(countTagged(stars), 20);
}

// The first volley of each script at every level, as far as the kind's design
// states its records (a zero in these rows is a member left open). Rows that
// fire only at Lunatic have no records on the other levels.
TEST_F(UnusedKindsTest, FirstVolleysByTable) {
    using namespace shotrules;
    // Written out as a number because std::sin cannot be relied on in a constant expression: 30
    // times 0.139173.
    constexpr float kSin8 = 4.17519f;  // 30 sin 8: the sway of the rings' second volley
    // A list of four gives levels 11 to 14 in order, a single value holds for all four. Step is
    // the angle between records of a volley, turn the angle from one volley to the next. Count
    // times ways must agree with the table above: the arrow wheel's 10 records of 4 ways are its
    // 40 bullets. A script that fires several sorts of shot has a row for each, so the wheel's
    // blue and cyan rings, 18 each at Lunatic, make the 36 there. For full rings step is 360 /
    // count, so change both together.
    const Rule rules[] = {
        {.enemyKind = kEnemy02, .id = 5701, .kind = kEnemyBulletSmallBallRed, .first = 90, .count = {0, 0, 0, 30}, .step = 12, .speed = 1, .outCheck = 60, .funcNo = 30, .funcParam2 = 120, .funcParam3 = 20, .loose = true},
        {.enemyKind = kEnemy02, .id = 5701, .sp2 = 1, .kind = kEnemyBulletSmallBallBlue, .first = 90, .count = {0, 0, 0, 30}, .step = -12, .speed = 1, .outCheck = 60, .funcNo = 30, .funcParam2 = 120, .funcParam3 = 20, .loose = true},
        {.enemyKind = kEnemy02, .id = 5801, .sp1 = 30, .kind = kEnemyBulletFlameRed, .first = 0, .period = 6, .count = {0, 0, 0, 4}, .dir = kAbs, .angle = 30, .step = 90, .turn = 10, .radius = 100, .speed = 0.3f, .blend = 1, .lifeFrames = 60, .loose = true},
        {.enemyKind = kEnemy02, .id = 6101, .sp2 = 1, .kind = 38, .first = 0, .period = 6, .count = {0, 0, 0, 3}, .dir = kAbs, .angle = 270, .accel = 0.02f, .limit = 1.5f, .limitMax = 2.5f, .waitFrames = 20, .loose = true},
        {.enemyKind = kEnemy02, .id = 7701, .cls = kBeam, .kind = kEnemyBeamRed, .first = 1, .dir = kAbs, .angle = 270, .outCheck = 120, .blend = 1, .length = 40, .loose = true},
        {.enemyKind = kEnemy02, .id = 7701, .kind = kEnemyBulletFlameRed, .first = 91, .period = {6, 4, 3, 2}, .turn = 28, .radius = 10, .accel = 0.01f, .limit = {1.2f, 1.5f, 1.8f, 2}, .blend = 1, .waitFrames = 60, .loose = true},
        {.enemyKind = kEnemy02, .id = 8201, .sp1 = 30, .kind = kEnemyBulletRingGreen, .first = 0, .period = 3, .count = {0, 0, 0, 3}, .dir = kAbs, .angle = 210, .turn = kSin8, .accel = 0.02f, .limit = 1.5f, .blend = 1, .xMin = 70, .xMax = 130, .yMin = 270, .yMax = 330, .waitFrames = 90, .loose = true},
        {.enemyKind = kEnemy02, .id = 8811, .sp1 = 200, .sp2 = 400, .sp3 = 1, .kind = kEnemyBulletTalismanRed, .first = 60, .period = 30, .count = {0, 0, 0, 1}, .dir = kAbs, .angle = 210, .turn = 20, .loose = true},
        {.enemyKind = kEnemy02, .id = 8812, .sp1 = 200, .sp2 = 400, .sp3 = 1, .kind = kEnemyBulletTalismanRed, .first = 60, .period = 30, .count = {0, 0, 0, 1}, .dir = kAbs, .angle = 330, .turn = -20, .loose = true},
        {.enemyKind = kEnemy02, .id = 8811, .sp1 = 200, .sp2 = 400, .kind = kEnemyBulletRingRed, .first = 61, .period = 10, .count = {0, 0, 0, 1}, .dir = kAbs, .angle = 0, .turn = 50, .loose = true},
        {.enemyKind = kEnemy02, .id = 8812, .sp1 = 200, .sp2 = 400, .kind = kEnemyBulletRingWhite, .first = 61, .period = 10, .count = {0, 0, 0, 1}, .dir = kAbs, .angle = 0, .turn = -50, .loose = true},
        {.enemyKind = kEnemy02, .id = 55011, .sp1 = 30, .kind = kEnemyBulletRiceGreen, .first = 0, .period = 3, .dir = kAbs, .angle = 30, .turn = 12, .radius = 15, .loose = true},
        {.enemyKind = kEnemy03, .id = 2201, .kind = kEnemyBulletKnifeRed, .first = 160, .period = 1, .count = {0, 0, 0, 1}, .dir = kAbs, .angle = 0, .speed = 0.1f, .accel = 0.02f, .limit = 1.5f, .ways = 10, .spread = 36, .volleys = 100, .interval = 16, .volleyTurn = 11, .blend = 1, .flips = true, .loose = true},
        {.enemyKind = kEnemy03, .id = 2301, .kind = kEnemyBulletFlameGreen, .first = 120, .period = 30, .count = {0, 0, 0, 1}, .speed = 0.4f, .phaseFrames = 1, .outCheck = 30, .blend = 1, .xMin = 90, .xMax = 110, .yMin = 290, .yMax = 310, .lifeFrames = 180, .loose = true},
        {.enemyKind = kEnemy03, .id = 3302, .kind = kEnemyBulletFlameRed, .first = 60, .period = 5, .count = {1, 2, 3, 5}, .radius = 10, .speed = 0.6f, .speedMax = 2.0f, .blend = 1, .loose = true},
        {.enemyKind = kEnemy03, .id = 5101, .kind = kEnemyBulletBigBallPurple, .first = 0, .count = {0, 0, 0, 13}, .dir = kAbs, .angle = 0, .step = 30, .speed = 2.4f, .accel = -0.03f, .phaseDelay = 80, .phaseFrames = 10, .accel2 = 0.02f, .limit2 = 1.8f, .outCheck = 200, .blend = 1, .angle2Off = 130, .loose = true},
        {.enemyKind = kEnemy03, .id = 5101, .kind = kEnemyBulletBeanOrange, .first = 1, .period = 5, .count = {0, 0, 0, 2}, .dir = kAbs, .angle = 0, .step = 0, .turn = 9, .turn2 = -9, .speed = 3, .ways = 10, .spread = -1, .accel2 = 0.02f, .limit2 = 2, .loose = true},
        {.enemyKind = kEnemy03, .id = 5301, .kind = kEnemyBulletArrowBlue, .first = 1, .period = 60, .count = {0, 0, 0, 10}, .dir = kAbs, .angle = 0, .step = 36, .turn = 15, .speed = 2, .ways = 4, .spread = 3, .phaseFrames = 1, .loose = true},
        {.enemyKind = kEnemy03, .id = 6101, .kind = kEnemyBulletFlameRed, .first = 0, .period = {30, 20, 15, 10}, .accel = 0.01f, .limit = {0.6f, 0.8f, 0.9f, 1}, .blend = 1, .waitFrames = 60, .loose = true},
        {.enemyKind = kEnemy03, .id = 6501, .sp1 = 1, .kind = kEnemyBulletSmallBallRed, .first = 0, .period = {50, 25, 20, 15}, .phaseDelay = 100, .phaseFrames = 1, .accel2 = 0.03f, .limit2 = {1, 1.2f, 1.4f, 1.5f}, .loose = true},
        {.enemyKind = kEnemy03, .id = 6801, .kind = kEnemyBulletFlameRed, .first = {25, 20, 15, 10}, .period = {25, 20, 15, 10}, .count = {6, 8, 10, 12}, .step = {60, 45, 36, 30}, .radius = 60, .speed = 0.4f, .speedMax = {0.8f, 0.8f, 1.0f, 1.2f}, .phaseFrames = 1, .blend = 1, .loose = true},
        {.enemyKind = kEnemy03, .id = 8501, .sp1 = 30, .sp2 = 10, .kind = kEnemyBulletSmallStarRed, .first = 60, .period = {12, 8, 6, 4}, .count = 3, .dir = kAbs, .angle = 0, .step = 120, .turn = {72, 48, 36, 24}, .speed = {0.8f, 1, 1.2f, 1.5f}, .blend = 1, .loose = true},
        {.enemyKind = kEnemy03, .id = 8502, .sp1 = 30, .sp2 = 10, .kind = kEnemyBulletSmallStarBlue, .first = 60, .period = {12, 8, 6, 4}, .count = 3, .dir = kAbs, .angle = 0, .step = 120, .turn = {72, 48, 36, 24}, .speed = {0.8f, 1, 1.2f, 1.5f}, .blend = 1, .loose = true},
        {.enemyKind = kEnemy04, .id = 2602, .kind = kEnemyBulletTalismanRed, .first = 2, .period = 60, .count = {0, 0, 0, 8}, .loose = true},
        {.enemyKind = kEnemy04, .id = 2603, .kind = kEnemyBulletTalismanRed, .first = 2, .period = 60, .count = {0, 0, 0, 8}, .loose = true},
        {.enemyKind = kEnemy04, .id = 8109, .kind = kEnemyBulletMidStarRed, .first = 240, .period = 60, .count = 20, .step = 18, .radius = 70, .speed = 1, .blend = 1, .angleSpeed = 0.25f, .loose = true},
        {.enemyKind = kEnemy04, .id = 8301, .kind = kEnemyBulletSmallBallRed, .first = 0, .period = 10, .count = 5, .radius = 80, .speed = 0.6f, .blend = 1, .loose = true},
        {.enemyKind = kEnemy05, .id = 9901, .kind = kEnemyBulletArrowCyan, .first = 0, .period = {36, 24, 21, 18}, .dir = kAbs, .angle = 0, .turn = 22, .speed = 2, .accel = -0.02f, .limit = {0.4f, 0.5f, 0.6f, 0.7f}, .ways = {3, 4, 5, 6}, .spread = {120, 90, 72, 60}, .blend = 1, .loose = true},
        {.enemyKind = kEnemy06, .id = 151, .kind = kEnemyBulletRiceBlue, .first = 0, .period = 20, .dir = kAim, .speed = 1, .ways = 5, .spread = 72, .blend = 1, .loose = true},
        {.enemyKind = kEnemy06, .id = 6801, .cls = kLaser, .kind = kEnemyLaserRiceBlue, .first = 120, .period = 10, .dir = kAbs, .angle = 0, .turn = 22, .accel = 0.02f, .limit = {1, 1.4f, 1.4f, 1.6f}, .blend = 1, .length = 8, .loose = true},
        {.enemyKind = kEnemy06, .id = 6802, .cls = kLaser, .kind = kEnemyLaserRiceBlue, .first = 120, .period = 10, .dir = kAbs, .angle = 0, .turn = -22, .accel = 0.02f, .limit = {1, 1.4f, 1.4f, 1.6f}, .blend = 1, .length = 8, .loose = true},
        {.enemyKind = kEnemy06, .id = 6803, .cls = kLaser, .kind = kEnemyLaserRiceBlue, .first = 120, .period = 10, .dir = kAbs, .angle = 180, .turn = 22, .accel = 0.02f, .limit = {1, 1.4f, 1.4f, 1.6f}, .blend = 1, .length = 8, .loose = true},
        {.enemyKind = kEnemy06, .id = 6804, .cls = kLaser, .kind = kEnemyLaserRiceBlue, .first = 120, .period = 10, .dir = kAbs, .angle = 180, .turn = -22, .accel = 0.02f, .limit = {1, 1.4f, 1.4f, 1.6f}, .blend = 1, .length = 8, .loose = true},
        {.enemyKind = kEnemy06, .id = 6801, .kind = kEnemyBulletArrowGreen, .first = 242, .period = {0, 0, 10, 6}, .count = {0, 0, 1, 1}, .speed = 0.7f, .loose = true},
        {.enemyKind = kEnemy08, .id = 3101, .kind = kEnemyBulletMidStarBlue, .first = 250, .period = 8, .count = {9, 12, 15, 18}, .step = {40, 30, 24, 20}, .radius = 60, .speed = 2.8f, .accel = -0.02f, .limit = 0.4f, .blend = 1, .loose = true},
        {.enemyKind = kEnemy08, .id = 3101, .kind = kEnemyBulletMidStarCyan, .first = 250, .period = 8, .count = {9, 12, 15, 18}, .step = {40, 30, 24, 20}, .radius = 60, .speed = 2.8f, .accel = -0.02f, .limit = 0.7f, .blend = 1, .loose = true},
    };
    // Each row carries its own kind, pattern and parameters, so it is checked without regard to
    // the others.
    for (const Rule& r : rules) checkRule(r);
}

// The segments each script pushes on its first step; only the first ever
// applies, since these kinds never advance their phase clock.
TEST_F(UnusedKindsTest, MovementSegmentsByTable) {
    using namespace shotrules;
    // Angle is the direction the enemy is built with. It differs from 270 only where that shows
    // something: pattern 6101 keeps its 200 as heading, while 2602 is built at 0 and must still
    // head for 270.
    struct Case {
        int kind, id, sp1, sp2;
        float angle;
        std::vector<Seg> segs;
    };
    // The S helper takes no wall arguments, so the wall members of the bouncing segment are filled
    // in afterwards.
    Seg bounce = S(36, 2, 600);
    bounce.wallMode = 2;
    bounce.wallCount = 1;
    // A copy made after the wall members are set, so it keeps them and differs in the heading
    // alone. The two patterns share sp1 = 2 and head 240 degrees apart.
    Seg bounce3 = bounce;
    bounce3.angle = 276;
    // Where sp1 is 30, the 30 in the S segment is that parameter used as heading, not a constant
    // of the script. Patterns 6801 to 6804 take the four pairings of -60 or 180 with -220 or 140,
    // the corners of a rectangle 240 by 360. For 6101 an sp1 of 1 in place of 0 only flips the
    // sign of the turn.
    const Case cases[] = {
        {kEnemy02, 1201, 30, 0, 270, {S(30, 2, 70), W(3000)}},
        {kEnemy02, 5801, 30, 0, 270, {S(30, 2, 500)}},
        {kEnemy02, 8201, 30, 0, 270, {S(30, 1.8f, 500)}},
        {kEnemy02, 8811, 200, 400, 270, {G(100, 100, 60), W(100000)}},
        {kEnemy02, 55011, 30, 0, 270, {S(30, 2, 500)}},
        {kEnemy03, 1801, 30, 0, 270, {S(30, 3, 500)}},
        {kEnemy03, 2301, 30, 0, 270, {S(30, 2, 500)}},
        {kEnemy03, 3302, 30, 0, 270, {S(30, 2.6f, 60)}},
        {kEnemy03, 3701, 0, 0, 270, {Ez(140, 100, 120), W(10000)}},
        {kEnemy03, 5301, 0, 0, 270, {S(90, 2, 1000)}},
        {kEnemy03, 6101, 0, 0, 200, {C(200, 2, 0.3f, 1000)}},
        {kEnemy03, 6101, 1, 0, 200, {C(200, 2, -0.3f, 1000)}},
        {kEnemy03, 6201, 30, 15, 270, {S(30, 1.5f, 1000)}},
        {kEnemy03, 6501, 2, 0, 270, {bounce}},
        {kEnemy03, 6503, 2, 0, 270, {bounce3}},
        {kEnemy03, 6801, 30, 0, 270, {S(30, 1.5f, 1000)}},
        {kEnemy03, 8101, 30, 0, 270, {S(30, 2, 500)}},
        {kEnemy03, 8501, 30, 10, 270, {S(30, 1, 60), W(1000)}},
        {kEnemy04, 2602, 0, 0, 0, {S(270, 2, 1000)}},
        {kEnemy04, 8109, 0, 0, 270, {Ez(0, 280, 200), W(10000)}},
        {kEnemy06, 6801, 0, 0, 270, {Ez(-60, -220, 90), W(12000)}},
        {kEnemy06, 6802, 0, 0, 270, {Ez(-60, 140, 90), W(12000)}},
        {kEnemy06, 6803, 0, 0, 270, {Ez(180, 140, 90), W(12000)}},
        {kEnemy06, 6804, 0, 0, 270, {Ez(180, -220, 90), W(12000)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " pattern " << c.id << " sp1 " << c.sp1);
        // The rule serves only to say which enemy to build; its firing members stay at their
        // defaults and are not checked here.
        eng::RefPtr<Enemy> e = ruleEnemy(Rule{.enemyKind = c.kind, .id = c.id, .sp1 = c.sp1, .sp2 = c.sp2}, 12, c.angle);
        ASSERT_NE(e, nullptr);
        // The loop itself never calls update2, so the script's first step is left to this helper.
        // An enemy that had already been stepped should not be passed in.
        checkSegments(*e, c.segs);
    }
}

}  // namespace
