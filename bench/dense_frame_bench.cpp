// The densest frame of stages 1 and 2 at Lunatic, drawn by the software
// renderer the window falls back to and screenshots use. A headless run is
// replayed as `velmora --headless --seed 5 --start play --set SelectStage=S
// --set SelectLevel=14 --set CheatFlg=1` plays it, up to the frame with the
// most live objects on the field (found once by tracing the whole run), and
// that frame is then drawn again and again. Target: under 8 ms a drawing.
// The PNG packing of that frame, as a screenshot writes it, is timed too
// (with the drawing, the screenshot's target is under 5 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "app/picture_upkeep.h"
#include "app/start_scene.h"
#include "bench/support/bench_support.h"
#include "engine/backend/offscreen.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/ad_plugin.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/simple_audio.h"
#include "engine/resources/file_utils.h"
#include "engine/scene/scene.h"
#include "play/game_layer.h"
#include "play/play_assets.h"

namespace {

// The densest frames of the runs (most bullets, items, shots and enemies).
constexpr uint64_t kStage1DensestFrame = 14288;
constexpr uint64_t kStage2DensestFrame = 12236;

std::string assetPack() {
    if (const char* dir = std::getenv("VELMORA_ASSETS")) return dir;
    for (const char* dir : {"assets", "build/assets"}) {
        if (std::filesystem::exists(std::string(dir) + "/index.tsv")) return dir;
    }
    return {};
}

size_t countNodes(eng::Node* n) {
    size_t count = 1;
    n->forEachChild([&](eng::Node* c) { count += countNodes(c); });
    return count;
}

// The run up to `frame`, as the launcher plays it with --start play.
bool replayTo(int stage, uint64_t frame, eng::HeadlessRunner& runner, GameApplication& app) {
    const std::string pack = assetPack();
    if (pack.empty()) return false;
    eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
    eng::KeyValueStore& kv = eng::KeyValueStore::shared();
    auto setKeys = [&] {
        kv.setIntegerForKey("SelectStage", stage);
        kv.setIntegerForKey("SelectLevel", 14);
        kv.setIntegerForKey("CheatFlg", 1);
    };
    setKeys();
    eng::AudioEngine::setCurrent(std::make_unique<eng::NullAudioEngine>());
    eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(std::make_unique<eng::NullAudioEngine>()));
    eng::AdPlugin::setCurrent(std::make_unique<eng::AdPlugin>());
    eng::FileUtils::shared().setSearchPaths({pack});
    PlayAssets::setAssetDirectory(pack);
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) return false;
    setKeys();
    eng::Director::shared().replaceScene(velmora::makePlayScene());
    auto pictures = std::make_shared<velmora::PictureUpkeep>();
    runner.setAfterStep([pictures](uint64_t f) { pictures->afterFrame(f); });
    runner.step(frame);
    return runner.frame() == frame && GameLayer::getGameLayer();
}

double medianOf(std::vector<double> ms) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// range(0): stage; range(1): 0 times the drawing, 1 the PNG packing of the drawn frame.
void BM_DenseFrame(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    const bool png = state.range(1) != 0;
    const uint64_t frame = stage == 11 ? kStage1DensestFrame : kStage2DensestFrame;
    const std::string path = png ? benchsupport::runFile(state, "dense.png") : std::string();
    if (png && path.empty()) return;
    {
        eng::HeadlessRunner runner(5);
        GameApplication app;
        if (!replayTo(stage, frame, runner, app)) {
            benchsupport::fail(state, "no play scene at the densest frame (build velmora_assets first)");
            eng::Director::shared().reset();
            return;
        }
        auto out = eng::OffscreenRenderer::create(320, 480);
        eng::Scene* scene = eng::Director::shared().getRunningScene();
        out->render(scene);  // pictures uploaded once, as a running series has them
        std::vector<double> ms;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            if (png) {
                std::string why;
                if (!out->savePng(path, &why)) {
                    benchsupport::fail(state, why);
                    break;
                }
            } else {
                out->render(scene);
            }
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        state.counters["frame"] = static_cast<double>(frame);
        state.counters["nodes"] = static_cast<double>(countNodes(scene));
        state.counters["median_ms"] = medianOf(ms);
        state.SetLabel(png ? "PNG packing" : "target: drawing under 8 ms");
    }
    eng::Director::shared().reset();
    PlayAssets::clear();
}

}  // namespace

BENCHMARK(BM_DenseFrame)
    ->ArgNames({"stage", "png"})
    ->Args({11, 0})
    ->Args({12, 0})
    ->Args({12, 1})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);
