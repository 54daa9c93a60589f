// How long the enemy's hot paths take: fan directions and shot placement.
#include <benchmark/benchmark.h>

#include "enemies/enemy_shot_tags.h"
#include "enemies/fan.h"

static void BM_FanDirections(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        float sum = 0;
        // The directions are summed and the sum is handed to DoNotOptimize, so the callback's work
        // can't be dropped as unused.
        forEachFanDirection(n, -1, 90, [&](float d) { sum += d; });
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FanDirections)->Arg(1)->Arg(12)->Arg(72);

static void BM_BulletPlacement(benchmark::State& state) {
    int kind = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bulletPlacement(kind));
        // 7 and 230 share no factor, so all 230 values come up before one repeats.
        kind = (kind + 7) % 230;
    }
}
BENCHMARK(BM_BulletPlacement);
