#pragma once
// A real, headless play scene; EnemySceneTest stops its spawn script, so that
// only the enemies a test adds are on the field.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_controller.h"
#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/platform/key_value_store.h"
#include "engine/scene/scene.h"
#include "play/game_layer.h"
#include "play/play_assets.h"
#include "shots/enemy_bullet_kind.h"

// One charge effect the play scene was asked for: where, its type and its
// four numbers.
struct ChargeRequest {
    eng::Vec2 at;
    int type = 0, a = 0, b = 0;
    float f1 = 0, f2 = 0;
    bool operator==(const ChargeRequest&) const = default;
};

inline void PrintTo(const ChargeRequest& r, std::ostream* os) {
    *os << "effect " << r.type << " (" << r.a << ", " << r.b << ", " << r.f1 << ", " << r.f2 << ") at (" << r.at.x
        << ", " << r.at.y << ")";
}

// The real play scene, which notes every charge effect it is asked for while
// noting is on, and then shows it as ever.
class ChargeNotingLayer : public GameLayer {
public:
    static ChargeNotingLayer* start(eng::RefPtr<eng::Scene>& holder) {
        auto layer = eng::makeRef<ChargeNotingLayer>();
        holder = buildScene(layer);
        return layer.get();
    }
    void BossChargeEffect(eng::Vec2 pos, int type, int a, int b, float f1, float f2) override {
        if (noting) charges.push_back({pos, type, a, b, f1, f2});
        GameLayer::BossChargeEffect(pos, type, a, b, f1, f2);
    }
    bool noting = false;
    std::vector<ChargeRequest> charges;
};

// The bare play scene, its spawn script left running: for tests that drive an
// enemy's script by hand and never let the scene's own enemies in the way.
class PlaySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());
        PlayAssets::setAssetDirectory(VELMORA_BINARY_DIR "/assets");
        runner = std::make_unique<eng::HeadlessRunner>(3);
        startGame();
    }
    void TearDown() override {
        scene = nullptr;
        eng::Director::shared().reset();
        PlayAssets::clear();
    }
    virtual void startGame() {
        ChargeNotingLayer* layer = ChargeNotingLayer::start(scene);
        eng::Director::shared().runWithScene(scene);
        runner->step();
        game = GameLayer::getGameLayer();
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game, layer);
        notingLayer = layer;
    }
    // A bare boss of the kind in the phase, at its home position and off the
    // scene, for tests that call its stage function directly. With
    // VELMORA_ROWLOG set, each one appends "kind phase level suite" to the file
    // it names: the row coverage check reads which phases the tables reach.
    static eng::RefPtr<Enemy> bareBoss(int kind, int phase, int level) {
        if (const char* log = std::getenv("VELMORA_ROWLOG")) {
            if (FILE* f = std::fopen(log, "a")) {
                const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
                std::fprintf(f, "%d %d %d %s\n", kind, phase, level, t ? t->test_suite_name() : "?");
                std::fclose(f);
            }
        }
        eng::RefPtr<Enemy> boss(new Enemy());
        boss->enemyType = kind;
        boss->bossPhase = phase;
        boss->selectLevelNum = level;
        boss->winSize = eng::Size(320, 480);
        boss->setPosition(eng::Vec2(160, 340));
        return boss;
    }

    std::unique_ptr<eng::HeadlessRunner> runner;
    eng::RefPtr<eng::Scene> scene;
    GameLayer* game = nullptr;
    ChargeNotingLayer* notingLayer = nullptr;  // the same play scene as game
};

class EnemySceneTest : public PlaySceneTest {
protected:
    void startGame() override {
        PlaySceneTest::startGame();
        if (game) game->getEnemyController()->stopSpawning();
    }
    // An enemy of the kind, on the scene under its tag and on the enemy list.
    Enemy* addEnemy(int kind, int patternId, float x, float y, int vitality = 1000,
                    int look = kEnemyBulletFairy1, int scriptParam4 = 0) {
        eng::RefPtr<Enemy> e = Enemy::spriteWithFile(kind, patternId, x, y, 270, vitality, 500000, false, 0, 0, 0,
                                                     0, scriptParam4, kind <= 8 ? look : 0);
        if (!e) return nullptr;
        game->addChild(e.get(), 5, kind <= 8 ? 59 + kind : 60 + kind);
        game->getEnemyList().push_back(e.get());
        return e.get();
    }
    // A lone boss, parked above the screen as the stage script brings it in.
    Enemy* addBoss(int kind, int vitality = 1000) {
        game->setBossExistCount(1);
        return addEnemy(kind, 0, 160, 600, vitality);
    }
    int countTagged(int tag) const {
        int n = 0;
        game->forEachChildWithTagIn(tag, tag, [&](eng::Node*) { ++n; });
        return n;
    }
};
