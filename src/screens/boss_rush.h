#pragma once
// The boss-rush screen; for now only the layer.
#include "engine/scene/scene.h"

class BossRush : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init() { return true; }
};
