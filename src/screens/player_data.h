#pragma once
// The player-data screen: the total play time of all runs, four selector
// rows (difficulty, stage, character with shot type, page) and one of three
// record pages for the chosen combination. It only reads the store and never
// touches the music. Every selector tap rebuilds the labels tagged 1 to 20.
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

// The record pages.
enum kDataPage : int { kDataPageRecord = 11, kDataPageTotal = 12, kDataPageScore = 13 };

class PlayerData : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init();

    void showLevel();
    void showStage();
    void showChara();
    void showMenu();
    void showRecord();
    void showTotal();
    void showScore();
    void removeStatus();

    void levelSelectMinus(eng::MenuItem* sender);
    void levelSelectPlus(eng::MenuItem* sender);
    void stageSelectMinus(eng::MenuItem* sender);
    void stageSelectPlus(eng::MenuItem* sender);
    void charaSelectMinus(eng::MenuItem* sender);
    void charaSelectPlus(eng::MenuItem* sender);
    void menuSelectMinus(eng::MenuItem* sender);
    void menuSelectPlus(eng::MenuItem* sender);
    void backTitleCallback(eng::MenuItem* sender);

    // The texts the screen shows, for tests and the other screens.
    // "%04d:%02d:%02d" of a frame count (hours grow past four digits).
    static std::string playTimeText(int frames);
    // "%02d:%02d": the minutes and seconds within the hour.
    static std::string clearTimeText(int frames);
    // "--" for 0, "C-" .. "SSSS" for 3 .. 15, empty otherwise.
    static std::string clearRankText(int rank);
    // The character row: the language's name form and ":A" or ":B"; empty
    // for a code outside 11..36.
    static std::string charaLabelText(int chara, int textLang);

    int sceneChangeFlg = 0;
    int selectLevelNum = 11;
    int selectStageNum = 11;
    int selectCharaNum = 11;
    int selectMenuNum = kDataPageRecord;
    float rowY[11] = {};
    int stageMax = 22;
    float seVolume = 0;

    struct Page;  // one record page's rows, keys and font sizes

private:
    void drawPage(const Page& page);
    // Steps the row's selection, then redraws every tagged label.
    void step(int& field, int delta, int low, int high);
    void redraw();
    eng::Node* addLabel(const std::string& text, float size, float fx, int row, eng::Vec2 anchor, int tag);
};
