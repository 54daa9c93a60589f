#pragma once
// The difficulty select: four coloured level buttons with their subtitles,
// the all-character clear mark of every level that all characters have
// cleared stage by stage without continuing, and two arrows back to the
// title. The chosen level goes to "SelectLevel" before the character select.
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class LevelLayer : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    ~LevelLayer() override = default;
    virtual bool init();

    void levelselect01(eng::MenuItem* sender);
    void levelselect02(eng::MenuItem* sender);
    void levelselect03(eng::MenuItem* sender);
    void levelselect04(eng::MenuItem* sender);
    void backToTitle(eng::MenuItem* sender);
    void showPrevStage(eng::MenuItem* sender);

    void levelClearAllChara01();
    void levelClearAllChara02();
    void levelClearAllChara03();
    void levelClearAllChara04();

    // The stage and character pairs (out of 312) that cleared the level
    // without continuing.
    static int countNoContinueClears(int level);

    int sceneChangeFlg = 0;
    int menuBgmId = 0;
    float bgmVolume = 0;
    float seVolume = 0;

private:
    void selectLevel(int level);
    void leaveBack();
    void showClearAllCharaMark(int level, float y);
};
