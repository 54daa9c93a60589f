// An empty play scene stepped headless: frames per second of the frame loop
// with no enemies or shots on the field.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "play/game_layer.h"

static void BM_EmptyPlayScene10000Frames(benchmark::State& state) {
    eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
    eng::AudioEngine::setCurrent(std::make_unique<eng::NullAudioEngine>());
    constexpr int kFrames = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        eng::HeadlessRunner runner(1);
        eng::Director::shared().runWithScene(GameLayer::scene());
        runner.step();
        state.ResumeTiming();
        runner.step(kFrames);
        state.PauseTiming();
        eng::Director::shared().reset();
        state.ResumeTiming();
    }
    // kIsRate divides by the measured time: 3 iterations taking 2 s give 30,000 / 2 = 15,000 fps.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(kFrames) * static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyPlayScene10000Frames)->Unit(benchmark::kMillisecond);
