#pragma once
// The boss rush screen: the mode ("All Mode", the fixed run of the boss-rush
// table that can be saved and resumed, or "Infinity Mode", random cards
// without end) between two arrows, the rankings of the difficulty and the
// character's own records for the mode shown, a start button and two back
// arrows. In "All Mode" with a run saved at this difficulty, start shows the
// resume screen over this one instead of starting at once.
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class BossRush : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    ~BossRush() override = default;
    virtual bool init();

    void showMode();
    // The two rankings of the mode (tags 100..174).
    void showTotalData();
    // The four characters of one ranking: kind 11 the scores, 12 the cards.
    void showRankCharaName(int mode, int kind);
    // The character's records for the mode (tags 10..19).
    void showEachData();

    void backTitleCallback(eng::MenuItem* sender);
    void backCharaSelect(eng::MenuItem* sender);
    void gameStartCallback(eng::MenuItem* sender);
    void modeSelectMinus(eng::MenuItem* sender);
    void modeSelectPlus(eng::MenuItem* sender);

    bool sceneChangeFlg = false;
    int selectLevelNum = 11;
    int selectCharaNum = 11;
    int bossRushMode = 11;
    float bgmVolume = 0;
    float seVolume = 0;
    int bgmMenuId = 0;

private:
    void redraw();
    void leaveBack(eng::RefPtr<eng::Scene> (*nextScene)());
};

// The name a ranking place shows in the text language and the shot type's
// letter ("TolvieA" in English); empty for an id outside 11..36.
std::string rankCharaName(int chara, int textLang);
