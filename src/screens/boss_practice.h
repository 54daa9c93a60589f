#pragma once
// The boss practice screen: a stage and one of its bosses (the extra and
// phantasm stages offer their first boss only), one to three pictures of the
// boss, its records, and a start that fights the whole boss from its first
// phase. A boss whose first card nobody has met at this difficulty carries a
// lock mark and cannot be started. The selection goes to
// "BossPracticeSelectStage" and "BossPracticeSelectBoss" at every change. A
// cleared or lost boss practice returns here.
//
// An invisible button over the header bar switches on the special mode
// ("CheatFlg") from its tenth tap on.
#include <string>
#include <vector>

#include "screens/practice_frame.h"

class BossPractice : public PracticeFrame {
public:
    static eng::RefPtr<eng::Scene> scene();
    ~BossPractice() override = default;
    virtual bool init();



    void showBoss();
    void showSpellData();
    void showSelectBossImage();
    // Whether anybody has met the boss's first card at this difficulty; sets nullityFlg.
    bool checkBossAvailable();
    void showNullityMark();
    // Removes the children tagged 1..16; a single hidden tap is forgotten.
    void removeStatus();
    void createSpecialBtn();
    void setSpecialFlg(eng::MenuItem* sender);

    // The picture files of a stage and boss for a character, in drawing order.
    static std::vector<std::string> bossPictureFiles(int stage, int boss, int chara);
    // The highest boss of a stage (17, 18 at stages 12 and 13, 11 at 21 and 22).
    static int highestBoss(int stage);

    int specialTapCount = 0;
    int nullityFlg = 0;
    float rowPosY[5] = {};

private:
    bool startAllowed() const override;
    void saveSelection();
    int highestBossOfStage() const override { return highestBoss(selectStageNum); }
    void selectionStepped() override;
    void drawContents();
};
