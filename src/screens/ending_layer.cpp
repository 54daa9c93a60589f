/*
 * Builds the results shown after a cleared run and handles the two ways out. init() reads the
 * stored selection and the run's figures from GameData, lays them out row by row and adds the two
 * buttons. A boss-rush flag read at the start picks the captions, the high-score key, the spell
 * total and the grading scale, and decides whether records are saved. Both buttons end in leave(),
 * which lets a tap through only when takeLeave accepts it. The rows share rowPosY, whose last two
 * entries place the buttons.
 */
#include "screens/ending_layer.h"

#include "app/game_data.h"
#include "catalogue/text_lang.h"
#include "engine/platform/audio_engine.h"
#include "screens/clear_rank.h"
#include "screens/result_common.h"
#include "screens/title_layer.h"

namespace {

// Captions of the ten rows; where the two layouts word a row differently
// the boss-rush form follows.
const LangText kScoreMain = {"スコア:", "Score:", "得分:", "Счет:", "Puntaje"};
const LangText kScoreRush = {"スコア:", "Score:", "得分:", "Очки:", "Puntaje:"};
const LangText kHighScore = {"ハイスコア:", "High Score:", "最高得分:", "Высокий Балл:", "Mayor Puntaje:"};
const LangText kStage = {"ステージ:", "Stage:", "通关:", "Стадию:", "Etapas:"};
const LangText kMode = {"モード:", "Mode:", "模式:", "Режим:", "Modo:"};
const LangText kLevelMain = {"難易度:", "Game Level:", "游戏难度:", "Уровень игры:", "Nivel:"};
const LangText kLevelRush = {"難易度:", "Game Level:", "游戏难度:", "Уровень игры", "Nivel"};
const LangText kChara = {"使用キャラ:", "Select Chara:", "使用自机:", "Выберите Персонажа:", "Seleccionar Personaje:"};
const LangText kSpell = {"スペルカード取得数:", "Get Spell Count:", "符卡取得数:", "Получить Количество бомб:",
                         "Recuento de Spellcards Vencidas:"};
const LangText kGraze = {"グレイズ:", "Graze Count:", "擦弹数:", "Количество грёз:", "Recuento de Roces:"};
const LangText kHit = {"被弾数:", "Hit Count:", "被弹次数:", "Количество попаданий:", "Recuento de Choques:"};
const LangText kBomb = {"ボム使用数:", "Bomb Count:", "Bomb使用次数:", "Количество бомб:", "Recuento de Bombas:"};
const LangText kRank = {"クリアランク:", "Clear Rank:", "通关等级:", "Ранг Прохождения:", "Calificación:"};
const LangText kModeText = {"ボスラッシュ オール", "Boss Rush All", "Boss Rush 全关卡", "Пробег по всем боссам",
                            "Boss Rush Completo"};
const LangText kEndingBackToMenu = {"メニューに戻る", "Back To Menu", "返回菜单", "вернуться в меню", "Volver al Menú"};
const LangText kEndingBackToTitle = {"タイトルに戻る", "Back To Title", "返回标题", "вернуться к названию",
                                     "Volver al Título"};

// Indexed by stored level minus 11, so the order must stay Easy, Normal, Hard, Lunatic: level 13
// gives index 2, Hard.
const LangText kLevelNames[4] = {
    {"Easy", "Easy", "Easy", "Легко", "Fácil"},
    {"Normal", "Normal", "Normal", "Нормально", "Normal"},
    {"Hard", "Hard", "Hard", "Сложно", "Difícil"},
    {"Lunatic", "Lunatic", "Lunatic", "Лунатик", "Lunático"},
};

// The clear rank's caption and text colours by difficulty (white otherwise).
struct RankColours {
    eng::Color3B caption, rank;
};
// Maps the stored level 11..14 to its pair of colours. Only level 12 uses two different shades, a
// pure blue caption with a lighter blue rank text; a level outside the range falls back to white
// instead of failing.
RankColours rankColoursOf(int level)
{
    switch (level) {
    case 11: return {{0, 255, 0}, {0, 255, 0}};
    case 12: return {{0, 0, 255}, {0, 102, 255}};
    case 13: return {{255, 0, 0}, {255, 0, 0}};
    case 14: return {{255, 0, 255}, {255, 0, 255}};
    default: return {{255, 255, 255}, {255, 255, 255}};
    }
}

// Shown after the slash in the spell row of a boss rush. It is for display only: gradeClear is
// passed getSpellTotalCount() in both modes.
constexpr int kBossRushSpellCards = 74;

// Keeps a row from standing blank when a lookup yields no text, as with a level outside 11..14.
std::string orZero(const std::string& text) { return text.empty() ? "0" : text; }

// Places a 16-point text by fractions of the screen. anchorX picks which part of the text sits on
// fx: 1 pins the right edge, so longer numbers grow to the left, and 0.5 centres it.
eng::Node* addValue(eng::Node* parent, const std::string& text, float anchorX, float fx, float fy,
                    eng::Color3B colour = eng::Color3B(255, 255, 255))
{
    auto label = makeSystemLabel(text, 16, colour);
    label->setAnchorPoint({anchorX, 0.5f});
    label->setPosition(screenPoint(fx, fy));
    parent->addChild(label);
    return label.get();
}

}  // namespace

eng::RefPtr<eng::Scene> EndingLayer::scene() { return makeScreenScene<EndingLayer>(); }

// Reads the stored selection once into locals, so that every row, the grading and the record keys
// work from the same values. seVolume has to be set here because leave() uses it later for the
// decide sound.
bool EndingLayer::init()
{
    sceneChangeFlg = 0;
    const int level = readStoreInt("SelectLevel", 11);
    const int stage = readStoreInt("SelectStage", 11);
    const int chara = readStoreInt("SelectChara", 11);
    const bool rush = readStoreInt("BossRushFlg", 0) != 0;
    const int rushMode = readStoreInt("BossRushMode", 11);
    const int lang = screenTextLang();
    const bool ru = lang == kTextLangRussian, es = lang == kTextLangSpanish;
    seVolume = readSettingVolume(Setting::SeVolume);
    clearSpecialMode();

    addSprite(this, "bg_menu.png", screenPoint(0.5f, 0.5f), -20);
    addControlArea(this, 0);
    addResultHeader(this, "bar_stage_clear.png", "bar_stage_clear_rs.png", lang, {160, 440}, 1.2f, 0);
    addMenuParticles(this, screenPoint(0.5f, 0.5f));

    // The saved run of an "All Mode" boss rush ends with the rush.
    if (rush && rushMode == 11) writeStoreInt(makeRecordKey("BossRushAllRetryDataSetFlg", {level}), 0);

    const GameData* data = GameData::getInstance();
    // Each mode has its own key and its own starting value for when nothing is stored yet. The
    // read happens before saveEndingRecords below, so the row shows the value as it stood when the
    // screen opened.
    const int highScore = rush ? readStoreInt(makeRecordKey("BossRushAllTotalHighScore", {level, 11}), 100000000)
                               : readStoreInt(makeRecordKey("GameHighScore", {level, stage, chara, 11}), 20000000);
    // The range check guards the table index: 11 becomes 0 and 14 becomes 3, while any other level
    // gives an empty name that orZero turns into "0".
    const std::string levelName = level >= 11 && level <= 14 ? kLevelNames[level - 11].in(lang) : "";
    const std::string mark = stageMark(stage);

    // Rows take rowPosY entries from the top down, so a row moved here needs its index changed
    // with it.
    addResultRow(this, rowPosY[0], (rush ? kScoreRush : kScoreMain).in(lang), std::to_string(data->getScore()));
    addResultRow(this, rowPosY[1], kHighScore.in(lang), std::to_string(highScore));
    // This row changes its meaning with the mode: a boss rush shows the fixed mode text, a main
    // game the mark of the stage, or "0" if the mark is empty.
    addResultRow(this, rowPosY[2], (rush ? kMode : kStage).in(lang), rush ? kModeText.in(lang) : orZero(mark));
    addResultRow(this, rowPosY[3], (rush ? kLevelRush : kLevelMain).in(lang), orZero(levelName));
    // Russian and Spanish character names are set at 13 points instead of 16.
    addResultRow(this, rowPosY[4], kChara.in(lang), orZero(charaLabelText(chara, lang)), ru || es ? 13 : 16);

    // The spell caption shares its line with two numbers and a slash, so its size depends on the
    // language: Russian gets 12 in a boss rush and 14 otherwise, Spanish 11, the rest 16.
    const float spellSize = ru ? (rush ? 12 : 14) : es ? 11 : 16;
    addCaption(this, kSpell.in(lang), spellSize, 0.1f, rowPosY[5]);
    // The count ends at 0.81, the slash is centred on 0.82 and the total ends at 0.9, so the slash
    // stays in place however many digits the count has.
    addValue(this, std::to_string(data->getSpellGetCount()), 1, 0.81f, rowPosY[5]);
    addValue(this, "/", 0.5f, 0.82f, rowPosY[5]);
    addValue(this, std::to_string(rush ? kBossRushSpellCards : data->getSpellTotalCount()), 1, 0.9f, rowPosY[5]);

    addResultRow(this, rowPosY[6], kGraze.in(lang), std::to_string(data->getGrazeCount()));
    addResultRow(this, rowPosY[7], kHit.in(lang), std::to_string(data->getHitCount()));
    addResultRow(this, rowPosY[8], kBomb.in(lang), std::to_string(data->getBombCount()));

    const RankColours colours = rankColoursOf(level);
    addCaption(this, kRank.in(lang), 16, 0.1f, rowPosY[9], 0, -1, colours.caption);
    // Graded from spells, hits and bombs on the scale of the mode. The result is needed twice, by
    // the record saving and by the rank text, so it is worked out before both.
    const ClearRank rank = gradeClear(rush ? ClearScale::BossRush : ClearScale::MainGame, data->getSpellGetCount(),
                                      data->getSpellTotalCount(), data->getHitCount(), data->getBombCount());
    // Main-game clears alone are saved here; for a boss rush this method writes no record, only
    // the retry flag above.
    if (!rush) saveEndingRecords(level, stage, chara, rank, data->getGrazeCount());
    addValue(this, clearRankText(rank.sum()), 1, 0.9f, rowPosY[9], colours.rank);

    addTextButton(this, kEndingBackToMenu.in(lang), 20, screenPoint(0.5f, rowPosY[10]), 0, -1,
                  [this](eng::MenuItem* s) { backToMenu(s); });
    addTextButton(this, kEndingBackToTitle.in(lang), 20, screenPoint(0.5f, rowPosY[11]), 0, -1,
                  [this](eng::MenuItem* s) { backToTitle(s); });
    return true;
}

// Shared exit of both buttons. It takes a function rather than a finished scene, so the next scene
// is built only once takeLeave has accepted the tap; a refused tap makes no sound and writes
// nothing to the store. The music is stopped before the decide sound starts, so that the stop
// cannot cut that sound off.
void EndingLayer::leave(eng::RefPtr<eng::Scene> (*next)())
{
    if (!takeLeave(sceneChangeFlg)) return;
    eng::AudioEngine::current().stopAll();  // the music the cleared game left playing
    playSe(kSeDecide, seVolume);
    writeStoreInt("BGMTitle", 0);
    changeScene(next());
}

void EndingLayer::backToMenu(eng::MenuItem*)
{
    // leave() takes a plain function pointer without arguments, so this lambda supplies the false.
    // It must stay free of captures, or it would no longer convert to that pointer.
    leave([] { return sceneRunWasChosenOn(false); });
}

void EndingLayer::backToTitle(eng::MenuItem*) { leave(&TitleLayer::scene); }
