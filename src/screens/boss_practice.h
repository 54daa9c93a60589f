#pragma once
// The boss practice screen; for now only the layer.
#include "engine/scene/scene.h"

class BossPractice : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init() { return true; }
};
