/*
 * Puts a real play scene on the director with the ship at a fixed point, so that tests can place
 * objects at exact distances from it. SetUp stores the character, and startScene then builds the
 * layer, runs one step and resets the ship, the hit window and the score. The makers add their
 * object to that layer under a chosen tag and return a raw pointer, which stays good while the
 * layer holds the object. Settings stored after SetUp need another startScene to go into a scene.
 */
#pragma once
// A running play scene whose collision state is open to the test, with
// makers for the objects the pass meets. Tests call checkCollision directly
// unless they mean to run whole frames.
#include "../play/play_test_util.h"
#include "app/game_data.h"
#include "play/collision_pass.h"
#include "player/my_bullet.h"
#include "shots/game_item.h"

namespace collisiontest {

// The using lines make these inherited members public, so tests can read and set them directly.
class CollisionLayer : public GameLayer {
public:
    // The caller's holder keeps the scene, and with it the layer, alive; the returned pointer owns
    // nothing.
    static CollisionLayer* start(eng::RefPtr<eng::Scene>& holder) {
        auto layer = eng::makeRef<CollisionLayer>();
        CollisionLayer* raw = layer.get();
        holder = buildScene(layer);
        return raw;
    }
    using GameLayer::bombCount;
    using GameLayer::cheatNoHitFlg;
    using GameLayer::enemyList;
    using GameLayer::frameCount;
    using GameLayer::gameClearFlg;
    using GameLayer::grazeCount;
    using GameLayer::grazeRadius;
    using GameLayer::grazeSparkWait;
    using GameLayer::hitRadius;
    using GameLayer::itemCloseRadius;
    using GameLayer::lifeCount;
    using GameLayer::score;
    using GameLayer::spellGrazeCount;
};

// An enemy with a score and a hit radius of its own.
class ScoredEnemy : public playtest::TestEnemy {
public:
    ScoredEnemy(playtest::Log* log, int vitality, int points, float radius) : TestEnemy(log, vitality) {
        score = points;
        hitDis = radius;
    }
};

class CollisionTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        set("SelectChara", 17);  // an ordinary character: hit 2.0, graze 15, items 50
        startScene();
    }
    // Builds the play scene from the store as it stands.
    void startScene() {
        g = CollisionLayer::start(holder);
        eng::Director::shared().runWithScene(holder);
        // The step comes before the resets, so whatever the first frame does to position, window
        // or score is overwritten.
        step();
        ship = g->myShip;
        ship->setPosition(kShip);
        g->setHitAcceptFlg(false);
        g->score = 0;
    }

    EnemyBullet* bullet(eng::Vec2 at, float hitDis, int tag = GameLayer::kTagEnemyBulletRice, bool bombProof = false) {
        auto b = eng::makeRef<EnemyBullet>(kEnemyBulletRiceBlue, at.x, at.y, bombProof, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                           0.0f, 0, 0, 0, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, -1, 0, 0, 0, 0);
        b->setPosition(at);
        b->setHitDis(hitDis);
        g->addChild(b, 44, tag);
        return b.get();
    }
    ScoredEnemy* enemy(int tag, eng::Vec2 at, float radius, int vitality = 1000, int points = 500) {
        auto e = eng::makeRef<ScoredEnemy>(&log, vitality, points, radius);
        e->setPosition(at);
        g->addChild(e, GameLayer::kZOrderEnemy, tag);
        // The list is separate from the layer's children, so a test that removes an enemy midway
        // must clear it here too.
        g->enemyList.push_back(e.get());
        return e.get();
    }
    MyBullet* shot(eng::Vec2 at, float hitDis, bool penetrate) {
        auto s = eng::makeRef<MyBullet>(static_cast<kMyBullet>(0), 90.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0);
        s->setPosition(at);
        s->setHitDis(hitDis);
        s->setPenetrate(penetrate);
        g->addChild(s, GameLayer::kZOrderMyBullet, GameLayer::kTagMyBullet);
        return s.get();
    }
    GameItem* item(int tag, eng::Vec2 at, float hitDis) {
        // The item kind is the tag's distance from kTagItemLife, so the tag must be an item tag.
        auto i = eng::makeRef<GameItem>(static_cast<kGameItem>(tag - GameLayer::kTagItemLife), at.x, at.y, 0.0f,
                                        0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, -1, 0, 0, 0, 0);
        i->setPosition(at);
        i->setHitDis(hitDis);
        g->addChild(i, GameLayer::kZOrderItem, tag);
        return i.get();
    }
    void makeInvulnerable() { ship->damage(0); }

    static constexpr eng::Vec2 kShip{160, 100};
    CollisionLayer* g = nullptr;
    MyShip* ship = nullptr;
};

}  // namespace collisiontest
