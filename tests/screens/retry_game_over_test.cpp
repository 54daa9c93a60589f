// The continue menu over a lost game, and the game-over screen.
#include "catalogue/text_lang.h"
#include "result_test_util.h"
#include "screens/game_over_layer.h"
#include "screens/retry_menu.h"
#include "screens/spell_practice.h"
#include "screens/stage_select.h"
#include "screens/title_layer.h"

using resulttest::ResultTest;

TEST_F(ResultTest, RetryShowsTheContinuesLeftAcrossThreeGameOvers)
{
    set("SelectLevel", 11), set("SelectStage", 11), set("SelectChara", 36);
    // The game is built from the stored selections, so they have to be set before this call. The
    // menu later names them as "Easy" and "Drossa:B".
    GameLayer* game = startGame();
    ASSERT_NE(game, nullptr);
    for (int left : {2, 1, 0}) {
        game->setGameRetryCount(left);  // the play scene lowers it at each game over
        RetryMenu* menu = pushOverGame<RetryMenu>();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(shows(menu, std::to_string(left)));
        EXPECT_TRUE(shows(menu, "Drossa:B"));
        EXPECT_TRUE(shows(menu, "Easy"));
        // The second call must do nothing. The menu is left once, and the same game is the running
        // scene again, ready for the next round of the loop.
        menu->gameBackCallback(nullptr);
        menu->gameBackCallback(nullptr);
        runner->step();
        EXPECT_EQ(screen<GameLayer>(), game);
    }
}

TEST_F(ResultTest, RetryConfirmationsAndTheChineseRestartWording)
{
    startGame();
    // The language is switched before the menu is pushed, so the menu builds its rows with the
    // Chinese texts.
    eng::setDeviceLanguageOverride(eng::kLanguageChinese);
    RetryMenu* menu = pushOverGame<RetryMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(textOf(menu, 101), "重新开始");
    press(menu, 201);  // asking on the back row restores the restart row, worded anew
    EXPECT_EQ(textOf(menu, 101), "我们重新开始吧");
    EXPECT_EQ(textOf(menu, 202), "你确定要退出吗？");
    // Item 203 declines the question, and the back row gets its first wording again.
    press(menu, 203);
    EXPECT_EQ(textOf(menu, 201), "返回菜单");
}

TEST_F(ResultTest, RetryRestartAndBackAddTheRunTotalsOnce)
{
    set("SelectLevel", 13), set("SelectStage", 12), set("SelectChara", 11);
    startGame();
    RetryMenu* menu = pushOverGame<RetryMenu>();
    // The counters are set while the menu is already open, so the totals checked below can only
    // have been added on leaving it.
    GameData::getInstance()->setGameTimeCount(60), GameData::getInstance()->setBombCount(3);
    menu->confirmGameStart(nullptr);
    menu->confirmGameStartYes(nullptr);
    menu->confirmBackToMenuYes(nullptr);  // guarded
    finishFade();
    runner->step(2);
    // A restart replaces both the menu and the game beneath it, so a single scene remains, and the
    // layer on it is the one getGameLayer() returns.
    EXPECT_EQ(eng::Director::shared().getSceneStackSize(), 1u);
    EXPECT_EQ(screen<GameLayer>(), GameLayer::getGameLayer());
    // A second adding by the guarded call would have made this 120.
    EXPECT_EQ(get("TotalPlayTime"), 60);
    EXPECT_EQ(get("BombUseCount131211"), 3);

    menu = pushOverGame<RetryMenu>();
    GameData::getInstance()->setGameTimeCount(60), GameData::getInstance()->setBombCount(3);
    menu->confirmBackToMenuYes(nullptr);
    finishFade();
    runner->step(2);
    EXPECT_NE(screen<StageSelect>(), nullptr);
    // The second run adds its 60 frames to the 60 already stored, both in the overall total and
    // under level 13, stage 12, character 11.
    EXPECT_EQ(get("TotalPlayTime"), 120);
    EXPECT_EQ(get("PlayTime131211"), 120);
    // The default of -1 tells a stored zero from a key that was never written: a run without hits
    // still writes its count.
    EXPECT_EQ(get("HitCount131211", -1), 0);
}

TEST_F(ResultTest, GameOverAddsTotalsOnOpeningAndShowsTheModesHighScore)
{
    set("CheatFlg", 1), set("SelectLevel", 14), set("SelectStage", 15), set("SelectChara", 22);
    set("GameHighScore14152211", 5000);
    // Unlike the continue menu, this screen adds the totals while it opens, so the counters must
    // be set before that. Leaving by the button must then add nothing, and the total stays at 30.
    GameData::getInstance()->setScore(321), GameData::getInstance()->setGameTimeCount(30);
    GameOverLayer* over = open<GameOverLayer>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(get("CheatFlg"), 0);
    EXPECT_EQ(get("TotalPlayTime"), 30);
    for (const char* t : {"321", "5000", "Lunatic", "Bastre:B"}) EXPECT_TRUE(shows(over, t)) << t;
    tapAt(0.5f, 0.27f);  // Back To Menu
    EXPECT_NE(screen<StageSelect>(), nullptr);
    EXPECT_EQ(get("TotalPlayTime"), 30);

    struct Case {
        int spell, boss, rush, mode;
        const char* key;
    };
    // Each case raises one flag. The key joins level 14, stage 15, character 22 and boss 11, with
    // phase 12 added for a spell. The rush keys hold only level and character, and their prefix
    // depends on the mode. Mode 13 has no key.
    const Case keys[] = {{1, 0, 0, 11, "SpellHighScore1415221112"},
                         {0, 1, 0, 11, "BossHighScore14152211"},
                         {0, 0, 1, 11, "BossRushAllEachHighScore1422"},
                         {0, 0, 1, 12, "BossRushInfEachHighScore1422"},
                         {0, 0, 1, 13, ""}};
    set("SelectBoss", 11), set("SelectPhase", 12);
    for (const Case& c : keys) {
        set("SpellPracticeFlg", c.spell), set("BossPracticeFlg", c.boss), set("BossRushFlg", c.rush);
        set("BossRushMode", c.mode);
        EXPECT_EQ(GameOverLayer::highScoreKey(), c.key);
    }
}

TEST_F(ResultTest, GameOverOutsideTheTablesShowsZeroAndLeavesOnce)
{
    set("SelectLevel", 9), set("SelectChara", 40), set("SpellPracticeFlg", 1);
    GameOverLayer* over = open<GameOverLayer>();
    std::vector<std::string> all = texts(over);
    // Level 9 and character 40 have no name, and "0" stands in their place.
    EXPECT_EQ(std::count(all.begin(), all.end(), "0"), 4);  // score, high score, level, character
    // Counted after the screen has opened, so only what leaving does is compared.
    const size_t stops = count(eng::RecordingAudioEngine::Call::StopAll);
    over->gameStartCallback(nullptr);  // spell practice keeps its music
    // The way out was already chosen by the call before, so this one is ignored and the game
    // opens, not the title.
    over->backToTitle(nullptr);
    EXPECT_EQ(count(eng::RecordingAudioEngine::Call::StopAll), stops);
    finishFade();
    runner->step(2);
    EXPECT_NE(screen<GameLayer>(), nullptr);
}

// The result screens name the character in full in Japanese, Chinese and
// Russian, and the caption of the row leaves room for it.
TEST_F(ResultTest, ResultRowsNameTheCharacterInFull)
{
    struct Case {
        int setting, chara;
        const char* shown;
    };
    // Settings 2 and 5 are the contrast: there the short name is expected, as in "Tolvie:B".
    const Case cases[] = {
        {4, 11, "Fenwarde Tolvie:A"},    {4, 36, "Fallowby Drossa:B"},     {1, 31, "Murrow・Courtenell:A"},
        {1, 34, "Pellane・Ravelle:B"},   {3, 29, "Vantrel　Ostrid:A"},    {2, 12, "Tolvie:B"},
        {5, 21, "Bastre:A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        set("SystemLangVal", c.setting), set("SelectLevel", 12), set("SelectStage", 11), set("SelectChara", c.chara);
        GameOverLayer* over = open<GameOverLayer>();
        ASSERT_NE(over, nullptr);
        const eng::Node* value = nullptr;
        std::vector<const eng::Node*> labels;
        screentest::collectLabels(over, labels);
        for (const eng::Node* l : labels) {
            if (labelText(l) == c.shown) value = l;
        }
        ASSERT_NE(value, nullptr);
        // The caption on the value's row ends before the value begins.
        const eng::Rect v = value->getBoundingBox();
        for (const eng::Node* l : labels) {
            const eng::Rect b = l->getBoundingBox();
            // Labels entirely above or below the value are passed over. Any other label counts as
            // being on its row and must end to the left of it.
            if (l == value || b.maxY() < v.minY() || b.minY() > v.maxY()) continue;
            EXPECT_LT(b.maxX(), v.minX()) << labelText(l);
        }
        eng::Director::shared().reset();
    }
}
