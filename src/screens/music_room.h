#pragma once
// The music room: pick one of the thirteen music lists (the menu theme, the
// ten main stages, and the extra and phantasm stages once a spell card of
// theirs has been met) and a track in it, read its number, name and arranger,
// and listen to it looped. Leaving after a listen restarts the menu theme.
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class MusicRoom : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init();

    // The unlock tests of the extra (11) and phantasm (12) titles: the first
    // spell card of the stage's first boss met at any difficulty by any character.
    static bool checkClearTermEX();
    static bool checkClearTermPH();

    void backToTitle(eng::MenuItem* sender);
    void stageSelectMinus(eng::MenuItem* sender);
    void stageSelectPlus(eng::MenuItem* sender);
    void bgmSelectMinus(eng::MenuItem* sender);
    void bgmSelectPlus(eng::MenuItem* sender);
    void listenBGM(eng::MenuItem* sender);

    void selectGameTitle();
    void selectGameBGM();

    int sceneChangeFlg = 0;
    int trackPlayed = 0;
    int titleIndex = 0;
    int trackIndex = 1;
    int maxTitleIndex = 10;
    int adMobHomeFlg = 0;
    int bgmMenuId = 0;
    float bgmVolume = 0;
    float seVolume = 0;

private:
    void removeTags(int low, int high);
};
