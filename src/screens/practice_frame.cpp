/*
 * Builds the controls common to the practice screens and turns taps on them into a new selection
 * or a change of scene. buildFrame loads the stored volumes and language before it makes the
 * music, backdrop and buttons that use them. An arrow tap goes through step, which keeps the new
 * stage and boss and then hands over to the derived screen's selectionStepped. The ways out and
 * the arrows share sceneChangeFlg: once it is nonzero, a further tap on them has no effect.
 */
#include "screens/practice_frame.h"

#include <algorithm>

#include "catalogue/boss_names.h"
#include "play/game_layer.h"
#include "screens/chara_layer.h"
#include "screens/title_layer.h"

const LangText kTextPracticeStart = {"＜スタート＞", "＜Start＞", "＜开始＞", "＜Старт＞", "＜Empezar＞"};

ArrowPair makeArrowPair(float fy, eng::MenuItem::Callback minus, eng::MenuItem::Callback plus)
{
    const eng::Vec2 up(0, 4);
    return {makeArrowItem("img_menu_arrow_02.png", screenPoint(0.1f, fy) + up, -90, std::move(minus)),
            makeArrowItem("img_menu_arrow_02.png", screenPoint(0.9f, fy) + up, 90, std::move(plus))};
}

eng::RefPtr<eng::MenuItemLabel> makeStartItem(int textLang, eng::Vec2 pos, eng::MenuItem::Callback cb)
{
    auto item = eng::MenuItemLabel::create(makeSystemLabel(kTextPracticeStart.in(textLang), 20), std::move(cb));
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(pos);
    return item;
}

// --- the frame ---------------------------------------------------------------

int PracticeFrame::refreshTextLang()
{
    // The raw setting stays in langValue, and the text language is worked out from it, so the two
    // are different numbers and must not be mixed.
    langValue = readLangSetting();
    return textLangOf(langValue);
}

void PracticeFrame::showTitle()
{
    // Adds a label and removes none, so a redraw has to take the old tag 1 node away first.
    auto label = makeSystemLabel(stageMark(selectStageNum), 22);
    label->setPosition(screenPoint(0.5f, 0.78f));
    addChild(label, 2, 1);
}

void PracticeFrame::addBossLabel(float fy)
{
    const int textLang = refreshTextLang();
    auto label = makeSystemLabel(bossNameLabelText(textLang, selectStageNum, selectBossNum, selectCharaNum),
                                 kBossNameFontSize);
    label->setPosition(screenPoint(kBossNameLabelX, fy));
    addChild(label, kBossNameZOrder, kBossNameTag);
}

void PracticeFrame::showRecordsPanel(const std::array<PanelRow, 3>& rows, const std::array<float, 3>& rowY)
{
    const int textLang = refreshTextLang();
    // Row i takes tags 7 + 2i and 8 + 2i, so row 0 has 7 and 8 and row 2 has 11 and 12. The tags
    // run without gaps, which lets one range removal clear the panel.
    for (int i = 0; i < 3; ++i) {
        auto caption = makeSystemLabel(rows[i].caption->in(textLang), 14);
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(screenPoint(0.15f, rowY[i]));
        addChild(caption, 2, 7 + 2 * i);
        auto value = makeSystemLabel(std::to_string(readStoreInt(rows[i].key, 0)), 14);
        value->setAnchorPoint({1, 0.5f});
        value->setPosition(screenPoint(0.9f, rowY[i]));
        addChild(value, 2, 8 + 2 * i);
    }
}

void PracticeFrame::buildFrame(const std::string& header, const std::string& russianHeader, int menuAZ)
{
    // Has to come first: startMenuBgm needs the stored sound id to stop the old track and the
    // volume to play the new one.
    readScreenAudio(bgmVolume, seVolume, menuBgmId);
    startMenuBgm(menuBgmId, bgmVolume, MenuBgmStop::OnlyMenuId);
    writeStoreInt("BGMGame", 0);

    addMenuBackdrop(this, 0, header, russianHeader, refreshTextLang(), screenPoint(0.5f, 1.1f));
    const BackArrows back = makeBackArrows([this](eng::MenuItem* s) { backTitleCallback(s); },
                                           [this](eng::MenuItem* s) { backCharaSelect(s); });
    // langValue is fresh here because refreshTextLang ran among the arguments of addMenuBackdrop
    // above.
    auto start = makeStartItem(textLangOf(langValue), screenPoint(0.5f, 0.11f),
                               [this](eng::MenuItem* s) { gameStartCallback(s); });
    addChild(makeMenuAtOrigin({back.toTitle.get(), back.toPrevious.get(), start.get()}), menuAZ);

    const ArrowPair stage = makeArrowPair(0.78f, [this](eng::MenuItem* s) { stageSelectMinus(s); },
                                          [this](eng::MenuItem* s) { stageSelectPlus(s); });
    const ArrowPair boss = makeArrowPair(0.71f, [this](eng::MenuItem* s) { bossSelectMinus(s); },
                                         [this](eng::MenuItem* s) { bossSelectPlus(s); });
    addChild(makeMenuAtOrigin({stage.minus.get(), stage.plus.get(), boss.minus.get(), boss.plus.get()}), 0);
}

void PracticeFrame::addHiddenButton(eng::Vec2 pos, eng::MenuItem::Callback cb)
{
    auto button = makeImageItem("btn_pause.png", std::move(cb));
    auto menu = makeMenuAtOrigin({button.get()});
    // The button sits at its menu's zero point, so the menu's position alone decides where it is.
    button->setPosition(0, 0);
    menu->setAnchorPoint({0.5f, 0.5f});
    menu->setPosition(pos);
    menu->setScale(1.2f);
    menu->setOpacity(0);
    addChild(menu, 3);
}

// Both tests look at one fixed record, boss 11 and phase 12; a single counted try is enough.
bool PracticeFrame::checkClearTermEX() const { return isSpellMet(selectLevelNum, 21, selectCharaNum, 11, 12); }
bool PracticeFrame::checkClearTermPH() const { return isSpellMet(selectLevelNum, 22, selectCharaNum, 11, 12); }

void PracticeFrame::checkSelectNum()
{
    // The stage is put in range before the boss, because highestBossOfStage depends on the stage.
    if (selectStageNum <= 10) selectStageNum = 11;
    if (selectStageNum >= 23) selectStageNum = 22;
    if (selectBossNum < 11) selectBossNum = 11;
    selectBossNum = std::min(selectBossNum, highestBossOfStage());
}

void PracticeFrame::findMaxStage()
{
    // The later test overwrites the earlier one, so 22 wins whenever its record is met.
    maxStageNum = 20;
    if (checkClearTermEX()) maxStageNum = 21;
    if (checkClearTermPH()) maxStageNum = 22;
}

void PracticeFrame::leaveTo(eng::RefPtr<eng::Scene> (*nextScene)())
{
    // The next scene comes as a function and is built only once the leave is granted, so a second
    // tap creates nothing.
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeCancel, seVolume);
        changeScene(nextScene(), 0.6f);
    }
}

void PracticeFrame::backTitleCallback(eng::MenuItem*) { leaveTo(&TitleLayer::scene); }
void PracticeFrame::backCharaSelect(eng::MenuItem*) { leaveTo(&CharaLayer::scene); }

void PracticeFrame::gameStartCallback(eng::MenuItem*)
{
    // takeLeave would not do here: it sets the flag even when startAllowed refuses, and the arrows
    // and exits would then be dead.
    if (sceneChangeFlg != 0 || !startAllowed()) return;
    playSe(kSeDecide, seVolume);
    changeScene(GameLayer::scene());
    sceneChangeFlg = 1;
}

void PracticeFrame::step(int stage, int boss)
{
    if (sceneChangeFlg != 0) return;
    playSe(kSeSelect, seVolume);
    // Both values are stored before selectionStepped, which saves and draws from them.
    selectStageNum = stage;
    selectBossNum = boss;
    selectionStepped();
}

// A stage step sends the boss back to 11, as another stage may have fewer bosses. With maxStageNum
// 20, minus on stage 11 gives 20 and plus on stage 20 gives 11.
void PracticeFrame::stageSelectMinus(eng::MenuItem*) { step(stepDown(selectStageNum, maxStageNum), 11); }
void PracticeFrame::stageSelectPlus(eng::MenuItem*) { step(stepUp(selectStageNum, maxStageNum), 11); }
void PracticeFrame::bossSelectMinus(eng::MenuItem*) { step(selectStageNum, stepDown(selectBossNum, highestBossOfStage())); }
void PracticeFrame::bossSelectPlus(eng::MenuItem*) { step(selectStageNum, stepUp(selectBossNum, highestBossOfStage())); }
