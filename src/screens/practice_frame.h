#pragma once
// What the spell practice and boss practice screens share: the menu
// backdrop, the start button and the two back arrows, the stage and boss
// arrows, the stage title, the three-row records panel and the way they
// leave (each leave acts once). Each screen keeps its own selection, draws
// its own contents and says when a start is allowed.
#include <array>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/menu.h"
#include "screens/screen_common.h"


// "＜Start＞" in the five languages (also the boss rush's start button).
extern const LangText kTextPracticeStart;

// A left-hand arrow (turned -90) and a right-hand one (turned 90) at the
// height fy of the window, 4 units up, at 0.1 w and 0.9 w.
struct ArrowPair {
    eng::RefPtr<eng::MenuItemSprite> minus, plus;
};
ArrowPair makeArrowPair(float fy, eng::MenuItem::Callback minus, eng::MenuItem::Callback plus);

// The start label button of the practice and boss rush screens at pos.
eng::RefPtr<eng::MenuItemLabel> makeStartItem(int textLang, eng::Vec2 pos, eng::MenuItem::Callback cb);

class PracticeFrame : public eng::Layer {
public:
    // Back to the title or to the character select, once.
    void backTitleCallback(eng::MenuItem* sender);
    void backCharaSelect(eng::MenuItem* sender);
    // Starts the play scene from the stored selection, once, when the
    // screen allows it.
    void gameStartCallback(eng::MenuItem* sender);

    // The stage arrows wrap through 11..maxStageNum and go back to the
    // stage's first boss; the boss arrows wrap through the stage's bosses.
    // They stop once the screen is leaving, so nothing rewrites the
    // selection the play scene is reading.
    void stageSelectMinus(eng::MenuItem* sender);
    void stageSelectPlus(eng::MenuItem* sender);
    void bossSelectMinus(eng::MenuItem* sender);
    void bossSelectPlus(eng::MenuItem* sender);

    // The stage title (tag 1) of selectStageNum.
    void showTitle();

    // The extra and the phantasm stage may be chosen once the first card of
    // their boss was met with this character at this difficulty; each test
    // stands alone.
    bool checkClearTermEX() const;
    bool checkClearTermPH() const;
    // Brings a stored stage into 11..22 and the boss into the stage's range.
    void checkSelectNum();
    // maxStageNum from the two unlock tests.
    void findMaxStage();

    int sceneChangeFlg = 0;
    int langValue = 0;  // the "SystemLangVal" read last
    float bgmVolume = 0;
    float seVolume = 0;
    int menuBgmId = 0;

    int selectLevelNum = 11;
    int selectStageNum = 11;
    int selectBossNum = 11;
    int selectCharaNum = 11;
    int maxStageNum = 20;

protected:
    // The records panel: three caption and value rows at the given heights,
    // tags 7..12.
    struct PanelRow {
        const LangText* caption;
        std::string key;
    };
    void showRecordsPanel(const std::array<PanelRow, 3>& rows, const std::array<float, 3>& rowY);

    // The selected fight's boss name (tag 2), centred between the boss
    // arrows at the height fy of the window: one line at one size in every
    // language, so each name of the table is written to fit there.
    void addBossLabel(float fy);

    // The text language now, keeping the setting in langValue.
    int refreshTextLang();

    // The music and the frame, built last by each screen's set-up: the
    // volumes, the menu music, "BGMGame" 0, the backdrop with the header bar,
    // the two menus (menu A at menuAZ).
    void buildFrame(const std::string& header, const std::string& russianHeader, int menuAZ);

    // The hidden button above the header bar: "btn_pause.png", invisible,
    // in a menu of its own centred at pos and scaled 1.2, at z-order 3.
    void addHiddenButton(eng::Vec2 pos, eng::MenuItem::Callback cb);


    // Steps a value within 11..highest with wrap-around, as the arrows do.
    static int stepDown(int value, int highest) { return value <= 11 ? highest : value - 1; }
    static int stepUp(int value, int highest) { return value >= highest ? 11 : value + 1; }

    // Whether the screen's selection may be started now.
    virtual bool startAllowed() const = 0;
    // The highest boss (or page) value of the stage shown.
    virtual int highestBossOfStage() const = 0;
    // After an arrow changed the stage or boss: save and draw again.
    virtual void selectionStepped() = 0;

private:
    void step(int stage, int boss);
    void leaveTo(eng::RefPtr<eng::Scene> (*nextScene)());
};
