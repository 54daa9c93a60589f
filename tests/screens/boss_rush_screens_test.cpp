// The boss rush screen, its rankings and records, and the resume screen,
// driven by touches where their buttons stand.
#include <algorithm>
#include <map>
#include <tuple>

#include "app/game_data.h"
#include "catalogue/boss_names.h"
#include "catalogue/text_lang.h"
#include "engine/platform/simple_audio.h"
#include "play/game_layer.h"
#include "layout_check.h"
#include "practice_test_util.h"
#include "screens/boss_rush.h"
#include "screens/boss_rush_retry.h"
#include "screens/chara_layer.h"
#include "screens/pause_menu.h"
#include "screens/title_layer.h"

using namespace practicetest;
using screentest::childrenTagged;
using screentest::ScreenTest;
using Call = eng::RecordingAudioEngine::Call;

namespace {

eng::Vec2 modeMinus() { return arrowAt(0.1f, 0.78f); }
eng::Vec2 modePlus() { return arrowAt(0.9f, 0.78f); }
eng::Vec2 rushStart() { return screenPoint(0.5f, 0.1f) + eng::Vec2(0, 6); }

// Sounds go through two engines: the base fixture's recorder named audio, and a second recorder
// behind SimpleAudio, reached through simple. Counting them apart lets the tests tell by which
// path a sound was played.
class BossRushTest : public ScreenTest {
public:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // setShared hands back the object just installed, and its backend is the recorder made in
        // the same expression, so the cast holds. SimpleAudio owns the recorder; simple only
        // borrows it.
        simple = &static_cast<eng::RecordingAudioEngine&>(
            eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(std::make_unique<eng::RecordingAudioEngine>()))
                .backend());
        // GameData is a singleton that outlives a test, so a table number left by an earlier run
        // has to be cleared.
        GameData::getInstance()->setBossRushTableNum(0);
    }
    void TearDown() override
    {
        // Drops the recorder, so simple must not be used from here on. A SimpleAudio without a
        // backend takes its place.
        eng::SimpleAudio::setShared(std::make_unique<eng::SimpleAudio>(nullptr));
        ScreenTest::TearDown();
    }

    // Every tagged label of the layer: tag, text, position.
    using Board = std::map<int, std::tuple<std::string, float, float>>;
    // Takes direct children only and skips those with a negative tag or without text. A tag
    // missing from the map can therefore also mean an empty label, which the tests use for names
    // that must not show. A tag used twice fails the test, and the later label wins.
    Board board(eng::Node* layer)
    {
        Board out;
        for (auto& c : layer->getChildrenSnapshot()) {
            if (c->getTag() < 0 || labelText(c.get()).empty()) continue;
            EXPECT_EQ(out.count(c->getTag()), 0u) << "two labels tagged " << c->getTag();
            out[c->getTag()] = {labelText(c.get()), c->getPosition().x, c->getPosition().y};
        }
        return out;
    }
    std::string textAt(eng::Node* layer, int tag)
    {
        const Board shown = board(layer);
        auto it = shown.find(tag);
        return it == shown.end() ? "" : std::get<0>(it->second);
    }
    // The resume screen's label texts, top to bottom as created.
    std::vector<std::string> retryTexts(BossRushRetry* retry)
    {
        std::vector<const eng::Node*> labels;
        screentest::collectLabels(retry, labels);
        std::vector<std::string> out;
        for (const eng::Node* l : labels) out.push_back(labelText(l));
        return out;
    }
    // The run is stored per difficulty, with the level as the suffix of every key: level 12 writes
    // BossRushAllRetryDataScore12. The character and the place of the next boss vary; the tests
    // rely on the other values as written here, such as the score 5550000 and the 30 bosses.
    void saveRun(int level, int chara, int stage, int boss)
    {
        const std::string l = std::to_string(level);
        set("BossRushAllRetryDataSetFlg" + l, 1);
        set("BossRushAllRetryDataScore" + l, 5550000);
        set("BossRushAllRetryDataChara" + l, chara);
        set("BossRushAllRetryDataClearBoss" + l, 30);
        set("BossRushAllRetryDataChallengeBossSt" + l, stage);
        set("BossRushAllRetryDataChallengeBossBs" + l, boss);
        set("BossRushAllRetryDataSpell" + l, 21);
        set("BossRushAllRetryDataGraze" + l, 640);
        set("BossRushAllRetryDataHit" + l, 4);
        set("BossRushAllRetryDataBomb" + l, 6);
    }
    size_t simpleCount(const std::string& file)
    {
        size_t n = 0;
        for (const auto& e : simple->eventsOf(Call::Play)) n += e.file == file;
        return n;
    }

    eng::RecordingAudioEngine* simple = nullptr;
};

}  // namespace

TEST_F(BossRushTest, FreshStoreShowsTheDefaultRankingsAndNoRecords)
{
    // An empty store makes the screen begin in mode 11, the All mode, and write that back.
    BossRush* rush = open<BossRush>();
    EXPECT_EQ(get("BossRushMode"), 11);
    Board all = board(rush);
    EXPECT_EQ(std::get<0>(all.at(1)), "All Mode");
    EXPECT_EQ(std::get<0>(all.at(100)), "Total High Score:");
    EXPECT_EQ(std::get<0>(all.at(120)), "Total High Get Spell Count:");
    const char* scores[4] = {"100000000", "75000000", "50000000", "25000000"};
    const char* counts[4] = {"40", "30", "20", "10"};
    // The last digit of a tag gives the place and the digits before it the column. For second
    // place i is 1: the place number is tag 102, the score 112, its character 122, the spell count
    // 142 and that count's character 172.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::get<0>(all.at(101 + i)), std::to_string(i + 1) + ":");
        EXPECT_EQ(std::get<0>(all.at(111 + i)), scores[i]);
        EXPECT_EQ(std::get<0>(all.at(121 + i)), "TolvieA");
        EXPECT_EQ(std::get<0>(all.at(141 + i)), counts[i]);
        EXPECT_EQ(std::get<0>(all.at(151 + i)), "/");
        EXPECT_EQ(std::get<0>(all.at(161 + i)), "74");
        EXPECT_EQ(std::get<0>(all.at(171 + i)), "TolvieA");
        EXPECT_FLOAT_EQ(std::get<2>(all.at(111 + i)), screenPoint(0, 0.66f - 0.04f * i).y);
        EXPECT_FLOAT_EQ(std::get<1>(all.at(141 + i)), screenPoint(0.57f, 0).x);
    }
    const char* allRecords[][2] = {{"High Score:", "0"}, {"High Clear Count:", "0"}, {"High Get Spell Count:", "0"},
                                   {"Retry Count:", "0"}};
    EXPECT_EQ(std::get<0>(all.at(10)), allRecords[0][0]);
    EXPECT_EQ(std::get<0>(all.at(11)), "0");
    EXPECT_EQ(std::get<0>(all.at(12)), allRecords[1][0]);
    EXPECT_EQ(std::get<0>(all.at(14)), allRecords[2][0]);
    EXPECT_EQ(std::get<0>(all.at(15)), "0");
    EXPECT_EQ(std::get<0>(all.at(16)), "/");
    EXPECT_EQ(std::get<0>(all.at(17)), "74");
    EXPECT_EQ(std::get<0>(all.at(18)), allRecords[3][0]);
    EXPECT_EQ(std::get<0>(all.at(19)), "0");

    // Infinity mode reuses some tags for other things. Tag 14 changes from the spell count's
    // caption to the retry caption, and tags 16 to 19 must no longer show text, so labels of the
    // mode just left cannot simply stay.
    tapAt(modePlus());
    Board inf = board(rush);
    EXPECT_EQ(get("BossRushMode"), 12);
    EXPECT_EQ(std::get<0>(inf.at(1)), "Infinity Mode");
    EXPECT_EQ(std::get<0>(inf.at(120)), "Total Clear Barrage Count:");
    const char* infScores[4] = {"50000000", "25000000", "5000000", "2500000"};
    const char* infCounts[4] = {"20", "15", "10", "5"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::get<0>(inf.at(111 + i)), infScores[i]);
        EXPECT_EQ(std::get<0>(inf.at(141 + i)), infCounts[i]);
        EXPECT_FLOAT_EQ(std::get<1>(inf.at(141 + i)), screenPoint(0.66f, 0).x);
        EXPECT_EQ(inf.count(151 + i) + inf.count(161 + i), 0u);  // no slashes or totals
    }
    EXPECT_EQ(std::get<0>(inf.at(12)), "High Clear Barrage Count:");
    EXPECT_EQ(std::get<0>(inf.at(14)), "Retry Count:");
    EXPECT_FLOAT_EQ(std::get<2>(inf.at(10)), screenPoint(0, 0.25f).y);
    for (int tag : {16, 17, 18, 19}) EXPECT_EQ(inf.count(tag), 0u) << tag;
}

TEST_F(BossRushTest, TwoModeTapsGiveBackTheSameLabels)
{
    set("SelectLevel", 13);
    set("SelectChara", 27);
    set("BossRushAllTotalHighScore1312", 88000000);
    set("BossRushAllTotalHighScoreChara1312", 27);
    set("BossRushAllTotalHighGetCountChara1314", 99);  // not a character: no name, the count stays
    set("BossRushInfTotalHighScoreChara1311", 36);
    set("BossRushAllEachClearCount1327", 3);
    set("BossRushInfEachRetryCount1327", 8);
    set("BossRushInfEachRetryCount1311", 5);  // another character's
    // A ranking key ends in difficulty and place, so 1312 is difficulty 13, second place, shown
    // under tag 112. An Each key ends in difficulty and character: 1327 belongs to the selected
    // character 27.
    BossRush* rush = open<BossRush>();
    const Board first = board(rush);
    EXPECT_EQ(std::get<0>(first.at(112)), "88000000");
    EXPECT_EQ(std::get<0>(first.at(122)), "HimbelA");
    // Character 99 has no name, so board finds no text under this tag, while the place keeps its
    // default count of 10.
    EXPECT_EQ(first.count(174), 0u);
    EXPECT_EQ(std::get<0>(first.at(144)), "10");
    EXPECT_EQ(std::get<0>(first.at(13)), "3");
    audio->clearEvents();
    // With two modes either arrow leads to Infinity, and the second tap leads back to All.
    // Comparing whole boards covers texts and positions at once, so a label left behind or moved
    // by the switch fails here.
    for (eng::Vec2 arrow : {modeMinus(), modePlus()}) {
        tapAt(arrow);
        const Board inf = board(rush);
        EXPECT_EQ(std::get<0>(inf.at(121)), "DrossaB");
        EXPECT_EQ(std::get<0>(inf.at(15)), "8");
        tapAt(arrow);
        EXPECT_EQ(board(rush), first);
    }
    EXPECT_EQ(count(Call::Play, kSeSelect), 4u);
    EXPECT_EQ(get("BossRushMode"), 11);

    // A mode no part of the game writes: an empty label, nothing else, and one
    // tap brings it back.
    struct Case { int stored; bool plus; int after; };
    // An arrow moves by one and wraps only past the end it moves towards. From 5, minus gives 4,
    // below 11, and so 12; plus gives 6, which is not above 12 and stays. From 40, plus gives 41
    // and so 11, while minus stays at 39.
    for (Case c : {Case{5, false, 12}, Case{40, true, 11}, Case{5, true, 6}, Case{40, false, 39}}) {
        set("BossRushMode", c.stored);
        rush = open<BossRush>();
        // board skips empty labels, so it has no entries here, while the next line still finds the
        // mode label standing under tag 1.
        EXPECT_EQ(board(rush).size(), 0u) << c.stored;
        EXPECT_EQ(childrenTagged(rush, 1).size(), 1u);
        tapAt(c.plus ? modePlus() : modeMinus());
        EXPECT_EQ(rush->bossRushMode, c.after) << c.stored;
        EXPECT_EQ(get("BossRushMode"), c.after);
    }
}

TEST_F(BossRushTest, RussianAndSpanishSizesAndNames)
{
    // cardHeading is the size of tag 120 and cardCaption that of tag 14. Russian and Spanish get
    // less than the full size 14 there, while the score heading under tag 100 keeps it in all
    // three languages.
    struct Case { int setting; const char* mode; float cardHeading, cardCaption; };
    for (Case c : {Case{4, "Весь режим", 13, 12}, Case{5, "Modo Completo", 13, 10}, Case{1, "オールモード", 14, 14}}) {
        set("SystemLangVal", c.setting);
        BossRush* rush = open<BossRush>();
        EXPECT_EQ(textAt(rush, 1), c.mode);
        EXPECT_EQ(labelFontSize(childrenTagged(rush, 120).at(0)), c.cardHeading) << c.setting;
        EXPECT_EQ(labelFontSize(childrenTagged(rush, 14).at(0)), c.cardCaption) << c.setting;
        EXPECT_EQ(labelFontSize(childrenTagged(rush, 100).at(0)), 14);
        EXPECT_EQ(screentest::hasImage(rush, "bar_boss_rush_rs.png"), c.setting == 4);
    }
    set("SystemLangVal", 5);
    BossRush* rush = open<BossRush>();
    tapAt(modePlus());
    EXPECT_EQ(textAt(rush, 1), "Modo Infinito");
    EXPECT_EQ(labelFontSize(childrenTagged(rush, 120).at(0)), 12);
    EXPECT_EQ(labelFontSize(childrenTagged(rush, 12).at(0)), 11);
}

// The rankings and the resume screen write the given name in the script of
// the boss names beside them.
TEST(BossRushNames, EachLanguageNamesTheCharacterInItsOwnScript)
{
    // Odd numbers are shot type A and even ones B, two numbers to a character from 11 to 36. 10
    // and 37 lie just outside: the ranking then shows nothing, while the resume screen shows 0.
    struct Case { int chara, textLang; const char* rank; const char* resume; };
    for (Case c : {Case{11, kTextLangJapanese, "トルヴィA", "トルヴィ:A"}, Case{12, kTextLangEnglish, "TolvieB", "Tolvie:B"},
                   Case{19, kTextLangChinese, "奎拉A", "奎拉:A"}, Case{20, kTextLangRussian, "КвиллаB", "Квилла:B"},
                   Case{29, kTextLangJapanese, "オストリドA", "オストリド:A"},
                   Case{34, kTextLangChinese, "佩兰B", "佩兰:B"}, Case{35, kTextLangRussian, "ДроссаA", "Дросса:A"},
                   Case{36, kTextLangSpanish, "DrossaB", "Drossa:B"},
                   Case{10, kTextLangJapanese, "", "0"}, Case{37, kTextLangRussian, "", "0"}}) {
        EXPECT_EQ(rankCharaName(c.chara, c.textLang), c.rank) << c.chara << " " << c.textLang;
        EXPECT_EQ(retryCharaText(c.chara, c.textLang), c.resume) << c.chara << " " << c.textLang;
    }
}

// Every character's name, in every language, stands in the ranking's narrow
// column at no less than 80 % of its size and ends clear of the place's value.
TEST_F(BossRushTest, EveryRankingNameFitsItsColumn)
{
    struct Lang { int setting, textLang; };
    for (Lang lang : {Lang{1, kTextLangJapanese}, Lang{2, kTextLangEnglish}, Lang{3, kTextLangChinese},
                      Lang{4, kTextLangRussian}, Lang{5, kTextLangSpanish}}) {
        set("SystemLangVal", lang.setting);
        // Four places at a time cover all 26 numbers in seven openings. The last one starts at 35,
        // so std::min fills its places with 35, 36, 36 and 36 instead of numbers without a name.
        for (int first = 11; first <= 36; first += 4) {
            for (int place = 0; place < 4; ++place) {
                set("BossRushAllTotalHighScoreChara11" + std::to_string(11 + place), std::min(first + place, 36));
            }
            BossRush* rush = open<BossRush>();
            for (int place = 0; place < 4; ++place) {
                const eng::Node* name = childrenTagged(rush, 121 + place).at(0);
                const eng::Node* value = childrenTagged(rush, 111 + place).at(0);
                const int chara = std::min(first + place, 36);
                EXPECT_EQ(labelText(name), rankCharaName(chara, lang.textLang)) << chara;
                EXPECT_GE(labelFontSize(name), 14 * kSmallestTextShare) << labelText(name);
                // The name stands to the right of the score, so its left edge must lie beyond the
                // score's right edge.
                EXPECT_GT(layoutcheck::worldBox(name).minX(), layoutcheck::worldBox(value).maxX())
                    << labelText(name);
            }
        }
    }
}

TEST_F(BossRushTest, OpeningWritesItsKeysAndKeepsPlayingMusic)
{
    set("CheatFlg", 1);
    set("BossRushAllRetryDataRestartFlg", 1);
    set("BGMGame", 1);
    set("BGMTitle", 1);
    open<BossRush>();
    EXPECT_EQ(get("CheatFlg"), 0);
    EXPECT_EQ(get("BossRushAllRetryDataRestartFlg"), 0);
    EXPECT_EQ(get("BGMGame"), 0);
    // With -1 as the fallback, 11 can only come from the store, so opening has really written the
    // key.
    EXPECT_EQ(get("BossRushMode", -1), 11);
    // BGMTitle at 1 means the menu music is already playing, and opening must not start it again.
    // With 0 the next opening plays it once.
    EXPECT_EQ(count(Call::Play, "bgm_menu.m4a"), 0u);
    set("BGMTitle", 0);
    open<BossRush>();
    EXPECT_EQ(count(Call::Play, "bgm_menu.m4a"), 1u);
}

TEST_F(BossRushTest, DirectStartLeavesOnlyThePlayScene)
{
    struct Case { int mode; int savedFlg; };
    // All mode leads to the resume screen only with the flag at 1. A flag of 2 counts as no saved
    // run, and Infinity mode ignores the flag even at 1.
    for (Case c : {Case{11, 0}, Case{11, 2}, Case{12, 1}}) {
        set("BossRushFlg", 1);
        set("BossRushMode", c.mode);
        set("BossRushAllRetryDataSetFlg11", c.savedFlg);
        // Opening clears the restart flag, so it is set to 1 only afterwards; the 0 found after
        // the tap is then the start button's work.
        BossRush* rush = open<BossRush>();
        set("BossRushAllRetryDataRestartFlg", 1);
        audio->clearEvents();
        tapAt(rushStart());
        EXPECT_EQ(count(Call::Play, kSeDecide), 1u) << c.mode << c.savedFlg;
        EXPECT_EQ(get("BossRushAllRetryDataRestartFlg"), 0);
        GameLayer* game = screen<GameLayer>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(GameLayer::getGameLayer(), game);
        EXPECT_EQ(eng::Director::shared().getSceneStackSize(), 1u);
        EXPECT_EQ(game->getBossRushMode(), c.mode);
        (void)rush;
    }
}

TEST_F(BossRushTest, BackArrowsAreHeardAtFullVolumeAndActOnce)
{
    set("SEVolume", 10);
    for (eng::Vec2 back : {backToTitle(), backToChara()}) {
        BossRush* rush = open<BossRush>();
        audio->clearEvents();
        simple->clearEvents();
        // The three calls come with no step between them. The first one wins, so a single cancel
        // sound is heard and the fade ends at the title, not at the character choice or in a
        // fight.
        rush->backTitleCallback(nullptr);
        rush->backCharaSelect(nullptr);
        rush->gameStartCallback(nullptr);
        EXPECT_EQ(simpleCount(kSeCancel), 1u);
        EXPECT_EQ(count(Call::Play), 0u);
        finishFade();
        EXPECT_NE(screen<TitleLayer>(), nullptr);

        open<BossRush>();
        simple->clearEvents();
        tapAt(back);
        EXPECT_EQ(simpleCount(kSeCancel), 1u);
        EXPECT_EQ(simple->eventsOf(Call::Play).at(0).volume, 1.0f);
        const bool toTitle = back == backToTitle();
        EXPECT_EQ(screen<TitleLayer>() != nullptr, toTitle);
        EXPECT_EQ(screen<CharaLayer>() != nullptr, !toTitle);
    }
    // The start and the arrows follow the effect volume.
    open<BossRush>();
    audio->clearEvents();
    tapAt(modePlus());
    // SEVolume is in percent, so 10 becomes 0.1 on this engine, whereas the cancel sound above
    // stays at 1.0.
    EXPECT_FLOAT_EQ(audio->eventsOf(Call::Play).at(0).volume, 0.1f);
}

TEST_F(BossRushTest, ResumeScreenShowsTheSavedRunAndGoesBackUnchanged)
{
    set("SelectLevel", 12);
    set("SelectChara", 11);
    saveRun(12, 15, 13, 14);  // Ovlin A, an odd-group character, at stage 13's fourth boss
    BossRush* rush = open<BossRush>();
    tapAt(modePlus());
    audio->clearEvents();
    tapAt(rushStart());  // Infinity: straight to play
    ASSERT_NE(screen<GameLayer>(), nullptr);

    set("BossRushMode", 11);
    rush = open<BossRush>();
    audio->clearEvents();
    tapAt(rushStart());
    EXPECT_EQ(count(Call::Play, kSeSelect), 1u);
    BossRushRetry* retry = screen<BossRushRetry>();
    ASSERT_NE(retry, nullptr);
    // The resume screen is pushed on top, so the boss rush scene stays alive below it and rush is
    // still valid after going back.
    EXPECT_EQ(eng::Director::shared().getSceneStackSize(), 2u);
    const std::vector<std::string> shown = retryTexts(retry);
    const std::vector<std::string> expected = {
        "※The previous save data is available", "[The information of previous save]",
        "Score:", "5550000", "Select Chara:", "Ovlin:A", "Number of bosses destroyed:", "30", "Try:",
        bossNameLabelText(kTextLangEnglish, 13, 14, 15), "Get Spell Count:", "21", "/", "74", "Graze Count:", "640",
        "Hit Count:", "4", "Bomb Count:", "6", "＜Start from Previous Save＞", "＜New Start＞", "Back To Menu"};
    EXPECT_EQ(shown, expected);
    // The name depends on the character's pair of numbers: 11 is in the first pair, 13 in the
    // second and 15 in the third. First and third share a name for this boss, and the second has
    // another.
    EXPECT_EQ(bossNameLabelText(kTextLangEnglish, 13, 14, 15), bossNameLabelText(kTextLangEnglish, 13, 14, 11));
    EXPECT_NE(bossNameLabelText(kTextLangEnglish, 13, 14, 15), bossNameLabelText(kTextLangEnglish, 13, 14, 13));

    audio->clearEvents();
    tapOn(screentest::findLabel(retry, "Back To Menu"));
    EXPECT_EQ(screen<BossRush>(), rush);
    // The leave guard has to be down again after going back, or the start button tapped below
    // would do nothing.
    EXPECT_FALSE(rush->sceneChangeFlg);
    EXPECT_EQ(count(Call::Play, kSeCancel), 1u);
    EXPECT_EQ(count(Call::Play, "bgm_menu.m4a"), 0u);
    EXPECT_EQ(eng::Director::shared().getSceneStackSize(), 1u);
    tapAt(rushStart());
    ASSERT_NE(screen<BossRushRetry>(), nullptr);
}

TEST_F(BossRushTest, ResumeScreenDefaultsAndTheCharacterItNames)
{
    set("BossRushAllRetryDataSetFlg11", 1);
    open<BossRush>();
    tapAt(rushStart());
    BossRushRetry* retry = screen<BossRushRetry>();
    ASSERT_NE(retry, nullptr);
    // Nothing but the flag is stored, so the figures and the character fall back to 0 and the boss
    // to stage 11, boss 11. An empty boss name would shift the positions after it by one.
    const std::vector<std::string> shown = retryTexts(retry);
    // Score, character, bosses, the first boss of the first stage, cards, grazes, hits, bombs.
    const std::vector<std::string> values = {shown[3], shown[5], shown[7], shown[9], shown[11], shown[12],
                                             shown[13], shown[15], shown[17], shown[19]};
    const std::vector<std::string> expected = {"0", "0", "0", bossNameLabelText(kTextLangEnglish, 11, 11, 0),
                                               "0", "/", "74", "0", "0", "0"};
    EXPECT_EQ(values, expected);

    // nameFrom is a character number of the same pair, so 14 is checked against the boss name for
    // 13; 0 stands for a number without a name.
    struct Case { int chara; const char* text; int nameFrom; };
    for (Case c : {Case{11, "トルヴィ:A", 11}, Case{14, "グレンダ:B", 13}, Case{28, "ヒンベル:B", 27},
                   Case{36, "ドロッサ:B", 35}, Case{40, "0", 0}, Case{10, "0", 0}}) {
        saveRun(11, c.chara, 13, 14);
        set("SystemLangVal", 1);  // Japanese writes the character in katakana, as the boss
        // The turn before left the boss rush and its resume screen on the stack, so all scenes are
        // replaced at once, and a step lets the new one start.
        eng::Director::shared().replaceAllScenes(BossRush::scene());
        runner->step();
        tapAt(rushStart());
        retry = screen<BossRushRetry>();
        ASSERT_NE(retry, nullptr);
        const std::vector<std::string> texts = retryTexts(retry);
        EXPECT_EQ(texts.at(5), c.text) << c.chara;
        // The boss follows the saved character's group; none outside 11..36.
        const std::string boss = c.nameFrom ? bossNameLabelText(kTextLangJapanese, 13, 14, c.nameFrom) : "";
        // (an empty name has no text: the next caption follows the "Try:" caption then)
        EXPECT_EQ(texts.at(9), boss.empty() ? "スペルカード取得数:" : boss) << c.chara;
        EXPECT_EQ(texts.at(0), "※前回のセーブデータがあります。");
    }
}

TEST_F(BossRushTest, ResumeButtonsActOnceAndReplaceTheWholeStack)
{
    set("BossRushFlg", 1);
    saveRun(11, 11, 11, 13);
    struct Case { bool resume; int restart; };
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        open<BossRush>();
        tapAt(rushStart());
        BossRushRetry* retry = screen<BossRushRetry>();
        ASSERT_NE(retry, nullptr);
        audio->clearEvents();
        // Two quick taps on different buttons: the second finds the screen leaving.
        if (c.resume) {
            retry->retryStartCallback(nullptr);
            retry->newStartCallback(nullptr);
        } else {
            retry->newStartCallback(nullptr);
            retry->retryStartCallback(nullptr);
        }
        // A start is under way by now, so going back must neither sound nor undo it.
        retry->backBossRush(nullptr);
        EXPECT_EQ(count(Call::Play, kSeDecide), 1u);
        EXPECT_EQ(count(Call::Play, kSeCancel), 0u);
        // Resuming writes 1 and a new start 0; if the second callback acted as well, the value
        // would be the opposite one.
        EXPECT_EQ(get("BossRushAllRetryDataRestartFlg"), c.restart);
        finishFade();
        GameLayer* game = screen<GameLayer>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(GameLayer::getGameLayer(), game);
        EXPECT_EQ(eng::Director::shared().getSceneStackSize(), 1u);
        // (the score has gone on a little during the fade)
        EXPECT_EQ(game->getScore() >= 5550000, c.resume);
        // Neither start touches the saved run.
        EXPECT_EQ(get("BossRushAllRetryDataSetFlg11"), 1);
        EXPECT_EQ(get("BossRushAllRetryDataScore11"), 5550000);
    }
}

TEST_F(BossRushTest, AnAllModeRunSavedFromThePauseMenuResumesAtItsBoss)
{
    // Follows one run through the menus, a save and a resume. Normal is difficulty 12 and the
    // second character with shot type A is number 13, on which the key suffix and the names below
    // depend.
    open<TitleLayer>();
    tapAt(0.5f, 0.46f);                                  // Boss Rush
    tapAt(screenPoint(0.1f, 0.60f) + eng::Vec2(30, 0));  // Normal
    tapAt(screenPoint(0.9f, 0.78f) + eng::Vec2(0, 4));   // character 2
    tapAt(0.68f, 0.66f);                                 // its shot type A
    BossRush* rush = screen<BossRush>();
    ASSERT_NE(rush, nullptr);
    EXPECT_EQ(textAt(rush, 121), "TolvieA");
    tapAt(rushStart());
    GameLayer* game = screen<GameLayer>();
    ASSERT_NE(game, nullptr);
    // Moves the run on directly instead of fighting. Stage and boss are read only afterwards,
    // because they are what the save has to hold.
    for (int i = 0; i < 12; ++i) game->setBossRushBossNormalStatus();  // twelve bosses beaten
    const int stage = game->getSelectStageNum(), boss = game->getSelectBossNum();
    runner->step(10);
    tapAt(eng::Vec2(27, 456));  // the pause button, centred there
    PauseMenu* pause = screen<PauseMenu>();
    ASSERT_NE(pause, nullptr);
    tapOn(screentest::findLabel(pause, "[Save Current Play Data]"));
    EXPECT_EQ(get("BossRushAllRetryDataSetFlg12"), 1);
    // Leaving asks for a confirmation, so two taps are needed, and the saved run has to outlast
    // it.
    tapOn(screentest::findLabel(pause, "Back To Menu"));
    tapOn(screentest::findLabel(pause, "[Yes]"));
    rush = screen<BossRush>();
    ASSERT_NE(rush, nullptr);

    tapAt(rushStart());
    BossRushRetry* retry = screen<BossRushRetry>();
    ASSERT_NE(retry, nullptr);
    const std::vector<std::string> shown = retryTexts(retry);
    EXPECT_EQ(shown.at(5), "Grenda:A");
    EXPECT_EQ(shown.at(7), "12");
    EXPECT_EQ(shown.at(9), bossNameLabelText(kTextLangEnglish, stage, boss, 13));
    tapOn(screentest::findLabel(retry, "＜Start from Previous Save＞"));
    game = screen<GameLayer>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(eng::Director::shared().getSceneStackSize(), 1u);
    // The resumed run stands at the boss read before the save, not at the first one.
    EXPECT_EQ(game->getSelectStageNum(), stage);
    EXPECT_EQ(game->getSelectBossNum(), boss);
    EXPECT_EQ(game->getSelectCharaNum(), 13);
}
