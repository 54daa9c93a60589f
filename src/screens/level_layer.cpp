/*
 * Lets the player pick one of four difficulties and passes the choice on through the store. init()
 * turns each row of kLevelRows into a menu button and a subtitle, then adds the bands behind them
 * and the clear marks. The level buttons all end in selectLevel(), and both arrows end in
 * leaveBack(). Either way takeLeave guards the exit through sceneChangeFlg, and a refused tap
 * neither plays a sound nor changes the stored level.
 */
#include "screens/level_layer.h"

#include "catalogue/text_lang.h"
#include "screens/chara_layer.h"
#include "screens/screen_common.h"
#include "screens/title_layer.h"

namespace {

using LevelCallback = void (LevelLayer::*)(eng::MenuItem*);

// One difficulty as drawn and handled: button and subtitle share the colour, and the callback runs
// when the button is tapped. The heights are fractions of the screen.
struct LevelRow {
    LevelCallback callback;
    eng::Color3B colour;
    float buttonY;
    float subtitleY;
    LangText button;
    LangText subtitle;
};

// The four levels, Easy to Lunatic.
const LevelRow kLevelRows[4] = {
    {&LevelLayer::levelselect01, {0, 255, 0}, 0.78f, 0.73f,
     {"[彗星級　-Easy]", "[Easy -Comet Level]", "[彗星级　-Easy]", "Легко -Уровень Комет", "Fácil -Nivel Cometa"},
     {"〜儚く消えていく難易度です", "〜Fleetingly Disappear", "〜虚幻消散的难度", "〜Мимолетно Исчезнет",
      "〜Desapareciendo Fugazmente"}},
    {&LevelLayer::levelselect02, {0, 102, 255}, 0.60f, 0.55f,
     {"[妖星級　-Normal]", "[Normal -Meteor Level]", "[妖星级　-Normal]", "Нормально -Уровень Метеора",
      "Normal -Nivel Meteoro"},
     {"〜妖しさを醸し出す難易度です", "〜Engender of mysterious", "〜带来诡异的难度", "〜Порождение таинственного",
      "〜Misterio Engendrado"}},
    {&LevelLayer::levelselect03, {255, 0, 0}, 0.42f, 0.37f,
     {"[星雲級　-Hard]", "[Hard -Nebula Level]", "[星云级　-Hard]", "Сложно -Туманный Уровень",
      "Difícil -Nivel Nebula"},
     {"〜実態が掴めない難易度です", "〜To keep drifting all the time", "〜难以掌控的难度", "〜Всегда плыви по течению",
      "〜Estando a la Deriva Constantemente"}},
    {&LevelLayer::levelselect04, {255, 0, 255}, 0.24f, 0.19f,
     {"[銀河級　-Lunatic]", "[Lunatic -Galaxy Level]", "[银河级　-Lunatic]", "Лунатик -Уровень Галактик",
      "Lunático -Nivel Galaxia"},
     {"〜果てしない難易度です", "〜the Unfathomableness", "〜永无止境的难度", "~Непостижимое", "〜Lo Inconmesurable"}},
};

// Each band lies 0.02 below its button's height, as 0.76 does for the button at 0.78, so it backs
// both the button and the subtitle. The values must move together with kLevelRows.
constexpr float kBandY[4] = {0.76f, 0.58f, 0.40f, 0.22f};
// All four marks carry this same tag, so the tag alone does not tell which level a mark belongs
// to.
constexpr int kClearMarkTag = 4;

}  // namespace

eng::RefPtr<eng::Scene> LevelLayer::scene() { return makeScreenScene<LevelLayer>(); }

// The volumes and the music id are read first because startMenuBgm needs them, and the select
// sounds use seVolume later.
bool LevelLayer::init()
{
    sceneChangeFlg = 0;
    const int textLang = screenTextLang();
    readScreenAudio(bgmVolume, seVolume, menuBgmId);
    startMenuBgm(menuBgmId, bgmVolume, MenuBgmStop::All);
    writeStoreInt("BGMGame", 0);

    addMenuBackdrop(this, 0, "bar_level_select.png", "bar_level_select_rs.png", textLang, screenPoint(0.5f, 1.1f));

    // Starts empty and is filled by the loop and by the two arrows, so that all buttons of the
    // screen sit in one menu.
    auto menu = makeMenuAtOrigin({});
    for (const LevelRow& row : kLevelRows) {
        auto label = makeSystemLabel(row.button.in(textLang), 20, row.colour);
        if (textLang == kTextLangRussian) setLabelFontSize(label, 18);
        // Copies the member pointer out of the row, so the handler holds no reference to the loop
        // variable.
        auto item = eng::MenuItemLabel::create(label, [this, cb = row.callback](eng::MenuItem* sender) {
            (this->*cb)(sender);
        });
        // Anchored at the left edge, so the four titles line up at 0.1 whatever their length.
        item->setAnchorPoint({0, 0.5f});
        item->setPosition(screenPoint(0.1f, row.buttonY));
        menu->addItem(item);

        auto subtitle = makeSystemLabel(row.subtitle.in(textLang), 14, row.colour);
        subtitle->setAnchorPoint({0, 0.5f});
        subtitle->setPosition(screenPoint(0.18f, row.subtitleY));
        // A long subtitle ends where the titles' margin does, clear of the
        // edge (set smaller: the panel has no room for a second line).
        shrinkLabelWidth(subtitle.get(), screenPoint(0.9f - 0.18f, 0).x);
        addChild(subtitle, 2);
    }
    // The two arrows have separate callbacks, but both lead to the title, as no other screen lies
    // between.
    const BackArrows back = makeBackArrows([this](eng::MenuItem* s) { backToTitle(s); },
                                           [this](eng::MenuItem* s) { showPrevStage(s); });
    menu->addItem(back.toTitle);
    menu->addItem(back.toPrevious);
    addChild(menu, 2);

    for (float y : kBandY) {
        // Layer 1 keeps the band behind the texts and the menu on layer 2, although it is added
        // after them. The left anchor at x 0 starts it at the screen edge.
        if (eng::Sprite* band = addSprite(this, "level_back.png", screenPoint(0, y), 1)) {
            band->setAnchorPoint({0, 0.5f});
            band->setScale(1.0f, 1.2f);
            band->setOpacity(150);
        }
    }

    // Each call goes through all stage and character pairs of its level, so opening the screen
    // makes 4 * 312 = 1248 store reads.
    levelClearAllChara01();
    levelClearAllChara02();
    levelClearAllChara03();
    levelClearAllChara04();
    return true;
}

// Covers stages 11 to 22 and characters 11 to 36, that is 12 * 26 = 312 pairs.
int LevelLayer::countNoContinueClears(int level)
{
    int count = 0;
    for (int stage = 11; stage <= 22; ++stage) {
        for (int chara = 11; chara <= 36; ++chara) {
            // Counts pairs, not clears: a pair cleared five times still adds one, and a missing
            // record reads as 0.
            if (readStoreInt(makeRecordKey("ClearCountNoCont", {level, stage, chara}), 0) > 0) ++count;
        }
    }
    return count;
}

void LevelLayer::showClearAllCharaMark(int level, float y)
{
    // The mark needs every pair, so 311 of 312 shows nothing. The product repeats the loop ranges
    // of countNoContinueClears; if a stage or character is added there, it has to change here as
    // well, or the mark never appears.
    if (countNoContinueClears(level) != 12 * 26) return;
    if (eng::Sprite* mark = addSprite(this, "img_clear_mark.png", screenPoint(0.85f, y), 2, kClearMarkTag)) {
        mark->setRotation(-10);
        mark->setScale(0.3f);
    }
}

// Each mark stands 0.04 above its level's button: 0.82 for the button at 0.78, and likewise for
// the other three.
void LevelLayer::levelClearAllChara01() { showClearAllCharaMark(11, 0.82f); }
void LevelLayer::levelClearAllChara02() { showClearAllCharaMark(12, 0.64f); }
void LevelLayer::levelClearAllChara03() { showClearAllCharaMark(13, 0.46f); }
void LevelLayer::levelClearAllChara04() { showClearAllCharaMark(14, 0.28f); }

// The level is stored before the character select is created, so that the new scene finds the new
// value from its very start.
void LevelLayer::selectLevel(int level)
{
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeDecide, seVolume);
        writeStoreInt("SelectLevel", level);
        changeScene(CharaLayer::scene());
    }
}

// Leaves "SelectLevel" as it was, so going back does not change an earlier choice.
void LevelLayer::leaveBack()
{
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeCancel, seVolume);
        changeScene(TitleLayer::scene());
    }
}

void LevelLayer::levelselect01(eng::MenuItem*) { selectLevel(11); }
void LevelLayer::levelselect02(eng::MenuItem*) { selectLevel(12); }
void LevelLayer::levelselect03(eng::MenuItem*) { selectLevel(13); }
void LevelLayer::levelselect04(eng::MenuItem*) { selectLevel(14); }
void LevelLayer::backToTitle(eng::MenuItem*) { leaveBack(); }
void LevelLayer::showPrevStage(eng::MenuItem*) { leaveBack(); }
