// Enemy shots stepped one frame in a dense spell card: 5000 bullets with mixed
// motion and behaviours in the running scene.
#include <benchmark/benchmark.h>

#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/scene/scene.h"
#include "shots/enemy_bullet.h"
#include "shots/shot_frames.h"
#include "shots/shot_scene.h"

namespace {

struct Field {
    eng::HeadlessRunner runner{3};
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    Field() {
        eng::Director::shared().runWithScene(scene);
        runner.step();
        ShotFrames::loadShotSheets();
    }
    ~Field() {
        scene = nullptr;
        eng::Director::shared().reset();
    }
    // Bullets that stay in the field: they orbit or bounce, so the count holds.
    void fill(int count, const int* funcs, int funcCount) {
        for (int i = 0; i < count; ++i) {
            int f = funcs[i % funcCount];
            float angle = static_cast<float>(i % 360);
            auto b = EnemyBullet::spriteWithFile(
                static_cast<kEnemyBullet>(9 + i % 190), i % 3, 40 + static_cast<float>(i % 240),
                80 + static_cast<float>(i % 360), false, angle, (i % 5) * 0.2f, 0, 1.5f, 0.01f, 3, 0, 0, 0, -1,
                -1, -1, -1, -1, -1, 0, -1, f, 1000000, 2, 0);
            if (b) scene->addChild(b, 30, 30);
        }
    }
};

void stepBullets(benchmark::State& state, const int* funcs, int funcCount) {
    Field field;
    field.fill(5000, funcs, funcCount);
    for (auto _ : state) field.runner.step();
    state.counters["bullets"] = static_cast<double>(field.scene->getChildrenCount());
}

void BM_Bullets5000MixedMotion(benchmark::State& state) {
    const int funcs[] = {7};  // bouncing: moving, turning, accelerating, spinning kinds
    stepBullets(state, funcs, 1);
}
BENCHMARK(BM_Bullets5000MixedMotion)->Unit(benchmark::kMillisecond);

void BM_Bullets5000MixedBehaviours(benchmark::State& state) {
    const int funcs[] = {7, 8, 2, 13, 14, 17, 21, 25, 30, 47, 85};
    stepBullets(state, funcs, 11);
}
BENCHMARK(BM_Bullets5000MixedBehaviours)->Unit(benchmark::kMillisecond);

}  // namespace
