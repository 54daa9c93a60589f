#pragma once
// The title screen: the logo and the eight entries that lead to the main
// game, the three practice modes, the manual, the player data, the music room
// and the options. Each time it opens it starts the menu music if none plays,
// clears the practice mode flags a previous visit set, asks the ad plug-in to
// cache its interstitial and, once per launch, preloads every sound effect.
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class TitleLayer : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    ~TitleLayer() override = default;
    virtual bool init();

    // Preloads the game's 41 sound effects the first time it runs in a launch.
    static void preloadSeAll();

    void startCallback(eng::MenuItem* sender);
    void spellPracticeCallback(eng::MenuItem* sender);
    void bossPracticeCallback(eng::MenuItem* sender);
    void bossRushCallback(eng::MenuItem* sender);
    void howToPlayCallback(eng::MenuItem* sender);
    void playerDataCallback(eng::MenuItem* sender);
    void musicRoomCallback(eng::MenuItem* sender);
    void optionCallback(eng::MenuItem* sender);

    int sceneChangeFlg = 0;
    int menuBgmId = 0;
    float bgmVolume = 0;
    float seVolume = 0;
    float itemPosY[10] = {};

private:
    // Plays the entry sound, writes the entry's mode flag (if any) and fades
    // to the next screen, once.
    void leaveTo(const char* modeFlag, eng::RefPtr<eng::Scene> (*nextScene)());
};
