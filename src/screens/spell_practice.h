#pragma once
// The spell practice screen: a stage, a boss (on the extra and phantasm
// stages a page of their boss's cards) and one of up to five spell rows,
// then a play scene that fights that card alone. Only a card this character
// has met at this difficulty can be started; the others show question marks.
// The selection goes to the store at every change ("SelectStage",
// "SelectBoss", "SelectSpellNum", "SelectPhase"), which is what the play
// scene reads. A cleared or lost spell practice returns here.
//
// An invisible button over the header bar makes the next row chosen start
// at the phase before its card.
#include <array>

#include "screens/practice_frame.h"

class SpellPractice : public PracticeFrame {
public:
    static eng::RefPtr<eng::Scene> scene();
    ~SpellPractice() override = default;
    virtual bool init();

    // The phase of spell row 11..15 of the stage and boss or page shown, 0
    // when the row has no card.
    int bossPhaseNumCalc(int row) const;
    // Computes selectPhaseNum and writes the selection to the store.
    void saveGameStage();

    void spellSelectCallback1(eng::MenuItem* sender);
    void spellSelectCallback2(eng::MenuItem* sender);
    void spellSelectCallback3(eng::MenuItem* sender);
    void spellSelectCallback4(eng::MenuItem* sender);
    void spellSelectCallback5(eng::MenuItem* sender);
    void setNormalFlg(eng::MenuItem* sender);

    void showBoss();
    void showSpellName();
    void showSpellData();
    // The card's comment under the records (heading tag 14, text tag 15): the
    // text once the selected character has captured the card at this
    // difficulty, the placeholder until then.
    void showSpellComment();
    void showSelectIcon();
    void createNormalBtn();
    // Removes the children tagged 1..15 and clears normalFlg and the known flags.
    void removeStatus();

    // The boss under which the selection's records are kept.
    int keyBoss() const;
    // The highest boss or page value of a stage (17, 18, 12 or 13).
    static int highestBoss(int stage);

    int selectSpellNum = 11;
    int savedPhaseNum = 11;
    int selectPhaseNum = 0;
    bool normalFlg = false;
    std::array<bool, 5> knownFlg{};
    eng::Vec2 markerPos;
    float rowPosY[12] = {};

private:
    bool startAllowed() const override;
    int highestBossOfStage() const override { return highestBoss(selectStageNum); }
    // After an arrow: back to the first row, then clears, saves and draws everything again.
    void selectionStepped() override;
    void selectRow(int n);
    // Stage title, boss name, spell list, records, comment and marker.
    void drawContents();
};
