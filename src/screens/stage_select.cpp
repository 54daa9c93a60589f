/*
 * Draws a panel for one stage number and turns a tap on it into a game start. The arrows go
 * through stepStage, which changes stageNum, rebuilds the panel and then adds the clear mark.
 * Drawing a lockable stage runs its unlock test, and the result left in stageSelectableFlg is what
 * startAllowed consults when the panel's callback reaches selectStage. Starting and leaving share
 * sceneChangeFlg, so a screen that has started the game accepts no second start. Panel nodes carry
 * tags so that removeStatus can take them down together before the next draw.
 */
#include "screens/stage_select.h"

#include "catalogue/text_lang.h"
#include "engine/platform/audio_engine.h"
#include "play/game_layer.h"
#include "screens/chara_layer.h"
#include "screens/screen_common.h"
#include "screens/title_layer.h"

namespace {

// These values must stay within 0 to 9, the range removeStatus clears; a node tagged outside it
// would remain under the next panel.
enum PanelTag {
    kTagSelectButton = 1,
    kTagTitle = 2,  // or the unlock-condition header
    kTagPicture = 3,
    kTagMark = 4,  // the unlock-condition text or the clear mark
    kTagLock = 5,
};

using StageCallback = void (StageSelect::*)(eng::MenuItem*);

struct StagePanel {
    // Run by the panel's invisible button through a captured copy of the pointer.
    StageCallback callback;
    const char* picture;
    const char* title;
    // Tints the title, and on a locked stage both lines of the condition instead.
    eng::Color3B colour;
};

// Stages 11..22: the ten main stages, then the extra and the phantasm stage.
const StagePanel kPanels[12] = {
    {&StageSelect::selectStage01, "game_title_01.png", "Vesperlight", {253, 61, 97}},
    {&StageSelect::selectStage02, "game_title_02.png", "Thimbledawn", {252, 68, 202}},
    {&StageSelect::selectStage03, "game_title_03.png", "Gloamreach", {57, 89, 253}},
    {&StageSelect::selectStage04, "game_title_04.png", "Cragsworth", {81, 252, 68}},
    {&StageSelect::selectStage05, "game_title_05.png", "Underhythe", {254, 97, 66}},
    {&StageSelect::selectStage06, "game_title_06.png", "Skyvaunt", {61, 205, 253}},
    {&StageSelect::selectStage07, "game_title_07.png", "Mirewhisper", {202, 68, 252}},
    {&StageSelect::selectStage08, "game_title_08.png", "Tinkerfall", {223, 252, 64}},
    {&StageSelect::selectStage09, "game_title_09.png", "Palewander", {122, 65, 253}},
    {&StageSelect::selectStage10, "game_title_10.png", "Brackenturn", {70, 252, 173}},
    {&StageSelect::selectStage20, "game_title_20.png", "Extra", {39, 82, 241}},
    {&StageSelect::selectStage30, "game_title_30.png", "Phantasm", {145, 41, 241}},
};

// The texts stand in the order Japanese, English, Chinese, Russian, Spanish, and in(textLang)
// picks the one to draw. The two conditions below keep the same order.
const LangText kConditionHeader = {"【解放条件】", "【Release Condition】", "【开启条件】", "【Условия Прохождения】",
                                   "【Condición de Desbloqueo】"};
const LangText kExtraCondition = {"ステージ[Vrask〜Ezzen]を全てクリア", "Clear all Stages [Vrask〜Ezzen]",
                                  "通关［Vrask〜Ezzen］所有关卡", "Пройди все Стадии [Vrask〜Ezzen]",
                                  "Vence todas las Etapas [Vrask a Ezzen]"};
const LangText kPhantasmCondition = {"ステージ[Kvell]をクリア", "Clear Stage [Kvell]", "通关［Kvell］",
                                     "Пройди Стадию [Kvell]", "Vence la Etapa [Kvell]"};

// How many of the 26 character codes have a clear record of the stage at the
// level, counting no-continue and continue records apart.
int clearRecordCount(int level, int stage)
{
    // A character with both kinds of record adds 2, so the result runs from 0 to 52. It is no
    // count of characters; the unlock tests only ask whether it is above 0.
    int count = 0;
    for (int chara = 11; chara <= 36; ++chara) {
        if (readStoreInt(makeRecordKey("ClearCountNoCont", {level, stage, chara}), 0) > 0) ++count;
        if (readStoreInt(makeRecordKey("ClearCountCont", {level, stage, chara}), 0) > 0) ++count;
    }
    return count;
}

}  // namespace

eng::RefPtr<eng::Scene> StageSelect::scene() { return makeScreenScene<StageSelect>(); }

bool StageSelect::init()
{
    const int textLang = screenTextLang();
    stageNum = 11;
    stageSelectableFlg = true;
    specialTapCount = 0;
    sceneChangeFlg = 0;
    lastStageNum = 22;
    // The level and character must be read before the first panel is drawn: the unlock tests use
    // the level, and the clear mark uses both.
    selectLevelNum = readStoreInt("SelectLevel", 11);
    selectCharaNum = readStoreInt("SelectChara", 11);
    readScreenAudio(bgmVolume, seVolume, menuBgmId);
    startMenuBgm(menuBgmId, bgmVolume, MenuBgmStop::OnlyMenuId);
    writeStoreInt("BGMGame", 0);

    addMenuBackdrop(this, 99, "bar_stage_select.png", "bar_stage_select_rs.png", textLang, screenPoint(0.5f, 0.5f));

    const BackArrows back = makeBackArrows([this](eng::MenuItem* s) { backToTitle(s); },
                                           [this](eng::MenuItem* s) { showPrevStage(s); });
    addChild(makeMenuAtOrigin({back.toTitle.get(), back.toPrevious.get()}), 0);
    const eng::Vec2 up(0, 4);
    // Both arrows use the same picture, turned by 90 and -90 degrees, and both are raised by 4
    // units.
    auto plus = makeArrowItem("img_menu_arrow_02.png", screenPoint(0.9f, 0.5f) + up, 90,
                              [this](eng::MenuItem* s) { selectPlus(s); });
    auto minus = makeArrowItem("img_menu_arrow_02.png", screenPoint(0.1f, 0.5f) + up, -90,
                               [this](eng::MenuItem* s) { selectMinus(s); });
    addChild(makeMenuAtOrigin({plus.get(), minus.get()}), 0);

    const int stored = readStoreInt("SelectStage", 11);
    // A stored number is taken up only within 11 to 22, the range kPanels covers.
    if (stored >= 11 && stored <= 22) {
        stageNum = stored;
        showStageTitle(stageNum);
    }
    // This has to follow showStageTitle, whose removeStatus would wipe the mark again.
    showClearIcon(stageNum);
    createSpecialBtn();
    return true;
}

namespace {
constexpr float kPanelTextWidth = 200;
}  // namespace

// The height y is a fraction of the screen, and the tag decides whether removeStatus will find the
// label later.
void StageSelect::addPanelText(const char* text, eng::Color3B colour, float y, int tag)
{
    auto label = makeSystemLabel(text, 18, colour);
    // A long unlock condition is set smaller so that it stays on its panel
    // (the panel's rows have no room for a second line).
    shrinkLabelWidth(label.get(), kPanelTextWidth);
    // The same tilt as the picture, the lock and the clear mark, so the parts look like one
    // slanted panel.
    label->setRotation(-10);
    label->setPosition(screenPoint(0.5f, y));
    addChild(label, 2, tag);
}

void StageSelect::showStageTitle(int stage)
{
    const int textLang = screenTextLang();
    removeStatus();
    // The old panel is already gone here, so a number outside 11 to 22 leaves the panel area empty
    // and never reaches the table.
    if (stage < 11 || stage > 22) return;
    // Stage 11 is entry 0, so stage 21 reads entry 10, the extra stage.
    const StagePanel& panel = kPanels[stage - 11];

    // The whole panel is one invisible button the size of a stage picture.
    auto button = makeImageItem("game_title_01.png", [this, cb = panel.callback](eng::MenuItem* s) { (this->*cb)(s); });
    auto menu = makeMenuAtOrigin({button.get()});
    menu->setAnchorPoint({0.5f, 0.5f});
    menu->setPosition(screenPoint(0.5f, 0.5f));
    button->setPosition(0, 0);
    // Opacity 0 hides the button picture while the item stays in place to take taps; the visible
    // picture is a separate sprite.
    menu->setOpacity(0);
    addChild(menu, 2, kTagSelectButton);

    if (eng::Sprite* picture = addSprite(this, panel.picture, screenPoint(0.5f, 0.5f), 2, kTagPicture)) {
        picture->setRotation(-10);
    }

    // Stages 11 to 20 run no test and leave stageSelectableFlg alone. Stepping from a locked 22 on
    // to 11 therefore keeps it false until selectStage sets it for a main stage.
    bool unlocked = true;
    if (stage == 21) unlocked = checkClearTermEX();
    if (stage == 22) unlocked = checkClearTermPH();
    if (unlocked) {
        addPanelText(panel.title, panel.colour, 0.3f, kTagTitle);
        return;
    }
    if (eng::Sprite* lock = addSprite(this, "img_nullity_mark.png", screenPoint(0.5f, 0.5f), 2, kTagLock)) {
        lock->setRotation(-10);
    }
    // The header at 0.32 stands just above the condition at 0.28, around the 0.3 where an unlocked
    // title would be. The header reuses the title's tag, which is free because the title is not
    // drawn.
    addPanelText(kConditionHeader.in(textLang), panel.colour, 0.32f, kTagTitle);
    addPanelText((stage == 21 ? kExtraCondition : kPhantasmCondition).in(textLang), panel.colour, 0.28f, kTagMark);
}

bool StageSelect::checkClearTermEX()
{
    int clearedStages = 0;
    // Any character's clear counts, so the ten stages may be cleared by different characters, but
    // all at the chosen level. The loop does not stop early: drawing panel 21 costs 10 x 52 = 520
    // store reads.
    for (int stage = 11; stage <= 20; ++stage) {
        if (clearRecordCount(selectLevelNum, stage) > 0) ++clearedStages;
    }
    // More than 9 means all ten; nine cleared stages still leave it locked.
    stageSelectableFlg = clearedStages > 9;
    return stageSelectableFlg;
}

bool StageSelect::checkClearTermPH()
{
    // Only the record of stage 21 at this level is looked at, again for any character; the main
    // stages are not tested a second time.
    stageSelectableFlg = clearRecordCount(selectLevelNum, 21) > 0;
    return stageSelectableFlg;
}

void StageSelect::showClearIcon(int stage)
{
    // Unlike the unlock tests this asks about the chosen character alone, so an open stage may
    // well show no mark.
    if (!isStageCleared(selectLevelNum, stage, selectCharaNum)) return;
    if (eng::Sprite* mark = addSprite(this, "img_clear_mark.png", screenPoint(0.6f, 0.6f), 2, kTagMark)) {
        mark->setRotation(-10);
        mark->setScale(0.3f);
    }
}

void StageSelect::removeStatus()
{
    // The children are collected first and removed afterwards, because removing one during the
    // walk would change the list being walked.
    std::vector<eng::Node*> panel;
    forEachChildWithTagIn(0, 9, [&](eng::Node* child) { panel.push_back(child); });
    for (eng::Node* child : panel) removeChild(child, true);
    // The tap count itself is not reset. After ten taps an arrow writes 0 here, and an eleventh
    // tap writes 1 again.
    if (specialTapCount >= 1) writeStoreInt("CheatFlg", 0);
}

// Called once from init and given no panel tag, since the button belongs to the screen and not to
// a stage.
void StageSelect::createSpecialBtn()
{
    auto button = makeImageItem("btn_pause.png", [this](eng::MenuItem* s) { setSpecialFlg(s); });
    auto menu = makeMenuAtOrigin({button.get()});
    button->setPosition(0, 0);
    menu->setAnchorPoint({0.5f, 0.5f});
    menu->setPosition(180, 500);
    menu->setScale(1.2f);
    menu->setOpacity(0);
    addChild(menu, 3);
}

void StageSelect::setSpecialFlg(eng::MenuItem*)
{
    // The old value is kept for the test: the tenth tap sees 9 and is the first to set the flag.
    const int before = specialTapCount++;
    if (before >= 9) writeStoreInt("CheatFlg", 1);
}

void StageSelect::stepStage(int delta)
{
    playSe(kSeSelect, seVolume);
    stageNum += delta;
    // Wraps at both ends: 22 + 1 = 23 becomes 11, and 11 - 1 = 10 becomes 22. This suits single
    // steps, the only ones the arrows make.
    if (stageNum > 22) stageNum = 11;
    if (stageNum < 11) stageNum = 22;
    showStageTitle(stageNum);
    showClearIcon(stageNum);
}

void StageSelect::selectPlus(eng::MenuItem*) { stepStage(+1); }
void StageSelect::selectMinus(eng::MenuItem*) { stepStage(-1); }

bool StageSelect::startAllowed() const
{
    // With lastStageNum at 22 and stageNum kept within 11 to 22 the last test passes; a lower
    // lastStageNum would close the stages above it.
    return stageSelectableFlg && sceneChangeFlg == 0 && stageNum <= lastStageNum;
}

void StageSelect::selectStage(int stage)
{
    // Main stages have no condition, so a false left by an earlier locked panel is overwritten.
    // Stages 21 and 22 rely on the result from when their panel was drawn.
    if (stage <= 20) stageSelectableFlg = true;
    // Only the tap that starts the game stores its stage: a locked stage or a
    // tap during the fade leaves "SelectStage" as it was.
    if (!startAllowed()) return;
    // Written before showNextStage builds the game scene, so the choice is in the store by then.
    writeStoreInt("SelectStage", stage);
    showNextStage();
}

void StageSelect::showNextStage()
{
    // Tested again because this method is public and can be called without selectStage.
    if (!startAllowed()) return;
    // Everything is stopped before the decide sound plays; the other way round the sound would be
    // cut off at once.
    eng::AudioEngine::current().stopAll();
    playSe(kSeDecide, seVolume);
    changeScene(GameLayer::scene());
    sceneChangeFlg = 1;
}

void StageSelect::leaveBack(eng::RefPtr<eng::Scene> (*nextScene)())
{
    // The target comes as a function, so its scene is built only once leaving is granted.
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeCancel, seVolume);
        changeScene(nextScene());
    }
}

void StageSelect::backToTitle(eng::MenuItem*) { leaveBack(&TitleLayer::scene); }
void StageSelect::showPrevStage(eng::MenuItem*) { leaveBack(&CharaLayer::scene); }

void StageSelect::selectStage01(eng::MenuItem*) { selectStage(11); }
void StageSelect::selectStage02(eng::MenuItem*) { selectStage(12); }
void StageSelect::selectStage03(eng::MenuItem*) { selectStage(13); }
void StageSelect::selectStage04(eng::MenuItem*) { selectStage(14); }
void StageSelect::selectStage05(eng::MenuItem*) { selectStage(15); }
void StageSelect::selectStage06(eng::MenuItem*) { selectStage(16); }
void StageSelect::selectStage07(eng::MenuItem*) { selectStage(17); }
void StageSelect::selectStage08(eng::MenuItem*) { selectStage(18); }
void StageSelect::selectStage09(eng::MenuItem*) { selectStage(19); }
void StageSelect::selectStage10(eng::MenuItem*) { selectStage(20); }
// The method numbers follow the picture names, not the stage numbers: 20 starts stage 21 and 30
// starts stage 22.
void StageSelect::selectStage20(eng::MenuItem*) { selectStage(21); }
void StageSelect::selectStage30(eng::MenuItem*) { selectStage(22); }
