// Enemy shots stepped one frame in a dense spell card: 5000 bullets with mixed
// motion and behaviours in the running scene; 300 lasers and beams stepped and
// tested against the ship each frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "bullet_anchors.h"

#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/scene/scene.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet.h"
#include "shots/enemy_laser.h"
#include "shots/shot_frames.h"
#include "shots/shot_scene.h"

namespace {

constexpr int kBullets = 5000;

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

// The game's step of 5000 bullets against the anchors, alternating frame by
// frame in one run: x_floor and x_peer are the ratios of the median frames'
// time per bullet.
void bulletStepRatio(benchmark::State& state, const int* funcs, int funcCount) {
    Field field;
    field.fill(kBullets, funcs, funcCount);
    anchors::FloorBullets floor(kBullets);
#ifdef VELMORA_BULLETML_PEER
    const std::string peerFile = benchsupport::runFile(state, "peer.xml");
    if (peerFile.empty()) return;
    anchors::PeerBullets peer(kBullets, peerFile);
    if (!peer.error().empty()) return benchsupport::fail(state, peer.error());
#endif
    using Clock = std::chrono::steady_clock;
    std::vector<double> game, floorTimes, peerTimes;
    auto timed = [](std::vector<double>& times, auto&& fn) {
        const auto t0 = Clock::now();
        fn();
        times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - t0).count());
    };
    for (auto _ : state) {
        timed(game, [&] { field.runner.step(); });
        timed(floorTimes, [&] { floor.step(); });
        benchmark::DoNotOptimize(floor.data());
#ifdef VELMORA_BULLETML_PEER
        timed(peerTimes, [&] { peer.step(); });
        benchmark::DoNotOptimize(peer.data());
#endif
    }
    // Every frame does the same work, so each side's median frame is its
    // time: a frame another process slowed down moves neither.
    const auto perBullet = [](std::vector<double>& times) {
        if (times.empty()) return 0.0;
        std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
        return times[times.size() / 2] / kBullets;
    };
    const double gameNs = perBullet(game), floorNs = perBullet(floorTimes), peerNs = perBullet(peerTimes);
    state.counters["ns_per_bullet"] = gameNs;
    state.counters["floor_ns"] = floorNs;
    if (floorNs > 0) state.counters["x_floor"] = gameNs / floorNs;
    if (peerNs > 0) {
        state.counters["peer_ns"] = peerNs;
        state.counters["x_peer"] = gameNs / peerNs;
    }
    state.counters["bullets"] = static_cast<double>(field.scene->getChildrenCount());
}

void BM_BulletStepVsAnchorsMotion(benchmark::State& state) {
    const int funcs[] = {7};
    bulletStepRatio(state, funcs, 1);
}
BENCHMARK(BM_BulletStepVsAnchorsMotion)->Unit(benchmark::kMillisecond);

void BM_BulletStepVsAnchorsBehaviours(benchmark::State& state) {
    const int funcs[] = {7, 8, 2, 13, 14, 17, 21, 25, 30, 47, 85};
    bulletStepRatio(state, funcs, 11);
}
BENCHMARK(BM_BulletStepVsAnchorsBehaviours)->Unit(benchmark::kMillisecond);

// The ship's circle against a shot's four corners, as the collision pass
// tests it: inside the rectangle, or within the radius of one of its edges.
template <class Shot>
bool shipTouches(const Shot& s, eng::Vec2 ship, float r) {
    const float xs[] = {s.getStructX1(), s.getStructX2(), s.getStructX3(), s.getStructX4()};
    const float ys[] = {s.getStructY1(), s.getStructY2(), s.getStructY3(), s.getStructY4()};
    bool inside = true;
    for (int k = 0; k < 4; ++k) {
        const int n = (k + 1) % 4;
        const float ex = xs[n] - xs[k], ey = ys[n] - ys[k];
        const float px = ship.x - xs[k], py = ship.y - ys[k];
        if (ex * py - ey * px < 0) inside = false;
        const float len2 = ex * ex + ey * ey;
        float t = len2 > 0 ? (px * ex + py * ey) / len2 : 0;
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        const float dx = px - t * ex, dy = py - t * ey;
        if (dx * dx + dy * dy <= r * r) return true;
    }
    return inside;
}

void BM_LasersAndBeams300(benchmark::State& state) {
    Field field;
    std::vector<eng::RefPtr<EnemyLaser>> lasers;
    std::vector<eng::RefPtr<EnemyBeam>> beams;
    for (int i = 0; i < 150; ++i) {
        const float a = static_cast<float>(i * 7 % 360);
        // Lasers circling in place (turning by their colour rule) and beams
        // that orbit, swing and never end, so the count holds.
        auto l = EnemyLaser::spriteWithFile(static_cast<kEnemyLaser>(1 + i % 36), i % 2, 40 + i % 240,
                                            80 + i % 360, a, 0, 1, 20, 2, 1, 0, 4, 0.5f, 0, 0, 0, 0, 0, -1, -1, 0,
                                            0, -1, 0, 0, -1, -1, -1, 0, -1, 5, 3, 0, 0);
        auto b = EnemyBeam::spriteWithFile(
            static_cast<kEnemyBeam>(i % 29), i % 2, 160, 240, 0, 0, 0, 0, 0, 0, a, 0, 0, 10, 10, -1, 1, 4, 0, 0,
            0, a, 1, 9999, 90, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, -1, i % 2 ? 3 : 2, 160, 240, 40 + i % 80);
        if (l) field.scene->addChild(l, 20, 213), lasers.push_back(l);
        if (b) field.scene->addChild(b, 16, 218), beams.push_back(b);
    }
    const eng::Vec2 ship(160, 100);
    int touches = 0;
    for (auto _ : state) {
        field.runner.step();
        for (auto& l : lasers) touches += l->getHitHantei() && shipTouches(*l, ship, 3);
        for (auto& b : beams) touches += b->getHitHantei() && shipTouches(*b, ship, 3);
    }
    benchmark::DoNotOptimize(touches);
    state.counters["shots"] = static_cast<double>(field.scene->getChildrenCount());
}
BENCHMARK(BM_LasersAndBeams300)->Unit(benchmark::kMillisecond);

}  // namespace
