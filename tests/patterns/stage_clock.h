#pragma once
// A stage's bosses fought through the real phase driver, with the means to
// read their fights back (or a bare boss whose stage function the test calls
// itself, frame by frame): the shots made on each pattern frame, the sound
// files played and the familiars on the field; and a table row that states
// on which frames one phase's shots appear and how many on each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "boss_driver_fixture.h"
#include "frame_lists.h"
#include "engine/platform/audio_engine.h"
#include "enemies/enemy_kind.h"
#include "play/game_layer.h"
#include "player/my_ship.h"

namespace stageclock {

using frame_lists::joined;
using frame_lists::steps;

// One phase at one level: the frames (below `until`) on which shots of the
// sort appear, and how many on each.
struct Clock {
    const char* name;
    int kind, phase, level, until;
    int shot;  // 0 bullets, 1 lasers, 2 beams
    int bulletKind;  // -1: any
    std::vector<int> frames;
    std::vector<size_t> counts;  // empty: all the same as `each`
    size_t each;
};
inline void PrintTo(const Clock& c, std::ostream* os) { *os << c.name; }

// A test name from the row's name.
inline std::string clockName(const ::testing::TestParamInfo<Clock>& info) {
    std::string n;
    for (const char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
}

}  // namespace stageclock

class StageDriverTest : public BossDriverTest {
protected:
    explicit StageDriverTest(int stageId) : stage(stageId) {}
    // The play scene of the stage, which loads the stage's boss pictures.
    void startGame() override {
        eng::KeyValueStore::shared().setIntegerForKey("SelectStage", stage);
        BossDriverTest::startGame();
    }
    void SetUp() override {
        BossDriverTest::SetUp();
        audio = &static_cast<eng::RecordingAudioEngine&>(
            eng::AudioEngine::setCurrent(std::make_unique<eng::RecordingAudioEngine>()));
    }
    size_t plays(const std::string& file) const {
        size_t n = 0;
        for (const auto& e : audio->eventsOf(eng::RecordingAudioEngine::Call::Play)) n += e.file == file;
        return n;
    }
    int familiars(int patternId) const {
        int n = 0;
        for (Enemy* e : game->getEnemyList()) n += e->enemyType == kEnemy01 && e->patternId == patternId;
        return n;
    }
    // Fights the row's phase and compares its shot frames and counts.
    void checkClock(const stageclock::Clock& k) {
        ASSERT_NE(fight(k.kind, k.phase, k.level), nullptr);
        runTo(k.until);
        const Shot what = k.shot == 0 ? Shot::Bullet : k.shot == 1 ? Shot::Laser : Shot::Beam;
        const auto m = perFrame(what, k.bulletKind);
        std::vector<int> got;
        for (const auto& [f, n] : m) {
            if (f < k.until) got.push_back(f);
        }
        EXPECT_EQ(got, k.frames);
        std::vector<size_t> counts, expected;
        for (size_t i = 0; i < got.size() && i < k.frames.size(); ++i) {
            counts.push_back(m.at(got[i]));
            expected.push_back(k.counts.empty() ? k.each : k.counts[i]);
        }
        if (k.each || !k.counts.empty()) {
            const auto diff = std::mismatch(counts.begin(), counts.end(), expected.begin());
            EXPECT_EQ(counts, expected) << "first at frame "
                                        << (diff.first == counts.end() ? -1 : got[diff.first - counts.begin()]);
        }
    }

    int stage;
    eng::RecordingAudioEngine* audio = nullptr;
};

// A bare boss of the stage whose stage function the test calls frame by
// frame, as the driver would, to read the records each call appends.
class BareBossTest : public BossDriverTest {
protected:
    BareBossTest(int stageId, void (Enemy::*stageFunction)()) : stage(stageId), call(stageFunction) {}
    void startGame() override {
        eng::KeyValueStore::shared().setIntegerForKey("SelectStage", stage);
        BossDriverTest::startGame();
    }
    void TearDown() override {
        boss = nullptr;
        BossDriverTest::TearDown();
    }
    Enemy& start(int kind, int phase, int level) {
        boss = bareBoss(kind, phase, level);
        return *boss;
    }
    // Calls for f = patternFrame .. patternFrame + n - 1; the bullet records
    // each call appended.
    std::map<int, size_t> run(int n) {
        std::map<int, size_t> out;
        for (int i = 0; i < n; ++i) {
            const size_t before = boss->bulletCommandList.size();
            ((*boss).*call)();
            const size_t added = boss->bulletCommandList.size() - before;
            if (added) out[boss->patternFrame] = added;
            ++boss->patternFrame;
        }
        return out;
    }
    template <class List>
    static const typename List::value_type& at(const List& list, size_t i) {
        return *std::next(list.begin(), static_cast<long>(i));
    }
    const Enemy::CreateBulletCommand& bullet(size_t i) const { return at(boss->bulletCommandList, i); }
    void shipAt(float x, float y) { game->myShip->setPosition(eng::Vec2(x, y)); }

    int stage;
    void (Enemy::*call)();
    eng::RefPtr<Enemy> boss;
};
