#pragma once
// The continue menu, pushed over the play scene after a lost game that may go on.
// For now only the layer; its contents come with the screen itself.
#include "engine/scene/scene.h"

class RetryMenu : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init() { return true; }
};
