// The boss rush screen's rankings and the character's records for the mode
// shown. They only read the store: the play scene and the pause menu write it.
#include <string>

#include "catalogue/text_lang.h"
#include "screens/boss_rush.h"
#include "screens/boss_rush_ranking.h"
#include "screens/result_common.h"
#include "screens/screen_common.h"

namespace {

// A text of 14 points, smaller in Russian or Spanish where it runs long.
struct BoardText {
    // The texts come in the order Japanese, English, Chinese, Russian, Spanish. A wrong order
    // would also give the reduced sizes to the wrong language.
    LangText text;
    float russianSize = 14;
    float spanishSize = 14;

    // Only Russian and Spanish have a size of their own. kInfCardHeading, for example, gives 14 in
    // Russian, 12 in Spanish and 14 in the other languages.
    float sizeIn(int textLang) const
    {
        if (textLang == kTextLangRussian) return russianSize;
        if (textLang == kTextLangSpanish) return spanishSize;
        return 14;
    }
};

const BoardText kScoreHeading = {
    {"総合ハイスコア:", "Total High Score:", "总合最高分:", "Общий Высокий Балл:", "Mayor Puntaje Total:"}};
const BoardText kAllCardHeading = {{"総合最高取得スペルカード数:", "Total High Get Spell Count:", "总合收取符卡数:",
                                    "Общее Высокое Количество Заклинаний:", "Recuento Total de SpellCards Completadas:"},
                                   13, 13};
const BoardText kInfCardHeading = {{"総合クリア弾幕数:", "Total Clear Barrage Count:", "总合通过弹幕数:",
                                    "Общее количество Заграждений:", "Recuento Total de Bombardeos Completados:"},
                                   14, 12};

const BoardText kHighScore = {{"ハイスコア:", "High Score:", "最高得分:", "Высокий Балл:", "Mayor Puntaje:"}};
const BoardText kClears = {{"クリア回数:", "High Clear Count:", "通关次数:", "Кол-во Прохождений:", "Etapas Vencidas:"}};
const BoardText kAllCards = {{"最高取得スペルカード数:", "High Get Spell Count:", "最高收取符卡数:",
                              "Высокое Количество Заклинаний:", "Recuento de Spellcards Vencidas Mas Alta:"},
                             12, 10};
const BoardText kInfCards = {{"最高クリア弾幕数:", "High Clear Barrage Count:", "最高通过弹幕数:",
                              "Общее количество Заграждений:", "Máximo Número de Bombardeos despejados:"},
                             12, 11};
const BoardText kRetries = {{"挑戦数:", "Retry Count:", "挑战数:", "Кол-во Игр:", "Cantidad de Reintentos:"}};

// The spell cards of one "All Mode" run.
constexpr int kAllModeCards = 74;

// Heights of places 1 to 4 as fractions of the window, 0.04 apart. The heading of each block
// stands 0.04 above its first row, at 0.70 and 0.50.
constexpr float kScoreRows[4] = {0.66f, 0.62f, 0.58f, 0.54f};
constexpr float kCardRows[4] = {0.46f, 0.42f, 0.38f, 0.34f};

// A mode other than 11 counts as Infinity Mode and a kind other than 11 as the card ranking, so
// callers must check the mode first, as showTotalData() does.
const BossRushRanking& rankingOf(int mode, int kind)
{
    if (mode == 11) return kind == 11 ? kRankingAllScore : kRankingAllGetCount;
    return kind == 11 ? kRankingInfScore : kRankingInfGetCount;
}

// Returns a plain pointer to a label that the parent keeps. It is good for adjusting the label
// straight away, not for keeping, since redraw() removes these children.
eng::Node* addBoardLabel(eng::Node* parent, const std::string& text, float size, eng::Vec2 anchor, float fx, float fy,
                         int tag)
{
    auto label = makeSystemLabel(text, size);
    label->setAnchorPoint(anchor);
    label->setPosition(screenPoint(fx, fy));
    parent->addChild(label, 2, tag);
    return label.get();
}

// With kRight the given x is the right edge of the text, so numbers of different lengths line up
// at their last digit; kLeft does the same for the start of captions.
const eng::Vec2 kLeft(0, 0.5f), kRight(1, 0.5f), kMiddle(0.5f, 0.5f);
// The least room between a place's value and the name after it.
constexpr float kNameGap = 4;

// "count / 74" as three labels: the count ends at countX, the slash is centred
// at slashX and the total ends at totalX.
void addCountOfAll(eng::Node* parent, int count, float countX, float slashX, float totalX, float fy, int countTag,
                   int slashTag, int totalTag)
{
    // The count is not limited to the total; whatever the caller passes is shown before the slash.
    addBoardLabel(parent, std::to_string(count), 14, kRight, countX, fy, countTag);
    addBoardLabel(parent, "/", 14, kMiddle, slashX, fy, slashTag);
    addBoardLabel(parent, std::to_string(kAllModeCards), 14, kRight, totalX, fy, totalTag);
}

}  // namespace

std::string rankCharaName(int chara, int textLang)
{
    const std::string name = rushCharaName(chara, textLang);
    // Returning early keeps an unknown character from showing as a lone shot type letter.
    if (name.empty()) return name;
    return name + shotTypeLetter(chara);
}

void BossRush::showTotalData()
{
    // An unknown mode draws nothing. Without this test rankingOf() would treat it as Infinity Mode
    // and show those figures under an empty mode name.
    if (bossRushMode != 11 && bossRushMode != 12) return;
    const int textLang = screenTextLang();
    const BossRushRanking& scores = rankingOf(bossRushMode, 11);
    const BossRushRanking& cards = rankingOf(bossRushMode, 12);
    int scoreValues[4], cardValues[4];
    for (int i = 0; i < 4; ++i) {
        // Places 1 to 4 are stored under ranks 11 to 14. A place with nothing stored shows the
        // ranking's default, so a fresh All Mode list reads 100000000, 75000000, 50000000,
        // 25000000.
        scoreValues[i] = readStoreInt(makeRecordKey(scores.valueKey, {selectLevelNum, 11 + i}), scores.defaults[i]);
    }
    for (int i = 0; i < 4; ++i) {
        cardValues[i] = readStoreInt(makeRecordKey(cards.valueKey, {selectLevelNum, 11 + i}), cards.defaults[i]);
    }

    addBoardLabel(this, kScoreHeading.text.in(textLang), kScoreHeading.sizeIn(textLang), kLeft, 0.1f, 0.70f, 100);
    for (int i = 0; i < 4; ++i) {
        // The tags go by column, with the place added: 101 to 104 for place numbers, 111 to 114
        // for scores and 121 to 124 for names. New labels need a free block inside 100 to 174 to
        // be cleared by redraw().
        addBoardLabel(this, std::to_string(i + 1) + ":", 14, kLeft, 0.15f, kScoreRows[i], 101 + i);
    }
    for (int i = 0; i < 4; ++i) {
        addBoardLabel(this, std::to_string(scoreValues[i]), 14, kRight, 0.66f, kScoreRows[i], 111 + i);
    }
    showRankCharaName(bossRushMode, 11);

    const BoardText& heading = bossRushMode == 11 ? kAllCardHeading : kInfCardHeading;
    addBoardLabel(this, heading.text.in(textLang), heading.sizeIn(textLang), kLeft, 0.1f, 0.50f, 120);
    for (int i = 0; i < 4; ++i) {
        addBoardLabel(this, std::to_string(i + 1) + ":", 14, kLeft, 0.15f, kCardRows[i], 131 + i);
    }
    for (int i = 0; i < 4; ++i) {
        // All Mode has a fixed number of cards and shows the count against the total. Infinity
        // Mode has no total, so the plain number ends at 0.66, where the total would end.
        if (bossRushMode == 11) {
            // Each place takes three tags here: place 1 uses 141, 151 and 161, and place 4 uses
            // 144, 154 and 164.
            addCountOfAll(this, cardValues[i], 0.57f, 0.58f, 0.66f, kCardRows[i], 141 + i, 151 + i, 161 + i);
        } else {
            addBoardLabel(this, std::to_string(cardValues[i]), 14, kRight, 0.66f, kCardRows[i], 141 + i);
        }
    }
    showRankCharaName(bossRushMode, 12);
}

// Reads the characters from the ranking's own charaKey list, in the same rank order as the values.
// The two lists must be written together, or a value appears beside the wrong name.
void BossRush::showRankCharaName(int mode, int kind)
{
    const BossRushRanking& ranking = rankingOf(mode, kind);
    const float* rows = kind == 11 ? kScoreRows : kCardRows;
    const int firstTag = kind == 11 ? 121 : 171;
    const int textLang = screenTextLang();
    for (int i = 0; i < 4; ++i) {
        // A place that nobody has taken yet shows character 11 beside its default value.
        const int chara = readStoreInt(makeRecordKey(ranking.charaKey, {selectLevelNum, 11 + i}), 11);
        // The name ends clear of the values (both rankings' values end at
        // 0.66 w); the rows have no room for two lines.
        const float room = screenPoint(0.9f - 0.66f, 0).x - kNameGap;
        // The card names use tags 171 to 174, the end of the range that redraw() clears.
        eng::Node* name = addBoardLabel(this, rankCharaName(chara, textLang), 14, kRight, 0.9f, rows[i], firstTag + i);
        // The room is 0.24 of the window's width less the gap: at a width of 320 that is 76.8 - 4
        // = 72.8. The name is anchored at its right edge, so it has to be limited towards the
        // values on its left.
        shrinkLabelWidth(name, room);
    }
}

// Draws one caption and one value per row, with row heights and tags chosen by mode. All Mode uses
// tags 10 to 19 and Infinity Mode 10 to 15, all inside the first range that redraw() clears.
void BossRush::showEachData()
{
    if (bossRushMode != 11 && bossRushMode != 12) return;
    const int textLang = screenTextLang();
    auto record = [&](const char* prefix) {
        // The key is level then character, with no rank. A record not yet stored reads as 0,
        // unlike the rankings, which have defaults of their own.
        return readStoreInt(makeRecordKey(prefix, {selectLevelNum, selectCharaNum}), 0);
    };
    auto caption = [&](const BoardText& t, float fy, int tag) {
        addBoardLabel(this, t.text.in(textLang), t.sizeIn(textLang), kLeft, 0.1f, fy, tag);
    };
    auto value = [&](int v, float fy, int tag) { addBoardLabel(this, std::to_string(v), 14, kRight, 0.9f, fy, tag); };

    if (bossRushMode == 11) {
        const int highScore = record("BossRushAllEachHighScore");
        const int clears = record("BossRushAllEachClearCount");
        const int cards = record("BossRushAllEachHighGetCount");
        const int retries = record("BossRushAllEachRetryCount");
        caption(kHighScore, 0.29f, 10);
        value(highScore, 0.29f, 11);
        caption(kClears, 0.25f, 12);
        value(clears, 0.25f, 13);
        caption(kAllCards, 0.21f, 14);
        // The one All Mode row with three labels for its value, so it takes tags 15 to 17 and the
        // next caption starts at 18.
        addCountOfAll(this, cards, 0.81f, 0.82f, 0.9f, 0.21f, 15, 16, 17);
        caption(kRetries, 0.17f, 18);
        value(retries, 0.17f, 19);
        return;
    }
    // Infinity Mode has no clear count, so three rows are enough: they start at 0.25 instead of
    // 0.29 and end at the same 0.17.
    const int highScore = record("BossRushInfEachHighScore");
    const int cards = record("BossRushInfEachHighGetCount");
    const int retries = record("BossRushInfEachRetryCount");
    caption(kHighScore, 0.25f, 10);
    value(highScore, 0.25f, 11);
    caption(kInfCards, 0.21f, 12);
    value(cards, 0.21f, 13);
    caption(kRetries, 0.17f, 14);
    value(retries, 0.17f, 15);
}
