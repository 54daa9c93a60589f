/*
 * Runs the character select around charaNum, the character on show (1 to 13), while the panels
 * themselves are drawn by the methods in chara_layer_panels.cpp. init lays out the fixed controls
 * and restores the stored choice; the arrows then change charaNum and redraw through showChara. A
 * tap on a shot type goes through selectChara, which stores the code, to showNextStage, which
 * picks the next scene. sceneChangeFlg guards the ways out, forward and back alike.
 */
#include "screens/chara_layer.h"

#include <algorithm>
#include <iterator>

#include "screens/level_layer.h"
#include "screens/boss_practice.h"
#include "screens/boss_rush.h"
#include "screens/screen_common.h"
#include "screens/spell_practice.h"
#include "screens/stage_select.h"
#include "screens/title_layer.h"

eng::RefPtr<eng::Scene> CharaLayer::scene() { return makeScreenScene<CharaLayer>(); }

// Reads the setting afresh on each call, so a panel is drawn in the language set at that moment.
// langValue keeps the raw setting; the result is the text language derived from it.
int CharaLayer::refreshTextLang()
{
    langValue = readLangSetting();
    return textLangOf(langValue);
}

bool CharaLayer::init()
{
    sceneChangeFlg = 0;
    charaNum = 1;
    // Row 0 is the name and arrows, 1 the special feature, 2 to 4 shot A, 5 to 7 shot B, 8 to 12
    // the bomb panel. The heights do not fall steadily: row 8 at 0.26 is above row 7 at 0.19,
    // because the bomb panel stands on the left beside shot B.
    const float rows[13] = {0.78f, 0.72f, 0.66f, 0.61f, 0.49f, 0.36f, 0.31f, 0.19f, 0.26f, 0.22f, 0.18f, 0.14f, 0.10f};
    std::copy(std::begin(rows), std::end(rows), rowPosY);
    const int textLang = refreshTextLang();
    // Fills the volume and tune that the next call needs, so it has to come first.
    readScreenAudio(bgmVolume, seVolume, menuBgmId);
    startMenuBgm(menuBgmId, bgmVolume, MenuBgmStop::All);
    writeStoreInt("BGMGame", 0);

    addMenuBackdrop(this, 99, "bar_chara_select.png", "bar_chara_select_rs.png", textLang, screenPoint(0.5f, 1.1f));

    const BackArrows back = makeBackArrows([this](eng::MenuItem* s) { backToTitle(s); },
                                           [this](eng::MenuItem* s) { showPrevStage(s); });
    addChild(makeMenuAtOrigin({back.toTitle.get(), back.toPrevious.get()}), 0);
    const eng::Vec2 up(0, 4);
    // One image serves both arrows, turned by 90 and -90. Their x of 0.9 and 0.1 match the 0.1f
    // with which showSelectChara fits the name between them.
    auto next = makeArrowItem("img_menu_arrow_02.png", screenPoint(0.9f, rowPosY[0]) + up, 90,
                              [this](eng::MenuItem* s) { selectPlus(s); });
    auto prev = makeArrowItem("img_menu_arrow_02.png", screenPoint(0.1f, rowPosY[0]) + up, -90,
                              [this](eng::MenuItem* s) { selectMinus(s); });
    addChild(makeMenuAtOrigin({next.get(), prev.get()}), 0);

    // A stored id of no character draws no panel: the screen opens empty on
    // the first character, and the arrows step on from there.
    const int stored = readStoreInt("SelectChara", 11);
    if (stored >= 11 && stored <= 36) {
        // Integer division folds both shot types into one character: 11 and 12 give 1, 13 gives 2,
        // 36 gives 13.
        charaNum = (stored - 9) / 2;
        showChara(charaNum);
    }
    return true;
}

// The order matters: showSelectChara clears both panels first, so a bomb panel drawn before it
// would be removed again.
void CharaLayer::showChara(int n)
{
    showSelectChara(n);
    showSelectCharaBomb(n);
}

void CharaLayer::selectPlus(eng::MenuItem*)
{
    playSe(kSeSelect, seVolume);
    charaNum = charaNum >= 13 ? 1 : charaNum + 1;
    showChara(charaNum);
}

void CharaLayer::selectMinus(eng::MenuItem*)
{
    playSe(kSeSelect, seVolume);
    charaNum = charaNum <= 1 ? 13 : charaNum - 1;
    showChara(charaNum);
}

// Takes one child per tag and skips tags without one, so it also works before a panel has been
// drawn. Two children under one tag would leave one behind.
void CharaLayer::removeStatus()
{
    for (int tag = 1; tag <= 15; ++tag) {
        if (eng::Node* child = getChildByTag(tag)) removeChild(child, true);
    }
}

void CharaLayer::selectChara(int k)
{
    // The choice is stored only by the tap that leaves: a second tap while the
    // screen fades out must not change the character the next screen reads.
    if (sceneChangeFlg != 0) return;
    // Stored before the next scene is created. Character 5 with shot B is k = 10 and stores 20,
    // which init turns back into (20 - 9) / 2 = 5.
    writeStoreInt("SelectChara", 10 + k);
    showNextStage();
}

void CharaLayer::showNextStage()
{
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeDecide, seVolume);
        const bool spell = readStoreInt("SpellPracticeFlg", 0) == 1;
        const bool boss = readStoreInt("BossPracticeFlg", 0) == 1;
        const bool rush = readStoreInt("BossRushFlg", 0) == 1;
        if (spell) {
            changeScene(SpellPractice::scene());
        } else if (boss) {
            changeScene(BossPractice::scene());
        } else if (rush) {
            changeScene(BossRush::scene());
        } else {
            changeScene(StageSelect::scene());
        }
    }
}

// Takes the function that makes the scene, not a scene, so nothing is built when leaving is
// refused.
void CharaLayer::leaveBack(eng::RefPtr<eng::Scene> (*nextScene)())
{
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeCancel, seVolume);
        changeScene(nextScene());
    }
}

void CharaLayer::backToTitle(eng::MenuItem*) { leaveBack(&TitleLayer::scene); }
void CharaLayer::showPrevStage(eng::MenuItem*) { leaveBack(&LevelLayer::scene); }

// Each callback passes its own number as k. The panel's buttons reach selectChara through lambdas
// with the same numbering, so both routes store the same codes.
void CharaLayer::charaselect01(eng::MenuItem*) { selectChara(1); }
void CharaLayer::charaselect02(eng::MenuItem*) { selectChara(2); }
void CharaLayer::charaselect03(eng::MenuItem*) { selectChara(3); }
void CharaLayer::charaselect04(eng::MenuItem*) { selectChara(4); }
void CharaLayer::charaselect05(eng::MenuItem*) { selectChara(5); }
void CharaLayer::charaselect06(eng::MenuItem*) { selectChara(6); }
void CharaLayer::charaselect07(eng::MenuItem*) { selectChara(7); }
void CharaLayer::charaselect08(eng::MenuItem*) { selectChara(8); }
void CharaLayer::charaselect09(eng::MenuItem*) { selectChara(9); }
void CharaLayer::charaselect10(eng::MenuItem*) { selectChara(10); }
void CharaLayer::charaselect11(eng::MenuItem*) { selectChara(11); }
void CharaLayer::charaselect12(eng::MenuItem*) { selectChara(12); }
void CharaLayer::charaselect13(eng::MenuItem*) { selectChara(13); }
void CharaLayer::charaselect14(eng::MenuItem*) { selectChara(14); }
void CharaLayer::charaselect15(eng::MenuItem*) { selectChara(15); }
void CharaLayer::charaselect16(eng::MenuItem*) { selectChara(16); }
void CharaLayer::charaselect17(eng::MenuItem*) { selectChara(17); }
void CharaLayer::charaselect18(eng::MenuItem*) { selectChara(18); }
void CharaLayer::charaselect19(eng::MenuItem*) { selectChara(19); }
void CharaLayer::charaselect20(eng::MenuItem*) { selectChara(20); }
void CharaLayer::charaselect21(eng::MenuItem*) { selectChara(21); }
void CharaLayer::charaselect22(eng::MenuItem*) { selectChara(22); }
void CharaLayer::charaselect23(eng::MenuItem*) { selectChara(23); }
void CharaLayer::charaselect24(eng::MenuItem*) { selectChara(24); }
void CharaLayer::charaselect25(eng::MenuItem*) { selectChara(25); }
void CharaLayer::charaselect26(eng::MenuItem*) { selectChara(26); }
