/*
 * Draws the saved run as rows of text and turns three buttons into ways off the screen. init reads
 * the selected level first, since each record key is a prefix joined to that level, then lays the
 * rows out from one table of heights. Both start buttons meet in start, which differs between them
 * only in the flag it stores; the back button pops the scene instead. sceneChangeFlg is shared by
 * these exits, so once one has acted, later taps do nothing.
 */
#include "screens/boss_rush_retry.h"

#include <algorithm>
#include <string>

#include "app/settings.h"
#include "catalogue/boss_names.h"
#include "catalogue/text_lang.h"
#include "engine/director/director.h"
#include "play/game_layer.h"
#include "screens/result_common.h"
#include "screens/screen_common.h"

namespace {

// Heights as fractions of the window, top down. Rows 0 to 9 hold the notice, the heading and the
// run's data in even steps of 0.05; rows 10 to 12 hold the buttons, spaced wider at 0.07 and 0.08.
constexpr float kRowPosY[13] = {0.82f, 0.77f, 0.72f, 0.67f, 0.62f, 0.57f, 0.52f,
                                0.47f, 0.42f, 0.37f, 0.30f, 0.22f, 0.14f};

// A caption or button text with its size, smaller in the languages where it runs long.
struct RetryText {
    // The texts are listed as Japanese, English, Chinese, Russian, Spanish, but the sizes after
    // them run Japanese with Chinese, Russian, Spanish, English. A new entry has to keep both
    // orders.
    LangText text;
    float size = 16;
    float russianSize = 16;
    float spanishSize = 16;
    float englishSize = 16;  // English and every language without texts of its own

    // For kBossesBeaten, with sizes 16, 12, 12, 16, Russian and Spanish give 12 while Japanese,
    // Chinese, English and an unknown language give 16.
    float sizeIn(int textLang) const
    {
        switch (textLang) {
        case kTextLangJapanese:
        case kTextLangChinese: return size;
        case kTextLangRussian: return russianSize;
        case kTextLangSpanish: return spanishSize;
        default: return englishSize;
        }
    }
};

const RetryText kNotice = {{"※前回のセーブデータがあります。", "※The previous save data is available",
                            "※上次游戏进度可用", "※Доступны данные предыдущего сохранения",
                            "※Existen Datos de una Partida Guardada"},
                           16, 13, 13, 16};
const RetryText kHeading = {{"[前回セーブ情報]", "[The information of previous save]", "[上次游戏进度信息]",
                             "[Информация о предыдущем сохранении]", "[Información de la Partida Guardada]"},
                            16, 13, 16, 16};
// Without a size list the defaults hold, so this caption is drawn at 16 in every language.
const RetryText kScore = {{"スコア:", "Score:", "得分:", "Очки:", "Puntaje:"}};
const RetryText kChara = {{"使用キャラ:", "Select Chara:", "使用自机:", "Выберите Персонажа:", "Seleccionar Personaje:"},
                          16, 12, 16, 16};
const RetryText kBossesBeaten = {{"撃破ボス数:", "Number of bosses destroyed:", "已击败Boss数:",
                                  "Количество уничтоженных боссов:", "Número de Jefes Vencidos:"},
                                 16, 12, 12, 16};
const RetryText kBossFought = {{"挑戦中:", "Try:", "正在挑战的Boss:", "Попробуйте:", "Jefe Desafiante:"}, 16, 12, 16, 16};
const RetryText kCards = {{"スペルカード取得数:", "Get Spell Count:", "符卡取得数:", "Получить Количество бомб:",
                           "Recuento de Spellcards Vencidas:"},
                          16, 12, 12, 16};
const RetryText kGrazes = {{"グレイズ:", "Graze Count:", "擦弹数:", "Количество грёз:", "Recuento de Roces:"}};
const RetryText kHits = {{"被弾数:", "Hit Count:", "被弹次数:", "Количество попаданий:", "Recuento de Choques:"}};
const RetryText kBombs = {{"ボム使用数:", "Bomb Count:", "Bomb使用次数:", "Количество бомб:", "Recuento de Bombas:"}};
const RetryText kResume = {{"＜前回セーブからスタートする＞", "＜Start from Previous Save＞", "＜从上次保存开始＞",
                            "＜Начните с предыдущего сохранения＞", "＜Empezar desde la Partida Guardada＞"},
                           20, 15, 15, 16};
const RetryText kNewStart = {{"＜新しくスタートする＞", "＜New Start＞", "＜新的开始＞", "＜Новый Старт＞",
                              "＜Comenzar desde Cero＞"},
                             20, 20, 20, 20};
const RetryText kBack = {{"メニューに戻る", "Back To Menu", "返回菜单", "Назад к меню", "Volver al menú"}, 20, 20, 20, 20};

// The total drawn after the slash in the cards row, so 12 stored cards read 12 / 74. It does not
// limit the stored count.
constexpr int kAllModeCards = 74;
const eng::Color3B kRed(255, 0, 0);

// The anchor decides which way a value grows: with {1, 0.5f} its right edge stays at fx however
// many digits it has. The local reference ends on return, so the pointer handed back relies on the
// parent holding the label.
eng::Node* addValue(eng::Node* parent, const std::string& text, float size, float fx, float fy, eng::Vec2 anchor)
{
    auto label = makeSystemLabel(text, size);
    label->setAnchorPoint(anchor);
    label->setPosition(screenPoint(fx, fy));
    parent->addChild(label, 0);
    return label.get();
}

// Returns an owning reference, which the caller keeps until the item has been put in a menu.
eng::RefPtr<eng::MenuItemLabel> makeButton(const RetryText& t, int textLang, float fy, eng::MenuItem::Callback cb)
{
    auto item = eng::MenuItemLabel::create(makeSystemLabel(t.text.in(textLang), t.sizeIn(textLang)), std::move(cb));
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(screenPoint(0.5f, fy));
    return item;
}

}  // namespace

// Whether the id is valid is judged by rushCharaName giving an empty name, so no range is repeated
// here.
std::string retryCharaText(int chara, int textLang)
{
    const std::string name = rushCharaName(chara, textLang);
    return name.empty() ? "0" : name + ":" + shotTypeLetter(chara);
}

eng::RefPtr<eng::Scene> BossRushRetry::scene() { return makeScreenScene<BossRushRetry>(); }

bool BossRushRetry::init()
{
    sceneChangeFlg = 0;
    std::copy(std::begin(kRowPosY), std::end(kRowPosY), rowPosY);
    const int level = readStoreInt("SelectLevel", 11);
    const int textLang = screenTextLang();

    if (eng::Sprite* bar = addMenuBackdrop(this, 0, "bar_boss_rush.png", "bar_boss_rush_rs.png", textLang,
                                           screenPoint(0.5f, 1.1f))) {
        bar->setScale(0.9f);
    }
    seVolume = readSettingVolume(Setting::SeVolume);

    // Joins the prefix to this screen's level and reads that key; def is what the row shows when
    // nothing is stored.
    auto saved = [&](const char* prefix, int def) { return readStoreInt(makeRecordKey(prefix, {level}), def); };
    // A missing character reads as 0, which belongs to nobody, so the row shows "0". The default
    // of 11 in BossRushResumeRecord would name a real character here.
    const int chara = saved("BossRushAllRetryDataChara", 0);
    auto caption = [&](const RetryText& t, float fx, int row, eng::Color3B colour = eng::Color3B(255, 255, 255)) {
        return addCaption(this, t.text.in(textLang), t.sizeIn(textLang), fx, rowPosY[row], 0, -1, colour);
    };
    // Puts a caption at 0.1 and its value, ending at 0.9, on the same row, so the numbers line up
    // on the right.
    auto number = [&](const RetryText& t, int row, int value) {
        caption(t, 0.1f, row);
        addValue(this, std::to_string(value), 16, 0.9f, rowPosY[row], {1, 0.5f});
    };

    caption(kNotice, 0.05f, 0, kRed);
    caption(kHeading, 0.05f, 1);
    number(kScore, 2, saved("BossRushAllRetryDataScore", 0));
    eng::Node* charaCaption = caption(kChara, 0.1f, 3);
    // The room for the name is the value's right edge less the caption's x, the caption's width
    // and a gap of 6. With the edge at 288 and a caption at 32 that is 120 wide, 130 remain.
    eng::Node* charaValue = addValue(this, retryCharaText(chara, textLang), 16, 0.9f, rowPosY[3], {1, 0.5f});
    // A long name ends clear of its caption.
    shrinkLabelWidth(charaValue, charaValue->getPosition().x - charaCaption->getPosition().x
                                     - charaCaption->getContentSize().width - 6);
    number(kBossesBeaten, 4, saved("BossRushAllRetryDataClearBoss", 0));
    caption(kBossFought, 0.1f, 5);
    // The boss follows the character the row above shows (stage 13's fourth boss differs by group).
    const std::string boss = bossNameLabelText(textLang, saved("BossRushAllRetryDataChallengeBossSt", 11),
                                               saved("BossRushAllRetryDataChallengeBossBs", 11), chara);
    addValue(this, boss, 12, 0.9f, rowPosY[5], {1, 0.5f});
    caption(kCards, 0.1f, 6);
    // Count, slash and total are separate labels, so the slash stays at 0.82 whatever the number
    // of digits on either side.
    addValue(this, std::to_string(saved("BossRushAllRetryDataSpell", 0)), 16, 0.81f, rowPosY[6], {1, 0.5f});
    addValue(this, "/", 16, 0.82f, rowPosY[6], {0.5f, 0.5f});
    addValue(this, std::to_string(kAllModeCards), 16, 0.9f, rowPosY[6], {1, 0.5f});
    number(kGrazes, 7, saved("BossRushAllRetryDataGraze", 0));
    number(kHits, 8, saved("BossRushAllRetryDataHit", 0));
    number(kBombs, 9, saved("BossRushAllRetryDataBomb", 0));

    auto resume = makeButton(kResume, textLang, rowPosY[10], [this](eng::MenuItem* s) { retryStartCallback(s); });
    auto fresh = makeButton(kNewStart, textLang, rowPosY[11], [this](eng::MenuItem* s) { newStartCallback(s); });
    addChild(makeMenuAtOrigin({resume.get(), fresh.get()}), 3);
    auto back = makeButton(kBack, textLang, rowPosY[12], [this](eng::MenuItem* s) { backBossRush(s); });
    addChild(makeMenuAtOrigin({back.get()}), 3);
    return true;
}

// The flag has to be stored before GameLayer::scene() runs, or the play scene would be built from
// the previous choice.
void BossRushRetry::start(int restartFlg)
{
    if (sceneChangeFlg != 0) return;
    playSe(kSeDecide, seVolume);
    writeStoreInt("BossRushAllRetryDataRestartFlg", restartFlg);  // read as the play scene is built
    // The boss rush screen below is never shown again: the play scene takes
    // the place of the whole stack.
    changeSceneDiscardingStack(GameLayer::scene());
    sceneChangeFlg = 1;
}

void BossRushRetry::retryStartCallback(eng::MenuItem*) { start(1); }
void BossRushRetry::newStartCallback(eng::MenuItem*) { start(0); }

void BossRushRetry::backBossRush(eng::MenuItem*)
{
    // Shares the guard with start, so a back tap after a start cannot pop the scene that took
    // over.
    if (sceneChangeFlg != 0) return;
    playSe(kSeCancel, seVolume);
    // Nothing is written on this way out: the saved run and the restart flag stay as they were.
    eng::Director::shared().popScene();
    sceneChangeFlg = 1;
}
