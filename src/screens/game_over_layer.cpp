/*
 * Ends a lost run: init() saves the run's totals, then shows four result rows and three buttons.
 * highScoreKey() turns the stored mode flags and selection into the key of the best score to show,
 * and an empty key stands for no such record. The buttons restart the game, return to the screen
 * the run was chosen on, or go to the title. Each first asks takeLeave with the shared
 * sceneChangeFlg, so a refused tap does nothing.
 */
#include "screens/game_over_layer.h"

#include "app/game_data.h"
#include "catalogue/text_lang.h"
#include "engine/platform/audio_engine.h"
#include "play/game_layer.h"
#include "screens/result_common.h"
#include "screens/title_layer.h"

namespace {

// Paired by index with the values array in init(), so both must keep the same order. Index 3, the
// character, is also the row that gets a smaller size in some languages.
const LangText kCaptions[4] = {
    {"スコア:", "Score:", "得分:", "Очки:", "Puntaje:"},
    {"ハイスコア:", "High Score:", "最高得分:", "Высокий Балл:", "Mayor Puntaje:"},
    {"難易度:", "Game Level:", "难度:", "Уровень игры:", "Nivel:"},
    {"使用キャラ:", "Select Chara:", "使用自机:", "Выберите Персонажа:", "Seleccionar Personaje:"},
};

std::string orZero(const std::string& text) { return text.empty() ? "0" : text; }

}  // namespace

eng::RefPtr<eng::Scene> GameOverLayer::scene() { return makeScreenScene<GameOverLayer>(); }

// The flags are tested from the narrowest mode to the widest and the first match wins: with both
// practice flags set, the spell key is used. Spell keys carry boss and phase, boss keys the boss
// alone, and boss-rush keys drop the stage.
std::string GameOverLayer::highScoreKey()
{
    const int level = readStoreInt("SelectLevel", 11);
    const int stage = readStoreInt("SelectStage", 11);
    const int chara = readStoreInt("SelectChara", 11);
    if (readStoreInt("SpellPracticeFlg", 0) != 0) {
        return makeRecordKey("SpellHighScore",
                             {level, stage, chara, readStoreInt("SelectBoss", 11), readStoreInt("SelectPhase", 11)});
    }
    if (readStoreInt("BossPracticeFlg", 0) != 0) {
        return makeRecordKey("BossHighScore", {level, stage, chara, readStoreInt("SelectBoss", 11)});
    }
    // The final 11 is a fixed part of the main-game key, not a value read from the selection.
    if (readStoreInt("BossRushFlg", 0) == 0) return makeRecordKey("GameHighScore", {level, stage, chara, 11});
    // A boss rush shows the character's best of the mode.
    const int mode = readStoreInt("BossRushMode", 11);
    if (mode == 11) return makeRecordKey("BossRushAllEachHighScore", {level, chara});
    if (mode == 12) return makeRecordKey("BossRushInfEachHighScore", {level, chara});
    // A boss-rush mode other than 11 or 12 has no key; init() checks for this and shows 0 rather
    // than reading the store with an empty key.
    return {};
}

// The order matters: the totals are saved before the best score is read, so the high-score row
// shows the store as saveGameData leaves it.
bool GameOverLayer::init()
{
    sceneChangeFlg = 0;
    const int level = readStoreInt("SelectLevel", 11);
    const int chara = readStoreInt("SelectChara", 11);
    const int lang = screenTextLang();
    seVolume = readSettingVolume(Setting::SeVolume);
    if (readStoreInt("CheatFlg", 0) > 0) writeStoreInt("CheatFlg", 0);
    saveGameData();

    addSprite(this, "bg_menu.png", screenPoint(0.5f, 0.5f), -20);
    addControlArea(this, 0);
    addResultHeader(this, "bar_game_over.png", "bar_game_over_rs.png", lang, screenPoint(0.5f, 0.9f), 1.2f, 0);
    addMenuParticles(this, screenPoint(0.5f, 0.5f));

    const std::string key = highScoreKey();
    const std::string values[4] = {
        std::to_string(GameData::getInstance()->getScore()),
        std::to_string(key.empty() ? 0 : readStoreInt(key, 0)),
        orZero(levelNameText(level)),
        orZero(charaLabelText(chara, lang)),
    };
    for (int i = 0; i < 4; ++i) {
        // Only the character row shrinks, to 14 points, and only in Russian and Spanish.
        const bool smallChara = i == 3 && (lang == kTextLangRussian || lang == kTextLangSpanish);
        addResultRow(this, rowPosY[i], kCaptions[i].in(lang), values[i], smallChara ? 14 : 16);
    }

    // rowPosY holds the four result rows in entries 0 to 3 and the three buttons in entries 4 to
    // 6.
    addTextButton(this, kTextDoAllOverAgain.in(lang), 20, screenPoint(0.5f, rowPosY[4]), 0, -1,
                  [this](eng::MenuItem* s) { gameStartCallback(s); });
    addTextButton(this, kTextBackToMenu.in(lang), 20, screenPoint(0.5f, rowPosY[5]), 0, -1,
                  [this](eng::MenuItem* s) { backToMenu(s); });
    addTextButton(this, kTextBackToTitle.in(lang), 20, screenPoint(0.5f, rowPosY[6]), 0, -1,
                  [this](eng::MenuItem* s) { backToTitle(s); });
    return true;
}

void GameOverLayer::saveGameData() { saveRunTotals(); }

// Starts the game scene again without touching any of the stored selection or mode flags, so they
// are the same as for the run just lost.
void GameOverLayer::gameStartCallback(eng::MenuItem*)
{
    if (!takeLeave(sceneChangeFlg)) return;
    // Spell practice keeps its track playing into the new game.
    if (readStoreInt("SpellPracticeFlg", 0) == 0) eng::AudioEngine::current().stopAll();
    playSe(kSeDecide, seVolume);
    changeScene(GameLayer::scene());
}

// Works like the restart, except that the music is stopped in every mode before the decide sound
// is played.
void GameOverLayer::backToMenu(eng::MenuItem*)
{
    if (!takeLeave(sceneChangeFlg)) return;
    eng::AudioEngine::current().stopAll();  // the play scene's music is always the audio engine's
    playSe(kSeDecide, seVolume);
    writeStoreInt("BGMTitle", 0);
    changeScene(sceneRunWasChosenOn());
}

void GameOverLayer::backToTitle(eng::MenuItem*)
{
    if (!takeLeave(sceneChangeFlg)) return;
    playSe(kSeDecide, seVolume);
    writeStoreInt("BGMTitle", 0);
    changeScene(TitleLayer::scene());
}
