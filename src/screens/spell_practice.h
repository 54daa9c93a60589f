#pragma once
// The spell practice screen; for now only the layer.
#include "engine/scene/scene.h"

class SpellPractice : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init() { return true; }
};
