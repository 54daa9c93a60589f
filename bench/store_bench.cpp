// The store on a store file holding a full set of records (100,000 keys).
// The options sliders write and flush on every step of a drag, and the play
// scene flushes its records in the middle of play, so no flush may come near
// a frame. Each benchmark prints its figure against its target:
//   flush: the worst of 1000 set-and-flush cycles, target under 1 ms;
//   slider drag: 60 change events a second, each a write and a flush, target
//     under 0.5 ms an event (the worst one);
//   open: integrity check, schema check and loading every key, target 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/bench_support.h"
#include "engine/platform/key_value_store.h"

namespace {

constexpr int kRecords = 100000;
constexpr int kCycles = 1000;
constexpr int kDragEvents = 300;  // five seconds of dragging

void removeStore(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// A data folder in the run's own folder holding kRecords integer records;
// empty, with `state` failed, when it cannot be made and written.
std::string makeFullStore(benchmark::State& state) {
    const std::string dir = benchsupport::runFile(state, "store");
    if (dir.empty()) return {};
    removeStore(dir);
    std::string why;
    auto store = eng::KeyValueStore::openInDirectory(dir, &why);
    if (!store) {
        benchsupport::fail(state, why);
        return {};
    }
    for (int i = 0; i < kRecords; ++i) store->setIntegerForKey("GameHighScore" + std::to_string(i), i);
    store->flush();
    if (store->pendingCount() > 0) {
        benchsupport::fail(state, "the records could not be written into " + store->path());
        return {};
    }
    return dir;
}

// Opens the store as the launcher does: its first flush (the per-launch
// flags) starts the WAL the session writes to.
std::unique_ptr<eng::KeyValueStore> openAsAtLaunch(const std::string& dir) {
    auto store = eng::KeyValueStore::openInDirectory(dir);
    if (!store) return store;
    store->setIntegerForKey("BGMTitle", 0);
    store->flush();
    return store;
}

void BM_StoreSetAndFlush(benchmark::State& state) {
    const std::string dir = makeFullStore(state);
    if (dir.empty()) return;
    auto store = openAsAtLaunch(dir);
    if (!store || store->size() != kRecords + 1) {
        benchsupport::fail(state, "store did not open with every record");
        return;
    }

    std::vector<double> flushMicros;
    flushMicros.reserve(kCycles);
    int n = 0, deferred = 0;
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
        deferred += store->pendingCount() > 0;
        ++n;
    }
    std::sort(flushMicros.begin(), flushMicros.end());
    state.counters["median_flush_us"] = flushMicros[flushMicros.size() / 2];
    state.counters["p99_flush_us"] = flushMicros[flushMicros.size() * 99 / 100];
    state.counters["max_flush_us"] = flushMicros.back();
    state.counters["max_vs_1ms_target"] = flushMicros.back() / 1000.0;
    state.counters["deferred_flushes"] = deferred;  // left for the next flush while the journal was copied

    store.reset();
    removeStore(dir);
}

BENCHMARK(BM_StoreSetAndFlush)->Iterations(kCycles)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A long drag of the music slider in real time: 60 change events a second,
// each a float write and a flush, as the options screen makes them. The
// store's copying of its journal has time to run between events, as it
// would in the game.
void BM_StoreSliderDrag(benchmark::State& state) {
    const std::string dir = makeFullStore(state);
    if (dir.empty()) return;
    auto store = openAsAtLaunch(dir);
    if (!store) {
        benchsupport::fail(state, "the store did not open again");
        return;
    }
    constexpr auto kEventInterval = std::chrono::microseconds(16667);
    std::vector<double> eventMicros;
    eventMicros.reserve(kDragEvents);
    auto next = std::chrono::steady_clock::now();
    int n = 0;
    for (auto _ : state) {
        std::this_thread::sleep_until(next);
        next += kEventInterval;
        auto t0 = std::chrono::steady_clock::now();
        store->setFloatForKey("BGMVolume", static_cast<float>(n % 101));
        store->flush();
        auto t1 = std::chrono::steady_clock::now();
        double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        eventMicros.push_back(seconds * 1e6);
        ++n;
    }
    std::sort(eventMicros.begin(), eventMicros.end());
    state.counters["median_event_us"] = eventMicros[eventMicros.size() / 2];
    state.counters["max_event_us"] = eventMicros.back();
    state.counters["p90_event_us"] = eventMicros[eventMicros.size() * 9 / 10];
    state.counters["p99_event_us"] = eventMicros[eventMicros.size() * 99 / 100];
    state.counters["max_vs_0.5ms_target"] = eventMicros.back() / 500.0;
    store.reset();
    removeStore(dir);
}

BENCHMARK(BM_StoreSliderDrag)->Iterations(kDragEvents)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Start-up cost of the same store: checks and loading every record.
void BM_StoreOpen(benchmark::State& state) {
    const std::string dir = makeFullStore(state);
    if (dir.empty()) return;
    std::vector<double> openMillis;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        auto store = eng::KeyValueStore::openInDirectory(dir);
        auto t1 = std::chrono::steady_clock::now();
        if (!store) {
            benchsupport::fail(state, "the store did not open again");
            break;
        }
        benchmark::DoNotOptimize(store->size());
        double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        openMillis.push_back(seconds * 1e3);
        state.PauseTiming();
        store.reset();  // closing is not part of opening
        state.ResumeTiming();
    }
    std::sort(openMillis.begin(), openMillis.end());
    if (!openMillis.empty()) {
        state.counters["median_open_ms"] = openMillis[openMillis.size() / 2];
        state.counters["median_vs_50ms_target"] = openMillis[openMillis.size() / 2] / 50.0;
    }
    removeStore(dir);
}

BENCHMARK(BM_StoreOpen)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
