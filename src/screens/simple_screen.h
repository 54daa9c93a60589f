#pragma once
// The scene of a screen that has no more than its layer yet.
#include "engine/scene/scene.h"

template <class ScreenLayer>
eng::RefPtr<eng::Scene> makeScreenScene() {
    auto scene = eng::Scene::create();
    auto layer = eng::makeRef<ScreenLayer>();
    if (layer->init()) scene->addChild(layer);
    return scene;
}
