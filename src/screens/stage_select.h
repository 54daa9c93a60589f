#pragma once
// The stage select: one stage at a time as a panel, cycled with two arrows;
// tapping the panel stores the stage in "SelectStage" and starts the game.
// The extra stage opens once every main stage is cleared at the difficulty,
// the phantasm stage once the extra stage is; a locked one shows its
// condition instead of its title. The clear mark tells whether the chosen
// character has cleared the stage shown. An invisible button above the top
// edge switches on the special mode from its tenth tap on.
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class StageSelect : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    ~StageSelect() override = default;
    virtual bool init();

    // Clears the old panel and draws the panel of a stage 11..22.
    void showStageTitle(int stage);
    // Starts the game when the stage may be started and the screen is not leaving.
    void showNextStage();

    void selectPlus(eng::MenuItem* sender);
    void selectMinus(eng::MenuItem* sender);
    void backToTitle(eng::MenuItem* sender);
    void showPrevStage(eng::MenuItem* sender);
    void selectStage01(eng::MenuItem* sender);
    void selectStage02(eng::MenuItem* sender);
    void selectStage03(eng::MenuItem* sender);
    void selectStage04(eng::MenuItem* sender);
    void selectStage05(eng::MenuItem* sender);
    void selectStage06(eng::MenuItem* sender);
    void selectStage07(eng::MenuItem* sender);
    void selectStage08(eng::MenuItem* sender);
    void selectStage09(eng::MenuItem* sender);
    void selectStage10(eng::MenuItem* sender);
    void selectStage20(eng::MenuItem* sender);
    void selectStage30(eng::MenuItem* sender);

    // Unlock tests of the extra and phantasm stages at the chosen level; each
    // also keeps its result in stageSelectableFlg.
    bool checkClearTermEX();
    bool checkClearTermPH();
    // The clear mark of the chosen character on the stage's panel.
    void showClearIcon(int stage);
    // Removes the panel (tags 0..9); after a tap on the hidden button it also
    // switches the special mode off.
    void removeStatus();
    void createSpecialBtn();
    void setSpecialFlg(eng::MenuItem* sender);

    int stageNum = 11;
    bool stageSelectableFlg = true;
    int specialTapCount = 0;
    int sceneChangeFlg = 0;
    int selectLevelNum = 11;
    int selectCharaNum = 11;
    int lastStageNum = 22;
    int menuBgmId = 0;
    float bgmVolume = 0;
    float seVolume = 0;

private:
    void selectStage(int stage);
    bool startAllowed() const;
    void stepStage(int delta);
    void leaveBack(eng::RefPtr<eng::Scene> (*nextScene)());
    void addPanelText(const char* text, eng::Color3B colour, float y, int tag);
};
