// Drawing with no GPU: 5000 additive 16 x 16 sprites from one sheet through
// the software renderer at scale 1, one frame per iteration. The game needs
// this well under 16 ms (target: 8 ms) to hold 60 frames a second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/support/bench_support.h"
#include "engine/backend/offscreen.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/scene.h"

namespace {

void BM_AdditiveSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool turned = state.range(1) != 0;
    // The generated asset pack: $VELMORA_ASSETS, or assets/ of the build folder it runs in.
    const char* dir = std::getenv("VELMORA_ASSETS");
    eng::FileUtils::shared().setSearchPaths({dir ? dir : "assets", "build/assets"});
    if (!eng::SpriteFrameCache::shared().addSpriteFramesWithFile("bulletlist04.plist")) {
        benchsupport::fail(state, "asset pack missing: build velmora_assets first");
        return;
    }
    auto out = eng::OffscreenRenderer::create(320, 480);
    auto scene = eng::Scene::create();
    for (int i = 0; i < count; ++i) {
        auto s = eng::Sprite::createWithSpriteFrameName("delay_0" + std::to_string(1 + i % 3) + ".png");
        s->setBlendFunc(eng::BlendFunc::additive());
        s->setPosition(static_cast<float>((i * 37) % 320), static_cast<float>((i * 91) % 480));
        if (turned) s->setRotation(static_cast<float>(i % 360));
        scene->addChild(s);
    }
    for (auto _ : state) {
        out->render(scene.get());
        benchmark::DoNotOptimize(out->pixel(160, 240));
    }
    state.counters["draw_calls"] = static_cast<double>(out->renderer().drawCallsThisFrame());
}
BENCHMARK(BM_AdditiveSprites)->Args({5000, 0})->Args({5000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
