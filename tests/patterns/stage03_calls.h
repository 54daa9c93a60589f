#pragma once
// A bare stage-3 boss whose pattern function is called frame by frame as the
// driver would call it (phaseFrame 120 ahead of patternFrame), so a test can
// read the records each call appended; and the game's random stream replayed
// beside the body, draw by draw, to check the bounds and order of its draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <vector>

#include "../enemies/enemy_scene_fixture.h"
#include "engine/base/random.h"
#include "patterns/pattern_kit.h"

class Stage03Calls : public PlaySceneTest {
protected:
    struct Appended {
        std::vector<BulletRecord> bullets;
        std::vector<LaserRecord> lasers;
        std::vector<BeamRecord> beams;
        size_t moves = 0;
        size_t familiars = 0;
    };

    void TearDown() override {
        boss = nullptr;
        PlaySceneTest::TearDown();
    }
    Enemy& start(int kind, int phase, int level, uint64_t seed = 5) {
        boss = bareBoss(kind, phase, level);
        // As after a phase change: no effect of an earlier card, the field in place.
        game->setGameEffect(0);
        game->setPosition(eng::Vec2{0, 0});
        eng::Random::game().seed(seed);
        return *boss;
    }
    // The calls from the boss's current pattern frame on, n of them; what
    // each call appended, by its frame (calls that appended nothing are left out).
    std::map<int, Appended> run(int n) {
        std::map<int, Appended> out;
        for (int i = 0; i < n; ++i) {
            const size_t b = boss->bulletCommandList.size(), l = boss->laserCommandList.size(),
                         m = boss->beamCommandList.size(), mv = boss->moveCommandList.size(),
                         e = game->getEnemyList().size();
            boss->phaseFrame = boss->patternFrame + 120;
            boss->setBossBullet13();
            Appended a;
            a.bullets.assign(std::next(boss->bulletCommandList.begin(), static_cast<long>(b)),
                             boss->bulletCommandList.end());
            a.lasers.assign(std::next(boss->laserCommandList.begin(), static_cast<long>(l)),
                            boss->laserCommandList.end());
            a.beams.assign(std::next(boss->beamCommandList.begin(), static_cast<long>(m)),
                           boss->beamCommandList.end());
            a.moves = boss->moveCommandList.size() - mv;
            a.familiars = game->getEnemyList().size() - e;
            if (!a.bullets.empty() || !a.lasers.empty() || !a.beams.empty() || a.moves || a.familiars) {
                out[boss->patternFrame] = a;
            }
            ++boss->patternFrame;
        }
        return out;
    }
    // The frames whose call appended bullet records.
    static std::vector<int> bulletFrames(const std::map<int, Appended>& m) {
        std::vector<int> v;
        for (const auto& [f, a] : m) {
            if (!a.bullets.empty()) v.push_back(f);
        }
        return v;
    }

    eng::RefPtr<Enemy> boss;
};

// The game's random stream replayed beside the body: the same seed gives the
// draws the body must have made, bound by bound, in its order.
class RandomReplay {
public:
    explicit RandomReplay(uint64_t seed) : r_(seed) { eng::Random::game().seed(seed); }
    int draw(int low, int high) {
        const uint32_t span = static_cast<uint32_t>(high - low) + 1u;
        return low + static_cast<int>(r_.next() % span);
    }
    // True when the game has drawn exactly as often as the replay.
    bool inStep() const { return eng::Random::game().drawCount() == r_.drawCount(); }

private:
    eng::Random r_;
};
