/*
 * Shows stored play statistics for one combination of level, stage and character, as three pages
 * of six caption and value rows. Four selection codes are the shared state: each arrow tap passes
 * through step, which moves one code and calls redraw to remove the tagged labels and build them
 * again. The pages are constant tables, and drawPage turns a table row plus the current codes into
 * a store key, reads the number and formats it by its kind. Row heights must be filled in before
 * anything is drawn, since labels are placed by row index. Only the total play time stays as init
 * drew it.
 */
#include "screens/player_data.h"

#include <algorithm>
#include <cstdio>

#include "app/record_key.h"
#include "app/stored_values.h"
#include "catalogue/text_lang.h"
#include "screens/screen_common.h"
#include "screens/title_layer.h"

namespace {

// Heights of the rows as fractions of the window: play time, the four
// selectors, then the six lines of a page.
constexpr float kRowY[11] = {0.83f, 0.74f, 0.665f, 0.59f, 0.515f, 0.435f, 0.375f, 0.315f, 0.255f, 0.195f, 0.135f};

// Tags of the four selector labels. A page's labels start above them, at 5 or 6, so a page never
// shares a tag with a selector.
constexpr int kLevelTag = 1, kStageTag = 2, kCharaTag = 3, kMenuTag = 4;
// The range removeStatus clears. A page takes twelve tags in a row, so its first caption tag must
// lie between 5 and 9 to stay above the selectors and within 20.
constexpr int kFirstTag = 1, kLastTag = 20;

const LangText kPlayTimeCaption = {"総プレイ時間:", "Total Play Time:", "总游玩时间:", "Общие Игровое Время:",
                                   "Tiempo Total de Juego:"};

// Indexed by selectMenuNum - kDataPageRecord, so the order must follow the kDataPage values.
const LangText kPageNames[3] = {
    {"レコード", "Record", "记录", "Рекорд", "Record"},
    {"トータル", "Total", "合计", "Итог", "Total"},
    {"スコア", "Score", "得分", "Очки", "Puntaje"},
};

// Level names: Russian has its own, every other language shows English.
constexpr const char* kLevelNames[4] = {"Easy", "Normal", "Hard", "Lunatic"};
// Same order as kLevelNames, because showLevel uses one index for both tables.
constexpr const char* kLevelNamesRu[4] = {"Легко", "Нормально", "Сложно", "Лунатик"};

// The name forms of the thirteen characters; the label adds ":A" or ":B".
// The separators differ by language: ideographic spaces, ordinary spaces,
// katakana and Latin middle dots, exactly as written here.
const LangText kCharaNames[13] = {
    {"Fenwarde　Tolvie", "Fenwarde Tolvie", "Fenwarde　Tolvie", "Fenwarde ", "Tolvie Fenwarde"},
    {"Ashwendle　Grenda", "Ashwendle Grenda", "Ashwendle　Grenda", "Ashwendle Grenda", "Grenda Ashwendle"},
    {"Penderby　Ovlin", "Penderby Ovlin", "Penderby　Ovlin", "Penderby Ovlin", "Ovlin Penderby"},
    {"Quennick　Delphe", "Quennick Delphe", "Quennick　Delphe", "Delphe Quennick", "Delphe Quennick"},
    {"Quilla・Tammaly・Sollery", "Quilla・T・Sollery", "Quilla·Tammaly·Sollery", "Quilla Tammaly", "Quilla・T・Sollery"},
    {"Wythcombe　Bastre", "Wythcombe Bastre", "Wythcombe　Bastre", "Wythcombe Bastre", "Bastre Wythcombe"},
    {"Upworth　Nerth", "Upworth Nerth", "Upworth　Nerth", "Upworth Nerth", "Nerth Upworth"},
    {"Thistlebow　Valko", "Thistlebow Valko", "Thistlebow　Valko", "Thistlebow Valko", "Valko Thistlebow"},
    {"Himbel", "Himbel", "Himbel", "Himbel", "Himbel"},
    {"Vantrel Ostrid", "Ostrid", "Vantrel　Ostrid", "Vantrel Ostrid", "Ostrid Vantrel"},
    {"Murrow・C", "Murrow", "Murrow·Courtenell", "Murrow Courtenell", "Murrow Courtenell"},
    {"Pellane・R", "Pellane", "Pellane·Ravelle", "Pellane Ravelle", "Pellane Ravelle"},
    {"Fallowby Drossa", "Drossa", "Fallowby　Drossa", "Fallowby Drossa", "Drossa Fallowby"},
};

// One record page: six captions, the key of each row and its default, and
// the font sizes of captions and values by language (ja, en, zh, ru, es).
// How a row's value is shown. A store can hold any number (hand-edited or
// damaged), so each kind is shown in the range the game keeps it in: counts
// and play times as the game adds them up, a rate as a percentage, a score
// never below zero.
enum class Value { Count, Rate, Score, ClearRank, ClearTime, PlayTime };
// One line of a page: what it is called, which store key it reads, what stands in when the store
// has no such key, and how the number is written.
struct PageRow {
    LangText caption;
    const char* prefix;
    const char* place;  // the score page's rank place, else null
    int defaultValue;
    Value value;
};
using PageSizes = InLang<float>;
}  // namespace

// Defined outside the unnamed namespace because it is a nested type of PlayerData, which the
// header only declares. Row r of a page lands on screen row 5 + r, below the play time and the
// four selectors.
struct PlayerData::Page {
    PageRow rows[6];
    PageSizes captionSize, valueSize;
    int firstCaptionTag;  // values follow six tags later
};

namespace {

// Defaults are the worst result of each row, so a combination never played reads "--", 59:59, 99,
// 99, 0 and 0. The rows where a lower number is better therefore start high, and those where a
// higher one is better start at 0.
const PlayerData::Page kRecordPage = {
    {{{"最高クリアランク:", "High Clear Rank:", "最高通关分数:", "Высокий Ранг:", "Calificación Mas Alta:"},
      "HighClearRank", nullptr, 0, Value::ClearRank},
     {{"最速クリアタイム:", "Fastest Clear Time:", "最快通关时间:", "Быстрое Время Прохождения:",
       "Tiempo de Término Mas Rápido:"},
      "LowPlayTime", nullptr, 215940, Value::ClearTime},
     {{"最小ボム使用数:", "Low Bomb Count:", "最小Bomb使用数:", "Наименьшее Кол-во Бомб:",
       "Menor Cantidad de Bombas Usadas:"},
      "LowBombUseCount", nullptr, 99, Value::Count},
     {{"最小被弾数:", "Low Hit Count:", "最小被弹数:", "Наименьшее Кол-во Попаданий:",
       "Menor Cantidad de Choques Realizados:"},
      "LowHitCount", nullptr, 99, Value::Count},
     {{"最高スペルカード取得率(%):", "High SpellCard Get Rate(%):", "最高符卡取得率(%):",
       "Наибольший Бонус СпэллКарт(%):", "SpellCards Obtenidas Mas Alto(%):"},
      "HighSpellGetRate", nullptr, 0, Value::Rate},
     {{"最高グレイズ数:", "High Graze Count:", "最高擦弹数:", "Больше Всего Грёз:", "Cantidad de Roces Mas Alta:"},
      "HighGrazeCount", nullptr, 0, Value::Count}},
    {16, 14, 14, 13, 12},
    {16, 14, 16, 14, 14},
    5,
};

// Sums for the chosen combination, all starting from 0. Its play time row is separate from the
// total at the top of the screen, which has a key of its own and does not depend on the selectors.
const PlayerData::Page kTotalPage = {
    {{{"プレイ時間:", "Play Time:", "游玩时间:", "Игровое Время:", "Tiempo de Juego:"}, "PlayTime", nullptr, 0,
      Value::PlayTime},
     {{"プレイ回数:", "Play Count:", "游玩次数:", "Кол-во Игр:", "Cantidad de Juegos:"}, "PlayCount", nullptr, 0,
      Value::Count},
     {{"クリア回数(Continue無):", "Clear Count(No cont.):", "通关次数(不续关):", "Кол-во Прохождений(Без Продолж):",
       "Etapas Vencidas (Sin Cont.):"},
      "ClearCountNoCont", nullptr, 0, Value::Count},
     {{"クリア回数(Continue有):", "Clear Count(cont.):", "通关次数(续关):", "Кол-во Прохождений(С Продолж):",
       "Etapas Vencidas (Con Cont.):"},
      "ClearCountCont", nullptr, 0, Value::Count},
     {{"ボム使用数:", "Bomb Count:", "Bomb使用次数:", "Кол-во Бомб:", "Bombas Activadas:"}, "BombUseCount", nullptr,
      0, Value::Count},
     {{"被弾数:", "Hit Count:", "被弹次数:", "Кол-во Попаданий:", "Choques Realizados:"}, "HitCount", nullptr, 0,
      Value::Count}},
    {16, 16, 16, 13, 14},
    {16, 14, 16, 14, 14},
    5,
};

// All six rows share one key prefix and differ only in the place appended to the key. The defaults
// fall from 20000000 to 500000, so an empty table still reads as a descending ranking. Captions
// take tags 6 to 11 and values 12 to 17, one higher than on the other two pages.
const PlayerData::Page kScorePage = {
    {{{"ランク 1", "Rank 1", "分数 1", "Ранг 1", "Calificación 1"}, "GameHighScore", "11", 20000000, Value::Score},
     {{"ランク 2", "Rank 2", "分数 2", "Ранг 2", "Calificación 2"}, "GameHighScore", "12", 15000000, Value::Score},
     {{"ランク 3", "Rank 3", "分数 3", "Ранг 3", "Calificación 3"}, "GameHighScore", "13", 10000000, Value::Score},
     {{"ランク 4", "Rank 4", "分数 4", "Ранг 4", "Calificación 4"}, "GameHighScore", "14", 5000000, Value::Score},
     {{"ランク 5", "Rank 5", "分数 5", "Ранг 5", "Calificación 5"}, "GameHighScore", "15", 1000000, Value::Score},
     {{"ランク 6", "Rank 6", "分数 6", "Ранг 6", "Calificación 6"}, "GameHighScore", "16", 500000, Value::Score}},
    {16, 14, 14, 14, 14},
    {16, 16, 16, 16, 16},
    6,
};

// Limits only what is displayed; the stored number is left as it is. A stored rate of 130 reads
// 100, and a score of -5 reads 0. Rank and clear time are passed on unclamped because their own
// functions deal with out-of-range numbers.
std::string valueText(Value kind, int v)
{
    switch (kind) {
    case Value::ClearRank: return PlayerData::clearRankText(v);
    case Value::ClearTime: return PlayerData::clearTimeText(v);
    case Value::PlayTime: return PlayerData::playTimeText(std::clamp(v, 0, velmora::kStoredCountMax));
    case Value::Count: return std::to_string(std::clamp(v, 0, velmora::kStoredCountMax));
    case Value::Rate: return std::to_string(std::clamp(v, 0, 100));
    case Value::Score: return std::to_string(std::max(v, 0));
    }
    // Reached only by a value that is none of the enumerators; it gives the function a result on
    // every path.
    return std::to_string(v);
}

}  // namespace

eng::RefPtr<eng::Scene> PlayerData::scene() { return makeScreenScene<PlayerData>(); }

std::string PlayerData::playTimeText(int frames)
{
    // A negative count (a damaged store) shows as none; the largest count,
    // 2147483647 frames, reads 9942:03:14.
    const int v = frames < 0 ? 0 : frames;
    char buf[32];
    // Counts 60 frames to the second, so 3600 to the minute and 216000 to the hour. For example
    // 4000000 frames are 66666 seconds and read 0018:31:06. Frames short of a full second are
    // dropped.
    std::snprintf(buf, sizeof buf, "%04d:%02d:%02d", v / 216000, (v / 3600) % 60, (v / 60) % 60);
    return buf;
}

std::string PlayerData::clearTimeText(int frames)
{
    // A negative count would put minus signs into the text, so it is shown as 00:00.
    const int v = frames < 0 ? 0 : frames;
    char buf[16];
    // Hours are dropped, not carried into the minutes: 5400 frames read 01:30, 215940 read 59:59,
    // and 216000 start again at 00:00. The record page's default of 215940 is thus the first frame
    // count that shows the highest time this format can hold.
    std::snprintf(buf, sizeof buf, "%02d:%02d", (v / 3600) % 60, (v / 60) % 60);
    return buf;
}

std::string PlayerData::clearRankText(int rank)
{
    // Starts at rank 3, hence the offset below: rank 9 is entry 6, "A-". Ranks 1 and 2, negative
    // ones and those above 15 have no entry and give an empty text.
    static constexpr const char* kRanks[13] = {"C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+", "S", "SS", "SSS",
                                               "SSSS"};
    if (rank == 0) return "--";
    if (rank >= 3 && rank <= 15) return kRanks[rank - 3];
    return "";
}

std::string PlayerData::charaLabelText(int chara, int textLang)
{
    // Keeps the index below within the thirteen names; any other code would read outside the
    // table.
    if (chara < 11 || chara > 36) return "";
    // Two codes in a row share a name, the odd one being ":A" and the even one ":B". Codes 11 and
    // 12 both give 1, and 35 and 36 both give 13, because the division drops the remainder.
    const int n = (chara - 9) / 2;  // 1..13
    return std::string(kCharaNames[n - 1].in(textLang)) + (chara % 2 != 0 ? ":A" : ":B");
}

bool PlayerData::init()
{
    sceneChangeFlg = 0;
    selectLevelNum = selectStageNum = selectCharaNum = 11;
    selectMenuNum = kDataPageRecord;
    // Must come before the first show call, since addLabel takes every height from rowY.
    for (int i = 0; i < 11; ++i) rowY[i] = kRowY[i];
    stageMax = 22;

    // Draws directly instead of through redraw, as there are no old labels to remove yet. The page
    // drawn last has to match the selectMenuNum set above.
    showLevel();
    showStage();
    showChara();
    showMenu();
    showRecord();

    const int textLang = screenTextLang();
    addSprite(this, "bg_menu.png", screenPoint(0.5f, 0.5f), -20);
    addControlArea(this, 0);
    if (eng::Sprite* bar = addSprite(this, textLang == kTextLangRussian ? "bar_player_data_rs.png" : "bar_player_data.png",
                                     {10, 425}, 0)) {
        bar->setAnchorPoint({0, 0});
    }
    addMenuParticles(this, screenPoint(0.5f, 1.1f));

    auto back = makeArrowItem("img_menu_arrow_01.png", screenPoint(0.9f, 0.93f) + eng::Vec2{0, 4}, 0,
                              [this](eng::MenuItem* s) { backTitleCallback(s); });
    addChild(makeMenuAtOrigin({back.get()}));

    seVolume = readSettingVolume(Setting::SeVolume);

    const bool narrow = textLang == kTextLangRussian || textLang == kTextLangSpanish;
    auto caption = makeSystemLabel(kPlayTimeCaption.in(textLang), narrow ? 15 : 18);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(screenPoint(0.05f, rowY[0]));
    addChild(caption, 2);
    // Read once and added without one of the status tags, so selector taps leave it and its
    // caption in place. The right-hand anchor makes a longer number grow to the left, away from
    // the edge.
    auto total = makeSystemLabel(valueText(Value::PlayTime, readStoreInt("TotalPlayTime", 0)), 16);
    total->setAnchorPoint({1, 0.5f});
    total->setPosition(screenPoint(0.9f, rowY[0]));
    addChild(total, 2);

    using Cb = void (PlayerData::*)(eng::MenuItem*);
    // One entry per selector, in the order of screen rows 1 to 4. Swapping entries would make the
    // arrows beside one label change another.
    const Cb arrows[4][2] = {{&PlayerData::levelSelectMinus, &PlayerData::levelSelectPlus},
                             {&PlayerData::stageSelectMinus, &PlayerData::stageSelectPlus},
                             {&PlayerData::charaSelectMinus, &PlayerData::charaSelectPlus},
                             {&PlayerData::menuSelectMinus, &PlayerData::menuSelectPlus}};
    // Starts at 1 because row 0 is the play time, which has no arrows. Each lambda copies its
    // method pointer out of the table, since the table is local and gone by the time an arrow is
    // tapped.
    for (int r = 1; r <= 4; ++r) {
        const eng::Vec2 up{0, 4};
        auto minus = makeArrowItem("img_menu_arrow_02.png", screenPoint(0.1f, rowY[r]) + up, -90,
                                   [this, cb = arrows[r - 1][0]](eng::MenuItem* s) { (this->*cb)(s); });
        auto plus = makeArrowItem("img_menu_arrow_02.png", screenPoint(0.9f, rowY[r]) + up, 90,
                                  [this, cb = arrows[r - 1][1]](eng::MenuItem* s) { (this->*cb)(s); });
        addChild(makeMenuAtOrigin({minus.get(), plus.get()}));
    }
    return true;
}

// The row is an index into rowY, 0 to 10, while fx is a fraction of the window width. The returned
// label is a child of this layer and is taken away by the next removeStatus, so callers should not
// keep the pointer beyond the current drawing.
eng::Node* PlayerData::addLabel(const std::string& text, float size, float fx, int row, eng::Vec2 anchor, int tag)
{
    auto label = makeSystemLabel(text, size);
    label->setAnchorPoint(anchor);
    label->setPosition(screenPoint(fx, rowY[row]));
    addChild(label, 2, tag);
    return label.get();
}

void PlayerData::showLevel()
{
    const bool ru = screenTextLang() == kTextLangRussian;
    // Codes 11 to 14 become 0 to 3. A code outside them gives an empty label instead of an index
    // past the names.
    const int i = selectLevelNum - 11;
    const std::string text = (i >= 0 && i < 4) ? (ru ? kLevelNamesRu[i] : kLevelNames[i]) : "";
    addLabel(text, 18, 0.5f, 1, {0.5f, 0.5f}, kLevelTag);
}

void PlayerData::showStage() { addLabel(stageMark(selectStageNum), 18, 0.5f, 2, {0.5f, 0.5f}, kStageTag); }

void PlayerData::showChara()
{
    addLabel(charaLabelText(selectCharaNum, screenTextLang()), 18, 0.5f, 3, {0.5f, 0.5f}, kCharaTag);
}

void PlayerData::showMenu()
{
    const int i = selectMenuNum - kDataPageRecord;
    const std::string text = (i >= 0 && i < 3) ? kPageNames[i].in(screenTextLang()) : "";
    addLabel(text, 18, 0.5f, 4, {0.5f, 0.5f}, kMenuTag);
}

// Expects the previous page's labels to be gone already, otherwise the new ones are drawn over
// them. Both loops use the same row index, so the captions kept from the first one can be paired
// with their values in the second.
void PlayerData::drawPage(const Page& page)
{
    const int textLang = screenTextLang();
    eng::Node* captions[6];
    for (int r = 0; r < 6; ++r) {
        captions[r] = addLabel(page.rows[r].caption.in(textLang), page.captionSize.in(textLang), 0.1f, 5 + r,
                               {0, 0.5f}, page.firstCaptionTag + r);
    }
    for (int r = 0; r < 6; ++r) {
        const PageRow& row = page.rows[r];
        // The key holds the three selections in the order level, stage, character, so changing any
        // of them reads different records. On the score page the place is added at the end, such
        // as "13" for the third rank.
        std::string key = makeRecordKey(row.prefix, {selectLevelNum, selectStageNum, selectCharaNum});
        if (row.place) key += row.place;
        const int v = readStoreInt(key, row.defaultValue);
        eng::Node* value = addLabel(valueText(row.value, v), page.valueSize.in(textLang), 0.9f, 5 + r, {1, 0.5f},
                                    page.firstCaptionTag + 6 + r);
        fitCaptionAndValue(captions[r], value);
    }
}

void PlayerData::showRecord() { drawPage(kRecordPage); }
void PlayerData::showTotal() { drawPage(kTotalPage); }
void PlayerData::showScore() { drawPage(kScorePage); }

void PlayerData::removeStatus()
{
    // Goes through the whole range and not just the tags of the current page, because
    // selectMenuNum has already moved on when this runs and the labels still belong to the page
    // before. The inner loop repeats until no child has the tag, so labels that share one are all
    // removed.
    for (int tag = kFirstTag; tag <= kLastTag; ++tag) {
        while (getChildByTag(tag)) removeChildByTag(tag, true);
    }
}

// Removal has to come first, as the new labels reuse the same tags and would be deleted with the
// old ones. The page is rebuilt on every change, since level, stage and character are all part of
// its keys.
void PlayerData::redraw()
{
    removeStatus();
    showLevel();
    showStage();
    showChara();
    showMenu();
    switch (selectMenuNum) {
    case kDataPageRecord: showRecord(); break;
    case kDataPageTotal: showTotal(); break;
    case kDataPageScore: showScore(); break;
    default: break;
    }
}

void PlayerData::step(int& field, int delta, int low, int high)
{
    playSe(kSeSelect, seVolume);
    // Only the sign of delta counts; the move is one code at a time and wraps at both ends. With
    // limits 11 and 22, minus at 11 gives 22 and plus at 22 gives 11. A field beyond the limit in
    // the direction of the step also wraps to the other end.
    if (delta < 0) field = field <= low ? high : field - 1;
    else field = field >= high ? low : field + 1;
    redraw();
}

// The limits of these eight handlers must agree with what the show functions can name: four
// levels, 26 character codes and three pages. Only the stage's upper limit is a field, stageMax,
// which init sets to 22.
void PlayerData::levelSelectMinus(eng::MenuItem*) { step(selectLevelNum, -1, 11, 14); }
void PlayerData::levelSelectPlus(eng::MenuItem*) { step(selectLevelNum, +1, 11, 14); }
void PlayerData::stageSelectMinus(eng::MenuItem*) { step(selectStageNum, -1, 11, stageMax); }
void PlayerData::stageSelectPlus(eng::MenuItem*) { step(selectStageNum, +1, 11, stageMax); }
void PlayerData::charaSelectMinus(eng::MenuItem*) { step(selectCharaNum, -1, 11, 36); }
void PlayerData::charaSelectPlus(eng::MenuItem*) { step(selectCharaNum, +1, 11, 36); }
void PlayerData::menuSelectMinus(eng::MenuItem*) { step(selectMenuNum, -1, kDataPageRecord, kDataPageScore); }
void PlayerData::menuSelectPlus(eng::MenuItem*) { step(selectMenuNum, +1, kDataPageRecord, kDataPageScore); }

void PlayerData::backTitleCallback(eng::MenuItem*)
{
    // The sound and the change to the title both depend on takeLeave accepting sceneChangeFlg,
    // which init resets to 0.
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeCancel, seVolume);
        changeScene(TitleLayer::scene());
    }
}
