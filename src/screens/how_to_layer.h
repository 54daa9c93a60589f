#pragma once
// The manual: six pages of text, one shown at a time, chosen by the page
// tabs "[1]" to "[6]" at the bottom. Every page is the same 21 text slots
// (tags 10 to 30): a page heading, four section headings and the body lines
// under them, in the player's language.
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class HowToLayer : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    ~HowToLayer() override;
    virtual bool init();

    void gameDescription1(eng::MenuItem* sender);
    void gameDescription2(eng::MenuItem* sender);
    void gameDescription3(eng::MenuItem* sender);
    void gameDescription4(eng::MenuItem* sender);
    void gameDescription5(eng::MenuItem* sender);
    void gameDescription6(eng::MenuItem* sender);

    // Removes the 21 slot labels of the page shown.
    void removeStatus();
    // Plays "se_cansel.m4a" and fades back to the title, once.
    void backToTitle(eng::MenuItem* sender);
    // The text language now, refreshing systemLangVal.
    int getLangValue();

    int systemLangVal = 0;
    int sceneChangeFlg = 0;
    int menuBgmId = 0;
    float bgmVolume = 0;
    float seVolume = 0;
    float slotPosY[21] = {};

private:
    void showPage(int page);
    void buildPage(int page);
};
