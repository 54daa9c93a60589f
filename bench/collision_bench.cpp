// One collision pass over a crowded field: 3000 enemy bullets, 60 lasers and
// beams, 150 player shots, 40 enemies and 10 bomb parts.
#include <benchmark/benchmark.h>

#include <memory>

#include "enemies/enemy.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "play/game_layer.h"
#include "player/my_bomb.h"
#include "player/my_bullet.h"
#include "player/my_ship.h"
#include "shots/enemy_beam.h"
#include "shots/enemy_bullet.h"
#include "shots/enemy_laser.h"

namespace {

class CrowdedLayer : public GameLayer {
public:
    // The returned pointer owns nothing: the local reference ends with this function, so the layer
    // lives on only through the scene in holder, which must outlast every use of the pointer.
    static CrowdedLayer* start(eng::RefPtr<eng::Scene>& holder) {
        auto layer = eng::makeRef<CrowdedLayer>();
        CrowdedLayer* raw = layer.get();
        holder = buildScene(layer);
        return raw;
    }
    // The enemy is entered twice, as a tagged child and in enemyList, because this helper places
    // it directly on the field.
    void addEnemy(eng::Vec2 at) {
        auto e = eng::makeRef<Enemy>();
        e->setPosition(at);
        e->setHitDis(16);
        addChild(e, kZOrderEnemy, kTagEnemy01);
        enemyList.push_back(e.get());
    }
};

// Places item i on one of n even steps from low, starting over after n items and never reaching
// high: with n = 61 over 0 to 320, item 60 lands at about 314.8 and item 61 at 0 again.
float spread(int i, int n, float low, float high) { return low + (high - low) * static_cast<float>(i % n) / n; }

}  // namespace

static void BM_CollisionPassCrowded(benchmark::State& state) {
    eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
    eng::AudioEngine::setCurrent(std::make_unique<eng::NullAudioEngine>());
    eng::HeadlessRunner runner(1);
    eng::RefPtr<eng::Scene> holder;
    CrowdedLayer* g = CrowdedLayer::start(holder);
    eng::Director::shared().runWithScene(holder);
    runner.step();
    g->myShip->setPosition(160, 80);
    // The grid has 61 columns and 49 rows, 2989 places, so the last 11 bullets share places with
    // the first 11. The tags run through 24 consecutive values, 125 bullets to each.
    for (int i = 0; i < 3000; ++i) {
        auto b = eng::makeRef<EnemyBullet>(kEnemyBulletRiceBlue, 0.0f, 0.0f, false, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                           0.0f, 0, 0, 0, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, -1, 0, 0, 0, 0);
        b->setPosition(spread(i, 61, 0, 320), spread(i / 61, 49, 40, 480));
        b->setHitDis(4);
        g->addChild(b, 44, GameLayer::kTagEnemyBulletWedge + i % 24);
    }
    // Each round adds a laser and a beam at the same x, from 10 to 300 in steps of 10. A null
    // result from either factory is skipped, which leaves the field with fewer than 60.
    for (int i = 0; i < 30; ++i) {
        const float x = spread(i, 30, 10, 310);
        if (auto l = EnemyLaser::spriteWithFile(static_cast<kEnemyLaser>(2), 0, x, 400, 270, 0, 1, 0, 1, 1, 0, 1, 1,
                                                0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, -1, 0, 0,
                                                0, 0)) {
            g->addChild(l, 20, GameLayer::kTagEnemyLaser);
        }
        if (auto b = EnemyBeam::spriteWithFile(static_cast<kEnemyBeam>(2), 0, x, 450, 0, 0, 0, 0, 0, 0, 270, 0, 0,
                                               10, 10, 60, 1, 100, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                               -1, -1, -1, 0, -1, 0, 0, 0, 0)) {
            g->addChild(b, 17, GameLayer::kTagEnemyBeam);
        }
    }
    // Ten columns 28 apart by four rows 37.5 apart; i / 10 moves to the next row once a row is
    // full.
    for (int i = 0; i < 40; ++i) g->addEnemy({spread(i, 10, 20, 300), spread(i / 10, 4, 300, 450)});
    for (int i = 0; i < 150; ++i) {
        auto s = eng::makeRef<MyBullet>(static_cast<kMyBullet>(0), 90.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0);
        s->setPosition(spread(i, 15, 100, 220), spread(i / 15, 10, 100, 440));
        s->setHitDis(6);
        g->addChild(s, GameLayer::kZOrderMyBullet, GameLayer::kTagMyBullet);
    }
    for (int i = 0; i < 10; ++i) {
        auto part = eng::makeRef<MyBomb>(100, 0.0f, 60, 0, 0, 0, 0);
        part->setPosition(spread(i, 10, 40, 280), 250);
        part->setHitBombDiag(30);
        g->addChild(part, GameLayer::kZOrderMyBomb, GameLayer::kTagMyBomb);
    }
    // No frame is stepped between passes, so the objects' own updates never move them. The flag is
    // set back to false within the timed loop, so one pass does not hand its value to the next.
    for (auto _ : state) {
        g->checkCollision();
        g->setHitAcceptFlg(false);
    }
    eng::Director::shared().reset();
}
BENCHMARK(BM_CollisionPassCrowded)->Unit(benchmark::kMicrosecond);
