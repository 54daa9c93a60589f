#pragma once
// The ending screen after a cleared main game or an "All Mode" boss rush.
// For now only the layer; its contents come with the screen itself.
#include "engine/scene/scene.h"

class EndingLayer : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init() { return true; }
};
