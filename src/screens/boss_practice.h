#pragma once
// The boss practice screen; a cleared boss practice returns here.
// For now only the layer; its contents come with the screen itself.
#include "engine/scene/scene.h"

class BossPractice : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init() { return true; }
};
