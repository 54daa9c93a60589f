#pragma once
// The ending screen after a cleared main game or "All Mode" boss rush: ten
// result rows ending with the clear rank, the main game's best records (or,
// after a boss rush, the saved run marked gone), and the ways back to the
// menu and to the title.
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class EndingLayer : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init();

    void backToMenu(eng::MenuItem* sender);
    void backToTitle(eng::MenuItem* sender);

    int sceneChangeFlg = 0;
    float seVolume = 0;
    float rowPosY[12] = {0.82f, 0.77f, 0.72f, 0.67f, 0.62f, 0.57f, 0.52f, 0.47f, 0.42f, 0.37f, 0.30f, 0.225f};

private:
    void leave(eng::RefPtr<eng::Scene> (*next)());
};
