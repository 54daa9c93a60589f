// The stage-3 bosses fought through the real phase driver: on which pattern
// frames each phase's shots are made, per level, read off the rules of each
// fight (period, window, first frame, volleys and their spacing, the delays
// of later records of an emission).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "boss_driver_fixture.h"
#include "enemies/enemy_kind.h"
#include "play/selection.h"

namespace {

using Frames = std::vector<int>;

// Frames below `upTo` of a rule "every step from `from`, while (f - from) %
// period <= window", each emission followed by volleys `gap` frames apart.
Frames rule(int upTo, int from, int step, int period = 0, int window = 0, int volleys = 1, int gap = 0) {
    Frames v;
    // The step runs on from the first frame and does not restart with each period. rule(260, 1,
    // 12, 250, 119) gives 1, 13, up to 109; 121 is out because 120 > 119, and the next hit is 253,
    // where (253 - 1) % 250 = 2, not 251.
    for (int f = from; f < upTo; f += step) {
        // The window is inclusive, so an offset equal to it still fires. A period of 0 means no
        // window at all, and testing it first also keeps the remainder from dividing by zero.
        if (period > 0 && (f - from) % period > window) continue;
        for (int k = 0; k < volleys; ++k) {
            // Later volleys are cut at upTo one by one, since the test drops recorded frames from
            // there on. When volleys reach past the next step the list comes out unsorted and may
            // hold repeats; such a rule has to go through merge.
            if (f + k * gap < upTo) v.push_back(f + k * gap);
        }
    }
    return v;
}
// Bursts whose step divides f itself: f % step == 0 and f % period <= window.
Frames bursts(int upTo, int period, int window, int step, int volleys = 1, int gap = 0) {
    Frames v;
    // Both remainders are taken of f itself, so a burst in a later period need not begin on the
    // period's first frame: bursts(440, 420, 179, 18) gives 0, 18, up to 162, then 432, not 420.
    // Unlike in rule, the period has no "none" value here and must not be 0.
    for (int f = 0; f < upTo; ++f) {
        if (f % step != 0 || f % period > window) continue;
        for (int k = 0; k < volleys; ++k) {
            if (f + k * gap < upTo) v.push_back(f + k * gap);
        }
    }
    return v;
}
Frames merge(std::initializer_list<Frames> parts) {
    // The set sorts the frames and folds repeats, which is the form the test compares against. A
    // single overlapping rule needs this too: bursts(40, 400, 179, 9, 4, 8) yields 0, 8, 16, 24
    // and only then 9, 17, 25, 33.
    std::set<int> s;
    for (const Frames& p : parts) s.insert(p.begin(), p.end());
    return {s.begin(), s.end()};
}

// A case watches one sort of shot, so a phase that fires two sorts has two cases, as boss 1 does
// in phase 14 with its laser rings and its butterflies.
enum class Sort { Bullet, Laser, Beam };
// upTo is exclusive, and frames must be ascending, without repeats and below upTo, because the
// test compares them as they stand. To check a shot on frame 400 a case therefore needs an upTo of
// at least 401, as the beam pair of boss 3 has.
struct Case { const char* what; int kind, phase, level, upTo; Sort shot; Frames frames; };

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case;
// without it the struct would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// Each case fights its own boss in a fresh play scene.
class Stage03DriverTest : public BossDriverTest, public ::testing::WithParamInterface<Case> {
protected:
    // Beam is the fallback, so a new Sort value would be read as Beam until it gets a branch here.
    static Shot shotOf(Sort s) { return s == Sort::Bullet ? Shot::Bullet : s == Sort::Laser ? Shot::Laser : Shot::Beam; }
};

// The frames say when something was shot, not how much: a ring of many bullets made in one call is
// one entry. Short patterns are listed by hand and long ones built from rule and bursts. Use rule
// where the count starts at some first frame, bursts where the remainder is taken of the pattern
// frame itself, and merge to join several.
std::vector<Case> cases() {
    return {
        // Boss 1: walls on f % 51 inside 152 of 400, the second wave 32 later;
        // three aimed streams from 301 of four volleys 5 apart.
        {"b1 walls and streams", kEnemyBossS03B1, 11, kLevelEasy, 331, Sort::Bullet,
         {0, 32, 51, 83, 102, 134, 301, 306, 311, 316}},
        {"b1 curving bursts and aimed rings", kEnemyBossS03B1, 12, kLevelEasy, 251, Sort::Bullet,
         merge({bursts(251, 300, 179, 18), rule(251, 201, 20, 300, 59, 3, 2)})},
        {"b1 rings from 1, spray from 0", kEnemyBossS03B1, 13, kLevelEasy, 81, Sort::Bullet,
         {0, 1, 6, 18, 36, 54, 61, 66, 72}},
        {"b1 laser rings", kEnemyBossS03B1, 14, kLevelNormal, 260, Sort::Laser, {0, 250}},
        {"b1 butterflies", kEnemyBossS03B1, 14, kLevelNormal, 260, Sort::Bullet, rule(260, 1, 12, 250, 119)},
        // Boss 2.
        {"b2 lines and aimed volleys", kEnemyBossS03B2, 11, kLevelNormal, 320, Sort::Bullet,
         merge({bursts(320, 100, 79, 4), {301, 312}})},
        {"b2 note rings", kEnemyBossS03B2, 12, kLevelEasy, 440, Sort::Bullet, merge({bursts(440, 420, 179, 18)})},
        {"b2 double lines and spray", kEnemyBossS03B2, 13, kLevelEasy, 320, Sort::Bullet,
         merge({bursts(320, 90, 59, 6), rule(320, 301, 8)})},
        {"b2 wedge and note rings", kEnemyBossS03B2, 14, kLevelEasy, 200, Sort::Bullet,
         merge({rule(200, 0, 90, 0, 0, 3, 7), rule(200, 61, 60, 0, 0, 4, 5)})},
        // Boss 3.
        {"b3 hexagons", kEnemyBossS03B3, 11, kLevelEasy, 91, Sort::Bullet, {0, 30, 60, 90}},
        {"b3 hexagons, blue", kEnemyBossS03B3, 13, kLevelHard, 46, Sort::Bullet, {0, 15, 30, 45}},
        {"b3 beam pair", kEnemyBossS03B3, 12, kLevelNormal, 401, Sort::Beam, {0, 400}},
        {"b3 side fans", kEnemyBossS03B3, 12, kLevelNormal, 30, Sort::Bullet, {1, 13, 25}},
        {"b3 circling fans", kEnemyBossS03B3, 14, kLevelEasy, 50, Sort::Bullet, {0, 18, 36}},
        {"b3 mirrored lasers", kEnemyBossS03B3, 14, kLevelEasy, 50, Sort::Laser, {1, 25, 49}},
        {"b3 second beams", kEnemyBossS03B3, 15, kLevelLunatic, 20, Sort::Beam, {0}},
        {"b3 second fans", kEnemyBossS03B3, 15, kLevelLunatic, 20, Sort::Bullet, {1, 7, 13, 19}},
        // Boss 4, even group: rings on f itself (0, 42, 210, 252, 378, 420),
        // four volleys 7 apart.
        {"b4a twisting rings", kEnemyBossS03B4A, 11, kLevelEasy, 442, Sort::Bullet,
         merge({bursts(442, 180, 83, 42, 4, 7)})},
        {"b4a flight rings and crosses", kEnemyBossS03B4A, 12, kLevelEasy, 70, Sort::Bullet, {0, 1, 24, 48, 61}},
        {"b4a rings and clusters", kEnemyBossS03B4A, 13, kLevelEasy, 130, Sort::Bullet,
         {0, 7, 50, 57, 61, 100, 107, 117}},
        {"b4a glow and talismans", kEnemyBossS03B4A, 14, kLevelEasy, 130, Sort::Bullet,
         merge({bursts(130, 300, 199, 24), rule(130, 1, 120, 0, 0, 3, 5)})},
        // Each wheel leaves over four frames; the big balls from 201.
        {"b4a wheels", kEnemyBossS03B4A, 15, kLevelEasy, 240, Sort::Bullet,
         merge({rule(240, 0, 33, 0, 0, 4, 1), {201}})},
        // Boss 4, odd group.
        {"b4b star pairs", kEnemyBossS03B4B, 11, kLevelEasy, 40, Sort::Bullet, {0, 18, 36}},
        {"b4b star rings", kEnemyBossS03B4B, 12, kLevelEasy, 530, Sort::Bullet, rule(530, 0, 18)},
        {"b4b beam wheels", kEnemyBossS03B4B, 12, kLevelEasy, 530, Sort::Beam, {121, 521}},
        {"b4b mid stars", kEnemyBossS03B4B, 13, kLevelNormal, 25, Sort::Bullet, {0, 12, 24}},
        {"b4b ring pairs and salvo", kEnemyBossS03B4B, 14, kLevelEasy, 130, Sort::Bullet,
         merge({rule(130, 1, 24), rule(130, 5, 24), {121, 128}})},
        {"b4b bursts", kEnemyBossS03B4B, 15, kLevelEasy, 130, Sort::Bullet, {1, 21, 41, 121}},
        {"b4b giant beam", kEnemyBossS03B4B, 15, kLevelEasy, 700, Sort::Beam, {120, 660}},
        // Boss 5: phases 14 and 17 hold their fire while the shells are faded.
        {"b5 turning rings", kEnemyBossS03B5, 11, kLevelEasy, 40, Sort::Bullet, {0, 18, 36}},
        {"b5 spiral on even frames", kEnemyBossS03B5, 12, kLevelEasy, 10, Sort::Bullet, {0, 2, 4, 6, 8}},
        {"b5 twin rings", kEnemyBossS03B5, 13, kLevelEasy, 30, Sort::Bullet, {0, 5, 24, 29}},
        {"b5 orbiting emitters, quiet while faded", kEnemyBossS03B5, 14, kLevelEasy, 200, Sort::Bullet,
         {0, 3, 18, 21, 36, 39, 54, 57, 72, 75, 90, 93, 162, 165, 180, 183, 198}},
        {"b5 scattered rings", kEnemyBossS03B5, 15, kLevelNormal, 25, Sort::Bullet, {0, 12, 24}},
        {"b5 aimed fans and beans", kEnemyBossS03B5, 16, kLevelEasy, 40, Sort::Bullet, {0, 1, 4, 8, 12, 16, 31}},
        {"b5 counter-spirals, quiet while faded", kEnemyBossS03B5, 17, kLevelEasy, 200, Sort::Bullet,
         {0, 18, 36, 54, 61, 72, 90, 162, 180, 181, 198}},
        // Boss 6.
        {"b6 figures", kEnemyBossS03B6, 11, kLevelEasy, 40, Sort::Bullet, {0, 18, 36}},
        {"b6 beam fan", kEnemyBossS03B6, 12, kLevelEasy, 40, Sort::Beam, {0}},
        {"b6 beans", kEnemyBossS03B6, 12, kLevelEasy, 40, Sort::Bullet, {1, 19, 37}},
        {"b6 flame talismans", kEnemyBossS03B6, 14, kLevelEasy, 310, Sort::Bullet,
         merge({bursts(310, 300, 149, 15)})},
        {"b6 halves of forty", kEnemyBossS03B6, 15, kLevelLunatic, 25, Sort::Bullet, {0, 1, 10, 11, 20, 21}},
        {"b6 circle drops, 8 apart", kEnemyBossS03B6, 16, kLevelEasy, 40, Sort::Bullet,
         merge({bursts(40, 400, 179, 9, 4, 8)})},
        {"b6 wedges and flames", kEnemyBossS03B6, 17, kLevelEasy, 81, Sort::Bullet,
         merge({rule(81, 0, 8), rule(81, 61, 18)})},
        // Boss 7.
        {"b7 twenty thrown rings", kEnemyBossS03B7, 11, kLevelEasy, 25, Sort::Bullet, rule(20, 0, 1)},
        {"b7 arrows", kEnemyBossS03B7, 12, kLevelEasy, 40, Sort::Bullet, {0, 18, 36}},
        {"b7 big balls and rice", kEnemyBossS03B7, 13, kLevelEasy, 160, Sort::Bullet,
         {0, 12, 24, 120, 132, 144, 151, 158}},
        {"b7 falling rows", kEnemyBossS03B7, 14, kLevelEasy, 31, Sort::Bullet, {0, 15, 30}},
        {"b7 bean spirals and rice", kEnemyBossS03B7, 15, kLevelEasy, 62, Sort::Bullet, {0, 1, 15, 30, 45, 60, 61}},
        {"b7 cage and inward shots", kEnemyBossS03B7, 17, kLevelEasy, 160, Sort::Bullet,
         merge({rule(160, 0, 6), {121, 151}})},
        // Boss 8.
        {"b8 sprays and beans", kEnemyBossS03B8, 11, kLevelEasy, 310, Sort::Bullet,
         merge({rule(310, 0, 12), {301, 306}})},
        {"b8 curving rings and big balls", kEnemyBossS03B8, 12, kLevelEasy, 215, Sort::Bullet,
         merge({bursts(215, 400, 287, 18), {201}})},
        {"b8 standing balls", kEnemyBossS03B8, 13, kLevelEasy, 40, Sort::Bullet, {0, 18, 36}},
        {"b8 note streams", kEnemyBossS03B8, 14, kLevelEasy, 40, Sort::Bullet, {0, 5, 10, 18, 23, 28, 36}},
        {"b8 curving arms and rice", kEnemyBossS03B8, 15, kLevelEasy, 210, Sort::Bullet,
         {0, 2, 18, 20, 36, 38, 54, 56, 201}},
        {"b8 great circle", kEnemyBossS03B8, 16, kLevelEasy, 20, Sort::Bullet, {0, 1, 2, 4, 6, 8, 10, 12, 13}},
        {"b8 fans at full life", kEnemyBossS03B8, 17, kLevelEasy, 40, Sort::Bullet, {0, 2, 18, 20, 36, 38}},
        {"b8 laser pairs at full life", kEnemyBossS03B8, 17, kLevelEasy, 40, Sort::Laser, {1, 17, 33}},
    };
}

// Fights the phase through the driver up to the case's end, then brings the recorded frames into
// the same form as the table: inside the window, ascending, each frame once.
TEST_P(Stage03DriverTest, ShotFramesFollowThePhaseRules) {
    const Case& c = GetParam();
    Enemy* boss = fight(c.kind, c.phase, c.level);
    // A fatal check, so that a boss that could not be set up ends the case here instead of running
    // the scene without it.
    ASSERT_NE(boss, nullptr);
    runTo(c.upTo);
    Frames got = framesOf(shotOf(c.shot));
    // Shots made before the pattern's first call, and those past the window, are left out.
    got.erase(std::remove_if(got.begin(), got.end(), [&](int f) { return f < 0 || f >= c.upTo; }), got.end());
    // Sorting has to come before unique, which only folds equal neighbours; the several bullets of
    // one emission share a frame and would otherwise stay as repeats.
    std::sort(got.begin(), got.end());
    got.erase(std::unique(got.begin(), got.end()), got.end());
    // The whole lists are compared, so an extra frame fails just as a missing one does. The quiet
    // cases depend on this: for boss 5 in phase 14 a shot anywhere between 93 and 162 would fail.
    EXPECT_EQ(got, c.frames) << c.what;
}

// Makes one test per table row, so one failing phase does not hide the others.
INSTANTIATE_TEST_SUITE_P(Stage3, Stage03DriverTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             // Test names may hold only letters, digits and underscores, so the
                             // label with its spaces and commas cannot serve. The index keeps
                             // names apart where kind, phase and level agree: the laser rings and
                             // butterflies of boss 1 differ only in n3 and n4. A row put in the
                             // middle renumbers those after it. The number after b is the value of
                             // the kind constant, not the boss number in the label.
                             std::string name = "b" + std::to_string(i.param.kind) + "p" +
                                                std::to_string(i.param.phase) + "l" + std::to_string(i.param.level) +
                                                "n" + std::to_string(i.index);
                             return name;
                         });

}  // namespace
