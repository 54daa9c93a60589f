#pragma once
// The title screen. For now it is only the layer the launch opens on; its
// menu comes with the set-up screens.
#include "engine/scene/scene.h"

class TitleLayer : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init();
};
