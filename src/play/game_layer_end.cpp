// The two ways a game ends: the last life lost (continue or game over) and
// the run's last boss beaten (the clear).
#include "app/game_data.h"
#include "app/settings.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/input/touch.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/simple_audio.h"
#include "play/game_layer.h"
#include "play/selection.h"
#include "screens/boss_practice.h"
#include "screens/ending_layer.h"
#include "screens/game_over_layer.h"
#include "screens/retry_menu.h"
#include "screens/spell_practice.h"
#include "screens/stage_select.h"
#include "screens/title_layer.h"

namespace {

void replaceWithFade(eng::RefPtr<eng::Scene> next, eng::FadeCorner from = eng::FadeCorner::TopRight) {
    eng::Director::shared().replaceScene(eng::TransitionTiledFade::create(0.5f, next, from));
}

void storeInt(const char* key, int value) {
    eng::KeyValueStore::shared().setIntegerForKey(key, value);
    eng::KeyValueStore::shared().flush();
}

}  // namespace

// Both endings hand the run to the result screens, which add the play time,
// hits and bombs to the records.
void GameLayer::handOverRun() {
    if (cheatNoHitFlg) score = 0;
    GameData* data = GameData::getInstance();
    data->setScore(score);
    data->setGrazeCount(grazeCount);
    data->setHitCount(myShipHitCnt);
    data->setBombCount(myBombUsedCnt);
    data->setGameTimeCount(frameCount);
}

void GameLayer::gameOver() {
    // Once per lost game, and never once a clear has begun.
    if (gameClearFlg || gameOverFlg) return;
    gameOverFlg = true;
    handOverRun();
    const eng::KeyValueStore::Batch batch;  // the game's records, all or none

    if (spellPracticeFlg) {
        saveSpellHighScore(score);
    } else if (bossPracticeFlg) {
        saveBossHighScore(score);
    } else if (bossRushFlg && bossRushMode == kBossRushModeInf) {
        saveBossRushInfTotalHighScore();
        saveBossRushInfTotalHighGetCount();
        saveBossRushHighScore(score);
        saveBossRushGetCount();
    } else if (bossRushFlg && bossRushMode == kBossRushModeAll) {
        saveBossRushAllTotalHighScore();
        saveBossRushAllTotalHighGetCount();
    } else if (!bossRushFlg) {
        saveGameHighScore();
    }
    writeSetting(Setting::Slide, slideValue);

    gameRetryCount -= 1;
    GameData::getInstance()->setRetryCount(gameRetryCount);
    scheduleOnce([this](float) { continueStep(); }, 1.0f, "continueStep");
}

void GameLayer::continueStep() {
    if (spellPracticeFlg || bossPracticeFlg || bossRushFlg || gameRetryCount == -1) {
        replaceWithFade(GameOverLayer::scene());
        return;
    }
    // A continue: the run goes on in this play scene, from nothing.
    lifeCount = 3;
    bombCount = startBombCount();
    setMyshipShotFlg(true);
    score = 0;
    dispScore = 0;
    grazeCount = 0;
    gameOverFlg = false;
    eng::Director::shared().pushScene(RetryMenu::scene());
}

void GameLayer::gameClear() {
    if (gameClearFlg || gameOverFlg) return;  // once, and never after a game over
    gameClearFlg = true;
    eng::TouchDispatcher::shared().removeListenersUnder(this);

    handOverRun();
    const eng::KeyValueStore::Batch batch;  // the clear's records, all or none

    if (spellPracticeFlg) {
        saveSpellHighScore(score);
    } else if (bossPracticeFlg) {
        saveBossHighScore(score);
        saveBossGetCount();
    } else if (!bossRushFlg) {
        saveGameHighScore();
        saveLowPlayTime();
        saveHitCount();
        saveLowHitCount();
        saveBombUseCount();
        saveLowBombUseCount();
        if (gameRetryCount == 3) {
            saveClearCountNoCont();
        } else {
            saveClearCountCont();
        }
    } else if (bossRushMode == kBossRushModeAll) {
        saveBossRushAllTotalHighScore();
        saveBossRushAllTotalHighGetCount();
        saveBossRushHighScore(score);
        saveBossRushClearCnt();
        saveBossRushGetCount();
    }
    saveTotalPlayTime();
    savePlayTime();
    writeSetting(Setting::Slide, slideValue);
    scheduleOnce([this](float) { endingStep(); }, 1.5f, "endingStep");
}

void GameLayer::endingStep() {
    eng::RefPtr<eng::Scene> next;
    if (spellPracticeFlg) {
        eng::AudioEngine::current().stopAll();
        storeInt("BGMTitle", 0);
        next = SpellPractice::scene();
    } else if (bossPracticeFlg) {
        eng::SimpleAudio::shared().stopBackgroundMusic();
        storeInt("BGMTitle", 0);
        next = BossPractice::scene();
    } else if (bossRushFlg) {
        if (bossRushMode != kBossRushModeAll) return;
        storeInt("BGMTitle", 0);
        next = EndingLayer::scene();
    } else {
        next = EndingLayer::scene();
    }
    replaceWithFade(next);
}

// Ways out of a game that no button of the play scene offers: each replaces
// it at once, under a fade whose front comes from the bottom-left corner
// (the game-over screen under a plain fade through black).
void GameLayer::gameStartCallback(eng::Node* /*sender*/) {
    replaceWithFade(GameLayer::scene(), eng::FadeCorner::BottomLeft);
}

void GameLayer::backToTitle(eng::Node* /*sender*/) {
    eng::AudioEngine::current().stopAll();
    replaceWithFade(TitleLayer::scene(), eng::FadeCorner::BottomLeft);
}

void GameLayer::backToMenu(eng::Node* /*sender*/) {
    eng::AudioEngine::current().stopAll();
    replaceWithFade(StageSelect::scene(), eng::FadeCorner::BottomLeft);
}

void GameLayer::resetGame(eng::Node* /*sender*/) {
    eng::Director::shared().replaceScene(eng::TransitionFade::create(0.5f, GameOverLayer::scene()));
}
