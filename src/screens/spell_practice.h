#pragma once
// The spell practice screen; a cleared spell practice returns here.
// For now only the layer; its contents come with the screen itself.
#include "engine/scene/scene.h"

class SpellPractice : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init() { return true; }
};
