// One frame step of a busy scene: 5000 nodes with a per-frame update and 2000
// running actions (updates, actions, visit ordering). Reported per node.
#include <benchmark/benchmark.h>

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/scene/scene.h"

namespace {

// Gives each node a real move every frame: it sinks by 1 and goes back to 480 once below zero, so
// the load stays the same however long the run lasts.
class Mover : public eng::Node {
public:
    void update(float) override {
        float y = getPositionY() - 1.0f;
        setPositionY(y < 0 ? 480.0f : y);
    }
};

void BM_FrameStep(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    const int actions = static_cast<int>(state.range(1));
    eng::HeadlessRunner runner(1);
    auto scene = eng::Scene::create();
    eng::Director::shared().runWithScene(scene);
    for (int i = 0; i < nodes; ++i) {
        auto n = eng::makeRef<Mover>();
        n->setPosition(static_cast<float>(i % 320), static_cast<float>(i % 480));
        // Neighbouring additions get different z orders, 0 to 6, so the children don't arrive
        // already sorted.
        scene->addChild(n, i % 7, 1000 + i % 50);
        n->scheduleUpdate();
        if (i < actions) {
            // One round lasts 0.5 + 0.25 + 0.25 = 1 second and repeats forever, so the number of
            // running actions holds.
            n->runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::RotateBy::create(0.5f, 90), eng::FadeTo::create(0.25f, 128), eng::FadeTo::create(0.25f, 255)})));
        }
    }
    runner.step(2);
    for (auto _ : state) runner.step(1);
    // The rate is nodes stepped per second, and inverting it gives the time per node: 5000 nodes
    // in 1 ms come to 200 ns each.
    state.counters["ns_per_node"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * nodes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    eng::Director::shared().reset();
}
BENCHMARK(BM_FrameStep)->Args({5000, 2000})->Unit(benchmark::kMicrosecond);

}  // namespace
