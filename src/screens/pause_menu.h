#pragma once
// The pause menu, pushed over the play scene by its pause button: the
// volume sliders (or, in an "All Mode" boss rush, the save button of the
// resume record), the swipe sensitivity, the settings block of the mode and
// bomb style, and "Back To Game", "Do All Over Again" and "Back To Menu",
// the last two asking in place first. Every change is stored and applied to
// the paused game at once.
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"
#include "engine/ui/slider.h"

class PauseMenu : public eng::Layer {
public:
    // The row heights of each layout.
    enum class Layout { SpellPractice, BombStyle1, BombStyle2, BombStyle3 };
    static Layout layoutFor(bool spellPractice, int bombStyle);
    static const float* rowHeightsOf(Layout layout);  // eleven rows

    static eng::RefPtr<eng::Scene> scene();
    virtual bool init();

    void sliderConfBGM(eng::Slider* slider, eng::SliderEventType type);
    void sliderConfSE(eng::Slider* slider, eng::SliderEventType type);

    void slideValueMinus(eng::MenuItem* sender);
    void slideValuePlus(eng::MenuItem* sender);
    void myShotValueMinus(eng::MenuItem* sender);
    void myShotValuePlus(eng::MenuItem* sender);
    void tapValueMinus(eng::MenuItem* sender);
    void tapValuePlus(eng::MenuItem* sender);
    void bombPosValueMinus(eng::MenuItem* sender);
    void bombPosValuePlus(eng::MenuItem* sender);
    void bombOpaValueMinus(eng::MenuItem* sender);
    void bombOpaValuePlus(eng::MenuItem* sender);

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
    void saveBossRushRetryData(eng::MenuItem* sender);

    void saveBossRushAllTotalHighScore();
    void saveBossRushAllTotalHighGetCount();
    void saveBossRushInfTotalHighScore();
    void saveBossRushInfTotalHighGetCount();
    void saveBossRushHighScore(int score);
    void saveBossRushGetCount();

    int sceneChangeFlg = 0;
    int bgmAudioId = 0;
    float bgmVolume = 0;
    bool bossRushFlg = false;
    int bossRushMode = 0;
    int selectChara = 0;
    int selectLevel = 0;
    int score = 0;
    int bossRushInfScoreCount = 0;
    float seVolume = 0;
    const float* rowPosY = nullptr;

    // One value row of the settings block: its store key, default, tag and arrows.
    struct ValueRow;

private:
    void addArrowPair(float row, eng::MenuItem::Callback minus, eng::MenuItem::Callback plus);
    void addSlider(float row, const char* caption, float volume, void (PauseMenu::*listener)(eng::Slider*, eng::SliderEventType));
    void showSlideValue(int v);
    void showValue(const ValueRow& row, int v, int textLang);
    void stepValue(const ValueRow& row, bool plus);
    void stepSlideValue(int delta);
};
