/*
 * Supplies the texts, rows, buttons and exits from which the menus around a finished or
 * interrupted run are put together. Character ids come in pairs, so a name is found by halving the
 * id and the shot type by whether it is odd. A confirmation row is a set of nodes under fixed
 * tags, and each change of its state clears those tags before adding anything. saveRunTotals takes
 * the selection from the store and the counts from GameData, so both must still describe the run
 * when it is called.
 */
#include "screens/result_common.h"

#include <algorithm>

#include "app/game_data.h"
#include "app/stored_values.h"
#include "catalogue/text_lang.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/platform/simple_audio.h"
#include "screens/boss_practice.h"
#include "screens/boss_rush.h"
#include "screens/spell_practice.h"
#include "screens/stage_select.h"

namespace {

// The thirteen characters as the result rows name them (Japanese, English,
// Chinese, Russian, Spanish): the given name in English and Spanish, the full
// name in the others; the shot type letter follows.
const LangText kCharaNames[13] = {
    {"Fenwarde　Tolvie", "Tolvie", "Fenwarde　Tolvie", "Fenwarde Tolvie", "Tolvie"},
    {"Ashwendle　Grenda", "Grenda", "Ashwendle　Grenda", "Ashwendle Grenda", "Grenda"},
    {"Penderby　Ovlin", "Ovlin", "Penderby　Ovlin", "Penderby Ovlin", "Ovlin"},
    {"Quennick　Delphe", "Delphe", "Quennick　Delphe", "Delphe Quennick", "Delphe"},
    {"Quilla・Tammaly・Sollery", "Quilla", "Quilla·Tammaly·Sollery", "Quilla Tammaly", "Quilla"},
    {"Wythcombe　Bastre", "Bastre", "Wythcombe　Bastre", "Wythcombe Bastre", "Bastre"},
    {"Upworth　Nerth", "Nerth", "Upworth　Nerth", "Upworth Nerth", "Nerth"},
    {"Thistlebow　Valko", "Valko", "Thistlebow　Valko", "Thistlebow Valko", "Valko"},
    {"Himbel", "Himbel", "Himbel", "Himbel", "Himbel"},
    {"Vantrel　Ostrid", "Ostrid", "Vantrel　Ostrid", "Vantrel Ostrid", "Ostrid"},
    {"Murrow・Courtenell", "Murrow", "Murrow·Courtenell", "Murrow Courtenell", "Murrow"},
    {"Pellane・Ravelle", "Pellane", "Pellane·Ravelle", "Pellane Ravelle", "Pellane"},
    {"Fallowby　Drossa", "Drossa", "Fallowby　Drossa", "Fallowby Drossa", "Drossa"},
};

// The thirteen given names as the boss-rush screens write them (Japanese,
// English, Chinese, Russian, Spanish): in the script of the boss names shown
// beside them, short enough for the rankings' narrow column.
const LangText kRushCharaNames[13] = {
    {"トルヴィ", "Tolvie", "托尔薇", "Толви", "Tolvie"},
    {"グレンダ", "Grenda", "格伦达", "Гренда", "Grenda"},
    {"オヴリン", "Ovlin", "奥芙琳", "Овлин", "Ovlin"},
    {"デルフ", "Delphe", "德尔芙", "Дельф", "Delphe"},
    {"クイラ", "Quilla", "奎拉", "Квилла", "Quilla"},
    {"バストル", "Bastre", "巴斯特尔", "Бастр", "Bastre"},
    {"ネルス", "Nerth", "内尔丝", "Нерт", "Nerth"},
    {"ヴァルコ", "Valko", "瓦尔科", "Валько", "Valko"},
    {"ヒンベル", "Himbel", "欣贝尔", "Химбель", "Himbel"},
    {"オストリド", "Ostrid", "奥丝特丽德", "Острид", "Ostrid"},
    {"マロウ", "Murrow", "马罗", "Марроу", "Murrow"},
    {"ペレイン", "Pellane", "佩兰", "Пеллейн", "Pellane"},
    {"ドロッサ", "Drossa", "德萝莎", "Дросса", "Drossa"},
};

const LangText kTextAreYouSure = {"本当にいいですか？", "Are you sure？", "你确定要退出吗？", "Вы уверены？",
                                  "Efectuar estos cambios？"};
const LangText kTextNo = {"[No]", "[No]", "[No]", "[НЕТ]", "[No]"};
const LangText kTextYes = {"[Yes]", "[Yes]", "[Yes]", "[ДА]", "[Si]"};

// Sets the question and its answers apart from the white that text buttons and captions have by
// default.
const eng::Color3B kMagenta(255, 0, 255);

}  // namespace

// A const object at file scope is normally private to its file; the extern declarations in the
// header are what let other screens link to these texts.
const LangText kTextDoAllOverAgain = {"最初からやり直す", "Do All Over Again", "重新开始", "Сделать все заново",
                                      "Reintentar desde el inicio"};
const LangText kTextBackToMenu = {"メニューに戻る", "Back To Menu", "返回菜单", "Назад к меню", "Volver al Menú"};
const LangText kTextBackToTitle = {"タイトルに戻る", "Back To Title", "返回标题", "Назад к названию",
                                   "Volver al Título"};

namespace {

// The row of a name table for the character id (11..36: character 1..13, two shot types each).
std::string nameIn(const LangText (&names)[13], int chara, int textLang)
{
    // Keeps the index below within the thirteen rows. The empty string tells callers that the id
    // is unknown.
    if (chara < 11 || chara > 36) return {};
    // Two neighbouring ids share a row through integer division: 11 and 12 both give 1 - 1 = 0,
    // and 36 gives 27 / 2 = 13, less 1, so row 12.
    return names[(chara - 9) / 2 - 1].in(textLang);
}

}  // namespace

std::string charaName(int chara, int textLang) { return nameIn(kCharaNames, chara, textLang); }

std::string rushCharaName(int chara, int textLang) { return nameIn(kRushCharaNames, chara, textLang); }

// There is no range check here, so an id outside 11..36 also gets a letter; charaLabelText tests
// the name first.
const char* shotTypeLetter(int chara) { return chara % 2 == 1 ? "A" : "B"; }

std::string charaLabelText(int chara, int textLang)
{
    const std::string name = charaName(chara, textLang);
    // Stops before the letter is added, or an unknown id would show as a bare ":A" or ":B".
    if (name.empty()) return name;
    return name + ":" + shotTypeLetter(chara);
}

const char* levelNameText(int level)
{
    static constexpr const char* kNames[4] = {"Easy", "Normal", "Hard", "Lunatic"};
    // The range test runs before the index is used. Level 13 reads kNames[2], "Hard".
    return level >= 11 && level <= 14 ? kNames[level - 11] : "";
}

eng::Node* addCaption(eng::Node* parent, const std::string& text, float size, float fx, float fy, int z, int tag,
                      eng::Color3B colour)
{
    auto label = makeSystemLabel(text, size, colour);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(screenPoint(fx, fy));
    // Runs after the anchor and position are set, because the free room is worked out from both.
    fitLabelOnScreen(label.get());
    parent->addChild(label, z, tag);
    // The local reference ends here, so the returned pointer is good only while the parent keeps
    // the label.
    return label.get();
}

eng::Node* addResultRow(eng::Node* parent, float rowY, const std::string& caption, const std::string& value,
                        float captionSize, int z)
{
    // addCaption has already fitted the caption to the window by itself; the value gets the same
    // treatment below, and only then are the two compared with each other.
    eng::Node* captionLabel = addCaption(parent, caption, captionSize, 0.1f, rowY, z);
    auto label = makeSystemLabel(value, 16);
    label->setAnchorPoint({1, 0.5f});
    label->setPosition(screenPoint(0.9f, rowY));
    fitLabelOnScreen(label.get());
    // A caption and value too long for the row together do not run into
    // each other: the caption takes the room the value leaves (on two lines
    // rather than much smaller), then the value what the caption leaves.
    constexpr float kGap = 6;
    // Measured from the caption's left edge to the value's right edge, which is right because the
    // two are anchored at 0 and 1. In a window 320 wide that is 288 - 32 - 6 = 250.
    const float room = label->getPosition().x - captionLabel->getPosition().x - kGap;
    if (captionLabel->getContentSize().width + label->getContentSize().width > room) {
        // The caption is never asked to go below half the room. With room 250 and a caption of
        // 200, a value of 80 leaves it max(125, 170) = 170, while a value of 180 leaves it
        // max(125, 70) = 125.
        fitLabelWidth(captionLabel, std::max(room / 2, room - label->getContentSize().width));
        // Reads the caption's width again after its fitting, so this must stay second; any room
        // the caption did not use goes to the value.
        fitLabelWidth(label.get(), room - captionLabel->getContentSize().width);
    }
    parent->addChild(label, z);
    return label.get();
}

eng::Menu* addTextButton(eng::Node* parent, const std::string& text, float size, eng::Vec2 pos, int z, int tag,
                         eng::MenuItem::Callback cb, eng::Color3B colour)
{
    auto item = eng::MenuItemLabel::create(makeSystemLabel(text, size, colour), std::move(cb));
    item->setPosition(pos);
    auto menu = makeMenuAtOrigin({item.get()});
    // The tag goes on the menu, not on the item, so removing the tagged node takes the whole
    // button away.
    parent->addChild(menu, z, tag);
    return menu.get();
}

namespace {

void removeConfirmRow(eng::Node* parent, ConfirmRow row)
{
    // For base 100 this clears tags 101 to 104. The inner loop repeats until no node has the tag,
    // so duplicates go too. Two rows under one parent need bases at least 4 apart, or one would
    // wipe the other's nodes.
    for (int tag = row.base + 1; tag <= row.base + 4; ++tag) {
        while (eng::Node* node = parent->getChildByTag(tag)) parent->removeChild(node);
    }
}

}  // namespace

void showConfirmButton(eng::Node* parent, ConfirmRow row, const std::string& text, eng::MenuItem::Callback open)
{
    // The old nodes go first: the new button uses base + 1 itself and would be removed again if
    // the order were turned round.
    removeConfirmRow(parent, row);
    addTextButton(parent, text, 20, screenPoint(0.5f, row.rowY), 2, row.base + 1, std::move(open));
}

void showConfirmQuestion(eng::Node* parent, ConfirmRow row, int textLang, eng::MenuItem::Callback no,
                         eng::MenuItem::Callback yes)
{
    removeConfirmRow(parent, row);
    // The question starts at 0.05 of the width and "[No]" is centred at 0.7. addCaption fits text
    // only to the window edge, not to that button, so the long Spanish wording gets a smaller
    // size.
    const float questionSize = textLang == kTextLangSpanish ? 15 : 18;
    addCaption(parent, kTextAreYouSure.in(textLang), questionSize, 0.05f, row.rowY, 2, row.base + 2, kMagenta);
    addTextButton(parent, kTextNo.in(textLang), 18, screenPoint(0.7f, row.rowY), 2, row.base + 3, std::move(no),
                  kMagenta);
    addTextButton(parent, kTextYes.in(textLang), 18, screenPoint(0.9f, row.rowY), 2, row.base + 4, std::move(yes),
                  kMagenta);
}

void playDecideFullGain() { eng::SimpleAudio::shared().playEffect(kSeDecide); }

void saveRunTotals()
{
    // Adds to the stored totals each time it is called, so a run must be saved once only.
    // RetryMenu calls it behind takeLeave for that reason.
    const int level = readStoreInt("SelectLevel", 11);
    const int stage = readStoreInt("SelectStage", 11);
    const int chara = readStoreInt("SelectChara", 11);
    const GameData* data = GameData::getInstance();
    // Named so that it lives to the end of the function; a temporary would end before the first
    // total is written.
    const eng::KeyValueStore::Batch batch;  // the run's totals, all or none
    // A total is read in the range of a count and stops at its top.
    const auto add = [](const std::string& key, int amount) {
        writeStoreInt(key, velmora::addToStoredCount(velmora::readStoredCount(key), amount));
    };
    // The time is counted twice on purpose: once over all runs and once under this level, stage
    // and character.
    add("TotalPlayTime", data->getGameTimeCount());
    add(makeRecordKey("PlayTime", {level, stage, chara}), data->getGameTimeCount());
    add(makeRecordKey("BombUseCount", {level, stage, chara}), data->getBombCount());
    add(makeRecordKey("HitCount", {level, stage, chara}), data->getHitCount());
}

eng::RefPtr<eng::Scene> sceneRunWasChosenOn(bool withBossPractice)
{
    // The flags are tried in a fixed order and the first that reads 1 decides, so spell practice
    // wins over the others.
    if (readStoreInt("SpellPracticeFlg", 0) == 1) return SpellPractice::scene();
    // When withBossPractice is false the flag is not even read, and the choice falls through to
    // boss rush or stage select.
    if (withBossPractice && readStoreInt("BossPracticeFlg", 0) == 1) return BossPractice::scene();
    if (readStoreInt("BossRushFlg", 0) == 1) return BossRush::scene();
    return StageSelect::scene();
}

void changeSceneDiscardingStack(eng::Scene* next)
{
    // A null scene leaves the present scenes as they are.
    if (!next) return;
    // changeScene swaps one scene only. A menu pushed over the play scene needs this form, or the
    // play scene would stay beneath the new one.
    eng::Director::shared().replaceAllScenes(eng::TransitionTiledFade::create(0.5f, next));
}

void clearSpecialMode()
{
    // Writes only when there is something to reset, which spares a flush of the store.
    if (readStoreInt("CheatFlg", 0) >= 1) writeStoreInt("CheatFlg", 0);
}

void addResultHeader(eng::Node* parent, const std::string& file, const std::string& russianFile, int textLang,
                     eng::Vec2 pos, float scale, int z)
{
    if (eng::Sprite* bar = addSprite(parent, textLang == kTextLangRussian ? russianFile : file, pos, z)) {
        bar->setScale(scale);
    }
}
