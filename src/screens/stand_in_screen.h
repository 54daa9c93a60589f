#pragma once
// What the options, manual, player-data and music-room screens are until
// their own builds arrive: the menu background, the screen's header bar and
// a back arrow to the title. Each keeps its screen's music rule.
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class StandInScreen : public eng::Layer {
public:
    // Plays "se_cansel.m4a" and fades back to the title, once.
    void backToTitle(eng::MenuItem* sender);

    int sceneChangeFlg = 0;
    int menuBgmId = 0;
    float bgmVolume = 0;
    float seVolume = 0;

protected:
    // startsMenuBgm: the screen starts the menu music (stopping every sound
    // first) while "BGMTitle" reads 0; otherwise it leaves the music alone.
    bool initStandIn(const std::string& header, const std::string& russianHeader, bool startsMenuBgm);
};
