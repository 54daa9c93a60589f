// The largest bomb stepped one frame: the thirteenth character's blast with
// three flights of 24 butterflies, 73 parts that all shake the screen.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene.h"
#include "play/game_layer.h"
#include "player/my_bomb.h"

namespace {

constexpr int kDrossaA = 35;

struct Game {
    eng::HeadlessRunner runner{5};
    eng::RefPtr<eng::Scene> scene;
    GameLayer* layer = nullptr;
    std::vector<eng::RefPtr<MyBomb>> parts;

    Game() {
        // The in-memory store goes in first, so the character picked on the next line lands there
        // and is set before the scene is built.
        eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
        eng::KeyValueStore::shared().setIntegerForKey("SelectChara", kDrossaA);
        scene = GameLayer::scene();
        eng::Director::shared().runWithScene(scene);
        runner.step();
        layer = GameLayer::getGameLayer();
    }
    // The parts and the scene are released before the director is reset. The runner, declared
    // first, is destroyed after this body has run and so outlives them all.
    ~Game() {
        parts.clear();
        scene = nullptr;
        eng::Director::shared().reset();
    }
    void add(kMyBullet kind, int damage, float angle, int variant, int param1, int tag) {
        auto p = MyBomb::spriteWithFile(kind, damage, angle, 300, variant, param1, 0, 0);
        if (!p || !layer) return;
        p->setPosition({160, 200});
        layer->addChild(p, GameLayer::kZOrderMyBomb, tag);
        parts.push_back(p);
    }
    // A fresh bomb: every part still in its shaking frames.
    void rebuild() {
        // The vector still holds a reference to each part here, so a part taken off the layer
        // stays valid until clear().
        for (auto& p : parts) p->removeFromParent(true);
        parts.clear();
        add(kMyBulletDrossaBomb1, 57, 90, 0, 0, GameLayer::kTagMyBomb);
        // Three flights of 12 pairs make 72 butterflies, 73 parts with the blast above.
        for (int flight = 1; flight <= 3; ++flight)
            for (int i = 0; i < 12; ++i) {
                // The two kinds of a pair start half a turn apart: i = 2 gives 240 degrees here
                // and 60 below.
                add(kMyBulletDrossaBomb1, 0, 180.0f + 30.0f * static_cast<float>(i), 1, 0, GameLayer::kTagMyBombEffect);
                add(kMyBulletDrossaBomb2, 0, 30.0f * static_cast<float>(i), 1, 1, GameLayer::kTagMyBombEffect);
            }
    }
};

void BM_LargestBombOneFrame(benchmark::State& state) {
    Game game;
    game.rebuild();
    for (auto _ : state) {
        // All parts are added together, so the first one's frame count stands for the rest. The
        // rebuild is kept out of the measured time.
        if (game.parts.front()->getFrameCount() > 58) {
            state.PauseTiming();
            game.rebuild();
            state.ResumeTiming();
        }
        for (auto& p : game.parts) p->update(0);
    }
    state.counters["parts"] = static_cast<double>(game.parts.size());
}
BENCHMARK(BM_LargestBombOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
