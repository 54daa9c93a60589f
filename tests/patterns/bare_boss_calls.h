#pragma once
// A bare boss in a real headless play scene whose stage pattern function is
// called frame by frame, as the driver would call it, so that a test can
// read the records each call appends.
#include <iterator>

#include "../enemies/enemy_scene_fixture.h"
#include "enemies/enemy.h"
#include "play/game_layer.h"

template <void (Enemy::*Pattern)()>
class BareBossTest : public EnemySceneTest {
protected:
    void TearDown() override {
        boss = nullptr;
        EnemySceneTest::TearDown();
    }
    Enemy& start(int kind, int phase, int level) {
        boss = bareBoss(kind, phase, level);
        return *boss;
    }
    // One call at pattern frame f, as the driver makes it.
    void callAt(int f) {
        boss->patternFrame = f;
        ((*boss).*Pattern)();
    }
    // Calls for f = from .. to - 1.
    void run(int from, int to) {
        for (int f = from; f < to; ++f) callAt(f);
    }
    template <class List>
    static auto at(const List& list, size_t i) {
        return *std::next(list.begin(), static_cast<long>(i));
    }
    Enemy::CreateBulletCommand bullet(size_t i) const { return at(boss->bulletCommandList, i); }
    void shipAt(float x, float y) { game->getChildByTag(GameLayer::kTagMyShip)->setPosition(x, y); }

    eng::RefPtr<Enemy> boss;
};
