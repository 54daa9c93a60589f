/*
 * Shows the figures of a run that can still go on and lets the player resume it, restart it or
 * leave it. Resuming pops this scene, so the play scene beneath carries on; the other two ways add
 * the run's totals to the records and then replace the whole stack. Those two open a question in
 * their own row, and opening one closes the other, so at most one question is open. The three
 * exits share sceneChangeFlg, and the first to take it wins.
 */
#include "screens/retry_menu.h"

#include "app/game_data.h"
#include "catalogue/text_lang.h"
#include "engine/director/director.h"
#include "engine/platform/simple_audio.h"
#include "play/game_layer.h"
#include "play/play_files.h"
#include "screens/result_common.h"
#include "screens/stage_select.h"

namespace {

// The five information rows' captions and, where a language shrinks one, its size.
struct InfoCaption {
    LangText text;
    // Only these two languages have a size of their own; init uses 16 for the others.
    float russianSize, spanishSize;
};
const InfoCaption kCaptions[5] = {
    {{"スコア:", "Score:", "得分:", "Счет:", "Puntaje:"}, 16, 16},
    {{"ハイスコア:", "High Score:", "最高得分:", "Высокий Балл:", "Mayor Puntaje:"}, 16, 16},
    {{"難易度:", "Game Level:", "难易度:", "Уровень игры:", "Nivel:"}, 16, 16},
    {{"使用キャラ:", "Select Chara:", "使用自机:", "Выберите Персонажа:", "Seleccionar Personaje:"}, 13, 13},
    {{"残りコンティニュー回数:", "Remaining Continue:", "剩余延续时间:", "Оставшиеся Продолжить:",
      "Cantidad de Créditos Restantes:"},
     16, 13},
};
const LangText kContinue = {"コンティニューする", "Continue", "继续", "Продолжить", "Continuar"};
// The restart button as its restorer brings it back: Chinese words it anew.
const LangText kRestoredRestart = {"最初からやり直す", "Do All Over Again", "我们重新开始吧", "Сделать все заново",
                                   "Reintentar desde el inicio"};

// The bases give the rows tags 101 to 104 and 201 to 204, so clearing one row cannot touch the
// other.
constexpr int kRestartBase = 100;
constexpr int kBackBase = 200;

// "0" where there is nothing to show.
std::string orZero(const std::string& text) { return text.empty() ? "0" : text; }

}  // namespace

eng::RefPtr<eng::Scene> RetryMenu::scene() { return makeScreenScene<RetryMenu>(); }

bool RetryMenu::init()
{
    const int level = readStoreInt("SelectLevel", 11);
    const int stage = readStoreInt("SelectStage", 11);
    const int chara = readStoreInt("SelectChara", 11);
    const int lang = screenTextLang();
    seVolume = readSettingVolume(Setting::SeVolume);
    sceneChangeFlg = 0;
    // May be null; the row of remaining continues then shows 0.
    GameLayer* game = GameLayer::getGameLayer();

    addSprite(this, playfiles::pictureFile(playfiles::Picture::MenuBackdrop), screenPoint(0.5f, 0.5f), -20);
    addControlArea(this, -5);
    const char* header = playfiles::pictureFile(playfiles::Picture::ContinueHeader);
    addResultHeader(this, header, playfiles::russianPicture(header), lang, screenPoint(0.5f, 0.9f), 1, -5);
    addMenuParticles(this, screenPoint(0.5f, 0.5f), -5);

    // The order has to match kCaptions and the first five entries of rowPosY, since one index runs
    // through the three arrays.
    const std::string values[5] = {
        std::to_string(GameData::getInstance()->getScore()),
        std::to_string(readStoreInt(makeRecordKey("GameHighScore", {level, stage, chara, 11}), 0)),
        orZero(levelNameText(level)),
        orZero(charaLabelText(chara, lang)),
        std::to_string(game ? game->getGameRetryCount() : 0),
    };
    for (int i = 0; i < 5; ++i) {
        const InfoCaption& c = kCaptions[i];
        // Only the caption gets this size; addResultRow sets the value at 16. The last caption,
        // for example, is 16 in Russian and 13 in Spanish.
        const float size = lang == kTextLangRussian ? c.russianSize : lang == kTextLangSpanish ? c.spanishSize : 16;
        addResultRow(this, rowPosY[i], c.text.in(lang), values[i], size);
    }

    // Tag -1 will do here, as this button is never swapped for a question.
    addTextButton(this, kContinue.in(lang), 20, screenPoint(0.5f, rowPosY[5]), 1, -1,
                  [this](eng::MenuItem* s) { gameBackCallback(s); });
    showConfirmButton(this, {kRestartBase, rowPosY[6]}, kTextDoAllOverAgain.in(lang),
                      [this](eng::MenuItem* s) { confirmGameStart(s); });
    // The second row starts through the same function that later closes its question, so the
    // button is made in one place.
    confirmBackToMenuNoFunc();
    return true;
}

void RetryMenu::gameBackCallback(eng::MenuItem*)
{
    // Without the guard a quick second tap would pop another scene, the play scene itself.
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeDecide, seVolume);
        eng::Director::shared().popScene();
    }
}

void RetryMenu::confirmGameStart(eng::MenuItem*)
{
    const int lang = screenTextLang();
    // Puts the other row back to its button before this one opens its question.
    confirmBackToMenuNoFunc();
    playDecideFullGain();
    showConfirmQuestion(this, {kRestartBase, rowPosY[6]}, lang, [this](eng::MenuItem* s) { confirmGameStartNo(s); },
                        [this](eng::MenuItem* s) { confirmGameStartYes(s); });
}

void RetryMenu::confirmBackToMenu(eng::MenuItem*)
{
    const int lang = screenTextLang();
    // The mirror of confirmGameStart: here the restart row is closed first.
    confirmGameStartNoFunc();
    playDecideFullGain();
    showConfirmQuestion(this, {kBackBase, rowPosY[7]}, lang, [this](eng::MenuItem* s) { confirmBackToMenuNo(s); },
                        [this](eng::MenuItem* s) { confirmBackToMenuYes(s); });
}

// The work is in functions without a sender, so that init and the other row's opener can call them
// as well.
void RetryMenu::confirmGameStartNo(eng::MenuItem*) { confirmGameStartNoFunc(); }
void RetryMenu::confirmBackToMenuNo(eng::MenuItem*) { confirmBackToMenuNoFunc(); }

void RetryMenu::confirmGameStartNoFunc()
{
    showConfirmButton(this, {kRestartBase, rowPosY[6]}, kRestoredRestart.in(screenTextLang()),
                      [this](eng::MenuItem* s) { confirmGameStart(s); });
}

void RetryMenu::confirmBackToMenuNoFunc()
{
    showConfirmButton(this, {kBackBase, rowPosY[7]}, kTextBackToMenu.in(screenTextLang()),
                      [this](eng::MenuItem* s) { confirmBackToMenu(s); });
}

void RetryMenu::confirmGameStartYes(eng::MenuItem*)
{
    // The leave is taken before anything is saved, so a second tap cannot add the same run to the
    // totals again.
    if (!takeLeave(sceneChangeFlg)) return;
    playDecideFullGain();
    // The game music plays through the audio engine and goes on until the
    // new game starts its own; only the simple player's music stops here.
    if (readStoreInt("SpellPracticeFlg", 0) == 0) eng::SimpleAudio::shared().stopBackgroundMusic();
    // Comes before the new play scene is created, so the counts are read while they still belong
    // to the lost run.
    saveGameData();
    changeSceneDiscardingStack(GameLayer::scene());
}

void RetryMenu::confirmBackToMenuYes(eng::MenuItem*)
{
    if (!takeLeave(sceneChangeFlg)) return;
    playSe(kSeDecide, seVolume);
    // startMenuBgm does nothing while this value is nonzero; 0 makes it start the menu music
    // again.
    writeStoreInt("BGMTitle", 0);
    saveGameData();
    changeSceneDiscardingStack(StageSelect::scene());
}

void RetryMenu::saveGameData() { saveRunTotals(); }
