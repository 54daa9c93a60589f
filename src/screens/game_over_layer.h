#pragma once
// The game-over screen, opened when a lost game has no continue left.
// For now only the layer; its contents come with the screen itself.
#include "engine/scene/scene.h"

class GameOverLayer : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init() { return true; }
};
