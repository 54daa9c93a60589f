/*
 * Runs the boss rush menu: it loads the difficulty, character and mode, draws the mode name with
 * its records, and leads on to play, resume or an earlier screen. The arrows change bossRushMode
 * and call redraw(), which clears the tagged labels, stores the mode and builds the labels again.
 * The start and back buttons share sceneChangeFlg, so one scene change blocks another.
 */
#include "screens/boss_rush.h"

#include "engine/director/director.h"
#include "engine/platform/simple_audio.h"
#include "play/game_layer.h"
#include "screens/boss_rush_retry.h"
#include "screens/chara_layer.h"
#include "screens/practice_frame.h"
#include "screens/screen_common.h"
#include "screens/title_layer.h"

namespace {

const LangText kModeNames[2] = {
    {"オールモード", "All Mode", "全关卡模式", "Весь режим", "Modo Completo"},
    {"インフィニティモード", "Infinity Mode", "无尽模式", "Режим Бесконечности", "Modo Infinito"},
};

}  // namespace

eng::RefPtr<eng::Scene> BossRush::scene() { return makeScreenScene<BossRush>(); }

bool BossRush::init()
{
    sceneChangeFlg = false;
    selectLevelNum = readStoreInt("SelectLevel", 11);
    selectCharaNum = readStoreInt("SelectChara", 11);
    bossRushMode = readStoreInt("BossRushMode", 11);
    // Writes back the value just read, so the key exists even on first use, when the default 11
    // applied.
    writeStoreInt("BossRushMode", bossRushMode);
    writeStoreInt("CheatFlg", 0);
    writeStoreInt("BossRushAllRetryDataRestartFlg", 0);
    const int textLang = screenTextLang();

    // These three draw from the mode, level and character fields, so the reads above must come
    // first.
    showMode();
    showTotalData();
    showEachData();

    readScreenAudio(bgmVolume, seVolume, bgmMenuId);
    startMenuBgm(bgmMenuId, bgmVolume, MenuBgmStop::OnlyMenuId);
    writeStoreInt("BGMGame", 0);

    if (eng::Sprite* bar = addMenuBackdrop(this, 0, "bar_boss_rush.png", "bar_boss_rush_rs.png", textLang,
                                           screenPoint(0.5f, 1.1f))) {
        bar->setScale(0.9f);
    }
    const BackArrows back = makeBackArrows([this](eng::MenuItem* s) { backTitleCallback(s); },
                                           [this](eng::MenuItem* s) { backCharaSelect(s); });
    auto start = makeStartItem(textLang, screenPoint(0.5f, 0.1f) + eng::Vec2(0, 6),
                               [this](eng::MenuItem* s) { gameStartCallback(s); });
    addChild(makeMenuAtOrigin({back.toTitle.get(), back.toPrevious.get(), start.get()}), 3);
    const ArrowPair mode = makeArrowPair(0.78f, [this](eng::MenuItem* s) { modeSelectMinus(s); },
                                         [this](eng::MenuItem* s) { modeSelectPlus(s); });
    addChild(makeMenuAtOrigin({mode.minus.get(), mode.plus.get()}), 0);
    return true;
}

void BossRush::showMode()
{
    const int textLang = screenTextLang();
    // Keeps the index bossRushMode - 11 at 0 or 1. Another stored value gives an empty label
    // instead of a read past kModeNames.
    const bool known = bossRushMode == 11 || bossRushMode == 12;
    auto label = makeSystemLabel(known ? kModeNames[bossRushMode - 11].in(textLang) : "", 20);
    label->setPosition(screenPoint(0.5f, 0.78f));
    addChild(label, 2, 1);
}

// --- the mode arrows --------------------------------------------------------------

void BossRush::redraw()
{
    // This range takes the mode label (tag 1) and the character's records (from tag 10); the next
    // takes both rankings. A label tagged outside the two ranges would stay and be drawn over.
    removeChildrenTagged(this, 1, 30);
    removeChildrenTagged(this, 100, 174);
    writeStoreInt("BossRushMode", bossRushMode);
    showMode();
    showTotalData();
    showEachData();
}

void BossRush::modeSelectMinus(eng::MenuItem*)
{
    playSe(kSeSelect, seVolume);
    // Wraps round below 11: from 11 it goes to 12, and from 12 back to 11.
    bossRushMode = bossRushMode < 12 ? 12 : bossRushMode - 1;
    redraw();
}

void BossRush::modeSelectPlus(eng::MenuItem*)
{
    playSe(kSeSelect, seVolume);
    // Wraps round above 11: from 12 it goes to 11, and from 11 to 12. With two modes, both arrows
    // therefore switch between them.
    bossRushMode = bossRushMode > 11 ? 11 : bossRushMode + 1;
    redraw();
}

// --- leaving ---------------------------------------------------------------------

void BossRush::gameStartCallback(eng::MenuItem*)
{
    if (sceneChangeFlg) return;
    // The flag is stored per difficulty, so a run saved at one level does not bring up the resume
    // screen at another.
    const bool saved = readStoreInt(makeRecordKey("BossRushAllRetryDataSetFlg", {selectLevelNum}), 0) == 1;
    if (saved && bossRushMode == 11) {
        // The resume screen goes over this one and comes back to it unchanged.
        playSe(kSeSelect, seVolume);
        // sceneChangeFlg stays false on this path, so the buttons still work when the pushed
        // screen closes and this one shows again.
        eng::Director::shared().pushScene(BossRushRetry::scene());
        return;
    }
    playSe(kSeDecide, seVolume);
    writeStoreInt("BossRushAllRetryDataRestartFlg", 0);  // read as the play scene is built
    changeScene(GameLayer::scene());
    sceneChangeFlg = true;
}

// Takes the factory function rather than a finished scene, so the next scene is built only if the
// change goes ahead. A repeated tap builds nothing and plays no sound.
void BossRush::leaveBack(eng::RefPtr<eng::Scene> (*nextScene)())
{
    if (!sceneChangeFlg) {
        eng::SimpleAudio::shared().playEffect(kSeCancel);
        changeScene(nextScene(), 0.6f);
    }
    sceneChangeFlg = true;
}

void BossRush::backTitleCallback(eng::MenuItem*) { leaveBack(&TitleLayer::scene); }
void BossRush::backCharaSelect(eng::MenuItem*) { leaveBack(&CharaLayer::scene); }
