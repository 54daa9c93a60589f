// Cost of one flush on a store holding a full set of records: the options
// sliders write and flush on every step of a drag, so this has to stay far
// below a frame. Reports the median flush of 1000 set-and-flush cycles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/key_value_store.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kCycles = 1000;

// A store directory holding kRecords integer records; empty on failure.
std::string makeFullStore() {
    std::string dir = (std::filesystem::temp_directory_path() / "velmora-store-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) return {};
    auto store = eng::KeyValueStore::openInDirectory(dir);
    for (int i = 0; i < kRecords; ++i) store->setIntegerForKey("GameHighScore" + std::to_string(i), i);
    store->flush();
    return dir;
}

void removeStore(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BM_StoreSetAndFlush(benchmark::State& state) {
    std::string dir = makeFullStore();
    if (dir.empty()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    auto store = eng::KeyValueStore::openInDirectory(dir);
    if (!store || store->size() != kRecords) {
        state.SkipWithError("store did not open with every record");
        return;
    }

    std::vector<double> flushMicros;
    flushMicros.reserve(kCycles);
    int n = 0;
    for (auto _ : state) {
        // A slider drag: one float key, written and flushed at every step.
        store->setFloatForKey("BGMVolume", static_cast<float>(n % 101));
        store->setIntegerForKey("GameHighScore" + std::to_string((n * 7919) % kRecords), n);
        auto t0 = std::chrono::steady_clock::now();
        store->flush();
        auto t1 = std::chrono::steady_clock::now();
        double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        flushMicros.push_back(seconds * 1e6);
        ++n;
    }
    std::sort(flushMicros.begin(), flushMicros.end());
    state.counters["median_flush_us"] = flushMicros[flushMicros.size() / 2];
    state.counters["p99_flush_us"] = flushMicros[flushMicros.size() * 99 / 100];
    state.counters["max_flush_us"] = flushMicros.back();

    store.reset();
    removeStore(dir);
}

BENCHMARK(BM_StoreSetAndFlush)->Iterations(kCycles)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Start-up cost of the same store: integrity check and loading every record.
void BM_StoreOpen(benchmark::State& state) {
    std::string dir = makeFullStore();
    if (dir.empty()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    for (auto _ : state) {
        auto store = eng::KeyValueStore::openInDirectory(dir);
        benchmark::DoNotOptimize(store->size());
    }
    removeStore(dir);
}

BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMillisecond);

}  // namespace
