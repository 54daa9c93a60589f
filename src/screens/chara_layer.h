#pragma once
// The character select: one of the 13 characters at a time, stepped with two
// arrows, with its character panel (picture, name, special feature and the
// two shot types as buttons) and its bomb panel (four ratings). Tapping a
// shot type stores its character code in "SelectChara" and goes on to the
// stage select, or to the practice screen the title's mode flag asks for.
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class CharaLayer : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    ~CharaLayer() override = default;
    virtual bool init();

    void backToTitle(eng::MenuItem* sender);
    void showPrevStage(eng::MenuItem* sender);
    void selectPlus(eng::MenuItem* sender);
    void selectMinus(eng::MenuItem* sender);

    void charaselect01(eng::MenuItem* sender);
    void charaselect02(eng::MenuItem* sender);
    void charaselect03(eng::MenuItem* sender);
    void charaselect04(eng::MenuItem* sender);
    void charaselect05(eng::MenuItem* sender);
    void charaselect06(eng::MenuItem* sender);
    void charaselect07(eng::MenuItem* sender);
    void charaselect08(eng::MenuItem* sender);
    void charaselect09(eng::MenuItem* sender);
    void charaselect10(eng::MenuItem* sender);
    void charaselect11(eng::MenuItem* sender);
    void charaselect12(eng::MenuItem* sender);
    void charaselect13(eng::MenuItem* sender);
    void charaselect14(eng::MenuItem* sender);
    void charaselect15(eng::MenuItem* sender);
    void charaselect16(eng::MenuItem* sender);
    void charaselect17(eng::MenuItem* sender);
    void charaselect18(eng::MenuItem* sender);
    void charaselect19(eng::MenuItem* sender);
    void charaselect20(eng::MenuItem* sender);
    void charaselect21(eng::MenuItem* sender);
    void charaselect22(eng::MenuItem* sender);
    void charaselect23(eng::MenuItem* sender);
    void charaselect24(eng::MenuItem* sender);
    void charaselect25(eng::MenuItem* sender);
    void charaselect26(eng::MenuItem* sender);

    // Leaves forward: to the practice screen of the first mode flag that reads
    // 1 (spell practice, boss practice, boss rush), else to the stage select.
    void showNextStage();
    // Removes the two panels (children tagged 1..15).
    void removeStatus();
    // The character panel of character n (1..13); clears the panels first.
    void showSelectChara(int n);
    // The bomb panel of character n (1..13).
    void showSelectCharaBomb(int n);

    int charaNum = 1;
    int langValue = 0;
    int sceneChangeFlg = 0;
    int menuBgmId = 0;
    float bgmVolume = 0;
    float seVolume = 0;
    float rowPosY[13] = {};

private:
    // Selection callback k (1..26): stores 10 + k, shot type A of character
    // (k + 1) / 2 for odd k and B for even k, then leaves forward.
    void selectChara(int k);
    void leaveBack(eng::RefPtr<eng::Scene> (*nextScene)());
    void showChara(int n);
    // The text language now, keeping the setting read in langValue.
    int refreshTextLang();
};
