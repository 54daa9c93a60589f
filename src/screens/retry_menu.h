#pragma once
// The continue menu, pushed over the play scene when the main game's last
// life is lost with continues left: the lost run's score, the best score,
// difficulty, character and continues left, then "Continue", "Do All Over
// Again" and "Back To Menu", the last two asking in place first.
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class RetryMenu : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init();

    void gameBackCallback(eng::MenuItem* sender);
    void confirmGameStart(eng::MenuItem* sender);
    void confirmBackToMenu(eng::MenuItem* sender);
    void confirmGameStartNo(eng::MenuItem* sender);
    void confirmBackToMenuNo(eng::MenuItem* sender);
    void confirmGameStartYes(eng::MenuItem* sender);
    void confirmBackToMenuYes(eng::MenuItem* sender);
    void confirmGameStartNoFunc();
    void confirmBackToMenuNoFunc();
    void saveGameData();

    int sceneChangeFlg = 0;
    float seVolume = 0;
    float rowPosY[8] = {0.77f, 0.69f, 0.61f, 0.53f, 0.45f, 0.35f, 0.25f, 0.15f};
};
