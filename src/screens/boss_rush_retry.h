#pragma once
// The resume screen, shown over the boss rush screen when an "All Mode" run
// of this difficulty was saved from the pause menu: the saved run (score,
// character, bosses beaten, the boss being fought, cards, grazes, hits and
// bombs), then "resume", "new start" and "back". Either start writes
// "BossRushAllRetryDataRestartFlg" (1 resumes, 0 starts anew) and puts the
// play scene in place of every scene; back returns to the boss rush screen
// as it was left. The menu music of the screen below plays on.
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class BossRushRetry : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    ~BossRushRetry() override = default;
    virtual bool init();

    void retryStartCallback(eng::MenuItem* sender);
    void newStartCallback(eng::MenuItem* sender);
    void backBossRush(eng::MenuItem* sender);

    int sceneChangeFlg = 0;
    float seVolume = 0;
    float rowPosY[13] = {};

private:
    void start(int restartFlg);
};

// The saved character as the resume screen names it in the text language
// ("Tolvie:A" in English); "0" for an id outside 11..36.
std::string retryCharaText(int chara, int textLang);
