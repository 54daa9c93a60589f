#pragma once
// The pause menu, pushed over the play scene by its pause button.
// For now only the layer; its contents come with the screen itself.
#include "engine/scene/scene.h"

class PauseMenu : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init() { return true; }
};
