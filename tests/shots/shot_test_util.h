#pragma once
// A running scene with the shot sheets loaded and an empty play field, for
// frame-stepped tests of enemy shots and items.
#include <gtest/gtest.h>

#include <memory>

#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/scene/scene.h"
#include "shots/enemy_bullet.h"
#include "shots/shot_frames.h"
#include "shots/shot_scene.h"

namespace shottest {

class ShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        runner = std::make_unique<eng::HeadlessRunner>(11);
        scene = eng::Scene::create();
        eng::Director::shared().runWithScene(scene);
        runner->step();
        ShotScene::resetStandIn();
        // A fatal failure here makes GoogleTest skip the test body, while TearDown still runs.
        ASSERT_TRUE(ShotFrames::loadShotSheets());
    }
    void TearDown() override {
        scene = nullptr;
        eng::Director::shared().reset();
        ShotScene::resetStandIn();
    }
    // The cast is unsigned: a negative n becomes a huge frame count.
    void step(int n = 1) { runner->step(static_cast<uint64_t>(n)); }
    ShotScene& field() { return ShotScene::standIn(); }

    // A bullet at (x, y) travelling at `angle` with `speed`, everything else off.
    struct BulletArgs {
        int kind = kEnemyBulletRiceBlue, blend = 2;
        float x = 160, y = 300;
        bool bombNoVanish = false;
        float moveAngle = 0, angleSpeed = 0, angleRange = 0, speed = 0, accel = 0, speedLimit = 0;
        int waitFrames = 0, phaseDelay = 0, phaseFrames = 0;
        float moveAngle2 = -1, angleSpeed2 = -1, angleRange2 = -1, speed2 = -1, accel2 = -1, speedLimit2 = -1;
        int lifeFrames = 0, outCheckDelay = -1, funcNo = 0, p1 = 0, p2 = 0, p3 = 0;
    };
    static eng::RefPtr<EnemyBullet> make(const BulletArgs& a) {
        // Arguments go by position, and swapped neighbours of one type still compile, so keep this
        // order in step with spriteWithFile.
        return EnemyBullet::spriteWithFile(static_cast<kEnemyBullet>(a.kind), a.blend, a.x, a.y, a.bombNoVanish,
                                           a.moveAngle, a.angleSpeed, a.angleRange, a.speed, a.accel,
                                           a.speedLimit, a.waitFrames, a.phaseDelay, a.phaseFrames, a.moveAngle2,
                                           a.angleSpeed2, a.angleRange2, a.speed2, a.accel2, a.speedLimit2,
                                           a.lifeFrames, a.outCheckDelay, a.funcNo, a.p1, a.p2, a.p3);
    }
    // The same, added to the running scene.
    EnemyBullet* add(const BulletArgs& a) {
        auto b = make(a);
        if (b) scene->addChild(b, 30, 30);
        // The local reference ends here; the raw pointer, null if creation failed, relies on the
        // scene keeping the bullet.
        return b.get();
    }
    bool shows(const eng::Sprite* s, const char* frame) const {
        return s->getSpriteFrame() == ShotFrames::find(frame);
    }

    std::unique_ptr<eng::HeadlessRunner> runner;
    eng::RefPtr<eng::Scene> scene;
};

}  // namespace shottest
