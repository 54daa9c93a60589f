// Hits, deaths and the change from one boss phase to the next.
#include <string>

#include "enemies/boss_phases.h"
#include "enemies/enemy.h"
#include "enemies/enemy_pictures.h"
#include "engine/actions/actions.h"
#include "play/game_layer.h"
#include "player/my_ship.h"

namespace {

constexpr int kPassOnEffect = 22;
constexpr kMyBullet kPassOnKind = static_cast<kMyBullet>(83);

// The share of a familiar's damage that reaches its boss.
int passedOnShare(int power, int kind) {
    // Fractions are cut off, not rounded: a power of 10 passes on 10, 0, 4 or 2 depending on the
    // group, and a power of 3 in the default group passes on 0.
    switch (kind) {
        case 0: case 1: case 2: case 3: case 8: case 9: case 10: case 11: case 12: case 13: case 14:
        case 15: case 16: case 18: case 19: case 21: case 22: case 24: case 33: case 35: case 36:
        case 37: case 42: case 43: case 44: case 45: case 46: case 47: case 52: case 53: case 54:
        case 55: case 56: case 57:
            return power;  // full
        case 25: case 26: case 27: case 28: case 29: case 30: case 31: case 32:
            return 0;  // slash
        case 17: case 20: case 39: case 40: case 41: case 58: case 59: case 60: case 61:
            return static_cast<int>(static_cast<float>(power) * 0.4f);  // reduced
        default:
            return static_cast<int>(static_cast<float>(power) * 0.25f);  // everything else
    }
}

// The last two ids are the familiars from which emitBulletLast fires its closing rings.
bool passesNothingOn(int patternId) {
    return patternId == 1957 || patternId == 1050405 || patternId == 1090604 || patternId == 110040501 ||
           patternId == 110040502;
}

// The hit-flash animation of a kind; empty for kind 0.
std::string hitFlashOf(int kind, int patternId) {
    switch (kind) {
        case 0: return "";
        case 1: return "anime_damage_enemy_02";
        case 2: return "anime_damage_enemy_03";
        case 3: return "anime_damage_enemy_04";
        case 4: return patternId == 1 ? "anime_damage_enemy_05_1" : "anime_damage_enemy_05_2";
        case 5: return "anime_damage_enemy_06";
        case 6: return "anime_damage_enemy_07";
        case 7: return "anime_damage_enemy_08";
        case 8: case 9: return "anime_damage_enemy_boss_01";
        default: break;
    }
    // The substr below needs a name of the boss form. Other kinds can get an empty picture name,
    // on which substr(11, 5) would throw.
    if (!isBossKind(kind)) return "";
    // "stage_boss_SS_CC.png" flashes with "anime_damage_enemy_boss_SS_CC".
    const std::string picture = Enemy::lookOf(kind, 0).frame;
    // The prefix "stage_boss_" is 11 characters long and SS_CC takes the next 5, so kind 10 with
    // "stage_boss_01_11.png" yields "01_11".
    return "anime_damage_enemy_boss_" + picture.substr(11, 5);
}

// The frame a dying ordinary enemy shows, by look; null keeps its own.
const char* deathFrameOf(int look) {
    switch (look) {
        case 227: case 228: case 229: case 231: case 232: case 235: case 236: case 239:
            return "diffusion_02.png";
        case 230: case 233: case 234:
            return "diffusion_07.png";
        default:
            return nullptr;
    }
}

}  // namespace

bool Enemy::checkBossSpellPhase() const { return isBossSpellPhase(enemyType, bossPhase); }

// Judged by the phase before the current one: the answer is true when that one was a spell phase.
// Kind 89 is excluded outright.
bool Enemy::checkBossNomalPhase() const {
    if (enemyType == kEnemyBossPhB2) return false;
    return isBossSpellPhase(enemyType, bossPhase - 1);
}

// Takes one hit and returns true when the enemy is finished or has just begun to finish. A boss
// that only moves on to its next phase returns false, as does one already finishing.
bool Enemy::damage(int power, kMyBullet kind) {
    GameLayer* game = GameLayer::getGameLayer();
    if (finished) return true;

    const std::string flash = hitFlashOf(enemyType, patternId);
    if (!flash.empty()) {
        if (eng::Animation* a = enemyAnimation(flash)) {
            runAction(eng::Animate::create(a).get());
        }
    }
    // The two reductions multiply, each cutting off the fraction: a power of 100 becomes 10 here
    // and then 2 if the bomb rule below applies too.
    if (damageCutFlg) power = static_cast<int>(static_cast<float>(power) * 0.1f);
    if (game->myShip && game->myShip->getBombFlg() && kind <= 61 && isBossKind(enemyType)) {
        power = static_cast<int>(static_cast<float>(power) * 0.25f);
    }
    // The share is taken after the reductions but before the shield check, so a familiar that
    // shots cannot hurt still passes damage on.
    if (enemyType == kEnemy01 && !passesNothingOn(patternId)) {
        const int share = passedOnShare(power, kind);
        if (share != 0) game->BossChargeEffect(getPosition(), kPassOnEffect, 0, -share, 0, 0);
    }
    if (hitByShotIs) vitality -= power;
    // Vitality has to drop below zero: an enemy with 100 left survives a hit of 100 and falls to
    // one of 101.
    if (vitality >= 0) return finished;

    if (isBossKind(enemyType)) {
        // phaseFrame must be read here, because setBossNextPhase sets it back to 0. Phases shorter
        // than 30 frames do not count.
        if (bossRushFlg && phaseFrame >= 30 && !finishSetFlg) {
            game->setBossRushInfScoreCnt(game->getBossRushInfScoreCnt() + 1);
        }
        if (finishSetFlg) return false;
        if (spellPracticeFlg) {
            game->setSpellBonus();
            game->setGameEndFlg(true);
            game->createExplosion(GameLayer::kTagBossMin, getPosition(), true);
            game->setCheckHitToBossFlg(true);
            // The sweep empties bulletCommandList, so the closing burst has to be queued after it.
            // Item records are not swept.
            deleteAllSpellObject();
            emitBulletLast();
            if (game->limitTime != 0) emitItemDravik(0);
            emitItemDravik(1);
            emitItemLumsk();
        } else {
            // This has to be asked before setBossNextPhase replaces bossPhase, or it would judge
            // the new phase.
            if (checkBossSpellPhase()) game->setSpellBonus();
            game->setGameBossPhaseNext();
            setBossNextPhase();
            emitBulletLast();
            // setBossNextPhase has called setLimitTime by now, so limitTime belongs to the phase
            // just entered. Zero ends the boss here even when lastPhaseFlg is not set.
            if (!lastPhaseFlg && game->limitTime != 0) return false;
            game->setStageBossCountNext();
            game->createExplosion(GameLayer::kTagBossMin, getPosition(), true);
        }
        finishSetFlg = true;
        finishCount = 60;
        hideWithDecorations();
        return true;
    }

    // Kinds 1 to 9 do not die by damage, however far their vitality falls.
    if (enemyType != kEnemy01) return false;
    if (finishSetFlg) return false;
    if (const char* frame = deathFrameOf(look)) {
        if (eng::RefPtr<eng::SpriteFrame> f = enemyFrame(frame)) setSpriteFrame(f.get());
    }
    if (selectStageNum == 21 || selectStageNum == 22) emitItemLumsk();
    hitIs = false;
    finishSetFlg = true;
    finishCount = 60;
    return true;
}

// Ends the phase through the ordinary damage path, so bonuses, drops and the phase change follow
// the same rules as a shot kill. The shield is lifted first because damage leaves vitality alone
// while hitByShotIs is false.
bool Enemy::timeOutKill() {
    const bool shielded = !hitByShotIs;
    const int phase = bossPhase;
    hitByShotIs = true;
    const bool done = damage(1000000, kMyBulletGrazeSpark);
    // A phase that ended goes on with the next phase's flags; a boss the kill
    // did not move on keeps its shield.
    if (shielded && !done && !finishSetFlg && bossPhase == phase) hitByShotIs = false;
    return done;
}

// Moves the boss to the phase the game has selected, pays for the one that ended and sweeps the
// field. The rewards are decided before setLimitTime, since they depend on the time left in the
// old phase.
void Enemy::setBossNextPhase() {
    GameLayer* game = GameLayer::getGameLayer();
    if (bossRushFlg) {
        ++bossRushPhaseCnt;
        if (bossRushPhaseCnt <= 1) {
            // The end of the first phase: on to this boss's boss-rush card.
            game->setSelectPhaseNum(game->getBossRushBossSpellStatus(selectStageNum, selectBossNum));
            if (isBossGroupKind(enemyType)) game->setBossRushPhaseByBossCnt(patternId, bossRushPhaseCnt);
        }
    }
    // The card that just ended is the phase we leave, even after a jump to the
    // boss-rush card.
    const int endedPhase = bossPhase;
    bossPhase = game->getSelectPhaseNum();
    dispVitality = 0;
    phaseFrame = 0;
    patternFrame = 0;
    bulletVariable = {};

    const bool cardEnded = enemyType != kEnemyBossPhB2 && isBossSpellPhase(enemyType, endedPhase);
    // In a boss rush the count is 1 after the opening phase, which selects the card, and 2 after
    // that card, which therefore always counts as an ended card.
    if (cardEnded || (bossRushFlg && bossRushPhaseCnt == 2)) {
        if (!game->getUsedBombInSpellFlg() && !game->getUsedLifeInSpellFlg() && game->limitTime != 0) {
            emitItemDravik(0);
        }
        const int mode = game->getGameMode();
        // Using a bomb costs the capture ring above but not this bonus; losing a life costs both.
        // In mode 1 the bonus is paid even when the time ran out.
        if (!game->getUsedLifeInSpellFlg() && !spellPracticeFlg &&
            (mode == 1 || (mode == 0 && game->limitTime != 0))) {
            emitItemBounus();
        }
        emitItemLumsk();
        game->deleteSpellCardEffect();
    }
    emitItemDravik(1);

    // A single boss refills its own vitality. For a group the game does it, given this member's
    // patternId, and in spell practice a group gets no refill here.
    if (!isBossGroupKind(enemyType)) {
        setBossNextVitality();
    } else if (!spellPracticeFlg) {
        game->resetAllBossVitality(patternId);
    }
    game->setBackground();
    game->setLimitTime();
    deleteAllSpellObject();
}

void Enemy::resetBulletVariable() {
    dispVitality = 0;
    phaseFrame = 0;
    patternFrame = 0;
    bulletVariable = {};
}

void Enemy::deleteAllSpellObject() {
    sweepField();
    GameLayer* game = GameLayer::getGameLayer();
    game->setGameEffect(0);
    // A card that shook the screen leaves it where it belongs.
    game->setPosition(eng::Vec2{0, 0});
}

// Clears what is on the field and also the records still waiting in this enemy's lists, which
// would otherwise fire into the emptied field. itemCommandList is left out so that drops queued
// just before a sweep survive it.
void Enemy::sweepField() {
    GameLayer* game = GameLayer::getGameLayer();
    game->bulletAllClear();
    game->laserAllClear();
    game->beamAllClear();
    bulletCommandList.clear();
    laserCommandList.clear();
    beamCommandList.clear();
    delayCommandList.clear();
    game->EnemyAllClear();
}

void Enemy::hideWithDecorations() {
    setVisible(false);
    for (eng::Sprite* d : {shadow.get(), shadow2.get(), shadow3.get(), enemyMarker.get()}) {
        if (d) d->setVisible(false);
    }
}

// Ends the enemy without drops, score or explosion. A second call returns early, so the 60-frame
// countdown is not restarted.
void Enemy::FinishSelf() {
    if (finishSetFlg) return;
    finishSetFlg = true;
    finishCount = 60;
    hideWithDecorations();
    if (!isBossKind(enemyType)) hitIs = false;
}
