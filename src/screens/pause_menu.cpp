/*
 * Shows the pause screen on top of the running play scene and lets the player change settings, go
 * back, restart or quit. init() chooses a layout from spell practice and the bomb style, and the
 * later handlers place their labels by the same row heights. A value arrow redraws its label,
 * writes the store and then tells the running GameLayer, so play goes on with the new value. The
 * restart and quit buttons first turn into a question, and opening one closes the other.
 * sceneChangeFlg guards the handlers that change something, so they stop working once the screen
 * is being left.
 */
#include "screens/pause_menu.h"

#include <algorithm>

#include "app/game_data.h"
#include "catalogue/text_lang.h"
#include "engine/director/director.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "play/game_layer.h"
#include "play/play_files.h"
#include "player/my_ship.h"
#include "screens/boss_rush_ranking.h"
#include "screens/boss_rush_resume_record.h"
#include "screens/result_common.h"

namespace {

using playfiles::Picture;
using playfiles::pictureFile;

// Row heights (fractions of the window height) of each layout; 0 marks a
// row the layout does not use.
//   row:                  0     1     2     3     4     5     6     7     8     9    10
constexpr float kRows[4][11] = {
    /* spell practice */ {0.79f, 0.72f, 0.65f, 0.58f, 0.51f, 0.44f, 0, 0, 0.35f, 0.26f, 0.17f},
    /* bomb style 1   */ {0.79f, 0.72f, 0.65f, 0.58f, 0.51f, 0.44f, 0, 0, 0.34f, 0.24f, 0.14f},
    /* bomb style 2   */ {0.79f, 0.73f, 0.67f, 0.61f, 0.55f, 0.49f, 0.43f, 0.37f, 0.29f, 0.21f, 0.13f},
    /* bomb style 3   */ {0.79f, 0.72f, 0.65f, 0.58f, 0, 0, 0, 0, 0.49f, 0.40f, 0.31f},
};

using Caption = SizedText;

const Caption kNote = {{"※次回プレイ時に今のボスからリトライできます。", "※You can retry from the current boss next time",
                        "下次您可以从当前Boss开始", "※В следующий раз вы можете повторить попытку с текущего босса",
                        "※La proxima vez, puedes reintentarlo desde este jefe"},
                       12, 10, 11};
const Caption kSave = {{"[現在のプレイデータを保存する]", "[Save Current Play Data]", "保存游戏进度",
                        "[Сохранить текущие данные воспроизведения]", "[Guardar Datos de la Partida Actual]"},
                       18, 12, 15};
const Caption kSwipe = {{"スワイプ量感度:", "Swipe Amount Sensitivity:", "滑动灵敏度:",
                         "Чувствительность к количеству свайпов:", "Sensitividad del Movimiento:"},
                        16, 14, 14};
const Caption kShot = {{"自機ショットON/OFF:", "Plyater's Shot ON/OFF:", "自机射击ON/OFF:", "Выстрелы ВКЛ/ВЫКЛ:",
                        "Disparo del Personaje ON/OFF:"},
                       16, 16, 16};
const Caption kDoubleTap = {{"ダブルタップ感度(フレーム数):", "Double Tap Sensitivity:", "双击灵敏度:",
                             "Чувствительность двойного нажатия бомбы:", "Sensibilidad de Doble Tap de bomba:"},
                            16, 14, 16};
const Caption kBombPos = {{"ボムボタンの表示位置:", "Display Position of Bomb Button:", "Bomb按钮显示位置:",
                           "Отображение положения кнопки бомбы:", "Posición del Botón de Bomba:"},
                          16, 14, 16};
const Caption kBombOpa = {{"ボムボタンの透明度:", "Opacity of Bomb Button:", "Bomb按钮透明度:",
                           "Отображение кнопки бомб:", "Opacidad del Botón de Bomba:"},
                          16, 14, 14};
const LangText kBackToGame = {"ゲームに戻る", "Back To Game", "返回游戏", "Назад к игре", "Volver al Juego"};

constexpr int kRestartBase = 100;  // the rows' heights come from the layout
// Goes with rowPosY[10] to both the button and the question of the quit row, as 100 goes with
// rowPosY[9] for the restart row. The pairs have to stay matched in the four calls.
constexpr int kBackBase = 200;
constexpr int kSaveButtonTag = 301;

}  // namespace

// One value row of the settings block: the value comes from the store and
// its arrows step it by their own rules before the game is told.
struct PauseMenu::ValueRow {
    Setting setting;
    // Tag of the value label, by which stepValue() finds and removes the old one. Tags 1 to 3 are
    // taken by the digits of the swipe sensitivity.
    int tag;
    // Index into rowPosY for the value and its arrows. The layout that shows the row needs a
    // height there; a 0 would put them at the window's edge.
    int rowIndex;
    float fontSize;
    bool number;  // shown as digits rather than by its value's name
    // Receives the result of getGameLayer() as it is, which may be null, so a function put here
    // has to check it.
    void (*tell)(GameLayer*, int);
};

namespace {

void tellShot(GameLayer* game, int v)
{
    if (game && game->myShip) game->myShip->setMyShotValidFlg(v);
}
void tellDoubleTap(GameLayer* game, int v)
{
    if (game) game->setDoubleTapValue(v);
}
void tellBombPos(GameLayer* game, int v)
{
    if (!game) return;
    game->setBombBtnPosValue(v);
    // Called after the new value is set, so that the button is set up from that value and not from
    // the previous one.
    game->setBombBtn();
}
void tellBombOpa(GameLayer* game, int v)
{
    if (!game) return;
    game->setBombBtnOpaValue(v);
    game->setBombBtn();
}

//                                   setting                 tag row size  digits
const PauseMenu::ValueRow kShotRow = {Setting::MyShotValid, 12, 5, 20, false, tellShot};
// Shares row 5 with the shot and bomb position rows. They do not collide, because a layout adds
// just one of the three.
const PauseMenu::ValueRow kDoubleTapRow = {Setting::DoubleTap, 4, 5, 20, true, tellDoubleTap};
const PauseMenu::ValueRow kBombPosRow = {Setting::BombButtonPos, 10, 5, 20, false, tellBombPos};
// Row 7 has a height in the bomb style 2 layout alone, so this row can't be added to another
// layout without changing kRows.
const PauseMenu::ValueRow kBombOpaRow = {Setting::BombButtonOpa, 11, 7, 18, false, tellBombOpa};

// The pause menu holds the swipe sensitivity at the ends of its range
// instead of wrapping it as the options screen does.
constexpr int kSlideMin = settingRule(Setting::Slide).lower;
constexpr int kSlideMax = settingRule(Setting::Slide).upper;

}  // namespace

// Spell practice wins over the bomb style: layoutFor(true, 2) gives the spell practice layout,
// with the shot switch and no bomb button settings.
PauseMenu::Layout PauseMenu::layoutFor(bool spellPractice, int bombStyle)
{
    if (spellPractice) return Layout::SpellPractice;
    switch (bombStyle) {
    case 1: return Layout::BombStyle1;
    case 2: return Layout::BombStyle2;
    default: return Layout::BombStyle3;  // "Bomb Invalid", and any style the menu does not know
    }
}

// The enumerators of Layout serve as row numbers of kRows, so both must keep the same order. The
// pointer leads into a static table and stays valid for the life of the menu.
const float* PauseMenu::rowHeightsOf(Layout layout) { return kRows[static_cast<int>(layout)]; }

eng::RefPtr<eng::Scene> PauseMenu::scene() { return makeScreenScene<PauseMenu>(); }

// Reads the state, fixes the layout, then builds the screen from top to bottom. rowPosY has to be
// set before the first row is added, since the helpers called from here read it too.
bool PauseMenu::init()
{
    GameLayer* game = GameLayer::getGameLayer();
    const int bombStyle = readSetting(Setting::BombStyle);
    bossRushFlg = readStoreInt("BossRushFlg", 0) != 0;
    bossRushMode = readStoreInt("BossRushMode", 11);
    if (bossRushFlg) {
        // The run's character is the running game's: a resumed run never
        // wrote "SelectChara".
        selectChara = game ? game->getSelectCharaNum() : readStoreInt("SelectChara", 11);
        selectLevel = readStoreInt("SelectLevel", 11);
        // A copy taken as the menu opens. The rankings entered on quitting use this copy, not a
        // fresh reading.
        score = GameData::getInstance()->getScore();
        bossRushInfScoreCount = GameData::getInstance()->getBossRushInfScoreCount();
    }
    sceneChangeFlg = 0;
    // Without a running game the layout follows the bomb style alone.
    const Layout layout = layoutFor(game && game->getSpellPracticeFlg(), bombStyle);
    rowPosY = rowHeightsOf(layout);
    const int lang = screenTextLang();
    int menuBgmId = 0;
    readScreenAudio(bgmVolume, seVolume, menuBgmId);
    bgmAudioId = menuBgmId;

    addSprite(this, pictureFile(Picture::MenuBackdrop), screenPoint(0.5f, 0.5f), -20);
    addControlArea(this, -5);
    const char* header = pictureFile(Picture::PauseHeader);
    addResultHeader(this, header, playfiles::russianPicture(header), lang, screenPoint(0.5f, 0.9f), 1, -5);
    addMenuParticles(this, screenPoint(0.5f, 0.5f), -5);

    // In mode 11 the first two rows hold the retry note and the save button, so the volume sliders
    // are left out. Mode 12 and normal play get the sliders.
    if (bossRushFlg && bossRushMode == 11) {
        addCaption(this, kNote.text.in(lang), kNote.sizeIn(lang), 0.05f, rowPosY[0]);
        addTextButton(this, kSave.text.in(lang), kSave.sizeIn(lang), screenPoint(0.5f, rowPosY[1]), 2,
                      kSaveButtonTag, [this](eng::MenuItem* s) { saveBossRushRetryData(s); });
    } else {
        addSlider(rowPosY[0], "BGM:", bgmVolume, &PauseMenu::sliderConfBGM);
        addSlider(rowPosY[1], "SE:", seVolume, &PauseMenu::sliderConfSE);
    }

    addCaption(this, kSwipe.text.in(lang), kSwipe.sizeIn(lang), 0.05f, rowPosY[2]);
    addArrowPair(rowPosY[3], [this](eng::MenuItem* s) { slideValueMinus(s); },
                 [this](eng::MenuItem* s) { slideValuePlus(s); });
    showSlideValue(readSetting(Setting::Slide));

    const auto block = [&](const Caption& caption, float captionRow, const ValueRow& row,
                           void (PauseMenu::*minus)(eng::MenuItem*), void (PauseMenu::*plus)(eng::MenuItem*)) {
        addCaption(this, caption.text.in(lang), caption.sizeIn(lang), 0.05f, rowPosY[static_cast<int>(captionRow)]);
        // The handlers outlive init(), so they copy minus and plus. The enclosing lambda may
        // capture by reference because it is called within init() and not kept.
        addArrowPair(rowPosY[row.rowIndex], [this, minus](eng::MenuItem* s) { (this->*minus)(s); },
                     [this, plus](eng::MenuItem* s) { (this->*plus)(s); });
        showValue(row, readSetting(row.setting), lang);
    };
    // Bomb style 2 fills rows 4 to 7 with two blocks, bomb style 1 and spell practice fill rows 4
    // and 5 with one, and bomb style 3 has none, which is why its buttons stand higher.
    switch (layout) {
    case Layout::SpellPractice:
        block(kShot, 4, kShotRow, &PauseMenu::myShotValueMinus, &PauseMenu::myShotValuePlus);
        break;
    case Layout::BombStyle2:
        block(kBombPos, 4, kBombPosRow, &PauseMenu::bombPosValueMinus, &PauseMenu::bombPosValuePlus);
        block(kBombOpa, 6, kBombOpaRow, &PauseMenu::bombOpaValueMinus, &PauseMenu::bombOpaValuePlus);
        break;
    case Layout::BombStyle1:
        block(kDoubleTap, 4, kDoubleTapRow, &PauseMenu::tapValueMinus, &PauseMenu::tapValuePlus);
        break;
    case Layout::BombStyle3: break;
    }

    addTextButton(this, kBackToGame.in(lang), 20, screenPoint(0.5f, rowPosY[8]), 1, -1,
                  [this](eng::MenuItem* s) { gameBackCallback(s); });
    // The functions that answer No also put up the two buttons for the first time.
    confirmGameStartNoFunc();
    confirmBackToMenuNoFunc();
    return true;
}

void PauseMenu::addArrowPair(float row, eng::MenuItem::Callback minus, eng::MenuItem::Callback plus)
{
    auto left = makeArrowItem(pictureFile(Picture::MenuArrow), screenPoint(0.2f, row), -90, std::move(minus));
    auto right = makeArrowItem(pictureFile(Picture::MenuArrow), screenPoint(0.8f, row), 90, std::move(plus));
    addChild(makeMenuAtOrigin({left.get(), right.get()}), 0);
}

void PauseMenu::addSlider(float row, const char* caption, float volume,
                          void (PauseMenu::*listener)(eng::Slider*, eng::SliderEventType))
{
    addCaption(this, caption, 18, 0.1f, row);
    auto slider = eng::Slider::create(pictureFile(Picture::SliderTrack), pictureFile(Picture::SliderProgress),
                                      pictureFile(Picture::SliderThumb), pictureFile(Picture::SliderThumb));
    if (!slider) return;
    slider->setAnchorPoint({1, 0.5f});
    slider->setPosition(screenPoint(0.95f, row));
    // The volume is a fraction and the slider counts whole percent, cut off rather than rounded:
    // 0.5 gives 50 and 0.755 gives 75.
    slider->setPercent(static_cast<int>(volume * 100));
    // Attached after setPercent(), so placing the thumb does not reach the listener and write the
    // volume back to the store.
    slider->addEventListener([this, listener](eng::Slider* s, eng::SliderEventType t) { (this->*listener)(s, t); });
    addChild(slider, 0);
}

// --- sliders ---------------------------------------------------------------

void PauseMenu::sliderConfBGM(eng::Slider* slider, eng::SliderEventType type)
{
    if (type != eng::SliderEventType::ValueChanged || !slider || sceneChangeFlg != 0) return;
    const int p = slider->getPercent();
    // Applied at once to the playing music, so the change is heard while dragging: 35 percent
    // becomes 0.35. The store gets the whole percent.
    eng::AudioEngine::current().setVolume(bgmAudioId, static_cast<float>(p) * 0.01f);
    writeVolumePercent(Setting::BgmVolume, p);
}

void PauseMenu::sliderConfSE(eng::Slider* slider, eng::SliderEventType type)
{
    if (type != eng::SliderEventType::ValueChanged || !slider || sceneChangeFlg != 0) return;
    const int p = slider->getPercent();
    // Kept in the member because playSe() is given this value on the next press; no playing sound
    // is adjusted here.
    seVolume = static_cast<float>(p) * 0.01f;
    writeVolumePercent(Setting::SeVolume, p);
}

// --- value arrows ------------------------------------------------------------

void PauseMenu::showSlideValue(int v)
{
    const SlideDigits digits = slideDigits(v);
    const std::string texts[3] = {digits.whole, digits.point, digits.tenth};
    const float xs[3] = {0.47f, 0.5f, 0.53f};
    for (int i = 0; i < 3; ++i) {
        auto label = makeSystemLabel(texts[i], 20);
        label->setPosition(screenPoint(xs[i], rowPosY[3]));
        // Gives the three parts tags 1, 2 and 3, the same ones stepSlideValue() removes. A fourth
        // part would have to be added to both loops.
        addChild(label, 2, i + 1);
    }
}

// Adds a label without removing an earlier one, so a caller that changes a value must first remove
// the child with row.tag, as stepValue() does.
void PauseMenu::showValue(const ValueRow& row, int v, int textLang)
{
    const std::string text = row.number ? std::to_string(v) : settingValueText(row.setting, v, textLang);
    auto label = makeSystemLabel(text, row.fontSize);
    label->setPosition(screenPoint(0.5f, rowPosY[row.rowIndex]));
    addChild(label, 2, row.tag);
}

void PauseMenu::stepValue(const ValueRow& row, bool plus)
{
    // After "Do All Over Again" the play scene is already the new game's.
    if (sceneChangeFlg != 0) return;
    playSe(kSeSelect, seVolume);
    const int lang = screenTextLang();
    removeChildByTag(row.tag);
    // The menu keeps no copy of the value: it is read from the store on each press and written
    // back below, so the next press starts from the last result.
    const int v = readSetting(row.setting);
    const int next = plus ? stepSettingUp(row.setting, v) : stepSettingDown(row.setting, v);
    showValue(row, next, lang);
    writeSetting(row.setting, next);
    row.tell(GameLayer::getGameLayer(), next);
}

void PauseMenu::stepSlideValue(int delta)
{
    if (sceneChangeFlg != 0) return;
    playSe(kSeSelect, seVolume);
    for (int tag = 1; tag <= 3; ++tag) removeChildByTag(tag);
    GameLayer* game = GameLayer::getGameLayer();
    // Steps from the running game's value and falls back to the store if there is no game. The
    // result goes to both.
    const int v = game ? game->getSlideValue() : readSetting(Setting::Slide);
    // At the upper end a further plus gives kSlideMax again: the sound plays and the same digits
    // are drawn anew.
    const int next = std::clamp(v + delta, kSlideMin, kSlideMax);
    showSlideValue(next);
    writeSetting(Setting::Slide, next);
    if (game) game->setSlideValue(next);
}

void PauseMenu::slideValueMinus(eng::MenuItem*) { stepSlideValue(-1); }
void PauseMenu::slideValuePlus(eng::MenuItem*) { stepSlideValue(+1); }
void PauseMenu::myShotValueMinus(eng::MenuItem*) { stepValue(kShotRow, false); }
void PauseMenu::myShotValuePlus(eng::MenuItem*) { stepValue(kShotRow, true); }
void PauseMenu::tapValueMinus(eng::MenuItem*) { stepValue(kDoubleTapRow, false); }
void PauseMenu::tapValuePlus(eng::MenuItem*) { stepValue(kDoubleTapRow, true); }
void PauseMenu::bombPosValueMinus(eng::MenuItem*) { stepValue(kBombPosRow, false); }
void PauseMenu::bombPosValuePlus(eng::MenuItem*) { stepValue(kBombPosRow, true); }
void PauseMenu::bombOpaValueMinus(eng::MenuItem*) { stepValue(kBombOpaRow, false); }
void PauseMenu::bombOpaValuePlus(eng::MenuItem*) { stepValue(kBombOpaRow, true); }

// --- the three buttons ----------------------------------------------------------

void PauseMenu::gameBackCallback(eng::MenuItem*)
{
    // Popping uncovers the play scene beneath. A second pop would take that scene away too, so
    // this runs just when takeLeave() grants it.
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeDecide, seVolume);
        eng::Director::shared().popScene();
    }
}

void PauseMenu::confirmGameStart(eng::MenuItem*)
{
    const int lang = screenTextLang();
    // Turns the quit row back into its button first, so that the two questions are not open
    // together.
    confirmBackToMenuNoFunc();
    playDecideFullGain();
    // The No handler comes before the Yes handler. Both have the same form, so swapping them would
    // compile and restart the game on No.
    showConfirmQuestion(this, {kRestartBase, rowPosY[9]}, lang,
                        [this](eng::MenuItem* s) { confirmGameStartNo(s); },
                        [this](eng::MenuItem* s) { confirmGameStartYes(s); });
}

void PauseMenu::confirmBackToMenu(eng::MenuItem*)
{
    const int lang = screenTextLang();
    confirmGameStartNoFunc();
    playDecideFullGain();
    showConfirmQuestion(this, {kBackBase, rowPosY[10]}, lang,
                        [this](eng::MenuItem* s) { confirmBackToMenuNo(s); },
                        [this](eng::MenuItem* s) { confirmBackToMenuYes(s); });
}

void PauseMenu::confirmGameStartNo(eng::MenuItem*) { confirmGameStartNoFunc(); }
void PauseMenu::confirmBackToMenuNo(eng::MenuItem*) { confirmBackToMenuNoFunc(); }

// Runs in init(), on a No, and when the quit question opens, so it has to work whether or not the
// restart question is showing.
void PauseMenu::confirmGameStartNoFunc()
{
    showConfirmButton(this, {kRestartBase, rowPosY[9]}, kTextDoAllOverAgain.in(screenTextLang()),
                      [this](eng::MenuItem* s) { confirmGameStart(s); });
}

void PauseMenu::confirmBackToMenuNoFunc()
{
    showConfirmButton(this, {kBackBase, rowPosY[10]}, kTextBackToMenu.in(screenTextLang()),
                      [this](eng::MenuItem* s) { confirmBackToMenu(s); });
}

void PauseMenu::confirmGameStartYes(eng::MenuItem*)
{
    if (!takeLeave(sceneChangeFlg)) return;
    // Spell practice keeps its track playing through the restart.
    if (readStoreInt("SpellPracticeFlg", 0) == 0) eng::AudioEngine::current().stopAll();
    // Played after stopAll(), which would otherwise cut the sound off.
    playSe(kSeDecide, seVolume);
    saveGameData();
    // The paused play scene still lies beneath this one; a plain replacement of the top scene
    // would leave it on the stack.
    changeSceneDiscardingStack(GameLayer::scene());
}

void PauseMenu::confirmBackToMenuYes(eng::MenuItem*)
{
    if (!takeLeave(sceneChangeFlg)) return;
    GameLayer* game = GameLayer::getGameLayer();
    // A running game whose getBackGroundMusic() is 0 leaves the audio playing. With no game to
    // ask, the audio is stopped.
    if (!game || game->getBackGroundMusic() != 0) eng::AudioEngine::current().stopAll();
    playSe(kSeDecide, seVolume);
    clearSpecialMode();
    writeStoreInt("BGMTitle", 0);
    const bool enteredByPractice = readStoreInt("SpellPracticeFlg", 0) == 1 || readStoreInt("BossPracticeFlg", 0) == 1;
    // A practice flag keeps the run out of the records even if BossRushFlg is 1.
    if (!enteredByPractice && readStoreInt("BossRushFlg", 0) == 1) {
        const eng::KeyValueStore::Batch batch;  // the quit run's records, all or none
        // Mode 12 and mode 11 have separate rankings, and another mode enters neither. The two
        // calls after this test the mode again themselves.
        if (bossRushMode == 12) {
            saveBossRushInfTotalHighScore();
            saveBossRushInfTotalHighGetCount();
        } else if (bossRushMode == 11) {
            saveBossRushAllTotalHighScore();
            saveBossRushAllTotalHighGetCount();
        }
        saveBossRushHighScore(score);
        saveBossRushGetCount();
    }
    changeSceneDiscardingStack(sceneRunWasChosenOn());
}

// --- records -------------------------------------------------------------------

void PauseMenu::saveGameData() { saveRunTotals(); }

// Saves without leaving the menu, so the player can go on playing or press it again, which writes
// the record anew for the same level.
void PauseMenu::saveBossRushRetryData(eng::MenuItem*)
{
    if (sceneChangeFlg != 0) return;
    playSe(kSeDecide, seVolume);
    GameLayer* game = GameLayer::getGameLayer();
    const GameData* data = GameData::getInstance();
    BossRushResumeRecord r;
    // Score, captures, hits and bombs as the current boss began, like its
    // grazes, lives and bombs left: the resumed run fights that boss afresh.
    const bool kept = game && game->getBossStartValues().kept;
    r.score = kept ? game->getBossStartValues().score : data->getScore();
    r.chara = selectChara;
    // The current boss is not beaten yet, so it is not counted: a table number of 5 is saved as 4.
    r.clearBoss = data->getBossRushTableNum() - 1;
    r.challengeStage = game ? game->getSelectStageNum() : 11;
    r.challengeBoss = game ? game->getSelectBossNum() : 11;
    r.spell = kept ? game->getBossStartValues().spellGetCount : data->getSpellGetCount();
    r.graze = data->getGrazeCount();
    // Reads as three steps: the count from the boss's start if it was kept, else the running
    // game's count, else 0 without a game.
    r.hit = kept ? game->getBossStartValues().hits : game ? game->getMyShipHitCnt() : 0;
    r.bomb = kept ? game->getBossStartValues().bombs : game ? game->getMyBombUsedCnt() : 0;
    r.remainLife = data->getRemainLifeCount();
    r.remainBomb = data->getRemainBombCount();
    writeBossRushResumeRecord(selectLevel, r);
}

void PauseMenu::saveBossRushAllTotalHighScore() { enterBossRushRanking(kRankingAllScore, selectLevel, score, selectChara); }

void PauseMenu::saveBossRushAllTotalHighGetCount()
{
    enterBossRushRanking(kRankingAllGetCount, selectLevel, GameData::getInstance()->getSpellGetCount(), selectChara);
}

void PauseMenu::saveBossRushInfTotalHighScore() { enterBossRushRanking(kRankingInfScore, selectLevel, score, selectChara); }

void PauseMenu::saveBossRushInfTotalHighGetCount()
{
    // Mode 12 ranks the count copied in init(), whereas the mode 11 counterpart asks GameData for
    // the captured spells at the time of quitting.
    enterBossRushRanking(kRankingInfGetCount, selectLevel, bossRushInfScoreCount, selectChara);
}

void PauseMenu::saveBossRushHighScore(int value)
{
    if (bossRushMode == 11) raiseBossRushBest("BossRushAllEachHighScore", selectLevel, selectChara, value);
    if (bossRushMode == 12) raiseBossRushBest("BossRushInfEachHighScore", selectLevel, selectChara, value);
}

// Uses the same two counts as the rankings, but files them under level and character.
void PauseMenu::saveBossRushGetCount()
{
    if (bossRushMode == 11) {
        raiseBossRushBest("BossRushAllEachHighGetCount", selectLevel, selectChara,
                          GameData::getInstance()->getSpellGetCount());
    }
    if (bossRushMode == 12) raiseBossRushBest("BossRushInfEachHighGetCount", selectLevel, selectChara, bossRushInfScoreCount);
}
