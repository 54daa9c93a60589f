// The play scene's frame step: its order, the clock and score, the time
// limit and its beeps, the interstitial, and the two ways a game ends.
#include "app/game_data.h"
#include "engine/platform/ad_plugin.h"
#include "play_test_util.h"

namespace playtest {
namespace {

class FrameStep : public PlayTest {};

TEST_F(FrameStep, OneFrameRunsItsPiecesInOrder) {
    ProbeLayer* g = startGame();
    g->myShip->setPosition(160, 400);  // above the collection line
    TestEnemy* boss = g->addEnemy(75, {160, 400}, 0, 1000, &log);

    // A step with the music due, the clear due and the phase timed out.
    g->frameCount = 60;
    g->setGameEndFlg(true);
    g->gameEndCount = 41;
    g->limitTime = 0;
    EXPECT_EQ(stepLogged(), (Log{"cleanupEnemies", "updateLabel", "updateImage", "setGameBGM", "gameClear",
                                  "damage 1000000", "checkCollision", "bulletAllItemClose"}));
    EXPECT_TRUE(boss->getFinishSetFlg());
    EXPECT_FALSE(g->getMyshipShotFlg());
}

TEST_F(FrameStep, AnOrdinaryFrameSpawnsThenBeeps) {
    ProbeLayer* g = startGame();
    g->myShip->setPosition(160, 400);
    g->limitTime = 601;
    EXPECT_EQ(stepLogged(), (Log{"cleanupEnemies", "updateLabel", "updateImage", "createEnemies", "checkCollision",
                                  "play se_e_count_down.m4a", "bulletAllItemClose"}));
    EXPECT_EQ(g->limitTime, 600);
}

TEST_F(FrameStep, TheDeathBombWindowFreezesEverythingAfterIt) {
    ProbeLayer* g = startGame();
    const int frames = g->frameCount, clock = g->playClock, limit = g->limitTime, score = g->score;
    g->setHitAcceptFlg(true);
    EXPECT_EQ(stepLogged(), Log{});
    EXPECT_EQ(g->frameCount, frames);
    EXPECT_EQ(g->playClock, clock);
    EXPECT_EQ(g->limitTime, limit);
    EXPECT_EQ(g->score, score);
}

TEST_F(FrameStep, TheTimeOutHitsOnlyTheFirstBossOfTheList) {
    ProbeLayer* g = startGame();
    Log second;
    g->addEnemy(59, {100, 300}, 0, 1000, &log);  // not a boss
    TestEnemy* first = g->addEnemy(80, {100, 300}, 0, 1000, &log);
    TestEnemy* other = g->addEnemy(81, {100, 300}, 1, 1000, &second);
    g->limitTime = 0;
    EXPECT_EQ(stepLogged(), (Log{"cleanupEnemies", "updateLabel", "updateImage", "damage 1000000", "checkCollision"}));
    EXPECT_TRUE(first->getFinishSetFlg());
    EXPECT_TRUE(second.empty());
    EXPECT_FALSE(other->getFinishSetFlg());
    // Once its death countdown is over, the killed boss leaves the list and the scene on the next step.
    first->finished = true;
    step();
    EXPECT_EQ(g->getEnemyList().size(), 2u);
}

TEST_F(FrameStep, BeepsOnEachSecondOfTheLastTen) {
    struct Case {
        int before;
        bool beeps;
    };
    for (Case c : {Case{601, true}, Case{600, false}, Case{61, true}, Case{1, false}, Case{0, false}}) {
        SCOPED_TRACE(c.before);
        ProbeLayer* g = startGame();
        audio->clearEvents();
        g->limitTime = c.before;
        step();
        EXPECT_EQ(playsOf("se_e_count_down.m4a"), c.beeps ? 1 : 0);
        EXPECT_EQ(g->limitTime, c.before == 0 ? 0 : c.before - 1);
    }
}

TEST_F(FrameStep, TheRoadPartHoldsTheClock) {
    set("SelectStage", 22);
    ProbeLayer* g = startGame();
    const int limit = g->limitTime;
    step(30);
    EXPECT_EQ(g->limitTime, limit);
    g->setOnWayFlg(false);
    step(30);
    EXPECT_EQ(g->limitTime, limit - 30);
}

TEST_F(FrameStep, ClockScoreEveryTenthStepFromTheFirst) {
    ProbeLayer* g = startGame();  // the first step has run
    EXPECT_EQ(g->score, 110);
    step(9);
    EXPECT_EQ(g->score, 110);
    step(1);
    EXPECT_EQ(g->score, 220);
    step(10);
    EXPECT_EQ(g->score, 330);
    // The shown score catches up by at most 22340 a step.
    g->score = 50000;
    g->dispScore = 0;
    step();
    EXPECT_EQ(g->dispScore, 22340);
    step(2);
    EXPECT_EQ(g->dispScore, 50000);
}

TEST_F(FrameStep, ScoresSaturateInsteadOfOverflowing) {
    ProbeLayer* g = startGame();
    step(9);  // the next step pays the clock
    g->score = GameLayer::kScoreMax - 50;
    g->dispScore = GameLayer::kScoreMax - 100;
    step();
    EXPECT_EQ(g->score, GameLayer::kScoreMax);
    EXPECT_EQ(g->dispScore, GameLayer::kScoreMax);
    g->addScore(1000);
    EXPECT_EQ(g->score, GameLayer::kScoreMax);
}

TEST_F(FrameStep, TheSpecialModeHoldsTheScoreAtZero) {
    set("CheatFlg", 1);
    ProbeLayer* g = startGame();
    step(20);
    EXPECT_EQ(g->score, 110);  // only this step's clock, wiped on the next
    g->setGameEndFlg(true);
    step(45);
    EXPECT_TRUE(g->gameClearFlg);
    EXPECT_EQ(GameData::getInstance()->getScore(), 0);
}

TEST_F(FrameStep, TheInterstitialIsShownAtMostOncePerPlayScene) {
    auto* ads = static_cast<eng::ScriptedAdPlugin*>(&eng::AdPlugin::setCurrent(std::make_unique<eng::ScriptedAdPlugin>()));
    ads->setAvailable("home", true);
    startGame();
    step(30);
    EXPECT_EQ(ads->showings("home"), 1);
    EXPECT_EQ(stored("AdMobHomeFlg"), 1);
    // The next play scene reads the flag and shows none.
    startGame();
    step(10);
    EXPECT_EQ(ads->showings("home"), 1);
}

// --- game over, continue and clear ---

TEST_F(FrameStep, GameOverComesOnceOnTheStepTheShipReads239) {
    set("BombStyleVal", 3);
    ProbeLayer* g = startGame();
    g->lifeCount = 1;
    g->setHitAcceptFlg(true);
    step();  // the hit is applied at once: the last life is gone
    EXPECT_EQ(g->lifeCount, 0);
    EXPECT_EQ(g->myShip->getSinceDamaged(), 240);
    EXPECT_EQ(g->count("gameOver"), 0);
    step();
    EXPECT_EQ(g->myShip->getSinceDamaged(), 239);
    EXPECT_EQ(g->count("gameOver"), 1);
    EXPECT_FALSE(g->getMyshipShotFlg());
    step(20);
    EXPECT_EQ(g->count("gameOver"), 1);

    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->getRetryCount(), 1);
    EXPECT_EQ(g->getGameRetryCount(), 2);
    EXPECT_EQ(data->getHitCount(), 1);
    EXPECT_GT(data->getGameTimeCount(), 0);
    EXPECT_GT(data->getScore(), 0);
    EXPECT_LT(data->getScore(), g->score);

    // A second later the continue menu goes over the game, which starts afresh behind it.
    step(40);
    EXPECT_EQ(eng::Director::shared().getSceneStackSize(), 2u);
    EXPECT_EQ(g->lifeCount, 3);
    EXPECT_EQ(g->bombCount, 3);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(g->grazeCount, 0);
    EXPECT_TRUE(g->getMyshipShotFlg());
}

TEST_F(FrameStep, TheFourthGameOverOrAPracticeGoesToTheGameOverScreen) {
    struct Case {
        const char* name;
        const char* flag;
        int retries;
        int retryCountAfter;
    };
    for (Case c : {Case{"fourth game over", nullptr, 0, 4}, Case{"boss practice", "BossPracticeFlg", 3, 1},
                   Case{"boss rush", "BossRushFlg", 3, 1}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.flag) set(c.flag, 1);
        ProbeLayer* g = startGame();
        g->setGameRetryCount(c.retries);
        g->gameOver();
        EXPECT_EQ(GameData::getInstance()->getRetryCount(), c.retryCountAfter);
        step(61);
        EXPECT_EQ(eng::Director::shared().getSceneStackSize(), 1u);
        EXPECT_TRUE(eng::Director::shared().isInTransition());
        EXPECT_EQ(stored("SlideVal"), 10);
    }
}

TEST_F(FrameStep, TheClearComes41StepsAfterTheLastBossFalls) {
    set("BossPracticeFlg", 1);
    ProbeLayer* g = startGame();
    TestEnemy* boss = g->addEnemy(75, {160, 400});
    boss->reportBossDown = true;
    g->limitTime = 0;
    step();  // the time-out kill ends the boss practice
    ASSERT_TRUE(g->getGameEndFlg());
    step(40);
    EXPECT_EQ(g->count("gameClear"), 0);
    step();
    EXPECT_EQ(g->count("gameClear"), 1);
    EXPECT_TRUE(g->gameClearFlg);
    step(5);
    EXPECT_EQ(g->count("gameClear"), 1);
    // The clock bonus goes on until the scene changes; the time limit does not.
    g->limitTime = 100;
    const int score = g->score;
    step(10);
    EXPECT_EQ(g->limitTime, 100);
    EXPECT_EQ(g->score, score + 110);
    // A second and a half after the clear the practice screen fades in; the
    // play scene let the menu music go ("BGMTitle" 0), so the screen starts it again.
    step(80);
    EXPECT_NE(eng::Director::shared().getRunningScene(), holder.get());
    EXPECT_EQ(stored("BGMTitle"), 1);
}

TEST_F(FrameStep, OnceOneEndingHasBegunTheOtherIsBlocked) {
    ProbeLayer* g = startGame();
    g->gameOver();
    g->gameClear();
    EXPECT_FALSE(g->gameClearFlg);

    startGame();
    g = game;
    g->gameClear();
    EXPECT_TRUE(g->gameClearFlg);
    const int retries = g->getGameRetryCount();
    g->gameOver();
    EXPECT_EQ(g->getGameRetryCount(), retries);
}

TEST_F(FrameStep, AClearHandsOverTheRunAndDropsTouch) {
    ProbeLayer* g = startGame();
    g->setMyShipHitCnt(2);
    g->setMyBombUsedCnt(3);
    g->grazeCount = 44;
    g->setSlideValue(17);
    g->gameClear();
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->getScore(), g->score);
    EXPECT_EQ(data->getGrazeCount(), 44);
    EXPECT_EQ(data->getHitCount(), 2);
    EXPECT_EQ(data->getBombCount(), 3);
    EXPECT_EQ(stored("SlideVal"), 17);
    EXPECT_EQ(eng::TouchDispatcher::shared().listenerCount(), 0u);
}

}  // namespace
}  // namespace playtest
