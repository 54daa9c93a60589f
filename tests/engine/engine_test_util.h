#pragma once
// Shared pieces of the engine tests: a fresh director per test and a scene to run.
#include <gtest/gtest.h>

#include <functional>

#include "engine/director/director.h"
#include "engine/headless/runner.h"
#include "engine/scene/scene.h"

namespace enginetest {

// A node whose per-frame update runs a callback.
class UpdateNode : public eng::Node {
public:
    std::function<void(UpdateNode*)> onUpdate;
    int updates = 0;
    void update(float) override {
        ++updates;
        if (onUpdate) onUpdate(this);
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        runner = std::make_unique<eng::HeadlessRunner>(7);
        scene = eng::Scene::create();
        eng::Director::shared().runWithScene(scene);
        runner->step();  // the scene becomes the running one on the first step
    }
    void TearDown() override {
        scene = nullptr;
        eng::Director::shared().reset();
    }
    void step(uint64_t n = 1) { runner->step(n); }
    uint64_t frame() const { return runner->frame(); }

    std::unique_ptr<eng::HeadlessRunner> runner;
    eng::RefPtr<eng::Scene> scene;
};

}  // namespace enginetest
