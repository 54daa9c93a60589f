// The play scene's frame step, touch control, lives and bombs, the
// death-bomb window, explosions and the removal of finished enemies.
#include <algorithm>
#include <cstdint>

#include "app/game_data.h"
#include "app/my_math_util.h"
#include "enemies/enemy.h"
#include "enemies/enemy_controller.h"
#include "engine/director/director.h"
#include "engine/input/touch.h"
#include "engine/platform/ad_plugin.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/key_value_store.h"
#include "play/game_layer.h"
#include "play/play_files.h"
#include "play/play_nodes.h"
#include "play/selection.h"
#include "play/sound_effect.h"
#include "player/my_ship.h"
#include "screens/pause_menu.h"

namespace {

// Frames the player has to bomb away a hit, by lives (rows 1, 2, 3, 4 or
// more) and bombs left (columns 1, 2, 3, 4 or more).
constexpr int kHitAcceptFrames[4][4] = {
    {42, 48, 54, 60},
    {34, 40, 46, 52},
    {26, 32, 38, 44},
    {26, 26, 26, 26},
};

// The ship never leaves the field nor enters the control area at the bottom.
eng::Vec2 clampToField(eng::Vec2 p, eng::Size win) {
    p.y = std::max(std::min(p.y, win.height - 4), 44.0f);
    p.x = std::max(std::min(p.x, win.width - 4), 4.0f);
    return p;
}

void playSe(const char* file, float volume) { eng::AudioEngine::current().play(file, false, volume); }

}  // namespace

// --- the frame step ---

void GameLayer::update(float /*dt*/) {
    // 1. A pending hit: while the death-bomb window runs, the game stands still.
    if (hitAcceptFlg) {
        resolvePendingHit();
        if (hitAcceptFlg) return;
    }
    // 2. The special mode plays for nothing.
    if (cheatNoHitFlg) {
        score = 0;
        dispScore = 0;
    }
    // 3.
    cleanupEnemies();
    updateLabel();
    updateImage();
    // 4. The stage music starts a second in.
    if (frameCount == 60) setGameBGM(selectStageNum, selectBossNum);
    // 5. The run's last boss is down: the clear follows 41 steps later.
    if (gameEndFlg) {
        setMyshipShotFlg(false);
        if (gameEndCount > 40 && !clearStartFlg) {
            clearStartFlg = true;
            gameClear();
        }
    }
    // 6. Time-out kill, spawning, or the end of the last life.
    if (limitTime == 0) {
        setBossDamage();
    } else if (lifeCount != 0 || (selectCharaNum == kCharaValkoB && firstHitFlg)) {
        enemyController->createEnemies(enemyList);
    } else if (myShip && myShip->getSinceDamaged() == 239) {
        setMyshipShotFlg(false);
        gameOver();
    }
    // 7.
    checkCollision();
    // 8. The phase clock, with a beep each second of the last ten.
    if (!gameClearFlg) {
        if (limitTime >= 1) {
            if (!onWayFlg) limitTime -= 1;
            bgScrollCount += 1;
        }
        if (limitTime >= 1 && limitTime <= 600 && limitTime % 60 == 0) playSe(playfiles::soundFile(playfiles::Sound::CountDown), seVolume);
    }
    // 9.-12.
    grazeSparkWait += 1;
    if (playClock % 10 == 0) addClampedScore(110);
    if (dispScore < score) dispScore = static_cast<int>(std::min<int64_t>(score, int64_t{dispScore} + 22340));
    if (doubleTapCount >= 1) doubleTapCount -= 1;
    // 13. Items fly to the ship near the top of the field and during a bomb.
    if (myShip) {
        const bool grenda = selectCharaNum == kCharaGrendaA || selectCharaNum == kCharaGrendaB;
        if (myShip->getPositionY() > (grenda ? 300.0f : 360.0f)) bulletAllItemClose();
        if (myShip->getBombDurationCnt() > 0) bulletAllItemClose();
    }
    // 14. The interstitial, at most once per play scene.
    if (adMobHomeFlg == 0) {
        eng::AdPlugin& ads = eng::AdPlugin::current();
        if (ads.isInterstitialAvailable("home")) {
            ads.showInterstitial("home");
            eng::KeyValueStore::shared().setIntegerForKey("AdMobHomeFlg", 1);
            eng::KeyValueStore::shared().flush();
            adMobHomeFlg = 1;
        }
    }
    // 15.
    playClock += 1;
    frameCount += 1;
    if (gameEndFlg) gameEndCount += 1;
    if (myShip) lastShipPos = myShip->getPosition();
}

void GameLayer::addClampedScore(int points) {
    score = static_cast<int>(std::clamp<int64_t>(int64_t{score} + points, 0, kScoreMax));
}

void GameLayer::addScore(int points) { addClampedScore(points); }

// --- the death-bomb window ---

void GameLayer::resolvePendingHit() {
    const bool bombPossible = !spellPracticeFlg && bombCount != 0 && bombStyle != 3;
    if (!bombPossible) {
        applyHit(true);
        return;
    }
    if (hitAcceptTime == hitAcceptTimeMax) {
        setMyShipBeShotBG(0, 1);
        setMyShipBeShotBG(1, 1);
    }
    if (!(bossRushFlg && bossRushMode == kBossRushModeInf)) usedLifeInSpellFlg = true;
    if (hitAcceptTime >= 1) hitAcceptTime -= 1;
    if (hitAcceptTime != 0) {
        if (eng::Node* circle = getChildByTag(kTagHitCircle)) {
            const float max = static_cast<float>(hitAcceptTimeMax);
            circle->setScale(std::max(0.0f, 1.0f - (max - static_cast<float>(hitAcceptTime)) / max));
        }
        return;
    }
    removeChildByTag(kTagHitFlash);
    removeChildByTag(kTagHitCircle);
    applyHit(false);
}

void GameLayer::applyHit(bool immediate) {
    if (myShip && myShip->damage(1)) {
        usedLifeInSpellFlg = true;
        myShipHitCnt += 1;
        if (immediate && spellPracticeFlg) {
            // The absorbing character fails the card only on the hit that costs a life.
            if (selectCharaNum != kCharaValkoB || (lifeCount == 2 && !firstHitFlg)) checkHitToMyshipFlg = true;
        }
        createExplosion(kTagMyShip, myShip->getPosition(), false);
    }
    setHitAcceptTime();
    hitAcceptFlg = false;
}

void GameLayer::setHitAcceptTime() {
    if (lifeCount >= 4) {
        hitAcceptTimeMax = kHitAcceptFrames[3][0];
    } else if (lifeCount >= 1 && bombCount >= 1) {
        hitAcceptTimeMax = kHitAcceptFrames[lifeCount - 1][std::min(bombCount, 4) - 1];
    }
    hitAcceptTime = hitAcceptTimeMax;
}

void GameLayer::closeHitWindow() {
    setHitAcceptTime();
    hitAcceptFlg = false;
    removeChildByTag(kTagHitFlash);
    removeChildByTag(kTagHitCircle);
}

// --- lives and bombs ---

void GameLayer::setMyShipLifeNum(int n) {
    const bool allMode = bossRushFlg && bossRushMode == kBossRushModeAll;
    if (n == -1) {
        if (selectCharaNum == kCharaValkoB && !firstHitFlg) {
            firstHitFlg = true;  // the first hit of each life is absorbed
            return;
        }
        if (lifeCount < 1) return;
        if (spellPracticeFlg) {
            setMyshipShotFlg(false);
            if (selectCharaNum == kCharaValkoB) {
                lifeCount -= 1;
                firstHitFlg = false;
            }
            gameOver();
            return;
        }
        lifeCount -= 1;
        if (selectCharaNum == kCharaValkoB) {
            firstHitFlg = false;
            bombCount = allMode ? 99 : 3;
        } else {
            bombCount = allMode ? 99 : startBombCount();
        }
    } else if (n == 1) {
        lifeCount += 1;
    } else if (n == 0) {
        lifeCount = allMode ? 100 : 3;
    }
}

void GameLayer::setMyShipBombNum(int n) {
    if (n == -1) {
        if (bombCount > 0) bombCount -= 1;
    } else if (n == 1) {
        bombCount += 1;
    } else if (n == 0) {
        bombCount = (bossRushFlg && bossRushMode == kBossRushModeAll) ? 99 : startBombCount();
    }
}

bool GameLayer::canFireBomb() const {
    return !spellPracticeFlg && myShip && !myShip->getBombFlg() && bombCount >= 1 &&
           !myShip->getNoBombInReturnFlg();
}

void GameLayer::fireBomb() {
    // A bomb inside the death-bomb window drops the pending hit.
    if (hitAcceptFlg) closeHitWindow();
    myShip->createBomb();
    createBombBG();
    if (myBombCutInFlg == 1) showBombCutIn();
    usedBombInSpellFlg = true;
    myBombUsedCnt += 1;
    bombCount = std::max(0, bombCount - 1);
}

void GameLayer::bombFireButton(eng::Node* /*sender*/) {
    if (canFireBomb()) fireBomb();
}

void GameLayer::menuChangeScene(eng::Node* /*sender*/) {
    if (hitAcceptFlg) return;
    playSe(playfiles::soundFile(playfiles::Sound::Pause), seVolume);
    GameData::getInstance()->setScore(score);
    GameData::getInstance()->setBossRushInfScoreCount(bossRushInfScoreCnt);
    eng::Director::shared().pushScene(PauseMenu::scene());
}

// --- touch ---

bool GameLayer::onTouchBegan(eng::Touch* /*touch*/) {
    if (bombStyle == 1 && doubleTapCount > 0 && canFireBomb()) fireBomb();
    return true;
}

void GameLayer::onTouchEnded(eng::Touch* /*touch*/) {
    if (doubleTapCount == 0) doubleTapCount = doubleTapValue;
}

void GameLayer::onTouchMoved(eng::Touch* touch) {
    if (hitAcceptFlg || !myShip) return;
    const eng::Vec2 p = myShip->getPosition();
    const eng::Vec2 d = touch->getDelta();
    auto dragged = [&](double k) {
        return eng::Vec2(static_cast<float>(p.x + d.x * k), static_cast<float>(p.y + d.y * k));
    };
    const bool grenda = selectCharaNum == kCharaGrendaA || selectCharaNum == kCharaGrendaB;
    const bool grendaBombing = grenda && myShip->getBombFlg();

    eng::Vec2 target = dragged(slideValue * 0.1);
    if (grendaBombing) target = clampToField(dragged(0.1), winSize);

    switch (gameEffect) {
        case 1:
        case 4:  // frozen in place
            target = p;
            break;
        case 3:  // slowed
            target = clampToField(dragged(grendaBombing ? 0.1 : slideValue * 0.05), winSize);
            break;
        case 6:  // fast
            target = clampToField(dragged(3.0), winSize);
            break;
        case 14: {  // drifting on along the drag
            const float a = getAngleToPoint(p.x, p.y, target.x, target.y);
            target = clampToField(p + d + eng::Vec2(MyMathUtil::cos(a), MyMathUtil::sin(a)) * 5.0f, winSize);
            break;
        }
        case 29:  // the side edges wrap around
            if (p.x >= winSize.width - 4) {
                playSe(playfiles::soundFile(playfiles::Sound::MoveEdge), seVolume);
                target.x = 5;
            } else if (p.x <= 4) {
                playSe(playfiles::soundFile(playfiles::Sound::MoveEdge), seVolume);
                target.x = winSize.width - 5;
            }
            target.y = clampToField(target, winSize).y;
            myShip->setPosition(target);
            break;
        default:
            target = clampToField(target, winSize);
            break;
    }
    if (gameEffect == 21) {
        effectPushX = d.x;
        effectPushY = d.y;
    }
    myShip->setPosition(target);

    // Two shot types fly off one edge and come back at the other.
    eng::Vec2 q = myShip->getPosition();
    bool wrapped = false;
    if (selectCharaNum == kCharaValkoA || selectCharaNum == kCharaOstridB) {
        const bool allEdges = selectCharaNum == kCharaValkoA;
        wrapped = true;
        if (q.x >= winSize.width - 4) {
            q.x = 5;
        } else if (q.x <= 4) {
            q.x = winSize.width - 5;
        } else if (allEdges && q.y >= winSize.height - 4) {
            q.y = 45;
        } else if (allEdges && q.y <= 44) {
            q.y = winSize.height - 5;
        } else {
            wrapped = false;
        }
        if (wrapped && (!allEdges || myShip->getSinceDamaged() == 0)) playSe(playfiles::soundFile(playfiles::Sound::MoveEdge), seVolume);
        myShip->setPosition(q);
    }
}

// --- explosions and finished enemies ---

void GameLayer::addExplosionParticle(const char* plist, eng::Vec2 at) {
    auto burst = playnodes::createParticle(plist);
    if (!burst) return;
    burst->setPosition(at);
    burst->setAutoRemoveOnFinish(true);
    addParticle(burst.get());
}

void GameLayer::createExplosion(kTag tag, eng::Vec2 position, bool withSound) {
    if (tag == kTagMyShip) {
        if (withSound) ExeSoundEffect(kSeDead);
        addExplosionParticle(playfiles::kShipBurst, position);
        if (lifeCount != 0 && myShip) {
            // Below the field, where the re-entry starts.
            myShip->setPosition(winSize.width * 0.5f, myShip->getContentSize().height * 0.5f - 15.0f);
        }
    } else if (tag >= kTagBossMin && tag <= kTagBossMax) {
        if (withSound) {
            // The break cuts off whatever the shared effect slot is still playing.
            eng::AudioEngine::current().stop(seAudioId[kSeBomb2 - 1]);
            playSe(playfiles::soundFile(playfiles::Sound::EnemyBreak), seVolume);
        }
        for (Enemy* boss : bossesInList()) {
            // In the main game each boss bursts where it breaks; in the
            // practice modes at its pattern's live enemy.
            const eng::Vec2 at = gameMode == 0 ? boss->getDistroyPoint() : getEnemyPos(boss->patternId);
            addExplosionParticle(playfiles::kBossBurst, at);
            deleteEnemyLifeGage(boss->patternId);
            if (gameMode == 0) boss->FinishSelf();
        }
    } else if (withSound) {
        playSe(playfiles::soundFile(playfiles::Sound::EnemyBreak2), seVolume);
    }
}

void GameLayer::cleanupEnemies() {
    for (auto it = enemyList.begin(); it != enemyList.end();) {
        Enemy* e = *it;
        if (!e->getFinished()) {
            ++it;
        } else if (e->getLaserLocked()) {
            // A lock-on laser still aims at it: hidden until the lock ends.
            e->setVisible(false);
            if (eng::Sprite* shadow = e->getShadow()) shadow->setVisible(false);
            ++it;
        } else {
            it = enemyList.erase(it);
            e->removeFromParent();
        }
    }
}

eng::Rect GameLayer::shrinkRect(const eng::Rect& rect, float f) {
    if (f >= 1) return rect;
    return eng::Rect(rect.origin.x + (1 - f) * rect.size.width / 2, rect.origin.y + (1 - f) * rect.size.height / 2,
                     rect.size.width * f, rect.size.height * f);
}
