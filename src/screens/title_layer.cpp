#include "screens/title_layer.h"

eng::RefPtr<eng::Scene> TitleLayer::scene() {
    auto scene = eng::Scene::create();
    auto layer = eng::makeRef<TitleLayer>();
    if (layer->init()) scene->addChild(layer);
    return scene;
}

bool TitleLayer::init() { return true; }
