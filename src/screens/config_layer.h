#pragma once
// The options screen: the music and effect volume sliders at the top, the
// page tabs "[1]" to "[3]" at the bottom and one page of setting rows
// between them: 1 the bomb system and what depends on it, 2 the swipe
// sensitivity, the counters' corner and the language, 3 the shot and the
// bomb cut-in. Every arrow and slider stores its setting at once.
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"
#include "app/settings.h"
#include "engine/ui/slider.h"

struct OptionRow;

class ConfigLayer : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    // Opens the fonts the screen's texts are drawn in, in the language the
    // settings give, so that its first frame does not open them (the title
    // does this as it is built).
    static void preloadTexts();
    ~ConfigLayer() override;
    virtual bool init();

    // The page tabs: each clears the page shown and builds its own.
    void gameDescription1(eng::MenuItem* sender);
    void gameDescription2(eng::MenuItem* sender);
    void gameDescription3(eng::MenuItem* sender);

    void sliderConfBGM(eng::Slider* sender, eng::SliderEventType type);
    void sliderConfSE(eng::Slider* sender, eng::SliderEventType type);

    // Plays "se_cansel.m4a" and fades back to the title, once.
    void backToTitle(eng::MenuItem* sender);

    // The text language now, refreshing systemLangVal.
    int getLangValue();
    // Clears every page tag (the tabs do the same themselves).
    void removeALL();

    // Page 1's rows below the bomb system, for the bomb system given:
    // 1 the double-tap window, 2 the bomb button's corner and opacity.
    void showSelectSystem(int bombStyle);
    void removeStatusBomb();

    void removeStatusTouch();
    void removeStatusBombStyle();
    void removeStatusDoubleTap();
    void removeStatusBombPos();
    void removeStatusBombOpa();
    void removeStatusIconPos();
    void removeStatusLangPos();
    void removeStatusMyShot();
    void removeStatusBombCutIn();

    // The arrows of the rows: Minus the left one, Plus the right one.
    void bombStyleValueMinus(eng::MenuItem* sender);
    void bombStyleValuePlus(eng::MenuItem* sender);
    void tapValueMinus(eng::MenuItem* sender);
    void tapValuePlus(eng::MenuItem* sender);
    void bombPosValueMinus(eng::MenuItem* sender);
    void bombPosValuePlus(eng::MenuItem* sender);
    void bombOpaValueMinus(eng::MenuItem* sender);
    void bombOpaValuePlus(eng::MenuItem* sender);
    void slideValueMinus(eng::MenuItem* sender);
    void slideValuePlus(eng::MenuItem* sender);
    void iconValueMinus(eng::MenuItem* sender);
    void iconValuePlus(eng::MenuItem* sender);
    void langValueMinus(eng::MenuItem* sender);
    void langValuePlus(eng::MenuItem* sender);
    void myShotValueMinus(eng::MenuItem* sender);
    void myShotValuePlus(eng::MenuItem* sender);
    void bombCutInValueMinus(eng::MenuItem* sender);
    void bombCutInValuePlus(eng::MenuItem* sender);

    int systemLangVal = 0;
    int sceneChangeFlg = 0;
    int menuBgmId = 0;
    float bgmVolume = 0;
    float seVolume = 0;
    float rowPosY[11] = {};

    // Which build draws page 1: they differ in a few texts and sizes.
    enum class PageBuild { Creation, Tab, DependentRows, Arrow };

private:
    void pageSwitch();
    void buildPage1(PageBuild build);
    void buildDependentRows(int bombStyle, int textLang, PageBuild build);
    void buildPage2();
    void buildPage3();
    void addRow(const OptionRow& row, int textLang, PageBuild build);
    void addValue(const OptionRow& row, int value, int textLang, PageBuild build, const char* font = nullptr);
    void removeValue(const OptionRow& row);
    void stepRow(const OptionRow& row, bool up);
    void addVolumeRow(int labelTag, float rowY, const char* text, Setting volume,
                      void (ConfigLayer::*listener)(eng::Slider*, eng::SliderEventType));
};
