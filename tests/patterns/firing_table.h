#pragma once
// A card's firing fingerprint, fought through the real phase driver: the
// pattern frames on which it makes shots of some kinds, and how many it makes
// on the first of them. The frame lists are written the way the cards state
// their clocks: runs of a cadence, unions of runs, volleys held back by
// delays, or the frames on which a rule holds.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include "boss_driver_fixture.h"
#include "frame_lists.h"

// The frame lists of the fingerprints (frame_lists.h), under a short name.
namespace frames = frame_lists;

// The sorts of shot a card makes.
enum class Sort { Bullet, Laser, Beam };

struct Fire {
    const char* name;
    int kind, phase, level;
    Sort what;
    int kindLow, kindHigh;  // the shot kinds counted
    int until;              // pattern frames 0 .. until - 1
    std::vector<int> frames;
    int first;  // shots made on the first of the frames
};

// The table-driven check over a stage's driver fixture (which picks the
// stage's play scene).
template <class StageDriverTest>
class FiringTest : public StageDriverTest, public ::testing::WithParamInterface<Fire> {
protected:
    void expectFiresOnItsClock() {
        const Fire& c = this->GetParam();
        ASSERT_NE(this->fight(c.kind, c.phase, c.level), nullptr);
        this->runTo(c.until);
        const BossDriverTest::Shot what = c.what == Sort::Bullet ? BossDriverTest::Shot::Bullet
                                          : c.what == Sort::Laser ? BossDriverTest::Shot::Laser
                                                                  : BossDriverTest::Shot::Beam;
        std::map<int, int> made;
        for (const auto& m : this->shots(what)) {
            if (m.frame >= 0 && m.frame < c.until && m.kind >= c.kindLow && m.kind <= c.kindHigh) ++made[m.frame];
        }
        std::vector<int> got, expected;
        for (const auto& [f, n] : made) got.push_back(f);
        for (int f : c.frames) {
            if (f < c.until) expected.push_back(f);
        }
        EXPECT_EQ(got, expected);
        if (!c.frames.empty()) {
            EXPECT_EQ(made[c.frames.front()], c.first);
        }
    }
};
